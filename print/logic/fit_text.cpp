#include "print/logic/fit_text.h"

namespace tw {

std::string CutToWidth(const TCanvas &CANVAS, std::string TEXT, int32_t WIDTH)
{
    while (!TEXT.empty() && CANVAS.TextWidth(TEXT) > WIDTH) {
        while (!TEXT.empty() && (static_cast<unsigned char>(TEXT.back()) & 0xC0u) == 0x80u)
            TEXT.pop_back();
        if (!TEXT.empty())
            TEXT.pop_back();
    }
    return TEXT;
}

std::vector<std::string> WrapToWidth(const TCanvas &CANVAS, const std::string &TEXT, int32_t WIDTH)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t pos = 0;
    while (pos < TEXT.size()) {
        const std::size_t blank = TEXT.find(' ', pos);
        const std::string word = TEXT.substr(pos, blank == std::string::npos ? std::string::npos : blank - pos);
        pos = blank == std::string::npos ? TEXT.size() : blank + 1;
        if (word.empty())
            continue;
        const std::string joined = line.empty() ? word : line + " " + word;
        if (CANVAS.TextWidth(joined) <= WIDTH) {
            line = joined;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line = CutToWidth(CANVAS, word, WIDTH);
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

int32_t LabelGap(const TCanvas &CANVAS) { return CANVAS.TextWidth("  "); }

}  // namespace tw
