/*
 * Turns the key list of the user-interface texts into names by stringizing, and creates the one
 * table on first use.
 */
#include "text/lang.h"

#include <array>

namespace tw {

namespace {

constexpr std::array<std::string_view, kLangKeyCount> kNames{
#define TARNWELL_KEY_NAME(name) #name,
    TARNWELL_LANG_KEYS(TARNWELL_KEY_NAME)
#undef TARNWELL_KEY_NAME
};

} // namespace

std::span<const std::string_view, kLangKeyCount> LangTraits::names()
{
    return kNames;
}

TFLang& FLang()
{
    static TFLang table;
    return table;
}

} // namespace tw
