// The cooperative stop poll of a running calculation.
#pragma once

#include "engine/model.h"
#include "engine/solver_context.h"

namespace tw {

// Lets pending window events run (a Stop click sets BERECHNUNGSTOP in there),
// resets NEXTACTION to "EXIT" and returns the stop flag. While no run is in
// progress the flag is True, so a routine called outside a run stops at its
// first poll. Callers leave their loop at once, without writing results back.
bool ZEITWACHE(const TSolverContext &CTX);
bool ZEITWACHE(TModel &M);

}  // namespace tw
