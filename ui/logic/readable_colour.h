// Colours of window texts that must stay readable: a disabled entry is drawn
// in the system's disabled colour as long as that stands out from its ground,
// and only as much darker as it needs to.
#pragma once

#include "drawing/colour.h"

namespace tw {

// The contrast of two colours, 1 (alike) to 21 (black on white): the ratio of
// their relative luminances, each plus 0.05, as the accessibility guidelines
// for web content define it.
double ContrastRatio(TColor A, TColor B);

// The least contrast a disabled entry keeps to its ground: what those
// guidelines ask of normal text.
constexpr double kReadableContrast = 4.5;

// DISABLED, or that colour moved towards ENABLED just far enough to stand out
// from GROUND by at least MIN (ENABLED itself when not even that does).
TColor ReadableDisabledText(TColor DISABLED, TColor ENABLED, TColor GROUND, double MIN = kReadableContrast);

}  // namespace tw
