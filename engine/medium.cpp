#include "engine/medium.h"

#include <algorithm>
#include <cmath>

#include "engine/numtext.h"
#include "quendal.h"

namespace tw {

namespace {

constexpr double KELVIN = 273.15;

// The library's error values are -996, -997 and -998.
bool IsSentinel(double raw) { return raw <= -996.0; }

int32_t SentinelCode(double raw)
{
    if (raw == -997.0)
        return -997;
    if (raw == -998.0)
        return -998;
    return -996;
}

struct TRawProps {
    double rho, cp, nue, lambda, tfreez, pra, tb;
};

TRawProps Query(const char *id, double T, double x)
{
    TRawProps r{};
    r.rho = KT_RHO(id, T, x);
    r.cp = KT_CP(id, T, x);
    r.nue = KT_NUE(id, T, x);
    r.lambda = KT_LAMBDA(id, T, x);
    r.tfreez = KT_TFREEZ(id, T, x);
    r.pra = KT_PRA(id, T, x);
    r.tb = KT_TB(id, T, x);
    return r;
}

// The first error value among the properties a coil needs (the boiling
// temperature is exempt: water never has one).
double FirstSentinel(const TRawProps &r)
{
    for (double v : {r.rho, r.cp, r.nue, r.lambda, r.pra}) {
        if (IsSentinel(v))
            return v;
    }
    return 0.0;
}

}  // namespace

TMEDIUMDATEN STOFFWERTECLARIANT2(const TEingabeDaten &EINGABE)
{
    const char *id = "Antifrogen N";
    double x = EINGABE.GCONC;
    if (EINGABE.MEDITYPE == "W") {
        id = "1";
        x = 100.0;
    } else if (EINGABE.MEDITYPE == "SE") {
        id = "5";
    } else if (EINGABE.MEDITYPE == "SP") {
        id = "6";
    }

    double T = ((EINGABE.MEDON + KELVIN) + (EINGABE.MEDOFF + KELVIN)) / 2.0;
    const double limit = std::string(id) == "1" ? KELVIN : KT_TFREEZ(id, 20.0, x);
    if (T <= limit)
        T = limit + 1.0;
    const double tmax = KT_TMAX(id);
    const bool tmaxValid = !IsSentinel(tmax);
    if (tmaxValid && T > tmax)
        T = tmax;

    TRawProps raw = Query(id, T, x);
    if (FirstSentinel(raw) != 0.0 && !IsSentinel(limit) && T < limit + 1.0) {
        // Just above the freezing curve some data sets have no values yet:
        // take the properties 1 K above the freezing point.
        double retry = limit + 1.0;
        if (tmaxValid)
            retry = std::min(retry, tmax);
        raw = Query(id, retry, x);
    }

    TMEDIUMDATEN d;
    d.KONZM = x;
    d.RHOM = raw.rho;
    d.CPM = IsSentinel(raw.cp) ? raw.cp : raw.cp / 1000.0;
    d.NUEM = IsSentinel(raw.nue) ? raw.nue : raw.nue * 1000000.0;
    d.LAMM = raw.lambda;
    d.TERST = raw.tfreez - KELVIN;
    d.PRM = raw.pra;
    d.TSIED = raw.tb;
    const double bad = FirstSentinel(raw);
    d.FEHLER = bad != 0.0 ? SentinelCode(bad) : 0;
    return d;
}

TMEDIUMDATEN GETMEDIUMDATEN(const TModel &m, const TEingabeDaten &EINGABE, bool USEMIDTEMPPOOL)
{
    const TEingabeDaten &E = EINGABE;
    double t = 0.0;
    if (USEMIDTEMPPOOL) {
        auto poolTemp = [](const TCoilList &list, int32_t count) {
            double sumTV = 0.0, sumV = 0.0;
            for (int i = 1; i <= std::clamp<int32_t>(count, 0, MAXCOILS); ++i) {
                sumTV += (list[i].AIRTON + KELVIN) * list[i].AIRVOLUME;
                sumV += list[i].AIRVOLUME;
            }
            return sumTV / sumV - KELVIN;
        };
        t = (poolTemp(m.ZLEGARR, m.NUMCOILSZL) + poolTemp(m.ALEGARR, m.NUMCOILSAL)) / 2.0;
    } else if (E.MEDON1 == 0.0 && E.MEDOFF1 == 0.0) {
        t = (E.MEDON + E.MEDOFF) / 2.0;
    } else {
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
        t = (low + high) / 2.0;
    }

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
    } else if (E.MEDITYPE == "W" || E.MEDITYPE == "SE" || E.MEDITYPE == "SP") {
        // Glycols outside 10..80 % (the set-up never leaves one) are asked
        // all the same; the library answers or flags them.
        d = STOFFWERTECLARIANT2(E);
    }
    d.TME = E.MEDON;
    d.TMA = E.MEDOFF;
    return d;
}

double MEDIUMERSTARRTEMP(double TBEZUG, double CONC, int32_t MEDIUMINDEX)
{
    return KT_TFREEZ(MEDIUMINDEX == 0 ? "5" : "6", TBEZUG, CONC);
}

std::string FREEZINGHINTTEXT(double CONC, int32_t MEDIUMINDEX, const std::string &DEZITRENN)
{
    if (MEDIUMINDEX == 2)
        return "0";
    const double t = MEDIUMERSTARRTEMP(20.0, CONC, MEDIUMINDEX);
    if (IsSentinel(t) || !std::isfinite(t))
        return "";
    return TRIMTEXT(NUMBERTEXT(std::trunc((t - KELVIN) * 10.0 + 0.5) / 10.0, DEZITRENN));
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
