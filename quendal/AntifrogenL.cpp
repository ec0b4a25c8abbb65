/*
 * Describes one coolant with both a freezing and a boiling curve and lets LoadDataSet build the
 * file's own Record from it and publish it through Slot.
 */
#include "quendal/DataSet.h"
#include "quendal/Loaders.h"

namespace {
#include "data/AntifrogenLGrids.inc"
} // namespace

namespace quendal {

namespace {
std::unique_ptr<TBrine> Record;
} // namespace

void LoadAntifrogenL(TBrine *&Slot, int32_t &Err)
{
    using namespace std::chrono;
    // The freezing curve stays at -50.0 from 100 down to 65 %, so that temperature has no single
    // concentration. When the lookup reports a flat stretch, FlatStretchKonz at T = -50.0 searches
    // the segment from 65 to 60 %.
    const TDataSet data{
        "Antifrogen L",
        "Clariant International LTD",
        "Datenblatt des Herstellers",
        year_month_day{year{2018}, month{3}, day{1}},
        0,
        100,
        150,
        {{100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 0},
         {-50.0, -50.0, -50.0, -50.0, -50.0, -50.0, -50.0, -50.0, -49.6, -40.3, -32.5, -26.2, -21.0, -16.7, -13.0, -9.9, -7.2, -4.8, -2.8, -1.2, 0.1}},
        {{100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 0},
         {154.8, 134.2, 124.5, 118.9, 114.8, 111.6, 109.4, 107.9, 106.6, 105.2, 103.9, 103.0, 102.4, 101.7, 101.4, 101.2, 101.0, 100.75, 100.5, 100.3, 100.0}},
        MakeGrid(kRhoT, kRhoX, kRhoZ),
        MakeGrid(kCpT, kCpX, kCpZ),
        MakeGrid(kLambdaT, kLambdaX, kLambdaZ),
        MakeGrid(kNueT, kNueX, kNueZ),
    };
    LoadDataSet(Record, data, Slot, Err);
}

} // namespace quendal
