#include "engine/stoppoll.h"

namespace tw {

bool ZEITWACHE(TModel &M)
{
    M.Host->PumpEvents();
    M.NEXTACTION = "EXIT";
    return M.BERECHNUNGSTOP;
}

}  // namespace tw
