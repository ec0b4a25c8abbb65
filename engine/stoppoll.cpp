/*
 * Pumps events before reading the stop flag, so a click handled there counts at once.
 */
#include "engine/stoppoll.h"

#include "engine/sizing_actions.h"

namespace tw {

bool ZEITWACHE(const TSolverContext &CTX)
{
    CTX.HOST.PumpEvents();
    CTX.NEXTACTION = ACTION_EXIT;
    return CTX.BERECHNUNGSTOP;
}

bool ZEITWACHE(TModel &M) { return ZEITWACHE(TSolverContext(M)); }

}  // namespace tw
