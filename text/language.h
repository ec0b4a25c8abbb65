#pragma once

#include <optional>

namespace tw {

// The three languages of the program, numbered as the program counts them.
enum class Language : int { German = 1, Italian = 2, English = 3 };

// The language of a language number; none for any number but 1, 2 and 3.
constexpr std::optional<Language> languageFromNumber(int number)
{
    switch (number) {
    case 1: return Language::German;
    case 2: return Language::Italian;
    case 3: return Language::English;
    default: return std::nullopt;
    }
}

} // namespace tw
