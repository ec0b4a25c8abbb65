#include "quendal/Interpol2D.h"

#include "quendal/Interpol1D.h"
#include "quendal/Lagrange.h"

namespace quendal {

void TInterpol2D::SetData(std::span<const double> X, std::span<const double> Y, const T2DDoubleArr &Z, int32_t &Err)
{
    Err = kInterpolOk;
    FCountX = 0;
    FCountY = 0;
    FX.clear();
    FY.clear();
    FZ.clear();
    if (X.empty() || Z.size() != X.size())
        Err = kInterpolLength;
    // Every row is checked, so a short row is never read past its end.
    bool rowsMatch = !Y.empty();
    for (const auto &row : Z)
        if (row.size() != Y.size())
            rowsMatch = false;
    if (!rowsMatch)
        Err = kInterpolRowLength;
    if (const int32_t axisErr = CheckAxis(X, kInterpolXRisingBad, kInterpolXFallingBad))
        Err = axisErr;
    if (const int32_t axisErr = CheckAxis(Y, kInterpolYRisingBad, kInterpolYFallingBad))
        Err = axisErr;
    if (Err != kInterpolOk)
        return;
    FX.assign(X.begin(), X.end());
    FY.assign(Y.begin(), Y.end());
    FZ = Z;
    FCountX = static_cast<int32_t>(FX.size());
    FCountY = static_cast<int32_t>(FY.size());
}

void TInterpol2D::GetZ(double x, double y, double &z, int32_t &Err) const
{
    Err = kInterpolOk;
    if (FCountX <= 0 || FCountY <= 0) {
        Err = kInterpolEmpty;
        return;
    }
    // Along the first axis for each needed column, then along the second;
    // the first axis's window is the same for every column.
    const lagrange::TWindow wx = lagrange::Plan(FX.data(), FCountX, x);
    const auto column = [this, x, &wx](int32_t j) {
        return lagrange::Apply(wx, FX.data(), x, [this, j](int32_t i) {
            return FZ[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        });
    };
    z = lagrange::Lookup(FY.data(), FCountY, y, column);
}

} // namespace quendal
