/*
 * Trims and cleans short strings for the project file; bytes are compared as unsigned, so the
 * bytes of UTF-8 letters (0x80 and up) pass unchanged.
 */
#include "project/kvstext.h"

namespace tw {

std::string_view KvsTrim(std::string_view s)
{
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string ReplaceFirst(std::string s, std::string_view what, std::string_view with)
{
    // An empty WHAT would be found at position 0 and WITH inserted there, hence the test below.
    const auto at = s.find(what);
    if (!what.empty() && at != std::string::npos)
        s.replace(at, what.size(), with);
    return s;
}

std::string KvsStorableText(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '|')
            continue;
        out += u < 0x20 || u == 0x7F ? ' ' : c;
    }
    return out;
}

}  // namespace tw
