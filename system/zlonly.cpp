#include "system/zlonly.h"

#include <algorithm>
#include <cmath>

#include "engine/medium.h"
#include "engine/numtext.h"
#include "engine/reset.h"
#include "system/balance.h"
#include "text/lang.h"

namespace tw {

namespace {

constexpr double TUBESKPA = 120.0;
constexpr double SECDIFFERENCE = 2.0;

double COILKPA(const TEingabeDaten &E)
{
    double kpa = E.MEDKPA1;
    if (E.NUMSPLITROW > 1)
        kpa += E.MEDKPA2;
    if (E.NUMSPLITROW > 2)
        kpa += E.MEDKPA3;
    return kpa == 0.0 ? 1.0 : kpa;
}

// What differs between the two seasons.
struct TSeason {
    bool SUMMER;
    TCoilList TModel::*BASE;      // start records and pump data
    TCoilList TModel::*BASEAL;
    TCoilList TModel::*FEEDCASE;  // air volume, error reset
    TCoilList TModel::*RESULT;
    LangKey PROGRESS;
    double TOLERANCE;
};

struct TFeedFields {
    int32_t USE;
    double TRGT, ON, OFF, FIXED, TIN, FIN;
};

TFeedFields FIELDS(const TSeason &S, const TEingabeDaten &E)
{
    if (S.SUMMER)
        return {E.SUSEADDPWR, E.STRGTTEMP, E.SADDPWRON, E.SADDPWROFF, E.SADDPWR, E.SAIRTON, E.SAIRFON};
    return {E.USEADDPWR, E.TRGTTEMP, E.ADDPWRON, E.ADDPWROFF, E.ADDPWR, E.AIRTON, E.AIRFON};
}

enum class TCoilEnd { Done, Failed, Stopped };

// Iterates the medium temperature difference of supply coil N until its air
// reaches the target. Failed: no pass computed the coil (its record keeps no
// results).
TCoilEnd FEEDCOIL(TModel &M, const TFeedCoils &COILS, const TSeason &S, int32_t N)
{
    TEingabeDaten &rec = (M.*S.RESULT)[N];
    const TFeedFields f = FIELDS(S, rec);
    const double sign = S.SUMMER ? 1.0 : -1.0;  // summer cools the air, winter heats it
    const double ref = M.ZLEGARR[N].DICHTEEXAKT ? f.TIN : 20.0;
    double power = sign * AIRPOWER(M, f.TIN, f.FIN, f.TRGT, (M.*S.FEEDCASE)[N].AIRVOLUME, ref,
                                   rec.MEERESHOHE, rec.DICHTEEXAKT);
    // Medium limit next to the feed and medium outlet next to the air inlet.
    const double limit = f.ON + sign * SECDIFFERENCE;
    const double medoff = f.TIN - sign * 0.1;
    TEingabeDaten work = rec;
    work.MEDON = limit;
    work.MEDOFF = medoff;
    M.HLPMEDIUM = GETMEDIUMDATEN(M, work, false);
    double &dt = M.DELTATZL[N];
    if (!FEEDDELTAT(M, power, rec.QMEDIUM, dt))
        return TCoilEnd::Failed;  // no flow or no medium data
    const std::string info = FLang().text(S.PROGRESS) + "(" + std::to_string(N) + ") ";
    bool told = false;
    auto tell = [&] {
        if (S.SUMMER && !told)
            M.Host->ShowMessage(FLang().text(LangKey::TrgtSommerAlOutNotPossible));
        told = true;
    };
    TCoilData out;
    for (int pass = 1;; ++pass) {
        // Medium inlet from the difference, never beyond the feed limit.
        double medon = medoff - sign * dt;
        if (sign * (limit - medon) > 0.0) {
            medon = limit;
            dt = sign * (medoff - medon);
        }
        work = rec;
        STAMPCOIL(M, work, S.SUMMER ? "SHRS" : "HRS", rec.QMEDIUM, medon, medoff, false);
        (M.*S.FEEDCASE)[N].FEHLER = 0;
        out = TCoilData{};
        out.MEDEIN = medon;
        out.MEDAUS = medoff;
        if (S.SUMMER)
            COILS.Cooler(M, work, N, info, 10.0, true, true, 150.0, out);
        else
            COILS.Heater(M, work, N, info, 10.0, true, out);
        if (M.BERECHNUNGSTOP)
            return TCoilEnd::Stopped;
        if (pass >= ZLONLYPASSES) {
            tell();
            break;
        }
        if (out.FEHLER != 0) {
            dt *= 0.99;
            continue;
        }
        // Medium inlet beyond the feed limit: accepted within 0.2 K, else the
        // power is reduced and the difference derived from it again.
        if (sign * (limit - out.MEDEIN) > 0.0) {
            if (sign * (out.MEDEIN - (f.ON + sign * 0.9 * SECDIFFERENCE)) >= 0.0)
                break;
            const double perkw = out.LEISTUNG / std::fabs(out.MEDAUS - out.MEDEIN);
            if (!std::isfinite(perkw))
                break;
            power -= std::fabs(out.MEDEIN - limit) * perkw;
            const double before = dt;
            if (!FEEDDELTAT(M, power, rec.QMEDIUM, dt) || dt == before)
                break;
            if (out.MEDEIN == out.MEDAUS)
                break;
            continue;
        }
        if (f.FIXED > 0.0)
            break;  // a given power with a target: accepted as computed
        const double warm = out.LUFTTEMPAUS - f.TRGT;
        const bool tooWarm = warm > S.TOLERANCE;
        const bool tooCold = -warm > S.TOLERANCE;
        if (!tooWarm && !tooCold)
            break;
        // The correction that moves the air toward the target: a larger
        // difference when the summer air is too warm or the winter air too cold.
        const bool more = S.SUMMER ? tooWarm : tooCold;
        double adddiff = std::fabs(warm);
        bool halvedOut = false;
        if (more) {
            const double inlet = ROUND2INT(medoff - sign * dt);
            if (S.SUMMER ? ROUND2INT(limit) >= inlet : ROUND2INT(limit) <= inlet) {
                tell();  // already at the feed limit
                break;
            }
            int k = 0;
            while (sign * (limit - (medoff - sign * (dt + 0.25 * adddiff))) > 0.0) {
                adddiff *= 0.5;
                if (++k >= ZLONLYHALVINGS) {
                    halvedOut = true;
                    break;
                }
            }
            if (halvedOut) {
                tell();
                break;
            }
            if (S.SUMMER && adddiff <= 0.1)
                break;
            dt += 0.25 * adddiff;
        } else {
            int k = 0;
            if (S.SUMMER) {
                while (dt - 0.25 * adddiff < 0.0) {
                    adddiff *= 0.5;
                    if (++k >= ZLONLYHALVINGS) {
                        halvedOut = true;
                        break;
                    }
                }
            } else {
                while (limit < medoff + dt - 0.25 * adddiff) {
                    adddiff *= 0.5;
                    if (++k >= ZLONLYHALVINGS) {
                        halvedOut = true;
                        break;
                    }
                }
                if (!halvedOut && adddiff <= 0.1)
                    break;
            }
            if (halvedOut) {
                tell();
                break;
            }
            dt -= 0.25 * adddiff;
        }
    }

    // The last pass failed too: the coil was never computed.
    if (out.FEHLER != 0 || M.ZLEGARR[N].NUMSPLITROW < 1)
        return TCoilEnd::Failed;
    FEEDCONSTRUCTION(M, rec, M.ZLEGARR[N], M.GEODATENZL);
    const double qty = f.ON != 0.0 && f.OFF != 0.0
                           ? FINITEOR0(out.LEISTUNG * 0.86 / (sign * (f.OFF - f.ON)))
                           : 0.0;
    if (S.SUMMER) {
        rec.CSADDPWR = FINITEOR0(out.LEISTUNG);
        rec.SADDPWRQTY = qty;
    } else {
        rec.CADDPWR = FINITEOR0(out.LEISTUNG);
        rec.ADDPWRQTY = qty;
    }
    return TCoilEnd::Done;
}

std::string ZLONLY(TModel &M, const TFeedCoils &COILS, const TSeason &S)
{
    const double volfak = ZLONLYVOLFAK(M, M.*S.BASE, M.*S.BASEAL);
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        TEingabeDaten &rec = (M.*S.RESULT)[n];
        rec = (M.*S.BASE)[n];
        rec.QMEDIUM = std::sqrt(volfak) * (M.*S.BASE)[n].QMEDIUM;
        CLEARDESIGNATIONS(rec);
    }
    // Only the coils with a feed and a target are calculated; a case with
    // none of them, or a coil that cannot be calculated, says so.
    std::string text;
    bool any = false;
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        const TFeedFields f = FIELDS(S, (M.*S.RESULT)[n]);
        if (!(f.USE > 0 && f.TRGT != 0.0))
            continue;
        any = true;
        switch (FEEDCOIL(M, COILS, S, n)) {
        case TCoilEnd::Stopped:
            return "";
        case TCoilEnd::Failed:
            CLEARRESULTFIELDS((M.*S.RESULT)[n]);
            text += (text.empty() ? "" : "\n") + COILMESSAGE(LangKey::ZlOnlyNoResult, M.ZLEGARR[n]);
            break;
        case TCoilEnd::Done:
            break;
        }
    }
    return any ? text : FLang().text(LangKey::ZlOnlyNoTarget);
}

}  // namespace

double ZLONLYVOLFAK(const TModel &M, const TCoilList &SUPPLY, const TCoilList &EXHAUST)
{
    double maxzl = 0.0, maxal = 0.0, water = 0.0;
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        maxzl = std::max(maxzl, COILKPA(SUPPLY[n]));
        water += SUPPLY[n].QMEDIUM;
    }
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        maxal = std::max(maxal, COILKPA(EXHAUST[n]));
    const double q = water * 1000.0 / 3600.0;
    const double pump = (maxzl + maxal + TUBESKPA) / 10.0 * q;
    double volfak = 1.0;
    // Bounded: the product grows with volfak^1.5 and passes pump soon.
    for (int k = 0; k < 100000 &&
                    std::sqrt(volfak) * q * (TUBESKPA / 3.0 * 2.0 + maxzl) / 10.0 * volfak < pump;
         ++k)
        volfak += 0.01;
    return volfak;
}

std::string BERECHNENKVSYSTEMSOMMEREPZLONLY(TModel &M, const TFeedCoils &COILS)
{
    M.CHAINSTARTS.clear();  // no chain start from another case
    const TSeason s{true, &TModel::SZLEGARR, &TModel::SALEGARR, &TModel::SEPZLEGARR,
                    &TModel::SEPZLEGARRZLONLY, LangKey::MessCoolingSummer, 0.2};
    return ZLONLY(M, COILS, s);
}

std::string BERECHNENKVSYSTEMWINTEREPZLONLY(TModel &M, const TFeedCoils &COILS)
{
    M.CHAINSTARTS.clear();  // no chain start from another case
    const TSeason s{false, &TModel::ZLEGARR, &TModel::ALEGARR, &TModel::EPZLEGARR,
                    &TModel::EPZLEGARRZLONLY, LangKey::MessHeizenWinter, 0.3};
    return ZLONLY(M, COILS, s);
}

}  // namespace tw
