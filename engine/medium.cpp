#include "engine/medium.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "engine/coolant_table.h"
#include "engine/media.h"
#include "engine/numtext.h"
#include "quendal.h"

namespace tw {

namespace {

int32_t SentinelCode(double raw)
{
    if (raw == -997.0)
        return -997;
    if (raw == -998.0)
        return -998;
    return -996;
}

using TRawProps = TCoolantProps;

// The first error value among the properties a coil needs (the boiling
// temperature is exempt: water never has one).
double FirstSentinel(const TRawProps &r)
{
    for (double v : {r.RHO, r.CP, r.NUE, r.LAMBDA, r.PRA}) {
        if (COOLANTREFUSED(v))
            return v;
    }
    return 0.0;
}

// Library id and concentration of a coil record's medium, and whether the
// library's freezing point applies (a glycol) or the fixed 0 degC of water.
struct TCoolantChoice {
    const char *Id;
    double X;
    bool Glycol;
};
TCoolantChoice CoolantOf(const TEingabeDaten &EINGABE)
{
    if (const TMedium *m = MediumOfCode(EINGABE.MEDITYPE))
        return {m->LibraryId, m->Glycol ? EINGABE.GCONC : 100.0, m->Glycol};
    return {"Antifrogen N", EINGABE.GCONC, true};
}

// The library query of the coolant C at the mean of the medium inlet MEDON
// and outlet MEDOFF; with a table of the same coolant the look-ups come from
// the table.
TMEDIUMDATEN Stoffwerte(double MEDON, double MEDOFF, const TCoolantChoice &C, TCoolantTable *TABLE)
{
    const auto [id, x, glycol] = C;
    if (TABLE && !TABLE->Is(id, x))
        TABLE = nullptr;
    auto query = [&](double T) { return TABLE ? TABLE->At(T) : COOLANTQUERY(id, T, x); };

    double T = ((MEDON + KELVIN) + (MEDOFF + KELVIN)) / 2.0;
    const double limit = !glycol ? KELVIN : (TABLE ? TABLE->FreezeLimit() : KT_TFREEZ(id, 20.0, x));
    if (T <= limit)
        T = limit + 1.0;
    const double tmax = TABLE ? TABLE->TMax() : KT_TMAX(id);
    const bool tmaxValid = !COOLANTREFUSED(tmax);
    if (tmaxValid && T > tmax)
        T = tmax;

    TRawProps raw = query(T);
    if (FirstSentinel(raw) != 0.0 && !COOLANTREFUSED(limit) && T < limit + 1.0) {
        // Just above the freezing curve some data sets have no values yet:
        // take the properties 1 K above the freezing point.
        double retry = limit + 1.0;
        if (tmaxValid)
            retry = std::min(retry, tmax);
        raw = query(retry);
    }

    TMEDIUMDATEN d;
    d.KONZM = x;
    d.RHOM = raw.RHO;
    d.CPM = COOLANTREFUSED(raw.CP) ? raw.CP : raw.CP / 1000.0;
    d.NUEM = COOLANTREFUSED(raw.NUE) ? raw.NUE : raw.NUE * 1000000.0;
    d.LAMM = raw.LAMBDA;
    d.TERST = raw.TFREEZ - KELVIN;
    d.PRM = raw.PRA;
    d.TSIED = raw.TB;
    const double bad = FirstSentinel(raw);
    d.FEHLER = bad != 0.0 ? SentinelCode(bad) : 0;
    return d;
}

}  // namespace

bool MEDIUMUSABLE(const TMEDIUMDATEN &MEDIUM)
{
    if (MEDIUM.FEHLER != 0)
        return false;
    for (double x : {MEDIUM.RHOM, MEDIUM.CPM, MEDIUM.NUEM, MEDIUM.LAMM, MEDIUM.PRM})
        if (!std::isfinite(x) || x <= 0.0)
            return false;
    return true;
}

TMEDIUMDATEN STOFFWERTECLARIANT2(const TEingabeDaten &EINGABE)
{
    return Stoffwerte(EINGABE.MEDON, EINGABE.MEDOFF, CoolantOf(EINGABE), nullptr);
}

namespace {

TCoolantTable &TableOf(std::shared_ptr<TCoolantTable> &COOLANT, const TCoolantChoice &C)
{
    if (!COOLANT || !COOLANT->Is(C.Id, C.X))
        COOLANT = std::make_shared<TCoolantTable>(C.Id, C.X);
    return *COOLANT;
}

// The reference temperature of a record's medium: the mean of its inlet
// MEDON and outlet MEDOFF, or of its sections' far ends once it holds
// section results.
double RecordTemperature(const TEingabeDaten &E, double MEDON, double MEDOFF)
{
    if (E.MEDON1 == 0.0 && E.MEDOFF1 == 0.0)
        return (MEDON + MEDOFF) / 2.0;
    double last = 0.0;  // medium temperature at the far end of the last section
    if (E.NUMSPLITROW == 1)
        last = E.MEDON1;
    else if (E.NUMSPLITROW == 2)
        last = E.MEDON2;
    else if (E.NUMSPLITROW == 3)
        last = E.MEDON3;
    double low = 0.0, high = 0.0;
    if (E.MEDON1 > E.MEDOFF1) {
        low = E.MEDOFF1;
        high = last;
    } else {
        high = E.MEDOFF1;
        low = last;
    }
    return (low + high) / 2.0;
}

// The properties of record E's medium at t degC, library media through the
// coolant table COOLANT holds; TME/TMA the medium inlet and outlet.
TMEDIUMDATEN MediumAt(std::shared_ptr<TCoolantTable> &COOLANT, const TEingabeDaten &E, double t,
                      double MEDON, double MEDOFF)
{
    TMEDIUMDATEN d;
    if (E.MEDITYPE == "xW") {
        d.KONZM = 100.0;
        d.TMMIN = 0.0;
        d.TMMAX = 160.0;
        d.TERST = 0.0;
        d.RHOM = 1002.7 - 0.18 * t - 0.00256 * t * t;
        d.CPM = 4.183 + 6.78e-5 * t - 5.22e-6 * t * t + 6.73e-8 * t * t * t;
        d.NUEM = std::exp(398.27 / (107.131 + t) - 3.133);
        d.LAMM = 0.554 + 0.00257 * t - 1.79e-5 * t * t + 5.5e-8 * t * t * t - 8.11e-11 * t * t * t * t;
        d.PRM = d.CPM * d.NUEM * d.RHOM / d.LAMM / 1000.0;
    } else if (MediumOfCode(E.MEDITYPE)) {
        // Glycols outside 10..80 % (the set-up never leaves one) are asked
        // all the same; the library answers or flags them.
        const TCoolantChoice coolant = CoolantOf(E);
        d = Stoffwerte(MEDON, MEDOFF, coolant, &TableOf(COOLANT, coolant));
    }
    d.TME = MEDON;
    d.TMA = MEDOFF;
    return d;
}

}  // namespace

TCoolantTable &COOLANTTABLE(const TModel &m, const TEingabeDaten &EINGABE)
{
    return TableOf(m.COOLANT, CoolantOf(EINGABE));
}

TMEDIUMDATEN GETMEDIUMDATEN(const TModel &m, const TEingabeDaten &EINGABE, bool USEMIDTEMPPOOL)
{
    if (!USEMIDTEMPPOOL)
        return MediumAt(m.COOLANT, EINGABE, RecordTemperature(EINGABE, EINGABE.MEDON, EINGABE.MEDOFF),
                        EINGABE.MEDON, EINGABE.MEDOFF);
    auto poolTemp = [](const TCoilList &list, int32_t count) {
        double sumTV = 0.0, sumV = 0.0;
        for (int i = 1; i <= std::clamp<int32_t>(count, 0, MAXCOILS); ++i) {
            sumTV += (list[i].AIRTON + KELVIN) * list[i].AIRVOLUME;
            sumV += list[i].AIRVOLUME;
        }
        return sumTV / sumV - KELVIN;
    };
    return MediumAt(m.COOLANT, EINGABE,
                    (poolTemp(m.ZLEGARR, m.NUMCOILSZL) + poolTemp(m.ALEGARR, m.NUMCOILSAL)) / 2.0,
                    EINGABE.MEDON, EINGABE.MEDOFF);
}

TMEDIUMDATEN GETMEDIUMDATEN(const TSolverContext &CTX, const TEingabeDaten &EINGABE)
{
    return GETMEDIUMDATEN(CTX, EINGABE, EINGABE.MEDON, EINGABE.MEDOFF);
}

TMEDIUMDATEN GETMEDIUMDATEN(const TSolverContext &CTX, const TEingabeDaten &EINGABE, double MEDON, double MEDOFF)
{
    return MediumAt(CTX.COOLANT, EINGABE, RecordTemperature(EINGABE, MEDON, MEDOFF), MEDON, MEDOFF);
}

double MEDIUMERSTARRTEMP(double TBEZUG, double CONC, int32_t MEDIUMINDEX)
{
    return KT_TFREEZ(GlycolAt(MEDIUMINDEX).LibraryId, TBEZUG, CONC);
}

double MEDIUMFREEZINGTEMP(double CONC, int32_t MEDIUMINDEX)
{
    const double t = MEDIUMERSTARRTEMP(20.0, CONC, MEDIUMINDEX);
    // The library's error values are negative kelvin.
    if (COOLANTREFUSED(t) || !std::isfinite(t) || t <= 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return t - KELVIN;
}

std::string FREEZINGHINTTEXT(double CONC, int32_t MEDIUMINDEX, const std::string &DEZITRENN)
{
    if (WaterAt(MEDIUMINDEX))
        return "0";
    const double t = MEDIUMFREEZINGTEMP(CONC, MEDIUMINDEX);
    if (std::isnan(t))
        return "";
    return TRIMTEXT(NUMBERTEXT(std::trunc(t * 10.0 + 0.5) / 10.0, DEZITRENN));
}

std::string MEDIUMFEHLERTEXT(const TMEDIUMDATEN &MEDIUM)
{
    if (MEDIUM.FEHLER == 0)
        return "";
    char buf[256] = {};
    KT_ERROR(MEDIUM.FEHLER, buf, sizeof buf - 1);
    return buf;
}

}  // namespace tw
