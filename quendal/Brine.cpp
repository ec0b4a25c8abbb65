#include "quendal/Brine.h"

#include <cmath>

namespace quendal {

uint16_t TBrine::CheckLimits(double T, double x) const
{
    // Each comparison is written so that a NaN fails it.
    if (!(x >= XMin) || !(x <= XMax) || !(T <= TMax))
        return kOutsideLimits;
    // Without a freezing curve there is no lower temperature limit.
    if (FreezeCurve.Count() == 0)
        return kWithinLimits;
    if (!(T >= TFreez(T, x)))
        return kOutsideLimits;
    if (!(x >= Konz(T)))
        return kOutsideLimits;
    return kWithinLimits;
}

double TBrine::GridValue(const TInterpol2D &table, double T, double x) const
{
    if (CheckLimits(T, x) == kOutsideLimits)
        return kOutOfRange;
    if (table.CountX() == 0 || table.CountY() == 0)
        return kNoData;
    double z = 0;
    int32_t err = 0;
    table.GetZ(T, x, z, err);
    return err != 0 ? kNoData : z;
}

double TBrine::Rho(double T, double x) const { return GridValue(RhoTable, T, x); }
double TBrine::Cp(double T, double x) const { return GridValue(CpTable, T, x); }
double TBrine::Lambda(double T, double x) const { return GridValue(LambdaTable, T, x); }
double TBrine::Nue(double T, double x) const { return GridValue(NueTable, T, x); }
double TBrine::Pb(double T, double x) const { return GridValue(PbTable, T, x); }

double TBrine::Vsp(double T, double x) const
{
    if (CheckLimits(T, x) == kOutsideLimits)
        return kOutOfRange;
    const double r = Rho(T, x);
    return r > 0 ? 1.0 / r : kNoData;
}

double TBrine::Eta(double T, double x) const
{
    if (CheckLimits(T, x) == kOutsideLimits)
        return kOutOfRange;
    const double n = Nue(T, x);
    const double r = Rho(T, x);
    return (n > 0 && r > 0) ? n * r : kNoData;
}

double TBrine::ATemp(double T, double x) const
{
    if (CheckLimits(T, x) == kOutsideLimits)
        return kOutOfRange;
    const double r = Rho(T, x);
    const double l = Lambda(T, x);
    const double c = Cp(T, x);
    return (r > 0 && l > 0 && c > 0) ? l / (r * c) : kNoData;
}

double TBrine::Pra(double T, double x) const
{
    if (CheckLimits(T, x) == kOutsideLimits)
        return kOutOfRange;
    const double e = Eta(T, x);
    const double l = Lambda(T, x);
    const double c = Cp(T, x);
    return (e > 0 && l > 0 && c > 0) ? (e * c) / l : kNoData;
}

double TBrine::KBeta(double T, double x) const
{
    if (CheckLimits(T, x) == kOutsideLimits)
        return kOutOfRange;
    double c = Rho(T - 0.5, x);
    double d = Rho(T + 0.5, x);
    // At a limit one side is taken at T itself; the divisor stays 1 K.
    if (c < 0)
        c = Rho(T, x);
    else if (d < 0)
        d = Rho(T, x);
    if (!(c > 0 && d > 0))
        return kNoData;
    const double s1 = 1.0 / c;
    const double s2 = 1.0 / d;
    return (s2 - s1) * 2.0 / (s1 + s2);
}

double TBrine::CurveValue(const TInterpol1D &curve, double x) const
{
    if (std::isnan(x) || x < XMin || x > XMax)
        return kOutOfRange;
    if (curve.Count() == 0)
        return kNoData;
    double y = 0;
    int32_t err = 0;
    curve.GetY(x, y, err);
    return err != 0 ? kNoData : y;
}

double TBrine::TFreez(double /*T*/, double x) const { return CurveValue(FreezeCurve, x); }
double TBrine::Tb(double /*T*/, double x) const { return CurveValue(BoilCurve, x); }

double TBrine::Konz(double T) const
{
    if (std::isnan(T) || T > TMax)
        return kOutOfRange;
    if (FreezeCurve.Count() == 0)
        return kNoData;
    double x = 0;
    int32_t err = 0;
    bool flat = false;
    FreezeCurve.GetX(T, x, err, flat);
    if (err != 0)
        return kNoData;
    return flat ? FlatStretchKonz(T) : x;
}

// The freezing curve repeats a temperature (Antifrogen N and L), so the
// inverse window holds equal temperatures. Take the stored segment with
// distinct end temperatures that contains T and return the smallest
// concentration in it whose forward freezing temperature is at or below T:
// then every concentration that CheckLimits lets pass its freezing test also
// passes the concentration test.
double TBrine::FlatStretchKonz(double T) const
{
    const auto &cx = FreezeCurve.X();
    const auto &ct = FreezeCurve.Y();
    int32_t k = -1;
    for (std::size_t i = 0; i + 1 < ct.size(); ++i) {
        const double a = ct[i], b = ct[i + 1];
        if (a != b && std::fmin(a, b) <= T && T <= std::fmax(a, b)) {
            k = static_cast<int32_t>(i);
            break;
        }
    }
    if (k < 0)
        return cx.front();
    const double lo = std::fmin(cx[static_cast<std::size_t>(k)], cx[static_cast<std::size_t>(k) + 1]);
    const double hi = std::fmax(cx[static_cast<std::size_t>(k)], cx[static_cast<std::size_t>(k) + 1]);
    const auto freezes = [this, T](double c) {
        double t = 0;
        int32_t err = 0;
        FreezeCurve.GetY(c, t, err);
        return t <= T;
    };
    // Scan from the low end for the first concentration that freezes at or
    // below T, then narrow the step before it down to adjacent doubles.
    constexpr int kSteps = 200;
    double below = lo; // last concentration known to freeze above T
    double at = hi;
    bool found = false;
    for (int s = 0; s <= kSteps; ++s) {
        const double c = s == kSteps ? hi : lo + (hi - lo) * s / kSteps;
        if (freezes(c)) {
            at = c;
            found = true;
            break;
        }
        below = c;
    }
    if (!found)
        return hi;
    if (at == lo)
        return lo;
    for (int it = 0; it < 200; ++it) {
        const double mid = below + (at - below) / 2;
        if (mid <= below || mid >= at)
            break;
        if (freezes(mid))
            at = mid;
        else
            below = mid;
    }
    return at;
}

} // namespace quendal
