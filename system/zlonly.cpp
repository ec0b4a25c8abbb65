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

// Halves ADDDIFF while TOOFAR(ADDDIFF) holds. False when the bound on the
// halvings comes first.
template <class F>
bool Halve(double &ADDDIFF, F TOOFAR)
{
    for (int k = 0; TOOFAR(ADDDIFF);) {
        ADDDIFF *= 0.5;
        if (++k >= ZLONLYHALVINGS)
            return false;
    }
    return true;
}

// Supply coil N of a supply-only case: the medium temperature difference
// across it, iterated until its air reaches the target.
struct TFeedCoil {
    TModel &M;
    const TFeedCoils &COILS;
    const TSeason &S;
    const int32_t N;
    TEingabeDaten &rec;
    const TFeedFields f;
    const double sign;    // summer cools the air, winter heats it
    const double limit;   // medium limit next to the feed
    const double medoff;  // medium outlet next to the air inlet
    double &dt;           // the difference, DELTATZL[N]
    double power = 0.0;
    std::string info;
    bool told = false;
    TCoilData out;

    TFeedCoil(TModel &m, const TFeedCoils &c, const TSeason &s, int32_t n)
        : M(m), COILS(c), S(s), N(n), rec((M.*S.RESULT)[N]), f(FIELDS(S, rec)),
          sign(S.SUMMER ? 1.0 : -1.0), limit(f.ON + sign * SECDIFFERENCE), medoff(f.TIN - sign * 0.1),
          dt(M.DELTATZL[N])
    {
    }

    // The summer's message that the target is out of reach, once a coil.
    void tell()
    {
        if (S.SUMMER && !told)
            M.Host->ShowMessage(FLang().text(LangKey::TrgtSommerAlOutNotPossible));
        told = true;
    }

    bool start();
    bool calculate();
    bool accepted(int pass);
    bool beyondLimit();
    bool correct();
    bool widen(double adddiff);
    bool narrow(double adddiff);
    TCoilEnd write();
};

// The air power to the target and the difference it gives the medium.
// False without flow or medium data.
bool TFeedCoil::start()
{
    const double ref = M.ZLEGARR[N].DICHTEEXAKT ? f.TIN : 20.0;
    power = sign * AIRPOWER(M, f.TIN, f.FIN, f.TRGT, (M.*S.FEEDCASE)[N].AIRVOLUME, ref,
                            rec.MEERESHOHE, rec.DICHTEEXAKT);
    TEingabeDaten work = rec;
    work.MEDON = limit;
    work.MEDOFF = medoff;
    M.HLPMEDIUM = GETMEDIUMDATEN(M, work, false);
    if (!FEEDDELTAT(M, power, rec.QMEDIUM, dt))
        return false;
    info = FLang().text(S.PROGRESS) + "(" + std::to_string(N) + ") ";
    return true;
}

// One calculation of the coil, its medium inlet from the difference and
// never beyond the feed limit. False after a stop.
bool TFeedCoil::calculate()
{
    double medon = medoff - sign * dt;
    if (sign * (limit - medon) > 0.0) {
        medon = limit;
        dt = sign * (medoff - medon);
    }
    TEingabeDaten work = rec;
    STAMPCOIL(M, work, S.SUMMER ? "SHRS" : "HRS", rec.QMEDIUM, medon, medoff, false);
    (M.*S.FEEDCASE)[N].FEHLER = 0;
    out = TCoilData{};
    out.MEDEIN = medon;
    out.MEDAUS = medoff;
    if (S.SUMMER)
        COILS.Cooler(M, work, N, info, 10.0, true, true, 150.0, out);
    else
        COILS.Heater(M, work, N, info, 10.0, true, out);
    return !M.BERECHNUNGSTOP;
}

// Whether the coil of this pass is taken; otherwise the difference (or the
// power) for the next pass.
bool TFeedCoil::accepted(int pass)
{
    if (pass >= ZLONLYPASSES) {
        tell();
        return true;
    }
    if (out.FEHLER != 0) {
        dt *= 0.99;
        return false;
    }
    if (sign * (limit - out.MEDEIN) > 0.0)
        return beyondLimit();
    if (f.FIXED > 0.0)
        return true;  // a given power with a target: accepted as computed
    return correct();
}

// Medium inlet beyond the feed limit: accepted within 0.2 K, else the power
// is reduced and the difference derived from it again.
bool TFeedCoil::beyondLimit()
{
    if (sign * (out.MEDEIN - (f.ON + sign * 0.9 * SECDIFFERENCE)) >= 0.0)
        return true;
    const double perkw = out.LEISTUNG / std::fabs(out.MEDAUS - out.MEDEIN);
    if (!std::isfinite(perkw))
        return true;
    power -= std::fabs(out.MEDEIN - limit) * perkw;
    const double before = dt;
    if (!FEEDDELTAT(M, power, rec.QMEDIUM, dt) || dt == before)
        return true;
    return out.MEDEIN == out.MEDAUS;
}

// The air against its target band.
bool TFeedCoil::correct()
{
    const double warm = out.LUFTTEMPAUS - f.TRGT;
    const bool tooWarm = warm > S.TOLERANCE;
    const bool tooCold = -warm > S.TOLERANCE;
    if (!tooWarm && !tooCold)
        return true;
    // The correction that moves the air toward the target: a larger
    // difference when the summer air is too warm or the winter air too cold.
    const bool more = S.SUMMER ? tooWarm : tooCold;
    return more ? widen(std::fabs(warm)) : narrow(std::fabs(warm));
}

// A larger difference by a quarter of the air's miss ADDDIFF, halved until
// the medium inlet stays within the feed limit.
bool TFeedCoil::widen(double adddiff)
{
    const double inlet = ROUND2INT(medoff - sign * dt);
    if (S.SUMMER ? ROUND2INT(limit) >= inlet : ROUND2INT(limit) <= inlet) {
        tell();  // already at the feed limit
        return true;
    }
    if (!Halve(adddiff, [&](double a) { return sign * (limit - (medoff - sign * (dt + 0.25 * a))) > 0.0; })) {
        tell();
        return true;
    }
    if (S.SUMMER && adddiff <= 0.1)
        return true;
    dt += 0.25 * adddiff;
    return false;
}

// A smaller difference by a quarter of the air's miss ADDDIFF, halved until
// the difference stays positive (summer) or the medium inlet within the
// feed limit (winter).
bool TFeedCoil::narrow(double adddiff)
{
    const bool halved = S.SUMMER ? Halve(adddiff, [&](double a) { return dt - 0.25 * a < 0.0; })
                                 : Halve(adddiff, [&](double a) { return limit < medoff + dt - 0.25 * a; });
    if (!halved) {
        tell();
        return true;
    }
    if (!S.SUMMER && adddiff <= 0.1)
        return true;
    dt -= 0.25 * adddiff;
    return false;
}

// The accepted coil's construction data and feed. Failed when its last pass
// failed too: the coil was never computed.
TCoilEnd TFeedCoil::write()
{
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

// Iterates the medium temperature difference of supply coil N until its air
// reaches the target. Failed: no pass computed the coil (its record keeps no
// results).
TCoilEnd FEEDCOIL(TModel &M, const TFeedCoils &COILS, const TSeason &S, int32_t N)
{
    TFeedCoil coil(M, COILS, S, N);
    if (!coil.start())
        return TCoilEnd::Failed;  // no flow or no medium data
    for (int pass = 1;; ++pass) {
        if (!coil.calculate())
            return TCoilEnd::Stopped;
        if (coil.accepted(pass))
            break;
    }
    return coil.write();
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
