// Letter case of the ASCII codes of geometries and materials (the engine and
// the coil form); codes never carry non-ASCII letters.
#pragma once

#include <string>
#include <string_view>

namespace tw {

inline std::string UpperAscii(std::string s)
{
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Equal when upper-cased (no copies: material look-ups run inside every
// coil solve).
inline bool EqualUpperAscii(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (up(a[i]) != up(b[i]))
            return false;
    return true;
}

}  // namespace tw
