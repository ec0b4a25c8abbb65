/*
 * Builds the filled text in one pass, at each position either appending a placeholder's value and
 * stepping over the placeholder or copying one character.
 */
#include "text/placeholders.h"

namespace tw {

std::string fillPlaceholders(std::string_view text, std::initializer_list<PlaceholderValue> values)
{
    std::string filled;
    filled.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const PlaceholderValue* match = nullptr;
        for (const auto& value : values) {
            // The first match in list order wins, so where one placeholder begins another, the
            // longer must be listed first.
            if (!value.first.empty() && text.substr(pos).starts_with(value.first)) {
                match = &value;
                break;
            }
        }
        if (match) {
            filled += match->second;
            pos += match->first.size();
        } else {
            filled += text[pos];
            ++pos;
        }
    }
    return filled;
}

std::string fillPlaceholder(std::string_view text, std::string_view placeholder, std::string_view value)
{
    return fillPlaceholders(text, {{placeholder, value}});
}

} // namespace tw
