// The values a printed loop schematic writes beside each coil: which row
// sections count as present, the outlet air, the medium temperatures, flows,
// feed temperatures and the outlet-air highlight of summer with cold feed.
#pragma once

#include <optional>
#include <string>

#include "engine/records.h"

namespace tw {

// Row sections that count as present, decided by a record's designations (the
// printed case's own record: a case without results prints none): section 1
// when TAUSCHER1 is neither empty nor "NIL" (exact, untrimmed), sections 2
// and 3 when their designation is not blank.
struct TSchematicSections {
    bool First = false;
    bool Second = false;
    bool Third = false;

    // The highest present section (1..3), 0 when none is.
    int Last() const { return Third ? 3 : Second ? 2 : First ? 1 : 0; }
};

TSchematicSections SchematicSections(const TEingabeDaten &MASTER);

// The values of one coil taken from its results record R of the case; each is
// absent when no section (or, for the outlet temperature, section 1) is present.
struct TSchematicCoilValues {
    std::optional<std::string> TOUTTX;    // LUFTAUS + " 15 °C / 50 %"
    std::optional<std::string> WATERIN;   // medium inlet temperature, "10 °C"
    std::optional<std::string> WATEROUT;  // medium outlet temperature, "5 °C"
    std::optional<double> TCOILOUT;       // outlet air temperature, unrounded
};

// MASTER: the record whose designations say which sections are present.
TSchematicCoilValues SchematicCoilValues(const TEingabeDaten &MASTER, const TEingabeDaten &R,
                                         const std::string &LUFTAUS, const std::string &DEZITRENN);

// Temperature (1 decimal) + " °C / " + humidity (0 decimals) + " %".
std::string SchematicStateText(double T, double PHI, const std::string &DEZITRENN);
// PREFIX + " " + the same.
std::string SchematicAirText(const std::string &PREFIX, double T, double PHI, const std::string &DEZITRENN);
// A medium temperature, 1 decimal, " °C".
std::string SchematicTempText(double T, const std::string &DEZITRENN);
// A medium flow in m³/h printed in l/h with 1 decimal.
std::string SchematicFlowText(double QM3H, const std::string &DEZITRENN);
// An air volume, 0 decimals, " m³/h".
std::string SchematicVolumeText(double V, const std::string &DEZITRENN);
// A feed temperature, 1 decimal, "°C" without a blank.
std::string SchematicFeedTempText(double T, const std::string &DEZITRENN);

// Summer with cold feed: a supply coil's outlet air is highlighted when no cold
// feed power was set for it (SADDPWR exactly 0) and its outlet air is at least
// 0.3 K above its target temperature.
bool SchematicOutletHighlight(const TEingabeDaten &R, const std::optional<double> &TCOILOUT);

}  // namespace tw
