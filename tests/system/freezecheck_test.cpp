#include <gtest/gtest.h>

#include <cmath>

#include "engine/numtext.h"
#include "quendal.h"
#include "system/balance.h"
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

// Any row section's inlet or outlet below the medium's freezing temperature
// freezes the case, the section's mean no matter: the message names the
// lowest temperature (one decimal, more where one would reach the freezing
// point), the coil and the remedy.
TEST(FreezeCheck, AnyInletOrOutletBelowTheFreezingTemperatureFreezes)
{
    FLang().applySet(3);
    const double eg30 = KT_TFREEZ("5", 20.0, 30.0) - 273.15;  // about -15 degC
    ASSERT_LT(eg30, -10.0);
    const std::string water = " and freeze: use a glycol as medium.";
    const struct {
        int medium;
        double conc, supplyLow, exhaustLow;
        std::string expected;  // empty: the medium stays liquid
    } cases[] = {
        {2, 0, 3.0, -0.31, "The water of the loop would reach -0,3 °C in AL1" + water},
        {2, 0, 3.0, -0.04, "The water of the loop would reach -0,04 °C in AL1" + water},
        {2, 0, -4.45, 2.0, "The water of the loop would reach -4,5 °C in ZL1" + water},
        {2, 0, -12.0, -2.0, "The water of the loop would reach -12 °C in ZL1" + water},
        {2, 0, 0.0, 0.2, ""},
        {0, 30, -10.0, 2.0, ""},
        {0, 30, 3.0, eg30 - 2.0,
         "The loop medium, ethylene glycol 30 %, would reach " + ONEDECIMALTEXT(eg30 - 2.0, ",") +
             " °C in AL1, below its freezing temperature of " + ONEDECIMALTEXT(eg30, ",") +
             " °C, and freeze: raise the glycol concentration."},
        {1, 30, 5.0, 8.0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.exhaustLow);
        TModel m = Loop(c.medium, c.conc);
        m.ZLEGARR[1] = Coil(c.supplyLow, 10.0);
        m.ALEGARR[1] = Coil(c.exhaustLow, 10.0);
        EXPECT_EQ(FROZENCASETEXT(m, m.ZLEGARR, &m.ALEGARR), c.expected);
    }
}

// The coils with results count, each with its own sections; a rating point's
// every coil. The coldest is named by its name, or by side and number.
TEST(FreezeCheck, TheColdestCalculatedCoilIsNamed)
{
    FLang().applySet(3);
    TModel m = Loop(2, 0);
    m.NUMCOILSZL = 2;
    m.ZLEGARR[1] = Coil(4.0, 10.0);
    m.ZLEGARR[2] = Coil(-5.0, 10.0);
    m.ZLEGARR[2].TAUSCHER1.clear();  // not calculated in this case
    m.ZLEGARR[2].COILNAME = "North";
    m.ALEGARR[1] = Coil(-1.0, 10.0);
    m.ALEGARR[1].MEDON3 = -8.0;  // beyond its two sections

    const TColdestMedium c = COLDESTMEDIUM(m, m.ZLEGARR, &m.ALEGARR);
    EXPECT_EQ(c.TEMP, -1.0);
    EXPECT_FALSE(c.SUPPLY);
    EXPECT_EQ(c.N, 1);
    EXPECT_EQ(COLDESTMEDIUM(m, m.ZLEGARR, nullptr).TEMP, 4.0);
    EXPECT_EQ(FROZENCASETEXT(m, m.ZLEGARR, nullptr), "");
    EXPECT_NE(FROZENCASETEXT(m, m.ZLEGARR, &m.ALEGARR).find(" in AL1 "), std::string::npos);
    EXPECT_NE(FROZENCASETEXT(m, m.ZLEGARR, &m.ALEGARR, true).find("-5 °C in North "), std::string::npos);
    m.ZLEGARR[1].TAUSCHER1.clear();
    EXPECT_EQ(COLDESTMEDIUM(m, m.ZLEGARR, nullptr).N, 0);
}

// A balance whose coils found no solution with the loop handed below the
// medium's freezing point names that cause, for the coldest such coil, in
// place of "no solution for coils".
TEST(FreezeCheck, AFailureOnAFrozenLoopNamesTheFreezing)
{
    FLang().applySet(3);
    TModel m = Loop(2, 0);
    m.NUMCOILSAL = 2;
    m.ALEGARR[1].COILNAME = "AL-East";
    TFailedCoils failed;
    m.MEDILOW = 1.5;
    m.MEDIHIGH = 12.0;
    failed.ADD(m, m.ALEGARR[2], false, 2);
    EXPECT_EQ(failed.AFTER("inaccurate"), "inaccurate\nno solution for coils AL2");
    m.MEDILOW = -3.04;
    failed.ADD(m, m.ALEGARR[1], false, 1);
    m.MEDILOW = -0.5;
    failed.ADD(m, m.ZLEGARR[1], true, 1);
    EXPECT_EQ(failed.AFTER("inaccurate"),
              "The water of the loop would reach -3 °C in AL-East and freeze: use a glycol as medium.");
    EXPECT_EQ(failed.LIST(), "AL2, AL-East, ZL1");
}

}  // namespace
}  // namespace tw
