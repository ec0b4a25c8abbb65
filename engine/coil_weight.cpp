// Weight and outer dimensions of a coil row section.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/geometry.h"
#include "engine/header_tables.h"

namespace tw {

namespace {

constexpr double kPi = std::numbers::pi;

// Copper header inner diameters for the weight (m).
constexpr detail::THeaderRow kCopperInnerWeight = {0, 0.02, 0.02, 0.026, 0.032, 0.039, 0.045,
                                                   0.057, 0.072, 0.085, 0.103, 0.127, 0.153};

// Casing length (mm) at the header side by header size index.
double CasingLength(int32_t index, double DAROHR)
{
    constexpr detail::THeaderRow casing = {140, 140, 140, 140, 140, 140, 140,
                                           150, 160, 170, 190, 210, 280};
    // The largest size on tubes under 10 mm outer diameter takes 250 mm instead of the table's
    // 280.
    if (index == 12 && DAROHR < 0.010)
        return 250.0;
    return detail::HeaderValue(casing, index);
}

// Whole millimetres rounded up to whole centimetres.
double UpToCentimetres(double mm)
{
    // The fraction of a millimetre is dropped first: 153.7 gives 153, then trunc(15.3 + 0.9) = 16,
    // so 160; 150.9 stays at 150.
    return std::trunc(std::trunc(mm) / 10.0 + 0.9) * 10.0;
}

// Fin count along the finned length at spacing SPACE (mm); no fins for a
// plain coil or a section without a spacing.
double FinCount(double FLENGTH, double FINSPACE, double SPACE)
{
    // Also keeps the division below from a zero spacing.
    if (FINSPACE == 0 || SPACE == 0)
        return 0.0;
    return std::trunc(FLENGTH / SPACE);
}

}  // namespace

// Pitches and tube diameters are in metres, but lengths, wall and sheet thicknesses come in
// millimetres; the divisions by 1000 bring them together. The header sizes are settled before the
// depth, and the depth before the frame, which is cut to it.
TWEIGHTDATA GETTAUSCHERGEWICHT(const TEingabeDaten &EINGABE, const TGeomDaten &GEODATEN,
                               double TUBETHICK, double FINTHICK, double RAHMENUNTEN,
                               double RAHMENOBEN, int32_t ROHRREIHEN, int32_t KREISLAUF,
                               int32_t SAMMLEREIN, int32_t SAMMLERAUS, int32_t NUMSAMMLER,
                               int32_t SUBCOILNUM)
{
    const double sq = GEODATEN.TEILUNGSQ;
    const double sl = GEODATEN.TEILUNGSL;
    const double da = GEODATEN.DAROHR;
    const double flength = EINGABE.FLENGTH;
    // Counts pairs of one inlet and one outlet header; zero is taken as one pair.
    const int32_t headers = NUMSAMMLER == 0 ? 1 : NUMSAMMLER;
    const double lamHoch = EINGABE.NUMTUBES * sq;
    const double lamBreit = ROHRREIHEN * sl;

    // Fins.
    double space = 0.0;
    // Any other section number leaves the spacing at 0, and FinCount then gives no fins.
    if (SUBCOILNUM == 1)
        space = EINGABE.FINSPACE1;
    else if (SUBCOILNUM == 2)
        space = EINGABE.FINSPACE2;
    else if (SUBCOILNUM == 3)
        space = EINGABE.FINSPACE3;
    // Each fin is weighed as a full rectangle of block height by block depth.
    const double fins = FinCount(flength, EINGABE.FINSPACE, space) * lamHoch * lamBreit *
                        FINTHICK / 1000.0 * detail::FinDensity(EINGABE.FINMAT);

    // Tubes, 150 mm longer than the fin block.
    const double dInner = da - 2.0 * TUBETHICK / 1000.0;
    const double tubes = (kPi * (da / 2) * (da / 2) - kPi * (dInner / 2) * (dInner / 2)) *
                         EINGABE.NUMTUBES * (flength + 150.0) / 1000.0 * ROHRREIHEN *
                         detail::TubeDensity(EINGABE.TUBEMAT);

    // Headers.
    const detail::THeaderMat mat = detail::HeaderMaterial(EINGABE.CONNMAT);
    // The two rows are chosen separately: stainless headers have their own inner diameters but
    // share the steel walls, so a change of material must keep both choices in step.
    const detail::THeaderRow &innerRow =
        mat == detail::THeaderMat::FE   ? detail::kSteelInner
        : mat == detail::THeaderMat::VA ? detail::kStainlessInner
                                        : kCopperInnerWeight;
    const detail::THeaderRow &wallRow =
        mat == detail::THeaderMat::CU ? detail::kCopperWall : detail::kSteelWall;
    const double dIn = detail::HeaderValue(innerRow, SAMMLEREIN);
    const double dOut = detail::HeaderValue(innerRow, SAMMLERAUS);
    const double wallIn = detail::HeaderValue(wallRow, SAMMLEREIN);
    const double wallOut = detail::HeaderValue(wallRow, SAMMLERAUS);

    // Equal sizes count as the inlet's, which gives the same index.
    const bool outletLarger = SAMMLERAUS > SAMMLEREIN;
    const int32_t bigIndex = outletLarger ? SAMMLERAUS : SAMMLEREIN;
    const double bigOuter = outletLarger ? 2.0 * wallOut / 1000.0 + dOut
                                         : 2.0 * wallIn / 1000.0 + dIn;  // m
    const double bigOuterMm = UpToCentimetres(1000.0 * bigOuter);

    // Metal cross-section in m2 from a wall in mm and an inner diameter in m: wall 2 and d 0.05
    // give pi * (0.027^2 - 0.025^2), about 0.00033.
    const auto ring = [](double wall, double d) {
        const double ro = wall / 1000.0 + d / 2.0;
        return kPi * ro * ro - kPi * (d / 2.0) * (d / 2.0);
    };
    const double headerWeight = (ring(wallIn, dIn) + ring(wallOut, dOut)) * (lamHoch + 0.15) *
                                detail::HeaderDensity(mat) * headers;

    // Depth and connection distances, mm.
    const double s1 = (2.0 * wallIn / 1000.0 + dIn) * 1000.0;
    const double s2 = (2.0 * wallOut / 1000.0 + dOut) * 1000.0;
    // Distance between the first and the last tube row; 0 for a single row.
    const double field = (ROHRREIHEN - 1) * sl * 1000.0;
    double depth = 0.0;
    double andistH = 0.0;
    // Headers side by side need half of each diameter plus 5 mm. With two 54 mm headers on rows 30
    // mm apart, 59 exceeds 30, so they spread to 59 mm and the depth becomes 54 + 54 + 25 = 133
    // mm, later rounded up to 140.
    if (s1 / 2 + s2 / 2 + 5 > field) {
        depth = s1 + s2 + 5 + 20;
        andistH = s1 / 2 + s2 / 2 + 5;
    } else {
        andistH = field;
        // Without a diameter on either side only the block's own depth counts.
        depth = (s1 == 0 || s2 == 0) ? 1000.0 * lamBreit : s1 / 2 + field + s2 / 2 + GEODATEN.ADDSPACE;
    }
    // Comes after the depth is settled, so the casing keeps the room for both headers.
    if (ROHRREIHEN == 1 && KREISLAUF == 1)
        andistH = 0.0;  // inlet and outlet sit at the same row

    TWEIGHTDATA w;
    w.ANDISTH = andistH;
    // Summed in metres, then rounded to the nearest whole millimetre.
    w.ANDISTV = std::trunc(((EINGABE.NUMTUBES - 1) * sq + sq / 2 + da - dIn / 2 + wallIn / 1000.0 -
                            dOut / 2 + wallOut / 1000.0) * 1000.0 + 0.5);
    w.TIEFE = std::max(UpToCentimetres(depth), 100.0);

    const double casingIn = CasingLength(SAMMLEREIN, da);
    const double casingOut = CasingLength(SAMMLERAUS, da);
    // The casing table holds no zero, so a zero means the look-up gave no length; the larger
    // header's rounded diameter then sets it.
    if (casingIn == 0 || casingOut == 0)
        w.LCARTER = bigOuterMm + 65.0;
    else
        w.LCARTER = CasingLength(bigIndex, da);

    // Frame sheet parts (m2) of 1.5 mm sheet at 8000 kg/m3.
    const double below = RAHMENUNTEN / 1000.0;
    const double above = RAHMENOBEN / 1000.0;
    const double h = below + lamHoch + above;
    const double wd = w.TIEFE / 1000.0;
    // The bare constants are fixed extra widths in metres, added to the casing depth; the lower
    // and upper sheets run along the finned length, the two end sheets over the full height h.
    double sheet = (2 * below + 0.03 + wd) * flength / 1000.0;
    sheet += (2 * above + 0.03 + wd) * flength / 1000.0;
    sheet += (0.15 + wd) * h;
    sheet += (0.11 + wd) * h;
    // Spans only the fin block, not the frame parts below and above it.
    if (flength > 2000)
        sheet += (0.07 + wd) * lamHoch;  // middle support
    sheet += (0.12 + bigOuter) * h;      // header casing
    const double frame = sheet * 0.0015 * 8000.0;

    w.GEWICHT = std::trunc(fins + tubes + headerWeight + frame + 0.5);
    return w;
}

// Fin mass for the cold stored in the coil, which the cooler's frost test compares with the warm
// air. It must cover the same depth as GETTUBEWEIGHT, so change both together.
double GETFINWEIGTH(const TEingabeDaten &EINGABE, const TGeomDaten &GEODATEN, double FINTHICK)
{
    // Spacing of the first section whatever the block; depth taken as two
    // transverse pitches.
    const double sq = GEODATEN.TEILUNGSQ;
    return FinCount(EINGABE.FLENGTH, EINGABE.FINSPACE, EINGABE.FINSPACE1) *
           (EINGABE.NUMTUBES * sq) * (2 * sq) * FINTHICK / 1000.0 *
           detail::FinDensity(EINGABE.FINMAT);
}

// The factor 2 stands for two tube rows, matching the two pitches of GETFINWEIGTH; the coil's real
// row count does not enter, nor do the 150 mm of extra tube in GETTAUSCHERGEWICHT.
double GETTUBEWEIGHT(const TEingabeDaten &EINGABE, const TGeomDaten &GEODATEN)
{
    const double ra = GEODATEN.DAROHR / 2;
    const double ri = GEODATEN.DIROHR / 2;
    return (kPi * ra * ra - kPi * ri * ri) * EINGABE.NUMTUBES * EINGABE.FLENGTH / 1000.0 * 2 *
           detail::TubeDensity(EINGABE.TUBEMAT);
}

}  // namespace tw
