// Shared loader of the built-in data sets: fills a coolant record from its
// texts, limits, curves and grids and hands it to the registry slot.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "quendal/Brine.h"

namespace quendal {

struct TCurveData {
    std::vector<double> X; // concentration, %
    std::vector<double> Y; // temperature, degC
};

struct TGridData {
    std::vector<double> T; // temperature axis, degC
    std::vector<double> X; // concentration axis, %
    T2DDoubleArr Z;        // Z[i][j] at T[i], X[j]
};

template <std::size_t R, std::size_t C>
TGridData MakeGrid(const double (&t)[R], const double (&x)[C], const double (&z)[R][C])
{
    TGridData g{{t, t + R}, {x, x + C}, {}};
    g.Z.reserve(R);
    for (const auto &row : z)
        g.Z.emplace_back(row, row + C);
    return g;
}

struct TDataSet {
    const char *Name;
    const char *Maker;
    const char *Source;
    std::chrono::year_month_day DataDate;
    double XMin;
    double XMax;
    double TMax;
    TCurveData Freeze;
    TCurveData Boil; // empty when the coolant has no boiling data
    TGridData Rho;
    TGridData Cp;
    TGridData Lambda;
    TGridData Nue;
};

// Creates the module's record on first use, otherwise refills it. Stops at
// the first failing table with its code in Err; the slot receives the record
// only when everything loaded.
void LoadDataSet(std::unique_ptr<TBrine> &Record, const TDataSet &Data, TBrine *&Slot, int32_t &Err);

} // namespace quendal
