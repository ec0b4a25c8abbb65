// The ranges of the inputs that a calculation can use: what the moist-air
// formulas cover, what the tube geometry builds and what the coolant data
// hold. They are generous on purpose: unusual but real designs pass.
#pragma once

#include <cstdint>
#include <limits>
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
// Inputs that only must not be negative (no upper bound: Max is infinite):
// circuits, medium flow and pressure-drop limit of a coil (0 chooses them
// automatically), a feed's flow and power.
inline constexpr TInputRange kCircuitsRange{0.0, std::numeric_limits<double>::infinity(), ""};
inline constexpr TInputRange kMediumFlowRange{0.0, std::numeric_limits<double>::infinity(), "l/h"};
inline constexpr TInputRange kPressureDropRange{0.0, std::numeric_limits<double>::infinity(), "kPa"};
inline constexpr TInputRange kFeedPowerRange{0.0, std::numeric_limits<double>::infinity(), "kW"};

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
// that stands for "none" or "automatic" passes: the winter and summer inlet
// temperatures (a missing winter one is left to its own check), the maximum
// finned length, the finned length while a maximum is given, the finned
// height while the tube count is known, the drying state without a drying
// section. Air volume, finned length and height of 0 otherwise lie outside,
// as the missing-input checks refuse them. Circuits, medium flow and
// pressure-drop limit must not be negative (NaN passes those three, as it
// passes their own checks).
std::optional<TRangeFault> COILRANGEFAULT(const TEingabeDaten &E);

}  // namespace tw
