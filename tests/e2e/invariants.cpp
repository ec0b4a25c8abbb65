#include "tests/e2e/invariants.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/air.h"
#include "engine/medium.h"
#include "engine/numtext.h"
#include "project/kvsfields.h"
#include "system/freezecheck.h"

namespace tw::reference {

namespace {

std::string CoilTag(const TCaseLists &C, const char *side, int n)
{
    return C.Name + " " + side + std::to_string(n);
}

int32_t LastSection(const TEingabeDaten &E) { return std::clamp(E.NUMSPLITROW, 1, 3); }

double SectionValue(const TEingabeDaten &E, int32_t s, double TEingabeDaten::*a,
                    double TEingabeDaten::*b, double TEingabeDaten::*c)
{
    return s == 1 ? E.*a : s == 2 ? E.*b : E.*c;
}

using D = TEingabeDaten;
double AirIn(const D &E, int32_t s) { return SectionValue(E, s, &D::AIRTON1, &D::AIRTON2, &D::AIRTON3); }
double AirHumIn(const D &E, int32_t s) { return SectionValue(E, s, &D::AIRFON1, &D::AIRFON2, &D::AIRFON3); }
double AirOut(const D &E, int32_t s) { return SectionValue(E, s, &D::AIRTOFF1, &D::AIRTOFF2, &D::AIRTOFF3); }
double MedIn(const D &E, int32_t s) { return SectionValue(E, s, &D::MEDON1, &D::MEDON2, &D::MEDON3); }
double MedOut(const D &E, int32_t s) { return SectionValue(E, s, &D::MEDOFF1, &D::MEDOFF2, &D::MEDOFF3); }
double SectionPower(const D &E, int32_t s) { return SectionValue(E, s, &D::PWR1, &D::PWR2, &D::PWR3); }
double SectionCondensate(const D &E, int32_t s)
{
    return SectionValue(E, s, &D::KONDENSAT1, &D::KONDENSAT2, &D::KONDENSAT3);
}

// A run of row sections that one air stream passes in turn and one medium
// stream passes against it: the whole coil, or one part of a supply coil
// divided at its drying section (there the air leaves one section and enters
// the next at different states).
struct TPart {
    int32_t First = 1, Last = 1;
};

std::vector<TPart> Parts(const D &E)
{
    std::vector<TPart> parts{{1, 1}};
    for (int32_t s = 2; s <= LastSection(E); ++s) {
        if (std::fabs(AirIn(E, s) - AirOut(E, s - 1)) > 0.01)
            parts.push_back({s, s});
        else
            parts.back().Last = s;
    }
    return parts;
}

double Power(const D &E, const TPart &P)
{
    double p = 0.0;
    for (int32_t s = P.First; s <= P.Last; ++s)
        p += SectionPower(E, s);
    return p;
}

double Power(const D &E) { return E.PWR1 + E.PWR2 + E.PWR3; }

// Heat the medium takes from the air, kW: a section's power counts positive
// where it cools its air and negative where it warms it.
double HeatFromAir(const D &E)
{
    double q = 0.0;
    for (int32_t s = 1; s <= LastSection(E); ++s)
        q += AirOut(E, s) > AirIn(E, s) ? -SectionPower(E, s) : SectionPower(E, s);
    return q;
}

bool Calculated(const D &E) { return !E.TAUSCHER1.empty(); }

// Heat capacity flow of the part's medium, kW/K, at its mean temperature.
double MediumCapacity(const TModel &M, const D &E, const TPart &P)
{
    D at = E;
    at.MEDON = MedIn(E, P.Last);
    at.MEDOFF = MedOut(E, P.First);
    at.MEDON1 = at.MEDOFF1 = 0.0;
    const TMEDIUMDATEN med = GETMEDIUMDATEN(M, at, false);
    return E.QMEDIUM / 3600.0 * med.RHOM * med.CPM;
}

double MediumCapacity(const TModel &M, const D &E)
{
    return MediumCapacity(M, E, {1, LastSection(E)});
}

// The dry-air flow of coil E, kg/h: the volume its coils were computed with
// (the record's AIRVOLUME times FACTOR) at the coil's inlet state.
double DryAir(const TModel &M, const D &E, double FACTOR)
{
    return DRYAIRMASS(E.AIRVOLUME * FACTOR, E.AIRTON1, E.AIRFON1, GETLUFTDRUCK(M.FStartUp.Value.Edit6), true);
}

// Heat the air takes from air state (TIN, PHIN) to (TOUT, PHOUT), kW
// (positive when the air is cooled): the enthalpy drop of MASS kg/h of dry
// air less the enthalpy of the water it condenses, leaving at the outlet
// temperature.
double AirHeat(const TModel &M, const D &E, double MASS, double TIN, double PHIN, double TOUT, double PHOUT)
{
    const double p = GETLUFTDRUCK(M.FStartUp.Value.Edit6);
    const double xin = XLUFT(p, GETSATTDRUCK(TIN), PHIN);
    const double xout = std::min(xin, XLUFT(p, GETSATTDRUCK(TOUT), PHOUT));
    const double cp = GETLUFTDATEN((TIN + TOUT) / 2.0, E.MEERESHOHE, E.DICHTEEXAKT).CPL;
    const double water = MASS * (xin - xout);
    const double kJh = MASS * (GETENTHALPIE(cp, TIN, xin) - GETENTHALPIE(cp, TOUT, xout)) - water * CONDENSATECP * TOUT;
    return kJh / 3600.0;
}

// Heat the part takes from its air, kW (positive when the air is cooled): the
// enthalpy drop of the air, whose water content falls by the condensate,
// less the enthalpy the condensate carries away at the outlet temperature.
double AirHeat(const TModel &M, const D &E, const TPart &P, double FACTOR = 1.0)
{
    const double p = M.LUFTDRUCK;
    const double tin = AirIn(E, P.First), tout = AirOut(E, P.Last);
    const double phin = AirHumIn(E, P.First);
    const double xin = XLUFT(p, GETSATTDRUCK(tin), phin);
    const double cp = GETLUFTDATEN((tin + tout) / 2.0, E.MEERESHOHE, E.DICHTEEXAKT).CPL;
    // The part's dry-air mass: the coil's air volume at the coil inlet.
    const double mass = DRYAIRMASS(E.AIRVOLUME * FACTOR, E.AIRTON1, E.AIRFON1, p, true);  // kg/h
    double water = 0.0;                                                                         // kg/h
    for (int32_t s = P.First; s <= P.Last; ++s)
        water += SectionCondensate(E, s);
    const double xout = xin - water / mass;
    const double kJh = mass * (GETENTHALPIE(cp, tin, xin) - GETENTHALPIE(cp, tout, xout)) -
                       water * CONDENSATECP * tout;
    return kJh / 3600.0;
}

// Heat capacity flow of the medium of coil E at T, kW/K.
double MediumCapacityAt(const TModel &M, const D &E, double T)
{
    D at = E;
    at.MEDON = at.MEDOFF = T;
    at.MEDON1 = at.MEDOFF1 = 0.0;
    const TMEDIUMDATEN med = GETMEDIUMDATEN(M, at, false);
    return E.QMEDIUM / 3600.0 * med.RHOM * med.CPM;
}

// How closely the coil drivers settle a coil's medium temperatures, K, at
// either end of a section.
constexpr double MEDIUMRESOLUTION = 0.002;

// |a| and |b| agree within reltol, plus an absolute allowance in kW.
void Relative(std::vector<std::string> &out, const std::string &what, double a, double b,
              double reltol, double allowance)
{
    const double ref = std::max(std::fabs(a), std::fabs(b));
    if (!(std::fabs(std::fabs(a) - std::fabs(b)) <= reltol * ref + allowance + 1e-9)) {
        std::ostringstream s;
        s << what << ": " << a << " kW against " << b << " kW";
        out.push_back(s.str());
    }
}

// F(record, tag, volume factor) for every coil with a designation on both
// sides of case C (a rating point: every coil, once it has a label).
template <class F>
void EachCalculatedCoil(const TModel &M, const TCaseLists &C, F f)
{
    auto side = [&](const TCoilList *L, int count, const char *tag, double volume) {
        if (!L)
            return;
        for (int n = 1; n <= count; ++n)
            if (C.Label ? !C.Label->empty() : Calculated((*L)[n]))
                f((*L)[n], CoilTag(C, tag, n), volume);
    };
    side(C.ZL, M.NUMCOILSZL, "supply ", C.ZLVolume);
    side(C.AL, M.NUMCOILSAL, "exhaust ", C.ALVolume);
}

bool Between(double v, double a, double b, double slack)
{
    return v >= std::min(a, b) - slack && v <= std::max(a, b) + slack;
}

}  // namespace

std::vector<TCaseLists> AllCaseLists(const TModel &M)
{
    return {
        {"winter", &M.ZLEGARR, &M.ALEGARR, 0},
        {"freezing limit", &M.EFGZLEGARR, &M.EFGALEGARR, 0},
        {"summer", &M.SZLEGARR, &M.SALEGARR, 0},
        {"winter heat feed", &M.EPZLEGARR, &M.EPALEGARR, 1},
        {"winter heat feed supply only", &M.EPZLEGARRZLONLY, nullptr, 1},
        {"summer cold feed", &M.SEPZLEGARR, &M.SEPALEGARR, -1},
        {"summer cold feed supply only", &M.SEPZLEGARRZLONLY, nullptr, -1},
        {"summer drying", &M.SDRYZLEGARR, &M.SDRYALEGARR, 0},
    };
}

TCaseLists RatingCaseLists(const TModel &M, bool ERP)
{
    TCaseLists c{ERP ? "ErP" : "EN 308", &M.ZLEGARR, &M.ALEGARR, 0, ERP ? &M.FStartUp.WErP : &M.FStartUp.WEN308};
    if (ERP && M.ERPFAKZL > 0.0 && M.ERPFAKAL > 0.0) {
        c.ZLVolume = 1.0 / M.ERPFAKZL;
        c.ALVolume = 1.0 / M.ERPFAKAL;
    }
    return c;
}

bool CaseCalculated(const TModel &M, const TCaseLists &C)
{
    if (C.Label)
        return !C.Label->empty();
    // As the program decides it: from the case's own first supply record;
    // a supply-only case calculates only the coils with a feed and a target,
    // and its sheets and file section show it when any coil has results.
    if (!C.AL) {
        for (int n = 1; n <= M.NUMCOILSZL; ++n)
            if (Calculated((*C.ZL)[n]))
                return true;
        return false;
    }
    return M.NUMCOILSZL >= 1 && Calculated((*C.ZL)[1]);
}

std::vector<std::string> CheckOwnResults(const TModel &M, const TCaseLists &C)
{
    std::vector<std::string> out;
    const bool calculated = CaseCalculated(M, C);
    auto side = [&](const TCoilList *L, int count, const char *tag) {
        if (!L)
            return;
        for (int n = 1; n <= count; ++n) {
            const D &e = (*L)[n];
            // The supply-only cases calculate only the coils with a feed;
            // the rating points write no designations.
            if (calculated && C.AL && !C.Label && !Calculated(e))
                out.push_back(CoilTag(C, tag, n) + ": no designation in a calculated case");
            if (!calculated && (Calculated(e) || Power(e) != 0.0))
                out.push_back(CoilTag(C, tag, n) + ": results in a case without results");
        }
    };
    side(C.ZL, M.NUMCOILSZL, "supply ");
    side(C.AL, M.NUMCOILSAL, "exhaust ");
    return out;
}

std::vector<std::string> CheckNoComputedFeed(const TModel &M, const TCaseLists &C)
{
    std::vector<std::string> out;
    if (C.Feed == 0 || C.Label)
        return out;
    const bool calculated = CaseCalculated(M, C);
    const bool heat = C.Feed > 0;
    for (int n = 1; n <= M.NUMCOILSZL; ++n) {
        const D &e = (*C.ZL)[n], &typed = M.ZLEGARR[n];
        if (calculated && Calculated(e))
            continue;
        const std::pair<const char *, double D::*> fields[] = {
            {"feed power", heat ? &D::CADDPWR : &D::CSADDPWR},
            {"primary flow", heat ? &D::ADDPWRQTY : &D::SADDPWRQTY},
            {"primary return", heat ? &D::ADDPWROFF : &D::SADDPWROFF}};
        // A record the case never wrote may be blank.
        for (const auto &[what, f] : fields) {
            if (e.*f == typed.*f || e.*f == 0.0)
                continue;
            std::ostringstream t;
            t << CoilTag(C, "supply ", n) << ": computed " << what << " " << e.*f << " kept without results (typed "
              << typed.*f << ")";
            out.push_back(t.str());
        }
    }
    return out;
}

std::vector<std::string> CheckBalance(const TModel &M, const TCaseLists &C)
{
    std::vector<std::string> out;
    if (!C.AL)
        return out;
    double fromAir = 0.0, capacity = 0.0, feed = 0.0;
    for (int n = 1; n <= M.NUMCOILSZL; ++n) {
        const D &e = (*C.ZL)[n];
        fromAir += HeatFromAir(e);
        capacity += MediumCapacity(M, e);
        feed += C.Feed > 0 ? e.CADDPWR : C.Feed < 0 ? -e.CSADDPWR : 0.0;
    }
    for (int n = 1; n <= M.NUMCOILSAL; ++n)
        fromAir += HeatFromAir((*C.AL)[n]);
    // The balance admits the tolerance at both ends of the loop, the feed
    // cases twice the tolerance at the low end.
    const double tol = M.FStartUp.SlRechTol / 10.0 * capacity * (C.Feed != 0 ? 3.0 : 2.0);
    if (!(std::fabs(fromAir + feed) <= tol)) {
        std::ostringstream s;
        s << C.Name << ": heat from the air " << fromAir << " kW, fed " << feed
          << " kW, allowed difference " << tol << " kW";
        out.push_back(s.str());
    }
    return out;
}

std::vector<std::string> CheckCoilHeat(const TModel &M, const TCaseLists &C, double RELTOL,
                                       double POWERTOL)
{
    std::vector<std::string> out;
    const double loopTol = M.FStartUp.SlRechTol / 10.0;
    EachCalculatedCoil(M, C, [&](const D &e, const std::string &tag, double volume) {
        const std::vector<TPart> parts = Parts(e);
        for (const TPart &part : parts) {
            const std::string t = tag + (parts.size() > 1 ? " part " + std::to_string(part.First) : "");
            const double air = AirHeat(M, e, part, volume);
            Relative(out, t + " air side", air, Power(e, part), POWERTOL, 0.0);
            // The part was calculated with the loop temperatures, which the
            // balance settles only to its tolerance at either end; the record
            // shows the mixed temperature of the other side as its inlet.
            const double capacity = MediumCapacity(M, e, part);
            const double medium = capacity * (MedIn(e, part.Last) - MedOut(e, part.First));
            Relative(out, t + " medium side", medium, Power(e, part), POWERTOL, 2.0 * capacity * loopTol);
            Relative(out, t + " air against medium", air, medium, RELTOL, 2.0 * capacity * loopTol);
        }
    });
    return out;
}

std::vector<std::string> CheckPowersClosed(const TModel &M, const TCaseLists &C, double RELTOL)
{
    std::vector<std::string> out;
    // Heat into the loop (from the air it cools and from a heat feed) and out
    // of it (into the air it warms and into a cold feed), kW.
    double in = 0.0, outOf = 0.0;
    const auto add = [&](double q) { (q > 0.0 ? in : outOf) += std::fabs(q); };
    EachCalculatedCoil(M, C, [&](const D &e, const std::string &tag, double volume) {
        const double mass = DryAir(M, e, volume);
        double air = 0.0;
        for (int32_t s = 1; s <= LastSection(e); ++s) {
            const double q = AirHeat(M, e, mass, AirIn(e, s), AirHumIn(e, s), AirOut(e, s),
                                     SectionValue(e, s, &D::AIRFOFF1, &D::AIRFOFF2, &D::AIRFOFF3));
            add(q);
            air += q;
        }
        if (C.AL)
            return;
        // Supply only: the coil's air takes what its feed gives.
        const double feed = C.Feed > 0 ? e.CADDPWR : e.CSADDPWR;
        Relative(out, tag + " air heat against its feed", air, feed, RELTOL, 0.0005);
    });
    if (!C.AL || !CaseCalculated(M, C))
        return out;
    for (int n = 1; n <= M.NUMCOILSZL; ++n) {
        const D &e = (*C.ZL)[n];
        if (C.Feed > 0 && e.USEADDPWR != 0)
            add(e.CADDPWR);
        if (C.Feed < 0 && e.SUSEADDPWR != 0)
            add(-e.CSADDPWR);
    }
    if (!(std::fabs(in - outOf) <= RELTOL * std::max(in, outOf) + 0.0005)) {
        std::ostringstream s;
        s << C.Name << ": powers open, " << in << " kW into the loop, " << outOf << " kW out of it";
        out.push_back(s.str());
    }
    return out;
}

std::vector<std::string> CheckSectionHeat(const TModel &M, const TCaseLists &C, double RELTOL)
{
    std::vector<std::string> out;
    EachCalculatedCoil(M, C, [&](const D &e, const std::string &tag, double volume) {
        const double mass = DryAir(M, e, volume);
        for (int32_t s = 1; s <= LastSection(e); ++s) {
            const std::string t = tag + " section " + std::to_string(s);
            const double power = SectionPower(e, s);
            const double air = AirHeat(M, e, mass, AirIn(e, s), AirHumIn(e, s), AirOut(e, s),
                                       SectionValue(e, s, &D::AIRFOFF1, &D::AIRFOFF2, &D::AIRFOFF3));
            const double capacity = MediumCapacityAt(M, e, (MedIn(e, s) + MedOut(e, s)) / 2.0);
            const double medium = capacity * (MedIn(e, s) - MedOut(e, s));
            Relative(out, t + " power against its air heat", power, air, RELTOL, 0.001);
            // The row-block drivers settle a coil's medium temperatures to
            // about 0.001 K, which a section whose medium hardly changes
            // (a large flow) cannot resolve to a percent.
            Relative(out, t + " power against its medium heat", power, medium, RELTOL,
                     0.001 + capacity * MEDIUMRESOLUTION);
        }
    });
    return out;
}

std::vector<std::string> CheckLabels(const TModel &M)
{
    std::vector<std::string> out;
    const TMainWindow &w = M.FStartUp;
    const std::vector<TCaseLists> lists = AllCaseLists(M);
    if (!w.WWinter.empty() && !CaseCalculated(M, lists[0]))
        out.push_back("winter label \"" + w.WWinter + "\" without winter results");
    if (!w.WSommer.empty() && !CaseCalculated(M, lists[2]))
        out.push_back("summer label \"" + w.WSommer + "\" without summer results");
    if (w.WEN308.empty() && !w.LbHClass.empty())
        out.push_back("class \"" + w.LbHClass + "\" without an EN 308 label");
    return out;
}

std::vector<std::string> CheckFreezingTemperature(const TModel &M, const TCaseLists &C)
{
    std::vector<std::string> out;
    EachCalculatedCoil(M, C, [&](const D &e, const std::string &tag, double) {
        D at = e;
        at.MEDON = at.MEDOFF = at.MEDON1 = at.MEDOFF1 = 0.0;
        const double freezing = GETMEDIUMDATEN(M, at, false).TERST;
        if (!(std::fabs(e.MSTARR - freezing) < 1e-9))
            out.push_back(tag + ": freezing temperature " + std::to_string(e.MSTARR) + " for the medium's " +
                          std::to_string(freezing));
    });
    return out;
}

std::vector<std::string> CheckMediumNotFrozen(const TModel &M, const TCaseLists &C)
{
    std::vector<std::string> out;
    const double freezing = LOOPFREEZINGTEMP(M);
    EachCalculatedCoil(M, C, [&](const D &e, const std::string &tag, double) {
        for (int32_t s = 1; s <= LastSection(e); ++s)
            for (const double t : {MedIn(e, s), MedOut(e, s)})
                if (t < freezing) {
                    std::ostringstream f;
                    f << tag << " section " << s << ": frozen medium kept, " << t << " degC below its freezing "
                      << freezing << " degC";
                    out.push_back(f.str());
                    return;
                }
    });
    return out;
}

std::vector<std::string> CheckFinsAboveMedium(const TModel &M, const TCaseLists &C)
{
    std::vector<std::string> out;
    EachCalculatedCoil(M, C, [&](const D &e, const std::string &tag, double) {
        // Only a coil that reports frost states a fin temperature.
        if (!(e.TOBFLAECH < 0.0))
            return;
        double coldest = MedIn(e, 1);
        for (int32_t s = 1; s <= LastSection(e); ++s)
            coldest = std::min({coldest, MedIn(e, s), MedOut(e, s)});
        if (e.TOBFLAECH < coldest - MEDIUMRESOLUTION) {
            std::ostringstream f;
            f << tag << ": fins at " << e.TOBFLAECH << " degC below its coldest medium " << coldest << " degC";
            out.push_back(f.str());
        }
    });
    return out;
}

std::vector<std::string> CheckOutletsBetweenInlets(const TModel &M, const TCaseLists &C)
{
    // Loop temperatures are written rounded to two decimals; the record's
    // medium inlet is the other side's mix, within the balance tolerance of
    // the inlet the coil was calculated with.
    constexpr double SLACK = 0.02;
    const double loopTol = M.FStartUp.SlRechTol / 10.0;
    std::vector<std::string> out;
    EachCalculatedCoil(M, C, [&](const D &e, const std::string &tag, double) {
        for (const TPart &part : Parts(e)) {
            const double air = AirIn(e, part.First), med = MedIn(e, part.Last);
            const double medSlack = med > air ? SLACK + loopTol : -(SLACK + loopTol);
            std::ostringstream s;
            if (!Between(AirOut(e, part.Last), air, med + medSlack, SLACK))
                s << " air outlet " << AirOut(e, part.Last);
            if (!Between(MedOut(e, part.First), air, med, SLACK + loopTol))
                s << " medium outlet " << MedOut(e, part.First);
            if (!s.str().empty())
                out.push_back(tag + " sections " + std::to_string(part.First) + ".." +
                              std::to_string(part.Last) + ":" + s.str() + " outside air inlet " +
                              std::to_string(air) + " .. medium inlet " + std::to_string(med));
        }
    });
    return out;
}

std::vector<std::string> CheckAirWithinMedium(const TModel &M, const TCaseLists &C)
{
    std::vector<std::string> out;
    EachCalculatedCoil(M, C, [&](const D &e, const std::string &tag, double) {
        for (int32_t s = 1; s <= LastSection(e); ++s) {
            const double in = AirIn(e, s), outlet = AirOut(e, s), medium = MedIn(e, s);
            // Beyond the medium: past it, seen from the air inlet.
            const double beyond = medium >= in ? outlet - medium : medium - outlet;
            if (beyond > AIRBEYONDMEDIUM) {
                std::ostringstream t;
                t << tag << " section " << s << ": air " << in << " -> " << outlet
                  << " beyond its medium inlet " << medium;
                out.push_back(t.str());
            }
        }
    });
    return out;
}

std::vector<std::string> CheckFinite(const TModel &M)
{
    std::vector<std::string> out;
    auto list = [&](const TCoilList &L, const std::string &name) {
        for (int n = 1; n <= MAXCOILS; ++n)
            for (const TKvsField &f : KvsCoilFields())
                if (f.D && !std::isfinite(L[n].*f.D))
                    out.push_back(name + "[" + std::to_string(n) + "]." + f.Name);
    };
    for (const TCaseLists &c : AllCaseLists(M)) {
        list(*c.ZL, c.Name + " supply");
        if (c.AL)
            list(*c.AL, c.Name + " exhaust");
    }
    const std::pair<const char *, double> scalars[] = {
        {"EFFWINTER", M.EFFWINTER}, {"EFFSOMMER", M.EFFSOMMER}, {"EFF525", M.EFF525},
        {"EFFERP", M.EFFERP},       {"RWT525EN", M.RWT525EN},   {"RWT525ERP", M.RWT525ERP},
        {"MEDIHIGH", M.MEDIHIGH},   {"MEDILOW", M.MEDILOW},
    };
    for (const auto &[name, v] : scalars)
        if (!std::isfinite(v))
            out.push_back(name);
    return out;
}

std::vector<std::string> CheckEfficiencies(const TModel &M)
{
    std::vector<std::string> out;
    const std::pair<const char *, double> values[] = {
        {"EFFWINTER", M.EFFWINTER}, {"EFFSOMMER", M.EFFSOMMER}, {"EFF525", M.EFF525}, {"EFFERP", M.EFFERP}};
    for (const auto &[name, v] : values)
        if (!(v >= 0.0 && v <= 100.0))
            out.push_back(std::string(name) + " " + std::to_string(v));
    const TMainWindow &w = M.FStartUp;
    const std::pair<const char *, const std::string *> labels[] = {
        {"WWinter", &w.WWinter}, {"WSommer", &w.WSommer}, {"WEN308", &w.WEN308}, {"WErP", &w.WErP}};
    for (const auto &[name, text] : labels) {
        if (text->empty())
            continue;
        const double v = std::strtod(text->c_str(), nullptr);
        if (!(v > 0.0 && v < 100.0))
            out.push_back(std::string(name) + " \"" + *text + "\"");
    }
    return out;
}

std::vector<std::string> CompareResults(const TModel &A, const TModel &B, double RELTOL)
{
    std::vector<std::string> out;
    auto same = [RELTOL](double x, double y) {
        return x == y || (std::isnan(x) && std::isnan(y)) ||
               std::fabs(x - y) <= RELTOL * std::max(std::fabs(x), std::fabs(y));
    };
    auto compare = [&](const TCoilList &x, const TCoilList &y, int count, const std::string &name) {
        for (int n = 1; n <= count; ++n) {
            const TEingabeDaten &p = x[n], &q = y[n];
            // A coil a case left out (no designation) keeps whatever record
            // it had; the supply-only sections of the file keep none.
            if (!Calculated(p) && !Calculated(q))
                continue;
            for (const TKvsField &f : KvsCoilFields()) {
                const std::string at = name + "[" + std::to_string(n) + "]." + f.Name;
                if (f.D == &TEingabeDaten::MINQMEDIUM)
                    continue;
                if (f.D && !same(p.*f.D, q.*f.D))
                    out.push_back(at + " " + std::to_string(p.*f.D) + " / " + std::to_string(q.*f.D));
                if ((f.I && p.*f.I != q.*f.I) || (f.B && p.*f.B != q.*f.B) || (f.S && p.*f.S != q.*f.S))
                    out.push_back(at);
            }
        }
    };
    const std::vector<TCaseLists> a = AllCaseLists(A), b = AllCaseLists(B);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool ca = CaseCalculated(A, a[i]), cb = CaseCalculated(B, b[i]);
        if (ca != cb) {
            out.push_back(a[i].Name + (ca ? " calculated only in the first" : " calculated only in the second"));
            continue;
        }
        if (!ca)
            continue;
        compare(*a[i].ZL, *b[i].ZL, A.NUMCOILSZL, a[i].Name + " supply");
        if (a[i].AL)
            compare(*a[i].AL, *b[i].AL, A.NUMCOILSAL, a[i].Name + " exhaust");
    }
    const TMainWindow &u = A.FStartUp, &v = B.FStartUp;
    if (u.WWinter != v.WWinter || u.WSommer != v.WSommer || u.WEN308 != v.WEN308 ||
        u.WErP != v.WErP || u.LbHClass != v.LbHClass)
        out.push_back("efficiency or class labels differ");
    return out;
}

}  // namespace tw::reference
