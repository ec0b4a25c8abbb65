// Steps of CALCKVBASICS shared between its source files. Engine-private.
#pragma once

#include <cstdint>
#include <string>

#include "engine/model.h"
#include "engine/records.h"
#include "engine/setup.h"

namespace tw::setup_detail {

// Bound on every iterative loop of set-up; a loop that reaches it keeps the
// value it is documented to keep instead of running on.
constexpr int kMaxPasses = 2000;

// Pressure-drop limit of a coil; 0 or less reads as 150 kPa, the editor's own
// value for "not given".
double DpLimit(const TEingabeDaten &E);

// Whole part as a 32-bit integer; 0 for a value that is no number or too large.
int32_t IntPart(double v);

// Tube velocity (m/s) of FLOW m3/h in CIRCUITS circuits of inner diameter
// DIROHR m; 0 when the circuits or the diameter give no cross section.
double MediumSpeed(double FLOW, double CIRCUITS, double DIROHR);

// Geometry of a coil (an empty record for an unknown code).
TGeomDaten CoilGeometry(const TEingabeDaten &E, double MEDIAIN);

// One side's lists and working values.
struct TSide {
    bool supply;
    const char *tag;  // "ZL" or "AL"
    TCoilList &master, &ep, &summer, &summerEp, &freezing;
    int32_t count;
    TRangeArray<double, 1, 99> &qmed;
    double &autoSum, &fixSum;
    TGeomDaten &geo;
    double &speed;
    int32_t &nc;
};
TSide SupplySide(TModel &M);
TSide ExhaustSide(TModel &M);

// Computed or preset medium flow of every coil of a side.
void StartFlows(TModel &M, TSide &S);
// Balance of the two sides' flows (before and after the headers are sized).
// False with R set when set-up must end.
bool BalanceFlows(TModel &M, double LIMIT, TSetupResult &R);
// Circuits and headers of every coil of a side.
void CircuitsAndHeaders(TModel &M, TSide &S);
// Minimum medium flow of every coil, written into the master entry
// and the heat-feed, summer and cold-feed entries copied from it.
void MinimumFlows(TModel &M);

}  // namespace tw::setup_detail
