// Moist-air state and transport properties at the pressure of the project
// altitude. Temperatures in degC, pressures in hPa, absolute humidity in
// kg/kg dry air, relative humidity in %, enthalpy in kJ/kg dry air.
#pragma once

#include <cstdint>

#include "engine/model.h"
#include "engine/records.h"

namespace tw {

// Barometric pressure at MEERESHOHE m above sea level.
double GETLUFTDRUCK(double MEERESHOHE);
// Saturation vapour pressure: over ice up to and including 0 degC, over water
// up to 100 degC, an empirical fit above.
double GETSATTDRUCK(double TEMPERATUR);
// Absolute humidity of air at RFEUCHTE % relative humidity.
double XLUFT(double LUFTDRUCK, double SATTDRUCK, double RFEUCHTE);
// Relative humidity (%) of air with water content X (kg/kg) at the
// saturation pressure SATTDRUCK; the inverse of XLUFT.
double RELFEUCHTE(double LUFTDRUCK, double SATTDRUCK, double X);
// Enthalpy of moist air.
double GETENTHALPIE(double CPL, double TLE, double XEIN);
// Specific heat of liquid water, kJ/(kg K): the enthalpy condensate leaves a
// coil with, per kelvin of its temperature.
constexpr double CONDENSATECP = 4.19;
// Dry-air flow through a coil, kg/h: the moist-air mass of the volume at the
// inlet state, shared between 1 kg of dry air and X kg of water.
double DRYAIRMASS(double AIRVOLUME, double AIRTON, double AIRFON, double LUFTDRUCK, bool EXACT);
// Density; EXACT false takes dry air at 20 degC (at the given pressure).
double GETLUFTDICHTE(double TEMPERATUR, double FEUCHTE, double LUFTDRUCK, bool EXACT);
// Dry-air properties at TBEZUG; the density at 20 degC unless DICHTEEXAKT.
TLUFTDATEN GETLUFTDATEN(double TBEZUG, double MEERHOCH, bool DICHTEEXAKT);
// Humidity, in whole percent, of air of STTEMP / STFEUCHT carried to
// TRGTTEMP at constant water content (ratio of absolute humidities; may
// exceed 100 below the dew point).
double GETRELHUMID(double STTEMP, double STFEUCHT, double TRGTTEMP, double MEERESHOHE);

// Corrected outlet air state of a cooled air stream: the outlet temperature is
// moved in 0.03 K steps in the direction RICHTUNG (+1 / -1) along the line
// from the inlet to the outlet state until the enthalpy has moved by PWRFAK of
// the coil's enthalpy span, the water content never above saturation. Fills
// AIRTEMP and AIRHUMID (relative humidity at AIRTEMP). When no step reaches the target (equal inlet and outlet
// temperature, non-finite input, step bound) the outlet state comes back
// unchanged. The altitude is the main window's. ZLAL is not used.
AIRPDATA HXTEMPKUHLER(const TModel &m, double AIRTON, double AIRFON, double AIRTOFF, double AIRFOFF,
                      double PWRFAK, double RICHTUNG, int32_t ZLAL);

// The same walk, but the outlet lands inside the last 0.03 K step where the
// enthalpy meets the target (linear between the step's ends), so the shift
// follows PWRFAK smoothly and a vanishing PWRFAK moves nothing. The power
// reconciliation after a balance uses it: the whole-step walk moves a coil's
// outlet by at least 0.03 K whatever the power mismatch, in the direction
// of its sign, which made the efficiency of a case depend on where its
// balance started.
AIRPDATA HXTEMPKUHLERFINE(const TModel &m, double AIRTON, double AIRFON, double AIRTOFF,
                          double AIRFOFF, double PWRFAK, double RICHTUNG);

// The step bound of HXTEMPKUHLER (300 K of travel).
constexpr int HXTEMPKUHLER_MAXSTEPS = 10000;

}  // namespace tw
