// TInterpol1D: a curve y(x) given at points, with forward lookup y(x) and,
// for monotonic values, inverse lookup x(y). Lagrange through a sliding
// window of up to four points; never extrapolates.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quendal {

// Error codes of the table operations.
enum : int32_t {
    kInterpolOk = 0,
    kInterpolLength = 1,       // 1-D: lengths differ; 2-D: rows vs. first axis
    kInterpolRowLength = 2,    // 2-D: a row differs from the second axis
    kInterpolXRisingBad = 3,   // axis rises overall but falls somewhere
    kInterpolXFallingBad = 4,  // axis falls overall but rises somewhere
    kInterpolYRisingBad = 5,   // 2-D second axis rises overall but falls somewhere
    kInterpolYFallingBad = 6,  // 2-D second axis falls overall but rises somewhere
    kInterpolEmpty = 7,        // lookup on an empty table
};

// Monotonicity check of an axis by its own direction sign: 0 when it holds
// (equal neighbours pass), else the rising or falling failure code.
int32_t CheckAxis(std::span<const double> axis, int32_t risingBad, int32_t fallingBad);

class TInterpol1D {
public:
    TInterpol1D() = default;
    TInterpol1D(const TInterpol1D &) = delete;
    TInterpol1D &operator=(const TInterpol1D &) = delete;

    // Copies the points. On failure (Err != 0) the table is left empty.
    void SetData(std::span<const double> X, std::span<const double> Y, int32_t &Err);

    // Forward lookup; an empty table gives y = 0 and Err 7.
    void GetY(double x, double &y, int32_t &Err) const;

    // Inverse lookup (Y is the axis); an empty table gives x = 0 and Err 7.
    // FlatWindow reports that the window held equal Y values, in which case
    // x comes from the line through the distinct points bracketing y.
    void GetX(double y, double &x, int32_t &Err) const;
    void GetX(double y, double &x, int32_t &Err, bool &FlatWindow) const;

    int32_t Count() const { return FCount; }
    int32_t YMonotone() const { return FYMonotone; }
    const std::vector<double> &X() const { return FX; }
    const std::vector<double> &Y() const { return FY; }

private:
    int32_t FCount = 0;
    int32_t FYMonotone = 0;
    std::vector<double> FX;
    std::vector<double> FY;
};

} // namespace quendal
