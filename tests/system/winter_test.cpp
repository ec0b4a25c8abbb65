// The winter case on fake coils.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "balance_test_fakes.h"
#include "engine/error_codes.h"
#include "system/winter.h"

namespace tw {
namespace {

using fakes::FakeLoop;
using fakes::Fill;
using fakes::TestHost;

TEST(WinterStart, ValuesFromTheVolumeWeightedInletMeans)
{
    for (const bool noVarnik : {false, true}) {
        TModel M;
        Fill(M, {-12.0, -8.0}, {22.0});
        M.FStartUp.NoVarnik = noVarnik;
        TestHost host(M, 1);  // stop at the first poll, after the start values
        M.Host = &host;
        FakeLoop fake;
        BERECHNENKVSYSTEMWINTER(M, false, fake.coils());
        EXPECT_NEAR(M.AIRMINTEMP, -10.0, 1e-9);
        EXPECT_NEAR(M.AIRMAXTEMP, 22.0, 1e-9);
        EXPECT_NEAR(M.MEDIHIGH, noVarnik ? 9.5556 : 11.3333, 1e-4);
        EXPECT_NEAR(M.MEDILOW, noVarnik ? 2.4444 : 0.6667, 1e-4);
    }
}

TEST(WinterBalance, OneAndOneReachesTheClosedFormFixedPoint)
{
    TModel M;
    Fill(M, {-10.0}, {22.0});
    TestHost host(M);
    M.Host = &host;
    FakeLoop fake;  // A 0.3, B 0.6
    const TWinterResult r = BERECHNENKVSYSTEMWINTER(M, false, fake.coils());
    const double high = ((1 - fake.B) * fake.A * -10.0 + fake.B * 22.0) /
                        (1 - (1 - fake.A) * (1 - fake.B));
    const double low = (1 - fake.A) * high + fake.A * -10.0;
    EXPECT_TRUE(r.Text.empty());
    EXPECT_TRUE(r.Stored);
    EXPECT_LT(M.ZYKLUSZAHLER, 20);
    EXPECT_NEAR(M.MEDIHIGH, high, 0.3);
    EXPECT_NEAR(M.MEDILOW, low, 0.3);
    // Copied back with designations, powers reconciled, efficiency shown.
    const TEingabeDaten &zl = M.ZLEGARR[1];
    const TEingabeDaten &al = M.ALEGARR[1];
    EXPECT_FALSE(zl.TAUSCHER1.empty());
    EXPECT_FALSE(al.TAUSCHER1.empty());
    EXPECT_NEAR(COILPOWER(zl), COILPOWER(al), 1e-9);
    EXPECT_GT(M.EFFWINTER, 0.0);
    EXPECT_LT(M.EFFWINTER, 100.0);
    EXPECT_EQ(M.FStartUp.WWinter.substr(M.FStartUp.WWinter.size() - 2), " %");
    // One coil per side: each record keeps the medium temperatures its coil
    // was computed with (the other side's mix differs from them by up to the
    // tolerance, which would contradict the coil's own power).
    EXPECT_NEAR(zl.MEDOFF1, M.EHOFF, 1e-9);
    EXPECT_NEAR(al.MEDOFF1, M.KHOFF, 1e-9);
    EXPECT_NEAR(al.MEDON1, M.KHON, 1e-9);
    EXPECT_NEAR(zl.MEDON1, M.KHOFF, std::fabs(M.DIFFHIGH) + 1e-12);
    EXPECT_EQ(zl.MEDON, zl.MEDON1);
    EXPECT_EQ(al.MEDOFF, al.MEDOFF1);
}

TEST(WinterBalance, HeatingErrorNarrowsBothSidesInTheSameCycle)
{
    TModel M;
    Fill(M, {-12.0}, {24.0});  // start 0..12, loop and air middle both 6
    TestHost host(M);
    M.Host = &host;
    FakeLoop fake;
    fake.heaterCode = [](int call, int, double) { return call == 1 ? 5 : 0; };
    BERECHNENKVSYSTEMWINTER(M, false, fake.coils());
    const auto cool = fake.of(false);
    const auto heat = fake.of(true);
    // Equal middles: the high leg moves first, the low leg on the narrowed span.
    EXPECT_NEAR(cool[0].medoff, 11.4, 1e-9);
    EXPECT_NEAR(cool[0].medon, 0.57, 1e-9);
    // No means after the cooling side either: its middle 5.98 lies below the
    // air's, so the cooling side lowers the high leg.
    EXPECT_NEAR(heat[1].medon, 11.4 - (11.4 - 0.57) * 0.05, 1e-9);
    EXPECT_NEAR(heat[1].medoff, 0.57, 1e-9);
}

TEST(WinterBalance, ExhaustOutletCappedBelowAnInletInsideTheLoop)
{
    struct Case {
        double high, expected;
    };
    for (const Case c : {Case{25.0, 21.0}, Case{22.0, 22.0}}) {
        TModel M;
        Fill(M, {-10.0}, {22.0});
        TestHost host(M, 3);  // stop after the first cooling side
        M.Host = &host;
        FakeLoop fake;
        fake.fixHeater = true;
        fake.fixMedein = c.high;
        fake.fixMedaus = 5.0;
        BERECHNENKVSYSTEMWINTER(M, false, fake.coils());
        ASSERT_EQ(fake.of(false).size(), 1u);
        EXPECT_NEAR(fake.of(false)[0].medoff, c.expected, 1e-9) << c.high;
    }
}

// After a 151 the exhaust coil is computed with lower wet coefficient
// limits until one balances, and that one stands (the driver leaves the 151
// in the list entry, which once made every limit down to 30 run and the
// result with 30 stand even where 70 balanced); 150 only after an error.
TEST(WinterBalance, CoolerRetriesLowerLimitsUntilOneBalancesThen150OnlyAfterAnError)
{
    struct Case {
        std::map<double, int> codes;  // the cooler's code by limit; 0 elsewhere
        std::vector<double> limits;
    };
    const Case cases[] = {
        {{{80, 151}}, {80, 70}},
        {{{80, 151}, {70, -100}}, {80, 70, 60}},
        {{{80, 151}, {70, 151}, {60, 151}, {50, 151}, {40, 151}}, {80, 70, 60, 50, 40, 30}},
        {{{80, 151}, {70, 151}, {60, 151}, {50, 151}, {40, 151}, {30, -100}}, {80, 70, 60, 50, 40, 30, 150}},
        {{{80, 151}, {70, 151}, {60, 151}, {50, 151}, {40, 151}, {30, 151}}, {80, 70, 60, 50, 40, 30, 150}},
        {{{80, -100}}, {80, 150}},
    };
    for (const Case &c : cases) {
        TModel M;
        Fill(M, {-10.0}, {22.0});
        TestHost host(M, 3);
        M.Host = &host;
        FakeLoop fake;
        fake.coolerCode = [&](int, int, double maxalfaa) {
            const auto it = c.codes.find(maxalfaa);
            return it == c.codes.end() ? 0 : it->second;
        };
        BERECHNENKVSYSTEMWINTER(M, false, fake.coils());
        std::vector<double> limits;
        for (const auto &call : fake.of(false))
            limits.push_back(call.maxalfaa);
        EXPECT_EQ(limits, c.limits);
    }
}

// A balance whose powers stay open (here, with its high leg) keeps no
// results at its cycle limit and says by how much it missed.
TEST(WinterBalance, CycleLimitWithOpenPowersWarnsAndKeepsNoResults)
{
    TModel M;
    Fill(M, {-10.0}, {22.0});
    TestHost host(M);
    M.Host = &host;
    FakeLoop fake;
    fake.heaterInletOffset = -5.0;  // the high leg never closes
    const TWinterResult r = BERECHNENKVSYSTEMWINTER(M, false, fake.coils());
    EXPECT_EQ(M.ZYKLUSZAHLER, 101);
    EXPECT_EQ(fake.heaterCalls, 101);
    EXPECT_EQ(r.Text.rfind("the calculation of winter conditions is inaccurate!\n\r", 0), 0u);
    EXPECT_TRUE(M.ZLEGARR[1].TAUSCHER1.empty());
    EXPECT_EQ(M.ZLEGARR[1].PWR1, 0.0);
    EXPECT_EQ(M.ALEGARR[1].PWR1, 0.0);
    EXPECT_TRUE(M.FStartUp.WWinter.empty());
}

TEST(WinterBalance, HeaterNoBalanceInItsListEntryIsACoilError)
{
    TModel M;
    Fill(M, {-10.0}, {22.0});
    TestHost host(M);
    M.Host = &host;
    FakeLoop fake;
    fake.heaterCode = [](int, int, double) { return 101; };
    fake.heaterSilent101 = true;  // the returned code stays 0
    const TWinterResult r = BERECHNENKVSYSTEMWINTER(M, false, fake.coils());
    EXPECT_EQ(M.ZYKLUSZAHLER, 101);
    EXPECT_FALSE(r.Text.empty());
    // No results, but the working lists go back.
    EXPECT_TRUE(r.Stored);
    EXPECT_TRUE(M.ZLEGARR[1].TAUSCHER1.empty());
    EXPECT_EQ(M.ZLEGARR[1].FEHLER, HEATER_NOBALANCE);
    EXPECT_TRUE(M.FStartUp.WWinter.empty());
}

TEST(WinterBalance, StopAtAnyPollLeavesTheCaseListsUntouched)
{
    for (const long k : {1L, 2L, 3L, 4L, 7L, 12L}) {
        TModel M;
        Fill(M, {-10.0, -8.0}, {22.0});
        M.FStartUp.WWinter = "old";
        M.FStartUp.PrMessVisible = M.FStartUp.PrMess2Visible = true;
        const TCoilList zl = M.ZLEGARR, al = M.ALEGARR;
        TestHost host(M, k);
        M.Host = &host;
        FakeLoop fake;
        const TWinterResult r = BERECHNENKVSYSTEMWINTER(M, false, fake.coils());
        EXPECT_TRUE(r.Text.empty() && r.Freeze.empty() && !r.Stored) << k;
        EXPECT_TRUE(M.ZLEGARR == zl) << k;
        EXPECT_TRUE(M.ALEGARR == al) << k;
        EXPECT_EQ(M.FStartUp.WWinter, "old");
        EXPECT_FALSE(M.FStartUp.PrMessVisible || M.FStartUp.PrMess2Visible);
    }
}

TEST(WinterBalance, MediumFreezingInASupplyCoilEndsWithFrostMsg)
{
    TModel M;
    Fill(M, {-10.0}, {22.0});
    TestHost host(M);
    M.Host = &host;
    const TCoilList zl = M.ZLEGARR;
    FakeLoop fake;
    fake.heaterCode = [](int call, int, double) { return call == 3 ? 2 : 0; };
    const TWinterResult r = BERECHNENKVSYSTEMWINTER(M, false, fake.coils());
    EXPECT_EQ(r.Text, "Winter operation not possible, the medium would freeze");
    EXPECT_FALSE(r.Stored);
    EXPECT_TRUE(M.ZLEGARR == zl);
}

TEST(WinterBalance, SeveralCoilsKeepTheInletTheyWereComputedWith)
{
    TModel M;
    Fill(M, {-10.0, -10.0}, {22.0});
    M.ZLEGARR[2].NUMSPLITROW = 2;
    M.ZLEGARR[2].ROWNUM1 = M.ZLEGARR[2].ROWNUM2 = 2;
    TestHost host(M);
    M.Host = &host;
    FakeLoop fake;
    ASSERT_TRUE(BERECHNENKVSYSTEMWINTER(M, false, fake.coils()).Stored);
    // Both were handed the same high leg, which lies within the tolerance of
    // the exhaust coils' mixed outlet.
    EXPECT_EQ(M.ZLEGARR[1].MEDON1, M.ZLEGARR[2].MEDON2);
    EXPECT_NEAR(M.ZLEGARR[2].MEDON2, M.KHOFF, std::fabs(M.DIFFHIGH) + 1e-12);
    EXPECT_FALSE(M.ZLEGARR[2].TAUSCHER2.empty());
}

TEST(WinterBalance, OneCoilPerSideTakesTheInletOfTheSectionGivenByItsRows)
{
    TModel M;
    Fill(M, {-10.0}, {22.0});
    TEingabeDaten &zl = M.ZLEGARR[1];
    zl.NUMSPLITROW = 2;
    zl.ROWNUM1 = zl.ROWNUM2 = 2;
    TestHost host(M);
    M.Host = &host;
    FakeLoop fake;
    ASSERT_TRUE(BERECHNENKVSYSTEMWINTER(M, false, fake.coils()).Stored);
    EXPECT_EQ(M.ZLEGARR[1].MEDON, M.ZLEGARR[1].MEDON2);
    EXPECT_NE(M.ZLEGARR[1].MEDON1, M.ZLEGARR[1].MEDON2);
}

TEST(WinterBalance, EqualInletMeansGiveNoEfficiencyAndNoNan)
{
    TModel M;
    Fill(M, {10.0}, {10.0});
    TestHost host(M);
    M.Host = &host;
    M.FStartUp.WWinter = "old";
    FakeLoop fake;
    ASSERT_TRUE(BERECHNENKVSYSTEMWINTER(M, false, fake.coils()).Stored);
    EXPECT_EQ(M.EFFWINTER, 0.0);
    EXPECT_TRUE(M.FStartUp.WWinter.empty());
    for (const TEingabeDaten *e : {&M.ZLEGARR[1], &M.ALEGARR[1]})
        for (double v : {e->KWERT1, e->PWR1, e->AIRTOFF1, e->MEDON1, e->MEDKPA1, e->VOLINT1})
            EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
}  // namespace tw
