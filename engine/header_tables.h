// Material data shared by the volume and weight routines: the header
// material, header tables by size index and the densities. Engine-private.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/ascii_case.h"

namespace tw::detail {

enum class THeaderMat { FE, CU, VA };

// Header material of a coil: "FE", "CU" or "VA" in any letter case. Records
// from before the field was written hold an empty text; they and unknown
// codes take copper, the material the editor writes.
inline THeaderMat HeaderMaterial(const std::string &CONNMAT)
{
    const std::string m = UpperAscii(CONNMAT);
    if (m == "FE")
        return THeaderMat::FE;
    if (m == "VA")
        return THeaderMat::VA;
    return THeaderMat::CU;
}

using THeaderRow = std::array<double, 13>;

// Value of a table row at a header size index; 0 outside 0..12.
inline double HeaderValue(const THeaderRow &row, int32_t index)
{
    if (index < 0 || index > 12)
        return 0.0;
    return row[static_cast<std::size_t>(index)];
}

// Steel and stainless header tubes: inner diameter (m) and wall (mm).
inline constexpr THeaderRow kSteelInner = {0, 0.0167, 0.0223, 0.0291, 0.0372, 0.0431, 0.0545,
                                           0.0703, 0.0825, 0.1071, 0.1317, 0.1561, 0};
inline constexpr THeaderRow kStainlessInner = {0, 0.0223, 0.0223, 0.0291, 0.0372, 0.0431,
                                               0.0545, 0.0703, 0.0825, 0.1071, 0.1317,
                                               0.1561, 0};
inline constexpr THeaderRow kSteelWall = {0, 2.3, 2.3, 2.3, 2.6, 2.6, 2.9,
                                          2.9, 3.2, 3.6, 4.0, 4.5, 0};
inline constexpr THeaderRow kCopperWall = {0, 1.5, 1.5, 1.5, 2.0, 2.0, 1.5,
                                           1.5, 2.0, 2.0, 2.5, 3.0, 3.0};

inline double HeaderDensity(THeaderMat m)
{
    switch (m) {
    case THeaderMat::FE: return 7870.0;
    case THeaderMat::VA: return 8000.0;
    case THeaderMat::CU: break;
    }
    return 8920.0;
}

// Fin material density, kg/m3.
inline double FinDensity(const std::string &FINMAT)
{
    const std::string m = UpperAscii(FINMAT);
    if (m == "ALP")
        return 2690.0;
    if (m == "CU")
        return 8920.0;
    if (m == "CUSN")
        return 8700.0;
    return 2700.0;  // "AL" and any other fin material
}

// Tube material density, kg/m3; copper unless the code names another metal.
inline double TubeDensity(const std::string &TUBEMAT)
{
    const std::string m = UpperAscii(TUBEMAT);
    if (m == "FE")
        return 7870.0;
    if (m == "VA")
        return 8000.0;
    if (m == "AL")
        return 2700.0;
    return 8920.0;
}

}  // namespace tw::detail
