// Frost evaluation of the winter case and the freezing-limit search.
#pragma once

#include <string>

#include "engine/model.h"

namespace tw {

// The freezing-limit search gives up after this many passes.
constexpr int MAXFREEZEPASSES = 30;

// Lowest fin surface temperature of the exhaust coils in ALARR (9999: none).
double LOWESTFINTEMP(const TModel &M);

// The frost question with "@AIRTEMP@" (lowest supply inlet) and "@LOWTEMP@"
// filled in, both rounded half away from zero to two decimals.
std::string FREEZEQUESTION(const TModel &M, double AIRTEMP, double LOWTEMP);

// Winter mode: when a fin runs below 0 degC, ask whether the freezing limit
// shall be found. Returns "FREEZE[" + unrounded temperature + "]" on Yes when
// all supply inlets agree to one decimal; shows "NoFreezeCalc" and returns
// empty when they differ; empty on No or without frost.
std::string FROSTEVALUATION(TModel &M);

// Smallest raise of the supply inlets while the fins freeze, K: the
// freezing limit is found to within it.
constexpr double MINFREEZERAISE = 0.1;

// One step of the freezing-limit search on the supply inlets of ZLARR.
enum class TFreezeStep { Raised, Lowered, Found };
TFreezeStep FREEZESEARCHSTEP(TModel &M, double LOWOFBTEMP);

// Empties the result fields and designations of the freezing-limit lists
// (an unfinished search stores nothing).
void CLEARFREEZERESULTS(TModel &M);

}  // namespace tw
