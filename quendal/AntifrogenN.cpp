/*
 * Describes one coolant with both curves and four property grids and lets LoadDataSet turn it into
 * the file's own Record and point Slot at it.
 */
#include "quendal/DataSet.h"
#include "quendal/Loaders.h"

namespace {
#include "data/AntifrogenNGrids.inc"
} // namespace

namespace quendal {

namespace {
std::unique_ptr<TBrine> Record;
} // namespace

void LoadAntifrogenN(TBrine *&Slot, int32_t &Err)
{
    using namespace std::chrono;
    // The freezing curve is flat at -60.0 from 100 to 65 %; the first segment with distinct ends
    // runs to -52.6 at 60 %. The upper temperature limit is the constant 150, as CheckLimits does
    // not consult the boiling curve.
    const TDataSet data{
        "Antifrogen N",
        "Clariant International LTD",
        "Datenblatt des Herstellers",
        year_month_day{year{2018}, month{3}, day{1}},
        0,
        100,
        150,
        {{100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 0},
         {-60.0, -60.0, -60.0, -60.0, -60.0, -60.0, -60.0, -60.0, -52.6, -45.0, -37.9, -31.1, -24.5, -19.5, -15.7, -12.4, -9.0, -7.0, -4.6, -2.3, 0.0}},
        {{100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 0},
         {166.107, 146.836, 134.541, 126.856, 122.047, 118.898, 116.606, 114.686, 112.888, 111.126, 109.413, 107.814, 106.401, 105.227, 104.305, 103.601, 103.036, 102.496, 101.863, 101.043, 100.013}},
        MakeGrid(kRhoT, kRhoX, kRhoZ),
        MakeGrid(kCpT, kCpX, kCpZ),
        MakeGrid(kLambdaT, kLambdaX, kLambdaZ),
        MakeGrid(kNueT, kNueX, kNueZ),
    };
    LoadDataSet(Record, data, Slot, Err);
}

} // namespace quendal
