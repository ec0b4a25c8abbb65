// Supply-only feed cases: the supply coils alone, the exhaust coils cut out
// of the loop, fed only by the heat (winter) or cold (summer) feed. Results
// in EPZLEGARRZLONLY / SEPZLEGARRZLONLY.
#pragma once

#include <string>

#include "engine/model.h"
#include "system/feedbalance.h"

namespace tw {

// Both return "" when every supply coil with a feed and a target was
// calculated (also after a stop, which ends them at once); otherwise the
// text that says why a coil keeps no results, or that no coil has a feed with
// a target.
std::string BERECHNENKVSYSTEMWINTEREPZLONLY(TModel &M, const TFeedCoils &COILS = RealFeedCoils());
std::string BERECHNENKVSYSTEMSOMMEREPZLONLY(TModel &M, const TFeedCoils &COILS = RealFeedCoils());

// Bounds: coil computations per coil, halvings of one correction.
constexpr int ZLONLYPASSES = 100;
constexpr int ZLONLYHALVINGS = 60;

// Factor on the loop's medium flow, squared: the pump keeps its pressure x
// flow product with only the supply coils and two thirds of the piping.
// SUPPLY, EXHAUST: the season's case lists (for the section pressure drops).
double ZLONLYVOLFAK(const TModel &M, const TCoilList &SUPPLY, const TCoilList &EXHAUST);

}  // namespace tw
