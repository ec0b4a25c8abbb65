/*
 * Checks how the text tables behave as the language changes: their state before a set is applied,
 * switching back and forth, refused set numbers and lookup by key or by name. Most tests build
 * their own tables and switch both with applyLanguageSet, so they do not depend on the language of
 * the program-wide tables. Only the last test switches those.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/drlang.h"
#include "text/lang.h"
#include "text/language_set.h"

namespace {

using namespace tw;

// Copies the texts of all keys into strings of their own, so that a snapshot keeps its content
// when the table is switched afterwards and can be compared with the later state.
template <typename Table>
std::vector<std::string> allTexts(const Table& table)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < Table::kKeyCount; ++i) {
        texts.push_back(table.text(static_cast<typename Table::Key>(i)));
    }
    return texts;
}

TEST(TextTable, BeforeAnySetEveryKeyHoldsItsDesignText)
{
    TFLang lang;
    TFDrLang drLang;
    // Language 0 means that no set has been applied yet; the texts are then the design texts,
    // which for some keys differ from the key's name, as with PrMess1.
    EXPECT_EQ(lang.language(), 0);
    EXPECT_EQ(lang.text(LangKey::Volumenstrom), "Volumenstrom");
    EXPECT_EQ(lang.text(LangKey::PrMess1), "Starte Berechnung");
    EXPECT_EQ(lang.text(LangKey::WinterdatenMitEnergie), "WinterdatenmitEnergie");
    EXPECT_EQ(lang.text(LangKey::Tauscherbezeichnung), "Tauscher");
    EXPECT_EQ(lang.text(LangKey::Abweich), "Abweich");
    EXPECT_EQ(drLang.text(DrLangKey::Beschreibung), "Beschreibung");
    EXPECT_EQ(drLang.text(DrLangKey::DrSeite), "DrSeite");
}

TEST(TextTable, SwitchingBackGivesTheFirstSetAgain)
{
    TFLang lang;
    TFDrLang drLang;
    ASSERT_TRUE(applyLanguageSet(1, lang, drLang));
    const auto firstLang = allTexts(lang);
    const auto firstDrLang = allTexts(drLang);
    applyLanguageSet(3, lang, drLang);
    // Without this check the test would also pass if switching did nothing, since the first set
    // would simply have stayed in place.
    EXPECT_NE(allTexts(lang), firstLang);
    applyLanguageSet(1, lang, drLang);
    EXPECT_EQ(allTexts(lang), firstLang);
    EXPECT_EQ(allTexts(drLang), firstDrLang);
    EXPECT_EQ(lang.language(), 1);
    EXPECT_EQ(drLang.language(), 1);
}

TEST(TextTable, SameKeyNamesInBothTablesKeepTheirOwnTexts)
{
    struct Case {
        int set;
        const char* wasser;
        const char* beschreibung;
    };
    const Case cases[] = {
        {1, "Wasser", "Beschreibung"},
        {2, "acqua", "descrizione"},
        {3, "water", "description"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        // Fresh tables for each set, so a text left over from the previous case cannot satisfy the
        // checks.
        TFLang lang;
        TFDrLang drLang;
        applyLanguageSet(c.set, lang, drLang);
        EXPECT_EQ(lang.text(LangKey::Wasser), c.wasser);
        EXPECT_EQ(lang.text(LangKey::Beschreibung), c.beschreibung);
        // The print texts speak the set's language too.
        EXPECT_EQ(drLang.text(DrLangKey::Wasser), c.set == 3 ? "water" : c.wasser);
        EXPECT_EQ(drLang.text(DrLangKey::Beschreibung), c.beschreibung);
        // The same name looked up by text goes to the table asked.
        EXPECT_EQ(lang.text("Wasser"), c.wasser);
        EXPECT_EQ(drLang.text("Wasser"), c.set == 3 ? "water" : c.wasser);
    }
}

TEST(TextTable, ItalianAfterEnglish)
{
    TFLang lang;
    TFDrLang drLang;
    applyLanguageSet(3, lang, drLang);
    // Confirms that English was really in place, so the Italian texts below must have replaced it.
    EXPECT_EQ(lang.text(LangKey::Berechnen), "calculate");
    applyLanguageSet(2, lang, drLang);
    EXPECT_EQ(lang.text(LangKey::Berechnen), "calcola");
    EXPECT_EQ(lang.text(LangKey::Sommer), "estate");
    EXPECT_EQ(lang.text(LangKey::UngenauSommer), "Il calcolo delle condizioni estive non è preciso");
    EXPECT_EQ(lang.text(LangKey::LbYes), "S\xC3\xAC");
    // The table keeps the markers as they are; filling in the page numbers is a separate step
    // after the lookup.
    EXPECT_EQ(drLang.text(DrLangKey::DrSeite), "pagina @ASC@ di @MSZ@");

    EXPECT_EQ(menuCaption(MenuItem::MenuItem1, Language::Italian), "&file");
    EXPECT_EQ(menuCaption(MenuItem::MenuItem7, Language::Italian), "&lingua");
    EXPECT_EQ(menuCaption(MenuItem::MenuItem2, Language::Italian), "&informazioni...");
    // Of the three language items only that of the current language is checked; an item that is
    // not a language choice stays unchecked.
    EXPECT_FALSE(menuChecked(MenuItem::LanguageGER, Language::Italian));
    EXPECT_TRUE(menuChecked(MenuItem::LanguageITA, Language::Italian));
    EXPECT_FALSE(menuChecked(MenuItem::LanguageENG, Language::Italian));
    EXPECT_FALSE(menuChecked(MenuItem::MenuItem1, Language::Italian));
}

TEST(TextTable, GermanTextsAreUtf8Bytes)
{
    TFLang lang;
    lang.applySet(1);
    // The escapes fix the expected bytes whatever the encoding of this source: C3 84 is the UTF-8
    // form of Ä, and C3 9C below is that of Ü.
    EXPECT_EQ(lang.text(LangKey::AndersSpeichern), "\xC3\x84nderungen speichern?");
    EXPECT_EQ(lang.text(LangKey::FehlerSpeichern), "Fehler beim Speichern der Daten!");
    EXPECT_EQ(menuCaption(MenuItem::MenuItem2, Language::German), "\xC3\x9C" "&ber...");
    EXPECT_TRUE(menuChecked(MenuItem::LanguageGER, Language::German));
    EXPECT_TRUE(menuChecked(MenuItem::LanguageENG, Language::English));
}

TEST(TextTable, UnknownLanguageNumberChangesNothing)
{
    // Valid numbers are 1 to 3. Zero is what language() reports for a new table, yet it cannot be
    // applied to get back to that state.
    for (int number : {0, 4, -1}) {
        SCOPED_TRACE(number);
        TFLang lang;
        TFDrLang drLang;
        // Starts from set 2 rather than from new tables, so a refused number that reset or partly
        // overwrote the texts would show up against the snapshots.
        applyLanguageSet(2, lang, drLang);
        const auto before = allTexts(lang);
        const auto beforeDr = allTexts(drLang);
        EXPECT_FALSE(applyLanguageSet(number, lang, drLang));
        EXPECT_FALSE(lang.applySet(number));
        EXPECT_EQ(allTexts(lang), before);
        EXPECT_EQ(allTexts(drLang), beforeDr);
        EXPECT_EQ(lang.language(), 2);
    }
}

TEST(TextTable, LookupByName)
{
    TFLang lang;
    lang.applySet(3);
    EXPECT_EQ(TFLang::keyOf("Abweich"), LangKey::Abweich);
    EXPECT_EQ(lang.text("Abweich"), "balancing is outside tolerance (@TOL@ °C)");

    // Names that are no key: wrong case, the other table's keys, keys nothing reads.
    for (const char* name : {"NoSuchKey", "abweich", "", "DrSeite", "IndLamAb", "TxRwtEN308", "PrMess2"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(TFLang::keyOf(name).has_value());
        // An unknown name comes back as its own text, so a caller that has to tell a missing key
        // from a real text must ask keyOf.
        EXPECT_EQ(lang.text(name), name);
    }
    EXPECT_FALSE(TFDrLang::keyOf("EFGVol").has_value());
    EXPECT_FALSE(TFDrLang::keyOf("Abweich").has_value());
}

TEST(TextTable, ProgramTablesAreSeparateFromOwnInstances)
{
    // Each accessor must return the same object on every call, because a switch made through one
    // call has to be seen by the next.
    EXPECT_EQ(&FLang(), &FLang());
    EXPECT_EQ(&FDrLang(), &FDrLang());
    TFLang own;
    const int before = FLang().language();
    // Picks a set that differs from the current one, so the call is a real change: 2 gives 3, and
    // any other number gives 2. The language is read first because an earlier test in the process
    // may have set it.
    applyLanguageSet(before == 2 ? 3 : 2, FLang(), FDrLang());
    // The instance existed before the switch and still holds its design texts, so the current
    // language belongs to each table and is not shared between them.
    EXPECT_EQ(own.language(), 0);
    EXPECT_EQ(own.text(LangKey::Berechnen), "Berechnen");
}

} // namespace
