/*
 * Holds the steps that feed and drying cases share around their coil calls. A case starts with
 * CaseAirVolumes, which sets the air pressure and the actual volumes, mixes the medium of each
 * side by flow between its coil passes, and converts between feed power and medium temperature
 * change. CLOSEFEEDCASE ends it by testing the loop's powers and then either dropping the results
 * or completing the records. Pressure, medium properties and mix temperatures travel in TModel, so
 * the order of calls matters; the coil lists count from 1.
 */
#include "system/feedbalance.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/air.h"
#include "engine/geometry.h"
#include "engine/medium.h"
#include "engine/reset.h"
#include "engine/numtext.h"
#include "engine/temp_diff.h"
#include "system/balance.h"
#include "text/lang.h"
#include "text/placeholders.h"

namespace tw {

bool FLOWSOK(const TCoilList &LIST, int32_t COUNT)
{
    double sum = 0.0;
    for (int32_t n = 1; n <= COUNT; ++n)
        sum += LIST[n].QMEDIUM;
    // Only the sum is tested: one coil without flow passes as long as another has some, while a
    // NaN or infinite flow in a single coil refuses the whole side.
    return COUNT >= 1 && std::isfinite(sum) && sum > 0.0;
}

// Weighting by flow gives the temperature of the joined streams: 10 degC at 1 m3/h and 20 degC at
// 3 m3/h mix to 17.5 degC.
void FLOWMEAN(const TCoilList &LIST, int32_t COUNT, const std::function<double(int32_t)> &VALUE,
              double &MEAN)
{
    KELVINMEAN(COUNT, VALUE, [&](int32_t n) { return LIST[n].QMEDIUM; }, MEAN);
}

void MixHeatingSide(TModel &M, const TCoilList &LIST, int32_t COUNT, const std::function<double(int32_t)> &OUT,
                    const std::function<double(int32_t)> &IN)
{
    FLOWMEAN(LIST, COUNT, OUT, M.MEDILOW);
    FLOWMEAN(LIST, COUNT, IN, M.MEDIHIGH);
    // Copied after both means. A mean that could not be formed left its old value standing, and
    // the copy then repeats that earlier mix.
    M.EHON = M.MEDIHIGH;
    M.EHOFF = M.MEDILOW;
}

void MixCoolingSide(TModel &M, const TCoilList &LIST, int32_t COUNT, const std::function<double(int32_t)> &OUT,
                    const std::function<double(int32_t)> &IN)
{
    // Mirror image of MixHeatingSide: the medium takes up heat in these coils, so the outlets form
    // the high temperature and the inlets the low one.
    FLOWMEAN(LIST, COUNT, OUT, M.MEDIHIGH);
    FLOWMEAN(LIST, COUNT, IN, M.MEDILOW);
    M.KHON = M.MEDILOW;
    M.KHOFF = M.MEDIHIGH;
}

bool CaseAirVolumes(TModel &M, TCoilList &ZLIN, TCoilList &ZL, TCoilList &ALIN, TCoilList &AL,
                    bool SUMMER, double &VOLZL, double &VOLAL)
{
    // Tested before anything is written, so a refused case leaves the model and the lists as they
    // were.
    if (!FLOWSOK(ZL, M.NUMCOILSZL) || !FLOWSOK(AL, M.NUMCOILSAL))
        return false;
    const TMainWindowValues &v = M.FStartUp.Value;
    // Must precede both SIDEAIRVOLUMES calls, which read M.LUFTDRUCK for their densities.
    M.LUFTDRUCK = GETLUFTDRUCK(v.Edit6);
    // In summer the supply air is the warm side and fills AIRMAXTEMP; otherwise the exhaust air
    // is, and the two targets swap.
    VOLZL = SIDEAIRVOLUMES(M, ZLIN, ZL, M.NUMCOILSZL, SUMMER, v.Edit1, v.Edit2,
                           SUMMER ? M.AIRMAXTEMP : M.AIRMINTEMP);
    VOLAL = SIDEAIRVOLUMES(M, ALIN, AL, M.NUMCOILSAL, SUMMER, v.Edit3, v.Edit4,
                           SUMMER ? M.AIRMINTEMP : M.AIRMAXTEMP);
    return true;
}

double SIDEAIRVOLUMES(TModel &M, TCoilList &INLET, TCoilList &CASELIST, int32_t COUNT,
                      bool SUMMER, double REFTEMP, double REFHUMID, double &MEAN)
{
    const double RHOL20 = GETLUFTDICHTE(REFTEMP, REFHUMID, M.LUFTDRUCK, true);
    std::vector<double> volumes;
    for (int32_t n = 1; n <= COUNT; ++n) {
        TEingabeDaten &e = INLET[n];
        const double t = SUMMER ? e.SAIRTON : e.AIRTON;
        const double f = SUMMER ? e.SAIRFON : e.AIRFON;
        const double RHOL = GETLUFTDICHTE(t, f, M.LUFTDRUCK, true);
        // Keeps the air mass: 1000 m3/h nominal at 1.2 kg/m3 become 888.9 m3/h at an inlet density
        // of 1.35 kg/m3.
        e.AIRVOLUME = FINITEOR0(e.AIRVOLUME20 * RHOL20 / RHOL);
        CASELIST[n].AIRVOLUME = e.AIRVOLUME;
        volumes.push_back(e.AIRVOLUME20);
    }
    // The nominal volumes share one reference density, so weighting by them is weighting by air
    // mass.
    KELVINMEAN(
        COUNT, [&](int32_t n) { return SUMMER ? INLET[n].SAIRTON : INLET[n].AIRTON; },
        [&](int32_t n) { return INLET[n].AIRVOLUME20; }, MEAN);
    return ORDERFREESUM(std::move(volumes));
}

bool FEEDDELTAT(const TModel &M, double P, double Q, double &DT)
{
    const double heat = Q * M.HLPMEDIUM.RHOM * M.HLPMEDIUM.CPM * 1000.0;
    // Cleared first, so that both failure returns leave 0 behind.
    DT = 0.0;
    // Written as a negated comparison so that NaN medium properties are refused as well.
    if (!(heat > 0.0) || !std::isfinite(heat))
        return false;
    // 10 kW into 1 m3/h with a density of 1000 and a heat capacity of 4.2 give 36000000 / 4200000
    // = 8.57 K. A cold feed, entered negative, yields a negative change.
    const double dt = P * 1000.0 * 3600.0 / heat;
    if (!std::isfinite(dt))
        return false;
    DT = dt;
    return true;
}

double FEEDPOWER(const TModel &M, double DT, double Q)
{
    // Inverse of FEEDDELTAT: 3 K at 1 m3/h with a density of 1000 and a heat capacity of 4.2 are
    // 3.5 kW.
    return FINITEOR0(Q * M.HLPMEDIUM.RHOM * M.HLPMEDIUM.CPM * 1000.0 * DT / 3600.0 / 1000.0);
}

double LASTAIROUT(const TEingabeDaten &E)
{
    // Each later section that has rows replaces the value of the one before, so the last filled
    // section wins.
    double t = E.AIRTOFF1;
    if (E.ROWNUM2 > 0)
        t = E.AIRTOFF2;
    if (E.ROWNUM3 > 0)
        t = E.AIRTOFF3;
    return t;
}

double LASTMEDOUT(const TEingabeDaten &E)
{
    double t = E.MEDOFF1;
    if (E.ROWNUM2 > 0)
        t = E.MEDOFF2;
    if (E.ROWNUM3 > 0)
        t = E.MEDOFF3;
    return t;
}

double UNSATURATED(double P, double TOUT, double X)
{
    // The loop below tests the relative humidity in percent. With P 1013 and ps 12.27, a moisture
    // of 0.0080 gives 104.8 %, 0.0078 gives 102.3 % and 0.0076 gives 99.7 %, so it stops after two
    // steps, slightly below saturation.
    const double ps = GETSATTDRUCK(TOUT);
    // Bounded: x reaches 0 after at most x / 0.0002 steps.
    for (int k = 0; k < 100000 && X > 0.0 && P / ps * 100.0 * X / (0.62198 + X) > 100.0; ++k)
        X -= 0.0002;
    return X;
}

double AIRPOWER(TModel &M, double TIN, double FIN, double TOUT, double AIRVOLUME,
                double REFTEMP, double ALTITUDE, bool EXACT)
{
    const TLUFTDATEN air = GETLUFTDATEN(REFTEMP, ALTITUDE, EXACT);
    // Refreshed from the input field on each call, because the moisture calculations below depend
    // on it; the model keeps the new value.
    M.LUFTDRUCK = GETLUFTDRUCK(M.FStartUp.Value.Edit6);
    const double xin = XLUFT(M.LUFTDRUCK, GETSATTDRUCK(TIN), FIN);
    const double hin = GETENTHALPIE(air.CPL, TIN, xin);
    // Warming raises the saturation pressure, so moisture is normally removed only when the air is
    // cooled.
    const double xout = UNSATURATED(M.LUFTDRUCK, TOUT, xin);
    const double hout = GETENTHALPIE(air.CPL, TOUT, xout);
    // Enthalpy difference times mass flow: 10 kJ/kg at 3600 m3/h and 1.2 kg/m3 are 12 kW. The
    // volume must belong to the state whose density REFTEMP and ALTITUDE describe.
    return FINITEOR0((hin - hout) * AIRVOLUME * air.RHOL / 3600.0);
}

void FEEDCONSTRUCTION(TModel &M, TEingabeDaten &CASEREC, const TEingabeDaten &CONSTRUCTION,
                      TGeomDaten &GEODATEN)
{
    COILCONSTRUCTION(M, CASEREC, CONSTRUCTION, GEODATEN, false);
    // Without a positive circuit count and DIROHR no speed can be formed, so 0 replaces whatever
    // stands there; the negated tests include NaN.
    if (!(CASEREC.NUMCIRC > 0.0) || !(GEODATEN.DIROHR > 0.0))
        M.MEDIUMSPEED = 0.0;
}

void FEEDKVALUES(TEingabeDaten &E)
{
    for (int32_t i = 1; i <= VALIDSECTIONS(E); ++i) {
        const int32_t rows = SECTIONROWS(E, i);
        // 40 tubes per row, 4 rows and 20 circuits make 8 passes; without circuits it is 0 instead
        // of a division by zero.
        const double passes = E.NUMCIRC != 0.0 ? E.NUMTUBES * rows / E.NUMCIRC : 0.0;
        const double area = i == 1 ? E.FLACHE1 : i == 2 ? E.FLACHE2 : E.FLACHE3;
        const double dt = GETLOGTEMPDIFF(SECTIONAIRTON(E, i), SECTIONAIRTOFF(E, i),
                                         SECTIONMEDON(E, i), SECTIONMEDOFF(E, i), rows,
                                         FINITEOR0(passes));
        // Stays 0 unless every test below holds. IMPOSSIBLETEMPDIFF is a marker and not a
        // temperature difference, so it needs its own exclusion. 50 kW over an area of 200 at 10 K
        // give 25.
        double k = 0.0;
        if (area > 0.0 && std::isfinite(area) && dt > 0.0 && std::isfinite(dt) &&
            dt != IMPOSSIBLETEMPDIFF)
            k = FINITEOR0(SECTIONPWR(E, i) * 1000.0 / area / dt);
        (i == 1 ? E.KWERT1 : i == 2 ? E.KWERT2 : E.KWERT3) = k;
    }
}

std::string CLOSEFEEDCASE(TModel &M, const TFeedCoils &COILS, TCoilList &ZL, TCoilList &AL, double FEED,
                          TShare SHARE, LangKey KEY, bool OWNSUPPLY)
{
    // Coils that model the medium alone carry no air heat to compare, so for them both the power
    // test and the sharing are skipped.
    if (COILS.AIRCOMPUTED()) {
        if (const TLoopPowers powers = LOOPPOWERS(ZL, M.NUMCOILSZL, AL, M.NUMCOILSAL, FEED); !powers.CLOSED()) {
            DROPCASERESULTS(M, ZL, AL);
            return MISSEDBALANCE(M, KEY, OPENKELVIN(M, ZL, M.NUMCOILSZL, powers));
        }
        // The side whose air is warmed goes first into RECONCILELOOP, hence the swapped lists in
        // the other branch. TShare::None leaves the powers as they are.
        if (SHARE == TShare::SupplyWarms)
            RECONCILELOOP(M, ZL, M.NUMCOILSZL, AL, M.NUMCOILSAL, FEED);
        else if (SHARE == TShare::SupplyCools)
            RECONCILELOOP(M, AL, M.NUMCOILSAL, ZL, M.NUMCOILSZL, FEED);
    }
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        // A copy, because with OWNSUPPLY the source is the very record that FEEDCONSTRUCTION
        // writes to.
        const TEingabeDaten construction = OWNSUPPLY ? ZL[n] : M.ZLEGARR[n];
        FEEDCONSTRUCTION(M, ZL[n], construction, M.GEODATENZL);
    }
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        FEEDCONSTRUCTION(M, AL[n], M.ALEGARR[n], M.GEODATENAL);
    // Left until after the sharing, since the k-values are formed from the section powers and
    // temperatures that the case finally keeps.
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
        FEEDKVALUES(ZL[n]);
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        FEEDKVALUES(AL[n]);
    return {};
}

void DROPCASERESULTS(TModel &M, TCoilList &ZL, TCoilList &AL)
{
    DROPSUPPLYRESULTS(M, ZL);
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        CLEARRESULTFIELDS(AL[n]);
}

void DROPSUPPLYRESULTS(TModel &M, TCoilList &ZL)
{
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        CLEARRESULTFIELDS(ZL[n]);
        // The feed power a case found, and the primary flow or return
        // temperature it derived, go too: what was typed stays.
        const TEingabeDaten &typed = M.ZLEGARR[n];
        // Restored after the clearing, so the typed values stand in the end whatever
        // CLEARRESULTFIELDS does to these fields.
        ZL[n].CADDPWR = typed.CADDPWR;
        ZL[n].CSADDPWR = typed.CSADDPWR;
        ZL[n].ADDPWRQTY = typed.ADDPWRQTY;
        ZL[n].ADDPWROFF = typed.ADDPWROFF;
        ZL[n].SADDPWRQTY = typed.SADDPWRQTY;
        ZL[n].SADDPWROFF = typed.SADDPWROFF;
    }
}

std::string COILMESSAGE(LangKey KEY, const TEingabeDaten &MASTER)
{
    return FLang().text(KEY) + " [" + TRIMTEXT(MASTER.COILNAME) + "]";
}

std::string TARGETMISSEDLINE(const TModel &M, int32_t N, double AIROUT, double TARGET)
{
    return fillPlaceholders(FLang().text(LangKey::ZielVerfehlt),
                            {{placeholder::KvNum, COILNAMEOF(M.ZLEGARR[N], true, N)},
                             {placeholder::Temp, ONEDECIMALTEXT(AIROUT, M.DEZITRENN)},
                             {placeholder::Target, ONEDECIMALTEXT(TARGET, M.DEZITRENN)}});
}

// The Target placeholder carries the given power here, not a temperature, and the text of
// LeistungBegrenzt has to use it that way.
std::string POWERCUTLINE(const TModel &M, int32_t N, double APPLIED, double GIVEN)
{
    return fillPlaceholders(FLang().text(LangKey::LeistungBegrenzt),
                            {{placeholder::KvNum, COILNAMEOF(M.ZLEGARR[N], true, N)},
                             {placeholder::Power, ONEDECIMALTEXT(APPLIED, M.DEZITRENN)},
                             {placeholder::Target, ONEDECIMALTEXT(GIVEN, M.DEZITRENN)}});
}

}  // namespace tw
