#include "engine/heater_march.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/chain_march.h"
#include "engine/error_codes.h"
#include "engine/heater.h"
#include "engine/numtext.h"
#include "engine/pass_repeat.h"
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
// have to exceed the warm limit WARMLIMIT.
double OverheatCorrection(const TMarchContext &CTX, double WARMLIMIT, double TMEDOFF)
{
    return TMEDOFF - 1.0 < WARMLIMIT ? 1.0 : (TMEDOFF - CTX.AIRMINTEMP) * 0.25;
}

// One heating coil marched block by block: the coil, its assumed medium
// outlet and how it is corrected, and the sweep in work.
struct THeaterMarch {
    const TMarchContext &CTX;
    TEingabeDaten &W;  // the working record: the block in work
    const std::vector<int32_t> &SUBCOILROWS;
    const THeaterRules &RULES;
    const std::string &INFOTX;
    TCoilData &RESULT;
    const THeaterBlockSolver &SOLVE;
    int32_t rows(int k) const { return SUBCOILROWS[static_cast<std::size_t>(k - 1)]; }
    int NB = static_cast<int>(SUBCOILROWS.size());
    // No block needs its medium warmer than the warm side's air, nor warmer
    // than the coil's own medium inlet: with unequal air inlets on the warm
    // side the loop may hand a coil an inlet above that side's mean air
    // inlet, and its blocks must then reach up to it. A feed keeps the
    // loop's own limit below the feed's supply temperature.
    double WARMLIMIT = RULES.FEED ? CTX.AIRMAXTEMP : std::max(CTX.AIRMAXTEMP, W.MEDON);

    // The block tolerance.
    double RTOL = 0.0;
    // The coil's air inlet and the air entering the block in work.
    double TOTAIRTON = 0.0, TOTAIRFON = 0.0, AIRTON = 0.0, AIRFON = 0.0, STAIRVOLUME = 0.0;
    // The coil's medium inlet (fixed), the block's inlet in work and the
    // outlet required of it, the start step per row, and the assumed coil
    // outlet (the shooting variable).
    double MEDON = 0.0, TMEDON = 0.0, TMEDOFF = 0.0, TEMPROWSTEP = 0.0, TOTMEDOFF = 0.0;
    bool TCOILOK = false;
    double PREVDIFF = 9999.0, TEMPSTEP = 10.0, RTOLFAK = 1.0;
    TBlockResults TEMPRESULT{};
    TCoilData BLK{};  // kept across attempts: a failed attempt leaves old values
    double TOTPWR = 0.0, GESMEDOFF = 0.0;
    int SWEEPS = 0;
    // Secant steps: a block's medium inlet against its outlet mismatch, and
    // the assumed coil outlet against the coil's inlet mismatch.
    TSecantStep BLOCKSTEP{}, SHOT{};
    // The last sweep that ended in an overheat correction: its assumed
    // outlet, start inlet, row step and the inlet that overheated.
    std::array<double, 4> OVERHEATSWEEP{NAN, NAN, NAN, NAN};
    // The sweep in work: the assumed outlet it works to, its start inlet and
    // row step, and the rows up to the block in work.
    double SWEEPOUTLET = 0.0, SWEEPSTART = 0.0, SWEEPROWSTEP = 0.0;
    int32_t CURRENTROWS = 0;
};

// 101 and its text in the coil's failure entry.
void NoBalance(THeaterMarch &X)
{
    X.RULES.FAILENTRY->FEHLER = HEATER_NOBALANCE;
    X.RULES.FAILENTRY->FEHLERTEXT = NOBALANCETEXT;
    X.RESULT.FEHLER = HEATER_NOBALANCE;
}

// The lower limit of a sweep's start value of the assumed outlet.
void LimitStart(THeaterMarch &X)
{
    switch (X.RULES.LIMIT) {
    case THeaterRules::TLimit::Norm:
        if (X.TMEDOFF < 5.0)
            X.TMEDOFF = 5.1;
        break;
    case THeaterRules::TLimit::AboveInlet05:
        if (X.TOTAIRTON > X.TMEDOFF)
            X.TMEDOFF = X.TOTAIRTON + 0.5;
        break;
    case THeaterRules::TLimit::AboveInlet01:
        if (X.TOTAIRTON > X.TMEDOFF)
            X.TMEDOFF = X.TOTAIRTON + 0.1;
        break;
    case THeaterRules::TLimit::LastBlockInlet:
        if (X.TMEDOFF < X.TOTAIRTON)
            X.TMEDOFF = X.W.AIRTON - 0.1;
        break;
    }
}

// Start values of the march: the assumed outlet from the coil's record and
// the start step per row (over the medium's span, or for a drying section
// from the air inlet); the area reserve factor of the coil.
void StartValues(THeaterMarch &X)
{
    const TEingabeDaten &W = X.W;
    X.RTOL = X.CTX.SUBCOILTOLERANCE;
    X.TOTAIRTON = X.AIRTON = X.RULES.AIRTON;
    X.TOTAIRFON = X.AIRFON = X.RULES.AIRFON;
    X.MEDON = X.TMEDON = W.MEDON;
    X.TMEDOFF = W.MEDOFF;
    X.TEMPROWSTEP = (X.MEDON - W.MEDOFF) / W.NUMROWS;
    if (X.RULES.DRYSTART) {
        X.TEMPROWSTEP = (X.MEDON - X.TOTAIRTON) / W.NUMROWS;
        if (W.MEDOFF < X.TOTAIRTON)
            X.TMEDOFF = X.TOTAIRTON + 0.01;
    }
    X.TOTMEDOFF = X.TMEDOFF;
    X.STAIRVOLUME = W.AIRVOLUME;
    X.CTX.FAKTORFLACHRES = ADAPTFLACHRES(
        W.COILGEOMETRY, static_cast<int32_t>(std::trunc(std::trunc(W.NUMROWS * 100.0 + 0.5) / 100.0)));
    X.TEMPRESULT.assign(X.SUBCOILROWS.size() + 1, TEMPCALCDATA{});
}

// The medium temperatures between the blocks solved together; its results
// written when the chain is solved.
TChainOutcome JointChain(THeaterMarch &X)
{
    const TEingabeDaten &W = X.W;
    const double TOTAIRTON = X.TOTAIRTON, MEDON = X.MEDON;
    // The assumed outlet lies between the air inlet and the medium inlet.
    const double OUTLET =
        W.MEDOFF > TOTAIRTON && W.MEDOFF < MEDON ? W.MEDOFF : TOTAIRTON + 0.5 * (MEDON - TOTAIRTON);
    // A medium inlet above the warm limit, or an outlet above 95 degC, is
    // never a balanced block of the march either.
    const TChainBlockSolve BLOCK = [&](TEingabeDaten &B, int32_t CURRENTROWS, TCoilData &OUT) {
        X.SOLVE(X.CTX, true, B, CURRENTROWS, OUT);
        return OUT.FEHLER == 0 && std::isfinite(OUT.MEDAUS) && std::isfinite(OUT.LUFTTEMPAUS) &&
               std::isfinite(OUT.LEISTUNG) && B.MEDON <= X.WARMLIMIT && OUT.MEDAUS <= 95.0;
    };
    TChainCoil C;
    const TChainOutcome outcome = CHAINCOIL(X.CTX, W, X.SUBCOILROWS, TOTAIRTON, X.TOTAIRFON, OUTLET, X.INFOTX,
                                            BLOCK, C,
                                            X.RULES.STARTS == TChainStarts::Kept ? X.RULES.TARGET : nullptr);
    if (outcome == TChainOutcome::Solved) {
        ACCEPTCOIL(X.RESULT, C.AIRTOFF, C.AIRFOFF, C.TOTPWR, MEDON, C.R[1].MEDOFF, W.QMEDIUM);
        WriteSections(X.RULES, X.SUBCOILROWS, C.R);
    }
    return outcome;
}

// How a block ends: balanced; the sweep abandoned (its outlet past 95 degC);
// stopped by the user; failed, RESULT.FEHLER set.
enum class TBlockEnd { Settled, Abandoned, Stop, Fail };

// How a block ends (END) and the medium inlet it ended on (INLET): the one
// it balanced on, or when it abandoned the sweep the one it would have
// tried next.
struct TBlockOutcome {
    TBlockEnd END = TBlockEnd::Settled;
    double INLET = 0.0;
};

// The damped step of a block's medium inlet TMEDON: a quarter of the
// mismatch WD, kept above the block's air inlet AIRIN. Returns the next inlet.
double DampedStep(double TMEDON, double WD, double AIRIN)
{
    WD = WD * 0.25;
    if (TMEDON + WD < AIRIN) {
        if (TMEDON <= AIRIN) {
            // Halving cannot lift an inlet already at or below the air:
            // restart just above it.
            WD = 0.0;
            TMEDON = AIRIN + 0.3;
        } else {
            do
                WD = WD / 2.0;
            while (!(TMEDON + WD > AIRIN));
        }
    }
    return TMEDON + WD;
}

// The attempts of one block and what they have seen.
struct TBlockAttempts {
    int VERSUCH = 0;
    bool SECANTON = true;     // secant steps allowed in this block
    bool SECANTTRIED = false; // the inlet tried now came from the secant
    double GOODTMEDON = 0.0, GOODWDIFF = 0.0;
};

// Block k settled: its medium inlet moved from START, attempt by attempt,
// until the block's computed outlet meets the outlet required of it
// (X.TMEDOFF), the tolerance widening with the attempts. A block whose
// outlet passes 95 degC abandons the sweep.
TBlockOutcome SettleBlock(THeaterMarch &X, int k, double START)
{
    const TMarchContext &CTX = X.CTX;
    TEingabeDaten &W = X.W;
    double TMEDON = START;  // the inlet of the attempt in work
    W.NUMROWS = X.rows(k);
    W.MEDON = TMEDON;
    X.BLOCKSTEP.Reset();
    TBlockAttempts A;
    A.GOODTMEDON = TMEDON;
    X.CURRENTROWS += X.rows(k);
    for (;;) {
        if (ZEITWACHE(CTX))
            return {TBlockEnd::Stop};
        ++A.VERSUCH;
        W.AIRTON = X.AIRTON;
        W.AIRFON = X.AIRFON;
        W.MEDON1 = W.MEDON2 = W.MEDON3 = 0.0;
        W.MEDOFF1 = W.MEDOFF2 = W.MEDOFF3 = 0.0;
        W.FINSPACE =
            ACFINSPACE2(X.CURRENTROWS, W.ROWNUM1, W.ROWNUM2, W.ROWNUM3, W.FINSPACE1, W.FINSPACE2, W.FINSPACE3);
        ++CTX.COUNTERS.BLOCKSOLVES;
        X.SOLVE(CTX, true, W, X.CURRENTROWS, X.BLK);
        if (CTX.BERECHNUNGSTOP)
            return {TBlockEnd::Stop};  // stopped inside the solver

        X.TEMPRESULT[static_cast<std::size_t>(k)] = BLOCKVALUES(W, X.BLK);

        // A failed attempt holds stale values: never balance on it, only
        // count it towards the widening of the tolerance.
        const bool FAILED = X.BLK.FEHLER != 0 || !std::isfinite(X.BLK.MEDAUS);
        const double WMEDOFF = X.BLK.MEDAUS;
        double WDIFF = X.TMEDOFF - WMEDOFF;
        if (!FAILED)
            CTX.Progress(X.INFOTX + SRUNDEN(WDIFF, 3, 3, CTX.DEZITRENN), true);
        if (!FAILED && !(std::fabs(WDIFF) > X.RTOL))
            return {TBlockEnd::Settled, TMEDON};

        double SECANT = 0.0;
        if (!FAILED) {
            X.BLOCKSTEP.Add(TMEDON, WDIFF);
            A.GOODTMEDON = TMEDON;
            A.GOODWDIFF = WDIFF;
            A.SECANTTRIED = A.SECANTON && X.BLOCKSTEP.Next(SECANT) && SECANT > X.AIRTON;
            if (A.SECANTTRIED)
                TMEDON = SECANT;
            else
                TMEDON = DampedStep(TMEDON, WDIFF, X.AIRTON);
            W.MEDON = TMEDON;
        } else if (A.SECANTTRIED) {
            // The secant led where the solver fails: back to the last inlet
            // it computed and the damped step from there, with no more secant
            // steps in this block.
            A.SECANTON = A.SECANTTRIED = false;
            TMEDON = DampedStep(A.GOODTMEDON, A.GOODWDIFF, X.AIRTON);
            W.MEDON = TMEDON;
        } else {
            // Failed with nothing to change: every retry is the same solve
            // and fails the same way through each widening of the
            // tolerance, so give up at once, as those retries would.
            X.RESULT.FEHLER = MARCH_BLOCKUNSETTLED;
            return {TBlockEnd::Fail};
        }
        if (A.VERSUCH > 20) {
            X.RTOL = X.RTOL + 0.02;
            A.VERSUCH = 0;
            if (X.RTOL > 1.0) {
                X.RESULT.FEHLER = MARCH_BLOCKUNSETTLED;
                return {TBlockEnd::Fail};
            }
        }
        if (!FAILED && WMEDOFF > 95.0)
            return {TBlockEnd::Abandoned, TMEDON};
    }
}

// Balanced block k accepted: its power counts, its medium inlet is the
// outlet required of the next block, which starts the row step above it,
// below the warm limit, with this block's outlet air. A block whose inlet
// lies above the warm limit abandons the sweep instead: returns the
// correction of the assumed outlet then.
std::optional<double> AcceptBlock(THeaterMarch &X, int k)
{
    const TMarchContext &CTX = X.CTX;
    if (X.TMEDON > X.WARMLIMIT)
        return OverheatCorrection(CTX, X.WARMLIMIT, X.TMEDOFF);
    if (k == 1)
        X.GESMEDOFF = X.BLK.MEDAUS;
    X.TOTPWR = X.TOTPWR + X.BLK.LEISTUNG;
    X.TMEDOFF = X.TMEDON;
    if (k < X.NB) {
        // Keep the next block's start inlet below the warm limit; the reduced
        // step stays for all later blocks and sweeps.
        int reductions = 0;
        bool abandon = X.TMEDOFF >= X.WARMLIMIT;
        while (!abandon && X.rows(k + 1) * X.TEMPROWSTEP + X.TMEDOFF >= X.WARMLIMIT) {
            X.TEMPROWSTEP = X.TEMPROWSTEP * 0.99;
            abandon = ++reductions > MAXSTEPREDUCTIONS;
        }
        if (abandon)
            return OverheatCorrection(CTX, X.WARMLIMIT, X.TMEDOFF);
        X.TMEDON = X.rows(k + 1) * X.TEMPROWSTEP + X.TMEDOFF;
    }
    if (X.TMEDON < X.AIRTON)
        X.TMEDON = X.AIRTON + 0.3;
    X.AIRTON = X.BLK.LUFTTEMPAUS;
    X.AIRFON = X.BLK.LUFTFEUCHTEAUS;
    X.W.AIRVOLUME = X.BLK.AIRVOLOUT;
    return std::nullopt;
}

// How a sweep over the blocks ends (END), and when a block abandoned it,
// the correction of the assumed outlet (CORRECTION).
struct TSweepBlocks {
    TBlockEnd END = TBlockEnd::Settled;
    std::optional<double> CORRECTION;
};

// One sweep over the blocks from the air inlet, working to the assumed
// outlet X.TMEDOFF; it ends early when a block abandons it.
TSweepBlocks MarchSweep(THeaterMarch &X)
{
    X.W.AIRTON = X.AIRTON;
    X.W.AIRFON = X.AIRFON;
    X.W.AIRVOLUME = X.STAIRVOLUME;
    X.TOTPWR = 0.0;
    X.SWEEPOUTLET = X.TMEDOFF;
    X.SWEEPSTART = X.TMEDON;
    X.SWEEPROWSTEP = X.TEMPROWSTEP;
    X.CURRENTROWS = 0;
    for (int k = 1; k <= X.NB; ++k) {
        const TBlockOutcome BLOCK = SettleBlock(X, k, X.TMEDON);
        if (BLOCK.END == TBlockEnd::Stop || BLOCK.END == TBlockEnd::Fail)
            return {BLOCK.END, std::nullopt};
        X.TMEDON = BLOCK.INLET;
        if (BLOCK.END == TBlockEnd::Abandoned)
            return {TBlockEnd::Settled, 1.0};  // an outlet past 95 degC
        // A zero correction would move nothing: the sweep goes on.
        if (const std::optional<double> CORRECTION = AcceptBlock(X, k); CORRECTION && *CORRECTION != 0.0)
            return {TBlockEnd::Settled, CORRECTION};
    }
    return {};
}

// A sweep abandoned for an overheated block lowers the assumed outlet by
// its CORRECTION. False (101 written) when it repeats the last overheated
// sweep from the same start: the correction is then undone by the limit of
// the start value (an outlet held at its lower limit) and the same sweep
// would follow again and again.
bool LowerAfterOverheat(THeaterMarch &X, double CORRECTION)
{
    if (REPEATEDPASS(X.OVERHEATSWEEP, {X.SWEEPOUTLET, X.SWEEPSTART, X.SWEEPROWSTEP, X.TMEDON})) {
        NoBalance(X);
        return false;
    }
    X.TOTMEDOFF = X.TOTMEDOFF - CORRECTION;
    X.TMEDOFF = X.TOTMEDOFF;
    // Lowered below the air, the outlet could never be met by block 1: the
    // start value is limited as after a shot.
    LimitStart(X);
    X.SHOT.Reset();  // no mismatch from this sweep; start the secant afresh
    return true;
}

// A complete sweep: the medium inlet its last block needs against the
// coil's. Accepted within the coil's tolerance (X.TCOILOK, the coil's
// results written); else the assumed outlet is shot for the next sweep.
// False (101 written) when the widest tolerance is missed by 0.8 K or more.
bool CheckCoil(THeaterMarch &X)
{
    const std::string &DZ = X.CTX.DEZITRENN;
    const double WDIFF = X.MEDON - X.TMEDON;
    X.CTX.Progress(X.INFOTX + SRUNDEN(WDIFF, 3, 3, DZ) + " [" + SRUNDEN(X.MEDON, 2, 2, DZ) + " -> " +
                       SRUNDEN(X.TMEDOFF, 2, 2, DZ) + "]",
                   false);
    const double MAXTOTCOILDIFF = X.RULES.FIXEDACCEPT >= 0.0 ? X.RULES.FIXEDACCEPT : X.RTOL * X.RTOLFAK;
    bool accept = std::fabs(WDIFF) <= MAXTOTCOILDIFF;
    if (!accept) {
        if (std::fabs(WDIFF) > X.PREVDIFF)
            X.TEMPSTEP = X.TEMPSTEP * 2.0;
        else
            X.PREVDIFF = std::fabs(WDIFF);
        if (X.TEMPSTEP > 100.0)
            X.RTOLFAK = X.RTOLFAK * 1.2;
        if (X.RTOLFAK > 4.0) {
            if (!(std::fabs(WDIFF) < 0.8)) {
                NoBalance(X);
                return false;
            }
            accept = true;
        }
    }
    if (accept) {
        ACCEPTCOIL(X.RESULT, X.AIRTON, X.AIRFON, X.TOTPWR, X.MEDON, X.GESMEDOFF, X.W.QMEDIUM);
        X.TCOILOK = true;
        return true;
    }
    // Shoot: correct the assumed outlet by the secant of the last two
    // sweeps, or else by the damped mismatch; only the next sweep's start
    // value is limited.
    X.SHOT.Add(X.SWEEPOUTLET, WDIFF);
    double SECANT = 0.0;
    if (X.SHOT.Next(SECANT))
        X.TOTMEDOFF = SECANT;
    else
        X.TOTMEDOFF = X.TOTMEDOFF + WDIFF / X.TEMPSTEP;
    X.TMEDOFF = X.TOTMEDOFF;
    LimitStart(X);
    return true;
}

// The first block's start inlet of a sweep to the assumed outlet TMEDOFF:
// 5 K above it, or less to stay below WARMLIMIT; none when no margin of at
// least RTOL fits below that limit.
std::optional<double> SweepStartInlet(double TMEDOFF, double WARMLIMIT, double RTOL)
{
    if (!(TMEDOFF + 5.0 > WARMLIMIT))
        return TMEDOFF + 5.0;
    if (TMEDOFF >= WARMLIMIT)
        return std::nullopt;
    double TOTMKRR = 5.0;
    while (TMEDOFF + TOTMKRR >= WARMLIMIT)
        TOTMKRR = TOTMKRR * 0.99;
    if (TOTMKRR < RTOL)
        return std::nullopt;
    return TMEDOFF + TOTMKRR;
}

// The next sweep starts at the coil's air inlet, its first block at
// SweepStartInlet. False when that has none.
bool NextSweepStart(THeaterMarch &X)
{
    X.AIRTON = X.TOTAIRTON;
    X.AIRFON = X.TOTAIRFON;
    const std::optional<double> START = SweepStartInlet(X.TMEDOFF, X.WARMLIMIT, X.RTOL);
    if (START)
        X.TMEDON = *START;
    return START.has_value();
}

}  // namespace

void HEATERMARCH(const TMarchContext &CTX, TEingabeDaten W, const std::vector<int32_t> &SUBCOILROWS,
                 const THeaterRules &RULES, const std::string &INFOTX, TCoilData &RESULT,
                 const THeaterBlockSolver &SOLVER)
{
    ++CTX.COUNTERS.COILEVALS;
    RESULT.FEHLER = 0;
    const THeaterBlockSolver &SOLVE = SOLVER ? SOLVER : THeaterBlockSolver(BERECHNENERHITZERWASSER);
    THeaterMarch X{CTX, W, SUBCOILROWS, RULES, INFOTX, RESULT, SOLVE};
    StartValues(X);
    const int NB = X.NB;
    if (NB > MAXSUBCOILS) {
        RESULT.FEHLER = MARCH_BLOCKUNSETTLED;
        return;
    }
    if (NB > 0 && CTX.ROWBLOCKCHAIN) {
        switch (JointChain(X)) {
        case TChainOutcome::Solved:
        case TChainOutcome::Stopped:
            return;
        case TChainOutcome::Failed:
            break;  // march block by block
        }
    }

    while (!X.TCOILOK) {
        X.RTOL = CTX.SUBCOILTOLERANCE;
        if (ZEITWACHE(CTX))
            return;
        if (++X.SWEEPS > MAXSWEEPS) {
            NoBalance(X);
            return;
        }
        const TSweepBlocks SWEEP = MarchSweep(X);
        if (SWEEP.END != TBlockEnd::Settled)
            return;

        if (SWEEP.CORRECTION) {
            if (!LowerAfterOverheat(X, *SWEEP.CORRECTION))
                return;
        } else if (!CheckCoil(X)) {
            return;
        }
        const bool margin = X.TCOILOK || NextSweepStart(X);
        if (ZEITWACHE(CTX))
            return;
        if (!margin) {
            NoBalance(X);
            return;
        }
    }

    WriteSections(RULES, SUBCOILROWS, X.TEMPRESULT);
}

}  // namespace tw
