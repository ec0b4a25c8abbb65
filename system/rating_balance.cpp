/*
 * Balances the heat-recovery loop for one rating point. RATINGBALANCE copies the master lists into
 * the working lists, lets STARTPASS set the start values and hands a TRatingRun to BALANCECYCLES,
 * which works with its heating side, cooling side and end test. The sides call the coil drivers
 * through TBalanceCoils and pass results on through the model's working lists and COILOUT.
 * Afterwards the powers of both sides are compared, and a loop that closes is reconciled. While a
 * TRatingReuse exists, a coil equal to its predecessor takes over that coil's results.
 */
#include "system/rating_balance.h"

#include <cmath>

#include "engine/air.h"
#include "engine/cooler_driver.h"
#include "engine/error_codes.h"
#include "engine/heater_driver.h"
#include "engine/reset.h"
#include "engine/stoppoll.h"
#include "system/balance_cycles.h"
#include "text/lang.h"

namespace tw {

namespace {

constexpr double SUPPLYAIR = 5.0;    // degC, dry
constexpr double EXHAUSTAIR = 25.0;  // degC, dry

// The last coil a side's driver computed in this cycle: its input, its list
// entry before and after.
struct TLastCoil {
    bool VALID = false;
    TEingabeDaten EINGABE, BEFORE, AFTER;
};

// Holds references, so the model, the point and the coil functions must outlive it. COILOUT is
// indexed by coil number from 1 and shared by both sides: the cooling side overwrites what the
// heating side left there.
struct TRatingRun {
    TRatingRun(TModel &m, const TRatingPoint &point, const TBalanceCoils &coils)
        : M(m), POINT(point), COILS(coils)
    {
    }
    TModel &M;
    const TRatingPoint &POINT;
    const TBalanceCoils &COILS;
    std::vector<TCoilData> COILOUT = std::vector<TCoilData>(COILSLOTS);
    TRatingBalance OUT;
    // Cleared at the start of heatingSide; coolingSide may set it but does not clear it, so after
    // both sides it covers the whole cycle.
    bool ERRLASTCALC = false;
    TEndTest END{RATINGRULES};
    TLastCoil LAST;

    const TEndRules &RULES() const { return END.RULES(); }
    bool heatingSide();
    bool coolingSide();
    TCycle endOfCycle();
};

// A coil record without what only names or places the coil.
TEingabeDaten ANONYMOUS(TEingabeDaten E)
{
    // The fields emptied here are the ones REUSED restores from the entry. A field added in one
    // place must be added in the other, or a copied coil would carry its neighbour's value.
    E.COILNAME.clear();
    E.PICLOCATIONX = E.PICLOCATIONY = 0;
    E.DRWX1 = E.DRWX2 = E.DRWY1 = E.DRWY2 = 0;
    return E;
}

// A counter, not a flag, so that nested scopes work: reuse ends when the last TRatingReuse is
// destroyed.
int gReuseScopes = 0;

bool REUSED(TRatingRun &R, TEingabeDaten &ENTRY, const TEingabeDaten &EINGABE, int32_t N)
{
    TLastCoil &last = R.LAST;
    // LAST holds the coil last computed, not the last one copied. With three equal coils, coil 3
    // is still compared with coil 1, and COILOUT[2] already holds coil 1's result, so taking the
    // slot before is right in a longer row too. N < 2 rules out coil 1, which has no predecessor.
    if (!TRatingReuse::Active() || !last.VALID || N < 2 || ANONYMOUS(EINGABE) != ANONYMOUS(last.EINGABE) ||
        ANONYMOUS(ENTRY) != ANONYMOUS(last.BEFORE))
        return false;
    // AFTER carries the name and place of the computed coil. The entry's own are put back before
    // it is overwritten, as they would be lost afterwards.
    TEingabeDaten out = last.AFTER;
    out.COILNAME = ENTRY.COILNAME;
    out.PICLOCATIONX = ENTRY.PICLOCATIONX;
    out.PICLOCATIONY = ENTRY.PICLOCATIONY;
    out.DRWX1 = ENTRY.DRWX1;
    out.DRWX2 = ENTRY.DRWX2;
    out.DRWY1 = ENTRY.DRWY1;
    out.DRWY2 = ENTRY.DRWY2;
    ENTRY = std::move(out);
    R.COILOUT[static_cast<std::size_t>(N)] = R.COILOUT[static_cast<std::size_t>(N - 1)];
    return true;
}

void REMEMBER(TRatingRun &R, const TEingabeDaten &EINGABE, const TEingabeDaten &BEFORE, const TEingabeDaten &AFTER)
{
    if (!TRatingReuse::Active())
        return;
    R.LAST.VALID = true;
    R.LAST.EINGABE = EINGABE;
    R.LAST.BEFORE = BEFORE;
    R.LAST.AFTER = AFTER;
}

// Normally 25 - 5 = 20 K; with NoVarnik the drivers get -1 instead of a difference.
double DELTAAIR(const TModel &M) { return M.FStartUp.NoVarnik ? -1.0 : EXHAUSTAIR - SUPPLYAIR; }

void SHOW(TModel &M, std::string TEXT)
{
    M.FStartUp.PrMess = std::move(TEXT);
    M.Host->ProgressChanged();
}

// Replaced air step and start values: nominal volumes, fixed air temperatures.
void STARTPASS(TRatingRun &R)
{
    TModel &M = R.M;
    const TMainWindowValues &v = M.FStartUp.Value;
    M.LUFTDRUCK = GETLUFTDRUCK(v.Edit6);
    // Both lists return to the nominal volume. The point's factors are applied later, to the
    // copies given to the drivers.
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
        M.ZLARR[n].AIRVOLUME = M.ZLARR[n].AIRVOLUME20;
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        M.ALARR[n].AIRVOLUME = M.ALARR[n].AIRVOLUME20;
    M.AIRMINTEMP = SUPPLYAIR;
    M.AIRMAXTEMP = EXHAUSTAIR;
    M.MEDIHIGH = M.FStartUp.NoVarnik ? 16.0 : 18.0;
    M.MEDILOW = M.FStartUp.NoVarnik ? 8.0 : 10.0;
    // Called after the fixed medium temperatures are set, with the same pair of air temperatures
    // under which RATINGBALANCE calls REMEMBERLOOP.
    WARMSTARTLOOP(M, SUPPLYAIR, EXHAUSTAIR);
    M.BALANCED = false;
    M.ZYKLUSZAHLER = 0;
    R.END = TEndTest(RATINGRULES);
}

// The supply coils at the rating point's supply air, and their mix.
bool TRatingRun::heatingSide()
{
    ERRLASTCALC = false;
    // Forgetting the last coil at the start of each side keeps results of the other side or of an
    // earlier cycle from being copied.
    LAST.VALID = false;
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        // Returning false leaves OUT.END as it is; RATINGBALANCE then turns it into Stopped.
        if (ZEITWACHE(M))
            return false;
        TEingabeDaten eingabe = M.ZLARR[n];
        STAMPCOIL(M, eingabe, "HRS", M.QMEDZL[n], M.MEDIHIGH, M.MEDILOW, false);
        eingabe.AIRTON = SUPPLYAIR;
        eingabe.AIRFON = 0.0;
        // Divides the nominal volume, so the factor does not build up from cycle to cycle: 10000
        // with factor 1.25 gives 8000 each time.
        eingabe.AIRVOLUME = eingabe.AIRVOLUME20 / POINT.SUPPLYFACTOR;
        // The driver gets the winter text; the line then names the rating point.
        const std::string infotx = COILPROGRESS(LangKey::WinHeat, n, M.ZYKLUSZAHLER);
        M.FStartUp.PrMess = infotx;
        SHOW(M, COILPROGRESS(POINT.HEATKEY, n, M.ZYKLUSZAHLER));
        // Cleared before the comparison and before the copy in "before" is taken, so an old error
        // code cannot make two equal coils look different.
        M.ZLARR[n].FEHLER = 0;
        if (!REUSED(*this, M.ZLARR[n], eingabe, n)) {
            // The driver writes into the list entry, so its state must be copied before the call.
            const TEingabeDaten before = M.ZLARR[n];
            COILS.Heater(M, eingabe, n, infotx, DELTAAIR(M), COILOUT[n]);
            REMEMBER(*this, eingabe, before, M.ZLARR[n]);
        }
        // Setting the end here lets RATINGBALANCE tell frost from a stop, since both leave with
        // false.
        if (COILOUT[n].FEHLER == COIL_FROSTSTOP) {
            OUT.END = TRatingEnd::Frost;
            return false;
        }
        // The heater reports "no balance" (101) in its list entry.
        if (COILOUT[n].FEHLER != 0 || M.ZLARR[n].FEHLER != 0)
            ERRLASTCALC = true;
    }
    MIXORNARROW(M, COILOUT, M.QMEDZL, M.NUMCOILSZL, true, ERRLASTCALC);
    return true;
}

// The exhaust coils with the wet coefficient limit 150; after an error once
// more with the same arguments, whose result stands. Their mix.
bool TRatingRun::coolingSide()
{
    LAST.VALID = false;
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n) {
        if (ZEITWACHE(M))
            return false;
        TEingabeDaten eingabe = M.ALARR[n];
        // The medium temperatures are passed in the opposite order to heatingSide: the medium
        // cooled in the supply coils is warmed here.
        STAMPCOIL(M, eingabe, "HRS", M.QMEDAL[n], M.MEDILOW, M.MEDIHIGH, false);
        eingabe.AIRTON = EXHAUSTAIR;
        eingabe.AIRFON = 0.0;
        eingabe.AIRVOLUME = eingabe.AIRVOLUME20 / POINT.EXHAUSTFACTOR;
        SHOW(M, COILPROGRESS(LangKey::WinCool, n, M.ZYKLUSZAHLER));
        const std::string infotx = COILPROGRESS(POINT.COOLKEY, n, M.ZYKLUSZAHLER);
        SHOW(M, infotx);
        M.ALARR[n].FEHLER = 0;
        if (REUSED(*this, M.ALARR[n], eingabe, n)) {
            // A copied error counts like a computed one. No second call is needed, because the
            // copied result is already the one after the repetition.
            if (COILOUT[n].FEHLER != 0)
                ERRLASTCALC = true;
            continue;
        }
        const TEingabeDaten before = M.ALARR[n];
        COILS.Cooler(M, eingabe, n, infotx, DELTAAIR(M), 150.0, COILOUT[n]);
        if (COILOUT[n].FEHLER != 0) {
            // Set by the first failure; the second call does not take it back.
            ERRLASTCALC = true;
            COILS.Cooler(M, eingabe, n, infotx, DELTAAIR(M), 150.0, COILOUT[n]);
        }
        // Stored after a possible repetition, so AFTER is the final entry, while BEFORE dates from
        // ahead of the first call.
        REMEMBER(*this, eingabe, before, M.ALARR[n]);
    }
    MIXORNARROW(M, COILOUT, M.QMEDAL, M.NUMCOILSAL, false, ERRLASTCALC);
    return true;
}

// The end test; at the cycle limit the balance ends with the point's
// warning.
TCycle TRatingRun::endOfCycle()
{
    const TEnd end = END(M, M.ZYKLUSZAHLER, ERRLASTCALC, [&] {
        return LOOPPOWERS(M.ZLARR, M.NUMCOILSZL, M.ALARR, M.NUMCOILSAL).CLOSED();
    });
    // Reaching the limit also counts as Balanced, so RATINGBALANCE goes on to test the powers and
    // may replace this warning with its own.
    if (end == TEnd::AtLimit)
        OUT.RESULT = TOLERANCEWARNING(M, POINT.WARNINGKEY);
    return end == TEnd::Again ? TCycle::Again : TCycle::Balanced;
}

}  // namespace

TRatingReuse::TRatingReuse() { ++gReuseScopes; }
TRatingReuse::~TRatingReuse() { --gReuseScopes; }
bool TRatingReuse::Active() { return gReuseScopes > 0; }

const TBalanceCoils &RatingCoils()
{
    // Heater first, cooler second, as TBalanceCoils is initialised in that order. Only the cooler
    // takes the coefficient limit MAXALFAA.
    static const TBalanceCoils coils{
        [](TModel &M, const TEingabeDaten &EINGABE, int32_t N, const std::string &INFOTX,
           double DELTAAIR, TCoilData &RESULT) {
            BERECHNENKVERHITZERWASSER(M, EINGABE, N, false, true, INFOTX, DELTAAIR, false, false,
                                      RESULT);
        },
        [](TModel &M, const TEingabeDaten &EINGABE, int32_t N, const std::string &INFOTX,
           double DELTAAIR, double MAXALFAA, TCoilData &RESULT) {
            BERECHNENKVKUEHLERWASSER(M, EINGABE, N, false, true, INFOTX, DELTAAIR, false, false,
                                     false, MAXALFAA, RESULT);
        },
    };
    return coils;
}

TRatingBalance RATINGBALANCE(TModel &M, const TRatingPoint &POINT, const TBalanceCoils &COILS)
{
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
        M.ZLARR[n] = M.ZLEGARR[n];
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        M.ALARR[n] = M.ALEGARR[n];
    TRatingRun run(M, POINT, COILS);
    STARTPASS(run);
    const TCycle cycles = BALANCECYCLES(M, run);
    run.OUT.ERRLASTCALC = run.ERRLASTCALC;
    if (cycles == TCycle::Interrupted) {
        // An interruption without a frost mark came from the stop check.
        if (run.OUT.END != TRatingEnd::Frost)
            run.OUT.END = TRatingEnd::Stopped;
        HIDEPROGRESS(M);
        return run.OUT;
    }
    // Leaves before REMEMBERLOOP, so a cycle with a coil error does not become a remembered loop
    // state.
    if (run.OUT.ERRLASTCALC)
        return run.OUT;
    REMEMBERLOOP(M, SUPPLYAIR, EXHAUSTAIR);
    // The supply coils' outlet air rates the point: a balance whose powers
    // stay open has no rating; one that closes ends with both sides' powers
    // equal, as winter's.
    const TLoopPowers powers = LOOPPOWERS(M.ZLARR, M.NUMCOILSZL, M.ALARR, M.NUMCOILSAL);
    // Must precede RECONCILELOOP, which is meant for a loop whose powers agree; open powers return
    // with the error flag and a warning instead.
    if (!powers.CLOSED()) {
        run.OUT.ERRLASTCALC = true;
        run.OUT.RESULT = MISSEDBALANCE(M, POINT.WARNINGKEY, OPENKELVIN(M, M.ZLARR, M.NUMCOILSZL, powers));
        return run.OUT;
    }
    RECONCILELOOP(M, M.ZLARR, M.NUMCOILSZL, M.ALARR, M.NUMCOILSAL, 0.0);
    return run.OUT;
}

void NORATING(TModel &M, std::string &WLABEL, double &RWT, bool CLASS)
{
    WLABEL.clear();
    RWT = 0.0;
    if (CLASS) {
        M.HCLASS_2012.clear();
        M.HCLASS_2020.clear();
        M.FStartUp.LbHClass.clear();
        M.HCLASSBASIS = {};
    }
    // The results of both sides go whatever CLASS says; it decides about the class fields alone.
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
        CLEARRESULTSKEEPINGERROR(M.ZLEGARR[n]);
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        CLEARRESULTSKEEPINGERROR(M.ALEGARR[n]);
    M.Host->ProgressChanged();
}

bool LASTOUTLET(const TEingabeDaten &E, double &T)
{
    // On false, T is not written, so the caller must look at the return value before using it.
    switch (E.NUMSPLITROW) {
    case 1: T = E.AIRTOFF1; return true;
    case 2: T = E.AIRTOFF2; return true;
    case 3: T = E.AIRTOFF3; return true;
    default: return false;
    }
}

}  // namespace tw
