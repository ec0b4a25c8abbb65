/*
 * Supplies the Tyfoxit data set, which has no boiling curve, and passes it to the shared loader.
 */
#include "quendal/DataSet.h"
#include "quendal/Loaders.h"

namespace {
#include "data/TyfoxitGrids.inc"
} // namespace

namespace quendal {

namespace {
std::unique_ptr<TBrine> Record;
} // namespace

void LoadTyfoxit(TBrine *&Slot, int32_t &Err)
{
    using namespace std::chrono;
    // The \xE4 escape is one 8-bit character and ends only because the next letter, t, is no hex
    // digit. MakeGrid takes its sizes from the arrays, so a grid that does not fit its axes fails
    // to compile.
    const TDataSet data{
        "Tyfoxit",
        "TYFOROP Chemie GmbH",
        "Datenblatt des Herstellers + eigene Erkenntnisse (Konzentrationen unter 60% & Gl\xE4ttung der Daten)",
        year_month_day{year{2018}, month{3}, day{1}},
        40,
        96,
        40,
        {{96, 92, 88, 84, 80, 76, 72, 68, 64, 60, 56, 52, 48, 44, 40},
         {-56.9, -52.5, -48.2, -44.0, -40.0, -36.2, -32.6, -29.1, -25.7, -22.5, -19.5, -16.6, -13.9, -11.4, -9.0}},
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
