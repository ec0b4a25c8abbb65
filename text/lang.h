#pragma once

#include <span>
#include <string_view>

#include "text/lang_keys.h"
#include "text/text_table.h"

namespace tw {

struct LangTraits {
    using Key = LangKey;
    static constexpr std::size_t kKeyCount = kLangKeyCount;
    static std::span<const std::string_view, kLangKeyCount> names();
    static std::span<const TextRow<LangKey>, kLangKeyCount> rows();
};

// The user-interface text table: captions, messages, questions and progress lines.
class TFLang : public TextTable<LangTraits> {};

// The program's one user-interface text table.
TFLang& FLang();

} // namespace tw
