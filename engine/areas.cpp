/*
 * Computes coil areas from tube and fin geometry, then the overall heat-transfer coefficient and
 * the power reserve. The specific areas refer to one square metre of face and one tube row; the
 * totals multiply them by rows and face size. GETKWERT uses the outer-to-inner area ratio to refer
 * the tube-side resistances to the outer surface.
 */
#include "engine/areas.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/ascii_case.h"
#include "engine/numtext.h"

namespace tw {

namespace {

constexpr double kPi = std::numbers::pi;

// Thermal conductivity of a tube or fin material, W/(m K); aluminium for an
// unknown code. Compared without copies: every pass of a coil solve asks.
double Conductivity(std::string_view MAT)
{
    static constexpr struct {
        std::string_view code;
        double value;
    } kMaterials[] = {{"AL", 200}, {"AP", 200}, {"CU", 350}, {"E2", 25}, {"E4", 25}};
    for (const auto &m : kMaterials)
        if (EqualUpperAscii(MAT, m.code))
            return m.value;
    return 200.0;
}

double FinsPerMetre(double FINSPACE)
{
    // Spacing is in millimetres: 2.5 gives 400 fins. Zero has no quotient and takes 10.
    return FINSPACE == 0 ? 10.0 : 1000.0 / FINSPACE;
}

}  // namespace

double GETWARMELEITZAHLLAMELLE(const std::string &FINMAT)
{
    return Conductivity(FINMAT);
}

double GETWARMELEITZAHLROHR(const std::string &TUBEMAT)
{
    return Conductivity(TUBEMAT);
}

double WTFLAECHEAUSSEN(const TGeomDaten &GEODATEN, const TEingabeDaten &EINGABE)
{
    const double n = FinsPerMetre(EINGABE.FINSPACE);
    const double delta = GEODATEN.LAMMSTARK;
    const double r = GEODATEN.DAROHR / 2 + delta;  // collar radius
    // Both faces of each fin less the collar hole, per metre of tube.
    const double fin = 2 * n * (GEODATEN.TEILUNGSL * GEODATEN.TEILUNGSQ - kPi * r * r);
    // Fin thickness covers part of the tube: 400 fins of 0.0002 m leave 0.92 m.
    const double collar = 2 * kPi * r * (1 - delta * n);
    // A metre of face height holds 1 / TEILUNGSQ tubes, which turns area per metre of tube into
    // area per square metre of face.
    return (fin + collar) / GEODATEN.TEILUNGSQ / EINGABE.FAKTFLACHRES;
}

double WTFLAECHEINNEN(const TGeomDaten &GEODATEN, const TEingabeDaten &EINGABE)
{
    return kPi * GEODATEN.DIROHR / GEODATEN.TEILUNGSQ / EINGABE.FAKTFLACHRES;
}

double WTFLAECHEAUSSENZUINNEN(const TGeomDaten &GEODATEN, const TEingabeDaten &EINGABE)
{
    // FAKTFLACHRES divides both areas and cancels, so it does not reach GETKWERT.
    return WTFLAECHEAUSSEN(GEODATEN, EINGABE) / WTFLAECHEINNEN(GEODATEN, EINGABE);
}

double WTFLAECHEAUSSENGESAMT(const TGeomDaten &GEODATEN, const TEingabeDaten &EINGABE,
                             int32_t ROHRREIHEN)
{
    double a = ROHRREIHEN * WTFLAECHEAUSSEN(GEODATEN, EINGABE) * EINGABE.FLENGTH / 1000 *
               EINGABE.FHEIGHT / 1000;
    // Only this total carries the surcharge; WTFLAECHEAUSSEN, and so GETKWERT, leaves it out.
    if (GEODATEN.LAMGEO == 2 || GEODATEN.LAMGEO == 3)
        a *= 1.05;
    return a;
}

double WTFLAECHEINNENGESAMT(const TGeomDaten &GEODATEN, const TEingabeDaten &EINGABE,
                            int32_t ROHRREIHEN)
{
    return ROHRREIHEN * WTFLAECHEINNEN(GEODATEN, EINGABE) * EINGABE.FLENGTH / 1000 *
           EINGABE.FHEIGHT / 1000;
}

double GETKWERT(const TALFAZAHLEN &ALFAZAHLEN, const TEingabeDaten &EINGABE,
                const TGeomDaten &GEODATEN)
{
    const double a = WTFLAECHEAUSSENZUINNEN(GEODATEN, EINGABE);
    const double lambdaTube = GETWARMELEITZAHLROHR(EINGABE.TUBEMAT);
    // The wall term takes the whole diameter difference (twice the wall).
    const double resistance = 1 / ALFAZAHLEN.ALFAAUSSEN + EINGABE.FOULINGAUSSEN +
                              (GEODATEN.DAROHR - GEODATEN.DIROHR) * a / lambdaTube +
                              a / ALFAZAHLEN.ALFAINNEN + a * EINGABE.FOULINGINNEN;
    return 1 / resistance;
}

double GETPOWERRES(double CALCPOWER, double EXPPOWER)
{
    // A zero power has no ratio; equal powers give +0, not -0.
    if (CALCPOWER == 0 || EXPPOWER == 0 || CALCPOWER == EXPPOWER)
        return 0.0;
    // For positive powers the larger is divided by the smaller, so adding 0.5 before the cut
    // rounds to the nearest tenth: 125 against 100 gives 250.5, 250, then 25.0; swapped, -25.0.
    if (CALCPOWER > EXPPOWER)
        return std::trunc((CALCPOWER / EXPPOWER - 1) * 1000 + 0.5) / 10;
    const double r = std::trunc((EXPPOWER / CALCPOWER - 1) * 1000 + 0.5) / 10;
    return r == 0 ? 0.0 : -r;
}

}  // namespace tw
