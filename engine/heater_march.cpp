#include "engine/heater_march.h"

#include <array>
#include <cmath>

#include "engine/chain_march.h"
#include "engine/error_codes.h"
#include "engine/heater.h"
#include "engine/numtext.h"
#include "engine/secant_step.h"
#include "engine/sections.h"
#include "engine/stoppoll.h"

namespace tw {

namespace {

const char *const NOBALANCETEXT = "Impossible to find balanced media data";

// Sweeps before a coil counts as impossible to balance (the shooting step
// itself has no bound: the assumed outlet may fall without limit).
constexpr int MAXSWEEPS = 300;
// Steps of the x 0.99 reduction of the start step before the sweep is given up.
constexpr int MAXSTEPREDUCTIONS = 100000;

// Sums the blocks into the row sections of RULES.TARGET, in section order:
// the medium outlet of sections 2 and 3 is the inlet just written for the
// section before.
void WriteSections(const THeaterRules &RULES, const std::vector<int32_t> &ROWS,
                   const TBlockResults &TEMPRESULT)
{
    TEingabeDaten &E = *RULES.TARGET;
    E.PWR1 = 0.0;
    E.PWR2 = 0.0;
    E.PWR3 = 0.0;
    const int NSECT = RULES.NUMSPLITROW <= 0 ? 1 : (RULES.NUMSPLITROW > 3 ? 3 : RULES.NUMSPLITROW);
    int j = 0;
    for (int s = 1; s <= NSECT; ++s) {
        const TSectionFields &F = SECTIONS[s - 1];
        const int i = j + 1;
        const int last = SECTIONLASTBLOCK(ROWS, i, RULES.ROWNUM[s - 1]);
        if (last == 0) {
            // No blocks make up this section (no rows, or rows that do not
            // fall on block boundaries): no power and no k-value.
            E.*F.AIRPA = 0.0;
            E.*F.AIRPAFEUCHT = 0.0;
            E.*F.PWR = 0.0;
            E.*F.FLACHE = 0.0;
            E.*F.KWERT = 0.0;
            E.*F.KONDENSAT = 0.0;
            continue;
        }
        j = last;
        // Always all fields, condensate included: an entry copied from
        // another case's list (the drying case starts from the winter lists)
        // must not keep that case's condensate on a heating section.
        WRITESECTIONBLOCKS(E, s, TEMPRESULT, i, j);
        if (RULES.WORECOVERY)
            E.TOBFLAECH = 0.0;
    }
}

// Correction of the assumed coil outlet when a block's medium inlet would
// have to exceed the warm side's air.
double OverheatCorrection(const TModel &M, double TMEDOFF)
{
    return TMEDOFF - 1.0 < M.AIRMAXTEMP ? 1.0 : (TMEDOFF - M.AIRMINTEMP) * 0.25;
}

void Progress(TModel &M, const std::string &text, bool repaint)
{
    M.FStartUp.PrMess = text;
    if (repaint)
        M.Host->ProgressChanged();
}


}  // namespace

void HEATERMARCH(TModel &M, TEingabeDaten W, const std::vector<int32_t> &SUBCOILROWS,
                 const THeaterRules &RULES, const std::string &INFOTX, TCoilData &RESULT,
                 const THeaterBlockSolver &SOLVER)
{
    ++M.COUNTERS.COILEVALS;
    RESULT.FEHLER = 0;
    double RTOL = M.SUBCOILTOLERANCE;
    double MKORREKTUR = 0.0;

    const double TOTAIRTON = RULES.AIRTON;
    const double TOTAIRFON = RULES.AIRFON;
    double AIRTON = TOTAIRTON;
    double AIRFON = TOTAIRFON;

    const double MEDON = W.MEDON;
    double TMEDON = MEDON;
    double TMEDOFF = W.MEDOFF;
    double TEMPROWSTEP = (MEDON - W.MEDOFF) / W.NUMROWS;
    if (RULES.DRYSTART) {
        TEMPROWSTEP = (MEDON - TOTAIRTON) / W.NUMROWS;
        if (W.MEDOFF < TOTAIRTON)
            TMEDOFF = TOTAIRTON + 0.01;
    }
    double TOTMEDOFF = TMEDOFF;
    const double STAIRVOLUME = W.AIRVOLUME;

    bool TCOILOK = false;
    double PREVDIFF = 9999.0;
    double TEMPSTEP = 10.0;
    double RTOLFAK = 1.0;
    M.FAKTORFLACHRES = ADAPTFLACHRES(
        W.COILGEOMETRY, static_cast<int32_t>(std::trunc(std::trunc(W.NUMROWS * 100.0 + 0.5) / 100.0)));

    const int NB = static_cast<int>(SUBCOILROWS.size());
    if (NB > MAXSUBCOILS) {
        RESULT.FEHLER = MARCH_BLOCKUNSETTLED;
        return;
    }
    auto rows = [&](int k) { return SUBCOILROWS[static_cast<std::size_t>(k - 1)]; };

    const THeaterBlockSolver &SOLVE =
        SOLVER ? SOLVER : THeaterBlockSolver(BERECHNENERHITZERWASSER);

    if (NB > 0 && M.ROWBLOCKCHAIN) {
        // The assumed outlet lies between the air inlet and the medium inlet.
        const double OUTLET = W.MEDOFF > TOTAIRTON && W.MEDOFF < MEDON
                                  ? W.MEDOFF
                                  : TOTAIRTON + 0.5 * (MEDON - TOTAIRTON);
        // A medium inlet above the warm side's air, or an outlet above
        // 95 degC, is never a balanced block of the march either.
        const TChainBlockSolve BLOCK = [&](TEingabeDaten &B, int32_t CURRENTROWS, TCoilData &OUT) {
            SOLVE(M, true, B, CURRENTROWS, OUT);
            return OUT.FEHLER == 0 && std::isfinite(OUT.MEDAUS) && std::isfinite(OUT.LUFTTEMPAUS) &&
                   std::isfinite(OUT.LEISTUNG) && B.MEDON <= M.AIRMAXTEMP && OUT.MEDAUS <= 95.0;
        };
        TChainCoil C;
        switch (CHAINCOIL(M, W, SUBCOILROWS, TOTAIRTON, TOTAIRFON, OUTLET, INFOTX, BLOCK, C, RULES.TARGET)) {
        case TChainOutcome::Solved:
            ACCEPTCOIL(RESULT, C.AIRTOFF, C.AIRFOFF, C.TOTPWR, MEDON, C.R[1].MEDOFF, W.QMEDIUM);
            WriteSections(RULES, SUBCOILROWS, C.R);
            return;
        case TChainOutcome::Stopped:
            return;
        case TChainOutcome::Failed:
            break;  // march block by block
        }
    }

    auto noBalance = [&] {
        RULES.FAILENTRY->FEHLER = HEATER_NOBALANCE;
        RULES.FAILENTRY->FEHLERTEXT = NOBALANCETEXT;
        RESULT.FEHLER = HEATER_NOBALANCE;
    };

    // The lower limit of a sweep's start value of the assumed outlet.
    auto LimitStart = [&] {
        switch (RULES.LIMIT) {
        case THeaterRules::TLimit::Norm:
            if (TMEDOFF < 5.0)
                TMEDOFF = 5.1;
            break;
        case THeaterRules::TLimit::AboveInlet05:
            if (TOTAIRTON > TMEDOFF)
                TMEDOFF = TOTAIRTON + 0.5;
            break;
        case THeaterRules::TLimit::AboveInlet01:
            if (TOTAIRTON > TMEDOFF)
                TMEDOFF = TOTAIRTON + 0.1;
            break;
        case THeaterRules::TLimit::LastBlockInlet:
            if (TMEDOFF < TOTAIRTON)
                TMEDOFF = W.AIRTON - 0.1;
            break;
        }
    };


    TBlockResults TEMPRESULT(SUBCOILROWS.size() + 1);
    TCoilData BLK;  // kept across attempts: a failed attempt leaves old values
    double TOTPWR = 0.0;
    double GESMEDOFF = 0.0;
    int SWEEPS = 0;
    // Secant steps: a block's medium inlet against its outlet mismatch, and
    // the assumed coil outlet against the coil's inlet mismatch.
    TSecantStep BLOCKSTEP;
    TSecantStep SHOT;
    // The last sweep that ended in an overheat correction: its assumed
    // outlet, start inlet, row step and the inlet that overheated.
    std::array<double, 4> OVERHEATSWEEP{NAN, NAN, NAN, NAN};

    while (!TCOILOK) {
        RTOL = M.SUBCOILTOLERANCE;
        if (ZEITWACHE(M))
            return;
        if (++SWEEPS > MAXSWEEPS) {
            noBalance();
            return;
        }
        W.AIRTON = AIRTON;
        W.AIRFON = AIRFON;
        W.AIRVOLUME = STAIRVOLUME;
        TOTPWR = 0.0;
        const double SWEEPOUTLET = TMEDOFF;  // the assumed outlet this sweep works to
        const double SWEEPSTART = TMEDON, SWEEPROWSTEP = TEMPROWSTEP;

        int32_t CURRENTROWS = 0;
        for (int k = 1; k <= NB; ++k) {
            bool PCOILOK = false;
            W.NUMROWS = rows(k);
            W.MEDON = TMEDON;
            int VERSUCH = 0;
            BLOCKSTEP.Reset();
            bool SECANTON = true;     // secant steps allowed in this block
            bool SECANTTRIED = false; // the inlet tried now came from the secant
            double GOODTMEDON = TMEDON, GOODWDIFF = 0.0;
            // The damped step: a quarter of the mismatch, kept above the
            // block's air inlet.
            auto DampedStep = [&](double WD) {
                WD = WD * 0.25;
                if (TMEDON + WD < AIRTON) {
                    if (TMEDON <= AIRTON) {
                        // Halving cannot lift an inlet already at or below
                        // the air: restart just above it.
                        WD = 0.0;
                        TMEDON = AIRTON + 0.3;
                    } else {
                        do
                            WD = WD / 2.0;
                        while (!(TMEDON + WD > AIRTON));
                    }
                }
                TMEDON = TMEDON + WD;
            };
            CURRENTROWS += rows(k);
            while (!PCOILOK) {
                if (ZEITWACHE(M))
                    return;
                ++VERSUCH;
                W.AIRTON = AIRTON;
                W.AIRFON = AIRFON;
                W.MEDON1 = W.MEDON2 = W.MEDON3 = 0.0;
                W.MEDOFF1 = W.MEDOFF2 = W.MEDOFF3 = 0.0;
                W.FINSPACE = ACFINSPACE2(CURRENTROWS, W.ROWNUM1, W.ROWNUM2, W.ROWNUM3, W.FINSPACE1,
                                         W.FINSPACE2, W.FINSPACE3);
                ++M.COUNTERS.BLOCKSOLVES;
                SOLVE(M, true, W, CURRENTROWS, BLK);
                if (M.BERECHNUNGSTOP)
                    return;  // stopped inside the solver

                TEMPRESULT[static_cast<std::size_t>(k)] = BLOCKVALUES(W, BLK);

                // A failed attempt holds stale values: never balance on it,
                // only count it towards the widening of the tolerance.
                const bool FAILED = BLK.FEHLER != 0 || !std::isfinite(BLK.MEDAUS);
                const double WMEDOFF = BLK.MEDAUS;
                double WDIFF = TMEDOFF - WMEDOFF;
                if (!FAILED)
                    Progress(M, INFOTX + SRUNDEN(WDIFF, 3, 3, M.DEZITRENN), true);

                if (FAILED || std::fabs(WDIFF) > RTOL) {
                    double SECANT = 0.0;
                    if (!FAILED) {
                        BLOCKSTEP.Add(TMEDON, WDIFF);
                        GOODTMEDON = TMEDON;
                        GOODWDIFF = WDIFF;
                        SECANTTRIED = SECANTON && BLOCKSTEP.Next(SECANT) && SECANT > AIRTON;
                        if (SECANTTRIED)
                            TMEDON = SECANT;
                        else
                            DampedStep(WDIFF);
                        W.MEDON = TMEDON;
                    } else if (SECANTTRIED) {
                        // The secant led where the solver fails: back to the
                        // last inlet it computed and the damped step from
                        // there, with no more secant steps in this block.
                        SECANTON = SECANTTRIED = false;
                        TMEDON = GOODTMEDON;
                        DampedStep(GOODWDIFF);
                        W.MEDON = TMEDON;
                    } else {
                        // Failed with nothing to change: every retry is the
                        // same solve and fails the same way through each
                        // widening of the tolerance, so give up at once, as
                        // those retries would.
                        RESULT.FEHLER = MARCH_BLOCKUNSETTLED;
                        return;
                    }
                    if (VERSUCH > 20) {
                        RTOL = RTOL + 0.02;
                        VERSUCH = 0;
                        if (RTOL > 1.0) {
                            RESULT.FEHLER = MARCH_BLOCKUNSETTLED;
                            return;
                        }
                    }
                    if (!FAILED && WMEDOFF > 95.0) {
                        MKORREKTUR = 1.0;
                        PCOILOK = true;
                    }
                    continue;
                }

                MKORREKTUR = 0.0;
                if (TMEDON > M.AIRMAXTEMP) {
                    MKORREKTUR = OverheatCorrection(M, TMEDOFF);
                    PCOILOK = true;
                    continue;
                }
                if (k == 1)
                    GESMEDOFF = WMEDOFF;
                TOTPWR = TOTPWR + BLK.LEISTUNG;
                TMEDOFF = TMEDON;
                if (k < NB) {
                    // Keep the next block's start inlet below the warm air;
                    // the reduced step stays for all later blocks and sweeps.
                    int reductions = 0;
                    bool abandon = TMEDOFF >= M.AIRMAXTEMP;
                    while (!abandon && rows(k + 1) * TEMPROWSTEP + TMEDOFF >= M.AIRMAXTEMP) {
                        TEMPROWSTEP = TEMPROWSTEP * 0.99;
                        abandon = ++reductions > MAXSTEPREDUCTIONS;
                    }
                    if (abandon) {
                        MKORREKTUR = OverheatCorrection(M, TMEDOFF);
                        PCOILOK = true;
                        continue;
                    }
                    TMEDON = rows(k + 1) * TEMPROWSTEP + TMEDOFF;
                }
                if (TMEDON < AIRTON)
                    TMEDON = AIRTON + 0.3;
                AIRTON = BLK.LUFTTEMPAUS;
                AIRFON = BLK.LUFTFEUCHTEAUS;
                W.AIRVOLUME = BLK.AIRVOLOUT;
                PCOILOK = true;
            }
            if (MKORREKTUR != 0.0)
                break;
        }

        // Evaluate the sweep.
        if (MKORREKTUR != 0.0) {
            // A sweep that repeats the last overheated one from the same
            // start is followed by the same sweep again and again: the
            // correction below is undone by the limit of the start value
            // (an outlet held at its lower limit), so no sweep can balance.
            const std::array<double, 4> SWEEP{SWEEPOUTLET, SWEEPSTART, SWEEPROWSTEP, TMEDON};
            if (SWEEP == OVERHEATSWEEP) {
                noBalance();
                return;
            }
            OVERHEATSWEEP = SWEEP;
            TOTMEDOFF = TOTMEDOFF - MKORREKTUR;
            TMEDOFF = TOTMEDOFF;
            // Lowered below the air, the outlet could never be met by block
            // 1: the start value is limited as after a shot.
            LimitStart();
            SHOT.Reset();  // no mismatch from this sweep; start the secant afresh
        } else {
            const double WDIFF = MEDON - TMEDON;
            Progress(M,
                     INFOTX + SRUNDEN(WDIFF, 3, 3, M.DEZITRENN) + " [" + SRUNDEN(MEDON, 2, 2, M.DEZITRENN) + " -> " +
                         SRUNDEN(TMEDOFF, 2, 2, M.DEZITRENN) + "]",
                     false);
            const double MAXTOTCOILDIFF = RULES.FIXEDACCEPT >= 0.0 ? RULES.FIXEDACCEPT : RTOL * RTOLFAK;
            bool accept = std::fabs(WDIFF) <= MAXTOTCOILDIFF;
            if (!accept) {
                if (std::fabs(WDIFF) > PREVDIFF)
                    TEMPSTEP = TEMPSTEP * 2.0;
                else
                    PREVDIFF = std::fabs(WDIFF);
                if (TEMPSTEP > 100.0)
                    RTOLFAK = RTOLFAK * 1.2;
                if (RTOLFAK > 4.0) {
                    if (!(std::fabs(WDIFF) < 0.8)) {
                        noBalance();
                        return;
                    }
                    accept = true;
                }
            }
            if (accept) {
                ACCEPTCOIL(RESULT, AIRTON, AIRFON, TOTPWR, MEDON, GESMEDOFF, W.QMEDIUM);
                TCOILOK = true;
            } else {
                // Shoot: correct the assumed outlet by the secant of the last
                // two sweeps, or else by the damped mismatch; only the next
                // sweep's start value is limited.
                SHOT.Add(SWEEPOUTLET, WDIFF);
                double SECANT = 0.0;
                if (SHOT.Next(SECANT))
                    TOTMEDOFF = SECANT;
                else
                    TOTMEDOFF = TOTMEDOFF + WDIFF / TEMPSTEP;
                TMEDOFF = TOTMEDOFF;
                LimitStart();
            }
        }

        // Prepare the next sweep: its first block starts a margin above the
        // assumed outlet, kept below the warm side's air.
        AIRTON = TOTAIRTON;
        AIRFON = TOTAIRFON;
        bool NOMARGIN = false;
        if (!TCOILOK) {
            double TOTMKRR = 5.0;
            if (TMEDOFF + 5.0 > M.AIRMAXTEMP) {
                if (TMEDOFF >= M.AIRMAXTEMP) {
                    NOMARGIN = true;
                } else {
                    while (TMEDOFF + TOTMKRR >= M.AIRMAXTEMP)
                        TOTMKRR = TOTMKRR * 0.99;
                    if (TOTMKRR < RTOL)
                        NOMARGIN = true;
                    else
                        TMEDON = TMEDOFF + TOTMKRR;
                }
            } else {
                TMEDON = TMEDOFF + 5.0;
            }
        }
        if (ZEITWACHE(M))
            return;
        if (NOMARGIN) {
            noBalance();
            return;
        }
    }

    WriteSections(RULES, SUBCOILROWS, TEMPRESULT);
}

}  // namespace tw
