// Texts broken into lines of a given width, measured by the drawing's font:
// one rule for the window's schematic and the printed pages.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tw {

// The width of a UTF-8 text in the font in use.
using TTextWidth = std::function<int(const std::string &)>;

// TEXT without trailing characters (whole UTF-8 code points) until it is at
// most WIDTH wide; empty when not even one character fits.
std::string CutText(std::string TEXT, int WIDTH, const TTextWidth &WIDTHOF);

// TEXT broken into lines at most WIDTH wide: at each line feed of its own and
// at blanks where a line would grow wider; a single word wider than that is
// cut (CutText). At least one line.
std::vector<std::string> WrapText(const std::string &TEXT, int WIDTH, const TTextWidth &WIDTHOF);

}  // namespace tw
