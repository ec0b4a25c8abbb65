/*
 * Rates the loop at fixed air temperatures and turns the mean supply outlet into an efficiency, a
 * sizing action or a heat-recovery class. RATINGBALANCE leaves its results in the working lists
 * ZLARR and ALARR; the master lists ZLEGARR and ALEGARR take them only when no action code is
 * raised or no efficiency exists. The energy sums are gathered during that copy, so both sides
 * must be copied before the class is formed.
 */
#include "system/en308.h"

#include <cmath>

#include "engine/geometry.h"
#include "engine/medium.h"
#include "engine/medium_side.h"
#include "engine/numtext.h"
#include "engine/sizing_actions.h"
#include "system/hclass.h"
#include "text/lang.h"

namespace tw {

namespace {

constexpr double FLOWPERAREA = 11309.733552923255;  // 3600 pi

// Copies coil N of the working list back into the master list, rewrites its
// section medium pressure drops there and adds it to the energy sums.
void COPYBACKCOIL(TModel &M, TEingabeDaten &MASTER, const TEingabeDaten &WORK,
                  TGeomDaten &GEODATEN, TEnergySums &S, bool SUPPLY)
{
    MASTER = WORK;
    TEingabeDaten &e = MASTER;
    const double pel = FANPOWER(e.AIRPA1, e.AIRPA2, e.AIRPA3, e.AIRVOLUME20);
    (SUPPLY ? S.PELZL : S.PELAL) += pel;
    if (SUPPLY)
        S.QTOTM += e.QMEDIUM;
    (SUPPLY ? S.VOLZL : S.VOLAL) += e.AIRVOLUME20;
    // With unknown geometry the coil keeps the pressure drops copied from the working list, and
    // they still enter the sums below.
    if (const auto geo = GETGEOMETRYDATA(e.COILGEOMETRY, e.TUBEMAT, e.FINMAT, e.FINTHIK,
                                         e.TUBTHIK, e.FINSPACE, 0.0)) {
        GEODATEN = *geo;
        const double radius = GEODATEN.DIROHR / 2.0;
        // The flow is split over the circuits first: 1.131 per circuit at a radius of 0.01 gives a
        // speed of about 1.
        M.MEDIUMSPEED = FINITEOR0(e.QMEDIUM / e.NUMCIRC / (radius * radius * FLOWPERAREA));
        // Converting a double outside the int32_t range is undefined; NaN fails both comparisons
        // and also becomes 0.
        const int32_t circuits =
            (e.NUMCIRC > -1e9 && e.NUMCIRC < 1e9) ? static_cast<int32_t>(e.NUMCIRC) : 0;
        double *kpa[] = {&e.MEDKPA1, &e.MEDKPA2, &e.MEDKPA3};
        for (int32_t i = 1; i <= VALIDSECTIONS(e); ++i) {
            M.MEDIUMDATEN = SECTIONMEDIUMDATEN(M, e, i);
            M.DPMEDIUM = GETDRUCKABFALLFLUID(e, GEODATEN, SECTIONROWS(e, i), circuits,
                                             M.MEDIUMSPEED, M.MEDIUMDATEN, e.QMEDIUM, M.CARTER);
            *kpa[i - 1] = FINITEOR0(M.DPMEDIUM.FLUIDDP);
        }
    }
    // All three fields count, a stale third section's included.
    (SUPPLY ? S.DPMEDZL : S.DPMEDAL) += e.MEDKPA1 + e.MEDKPA2 + e.MEDKPA3;
    if (SUPPLY)
        S.QKWZL += e.PWR1 + e.PWR2 + e.PWR3;
}

// For an efficiency that stands without a class; WEN308 is left untouched.
void CLEARCLASS(TModel &M)
{
    M.HCLASS_2012.clear();
    M.HCLASS_2020.clear();
    M.FStartUp.LbHClass.clear();
    M.HCLASSBASIS = {};
}

}  // namespace

std::optional<std::string> EN308ACTION(double EFF525, double MINENEFF,
                                       const std::string &DEZITRENN)
{
    if (EFF525 < MINENEFF)
        return std::string(ACTION_EFFLOW);
    // With a target of 70, 70.9 raises no code and 71 is already too high; a target of 0 never
    // counts as exceeded.
    if (MINENEFF > 0.0 && EFF525 >= MINENEFF + 1.0)
        return "EFFHIGH[" +
               TRIMTEXT(NUMBERTEXT(std::trunc(EFF525 * 100.0 + 0.5) / 100.0, DEZITRENN)) + "]";
    return std::nullopt;
}

double RATINGEFFICIENCY(double TOUT)
{
    // Adding 0.5 before the cut rounds to tenths: 18.468 gives 673.9, cut to 673, so 67.3; 18.472
    // gives 67.4.
    return std::trunc((TOUT - 5.0) / 20.0 * 1000.0 + 0.5) / 10.0;
}

std::string BERECHNENKVSYSTEMEN308(TModel &M, const TBalanceCoils &COILS)
{
    M.CHAINSTARTS.clear();  // no chain start from another case
    const TRatingPoint point{LangKey::ENHeat, LangKey::ENCool, LangKey::Ungenau308, 1.0, 1.0};
    const TRatingBalance bal = RATINGBALANCE(M, point, COILS);
    // The Stop click has already cleared the results, so nothing may be written after it.
    if (bal.END == TRatingEnd::Stopped)
        return {};
    if (bal.END == TRatingEnd::Frost) {
        NORATING(M, M.FStartUp.WEN308, M.RWT525EN, true);
        return FLang().text(LangKey::FrostMsg);
    }

    // Mean supply outlet, weighted by the nominal volumes.
    double mean = NAN;
    if (!bal.ERRLASTCALC) {
        double vol = 0.0, sum = 0.0;
        for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
            const TEingabeDaten &e = M.ZLARR[n];
            vol += e.AIRVOLUME20;
            if (double t = 0.0; LASTOUTLET(e, t))
                sum += t * e.AIRVOLUME20;
        }
        // Without volume the mean stays NaN, which marks the missing rating below. Example: 3000
        // at 20 degrees and 1000 at 16 give 19, an efficiency of 70.
        if (vol > 0.0)
            mean = sum / vol;
    }
    if (!std::isfinite(mean)) {
        // No efficiency for this design: nothing from it or an earlier pass
        // may stand, save the coils' error codes.
        for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
            M.ZLEGARR[n] = M.ZLARR[n];
        for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
            M.ALEGARR[n] = M.ALARR[n];
        NORATING(M, M.FStartUp.WEN308, M.RWT525EN, true);
        return bal.RESULT;
    }
    M.RWT525EN = mean;
    // The target is compared with this rounded value, so an outlet of 18.992 counts as 70.0, while
    // RWT525EN keeps the exact mean.
    M.EFF525 = RATINGEFFICIENCY(mean);
    M.FStartUp.WEN308 = TRIMTEXT(NUMBERTEXT(M.EFF525, M.DEZITRENN)) + " %";
    // The class of the previous evaluation until this one has its own.
    M.FStartUp.LbHClass = M.HCLASS_2020;
    M.Host->ProgressChanged();
    // Leaving here keeps the master lists free of this pass's results; without a code NEXTACTION
    // keeps its earlier value.
    if (auto code = EN308ACTION(M.EFF525, M.MINENEFF, M.DEZITRENN)) {
        M.NEXTACTION = *code;
        return bal.RESULT;
    }

    TEnergySums sums;
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
        COPYBACKCOIL(M, M.ZLEGARR[n], M.ZLARR[n], M.GEODATENZL, sums, true);
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        COPYBACKCOIL(M, M.ALEGARR[n], M.ALARR[n], M.GEODATENAL, sums, false);
    if (const auto c = HEATRECOVERYCLASS(sums, M.EFF525)) {
        M.HCLASS_2012 = c->HCLASS_2012;
        M.HCLASS_2020 = c->HCLASS_2020;
        M.FStartUp.LbHClass = M.HCLASS_2020;
        M.HCLASSBASIS = {c->HCLASS_2020, c->PELAUX, sums.PELZL + sums.PELAL, sums.QKWZL, c->EFF_2020};
    } else {
        // Also removes the previous class that was shown again above.
        CLEARCLASS(M);
    }
    M.Host->ProgressChanged();
    return bal.RESULT;
}

}  // namespace tw
