// The ranges of the inputs that a calculation can use: what the moist-air
// formulas cover, what the tube geometry builds and what the coolant data
// hold. They are generous on purpose: unusual but real designs pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records.h"

namespace tw {

struct TInputRange {
    double Min = 0.0, Max = 0.0;
    const char *Unit = "";
};

// NaN lies outside every range.
inline bool InRange(double v, const TInputRange &r) { return v >= r.Min && v <= r.Max; }

// Air temperatures: the saturation pressure at 80 degC (474 hPa) stays below
// the air pressure at the highest altitude (540 hPa at 5000 m), so the
// humidity formulas stay finite.
inline constexpr TInputRange kAirTemperatureRange{-60.0, 80.0, "\xC2\xB0" "C"};
inline constexpr TInputRange kHumidityRange{0.0, 100.0, "%"};
inline constexpr TInputRange kAltitudeRange{-500.0, 5000.0, "m"};
inline constexpr TInputRange kAirVolumeRange{1.0, 1000000.0, "m\xC2\xB3/h"};
// Finned length and its maximum, and the finned height of one coil.
inline constexpr TInputRange kFinnedLengthRange{100.0, 12000.0, "mm"};
inline constexpr TInputRange kFinnedHeightRange{100.0, 6000.0, "mm"};

// The glycol concentrations that the set-up before a run calculates with
// (it would silently move any other to the nearer end).
inline constexpr TInputRange kGlycolSetUpRange{10.0, 80.0, "%"};

// The concentration range of the glycol at the main window's medium list
// position (GlycolAt): the set-up's range within the coolant data's.
TInputRange GLYCOLCONCRANGE(int32_t MEDIUMINDEX);
// A concentration the run can use: in that range, or 0 (plain water).
bool GLYCOLCONCOK(double CONC, int32_t MEDIUMINDEX);

// A number as the range messages show it: plain notation, no trailing zeros.
std::string RANGENUMBER(double v);

// One coil input outside its range: the record's field, its name in the
// messages, the control of the coil data dialog that holds it, and the range.
struct TRangeFault {
    const char *Field = "";
    const char *What = "";
    const char *Control = "";
    TInputRange Range;
};

// The first of a coil's inputs that lies outside its range. A value of 0
// that stands for "missing" or "none" (air volume, lengths, height, the
// winter and summer inlet temperatures) is left to the missing-input checks.
std::optional<TRangeFault> COILRANGEFAULT(const TEingabeDaten &E);

}  // namespace tw
