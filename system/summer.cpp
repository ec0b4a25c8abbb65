#include "system/summer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/air.h"
#include "engine/error_codes.h"
#include "engine/numtext.h"
#include "engine/reset.h"
#include "engine/stoppoll.h"
#include "system/balance_cycles.h"
#include "text/lang.h"

namespace tw {

namespace {

// Summer air volumes of one side (written to the summer and the cold-feed
// list) and its volume-weighted mean inlet temperature, raised to the
// highest inlet when that lies above it. QSUM: sum of (SAIRTON + KELVIN) x
// AIRVOLUME20.
void SIDEAIR(TModel &M, TCoilList &LIST, TCoilList &FEEDLIST, int32_t COUNT, double REFTEMP,
             double REFHUMID, double &MEAN, double &QSUM)
{
    const double RHOL20 = GETLUFTDICHTE(REFTEMP, REFHUMID, M.LUFTDRUCK, true);
    std::vector<double> volumes, weighted;
    double highest = -9999.0;
    for (int32_t n = 1; n <= COUNT; ++n) {
        TEingabeDaten &e = LIST[n];
        const double RHOL = GETLUFTDICHTE(e.SAIRTON, e.SAIRFON, M.LUFTDRUCK, true);
        e.AIRVOLUME = FINITEOR0(e.AIRVOLUME20 * RHOL20 / RHOL);
        FEEDLIST[n].AIRVOLUME = e.AIRVOLUME;
        volumes.push_back(e.AIRVOLUME20);
        weighted.push_back((e.SAIRTON + KELVIN) * e.AIRVOLUME20);
        highest = std::max(highest, e.SAIRTON);
    }
    const double volume = ORDERFREESUM(std::move(volumes));
    QSUM = ORDERFREESUM(std::move(weighted));
    if (volume != 0.0)
        MEAN = QSUM / volume - KELVIN;
    if (COUNT > 0 && highest > MEAN)
        MEAN = highest;
}

struct TSummerRun {
    TModel &M;
    const TBalanceCoils &COILS;
    TSummerRun(TModel &m, const TBalanceCoils &coils) : M(m), COILS(coils) {}
    std::vector<TCoilData> COILOUT = std::vector<TCoilData>(COILSLOTS);
    bool ERRLASTCALC = false;
    TFailedCoils FAILED;  // the coils without a solution in this cycle
    TEndTest END{SUMMERRULES};
    int32_t ZZAHLERS = 0;
    std::string RESULT;
    bool FROST = false;  // an exhaust coil's medium would freeze

    const TEndRules &RULES() const { return END.RULES(); }
    bool heatingSide();
    bool coolingSide();
    TCycle endOfCycle();
    bool sideMeans(const TCoilList &LIST, int32_t COUNT, double &OUTMEAN, double &INMEAN);
};

double DELTAAIR(const TModel &M)
{
    return M.FStartUp.NoVarnik ? -1.0 : M.AIRMAXSTEMP - M.AIRMINSTEMP;
}

// Start values from the air sides: the loop sits symmetric around the air
// middle, shifted towards the side with the larger temperature-weighted flow.
void STARTVALUES(TModel &M, double QZL, double QAL)
{
    double ratio = QAL != 0.0 ? QZL / QAL : 1.0;
    ratio = std::clamp(FINITEOR0(ratio), 0.5, 2.0);
    const double s = M.AIRMAXTEMP - M.AIRMINTEMP;
    const double m = M.AIRMINTEMP + s * 0.5;
    const double d = s / 6.0;
    double h = 0.0;
    if (ratio > 1.05)
        h = (ratio - 1.0) * d;
    else if (ratio < 0.95)
        h = -(1.0 / ratio - 1.0) * d;
    M.MEDILOW = m - d + h;
    M.MEDIHIGH = m + d + h;
}

// Mixed outlet means of one side, taken also after a coil error; only a side
// without medium flow leaves the loop temperatures as they are.
bool TSummerRun::sideMeans(const TCoilList &LIST, int32_t COUNT, double &OUTMEAN, double &INMEAN)
{
    const auto flow = [&](int32_t n) { return LIST[n].QMEDIUM; };
    double out = 0.0, in = 0.0;
    if (!KELVINMEAN(COUNT, [&](int32_t n) { return COILOUT[n].MEDAUS; }, flow, out) ||
        !KELVINMEAN(COUNT, [&](int32_t n) { return COILOUT[n].MEDEIN; }, flow, in)) {
        ERRLASTCALC = true;
        return false;
    }
    OUTMEAN = out;
    INMEAN = in;
    return true;
}

// The exhaust coils heat their air; their mix.
bool TSummerRun::heatingSide()
{
    ERRLASTCALC = false;
    FAILED = {};
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n) {
        if (ZEITWACHE(M))
            return false;
        TEingabeDaten eingabe = M.SALEGARR[n];
        STAMPCOIL(M, eingabe, "SHRS", M.QMEDAL[n], M.MEDIHIGH, M.MEDILOW, false);
        M.SALEGARR[n].FEHLER = 0;
        M.FStartUp.PrMess = COILPROGRESS(LangKey::HSommer, n, ZZAHLERS);
        COILS.Heater(M, eingabe, n, M.FStartUp.PrMess, DELTAAIR(M), COILOUT[n]);
        if (COILOUT[n].FEHLER == COIL_FROSTSTOP) {
            FROST = true;
            return false;
        }
        if (COILOUT[n].FEHLER != 0 || M.SALEGARR[n].FEHLER != 0) {
            ERRLASTCALC = true;
            FAILED.ADD(M, M.ALEGARR[n], false, n);
        }
    }
    sideMeans(M.SALEGARR, M.NUMCOILSAL, M.MEDILOW, M.MEDIHIGH);
    M.EHON = M.MEDIHIGH;
    M.EHOFF = M.MEDILOW;
    return true;
}

// The supply coils cool their air, one run each with limit 150; their mix.
bool TSummerRun::coolingSide()
{
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        TEingabeDaten eingabe = M.SZLEGARR[n];
        STAMPCOIL(M, eingabe, "SHRS", M.QMEDZL[n], M.MEDILOW, M.MEDIHIGH, false);
        M.SZLEGARR[n].FEHLER = 0;
        M.FStartUp.PrMess = COILPROGRESS(LangKey::KSommer, n, ZZAHLERS);
        COILS.Cooler(M, eingabe, n, M.FStartUp.PrMess, DELTAAIR(M), 150.0, COILOUT[n]);
        if (n == 4 && COILOUT[n].FEHLER == COOLER_NOBALANCEDMEDIA) {
            COILOUT[n].MEDAUS = M.MEDIHIGH - 1.0;
            COILOUT[n].MEDEIN = M.MEDILOW + 1.0;
        }
        if (COILOUT[n].FEHLER != 0) {
            ERRLASTCALC = true;
            FAILED.ADD(M, M.ZLEGARR[n], true, n);
        }
    }
    sideMeans(M.SZLEGARR, M.NUMCOILSZL, M.MEDIHIGH, M.MEDILOW);
    M.KHON = M.MEDILOW;
    M.KHOFF = M.MEDIHIGH;
    return true;
}

// The end test (on the case's own counter); at the cycle limit the balance
// ends with the warning.
TCycle TSummerRun::endOfCycle()
{
    const TEnd end = END(M, ZZAHLERS, ERRLASTCALC, [&] {
        return LOOPPOWERS(M.SZLEGARR, M.NUMCOILSZL, M.SALEGARR, M.NUMCOILSAL).CLOSED();
    });
    if (end == TEnd::AtLimit)
        RESULT = WARNINGTEXT(TOLERANCEWARNING(M, LangKey::UngenauSommer));
    return end == TEnd::Again ? TCycle::Again : TCycle::Balanced;
}

// Power sums from zero and the reconciliation: the exhaust coils warm their
// air, the supply coils cool it.
void RECONCILE(TModel &M)
{
    M.PWRZL = SIDEPOWER(M.SZLEGARR, M.NUMCOILSZL);
    M.PWRAL = SIDEPOWER(M.SALEGARR, M.NUMCOILSAL);
    RECONCILELOOP(M, M.SALEGARR, M.NUMCOILSAL, M.SZLEGARR, M.NUMCOILSZL, 0.0);
}

// No results: the drivers' writes of a failed balance go too.
void DROPSUMMER(TModel &M)
{
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
        CLEARRESULTFIELDS(M.SZLEGARR[n]);
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        CLEARRESULTFIELDS(M.SALEGARR[n]);
}

// Construction results, k-values and the summer efficiency.
void RESULTS(TSummerRun &R)
{
    TModel &M = R.M;
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        COILCONSTRUCTION(M, M.SALEGARR[n], M.ALEGARR[n], M.GEODATENAL, false);
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
        COILCONSTRUCTION(M, M.SZLEGARR[n], M.ZLEGARR[n], M.GEODATENZL, false);
    TEffSums sums;
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        COILKVALUES(M.SZLEGARR[n]);
        ADDSUPPLYSUMS(sums, M.SZLEGARR[n], M.SZLEGARR[n].SAIRTON);
    }
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n) {
        COILKVALUES(M.SALEGARR[n]);
        ADDEXHAUSTSUMS(sums, M.SALEGARR[n], M.SALEGARR[n].SAIRTON);
    }
    double eff = 0.0;
    if (sums.EFFICIENCY(eff)) {
        M.EFFSOMMER = eff;
        M.FStartUp.WSommer = TRIMTEXT(NUMBERTEXT(eff, M.DEZITRENN)) + " %";
    } else {
        M.EFFSOMMER = 0.0;
        M.FStartUp.WSommer.clear();
    }
    M.Host->ProgressChanged();
}

}  // namespace

std::string BERECHNENKVSYSTEMSOMMER(TModel &M, const TBalanceCoils &COILS)
{
    M.CHAINSTARTS.clear();  // no chain start from another case
    TSummerRun run(M, COILS);
    const TMainWindowValues &v = M.FStartUp.Value;
    M.LUFTDRUCK = GETLUFTDRUCK(v.Edit6);
    double qzl = 0.0, qal = 0.0;
    SIDEAIR(M, M.SZLEGARR, M.SEPZLEGARR, M.NUMCOILSZL, v.Edit1, v.Edit2, M.AIRMAXTEMP, qzl);
    SIDEAIR(M, M.SALEGARR, M.SEPALEGARR, M.NUMCOILSAL, v.Edit3, v.Edit4, M.AIRMINTEMP, qal);
    STARTVALUES(M, qzl, qal);
    WARMSTARTLOOP(M, M.AIRMINTEMP, M.AIRMAXTEMP);
    M.BALANCED = false;

    if (BALANCECYCLES(M, run) == TCycle::Interrupted) {
        if (run.FROST)
            DROPSUMMER(M);
        HIDEPROGRESS(M);
        return run.FROST ? "Error 2" : std::string();
    }
    if (!run.ERRLASTCALC)
        REMEMBERLOOP(M, M.AIRMINTEMP, M.AIRMAXTEMP);
    // A balance that ended with its powers open keeps no results either.
    if (const TLoopPowers powers = LOOPPOWERS(M.SZLEGARR, M.NUMCOILSZL, M.SALEGARR, M.NUMCOILSAL);
        !run.ERRLASTCALC && !powers.CLOSED()) {
        DROPSUMMER(M);
        return WARNINGTEXT(MISSEDBALANCE(M, LangKey::UngenauSommer, OPENKELVIN(M, M.SZLEGARR, M.NUMCOILSZL, powers)));
    }
    // A last cycle with a coil error keeps no results: one message, the
    // balance's own warning or else that summer could not be calculated,
    // with the coils that found no solution.
    if (run.ERRLASTCALC) {
        DROPSUMMER(M);
        return run.FAILED.AFTER(run.RESULT.empty() ? FLang().text(LangKey::ErrSommerCalc) : run.RESULT);
    }
    RECONCILE(M);
    RESULTS(run);
    return run.RESULT;
}

}  // namespace tw
