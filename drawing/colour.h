// The one colour type of the drawings: the screen schematic, the printed
// schematic and the printed data sheets.
#pragma once

#include <cstdint>

namespace tw {

struct TColor {
    uint8_t R = 0, G = 0, B = 0;
    friend constexpr bool operator==(const TColor &, const TColor &) = default;
};

inline constexpr TColor kBlack{0, 0, 0};
inline constexpr TColor kWhite{255, 255, 255};
inline constexpr TColor kRed{255, 0, 0};
inline constexpr TColor kBlue{0, 0, 255};
inline constexpr TColor kSilver{192, 192, 192};
inline constexpr TColor kGray{128, 128, 128};
inline constexpr TColor kOlive{128, 128, 0};
inline constexpr TColor kYellow{255, 255, 0};

}  // namespace tw
