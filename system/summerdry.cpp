#include "system/summerdry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/air.h"
#include "engine/error_codes.h"
#include "engine/numtext.h"
#include "engine/reset.h"
#include "engine/stoppoll.h"
#include "system/balance.h"
#include "system/balance_cycles.h"
#include "system/freezecheck.h"
#include "text/entry_reasons.h"
#include "text/lang.h"

namespace tw {

namespace {

// Per-section fields that the reheater part hands to the merged coil
// (rows and fin spacing apart).
using D = TEingabeDaten;
const std::array<std::array<double D::*, 3>, 13> MERGEDDOUBLES{{
    {&D::AIRTON1, &D::AIRTON2, &D::AIRTON3},
    {&D::AIRFON1, &D::AIRFON2, &D::AIRFON3},
    {&D::AIRTOFF1, &D::AIRTOFF2, &D::AIRTOFF3},
    {&D::AIRFOFF1, &D::AIRFOFF2, &D::AIRFOFF3},
    {&D::MEDON1, &D::MEDON2, &D::MEDON3},
    {&D::MEDOFF1, &D::MEDOFF2, &D::MEDOFF3},
    {&D::PWR1, &D::PWR2, &D::PWR3},
    {&D::AIRPA1, &D::AIRPA2, &D::AIRPA3},
    {&D::AIRPAFEUCHT1, &D::AIRPAFEUCHT2, &D::AIRPAFEUCHT3},
    {&D::AIRVOLOFF1, &D::AIRVOLOFF2, &D::AIRVOLOFF3},
    {&D::CARTER1, &D::CARTER2, &D::CARTER3},
    {&D::FLACHE1, &D::FLACHE2, &D::FLACHE3},
    {&D::FINSPACE1, &D::FINSPACE2, &D::FINSPACE3},
}};
const std::array<std::array<int32_t D::*, 3>, 4> MERGEDINTS{{
    {&D::ROWNUM1, &D::ROWNUM2, &D::ROWNUM3},
    {&D::CONNIN1, &D::CONNIN2, &D::CONNIN3},
    {&D::CONNOUT1, &D::CONNOUT2, &D::CONNOUT3},
    {&D::CONNNUM1, &D::CONNNUM2, &D::CONNNUM3},
}};

int32_t &ROWS(TEingabeDaten &E, int32_t S) { return S == 1 ? E.ROWNUM1 : S == 2 ? E.ROWNUM2 : E.ROWNUM3; }
double &SPACING(TEingabeDaten &E, int32_t S)
{
    return S == 1 ? E.FINSPACE1 : S == 2 ? E.FINSPACE2 : E.FINSPACE3;
}

// Keeps sections FIRST..FIRST+COUNT-1 of COIL, renumbered from 1.
TEingabeDaten KEEPSECTIONS(const TEingabeDaten &COIL, int32_t FIRST, int32_t COUNT)
{
    TEingabeDaten src = COIL;
    TEingabeDaten part = COIL;
    part.NUMSPLITROW = COUNT;
    part.NUMROWS = 0.0;
    for (int32_t s = 1; s <= 3; ++s) {
        const bool kept = s <= COUNT;
        ROWS(part, s) = kept ? ROWS(src, FIRST + s - 1) : 0;
        SPACING(part, s) = kept ? SPACING(src, FIRST + s - 1) : 0.0;
        if (kept)
            part.NUMROWS += ROWS(part, s);
    }
    part.FINSPACE = part.FINSPACE1;
    return part;
}

struct TDry {
    TModel &M;
    const TFeedCoils &COILS;
    TDry(TModel &m, const TFeedCoils &c) : M(m), COILS(c) {}
    std::vector<TCoilData> COILOUT = std::vector<TCoilData>(COILSLOTS);
    std::vector<double> MIXIN = std::vector<double>(COILSLOTS, 0.0);
    std::vector<double> MIXOUT = std::vector<double>(COILSLOTS, 0.0);
    std::string RESULT;
    bool ERRLASTCALC = false;
    TFailedCoils FAILED;  // the coils without a solution in this cycle
    int32_t ZZAHLERS = 0;
    TEndTest END{DRYINGRULES};
    double LUFTDRUCK = 0.0;  // the case's air pressure, hPa, from its start

    double deltaAir() const
    {
        return M.FStartUp.NoVarnik ? -1.0 : M.AIRMAXSTEMP - M.AIRMINSTEMP;
    }
    std::string info(LangKey KEY, int32_t N) const
    {
        return TRIMTEXT(FLang().text(KEY)) + " [" + std::to_string(N) + "] .. (" +
               std::to_string(ZZAHLERS) + ")";
    }
    // Coil N of a side found no solution in this cycle.
    void failed(bool SUPPLY, int32_t N)
    {
        ERRLASTCALC = true;
        FAILED.ADD(M, SUPPLY ? M.ZLEGARR[N] : M.ALEGARR[N], SUPPLY, N);
    }
    void load();
    bool startValues();
    bool exhaust(int32_t N);
    bool divided(int32_t N, const TEingabeDaten &PRE, TEingabeDaten REHEAT);
    bool whole(int32_t N);
    const TEndRules &RULES() const { return END.RULES(); }
    bool heatingSide();
    bool coolingSide();
    TCycle endOfCycle();
    std::string noBalance();
    std::string finish();
    void drop() { DROPCASERESULTS(M, M.ZLARR, M.ALARR); }
};

// The working lists start from the coils' inputs alone: no result of another
// case may stand in the drying lists.
void TDry::load()
{
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        M.ZLARR[n] = M.ZLEGARR[n];
        CLEARRESULTFIELDS(M.ZLARR[n]);
    }
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n) {
        M.ALARR[n] = M.ALEGARR[n];
        CLEARRESULTFIELDS(M.ALARR[n]);
    }
}

// The actual air volumes of both sides and the loop's start temperatures
// within the air span. False when a side has no medium flow: the case
// computes nothing.
bool TDry::startValues()
{
    double volZL = 0.0, volAL = 0.0;
    if (!CaseAirVolumes(M, M.ZLARR, M.ZLARR, M.ALARR, M.ALARR, true, volZL, volAL))
        return false;
    LUFTDRUCK = M.LUFTDRUCK;  // the project altitude's, set with the air volumes
    const double d = M.AIRMAXTEMP - M.AIRMINTEMP;
    const double mid = M.AIRMAXTEMP - d / 2.0;
    M.MEDILOW = mid - d / 6.0;
    M.MEDIHIGH = mid + d / 6.0;
    return true;
}

bool TDry::exhaust(int32_t N)
{
    TEingabeDaten E = M.ALARR[N];
    STAMPCOIL(M, E, "SHRS", M.QMEDAL[N], M.MEDIHIGH, M.MEDILOW, false);
    M.ALARR[N].FEHLER = 0;
    TCoilData &out = COILOUT[N];
    out = TCoilData{};
    out.MEDEIN = E.MEDON;
    out.MEDAUS = E.MEDOFF;
    const TEingabeDaten part = COILS.DryHeater(M, E, M.ALARR[N], N, "AL", info(LangKey::DryErhitzer, N),
                                               deltaAir(), out);
    if (M.BERECHNUNGSTOP)
        return false;
    M.ALARR[N] = part;
    if (out.FEHLER != 0 || part.FEHLER != 0) {
        failed(false, N);
        out.MEDEIN = E.MEDON;
        out.MEDAUS = E.MEDOFF;
    }
    return true;
}

// Reheater part, then pre-cooler part from the reheater's outlet, merged.
bool TDry::divided(int32_t N, const TEingabeDaten &PRE, TEingabeDaten REHEAT)
{
    const TEingabeDaten &coil = M.ZLARR[N];
    STAMPCOIL(M, REHEAT, "SHRS", M.QMEDZL[N], M.MEDILOW, M.MEDIHIGH, false);
    REHEAT.SAIRTON = coil.DRYCOOLTEMP;
    REHEAT.SAIRFON = coil.DRYCOOLHUMID;
    // The drying section takes water from the air, not air: the reheater
    // passes the coil's dry air, with the water left at the drying state.
    const double dry = DRYAIRMASS(coil.AIRVOLUME, coil.SAIRTON, coil.SAIRFON, LUFTDRUCK, true);
    const double x = XLUFT(LUFTDRUCK, GETSATTDRUCK(coil.DRYCOOLTEMP), coil.DRYCOOLHUMID);
    const double RHOL = GETLUFTDICHTE(coil.DRYCOOLTEMP, coil.DRYCOOLHUMID, LUFTDRUCK, true);
    REHEAT.AIRVOLUME = FINITEOR0(dry * (1.0 + x) / RHOL);
    REHEAT.FEHLER = 0;
    TCoilData heat;
    heat.MEDEIN = REHEAT.MEDON;
    heat.MEDAUS = REHEAT.MEDOFF;
    const TEingabeDaten reheated =
        COILS.DryHeater(M, REHEAT, REHEAT, N, "ZL", info(LangKey::DryNachErhitzer, N), 10.0, heat);
    if (M.BERECHNUNGSTOP)
        return false;
    // The reheater's medium outlet, none when it found no solution.
    std::optional<double> outlet;
    if (heat.FEHLER == 0 && reheated.FEHLER == 0)
        outlet = reheated.MEDOFF1;
    else
        failed(true, N);

    // Set up as the reheater: a factor or flow stored with the coil (the
    // area factor of whatever file it was read from) must not change it.
    TEingabeDaten pre = PRE;
    STAMPCOIL(M, pre, "SHRS", M.QMEDZL[N], outlet.value_or(M.MEDILOW), M.MEDIHIGH, false);
    pre.FEHLER = 0;
    TCoilData &out = COILOUT[N];
    out = TCoilData{};
    out.MEDEIN = pre.MEDON;
    out.MEDAUS = pre.MEDOFF;
    const TEingabeDaten cooled =
        COILS.DryCooler(M, pre, pre, N, "ZL", info(LangKey::DryKuehler, N), 10.0, 80.0, out);
    if (M.BERECHNUNGSTOP)
        return false;
    if (out.FEHLER == 0 && cooled.FEHLER == 0) {
        M.ZLARR[N] = DRYMERGE(cooled, reheated, M.ZLEGARR[N]);
        MIXIN[N] = M.ZLARR[N].MEDON;
        MIXOUT[N] = M.ZLARR[N].MEDOFF;
    }
    if (!outlet) {
        // The reheater's sections hold no results: mix as handed.
        MIXIN[N] = M.MEDILOW;
        MIXOUT[N] = M.MEDIHIGH;
    }
    if (out.FEHLER != 0 || cooled.FEHLER != 0) {
        failed(true, N);
        MIXIN[N] = M.MEDILOW;
        MIXOUT[N] = M.MEDIHIGH;
    }
    return true;
}

bool TDry::whole(int32_t N)
{
    TEingabeDaten E = M.ZLARR[N];
    STAMPCOIL(M, E, "SHRS", M.QMEDZL[N], M.MEDILOW, M.MEDIHIGH, false);
    M.ZLARR[N].FEHLER = 0;
    TEingabeDaten start = E;
    start.FEHLER = 0;
    SHOWPROGRESS(M, COILPROGRESS(LangKey::KSommer, N, ZZAHLERS));
    TCoilData &out = COILOUT[N];
    out = TCoilData{};
    out.MEDEIN = E.MEDON;
    out.MEDAUS = E.MEDOFF;
    const TEingabeDaten part =
        COILS.DryCooler(M, E, std::move(start), N, "ZL", M.FStartUp.PrMess, deltaAir(), 80.0, out);
    if (M.BERECHNUNGSTOP)
        return false;
    if (part.FEHLER == 0)
        M.ZLARR[N] = part;
    if (out.FEHLER == COOLER_NOBALANCEDMEDIA || part.FEHLER == COOLER_NOBALANCEDMEDIA) {
        out.MEDAUS = M.MEDIHIGH - 1.0;
        out.MEDEIN = M.MEDILOW + 1.0;
    } else if (out.FEHLER != 0) {
        out.MEDEIN = E.MEDON;
        out.MEDAUS = E.MEDOFF;
    }
    if (out.FEHLER != 0 || part.FEHLER != 0)
        failed(true, N);
    MIXIN[N] = out.MEDEIN;
    MIXOUT[N] = out.MEDAUS;
    return true;
}

// The heating side of one cycle: the exhaust coils and their mix. False
// after a stop.
bool TDry::heatingSide()
{
    ERRLASTCALC = false;
    FAILED = {};
    if (!SideCoils(M, M.NUMCOILSAL, [&](int32_t n) { return exhaust(n); }))
        return false;
    MixHeatingSide(
        M, M.ALARR, M.NUMCOILSAL, [&](int32_t n) { return COILOUT[n].MEDAUS; },
        [&](int32_t n) { return COILOUT[n].MEDEIN; });
    return true;
}

// The cooling side of one cycle: the supply coils, each divided at its
// drying section when the loop is warmer than the drying state, and their
// mix. False after a stop.
bool TDry::coolingSide()
{
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        const TEingabeDaten &coil = M.ZLARR[n];
        TEingabeDaten pre, reheat;
        const bool split = coil.DRYCOOLPOS > 0 && coil.NUMSPLITROW > 1 &&
                           coil.DRYCOOLTEMP < M.MEDILOW && DRYPARTS(coil, pre, reheat);
        if (!(split ? divided(n, pre, reheat) : whole(n))) {
            HIDEPROGRESS(M);
            return false;
        }
    }
    MixCoolingSide(
        M, M.ZLARR, M.NUMCOILSZL, [&](int32_t n) { return MIXOUT[n]; }, [&](int32_t n) { return MIXIN[n]; });
    return true;
}

// The case keeps no results and says it found no balance.
std::string TDry::noBalance()
{
    DROPCASERESULTS(M, M.ZLARR, M.ALARR);
    HIDEPROGRESS(M);
    return FAILED.AFTER(FLang().text(LangKey::DryNoBalance));
}

// The balance test of a cycle, and the ends of the case that are no balance.
TCycle TDry::endOfCycle()
{
    const TEnd end = END(M, ZZAHLERS, ERRLASTCALC, [&] {
        return !COILS.AIRCOMPUTED() || LOOPPOWERS(M.ZLARR, M.NUMCOILSZL, M.ALARR, M.NUMCOILSAL).CLOSED();
    });
    // At the cycle limit the case keeps no results and says by how much it
    // missed.
    if (end == TEnd::AtLimit) {
        DROPCASERESULTS(M, M.ZLARR, M.ALARR);
        HIDEPROGRESS(M);
        RESULT = FAILED.AFTER(WARNINGTEXT(TOLERANCEWARNING(M, LangKey::UngenauSommer)));
        return TCycle::Ended;
    }
    if (end == TEnd::Again)
        return TCycle::Again;
    if (ERRLASTCALC) {
        // A coil of the last cycle has no result (an exhaust coil whose air
        // is warmer than the loop, a part without balance): the case has
        // none either, and says so.
        RESULT = noBalance();
        return TCycle::Ended;
    }
    return TCycle::Balanced;
}

// After the balance: the case's results, and a word on drying temperatures
// out of reach.
std::string TDry::finish()
{
    // The balance may end, within its tolerance, one cycle short of the one
    // that finds an exhaust coil's air warmer than the loop: the loop's
    // medium then enters that coil below its air, which it cannot warm.
    for (int32_t n = 1; n <= M.NUMCOILSAL && COILS.AIRCOMPUTED(); ++n) {
        TEingabeDaten &a = M.ALARR[n];
        if (const int32_t last = VALIDSECTIONS(a); last > 0 && SECTIONAIRTON(a, 1) > SECTIONMEDON(a, last)) {
            failed(false, n);
            return noBalance();
        }
    }
    // The supply coils take and give heat (pre-cooler and reheater): the
    // powers are not shared out.
    const std::string open =
        CLOSEFEEDCASE(M, COILS, M.ZLARR, M.ALARR, 0.0, TShare::None, LangKey::UngenauSommer, true);
    HIDEPROGRESS(M);
    if (!open.empty())
        return WARNINGTEXT(open);
    return RESULT;
}

// The drying states a cooler cannot reach from their coil's summer inlet
// air, one line per supply coil with its cause; empty when every drying
// section can work.
std::string UNREACHABLEDRYING(const TModel &M)
{
    std::string lines;
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        const TEingabeDaten &e = M.ZLEGARR[n];
        TEingabeDaten pre, reheat;
        if (e.DRYCOOLPOS <= 0 || !DRYPARTS(e, pre, reheat))
            continue;
        const std::string reason = DRYINGREASON(e.SAIRTON, e.SAIRFON, e.DRYCOOLTEMP, e.DRYCOOLHUMID,
                                                LOOPFREEZINGTEMP(M), M.DEZITRENN);
        if (!reason.empty())
            lines += (lines.empty() ? "" : "\n") + COILNAMEOF(e, true, n) + ": " + reason;
    }
    return lines;
}

}  // namespace

bool DRYPARTS(const TEingabeDaten &COIL, TEingabeDaten &PRE, TEingabeDaten &REHEAT)
{
    int32_t pre = 0;
    if (COIL.DRYCOOLPOS == 1 && (COIL.NUMSPLITROW == 2 || COIL.NUMSPLITROW == 3))
        pre = 1;
    else if (COIL.DRYCOOLPOS == 2 && COIL.NUMSPLITROW == 3)
        pre = 2;
    else
        return false;
    PRE = KEEPSECTIONS(COIL, 1, pre);
    REHEAT = KEEPSECTIONS(COIL, pre + 1, COIL.NUMSPLITROW - pre);
    return true;
}

TEingabeDaten DRYMERGE(const TEingabeDaten &PRE, const TEingabeDaten &REHEAT,
                       const TEingabeDaten &COIL)
{
    TEingabeDaten m = PRE;
    TEingabeDaten r = REHEAT;
    const int32_t p = PRE.NUMSPLITROW;
    const int32_t n = std::min<int32_t>(REHEAT.NUMSPLITROW, 3 - p);
    m.NUMSPLITROW = p + n;
    for (int32_t j = 1; j <= n; ++j) {
        const int32_t s = p + j;
        for (const auto &f : MERGEDDOUBLES)
            m.*f[s - 1] = r.*f[j - 1];
        for (const auto &f : MERGEDINTS)
            m.*f[s - 1] = r.*f[j - 1];
    }
    // The medium enters the pre-cooler at the reheater's outlet. The
    // pre-cooler met its given inlet only within its tolerance: its sections
    // keep their medium spans, so the merged coil's medium carries the heat
    // its air gave.
    const double shift = r.MEDOFF1 - SECTIONMEDON(m, p);
    for (int32_t s = 1; s <= p; ++s) {
        SECTIONMEDON(m, s) += shift;
        SECTIONMEDOFF(m, s) += shift;
    }
    m.MEDON = SECTIONMEDON(m, m.NUMSPLITROW);
    m.MEDOFF = m.MEDOFF1;
    m.NUMROWS = COIL.NUMROWS;
    m.FINSPACE = COIL.FINSPACE;
    return m;
}

std::string BERECHNENKVSYSTEMSOMMERDRY(TModel &M, const TFeedCoils &COILS)
{
    M.CHAINSTARTS.clear();  // no chain start from another case
    TDry run(M, COILS);
    run.load();
    // Only reachable states are computed: a coil asked for one that is not
    // leaves the case without results, said with its cause.
    if (std::string unreachable = UNREACHABLEDRYING(M); !unreachable.empty())
        return unreachable;
    M.BALANCED = false;
    if (!run.startValues())
        return run.RESULT;
    return FeedCycles(M, run);
}

}  // namespace tw
