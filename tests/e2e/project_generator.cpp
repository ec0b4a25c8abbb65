#include "tests/e2e/project_generator.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "engine/calcmodes.h"
#include "engine/drying_state.h"
#include "engine/mainwindow.h"
#include "engine/media.h"
#include "engine/model.h"
#include "engine/validation.h"
#include "project/kvsfile.h"

namespace tw::reference {

namespace {

// Draws from the engine's raw output only, so a seed gives the same
// project with every standard library.
class TDraw {
public:
    explicit TDraw(uint32_t seed) : g_(seed) {}
    double Unit() { return static_cast<double>(g_()) / 4294967296.0; }
    int Int(int lo, int hi) { return lo + static_cast<int>(Unit() * (hi - lo + 1)); }
    double Real(double lo, double hi) { return lo + Unit() * (hi - lo); }
    // A value rounded to STEP.
    double Step(double lo, double hi, double step) { return std::round(Real(lo, hi) / step) * step; }
    bool Chance(double p) { return Unit() < p; }
    template <class T, std::size_t N>
    const T &Pick(const T (&a)[N]) { return a[static_cast<std::size_t>(Int(0, static_cast<int>(N) - 1))]; }

private:
    std::mt19937 g_;
};

struct TGeometry {
    const char *Code;
    double Pitch;  // tube pitch across the face, mm
};
constexpr TGeometry GEOMETRIES[] = {{"2510", 25}, {"3012", 30}, {"3016", 30},
                                    {"3512", 35}, {"4016", 40}, {"6016", 60}};
constexpr double FINSPACES[] = {1.8, 2.0, 2.1, 2.5, 3.0, 3.5, 4.0};
constexpr int ROWS[] = {2, 4, 6, 8, 10, 12};

// Rows in 1 to 3 sections of even rows each.
void SplitRows(TDraw &d, TEingabeDaten &E, bool wantSections)
{
    const int rows = static_cast<int>(E.NUMROWS);
    const int maxSections = std::min(3, rows / 2);
    const int sections = wantSections ? std::max(2, maxSections) : (maxSections > 1 && d.Chance(0.2) ? d.Int(2, maxSections) : 1);
    E.NUMSPLITROW = std::min(sections, maxSections);
    E.ROWNUM1 = E.ROWNUM2 = E.ROWNUM3 = 0;
    int left = rows;
    int32_t *r[3] = {&E.ROWNUM1, &E.ROWNUM2, &E.ROWNUM3};
    for (int s = 0; s < E.NUMSPLITROW; ++s) {
        const int after = E.NUMSPLITROW - s - 1;
        const int take = s + 1 == E.NUMSPLITROW ? left : 2 * d.Int(1, left / 2 - after);
        *r[s] = take;
        left -= take;
    }
}

void Coil(TDraw &d, TEingabeDaten &E, bool supply, double airScale, bool fewCircuits)
{
    const TGeometry &g = d.Pick(GEOMETRIES);
    E.COILGEOMETRY = g.Code;
    E.NUMTUBES = d.Int(8, 60);
    E.FHEIGHT = E.NUMTUBES * g.Pitch;
    E.FLENGTH = d.Step(500, 2500, 10);
    E.NUMROWS = d.Pick(ROWS);
    E.FINSPACE = d.Pick(FINSPACES);
    E.FINSPACE1 = E.FINSPACE2 = E.FINSPACE3 = E.FINSPACE;
    E.NUMCIRCAUTO = !fewCircuits && d.Chance(0.6);
    E.NUMCIRC = E.NUMCIRCAUTO ? 0.0 : fewCircuits ? d.Int(1, 3) : d.Int(1, E.NUMTUBES);
    if (fewCircuits)
        E.FLENGTH = d.Step(1800, 2500, 10);
    // Face velocity 1.2 to 3.2 m/s, scaled for unequal sides.
    const double face = E.FHEIGHT * E.FLENGTH / 1e6;
    E.AIRVOLUME20 = std::max(500.0, std::round(face * d.Real(1.2, 3.2) * 3600.0 * airScale / 100.0) * 100.0);
    E.DRYCOOLPOS = 0;
    E.DRYCOOLTEMP = 0.0;
    E.DRYCOOLHUMID = 0.0;
    E.USEADDPWR = 0;
    E.SUSEADDPWR = 0;
    E.ADDPWR = 0.0;
    E.SADDPWR = 0.0;
    SplitRows(d, E, false);
    if (!supply)
        return;
    if (d.Chance(0.35)) {
        E.USEADDPWR = 1;
        E.ADDPWRON = d.Int(55, 70);
        E.ADDPWROFF = 40;
        E.TRGTTEMP = d.Chance(0.7) ? 18 : d.Int(12, 24);
        if (d.Chance(0.3))
            E.ADDPWR = d.Int(1, 12);
    }
    if (d.Chance(0.35)) {
        E.SUSEADDPWR = 1;
        E.SADDPWRON = 8;
        E.SADDPWROFF = 14;
        E.STRGTTEMP = d.Int(16, 24);
        if (d.Chance(0.4))
            E.SADDPWR = d.Int(1, 12);
    }
    if (E.NUMROWS >= 4 && d.Chance(0.25)) {
        SplitRows(d, E, true);
        E.DRYCOOLPOS = E.NUMSPLITROW == 3 && d.Chance(0.5) ? 2 : 1;
        E.DRYCOOLTEMP = d.Chance(0.2) ? 40 : d.Int(14, 19);
        E.DRYCOOLHUMID = 95;
    }
}

// A drying state as the window takes it: one a cooler reaches from the
// coil's summer inlet air. One drawn not below the inlet becomes a tenth of
// a kelvin under it (above the loop: the coil is computed whole), and its
// humidity holds no more water than the inlet air, in whole percent.
void ReachableDrying(TEingabeDaten &E)
{
    if (E.DRYCOOLPOS <= 0)
        return;
    if (!(E.DRYCOOLTEMP < E.SAIRTON))
        E.DRYCOOLTEMP = E.SAIRTON - 0.1;
    E.DRYCOOLHUMID = std::min(E.DRYCOOLHUMID, std::floor(DRYINGMAXHUMIDITY(E.SAIRTON, E.SAIRFON, E.DRYCOOLTEMP)));
}

}  // namespace

TGeneratedProject GenerateProject(uint32_t SEED)
{
    TDraw d(SEED * 2654435761u + 12345u);
    TGeneratedProject out;
    out.Seed = SEED;
    TModel m;
    FORMCREATE(m, ".", false);

    m.NUMCOILSZL = d.Int(1, 6);
    m.NUMCOILSAL = d.Int(1, 6);
    TMainWindow &w = m.FStartUp;
    // The seeds were drawn from the first three media of the list; a medium
    // added behind them changes no seed's project.
    w.ComboBox1 = d.Int(0, 2);
    w.Edit5 = WaterAt(w.ComboBox1) ? "0" : std::to_string(d.Chance(0.3) ? d.Int(40, 50) : d.Int(20, 40));
    w.Edit6 = d.Chance(0.25) ? std::to_string(d.Int(10, 25) * 100) : d.Chance(0.3) ? std::to_string(d.Int(1, 9) * 100) : "0";
    w.SlRechTol = d.Int(1, 6);
    w.Edit7 = "RAND " + std::to_string(SEED);
    w.Edit8 = "generated valid project";

    // Water freezes: its projects see mild winters only.
    const double winter = WaterAt(w.ComboBox1) ? d.Step(2, 8, 0.1) : d.Step(-20, 6, 0.1);
    const double winterHum = d.Int(55, 95);
    const double summer = d.Step(28, 36, 0.1);
    const double summerHum = d.Int(35, 60);
    const double extract = d.Step(19, 25, 0.1);
    const double extractHum = d.Int(25, 50);
    const double extractSummer = d.Step(23, 27, 0.1);
    const double extractSummerHum = d.Int(40, 60);
    // Strongly unequal sides now and then.
    const double supplyScale = d.Chance(0.3) ? d.Real(0.2, 0.6) : 1.0;
    const double exhaustScale = d.Chance(0.3) ? d.Real(0.2, 0.6) : 1.0;
    const bool fewCircuits = d.Chance(0.15);

    const auto side = [&](TCoilList &L, int count, bool supply) {
        for (int n = 1; n <= count; ++n) {
            TEingabeDaten &e = L[n];
            e = TEingabeDaten{};
            e.CALCMODE = "HRS";
            e.TUBEMAT = "CU";
            e.FINMAT = "AL";
            e.FRAMEMAT = "FE";
            e.CONNMAT = "CU";
            e.MEDIAUTO = true;
            e.DICHTEEXAKT = true;
            e.FAKTFLACHRES = 1.0;
            e.FAKTPWRRES = 1.0;
            e.FAKTALFAINN = 1.0;
            e.FAKTALFAAUS = 1.0;
            e.COILNAME = (supply ? "ZL" : "AL") + std::to_string(n);
            Coil(d, e, supply, supply ? supplyScale : exhaustScale, fewCircuits && d.Chance(0.7));
            const double base = supply ? winter : extract;
            e.AIRTON = std::round((base + d.Real(-2.0, 2.0)) * 10.0) / 10.0;
            if (e.AIRTON == 0.0)
                e.AIRTON = 0.1;
            e.AIRFON = supply ? winterHum : extractHum;
            e.SAIRTON = std::round(((supply ? summer : extractSummer) + d.Real(-1.0, 1.0)) * 10.0) / 10.0;
            e.SAIRFON = supply ? summerHum : extractSummerHum;
            ReachableDrying(e);
        }
    };
    side(m.ZLEGARR, m.NUMCOILSZL, true);
    side(m.ALEGARR, m.NUMCOILSAL, false);
    // A heat feed of a given power now and then has no target supply air
    // temperature: it gives its power, and the supply-only case has nothing
    // to calculate for it. Drawn from a stream of its own, so the draws
    // above (and every project without such a feed) stay as they were.
    TDraw feedOnly(SEED * 40503u + 7u);
    for (int n = 1; n <= m.NUMCOILSZL; ++n)
        if (m.ZLEGARR[n].USEADDPWR == 1 && m.ZLEGARR[n].ADDPWR > 0.0 && feedOnly.Chance(0.5))
            m.ZLEGARR[n].TRGTTEMP = 0.0;

    for (TCaseBox b : {TCaseBox::CbCl308, TCaseBox::CbClErP, TCaseBox::CbClWinter,
                       TCaseBox::CbClWinterEP, TCaseBox::CbClWinterEPZlOnly, TCaseBox::CbClSommer,
                       TCaseBox::CbClSommerEP, TCaseBox::CbClSommerDrying})
        if (d.Chance(0.6))
            out.Cases.push_back(b);

    out.Text = BuildProjectText(m, 0.0);
    std::ostringstream s;
    s << "seed " << SEED << ": " << m.NUMCOILSZL << "+" << m.NUMCOILSAL << " coils, medium "
      << w.ComboBox1 << " " << w.Edit5 << " %, altitude " << w.Edit6 << " m, tolerance "
      << w.SlRechTol << ", winter " << winter << " degC";
    out.Summary = s.str();
    return out;
}

TGeneratedProject GenerateOverlappingSummer(uint32_t SEED)
{
    TGeneratedProject g = GenerateProject(SEED);
    TModel m;
    FORMCREATE(m, ".", false);
    if (ReadProjectText(m, g.Text))
        return g;
    double coldest = 1e9, mean = 0.0;
    for (int n = 1; n <= m.NUMCOILSZL; ++n) {
        coldest = std::min(coldest, m.ZLEGARR[n].SAIRTON);
        mean += m.ZLEGARR[n].SAIRTON / m.NUMCOILSZL;
    }
    int warmest = 1;
    for (int n = 2; n <= m.NUMCOILSAL; ++n)
        if (m.ALEGARR[n].SAIRTON > m.ALEGARR[warmest].SAIRTON)
            warmest = n;
    // A tenth above the coldest supply air, at most the supply mean (cut to
    // a tenth).
    m.ALEGARR[warmest].SAIRTON = std::min(coldest + 0.1, std::floor(mean * 10.0) / 10.0);
    g.Cases.clear();
    const DATAFORCALC offered = CHECKCALCMODES(m);
    if (offered.SOMMER)
        g.Cases.push_back(TCaseBox::CbClSommer);
    if (offered.SOMMEREP)
        g.Cases.push_back(TCaseBox::CbClSommerEP);
    if (offered.SOMMERDRY)
        g.Cases.push_back(TCaseBox::CbClSommerDrying);
    g.Text = BuildProjectText(m, 0.0);
    g.Summary += ", exhaust " + std::to_string(warmest) + " summer air " +
                 std::to_string(m.ALEGARR[warmest].SAIRTON) + " degC";
    return g;
}

bool ValidProject(const std::string &TEXT)
{
    TModel m;
    FORMCREATE(m, ".", false);
    if (ReadProjectText(m, TEXT))
        return false;
    for (int n = 1; n <= m.NUMCOILSZL; ++n)
        if (!CHECKINPUTDATAHRS(m.ZLEGARR[n]).empty())
            return false;
    for (int n = 1; n <= m.NUMCOILSAL; ++n)
        if (!CHECKINPUTDATAHRS(m.ALEGARR[n]).empty())
            return false;
    return true;
}

}  // namespace tw::reference
