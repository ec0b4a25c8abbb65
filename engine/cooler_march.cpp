#include "engine/cooler_march.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/chain_march.h"
#include "engine/cooler.h"
#include "engine/error_codes.h"
#include "engine/heater.h"
#include "engine/numtext.h"
#include "engine/pass_repeat.h"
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

// The feed cases' bracket of the outlet estimate: the coil outlets of a pass
// whose inlet came out too warm (UP) and of one whose inlet came out too
// cold (DN), each empty until such a pass.
struct TOutletBracket {
    std::optional<double> UP, DN;
    bool Closed() const { return UP && DN; }
};

// One cooling coil marched block by block: the coil, the estimate of its
// medium outlet and how it is corrected, and the pass in work.
struct TCoolerMarch {
    const TMarchContext &CTX;
    TEingabeDaten &W;  // the working record: the block in work
    const std::vector<int32_t> &SUBCOILROWS;
    const TCoolerRules &RULES;
    const std::string &INFOTX;
    TCoilData &RESULT;
    const TCoolerBlockSolver &SOLVE;
    int32_t rows(int k) const { return SUBCOILROWS[static_cast<std::size_t>(k - 1)]; }
    int NB = static_cast<int>(SUBCOILROWS.size());
    // No block needs its medium colder than the cold side's air, nor colder
    // than the coil's own medium inlet: during the balance the loop may hand
    // a coil an inlet below the cold side's mean (or highest) air inlet, and
    // its blocks must then reach down to that inlet.
    double COLDLIMIT = std::min(CTX.AIRMINTEMP, W.MEDON);

    // The coil's air inlet, the medium inlet to meet (MEDON; lowered when the
    // estimate keeps running above the air) and the outlet estimate.
    double COILAIRTON = 0.0, COILAIRFON = 0.0, COILVOLUME = 0.0;
    double MEDON = 0.0, MEDONFST = 0.0, TOTMEDOFF = 0.0, TMEDOFF = 0.0;
    // Correction of the estimate, tolerances and the feed cases' bracket.
    double PREVDIFF = 9999.0, MEDTEMPKORR = 1.0, TEMPSTEP = 10.0;
    TOutletBracket BRACKET{};
    double RTOLFAK = 1.0, RTOL = 0.0, COILRTOL = 0.0;
    int32_t UBERTEMPCNT = 0, ZMANPASS = 0;
    double MAXALFAAUSSEN = 0.0;
    // The block's medium inlet in work; the drying section's best pass.
    double TMEDON = 0.0, BESTWDIFF = 9999.0, BESTMEDON = 0.0, CURRENTMEDON = 0.0, CURRENTWDIFF = 0.0;
    TBlockResults TEMPRESULT{};
    TCoilData BLK{};  // one record for all tries and blocks
    double GESMEDOFF = 0.0, WDIFF = 0.0;
    // Secant steps: a block's medium inlet against its outlet mismatch, and
    // the estimated coil outlet against the coil's inlet mismatch.
    TSecantStep BLOCKSTEP{}, SHOT{};

    // The pass in work: the air entering the block, the outlet estimate the
    // pass works to, the sums over its blocks, and how it ended.
    double BAIRTON = 0.0, BAIRFON = 0.0, PASSOUTLET = 0.0, PASSSTART = 0.0, TOTPWR = 0.0, LOWESTTOBFLAECH = 0.0;
    // The last pass when it was abandoned: the outlet estimate and block 1's
    // start inlet it worked from, the coil's inlet to meet and the wet
    // coefficient limit.
    std::array<double, 4> ABANDONEDPASS{NAN, NAN, NAN, NAN};
    int LASTBLOCK = 0;
    int32_t CURRENTROWS = 0;
};

// 151 and its text in the coil's failure entry.
void NoBalance(TCoolerMarch &X)
{
    X.RULES.FAILENTRY->FEHLER = COOLER_NOBALANCEDMEDIA;
    X.RULES.FAILENTRY->FEHLERTEXT = COOLERNOBALANCETEXT;
    X.RESULT.FEHLER = COOLER_NOBALANCEDMEDIA;
}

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

bool Finite(const TCoilData &B, double WDIFF)
{
    return std::isfinite(WDIFF) && std::isfinite(B.LEISTUNG) && std::isfinite(B.LUFTTEMPAUS) &&
           std::isfinite(B.LUFTFEUCHTEAUS) && std::isfinite(B.AIRVOLOUT);
}

// A coil handed a medium no colder than its air (its air enters below the
// loop's low leg: unequal inlets on one side) cannot cool that air. It
// passes air and medium through unchanged, rather than marching its blocks
// to an inlet they can never meet, and lowering that inlet. True when the
// coil is such a coil (its results written). So in the winter heat feed
// too, whose exhaust coils the feed does not touch (marched, such a coil
// met its inlet only within the coil tolerance and stated a heat its
// medium never took); not in the summer cold feed, whose feed iteration
// steers a supply coil by the air it cools.
bool IdleCoil(const TEingabeDaten &W, const std::vector<int32_t> &SUBCOILROWS, const TCoolerRules &RULES,
              TCoilData &RESULT)
{
    if ((RULES.ADDENERGY && !RULES.HRS) || RULES.DRY || W.MEDON < RULES.AIRTON)
        return false;
    TCoilData IDLE;
    IDLE.LUFTTEMPAUS = RULES.AIRTON;
    IDLE.LUFTFEUCHTEAUS = RULES.AIRFON;
    IDLE.AIRVOLOUT = W.AIRVOLUME;
    IDLE.MEDAUS = W.MEDON;
    IDLE.LEISTUNG = 0.0;
    TEingabeDaten B = W;
    B.AIRTON = RULES.AIRTON;
    B.AIRFON = RULES.AIRFON;
    const std::size_t NB = SUBCOILROWS.size();
    TBlockResults IDLEBLOCKS(NB + 1);
    for (std::size_t k = 1; k <= NB; ++k)
        IDLEBLOCKS[k] = BLOCKVALUES(B, IDLE);
    ACCEPTCOIL(RESULT, RULES.AIRTON, RULES.AIRFON, 0.0, W.MEDON, W.MEDON, W.QMEDIUM);
    WriteSections(RULES, SUBCOILROWS, IDLEBLOCKS, 0.0, {RULES.AIRTON, RULES.AIRFON, W.AIRVOLUME, W.MEDON});
    return true;
}

// The medium temperatures between the blocks solved together; its results
// written when the chain is solved.
TChainOutcome JointChain(TCoolerMarch &X)
{
    const TEingabeDaten &W = X.W;
    const TCoolerRules &RULES = X.RULES;
    // The assumed outlet lies between the medium inlet and the air inlet.
    const double OUTLET =
        W.MEDOFF > W.MEDON && W.MEDOFF < RULES.AIRTON ? W.MEDOFF : W.MEDON + 0.5 * (RULES.AIRTON - W.MEDON);
    // A block colder than that limit (outside the feed and drying cases) is
    // never a settled block of the march either.
    const TChainBlockSolve BLOCK = [&](TEingabeDaten &B, int32_t CURRENTROWS, TCoilData &OUT) {
        B.MEDOFF = 0.0;
        X.SOLVE(X.CTX, true, B, CURRENTROWS, RULES.MAXALFAAUSSEN, OUT);
        return OUT.FEHLER == 0 && Finite(OUT, OUT.MEDAUS) &&
               (RULES.DRY || RULES.ADDENERGY || !(B.MEDON < X.COLDLIMIT));
    };
    TChainCoil C;
    const TChainOutcome outcome =
        CHAINCOIL(X.CTX, W, X.SUBCOILROWS, RULES.AIRTON, RULES.AIRFON, OUTLET, X.INFOTX, BLOCK, C,
                  RULES.STARTS == TChainStarts::Kept ? RULES.TARGET : nullptr);
    if (outcome == TChainOutcome::Solved) {
        ACCEPTCOIL(X.RESULT, C.AIRTOFF, C.AIRFOFF, C.TOTPWR, W.MEDON, C.R[1].MEDOFF, W.QMEDIUM);
        WriteSections(RULES, X.SUBCOILROWS, C.R, C.LOWESTTOBFLAECH,
                      {RULES.AIRTON, RULES.AIRFON, W.AIRVOLUME, C.R[1].MEDOFF});
    }
    return outcome;
}

// Start values of the march: the outlet estimate from the coil's record,
// lowered below the air when it lies above it, and block 1's inlet spread
// over the start rows.
void StartValues(TCoolerMarch &X)
{
    const TEingabeDaten &W = X.W;
    X.COILAIRTON = X.RULES.AIRTON;
    X.COILAIRFON = X.RULES.AIRFON;
    X.COILVOLUME = W.AIRVOLUME;
    X.MEDON = X.MEDONFST = W.MEDON;
    X.TOTMEDOFF = X.TMEDOFF = W.MEDOFF;
    X.RTOL = X.CTX.SUBCOILTOLERANCE;
    X.COILRTOL = X.RULES.COILRTOL;
    X.MAXALFAAUSSEN = X.RULES.MAXALFAAUSSEN;
    const double R = X.RULES.STARTROWS;
    X.TMEDON = X.MEDON + (W.MEDOFF - X.MEDON) / R * (R - X.rows(1));
    X.BESTMEDON = X.CURRENTMEDON = X.TMEDON;
    // An outlet estimate above the coil's air inlet can never be met by
    // block 1, whose inlet stays below that air: it is lowered below the air
    // before the first pass as after every pass.
    if (X.TOTMEDOFF > X.COILAIRTON) {
        ++X.UBERTEMPCNT;
        X.TOTMEDOFF = X.COILAIRTON - X.MEDTEMPKORR;
        X.MEDTEMPKORR = X.MEDTEMPKORR / 2.0;
        X.TMEDOFF = X.TOTMEDOFF;
    }
    X.TEMPRESULT.assign(static_cast<std::size_t>(X.NB) + 1, TEMPCALCDATA{});
}

// How a block, or the blocks of a pass, end: settled; stopped by the user;
// failed, RESULT.FEHLER set.
enum class TBlockEnd { Settled, Stop, Fail };

// The damped step of a block's medium inlet TMEDON: a quarter of the
// mismatch WD, never up to the block's air AIRIN. Returns the next inlet.
double DampedStep(double TMEDON, double WD, double AIRIN)
{
    if (TMEDON + WD > AIRIN) {
        while (!(TMEDON + WD < AIRIN)) {
            WD = WD / 2.0;
            if (std::fabs(WD) < 0.01) {
                WD = AIRIN - TMEDON;
                break;
            }
        }
    }
    TMEDON = TMEDON + WD / 4.0;
    if (TMEDON > AIRIN - 0.01)
        TMEDON = AIRIN - 0.01;
    return TMEDON;
}

// The tries of one block and what they have seen.
struct TBlockTries {
    int VERSUCH = 0;
    int SAMEWDIFF = 0;
    double LASTWDIFF = std::nan("");
    bool SECANTON = true;     // secant steps allowed in this block
    bool SECANTTRIED = false; // the inlet tried now came from the secant
    // The last try the solver computed: its inlet, mismatch and results.
    double GOODTMEDON = 0.0, GOODWDIFF = 0.0;
    TCoilData GOODBLK{};
    TEMPCALCDATA GOODVALUES{};
    bool HAVEGOOD = false;
};

// How a block ends (END) and, when settled, the medium inlet it settled on
// (INLET).
struct TBlockOutcome {
    TBlockEnd END = TBlockEnd::Settled;
    double INLET = 0.0;
};

// Block I settled: its medium inlet moved from START, try by try, until the
// block's computed outlet meets the outlet required of it (X.TMEDOFF), the
// tolerance widening with the tries.
TBlockOutcome SettleBlock(TCoolerMarch &X, int I, double START)
{
    const TMarchContext &CTX = X.CTX;
    TEingabeDaten &W = X.W;
    double TMEDON = START;  // the inlet of the try in work
    X.LASTBLOCK = I;
    X.CURRENTROWS += X.rows(I);
    W.NUMROWS = X.rows(I);
    W.MEDON = TMEDON;
    W.FINSPACE = ACFINSPACE2(X.CURRENTROWS, W.ROWNUM1, W.ROWNUM2, W.ROWNUM3, W.FINSPACE1, W.FINSPACE2, W.FINSPACE3);
    if (X.RULES.DRY)
        X.TEMPSTEP = 10.0;
    // Block 1 works to the pass's outlet estimate, so what it misses it by
    // is the coil's outlet, no gap; one whose outlet jumps over that
    // estimate (a solver switching between a wet and a dry surface) widens
    // the tolerance for itself alone. Carried on, the blocks behind it would
    // settle that far off their neighbours' inlets, and the medium's heat
    // between the coil's ends would miss the blocks' power by a percent.
    if (I == 2)
        X.RTOL = CTX.SUBCOILTOLERANCE;
    X.BLOCKSTEP.Reset();
    TBlockTries T;
    T.GOODTMEDON = TMEDON;
    for (;;) {
        if (ZEITWACHE(CTX))
            return {TBlockEnd::Stop};
        ++T.VERSUCH;
        W.AIRTON = X.BAIRTON;
        W.AIRFON = X.BAIRFON;
        W.MEDON1 = W.MEDON2 = W.MEDON3 = 0.0;
        W.MEDOFF1 = W.MEDOFF2 = W.MEDOFF3 = 0.0;
        W.MEDOFF = 0.0;
        ++CTX.COUNTERS.BLOCKSOLVES;
        X.SOLVE(CTX, true, W, X.CURRENTROWS, X.MAXALFAAUSSEN, X.BLK);
        if (CTX.BERECHNUNGSTOP)
            return {TBlockEnd::Stop};  // stopped inside the solver

        X.TEMPRESULT[static_cast<std::size_t>(I)] = BLOCKVALUES(W, X.BLK);
        // A failed solve holds the values of the solve before it, another
        // block's or another inlet's: never settle a block on them. The
        // block's last computed try stands in for it, a try that changed
        // nothing (its mismatch repeats), while the inlet stays where the
        // solver failed; without such a try the block cannot be settled. A
        // medium no colder than the block's air is no failure: the solver
        // passes air and medium through unchanged.
        const bool IDLE = X.BLK.FEHLER == COIL_IMPOSSIBLE && !(W.MEDON < W.AIRTON);
        const bool STANDIN = X.BLK.FEHLER != 0 && !IDLE;
        if (STANDIN) {
            if (!T.HAVEGOOD) {
                X.RESULT.FEHLER = MARCH_BLOCKUNSETTLED;
                return {TBlockEnd::Fail};
            }
            X.BLK = T.GOODBLK;
            X.TEMPRESULT[static_cast<std::size_t>(I)] = T.GOODVALUES;
        }
        // Settled on the stand-in: at the inlet it was computed with.
        const auto settled = [&] {
            if (STANDIN)
                TMEDON = W.MEDON = T.GOODTMEDON;
            return TBlockOutcome{TBlockEnd::Settled, TMEDON};
        };

        X.WDIFF = X.TMEDOFF - X.BLK.MEDAUS;
        if (!Finite(X.BLK, X.WDIFF) && T.SECANTTRIED) {
            // The secant led where the solver gives no numbers: back to the
            // last inlet it computed and the damped step from there, with no
            // more secant steps in this block.
            T.SECANTON = T.SECANTTRIED = false;
            TMEDON = DampedStep(T.GOODTMEDON, T.GOODWDIFF, X.BAIRTON);
            W.MEDON = TMEDON;
            continue;
        }
        if (!Finite(X.BLK, X.WDIFF)) {
            X.RESULT.FEHLER = MARCH_BLOCKUNSETTLED;
            return {TBlockEnd::Fail};
        }
        CTX.Progress(X.INFOTX + SRUNDEN(X.WDIFF, 3, 3, CTX.DEZITRENN), true);
        if (!(std::fabs(X.WDIFF) > X.RTOL))
            return settled();
        // A block whose outlet no longer answers its inlet (the same mismatch
        // three tries running) would repeat it through every widening of the
        // tolerance: widen at once to where it settles or gives up, as those
        // tries would.
        T.SAMEWDIFF = X.WDIFF == T.LASTWDIFF ? T.SAMEWDIFF + 1 : 0;
        T.LASTWDIFF = X.WDIFF;
        if (T.SAMEWDIFF >= 2) {
            while (std::fabs(X.WDIFF) > X.RTOL && X.RTOL <= 1.0)
                X.RTOL = X.RTOL + 0.02;
            if (X.RTOL > 1.0) {
                X.RESULT.FEHLER = MARCH_BLOCKUNSETTLED;
                return {TBlockEnd::Fail};
            }
            return settled();
        }

        // The secant of the last two tries where it is safe; else move the
        // block inlet a quarter of the way, never up to the air. A stand-in
        // adds no point of its own.
        if (!STANDIN) {
            X.BLOCKSTEP.Add(TMEDON, X.WDIFF);
            T.GOODTMEDON = TMEDON;
            T.GOODWDIFF = X.WDIFF;
            T.GOODBLK = X.BLK;
            T.GOODVALUES = X.TEMPRESULT[static_cast<std::size_t>(I)];
            T.HAVEGOOD = true;
        }
        double SECANT = 0.0;
        T.SECANTTRIED = !STANDIN && T.SECANTON && X.BLOCKSTEP.Next(SECANT) && SECANT <= X.BAIRTON - 0.01;
        if (T.SECANTTRIED)
            TMEDON = SECANT;
        else
            TMEDON = DampedStep(TMEDON, X.WDIFF, X.BAIRTON);
        W.MEDON = TMEDON;
        if (T.VERSUCH > MAXTRIES) {
            X.RTOL = X.RTOL + 0.02;
            T.VERSUCH = 0;
            if (X.RTOL > 1.0) {
                X.RESULT.FEHLER = MARCH_BLOCKUNSETTLED;
                return {TBlockEnd::Fail};
            }
        }
    }
}

// The start inlet of the block after one settled with medium inlet INLET:
// unless that was the last block, lower by the coil's medium rise so far
// (OUTLET, the coil's outlet, less INLET) spread over the ROWS rows marched;
// kept MARGIN below the settled block's air inlet AIRIN when above it.
double NextBlockInlet(double INLET, double OUTLET, int32_t ROWS, bool LAST, double AIRIN, double MARGIN)
{
    double NEXT = INLET;
    if (!LAST)
        NEXT = INLET - (OUTLET - INLET) / ROWS;
    if (NEXT > AIRIN)
        NEXT = AIRIN - MARGIN;
    return NEXT;
}

// Settled block I accepted: its power counts, its medium inlet is the outlet
// required of the next block, which starts a row's rise further with this
// block's outlet air. A block that needs its medium too cold abandons the
// pass instead: returns the raise of the outlet estimate then, and changes
// nothing.
std::optional<double> AcceptBlock(TCoolerMarch &X, int I)
{
    const TMarchContext &CTX = X.CTX;
    const TCoolerRules &RULES = X.RULES;
    if (RULES.DRY) {
        // A block short of the last already needs its medium colder than
        // the part's inlet: the blocks behind it only lower it further, so
        // the outlet estimate is too low by at least the gap. (The last
        // block's gap is the pass mismatch, checked after the pass.)
        if (I < X.NB && X.TMEDON < X.MEDONFST - X.RTOL)
            return X.MEDONFST - X.TMEDON;
    } else if (X.TMEDON < X.COLDLIMIT && !RULES.ADDENERGY) {
        // Colder than the cold side's air and the coil's inlet: raise the
        // outlet estimate.
        return X.TMEDOFF + 1.0 < CTX.AIRMAXTEMP ? 1.0 : (CTX.AIRMAXTEMP - X.TMEDOFF) / 4.0;
    }
    if (I == 1)
        X.GESMEDOFF = X.BLK.MEDAUS;
    // The frost report of the block as it settled, not of the inlets tried
    // on the way: a try with its medium far colder put fins below the
    // coldest medium the coil ends with.
    X.LOWESTTOBFLAECH = std::min(X.LOWESTTOBFLAECH, X.BLK.TOBFLAECH);
    X.TOTPWR = X.TOTPWR + X.BLK.LEISTUNG;
    X.TMEDOFF = X.TMEDON;
    X.TMEDON = NextBlockInlet(X.TMEDON, X.GESMEDOFF, X.CURRENTROWS, I == X.NB, X.BAIRTON, RULES.INLETMARGIN);
    X.BAIRTON = X.BLK.LUFTTEMPAUS;
    X.BAIRFON = X.BLK.LUFTFEUCHTEAUS;
    X.W.AIRVOLUME = X.BLK.AIRVOLOUT;
    return std::nullopt;
}

// How a pass over the blocks ends (END), and when a block abandoned it,
// the raise of the outlet estimate (RAISE).
struct TPassBlocks {
    TBlockEnd END = TBlockEnd::Settled;
    std::optional<double> RAISE;
};

// One pass over the blocks from the air inlet, working to the outlet
// estimate X.TMEDOFF.
TPassBlocks MarchPass(TCoolerMarch &X)
{
    X.RTOL = X.CTX.SUBCOILTOLERANCE;
    X.BAIRTON = X.COILAIRTON;
    X.BAIRFON = X.COILAIRFON;
    X.W.AIRVOLUME = X.COILVOLUME;
    X.PASSOUTLET = X.TMEDOFF;
    X.PASSSTART = X.TMEDON;
    X.TOTPWR = 0.0;
    X.LOWESTTOBFLAECH = 9999.0;
    X.LASTBLOCK = 0;
    X.CURRENTROWS = 0;
    for (int I = 1; I <= X.NB; ++I) {
        const TBlockOutcome BLOCK = SettleBlock(X, I, X.TMEDON);
        if (BLOCK.END != TBlockEnd::Settled)
            return {BLOCK.END, std::nullopt};
        X.TMEDON = BLOCK.INLET;
        if (const std::optional<double> RAISE = AcceptBlock(X, I))
            return {TBlockEnd::Settled, RAISE};
    }
    return {};
}

// How a complete pass ends for the coil: another pass; the coil accepted,
// its results written; given up, with RESULT.FEHLER (and for 151 the
// failure entry) written.
enum class TPassEnd { Again, Accepted, GivenUp };

// An abandoned pass raises the outlet estimate by RAISE, kept below the
// coil's air. False (151 written) when it repeats the pass abandoned just
// before, from the same estimate and start: the estimate is then held below
// the air (a coil whose medium leaves within a hair of its air), and the same
// pass would follow to the pass bound, in every call of the coil.
bool RaiseAbandonedEstimate(TCoolerMarch &X, double RAISE)
{
    if (REPEATEDPASS(X.ABANDONEDPASS, {X.PASSOUTLET, X.PASSSTART, X.MEDON, X.MAXALFAAUSSEN})) {
        NoBalance(X);
        return false;
    }
    X.SHOT.Reset();  // no mismatch from this pass; start the secant afresh
    X.TOTMEDOFF = X.TOTMEDOFF + RAISE;
    if (X.TOTMEDOFF > X.COILAIRTON)
        X.TOTMEDOFF = X.COILAIRTON - 0.01;
    X.TMEDOFF = X.TOTMEDOFF;
    return true;
}

// A growing mismatch makes the correction of the estimate smaller and, past
// a bound, widens the coil's tolerance; beyond the widest tolerance a summer
// coil retries with a lower wet coefficient limit. False when the coil
// cannot be balanced (151 written).
bool WidenOnDivergence(TCoolerMarch &X)
{
    const TCoolerRules &RULES = X.RULES;
    if (std::fabs(X.WDIFF) > X.PREVDIFF) {
        X.TEMPSTEP = 4.0 * X.TEMPSTEP;
        if (RULES.DRY)
            X.MAXALFAAUSSEN = 0.9 * X.MAXALFAAUSSEN;
    } else {
        X.PREVDIFF = std::fabs(X.WDIFF);
    }
    if (X.TEMPSTEP > 100.0) {
        X.TEMPSTEP = 10.0;
        X.RTOLFAK = 1.2 * X.RTOLFAK;
    }
    if (!(X.RTOLFAK > 4.0))
        return true;
    // A summer coil first retries with a lower wet coefficient.
    if (RULES.HRS || !(X.MAXALFAAUSSEN > 40.0)) {
        NoBalance(X);
        return false;
    }
    X.MAXALFAAUSSEN = X.MAXALFAAUSSEN - 10.0;
    X.RTOLFAK = 1.0;
    X.BRACKET = {};
    X.RTOL = X.CTX.SUBCOILTOLERANCE;
    X.COILRTOL = RULES.RESTARTRTOL;
    return true;
}

// The next outlet estimate: the secant of the last passes made with the
// same wet coefficient limit PASSALFA, else the damped mismatch; kept below
// the coil's air, and when it keeps running above that air the inlet to
// meet is lowered.
void CorrectEstimate(TCoolerMarch &X, double PASSALFA)
{
    double SECANT = 0.0;
    if (X.MAXALFAAUSSEN != PASSALFA) {
        X.SHOT.Reset();
        X.TOTMEDOFF = X.TOTMEDOFF + X.WDIFF / X.TEMPSTEP;
    } else {
        X.SHOT.Add(X.PASSOUTLET, X.WDIFF);
        X.TOTMEDOFF = X.SHOT.Next(SECANT) ? SECANT : X.TOTMEDOFF + X.WDIFF / X.TEMPSTEP;
    }
    if (X.TOTMEDOFF > X.COILAIRTON) {
        ++X.UBERTEMPCNT;
        X.TOTMEDOFF = X.COILAIRTON - X.MEDTEMPKORR;
        X.MEDTEMPKORR = X.MEDTEMPKORR / 2.0;
        if (X.UBERTEMPCNT > 20) {
            X.MEDON = X.MEDON - 1.0;
            X.TMEDON = X.TMEDON - 1.0;
            X.UBERTEMPCNT = 0;
            X.SHOT.Reset();  // the inlet to meet has moved
        }
    }
    X.TMEDOFF = X.TOTMEDOFF;
}

// Moves the estimate inside LIMIT (SIGN -1: below it, +1: above it) in
// hundredths of the bracket; equal limits (no step) put it on the limit.
void StepInside(TCoolerMarch &X, double LIMIT, double SIGN)
{
    const double STEP = std::fabs(*X.BRACKET.UP - *X.BRACKET.DN) / 100.0;
    auto inside = [&] { return SIGN < 0.0 ? X.TOTMEDOFF < LIMIT : X.TOTMEDOFF > LIMIT; };
    if (inside())
        return;
    if (!std::isfinite(STEP) || STEP <= 0.0) {
        X.TOTMEDOFF = LIMIT;
        return;
    }
    for (int n = 0; !inside() && n < MAXBRACKETSTEPS; ++n)
        X.TOTMEDOFF = X.TOTMEDOFF + SIGN * STEP;
}

// The feed cases' bracket pass, once both limits are set: the pass's coil
// outlet narrows the bracket, and the estimate moves inside it (to its
// middle when a limit moved). GivenUp (-10) after too many bracket passes.
TPassEnd BracketPass(TCoolerMarch &X)
{
    const std::string &DZ = X.CTX.DEZITRENN;
    double &UP = *X.BRACKET.UP, &DN = *X.BRACKET.DN;
    X.CTX.Progress(X.INFOTX + SRUNDEN(UP, 3, 3, DZ) + "><" + SRUNDEN(DN, 3, 3, DZ), false);
    ++X.ZMANPASS;
    int change = 0;
    if (X.TMEDON > X.MEDON) {
        if (X.GESMEDOFF < UP) {
            UP = X.GESMEDOFF;
            change = 1;
        }
        StepInside(X, UP, -1.0);
    } else {
        if (X.GESMEDOFF > DN) {
            DN = X.GESMEDOFF;
            change = -1;
        }
        StepInside(X, DN, 1.0);
    }
    if (UP < DN) {
        std::swap(UP, DN);
        X.CTX.Progress(X.INFOTX + " swap limits...", true);
    }
    if (change != 0)
        X.TOTMEDOFF = ((UP + KELVIN) + (DN + KELVIN)) * 0.5 - KELVIN;
    X.TMEDOFF = X.TOTMEDOFF;
    if (X.ZMANPASS > 15 && X.RTOLFAK == 1.0)
        X.RTOLFAK = 1.2;
    if (X.ZMANPASS > 30) {
        X.RESULT.FEHLER = MARCH_TOOMANYPASSES;
        return TPassEnd::GivenUp;
    }
    return TPassEnd::Again;
}

// A complete pass: the medium inlet its last block needs against the coil's
// inlet to meet. Accepted within the coil's tolerance (results written);
// else the estimate is corrected for the next pass.
TPassEnd CheckCoil(TCoolerMarch &X)
{
    const TCoolerRules &RULES = X.RULES;
    const std::string &DZ = X.CTX.DEZITRENN;
    X.WDIFF = X.MEDON - X.TMEDON;
    X.CTX.Progress(X.INFOTX + SRUNDEN(X.WDIFF, 3, 3, DZ) + " [" + SRUNDEN(X.MEDON, 2, 2, DZ) + " -> " +
                       SRUNDEN(X.TMEDOFF, 2, 2, DZ) + "]",
                   false);
    if (RULES.DRY) {
        X.CURRENTWDIFF = X.WDIFF;
        if (std::fabs(X.WDIFF) < std::fabs(X.BESTWDIFF)) {
            X.BESTWDIFF = X.WDIFF;
            X.BESTMEDON = X.CURRENTMEDON;
        }
    }

    if (COOLERACCEPTED(X.MEDON, X.TMEDON, X.COILRTOL, X.RTOLFAK, RULES.POSTOLERANCE)) {
        ACCEPTCOIL(X.RESULT, X.BAIRTON, X.BAIRFON, X.TOTPWR, X.TMEDON, X.GESMEDOFF, X.W.QMEDIUM);
        WriteSections(RULES, X.SUBCOILROWS, X.TEMPRESULT, X.LOWESTTOBFLAECH,
                      {X.COILAIRTON, X.COILAIRFON, X.COILVOLUME, X.GESMEDOFF});
        return TPassEnd::Accepted;
    }

    // Feed cases bracket the outlet estimate between two passes.
    if (RULES.ADDENERGY && !X.BRACKET.Closed()) {
        X.ZMANPASS = 0;
        if (X.TMEDON > X.MEDON)
            X.BRACKET.UP = X.GESMEDOFF;
        else
            X.BRACKET.DN = X.GESMEDOFF - 0.2;
    }

    // A changed wet-coefficient limit changes the coil: the secant keeps
    // only passes made with the same limit.
    const double PASSALFA = X.MAXALFAAUSSEN;
    if (!WidenOnDivergence(X))
        return TPassEnd::GivenUp;
    CorrectEstimate(X, PASSALFA);
    if (X.BRACKET.Closed())
        return BracketPass(X);
    return TPassEnd::Again;
}

// The start inlet of block 1 in the next pass (the drying part's restart
// also moves its best and current start).
double NextStartInlet(TCoolerMarch &X)
{
    if (X.RULES.DRY)
        return DRYRESTARTINLET(X.CURRENTWDIFF, X.BESTWDIFF, X.BESTMEDON, X.CURRENTMEDON, X.TOTMEDOFF, X.TMEDON,
                               X.CTX.SUBCOILTOLERANCE);
    return X.rows(X.LASTBLOCK) == 2 ? X.TMEDOFF - 5.0 : X.TMEDON + X.WDIFF / 5.0;
}

}  // namespace

void COOLERMARCH(const TMarchContext &CTX, TEingabeDaten W, const std::vector<int32_t> &SUBCOILROWS,
                 const TCoolerRules &RULES, const std::string &INFOTX, TCoilData &RESULT,
                 const TCoolerBlockSolver &SOLVER)
{
    ++CTX.COUNTERS.COILEVALS;
    RESULT.FEHLER = 0;
    const int NB = static_cast<int>(SUBCOILROWS.size());
    if (NB < 1 || NB > MAXSUBCOILS) {
        RESULT.FEHLER = MARCH_BLOCKUNSETTLED;
        return;
    }
    const TCoolerBlockSolver SOLVE = SOLVER ? SOLVER : TCoolerBlockSolver(BERECHNENKUEHLERWASSER);
    if (IdleCoil(W, SUBCOILROWS, RULES, RESULT))
        return;
    TCoolerMarch X{CTX, W, SUBCOILROWS, RULES, INFOTX, RESULT, SOLVE};
    if (CTX.ROWBLOCKCHAIN) {
        switch (JointChain(X)) {
        case TChainOutcome::Solved:
        case TChainOutcome::Stopped:
            return;
        case TChainOutcome::Failed:
            break;  // march block by block
        }
    }
    StartValues(X);
    for (int PASS = 1;; ++PASS) {
        if (PASS > RULES.MAXPASSES) {
            NoBalance(X);
            return;
        }
        const TPassBlocks PASSBLOCKS = MarchPass(X);
        if (PASSBLOCKS.END != TBlockEnd::Settled)
            return;
        if (PASSBLOCKS.RAISE) {
            if (!RaiseAbandonedEstimate(X, *PASSBLOCKS.RAISE))
                return;
        } else {
            X.ABANDONEDPASS.fill(NAN);
            if (CheckCoil(X) != TPassEnd::Again)
                return;
        }
        X.TMEDON = NextStartInlet(X);
        if (ZEITWACHE(CTX))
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
