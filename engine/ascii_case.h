// Letter case of the ASCII codes of geometries and materials (the engine and
// the coil form); codes never carry non-ASCII letters.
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

}  // namespace tw
