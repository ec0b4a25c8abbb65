// Shared lookup machinery of the one- and two-axis tables: window choice on
// a monotonic axis, Lagrange evaluation through up to four points, and the
// fallback for windows that hold equal axis values.
#pragma once

#include <cstdint>

namespace quendal::lagrange {

// -1 when the axis falls overall (last value below the first), else +1.
inline double DirectionSign(const double *axis, int32_t n)
{
    return (n > 0 && axis[n - 1] < axis[0]) ? -1.0 : 1.0;
}

// Window of up to four points for query q: first index and order (number
// of points). For n >= 4 the query falls between the window's second and
// third point wherever the axis allows it.
inline void ChooseWindow(const double *axis, int32_t n, double q, double e, int32_t &first, int32_t &order)
{
    if (n <= 3) {
        first = 0;
        order = n;
        return;
    }
    int32_t a = n - 2;
    for (int32_t i = 2; i <= n - 2; ++i) {
        if (e * (q - axis[i]) <= 0) {
            a = i;
            break;
        }
    }
    first = a - 2;
    order = 4;
}

// True when two points of the window share an axis value (the Lagrange
// denominators would be zero).
inline bool WindowHasEqualPoints(const double *axis, int32_t first, int32_t order)
{
    for (int32_t i = first; i < first + order; ++i)
        for (int32_t j = i + 1; j < first + order; ++j)
            if (axis[i] == axis[j])
                return true;
    return false;
}

// Lagrange polynomial through the window points in the fixed order of
// operations t0 - t1 + t2 - t3 (factors of absent points are 1, their
// values 0).
template <class Value>
double Evaluate(const double *p, int32_t first, int32_t order, double q, Value &&f)
{
    const double p0 = p[first];
    if (order == 2) {
        const double p1 = p[first + 1];
        const double t0 = f(first) * (q - p1) / (p0 - p1);
        const double t1 = f(first + 1) * (q - p0) / (p0 - p1);
        return t0 - t1;
    }
    if (order == 3) {
        const double p1 = p[first + 1], p2 = p[first + 2];
        const double t0 = f(first) * (q - p1) * (q - p2) / ((p0 - p1) * (p0 - p2));
        const double t1 = f(first + 1) * (q - p0) * (q - p2) / ((p0 - p1) * (p1 - p2));
        const double t2 = f(first + 2) * (q - p0) * (q - p1) / ((p0 - p2) * (p1 - p2));
        return t0 - t1 + t2;
    }
    const double p1 = p[first + 1], p2 = p[first + 2], p3 = p[first + 3];
    const double t0 = f(first) * (q - p1) * (q - p2) * (q - p3) / ((p0 - p1) * (p0 - p2) * (p0 - p3));
    const double t1 = f(first + 1) * (q - p0) * (q - p2) * (q - p3) / ((p0 - p1) * (p1 - p2) * (p1 - p3));
    const double t2 = f(first + 2) * (q - p0) * (q - p1) * (q - p3) / ((p0 - p2) * (p1 - p2) * (p2 - p3));
    const double t3 = f(first + 3) * (q - p0) * (q - p1) * (q - p2) / ((p0 - p3) * (p1 - p3) * (p2 - p3));
    return t0 - t1 + t2 - t3;
}

// Index k of the first stored segment (k, k+1) with distinct end values
// that contains q, or -1 when there is none.
inline int32_t DistinctSegment(const double *axis, int32_t n, double q)
{
    for (int32_t k = 0; k + 1 < n; ++k) {
        const double a = axis[k], b = axis[k + 1];
        if (a == b)
            continue;
        const double lo = a < b ? a : b, hi = a < b ? b : a;
        if (lo <= q && q <= hi)
            return k;
    }
    return -1;
}

// Where a query falls on an axis: the index of an end value (outside the
// axis, or every value equal), the query itself (NaN on a flat axis), or a
// window for the Lagrange polynomial. Planned once, a window serves every
// column of a grid.
struct TWindow {
    enum class Kind { Index, Query, Polynomial };
    Kind kind = Kind::Index;
    int32_t first = 0;
    int32_t order = 0;
    bool flat = false;  // the window held equal axis values
};

// Plan for q on the axis (n >= 1 points): the nearer end value outside the
// axis, the window's Lagrange polynomial inside. A window with equal axis
// values falls back to the straight line through the distinct points that
// bracket q.
inline TWindow Plan(const double *axis, int32_t n, double q)
{
    TWindow w;
    const double e = DirectionSign(axis, n);
    if (n < 2 || e * (axis[0] - q) > 0)
        return w;
    if (e * (q - axis[n - 1]) > 0) {
        w.first = n - 1;
        return w;
    }
    ChooseWindow(axis, n, q, e, w.first, w.order);
    w.kind = TWindow::Kind::Polynomial;
    if (!WindowHasEqualPoints(axis, w.first, w.order))
        return w;
    w.flat = true;
    const int32_t k = DistinctSegment(axis, n, q);
    if (k < 0) {
        // q is NaN (passed through) or every axis value equals q.
        w.kind = q != q ? TWindow::Kind::Query : TWindow::Kind::Index;
        w.first = 0;
        return w;
    }
    w.first = k;
    w.order = 2;
    return w;
}

// Value at q by a plan made for q on this axis.
template <class Value>
double Apply(const TWindow &w, const double *axis, double q, Value &&f)
{
    switch (w.kind) {
    case TWindow::Kind::Index: return f(w.first);
    case TWindow::Kind::Query: return q;
    case TWindow::Kind::Polynomial: break;
    }
    return Evaluate(axis, w.first, w.order, q, f);
}

// Value at q on the axis; flat (if given) reports a window with equal axis
// values.
template <class Value>
double Lookup(const double *axis, int32_t n, double q, Value &&f, bool *flat = nullptr)
{
    const TWindow w = Plan(axis, n, q);
    if (flat)
        *flat = w.flat;
    return Apply(w, axis, q, f);
}

} // namespace quendal::lagrange
