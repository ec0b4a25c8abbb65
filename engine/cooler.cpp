#include "engine/cooler.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/air.h"
#include "engine/air_side.h"
#include "engine/areas.h"
#include "engine/error_codes.h"
#include "engine/geometry.h"
#include "engine/medium.h"
#include "engine/medium_side.h"
#include "engine/secant_step.h"
#include "engine/stoppoll.h"
#include "engine/temp_diff.h"

namespace tw {

namespace {

// 3600 pi: a flow in m3/h divided by this, the squared tube radius (m) and
// the circuits gives the velocity in the tubes in m/s.
constexpr double TUBEFLOWFACTOR = 11309.733552923255;

// Passes of each reduction loop before the coil counts as not balanced. A
// 1 % cut shrinks the power by 1e-44 within this bound, so a loop that can
// end at all ends long before it.
constexpr int MAXREDUCTIONS = 10000;

// Rounds in which a power cut at the medium's limit takes the medium's
// properties at the outlet it gives; each round moves the outlet by the
// change of those properties, so a few rounds settle it to a microkelvin.
constexpr int MAXPROPERTYROUNDS = 8;

// Widest tolerance band of the cooling solver.
constexpr double MAXQTOL = 0.1;

// Truncation toward zero into int32; false for NaN and values that do not fit.
bool Trunc32(double v, int32_t &out)
{
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool Positive(double v) { return std::isfinite(v) && v > 0.0; }

}  // namespace

double GETTAUPUNKT(double AIRTON, double AIRFON)
{
    if (AIRFON == 0.0)
        return 0.0;
    const double a = std::log(AIRFON / 100.0 * GETSATTDRUCK(AIRTON) / 1000.0 * 29.53);
    return (79.04701 + 30.579 * a + 1.8893 * a * a - 32.0) / 1.8;
}

double GETKONDFAKTOR(double AIRFON)
{
    if (AIRFON <= 60.0)
        return 0.77;
    double f = 0.77 + (40.0 - (100.0 - AIRFON)) * 0.19 * 0.034;
    if (f > 0.88)
        f = 0.88;
    return f;
}

namespace {

// The cooling coil of one call: the solver's copy of the record, the air and
// the medium it meets, its geometry and what follows from them.
struct TCoolerCoil {
    TCoolerCoil(const TSolverContext &CTX, TEingabeDaten &EINGABE)
        : E(EINGABE),
          P(GETLUFTDRUCK(E.MEERESHOHE)),
          RHOEIN(GETLUFTDICHTE(E.AIRTON, E.AIRFON, P, E.DICHTEEXAKT)),
          // Air properties at the inlet (exact) or 20 degC.
          LUFT(GETLUFTDATEN(E.DICHTEEXAKT ? E.AIRTON : 20.0, E.MEERESHOHE, E.DICHTEEXAKT)),
          CPL(LUFT.CPL),
          MEDIUM(CTX, E),
          MED(MEDIUM.Data()),
          GEOMETRY(GETGEOMETRYDATA(E.COILGEOMETRY, E.TUBEMAT, E.FINMAT, E.FINTHIK, E.TUBTHIK, E.FINSPACE,
                                   E.MEDON)),
          GEO(GEOMETRY.value_or(TGeomDaten{})),
          XEIN(X(E.AIRTON, E.AIRFON)),
          ENTEIN(H(E.AIRTON, XEIN)),
          // Enthalpies and humidities count per kg of dry air, so the air
          // flows that go with them are dry-air flows: the moist inlet
          // density shares its mass between 1 kg of dry air and XEIN of water.
          RHOA(RHOEIN / (1.0 + XEIN)),
          ML(E.AIRVOLUME / 3600.0 * RHOA),  // kg/s of dry air
          // Heat capacity of the air with its water vapour, kJ/(kg dry air K):
          // the slope of the enthalpy at a constant humidity ratio.
          CPX(CPL + 1.805 * XEIN),
          FLOWFIXED(E.QMEDIUM != 0.0)
    {
    }

    // Humidity ratio of air at t degC and phi %, enthalpy of air at t and x.
    double X(double t, double phi) const { return XLUFT(P, GETSATTDRUCK(t), phi); }
    double H(double t, double x) const { return GETENTHALPIE(CPL, t, x); }
    // Heat the air gives up down to the outlet state (T, XOUT), W: its
    // enthalpy drop less the enthalpy the condensate leaves with.
    double AirHeat(double T, double XOUT) const
    {
        return (ENTEIN - H(T, XOUT) - (XEIN - XOUT) * CONDENSATECP * T) * E.AIRVOLUME * RHOA / 3600.0 *
               1000.0;
    }

    TEingabeDaten &E;
    const double P, RHOEIN;
    const TLUFTDATEN LUFT;
    const double CPL;
    TSolverMedium MEDIUM;
    const TMEDIUMDATEN &MED;
    const std::optional<TGeomDaten> GEOMETRY;
    const TGeomDaten GEO;
    const double XEIN, ENTEIN, RHOA, ML, CPX;
    const bool FLOWFIXED;
    // Set up by CoilUsable: tubes per circuit, rows and circuits as
    // integers, the inlet air's dew point, the areas and the tube section.
    double ROHREPROKREIS = 0.0;
    int32_t ROHRREIHEN = 0, KREISLAUF = 0;
    double TLETAUP = 0.0, AO = 0.0, AI = 0.0, AZI = 0.0, ROHRQUERSCHNITT = 0.0;
};

// The iteration on the power: the assumed power and the state it gives.
struct TCoolerState {
    double MEDOFF = 0.0;  // medium outlet: the caller's estimate, then the assumed power's
    double QTOL = 0.0;
    double VAR_L = 1.0;
    double QTRECH = 0.0;  // assumed power, W
    double QGES = 0.0;    // power the air gives at the assumed state, W
    double TLAR = 0.0;    // air outlet, degC
    double TOBFLAECH = 0.0;
    double S5 = 1.0;      // exactly 1: a dry coil
    double ALFAAUSDRY = 0.0;
    double XAUS = 0.0, ENTAUS = 0.0, RFAUS = 0.0;
    double W = 0.0;       // medium velocity in the tubes, m/s
    double XOBFLAECH = 0.0;
    double VM = 0.0;      // medium flow, m3/h
    double DELX = 0.0;    // humidity drop per kelvin of the last process line
    bool CAPPED = false;  // the medium outlet limit cut the assumed power
    TALFAZAHLEN ALFA;
    TPowerStep STEP;      // assumed powers Q against their balances QGES - Q
};

// Tubes, circuits and the states the iteration cannot compute; false (with
// RESULT.FEHLER and, for impossible temperatures, a zero-duty outlet) when
// the solver must end.
bool CoilUsable(TCoolerCoil &C, TCoilData &RESULT)
{
    TEingabeDaten &E = C.E;
    // Tubes per circuit, cut to four decimals; circuits and rows as integers.
    C.ROHREPROKREIS = std::trunc(E.NUMTUBES * std::trunc(E.NUMROWS) / E.NUMCIRC * 10000.0) / 10000.0;
    if (!(C.ROHREPROKREIS >= 1.0) || !std::isfinite(C.ROHREPROKREIS) || !(E.NUMCIRC > 0.0) ||
        !Trunc32(E.NUMROWS, C.ROHRREIHEN) || !Trunc32(E.NUMCIRC, C.KREISLAUF) || C.KREISLAUF < 1) {
        RESULT.FEHLER = COIL_TOOFEWTUBES;
        return false;
    }

    // States the iteration cannot compute: the air must be warmer than the
    // medium (else the cuts below never end), an open outlet needs a span.
    if (!(E.MEDON < E.AIRTON) || !C.GEOMETRY || !MEDIUMUSABLE(C.MED) || (!C.FLOWFIXED && E.MEDOFF == E.MEDON)) {
        RESULT.FEHLER = COIL_IMPOSSIBLE;
        RESULT.LUFTTEMPAUS = E.AIRTON;
        RESULT.LUFTFEUCHTEAUS = E.AIRFON;
        RESULT.XAUS = C.XEIN;
        RESULT.AIRVOLOUT = E.AIRVOLUME;
        RESULT.LEISTUNG = 0.0;
        RESULT.KONDENSAT = 0.0;
        RESULT.MEDEIN = E.MEDON;
        RESULT.MEDAUS = E.MEDON;
        RESULT.MEDMENGE = E.QMEDIUM;
        RESULT.TOBFLAECH = 0.0;
        return false;
    }

    C.TLETAUP = GETTAUPUNKT(E.AIRTON, E.AIRFON);
    C.AO = WTFLAECHEAUSSENGESAMT(C.GEO, E, C.ROHRREIHEN);
    C.AI = WTFLAECHEINNENGESAMT(C.GEO, E, C.ROHRREIHEN);
    C.AZI = WTFLAECHEAUSSENZUINNEN(C.GEO, E);
    C.ROHRQUERSCHNITT = (C.GEO.DIROHR * 0.5) * (C.GEO.DIROHR * 0.5) * TUBEFLOWFACTOR;
    return true;
}

// Start values: the tolerance band, and the power that cools the air to
// saturation at the medium inlet.
TCoolerState StartValues(const TSolverContext &CTX, const TCoolerCoil &C)
{
    const TEingabeDaten &E = C.E;
    TCoolerState S;
    S.MEDOFF = E.MEDOFF;
    S.QTOL = STARTTOLERANCE(CTX, E, 0.005, 0.03);
    S.VM = E.QMEDIUM > 0.0 ? E.QMEDIUM : 0.0;
    S.TLAR = E.MEDON;
    double XS = C.X(E.MEDON, 100.0);
    if (XS > C.XEIN)
        XS = C.XEIN;
    double HS = C.H(E.MEDON, XS);
    if (C.ENTEIN < HS)
        HS = C.ENTEIN - 0.5;
    S.QTRECH = (C.ENTEIN - HS) * E.AIRVOLUME * C.RHOA / 3600.0 * 1000.0;
    S.XAUS = C.XEIN;
    S.ENTAUS = C.ENTEIN;
    S.RFAUS = E.AIRFON;
    S.XOBFLAECH = C.XEIN;
    return S;
}

// How a phase of the iteration ends: go on; the power balanced; stopped by
// the user; failed, with RESULT.FEHLER set.
enum class TPass { Go, Balanced, Stop, Fail };

// A fixed flow's medium outlet of the assumed power; the medium may not
// leave warmer than the air enters: the power is cut until it does not. Polls
// the stop request before every cut, and before the first step when POLL.
TPass CutToAir(const TSolverContext &CTX, const TCoolerCoil &C, TCoolerState &S, TCoilData &RESULT, bool POLL)
{
    const TEingabeDaten &E = C.E;
    const TMEDIUMDATEN &MED = C.MED;
    for (int n = 0;; ++n) {
        if ((POLL || n > 0) && ZEITWACHE(CTX))
            return TPass::Stop;
        S.MEDOFF = E.MEDON + S.QTRECH * 3600.0 / (S.VM * MED.RHOM * MED.CPM * 1000.0);
        if (S.MEDOFF < E.AIRTON) {
            // A power within the last 1 % cut of the medium's limit
            // counts as cut, however it got there: a bracket whose
            // steps creep up to the limit from below never cuts.
            const double LIMIT = (E.AIRTON - E.MEDON) * S.VM * MED.RHOM * MED.CPM * 1000.0 / 3600.0;
            if (n == 0 && S.QTRECH >= 0.99 * LIMIT)
                S.CAPPED = true;
            return TPass::Go;
        }
        if (n >= MAXREDUCTIONS) {
            RESULT.FEHLER = COIL_NOBALANCE;
            return TPass::Fail;
        }
        S.QTRECH = 0.99 * S.QTRECH;
        S.CAPPED = true;
    }
}

// The medium flow (open outlet) or outlet (fixed flow) of the assumed power,
// and the medium's properties there. With a fixed flow the medium may not
// leave warmer than the air enters: the power is cut until it does not.
TPass MediumOutlet(const TSolverContext &CTX, TCoolerCoil &C, TCoolerState &S, TCoilData &RESULT)
{
    const TEingabeDaten &E = C.E;
    const TMEDIUMDATEN &MED = C.MED;
    S.CAPPED = false;
    if (!C.MEDIUM.Update(E.MEDON, S.MEDOFF)) {
        RESULT.FEHLER = COIL_IMPOSSIBLE;
        return TPass::Fail;
    }
    if (!C.FLOWFIXED) {
        S.VM = S.QTRECH * 3600.0 / ((S.MEDOFF - E.MEDON) * MED.RHOM * MED.CPM * 1000.0);
    } else {
        S.VM = E.QMEDIUM;
        if (const TPass cut = CutToAir(CTX, C, S, RESULT, true); cut != TPass::Go)
            return cut;
    }
    if (!C.MEDIUM.Update(E.MEDON, S.MEDOFF)) {
        RESULT.FEHLER = COIL_IMPOSSIBLE;
        return TPass::Fail;
    }
    return TPass::Go;
}

// A power cut at the medium's limit that ends the iteration (WetCoil,
// DryCoil): its outlet must hold with the medium's properties at that
// outlet, not at the outlet assumed before the cut (at first the caller's,
// which may lie far off), or the power exceeds what the medium can take
// below the air, by a percent on a small flow warmed through 20 K. Each
// round takes the properties at the outlet the last one gave, cutting again
// where the medium then reaches the air.
TPass HoldCutAtOutlet(const TSolverContext &CTX, TCoolerCoil &C, TCoolerState &S, TCoilData &RESULT)
{
    for (int n = 0; n < MAXPROPERTYROUNDS; ++n) {
        const double OUTLET = S.MEDOFF;
        if (!C.MEDIUM.Update(C.E.MEDON, S.MEDOFF)) {
            RESULT.FEHLER = COIL_IMPOSSIBLE;
            return TPass::Fail;
        }
        if (const TPass cut = CutToAir(CTX, C, S, RESULT, false); cut != TPass::Go)
            return cut;
        if (std::fabs(S.MEDOFF - OUTLET) < 1e-6)
            break;
    }
    S.CAPPED = true;
    if (!C.MEDIUM.Update(C.E.MEDON, S.MEDOFF)) {
        RESULT.FEHLER = COIL_IMPOSSIBLE;
        return TPass::Fail;
    }
    return TPass::Go;
}

// The wet coil's air outlet on the process line of condensation factor FAKT
// towards the surface, with the wet coefficient ALFAAUSSEN.
void WetOutlet(const TCoolerCoil &C, TCoolerState &S, double FAKT, double ALFAAUSSEN, bool clampAtZero)
{
    const TEingabeDaten &E = C.E;
    S.DELX = (C.XEIN - S.XOBFLAECH) / (E.AIRTON - S.TOBFLAECH) * FAKT;
    if (clampAtZero && S.DELX < 0.0)
        S.DELX = 0.0;
    const double DELH = S.DELX * 2500000.0 + 1000.0 * C.CPL;
    S.TLAR = E.AIRTON - (1.0 - std::exp(-C.AO * ALFAAUSSEN / (C.ML * DELH))) * (E.AIRTON - S.TOBFLAECH);
    S.XAUS = C.XEIN - (E.AIRTON - S.TLAR) * S.DELX;
    S.ENTAUS = C.H(S.TLAR, S.XAUS);
    S.RFAUS = S.XAUS / (0.62198 + S.XAUS) * C.P / GETSATTDRUCK(S.TLAR) * 100.0;
}

// The air outlet on the process line (or, beyond saturation, saturated)
// whose enthalpy gives up the power Q: the outlet of a coil whose medium
// takes less than its air could give.
void OutletOfPower(const TCoolerCoil &C, TCoolerState &S, double Q)
{
    const TEingabeDaten &E = C.E;
    auto bisect = [&](double lo, double hi, auto &&heat) {
        for (int n = 0; n < 100 && hi - lo > 1e-9; ++n) {
            const double mid = 0.5 * (lo + hi);
            (heat(mid) > Q ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    };
    auto onLine = [&](double t) { return C.AirHeat(t, C.XEIN - (E.AIRTON - t) * S.DELX); };
    double lo = std::min(S.TLAR, E.MEDON);
    S.TLAR = bisect(lo, E.AIRTON, onLine);
    S.XAUS = C.XEIN - (E.AIRTON - S.TLAR) * S.DELX;
    S.RFAUS = S.XAUS / (0.62198 + S.XAUS) * C.P / GETSATTDRUCK(S.TLAR) * 100.0;
    if (S.RFAUS > 100.0) {
        auto saturated = [&](double t) { return C.AirHeat(t, C.X(t, 100.0)); };
        S.TLAR = bisect(lo, E.AIRTON, saturated);
        S.XAUS = C.X(S.TLAR, 100.0);
        S.RFAUS = 100.0;
    }
    S.ENTAUS = C.H(S.TLAR, S.XAUS);
}

// The fin surface at the assumed power, wet (S5 above 1: below the inlet
// air's dew point) or dry, and the air-side coefficients there (of a wet
// surface also the dry one). Returns the weight of the wet coefficient
// against the dry one, which falls off within 3 K of the dew point.
double Surface(const TCoolerCoil &C, TCoolerState &S, double ALFAINNEN)
{
    const TEingabeDaten &E = C.E;
    S.TOBFLAECH = 0.0;
    // The medium plus the rise through the tube's film, and a share of the
    // air's temperature: a term that turns negative below 0 degC (it takes
    // half the medium's temperature, not its difference to the air) would
    // put the fins below the medium that cools them, and the air the
    // process line leads there beyond it.
    if (E.AIRFON != 0.0)
        S.TOBFLAECH = E.MEDON + S.QTRECH / (C.AI * ALFAINNEN) +
                      std::max(0.0, 0.07 * (E.AIRTON - 0.5 * (E.MEDON + 0.5 * (S.MEDOFF - E.MEDON))));
    double XOBFLAFAK = 1.0;
    S.XOBFLAECH = C.XEIN;
    S.S5 = 1.0;
    if (S.TOBFLAECH < C.TLETAUP) {
        const double d = C.TLETAUP - S.TOBFLAECH;
        if (d < 3.0)
            XOBFLAFAK = d * 0.3333333333333333;
        S.XOBFLAECH = C.X(S.TOBFLAECH, 100.0);
        S.S5 = (C.ENTEIN - C.H(S.TOBFLAECH, S.XOBFLAECH)) / ((E.AIRTON - S.TOBFLAECH) * C.CPL);
        if (S.S5 < 1.0)
            S.S5 = 1.0000000001;
    }

    const TLUFTDATEN LUFTMITTE = GETLUFTDATEN((E.AIRTON + S.TLAR) / 2.0, E.MEERESHOHE, E.DICHTEEXAKT);
    if (S.S5 > 1.0)
        S.ALFAAUSDRY =
            GETALFAAUSSEN(E, C.GEO, LUFTMITTE, C.ROHRREIHEN, 0.5, C.TLETAUP, C.XEIN, C.XEIN, ALFAINNEN).ALFAAUSSEN;
    S.ALFA = GETALFAAUSSEN(E, C.GEO, LUFTMITTE, C.ROHRREIHEN, S.S5, S.TOBFLAECH, C.XEIN, S.XOBFLAECH, ALFAINNEN);
    return XOBFLAFAK;
}

// Wet coil: the air follows the process line towards the surface, with the
// wet coefficient limited to MAXALFAAUSSEN (0 or less: no limit); QGES is the
// heat the air gives. XOBFLAFAK: the weight of Surface.
TPass WetCoil(const TSolverContext &CTX, TCoolerCoil &C, TCoolerState &S, double XOBFLAFAK,
              double MAXALFAAUSSEN, TCoilData &RESULT)
{
    const TEingabeDaten &E = C.E;
    double ALFAAUSSEN = 1.0 / (1.0 / S.ALFA.ALFAAUSSEN + E.FOULINGAUSSEN + C.AZI * E.FOULINGINNEN);
    ALFAAUSSEN = S.ALFAAUSDRY + (ALFAAUSSEN - S.ALFAAUSDRY) * XOBFLAFAK;
    if (MAXALFAAUSSEN > 0.0)
        for (int n = 0; ALFAAUSSEN > MAXALFAAUSSEN && n < MAXREDUCTIONS; ++n)
            ALFAAUSSEN = ALFAAUSSEN * 0.95;
    RESULT.ALFAOUTSIDE = ALFAAUSSEN;
    double FAKT = GETKONDFAKTOR(E.AIRFON);
    const double d = C.TLETAUP - S.TOBFLAECH;
    if (d < 3.0) {
        if (S.ALFAAUSDRY > 0.0 && S.ALFAAUSDRY < ALFAAUSSEN)
            ALFAAUSSEN = ALFAAUSSEN - (3.0 - d) * (ALFAAUSSEN - S.ALFAAUSDRY) / 3.0;
        if (S.ALFAAUSDRY <= 0.0)
            ALFAAUSSEN = ALFAAUSSEN * (1.0 - (3.0 - d) / 15.0);
    }
    WetOutlet(C, S, FAKT, ALFAAUSSEN, true);
    if (S.RFAUS > 100.0 && FAKT < 1.0) {
        // Supersaturated: let the humidity follow the surface more closely.
        for (int n = 0;; ++n) {
            if (ZEITWACHE(CTX))
                return TPass::Stop;
            FAKT = FAKT + 0.01;
            WetOutlet(C, S, FAKT, ALFAAUSSEN, false);
            if (S.RFAUS < 100.0 || FAKT >= 1.0 || n >= MAXREDUCTIONS)
                break;
        }
    }
    if (S.RFAUS > 100.0) {
        S.XAUS = C.X(S.TLAR - 0.0001, 100.0);
        S.ENTAUS = C.H(S.TLAR - 0.0001, S.XAUS);
        S.RFAUS = 100.0;
    }
    S.QGES = C.AirHeat(S.TLAR, S.XAUS);
    if (S.CAPPED && S.QGES > S.QTRECH) {
        // The air could give more than the medium can take below the air
        // inlet temperature: the medium limits the coil, and the air gives
        // up just that power along its process line.
        if (const TPass held = HoldCutAtOutlet(CTX, C, S, RESULT); held != TPass::Go)
            return held;
        OutletOfPower(C, S, S.QTRECH);
        S.QGES = S.QTRECH;
    }
    return TPass::Go;
}

// Dry coil: the power the k-value and the mean temperature difference give.
TPass DryCoil(const TSolverContext &CTX, TCoolerCoil &C, TCoolerState &S, TCoilData &RESULT)
{
    const TEingabeDaten &E = C.E;
    S.ALFAAUSDRY = S.ALFA.ALFAAUSSEN;
    const double THETAM = GETTEMPDIFF(E, C.ROHRREIHEN, C.ROHREPROKREIS, S.TLAR, S.MEDOFF);
    if (THETAM == IMPOSSIBLETEMPDIFF) {
        RESULT.FEHLER = COIL_IMPOSSIBLE;
        return TPass::Fail;
    }
    S.QGES = C.AO * GETKWERT(S.ALFA, E, C.GEO) * THETAM * E.FAKTPWRRES;
    if (S.CAPPED && S.QGES > S.QTRECH) {
        // The medium limits the coil (see WetCoil).
        if (const TPass held = HoldCutAtOutlet(CTX, C, S, RESULT); held != TPass::Go)
            return held;
        S.QGES = S.QTRECH;
        S.TLAR = E.AIRTON - S.QTRECH * 3600.0 / (E.AIRVOLUME * C.RHOA * C.CPX * 1000.0);
    }
    return TPass::Go;
}

// The balance test of the pass and, when it fails, the next assumed power
// and the air outlet it gives, kept above the medium inlet.
TPass NextPower(const TSolverContext &CTX, const TCoolerCoil &C, TCoolerState &S, TCoilData &RESULT)
{
    const TEingabeDaten &E = C.E;
    if (WIDENTOLERANCE(S.QTOL, S.VAR_L, MAXQTOL)) {
        RESULT.FEHLER = COIL_NOBALANCE;
        return TPass::Fail;
    }

    // A power that is no positive number never counts as balanced.
    const bool USABLE = Positive(S.QGES) && Positive(S.QTRECH);
    if (USABLE && std::fabs(S.QTRECH - S.QGES) / S.QGES < S.QTOL)
        return TPass::Balanced;
    // The air's heat jumps where the fin surface passes the inlet air's dew
    // point (the wet coil's above the dry coil's): two passes either side of
    // the balance that close on it find the coil just wetted there, its power
    // between the two. The pass's own state stands: a wet pass's air and
    // medium carry its air's heat, a dry pass's its assumed power.
    if (USABLE && S.STEP.Closed(S.QTRECH))
        return TPass::Balanced;

    // Once two assumed powers bracket the balance, the next one stays inside
    // the bracket; until then the secant through the last two where it is
    // safe, else the relaxation step (it closes in from one side, slowly).
    // An air that gives no heat (the fins assumed warmer than it) marks the
    // assumed power as too large: it bounds the bracket from above. Kept out,
    // the bracket kept offering the same power for ever.
    if (USABLE || (Positive(S.QTRECH) && std::isfinite(S.QGES)))
        S.STEP.Add(S.QTRECH, S.QGES - S.QTRECH);
    double NEXT = 0.0;
    if (S.STEP.Next(NEXT, USABLE))
        S.QTRECH = NEXT;
    else if (std::isfinite(S.QGES))
        S.QTRECH = (S.VAR_L * S.QTRECH + S.QGES) / (S.VAR_L + 1.0);
    const double MA = E.AIRVOLUME * C.RHOA * (S.S5 > 1.0 ? C.CPL * S.S5 : C.CPX) * 1000.0;
    S.TLAR = E.AIRTON - S.QTRECH * 3600.0 / MA;
    S.VAR_L = S.VAR_L + 0.1;
    if (S.TLAR < E.MEDON) {
        for (int n = 0;; ++n) {
            if (ZEITWACHE(CTX))
                return TPass::Stop;
            S.QTRECH = 0.99 * S.QTRECH;
            S.TLAR = E.AIRTON - S.QTRECH * 3600.0 / MA;
            if (S.TLAR > E.MEDON)
                break;
            if (n >= MAXREDUCTIONS) {
                RESULT.FEHLER = COIL_NOBALANCE;
                return TPass::Fail;
            }
        }
    }
    return TPass::Go;
}

// One pass of the power iteration: the medium of the assumed power, the fin
// surface, the power the air gives there, and the balance test.
TPass Iterate(const TSolverContext &CTX, TCoolerCoil &C, TCoolerState &S, double MAXALFAAUSSEN, TCoilData &RESULT)
{
    if (ZEITWACHE(CTX))
        return TPass::Stop;
    if (const TPass medium = MediumOutlet(CTX, C, S, RESULT); medium != TPass::Go)
        return medium;
    S.W = S.VM / C.KREISLAUF / C.ROHRQUERSCHNITT;
    const double ALFAINNEN = GETALFAINNENMEDIUM(S.W, C.GEO, C.MED, C.E).ALFAINNEN;
    const double XOBFLAFAK = Surface(C, S, ALFAINNEN);
    const TPass air = S.S5 > 1.0 ? WetCoil(CTX, C, S, XOBFLAFAK, MAXALFAAUSSEN, RESULT) : DryCoil(CTX, C, S, RESULT);
    if (air != TPass::Go)
        return air;
    return NextPower(CTX, C, S, RESULT);
}

// Balanced within the band. A wet coil reports the air's heat (QGES): the
// medium takes that heat, so its outlet (or, with an open outlet, its flow)
// follows from it rather than from the assumed power. A dry coil's outlet
// air already carries the assumed power.
void MediumOfWetPower(const TCoolerCoil &C, TCoolerState &S)
{
    const TEingabeDaten &E = C.E;
    if (!(S.S5 > 1.0 && Positive(S.QGES)))
        return;
    const double CAP = C.MED.RHOM * C.MED.CPM * 1000.0 / 3600.0;  // W/K per m3/h
    if (C.FLOWFIXED) {
        const double MEDOFF = E.MEDON + S.QGES / (S.VM * CAP);
        if (std::isfinite(MEDOFF) && MEDOFF < E.AIRTON)
            S.MEDOFF = MEDOFF;
    } else {
        const double FLOW = S.QGES / ((S.MEDOFF - E.MEDON) * CAP);
        if (Positive(FLOW))
            S.VM = FLOW;
    }
}

// Frost: report the fin surface when the stored cold outweighs the warm air
// passing the fins, the air itself leaves below 0 degC, or water condenses
// on fins below 0 degC (a surface below the dew point). RHOAUS: the outlet
// air's density.
void FrostSurface(const TCoolerCoil &C, const TCoolerState &S, double RHOAUS, TCoilData &RESULT)
{
    const TEingabeDaten &E = C.E;
    const TGeomDaten &GEO = C.GEO;
    const double TOBFLAECH = S.TOBFLAECH;
    RESULT.TOBFLAECH = 0.0;
    if (!(TOBFLAECH < 0.0))
        return;
    if (S.S5 > 1.0)
        RESULT.TOBFLAECH = TOBFLAECH;
    const double MF = GETFINWEIGTH(E, GEO, E.FINTHIK);
    const double MT = GETTUBEWEIGHT(E, GEO);
    const double SC = GEO.LAMCP * MF * TOBFLAECH + GEO.TUBCP * MT * TOBFLAECH +
                      2.0 * E.NUMTUBES * GEO.DIROHR * 0.5 * 3.1415 * E.FLENGTH / 1000.0 * S.W * C.MED.CPM * E.MEDON;
    const double V = RESULT.AIRVOLOUT / (E.FHEIGHT / 1000.0) / (E.FLENGTH / 1000.0) / 3600.0;
    const double SA = RESULT.AIRVOLOUT / 3600.0 * RHOAUS * C.CPL * GEO.TEILUNGSQ * 2.0 * V * S.ENTAUS;
    if (RESULT.KWERT != 0.0 && SC / RESULT.KWERT + SA < 0.0)
        RESULT.TOBFLAECH = TOBFLAECH;
    if (RESULT.LUFTTEMPAUS < 0.0)
        RESULT.TOBFLAECH = TOBFLAECH;
}

// The balanced coil's results: pressure drops, k-value, the split of the
// power into sensible and latent, the outlet air and the frost report.
void WriteResult(const TSolverContext &CTX, TCoolerCoil &C, TCoolerState &S, int32_t CURRENTROWS,
                 TCoilData &RESULT)
{
    TEingabeDaten &E = C.E;
    const TGeomDaten &GEO = C.GEO;
    E.QMEDIUM = S.VM;
    const double LUFTPA = GETPALUFT(GEO, E, C.LUFT, S.ALFA, C.ROHRREIHEN, C.RHOEIN, CURRENTROWS);
    RESULT.LUFTPA = LUFTPA;
    const double THETAM = GETTEMPDIFF(E, C.ROHRREIHEN, C.ROHREPROKREIS, S.TLAR, S.MEDOFF);
    if (THETAM == IMPOSSIBLETEMPDIFF || THETAM == 0.0 || !std::isfinite(THETAM)) {
        RESULT.FEHLER = COIL_IMPOSSIBLE;
        return;
    }
    const double KWERT = S.QGES / E.FAKTPWRRES / C.AO / THETAM;
    RESULT.FLACHE = C.AO * E.FAKTFLACHRES + C.AI * E.FAKTFLACHRES;

    S.W = S.VM / C.KREISLAUF / C.ROHRQUERSCHNITT;
    const TFLUIDDP DRUCK = GETDRUCKABFALLFLUID(E, GEO, C.ROHRREIHEN, C.KREISLAUF, S.W, C.MED, S.VM, CTX.CARTER);
    RESULT.MEDKPA = DRUCK.FLUIDDP;

    const auto sensible = [&] { return (E.AIRTON - S.TLAR) * E.AIRVOLUME * C.RHOA * C.CPX * 1000.0 / 3600.0; };
    double SENSIBLE = sensible();
    double TOTAL = SENSIBLE;
    if (S.S5 == 1.0) {
        S.XAUS = C.XEIN;
        S.ENTAUS = C.H(S.TLAR, C.XEIN);
        S.RFAUS = C.XEIN / (0.62198 + C.XEIN) * C.P / GETSATTDRUCK(S.TLAR) * 100.0;
        if (S.RFAUS > 100.0) {
            // A dry surface, yet the air cooled below its dew point: it
            // cannot hold its water there. It gives the same heat and leaves
            // saturated, warmer, the water it cannot hold condensed.
            S.DELX = 0.0;
            OutletOfPower(C, S, TOTAL);
            SENSIBLE = sensible();
        }
    } else {
        TOTAL = C.AirHeat(S.TLAR, S.XAUS);
    }

    double SHRF = TOTAL / SENSIBLE;
    if (!(SHRF >= 1.0))
        SHRF = 1.0;
    if (S.RFAUS > 100.0)
        S.RFAUS = 100.0;

    RESULT.LUFTTEMPAUS = S.TLAR;
    RESULT.LUFTFEUCHTEAUS = S.RFAUS;
    RESULT.LEISTUNG = TOTAL / 1000.0;
    RESULT.MEDEIN = E.MEDON;
    RESULT.MEDAUS = S.MEDOFF;
    RESULT.MEDMENGE = S.VM;
    RESULT.MEDSPEED = S.W;
    RESULT.SAMMLEREIN = DRUCK.CONNDIA;
    RESULT.SAMMLERAUS = DRUCK.CONNDIA;
    RESULT.NUMSAMMLER = DRUCK.NUMCONN;
    RESULT.KWERT = KWERT;
    RESULT.FREONANEIN.clear();
    RESULT.FREONANAUS.clear();
    RESULT.F_SHR = 100.0 / SHRF;
    if (S.XAUS >= C.XEIN) {
        RESULT.LUFTPAFEUCHT = LUFTPA;
    } else {
        RESULT.LUFTPAFEUCHT = LUFTPA * (2.5 * SHRF - 1.5);
        if (RESULT.LUFTPAFEUCHT > LUFTPA * 1.35)
            RESULT.LUFTPAFEUCHT = LUFTPA * 1.35;
    }
    RESULT.VOLINTERN = 0.0;
    RESULT.GEWICHT = 0.0;
    RESULT.TIEFE = 0.0;
    RESULT.PREIS = 0.0;
    RESULT.CARTER = 0.0;
    RESULT.SDH = 0.0;
    RESULT.SDV = 0.0;
    RESULT.FINTHICK = GEO.LAMMSTARK * 1000.0;
    RESULT.TUBETHICK = (GEO.DAROHR - GEO.DIROHR) * 0.5 * 1000.0;
    // Condensate with the dry-air flow, as the powers.
    RESULT.KONDENSAT = S.XAUS == C.XEIN ? 0.0 : (C.XEIN - S.XAUS) * E.AIRVOLUME * C.RHOA;
    RESULT.XAUS = S.XAUS;

    const double RHOAUS = GETLUFTDICHTE(RESULT.LUFTTEMPAUS, RESULT.LUFTFEUCHTEAUS, C.P, E.DICHTEEXAKT);
    RESULT.AIRVOLOUT = RESULT.LUFTMASSEEIN / RHOAUS;
    FrostSurface(C, S, RHOAUS, RESULT);
}

}  // namespace

void BERECHNENKUEHLERWASSER(const TSolverContext &CTX, bool MAXPWR, TEingabeDaten E, int32_t CURRENTROWS,
                            double MAXALFAAUSSEN, TCoilData &RESULT)
{
    (void)MAXPWR;  // the power reserve has no reference power in this system
    ++CTX.COUNTERS.COILSOLVES;
    RESULT.POWERRES = 0.0;
    RESULT.FEHLER = 0;
    TCoolerCoil C(CTX, E);
    RESULT.LUFTMASSEEIN = E.AIRVOLUME * C.RHOEIN;
    RESULT.MEDDENSITY = C.MED.RHOM;
    RESULT.MEDSPEZCAP = C.MED.CPM;
    RESULT.XEIN = C.XEIN;
    if (!CoilUsable(C, RESULT))
        return;
    TCoolerState S = StartValues(CTX, C);

    for (TPass pass = TPass::Go; pass != TPass::Balanced;) {
        pass = Iterate(CTX, C, S, MAXALFAAUSSEN, RESULT);
        if (pass == TPass::Stop || pass == TPass::Fail)
            return;
    }
    MediumOfWetPower(C, S);
    WriteResult(CTX, C, S, CURRENTROWS, RESULT);
}

}  // namespace tw
