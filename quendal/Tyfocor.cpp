/*
 * Supplies the Tyfocor data set and passes it to the shared loader. The grid tables sit in an
 * unnamed namespace because other data set sources use the same table names.
 */
#include "quendal/DataSet.h"
#include "quendal/Loaders.h"

namespace {
#include "data/TyfocorGrids.inc"
} // namespace

namespace quendal {

namespace {
std::unique_ptr<TBrine> Record;
} // namespace

void LoadTyfocor(TBrine *&Slot, int32_t &Err)
{
    using namespace std::chrono;
    // The curve falls from 58 to 20 %, so a query at 42 % uses the points 50, 45, 40 and 35.
    const TDataSet data{
        "Tyfocor",
        "TYFOROP Chemie GmbH",
        "Datenblatt des Herstellers",
        year_month_day{year{2018}, month{3}, day{1}},
        20,
        58,
        120,
        {{58, 55, 50, 45, 40, 35, 30, 25, 20},
         {-51.0, -45.4, -37.6, -30.8, -25.2, -20.4, -16.1, -12.3, -9.0}},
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
