/*
 * Copies a data set into a brine record that is created once, and publishes it through Slot as the
 * last step. The first table that is refused ends the load with its code in Err and leaves Slot as
 * it was.
 */
#include "quendal/DataSet.h"

namespace quendal {

void LoadDataSet(std::unique_ptr<TBrine> &Record, const TDataSet &Data, TBrine *&Slot, int32_t &Err)
{
    if (!Record)
        Record = std::make_unique<TBrine>();
    TBrine &b = *Record;
    // Stays 0 until the last grid is in, which marks a record that was left half filled.
    b.Loaded = 0;
    b.Name = Data.Name;
    b.Maker = Data.Maker;
    b.DataVersion = "1.0";
    b.Source = Data.Source;
    b.DataDate = Data.DataDate;
    b.XMin = Data.XMin;
    b.XMax = Data.XMax;
    b.TMax = Data.TMax;

    Err = 0;
    b.FreezeCurve.SetData(Data.Freeze.X, Data.Freeze.Y, Err);
    if (Err != 0)
        return;
    // The boiling curve is optional; the freezing curve is not skipped when empty.
    if (!Data.Boil.X.empty()) {
        b.BoilCurve.SetData(Data.Boil.X, Data.Boil.Y, Err);
        if (Err != 0)
            return;
    }
    const std::pair<TInterpol2D *, const TGridData *> grids[] = {
        {&b.RhoTable, &Data.Rho}, {&b.CpTable, &Data.Cp}, {&b.LambdaTable, &Data.Lambda}, {&b.NueTable, &Data.Nue}};
    for (const auto &[table, grid] : grids) {
        table->SetData(grid->T, grid->X, grid->Z, Err);
        if (Err != 0)
            return;
    }
    b.Loaded = 1;
    Slot = &b;
}

} // namespace quendal
