#include "engine/temp_diff.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/bracket_step.h"

namespace tw {

namespace {

// Steps allowed to find the NTU; ordinary states need fewer than 15.
constexpr int kMaxSteps = 200;

// Steps of the secant on NTU x F(NTU) before the bracketed search takes over.
constexpr int kMaxClosedFormSteps = 10;

// Pass correction factor F of the effective NTU x F (R = capacity ratio).
double PassFactor(double ntu, double R, double passes)
{
    const double y = std::sqrt(R) * ntu / passes;
    const double g = std::pow(1 + 0.63 * y * y, -0.24);
    const double h = y <= 2 ? std::pow(1 + 0.9 * y * y, -0.15)
                            : std::sqrt(std::numbers::pi * y) / (y - 0.0625) - 1 / y;
    return (passes - 1) * g / passes + h / passes;
}

// Effectiveness of the coil at a given NTU (R = capacity ratio).
double Effectiveness(double ntu, double R, bool balanced, double passes)
{
    const double nf = ntu * PassFactor(ntu, R, passes);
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
    const double ntu = NTUOFEFFECTIVENESS(P, d2 / d1, passes);
    return std::isnan(ntu) ? IMPOSSIBLETEMPDIFF : P / ntu * theta;
}

}  // namespace

double NTUOFEFFECTIVENESS(double P, double R, double PASSES, int *EVALUATIONS)
{
    // Near R = 1 the general formula cancels out; use the balanced one.
    const bool balanced = std::fabs(R - 1) < 1e-9;
    if (balanced)
        R = 1;
    int evaluations = 0;
    auto effectiveness = [&](double ntu) {
        ++evaluations;
        if (EVALUATIONS)
            *EVALUATIONS = evaluations;
        return Effectiveness(ntu, R, balanced, PASSES);
    };

    // The effectiveness is a function of x = NTU x F(NTU) alone, so x follows
    // from P in closed form; NTU then solves NTU x F(NTU) = x, from the fixed
    // point x / F(x) on by secant steps. The residual in x bounds the one in
    // P (dP/dx <= 1).
    {
        double x = std::numeric_limits<double>::quiet_NaN();
        if (balanced) {
            if (P < 1)
                x = P / (1 - P);
        } else {
            const double q = (1 - P) / (1 - R * P);
            if (q > 0)
                x = std::log(q) / (R - 1);
        }
        if (std::isfinite(x) && x > 0) {
            auto residual = [&](double ntu) {
                ++evaluations;
                if (EVALUATIONS)
                    *EVALUATIONS = evaluations;
                return ntu * PassFactor(ntu, R, PASSES) - x;
            };
            double n0 = x;
            double h0 = residual(n0);
            double n1 = x / (h0 / x + 1);  // x / F(x)
            for (int step = 0; step < kMaxClosedFormSteps && std::isfinite(n1) && n1 > 0; ++step) {
                const double h1 = residual(n1);
                if (!std::isfinite(h1))
                    break;
                if (std::fabs(h1) <= 1e-11)
                    return n1;
                if (h1 == h0)
                    break;
                const double n2 = n1 - h1 * (n1 - n0) / (h1 - h0);
                // The secant converges faster than linearly: a step this
                // small leaves n2 far closer than the step itself, so it
                // needs no further evaluation.
                if (std::isfinite(n2) && n2 > 0 && std::fabs(n2 - n1) <= 1e-10 * n1)
                    return n2;
                n0 = n1;
                h0 = h1;
                n1 = n2;
            }
        }
    }

    // Bracket the NTU whose effectiveness is P by doubling, then close in by
    // regula falsi.
    TBracketStep bracket;
    bracket.Add(0.0, -P);  // effectiveness 0 at NTU 0
    double ntu = 0.5;
    for (int step = 0; step < kMaxSteps; ++step) {
        const double p = effectiveness(ntu);
        if (!std::isfinite(p))
            return std::numeric_limits<double>::quiet_NaN();
        const double f = p - P;
        // Within 1e-6 of P is the coil's tolerance; regula falsi gets to
        // 1e-9 for less than one more evaluation, and so the mean
        // difference does not hang on where in that band the search stops
        // (a starved heating block's own iteration is that sensitive).
        if (std::fabs(f) < 1e-9)
            return ntu;
        bracket.Add(ntu, f);
        ntu = bracket.Holds() ? bracket.Next() : ntu * 2;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double GETLOGTEMPDIFF(double LUFTTEIN, double LUFTTAUS, double MEDEIN, double MEDAUS,
                      int32_t /*ROHRREIHEN*/, double ROHREPROKREIS)
{
    if (LUFTTEIN < MEDEIN)
        return MeanDifference(MEDEIN - MEDAUS, LUFTTAUS - LUFTTEIN, MEDEIN - LUFTTEIN,
                              ROHREPROKREIS);
    return MeanDifference(MEDAUS - MEDEIN, LUFTTEIN - LUFTTAUS, LUFTTEIN - MEDEIN,
                          ROHREPROKREIS);
}

double GETTEMPDIFF(const TEingabeDaten &EINGABE, int32_t ROHRREIHEN, double ROHREPROKREIS,
                   double TLAR)
{
    return GETTEMPDIFF(EINGABE, ROHRREIHEN, ROHREPROKREIS, TLAR, EINGABE.MEDOFF);
}

double GETTEMPDIFF(const TEingabeDaten &EINGABE, int32_t /*ROHRREIHEN*/, double ROHREPROKREIS,
                   double TLAR, double MEDOFF)
{
    const double tIn = EINGABE.AIRTON;
    const double mIn = EINGABE.MEDON;
    const double mOut = MEDOFF;
    if (tIn < mIn)
        return MeanDifference(mIn - mOut, TLAR - tIn, mIn - tIn, ROHREPROKREIS);
    const double d1 = EINGABE.MEDITYPE == "ED" ? mOut : mOut - mIn;
    return MeanDifference(d1, tIn - TLAR, tIn - mIn, ROHREPROKREIS);
}

}  // namespace tw

