// The loop's frost rule, one for every operating case: a medium colder than
// its freezing temperature would freeze, so a case whose loop runs below it
// anywhere describes no working loop and keeps no results.
#pragma once

#include <cstdint>
#include <string>

#include "engine/model.h"

namespace tw {

// Freezing temperature, degC, of the loop medium as the set-up chose it
// (MEDIKIND at GLYCOLCONC): 0 for water; NaN when the coolant library has
// none.
double LOOPFREEZINGTEMP(const TModel &M);

// Where a case's medium is coldest: the lowest inlet or outlet temperature,
// degC, of the row sections of the coils with results, and the coil (N of
// the supply or the exhaust side); N 0 and TEMP NaN when no coil has one.
struct TColdestMedium {
    double TEMP;
    bool SUPPLY = true;
    int32_t N = 0;
};

// The coldest medium of a case's supply list ZL and, when given, its exhaust
// list AL. A coil has results when it carries a designation; with EVERYCOIL
// every coil counts (a rating point's results stand in the master lists
// without designations).
TColdestMedium COLDESTMEDIUM(const TModel &M, const TCoilList &ZL, const TCoilList *AL, bool EVERYCOIL = false);

// The message that the loop's medium would reach TEMP in the coil named
// COILNAME and freeze, with its remedy: a glycol for water, a higher
// concentration for a glycol (TFLang WasserGefriert, MediumGefriert). Empty
// when TEMP is not below the medium's freezing temperature.
std::string FROZENMEDIUMTEXT(const TModel &M, double TEMP, const std::string &COILNAME);

// FROZENMEDIUMTEXT for the coldest medium of a case's lists (COLDESTMEDIUM):
// empty when the case's medium stays at or above its freezing temperature.
std::string FROZENCASETEXT(const TModel &M, const TCoilList &ZL, const TCoilList *AL, bool EVERYCOIL = false);

}  // namespace tw
