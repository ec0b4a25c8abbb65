// The summer case: supply coils cool the warm outside air, exhaust coils warm
// the extract air.
#pragma once

#include <string>

#include "engine/model.h"
#include "system/balance.h"

namespace tw {

// Balances the summer case in place in SZLEGARR/SALEGARR (a stop leaves
// them partly updated), then writes the results, EFFSOMMER and WSommer.
// Result: "WARNING: " + the inaccuracy warning when the balance reached its
// cycle limit, "Error 2" when an exhaust coil reports code 2, else empty.
// When the last cycle had a coil error it computes no results and says so in
// its result: the cycle-limit warning or else "ErrSommerCalc", and the coils
// without a solution (OhneLoesung).
std::string BERECHNENKVSYSTEMSOMMER(TModel &M, const TBalanceCoils &COILS = RealCoils());

}  // namespace tw
