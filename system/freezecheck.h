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

// The warning of TFLang MediumGefriert for the case named CASENAME when the
// lowest medium temperature of its lists lies below the freezing temperature
// of the loop medium; empty otherwise.
std::string FREEZINGWARNING(const TModel &M, const std::string &CASENAME, const TCoilList &ZL,
                            const TCoilList *AL);

}  // namespace tw
