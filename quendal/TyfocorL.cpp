/*
 * Supplies the Tyfocor L data set, including a boiling curve, and passes it to the shared loader.
 */
#include "quendal/DataSet.h"
#include "quendal/Loaders.h"

namespace {
#include "data/TyfocorLGrids.inc"
} // namespace

namespace quendal {

namespace {
// Owns the record; the slot gets only a plain pointer, so this must outlive its use.
std::unique_ptr<TBrine> Record;
} // namespace

void LoadTyfocorL(TBrine *&Slot, int32_t &Err)
{
    using namespace std::chrono;
    // Both curves share the same eight concentrations, and each X list must stay as long as its Y
    // list. The name has no blank, but "Tyfocor L" still finds it because comparison drops blanks.
    const TDataSet data{
        "TyfocorL",
        "TYFOROP Chemie GmbH",
        "Datenblatt des Herstellers",
        year_month_day{year{2018}, month{3}, day{1}},
        25,
        60,
        120,
        {{60, 55, 50, 45, 40, 35, 30, 25},
         {-48.4, -40.4, -32.4, -26.0, -21.5, -17.6, -14.0, -10.7}},
        {{60, 55, 50, 45, 40, 35, 30, 25},
         {106.0, 105.0, 104.0, 103.0, 102.0, 101.5, 101.0, 100.5}},
        MakeGrid(kRhoT, kRhoX, kRhoZ),
        MakeGrid(kCpT, kCpX, kCpZ),
        MakeGrid(kLambdaT, kLambdaX, kLambdaZ),
        MakeGrid(kNueT, kNueX, kNueZ),
    };
    LoadDataSet(Record, data, Slot, Err);
}

} // namespace quendal
