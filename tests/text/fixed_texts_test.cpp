/*
 * Compares the language tables with fixed reference texts, so that a changed text fails under the
 * name of its key. Both string tables go through one template helper, which reads a row from the
 * stored set as well as from a table that had the set applied. Menu captions are matched by
 * position, and design texts are checked over the whole key range.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "tests/text/fixed_texts.h"
#include "text/drlang.h"
#include "text/lang.h"
#include "text/language_set.h"

namespace {

using namespace tw;

// Checks one table against its fixed texts: the key exists, each fixed text of a
// set is held byte for byte, and applying the set puts it into a table.
template <typename Table, std::size_t N>
void expectFixedTexts(const FixedText (&fixed)[N])
{
    Table german, italian, english;
    german.applySet(1);
    italian.applySet(2);
    english.applySet(3);
    for (const FixedText& row : fixed) {
        SCOPED_TRACE(row.key);
        const auto key = Table::keyOf(row.key);
        ASSERT_TRUE(key.has_value());
        // Stops the helper on null, because building a string_view from a null pointer in the next
        // check is undefined. The assertion leaves only this helper, and the remaining rows are
        // not compared.
        ASSERT_NE(Table::setText(*key, Language::English), nullptr);
        EXPECT_EQ(std::string_view(Table::setText(*key, Language::English)), row.english);
        EXPECT_EQ(english.text(*key), row.english);
        // A null German or Italian text means the row fixes nothing for that language; English is
        // compared for each row.
        if (row.german) {
            EXPECT_EQ(german.text(*key), row.german);
        }
        if (row.italian) {
            EXPECT_EQ(italian.text(*key), row.italian);
        }
    }
}

TEST(FixedTexts, LangTableHoldsEveryFixedText)
{
    EXPECT_EQ(std::size(kFixedLangTexts), 191u);
    expectFixedTexts<TFLang>(kFixedLangTexts);
}

TEST(FixedTexts, DrLangTableHoldsEveryFixedText)
{
    EXPECT_EQ(std::size(kFixedDrLangTexts), 95u);
    expectFixedTexts<TFDrLang>(kFixedDrLangTexts);
}

TEST(FixedTexts, MenuCaptionsOfEachSet)
{
    // Row i belongs to the menu item of value i, so the sizes must agree before the array is
    // indexed.
    ASSERT_EQ(std::size(kFixedMenuTexts), static_cast<std::size_t>(kMenuItemCount));
    for (int i = 0; i < kMenuItemCount; ++i) {
        const auto item = static_cast<MenuItem>(i);
        const FixedText& row = kFixedMenuTexts[i];
        SCOPED_TRACE(row.key);
        EXPECT_EQ(menuCaption(item, Language::German), row.german);
        EXPECT_EQ(menuCaption(item, Language::Italian), row.italian);
        EXPECT_EQ(menuCaption(item, Language::English), row.english);
    }
}

TEST(FixedTexts, DesignTexts)
{
    struct Case {
        LangKey key;
        std::string_view design;
    };
    const Case cases[] = {
        {LangKey::Tauscherbezeichnung, "Tauscher"},
        {LangKey::WinterdatenMitEnergie, "WinterdatenmitEnergie"},
        {LangKey::PrMess1, "Starte Berechnung"},
        {LangKey::ENHeat, "EN 308: Erhitzer"},
        {LangKey::ENCool, "EN 308: Kühler"},
        {LangKey::ErPHeat, "ErP Erhitzer"},
        {LangKey::ErPCool, "ErP Kühler"},
        {LangKey::WinHeat, "Winter: Erhitzer"},
        {LangKey::WinCool, "Winter: Kühler"},
        {LangKey::WinterDatenEFG, "WinterdatenEFG"},
    };
    int exceptions = 0;
    for (std::size_t i = 0; i < kLangKeyCount; ++i) {
        const auto key = static_cast<LangKey>(i);
        std::string_view expected = TFLang::name(key);
        for (const Case& c : cases) {
            if (c.key == key) {
                expected = c.design;
                ++exceptions;
            }
        }
        EXPECT_EQ(TFLang::designText(key), expected) << TFLang::name(key);
    }
    // The outer loop meets a key once, so ten hits prove that every listed exception was compared;
    // all other keys expect their own name.
    EXPECT_EQ(exceptions, 10);
    for (std::size_t i = 0; i < kDrLangKeyCount; ++i) {
        const auto key = static_cast<DrLangKey>(i);
        EXPECT_EQ(TFDrLang::designText(key), TFDrLang::name(key));
    }
}

} // namespace
