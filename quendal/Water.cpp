/*
 * Supplies the water data set and passes it to the shared loader.
 */
#include "quendal/DataSet.h"
#include "quendal/Loaders.h"

namespace {
#include "data/WaterGrids.inc"
} // namespace

namespace quendal {

namespace {
std::unique_ptr<TBrine> Record;
} // namespace

void LoadWater(TBrine *&Slot, int32_t &Err)
{
    using namespace std::chrono;
    // Concentration is fixed at 100 %, so both limits are equal and the freezing curve is a single
    // point. A one-point table returns its only value, here 0, for whatever is asked.
    const TDataSet data{
        "Wasser",
        "Wasser nach IF97 bei 3bar",
        "IF97 Stoffwerte",
        year_month_day{year{2018}, month{3}, day{1}},
        100,
        100,
        131,
        {{100},
         {0}},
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
