// Physical checks of a calculated project that hold whatever the numbers are:
// energy balances, temperatures between their inlets, efficiencies in range,
// finite values. Each check returns a list of findings, empty when it holds.
#pragma once

#include <string>
#include <vector>

#include "engine/model.h"
#include "system/balance.h"

namespace tw::reference {

// One operating case's coil lists (exhaust list null for the supply-only
// cases) and how its loop is fed.
struct TCaseLists {
    std::string Name;
    const TCoilList *ZL = nullptr;
    const TCoilList *AL = nullptr;
    int Feed = 0;  // +1 heat fed into the loop (CADDPWR), -1 cold (CSADDPWR)
    // A rating point: its results stand in the master lists without
    // designations, its label tells whether it has any. The coils were
    // computed with AIRVOLUME times these factors (ErP: 1 / ERPFAKZL).
    const std::string *Label = nullptr;
    double ZLVolume = 1.0, ALVolume = 1.0;
};

// The case lists of M: winter, freezing limit, summer, the feed cases and
// drying.
std::vector<TCaseLists> AllCaseLists(const TModel &M);

// The EN 308 (ERP false) or ErP rating point's lists: the master lists as
// the rating point leaves them.
TCaseLists RatingCaseLists(const TModel &M, bool ERP);

// True when the case's first supply record has a designation: the program's
// own test whether a case was calculated (a rating point: its label).
bool CaseCalculated(const TModel &M, const TCaseLists &C);

// A calculated case has designations on every coil of both sides (the
// supply-only cases only on the coils with a feed); a case without results
// has neither designations nor powers on any coil (no record keeps results
// of another case).
std::vector<std::string> CheckOwnResults(const TModel &M, const TCaseLists &C);

// The loop's energy balance: the heat the medium takes from the air of all
// coils (sections warming their air count negative) plus the heat fed in
// (minus the cold fed in) is zero, within what the balance admits: the
// balance tolerance (SlRechTol / 10 K) at both ends of the loop with the
// supply side's medium flow, twice that at the low end in the feed cases.
std::vector<std::string> CheckBalance(const TModel &M, const TCaseLists &C);

// Per coil, or per part of a supply coil divided at its drying section: the
// air-side heat (dry-air mass times the enthalpy change of the air, less the
// enthalpy of the condensate leaving at the outlet temperature) and the
// medium-side heat (flow x density x heat capacity x temperature change)
// agree within RELTOL, and both equal the power within POWERTOL (the
// balance spreads the loop's residual over the powers); the medium side
// also within what the balance tolerance (SlRechTol / 10 K) at both ends
// carries.
std::vector<std::string> CheckCoilHeat(const TModel &M, const TCaseLists &C, double RELTOL,
                                       double POWERTOL);

// The checks of a loop's powers and of a row section's power take the
// balance's own rule, POWERBALANCE (system/balance.h): the share of the heat
// a loop carries by which its powers may stay open, and so by which a
// section's stated power may differ from its air's or its medium's heat.

// The loop's powers close: the heat all coils take from their air (dry-air
// mass times the enthalpy change, condensate included; a section warming its
// air counts negative) plus the heat fed in, minus the cold fed in, is zero
// within RELTOL of the heat the loop carries. A supply-only case: each
// calculated coil's air heat equals the power of its feed.
std::vector<std::string> CheckPowersClosed(const TModel &M, const TCaseLists &C, double RELTOL);

// A feed case keeps no feed value it computed where it keeps no results:
// every supply record without a designation (all of them in a case without
// results) holds the feed power (none), primary flow and primary return
// temperature of its master record, which holds what was typed, or nothing
// (a record the case never wrote).
std::vector<std::string> CheckNoComputedFeed(const TModel &M, const TCaseLists &C);

// Every row section is one physical state: its stated power equals its air's
// heat and its medium's heat (flow x density x heat capacity x its medium's
// temperature change) within RELTOL.
std::vector<std::string> CheckSectionHeat(const TModel &M, const TCaseLists &C, double RELTOL);

// A case without results shows no label either: winter and summer their
// efficiency, EN 308 its efficiency and class.
std::vector<std::string> CheckLabels(const TModel &M);

// Every coil record of a calculated case carries the freezing temperature of
// its medium (MSTARR), as the data sheets print it.
std::vector<std::string> CheckFreezingTemperature(const TModel &M, const TCaseLists &C);

// No medium of a calculated case lies below the loop medium's freezing
// temperature (water 0 degC, a glycol's at its concentration): neither the
// inlet nor the outlet of any row section.
std::vector<std::string> CheckMediumNotFrozen(const TModel &M, const TCaseLists &C);

// The fins of a calculated case's coils are no colder than the coldest medium
// in the coil that cools them (TOBFLAECH, which the freezing-limit question
// states).
std::vector<std::string> CheckFinsAboveMedium(const TModel &M, const TCaseLists &C);

// Per coil or part: the air outlet lies between the air inlet and the medium
// inlet, the medium outlet between the air inlet and the medium inlet (the
// medium inlet within the balance tolerance).
std::vector<std::string> CheckOutletsBetweenInlets(const TModel &M, const TCaseLists &C);

// How far a row section's air may leave beyond the medium that enters the
// section, K: the air a section warms leaves no warmer, the air it cools no
// colder, than its medium inlet.
constexpr double AIRBEYONDMEDIUM = 0.01;

// Per row section: the air outlet lies between the air inlet and the
// section's own medium inlet, within AIRBEYONDMEDIUM.
std::vector<std::string> CheckAirWithinMedium(const TModel &M, const TCaseLists &C);

// Every number of every coil record of every list and every model result is
// finite.
std::vector<std::string> CheckFinite(const TModel &M);

// Efficiencies, numbers and labels, within 0..100 %.
std::vector<std::string> CheckEfficiencies(const TModel &M);

// The results of two runs, compared field by field within RELTOL over every
// case calculated in either. Left out: MINQMEDIUM (the set-up carries the
// first run's minimum flow into the summer copies of the next run).
std::vector<std::string> CompareResults(const TModel &A, const TModel &B, double RELTOL = 0.0);

}  // namespace tw::reference
