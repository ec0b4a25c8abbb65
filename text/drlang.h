#pragma once

#include <span>
#include <string_view>

#include "text/drlang_keys.h"
#include "text/text_table.h"

namespace tw {

struct DrLangTraits {
    using Key = DrLangKey;
    static constexpr std::size_t kKeyCount = kDrLangKeyCount;
    static std::span<const std::string_view, kDrLangKeyCount> names();
    static std::span<const TextRow<DrLangKey>, kDrLangKeyCount> rows();
};

// The print text table: texts of the printed loop schematic and the data sheets.
class TFDrLang : public TextTable<DrLangTraits> {};

// The program's one print text table.
TFDrLang& FDrLang();

} // namespace tw
