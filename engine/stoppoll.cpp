#include "engine/stoppoll.h"

#include "engine/sizing_actions.h"

namespace tw {

bool ZEITWACHE(TModel &M)
{
    M.Host->PumpEvents();
    M.NEXTACTION = ACTION_EXIT;
    return M.BERECHNUNGSTOP;
}

}  // namespace tw
