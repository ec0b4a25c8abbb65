// Summer operating case with cold fed into the loop before chosen supply
// coils; results in SEPZLEGARR/SEPALEGARR.
#pragma once

#include <string>

#include "engine/model.h"
#include "system/feedbalance.h"

namespace tw {

// Returns "", the inaccuracy warning, SommerEPNotOK, ErrAddEnegry or a feed
// message naming the coil. A stop returns at once with the text as it stood.
std::string BERECHNENKVSYSTEMSOMMEREP(TModel &M, const TFeedCoils &COILS = RealFeedCoils());

// Air-side coefficient cap of a fed coil's plain run by the clamped
// supply/exhaust air volume ratio R.
double SUMMERMAXALFA(double R);

// Start values of the loop temperatures from the air means and the clamped
// nominal air volume ratio R (supply / exhaust).
void SUMMERFEEDSTART(TModel &M, double R);

}  // namespace tw
