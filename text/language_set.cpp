/*
 * Supplies menu captions and check marks for a language, and switches both text tables to a
 * language number. A caption is found by using the menu item's value as an index into a table
 * whose order is checked at compile time. The menu functions take a Language and change nothing,
 * whereas applyLanguageSet takes the raw number and changes the tables handed to it.
 */
#include "text/language_set.h"

#include <array>

namespace tw {

namespace {

struct MenuTexts {
    MenuItem item;
    std::string_view german;
    std::string_view italian;
    std::string_view english;
};

// Each caption marks its mnemonic with "&": within a menu, and within the
// menu bar of each mode, no two captions of a set share one.
constexpr std::array<MenuTexts, kMenuItemCount> kMenu{{
    {MenuItem::MenuItem1, "&Datei", "&file", "&file"},
    {MenuItem::MenuItem7, "&Sprache", "&lingua", "&language"},
    {MenuItem::MenuItem2, "Ü&ber...", "&informazioni...", "&about..."},
    {MenuItem::MenuItem3, "&neu", "&nuovo", "&new"},
    {MenuItem::MenuItem4, "ö&ffnen", "&apri", "&open"},
    {MenuItem::MenuItem5, "&speichern", "&salva", "&save"},
    {MenuItem::MenuItem6, "speichern &unter...", "salva con no&me...", "save &as..."},
    {MenuItem::MenuItem10, "&Drucken", "stam&pa", "&print"},
    {MenuItem::MenuItem12, "Schema &drucken", "&stampa schema", "&print scheme"},
    {MenuItem::MenuItem8, "&Beenden", "&termina", "&quit"},
    {MenuItem::LanguageGER, "&Deutsch", "&Deutsch", "&German"},
    {MenuItem::LanguageITA, "&Italiano", "&Italiano", "&Italian"},
    {MenuItem::LanguageENG, "&English", "&English", "&English"},
}};

constexpr bool menuInItemOrder()
{
    for (std::size_t i = 0; i < kMenu.size(); ++i) {
        if (static_cast<std::size_t>(kMenu[i].item) != i) {
            return false;
        }
    }
    return true;
}
// Out of order, menuCaption would return another item's text. A row left out is caught too: it
// leaves a zero-valued entry at the end, whose item 0 differs from its index.
static_assert(menuInItemOrder(), "one row per menu item, in item order");

} // namespace

std::string_view menuCaption(MenuItem item, Language language)
{
    const MenuTexts& texts = kMenu[static_cast<std::size_t>(item)];
    switch (language) {
    case Language::German: return texts.german;
    case Language::Italian: return texts.italian;
    case Language::English: return texts.english;
    }
    // Reached only when language holds a value that is none of its enumerators, as a cast can
    // produce.
    return {};
}

bool menuChecked(MenuItem item, Language language)
{
    switch (language) {
    case Language::German: return item == MenuItem::LanguageGER;
    case Language::Italian: return item == MenuItem::LanguageITA;
    case Language::English: return item == MenuItem::LanguageENG;
    }
    return false;
}

bool applyLanguageSet(int languageNumber, TFLang& lang, TFDrLang& drLang)
{
    // Checked before either table is touched, so a number such as 0 or 4 changes neither of them.
    if (!languageFromNumber(languageNumber)) {
        return false;
    }
    lang.applySet(languageNumber);
    drLang.applySet(languageNumber);
    return true;
}

} // namespace tw
