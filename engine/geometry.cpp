/*
 * Turns a tube code into the tube and fin dimensions of a coil, and derives medium content,
 * circuit choices and display texts from a coil record. GETGEOMETRYDATA comes first in a
 * calculation: it converts the table's millimetres to metres and applies the coil's own wall and
 * fin, and GETINTERNALVOLUME reads the resulting inner diameter. The circuit and text functions
 * need no geometry. Nothing here keeps state between calls.
 */
#include "engine/geometry.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/ascii_case.h"
#include "engine/header_tables.h"
#include "engine/numtext.h"

namespace tw {

namespace {

// One row of the tube geometry table; lengths in mm.
struct TGeometryRow {
    // The lookup key. The name further down is no key: 3512 and 3512S both carry P3512, so GEONAME
    // cannot tell them apart.
    const char *code;  // without the optional leading "P"
    double nominal, outer, inner, pitchL, pitchQ;
    int32_t arrangement, finProfile;
    double reyKrit;
    const char *surface;
    const char *name;
};

// "6016", "F3012" and "3512S" come without a critical Reynolds number of
// their own; they take 2300, the usual end of laminar tube flow.
constexpr std::array<TGeometryRow, 8> kGeometries = {{
    {"2510", 9.52, 10.12, 9.42, 21.65, 25, 2, 2, 1900, "G", "P2510"},
    {"3012", 12.0, 12.6, 11.96, 25.98, 30, 2, 3, 2000, "G", "P3012"},
    {"3512", 12.0, 12.6, 11.96, 35, 35, 1, 2, 2000, "G", "P3512"},
    {"3016", 15.88, 16.48, 15.72, 30, 30, 1, 2, 2200, "G", "P3016"},
    {"4016", 15.88, 16.48, 15.72, 34.65, 40, 2, 2, 1900, "G", "P4016"},
    {"6016", 15.88, 16.48, 15.72, 30, 60, 2, 2, 2300, "G", "P6016"},
    {"F3012", 12.0, 12.6, 11.96, 30, 30, 1, 2, 2300, "G", "FP3012"},
    {"3512S", 12.0, 12.6, 11.96, 35, 35, 1, 2, 2300, "S", "P3512"},
}};

// Copper header inner diameters for the medium content (m); steel and
// stainless share the weight tables.
constexpr detail::THeaderRow kCopperInnerVolume = {0, 0.013, 0.020, 0.026, 0.032, 0.039, 0.051,
                                                   0.066, 0.076, 0.089, 0.105, 0.127, 0.153};

// Returns a reference to a constant table, so it stays valid for the whole run. Codes that
// HeaderMaterial does not know end at the copper table.
const detail::THeaderRow &VolumeInnerDiameters(const std::string &CONNMAT)
{
    switch (detail::HeaderMaterial(CONNMAT)) {
    case detail::THeaderMat::FE: return detail::kSteelInner;
    case detail::THeaderMat::VA: return detail::kStainlessInner;
    case detail::THeaderMat::CU: break;
    }
    return kCopperInnerVolume;
}

}  // namespace

std::optional<TGeomDaten> GETGEOMETRYDATA(const std::string &COILGEOMETRY,
                                          const std::string & /*TUBEMAT*/,
                                          const std::string &FINMAT, double FINTHIK,
                                          double TUBTHIK, double FINSPACE, double MEDIAIN)
{
    // Compared without copies: every coil solve asks.
    const std::string_view code = COILGEOMETRY;
    // The empty test must come first, since code[0] is read next. The prefix is tried as an extra
    // match below, so codes with and without it find the same row.
    const bool prefixed = !code.empty() && (code[0] == 'P' || code[0] == 'p');
    const TGeometryRow *row = nullptr;
    // Runs through the whole table without stopping; the codes differ, so at most one row matches.
    for (const auto &g : kGeometries)
        if (EqualUpperAscii(code, g.code) || (prefixed && EqualUpperAscii(code.substr(1), g.code)))
            row = &g;
    if (row == nullptr)
        return std::nullopt;

    TGeomDaten geo;
    geo.LAMCP = EqualUpperAscii(FINMAT, "CU") ? 0.385 : 0.888;
    geo.TUBCP = 0.385;
    geo.ROHRDURCHMESSER = row->nominal / 1000.0;
    geo.DAROHR = row->outer / 1000.0;
    geo.DIROHR = row->inner / 1000.0;
    geo.TEILUNGSL = row->pitchL / 1000.0;
    geo.TEILUNGSQ = row->pitchQ / 1000.0;
    geo.GEOANORD = row->arrangement;
    geo.LAMGEO = row->finProfile;
    geo.REYKRIT = row->reyKrit;
    geo.ROHROB = row->surface;
    geo.GEONAME = row->name;
    geo.AUFWEIT = 0.0005;
    geo.ADDSPACE = 30.0;

    // The outer diameter stays and only the bore changes: 12.6 mm outside with a 0.35 mm wall
    // leaves 11.9 mm.
    if (TUBTHIK > 0)
        geo.DIROHR = geo.DAROHR - 2.0 * TUBTHIK / 1000.0;

    // Hot medium: walls thinner than the pressure-safe minimum are replaced.
    if (MEDIAIN > 95) {
        // Checked after TUBTHIK is applied, so the minimum also overrides a thin wall the coil
        // asks for: the 0.35 mm wall on a 12.6 mm tube becomes 0.5 mm and the bore 11.6 mm.
        const bool wide = row->nominal > 15.0;  // the 15.88 mm tubes
        const double minWall = wide ? 0.0007 : 0.0005;
        if ((geo.DAROHR - geo.DIROHR) / 2.0 < minWall)
            geo.DIROHR = geo.DAROHR - 2.0 * minWall;
    }

    // The fin spacing sets a least thickness: 0.1 mm up to 3 mm spacing, 0.18 mm up to 4 mm, 0.4
    // mm beyond.
    double fin = 0.0004;
    if (FINSPACE <= 3)
        fin = 0.0001;
    else if (FINSPACE <= 4)
        fin = 0.00018;
    // FINTHIK can only thicken the fin: at 2.5 mm spacing 0.12 mm is taken, while 0.08 mm leaves
    // 0.1 mm.
    if (FINTHIK > 0 && FINTHIK / 1000.0 > fin)
        fin = FINTHIK / 1000.0;
    geo.LAMMSTARK = fin;
    return geo;
}

double GETINTERNALVOLUME(const TGeomDaten &GEODATEN, const TEingabeDaten &EINGABE,
                         int32_t ROHRREIHEN, int32_t /*KREISLAUF*/, int32_t CONDIAON,
                         int32_t CONDIAOFF)
{
    constexpr double quarterPi = std::numbers::pi / 4.0;
    // Lengths in cm, volumes in litres; each tube counts 100 mm beyond the fins.
    const double di = 100.0 * GEODATEN.DIROHR;
    // A 11.96 mm bore at FLENGTH 1200 holds about 0.146 litres per tube, so 4 rows of 20 tubes
    // hold about 11.7 litres.
    const double tubes = di * di * quarterPi * ((EINGABE.FLENGTH + 100.0) / 10.0) * ROHRREIHEN *
                         EINGABE.NUMTUBES * 0.001;

    // A record without a header count is treated as having one header on each side.
    const int32_t n = EINGABE.CONNNUM <= 0 ? 1 : EINGABE.CONNNUM;
    const auto &table = VolumeInnerDiameters(EINGABE.CONNMAT);
    // Each header is taken as long as the coil is high. An index outside the table, or one whose
    // entry is 0, adds no volume.
    const auto header = [&](int32_t index) {
        const double d = 100.0 * detail::HeaderValue(table, index);
        return d * d * quarterPi * (EINGABE.FHEIGHT / 10.0) * n * 0.001;
    };
    return tubes + header(CONDIAON) + header(CONDIAOFF);
}

std::vector<std::string> GETPOSSIBLECIRCUITS2(int32_t NT)
{
    // A circuit count qualifies when the 2 NT tube passes split evenly, or
    // into short circuits of S and long ones of S + 2 tubes.
    std::vector<std::string> list;
    // Widened before doubling, so a large NT cannot overflow.
    const int64_t passes = 2 * static_cast<int64_t>(NT);
    for (int32_t nc = NT; nc >= 1; --nc) {
        bool ok = passes % nc == 0;
        if (!ok) {
            // k counts the short circuits, and each step lowers the sum by 2 until it reaches the
            // passes. With NT 10 and 8 circuits, s is 2 and k = 6 gives 2 x 4 + 6 x 2 = 20, so 8
            // qualifies.
            const int64_t s = 2 * (NT / nc);
            for (int32_t k = 1; k <= nc; ++k) {
                const int64_t sum = (nc - k) * (s + 2) + k * s;
                if (sum <= passes) {
                    ok = sum == passes;
                    break;
                }
            }
        }
        if (ok)
            list.push_back(std::to_string(nc));
    }
    return list;
}

std::string GETSAMMLERTEXT(int32_t SAMIND)
{
    // Holds the indexes 1 to 11, shifted down by one; 1 and 2 share a text. Index 12 must return
    // before the lookup, as it would read past the end.
    static const std::array<const char *, 11> inches = {
        "1/2", "1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2", "3", "4", "5"};
    if (SAMIND == 0 || SAMIND == 12)
        return "n.df";
    if (SAMIND < 1 || SAMIND > 12)
        return "";
    return std::string("\xC3\x98 ") + inches[static_cast<std::size_t>(SAMIND - 1)] + "\"";
}

std::string GETTAUSCHERBEZEICHNUNG(const TEingabeDaten &EINGABE, int32_t ROHRREIHEN,
                                   int32_t KREISLAUF, bool HPCIRC, int32_t I,
                                   const std::string &DEZITRENN)
{
    const auto num = [&](double v) { return NUMBERTEXT(v, DEZITRENN); };
    std::string s = EINGABE.COILGEOMETRY;

    const std::string &med = EINGABE.MEDITYPE;
    // Equal temperatures count as cooling. The medium codes are compared exactly, so a lower-case
    // code falls to the last choice.
    if (EINGABE.AIRTON < EINGABE.MEDON)  // the coil heats its air
        s += med == "W" ? " AC " : med == "CD" ? " CD " : " SC ";
    else
        s += med == "W" ? " AF " : med == "ED" ? " ED " : " SF ";

    s += std::to_string(EINGABE.NUMTUBES) + "T ";
    s += std::to_string(ROHRREIHEN) + "R ";
    s += num(EINGABE.FLENGTH) + "A ";

    if (I == 1)
        s += num(EINGABE.FINSPACE1) + "PA ";
    else if (I == 2)
        s += num(EINGABE.FINSPACE2) + "PA ";
    else if (I == 3)
        s += num(EINGABE.FINSPACE3) + "PA ";
    else if (I <= 0 && EINGABE.FINSPACE > 0)
        s += num(EINGABE.FINSPACE) + "PA ";

    s += std::to_string(KREISLAUF) + (HPCIRC ? "HiPwNC " : "NA ");

    // FINSPACE decides between finned and plain here even for a single row section, whatever that
    // section's own spacing is.
    const std::string tube = UpperAscii(TRIMTEXT(EINGABE.TUBEMAT));
    if (EINGABE.FINSPACE > 0)
        s += tube + "/" + UpperAscii(TRIMTEXT(EINGABE.FINMAT));
    else
        s += "plain " + tube;
    return s;
}

}  // namespace tw
