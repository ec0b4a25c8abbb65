/*
 * Checks how a TBrine answers property questions: inside its limits, on them, outside them, with
 * NaN and with tables or curves left empty. One group of tests uses a small hand-made brine whose
 * results can be worked out on paper; the others run a loader and use real data. The tests tell
 * two special answers apart, kOutOfRange for a question beyond the limits and kNoData for a
 * missing table or curve. The Antifrogen tests tie TFreez, which goes from concentration to
 * freezing point, to Konz, which goes the other way, where the curve is flat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "quendal/Brine.h"
#include "quendal/Loaders.h"

using namespace quendal;

namespace {

// rho = 1000 - T on [0, 100] degC, one column at 100 %, limits 100/100/100,
// freezing at 0 degC.
class LinearBrine : public ::testing::Test {
protected:
    void SetUp() override
    {
        b.XMin = b.XMax = b.TMax = 100;
        // Starts at a value other than 0, so a SetData that never wrote the result would fail the
        // checks below.
        int32_t err = -1;
        b.FreezeCurve.SetData(std::vector<double>{100}, std::vector<double>{0}, err);
        ASSERT_EQ(err, 0);
        // Two temperature rows with one concentration column each. The straight line between 1000
        // and 900 makes the density at T exactly 1000 - T, for instance 950 at 50 degC.
        b.RhoTable.SetData(std::vector<double>{0, 100}, std::vector<double>{100}, T2DDoubleArr{{1000}, {900}}, err);
        ASSERT_EQ(err, 0);
    }
    TBrine b;
};

// The loader receives the pointer by reference and fills it in. EXPECT is used because gtest's
// ASSERT macros need a function that returns void.
const TBrine &Load(void (*loader)(TBrine *&, int32_t &))
{
    TBrine *slot = nullptr;
    int32_t err = -1;
    loader(slot, err);
    EXPECT_EQ(err, 0);
    return *slot;
}

} // namespace

// The expected numbers follow from densities half a kelvin to each side, their difference divided
// by their mean. At 50 degC that is (950.5 - 949.5) / 950. At 100 degC the upper side stays at
// 100, so (900.5 - 900) / 900.25 = 1 / 1800.5: the span shrinks to half a kelvin, but the result
// is not scaled up for it. At 0 degC it is (1000 - 999.5) / 999.75 = 1 / 1999.5.
TEST_F(LinearBrine, ExpansionCoefficientKeepsTheOneKelvinDivisorAtTheLimits)
{
    EXPECT_NEAR(b.KBeta(50, 100), 1 / 950.0, 1e-15);
    EXPECT_NEAR(b.KBeta(100, 100), 1 / 1800.5, 1e-15); // upper side taken at TMax
    EXPECT_NEAR(b.KBeta(0, 100), 1 / 1999.5, 1e-15);   // lower side taken at freezing
    EXPECT_EQ(b.KBeta(100.1, 100), kOutOfRange);
}

TEST_F(LinearBrine, MissingGridsAndCurvesGiveNoData)
{
    EXPECT_EQ(b.Cp(50, 100), kNoData);
    EXPECT_EQ(b.Tb(50, 100), kNoData);
    EXPECT_EQ(b.ATemp(50, 100), kNoData); // rho fine, lambda and cp missing
    EXPECT_EQ(b.Pra(50, 100), kNoData);
    // Specific volume needs the density alone, so it still answers while the other grids are
    // empty.
    EXPECT_NEAR(b.Vsp(50, 100), 1 / 950.0, 1e-18);

    TBrine noCurve;
    noCurve.XMin = noCurve.XMax = noCurve.TMax = 100;
    // Without a freezing curve there is no lower temperature limit, so even -200 degC passes.
    EXPECT_EQ(noCurve.CheckLimits(-200, 100), kWithinLimits);
    EXPECT_EQ(noCurve.TFreez(0, 100), kNoData);
    EXPECT_EQ(noCurve.Konz(0), kNoData);
}

TEST(Water, LimitsAndValues)
{
    const TBrine &w = Load(LoadWater);
    // Steps of 0.5 are exact in binary, so the loop really reaches the limit of 131. KBeta is not
    // among the positive values below, because water contracts while warming from 0 to about 4
    // degC.
    for (double T = 0; T <= 131; T += 0.5) {
        for (double v : {w.Rho(T, 100), w.Cp(T, 100), w.Lambda(T, 100), w.Nue(T, 100), w.Vsp(T, 100), w.Eta(T, 100),
                         w.ATemp(T, 100), w.Pra(T, 100)})
            EXPECT_GT(v, 0) << T;
        EXPECT_EQ(w.Konz(T), 100) << T;
        EXPECT_EQ(w.Pb(T, 100), kNoData);
    }
    EXPECT_NEAR(w.Rho(21, 100), 998.0851868, 998.0851868 * 1e-12);
    // One case for each way out: concentration too low, below freezing, above TMax, and NaN in
    // either argument.
    const double cases[][2] = {{0, 99.9}, {-0.1, 100}, {131.1, 100}, {NAN, 100}, {20, NAN}};
    for (const auto &c : cases) {
        EXPECT_EQ(w.CheckLimits(c[0], c[1]), kOutsideLimits);
        for (double v : {w.Rho(c[0], c[1]), w.Cp(c[0], c[1]), w.Lambda(c[0], c[1]), w.Nue(c[0], c[1]),
                         w.Pb(c[0], c[1]), w.Vsp(c[0], c[1]), w.Eta(c[0], c[1]), w.KBeta(c[0], c[1]),
                         w.ATemp(c[0], c[1]), w.Pra(c[0], c[1])})
            EXPECT_EQ(v, kOutOfRange) << c[0] << " " << c[1];
    }
    EXPECT_EQ(w.Konz(131.1), kOutOfRange);
    EXPECT_EQ(w.Konz(-300), 100); // no lower temperature test
    // TFreez tests only the concentration; a temperature of 999 does not matter to it.
    EXPECT_EQ(w.TFreez(999, 100), 0);
    EXPECT_EQ(w.TFreez(0, 50), kOutOfRange);
    EXPECT_EQ(w.Tb(0, 100), kNoData);
}

// The limit test must come before the test for missing data: water has no boiling curve, yet Tb
// with NaN gives kOutOfRange and not kNoData.
TEST(Brine, NaNNeverComesBack)
{
    for (auto loader : {LoadWater, LoadTyfocor, LoadAntifrogenN}) {
        const TBrine &b = Load(loader);
        EXPECT_EQ(b.TFreez(0, NAN), kOutOfRange);
        EXPECT_EQ(b.Tb(0, NAN), kOutOfRange);
        EXPECT_EQ(b.Konz(NAN), kOutOfRange);
        EXPECT_EQ(b.KBeta(NAN, 50), kOutOfRange);
        EXPECT_EQ(b.Pra(20, NAN), kOutOfRange);
    }
}

TEST(Tyfocor, FreezingLimitAndConcentrationLimits)
{
    const TBrine &t = Load(LoadTyfocor);
    EXPECT_NEAR(t.TFreez(0, 40), -25.2, 1e-12);
    EXPECT_EQ(t.CheckLimits(-26, 40), kOutsideLimits);
    for (double v : {t.Rho(-26, 40), t.Cp(-26, 40), t.Lambda(-26, 40), t.Nue(-26, 40), t.Vsp(-26, 40),
                     t.Eta(-26, 40), t.KBeta(-26, 40), t.ATemp(-26, 40), t.Pra(-26, 40), t.Pb(-26, 40)})
        EXPECT_EQ(v, kOutOfRange);
    EXPECT_EQ(t.CheckLimits(-25, 40), kWithinLimits);
    for (double v : {t.Rho(-25, 40), t.Cp(-25, 40), t.Lambda(-25, 40), t.Nue(-25, 40), t.Vsp(-25, 40),
                     t.Eta(-25, 40), t.ATemp(-25, 40), t.Pra(-25, 40)})
        EXPECT_GT(v, 0);
    // The lower side, -25.5, lies under the freezing point of -25.2. The exact arithmetic of this
    // case is pinned by LinearBrine; on real data only a finite, plausible value is asked for.
    const double beta = t.KBeta(-25, 40); // lower side below the freezing point
    EXPECT_TRUE(std::isfinite(beta));
    EXPECT_GT(beta, -0.5);
    // The limits themselves belong to the valid range; 0.01 beyond them does not.
    EXPECT_EQ(t.CheckLimits(t.TMax, t.XMax), kWithinLimits);
    EXPECT_EQ(t.CheckLimits(t.TMax, t.XMax + 0.01), kOutsideLimits);
    EXPECT_EQ(t.CheckLimits(20, t.XMin - 0.01), kOutsideLimits);
    // Above the warmest freezing point the other end of the curve.
    EXPECT_EQ(t.Konz(0), 20);
    // Colder than any point of the curve gives its strongest concentration.
    EXPECT_EQ(t.Konz(-70), 58);
}

// The flat stretches of the Antifrogen N and L freezing curves.
TEST(Antifrogen, ConcentrationOnTheFlatStretch)
{
    const TBrine &n = Load(LoadAntifrogenN);
    const TBrine &l = Load(LoadAntifrogenL);
    EXPECT_NEAR(n.TFreez(0, 62.5), -56.775, 1e-12);
    struct Case {
        const TBrine *b;
        double T, x;
    };
    // N freezes at -60 both at 65 % and at 100 %, and Konz must return the lower of the two.
    const Case cases[] = {{&n, -60, 65}, {&n, -56.775, 62.5}, {&n, -52.6, 60}, {&l, -49.6, 60}};
    for (const auto &c : cases)
        EXPECT_NEAR(c.b->Konz(c.T), c.x, 1e-9) << c.T;
    // L's forward curve dips below -50 between 60.71 and 65 %.
    EXPECT_NEAR(l.Konz(-50), 60.706, 5e-4);
    EXPECT_LT(l.TFreez(0, 62.5), -50.3);
    // The way back must hold: at the concentration Konz returns, the brine may not freeze above
    // the temperature asked for.
    EXPECT_LE(l.TFreez(0, l.Konz(-50)), -50);

    // 213.15 and 273.15 are not exact in binary, so their difference need not be exactly -60, and
    // the limit has to accept it all the same.
    for (const auto &[b, T, x] : {Case{&n, -55, 65}, Case{&n, -60 + 1e-9, 100}, Case{&n, 213.15 - 273.15, 100},
                                  Case{&l, -49.8, 65}}) {
        EXPECT_EQ(b->CheckLimits(T, x), kWithinLimits) << T << " " << x;
        for (double v : {b->Rho(T, x), b->Cp(T, x), b->Lambda(T, x), b->Nue(T, x), b->Pra(T, x)}) {
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_GT(v, 0) << T << " " << x;
        }
    }
}

// Every concentration that passes the freezing test also passes the
// concentration test.
TEST(Antifrogen, FreezingAndConcentrationTestsAgreeOnTheFlatStretch)
{
    struct Stretch {
        void (*loader)(TBrine *&, int32_t &);
        double tLow, tHigh;
    };
    for (const auto &s : {Stretch{LoadAntifrogenN, -60, -52.6}, Stretch{LoadAntifrogenL, -50, -49.6}}) {
        const TBrine &b = Load(s.loader);
        for (int i = 0; i <= 100; ++i) {
            // Multiplying before dividing keeps this in floating point; (i / 100) would be an
            // integer division and give 0 for nearly the whole loop.
            const double T = s.tLow + (s.tHigh - s.tLow) * i / 100;
            const double k = b.Konz(T);
            ASSERT_TRUE(std::isfinite(k));
            // Starts at 60 % because that is where the warm end of both stretches freezes.
            for (double x = 60; x <= 100; x += 0.05)
                if (b.TFreez(T, x) <= T) {
                    EXPECT_GE(x, k) << T << " " << x;
                }
        }
    }
}
