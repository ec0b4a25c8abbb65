// A text broken at blanks into lines that fit a width, for the printed pages
// and the window's schematic alike: the width of a text comes from the
// caller's font.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// TEXT broken at blanks into lines at most WIDTH wide as MEASURE measures
// them, words in their order; a word wider than WIDTH stands on a line of its
// own. At least one line (empty for an empty text).
template <class TMeasure>
std::vector<std::string> BreakAtBlanks(std::string_view TEXT, int32_t WIDTH, const TMeasure &MEASURE)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t pos = 0;
    while (pos < TEXT.size()) {
        const std::size_t blank = TEXT.find(' ', pos);
        const std::string_view word = TEXT.substr(pos, blank == std::string_view::npos ? std::string_view::npos : blank - pos);
        pos = blank == std::string_view::npos ? TEXT.size() : blank + 1;
        if (word.empty())
            continue;
        std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (line.empty() || MEASURE(joined) <= WIDTH) {
            line = std::move(joined);
            continue;
        }
        lines.push_back(line);
        line = std::string(word);
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

}  // namespace tw
