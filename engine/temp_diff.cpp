#include "engine/temp_diff.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {

// Bisection steps allowed; ordinary states need fewer than 30.
constexpr int kMaxSteps = 200;

// Effectiveness of the coil at a given NTU (R = capacity ratio).
double Effectiveness(double ntu, double R, bool balanced, double passes)
{
    const double y = std::sqrt(R) * ntu / passes;
    const double g = std::pow(1 + 0.63 * y * y, -0.24);
    const double h = y <= 2 ? std::pow(1 + 0.9 * y * y, -0.15)
                            : std::sqrt(std::numbers::pi * y) / (y - 0.0625) - 1 / y;
    const double F = (passes - 1) * g / passes + h / passes;
    const double nf = ntu * F;
    if (balanced)
        return nf / (1 + nf);
    const double e = std::exp((R - 1) * nf);
    return (1 - e) / (1 - R * e);
}

// d1: medium temperature change, d2: air temperature change, theta: inlet
// temperature difference; all oriented so that a possible coil has them >= 0.
double MeanDifference(double d1, double d2, double theta, double ROHREPROKREIS)
{
    if (!std::isfinite(d1) || !std::isfinite(d2) || !std::isfinite(theta) ||
        std::isnan(ROHREPROKREIS))
        return IMPOSSIBLETEMPDIFF;
    const double passes = ROHREPROKREIS <= 0 ? 1.0 : ROHREPROKREIS;
    if (theta <= 0 || d1 > theta || d2 > theta || d1 < 0 || d2 < 0)
        return IMPOSSIBLETEMPDIFF;

    if (d1 == 0) {
        if (d2 == 0)
            return theta;  // nothing changes: the inlet difference holds throughout
        return (d1 - d2) / std::log((theta - d2) / (theta - d1));
    }

    const double P = d1 / theta;
    double R = d2 / d1;
    // Near R = 1 the general formula cancels out; use the balanced one.
    const bool balanced = std::fabs(R - 1) < 1e-9;
    if (balanced)
        R = 1;

    // Bracket the NTU whose effectiveness is P by doubling, then bisect.
    double ntu = 0.5;
    double lower = 0.0;
    double upper = 0.0;
    bool haveUpper = false;
    for (int step = 0; step < kMaxSteps; ++step) {
        const double p = Effectiveness(ntu, R, balanced, passes);
        if (!std::isfinite(p))
            return IMPOSSIBLETEMPDIFF;
        if (std::fabs(p - P) < 1e-6)
            return P / ntu * theta;
        if (p > P) {
            upper = ntu;
            haveUpper = true;
        } else {
            lower = ntu;
        }
        ntu = haveUpper ? (lower + upper) / 2 : ntu * 2;
    }
    return IMPOSSIBLETEMPDIFF;
}

}  // namespace

double GETLOGTEMPDIFF(double LUFTTEIN, double LUFTTAUS, double MEDEIN, double MEDAUS,
                      int32_t /*ROHRREIHEN*/, double ROHREPROKREIS)
{
    if (LUFTTEIN < MEDEIN)
        return MeanDifference(MEDEIN - MEDAUS, LUFTTAUS - LUFTTEIN, MEDEIN - LUFTTEIN,
                              ROHREPROKREIS);
    return MeanDifference(MEDAUS - MEDEIN, LUFTTEIN - LUFTTAUS, LUFTTEIN - MEDEIN,
                          ROHREPROKREIS);
}

double GETTEMPDIFF(const TEingabeDaten &EINGABE, int32_t /*ROHRREIHEN*/, double ROHREPROKREIS,
                   double TLAR)
{
    const double tIn = EINGABE.AIRTON;
    const double mIn = EINGABE.MEDON;
    const double mOut = EINGABE.MEDOFF;
    if (tIn < mIn)
        return MeanDifference(mIn - mOut, TLAR - tIn, mIn - tIn, ROHREPROKREIS);
    const double d1 = EINGABE.MEDITYPE == "ED" ? mOut : mOut - mIn;
    return MeanDifference(d1, tIn - TLAR, tIn - mIn, ROHREPROKREIS);
}

}  // namespace tw

