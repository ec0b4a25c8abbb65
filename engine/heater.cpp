#include "engine/heater.h"

#include <cmath>
#include <limits>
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

// Caps of the two inner loops. With the medium inlet above the air inlet a
// 5 % cut reaches a valid outlet in fewer than 1000 steps even a few ulp
// above the air inlet, and the pull-back needs far fewer.
constexpr int MAXCUTS = 2000;
constexpr int MAXPULLBACKS = 2000;

// Truncation toward zero into int32, saturating where the value does not fit.
int32_t Trunc32(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace

double ADAPTFLACHRES(const std::string &GEO, int32_t RR)
{
    double f = RR <= 6 ? 1.1 : 1.0;
    if (GEO == "P4016" || GEO == "P3512")
        f = f * 0.97;
    if (GEO == "P3012")
        f = f * 1.045;
    return f;
}

double COILFLACHRES(const TEingabeDaten &E)
{
    const double RR = std::trunc(std::trunc(E.NUMROWS * 100.0 + 0.5) / 100.0);
    return ADAPTFLACHRES(E.COILGEOMETRY, std::isfinite(RR) && std::fabs(RR) < 2e9 ? static_cast<int32_t>(RR) : 0);
}

double ACFINSPACE2(int32_t CURROW, int32_t ROWNUM1, int32_t ROWNUM2, int32_t /*ROWNUM3*/,
                   double FINSPACE1, double FINSPACE2, double FINSPACE3)
{
    if (CURROW <= ROWNUM1)
        return FINSPACE1;
    if (CURROW <= ROWNUM1 + ROWNUM2)
        return FINSPACE2;
    return FINSPACE3;
}

namespace {

// The heating coil of one call: the solver's copy of the record, the air and
// the medium it meets, its geometry and what follows from them.
struct THeaterCoil {
    THeaterCoil(const TSolverContext &CTX, TEingabeDaten &EINGABE)
        : E(EINGABE),
          LUFTDRUCK(GETLUFTDRUCK(E.MEERESHOHE)),
          RHOLEIN(GETLUFTDICHTE(E.AIRTON, E.AIRFON, LUFTDRUCK, E.DICHTEEXAKT)),
          // Air properties at the inlet (exact density) or at 20 degC dry air.
          LUFT(GETLUFTDATEN(E.DICHTEEXAKT ? E.AIRTON : 20.0, E.MEERESHOHE, E.DICHTEEXAKT)),
          MEDIUM(CTX, E),
          MED(MEDIUM.Data()),
          GEOMETRY(GETGEOMETRYDATA(E.COILGEOMETRY, E.TUBEMAT, E.FINMAT, E.FINTHIK, E.TUBTHIK, E.FINSPACE,
                                   E.MEDON)),
          GEO(GEOMETRY.value_or(TGeomDaten{})),
          XEIN(XLUFT(LUFTDRUCK, GETSATTDRUCK(E.AIRTON), E.AIRFON)),
          FLOWFIXED(E.QMEDIUM != 0.0)
    {
    }

    TEingabeDaten &E;
    const double LUFTDRUCK, RHOLEIN;
    const TLUFTDATEN LUFT;
    TSolverMedium MEDIUM;
    const TMEDIUMDATEN &MED;
    const std::optional<TGeomDaten> GEOMETRY;
    const TGeomDaten GEO;
    const double XEIN;
    const bool FLOWFIXED;
    // Set up by CoilUsable: rows and circuits as integers, the air's
    // heat-capacity flow in W/K and the tube section.
    int32_t ROHRREIHEN = 0, KREISLAUF = 0;
    double MA = 0.0, ROHRQUERSCHNITT = 0.0;
};

// The iteration on the power: the assumed power and the state it gives.
struct THeaterState {
    double QTOL = 0.0;
    double TLAR = 0.0;    // air outlet, degC
    double QSRECH = 0.0;  // assumed power, W
    double VAR_L = 1.0;
    TPowerStep STEP;      // assumed powers against their balances QGES - QSRECH
    double VM = 0.0;      // medium flow, m3/h
    double KWERT = 0.0;
    TALFAZAHLEN ALFA;
};

// Tubes and the states the iteration cannot handle; false (RESULT.FEHLER
// 44) when the solver must end. The medium's outlet of a fixed flow starts
// just below its inlet.
bool CoilUsable(THeaterCoil &C, TCoilData &RESULT)
{
    TEingabeDaten &E = C.E;
    C.ROHRREIHEN = Trunc32(E.NUMROWS);
    C.KREISLAUF = Trunc32(E.NUMCIRC);
    if (E.NUMTUBES == 0 && E.FHEIGHT > 0)
        E.NUMTUBES = Trunc32(E.FHEIGHT / 1000.0 / C.GEO.TEILUNGSQ);
    if (C.FLOWFIXED)
        E.MEDOFF = E.MEDON - 0.1;
    C.MEDIUM.Update(E.MEDON, E.MEDOFF);

    // States the iteration cannot handle: an unknown tube geometry; the
    // medium must be warmer than the air (else neither the 5 % cut nor the
    // pull-back below can end), an open outlet needs a temperature drop,
    // the flow needs a circuit.
    if (!C.GEOMETRY || !(E.MEDON > E.AIRTON) || (!C.FLOWFIXED && E.MEDOFF == E.MEDON) || !(E.NUMCIRC >= 1.0) ||
        !MEDIUMUSABLE(C.MED)) {
        RESULT.FEHLER = COIL_IMPOSSIBLE;
        return false;
    }

    // Heat-capacity flow of the air in W/K: the dry-air flow (the moist inlet
    // density shares its mass between dry air and XEIN of water) times the
    // slope of the enthalpy per kg of dry air at a constant humidity ratio.
    C.MA = E.AIRVOLUME * C.RHOLEIN / (1.0 + C.XEIN) * (C.LUFT.CPL + 1.805 * C.XEIN) * 1000.0 / 3600.0;
    C.ROHRQUERSCHNITT = TUBEFLOWFACTOR * (C.GEO.DIROHR / 2.0) * (C.GEO.DIROHR / 2.0);
    return true;
}

// Start values: the tolerance band, the air outlet halfway to the medium
// inlet (at least 5 K above the air inlet) and the power that heats the air
// to it.
THeaterState StartValues(const TSolverContext &CTX, const THeaterCoil &C)
{
    const TEingabeDaten &E = C.E;
    THeaterState S;
    S.QTOL = STARTTOLERANCE(CTX, E, 0.001, 0.01);
    S.TLAR = (E.AIRTON + E.MEDON) / 2.0;
    if (S.TLAR <= E.AIRTON)
        S.TLAR = E.AIRTON + 5.0;
    return S;
}

// How a phase of the iteration ends: go on; the power balanced; stopped by
// the user; failed, with RESULT.FEHLER set.
enum class TPass { Go, Balanced, Stop, Fail };

// The medium flow (open outlet) or outlet (fixed flow) of the assumed power,
// and the medium's properties there. With a fixed flow the power is cut
// until the medium leaves no colder than the air enters.
TPass MediumOutlet(const TSolverContext &CTX, THeaterCoil &C, THeaterState &S, TCoilData &RESULT)
{
    TEingabeDaten &E = C.E;
    const TMEDIUMDATEN &MED = C.MED;
    if (!C.FLOWFIXED) {
        S.VM = S.QSRECH * 3600.0 / ((E.MEDON - E.MEDOFF) * MED.RHOM * MED.CPM * 1000.0);
    } else {
        int cuts = 0;
        for (;;) {
            if (ZEITWACHE(CTX))
                return TPass::Stop;
            E.MEDOFF = E.MEDON - S.QSRECH * 3600.0 / (E.QMEDIUM * MED.RHOM * MED.CPM * 1000.0);
            if (E.MEDOFF == E.MEDON)
                E.MEDOFF = E.MEDOFF - 0.01;
            if (!(E.AIRTON > E.MEDOFF))
                break;
            if (++cuts > MAXCUTS) {
                RESULT.FEHLER = COIL_IMPOSSIBLE;
                return TPass::Fail;
            }
            S.QSRECH = S.QSRECH * 0.95;
        }
        // Keep the outlet air in step with a cut power, so that a pass that
        // converges now reports the air that goes with its power.
        if (cuts > 0)
            S.TLAR = S.QSRECH / C.MA + E.AIRTON;
        S.VM = E.QMEDIUM;
    }
    if (!C.MEDIUM.Update(E.MEDON, E.MEDOFF)) {
        RESULT.FEHLER = COIL_IMPOSSIBLE;
        return TPass::Fail;
    }
    return TPass::Go;
}

// The power QGES the coil surface transfers at the assumed state: k-value,
// area and mean temperature difference; Fail when the temperatures are
// impossible for the coil.
TPass SurfacePower(const THeaterCoil &C, THeaterState &S, double &QGES, TCoilData &RESULT)
{
    const TEingabeDaten &E = C.E;
    const double MEDIUMSPEED = S.VM / E.NUMCIRC / C.ROHRQUERSCHNITT;
    S.ALFA = GETALFAINNENMEDIUM(MEDIUMSPEED, C.GEO, C.MED, E);
    const double TLMITT = (E.AIRTON + S.TLAR) / 2.0;
    const TLUFTDATEN LUFTMITTE = GETLUFTDATEN(TLMITT, E.MEERESHOHE, E.DICHTEEXAKT);
    S.ALFA = GETALFAAUSSEN(E, C.GEO, LUFTMITTE, C.ROHRREIHEN, 1.0, 0.0, 0.0, 0.0, S.ALFA.ALFAINNEN);

    const double THETAM = GETTEMPDIFF(E, Trunc32(E.NUMROWS), E.NUMTUBES * E.NUMROWS / E.NUMCIRC, S.TLAR);
    if (THETAM == IMPOSSIBLETEMPDIFF) {
        RESULT.FEHLER = COIL_IMPOSSIBLE;
        return TPass::Fail;
    }
    S.KWERT = GETKWERT(S.ALFA, E, C.GEO);
    QGES = WTFLAECHEAUSSENGESAMT(C.GEO, E, Trunc32(E.NUMROWS)) * S.KWERT * THETAM * E.FAKTPWRRES;
    return TPass::Go;
}

// The balance test of the pass against the surface's power QGES and, when
// it fails, the next assumed power and the air outlet it gives, pulled back
// below the medium inlet.
TPass NextPower(const THeaterCoil &C, THeaterState &S, double QGES, TCoilData &RESULT)
{
    const TEingabeDaten &E = C.E;
    // Slow convergence widens the band, up to about 0.06.
    if (WIDENTOLERANCE(S.QTOL, S.VAR_L, 0.06)) {
        RESULT.FEHLER = COIL_NOBALANCE;
        return TPass::Fail;
    }
    if (std::fabs(S.QSRECH - QGES) / S.QSRECH < S.QTOL)
        return TPass::Balanced;

    // Once two passes bracket the balance, the next one stays inside the
    // bracket; until then the secant through the last two where it is safe,
    // else the damped mean (it closes in from one side, slowly).
    S.STEP.Add(S.QSRECH, QGES - S.QSRECH);
    double NEXT = 0.0;
    if (S.STEP.Next(NEXT))
        S.QSRECH = NEXT;
    else
        S.QSRECH = (S.VAR_L * S.QSRECH + QGES) / (S.VAR_L + 1.0);
    S.VAR_L = S.VAR_L + 0.1;
    S.TLAR = S.QSRECH / C.MA + E.AIRTON;
    int pulls = 0;
    while (S.TLAR >= E.MEDON) {
        if (++pulls > MAXPULLBACKS) {
            RESULT.FEHLER = COIL_IMPOSSIBLE;
            return TPass::Fail;
        }
        S.QSRECH = S.QSRECH * 0.9000001;
        S.TLAR = S.QSRECH / C.MA + E.AIRTON;
    }
    S.QSRECH = C.MA * (S.TLAR - E.AIRTON);
    return TPass::Go;
}

// One pass of the power iteration: the medium of the assumed power, the
// power the surface transfers there, and the balance test.
TPass Iterate(const TSolverContext &CTX, THeaterCoil &C, THeaterState &S, TCoilData &RESULT)
{
    if (ZEITWACHE(CTX))
        return TPass::Stop;
    if (const TPass medium = MediumOutlet(CTX, C, S, RESULT); medium != TPass::Go)
        return medium;
    double QGES = 0.0;
    if (SurfacePower(C, S, QGES, RESULT) != TPass::Go)
        return TPass::Fail;
    return NextPower(C, S, QGES, RESULT);
}

// The balanced coil's results: pressure drops, the outlet air, areas, the
// medium's values and the designation.
void WriteResult(const TSolverContext &CTX, THeaterCoil &C, const THeaterState &S, int32_t CURRENTROWS,
                 TCoilData &RESULT)
{
    TEingabeDaten &E = C.E;
    E.QMEDIUM = S.VM;
    const double LUFTPA = GETPALUFT(C.GEO, E, C.LUFT, S.ALFA, C.ROHRREIHEN, C.RHOLEIN, CURRENTROWS);
    RESULT.TOBFLAECH = 0.0;
    RESULT.LUFTPA = LUFTPA;
    RESULT.LUFTPAFEUCHT = LUFTPA;

    // Dry heating: the humidity ratio stays, the relative humidity falls.
    const double RFAUS = C.XEIN / (0.62198 + C.XEIN) * C.LUFTDRUCK / GETSATTDRUCK(S.TLAR) * 100.0;
    RESULT.XAUS = C.XEIN;
    const double RHOLAUS = GETLUFTDICHTE(S.TLAR, RFAUS, C.LUFTDRUCK, E.DICHTEEXAKT);
    RESULT.AIRVOLOUT = RESULT.LUFTMASSEEIN / RHOLAUS;

    RESULT.FLACHE = WTFLAECHEAUSSENGESAMT(C.GEO, E, C.ROHRREIHEN) * E.FAKTFLACHRES +
                    WTFLAECHEINNENGESAMT(C.GEO, E, C.ROHRREIHEN) * E.FAKTFLACHRES;

    const double MEDIUMSPEED = E.QMEDIUM / C.KREISLAUF / C.ROHRQUERSCHNITT;
    const TFLUIDDP DRUCK =
        GETDRUCKABFALLFLUID(E, C.GEO, C.ROHRREIHEN, C.KREISLAUF, MEDIUMSPEED, C.MED, S.VM, CTX.CARTER);

    RESULT.MEDKPA = DRUCK.FLUIDDP;
    RESULT.MEDMENGE = E.QMEDIUM;
    RESULT.MEDEIN = E.MEDON;
    RESULT.MEDAUS = E.MEDOFF;
    RESULT.LEISTUNG = S.QSRECH / 1000.0;
    RESULT.LUFTTEMPAUS = S.TLAR;
    RESULT.LUFTFEUCHTEAUS = RFAUS;
    RESULT.KONDENSAT = 0.0;
    RESULT.F_SHR = 1.0;
    RESULT.MEDSPEED = MEDIUMSPEED;
    RESULT.TAUSCHERTYP = GETTAUSCHERBEZEICHNUNG(E, C.ROHRREIHEN, C.KREISLAUF, false, 0, CTX.DEZITRENN);
    RESULT.SAMMLEREIN = DRUCK.CONNDIA;
    RESULT.SAMMLERAUS = DRUCK.CONNDIA;
    RESULT.NUMSAMMLER = DRUCK.NUMCONN;
    RESULT.FREONANEIN.clear();
    RESULT.FREONANAUS.clear();
    RESULT.KWERT = S.KWERT;
    RESULT.FINTHICK = C.GEO.LAMMSTARK * 1000.0;
    RESULT.TUBETHICK = (C.GEO.DAROHR - C.GEO.DIROHR) * 0.5 * 1000.0;
    RESULT.CARTER = 0.0;
    RESULT.SDH = 0.0;
    RESULT.SDV = 0.0;
    RESULT.VOLINTERN = 0.0;
    RESULT.GEWICHT = 0.0;
    RESULT.TIEFE = 0.0;
    RESULT.PREIS = 0.0;
    RESULT.POWERRES = 0.0;
}

}  // namespace

void BERECHNENERHITZERWASSER(const TSolverContext &CTX, bool /*MAXPWR*/, TEingabeDaten E, int32_t CURRENTROWS,
                             TCoilData &RESULT)
{
    ++CTX.COUNTERS.COILSOLVES;
    RESULT.POWERRES = 0.0;
    const double FACEAREA = E.FLENGTH * E.FHEIGHT / 1e6;
    RESULT.AIRSPEED = E.AIRVOLUME / FACEAREA / 3600.0;
    RESULT.FEHLER = 0;
    THeaterCoil C(CTX, E);
    RESULT.MEDDENSITY = C.MED.RHOM;
    RESULT.MEDSPEZCAP = C.MED.CPM;
    RESULT.XEIN = C.XEIN;
    RESULT.LUFTMASSEEIN = E.AIRVOLUME * C.RHOLEIN;
    THeaterState S = StartValues(CTX, C);
    if (!CoilUsable(C, RESULT))
        return;
    S.QSRECH = (S.TLAR - E.AIRTON) * C.MA;

    for (TPass pass = TPass::Go; pass != TPass::Balanced;) {
        pass = Iterate(CTX, C, S, RESULT);
        if (pass == TPass::Stop || pass == TPass::Fail)
            return;
    }
    WriteResult(CTX, C, S, CURRENTROWS, RESULT);
}

double STARTTOLERANCE(const TSolverContext &CTX, const TEingabeDaten &E, double TIGHT, double LOOSE)
{
    if (CTX.NOVARNIK)
        return LOOSE;
    return E.CALCMODE == "HRS" || E.CALCMODE == "SHRS" ? TIGHT : LOOSE;
}

bool WIDENTOLERANCE(double &QTOL, double &VAR_L, double MAXQTOL)
{
    if (VAR_L > 5.1) {
        if (QTOL > MAXQTOL)
            return true;
        QTOL = QTOL + 0.01;
        VAR_L = 1.0;
    }
    return false;
}

}  // namespace tw
