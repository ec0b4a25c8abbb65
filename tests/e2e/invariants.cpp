#include "tests/e2e/invariants.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <sstream>

#include "engine/air.h"
#include "engine/medium.h"
#include "engine/numtext.h"
#include "project/kvsfields.h"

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

double AirOut(const TEingabeDaten &E)
{
    return SectionValue(E, LastSection(E), &TEingabeDaten::AIRTOFF1, &TEingabeDaten::AIRTOFF2,
                        &TEingabeDaten::AIRTOFF3);
}

// The medium enters the last row section and leaves the first (counterflow).
double MediumIn(const TEingabeDaten &E)
{
    return SectionValue(E, LastSection(E), &TEingabeDaten::MEDON1, &TEingabeDaten::MEDON2,
                        &TEingabeDaten::MEDON3);
}

double Power(const TEingabeDaten &E) { return E.PWR1 + E.PWR2 + E.PWR3; }

bool Calculated(const TEingabeDaten &E) { return !E.TAUSCHER1.empty(); }

// Heat capacity flow of the coil's medium, kW/K, at its mean temperature.
double MediumCapacity(const TModel &M, const TEingabeDaten &E)
{
    TEingabeDaten at = E;
    at.MEDON = MediumIn(E);
    at.MEDOFF = E.MEDOFF1;
    const TMEDIUMDATEN med = GETMEDIUMDATEN(M, at, false);
    return E.QMEDIUM / 3600.0 * med.RHOM * med.CPM;
}

double Condensate(const TEingabeDaten &E) { return E.KONDENSAT1 + E.KONDENSAT2 + E.KONDENSAT3; }

// Heat the coil takes from its air, kW (positive when the air is cooled): the
// enthalpy drop of the air, whose water content falls by the condensate,
// less the enthalpy the condensate carries away at the outlet temperature.
double AirHeat(const TModel &M, const TEingabeDaten &E)
{
    const double p = M.LUFTDRUCK;
    const double tin = E.AIRTON1, tout = AirOut(E);
    const double xin = XLUFT(p, GETSATTDRUCK(tin), E.AIRFON1);
    const double cp = GETLUFTDATEN((tin + tout) / 2.0, E.MEERESHOHE, E.DICHTEEXAKT).CPL;
    const double mass = E.AIRVOLUME * GETLUFTDICHTE(tin, E.AIRFON1, p, true);  // kg/h
    const double water = Condensate(E);                                          // kg/h
    const double xout = xin - water / mass;
    const double kJh = mass * (GETENTHALPIE(cp, tin, xin) - GETENTHALPIE(cp, tout, xout)) -
                       water * 4.19 * tout;
    return kJh / 3600.0;
}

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

bool Between(double v, double a, double b, double slack)
{
    return v >= std::min(a, b) - slack && v <= std::max(a, b) + slack;
}

}  // namespace

std::vector<TCaseLists> AllCaseLists(const TModel &M)
{
    return {
        {"winter", &M.ZLEGARR, &M.ALEGARR, false, false},
        {"freezing limit", &M.EFGZLEGARR, &M.EFGALEGARR, false, false},
        {"summer", &M.SZLEGARR, &M.SALEGARR, false, false},
        {"winter heat feed", &M.EPZLEGARR, &M.EPALEGARR, true, false},
        {"winter heat feed supply only", &M.EPZLEGARRZLONLY, nullptr, true, false},
        {"summer cold feed", &M.SEPZLEGARR, &M.SEPALEGARR, true, false},
        {"summer cold feed supply only", &M.SEPZLEGARRZLONLY, nullptr, true, false},
        {"summer drying", &M.SDRYZLEGARR, &M.SDRYALEGARR, false, true},
    };
}

bool CaseCalculated(const TModel &M, const TCaseLists &C)
{
    for (int n = 1; n <= M.NUMCOILSZL; ++n)
        if (Calculated((*C.ZL)[n]))
            return true;
    if (C.AL)
        for (int n = 1; n <= M.NUMCOILSAL; ++n)
            if (Calculated((*C.AL)[n]))
                return true;
    return false;
}

std::vector<std::string> CheckBalance(const TModel &M, const TCaseLists &C)
{
    std::vector<std::string> out;
    if (!C.AL)
        return out;
    double zl = 0.0, al = 0.0, capacity = 0.0, feed = 0.0;
    for (int n = 1; n <= M.NUMCOILSZL; ++n) {
        const TEingabeDaten &e = (*C.ZL)[n];
        zl += Power(e);
        capacity += MediumCapacity(M, e);
        feed += std::fabs(e.CADDPWR) + std::fabs(e.CSADDPWR);
    }
    for (int n = 1; n <= M.NUMCOILSAL; ++n)
        al += Power((*C.AL)[n]);
    const double tol = M.FStartUp.SlRechTol / 10.0 * capacity + (C.Feed ? feed : 0.0);
    if (!(std::fabs(zl - al) <= tol)) {
        std::ostringstream s;
        s << C.Name << ": supply " << zl << " kW, exhaust " << al << " kW, allowed difference "
          << tol << " kW";
        out.push_back(s.str());
    }
    return out;
}

std::vector<std::string> CheckCoilHeat(const TModel &M, const TCaseLists &C, double RELTOL)
{
    std::vector<std::string> out;
    const double loopTol = M.FStartUp.SlRechTol / 10.0;
    auto side = [&](const TCoilList *L, int count, const char *tag, bool supply) {
        if (!L)
            return;
        for (int n = 1; n <= count; ++n) {
            const TEingabeDaten &e = (*L)[n];
            if (!Calculated(e))
                continue;
            const std::string t = CoilTag(C, tag, n);
            Relative(out, t + " air side", AirHeat(M, e), Power(e), RELTOL, 0.0);
            // A divided drying coil has a separately fed section: its medium
            // does not pass all rows.
            if (C.Drying && supply && e.DRYCOOLPOS > 0)
                continue;
            // The coil was calculated with the loop temperatures, which the
            // balance settles only to its tolerance at either end; the record
            // shows the mixed temperature of the other side as its inlet.
            const double capacity = MediumCapacity(M, e);
            const double medium = capacity * (MediumIn(e) - e.MEDOFF1);
            Relative(out, t + " medium side", medium, Power(e), RELTOL, 2.0 * capacity * loopTol);
        }
    };
    side(C.ZL, M.NUMCOILSZL, "supply ", true);
    side(C.AL, M.NUMCOILSAL, "exhaust ", false);
    return out;
}

std::vector<std::string> CheckOutletsBetweenInlets(const TCaseLists &C, int NZL, int NAL)
{
    // Loop temperatures are written rounded to two decimals.
    constexpr double SLACK = 0.02;
    std::vector<std::string> out;
    auto side = [&](const TCoilList *L, int count, const char *tag) {
        if (!L)
            return;
        for (int n = 1; n <= count; ++n) {
            const TEingabeDaten &e = (*L)[n];
            if (!Calculated(e))
                continue;
            const double air = e.AIRTON1, med = MediumIn(e);
            std::ostringstream s;
            if (!Between(AirOut(e), air, med, SLACK))
                s << " air outlet " << AirOut(e);
            if (!Between(e.MEDOFF1, air, med, SLACK))
                s << " medium outlet " << e.MEDOFF1;
            if (!s.str().empty())
                out.push_back(CoilTag(C, tag, n) + ":" + s.str() + " outside air inlet " +
                              std::to_string(air) + " .. medium inlet " + std::to_string(med));
        }
    };
    side(C.ZL, NZL, "supply ");
    side(C.AL, NAL, "exhaust ");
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
                if (f.D == &TEingabeDaten::MINQMEDIUM || f.D == &TEingabeDaten::FAKTFLACHRES)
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
