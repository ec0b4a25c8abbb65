/*
 * Blends the disabled colour towards the enabled one in 64ths and returns the first blend whose
 * luminance contrast to the ground suffices.
 */
#include "ui/logic/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

double Linear(uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(TColor c) { return 0.2126 * Linear(c.R) + 0.7152 * Linear(c.G) + 0.0722 * Linear(c.B); }

uint8_t Mix(uint8_t a, uint8_t b, int step, int steps)
{
    // Promotion to int keeps b - a negative when darkening: 200 to 100 at step 16 of 64 gives 175.
    return static_cast<uint8_t>(std::lround(a + (b - a) * static_cast<double>(step) / steps));
}

}  // namespace

double ContrastRatio(TColor A, TColor B)
{
    const double a = Luminance(A) + 0.05, b = Luminance(B) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

TColor ReadableDisabledText(TColor DISABLED, TColor ENABLED, TColor GROUND, double MIN)
{
    constexpr int steps = 64;
    for (int step = 0; step < steps; ++step) {
        const TColor c{Mix(DISABLED.R, ENABLED.R, step, steps), Mix(DISABLED.G, ENABLED.G, step, steps),
                       Mix(DISABLED.B, ENABLED.B, step, steps)};
        if (ContrastRatio(c, GROUND) >= MIN)
            return c;
    }
    // Step 64 would equal ENABLED, so it is returned here untested, even below MIN.
    return ENABLED;
}

}  // namespace tw
