/*
 * Builds the print table's key names from the key list, in enumerator order, and creates its one
 * table on first use.
 */
#include "text/drlang.h"

#include <array>

namespace tw {

namespace {

constexpr std::array<std::string_view, kDrLangKeyCount> kNames{
#define TARNWELL_KEY_NAME(name) #name,
    TARNWELL_DRLANG_KEYS(TARNWELL_KEY_NAME)
#undef TARNWELL_KEY_NAME
};

} // namespace

std::span<const std::string_view, kDrLangKeyCount> DrLangTraits::names()
{
    return kNames;
}

TFDrLang& FDrLang()
{
    static TFDrLang table;
    return table;
}

} // namespace tw
