#include "engine/cooler_march.h"

#include <algorithm>
#include <cmath>

#include "engine/chain_march.h"
#include "engine/cooler.h"
#include "engine/error_codes.h"
#include "engine/heater.h"
#include "engine/numtext.h"
#include "engine/secant_step.h"
#include "engine/sections.h"
#include "engine/stoppoll.h"

namespace tw {

const char *const COOLERNOBALANCETEXT = "Impossible to find balanced media data";

namespace {

// Tries of one block before its tolerance widens by 0.02 K; beyond 1 K the
// block cannot be settled.
constexpr int MAXTRIES = 80;
// Steps of the bracket pass that moves the outlet estimate inside a limit.
constexpr int MAXBRACKETSTEPS = 10000;

constexpr double UNSETHIGH = 9999.0;
constexpr double UNSETLOW = -9999.0;

// The state that enters a section from the air side and the medium state that
// leaves it: a section without blocks passes both through unchanged.
struct TChain {
    double AIRT, AIRF, AIRVOL, MED;
};

// Sums the blocks into the row sections of RULES.TARGET, in section order:
// the medium outlet of sections 2 and 3 is the inlet just written for the
// section before.
void WriteSections(const TCoolerRules &RULES, const std::vector<int32_t> &ROWS,
                   const TBlockResults &TEMPRESULT, double LOWESTTOBFLAECH, TChain chain)
{
    TEingabeDaten &E = *RULES.TARGET;
    E.PWR1 = 0.0;
    E.PWR2 = 0.0;
    E.PWR3 = 0.0;
    const int NSECT = RULES.NUMSPLITROW > 3 ? 3 : RULES.NUMSPLITROW;
    int j = 0;
    for (int s = 1; s <= NSECT; ++s) {
        const TSectionFields &F = SECTIONS[s - 1];
        E.TOBFLAECH = LOWESTTOBFLAECH < 0.0 ? LOWESTTOBFLAECH : 0.0;
        const int i = j + 1;
        const int last = SECTIONLASTBLOCK(ROWS, i, RULES.ROWNUM[static_cast<std::size_t>(s - 1)]);
        const double MEDOFF = s == 1 ? 0.0 : (s == 2 ? E.MEDON1 : E.MEDON2);
        if (last == 0) {
            // No blocks make up this section: nothing transferred, air and
            // medium pass through as the neighbouring sections leave them.
            E.*F.AIRTON = chain.AIRT;
            E.*F.AIRFON = chain.AIRF;
            E.*F.AIRTOFF = chain.AIRT;
            E.*F.AIRFOFF = chain.AIRF;
            E.*F.AIRVOLOFF = chain.AIRVOL;
            E.*F.MEDOFF = s == 1 ? chain.MED : MEDOFF;
            E.*F.MEDON = E.*F.MEDOFF;
            E.*F.MEDSPEED = 0.0;
            E.*F.AIRPA = 0.0;
            E.*F.AIRPAFEUCHT = 0.0;
            E.*F.PWR = 0.0;
            E.*F.KONDENSAT = 0.0;
            E.*F.FLACHE = 0.0;
            E.*F.KWERT = 0.0;
            continue;
        }
        j = last;
        WRITESECTIONBLOCKS(E, s, TEMPRESULT, i, j);
        const TEMPCALCDATA &LAST = TEMPRESULT[static_cast<std::size_t>(j)];
        chain = {LAST.AIRTOFF, LAST.AIRFOFF, LAST.AIRVOLOFF, LAST.MEDON};
    }
}

void Progress(TModel &M, const std::string &text, bool repaint)
{
    M.FStartUp.PrMess = text;
    if (repaint)
        M.Host->ProgressChanged();
}

bool Finite(const TCoilData &B, double WDIFF)
{
    return std::isfinite(WDIFF) && std::isfinite(B.LEISTUNG) && std::isfinite(B.LUFTTEMPAUS) &&
           std::isfinite(B.LUFTFEUCHTEAUS) && std::isfinite(B.AIRVOLOUT);
}


}  // namespace

void COOLERMARCH(TModel &M, TEingabeDaten W, const std::vector<int32_t> &SUBCOILROWS,
                 const TCoolerRules &RULES, const std::string &INFOTX, TCoilData &RESULT,
                 const TCoolerBlockSolver &SOLVER)
{
    ++M.COUNTERS.COILEVALS;
    RESULT.FEHLER = 0;
    const int NB = static_cast<int>(SUBCOILROWS.size());
    if (NB < 1 || NB > MAXSUBCOILS) {
        RESULT.FEHLER = MARCH_BLOCKUNSETTLED;
        return;
    }
    auto rows = [&](int k) { return SUBCOILROWS[static_cast<std::size_t>(k - 1)]; };
    const TCoolerBlockSolver SOLVE = SOLVER ? SOLVER : TCoolerBlockSolver(BERECHNENKUEHLERWASSER);
    const std::string &DZ = M.DEZITRENN;
    // No block needs its medium colder than the cold side's air, nor colder
    // than the coil's own medium inlet: during the balance the loop may hand
    // a coil an inlet below the cold side's mean (or highest) air inlet, and
    // its blocks must then reach down to that inlet.
    const double COLDLIMIT = std::min(M.AIRMINTEMP, W.MEDON);

    // A coil handed a medium no colder than its air (its air enters below the
    // loop's low leg: unequal inlets on one side) cannot cool that air. It
    // passes air and medium through unchanged, rather than marching its
    // blocks to an inlet they can never meet, and lowering that inlet.
    if (!RULES.ADDENERGY && !RULES.DRY && !(W.MEDON < RULES.AIRTON)) {
        TCoilData IDLE;
        IDLE.LUFTTEMPAUS = RULES.AIRTON;
        IDLE.LUFTFEUCHTEAUS = RULES.AIRFON;
        IDLE.AIRVOLOUT = W.AIRVOLUME;
        IDLE.MEDAUS = W.MEDON;
        IDLE.LEISTUNG = 0.0;
        TEingabeDaten B = W;
        B.AIRTON = RULES.AIRTON;
        B.AIRFON = RULES.AIRFON;
        TBlockResults IDLEBLOCKS(static_cast<std::size_t>(NB) + 1);
        for (int k = 1; k <= NB; ++k)
            IDLEBLOCKS[static_cast<std::size_t>(k)] = BLOCKVALUES(B, IDLE);
        ACCEPTCOIL(RESULT, RULES.AIRTON, RULES.AIRFON, 0.0, W.MEDON, W.MEDON, W.QMEDIUM);
        WriteSections(RULES, SUBCOILROWS, IDLEBLOCKS, 0.0,
                      {RULES.AIRTON, RULES.AIRFON, W.AIRVOLUME, W.MEDON});
        return;
    }

    if (M.ROWBLOCKCHAIN) {
        // The assumed outlet lies between the medium inlet and the air inlet.
        const double OUTLET = W.MEDOFF > W.MEDON && W.MEDOFF < RULES.AIRTON
                                  ? W.MEDOFF
                                  : W.MEDON + 0.5 * (RULES.AIRTON - W.MEDON);
        // A block colder than that limit (outside the feed and drying cases)
        // is never a settled block of the march either.
        const TChainBlockSolve BLOCK = [&](TEingabeDaten &B, int32_t CURRENTROWS, TCoilData &OUT) {
            B.MEDOFF = 0.0;
            SOLVE(M, true, B, CURRENTROWS, RULES.MAXALFAAUSSEN, OUT);
            return OUT.FEHLER == 0 && Finite(OUT, OUT.MEDAUS) &&
                   (RULES.DRY || RULES.ADDENERGY || !(B.MEDON < COLDLIMIT));
        };
        TChainCoil C;
        switch (CHAINCOIL(M, W, SUBCOILROWS, RULES.AIRTON, RULES.AIRFON, OUTLET, INFOTX, BLOCK, C, RULES.TARGET)) {
        case TChainOutcome::Solved:
            ACCEPTCOIL(RESULT, C.AIRTOFF, C.AIRFOFF, C.TOTPWR, W.MEDON, C.R[1].MEDOFF, W.QMEDIUM);
            WriteSections(RULES, SUBCOILROWS, C.R, C.LOWESTTOBFLAECH,
                          {RULES.AIRTON, RULES.AIRFON, W.AIRVOLUME, C.R[1].MEDOFF});
            return;
        case TChainOutcome::Stopped:
            return;
        case TChainOutcome::Failed:
            break;  // march block by block
        }
    }

    const double COILAIRTON = RULES.AIRTON;
    const double COILAIRFON = RULES.AIRFON;
    const double COILVOLUME = W.AIRVOLUME;
    double MEDON = W.MEDON;
    const double MEDONFST = W.MEDON;
    double TOTMEDOFF = W.MEDOFF;
    double TMEDOFF = W.MEDOFF;

    double PREVDIFF = 9999.0;
    double MEDTEMPKORR = 1.0;
    double TEMPSTEP = 10.0;
    double UPTEMPLIMIT = UNSETHIGH;
    double DNTEMPLIMIT = UNSETLOW;
    double RTOLFAK = 1.0;
    double RTOL = M.SUBCOILTOLERANCE;
    double COILRTOL = RULES.COILRTOL;
    int32_t UBERTEMPCNT = 0;
    int32_t ZMANPASS = 0;
    double MAXALFAAUSSEN = RULES.MAXALFAAUSSEN;

    const double R = RULES.STARTROWS;
    double TMEDON = MEDON + (W.MEDOFF - MEDON) / R * (R - rows(1));
    double BESTWDIFF = 9999.0;
    double BESTMEDON = TMEDON;
    double CURRENTMEDON = TMEDON;
    double CURRENTWDIFF = 0.0;

    // An outlet estimate above the coil's air inlet can never be met by
    // block 1, whose inlet stays below that air: it is lowered below the air
    // before the first pass as after every pass.
    if (TOTMEDOFF > COILAIRTON) {
        ++UBERTEMPCNT;
        TOTMEDOFF = COILAIRTON - MEDTEMPKORR;
        MEDTEMPKORR = MEDTEMPKORR / 2.0;
        TMEDOFF = TOTMEDOFF;
    }

    auto noBalance = [&] {
        RULES.FAILENTRY->FEHLER = COOLER_NOBALANCEDMEDIA;
        RULES.FAILENTRY->FEHLERTEXT = COOLERNOBALANCETEXT;
        RESULT.FEHLER = COOLER_NOBALANCEDMEDIA;
    };

    TBlockResults TEMPRESULT(static_cast<std::size_t>(NB) + 1);
    TCoilData BLK;  // one record for all tries and blocks
    double GESMEDOFF = 0.0;
    double WDIFF = 0.0;
    // Secant steps: a block's medium inlet against its outlet mismatch, and
    // the estimated coil outlet against the coil's inlet mismatch.
    TSecantStep BLOCKSTEP;
    TSecantStep SHOT;

    for (int PASS = 1;; ++PASS) {
        if (PASS > RULES.MAXPASSES) {
            noBalance();
            return;
        }
        RTOL = M.SUBCOILTOLERANCE;
        double BAIRTON = COILAIRTON;
        double BAIRFON = COILAIRFON;
        W.AIRVOLUME = COILVOLUME;
        const double PASSOUTLET = TMEDOFF;  // the outlet estimate this pass works to
        double TOTPWR = 0.0;
        double LOWESTTOBFLAECH = 9999.0;
        double MKORREKTUR = 0.0;
        bool ABANDONED = false;
        int LASTBLOCK = 0;
        int32_t CURRENTROWS = 0;

        for (int I = 1; I <= NB && !ABANDONED; ++I) {
            LASTBLOCK = I;
            CURRENTROWS += rows(I);
            W.NUMROWS = rows(I);
            W.MEDON = TMEDON;
            W.FINSPACE = ACFINSPACE2(CURRENTROWS, W.ROWNUM1, W.ROWNUM2, W.ROWNUM3, W.FINSPACE1,
                                     W.FINSPACE2, W.FINSPACE3);
            if (RULES.DRY)
                TEMPSTEP = 10.0;
            int VERSUCH = 0;
            int SAMEWDIFF = 0;
            double LASTWDIFF = std::nan("");
            BLOCKSTEP.Reset();
            bool SECANTON = true;      // secant steps allowed in this block
            bool SECANTTRIED = false;  // the inlet tried now came from the secant
            double GOODTMEDON = TMEDON, GOODWDIFF = 0.0;
            // The damped step: a quarter of the mismatch, never up to the air.
            auto DampedStep = [&](double WD) {
                if (TMEDON + WD > BAIRTON) {
                    while (!(TMEDON + WD < BAIRTON)) {
                        WD = WD / 2.0;
                        if (std::fabs(WD) < 0.01) {
                            WD = BAIRTON - TMEDON;
                            break;
                        }
                    }
                }
                TMEDON = TMEDON + WD / 4.0;
                if (TMEDON > BAIRTON - 0.01)
                    TMEDON = BAIRTON - 0.01;
            };
            for (;;) {
                if (ZEITWACHE(M))
                    return;
                ++VERSUCH;
                W.AIRTON = BAIRTON;
                W.AIRFON = BAIRFON;
                W.MEDON1 = W.MEDON2 = W.MEDON3 = 0.0;
                W.MEDOFF1 = W.MEDOFF2 = W.MEDOFF3 = 0.0;
                W.MEDOFF = 0.0;
                ++M.COUNTERS.BLOCKSOLVES;
                SOLVE(M, true, W, CURRENTROWS, MAXALFAAUSSEN, BLK);
                if (M.BERECHNUNGSTOP)
                    return;  // stopped inside the solver

                TEMPRESULT[static_cast<std::size_t>(I)] = BLOCKVALUES(W, BLK);

                if (BLK.TOBFLAECH < LOWESTTOBFLAECH)
                    LOWESTTOBFLAECH = BLK.TOBFLAECH;
                WDIFF = TMEDOFF - BLK.MEDAUS;
                if (!Finite(BLK, WDIFF) && SECANTTRIED) {
                    // The secant led where the solver gives no numbers: back
                    // to the last inlet it computed and the damped step from
                    // there, with no more secant steps in this block.
                    SECANTON = SECANTTRIED = false;
                    TMEDON = GOODTMEDON;
                    DampedStep(GOODWDIFF);
                    W.MEDON = TMEDON;
                    continue;
                }
                if (!Finite(BLK, WDIFF)) {
                    RESULT.FEHLER = MARCH_BLOCKUNSETTLED;
                    return;
                }
                Progress(M, INFOTX + SRUNDEN(WDIFF, 3, 3, DZ), true);
                if (!(std::fabs(WDIFF) > RTOL))
                    break;  // settled
                // A block whose outlet no longer answers its inlet (the same
                // mismatch three tries running) would repeat it through every
                // widening of the tolerance: widen at once to where it settles
                // or gives up, as those tries would.
                SAMEWDIFF = WDIFF == LASTWDIFF ? SAMEWDIFF + 1 : 0;
                LASTWDIFF = WDIFF;
                if (SAMEWDIFF >= 2) {
                    while (std::fabs(WDIFF) > RTOL && RTOL <= 1.0)
                        RTOL = RTOL + 0.02;
                    if (RTOL > 1.0) {
                        RESULT.FEHLER = MARCH_BLOCKUNSETTLED;
                        return;
                    }
                    break;
                }

                // The secant of the last two tries where it is safe; else move
                // the block inlet a quarter of the way, never up to the air.
                BLOCKSTEP.Add(TMEDON, WDIFF);
                GOODTMEDON = TMEDON;
                GOODWDIFF = WDIFF;
                double SECANT = 0.0;
                SECANTTRIED = SECANTON && BLOCKSTEP.Next(SECANT) && SECANT <= BAIRTON - 0.01;
                if (SECANTTRIED)
                    TMEDON = SECANT;
                else
                    DampedStep(WDIFF);
                W.MEDON = TMEDON;
                if (VERSUCH > MAXTRIES) {
                    RTOL = RTOL + 0.02;
                    VERSUCH = 0;
                    if (RTOL > 1.0) {
                        RESULT.FEHLER = MARCH_BLOCKUNSETTLED;
                        return;
                    }
                }
            }

            if (RULES.DRY) {
                if (I < NB && TMEDON < MEDONFST - RTOL) {
                    // A block short of the last already needs its medium
                    // colder than the part's inlet: the blocks behind it
                    // only lower it further, so the outlet estimate is too
                    // low by at least the gap. (The last block's gap is the
                    // pass mismatch, checked below.)
                    MKORREKTUR = MEDONFST - TMEDON;
                    ABANDONED = true;
                    break;
                }
            } else if (TMEDON < COLDLIMIT && !RULES.ADDENERGY) {
                // Colder than the cold side's air and the coil's inlet: raise
                // the outlet estimate.
                MKORREKTUR = TMEDOFF + 1.0 < M.AIRMAXTEMP ? 1.0 : (M.AIRMAXTEMP - TMEDOFF) / 4.0;
                ABANDONED = true;
                break;
            }
            if (I == 1)
                GESMEDOFF = BLK.MEDAUS;
            TOTPWR = TOTPWR + BLK.LEISTUNG;
            TMEDOFF = TMEDON;
            if (I < NB)
                TMEDON = TMEDON - (GESMEDOFF - TMEDON) / CURRENTROWS;
            if (TMEDON > BAIRTON)
                TMEDON = BAIRTON - RULES.INLETMARGIN;
            BAIRTON = BLK.LUFTTEMPAUS;
            BAIRFON = BLK.LUFTFEUCHTEAUS;
            W.AIRVOLUME = BLK.AIRVOLOUT;
        }

        if (ABANDONED) {
            SHOT.Reset();  // no mismatch from this pass; start the secant afresh
            TOTMEDOFF = TOTMEDOFF + MKORREKTUR;
            if (TOTMEDOFF > COILAIRTON)
                TOTMEDOFF = COILAIRTON - 0.01;
            TMEDOFF = TOTMEDOFF;
        } else {
            WDIFF = MEDON - TMEDON;
            Progress(M,
                     INFOTX + SRUNDEN(WDIFF, 3, 3, DZ) + " [" + SRUNDEN(MEDON, 2, 2, DZ) + " -> " +
                         SRUNDEN(TMEDOFF, 2, 2, DZ) + "]",
                     false);
            if (RULES.DRY) {
                CURRENTWDIFF = WDIFF;
                if (std::fabs(WDIFF) < std::fabs(BESTWDIFF)) {
                    BESTWDIFF = WDIFF;
                    BESTMEDON = CURRENTMEDON;
                }
            }

            if (COOLERACCEPTED(MEDON, TMEDON, COILRTOL, RTOLFAK, RULES.POSTOLERANCE)) {
                ACCEPTCOIL(RESULT, BAIRTON, BAIRFON, TOTPWR, TMEDON, GESMEDOFF, W.QMEDIUM);
                WriteSections(RULES, SUBCOILROWS, TEMPRESULT, LOWESTTOBFLAECH,
                              {COILAIRTON, COILAIRFON, COILVOLUME, GESMEDOFF});
                return;
            }

            // Feed cases bracket the outlet estimate between two passes.
            if (RULES.ADDENERGY && (UPTEMPLIMIT == UNSETHIGH || DNTEMPLIMIT == UNSETLOW)) {
                ZMANPASS = 0;
                if (TMEDON > MEDON)
                    UPTEMPLIMIT = GESMEDOFF;
                else
                    DNTEMPLIMIT = GESMEDOFF - 0.2;
            }

            // A changed wet-coefficient limit changes the coil: the secant
            // keeps only passes made with the same limit.
            const double PASSALFA = MAXALFAAUSSEN;
            if (std::fabs(WDIFF) > PREVDIFF) {
                TEMPSTEP = 4.0 * TEMPSTEP;
                if (RULES.DRY)
                    MAXALFAAUSSEN = 0.9 * MAXALFAAUSSEN;
            } else {
                PREVDIFF = std::fabs(WDIFF);
            }
            if (TEMPSTEP > 100.0) {
                TEMPSTEP = 10.0;
                RTOLFAK = 1.2 * RTOLFAK;
            }

            if (RTOLFAK > 4.0) {
                // A summer coil first retries with a lower wet coefficient.
                if (RULES.HRS || !(MAXALFAAUSSEN > 40.0)) {
                    noBalance();
                    return;
                }
                MAXALFAAUSSEN = MAXALFAAUSSEN - 10.0;
                RTOLFAK = 1.0;
                UPTEMPLIMIT = UNSETHIGH;
                DNTEMPLIMIT = UNSETLOW;
                RTOL = M.SUBCOILTOLERANCE;
                COILRTOL = RULES.RESTARTRTOL;
            }

            double SECANT = 0.0;
            if (MAXALFAAUSSEN != PASSALFA) {
                SHOT.Reset();
                TOTMEDOFF = TOTMEDOFF + WDIFF / TEMPSTEP;
            } else {
                SHOT.Add(PASSOUTLET, WDIFF);
                TOTMEDOFF = SHOT.Next(SECANT) ? SECANT : TOTMEDOFF + WDIFF / TEMPSTEP;
            }
            if (TOTMEDOFF > COILAIRTON) {
                ++UBERTEMPCNT;
                TOTMEDOFF = COILAIRTON - MEDTEMPKORR;
                MEDTEMPKORR = MEDTEMPKORR / 2.0;
                if (UBERTEMPCNT > 20) {
                    MEDON = MEDON - 1.0;
                    TMEDON = TMEDON - 1.0;
                    UBERTEMPCNT = 0;
                    SHOT.Reset();  // the inlet to meet has moved
                }
            }
            TMEDOFF = TOTMEDOFF;

            if (UPTEMPLIMIT != UNSETHIGH && DNTEMPLIMIT != UNSETLOW) {
                Progress(M, INFOTX + SRUNDEN(UPTEMPLIMIT, 3, 3, DZ) + "><" + SRUNDEN(DNTEMPLIMIT, 3, 3, DZ),
                         false);
                ++ZMANPASS;
                int change = 0;
                // Moves the estimate inside a limit in hundredths of the
                // bracket; equal limits (no step) put it on the limit.
                auto stepInside = [&](double LIMIT, double SIGN) {
                    const double STEP = std::fabs(UPTEMPLIMIT - DNTEMPLIMIT) / 100.0;
                    auto inside = [&] { return SIGN < 0.0 ? TOTMEDOFF < LIMIT : TOTMEDOFF > LIMIT; };
                    if (inside())
                        return;
                    if (!std::isfinite(STEP) || STEP <= 0.0) {
                        TOTMEDOFF = LIMIT;
                        return;
                    }
                    for (int n = 0; !inside() && n < MAXBRACKETSTEPS; ++n)
                        TOTMEDOFF = TOTMEDOFF + SIGN * STEP;
                };
                if (TMEDON > MEDON) {
                    if (GESMEDOFF < UPTEMPLIMIT) {
                        UPTEMPLIMIT = GESMEDOFF;
                        change = 1;
                    }
                    stepInside(UPTEMPLIMIT, -1.0);
                } else {
                    if (GESMEDOFF > DNTEMPLIMIT) {
                        DNTEMPLIMIT = GESMEDOFF;
                        change = -1;
                    }
                    stepInside(DNTEMPLIMIT, 1.0);
                }
                if (UPTEMPLIMIT < DNTEMPLIMIT) {
                    std::swap(UPTEMPLIMIT, DNTEMPLIMIT);
                    Progress(M, INFOTX + " swap limits...", true);
                }
                if (change != 0)
                    TOTMEDOFF = ((UPTEMPLIMIT + 273.15) + (DNTEMPLIMIT + 273.15)) * 0.5 - 273.15;
                TMEDOFF = TOTMEDOFF;
                if (ZMANPASS > 15 && RTOLFAK == 1.0)
                    RTOLFAK = 1.2;
                if (ZMANPASS > 30) {
                    RESULT.FEHLER = MARCH_TOOMANYPASSES;
                    return;
                }
            }
        }

        // Start inlet of block 1 in the next pass.
        if (RULES.DRY)
            TMEDON = DRYRESTARTINLET(CURRENTWDIFF, BESTWDIFF, BESTMEDON, CURRENTMEDON, TOTMEDOFF,
                                     TMEDON, M.SUBCOILTOLERANCE);
        else
            TMEDON = rows(LASTBLOCK) == 2 ? TMEDOFF - 5.0 : TMEDON + WDIFF / 5.0;
        if (ZEITWACHE(M))
            return;
    }
}

bool COOLERACCEPTED(double MEDON, double TMEDON, double COILRTOL, double RTOLFAK,
                    bool POSTOLERANCE)
{
    const double WDIFF = MEDON - TMEDON;
    if (POSTOLERANCE)
        return std::trunc(6.0 * MEDON) <= std::trunc(6.0 * TMEDON) &&
               std::fabs(WDIFF) <= COILRTOL * 1.2 * RTOLFAK;
    return std::fabs(WDIFF) <= COILRTOL * RTOLFAK;
}

}  // namespace tw
