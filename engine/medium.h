// Loop-medium properties (water or water/glycol) through the coolant library.
#pragma once

#include <string>

#include "engine/model.h"
#include "engine/records.h"

namespace tw {

// Properties of the loop medium of coil record EINGABE. "xW" uses built-in
// water formulas at a reference temperature (with USEMIDTEMPPOOL the mean
// inlet air temperature of both sides' master lists); "W", "SE" and "SP" ask
// the library at the mean of MEDON and MEDOFF. TME/TMA take MEDON/MEDOFF.
TMEDIUMDATEN GETMEDIUMDATEN(const TModel &m, const TEingabeDaten &EINGABE, bool USEMIDTEMPPOOL);

// The library query for one coil record: ids "1" (water, 100 %), "5" (SE),
// "6" (SP), else "Antifrogen N"; the temperature is kept above the freezing
// point and below the coolant's maximum. A property the library still
// refuses leaves its error value in FEHLER.
TMEDIUMDATEN STOFFWERTECLARIANT2(const TEingabeDaten &EINGABE);

// Freezing temperature in K of the medium list's item (0 ethylene glycol,
// anything else propylene glycol) at CONC %; library error values pass
// through unchanged.
double MEDIUMERSTARRTEMP(double TBEZUG, double CONC, int32_t MEDIUMINDEX);

// The freezing temperature shown in the main window's hint, in degC with one
// decimal and DEZITRENN: "0" for water, empty when the library has no value.
std::string FREEZINGHINTTEXT(double CONC, int32_t MEDIUMINDEX, const std::string &DEZITRENN);

// The library's text for the error value left in a medium record.
std::string MEDIUMFEHLERTEXT(const TMEDIUMDATEN &MEDIUM);

}  // namespace tw
