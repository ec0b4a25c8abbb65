/*
 * Keeps a table of points and answers lookups in both directions with one Lagrange routine: GetY
 * takes X as the axis, GetX swaps the two roles. SetData validates before it copies, so a refused
 * table stays empty and both lookups then return 0 with code 7. It records whether Y is monotonic
 * but does not insist on it, so callers should consult YMonotone before an inverse lookup.
 */
#include "quendal/Interpol1D.h"

#include "quendal/Lagrange.h"

namespace quendal {

// The end values set the direction: 1, 3, 2 counts as rising and fails at the step to 2, while 3,
// 1, 2 counts as falling and fails there too.
int32_t CheckAxis(std::span<const double> axis, int32_t risingBad, int32_t fallingBad)
{
    const int32_t n = static_cast<int32_t>(axis.size());
    if (n == 0)
        return 0;
    const bool falling = lagrange::DirectionSign(axis.data(), n) < 0;
    int32_t err = 0;
    for (int32_t i = 1; i < n; ++i) {
        if (!falling && axis[i] < axis[i - 1])
            err = risingBad;
        if (falling && axis[i - 1] < axis[i])
            err = fallingBad;
    }
    return err;
}

void TInterpol1D::SetData(std::span<const double> X, std::span<const double> Y, int32_t &Err)
{
    Err = kInterpolOk;
    FCount = 0;
    FX.clear();
    FY.clear();
    // An empty axis would leave the direction sign without a first value.
    if (X.size() != Y.size() || X.empty())
        Err = kInterpolLength;
    // An axis code replaces a length code when both checks fail.
    if (const int32_t axisErr = CheckAxis(X, kInterpolXRisingBad, kInterpolXFallingBad))
        Err = axisErr;
    // Only zero or non-zero matters here, so both directions pass 1.
    FYMonotone = CheckAxis(Y, 1, 1) == 0 ? 1 : 0;
    if (Err != kInterpolOk) {
        FYMonotone = 0;
        return;
    }
    FX.assign(X.begin(), X.end());
    FY.assign(Y.begin(), Y.end());
    FCount = static_cast<int32_t>(FX.size());
}

void TInterpol1D::GetY(double x, double &y, int32_t &Err) const
{
    Err = kInterpolOk;
    if (FCount == 0) {
        y = 0;
        Err = kInterpolEmpty;
        return;
    }
    y = lagrange::Lookup(FX.data(), FCount, x, [this](int32_t i) { return FY[static_cast<std::size_t>(i)]; });
}

void TInterpol1D::GetX(double y, double &x, int32_t &Err) const
{
    bool flat = false;
    GetX(y, x, Err, flat);
}

void TInterpol1D::GetX(double y, double &x, int32_t &Err, bool &FlatWindow) const
{
    Err = kInterpolOk;
    FlatWindow = false;
    if (FCount == 0) {
        x = 0;
        Err = kInterpolEmpty;
        return;
    }
    x = lagrange::Lookup(
        FY.data(), FCount, y, [this](int32_t i) { return FX[static_cast<std::size_t>(i)]; }, &FlatWindow);
}

} // namespace quendal
