#include "print/logic/fit_text.h"

#include <utility>

#include "drawing/wrap_text.h"

namespace tw {

namespace {

TTextWidth WidthIn(const TCanvas &CANVAS)
{
    return [&CANVAS](const std::string &text) { return CANVAS.TextWidth(text); };
}

}  // namespace

std::string CutToWidth(const TCanvas &CANVAS, std::string TEXT, int32_t WIDTH)
{
    return CutText(std::move(TEXT), WIDTH, WidthIn(CANVAS));
}

std::vector<std::string> WrapToWidth(const TCanvas &CANVAS, const std::string &TEXT, int32_t WIDTH)
{
    return WrapText(TEXT, WIDTH, WidthIn(CANVAS));
}

int32_t LabelGap(const TCanvas &CANVAS) { return CANVAS.TextWidth("  "); }

}  // namespace tw
