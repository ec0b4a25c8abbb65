/*
 * Checks how a heat recovery loop is rated, from a bare efficiency up to the text shown beside its
 * class. An efficiency is first corrected for unequal air volumes and rounded, then put into a
 * class under two separate scales, 2012 and 2020. The full rating starts from sums of fan power,
 * medium pressure drops, volumes and heat, and also yields the pump power and the ratio of heat to
 * electric power. It returns no value when those sums cannot support a rating, so callers must
 * test the result before reading it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "system/hclass.h"

namespace tw {
namespace {

TEST(HClass, EachThresholdGivesTheHigherClassAndJustBelowTheNextLower)
{
    struct Row { double at; const char *cls; const char *below; };
    // The thresholds are inclusive lower bounds: 71 is H1 and 70.99 is H2. The 2012 scale runs
    // down to H6, the 2020 scale below ends at H5.
    for (const Row r : {Row{71, "H1", "H2"}, Row{64, "H2", "H3"}, Row{55, "H3", "H4"},
                        Row{45, "H4", "H5"}, Row{36, "H5", "H6"}}) {
        EXPECT_EQ(HCLASS2012(r.at), r.cls) << r.at;
        EXPECT_EQ(HCLASS2012(r.at - 0.01), r.below) << r.at;
    }
    for (const Row r : {Row{74, "H1", "H2"}, Row{70, "H2", "H3"}, Row{65, "H3", "H4"},
                        Row{60, "H4", "H5"}}) {
        EXPECT_EQ(HCLASS2020(r.at), r.cls) << r.at;
        EXPECT_EQ(HCLASS2020(r.at - 0.01), r.below) << r.at;
    }
    EXPECT_EQ(HCLASS2012(100.0), "H1");
    EXPECT_EQ(HCLASS2012(-5.0), "H6");
    // NaN compares false with every threshold and so lands in the lowest class of each scale.
    EXPECT_EQ(HCLASS2012(NAN), "H6");
    EXPECT_EQ(HCLASS2020(NAN), "H5");
}

TEST(HClass, VolumeCorrectionWithDifferentAndEqualVolumes)
{
    THeatRecoveryClass c;
    CLASSIFY(c, 60.0, 10000.0, 8000.0);
    // The volume ratio is 1.25. The expected values fit 60 * 1.25^0.4 = 65.6 and 60 * (1.25 + 1) /
    // 2 = 67.5, each to one decimal.
    EXPECT_DOUBLE_EQ(c.EFF_2012, 65.6);
    EXPECT_DOUBLE_EQ(c.EFF_2020, 67.5);
    EXPECT_EQ(c.HCLASS_2012, "H2");
    EXPECT_EQ(c.HCLASS_2020, "H3");

    // The efficiency is rounded before it is classed: 70.96 becomes 71.0 and reaches H1 on the
    // 2012 scale, where the unrounded value would give H2.
    CLASSIFY(c, 70.96, 9000.0, 9000.0);
    EXPECT_DOUBLE_EQ(c.EFF_2012, 71.0);
    EXPECT_DOUBLE_EQ(c.EFF_2020, 71.0);
    EXPECT_EQ(c.HCLASS_2012, "H1");
    EXPECT_EQ(c.HCLASS_2020, "H2");

    // Only the integer parts are compared: these count as equal volumes.
    CLASSIFY(c, 60.04, 9000.2, 9000.9);
    EXPECT_DOUBLE_EQ(c.EFF_2020, 60.0);
}

TEST(HClass, FanPowerRoundsThePressureDropToWholePascal)
{
    // 3600 per hour is 1 per second, so the power is the rounded drop over 0.6: 150.4 counts as
    // 150 and gives 250. A half goes up, as 150.5 counts as 151.
    EXPECT_DOUBLE_EQ(FANPOWER(150.4, 0.0, 0.0, 3600.0), 250.0);
    EXPECT_DOUBLE_EQ(FANPOWER(100.2, 50.1, 0.0, 3600.0), 250.0);
    EXPECT_DOUBLE_EQ(FANPOWER(150.5, 0.0, 0.0, 3600.0), 151.0 / 0.6);
}

TEST(HClass, EnergyEfficiencyKeepsThePumpTermAsItStands)
{
    TEnergySums s;
    s.PELZL = 250.0;
    s.PELAL = 250.0;
    s.DPMEDZL = 3.0;
    s.DPMEDAL = 3.0;
    s.QTOTM = 5.0;  // pump term 6 * 5 / 0.6 = 50 W
    s.VOLZL = s.VOLAL = 3600.0;
    s.QKWZL = 11.0;  // epsilon 11 / 0.55 = 20
    const auto c = HEATRECOVERYCLASS(s, 80.0);
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->PELAUX, 50.0);
    EXPECT_NEAR(c->EPSILON, 20.0, 1e-12);
    // The electric share comes off the efficiency: 80 * (1 - 1 / 20) = 76.
    EXPECT_NEAR(c->EFFIZIENZ, 76.0, 1e-12);
    EXPECT_EQ(c->HCLASS_2012, "H1");
    EXPECT_EQ(c->HCLASS_2020, "H1");
}

// The pump term adds the medium pressure drops of both sides; every case has
// sides with different drops, so taking one side twice shows.
TEST(HClass, PumpTermAddsTheDropsOfBothSides)
{
    const struct {
        // The expected pump power is (zl + al) * q / 0.6, for example (2 + 7) * 6 / 0.6 = 90. With
        // the fans' 500 W that makes 0.59 kW, and a ratio of about 18.6.
        double zl, al, q, pelaux;
    } cases[] = {{2.0, 7.0, 6.0, 90.0}, {7.0, 2.0, 6.0, 90.0}, {0.0, 12.0, 3.0, 60.0}, {12.0, 0.0, 3.0, 60.0}};
    for (const auto &c : cases) {
        TEnergySums s;
        s.PELZL = s.PELAL = 250.0;
        s.DPMEDZL = c.zl;
        s.DPMEDAL = c.al;
        s.QTOTM = c.q;
        s.VOLZL = s.VOLAL = 3600.0;
        s.QKWZL = 11.0;
        const auto h = HEATRECOVERYCLASS(s, 80.0);
        ASSERT_TRUE(h);
        EXPECT_NEAR(h->PELAUX, c.pelaux, 1e-9) << c.zl << " + " << c.al;
        EXPECT_NEAR(h->EPSILON, 11.0 / ((500.0 + c.pelaux) / 1000.0), 1e-9) << c.zl << " + " << c.al;
    }
}

TEST(HClass, NoClassWhenTheSumsCannotCarryOne)
{
    TEnergySums ok;
    ok.PELZL = 100.0;
    ok.VOLZL = ok.VOLAL = 1000.0;
    ok.QKWZL = 5.0;
    // The base sums must carry a class, otherwise the variants below could fail for a reason other
    // than their one changed field.
    ASSERT_TRUE(HEATRECOVERYCLASS(ok, 70.0));

    auto noExhaustAir = ok;
    noExhaustAir.VOLAL = 0.0;
    auto noSupplyPower = ok;
    noSupplyPower.QKWZL = 0.0;
    auto noElectricPower = ok;
    // The supply fan power is the only electric input set here, so zeroing it leaves nothing to
    // divide the heat by.
    noElectricPower.PELZL = 0.0;
    auto nanVolume = ok;
    nanVolume.VOLZL = NAN;
    for (const TEnergySums &s : {noExhaustAir, noSupplyPower, noElectricPower, nanVolume})
        EXPECT_FALSE(HEATRECOVERYCLASS(s, 70.0));
}

TEST(HClass, BasisNamesTheNumbersOfTheClassShown)
{
    // Pump and fan power are held in watts and shown in kW, so 1349 reads 1,3. Heat is already in
    // kW. A value that rounds to a whole number drops its decimal: 1952 reads 2.
    const THeatRecoveryBasis b{"H3", 1349.0, 1952.0, 49.66, 65.42};
    const std::string templ = "pump @PUMP@ kW, fans @FANS@ kW, heat @HEAT@ kW, @EFF@ %";
    EXPECT_EQ(HCLASSBASISTEXT(b, "H3", templ, ","), "pump 1,3 kW, fans 2 kW, heat 49,7 kW, 65,4 %");
    EXPECT_EQ(HCLASSBASISTEXT(b, " H3 ", templ, "."), "pump 1.3 kW, fans 2 kW, heat 49.7 kW, 65.4 %");
    // A class the basis does not belong to (read from a file, or of another
    // run) shows none.
    EXPECT_EQ(HCLASSBASISTEXT(b, "H2", templ, "."), "");
    EXPECT_EQ(HCLASSBASISTEXT(THeatRecoveryBasis{}, "", templ, "."), "");
}

}  // namespace
}  // namespace tw
