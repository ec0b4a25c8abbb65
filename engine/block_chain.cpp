#include "engine/block_chain.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace tw {

double CHAINMISMATCH(const std::vector<TBlockPoint> &P)
{
    double worst = 0.0;
    for (std::size_t b = 0; b + 1 < P.size(); ++b) {
        const double d = std::fabs(P[b + 1].O - P[b].X);
        if (!(d <= worst))
            worst = d;  // a NaN wins too
    }
    return worst;
}

bool CHAINNEWTONSTEP(const std::vector<TBlockPoint> &P, std::vector<double> &X)
{
    const std::size_t n = P.size();
    if (n < 2)
        return true;
    const std::size_t m = n - 1;
    // Changes of each block's air inlet and medium outlet as linear forms in
    // the changes of the unknown inlets: dO = (1 - em) dX + em dTA and
    // dTOUT = ea dX + (1 - ea) dTA, em and ea the block's effectiveness on
    // the medium and the air side.
    std::vector<double> dTA(m, 0.0), dO(m, 0.0);
    std::vector<double> J(m * m, 0.0), rhs(m, 0.0);
    for (std::size_t b = 0; b < n; ++b) {
        const double D = P[b].X - P[b].TA;
        if (!(std::fabs(D) > 1e-9))
            return false;
        const double em = (P[b].X - P[b].O) / D;
        const double ea = (P[b].TOUT - P[b].TA) / D;
        for (std::size_t j = 0; j < m; ++j) {
            const double dX = j == b ? 1.0 : 0.0;
            dO[j] = (1.0 - em) * dX + em * dTA[j];
            dTA[j] = ea * dX + (1.0 - ea) * dTA[j];
        }
        if (b >= 1) {
            // Block b must deliver what block b - 1 takes in.
            const std::size_t r = b - 1;
            for (std::size_t j = 0; j < m; ++j)
                J[r * m + j] = dO[j] - (j == r ? 1.0 : 0.0);
            rhs[r] = P[r].X - P[b].O;
        }
    }
    // Gaussian elimination with partial pivoting.
    for (std::size_t c = 0; c < m; ++c) {
        std::size_t piv = c;
        for (std::size_t r = c + 1; r < m; ++r)
            if (std::fabs(J[r * m + c]) > std::fabs(J[piv * m + c]))
                piv = r;
        if (!(std::fabs(J[piv * m + c]) > 1e-12))
            return false;
        if (piv != c) {
            for (std::size_t j = 0; j < m; ++j)
                std::swap(J[c * m + j], J[piv * m + j]);
            std::swap(rhs[c], rhs[piv]);
        }
        for (std::size_t r = c + 1; r < m; ++r) {
            const double f = J[r * m + c] / J[c * m + c];
            if (f == 0.0)
                continue;
            for (std::size_t j = c; j < m; ++j)
                J[r * m + j] -= f * J[c * m + j];
            rhs[r] -= f * rhs[c];
        }
    }
    std::vector<double> dx(m, 0.0);
    for (std::size_t c = m; c-- > 0;) {
        double s = rhs[c];
        for (std::size_t j = c + 1; j < m; ++j)
            s -= J[c * m + j] * dx[j];
        dx[c] = s / J[c * m + c];
        if (!std::isfinite(dx[c]))
            return false;
    }
    for (std::size_t b = 0; b < m; ++b)
        X[b] = P[b].X + dx[b];
    return true;
}

namespace {

// Each block changes the medium and the air by at most their inlet
// difference; anything else is no physical block to build a step on.
bool PHYSICAL(const std::vector<TBlockPoint> &P)
{
    for (const TBlockPoint &b : P) {
        const double D = b.X - b.TA;
        const double em = (b.X - b.O) / D;
        const double ea = (b.TOUT - b.TA) / D;
        if (!(em >= -1e-9 && em <= 1 + 1e-9 && ea >= -1e-9 && ea <= 1 + 1e-9))
            return false;
    }
    return true;
}

}  // namespace

bool CHAINRESOLVED(const std::vector<TBlockPoint> &P)
{
    if (P.empty())
        return true;
    const double change = std::fabs(P.back().X - P.front().O);
    return CHAINMISMATCH(P) <= CHAINBLOCKRESOLUTION * change;
}

TChainOutcome SOLVEBLOCKCHAIN(std::vector<double> X, double TOL, const TChainSweep &SWEEP)
{
    std::vector<TBlockPoint> P(X.size());
    double best = std::numeric_limits<double>::infinity();
    std::vector<double> bestX;  // inlets of the best sweep, when it is resolved
    bool lastIsBest = false;
    int growing = 0;
    for (int sweep = 1; sweep <= MAXCHAINSWEEPS; ++sweep) {
        const TChainOutcome out = SWEEP(X, P);
        if (out != TChainOutcome::Solved)
            return out;
        if (!PHYSICAL(P))
            return TChainOutcome::Failed;
        const double worst = CHAINMISMATCH(P);
        if (!std::isfinite(worst))
            return TChainOutcome::Failed;
        if (worst <= TOL)
            return TChainOutcome::Solved;
        lastIsBest = worst < best;
        if (lastIsBest) {
            best = worst;
            growing = 0;
            bestX.clear();
            if (CHAINRESOLVED(P))
                bestX = X;
        } else if (++growing >= 2) {
            break;
        }
        if (sweep == MAXCHAINSWEEPS || !CHAINNEWTONSTEP(P, X))
            break;
    }
    // No step closes the chain further: its best sweep stands when the
    // blocks' own solutions cannot tell its mismatch apart from zero.
    if (bestX.empty())
        return TChainOutcome::Failed;
    if (lastIsBest)
        return TChainOutcome::Solved;
    const TChainOutcome out = SWEEP(bestX, P);
    if (out != TChainOutcome::Solved)
        return out;
    return PHYSICAL(P) && CHAINRESOLVED(P) ? TChainOutcome::Solved : TChainOutcome::Failed;
}

std::vector<double> CHAINSTART(const std::vector<int32_t> &BLOCKROWS, double OUTLET, double MEDON)
{
    double total = 0.0;
    for (int32_t r : BLOCKROWS)
        total += r;
    std::vector<double> X;
    X.reserve(BLOCKROWS.size());
    double cum = 0.0;
    for (int32_t r : BLOCKROWS) {
        cum += r;
        X.push_back(total > 0.0 ? OUTLET + (MEDON - OUTLET) * cum / total : MEDON);
    }
    if (!X.empty())
        X.back() = MEDON;
    return X;
}

}  // namespace tw
