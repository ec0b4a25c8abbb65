#include <gtest/gtest.h>

#include <cmath>

#include "engine/numtext.h"
#include "quendal.h"
#include "system/freezecheck.h"
#include "text/lang.h"

namespace tw {
namespace {

// A calculated coil of two row sections with the medium between LOW and HIGH.
TEingabeDaten Coil(double LOW, double HIGH)
{
    TEingabeDaten e;
    e.TAUSCHER1 = "3012 SC 16T 4R";
    e.NUMSPLITROW = 2;
    e.MEDON2 = LOW;
    e.MEDOFF2 = e.MEDON1 = 0.5 * (LOW + HIGH);
    e.MEDOFF1 = HIGH;
    return e;
}

// The loop medium as the set-up leaves it: 0 ethylene, 1 propylene glycol,
// 2 water.
TModel Loop(int medium, double conc)
{
    TModel m;
    m.DEZITRENN = ",";
    m.NUMCOILSZL = m.NUMCOILSAL = 1;
    m.MEDIKIND = medium == 0 ? "SE" : medium == 1 ? "SP" : "W";
    m.GLYCOLCONC = conc;
    return m;
}

TEST(FreezeCheck, WarnsOnlyBelowTheMediumsFreezingTemperature)
{
    FLang().applySet(3);
    const double eg30 = KT_TFREEZ("5", 20.0, 30.0) - 273.15;  // about -15 degC
    ASSERT_LT(eg30, -10.0);
    const struct {
        int medium;
        double conc, supplyLow, exhaustLow;
        const char *expected;  // empty: no warning
    } cases[] = {
        {2, 0, 3.0, -0.31,
         "WARNING: winter data: the loop medium reaches -0,3 °C, below the freezing temperature of water "
         "(0 °C). The medium would freeze!"},
        {2, 0, -17.04, 2.0,
         "WARNING: winter data: the loop medium reaches -17 °C, below the freezing temperature of water "
         "(0 °C). The medium would freeze!"},
        {2, 0, 0.0, 0.2, ""},
        {0, 30, -10.0, 2.0, ""},
        {1, 30, 5.0, 8.0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.supplyLow);
        TModel m = Loop(c.medium, c.conc);
        m.ZLEGARR[1] = Coil(c.supplyLow, 10.0);
        m.ALEGARR[1] = Coil(c.exhaustLow, 10.0);
        EXPECT_EQ(FREEZINGWARNING(m, FLang().text(LangKey::Winterdaten), m.ZLEGARR, &m.ALEGARR), c.expected);
    }

    // A glycol below its own freezing point, named with its concentration.
    TModel m = Loop(0, 30);
    m.ZLEGARR[1] = Coil(eg30 - 2.0, 5.0);
    m.ALEGARR[1] = Coil(0.0, 5.0);
    const std::string w = FREEZINGWARNING(m, "winter data", m.ZLEGARR, &m.ALEGARR);
    EXPECT_NE(w.find("ethylene glycol 30 %"), std::string::npos) << w;
    EXPECT_EQ(w.find('@'), std::string::npos) << w;
    EXPECT_DOUBLE_EQ(LOOPFREEZINGTEMP(m), eg30);
}

TEST(FreezeCheck, OnlyCoilsWithResultsAndTheirSectionsCount)
{
    TModel m = Loop(2, 0);
    m.NUMCOILSZL = 2;
    m.ZLEGARR[1] = Coil(4.0, 10.0);
    m.ZLEGARR[2] = Coil(-5.0, 10.0);
    m.ZLEGARR[2].TAUSCHER1.clear();  // not calculated in this case
    m.ALEGARR[1] = Coil(3.0, 10.0);
    m.ALEGARR[1].MEDON3 = -8.0;  // beyond its two sections
    EXPECT_EQ(LOWESTMEDIUMTEMP(m, m.ZLEGARR, &m.ALEGARR), 3.0);
    EXPECT_EQ(LOWESTMEDIUMTEMP(m, m.ZLEGARR, nullptr), 4.0);
    m.ZLEGARR[1].TAUSCHER1.clear();
    EXPECT_TRUE(std::isnan(LOWESTMEDIUMTEMP(m, m.ZLEGARR, nullptr)));
    EXPECT_EQ(FREEZINGWARNING(m, "x", m.ZLEGARR, nullptr), "");
}


// The warning, the schematic on screen and the printout write the same figure
// for the same temperature: one rounding, half away from zero.
TEST(FreezeCheck, WarningSchematicAndPrintoutAgree)
{
    FLang().applySet(3);
    for (const double low : {-0.15, -4.45, -10.0, -12.0, -0.05}) {
        SCOPED_TRACE(low);
        TModel m = Loop(2, 0);
        m.ZLEGARR[1] = Coil(low, 10.0);
        m.ALEGARR[1] = Coil(3.0, 10.0);
        const std::string screen = ONEDECIMALTEXT(low, ",");
        EXPECT_EQ(screen, FLOATTOPRNSTR(low, 1, ","));
        const std::string w = FREEZINGWARNING(m, "winter data", m.ZLEGARR, &m.ALEGARR);
        EXPECT_NE(w.find("reaches " + screen + " °C"), std::string::npos) << w;
    }
    EXPECT_EQ(ONEDECIMALTEXT(-12.0, "."), "-12");
    EXPECT_EQ(ONEDECIMALTEXT(-10.0, "."), "-10");
    EXPECT_EQ(ONEDECIMALTEXT(-0.15, "."), "-0.2");
}

// Water that runs below 0 degC through a row section on average is ice: the
// case keeps no results (the message names the case and the lowest medium
// temperature). Water that dips below 0 degC only towards a section's end is
// warned about, a glycol below its freezing temperature too.
TEST(FreezeCheck, WaterBelowZeroThroughASectionFreezes)
{
    FLang().applySet(3);
    const struct {
        int medium;
        double low, high;  // the exhaust coil's medium over its two sections
        bool freezes;
    } cases[] = {
        {2, -5.0, 1.0, true},   // section 2: -5 .. -2
        {2, -0.3, 10.0, false}, // section 2: -0.3 .. 4.85
        {2, -1.0, 0.0, true},
        {0, -40.0, -30.0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.low);
        TModel m = Loop(c.medium, c.medium == 2 ? 0.0 : 30.0);
        m.ZLEGARR[1] = Coil(5.0, 10.0);
        m.ALEGARR[1] = Coil(c.low, c.high);
        EXPECT_EQ(WATERFREEZES(m, m.ZLEGARR, &m.ALEGARR), c.freezes);
        EXPECT_FALSE(WATERFREEZES(m, m.ZLEGARR, nullptr));
        const std::string text = WATERFREEZESTEXT(m, "winter data", m.ZLEGARR, &m.ALEGARR);
        EXPECT_EQ(text, c.freezes ? "winter data: the water of the loop would reach " +
                                        ONEDECIMALTEXT(c.low, m.DEZITRENN) +
                                        " °C and freeze."
                                  : "");
    }
}

}  // namespace
}  // namespace tw
