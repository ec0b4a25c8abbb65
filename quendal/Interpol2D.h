// TInterpol2D: a grid z(x, y) over two monotonic axes (x: rows, y: columns),
// looked up with a Lagrange window of up to four points along each axis.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quendal {

using T2DDoubleArr = std::vector<std::vector<double>>;

class TInterpol2D {
public:
    TInterpol2D() = default;
    TInterpol2D(const TInterpol2D &) = delete;
    TInterpol2D &operator=(const TInterpol2D &) = delete;

    // Copies the axes and the grid (Z[i][j] at X[i], Y[j]). Every row must
    // be as long as the second axis. On failure the grid is left empty.
    void SetData(std::span<const double> X, std::span<const double> Y, const T2DDoubleArr &Z, int32_t &Err);

    // Value at (x, y); an empty grid gives Err 7 and leaves z unwritten.
    void GetZ(double x, double y, double &z, int32_t &Err) const;

    int32_t CountX() const { return FCountX; }
    int32_t CountY() const { return FCountY; }
    const std::vector<double> &X() const { return FX; }
    const std::vector<double> &Y() const { return FY; }
    const T2DDoubleArr &Z() const { return FZ; }

private:
    int32_t FCountX = 0;
    int32_t FCountY = 0;
    std::vector<double> FX;
    std::vector<double> FY;
    T2DDoubleArr FZ;
};

} // namespace quendal
