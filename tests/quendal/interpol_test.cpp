/*
 * Tests table interpolation along one axis and over a grid: each case loads points with SetData,
 * then compares lookups with values worked out by hand. The data come from lines, parabolas and
 * cubics, because a polynomial through enough points reproduces them and a wrong choice of points
 * changes the number. Lookups beyond a table's ends must return the end value. Error code 0 means
 * success and 7 an empty table, which is also the state a rejected SetData leaves behind. Start
 * values such as -1 or 5 are chosen so that an output nobody wrote stands out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "quendal/Interpol1D.h"
#include "quendal/Interpol2D.h"

using namespace quendal;

namespace {

// Returns whatever GetY left in y, so -1 comes back if it wrote nothing. The code is handed on
// only when errOut is given; otherwise the caller checks the value alone.
double Y1(const TInterpol1D &t, double x, int32_t *errOut = nullptr)
{
    double y = -1;
    int32_t err = -1;
    t.GetY(x, y, err);
    if (errOut)
        *errOut = err;
    return y;
}

// Takes the vectors by value so that tests can pass brace lists. EXPECT_EQ does not stop the test,
// so after a failed load the lookups still run and fail too.
void Fill(TInterpol1D &t, std::vector<double> x, std::vector<double> y)
{
    int32_t err = -1;
    t.SetData(x, y, err);
    EXPECT_EQ(err, 0);
}

} // namespace

TEST(Interpol1D, EmptyTableGivesZeroAndErr7)
{
    TInterpol1D t;
    double v = 5;
    int32_t err = 0;
    t.GetY(1, v, err);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(err, 7);
    // Set back to 5 so that the zero below has to come from GetX and not from the GetY call
    // before.
    v = 5;
    t.GetX(1, v, err);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(err, 7);
}

TEST(Interpol1D, LineParabolaAndClampingAtTheEnds)
{
    TInterpol1D line;
    int32_t err = -1;
    line.SetData(std::vector<double>{0, 10}, std::vector<double>{0, 100}, err);
    ASSERT_EQ(err, 0);
    EXPECT_DOUBLE_EQ(Y1(line, 2.5), 25);
    EXPECT_EQ(Y1(line, -5), 0);
    EXPECT_EQ(Y1(line, 15), 100);
    EXPECT_EQ(Y1(line, 10), 100); // an end point counts as inside
    double x = -1;
    line.GetX(50, x, err);
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_EQ(err, 0);

    // Three points carry a parabola: at 1.5 it gives 2.25, where a straight line between 1 and 4
    // would give 2.5.
    TInterpol1D parabola;
    parabola.SetData(std::vector<double>{0, 1, 2}, std::vector<double>{0, 1, 4}, err);
    EXPECT_DOUBLE_EQ(Y1(parabola, 1.5), 2.25);
    EXPECT_EQ(Y1(parabola, 3), 4);

    TInterpol1D single;
    single.SetData(std::vector<double>{3}, std::vector<double>{7}, err);
    for (double q : {-10.0, 3.0, 10.0})
        EXPECT_EQ(Y1(single, q), 7);
}

// x^3 on points 1..4; points 0 and 5 are off the cubic, so a wrong window
// shows at once.
TEST(Interpol1D, CubicWindowSlidesAlongRisingAndFallingAxes)
{
    // At 2.5 the points 1..4 give 2.5^3 = 15.625. At 4.5 the window cannot centre and stops at
    // 2..5, with weights 0.0625, -0.3125, 0.9375 and 0.3125: 0.5 - 8.4375 + 60 + 0 = 52.0625.
    const std::vector<double> x{0, 1, 2, 3, 4, 5}, y{50, 1, 8, 27, 64, 0};
    TInterpol1D rising;
    Fill(rising, x, y);
    EXPECT_NEAR(Y1(rising, 2.5), 15.625, 1e-12);
    EXPECT_NEAR(Y1(rising, 4.5), 52.0625, 1e-12); // window 2..5

    // The same points in reverse order must give the same results. Clamping follows the axis
    // direction: 7 lies before the first point and gives 0, -1 lies after the last and gives 50.
    TInterpol1D falling;
    Fill(falling, {5, 4, 3, 2, 1, 0}, {0, 64, 27, 8, 1, 50});
    EXPECT_NEAR(Y1(falling, 2.5), 15.625, 1e-12);
    EXPECT_NEAR(Y1(falling, 4.5), 52.0625, 1e-12);
    EXPECT_EQ(Y1(falling, 7), 0);
    EXPECT_EQ(Y1(falling, -1), 50);
}

TEST(Interpol1D, InverseLookupUsesTheValuesAsAxis)
{
    // Falling values: the inverse lookup takes their own direction.
    TInterpol1D t;
    Fill(t, {0, 1, 2, 3}, {30, 20, 10, 0});
    double x = 0;
    int32_t err = -1;
    t.GetX(15, x, err);
    EXPECT_NEAR(x, 1.5, 1e-12);
    t.GetX(40, x, err);
    EXPECT_EQ(x, 0);
    t.GetX(-5, x, err);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(t.YMonotone(), 1);
}

TEST(Interpol1D, EqualAxisValuesNeverGiveNonFiniteResults)
{
    // A freezing curve with a flat stretch, as Antifrogen N has.
    TInterpol1D t;
    // The value -60 occurs three times, so a cubic through two of those points would divide by
    // zero. The lookup then falls back to a line and reports it through flat. At -35 the last four
    // values, -60 to -30, are distinct and flat stays false.
    Fill(t, {100, 90, 80, 70, 60, 50}, {-60, -60, -60, -50, -40, -30});
    double x = 0;
    int32_t err = -1;
    bool flat = false;
    t.GetX(-55, x, err, flat);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(flat);
    EXPECT_NEAR(x, 75, 1e-12); // line between (-60, 80) and (-50, 70)
    t.GetX(-60, x, err, flat);
    EXPECT_TRUE(flat);
    EXPECT_EQ(x, 80);
    t.GetX(-35, x, err, flat);
    EXPECT_FALSE(flat);
    EXPECT_TRUE(std::isfinite(x));

    // A forward lookup on an axis with a repeated point.
    TInterpol1D step;
    Fill(step, {0, 1, 1, 2, 3}, {0, 10, 20, 30, 40});
    // The points around 1.5 include both entries at 1, so the line from (1, 20) to (2, 30) is
    // used, giving 25.
    const double y = Y1(step, 1.5);
    EXPECT_TRUE(std::isfinite(y));
    EXPECT_NEAR(y, 25, 1e-12);
}

TEST(Interpol1D, SetDataCodesAndFailureEmptiesTheTable)
{
    struct Case {
        std::vector<double> x, y;
        int32_t err;
    };
    // An axis that starts rising and turns back gives 3, one that starts falling gives 4. Equal
    // neighbours are accepted, as the last case shows.
    const Case cases[] = {
        {{0, 1, 2}, {0, 1}, 1},
        {{}, {}, 1},
        {{}, {1}, 1},
        {{0, 2, 1, 3}, {0, 1, 2, 3}, 3},
        {{3, 1, 2, 0}, {0, 1, 2, 3}, 4},
        {{0, 2, 1}, {0, 1}, 3}, // the axis check comes after the length check
        {{0, 1, 1, 2}, {5, 5, 6, 9}, 0},
    };
    for (const auto &c : cases) {
        TInterpol1D t;
    // Loaded with good data first, so that the empty table after a failure proves the old points
    // were dropped.
    Fill(t, {0, 1}, {0, 1});
        int32_t err = -1;
        t.SetData(c.x, c.y, err);
        EXPECT_EQ(err, c.err) << c.x.size();
        if (c.err != 0) {
            EXPECT_EQ(t.Count(), 0);
            EXPECT_EQ(t.YMonotone(), 0);
            Y1(t, 0.5, &err);
            EXPECT_EQ(err, 7);
        }
    }
}

TEST(Interpol1D, NaNQueriesPassThrough)
{
    TInterpol1D t;
    Fill(t, {0, 1, 2, 3, 4}, {0, 1, 4, 9, 16});
    // NaN fails every ordered comparison, so the end clamps must not turn it into 0 or 16.
    EXPECT_TRUE(std::isnan(Y1(t, NAN)));
}

namespace {

// 3 x 9 grid z = x^2 * y^3 on x 0..2, y 0..8.
void FillPowerGrid(TInterpol2D &g)
{
    std::vector<double> xs{0, 1, 2}, ys;
    for (int j = 0; j <= 8; ++j)
        ys.push_back(j);
    T2DDoubleArr z;
    // The outer index of z follows x and the inner one y; SetData expects one row for each x.
    for (double x : xs) {
        z.emplace_back();
        for (double y : ys)
            z.back().push_back(x * x * y * y * y);
    }
    int32_t err = -1;
    g.SetData(xs, ys, z, err);
    EXPECT_EQ(err, 0);
}

} // namespace

TEST(Interpol2D, ParabolaAlongRowsCubicAlongColumns)
{
    TInterpol2D g;
    FillPowerGrid(g);
    double z = 0;
    int32_t err = -1;
    // Both directions are exact here: 0.5^2 * 2.5^3 = 0.25 * 15.625 = 3.90625.
    g.GetZ(0.5, 2.5, z, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(z, 3.90625, 1e-12);
    g.GetZ(5, -3, z, err); // beyond both axes: the corner value
    EXPECT_EQ(z, 0);
    g.GetZ(5, 9, z, err);
    EXPECT_EQ(z, 4 * 512);
}

TEST(Interpol2D, EmptyGridLeavesZUnwritten)
{
    // Unlike the one-axis table, which writes zero when empty, the grid leaves the caller's value
    // alone.
    TInterpol2D g;
    double z = 123.0;
    int32_t err = 0;
    g.GetZ(1, 1, z, err);
    EXPECT_EQ(err, 7);
    EXPECT_EQ(z, 123.0);
}

TEST(Interpol2D, OneColumnGridIsConstantAlongTheSecondAxis)
{
    TInterpol2D g;
    int32_t err = -1;
    g.SetData(std::vector<double>{0, 10, 20, 30}, std::vector<double>{100}, T2DDoubleArr{{1}, {2}, {4}, {8}}, err);
    ASSERT_EQ(err, 0);
    double a = 0, b = 0;
    g.GetZ(15, 100, a, err);
    g.GetZ(15, -40, b, err);
    EXPECT_EQ(a, b);
    // The cubic through 1, 2, 4, 8 at its midpoint is (-1 + 9*2 + 9*4 - 8) / 16 = 2.8125.
    EXPECT_NEAR(a, 2.8125, 1e-12);
}

TEST(Interpol2D, SetDataCodes)
{
    const std::vector<double> x3{0, 1, 2}, y4{0, 1, 2, 3};
    const T2DDoubleArr good{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    struct Case {
        std::vector<double> x, y;
        T2DDoubleArr z;
        int32_t err;
    };
    // Axis codes outrank size codes: the last case has two x values for three rows, which alone
    // gives 1, yet the broken falling y axis makes it 6.
    const Case cases[] = {
        {x3, y4, good, 0},
        {{0, 1}, y4, good, 1},
        {x3, {0, 1, 2}, good, 2},
        {x3, y4, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0}}, 2}, // a later row short
        {x3, y4, {}, 1},                                      // no rows, no row read
        {{}, y4, {}, 1},
        {x3, {}, good, 2},
        {{0, 2, 1}, y4, good, 3},
        {{2, 0, 1}, y4, good, 4},
        {x3, {0, 2, 1, 3}, good, 5},
        {{0, 1}, {3, 1, 2, 0}, good, 6},
    };
    for (const auto &c : cases) {
        TInterpol2D g;
    FillPowerGrid(g);
        int32_t err = -1;
        g.SetData(c.x, c.y, c.z, err);
        EXPECT_EQ(err, c.err) << c.x.size() << "x" << c.y.size();
        if (c.err != 0) {
            EXPECT_EQ(g.CountX(), 0);
            double z = 1;
            g.GetZ(0, 0, z, err);
            EXPECT_EQ(err, 7);
        }
    }
}
