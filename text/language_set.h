#pragma once

#include <string_view>

#include "text/drlang.h"
#include "text/lang.h"
#include "text/language.h"

namespace tw {

// The main-window menu items whose captions belong to a language set.
enum class MenuItem : int {
    MenuItem1,  // file menu
    MenuItem7,  // language menu
    MenuItem2,  // about
    MenuItem3,  // new
    MenuItem4,  // open
    MenuItem5,  // save
    MenuItem6,  // save as
    MenuItem10, // print
    MenuItem12, // print schematic (caller mode)
    MenuItem8,  // exit
    LanguageGER,
    LanguageITA,
    LanguageENG,
};

inline constexpr int kMenuItemCount = 13;

// The caption that a language set gives a menu item, its mnemonic marked
// with "&".
std::string_view menuCaption(MenuItem item, Language language);

// The check mark that a language set gives a menu item: only the item of the
// set's own language is checked.
bool menuChecked(MenuItem item, Language language);

// Writes language set 1, 2 or 3 into both text tables (the menu captions and
// check marks above are the window's part of the set). Any other number changes
// nothing and gives false.
bool applyLanguageSet(int languageNumber, TFLang& lang, TFDrLang& drLang);

} // namespace tw
