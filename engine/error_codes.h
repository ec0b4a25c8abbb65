// The error codes a coil calculation leaves in a record's FEHLER, by the
// routine that sets them. The numbers are the program's own: they stand in
// list entries that the cases read, so they never change.
#pragma once

#include <cstdint>

namespace tw {

// Computed; also a stop request, which leaves a partial record.
constexpr int32_t COIL_OK = 0;

// Reserved for a frost stop: a case ends with the frost message when a coil
// returns it. No solver of this program sets it; frost is asked about instead.
constexpr int32_t COIL_FROSTSTOP = 2;

// Single-coil solvers (heater and cooler).
// No usable mean temperature difference, or inputs the solver cannot take
// (medium inlet on the wrong side of the air, unknown tube geometry, no
// medium properties).
constexpr int32_t COIL_IMPOSSIBLE = 44;
// The power balance was not found in the widest tolerance band.
constexpr int32_t COIL_NOBALANCE = 45;
// Fewer than one tube per circuit (cooler only).
constexpr int32_t COIL_TOOFEWTUBES = 163;

// Row-block drivers.
// A block's medium could not be settled: its tolerance passed 1 K. The list
// entry is not written.
constexpr int32_t MARCH_BLOCKUNSETTLED = -100;
// The cooler's march on the coil outlet took more than 30 passes.
constexpr int32_t MARCH_TOOMANYPASSES = -10;
// Heating driver: no balanced media data within the widened coil tolerance
// ("Impossible to find balanced media data" in the list entry).
constexpr int32_t HEATER_NOBALANCE = 101;
// Cooling driver: the same, after the wet-coefficient limit was lowered as
// far as the case allows.
constexpr int32_t COOLER_NOBALANCEDMEDIA = 151;

}  // namespace tw
