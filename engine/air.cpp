#include "engine/air.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {

double GETLUFTDRUCK(double MEERESHOHE)
{
    // A project has one altitude, asked in every coil solve: the last answer
    // is kept.
    thread_local double lastHeight = std::numeric_limits<double>::quiet_NaN();
    thread_local double lastPressure = 0.0;
    if (MEERESHOHE != lastHeight) {
        lastPressure = 101.325 * 10.0 * std::pow(1.0 - 2.25577e-5 * MEERESHOHE, 5.2559);
        lastHeight = MEERESHOHE;
    }
    return lastPressure;
}

double GETSATTDRUCK(double TEMPERATUR)
{
    const double t = TEMPERATUR;
    const double T = t + KELVIN;
    if (t <= 0.0) {
        // Hyland-Wexler, over ice.
        const double lnp = -5674.5359 / T + 6.3925247 - 0.009677843 * T + 6.2215701e-7 * T * T +
                           2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T);
        return std::exp(lnp) / 100.0;
    }
    if (t <= 100.0) {
        // Hyland-Wexler, over liquid water.
        const double lnp = -5800.2206 / T + 1.3914993 - 0.048640239 * T + 4.1764768e-5 * T * T -
                           1.4452093e-8 * T * T * T + 6.5459673 * std::log(T);
        return std::exp(lnp) / 100.0;
    }
    return 611.0 * std::exp(0.07143 * t - 2.601e-4 * t * t + 6.432e-7 * t * t * t - 7.41e-10 * t * t * t * t) /
           100.0;
}

double XLUFT(double LUFTDRUCK, double SATTDRUCK, double RFEUCHTE)
{
    const double phi = RFEUCHTE / 100.0;
    return 0.62198 * phi * SATTDRUCK / (LUFTDRUCK - phi * SATTDRUCK);
}

double RELFEUCHTE(double LUFTDRUCK, double SATTDRUCK, double X)
{
    return X * LUFTDRUCK / ((0.62198 + X) * SATTDRUCK) * 100.0;
}

double GETENTHALPIE(double CPL, double TLE, double XEIN)
{
    return (2501.0 + 1.805 * TLE) * XEIN + CPL * TLE;
}

double GETLUFTDICHTE(double TEMPERATUR, double FEUCHTE, double LUFTDRUCK, bool EXACT)
{
    double t = TEMPERATUR;
    double phi = FEUCHTE;
    if (!EXACT) {
        t = 20.0;
        phi = 0.0;
    }
    const double T = t + KELVIN;
    // Dry air has no vapour term (the air properties ask in every pass).
    if (phi == 0.0 && T > 0.0)
        return 0.3483 * LUFTDRUCK / T;
    const double ps = GETSATTDRUCK(t);
    return 0.3483 * LUFTDRUCK / T - (phi / 100.0) * 0.13167 * ps / T;
}

double DRYAIRMASS(double AIRVOLUME, double AIRTON, double AIRFON, double LUFTDRUCK, bool EXACT)
{
    const double X = XLUFT(LUFTDRUCK, GETSATTDRUCK(AIRTON), AIRFON);
    return AIRVOLUME * GETLUFTDICHTE(AIRTON, AIRFON, LUFTDRUCK, EXACT) / (1.0 + X);
}

TLUFTDATEN GETLUFTDATEN(double TBEZUG, double MEERHOCH, bool DICHTEEXAKT)
{
    const double t = TBEZUG;
    TLUFTDATEN d;
    d.RHOL = GETLUFTDICHTE(t, 0.0, GETLUFTDRUCK(MEERHOCH), DICHTEEXAKT);
    d.CPL = 1.006 + 1.77e-5 * t + 4.61e-7 * t * t - 2.92e-10 * t * t * t;
    d.NUEL = 13.54 + 0.089 * t + 1.1e-4 * t * t - 3.49e-8 * t * t * t;
    d.LAML = 0.024 + 7.65e-5 * t - 4.28e-8 * t * t + 3.18e-11 * t * t * t;
    d.PRANTL = d.CPL * d.NUEL * d.RHOL / d.LAML / 1000.0;
    d.TEMPBEZUG = t;
    return d;
}

double GETRELHUMID(double STTEMP, double STFEUCHT, double TRGTTEMP, double MEERESHOHE)
{
    const double p = GETLUFTDRUCK(MEERESHOHE);
    const double x1 = XLUFT(p, GETSATTDRUCK(STTEMP), STFEUCHT);
    const double x2 = XLUFT(p, GETSATTDRUCK(TRGTTEMP), 100.0);
    return std::trunc(100.0 * x1 / x2 + 0.5);
}

namespace {

// The outlet walk of HXTEMPKUHLER; INSTEP lands inside the last step.
AIRPDATA COOLEROUTLETWALK(const TModel &m, double AIRTON, double AIRFON, double AIRTOFF,
                          double AIRFOFF, double PWRFAK, double RICHTUNG, bool INSTEP)
{
    AIRPDATA unchanged;
    unchanged.AIRTEMP = AIRTOFF;
    unchanged.AIRHUMID = AIRFOFF;

    const double altitude = m.FStartUp.Value.Edit6;
    const double p = GETLUFTDRUCK(altitude);
    const double XISTEIN = XLUFT(p, GETSATTDRUCK(AIRTON), AIRFON);
    const double XISTAUS = XLUFT(p, GETSATTDRUCK(AIRTOFF), AIRFOFF);
    const double cp = GETLUFTDATEN(AIRTON, altitude, true).CPL;
    const double ENTEIN = GETENTHALPIE(cp, AIRTON, XISTEIN);
    const double ENTAUS = GETENTHALPIE(cp, AIRTOFF, XISTAUS);
    const double ENTZIEL = std::fabs(ENTEIN - ENTAUS) * PWRFAK * RICHTUNG + ENTAUS;

    // Without a span between inlet and outlet (or with a non-finite value
    // anywhere) the humidity line and the target are undefined: no correction.
    if (AIRTON == AIRTOFF || !std::isfinite(ENTZIEL) || !std::isfinite(RICHTUNG))
        return unchanged;

    // Water content on the straight line from the outlet towards (and
    // beyond) the inlet state at temperature T, never above the inlet's nor
    // above saturation at T.
    const auto water = [&](double T) {
        double X = XISTEIN - (AIRTON - T) * (XISTEIN - XISTAUS) / (AIRTON - AIRTOFF);
        X = std::min(X, XISTEIN);
        return std::min(X, XLUFT(p, GETSATTDRUCK(T), 100.0));
    };
    double TRGTTEMP = AIRTOFF;
    double LASTTEMP = AIRTOFF, LASTX = XISTAUS, LASTENT = ENTAUS;
    for (int step = 0; step < HXTEMPKUHLER_MAXSTEPS; ++step) {
        TRGTTEMP += 0.03 * RICHTUNG;
        const double TRGTX = water(TRGTTEMP);
        const double TRGTENT = GETENTHALPIE(cp, TRGTTEMP, TRGTX);
        const bool reached = RICHTUNG == 1.0 ? TRGTENT >= ENTZIEL : TRGTENT <= ENTZIEL;
        if (reached) {
            // AIRHUMID is the relative humidity of that state, which is how
            // the callers read it.
            double T = TRGTTEMP, X = TRGTX;
            if (INSTEP && TRGTENT != LASTENT) {
                const double f = std::clamp((ENTZIEL - LASTENT) / (TRGTENT - LASTENT), 0.0, 1.0);
                T = LASTTEMP + f * (TRGTTEMP - LASTTEMP);
                X = LASTX + f * (TRGTX - LASTX);
            }
            AIRPDATA r;
            r.AIRTEMP = T;
            // The coarse walk reports the humidity cut to 0.001 %; the fine
            // one the humidity of its state, whose water content a small
            // section's power would otherwise miss by percents.
            r.AIRHUMID = RELFEUCHTE(p, GETSATTDRUCK(T), X);
            if (!INSTEP)
                r.AIRHUMID = std::trunc(r.AIRHUMID * 1000.0) / 1000.0;
            return r;
        }
        LASTTEMP = TRGTTEMP;
        LASTX = TRGTX;
        LASTENT = TRGTENT;
    }
    return unchanged;
}

}  // namespace

AIRPDATA HXTEMPKUHLER(const TModel &m, double AIRTON, double AIRFON, double AIRTOFF, double AIRFOFF,
                      double PWRFAK, double RICHTUNG, int32_t /*ZLAL*/)
{
    return COOLEROUTLETWALK(m, AIRTON, AIRFON, AIRTOFF, AIRFOFF, PWRFAK, RICHTUNG, false);
}

AIRPDATA HXTEMPKUHLERFINE(const TModel &m, double AIRTON, double AIRFON, double AIRTOFF,
                          double AIRFOFF, double PWRFAK, double RICHTUNG)
{
    return COOLEROUTLETWALK(m, AIRTON, AIRFON, AIRTOFF, AIRFOFF, PWRFAK, RICHTUNG, true);
}

}  // namespace tw
