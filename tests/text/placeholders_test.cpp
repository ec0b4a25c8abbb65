/*
 * Checks how placeholders in a text are replaced by values, first on literal strings and then on
 * real table texts. The table test applies a language set to both tables before it reads a text,
 * since the markers stand in the translated texts, and then passes text and values to the fill
 * functions.
 */
#include <gtest/gtest.h>

#include "text/drlang.h"
#include "text/lang.h"
#include "text/placeholders.h"

namespace {

using namespace tw;

TEST(Placeholders, FillCases)
{
    struct Case {
        const char* text;
        std::string_view placeholder;
        const char* value;
        const char* expected;
    };
    // The markers differ in form: the one for Tol includes its closing @, so a bare "@TOL" stays
    // as it is, while the one for NumReg has none, so "@NUMREG@NUMREG" holds two markers and
    // becomes "xx".
    const Case cases[] = {
        {"(@TOL@ °C) and again @TOL@", placeholder::Tol, "0.3", "(0.3 °C) and again 0.3"},
        {"supply coil (@NUMREG)", placeholder::NumReg, "2 coils in series", "supply coil (2 coils in series)"},
        {"@NUMREG@NUMREG", placeholder::NumReg, "x", "xx"},
        {"no placeholder", placeholder::Tol, "1", "no placeholder"},
        {"@TOL", placeholder::Tol, "1", "@TOL"},
        {"", placeholder::Tol, "1", ""},
        {"Wärme @TEMP@ °C", placeholder::Temp, "", "Wärme  °C"},
        {"keep @TOL@", "", "1", "keep @TOL@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fillPlaceholder(c.text, c.placeholder, c.value), c.expected);
    }
}

TEST(Placeholders, ValuesAreNotSearchedAgain)
{
    // Filling one placeholder after the other over the whole text would turn the inserted "@MSZ@"
    // into 3 as well and give "3/3".
    EXPECT_EQ(fillPlaceholders("@ASC@/@MSZ@", {{placeholder::Asc, "@MSZ@"}, {placeholder::Msz, "3"}}), "@MSZ@/3");
    EXPECT_EQ(fillPlaceholder("@TOL@", placeholder::Tol, "@TOL@@TOL@"), "@TOL@@TOL@");
}

TEST(Placeholders, TableTextsFilled)
{
    TFLang lang;
    TFDrLang drLang;
    lang.applySet(1);
    drLang.applySet(1);
    EXPECT_EQ(fillPlaceholders(drLang.text(DrLangKey::DrSeite), {{placeholder::Asc, "2"}, {placeholder::Msz, "5"}}),
              "Seite 2 von 5");
    // The value is itself a table text, so both parts come from the same applied set.
    EXPECT_EQ(fillPlaceholder(drLang.text(DrLangKey::ZlTauscherTeil), placeholder::NumReg,
                              drLang.text(DrLangKey::NumReg2)),
              "Wärmetauscher Zuluft (2 Wärmetauscher in Reihe)");

    lang.applySet(3);
    drLang.applySet(3);
    EXPECT_EQ(fillPlaceholders(drLang.text(DrLangKey::LbDryCoolPosTx),
                               {{placeholder::KvNum, "1"}, {placeholder::Tmp, "14,5"}, {placeholder::Rf, "92"}}),
              "drying cooler in front of HRS coil 1, air leaving 14,5 °C / 92 % rh");
    const std::string freeze = fillPlaceholders(lang.text(LangKey::FreezeMSG),
                                                {{placeholder::AirTemp, "-12"}, {placeholder::LowTemp, "-1,5"}});
    // Checks only the fragments around the two values; the search for '@' then shows that no
    // marker is left.
    EXPECT_NE(freeze.find("temperature of -12 °C the condensate"), std::string::npos);
    EXPECT_NE(freeze.find("exhaust air coils is -1,5 °C."), std::string::npos);
    EXPECT_EQ(freeze.find('@'), std::string::npos);
}

} // namespace
