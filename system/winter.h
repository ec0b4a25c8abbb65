// The winter case: supply coils heat the outside air, exhaust coils cool the
// extract air; with ISEFG the same routine searches the freezing limit.
#pragma once

#include <string>

#include "engine/model.h"
#include "system/balance.h"

namespace tw {

// Outcome of a winter or freezing-limit call.
struct TWinterResult {
    // Message for the user, empty when there is nothing to say: the "FrostMsg"
    // text, the cycle-limit warning (with the coils that found no solution),
    // or in freezing-limit mode the "EfgNichtGefunden" text when the search
    // gave up.
    std::string Text;
    // "FREEZE[" + lowest fin temperature + "]" when the user asked for the
    // freezing limit (winter mode only); shown after Text.
    std::string Freeze;
    // The case lists received this call's results (ZLEGARR/ALEGARR, or in
    // freezing-limit mode EFGZLEGARR/EFGALEGARR).
    bool Stored = false;
};

// Balances the winter case on ZLARR/ALARR loaded from the master lists and
// copies the results back at a normal end; writes EFFWINTER and WWinter and
// asks the frost question. ISEFG: the freezing-limit search on the lists
// EFGZLEGARR/EFGALEGARR that the run prepared. A stop at any poll returns
// an empty result and leaves the case lists as they were.
TWinterResult BERECHNENKVSYSTEMWINTER(TModel &M, bool ISEFG,
                                      const TBalanceCoils &COILS = RealCoils());

}  // namespace tw
