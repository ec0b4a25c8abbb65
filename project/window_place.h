// Where a window goes on the screen: inside the screen's available area
// (without the task bar), so that its title bar, OK button and edges stay
// reachable. Plain integers, frame included; shared by the coil dialog and
// the main window.
#pragma once

#include <algorithm>

namespace tw {

struct TPlaceRect {
    int X = 0, Y = 0, W = 0, H = 0;
    bool operator==(const TPlaceRect &) const = default;
};

// WIN moved, not resized, so that it lies inside AVAIL; a window larger than
// AVAIL keeps its top left corner at AVAIL's, so its title bar stays on it.
inline TPlaceRect KEEPINSIDE(TPlaceRect WIN, const TPlaceRect &AVAIL)
{
    WIN.X = std::max(AVAIL.X, std::min(WIN.X, AVAIL.X + AVAIL.W - WIN.W));
    WIN.Y = std::max(AVAIL.Y, std::min(WIN.Y, AVAIL.Y + AVAIL.H - WIN.H));
    return WIN;
}

// WIN centred over OWNER, then kept inside AVAIL.
inline TPlaceRect CENTREDINSIDE(TPlaceRect WIN, const TPlaceRect &OWNER, const TPlaceRect &AVAIL)
{
    WIN.X = OWNER.X + (OWNER.W - WIN.W) / 2;
    WIN.Y = OWNER.Y + (OWNER.H - WIN.H) / 2;
    return KEEPINSIDE(WIN, AVAIL);
}

// WIN made no larger than AVAIL (but not smaller than MINW x MINH), then
// kept inside it, or centred in it when CENTRE is set.
inline TPlaceRect FITINSIDE(TPlaceRect WIN, int MINW, int MINH, const TPlaceRect &AVAIL, bool CENTRE)
{
    WIN.W = std::max(MINW, std::min(WIN.W, AVAIL.W));
    WIN.H = std::max(MINH, std::min(WIN.H, AVAIL.H));
    return CENTRE ? CENTREDINSIDE(WIN, AVAIL, AVAIL) : KEEPINSIDE(WIN, AVAIL);
}

}  // namespace tw
