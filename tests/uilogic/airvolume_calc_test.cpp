/*
 * Pins the conversion between an air volume and an air mass, both handled as text, at a typed
 * reference state of temperature, humidity and altitude. The density of that state links the two
 * directions: a volume is multiplied by it, a mass divided by it, and the result is cut to a whole
 * number. The first test traces good input, the next two cover refusals and the field blamed for
 * them, and the last two cover how typed numbers are read and the density itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/numtext.h"
#include "text/lang.h"
#include "ui/logic/airvolume_calc.h"

namespace {

using namespace tw;

// Temperature in degC, relative humidity in % and altitude in m, in that order; the optional
// fourth member, the notation, is left at its default.
const TAirStateTexts kRoom{"20", "40", "0"};

TEST(AirMassConverter, WorkedExamples)
{
    struct Case {
        const char *what;
        bool toMass;  // opening (volume -> mass) or a mass edit (mass -> volume)
        std::string value;
        TAirStateTexts state;
        std::string dezitrenn;
        std::string expected;
    };
    // The density at kRoom is about 1.19967, so 1000 gives 1199.67, cut to 1199, and 1200 /
    // 1.19967 = 1000.28 gives 1000. Feeding the cut 1199 back yields 999.44, hence 999: a round
    // trip may lose one unit.
    const Case cases[] = {
        {"open 1000 m3/h at sea level", true, "1000", kRoom, ".", "1199"},
        {"open at 500 m (954.6 hPa)", true, "1000", {"20", "40", "500"}, ".", "1129"},
        {"mass 1200 typed", false, "1200", kRoom, ".", "1000"},
        {"recalculated from the truncated mass", false, "1199", kRoom, ".", "999"},
        {"comma locale", false, "1200", {"20,0", "40", "0"}, ",", "1000"},
        {"blanks around the texts", false, " 1200 ", {"20 ", " 40", "0"}, ".", "1000"},
        {"either decimal mark, as in every field", false, "1200", {"20.0", "40", "0"}, ",", "1000"},
        // A mass with digit grouping in the window's language, not 10 m3/h.
        {"English grouping", false, "12,000", {"20", "40", "0", WINDOWNOTATION(".", 3)}, ".", "10002"},
        {"German grouping", false, "12.000", {"20", "40", "0", WINDOWNOTATION(",", 1)}, ",", "10002"},
        {"Italian grouping", false, "12.000", {"20", "40", "0", WINDOWNOTATION(",", 2)}, ",", "10002"},
    };
    for (const Case &c : cases) {
        const auto got = c.toMass ? AIRMASSTEXT(c.value, c.state, c.dezitrenn)
                                  : AIRVOLUMETEXT(c.value, c.state, c.dezitrenn);
        // Must stay an ASSERT: the next line dereferences the result, which is undefined for an
        // empty optional.
        ASSERT_TRUE(got.has_value()) << c.what;
        EXPECT_EQ(*got, c.expected) << c.what;
    }
}

TEST(AirMassConverter, UnusableTextsOrStatesGiveNoResult)
{
    struct Case {
        const char *what;
        std::string mass;
        TAirStateTexts state;
        // Every row below leaves this out and so reads its texts with the point as decimal mark.
        std::string dezitrenn = ".";
    };
    // Each row spoils one input and keeps the others usable, so an empty result can only come from
    // that input.
    const Case cases[] = {
        {"humidity emptied", "1200", {"20", "", "0"}},
        {"mass with a letter", "12a", kRoom},
        {"mass passes the entry check but is no number", "1..2", kRoom},
        {"lone minus", "-", kRoom},
        {"grouped digits", "1 000", kRoom},
        {"absolute zero", "1200", {"-273.15", "40", "0"}},
        {"below absolute zero", "1200", {"-300", "40", "0"}},
        {"altitude beyond the atmosphere", "1200", {"20", "40", "50000"}},
        {"humidity drives the density below zero", "1200", {"20", "100000", "0"}},
        {"exponent beyond every double", "1e400", kRoom},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(AIRVOLUMETEXT(c.mass, c.state, c.dezitrenn).has_value()) << c.what;
}

TEST(AirMassConverter, WhatCannotBeConvertedNamesItsField)
{
    using F = TConverterField;
    struct Case {
        const char *what;
        std::string mass;
        TAirStateTexts state;
        TConverterField bad;
    };
    // The mass of twenty nines is a well-formed number and is refused for its size alone. Altitude
    // 5001 sits close to the limit, while 50000 is far past it.
    const Case cases[] = {
        {"negative mass", "-500", kRoom, F::Mass},
        {"zero mass", "0", kRoom, F::Mass},
        {"mass beyond every coil", "99999999999999999999", kRoom, F::Mass},
        {"lone minus", "-", kRoom, F::Mass},
        {"altitude 50000 m", "1200", {"20", "40", "50000"}, F::Altitude},
        {"altitude just above", "1200", {"20", "40", "5001"}, F::Altitude},
        {"-300 degC", "1200", {"-300", "40", "0"}, F::Temperature},
        {"1.2.3 degC", "1200", {"1.2.3", "40", "0"}, F::Temperature},
        {"-50 %", "1200", {"20", "-50", "0"}, F::Humidity},
        {"fine", "1200", kRoom, F::None},
    };
    for (const Case &c : cases) {
        const TConversion r = CONVERTMASS(c.mass, c.state, ".");
        EXPECT_EQ(r.BAD, c.bad) << c.what;
        // A volume is present exactly when no field is blamed, so callers may test either one.
        EXPECT_EQ(r.VOLUME.has_value(), c.bad == F::None) << c.what;
    }
    // The largest volume is written in plain notation.
    const auto big = AIRVOLUMETEXT("1199000", kRoom, ".");
    // 1199000 / 1.19967 is about 999441.5, cut to 999441.
    ASSERT_TRUE(big.has_value());
    EXPECT_EQ(big->find_first_of("eE"), std::string::npos) << *big;
    EXPECT_EQ(*big, "999441");

    // Opening: an unusable state or volume leaves the mass field alone.
    EXPECT_FALSE(AIRMASSTEXT("1000", {"-273.15", "40", "0"}, ".").has_value());
    EXPECT_FALSE(AIRMASSTEXT("1000", {"20", "40", "50000"}, ".").has_value());
    EXPECT_FALSE(AIRMASSTEXT("abc", kRoom, ".").has_value());
    // Standard parsers such as strtod accept "inf" as a number, so this text needs a refusal of
    // its own.
    EXPECT_FALSE(AIRMASSTEXT("inf", kRoom, ".").has_value());
}

// The reference state is read by the rule of every entry field: the number
// typed, in either notation, and a refusal with its reason for a text that
// holds none; a number too small for a double is 0.
TEST(AirMassConverter, TypedNumbersReadByTheRuleOfEveryField)
{
    // The refusal is compared with its English wording further down, so the language has to be set
    // first.
    FLang().applySet(3);
    const std::pair<const char *, const char *> same[] = {
        {"10", "10"}, {" 12,5 ", "12.5"}, {"1e1", "10"}, {"12.3", "12.3"}};
    for (const auto &[typed, number] : same) {
        EXPECT_EQ(STATEREASON(TConverterField::Temperature, typed), "") << typed;
        // The typed text is read with a comma as decimal mark and its counterpart with a point.
        // Two empty results would also compare equal, so the check for an empty reason above is
        // needed too.
        EXPECT_EQ(CONVERTERDENSITY({typed, "40", "0"}, ","), CONVERTERDENSITY({number, "40", "0"}, ".")) << typed;
    }
    for (const char *bad : {"abc", "1|5", "1.2.3"})
        EXPECT_EQ(STATEREASON(TConverterField::Humidity, bad), "rel. humidity: this is not a number.") << bad;
    // Underflow is accepted as 0, unlike the overflowing mass 1e400, which gives no result.
    EXPECT_EQ(STATEREASON(TConverterField::Altitude, "1e-400"), "");
    EXPECT_EQ(CONVERTERDENSITY({"20", "40", "1e-400"}, "."), CONVERTERDENSITY({"20", "40", "0"}, "."));
}

TEST(AirMassConverter, DensityAtTheReferenceState)
{
    const auto rho = CONVERTERDENSITY(kRoom, ".");
    ASSERT_TRUE(rho.has_value());
    // The tolerance allows 1.19962 to 1.19972; across that range 1000 m3/h still cuts to 1199.
    EXPECT_NEAR(*rho, 1.19967, 5e-5);
}

}  // namespace
