/*
 * Checks which print choices a project offers, derived from its model alone. Each test fills a few
 * coil records, from index 1, and reads the result through DRUCKPRESET, AnyCasePrintable or
 * SCPRNENABLED; a non-empty TAUSCHER1 is what marks a case as calculated. SCPRNCODE is tested
 * apart, on plain flags.
 */
#include <gtest/gtest.h>

#include "ui/logic/printcommands.h"

namespace tw {
namespace {

constexpr TBoxPreset kOff{false, false};
constexpr TBoxPreset kOn{true, true};

TEST(PrintCommands, CaseBoxesFollowTheCalculatedCases)
{
    TModel m;
    m.NUMCOILSZL = 1;
    m.NUMCOILSAL = 1;
    m.ZLEGARR[1].TAUSCHER1 = "W1";
    TDruckPreset p = DRUCKPRESET(m);
    EXPECT_EQ(p.CheckBox1, kOn);
    EXPECT_EQ(p.CheckBox11, kOn);  // 1 + 1 coils
    for (const TBoxPreset &b : {p.CheckBox8, p.CheckBox2, p.CheckBox21, p.CheckBox3, p.CheckBox31, p.CheckBox4,
                                p.CheckBox41, p.CheckBox9, p.CheckBox91, p.CheckBox5, p.CheckBox7}) {
        EXPECT_EQ(b, kOff);
    }

    // 2 supply + 1 exhaust, summer with cold feed calculated.
    TModel s;
    s.NUMCOILSZL = 2;
    s.NUMCOILSAL = 1;
    s.SEPZLEGARR[1].TAUSCHER1 = "S1";
    p = DRUCKPRESET(s);
    EXPECT_EQ(p.CheckBox4, kOn);
    // With 2 + 1 coils only the first flag is set, while the 1 + 1 project above gets both for
    // CheckBox11.
    EXPECT_EQ(p.CheckBox41, (TBoxPreset{true, false}));
    EXPECT_EQ(p.CheckBox11, kOff);
    EXPECT_EQ(p.CheckBox1, kOff);
    EXPECT_TRUE(AnyCasePrintable(p));

    // A lone blank designation: calculated for the untrimmed test only.
    TModel b;
    b.ZLEGARR[1].TAUSCHER1 = " ";
    b.SZLEGARR[1].TAUSCHER1 = " ";
    p = DRUCKPRESET(b);
    EXPECT_EQ(p.CheckBox1, kOn);
    EXPECT_EQ(p.CheckBox3, kOff);
    // The same blank that leaves CheckBox3 off counts here: DRUCKPRESET trims the summer
    // designation, SCPRNENABLED does not.
    EXPECT_EQ(SCPRNENABLED(b)[2], true);
}

TEST(PrintCommands, FreezingLimitNeedsItsOwnInletTemperature)
{
    TModel m;
    m.EFGZLEGARR[1].TAUSCHER1 = "F1";
    m.EFGZLEGARR[1].AIRTON = -10;
    m.ZLEGARR[1].AIRTON = -10;
    // A designation is not enough: at -10 the freezing limit equals the winter inlet, so the box
    // stays off until the value differs, as -5 does below.
    EXPECT_EQ(DRUCKPRESET(m).CheckBox8, kOff);
    m.EFGZLEGARR[1].AIRTON = -5;
    EXPECT_EQ(DRUCKPRESET(m).CheckBox8, kOn);
}

TEST(PrintCommands, SupplyOnlyBoxesScanEverySupplyCoil)
{
    TModel m;
    m.NUMCOILSZL = 4;
    m.NUMCOILSAL = 1;
    m.SEPZLEGARRZLONLY[3].TAUSCHER1 = "C3";
    // Index 5 lies past NUMCOILSZL = 4, so the scan must stop before it, though it has to reach
    // coil 3.
    m.EPZLEGARRZLONLY[5].TAUSCHER1 = "beyond the supply coils";
    const TDruckPreset p = DRUCKPRESET(m);
    EXPECT_EQ(p.CheckBox5, kOn);
    EXPECT_EQ(p.CheckBox7, kOff);
}

TEST(PrintCommands, AnUncalculatedProjectOffersNothing)
{
    // One supply and one exhaust coil, nothing calculated: no box can
    // print, the winter box without the schematic included.
    TModel m;
    m.NUMCOILSZL = 1;
    m.NUMCOILSAL = 1;
    const TDruckPreset p = DRUCKPRESET(m);
    EXPECT_EQ(p.CheckBox11, kOff);
    EXPECT_FALSE(AnyCasePrintable(p));
    // The freezing limit alone is something to print.
    m.EFGZLEGARR[1].TAUSCHER1 = "F1";
    m.EFGZLEGARR[1].AIRTON = -5;
    EXPECT_TRUE(AnyCasePrintable(DRUCKPRESET(m)));
}

TEST(PrintCommands, SchematicCodeOfTheTickedCase)
{
    // No flag set falls back to the winter code.
    EXPECT_EQ(SCPRNCODE({false, false, false, false, false}), "W");
    EXPECT_EQ(SCPRNCODE({true, false, false, false, false}), "W");
    EXPECT_EQ(SCPRNCODE({false, true, false, false, false}), "WEP");
    EXPECT_EQ(SCPRNCODE({false, false, true, false, false}), "S");
    EXPECT_EQ(SCPRNCODE({false, false, false, true, false}), "SEP");
    EXPECT_EQ(SCPRNCODE({false, false, false, false, true}), "DRY");

    TModel m;
    m.SZLEGARR[1].TAUSCHER1 = "S";
    m.SDRYZLEGARR[1].TAUSCHER1 = "D";
    // Slots follow the order SCPRNCODE reads: W, WEP, S, SEP, DRY; summer fills index 2, drying
    // index 4.
    EXPECT_EQ(SCPRNENABLED(m), (std::array<bool, 5>{false, false, true, false, true}));
}

}  // namespace
}  // namespace tw
