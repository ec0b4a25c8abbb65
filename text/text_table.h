#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/language.h"

namespace tw {

// One key of a text table with its text in each language set. A null text means
// that the set has no text for the key, which is not the same as an empty text:
// applying the set then leaves the key as it was.
template <typename KeyT>
struct TextRow {
    KeyT key;
    const char* german;
    const char* italian;
    const char* english;
    const char* design = nullptr; // text before any set is applied; null: the key's name

    constexpr const char* inSet(Language language) const
    {
        switch (language) {
        case Language::German: return german;
        case Language::Italian: return italian;
        case Language::English: return english;
        }
        return nullptr;
    }
};

// True when row i carries key i for every row: the table has one row per key.
template <typename KeyT, std::size_t N>
constexpr bool rowsInKeyOrder(const std::array<TextRow<KeyT>, N>& rows)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].key) != i) {
            return false;
        }
    }
    return true;
}

// The current text of every key of one table. It starts with the design texts;
// applying a language set overwrites the keys that set has a text for and leaves
// every other key with the text it had (design text or an earlier set's).
//
// Traits supplies the key enum `Key`, the key count `kKeyCount`, the key names
// `names()` and the language sets `rows()`, both indexed by key.
template <typename Traits>
class TextTable {
public:
    using Key = typename Traits::Key;
    static constexpr std::size_t kKeyCount = Traits::kKeyCount;

    TextTable()
    {
        for (std::size_t i = 0; i < kKeyCount; ++i) {
            texts_[i] = designText(static_cast<Key>(i));
        }
    }

    // The current text of a key.
    const std::string& text(Key key) const { return texts_[index(key)]; }

    // The current text of the key with this name. A name that is no key of this
    // table gives the name itself, so a missing text shows up as its key on
    // screen or paper instead of as a blank.
    std::string text(std::string_view name) const
    {
        const auto key = keyOf(name);
        return key ? texts_[index(*key)] : std::string(name);
    }

    // Writes language set 1 (German), 2 (Italian) or 3 (English) into the table.
    // Any other number changes nothing and gives false.
    bool applySet(int languageNumber)
    {
        const auto language = languageFromNumber(languageNumber);
        if (!language) {
            return false;
        }
        for (const auto& row : Traits::rows()) {
            if (const char* text = row.inSet(*language)) {
                texts_[index(row.key)] = text;
            }
        }
        language_ = static_cast<int>(*language);
        return true;
    }

    // The number of the last applied set, 0 while none has been applied.
    int language() const { return language_; }

    static std::string_view name(Key key) { return Traits::names()[index(key)]; }

    static std::optional<Key> keyOf(std::string_view name)
    {
        const auto names = Traits::names();
        for (std::size_t i = 0; i < kKeyCount; ++i) {
            if (names[i] == name) {
                return static_cast<Key>(i);
            }
        }
        return std::nullopt;
    }

    // The text a key holds before any set is applied.
    static std::string_view designText(Key key)
    {
        const char* design = Traits::rows()[index(key)].design;
        return design ? std::string_view(design) : name(key);
    }

    // The text of a key in one language set; null when that set has none.
    static const char* setText(Key key, Language language)
    {
        return Traits::rows()[index(key)].inSet(language);
    }

private:
    static constexpr std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    std::array<std::string, kKeyCount> texts_;
    int language_ = 0;
};

} // namespace tw
