#include "system/rating_balance.h"

#include <cmath>

#include "engine/air.h"
#include "engine/cooler_driver.h"
#include "engine/error_codes.h"
#include "engine/heater_driver.h"
#include "engine/reset.h"
#include "engine/stoppoll.h"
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
    double BALTOLFAK = 1.0;
    TLastCoil LAST;
};

// A coil record without what only names or places the coil.
TEingabeDaten ANONYMOUS(TEingabeDaten E)
{
    E.COILNAME.clear();
    E.PICLOCATIONX = E.PICLOCATIONY = 0;
    E.DRWX1 = E.DRWX2 = E.DRWY1 = E.DRWY2 = 0;
    return E;
}

int gReuseScopes = 0;

bool REUSED(TRatingRun &R, TEingabeDaten &ENTRY, const TEingabeDaten &EINGABE, int32_t N)
{
    TLastCoil &last = R.LAST;
    if (!TRatingReuse::Active() || !last.VALID || N < 2 || ANONYMOUS(EINGABE) != ANONYMOUS(last.EINGABE) ||
        ANONYMOUS(ENTRY) != ANONYMOUS(last.BEFORE))
        return false;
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
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
        M.ZLARR[n].AIRVOLUME = M.ZLARR[n].AIRVOLUME20;
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        M.ALARR[n].AIRVOLUME = M.ALARR[n].AIRVOLUME20;
    M.AIRMINTEMP = SUPPLYAIR;
    M.AIRMAXTEMP = EXHAUSTAIR;
    M.MEDIHIGH = M.FStartUp.NoVarnik ? 16.0 : 18.0;
    M.MEDILOW = M.FStartUp.NoVarnik ? 8.0 : 10.0;
    WARMSTARTLOOP(M, SUPPLYAIR, EXHAUSTAIR);
    M.BALANCED = false;
    M.ZYKLUSZAHLER = 0;
    R.BALTOLFAK = 1.0;
}

TRatingEnd HEATINGSIDE(TRatingRun &R)
{
    TModel &M = R.M;
    R.OUT.ERRLASTCALC = false;
    R.LAST.VALID = false;
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        if (ZEITWACHE(M))
            return TRatingEnd::Stopped;
        TEingabeDaten eingabe = M.ZLARR[n];
        STAMPCOIL(M, eingabe, "HRS", M.QMEDZL[n], M.MEDIHIGH, M.MEDILOW, false);
        eingabe.AIRTON = SUPPLYAIR;
        eingabe.AIRFON = 0.0;
        eingabe.AIRVOLUME = eingabe.AIRVOLUME20 / R.POINT.SUPPLYFACTOR;
        // The driver gets the winter text; the line then names the rating point.
        const std::string infotx = COILPROGRESS(LangKey::WinHeat, n, M.ZYKLUSZAHLER);
        M.FStartUp.PrMess = infotx;
        SHOW(M, COILPROGRESS(R.POINT.HEATKEY, n, M.ZYKLUSZAHLER));
        M.ZLARR[n].FEHLER = 0;
        if (!REUSED(R, M.ZLARR[n], eingabe, n)) {
            const TEingabeDaten before = M.ZLARR[n];
            R.COILS.Heater(M, eingabe, n, infotx, DELTAAIR(M), R.COILOUT[n]);
            REMEMBER(R, eingabe, before, M.ZLARR[n]);
        }
        if (R.COILOUT[n].FEHLER == COIL_FROSTSTOP)
            return TRatingEnd::Frost;
        // The heater reports "no balance" (101) in its list entry.
        if (R.COILOUT[n].FEHLER != 0 || M.ZLARR[n].FEHLER != 0)
            R.OUT.ERRLASTCALC = true;
    }
    return TRatingEnd::Done;
}

void HEATINGMEANS(TRatingRun &R)
{
    TModel &M = R.M;
    double low = 0.0, high = 0.0;
    const auto flow = [&](int32_t n) { return M.QMEDZL[n]; };
    if (!R.OUT.ERRLASTCALC &&
        KELVINMEAN(M.NUMCOILSZL, [&](int32_t n) { return R.COILOUT[n].MEDAUS; }, flow, low) &&
        KELVINMEAN(M.NUMCOILSZL, [&](int32_t n) { return R.COILOUT[n].MEDEIN; }, flow, high)) {
        M.MEDILOW = low;
        M.MEDIHIGH = high;
    } else {
        R.OUT.ERRLASTCALC = true;
        NARROWLOOP(M, true);
    }
    M.EHON = M.MEDIHIGH;
    M.EHOFF = M.MEDILOW;
}

// The exhaust coils with the wet coefficient limit 150; after an error once
// more with the same arguments, whose result stands.
TRatingEnd COOLINGSIDE(TRatingRun &R)
{
    TModel &M = R.M;
    R.LAST.VALID = false;
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n) {
        if (ZEITWACHE(M))
            return TRatingEnd::Stopped;
        TEingabeDaten eingabe = M.ALARR[n];
        STAMPCOIL(M, eingabe, "HRS", M.QMEDAL[n], M.MEDILOW, M.MEDIHIGH, false);
        eingabe.AIRTON = EXHAUSTAIR;
        eingabe.AIRFON = 0.0;
        eingabe.AIRVOLUME = eingabe.AIRVOLUME20 / R.POINT.EXHAUSTFACTOR;
        SHOW(M, COILPROGRESS(LangKey::WinCool, n, M.ZYKLUSZAHLER));
        const std::string infotx = COILPROGRESS(R.POINT.COOLKEY, n, M.ZYKLUSZAHLER);
        SHOW(M, infotx);
        M.ALARR[n].FEHLER = 0;
        if (REUSED(R, M.ALARR[n], eingabe, n)) {
            if (R.COILOUT[n].FEHLER != 0)
                R.OUT.ERRLASTCALC = true;
            continue;
        }
        const TEingabeDaten before = M.ALARR[n];
        R.COILS.Cooler(M, eingabe, n, infotx, DELTAAIR(M), 150.0, R.COILOUT[n]);
        if (R.COILOUT[n].FEHLER != 0) {
            R.OUT.ERRLASTCALC = true;
            R.COILS.Cooler(M, eingabe, n, infotx, DELTAAIR(M), 150.0, R.COILOUT[n]);
        }
        REMEMBER(R, eingabe, before, M.ALARR[n]);
    }
    return TRatingEnd::Done;
}

void COOLINGMEANS(TRatingRun &R)
{
    TModel &M = R.M;
    double low = 0.0, high = 0.0;
    const auto flow = [&](int32_t n) { return M.QMEDAL[n]; };
    if (!R.OUT.ERRLASTCALC &&
        KELVINMEAN(M.NUMCOILSAL, [&](int32_t n) { return R.COILOUT[n].MEDAUS; }, flow, high) &&
        KELVINMEAN(M.NUMCOILSAL, [&](int32_t n) { return R.COILOUT[n].MEDEIN; }, flow, low)) {
        M.MEDIHIGH = high;
        M.MEDILOW = low;
    } else {
        R.OUT.ERRLASTCALC = true;
        NARROWLOOP(M, false);
    }
    M.KHON = M.MEDILOW;
    M.KHOFF = M.MEDIHIGH;
}

TRatingEnd BALANCE(TRatingRun &R)
{
    TModel &M = R.M;
    TLoopStep step;
    int32_t powerCycles = 0;  // cycles gone on for the powers to agree
    while (!M.BALANCED) {
        ++M.COUNTERS.BALANCECYCLES;
        const double handed = M.MEDIHIGH;
        if (const TRatingEnd end = HEATINGSIDE(R); end != TRatingEnd::Done)
            return end;
        HEATINGMEANS(R);
        if (COOLINGSIDE(R) == TRatingEnd::Stopped)
            return TRatingEnd::Stopped;
        COOLINGMEANS(R);
        if (ZEITWACHE(M))
            return TRatingEnd::Stopped;
        M.DIFFLOW = M.EHOFF - M.KHON;
        M.DIFFHIGH = M.EHON - M.KHOFF;
        M.ZYKLUSZAHLER += 1;
        UPDATETOLFAK(M.ZYKLUSZAHLER, R.BALTOLFAK);
        const double t = SPANTOLERANCE(M, R.BALTOLFAK, EXHAUSTAIR - SUPPLYAIR);
        M.BALANCED = POWERSSETTLED(
            std::fabs(M.DIFFLOW) < t && std::fabs(M.DIFFHIGH) < t && !R.OUT.ERRLASTCALC,
            LOOPPOWERS(M.ZLARR, M.NUMCOILSZL, M.ALARR, M.NUMCOILSAL).CLOSED(), powerCycles);
        if (M.ZYKLUSZAHLER > 100) {
            R.OUT.RESULT = TOLERANCEWARNING(M, R.POINT.WARNINGKEY);
            M.BALANCED = true;
        }
        if (!M.BALANCED && !R.OUT.ERRLASTCALC)
            M.MEDIHIGH = step.Next(handed, M.MEDIHIGH, SUPPLYAIR, EXHAUSTAIR);
    }
    if (!R.OUT.ERRLASTCALC)
        REMEMBERLOOP(M, SUPPLYAIR, EXHAUSTAIR);
    return TRatingEnd::Done;
}

}  // namespace

TRatingReuse::TRatingReuse() { ++gReuseScopes; }
TRatingReuse::~TRatingReuse() { --gReuseScopes; }
bool TRatingReuse::Active() { return gReuseScopes > 0; }

const TBalanceCoils &RatingCoils()
{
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
    run.OUT.END = BALANCE(run);
    if (run.OUT.END != TRatingEnd::Done) {
        M.FStartUp.PrMessVisible = false;
        M.FStartUp.PrMess2Visible = false;
        M.Host->ProgressChanged();
        return run.OUT;
    }
    if (run.OUT.ERRLASTCALC)
        return run.OUT;
    // The supply coils' outlet air rates the point: a balance whose powers
    // stay open has no rating; one that closes ends with both sides' powers
    // equal, as winter's.
    const TLoopPowers powers = LOOPPOWERS(M.ZLARR, M.NUMCOILSZL, M.ALARR, M.NUMCOILSAL);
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
    }
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
        CLEARRESULTSKEEPINGERROR(M.ZLEGARR[n]);
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        CLEARRESULTSKEEPINGERROR(M.ALEGARR[n]);
    M.Host->ProgressChanged();
}

bool LASTOUTLET(const TEingabeDaten &E, double &T)
{
    switch (E.NUMSPLITROW) {
    case 1: T = E.AIRTOFF1; return true;
    case 2: T = E.AIRTOFF2; return true;
    case 3: T = E.AIRTOFF3; return true;
    default: return false;
    }
}

}  // namespace tw
