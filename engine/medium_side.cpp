#include "engine/medium_side.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/ascii_case.h"
#include "engine/media.h"
#include "engine/numtext.h"

namespace tw {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMaxHeaderSpeed = 2.5;  // m/s
constexpr double kMostHeaders = 1e6;     // beyond it the flow is no coil's

// Header inner diameters (m) for sizing, with the largest index sizing may
// choose. Records without a header material, and unknown ones, use copper.
struct THeaderSizes {
    std::array<double, 13> d;
    int32_t largest;
};

const THeaderSizes &SizingTable(const std::string &CONNMAT)
{
    static const THeaderSizes steel = {{0.001, 0.0167, 0.0223, 0.0291, 0.0372, 0.0431, 0.0545,
                                        0.0703, 0.0825, 0.1071, 0.1317, 0.1561, 0},
                                       9};
    static const THeaderSizes copper = {{0.02, 0.02, 0.02, 0.026, 0.032, 0.039, 0.045, 0.057,
                                         0.072, 0.085, 0.103, 0.127, 0.153},
                                        10};
    static const THeaderSizes stainless = {{0.001, 0.0223, 0.0223, 0.0291, 0.0372, 0.0431,
                                            0.0545, 0.0703, 0.0825, 0.1071, 0.1317, 0.1561, 0},
                                           9};
    const std::string m = UpperAscii(CONNMAT);
    if (m == "FE")
        return steel;
    if (m == "VA")
        return stainless;
    return copper;
}

double Diameter(const THeaderSizes &t, int32_t index)
{
    return t.d[static_cast<std::size_t>(index)];
}

// Velocity (m/s) of q m3/h in a header of inner diameter d (m).
double HeaderSpeed(double q, double d)
{
    return q / (3600 * kPi * (d / 2) * (d / 2));
}

// The flow (m3/h) one header of inner diameter d (m) carries at the speed limit.
double HeaderFlow(double d)
{
    return kMaxHeaderSpeed * 3600 * kPi * (d / 2) * (d / 2);
}

// Casing length of a header size index, the index held to the table's 1..11.
double CasingAt(const TCarterTable &CARTER, int32_t index)
{
    return CARTER[std::clamp(index, TCarterTable::Low, TCarterTable::High)];
}

double FrictionFactor(double re)
{
    if (re < 2330)
        return re <= 0 ? 64.0 : 64.0 / re;
    if (re <= 1e6)
        return 0.3164 * std::pow(re, -0.25);
    return 0.0032 + 0.221 * std::pow(re, -0.237);
}

// Factor on the inside coefficient by the record's medium code: an offered
// medium's own (kMedia); "SM", a brine code the records know though the
// program offers no such medium, 1.3; any other code 1.
double InnerFactor(const std::string &MEDITYPE)
{
    if (const TMedium *m = MediumOfCode(MEDITYPE))
        return m->InnerTransferFactor;
    return MEDITYPE == "SM" ? 1.3 : 1.0;
}

// Loss coefficient of the flow turning from the header into the tubes.
double HeaderTurnLoss(double reHeader)
{
    if (reHeader > 1000)
        return 1.3;
    if (reHeader > 100)
        return 3.0;
    return 10.0;
}

}  // namespace

double REYNOLDSZAHL(double WIROHR, double DIROHR, double NUEM)
{
    return WIROHR * DIROHR / (NUEM * 1e-6);
}

double NULAMINAR(double REYM, double PRM, double DIROHR, double LROHR)
{
    const double X = REYM * PRM * DIROHR / LROHR;
    const double nu1 = std::cbrt(3.66 * 3.66 * 3.66 + 1.61 * 1.61 * 1.61 * X);
    if (DIROHR / LROHR > 0.1) {
        // Entrance region: cube root of the product 0.664 Pr.
        const double nu2 = std::cbrt(0.664 * PRM) * std::sqrt(REYM * DIROHR / LROHR);
        return std::max(nu1, nu2);
    }
    return nu1;
}

double NUTURBULENT(double REYM, double PRM, double DIROHR, double LROHR)
{
    const double b = 1.8 * std::log10(REYM) - 1.5;
    const double zeta = 0.125 / (b * b);
    return zeta * REYM * PRM / (1 + 12.7 * std::sqrt(zeta) * (std::pow(PRM, 2.0 / 3.0) - 1)) *
           (1 + std::pow(DIROHR / (LROHR / 1000), 2.0 / 3.0));
}

TALFAZAHLEN GETALFAINNENMEDIUM(double WIROHR, const TGeomDaten &GEODATEN,
                               const TMEDIUMDATEN &MEDIUMDATEN, const TEingabeDaten &EINGABE)
{
    TALFAZAHLEN res;
    const double nue = MEDIUMDATEN.NUEM;
    if (!(nue > 0) || !std::isfinite(nue)) {
        res.ALFAINNEN = kNaN;
        return res;
    }
    const double d = GEODATEN.DIROHR;
    const double re = REYNOLDSZAHL(WIROHR, d, nue);
    const double pr = MEDIUMDATEN.PRM;
    double nu = 0.0;
    if (re < 2300) {
        nu = NULAMINAR(re, pr, d, EINGABE.FLENGTH / 1000);
    } else if (re <= 5000) {
        // Transition: blend both correlations, each at the actual Re.
        const double lam = NULAMINAR(re, pr, d, EINGABE.FLENGTH / 1000);
        const double turb = NUTURBULENT(re, pr, d, EINGABE.FLENGTH);
        nu = lam + (re - 2300) * (turb - lam) / 2700;
    } else {
        nu = NUTURBULENT(re, pr, d, EINGABE.FLENGTH);
    }
    double alpha = nu * MEDIUMDATEN.LAMM / d * EINGABE.FAKTALFAINN;
    if (GEODATEN.ROHROB == "S")
        alpha *= 1.2;  // structured inner surface
    alpha *= InnerFactor(EINGABE.MEDITYPE);
    res.ALFAINNEN = alpha;
    return res;
}

TFLUIDDP GETDRUCKABFALLFLUID(const TEingabeDaten &EINGABE, const TGeomDaten &GEODATEN,
                             int32_t ROHRREIHEN, int32_t KREISLAUF, double WIROHR,
                             const TMEDIUMDATEN &MEDIUMDATEN, double VM,
                             const TCarterTable &CARTER)
{
    const THeaderSizes &table = SizingTable(EINGABE.CONNMAT);
    const double di = GEODATEN.DIROHR;
    const double flow = EINGABE.QMEDIUM != 0 ? EINGABE.QMEDIUM : VM;  // m3/h
    int32_t n = EINGABE.CONNNUM <= 0 ? 1 : EINGABE.CONNNUM;

    TFLUIDDP res;
    res.CONNDIA = EINGABE.CONNDIA;
    res.NUMCONN = n;
    const double nue = MEDIUMDATEN.NUEM;
    if (!std::isfinite(flow) || !(nue > 0) || !std::isfinite(nue)) {
        res.FLUIDDP = kNaN;  // sizing headers for it would never end
        return res;
    }

    double q = flow / n;
    const double tubesArea = kPi * di * di / 4 * KREISLAUF;  // all circuits
    int32_t index = 0;
    if (EINGABE.CONNDIA > 0) {
        index = KREISLAUF == 1 ? 1 : EINGABE.CONNDIA;
        if (index > 12 || Diameter(table, index) == 0)
            index = table.largest;  // no such header in this material
    } else {
        index = 4;
        // Fewer headers than the largest size can carry never pass the
        // speed limit: start the search just below that count, so that a
        // huge flow does not step through every header count before it.
        const double atLeast = std::floor(flow / HeaderFlow(Diameter(table, table.largest))) - 1;
        if (atLeast > kMostHeaders) {
            res.FLUIDDP = kNaN;
            return res;
        }
        if (atLeast > n) {
            n = static_cast<int32_t>(atLeast);
            q = flow / n;
            index = 1;
        }
        for (;;) {
            const double d = Diameter(table, index);
            if (HeaderSpeed(q, d) > kMaxHeaderSpeed) {
                if (++index > table.largest) {
                    ++n;  // one more header, and search again from the smallest
                    q = flow / n;
                    index = 1;
                }
                continue;
            }
            const double headerArea = kPi * d * d / 4;
            if (tubesArea / n <= 2.5 * headerArea || index == table.largest)
                break;
            ++index;
        }
    }
    const double d = Diameter(table, index);
    const double ak = tubesArea / n;
    const double as = kPi * d * d / 4;
    const double ws = HeaderSpeed(q, d);

    const double reTube = std::trunc(WIROHR * di / (nue * 1e-6));
    const double reHeader = std::trunc(ws * d / (nue * 1e-6));
    const double lambda = FrictionFactor(reTube);

    const double rho = MEDIUMDATEN.RHOM;
    const double pTube = rho * WIROHR * WIROHR / 2;  // Pa
    const double pHeader = rho * ws * ws / 2;
    const double tubesPerCircuit = static_cast<double>(EINGABE.NUMTUBES) * ROHRREIHEN / KREISLAUF;

    // Straight tubes. A finned length below 500 mm is taken as the overall
    // length less the casing; when that leaves nothing, the finned length.
    double length = EINGABE.FLENGTH / 1000;
    if (EINGABE.FLENGTH < 500) {
        const double rest = (EINGABE.MAXBCOIL - CasingAt(CARTER, index)) / 1000;
        if (rest > 0)
            length = rest;
    }
    const double dpTubes = length * tubesPerCircuit / di * lambda * pTube;
    const double dpInlet = 1.5 * pTube;
    const double dpOutlet = 1.0 * pTube;

    // Return bends.
    const double r = 0.5 * GEODATEN.TEILUNGSQ / di;
    const double zeta90 = 12.8 / std::sqrt(r) * lambda * std::pow(2 / r, 0.25);
    const double dpBends = (tubesPerCircuit - 1) * 1.2 * zeta90 * pTube;

    double dp = dpTubes + dpInlet + dpOutlet + dpBends;
    if (KREISLAUF > 1) {
        const double dpTurn = 2 * HeaderTurnLoss(reHeader) * pHeader;
        const double m = ak / as;
        const double zetaIn = 4 / (m * m) - 1;
        const double zetaOut = 16 / (m * m) - 1;
        dp += dpTurn + (zetaIn + zetaOut) * pTube;
    }

    res.FLUIDDP = dp / 1000;
    res.CONNDIA = index;
    res.NUMCONN = n;
    return res;
}

double MEDIUMDROPLIMIT(const TEingabeDaten &E) { return E.DPMAXMEDVOR > 0 ? E.DPMAXMEDVOR : 150.0; }

double COILMEDIUMDROP(const TEingabeDaten &E)
{
    const double drops[] = {E.MEDKPA1, E.MEDKPA2, E.MEDKPA3};
    double sum = 0.0;
    for (int32_t s = 0; s < std::clamp<int32_t>(E.NUMSPLITROW, 0, 3); ++s)
        sum += ROUNDHALFAWAY(drops[s], 1);
    return ROUNDHALFAWAY(sum, 1);
}

bool MEDIUMDROPABOVELIMIT(const TEingabeDaten &E) { return COILMEDIUMDROP(E) > MEDIUMDROPLIMIT(E); }

}  // namespace tw
