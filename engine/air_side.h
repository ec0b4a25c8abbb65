// Air-side heat transfer (with fin efficiency and the wet-surface gain) and
// air pressure drop across the fin block.
#pragma once

#include <cstdint>

#include "engine/records.h"

namespace tw {

// Film coefficients of a block of ROHRREIHEN rows. LUFTDATENMITTE holds the
// air properties at the mean air temperature. A cooling coil (AIRTON > MEDON)
// with S5 > 1 has a wet surface: TOBFLAECH is its temperature (degC),
// XEIN / XOBFLAECH the inlet and surface saturation humidities (kg/kg).
// ALFAINNEN is carried through into the result.
TALFAZAHLEN GETALFAAUSSEN(const TEingabeDaten &EINGABE, const TGeomDaten &GEODATEN,
                          const TLUFTDATEN &LUFTDATENMITTE, int32_t ROHRREIHEN, double S5,
                          double TOBFLAECH, double XEIN, double XOBFLAECH, double ALFAINNEN);

// Dry air pressure drop (Pa) of a block of ROHRREIHEN rows; RHOL the air
// density (kg/m3); CURRENTROWS the rows reached so far counted from the air
// inlet (0 for none), which selects the row section whose row count sets
// the friction coefficient. LUFTDATEN has no effect.
double GETPALUFT(const TGeomDaten &GEODATA, const TEingabeDaten &EINGABE,
                 const TLUFTDATEN &LUFTDATEN, const TALFAZAHLEN &ALFAZAHLEN, int32_t ROHRREIHEN,
                 double RHOL, int32_t CURRENTROWS);

}  // namespace tw
