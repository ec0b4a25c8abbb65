// Winter operating case with heat fed into the loop before chosen supply
// coils; results in EPZLEGARR/EPALEGARR.
#pragma once

#include <string>

#include "engine/model.h"
#include "system/feedbalance.h"

namespace tw {

// Returns "", "WARNING" + the inaccuracy warning, or a feed message naming
// the coil. A stop returns at once with the text as it stood.
std::string BERECHNENKVSYSTEMWINTEREP(TModel &M, const TFeedCoils &COILS = RealFeedCoils());

// The cycle limit of the case: the warning comes with cycle 36.
constexpr int WINTEREPCYCLES = 35;

}  // namespace tw
