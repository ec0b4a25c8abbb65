#include "system/winter.h"

#include <cmath>
#include <vector>

#include "engine/air.h"
#include "engine/error_codes.h"
#include "engine/numtext.h"
#include "engine/reset.h"
#include "engine/stoppoll.h"
#include "system/feedbalance.h"
#include "system/freezecheck.h"
#include "system/freezelimit.h"
#include "text/lang.h"

namespace tw {

namespace {

constexpr double KELVIN = 273.15;

// How a balance (the cycles of one pass) ended.
enum class TCycleEnd { Done, Stopped, Frost };

// Working state of one winter call.
struct TWinterRun {
    TModel &M;
    const TBalanceCoils &COILS;
    TWinterRun(TModel &m, const TBalanceCoils &coils) : M(m), COILS(coils) {}
    std::vector<TCoilData> COILOUT = std::vector<TCoilData>(COILSLOTS);
    bool ERRLASTCALC = false;
    TFailedCoils FAILED;  // the coils without a solution in this cycle
    double BALTOLFAK = 1.0;
    std::string RESULT;
};

double DELTAAIR(const TModel &M)
{
    return M.FStartUp.NoVarnik ? -1.0 : M.AIRMAXTEMP - M.AIRMINTEMP;
}

// Pressure, air volumes, mean inlet temperatures, start values.
void STARTPASS(TWinterRun &R)
{
    TModel &M = R.M;
    const TMainWindowValues &v = M.FStartUp.Value;
    R.RESULT.clear();
    M.LUFTDRUCK = GETLUFTDRUCK(v.Edit6);
    SIDEAIRVOLUMES(M, M.ZLARR, M.ZLARR, M.NUMCOILSZL, false, v.Edit1, v.Edit2, M.AIRMINTEMP);
    SIDEAIRVOLUMES(M, M.ALARR, M.ALARR, M.NUMCOILSAL, false, v.Edit3, v.Edit4, M.AIRMAXTEMP);
    const double s = M.AIRMAXTEMP - M.AIRMINTEMP;
    const double m = M.AIRMAXTEMP - s * 0.5;
    const double d = M.FStartUp.NoVarnik ? s / 9.0 : s / 6.0;
    M.MEDIHIGH = m + d;
    M.MEDILOW = m - d;
    WARMSTARTLOOP(M, M.AIRMINTEMP, M.AIRMAXTEMP);
    M.BALANCED = false;
    M.ZYKLUSZAHLER = 0;
    R.BALTOLFAK = 1.0;
}

// The supply coils heat their air.
TCycleEnd HEATINGSIDE(TWinterRun &R)
{
    TModel &M = R.M;
    R.ERRLASTCALC = false;
    R.FAILED = {};
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        if (ZEITWACHE(M))
            return TCycleEnd::Stopped;
        TEingabeDaten eingabe = M.ZLARR[n];
        STAMPCOIL(M, eingabe, "HRS", M.QMEDZL[n], M.MEDIHIGH, M.MEDILOW, true);
        M.FStartUp.PrMess = COILPROGRESS(LangKey::WinHeat, n, M.ZYKLUSZAHLER);
        M.ZLARR[n].FEHLER = 0;
        R.COILS.Heater(M, eingabe, n, M.FStartUp.PrMess, DELTAAIR(M), R.COILOUT[n]);
        if (R.COILOUT[n].FEHLER == COIL_FROSTSTOP)
            return TCycleEnd::Frost;
        // The heater reports "no balance" (101) in its list entry.
        if (R.COILOUT[n].FEHLER != 0 || M.ZLARR[n].FEHLER != 0) {
            R.ERRLASTCALC = true;
            R.FAILED.ADD(M.ZLARR[n], true, n);
        }
    }
    return TCycleEnd::Done;
}

// The supply side's mixed medium temperatures become the loop's.
void HEATINGMEANS(TWinterRun &R)
{
    TModel &M = R.M;
    double low = 0.0, high = 0.0;
    const auto flow = [&](int32_t n) { return M.QMEDZL[n]; };
    if (!R.ERRLASTCALC &&
        KELVINMEAN(M.NUMCOILSZL, [&](int32_t n) { return R.COILOUT[n].MEDAUS; }, flow, low) &&
        KELVINMEAN(M.NUMCOILSZL, [&](int32_t n) { return R.COILOUT[n].MEDEIN; }, flow, high)) {
        M.MEDILOW = low;
        M.MEDIHIGH = high;
    } else {
        R.ERRLASTCALC = true;
        NARROWLOOP(M, true);
    }
    M.EHON = M.MEDIHIGH;
    M.EHOFF = M.MEDILOW;
}

// The exhaust coils cool their air; a coil that finds no balance is
// retried with lower wet air-side coefficient limits, then once with 150.
void COOLINGSIDE(TWinterRun &R, TCycleEnd &END)
{
    TModel &M = R.M;
    END = TCycleEnd::Done;
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n) {
        if (ZEITWACHE(M)) {
            END = TCycleEnd::Stopped;
            return;
        }
        TEingabeDaten eingabe = M.ALARR[n];
        STAMPCOIL(M, eingabe, "HRS", M.QMEDAL[n], M.MEDILOW, M.MEDIHIGH, true);
        if (M.MEDILOW < eingabe.AIRTON && eingabe.AIRTON < M.MEDIHIGH) {
            eingabe.MEDOFF = eingabe.AIRTON - 1.0;
            eingabe.EFGMEDOFF = eingabe.MEDOFF;
        }
        // After a coil finds no balance (151), lower limits down to 30 are
        // tried until one succeeds: that one stands. The driver leaves the
        // 151 in the list entry, so each attempt starts with it cleared.
        bool nobalance = false;
        for (double maxalfaa = 80.0; maxalfaa >= 30.0; maxalfaa -= 10.0) {
            M.ALARR[n].FEHLER = 0;
            M.FStartUp.PrMess = COILPROGRESS(LangKey::WinCool, n, M.ZYKLUSZAHLER) + " " +
                                TRIMTEXT(NUMBERTEXT(maxalfaa, M.DEZITRENN)) + ".. ";
            R.COILS.Cooler(M, eingabe, n, M.FStartUp.PrMess, DELTAAIR(M), maxalfaa, R.COILOUT[n]);
            nobalance = nobalance || M.ALARR[n].FEHLER == COOLER_NOBALANCEDMEDIA;
            if (!nobalance || R.COILOUT[n].FEHLER == 0)
                break;
        }
        if (nobalance && R.COILOUT[n].FEHLER != 0)
            M.ALARR[n].FEHLER = COOLER_NOBALANCEDMEDIA;  // no limit balanced it
        if (R.COILOUT[n].FEHLER != 0) {
            R.ERRLASTCALC = true;
            R.FAILED.ADD(M.ALARR[n], false, n);
            R.COILS.Cooler(M, eingabe, n, M.FStartUp.PrMess, DELTAAIR(M), 150.0, R.COILOUT[n]);
        }
    }
}

// The exhaust side's mixed medium temperatures become the loop's.
void COOLINGMEANS(TWinterRun &R)
{
    TModel &M = R.M;
    double low = 0.0, high = 0.0;
    const auto flow = [&](int32_t n) { return M.QMEDAL[n]; };
    if (!R.ERRLASTCALC &&
        KELVINMEAN(M.NUMCOILSAL, [&](int32_t n) { return R.COILOUT[n].MEDAUS; }, flow, high) &&
        KELVINMEAN(M.NUMCOILSAL, [&](int32_t n) { return R.COILOUT[n].MEDEIN; }, flow, low)) {
        M.MEDIHIGH = high;
        M.MEDILOW = low;
    } else {
        R.ERRLASTCALC = true;
        NARROWLOOP(M, false);
    }
    M.KHON = M.MEDILOW;
    M.KHOFF = M.MEDIHIGH;
}

// Balance cycles: both sides computed and mixed, repeated until balanced or
// after 101 cycles.
TCycleEnd BALANCE(TWinterRun &R)
{
    TModel &M = R.M;
    TLoopStep step;
    int32_t powerCycles = 0;  // cycles gone on for the powers to agree
    while (!M.BALANCED) {
        ++M.COUNTERS.BALANCECYCLES;
        const double handed = M.MEDIHIGH;
        if (const TCycleEnd heating = HEATINGSIDE(R); heating != TCycleEnd::Done)
            return heating;
        HEATINGMEANS(R);
        TCycleEnd end;
        COOLINGSIDE(R, end);
        if (end == TCycleEnd::Stopped)
            return end;
        COOLINGMEANS(R);
        if (ZEITWACHE(M))
            return TCycleEnd::Stopped;
        M.DIFFLOW = M.EHOFF - M.KHON;
        M.DIFFHIGH = M.EHON - M.KHOFF;
        M.ZYKLUSZAHLER += 1;
        UPDATETOLFAK(M.ZYKLUSZAHLER, R.BALTOLFAK);
        const double t = SPANTOLERANCE(M, R.BALTOLFAK, M.AIRMAXTEMP - M.AIRMINTEMP);
        M.BALANCED = POWERSSETTLED(
            std::fabs(M.DIFFLOW) < t && std::fabs(M.DIFFHIGH) < t && !R.ERRLASTCALC,
            LOOPPOWERS(M.ZLARR, M.NUMCOILSZL, M.ALARR, M.NUMCOILSAL).CLOSED(), powerCycles);
        if (M.ZYKLUSZAHLER > 100) {
            R.RESULT = TOLERANCEWARNING(M, LangKey::UngenauWinter);
            M.BALANCED = true;
        }
        if (!M.BALANCED && !R.ERRLASTCALC)
            M.MEDIHIGH = step.Next(handed, M.MEDIHIGH, M.AIRMINTEMP, M.AIRMAXTEMP);
    }
    if (!R.ERRLASTCALC)
        REMEMBERLOOP(M, M.AIRMINTEMP, M.AIRMAXTEMP);
    return TCycleEnd::Done;
}

// Designations cleared, power sums, and each side's total moved half
// the difference towards the other, shared by the coils' powers.
void RECONCILE(TModel &M)
{
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
        CLEARDESIGNATIONS(M.ZLARR[n]);
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        CLEARDESIGNATIONS(M.ALARR[n]);
    M.PWRZL = SIDEPOWER(M.ZLARR, M.NUMCOILSZL);
    M.PWRAL = SIDEPOWER(M.ALARR, M.NUMCOILSAL);
    RECONCILELOOP(M, M.ZLARR, M.NUMCOILSZL, M.ALARR, M.NUMCOILSAL, 0.0);
}

// One coil per side: the coil records' own medium inlet and outlet. Each
// record keeps the medium temperatures its coil was computed with: the other
// side's mix differs from them by up to the balance tolerance, which on a
// section whose medium changes little contradicts its power.
void LOOPTEMPERATURES(TModel &M)
{
    if (M.NUMCOILSZL != 1 || M.NUMCOILSAL != 1)
        return;
    TEingabeDaten &zl = M.ZLARR[1];
    TEingabeDaten &al = M.ALARR[1];
    zl.MEDON = SECTIONMEDON(zl, LASTSECTIONBYROWS(zl));
    zl.MEDOFF = zl.MEDOFF1;
    al.MEDON = SECTIONMEDON(al, LASTSECTIONBYROWS(al));
    al.MEDOFF = al.MEDOFF1;
}

// Reconciliation, loop temperatures, construction results and k-values;
// the efficiency sums come back.
TEffSums RESULTS(TWinterRun &R)
{
    TModel &M = R.M;
    RECONCILE(M);
    LOOPTEMPERATURES(M);
    TEffSums sums;
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        TEingabeDaten &e = M.ZLARR[n];
        if (COILCONSTRUCTION(M, e, e, M.GEODATENZL, true))
            COILKVALUES(e);
        ADDSUPPLYSUMS(sums, e, e.AIRTON);
    }
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n) {
        TEingabeDaten &e = M.ALARR[n];
        if (COILCONSTRUCTION(M, e, e, M.GEODATENAL, true))
            COILKVALUES(e);
        ADDEXHAUSTSUMS(sums, e, e.AIRTON);
    }
    return sums;
}

void COPYBACK(TModel &M, bool ISEFG)
{
    TCoilList &zl = ISEFG ? M.EFGZLEGARR : M.ZLEGARR;
    TCoilList &al = ISEFG ? M.EFGALEGARR : M.ALEGARR;
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
        zl[n] = M.ZLARR[n];
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        al[n] = M.ALARR[n];
}

}  // namespace

TWinterResult BERECHNENKVSYSTEMWINTER(TModel &M, bool ISEFG, const TBalanceCoils &COILS)
{
    M.CHAINSTARTS.clear();  // no chain start from another case
    TWinterRun run(M, COILS);
    const TCoilList &zlSource = ISEFG ? M.EFGZLEGARR : M.ZLEGARR;
    const TCoilList &alSource = ISEFG ? M.EFGALEGARR : M.ALEGARR;
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
        M.ZLARR[n] = zlSource[n];
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        M.ALARR[n] = alSource[n];

    TWinterResult out;
    int passes = 0;
    int errorPasses = 0;
    for (;;) {
        ++passes;
        STARTPASS(run);
        switch (BALANCE(run)) {
        case TCycleEnd::Stopped:
            HIDEPROGRESS(M);
            return {};
        case TCycleEnd::Frost:
            HIDEPROGRESS(M);
            if (ISEFG)
                CLEARFREEZERESULTS(M);
            out.Text = FLang().text(LangKey::FrostMsg);
            return out;
        case TCycleEnd::Done:
            break;
        }
        // A balance that ended with its powers open keeps no results either.
        if (const TLoopPowers powers = LOOPPOWERS(M.ZLARR, M.NUMCOILSZL, M.ALARR, M.NUMCOILSAL);
            !run.ERRLASTCALC && !powers.CLOSED()) {
            run.ERRLASTCALC = true;
            run.RESULT = MISSEDBALANCE(M, LangKey::UngenauWinter, OPENKELVIN(M, M.ZLARR, M.NUMCOILSZL, powers));
        }

        if (run.ERRLASTCALC) {
            if (!ISEFG) {
                // The working lists go back with the warning and the coils'
                // error codes, without the results of the unbalanced cycle.
                for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
                    CLEARRESULTSKEEPINGERROR(M.ZLARR[n]);
                for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
                    CLEARRESULTSKEEPINGERROR(M.ALARR[n]);
                COPYBACK(M, false);
                out.Text = run.FAILED.AFTER(run.RESULT);
                out.Stored = true;
                return out;
            }
            // Such a pass would repeat unchanged: give up after the second.
            if (++errorPasses >= 2 || passes >= MAXFREEZEPASSES)
                break;
            continue;
        }
        errorPasses = 0;

        const TEffSums sums = RESULTS(run);
        if (!ISEFG) {
            double eff = 0.0;
            if (sums.EFFICIENCY(eff)) {
                M.EFFWINTER = eff;
                M.FStartUp.WWinter = TRIMTEXT(NUMBERTEXT(eff, M.DEZITRENN)) + " %";
            } else {
                M.EFFWINTER = 0.0;
                M.FStartUp.WWinter.clear();
            }
            M.Host->ProgressChanged();
            // The cycle-limit warning stays; the frost question may add the
            // freezing-limit request, unless the loop's water would freeze:
            // the run then drops the case's results.
            out.Text = run.RESULT;
            if (!WATERFREEZES(M, M.ZLARR, &M.ALARR))
                out.Freeze = FROSTEVALUATION(M);
            COPYBACK(M, false);
            out.Stored = true;
            return out;
        }

        if (FREEZESEARCHSTEP(M, LOWESTFINTEMP(M)) == TFreezeStep::Found) {
            COPYBACK(M, true);
            out.Text = run.RESULT;
            out.Stored = true;
            return out;
        }
        if (passes >= MAXFREEZEPASSES)
            break;
    }
    // The freezing-limit search gave up: nothing is stored, and the user is
    // told that it is the search, not winter, that found no result.
    CLEARFREEZERESULTS(M);
    out.Text = run.FAILED.AFTER(FLang().text(LangKey::EfgNichtGefunden));
    out.Stored = false;
    return out;
}

}  // namespace tw
