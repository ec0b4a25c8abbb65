#include "system/winter.h"

#include <cmath>
#include <vector>

#include "engine/air.h"
#include "engine/error_codes.h"
#include "engine/numtext.h"
#include "engine/reset.h"
#include "engine/stoppoll.h"
#include "system/balance_cycles.h"
#include "system/feedbalance.h"
#include "system/freezecheck.h"
#include "system/freezelimit.h"
#include "text/lang.h"

namespace tw {

namespace {

// Working state of one winter call, and its cycles (BALANCECYCLES).
struct TWinterRun {
    TModel &M;
    const TBalanceCoils &COILS;
    TWinterRun(TModel &m, const TBalanceCoils &coils) : M(m), COILS(coils) {}
    std::vector<TCoilData> COILOUT = std::vector<TCoilData>(COILSLOTS);
    bool ERRLASTCALC = false;
    TFailedCoils FAILED;  // the coils without a solution in this cycle
    TEndTest END{WINTERRULES};
    std::string RESULT;
    bool FROST = false;  // a supply coil's medium would freeze

    const TEndRules &RULES() const { return END.RULES(); }
    bool heatingSide();
    bool coolingSide();
    TCycle endOfCycle();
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
    R.END = TEndTest(WINTERRULES);
}

// The supply coils heat their air; their mixed medium temperatures become
// the loop's, or after a coil error the loop narrows.
bool TWinterRun::heatingSide()
{
    ERRLASTCALC = false;
    FAILED = {};
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        if (ZEITWACHE(M))
            return false;
        TEingabeDaten eingabe = M.ZLARR[n];
        STAMPCOIL(M, eingabe, "HRS", M.QMEDZL[n], M.MEDIHIGH, M.MEDILOW, true);
        M.FStartUp.PrMess = COILPROGRESS(LangKey::WinHeat, n, M.ZYKLUSZAHLER);
        M.ZLARR[n].FEHLER = 0;
        COILS.Heater(M, eingabe, n, M.FStartUp.PrMess, DELTAAIR(M), COILOUT[n]);
        if (COILOUT[n].FEHLER == COIL_FROSTSTOP) {
            FROST = true;
            return false;
        }
        // The heater reports "no balance" (101) in its list entry.
        if (COILOUT[n].FEHLER != 0 || M.ZLARR[n].FEHLER != 0) {
            ERRLASTCALC = true;
            FAILED.ADD(M, M.ZLARR[n], true, n);
        }
    }
    MIXORNARROW(M, COILOUT, M.QMEDZL, M.NUMCOILSZL, true, ERRLASTCALC);
    return true;
}

// The exhaust coils cool their air; a coil that finds no balance is
// retried with lower wet air-side coefficient limits, then once with 150.
// Their mix, or the loop narrowed.
bool TWinterRun::coolingSide()
{
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n) {
        if (ZEITWACHE(M))
            return false;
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
            COILS.Cooler(M, eingabe, n, M.FStartUp.PrMess, DELTAAIR(M), maxalfaa, COILOUT[n]);
            nobalance = nobalance || M.ALARR[n].FEHLER == COOLER_NOBALANCEDMEDIA;
            if (!nobalance || COILOUT[n].FEHLER == 0)
                break;
        }
        if (nobalance && COILOUT[n].FEHLER != 0)
            M.ALARR[n].FEHLER = COOLER_NOBALANCEDMEDIA;  // no limit balanced it
        if (COILOUT[n].FEHLER != 0) {
            ERRLASTCALC = true;
            FAILED.ADD(M, M.ALARR[n], false, n);
            COILS.Cooler(M, eingabe, n, M.FStartUp.PrMess, DELTAAIR(M), 150.0, COILOUT[n]);
        }
    }
    MIXORNARROW(M, COILOUT, M.QMEDAL, M.NUMCOILSAL, false, ERRLASTCALC);
    return true;
}

// The end test; at the cycle limit the balance ends with the warning.
TCycle TWinterRun::endOfCycle()
{
    const TEnd end = END(M, M.ZYKLUSZAHLER, ERRLASTCALC, [&] {
        return LOOPPOWERS(M.ZLARR, M.NUMCOILSZL, M.ALARR, M.NUMCOILSAL).CLOSED();
    });
    if (end == TEnd::AtLimit)
        RESULT = TOLERANCEWARNING(M, LangKey::UngenauWinter);
    return end == TEnd::Again ? TCycle::Again : TCycle::Balanced;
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
        if (BALANCECYCLES(M, run) == TCycle::Interrupted) {
            HIDEPROGRESS(M);
            if (!run.FROST)
                return {};
            if (ISEFG)
                CLEARFREEZERESULTS(M);
            out.Text = FLang().text(LangKey::FrostMsg);
            return out;
        }
        if (!run.ERRLASTCALC)
            REMEMBERLOOP(M, M.AIRMINTEMP, M.AIRMAXTEMP);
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
            // freezing-limit request, unless the loop's medium would freeze:
            // the run then drops the case's results.
            out.Text = run.RESULT;
            if (FROZENCASETEXT(M, M.ZLARR, &M.ALARR).empty())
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
