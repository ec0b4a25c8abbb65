// Physical checks of a calculated project that hold whatever the numbers are:
// energy balances, temperatures between their inlets, efficiencies in range,
// finite values. Each check returns a list of findings, empty when it holds.
#pragma once

#include <string>
#include <vector>

#include "engine/model.h"

namespace tw::reference {

// One operating case's coil lists (exhaust list null for the supply-only
// cases) and how its loop is fed.
struct TCaseLists {
    std::string Name;
    const TCoilList *ZL = nullptr;
    const TCoilList *AL = nullptr;
    bool Feed = false;    // a heat or cold feed enters the loop
    bool Drying = false;  // supply coils may be divided at a drying section
};

// The case lists of M: winter, freezing limit, summer, the feed cases and
// drying.
std::vector<TCaseLists> AllCaseLists(const TModel &M);

// True when some coil of the case has a designation (the case was calculated).
bool CaseCalculated(const TModel &M, const TCaseLists &C);

// Supply heat equals exhaust heat: the difference stays below what a loop
// temperature difference of the balance tolerance (SlRechTol / 10 K) carries
// with the supply side's medium flow; with a feed, below that plus the feed.
std::vector<std::string> CheckBalance(const TModel &M, const TCaseLists &C);

// Per coil: the air-side heat (enthalpy change of the air, condensation
// included) and the medium-side heat (flow x density x heat capacity x
// temperature change) both equal the coil's power within RELTOL; the medium
// side also within what the balance tolerance (SlRechTol / 10 K) at both
// ends of the coil carries.
std::vector<std::string> CheckCoilHeat(const TModel &M, const TCaseLists &C, double RELTOL);

// Per coil: the air outlet lies between the air inlet and the medium inlet,
// the medium outlet between the medium inlet and the air inlet.
std::vector<std::string> CheckOutletsBetweenInlets(const TCaseLists &C, int NZL, int NAL);

// Every number of every coil record of every list and every model result is
// finite.
std::vector<std::string> CheckFinite(const TModel &M);

// Efficiencies, numbers and labels, within 0..100 %.
std::vector<std::string> CheckEfficiencies(const TModel &M);

// The results of two runs, compared field by field within RELTOL over every
// case calculated in either. Left out: MINQMEDIUM (the set-up carries the
// first run's minimum flow into the summer copies of the next run) and
// FAKTFLACHRES (the project file stores it divided by the area factor of the
// last coil calculated; the calculation sets it from that factor anyway).
std::vector<std::string> CompareResults(const TModel &A, const TModel &B, double RELTOL = 0.0);

}  // namespace tw::reference
