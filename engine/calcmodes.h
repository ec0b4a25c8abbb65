// Which operating cases the coil data allow.
#pragma once

#include "engine/model.h"
#include "engine/records.h"

namespace tw {

// Derives the available operating cases from the master lists: the one rule
// by which the window offers a case and the calculation run calculates it.
// Pure: the window that enables its case check boxes from the result also
// clears the rating-point hints. Needs at least one coil on each side; a
// season's case needs the supply inlets on the proper side of the exhaust
// inlets' mean and the exhaust inlets on the proper side of the supply
// inlets' mean, not every inlet at one temperature; a feed or drying case a
// supply coil set up for it.
DATAFORCALC CHECKCALCMODES(const TModel &M);

}  // namespace tw
