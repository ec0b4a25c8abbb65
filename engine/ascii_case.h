// Letter case and blank trimming for the ASCII codes of geometries and
// materials. Private to the engine; codes never carry non-ASCII letters.
#pragma once

#include <string>

namespace tw {

inline std::string UpperAscii(std::string s)
{
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Removes leading and trailing blanks and control characters.
inline std::string TrimText(const std::string &s)
{
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return s.substr(b, e - b);
}

}  // namespace tw
