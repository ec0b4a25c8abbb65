#include "engine/air_side.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/areas.h"

namespace tw {

namespace {

constexpr double kPi = std::numbers::pi;

bool Staggered(const TGeomDaten &g)
{
    return g.GEOANORD == 2;
}

// Nusselt coefficient by rows; 13 and more rows take the 12-row value.
// A block of no rows (not built by the drivers) takes the 1-row value.
double NusseltRowCoefficient(bool staggered, int32_t rows)
{
    if (!staggered)
        return 0.2;
    return rows <= 1 ? 0.28 : 0.24;
}

double NusseltProfileFactor(int32_t LAMGEO)
{
    switch (LAMGEO) {
    case 1: return 1.1;
    case 2: return 1.3;
    case 3: return 1.45;
    default: return 1.0;
    }
}

// Pressure-drop coefficient by rows 1..6 (more take 6, none take 1).
double PressureRowCoefficient(bool staggered, int32_t rows)
{
    static constexpr std::array<double, 6> inlineC = {12.9, 8.8, 7.5, 6.9, 6.5, 6.3};
    static constexpr std::array<double, 6> staggeredC = {12.9, 10.5, 9.4, 8.7, 8.4, 8.1};
    const auto i = static_cast<std::size_t>(std::clamp(rows, 1, 6) - 1);
    return staggered ? staggeredC[i] : inlineC[i];
}

// Unknown profiles take no factor.
double PressureProfileFactor(int32_t LAMGEO)
{
    switch (LAMGEO) {
    case 1: return 1.05;
    case 2: return 1.2;
    case 3: return 1.3;
    default: return 1.0;
    }
}

// Row factor of the standard rating mode; every other mode takes 1.
double StandardRowFactor(const std::string &CALCMODE, int32_t rows)
{
    if (CALCMODE != "STD")
        return 1.0;
    static constexpr std::array<double, 5> f = {0.67, 0.685, 0.7, 0.8, 0.9};
    if (rows > 5)
        return 1.0;
    return f[static_cast<std::size_t>(std::max(rows, 1) - 1)];
}

// Schmidt's fin efficiency of the equivalent circular fin.
double FinEfficiency(const TGeomDaten &g, double alpha, double lambdaFin)
{
    const double d = g.DAROHR;
    const double sq = g.TEILUNGSQ;
    const double sl = g.TEILUNGSL;
    double phi = 0.0;
    if (Staggered(g)) {
        const double sd = std::sqrt(sl * sl + (sq / 2) * (sq / 2));
        phi = 1.27 * (sq / d) * std::sqrt(sd / sq - 0.3);
    } else if (sl > sq) {
        phi = 1.28 * (sq / d) * std::sqrt(sl / sq - 0.2);
    } else {
        phi = 1.28 * (sl / d) * std::sqrt(sq / sl - 0.2);
    }
    const double hEq = (phi - 1) * d / 2 * (1 + 0.35 * std::log(phi));
    const double X = hEq * std::sqrt(2 * alpha / (lambdaFin * g.LAMMSTARK));
    if (X == 0)
        return 1.0;  // no heat flow into the fin: it works fully
    return std::tanh(X) / X;
}

}  // namespace

TALFAZAHLEN GETALFAAUSSEN(const TEingabeDaten &EINGABE, const TGeomDaten &GEODATEN,
                          const TLUFTDATEN &LUFTDATENMITTE, int32_t ROHRREIHEN, double S5,
                          double TOBFLAECH, double XEIN, double XOBFLAECH, double ALFAINNEN)
{
    TALFAZAHLEN res;
    res.ALFAINNEN = ALFAINNEN;

    const double d = GEODATEN.DAROHR;
    const double delta = GEODATEN.LAMMSTARK;
    const double sq = GEODATEN.TEILUNGSQ;
    const double sl = GEODATEN.TEILUNGSL;
    const bool finned = EINGABE.FINSPACE != 0;

    // Surfaces per metre of tube: bare tube between the fins, fins, total.
    const double n = finned ? 1000.0 / EINGABE.FINSPACE : 10.0;
    const double Ag = kPi * d - n * delta * kPi * d;
    const double Ar = 2 * n * (sq * sl - kPi * d * d / 4);
    const double A = Ag + Ar;

    // Velocity in the narrowest section.
    const double psi = sl / d >= 1 ? 1 - (kPi / 4) * d / sq : 1 - (kPi / 4) * d * d / (sq * sl);
    const double face = EINGABE.FLENGTH * EINGABE.FHEIGHT / 1e6;
    const double v = EINGABE.AIRVOLUME / face / 3600;
    res.WLM = v / psi;

    // Void fraction and hydraulic diameter of the fin channel. Without fins
    // the channel is taken 0.1 m wide.
    double psi1 = 0.0;
    if (finned) {
        const double t = EINGABE.FINSPACE / 1000;
        psi1 = 1 - delta / t - kPi * d * d * (t - delta) / (4 * sq * sl * t);
    } else {
        psi1 = 1 - delta / 0.1 - kPi * d * d * 0.09 / (4 * sq * sl * 0.1);
    }
    res.DAE = 4 * sq * sl * psi1 / A;
    res.REYNLUFTDAE = res.WLM * res.DAE / (LUFTDATENMITTE.NUEL * 1e-6);

    const int32_t rows = std::clamp(ROHRREIHEN, 1, 12);
    const double nu = NusseltRowCoefficient(Staggered(GEODATEN), rows) *
                      NusseltProfileFactor(GEODATEN.LAMGEO) *
                      std::pow(res.REYNLUFTDAE, 0.625) *
                      std::pow(LUFTDATENMITTE.PRANTL, 1.0 / 3.0) *
                      std::pow(res.DAE / sl, 1.0 / 3.0);
    double alpha = nu * LUFTDATENMITTE.LAML / res.DAE;

    // The efficiency of the dry fin also serves the wet surface.
    const double eta = FinEfficiency(GEODATEN, alpha, GETWARMELEITZAHLLAMELLE(EINGABE.FINMAT));

    double alphaS = 0.0;
    if (EINGABE.AIRTON > EINGABE.MEDON) {
        if (S5 > 1) {
            // Condensing surface: latent heat raises the coefficient, at most twofold.
            double wet = 1 + (XEIN - XOBFLAECH) / (EINGABE.AIRTON - TOBFLAECH) * 2.5e6 /
                                 (LUFTDATENMITTE.CPL * 1000);
            wet = std::min(wet, 2.0);
            alpha *= wet;
            alphaS = ((Ag / A) * alpha + (Ar / A) * alpha * eta) * 1.06;
        } else {
            alphaS = (1 - (Ar / A) * (1 - eta)) * alpha * 0.93;
        }
    } else {
        alphaS = (1 - (Ar / A) * (1 - eta)) * alpha;
    }

    res.ALFAAUSSEN = EINGABE.FAKTALFAAUS * alphaS * StandardRowFactor(EINGABE.CALCMODE, ROHRREIHEN);
    if (EINGABE.FINMAT == "AP")
        res.ALFAAUSSEN *= 0.9;
    return res;
}

double GETPALUFT(const TGeomDaten &GEODATA, const TEingabeDaten &EINGABE,
                 const TLUFTDATEN & /*LUFTDATEN*/, const TALFAZAHLEN &ALFAZAHLEN, int32_t ROHRREIHEN,
                 double RHOL, int32_t CURRENTROWS)
{
    // The friction coefficient follows the rows of the section that holds
    // the row reached so far; the pressure drop itself the block's rows.
    int32_t rows = ROHRREIHEN;
    if (CURRENTROWS != 0) {
        const int32_t r1 = EINGABE.ROWNUM1;
        const int32_t r2 = EINGABE.ROWNUM2;
        const int32_t r3 = EINGABE.ROWNUM3;
        if (r1 >= CURRENTROWS)
            rows = r1;
        else if (r1 + r2 >= CURRENTROWS)
            rows = r2;
        else if (r1 + r2 + r3 >= CURRENTROWS)
            rows = r3;
    }
    const bool staggered = Staggered(GEODATA);
    const double C = EINGABE.CALCMODE == "HRS" ? PressureRowCoefficient(staggered, 6)
                                               : PressureRowCoefficient(staggered, rows);

    const double sl = GEODATA.TEILUNGSL;
    const double zeta = C * std::pow(ALFAZAHLEN.REYNLUFTDAE, -0.33333) *
                        std::pow(ALFAZAHLEN.DAE / sl, 0.6);
    return ALFAZAHLEN.WLM * ALFAZAHLEN.WLM * RHOL / 2 * ROHRREIHEN *
           PressureProfileFactor(GEODATA.LAMGEO) * zeta * sl / ALFAZAHLEN.DAE;
}

}  // namespace tw
