/*
 * Solves a coil's row blocks by marching the air through them from block 1 while the chain solver
 * corrects the medium inlets. Each sweep overwrites C, MISMATCH and LASTX through the lambda's
 * references, so after a solved chain they describe its last sweep. Those inlets then go into
 * CTX.CHAINSTARTS under KEY and give the next chain of that coil its start.
 */
#include "engine/chain_march.h"

#include <cmath>

#include "engine/heater.h"
#include "engine/numtext.h"
#include "engine/stoppoll.h"

namespace tw {

TChainOutcome CHAINCOIL(const TMarchContext &CTX, TEingabeDaten W, const std::vector<int32_t> &ROWS,
                        double AIRTON, double AIRFON, double OUTLET, const std::string &INFOTX,
                        const TChainBlockSolve &SOLVEBLOCK, TChainCoil &C,
                        const TEingabeDaten *KEY)
{
    const double MEDON = W.MEDON;
    const double AIRVOLUME = W.AIRVOLUME;
    double MISMATCH = 0.0;
    TCoilData BLK;
    C.R.assign(ROWS.size() + 1, TEMPCALCDATA{});
    // A coil's temperatures move nearly in proportion to its inlet
    // difference: the last chain's block inlets are kept as shares of it.
    const double SPAN = MEDON - AIRTON;
    // The shares are divided by SPAN, so a chain whose medium and air enter almost equally warm
    // neither uses nor stores them.
    const bool SCALES = KEY && std::fabs(SPAN) > 1e-6;
    std::vector<double> START = CHAINSTART(ROWS, OUTLET, MEDON);
    if (SCALES) {
        // Stored shares serve only for the same number of blocks; otherwise the straight start
        // stays. With MEDON 50, AIRTON 10 and a share of -0.3, a block starts at 50 - 0.3 * 40 =
        // 38 degC.
        const auto last = CTX.CHAINSTARTS.find(KEY);
        if (last != CTX.CHAINSTARTS.end() && last->second.size() == START.size())
            for (std::size_t b = 0; b + 1 < START.size(); ++b)
                START[b] = MEDON + last->second[b] * SPAN;
    }
    std::vector<double> LASTX;  // the inlets of the last sweep made
    const TChainSweep SWEEP = [&](const std::vector<double> &X, std::vector<TBlockPoint> &P) {
        LASTX = X;
        double AT = AIRTON;
        double AF = AIRFON;
        // W is shared by all sweeps, and an earlier one leaves the last block's outlet volume in
        // it, so each sweep returns to the coil's inlet volume.
        W.AIRVOLUME = AIRVOLUME;
        C.TOTPWR = 0.0;
        C.LOWESTTOBFLAECH = 9999.0;
        int32_t CURRENTROWS = 0;
        for (std::size_t b = 0; b < X.size(); ++b) {
            if (ZEITWACHE(CTX))
                return TChainOutcome::Stopped;
            CURRENTROWS += ROWS[b];
            W.NUMROWS = ROWS[b];
            W.MEDON = X[b];
            W.AIRTON = AT;
            W.AIRFON = AF;
            W.MEDON1 = W.MEDON2 = W.MEDON3 = 0.0;
            W.MEDOFF1 = W.MEDOFF2 = W.MEDOFF3 = 0.0;
            W.FINSPACE = ACFINSPACE2(CURRENTROWS, W.ROWNUM1, W.ROWNUM2, W.ROWNUM3, W.FINSPACE1,
                                     W.FINSPACE2, W.FINSPACE3);
            ++CTX.COUNTERS.BLOCKSOLVES;
            const bool usable = SOLVEBLOCK(W, CURRENTROWS, BLK);
            // Tested before usable, so that a stop inside the block solver is not reported as a
            // failed block.
            if (CTX.BERECHNUNGSTOP)
                return TChainOutcome::Stopped;
            if (!usable)
                return TChainOutcome::Failed;
            C.R[b + 1] = BLOCKVALUES(W, BLK);
            if (BLK.TOBFLAECH < C.LOWESTTOBFLAECH)
                C.LOWESTTOBFLAECH = BLK.TOBFLAECH;
            P[b] = {X[b], BLK.MEDAUS, AT, BLK.LUFTTEMPAUS};
            C.TOTPWR += BLK.LEISTUNG;
            AT = BLK.LUFTTEMPAUS;
            AF = BLK.LUFTFEUCHTEAUS;
            W.AIRVOLUME = BLK.AIRVOLOUT;
        }
        C.AIRTOFF = AT;
        C.AIRFOFF = AF;
        MISMATCH = CHAINMISMATCH(P);
        CTX.Progress(INFOTX + SRUNDEN(MISMATCH, 3, 3, CTX.DEZITRENN), true);
        return TChainOutcome::Solved;
    };
    const TChainOutcome out = SOLVEBLOCKCHAIN(START, CHAINTOLERANCE, SWEEP);
    if (out == TChainOutcome::Solved && SCALES) {
        std::vector<double> &shares = CTX.CHAINSTARTS[KEY];
        shares.resize(LASTX.size());
        // The last share is 0, since the last block's inlet is MEDON itself.
        for (std::size_t b = 0; b < LASTX.size(); ++b)
            shares[b] = (LASTX[b] - MEDON) / SPAN;
    }
    if (out == TChainOutcome::Solved)
        CTX.PRMESS = INFOTX + SRUNDEN(MISMATCH, 3, 3, CTX.DEZITRENN) + " [" + SRUNDEN(MEDON, 2, 2, CTX.DEZITRENN) +
                   " -> " + SRUNDEN(C.R[1].MEDOFF, 2, 2, CTX.DEZITRENN) + "]";
    return out;
}

}  // namespace tw
