// Checks the committed brine property grids (quendal/data/*Grids.inc)
// directly: shapes and axes and every listed cell; and the physical
// plausibility of every registered data set's grids as loaded.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "quendal/Registry.h"

namespace tyfocor {
#include "data/TyfocorGrids.inc"
}
namespace tyfocorl {
#include "data/TyfocorLGrids.inc"
}
namespace tyfoxit {
#include "data/TyfoxitGrids.inc"
}
namespace antifrogen_n {
#include "data/AntifrogenNGrids.inc"
}
namespace antifrogen_l {
#include "data/AntifrogenLGrids.inc"
}
namespace antifrogen_kf {
#include "data/AntifrogenKFGrids.inc"
}

namespace {

// One grid of one data set, seen through plain pointers.
struct Grid {
    // A committed grid carries the spelling passed to SET, such as "AntifrogenN", while a registry
    // grid carries TBrine::Name, such as "Antifrogen N". Code that compares set names has to use
    // the spelling of the list it walks.
    std::string set;
    std::string prop;
    int rows;
    int cols;
    // t holds one temperature per row, x one concentration per column, and z all rows * cols
    // cells, one row after the other. The pointers own nothing, so whatever they point at must
    // outlive the Grid.
    const double *t;
    const double *x;
    const double *z;

    // Stays empty for the committed grids, whose z points straight at the arrays of the .inc
    // files. For a registry grid z points into this vector, so a copied Grid would go on reading
    // the cells of the one it was copied from.
    std::vector<double> loaded;  // the cells of a grid read back from a data set

    // No bounds check. The cells lie row by row, so with 9 columns cell (2, 3) is z[2 * 9 + 3] =
    // z[21].
    double at(int i, int j) const { return z[i * cols + j]; }
    // Matches with ==, which works because the temperatures asked for are whole numbers that a
    // double holds exactly. An absent temperature gives -1, which the caller must rule out before
    // indexing with it.
    int row(double temp) const {
        for (int i = 0; i < rows; ++i)
            if (t[i] == temp) return i;
        return -1;
    }
    int col(double conc) const {
        for (int j = 0; j < cols; ++j)
            if (x[j] == conc) return j;
        return -1;
    }
    std::string name() const { return set + " " + prop; }
};

// Builds the names of the generated constants by token pasting: GRID(tyfocor, "Tyfocor", Rho)
// reads tyfocor::kRhoRows, kRhoCols, kRhoT, kRhoX and kRhoZ. Taking &Z[0][0] turns the
// two-dimensional array into the flat pointer that Grid::at indexes. Each .inc file therefore has
// to keep this naming.
#define GRID(ns, set, P) \
    Grid{set, #P, ns::k##P##Rows, ns::k##P##Cols, ns::k##P##T, ns::k##P##X, &ns::k##P##Z[0][0], {}}
// The four property names are also the strings that the tests pass to grid() and compare with
// Grid::prop, so renaming one here means renaming it there.
#define SET(ns, set) GRID(ns, set, Rho), GRID(ns, set, Cp), GRID(ns, set, Lambda), GRID(ns, set, Nue)

// Six sets of four grids, 24 in all, built on the first call. Water is not among them; it is
// reached only through registeredGrids().
const std::vector<Grid> &allGrids() {
    static const std::vector<Grid> grids = {
        SET(tyfocor, "Tyfocor"),          SET(tyfocorl, "TyfocorL"),
        SET(tyfoxit, "Tyfoxit"),          SET(antifrogen_n, "AntifrogenN"),
        SET(antifrogen_l, "AntifrogenL"), SET(antifrogen_kf, "AntifrogenKF"),
    };
    return grids;
}

// The four grids of every data set of the registry, as loaded.
const std::vector<Grid> &registeredGrids() {
    static const std::vector<Grid> grids = [] {
        std::vector<Grid> out;
        const quendal::TRegistry &reg = quendal::Registry();
        // Registry numbers start at 1, so the count itself is a valid number and the loop includes
        // it.
        for (int32_t n = 1; n <= reg.BrineCount(); ++n) {
            const quendal::TBrine &b = *reg.Brine(n);
            const std::pair<const char *, const quendal::TInterpol2D *> tables[] = {
                {"Rho", &b.RhoTable}, {"Cp", &b.CpTable}, {"Lambda", &b.LambdaTable}, {"Nue", &b.NueTable}};
            for (const auto &[prop, table] : tables) {
                // The tables have temperature as X and concentration as Y, hence CountX for the
                // rows. Only the cells are copied; the axes remain pointers into what X() and Y()
                // return, which must stay unchanged while this list is in use. z is left null
                // until the list is complete.
                Grid g{b.Name, prop, table->CountX(), table->CountY(), table->X().data(), table->Y().data(), nullptr, {}};
                // Appending whole rows gives the same row-major layout as the committed arrays, so
                // at() serves both lists. This relies on each row holding CountY cells.
                for (const std::vector<double> &row : table->Z())
                    g.loaded.insert(g.loaded.end(), row.begin(), row.end());
                out.push_back(std::move(g));
            }
        }
        // The pointers are set last, when no further push_back can relocate a Grid and its vector.
        // Returning the list hands over its storage and leaves the elements where they are.
        for (Grid &g : out)
            g.z = g.loaded.data();
        return out;
    }();
    return grids;
}

// Searches the committed grids only. An unknown name throws instead of returning a null grid, so a
// misspelt set or property in a test table fails that test at once.
const Grid &grid(const std::string &set, const std::string &prop) {
    for (const Grid &g : allGrids())
        if (g.set == set && g.prop == prop) return g;
    throw std::runtime_error("no grid " + set + " " + prop);
}

// The end value is included and the step may be negative: range(96, 40, -4) gives the 15 values
// 96, 92 and so on down to 40. Whole-number steps add up without rounding, which the exact
// comparisons of the axes depend on. The step must not be zero.
std::vector<double> range(double first, double last, double step) {
    std::vector<double> v;
    for (double a = first; step > 0 ? a <= last : a >= last; a += step) v.push_back(a);
    return v;
}

// For an axis whose first point is off the regular spacing: withFirst(-53, range(-50, 30, 5)) is
// -53 followed by 17 regular values, 18 in all. The list is taken by value, so the caller's vector
// stays as it was.
std::vector<double> withFirst(double first, std::vector<double> rest) {
    rest.insert(rest.begin(), first);
    return rest;
}

// --- Shapes and axes -----------------------------------------------------

TEST(BrineGrids, AxesAndSizes) {
    struct Case {
        const char *set;
        std::vector<const char *> props;
        int rows, cols;  // the listed size
        std::vector<double> t;
        std::vector<double> x;
    };
    const std::vector<double> tTyfocor = range(-50, 120, 10);
    const std::vector<double> tN = range(-60, 150, 10);
    const std::vector<double> tL = range(-50, 150, 10);
    // A set appears once for each distinct concentration axis. AntifrogenN needs three entries,
    // since its density has 10 columns, its heat capacity and conductivity 8, and its viscosity 9.
    const std::vector<Case> cases = {
        {"Tyfocor", {"Rho", "Cp", "Lambda", "Nue"}, 18, 9, tTyfocor, {58, 55, 50, 45, 40, 35, 30, 25, 20}},
        {"TyfocorL", {"Rho", "Cp", "Lambda", "Nue"}, 18, 8, tTyfocor, {60, 55, 50, 45, 40, 35, 30, 25}},
        {"Tyfoxit", {"Rho", "Cp", "Lambda", "Nue"}, 11, 15, range(-60, 40, 10), range(96, 40, -4)},
        {"AntifrogenN", {"Rho"}, 22, 10, tN, {100, 65, 60, 52, 44, 39, 34, 27, 20, 0}},
        {"AntifrogenN", {"Cp", "Lambda"}, 22, 8, tN, {100, 80, 60, 52, 44, 34, 20, 0}},
        {"AntifrogenN", {"Nue"}, 22, 9, tN, {100, 65, 60, 52, 44, 39, 34, 20, 0}},
        {"AntifrogenL", {"Rho", "Nue"}, 21, 7, tL, {100, 57, 47, 38, 25, 16, 0}},
        {"AntifrogenL", {"Cp", "Lambda"}, 21, 8, tL, {100, 80, 57, 47, 38, 25, 16, 0}},
        {"AntifrogenKF", {"Rho", "Nue"}, 18, 7, withFirst(-53, range(-50, 30, 5)), {100, 95, 85, 69, 51, 32, 0}},
        {"AntifrogenKF", {"Cp", "Lambda"}, 10, 6, withFirst(-53, range(-50, 30, 10)), {100, 85, 69, 51, 32, 0}},
    };
    int checked = 0;
    for (const Case &c : cases) {
        // Checks the expected table against itself first: the spelled-out axes must have the
        // listed size, so a slip in this table is not mistaken for a fault of the grid.
        ASSERT_EQ(static_cast<int>(c.t.size()), c.rows) << c.set;
        ASSERT_EQ(static_cast<int>(c.x.size()), c.cols) << c.set;
        for (const char *p : c.props) {
            const Grid &g = grid(c.set, p);
            SCOPED_TRACE(g.name());
            ASSERT_EQ(g.rows, c.rows);
            ASSERT_EQ(g.cols, c.cols);
            EXPECT_EQ(std::vector<double>(g.t, g.t + g.rows), c.t);
            EXPECT_EQ(std::vector<double>(g.x, g.x + g.cols), c.x);
            ++checked;
        }
    }
    // Six sets times four properties. A property left out of the cases above would otherwise go
    // unchecked without any failure.
    EXPECT_EQ(checked, 24);
}

// --- Listed cells --------------------------------------------------------

struct Listed {
    const char *set;
    const char *prop;
    double t;
    // Paired by index with v: v[k] is the value at x[k]. The pairs are looked up by concentration,
    // so both lists must have the same length.
    std::vector<double> x;  // concentrations, in the grid's order
    std::vector<double> v;
};

const std::vector<Listed> &listedCells() {
    // The numbers are typed in here and not taken from the .inc files, so an accidental edit of a
    // committed cell shows up. The same 20 degC values appear in datasets_test.cpp, read through
    // TBrine, and a deliberate change of data has to reach both places.
    static const std::vector<Listed> cells = {
        // 20 degC rows.
        {"Tyfocor", "Rho", 20, {58, 55, 50, 45, 40, 35, 30, 25, 20},
         {1083, 1079, 1072, 1066, 1059, 1052, 1044, 1037, 1029}},
        {"Tyfocor", "Cp", 20, {58, 55, 50, 45, 40, 35, 30, 25, 20},
         {3190, 3230, 3310, 3440, 3570, 3720, 3850, 3920, 3980}},
        {"Tyfocor", "Lambda", 20, {58, 55, 50, 45, 40, 35, 30, 25, 20},
         {0.368, 0.376, 0.391, 0.41, 0.429, 0.448, 0.467, 0.489, 0.511}},
        {"Tyfocor", "Nue", 20, {58, 55, 50, 45, 40, 35, 30, 25, 20},
         {5.57e-6, 4.96e-6, 4.11e-6, 3.62e-6, 3.19e-6, 2.72e-6, 2.34e-6, 2.07e-6, 1.83e-6}},
        {"TyfocorL", "Rho", 20, {60, 55, 50, 45, 40, 35, 30, 25},
         {1053, 1050, 1047, 1043, 1039, 1034, 1029, 1024}},
        {"TyfocorL", "Cp", 20, {60, 55, 50, 45, 40, 35, 30, 25},
         {3280, 3380, 3480, 3580, 3680, 3770, 3850, 3930}},
        {"TyfocorL", "Lambda", 20, {60, 55, 50, 45, 40, 35, 30, 25},
         {0.319, 0.336, 0.353, 0.37, 0.387, 0.406, 0.425, 0.447}},
        {"TyfocorL", "Nue", 20, {60, 55, 50, 45, 40, 35, 30, 25},
         {8.47e-6, 7.17e-6, 6.08e-6, 5.12e-6, 4.28e-6, 3.64e-6, 3.09e-6, 2.55e-6}},
        {"Tyfoxit", "Rho", 20, {96, 92, 88, 84, 80, 76, 72, 68, 64, 60, 56, 52, 48, 44, 40},
         {1240, 1230, 1220, 1210, 1200, 1190, 1180, 1170, 1160, 1150, 1140, 1130, 1120, 1110, 1100}},
        {"Tyfoxit", "Cp", 20, {96, 92, 88, 84, 80, 76, 72, 68, 64, 60, 56, 52, 48, 44, 40},
         {2949, 2992, 3034, 3077, 3120, 3162, 3205, 3248, 3290, 3333, 3376, 3418, 3461, 3504, 3546}},
        {"Tyfoxit", "Lambda", 20, {96, 92, 88, 84, 80, 76, 72, 68, 64, 60, 56, 52, 48, 44, 40},
         {0.4422, 0.4486, 0.4549, 0.4613, 0.4677, 0.474, 0.4804, 0.4868, 0.4932, 0.4995, 0.5059,
          0.5123, 0.5187, 0.525, 0.5314}},
        // 2.2e-6 at 52 % sits above both neighbours; it is kept as listed.
        {"Tyfoxit", "Nue", 20, {96, 92, 88, 84, 80, 76, 72, 68, 64, 60, 56, 52, 48, 44, 40},
         {3.7e-6, 3.4e-6, 3.2e-6, 3.0e-6, 2.8e-6, 2.7e-6, 2.5e-6, 2.4e-6, 2.2e-6, 2.1e-6, 2.0e-6,
          2.2e-6, 1.8e-6, 1.8e-6, 1.7e-6}},
        {"AntifrogenN", "Rho", 20, {100, 65, 60, 52, 44, 39, 34, 27, 20, 0},
         {1126.0, 1084.7, 1078.8, 1068.5, 1057.5, 1049.9, 1044.1, 1036.6, 1026.2, 998.4}},
        {"AntifrogenN", "Cp", 20, {100, 80, 60, 52, 44, 34, 20, 0},
         {2380.6, 2813.4, 3139.0, 3285.0, 3443.0, 3650.4, 3918.4, 4183.6}},
        {"AntifrogenN", "Lambda", 20, {100, 80, 60, 52, 44, 34, 20, 0},
         {0.2853, 0.34135, 0.3919, 0.41058, 0.43145, 0.46221, 0.51274, 0.59974}},
        {"AntifrogenN", "Nue", 20, {100, 65, 60, 52, 44, 39, 34, 20, 0},
         {1.287034e-5, 6.09752e-6, 5.12997e-6, 4.18516e-6, 3.32622e-6, 2.85885e-6, 2.4579e-6,
          1.73192e-6, 1.00309e-6}},
        {"AntifrogenL", "Rho", 20, {100, 57, 47, 38, 25, 16, 0},
         {1063.9, 1043.8, 1039.2, 1032.7, 1020.8, 1012.5, 998.4}},
        {"AntifrogenL", "Cp", 20, {100, 80, 57, 47, 38, 25, 16, 0},
         {2475.9, 2905.3, 3411.3, 3604.3, 3764.1, 3947.3, 4047.1, 4183.6}},
        {"AntifrogenL", "Lambda", 20, {100, 80, 57, 47, 38, 25, 16, 0},
         {0.21417, 0.28381, 0.35749, 0.39231, 0.42794, 0.48219, 0.52591, 0.59974}},
        {"AntifrogenL", "Nue", 20, {100, 57, 47, 38, 25, 16, 0},
         {1.68e-5, 7.71904e-6, 5.61167e-6, 4.0478e-6, 2.35961e-6, 1.57184e-6, 1.00309e-6}},
        {"AntifrogenKF", "Rho", 20, {100, 95, 85, 69, 51, 32, 0},
         {1349.6, 1334.0, 1302.2, 1249.2, 1187.6, 1120.1, 998.4}},
        {"AntifrogenKF", "Cp", 20, {100, 85, 69, 51, 32, 0},
         {2616.9, 2732.3, 2899.7, 3130.4, 3380.0, 4183.6}},
        {"AntifrogenKF", "Lambda", 20, {100, 85, 69, 51, 32, 0},
         {0.47832, 0.49868, 0.51872, 0.54285, 0.57197, 0.59974}},
        {"AntifrogenKF", "Nue", 20, {100, 95, 85, 69, 51, 32, 0},
         {2.08668e-6, 1.93881e-6, 1.71397e-6, 1.46052e-6, 1.24785e-6, 1.11773e-6, 1.00309e-6}},
        // Water at 0 degC in the 0 % columns of the Antifrogen grids.
        {"AntifrogenN", "Rho", 0, {0}, {1000.0}},
        {"AntifrogenN", "Cp", 0, {0}, {4217.4}},
        {"AntifrogenL", "Rho", 0, {0}, {1000.0}},
        {"AntifrogenL", "Cp", 0, {0}, {4217.4}},
        {"AntifrogenKF", "Rho", 0, {0}, {1000.0}},
        {"AntifrogenKF", "Cp", 0, {0}, {4217.4}},
    };
    return cells;
}

// The tolerance is relative because the magnitudes lie far apart: about 1e-9 for a density near
// 1000, but about 2e-18 for a viscosity near 2e-6. A fixed tolerance fit for density would accept
// any viscosity.
void expectCell(const Grid &g, double t, double x, double v) {
    const int i = g.row(t);
    const int j = g.col(x);
    // A missing row or column would put -1 into the cell index. ASSERT leaves only this helper, so
    // the calling loop carries on with its next cell.
    ASSERT_GE(i, 0) << g.name() << " has no row " << t;
    ASSERT_GE(j, 0) << g.name() << " has no column " << x;
    EXPECT_NEAR(g.at(i, j), v, 1e-12 * std::fabs(v)) << g.name() << " at " << t << " degC, " << x << " %";
}

TEST(BrineGrids, ListedCellsHoldExactly) {
    int count = 0;
    for (const Listed &l : listedCells()) {
        ASSERT_EQ(l.x.size(), l.v.size()) << l.set << " " << l.prop;
        // The length check above keeps l.v[k] in range. count rises for each cell asked for,
        // whether or not it matched, so the total below tests the completeness of the table and
        // not its values.
        for (size_t k = 0; k < l.x.size(); ++k, ++count) expectCell(grid(l.set, l.prop), l.t, l.x[k], l.v[k]);
    }
    EXPECT_EQ(count, 225);  // 219 cells of the 20 degC rows and 6 water cells at 0 degC
}

TEST(BrineGrids, TyfocorLDensityAt25PercentIsTheListedColumn) {
    // One value per row from -50 to 120 degC in steps of 10. Entry 7 belongs to -50 + 10 * 7 = 20
    // degC and is 1024, the same number as in the 20 degC list above.
    const std::vector<double> rho = {1032, 1034, 1034, 1034, 1033, 1031, 1028, 1024, 1020,
                                     1015, 1010, 1004, 997,  991,  984,  977,  970,  963};
    const Grid &g = grid("TyfocorL", "Rho");
    // Must hold before the loop, which uses the grid's row count to index rho.
    ASSERT_EQ(g.rows, static_cast<int>(rho.size()));
    for (int i = 0; i < g.rows; ++i) expectCell(g, -50 + 10 * i, 25, rho[i]);
}

// --- Plausibility --------------------------------------------------------

TEST(BrineGrids, EveryCellIsFiniteAndPositive) {
    // isfinite is needed beside the sign test because infinity is greater than 0; NaN fails both.
    // Excluding zero also matters to the ratio test further down, which divides by cells.
    for (const Grid &g : registeredGrids())
        for (int i = 0; i < g.rows; ++i)
            for (int j = 0; j < g.cols; ++j)
                EXPECT_TRUE(std::isfinite(g.at(i, j)) && g.at(i, j) > 0)
                    << g.name() << " at " << g.t[i] << " degC, " << g.x[j] << " %: " << g.at(i, j);
}

// Strict, so two equal neighbouring rows fail as well. It looks along temperature only, which is
// why Tyfoxit's raised viscosity at 52 %, a bump along concentration, does not disturb it.
TEST(BrineGrids, ViscosityFallsStrictlyWithTemperature) {
    for (const Grid &g : registeredGrids()) {
        if (g.prop != "Nue") continue;
        for (int j = 0; j < g.cols; ++j)
            for (int i = 1; i < g.rows; ++i)
                EXPECT_LT(g.at(i, j), g.at(i - 1, j)) << g.name() << " " << g.x[j] << " % at " << g.t[i] << " degC";
    }
}

// A pair of rows counts only if the colder one is at 10 degC or more. Below that the density need
// not fall: water is densest near 4 degC, and TyfocorL at 25 % rises from 1032 at -50 degC to 1034
// at -40 degC and then stays level for two rows.
TEST(BrineGrids, DensityFallsWithTemperatureFrom10Degrees) {
    for (const Grid &g : registeredGrids()) {
        if (g.prop != "Rho") continue;
        for (int j = 0; j < g.cols; ++j)
            for (int i = 1; i < g.rows; ++i)
                if (g.t[i - 1] >= 10) {
                    EXPECT_LT(g.at(i, j), g.at(i - 1, j)) << g.name() << " " << g.x[j] << " % at " << g.t[i] << " degC";
                }
    }
}

TEST(BrineGrids, DensityRisesWithConcentration) {
    for (const Grid &g : registeredGrids()) {
        if (g.prop != "Rho") continue;
        for (int i = 0; i < g.rows; ++i) {
            // A grid with a single column, such as that of water, has no neighbours to compare and
            // passes without a check.
            for (int j = 1; j < g.cols; ++j) {
                const double higher = g.at(i, j - 1);  // axis runs from high to low
                const double lower = g.at(i, j);
                // TyfocorL's listed 25 % column falls more slowly above 70 degC
                // than the reference at 30 %; there the 25 % cell stays within 0.3 % above.
                if (g.set == "TyfocorL" && g.x[j] == 25 && g.t[i] > 70) {
                    // The neighbour to the left of the 25 % column is the 30 % column, so higher
                    // is the 30 % cell. At 120 degC the 25 % cell is 963, and the bound holds as
                    // long as the 30 % cell is above 963 / 1.003, about 960.1.
                    EXPECT_LT(lower / higher - 1, 0.003) << "TyfocorL 25 % against 30 % at " << g.t[i];
                    continue;
                }
                EXPECT_GT(higher, lower) << g.name() << " " << g.x[j - 1] << " % against " << g.x[j] << " % at "
                                         << g.t[i] << " degC";
            }
        }
    }
}

// Neighbouring temperatures differ by a bounded step: catches a slipped digit,
// a shifted row or a transposed block in any cell, listed or generated.
TEST(BrineGrids, NeighbouringRowsDifferByABoundedStep) {
    struct Bound {
        const char *prop;
        double lo, hi;  // allowed ratio of a cell to the cell one row colder
    };
    // The limits are exclusive. Viscosity may drop to just over a quarter in one row but may not
    // stay level or rise, since its upper limit is 1.0. The other three may move either way within
    // their band.
    const Bound bounds[] = {{"Rho", 0.985, 1.015}, {"Cp", 0.96, 1.04}, {"Lambda", 0.9, 1.1}, {"Nue", 0.25, 1.0}};
    for (const Grid &g : registeredGrids())
        for (const Bound &b : bounds) {
            if (g.prop != b.prop) continue;
            for (int j = 0; j < g.cols; ++j)
                for (int i = 1; i < g.rows; ++i) {
                    // Warmer cell over colder cell. TyfocorL at 25 % gives 1024 / 1028 = 0.996
                    // from 10 to 20 degC, well inside the density band; with two digits swapped,
                    // 1204 / 1028 = 1.17 falls outside.
                    const double r = g.at(i, j) / g.at(i - 1, j);
                    // Written as one condition that must be true, so a NaN ratio, for which both
                    // comparisons are false, fails too.
                    EXPECT_TRUE(r > b.lo && r < b.hi)
                        << g.name() << " " << g.x[j] << " % at " << g.t[i] << " degC: ratio " << r;
                }
        }
}

}  // namespace
