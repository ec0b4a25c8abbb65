/*
 * Describes one coolant by its texts, limits, curves and grids and passes it to LoadDataSet, which
 * sets Slot only when the tables were accepted.
 */
#include "quendal/DataSet.h"
#include "quendal/Loaders.h"

namespace {
#include "data/AntifrogenKFGrids.inc"
} // namespace

namespace quendal {

namespace {
// Owns the brine Slot points to, so it must outlive the load.
std::unique_ptr<TBrine> Record;
} // namespace

void LoadAntifrogenKF(TBrine *&Slot, int32_t &Err)
{
    using namespace std::chrono;
    // With the boiling curve empty, Tb gives kNoData within the concentration limits.
    const TDataSet data{
        "Antifrogen KF",
        "Clariant International LTD",
        "Datenblatt des Herstellers",
        year_month_day{year{2018}, month{4}, day{1}},
        0,
        100,
        30,
        {{100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0},
         {-53.0, -46.4, -38.9, -31.8, -25.1, -19.2, -14.3, -10.1, -6.8, -3.5, 0.0}},
        {{},
         {}},
        MakeGrid(kRhoT, kRhoX, kRhoZ),
        MakeGrid(kCpT, kCpX, kCpZ),
        MakeGrid(kLambdaT, kLambdaX, kLambdaZ),
        MakeGrid(kNueT, kNueX, kNueZ),
    };
    LoadDataSet(Record, data, Slot, Err);
}

} // namespace quendal
