// The summer case on fake coils.
#include <gtest/gtest.h>

#include <cmath>

#include "balance_test_fakes.h"
#include "system/summer.h"

namespace tw {
namespace {

using fakes::FakeLoop;
using fakes::Fill;
using fakes::TestHost;

TEST(SummerStart, LoopShiftedByTheTemperatureWeightedFlowRatio)
{
    struct Case {
        double ratio;  // wanted sum ratio supply / exhaust
        double low, high;
    };
    // 32 / 26 degC: s 6, middle 29, d 1.
    const Case cases[] = {{2.5, 29.0, 31.0}, {0.4, 27.0, 29.0}, {1.03, 28.0, 30.0}};
    for (const Case &c : cases) {
        TModel M;
        Fill(M, {32.0}, {26.0});
        M.SALEGARR[1].AIRVOLUME20 = 10000.0 * 305.15 / (299.15 * c.ratio);
        TestHost host(M, 1);
        M.Host = &host;
        FakeLoop fake;
        EXPECT_TRUE(BERECHNENKVSYSTEMSOMMER(M, fake.coils()).empty());
        EXPECT_NEAR(M.MEDILOW, c.low, 1e-9) << c.ratio;
        EXPECT_NEAR(M.MEDIHIGH, c.high, 1e-9) << c.ratio;
    }
    // Equal volumes: the ratio 305.15 / 299.15 gives no shift.
    TModel M;
    Fill(M, {32.0}, {26.0});
    TestHost host(M, 1);
    M.Host = &host;
    FakeLoop fake;
    BERECHNENKVSYSTEMSOMMER(M, fake.coils());
    EXPECT_NEAR(M.MEDILOW, 28.0, 1e-9);
    EXPECT_NEAR(M.MEDIHIGH, 30.0, 1e-9);
}

TEST(SummerStart, HighestSupplyInletAboveTheMeanIsTheWarmSide)
{
    TModel M;
    Fill(M, {30.0, 34.0}, {26.0});
    M.ZYKLUSZAHLER = 77;
    TestHost host(M);
    M.Host = &host;
    FakeLoop fake;
    BERECHNENKVSYSTEMSOMMER(M, fake.coils());
    EXPECT_EQ(M.AIRMAXTEMP, 34.0);
    EXPECT_EQ(M.AIRMINTEMP, 26.0);
    EXPECT_EQ(M.ZYKLUSZAHLER, 77);
    EXPECT_GT(M.SZLEGARR[1].AIRVOLUME, 0.0);
    EXPECT_EQ(M.SEPZLEGARR[2].AIRVOLUME, M.SZLEGARR[2].AIRVOLUME);
}

TEST(SummerBalance, PowersReconciledFromZeroAndExhaustAirFollowsItsPower)
{
    TModel M;
    Fill(M, {32.0}, {24.0, 26.0});
    M.PWRZL = 1000.0;  // left over from winter
    M.PWRAL = 1000.0;
    TestHost host(M);
    M.Host = &host;
    FakeLoop fake;
    fake.K = 1.3;
    const std::string r = BERECHNENKVSYSTEMSOMMER(M, fake.coils());
    EXPECT_TRUE(r.empty());
    const double zl = COILPOWER(M.SZLEGARR[1]);
    const double al = COILPOWER(M.SALEGARR[1]) + COILPOWER(M.SALEGARR[2]);
    EXPECT_NEAR(zl, al, 1e-9);
    // The sums start from zero: the sides before the reconciliation, within
    // what the balance's rule leaves them apart.
    EXPECT_NEAR(M.PWRZL + M.PWRAL, zl + al, POWERBALANCE * (zl + al));
    // The fake exhaust coil rises 0.5 K per K of medium drive, A x Q x K kW per K.
    for (int n = 1; n <= 2; ++n) {
        const TEingabeDaten &e = M.SALEGARR[n];
        EXPECT_NEAR((e.AIRTOFF1 - e.AIRTON1) / e.PWR1, 0.5 / (fake.A * M.QMEDAL[n] * fake.K), 1e-9);
    }
    EXPECT_FALSE(M.SZLEGARR[1].TAUSCHER1.empty());
    EXPECT_FALSE(M.SALEGARR[2].TAUSCHER1.empty());
    EXPECT_GT(M.EFFSOMMER, 0.0);
    EXPECT_LT(M.EFFSOMMER, 100.0);
    EXPECT_FALSE(M.FStartUp.WSommer.empty());
}

// One message, the case's text: that summer could not be calculated and the
// coils that found no solution (it was a message box of its own).
TEST(SummerBalance, LastCycleWithAnErrorSaysSoNamingTheCoilsAndComputesNothing)
{
    TModel M;
    Fill(M, {32.0}, {26.0});
    M.FStartUp.WSommer = "old";
    TestHost host(M);
    M.Host = &host;
    FakeLoop fake;
    fake.coolerCode = [](int, int, double) { return -100; };
    const std::string r = BERECHNENKVSYSTEMSOMMER(M, fake.coils());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(r, "Error while calculating summer conditions\nno solution for coils ZL1");
    EXPECT_TRUE(M.SZLEGARR[1].TAUSCHER1.empty());
    EXPECT_EQ(M.FStartUp.WSommer, "old");
}

// A balance whose powers stay open keeps no results at its cycle limit and
// says by how much it missed.
TEST(SummerBalance, CycleLimitWithOpenPowersGivesAWarningAndNoResults)
{
    TModel M;
    Fill(M, {32.0}, {26.0});
    TestHost host(M);
    M.Host = &host;
    FakeLoop fake;
    fake.heaterInletOffset = 5.0;
    const std::string r = BERECHNENKVSYSTEMSOMMER(M, fake.coils());
    EXPECT_EQ(r.rfind("WARNING: the calculation of summer conditions is inaccurate!\n\r", 0), 0u);
    EXPECT_EQ(fake.heaterCalls, 101);
    EXPECT_TRUE(M.SZLEGARR[1].TAUSCHER1.empty());
    EXPECT_EQ(M.SZLEGARR[1].PWR1, 0.0);
    EXPECT_EQ(M.SALEGARR[1].PWR1, 0.0);
    EXPECT_TRUE(M.FStartUp.WSommer.empty());
    EXPECT_TRUE(host.messages.empty());
}

TEST(SummerBalance, ExhaustFrostCodeEndsWithError2)
{
    TModel M;
    Fill(M, {32.0}, {26.0});
    TestHost host(M);
    M.Host = &host;
    FakeLoop fake;
    fake.heaterCode = [](int, int, double) { return 2; };
    EXPECT_EQ(BERECHNENKVSYSTEMSOMMER(M, fake.coils()), "Error 2");
    EXPECT_FALSE(M.FStartUp.PrMessVisible);
}

TEST(SummerBalance, Failing151OnlyTheFourthSupplyCoilGetsSubstitutes)
{
    for (const int failing : {2, 4}) {
        TModel M;
        Fill(M, {32.0, 32.0, 32.0, 32.0}, {26.0});
        TestHost host(M, 3);  // stop after the first cycle
        M.Host = &host;
        FakeLoop fake;
        fake.coolerCode = [&](int, int n, double) { return n == failing ? 151 : 0; };
        BERECHNENKVSYSTEMSOMMER(M, fake.coils());
        // Loop temperatures the supply side was computed with.
        const double low = fake.of(false)[0].medon;
        const double high = fake.of(false)[0].medoff;
        const double good = low + fake.B * (32.0 - low);
        // The failing coil: substitutes, or the stale (zero) entry of coil 2.
        const double outFail = failing == 4 ? high - 1.0 : 0.0;
        const double inFail = failing == 4 ? low + 1.0 : 0.0;
        const double kv = 273.15;
        EXPECT_NEAR(M.MEDIHIGH, (3 * (good + kv) + outFail + kv) / 4 - kv, 1e-9) << failing;
        EXPECT_NEAR(M.MEDILOW, (3 * (low + kv) + inFail + kv) / 4 - kv, 1e-9) << failing;
    }
}

TEST(SummerBalance, StopDuringTheExhaustLoopKeepsWhatWasWritten)
{
    TModel M;
    Fill(M, {32.0}, {26.0, 26.0});
    M.FStartUp.PrMessVisible = true;
    TestHost host(M, 2);  // before the second exhaust coil
    M.Host = &host;
    FakeLoop fake;
    EXPECT_TRUE(BERECHNENKVSYSTEMSOMMER(M, fake.coils()).empty());
    EXPECT_NE(M.SALEGARR[1].PWR1, 0.0);
    EXPECT_EQ(M.SALEGARR[2].PWR1, 0.0);
    EXPECT_FALSE(M.FStartUp.PrMessVisible);
}

}  // namespace
}  // namespace tw
