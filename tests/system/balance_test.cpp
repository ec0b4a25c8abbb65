// Shared pieces of the loop balance.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/air.h"
#include "system/balance.h"
#include "system/balance_cycles.h"
#include "text/lang.h"

namespace tw {
namespace {

TEST(BalanceMean, WeightedInKelvinAndRefusesZeroFlow)
{
    const double values[] = {0.0, -12.0, -8.0};
    const double weights[] = {0.0, 1.0, 1.0};
    double mean = 99.0;
    ASSERT_TRUE(KELVINMEAN(2, [&](int32_t n) { return values[n]; },
                           [&](int32_t n) { return weights[n]; }, mean));
    EXPECT_NEAR(mean, -10.0, 1e-12);

    const double none[] = {0.0, 0.0, 0.0};
    mean = 99.0;
    EXPECT_FALSE(KELVINMEAN(2, [&](int32_t n) { return values[n]; },
                            [&](int32_t n) { return none[n]; }, mean));
    EXPECT_EQ(mean, 99.0);
}

TEST(BalanceNarrowing, MiddlesDecideWhichLegMoves)
{
    struct Case {
        double airMax;  // air span 0..airMax
        bool heating;
        double high, low;
    };
    // Loop 2.004..10.004: middle 6.004 cut to 6.00.
    const Case cases[] = {
        {12.0, true, 9.604, 2.384},    // air middle 6: both, high first
        {12.0, false, 9.604, 2.384},
        {11.0, true, 9.604, 2.004},    // air middle 5.5: heating lowers the high leg
        {11.0, false, 10.004, 2.404},  // cooling raises the low leg
        {14.0, true, 10.004, 2.404},   // air middle 7: the reverse
        {14.0, false, 9.604, 2.004},
    };
    for (const Case &c : cases) {
        TModel M;
        M.MEDIHIGH = 10.004;
        M.MEDILOW = 2.004;
        M.AIRMINTEMP = 0.0;
        M.AIRMAXTEMP = c.airMax;
        NARROWLOOP(M, c.heating);
        EXPECT_NEAR(M.MEDIHIGH, c.high, 1e-9) << c.airMax << " " << c.heating;
        EXPECT_NEAR(M.MEDILOW, c.low, 1e-9) << c.airMax << " " << c.heating;
    }
}

TEST(BalanceTolerance, WidensAsTheCounterReaches30_60_90)
{
    TModel M;
    M.FStartUp.SlRechTol = 3;
    double fak = 1.0;
    std::vector<double> seen;
    for (int cycle = 1; cycle <= 101; ++cycle) {
        UPDATETOLFAK(cycle, WIDENAT306090, fak);
        seen.push_back(BALANCETOLERANCE(M, fak));
    }
    EXPECT_NEAR(seen[0], 0.30, 1e-12);
    EXPECT_NEAR(seen[28], 0.30, 1e-12);
    EXPECT_NEAR(seen[29], 0.36, 1e-12);
    EXPECT_NEAR(seen[59], 0.42, 1e-12);
    EXPECT_NEAR(seen[89], 0.48, 1e-12);
    EXPECT_NEAR(seen[100], 0.48, 1e-12);
}

TEST(BalanceTolerance, NarrowsWithTheAirSpan)
{
    TModel m;
    m.FStartUp.SlRechTol = 3;
    struct Case {
        double span, tol;
    };
    const Case cases[] = {
        {60.0, 0.3}, {90.0, 0.3}, {30.0, 0.15}, {6.0, 0.03}, {1.0, 0.01}, {0.0, 0.01}, {-5.0, 0.01},
        {std::nan(""), 0.3},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(SPANTOLERANCE(m, 1.0, c.span), c.tol, 1e-12) << c.span;
    EXPECT_NEAR(SPANTOLERANCE(m, 1.2, 6.0), 0.036, 1e-12);
}

// The loop temperatures of a balanced case carried to the next case at the
// same places within its air span; nothing carried while off, before any
// balance, or when the places would not lie inside the span in order.
TEST(BalanceWarmStart, CarriesThePlacesWithinTheAirSpan)
{
    TModel m;
    m.MEDIHIGH = 17.0;
    m.MEDILOW = 9.0;
    REMEMBERLOOP(m, 5.0, 25.0);  // places 0.6 and 0.2
    m.MEDIHIGH = m.MEDILOW = -99.0;
    EXPECT_FALSE(WARMSTARTLOOP(m, -10.0, 22.0));
    EXPECT_EQ(m.MEDIHIGH, -99.0);

    m.WARMSTART = true;
    ASSERT_TRUE(WARMSTARTLOOP(m, -10.0, 22.0));
    EXPECT_NEAR(m.MEDIHIGH, 9.2, 1e-12);
    EXPECT_NEAR(m.MEDILOW, -3.6, 1e-12);
    EXPECT_FALSE(WARMSTARTLOOP(m, 22.0, 22.0));

    m.MEDIHIGH = 26.0;  // beyond the warm air: no start taken from it
    m.MEDILOW = 9.0;
    REMEMBERLOOP(m, 5.0, 25.0);
    m.MEDIHIGH = m.MEDILOW = -99.0;
    EXPECT_FALSE(WARMSTARTLOOP(m, 5.0, 25.0));
    EXPECT_EQ(m.MEDILOW, -99.0);

    m.MEDILOW = 12.0;  // a case without air span leaves nothing to carry
    REMEMBERLOOP(m, 20.0, 20.0);
    EXPECT_FALSE(m.LASTLOOPVALID);
    EXPECT_FALSE(WARMSTARTLOOP(m, 5.0, 25.0));
}

TEST(BalanceWarning, CutMismatchWithSignAndSeparator)
{
    FLang().applySet(3);
    TModel M;
    M.FStartUp.SlRechTol = 3;
    M.DIFFLOW = 0.834;
    const std::string tx = TOLERANCEWARNING(M, LangKey::UngenauWinter);
    EXPECT_EQ(tx, "the calculation of winter conditions is inaccurate!\n\r"
                  "balancing is outside tolerance (+0.53 °C)");
    M.DEZITRENN = ",";
    EXPECT_NE(TOLERANCEWARNING(M, LangKey::UngenauWinter).find("(+0,53 °C)"), std::string::npos);
}

TEST(BalanceRounding, LoopTemperaturesAndMiddles)
{
    EXPECT_NEAR(ROUND2INT(-3.454), -3.44, 1e-12);
    EXPECT_NEAR(ROUND2INT(3.455), 3.46, 1e-12);
    EXPECT_NEAR(CUT2(6.004), 6.0, 1e-12);
    EXPECT_NEAR(CUT2(-6.009), -6.0, 1e-12);
}

// Water content of air at T degC and PHI % at sea level.
double Water(double T, double PHI) { return XLUFT(GETLUFTDRUCK(0.0), GETSATTDRUCK(T), PHI); }

TEST(BalanceReconciliation, HeatingCoilScalesEverySectionAndKeepsItsWater)
{
    TModel M;
    TEingabeDaten e;
    e.NUMSPLITROW = 1;
    e.AIRTON1 = -10.0;
    e.AIRFON1 = 80.0;
    e.AIRTOFF1 = 5.0;
    e.AIRFOFF1 = 20.0;  // a stale humidity: the shift writes the state's own
    e.PWR1 = 10.0;
    SHIFTHEATINGCOIL(M, e, 1.0);
    EXPECT_NEAR(e.PWR1, 11.0, 1e-12);
    EXPECT_NEAR(e.AIRTOFF1, 6.5, 1e-12);
    EXPECT_NEAR(Water(e.AIRTOFF1, e.AIRFOFF1), Water(-10.0, 80.0), 1e-12);

    // Every section moves by the same fraction of its own power: its medium,
    // which the shift leaves, then still carries its power within it.
    TEingabeDaten three;
    three.NUMSPLITROW = 3;
    three.AIRTON1 = 0.0;
    three.AIRTOFF1 = three.AIRTON2 = 2.0;
    three.AIRTOFF2 = three.AIRTON3 = 4.0;
    three.AIRTOFF3 = 6.0;
    three.AIRFON1 = 50.0;
    three.PWR1 = three.PWR2 = three.PWR3 = 4.0;
    SHIFTHEATINGCOIL(M, three, -6.0);
    EXPECT_NEAR(three.PWR1, 2.0, 1e-12);
    EXPECT_NEAR(three.PWR3, 2.0, 1e-12);
    EXPECT_NEAR(three.AIRTOFF1, 1.0, 1e-12);
    EXPECT_NEAR(three.AIRTON2, 1.0, 1e-12);
    EXPECT_NEAR(three.AIRTOFF2, 2.0, 1e-12);
    EXPECT_NEAR(three.AIRTOFF3, 3.0, 1e-12);
    EXPECT_NEAR(Water(three.AIRTON3, three.AIRFON3), Water(0.0, 50.0), 1e-12);

    // A coil without power moves its power, not its air.
    TEingabeDaten idle;
    idle.NUMSPLITROW = 1;
    idle.AIRTON1 = -10.0;
    idle.AIRTOFF1 = -10.0;
    SHIFTHEATINGCOIL(M, idle, 1.0);
    EXPECT_EQ(idle.PWR1, 1.0);
    EXPECT_EQ(idle.AIRTOFF1, -10.0);
}

TEST(BalanceReconciliation, CoolingCoilWithoutPowerKeepsItsAir)
{
    TModel M;
    TEingabeDaten e;
    e.NUMSPLITROW = 2;
    e.AIRTON1 = 22.0;
    e.AIRFON1 = 40.0;
    e.AIRTOFF1 = 10.0;
    e.AIRFOFF1 = 80.0;
    SHIFTCOOLINGCOIL(M, e, -1.0);
    EXPECT_EQ(e.PWR1, -1.0);
    EXPECT_EQ(e.AIRTOFF1, 10.0);
    EXPECT_EQ(e.AIRFOFF1, 80.0);
}

// Seed 17's supply coil: three dry sections, section 1 the smallest. A share
// of the imbalance larger than half section 1's power used to be carried by
// section 1 alone, which warmed its air nearly back to its inlet while its
// medium stayed; now every section gives up the same fraction of its power,
// each outlet following its (moved) inlet.
TEST(BalanceReconciliation, CoolingCoilSectionsShareTheChange)
{
    TModel M;
    TEingabeDaten e;
    e.NUMSPLITROW = 3;
    e.AIRTON1 = 34.5;
    e.AIRTOFF1 = e.AIRTON2 = 34.315;
    e.AIRTOFF2 = e.AIRTON3 = 34.061;
    e.AIRTOFF3 = 33.713;
    // Dry air: the water content of the inlet throughout.
    const double p = GETLUFTDRUCK(0.0), x = Water(34.5, 52.0);
    e.AIRFON1 = 52.0;
    e.AIRFOFF1 = e.AIRFON2 = RELFEUCHTE(p, GETSATTDRUCK(e.AIRTOFF1), x);
    e.AIRFOFF2 = e.AIRFON3 = RELFEUCHTE(p, GETSATTDRUCK(e.AIRTOFF2), x);
    e.AIRFOFF3 = RELFEUCHTE(p, GETSATTDRUCK(e.AIRTOFF3), x);
    e.PWR1 = 0.401;
    e.PWR2 = 0.550;
    e.PWR3 = 0.755;
    const double drop[3] = {e.AIRTON1 - e.AIRTOFF1, e.AIRTON2 - e.AIRTOFF2, e.AIRTON3 - e.AIRTOFF3};
    const double f = -0.2485 / 1.706;
    SHIFTCOOLINGCOIL(M, e, -0.2485);  // less power: outlets rise
    EXPECT_NEAR(e.PWR1 + e.PWR2 + e.PWR3, 1.706 - 0.2485, 1e-12);
    EXPECT_NEAR(e.PWR1, 0.401 * (1.0 + f), 1e-12);
    EXPECT_NEAR(e.PWR3, 0.755 * (1.0 + f), 1e-12);
    EXPECT_EQ(e.AIRTON1, 34.5);
    EXPECT_EQ(e.AIRTON2, e.AIRTOFF1);
    EXPECT_EQ(e.AIRTON3, e.AIRTOFF2);
    // Each section's temperature drop shrinks by the same fraction.
    EXPECT_NEAR(e.AIRTON1 - e.AIRTOFF1, drop[0] * (1.0 + f), 0.002);
    EXPECT_NEAR(e.AIRTON2 - e.AIRTOFF2, drop[1] * (1.0 + f), 0.002);
    EXPECT_NEAR(e.AIRTON3 - e.AIRTOFF3, drop[2] * (1.0 + f), 0.002);
}

// A coil of each side of a winter loop: supply warming its air, exhaust
// cooling it.
void Coil(TEingabeDaten &E, double POWER, bool WARMS)
{
    E.NUMSPLITROW = 1;
    E.AIRTON1 = WARMS ? 0.0 : 20.0;
    E.AIRTOFF1 = 10.0;
    E.AIRFON1 = 50.0;
    E.AIRFOFF1 = WARMS ? 25.0 : 80.0;
    E.PWR1 = POWER;
}

TEST(BalanceReconciliation, LoopPowersCloseWithTheFeedAndPartsOfBothDirections)
{
    TCoilList zl, al;
    Coil(zl[1], 50.0, true);
    Coil(zl[2], 50.0, true);
    Coil(al[1], 100.0 * (1.0 - 0.5 * POWERBALANCE), false);
    EXPECT_TRUE(LOOPPOWERS(zl, 2, al, 1).CLOSED());
    // Twice the rule apart: within the temperature tolerance, not balanced.
    al[1].PWR1 = 100.0 * (1.0 - 2.0 * POWERBALANCE);
    EXPECT_FALSE(LOOPPOWERS(zl, 2, al, 1).CLOSED());
    EXPECT_NEAR(LOOPPOWERS(zl, 2, al, 1).OPEN(), 2.0 * POWERBALANCE, 1e-12);
    // A heat feed of 20 kW closes a loop whose exhaust air gives 80.
    al[1].PWR1 = 80.0;
    EXPECT_TRUE(LOOPPOWERS(zl, 2, al, 1, 20.0).CLOSED());
    EXPECT_FALSE(LOOPPOWERS(zl, 2, al, 1, -20.0).CLOSED());

    // A drying supply coil: its pre-cooler section takes 10 kW from the air,
    // its reheater gives 4 back; the exhaust coil warms its air by 6.
    TCoilList dry, ex;
    dry[1].NUMSPLITROW = 2;
    dry[1].AIRTON1 = 30.0;
    dry[1].AIRTOFF1 = 15.0;
    dry[1].AIRTON2 = 12.0;
    dry[1].AIRTOFF2 = 18.0;
    dry[1].PWR1 = 10.0;
    dry[1].PWR2 = 4.0;
    Coil(ex[1], 6.0, true);
    const TLoopPowers p = LOOPPOWERS(dry, 1, ex, 1);
    EXPECT_NEAR(p.IN, 10.0, 1e-12);
    EXPECT_NEAR(p.OUT, 10.0, 1e-12);
}

TEST(BalanceReconciliation, SharesFollowTheCoilsPowersAndCloseTheLoop)
{
    TEingabeDaten small, large;
    small.PWR1 = 1.0;
    large.PWR1 = 6.0;
    large.PWR2 = 3.0;
    EXPECT_NEAR(POWERSHARE(small, 20.0, 1.0), 0.05, 1e-12);
    EXPECT_NEAR(POWERSHARE(large, 20.0, 1.0), 0.45, 1e-12);
    EXPECT_EQ(POWERSHARE(small, 0.0, 1.0), 0.0);  // no power: no share

    // A side much smaller than the loop's feed moves by the same fraction of
    // its power as the larger one, not by half the gap.
    TModel M;
    TCoilList zl, al;
    Coil(zl[1], 101.0, true);
    Coil(al[1], 20.0, false);
    RECONCILELOOP(M, zl, 1, al, 1, 80.0);
    const TLoopPowers p = LOOPPOWERS(zl, 1, al, 1, 80.0);
    EXPECT_NEAR(p.IN, p.OUT, 1e-9);
    EXPECT_NEAR(zl[1].PWR1, 101.0 * (1.0 - 1.0 / 121.0), 1e-9);
    EXPECT_NEAR(al[1].PWR1, 20.0 * (1.0 + 1.0 / 121.0), 1e-9);
}

// Seed 381's small deep supply coil: its air left 0.009 K below the medium
// entering it, and its share of the 0.4 % the loop stayed open pushed the air
// 0.06 K beyond that medium. A coil takes more power only up to where its
// air reaches its medium; the rest of its share goes to the other coils, of
// both sides, by their powers; a side taking less power moves any amount.
TEST(BalanceReconciliation, ACoilTakesMorePowerOnlyUpToItsMedium)
{
    TModel M;
    TCoilList zl, al;
    Coil(zl[1], 50.0, true);  // 0 -> 10 degC; its medium enters at 10.005
    zl[1].MEDON1 = 10.005;
    Coil(zl[2], 50.0, true);  // medium far above its air: room enough
    zl[2].MEDON1 = 30.0;
    Coil(al[1], 100.4, false);
    al[1].MEDON1 = 2.0;
    EXPECT_NEAR(POWERHEADROOM(zl[1], true), 0.0005, 1e-12);
    EXPECT_EQ(POWERHEADROOM(zl[2], true), 2.0);
    EXPECT_NEAR(POWERHEADROOM(al[1], false), 0.8, 1e-12);
    RECONCILELOOP(M, zl, 2, al, 1, 0.0);
    const TLoopPowers p = LOOPPOWERS(zl, 2, al, 1);
    EXPECT_NEAR(p.IN, p.OUT, 1e-9);
    EXPECT_LE(zl[1].AIRTOFF1, zl[1].MEDON1 + 1e-12);
    EXPECT_NEAR(zl[1].PWR1, 50.0 * 1.0005, 1e-9);
    // Coil 2 and the exhaust coil share the rest by their powers.
    const double rest = 0.4 - 0.025;
    EXPECT_NEAR(zl[2].PWR1 - 50.0, rest * 50.0 / 150.4, 1e-9);
    EXPECT_NEAR(100.4 - al[1].PWR1, rest * 100.4 / 150.4, 1e-9);

    // Both supply coils at their medium: the exhaust coil gives less power
    // by the whole gap, and no supply air moves.
    for (int n : {1, 2}) {
        Coil(zl[n], 50.0, true);
        zl[n].MEDON1 = 10.0;
    }
    Coil(al[1], 100.4, false);
    RECONCILELOOP(M, zl, 2, al, 1, 0.0);
    EXPECT_NEAR(LOOPPOWERS(zl, 2, al, 1).OPEN(), 0.0, 1e-12);
    EXPECT_NEAR(al[1].PWR1, 100.0, 1e-9);
    EXPECT_EQ(zl[1].AIRTOFF1, 10.0);
    EXPECT_EQ(zl[2].AIRTOFF1, 10.0);
}

TEST(BalanceResults, KValueZeroWithoutAreaOrTemperatureDifference)
{
    TEingabeDaten e;
    e.NUMSPLITROW = 2;
    e.ROWNUM1 = e.ROWNUM2 = 2;
    e.NUMTUBES = 40;
    e.NUMCIRC = 20;
    e.AIRTON1 = 0.0;
    e.AIRTOFF1 = 10.0;
    e.MEDON1 = 20.0;
    e.MEDOFF1 = 15.0;
    e.PWR1 = 5.0;
    e.FLACHE1 = 0.0;  // no area
    e.AIRTON2 = e.AIRTOFF2 = e.MEDON2 = e.MEDOFF2 = 10.0;  // no difference
    e.PWR2 = 1.0;
    e.FLACHE2 = 4.0;
    COILKVALUES(e);
    EXPECT_EQ(e.KWERT1, 0.0);
    EXPECT_EQ(e.KWERT2, 0.0);

    e.FLACHE1 = 10.0;
    COILKVALUES(e);
    EXPECT_GT(e.KWERT1, 0.0);
    EXPECT_TRUE(std::isfinite(e.KWERT1));
}

TEST(BalanceResults, EfficiencyRefusesEqualInletsAndSkipsUnknownSections)
{
    TEffSums s;
    TEingabeDaten zl;
    zl.NUMSPLITROW = 1;
    zl.AIRVOLUME20 = 1000.0;
    zl.AIRTOFF1 = 10.0;
    TEingabeDaten al;
    al.AIRVOLUME20 = 1000.0;
    ADDSUPPLYSUMS(s, zl, 10.0);
    ADDEXHAUSTSUMS(s, al, 10.0);
    double eff = -1.0;
    EXPECT_FALSE(s.EFFICIENCY(eff));
    EXPECT_EQ(eff, -1.0);

    TEffSums t;
    zl.AIRTOFF1 = 6.0;
    ADDSUPPLYSUMS(t, zl, -10.0);
    ADDEXHAUSTSUMS(t, al, 22.0);
    ASSERT_TRUE(t.EFFICIENCY(eff));
    EXPECT_NEAR(eff, 50.0, 1e-9);

    // NUMSPLITROW outside 1..3: volume and inlet count, no outlet is read.
    TEffSums u;
    zl.NUMSPLITROW = 4;
    ADDSUPPLYSUMS(u, zl, -10.0);
    EXPECT_EQ(u.VOLZL, 1000.0);
    EXPECT_EQ(u.OUTZL, 0.0);
}

}  // namespace
}  // namespace tw
