/*
 * Fits texts by measuring them in the canvas's current font, so the font must be set before a
 * call.
 */
#include "print/logic/fit_text.h"

#include "drawing/break_lines.h"

namespace tw {

std::string CutToWidth(const TCanvas &CANVAS, std::string TEXT, int32_t WIDTH)
{
    while (!TEXT.empty() && CANVAS.TextWidth(TEXT) > WIDTH) {
        // Continuation bytes go first, then the lead byte: "m³" (6D C2 B3) loses B3 here and C2
        // below, so no half character is left.
        while (!TEXT.empty() && (static_cast<unsigned char>(TEXT.back()) & 0xC0u) == 0x80u)
            TEXT.pop_back();
        if (!TEXT.empty())
            TEXT.pop_back();
    }
    return TEXT;
}

std::vector<std::string> WrapToWidth(const TCanvas &CANVAS, const std::string &TEXT, int32_t WIDTH)
{
    std::vector<std::string> lines =
        BreakAtBlanks(TEXT, WIDTH, [&](const std::string &line) { return CANVAS.TextWidth(line); });
    for (std::string &line : lines)
        line = CutToWidth(CANVAS, std::move(line), WIDTH);
    return lines;
}

int32_t LabelGap(const TCanvas &CANVAS) { return CANVAS.TextWidth("  "); }

}  // namespace tw
