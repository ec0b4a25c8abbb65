// Winter operating case with heat fed into the loop before chosen supply
// coils; results in EPZLEGARR/EPALEGARR.
#pragma once

#include <string>

#include "engine/model.h"
#include "system/feedbalance.h"

namespace tw {

// Returns "", "WARNING" + the inaccuracy warning, WinterEPNotOK (the feed
// leaves the loop warmer than an exhaust coil's air), or a feed message
// naming the coil. A stop returns at once with the text as it stood.
std::string BERECHNENKVSYSTEMWINTEREP(TModel &M, const TFeedCoils &COILS = RealFeedCoils());

// Consecutive cycles after which a balance that cannot come is given up:
// the loop warmer than an exhaust coil's air, or settled while a coil fails.
constexpr int FEEDSTALLCYCLES = 3;

}  // namespace tw
