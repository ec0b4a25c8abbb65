// Texts fitted into the room a page gives them, measured in the canvas's
// current font: a value cut before the next label, a heading broken into
// lines, and the gap between a label and its value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "print/logic/canvas.h"

namespace tw {

// TEXT without trailing characters (whole UTF-8 code points) until it is at
// most WIDTH wide; empty when not even one character fits.
std::string CutToWidth(const TCanvas &CANVAS, std::string TEXT, int32_t WIDTH);

// TEXT broken at blanks into lines at most WIDTH wide; a single word wider
// than that is cut (CutToWidth). At least one line.
std::vector<std::string> WrapToWidth(const TCanvas &CANVAS, const std::string &TEXT, int32_t WIDTH);

// The room between a label and its value: two blanks of the current font.
int32_t LabelGap(const TCanvas &CANVAS);

}  // namespace tw
