// The loop's frost check after an operating case: a medium colder than its
// freezing temperature would freeze, so the results describe no working loop.
#pragma once

#include <string>

#include "engine/model.h"

namespace tw {

// Lowest medium temperature, degC, of the row sections of the coils that
// carry results (a designation) in a case's supply list and, when given, its
// exhaust list; NaN when none does.
double LOWESTMEDIUMTEMP(const TModel &M, const TCoilList &ZL, const TCoilList *AL);

// Freezing temperature, degC, of the loop medium as the set-up chose it
// (MEDIKIND at GLYCOLCONC): 0 for water; NaN when the coolant library has
// none.
double LOOPFREEZINGTEMP(const TModel &M);

// True when the loop medium is water and a row section of a coil with results
// in ZL (or AL) holds it below 0 degC on average: ice, no working loop,
// and no properties of liquid water to compute it with (the section was
// computed with water's at 1 degC). Water that dips below 0 degC only towards
// a section's end is warned about (FREEZINGWARNING).
bool WATERFREEZES(const TModel &M, const TCoilList &ZL, const TCoilList *AL);

// The message of TFLang WasserGefriert for the case named CASENAME when
// WATERFREEZES; empty otherwise.
std::string WATERFREEZESTEXT(const TModel &M, const std::string &CASENAME, const TCoilList &ZL,
                             const TCoilList *AL);

// The warning of TFLang MediumGefriert for the case named CASENAME when the
// lowest medium temperature of its lists lies below the freezing temperature
// of the loop medium; empty otherwise.
std::string FREEZINGWARNING(const TModel &M, const std::string &CASENAME, const TCoilList &ZL,
                            const TCoilList *AL);

}  // namespace tw
