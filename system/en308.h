// The EN 308 rating point: efficiency, action code for the sizing loop, and
// the energy efficiency with the heat-recovery classes.
#pragma once

#include <optional>
#include <string>

#include "engine/model.h"
#include "system/balance.h"
#include "system/rating_balance.h"

namespace tw {

// The action code of the EN 308 point: "EFFLOW" below the target MINENEFF,
// "EFFHIGH[" + efficiency rounded to two decimals + "]" at one point or more
// above a set target, otherwise none (NEXTACTION stays as it is).
std::optional<std::string> EN308ACTION(double EFF525, double MINENEFF,
                                       const std::string &DEZITRENN);

// Temperature efficiency in % with one decimal of a supply side whose air
// leaves at TOUT on average: 5 degC in, 25 degC on the exhaust side.
double RATINGEFFICIENCY(double TOUT);

// Balances the loop at 5/25 degC dry air with the nominal volumes and
// evaluates: RWT525EN, EFF525 and WEN308; the action code in NEXTACTION;
// without a code the master lists take the results and the heat-recovery
// classes are formed (HCLASS_2012, HCLASS_2020, LbHClass). A balance whose
// last cycle had a coil error, or a supply side without air, gives no
// efficiency and no class: WEN308, both class texts and LbHClass are emptied.
// Returns "", the "FrostMsg" text or the cycle-limit warning.
std::string BERECHNENKVSYSTEMEN308(TModel &M, const TBalanceCoils &COILS = RatingCoils());

}  // namespace tw
