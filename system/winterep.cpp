#include "system/winterep.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/air.h"
#include "engine/error_codes.h"
#include "engine/geometry.h"
#include "engine/medium.h"
#include "engine/numtext.h"
#include "engine/secant_step.h"
#include "engine/stoppoll.h"
#include "system/balance.h"
#include "system/balance_cycles.h"
#include "text/lang.h"

namespace tw {

namespace {

enum class TStep { Go, Stop, Message };

struct TWinterEP {
    TModel &M;
    const TFeedCoils &COILS;
    TWinterEP(TModel &m, const TFeedCoils &c) : M(m), COILS(c) {}

    std::string RESULT;
    std::vector<TCoilData> COILOUT = std::vector<TCoilData>(COILSLOTS);
    bool ERRLASTCALC = false;
    bool FSTCALL = true;
    // Per cycle: a target iteration hit its pass bound; coils whose power
    // was held at 0 because the loop alone is too warm for the feed.
    bool BOUNDHIT = false;
    std::vector<bool> POWERTOLOW = std::vector<bool>(COILSLOTS, false);
    // The supply air of a coil whose power is held: where it leaves.
    std::vector<double> HELDAIR = std::vector<double>(COILSLOTS, 0.0);
    TFailedCoils FAILED;  // the coils without a solution in this cycle
    // Feed power each coil's target iteration settled on in the last cycle
    // (below 0: none yet).
    std::vector<double> LASTFEED = std::vector<double>(COILSLOTS, -1.0);
    TEndTest END{HEATFEEDRULES};
    // Consecutive cycles that cannot lead to a balance: the feed leaves the
    // loop warmer than an exhaust coil's air, or the loop has settled while
    // a coil still fails.
    int TOOWARM = 0, SETTLEDWITHERROR = 0;

    double deltaAir() const
    {
        return M.FStartUp.NoVarnik ? -1.0 : M.AIRMAXTEMP - M.AIRMINTEMP;
    }

    // One heater call; a 101 that the call writes into ZLARR[N] counts as a
    // coil error. Returns false after a stop.
    bool heater(const TEingabeDaten &E, int32_t N, const std::string &INFOTX, double DELTAAIR)
    {
        TCoilData &out = COILOUT[N];
        out = TCoilData{};
        out.MEDEIN = E.MEDON;
        out.MEDAUS = E.MEDOFF;
        M.ZLARR[N].FEHLER = 0;
        COILS.Heater(M, E, N, INFOTX, DELTAAIR, false, out);
        if (M.BERECHNUNGSTOP)
            return false;
        if (M.ZLARR[N].FEHLER == HEATER_NOBALANCE && out.FEHLER == 0)
            out.FEHLER = HEATER_NOBALANCE;
        if (out.FEHLER != 0) {
            ERRLASTCALC = true;
            FAILED.ADD(M, M.ZLEGARR[N], true, N);
            out.MEDEIN = E.MEDON;
            out.MEDAUS = E.MEDOFF;
        }
        return true;
    }

    bool riseOf(double P, int32_t N, double &DT)
    {
        if (!FEEDDELTAT(M, P, M.EPZLEGARR[N].QMEDIUM, DT)) {
            ERRLASTCALC = true;
            return false;
        }
        return true;
    }

    bool startValues();
    TStep target(TEingabeDaten &E, int32_t N);
    TStep supply(int32_t N);
    bool exhaust(int32_t N);
    const TEndRules &RULES() const { return END.RULES(); }
    bool heatingSide();
    bool coolingSide();
    void countStalls(bool balanced);
    TCycle endOfCycle();
    TStep checks();
    std::string finish();
    void drop() { DROPCASERESULTS(M, M.EPZLEGARR, M.EPALEGARR); }
};

// The actual air volumes of both sides and the loop's start temperatures
// within the air span, narrowed for unequal air volumes. False when a side
// has no medium flow: the case computes nothing.
bool TWinterEP::startValues()
{
    double volZL = 0.0, volAL = 0.0;
    if (!CaseAirVolumes(M, M.ZLEGARR, M.EPZLEGARR, M.ALEGARR, M.EPALEGARR, false, volZL, volAL))
        return false;

    const double d = M.AIRMAXTEMP - M.AIRMINTEMP;
    const double mid = M.AIRMAXTEMP - d / 2.0;
    const double ratio = M.AIRVOLRATIO > 0.0 && std::isfinite(M.AIRVOLRATIO) ? M.AIRVOLRATIO : 1.0;
    const double s = M.FStartUp.NoVarnik ? d / 9.0 : d / 6.0 / ratio;
    M.MEDIHIGH = mid + s;
    M.MEDILOW = mid - s;
    return true;
}

// Finds the feed power that brings coil N's supply air to TRGTTEMP.
TStep TWinterEP::target(TEingabeDaten &E, int32_t N)
{
    const TEingabeDaten &rec = M.EPZLEGARR[N];
    const double p0 = COILPOWER(rec);
    double power = p0;
    double low = rec.AIRTON1;
    double high = LASTAIROUT(rec);
    if (high != low) {
        // The air power still missing at the last cycle's coil, on top of
        // the feed that coil already had.
        power = (rec.TRGTTEMP - low) * power / (high - low) - p0;
        if (LASTFEED[N] >= 0.0)
            power += LASTFEED[N];
        if (!(power >= 0.0))
            power = 0.0;
    }
    const double trgt = rec.TRGTTEMP;
    const double ton = rec.ADDPWRON;
    const double band = M.FStartUp.SlRechTol / 20.0;
    bool heldAtZero = false;
    // The last pass ran with the power cut to the feed's limit.
    bool atLimit = false;
    double rise = 0.0;
    // The loop medium never gets closer than 2 K to the feed's supply
    // temperature: the power is cut by 1 % steps until it stays below, or
    // held at 0 when the loop alone is already too warm.
    const auto limitPower = [&] {
        riseOf(power, N, rise);
        atLimit = false;
        if (ton - 2.0 < M.MEDIHIGH) {
            power = 0.0;
            rise = 0.0;
            heldAtZero = true;
            return;
        }
        for (int k = 0; k < 1000 && ton - 2.0 < M.MEDIHIGH + rise; ++k) {
            power *= 0.99;
            riseOf(power, N, rise);
            atLimit = true;
        }
    };
    // The start power, scaled from the last cycle's coil, is held to the
    // limit as every later step is: a medium inlet above it is no coil the
    // heater can balance.
    if (power > 0.0)
        limitPower();
    // The air outlet grows with the feed power almost in proportion: once
    // two passes are known the secant through them takes the next step.
    TSecantStep secant;
    for (int pass = 1;; ++pass) {
        if (ZEITWACHE(M))
            return TStep::Stop;
        riseOf(power, N, rise);
        M.DELTATZL[N] = rise;
        E.MEDON = M.MEDIHIGH + rise;
        const std::string info = FLang().text(LangKey::EpHWinter) + " [" + std::to_string(N) +
                                 "] {" + SRUNDEN(high, 2, 2, M.DEZITRENN) + "}.. (" +
                                 std::to_string(M.ZYKLUSZAHLER) + ")";
        if (!heater(E, N, info, deltaAir()))
            return TStep::Stop;
        high = LASTAIROUT(M.EPZLEGARR[N]);
        if (trgt - band <= high && high <= trgt + band)
            break;
        const double dT = trgt - high;
        // Without feed the air is already too warm: no feed is needed.
        if (power == 0.0 && dT <= 0.0)
            break;
        // The loop alone is too warm for the feed, or the feed already lifts
        // the medium to its limit, and the air is still too cold: more power
        // cannot reach the target, and raising it again only repeats the cut.
        if ((heldAtZero || atLimit) && dT > 0.0) {
            POWERTOLOW[N] = true;
            HELDAIR[N] = high;
            break;
        }
        if (pass >= WINTERFEEDPASSES || !std::isfinite(high)) {
            BOUNDHIT = true;
            break;
        }
        const double w = dT * M.HLPMEDIUM.RHOM * M.HLPMEDIUM.CPM * 1000.0 / 1000.0 / 3600.0;
        double next = 0.0;
        if (COILOUT[N].FEHLER == 0)
            secant.Add(power, dT);
        if (secant.Next(next) && std::isfinite(next)) {
            power = next > 0.0 ? next : 0.0;
        } else if (power == 0.0) {
            power += (std::fabs(dT) / 5.0 + 2.0) * w;
        } else {
            const double fak = dT < 0.0 ? std::fabs(1.0 / (dT / 15.0 - 1.0)) : dT / 15.0 + 1.0;
            power *= fak;
        }
        power = FINITEOR0(power);
        limitPower();
        M.DELTATZL[N] = rise;
    }
    M.EPZLEGARR[N].CADDPWR = FINITEOR0(power);
    LASTFEED[N] = M.EPZLEGARR[N].CADDPWR;
    return TStep::Go;
}

TStep TWinterEP::supply(int32_t N)
{
    M.EPZLEGARR[N].FEHLER = 0;
    M.ZLARR[N] = M.EPZLEGARR[N];
    TEingabeDaten E = M.EPZLEGARR[N];
    STAMPCOIL(M, E, "HRS", M.QMEDZL[N], M.MEDIHIGH, M.MEDILOW, false);
    M.DELTATZL[N] = 0.0;
    SHOWPROGRESS(M, COILPROGRESS(LangKey::EpHWinter, N, M.ZYKLUSZAHLER));
    if (E.USEADDPWR == 0) {
        if (!heater(E, N, M.FStartUp.PrMess, deltaAir()))
            return TStep::Stop;
        M.DELTATZL[N] = 0.0;
        return TStep::Go;
    }
    if (E.ADDPWRON - E.ADDPWROFF == 0.0) {
        HIDEPROGRESS(M);
        RESULT = COILMESSAGE(LangKey::AddPwrDeltaT, M.ZLEGARR[N]);
        return TStep::Message;
    }
    M.HLPMEDIUM = GETMEDIUMDATEN(M, E, false);
    if (E.ADDPWR > 0.0) {
        double rise = 0.0;
        riseOf(E.ADDPWR, N, rise);
        E.MEDON = M.MEDIHIGH + rise;
        if (E.ADDPWRON - 2.0 < E.MEDON) {
            E.MEDON = E.ADDPWRON - 2.0;
            rise = E.ADDPWRON - 2.0 - M.MEDIHIGH;
        }
        M.DELTATZL[N] = rise;
        // The power the loop gets is the one applied, after the cap.
        M.EPZLEGARR[N].CADDPWR = FEEDPOWER(M, rise, M.EPZLEGARR[N].QMEDIUM);
        return heater(E, N, M.FStartUp.PrMess, deltaAir()) ? TStep::Go : TStep::Stop;
    }
    return target(E, N);
}

bool TWinterEP::exhaust(int32_t N)
{
    M.EPALEGARR[N].FEHLER = 0;
    M.ALARR[N] = M.EPALEGARR[N];
    TEingabeDaten E = M.EPALEGARR[N];
    STAMPCOIL(M, E, "HRS", M.QMEDAL[N], M.MEDILOW, M.MEDIHIGH, false);
    if (FSTCALL && N == 1) {
        E.MEDOFF = E.AIRTON - 0.1 * ((E.AIRTON + KELVIN) - (M.MEDILOW + KELVIN));
        FSTCALL = false;
    }
    SHOWPROGRESS(M, COILPROGRESS(LangKey::EpKWinter, N, M.ZYKLUSZAHLER));
    TCoilData &out = COILOUT[N];
    out = TCoilData{};
    out.MEDEIN = E.MEDON;
    out.MEDAUS = E.MEDOFF;
    COILS.Cooler(M, E, N, M.FStartUp.PrMess, deltaAir(), false, false, 150.0, out);
    if (M.BERECHNUNGSTOP)
        return false;
    if (out.FEHLER == COOLER_NOBALANCEDMEDIA) {
        out.MEDAUS = M.MEDIHIGH - 1.0;
        out.MEDEIN = M.MEDILOW + 1.0;
    } else if (out.FEHLER != 0) {
        out.MEDEIN = E.MEDON;
        out.MEDAUS = E.MEDOFF;
    }
    if (out.FEHLER != 0) {
        ERRLASTCALC = true;
        FAILED.ADD(M, M.ALEGARR[N], false, N);
    }
    return true;
}

// The heating side of one cycle: the supply coils and their mix. False
// when the case ends: a stop, or a feed message in RESULT.
bool TWinterEP::heatingSide()
{
    ERRLASTCALC = false;
    FAILED = {};
    BOUNDHIT = false;
    std::fill(POWERTOLOW.begin(), POWERTOLOW.end(), false);
    if (!SideCoils(M, M.NUMCOILSZL, [&](int32_t n) { return supply(n) == TStep::Go; }))
        return false;
    MixHeatingSide(
        M, M.EPZLEGARR, M.NUMCOILSZL, [&](int32_t n) { return COILOUT[n].MEDAUS; },
        [&](int32_t n) { return COILOUT[n].MEDEIN - M.DELTATZL[n]; });
    return true;
}

// The cooling side of one cycle: the exhaust coils and their mix. False
// after a stop.
bool TWinterEP::coolingSide()
{
    if (!SideCoils(M, M.NUMCOILSAL, [&](int32_t n) { return exhaust(n); }))
        return false;
    MixCoolingSide(
        M, M.EPALEGARR, M.NUMCOILSAL, [&](int32_t n) { return COILOUT[n].MEDAUS; },
        [&](int32_t n) { return COILOUT[n].MEDEIN; });
    return true;
}

// Counts the cycles that cannot lead to a balance. The medium the exhaust
// coils get back is warmer than the air of one of them, beyond the
// tolerance: that coil would warm its air with the feed's heat, which no
// cooling coil of the loop can be computed as. A balance that says otherwise
// is none; a loop whose high end has settled so stays so (the start values
// alone may lie above the exhaust air for a few cycles).
void TWinterEP::countStalls(bool balanced)
{
    const double tol = END.TOLERANCE();
    const bool settled = END.TEMPERATURESAGREE();
    bool warmerThanExhaust = false;
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        warmerThanExhaust = warmerThanExhaust || !(M.EPALEGARR[n].AIRTON + tol > M.EHOFF);
    if (!warmerThanExhaust)
        TOOWARM = 0;
    else if (balanced)
        TOOWARM = FEEDSTALLCYCLES;
    else
        TOOWARM = std::fabs(M.DIFFHIGH) < tol ? TOOWARM + 1 : 0;
    SETTLEDWITHERROR = settled && ERRLASTCALC ? SETTLEDWITHERROR + 1 : 0;
}

// The balance test of a cycle, and the ends of the case that are no
// balance.
TCycle TWinterEP::endOfCycle()
{
    const TEnd end = END(M, M.ZYKLUSZAHLER, ERRLASTCALC, [&] {
        return !COILS.AIRCOMPUTED() ||
               LOOPPOWERS(M.EPZLEGARR, M.NUMCOILSZL, M.EPALEGARR, M.NUMCOILSAL,
                          FEEDHEAT(M.EPZLEGARR, M.NUMCOILSZL, false))
                   .CLOSED();
    });
    const bool balanced = end == TEnd::Balanced;
    // A case keeps results only when they balance: at the cycle limit, or
    // with a coil that found no balance in the last cycle, it keeps none and
    // says so.
    if (end == TEnd::AtLimit) {
        DROPCASERESULTS(M, M.EPZLEGARR, M.EPALEGARR);
        HIDEPROGRESS(M);
        RESULT = FAILED.AFTER(WARNINGTEXT(TOLERANCEWARNING(M, LangKey::UngenauWinterEP)));
        return TCycle::Ended;
    }
    countStalls(balanced);
    if (TOOWARM >= FEEDSTALLCYCLES) {
        DROPCASERESULTS(M, M.EPZLEGARR, M.EPALEGARR);
        HIDEPROGRESS(M);
        RESULT = FLang().text(LangKey::WinterEPNotOK);
        return TCycle::Ended;
    }
    if (!balanced && SETTLEDWITHERROR < FEEDSTALLCYCLES)
        return TCycle::Again;
    // Balanced, or settled for good with a coil that finds no balance:
    // further cycles would repeat the same failing coil.
    if (ERRLASTCALC) {
        DROPCASERESULTS(M, M.EPZLEGARR, M.EPALEGARR);
        HIDEPROGRESS(M);
        if (RESULT.empty())
            RESULT = WARNINGTEXT(FLang().text(LangKey::UngenauWinterEP));
        RESULT = FAILED.AFTER(RESULT);
        return TCycle::Ended;
    }
    return TCycle::Balanced;
}

// Feed water flow or return temperature of every fed coil, and whether the
// feed is warm enough for the coil's medium. Feeds too cold are named
// together, each coil whose air stays below its target with its air.
TStep TWinterEP::checks()
{
    TFailedCoils tooLow;
    std::string missed;
    const auto powerTooLow = [&] {
        HIDEPROGRESS(M);
        RESULT = FLang().text(LangKey::AddPwrOnZuTief) + " [" + tooLow.LIST() + "]" + missed;
        return TStep::Message;
    };
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        TEingabeDaten &e = M.EPZLEGARR[n];
        if (e.USEADDPWR != 1)
            continue;
        auto fail = [&](LangKey key) {
            if (!tooLow.EMPTY())
                return powerTooLow();
            HIDEPROGRESS(M);
            RESULT = COILMESSAGE(key, M.ZLEGARR[n]);
            return TStep::Message;
        };
        if (e.ADDPWRQTY == 0.0 && e.ADDPWROFF == 0.0)
            return fail(LangKey::AddPwrQtyAndOutMissing);
        const double p = e.ADDPWR != 0.0 ? e.ADDPWR : e.CADDPWR;
        if (e.ADDPWRQTY == 0.0) {
            if (e.ADDPWRON - e.ADDPWROFF == 0.0)
                return fail(LangKey::AddPwrDeltaT);
            e.ADDPWRQTY = FINITEOR0(p * 0.86 / (e.ADDPWRON - e.ADDPWROFF));
        } else {
            e.ADDPWROFF = FINITEOR0(e.ADDPWRON - p * 0.86 / e.ADDPWRQTY);
        }
        const double t = LASTMEDOUT(e);
        const double z = (e.ADDPWROFF - t) * 0.95 + e.ADDPWROFF;
        if (z < t || POWERTOLOW[n])
            tooLow.ADD(M.ZLEGARR[n], true, n);
        if (POWERTOLOW[n])
            missed += "\n" + TARGETMISSEDLINE(M, n, HELDAIR[n], e.TRGTTEMP);
    }
    return tooLow.EMPTY() ? TStep::Go : powerTooLow();
}

// After the balance: the feed checks, then the case's results.
std::string TWinterEP::finish()
{
    if (BOUNDHIT && RESULT.empty())
        RESULT = WARNINGTEXT(FLang().text(LangKey::UngenauWinterEP));
    if (checks() == TStep::Message) {
        DROPCASERESULTS(M, M.EPZLEGARR, M.EPALEGARR);
        return RESULT;
    }
    const std::string open = CLOSEFEEDCASE(M, COILS, M.EPZLEGARR, M.EPALEGARR,
                                           FEEDHEAT(M.EPZLEGARR, M.NUMCOILSZL, false), TShare::SupplyWarms,
                                           LangKey::UngenauWinterEP);
    HIDEPROGRESS(M);
    if (!open.empty())
        return WARNINGTEXT(open);
    return RESULT;
}

}  // namespace

std::string BERECHNENKVSYSTEMWINTEREP(TModel &M, const TFeedCoils &COILS)
{
    M.CHAINSTARTS.clear();  // no chain start from another case
    TWinterEP run(M, COILS);
    M.ZYKLUSZAHLER = 0;
    if (!run.startValues())
        return run.RESULT;
    return FeedCycles(M, run);
}

}  // namespace tw
