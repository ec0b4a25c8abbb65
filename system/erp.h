// The ErP rating point: the EN 308 air states with both sides carrying the
// same total air volume, the mean of the two sides' totals.
#pragma once

#include <optional>
#include <string>

#include "engine/model.h"
#include "system/balance.h"
#include "system/rating_balance.h"

namespace tw {

// The action code of the ErP point: "EFFLOW" below the target MINERPEFF,
// "EFFHIGH[" + SRUNDEN(efficiency, 2, 1) + "]" strictly more than one point
// above a set target, otherwise "EXIT".
std::string ERPACTION(double EFFERP, double MINERPEFF, const std::string &DEZITRENN);

// Balances the loop at 5/25 degC dry air, each supply coil with its nominal
// volume divided by ERPFAKZL and each exhaust coil by ERPFAKAL, and
// evaluates: RWT525ERP, EFFERP and WErP, the action code in NEXTACTION, and
// without a code (or after a last cycle with a coil error) the copy-back of
// the working lists, whose AIRVOLUME is the nominal volume. No efficiency
// (WErP emptied, no code) after a last cycle with a coil error, with a side
// factor that is not positive, or without supply air.
// Returns "", the "FrostMsg" text or the cycle-limit warning.
std::string BERECHNENKVSYSTEMERP(TModel &M, const TBalanceCoils &COILS = RatingCoils());

}  // namespace tw
