// Medium flows of set-up: start flows, the balance of the two sides,
// circuits and headers, minimum flows.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/medium.h"
#include "engine/medium_side.h"
#include "engine/order_free_sum.h"
#include "engine/setup_detail.h"

namespace tw::setup_detail {

double DpLimit(const TEingabeDaten &E) { return MEDIUMDROPLIMIT(E); }

int32_t IntPart(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 2147483647.0)
        return 0;
    return static_cast<int32_t>(std::trunc(v));
}

double MediumSpeed(double FLOW, double CIRCUITS, double DIROHR)
{
    const double section = CIRCUITS * (DIROHR / 2) * (DIROHR / 2) * 3600 * std::numbers::pi;
    if (!(section > 0) || !std::isfinite(section))
        return 0.0;
    return FLOW / section;
}

TGeomDaten CoilGeometry(const TEingabeDaten &E, double MEDIAIN)
{
    return GETGEOMETRYDATA(E.COILGEOMETRY, E.TUBEMAT, E.FINMAT, E.FINTHIK, E.TUBTHIK,
                           E.FINSPACE, MEDIAIN)
        .value_or(TGeomDaten{});
}

TSide SupplySide(TModel &M)
{
    return {true, "ZL", M.ZLEGARR, M.EPZLEGARR, M.SZLEGARR, M.SEPZLEGARR, M.EFGZLEGARR,
            std::clamp(M.NUMCOILSZL, 0, MAXCOILS), M.QMEDZL, M.MEDZLAUTO, M.MEDZLFIX,
            M.GEODATENZL, M.MEDIUMSPEEDZL, M.NCZL};
}

TSide ExhaustSide(TModel &M)
{
    return {false, "AL", M.ALEGARR, M.EPALEGARR, M.SALEGARR, M.SEPALEGARR, M.EFGALEGARR,
            std::clamp(M.NUMCOILSAL, 0, MAXCOILS), M.QMEDAL, M.MEDALAUTO, M.MEDALFIX,
            M.GEODATENAL, M.MEDIUMSPEEDAL, M.NCAL};
}

namespace {

// Medium pressure drop of coil E with CIRCUITS circuits at FLOW, kept in
// DPMEDIUM; the speed is kept in the side's working value.
double PressureDrop(TModel &M, TSide &S, const TEingabeDaten &E, double CIRCUITS, double FLOW)
{
    S.speed = MediumSpeed(FLOW, CIRCUITS, S.geo.DIROHR);
    M.DPMEDIUM = GETDRUCKABFALLFLUID(E, S.geo, IntPart(E.NUMROWS), IntPart(CIRCUITS), S.speed,
                                     M.MEDIUMDATEN, FLOW, M.CARTER);
    return M.DPMEDIUM.FLUIDDP;
}

// Flow of a coil with a circuit count: from a little above 1 m/s in the tubes
// down in 1 % steps until the pressure drop with 20 % reserve meets the
// limit. A loop that cannot meet it keeps the first flow tried.
double FlowForPressureLimit(TModel &M, TSide &S, const TEingabeDaten &E)
{
    S.geo = CoilGeometry(E, 0);
    const double oneMetrePerSecond =
        E.NUMCIRC * (S.geo.DIROHR / 2) * (S.geo.DIROHR / 2) * 3600 * std::numbers::pi;
    // Supply coils start 1 % higher so that their first try is the 1 m/s flow.
    double flow = S.supply ? oneMetrePerSecond / 0.99 : oneMetrePerSecond;
    const double first = flow * 0.99;
    M.MEDIUMDATEN = GETMEDIUMDATEN(M, E, false);
    const double limit = DpLimit(E);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        flow *= 0.99;
        const double dp = PressureDrop(M, S, E, E.NUMCIRC, flow);
        if (!std::isfinite(dp))
            break;
        if (1.2 * dp <= limit)
            return flow;
    }
    return std::isfinite(first) ? first : 0.0;
}

// The minimum flow goes into the case lists too, which were copied before it
// was known: a case list entry then matches its master entry field for field.
void SetMinimumFlow(TSide &S, int n, double q)
{
    S.master[n].MINQMEDIUM = q;
    S.ep[n].MINQMEDIUM = q;
    S.summer[n].MINQMEDIUM = q;
    S.summerEp[n].MINQMEDIUM = q;
}

int32_t CircuitCount(const std::string &text)
{
    int32_t c = 0;
    std::from_chars(text.data(), text.data() + text.size(), c);
    return c;
}

// Circuits chosen from the fewest upwards: the first count whose pressure
// drop with 20 % reserve stays within 115 % of the limit. An automatic flow
// is then raised in 1 % steps (at least one) while the drop stays below the
// limit / 1.3. With no passing count the most circuits stay, without raise.
void ChooseCircuits(TModel &M, TSide &S, TEingabeDaten &E, int n)
{
    const std::vector<std::string> candidates = GETPOSSIBLECIRCUITS2(E.NUMTUBES);
    if (candidates.empty())
        return;  // no tube count to choose from: the circuits stay as entered
    const double limit = DpLimit(E);
    double flow = S.qmed[n];
    bool found = false;
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        S.nc = CircuitCount(*it);
        E.CONNDIA = -1;
        if (1.2 * PressureDrop(M, S, E, S.nc, flow) <= 1.15 * limit) {
            found = true;
            break;
        }
    }
    if (found && E.MEDIAUTO) {
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            const TFLUIDDP lastDp = M.DPMEDIUM;
            const double lastFlow = flow;
            const double lastSpeed = S.speed;
            flow *= 1.01;
            const double dp = PressureDrop(M, S, E, S.nc, flow);
            if (!std::isfinite(dp) || !std::isfinite(flow)) {
                // Keep the last flow that still had a pressure drop.
                M.DPMEDIUM = lastDp;
                flow = lastFlow;
                S.speed = lastSpeed;
                break;
            }
            if (!(1.2 * dp < limit / 1.3))
                break;
        }
        S.qmed[n] = flow;
    }
    E.NUMCIRC = S.nc;
}

}  // namespace

void StartFlows(TModel &M, TSide &S)
{
    std::vector<double> autoFlows{S.autoSum}, fixFlows{S.fixSum};
    for (int n = 1; n <= S.count; ++n) {
        TEingabeDaten &E = S.master[n];
        if (E.MEDIAUTO || E.QMEDIUM == 0) {
            E.QMEDIUM = 0;
            double flow = 0.0;
            if (E.NUMCIRC == 0 || E.NUMCIRCAUTO)
                flow = AIRSPEEDFAK(E.AIRVOLUME20, E.FLENGTH, E.FHEIGHT) * E.AIRVOLUME20 * 1.225 *
                       0.25 / 1000;
            else
                flow = FlowForPressureLimit(M, S, E);
            S.qmed[n] = flow;
            autoFlows.push_back(flow);
        } else {
            S.qmed[n] = E.QMEDIUM;
            fixFlows.push_back(E.QMEDIUM);
        }
    }
    S.autoSum = ORDERFREESUM(std::move(autoFlows));
    S.fixSum = ORDERFREESUM(std::move(fixFlows));
}

bool BalanceFlows(TModel &M, double LIMIT, TSetupResult &R)
{
    const double totalZl = M.MEDZLAUTO + M.MEDZLFIX;
    const double totalAl = M.MEDALAUTO + M.MEDALFIX;
    if (totalZl == totalAl)
        return true;

    auto stop = [&](TSetupMessage message) {
        M.FStartUp.PrMessVisible = false;
        M.FStartUp.PrMess2Visible = false;
        R = TSetupResult{message, "", true};
        return false;
    };

    // Exhaust over supply (the smaller over the larger is not taken: an
    // exhaust side far above the supply side passes); 0 when a side has none.
    double ratio = 0.0;
    if (totalZl != 0 && totalAl != 0) {
        ratio = totalZl / totalAl;
        if (ratio > 0)
            ratio = totalAl / totalZl;
    }
    if (!(std::fabs(ratio) >= LIMIT))
        return stop(TSetupMessage::ErrVoldiff);
    if ((M.MEDZLAUTO == 0 || M.MEDALAUTO == 0) && (ratio < 0.99999 || ratio > 1.00001))
        return stop(TSetupMessage::ErrVolFix);

    // Work on copies: a balance that would leave a flow at 0 or below (or not
    // a number) writes nothing and ends set-up.
    TSide zl = SupplySide(M);
    TSide al = ExhaustSide(M);
    TRangeArray<double, 1, 99> qzl = M.QMEDZL;
    TRangeArray<double, 1, 99> qal = M.QMEDAL;
    const double d = (totalZl - totalAl) * 0.5;
    const double fZl = M.MEDZLAUTO == 0 ? 1.0 : d / M.MEDZLAUTO;
    const double fAl = M.MEDALAUTO == 0 ? 1.0 : d / M.MEDALAUTO;
    std::vector<double *> changed;
    std::vector<double> flowsZl, flowsAl;
    for (int n = 1; n <= zl.count; ++n) {
        if (zl.master[n].MEDIAUTO) {
            qzl[n] *= 1 - fZl;
            changed.push_back(&qzl[n]);
        }
        flowsZl.push_back(qzl[n]);
    }
    for (int n = 1; n <= al.count; ++n) {
        if (al.master[n].MEDIAUTO) {
            qal[n] *= 1 + fAl;
            changed.push_back(&qal[n]);
        }
        flowsAl.push_back(qal[n]);
    }
    const double sumAl = ORDERFREESUM(std::move(flowsAl));
    // What the scaling leaves between the two sums stays: rounding where both
    // sides have automatic flows, and where one side has none, at most the
    // half of the 0.001 % the check above lets through. A preset flow is an
    // input and keeps the value typed: a rest added to it would move it
    // further at every run.
    const double sumZl = ORDERFREESUM(std::move(flowsZl));
    for (const double *q : changed)
        if (!(*q > 0) || !std::isfinite(*q))
            return stop(TSetupMessage::ErrVolFix);

    M.QMEDZL = qzl;
    M.QMEDAL = qal;
    M.MEDZLAUTO = sumZl;
    M.MEDALAUTO = sumAl;
    return true;
}

void CircuitsAndHeaders(TModel &M, TSide &S)
{
    for (int n = 1; n <= S.count; ++n) {
        TEingabeDaten &E = S.master[n];
        E.CONNDIA = 0;
        M.MEDIUMDATEN = GETMEDIUMDATEN(M, E, true);
        S.geo = CoilGeometry(E, 0);
        if (E.NUMCIRC == 0 || E.NUMCIRCAUTO) {
            if (GETPOSSIBLECIRCUITS2(E.NUMTUBES).empty())
                continue;
            ChooseCircuits(M, S, E, n);
        } else {
            PressureDrop(M, S, E, E.NUMCIRC, S.qmed[n]);
        }
        E.CONNDIA = M.DPMEDIUM.CONNDIA;
        E.CONNNUM = M.DPMEDIUM.NUMCONN;
    }
}

void MinimumFlows(TModel &M)
{
    const double nue = M.MEDIUMDATEN.NUEM;
    // Reynolds number at FLOW; NaN when the coil gives no tube flow to judge.
    auto reynolds = [&](const TEingabeDaten &E, const TGeomDaten &geo, double FLOW) {
        if (!(E.NUMCIRC > 0) || !(geo.DIROHR > 0) || !(nue > 0) || !std::isfinite(nue))
            return std::numeric_limits<double>::quiet_NaN();
        return REYNOLDSZAHL(MediumSpeed(FLOW, E.NUMCIRC, geo.DIROHR), geo.DIROHR, nue);
    };

    TSide zl = SupplySide(M);
    for (int n = 1; n <= zl.count; ++n) {
        TEingabeDaten &E = zl.master[n];
        const TGeomDaten geo = CoilGeometry(E, E.MEDON);
        double q = E.QMEDIUM;
        double re = reynolds(E, geo, q);
        for (int pass = 0; pass < kMaxPasses && std::isfinite(re) && re < geo.REYKRIT; ++pass) {
            if (!std::isfinite(q * 1.1))
                break;
            q *= 1.1;
            re = reynolds(E, geo, q);
        }
        for (int pass = 0; pass < kMaxPasses && std::isfinite(re) && re > geo.REYKRIT + 50;
             ++pass) {
            q *= 0.99;
            re = reynolds(E, geo, q);
        }
        SetMinimumFlow(zl, n, q);
    }

    // An exhaust coil already below the critical number at its flow ends the
    // step for itself and every later exhaust coil.
    TSide al = ExhaustSide(M);
    for (int n = 1; n <= al.count; ++n) {
        TEingabeDaten &E = al.master[n];
        const TGeomDaten geo = CoilGeometry(E, E.MEDON);
        double q = E.QMEDIUM;
        double re = reynolds(E, geo, q);
        if (re < geo.REYKRIT)
            break;
        for (int pass = 0; pass < kMaxPasses && std::isfinite(re) && re > geo.REYKRIT; ++pass) {
            q *= 0.99;
            re = reynolds(E, geo, q);
        }
        SetMinimumFlow(al, n, q);
    }
}

}  // namespace tw::setup_detail
