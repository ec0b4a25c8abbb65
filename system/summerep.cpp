#include "system/summerep.h"

#include <algorithm>
#include <cmath>
#include <optional>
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

constexpr double TEMPTOLERANCE = 0.3;

// The medium outlet (HIGH) and inlet (LOW) a coil whose plain pass failed
// puts into the mix in place of its own.
struct TMixStandIn {
    double HIGH, LOW;
};

enum class TStep { Go, Stop, Message };
struct TSummerEP {
    TModel &M;
    const TFeedCoils &COILS;
    TSummerEP(TModel &m, const TFeedCoils &c) : M(m), COILS(c) {}

    std::string RESULT;
    std::vector<TCoilData> COILOUT = std::vector<TCoilData>(COILSLOTS);
    std::vector<std::optional<TMixStandIn>> STANDIN = std::vector<std::optional<TMixStandIn>>(COILSLOTS);
    bool ERRLASTCALC = false;
    bool POWERFAIL = false;
    // Per cycle: the coils whose feed missed its target or its given power,
    // with the supply air of their last pass, and the coils without a solution.
    std::vector<bool> FEEDFAILED = std::vector<bool>(COILSLOTS, false);
    std::vector<double> FEEDAIR = std::vector<double>(COILSLOTS, 0.0);
    TFailedCoils FAILED;
    double MAXALFA = 150.0;
    double AIRMAX = 0.0, AIRMIN = 0.0;
    TEndTest END{COLDFEEDRULES};

    void restoreAir()
    {
        M.AIRMAXTEMP = AIRMAX;
        M.AIRMINTEMP = AIRMIN;
    }
    double deltaAir() const
    {
        return M.FStartUp.NoVarnik ? -1.0 : M.AIRMAXSTEMP - M.AIRMINSTEMP;
    }

    // One cooler call; a failed coil keeps the temperatures handed to it.
    // Returns false after a stop.
    bool cooler(const TEingabeDaten &E, int32_t N, double DELTAAIR, bool POSTOL, double MAXALFAA)
    {
        TCoilData &out = COILOUT[N];
        out = TCoilData{};
        out.MEDEIN = E.MEDON;
        out.MEDAUS = E.MEDOFF;
        COILS.Cooler(M, E, N, M.FStartUp.PrMess, DELTAAIR, POSTOL, false, MAXALFAA, out);
        if (M.BERECHNUNGSTOP)
            return false;
        if (out.FEHLER != 0) {
            out.MEDEIN = E.MEDON;
            out.MEDAUS = E.MEDOFF;
        }
        return true;
    }

    // The feed of coil N cannot reach its target or give its power.
    void failFeed(int32_t N)
    {
        POWERFAIL = true;
        FEEDFAILED[N] = true;
    }
    // The failure text of the feed with the coils it names: the air they
    // reach against their target, or the power they get against the one
    // given.
    std::string feedFailure() const;
    bool startValues();
    bool exhaust(int32_t N);
    TStep supply(int32_t N);
    bool feed(TEingabeDaten WORK, int32_t N, double P);
    const TEndRules &RULES() const { return END.RULES(); }
    bool heatingSide();
    bool coolingSide();
    TCycle endOfCycle();
    TStep checks();
    std::string finish();
    void drop() { DROPCASERESULTS(M, M.SEPZLEGARR, M.SEPALEGARR); }
};

// The actual air volumes of both sides, the loop's start temperatures by
// the air-volume ratio and the fed coils' cap of the outside coefficient.
// False when a side has no medium flow: the case computes nothing.
bool TSummerEP::startValues()
{
    double volZL = 0.0, volAL = 0.0;
    if (!CaseAirVolumes(M, M.SZLEGARR, M.SEPZLEGARR, M.SALEGARR, M.SEPALEGARR, true, volZL, volAL))
        return false;
    AIRMAX = M.AIRMAXTEMP;
    AIRMIN = M.AIRMINTEMP;
    double r = volAL != 0.0 ? volZL / volAL : 1.0;
    r = std::clamp(std::isfinite(r) ? r : 1.0, 0.5, 2.0);
    SUMMERFEEDSTART(M, r);
    MAXALFA = SUMMERMAXALFA(r);
    return true;
}

bool TSummerEP::exhaust(int32_t N)
{
    restoreAir();
    M.SEPALEGARR[N].FEHLER = 0;
    TEingabeDaten E = M.SEPALEGARR[N];
    STAMPCOIL(M, E, "SHRS", M.QMEDAL[N], M.MEDIHIGH, M.MEDILOW, false);
    SHOWPROGRESS(M, COILPROGRESS(LangKey::EpHSommer, N, M.ZYKLUSZAHLER));
    TCoilData &out = COILOUT[N];
    out = TCoilData{};
    out.MEDEIN = E.MEDON;
    out.MEDAUS = E.MEDOFF;
    // The heater reports a missing balance only in the summer list entry.
    const int32_t before = M.SALEGARR[N].FEHLER;
    M.SALEGARR[N].FEHLER = 0;
    COILS.Heater(M, E, N, M.FStartUp.PrMess, deltaAir(), false, out);
    const bool silent101 = M.SALEGARR[N].FEHLER == HEATER_NOBALANCE;
    if (!silent101)
        M.SALEGARR[N].FEHLER = before;
    if (M.BERECHNUNGSTOP)
        return false;
    if (silent101 && out.FEHLER == 0)
        out.FEHLER = HEATER_NOBALANCE;
    if (out.FEHLER != 0) {
        ERRLASTCALC = true;
        FAILED.ADD(M, M.ALEGARR[N], false, N);
        out.MEDEIN = E.MEDON;
        out.MEDAUS = E.MEDOFF;
    }
    return true;
}

// Feed iteration of a fed coil after a good plain run: the cooling power P
// that brings the supply air to STRGTTEMP (or the given power), the loop
// medium kept at least 2 K above the chiller supply. False after a stop.
bool TSummerEP::feed(TEingabeDaten WORK, int32_t N, double P)
{
    bool reduced = false;
    int32_t cuts = 0;
    const TEingabeDaten &rec = M.SEPZLEGARR[N];
    const double on = rec.SADDPWRON;
    const double given = rec.SADDPWR;
    const double trgt = rec.STRGTTEMP;
    bool done = false;
    // The air outlet falls with the cooling power almost in proportion: once
    // two passes toward the target are known, the secant through them takes
    // the next step in place of a quarter of the miss.
    TSecantStep secant;
    for (int pass = 1; pass <= SUMMERFEEDPASSES && !done; ++pass) {
        M.HLPMEDIUM = GETMEDIUMDATEN(M, WORK, false);
        const double q = M.SEPZLEGARR[N].QMEDIUM;
        double drop = 0.0;
        if (!FEEDDELTAT(M, P, q, drop))
            ERRLASTCALC = true;
        M.DELTATZL[N] = drop;
        if (on + 2.0 > M.MEDILOW - drop) {
            drop = M.MEDILOW - on - 2.0;
            P = FEEDPOWER(M, drop, q);
            if (++cuts > 2)
                failFeed(N);
        }
        // The power reported is the one the loop gets, after the cut.
        M.SEPZLEGARR[N].CSADDPWR = FINITEOR0(P);
        M.DELTATZL[N] = drop;
        WORK = M.SEPZLEGARR[N];
        STAMPCOIL(M, WORK, "SHRS", M.QMEDZL[N], M.MEDILOW - drop, M.MEDIHIGH, false);
        M.SEPZLEGARR[N].FEHLER = 0;
        restoreAir();
        if (!cooler(WORK, N, 10.0, true, 150.0))
            return false;
        const TCoilData &out = COILOUT[N];
        STANDIN[N].reset();
        if (out.FEHLER != 0)
            break;  // no rule changes the inputs: the error stands
        if (out.MEDEIN >= on + 2.0) {
            if (given > 0.0 || reduced) {
                done = true;
            } else {
                const double span = WORK.SAIRTON - out.LUFTTEMPAUS;
                const double perkw = out.LEISTUNG / span * 0.25;
                const double miss = out.LUFTTEMPAUS - trgt;
                const bool tooWarm = out.LUFTTEMPAUS > trgt + TEMPTOLERANCE;
                const bool tooCold = out.LUFTTEMPAUS < trgt - TEMPTOLERANCE;
                secant.Add(P, miss);
                double next = 0.0;
                if (span == 0.0 || !std::isfinite(perkw)) {
                    failFeed(N);
                    done = true;
                } else if (tooWarm && cuts >= 3) {
                    done = true;
                } else if ((tooWarm || tooCold) && secant.Next(next) && next > 0.0) {
                    P = next;
                } else if (tooWarm) {
                    P += std::fabs(miss) * perkw;
                } else if (tooCold) {
                    P -= std::fabs(miss) * perkw;
                } else {
                    done = true;
                }
            }
        } else if (out.MEDEIN >= on + 1.8) {
            done = true;
        } else {
            failFeed(N);
            reduced = true;
            const double perkw = out.LEISTUNG / std::fabs(out.MEDAUS - out.MEDEIN);
            if (!std::isfinite(perkw))
                done = true;
            else
                P -= std::fabs(out.MEDEIN - (on + 2.0)) * perkw;
        }
        if (!done && pass == SUMMERFEEDPASSES)
            failFeed(N);
    }
    return true;
}

TStep TSummerEP::supply(int32_t N)
{
    restoreAir();
    M.SEPZLEGARR[N].FEHLER = 0;
    TEingabeDaten E = M.SEPZLEGARR[N];
    STAMPCOIL(M, E, "SHRS", M.QMEDZL[N], M.MEDILOW, M.MEDIHIGH, false);
    M.DELTATZL[N] = 0.0;
    SHOWPROGRESS(M, COILPROGRESS(LangKey::EpKSommer, N, M.ZYKLUSZAHLER));
    if (E.SUSEADDPWR == 0) {
        if (!cooler(E, N, deltaAir(), false, 150.0))
            return TStep::Stop;
        M.DELTATZL[N] = 0.0;
    } else if (E.SADDPWRON - E.SADDPWROFF == 0.0) {
        HIDEPROGRESS(M);
        RESULT = COILMESSAGE(LangKey::SAddPwrDeltaT, M.ZLEGARR[N]);
        return TStep::Message;
    } else {
        if (!cooler(E, N, 10.0, false, MAXALFA))
            return TStep::Stop;
        const TCoilData plain = COILOUT[N];
        if (plain.FEHLER != 0) {
            M.MEDIHIGH = E.MEDOFF + 0.5 * (E.SAIRTON - E.MEDOFF);
            M.MEDILOW = E.MEDON;
            STANDIN[N] = TMixStandIn{M.MEDIHIGH, M.MEDILOW};
        } else {
            M.MEDIHIGH = plain.MEDAUS;
            double P = E.SADDPWR;
            if (!(P > 0.0)) {
                const TEingabeDaten &rec = M.SEPZLEGARR[N];
                const double ref = M.ZLEGARR[N].DICHTEEXAKT ? rec.SAIRTON : 20.0;
                P = AIRPOWER(M, plain.LUFTTEMPAUS, plain.LUFTFEUCHTEAUS, rec.STRGTTEMP,
                             rec.AIRVOLUME, ref, E.MEERESHOHE, E.DICHTEEXAKT);
            }
            if (!feed(E, N, P))
                return TStep::Stop;
        }
    }
    if (COILOUT[N].FEHLER != 0) {
        ERRLASTCALC = true;
        FAILED.ADD(M, M.ZLEGARR[N], true, N);
    }
    if (FEEDFAILED[N])
        FEEDAIR[N] = COILOUT[N].LUFTTEMPAUS;
    return TStep::Go;
}

// The heating side of one cycle: the exhaust coils and their mix. False
// after a stop.
bool TSummerEP::heatingSide()
{
    ERRLASTCALC = false;
    FAILED = {};
    if (!SideCoils(M, M.NUMCOILSAL, [&](int32_t n) { return exhaust(n); }))
        return false;
    MixHeatingSide(
        M, M.SEPALEGARR, M.NUMCOILSAL, [&](int32_t n) { return COILOUT[n].MEDAUS; },
        [&](int32_t n) { return COILOUT[n].MEDEIN; });
    return true;
}

// The cooling side of one cycle: the supply coils and their mix, failed fed
// coils with their substitute temperatures. False when the case ends: a
// stop, or a feed message in RESULT.
bool TSummerEP::coolingSide()
{
    POWERFAIL = false;
    std::fill(FEEDFAILED.begin(), FEEDFAILED.end(), false);
    if (!SideCoils(M, M.NUMCOILSZL, [&](int32_t n) { return supply(n) == TStep::Go; }))
        return false;
    auto standIn = [&](int32_t n) { return COILOUT[n].FEHLER != 0 && STANDIN[n]; };
    MixCoolingSide(
        M, M.SEPZLEGARR, M.NUMCOILSZL,
        [&](int32_t n) { return standIn(n) ? STANDIN[n]->HIGH : COILOUT[n].MEDAUS; },
        [&](int32_t n) { return (standIn(n) ? STANDIN[n]->LOW : COILOUT[n].MEDEIN) + M.DELTATZL[n]; });
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n) {
        if (M.SEPALEGARR[n].SAIRTON > M.MEDIHIGH && ROUND2INT(M.MEDIHIGH) != 0.0) {
            HIDEPROGRESS(M);
            RESULT = FLang().text(LangKey::SommerEPNotOK);
        }
    }
    return true;
}

// The balance test of a cycle, and the ends of the case that are no balance.
TCycle TSummerEP::endOfCycle()
{
    const TEnd end = END(M, M.ZYKLUSZAHLER, ERRLASTCALC, [&] {
        return !COILS.AIRCOMPUTED() || LOOPPOWERS(M.SEPZLEGARR, M.NUMCOILSZL, M.SEPALEGARR, M.NUMCOILSAL,
                                            FEEDHEAT(M.SEPZLEGARR, M.NUMCOILSZL, true))
                                     .CLOSED();
    });
    // A case keeps results only when they balance: at the cycle limit, or
    // with a coil that found no balance in the last cycle, it keeps none and
    // says so.
    if (end == TEnd::AtLimit) {
        DROPCASERESULTS(M, M.SEPZLEGARR, M.SEPALEGARR);
        HIDEPROGRESS(M);
        RESULT = FAILED.AFTER(TOLERANCEWARNING(M, LangKey::UngenauSommerEP));
        return TCycle::Ended;
    }
    if (end == TEnd::Again)
        return TCycle::Again;
    if (ERRLASTCALC) {
        DROPCASERESULTS(M, M.SEPZLEGARR, M.SEPALEGARR);
        HIDEPROGRESS(M);
        if (RESULT.empty())
            RESULT = FLang().text(LangKey::UngenauSommerEP);
        RESULT = FAILED.AFTER(RESULT);
        return TCycle::Ended;
    }
    return TCycle::Balanced;
}

std::string TSummerEP::feedFailure() const
{
    std::string text = FLang().text(LangKey::ErrAddEnegry);
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        if (!FEEDFAILED[n])
            continue;
        const TEingabeDaten &e = M.SEPZLEGARR[n];
        text += "\n" + (e.SADDPWR > 0.0 ? POWERCUTLINE(M, n, e.CSADDPWR, e.SADDPWR)
                                        : TARGETMISSEDLINE(M, n, FEEDAIR[n], e.STRGTTEMP));
    }
    return text;
}

TStep TSummerEP::checks()
{
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
        TEingabeDaten &e = M.SEPZLEGARR[n];
        if (e.SUSEADDPWR != 1)
            continue;
        auto fail = [&](LangKey key) {
            HIDEPROGRESS(M);
            RESULT = COILMESSAGE(key, M.ZLEGARR[n]);
            return TStep::Message;
        };
        if (e.SADDPWRQTY == 0.0 && e.SADDPWROFF == 0.0)
            return fail(LangKey::SAddPwrQtyAndOutMissing);
        const double p = e.SADDPWR != 0.0 ? e.SADDPWR : e.CSADDPWR;
        if (e.SADDPWRQTY == 0.0) {
            if (e.SADDPWRON - e.SADDPWROFF == 0.0)
                return fail(LangKey::SAddPwrDeltaT);
            e.SADDPWRQTY = FINITEOR0(p * 0.86 / (e.SADDPWROFF - e.SADDPWRON));
        } else {
            e.SADDPWROFF = FINITEOR0(e.SADDPWRON + p * 0.86 / e.SADDPWRQTY);
        }
        if (POWERFAIL)
            RESULT = feedFailure();
    }
    return TStep::Go;
}

// After the balance: the feed checks, then the case's results.
std::string TSummerEP::finish()
{
    // A message (no feed data, or a feed target out of reach) leaves the
    // case without results.
    if (checks() == TStep::Message || POWERFAIL) {
        if (RESULT.empty())
            RESULT = feedFailure();
        DROPCASERESULTS(M, M.SEPZLEGARR, M.SEPALEGARR);
        HIDEPROGRESS(M);
        return RESULT;
    }
    // An exhaust coil's air above the loop's high temperature makes the
    // exhaust side no heater: the case says it cannot be calculated and
    // keeps nothing.
    if (RESULT == FLang().text(LangKey::SommerEPNotOK)) {
        DROPCASERESULTS(M, M.SEPZLEGARR, M.SEPALEGARR);
        HIDEPROGRESS(M);
        return RESULT;
    }
    const std::string open = CLOSEFEEDCASE(M, COILS, M.SEPZLEGARR, M.SEPALEGARR,
                                           FEEDHEAT(M.SEPZLEGARR, M.NUMCOILSZL, true), TShare::SupplyCools,
                                           LangKey::UngenauSommerEP);
    HIDEPROGRESS(M);
    if (!open.empty())
        return open;
    return RESULT;
}

}  // namespace

double SUMMERMAXALFA(double R)
{
    if (R > 0.95 && R < 1.05)
        return 150.0;
    if (R > 0.9 && R < 1.1)
        return 80.0;
    return 50.0;
}

void SUMMERFEEDSTART(TModel &M, double R)
{
    const double d = M.AIRMAXTEMP - M.AIRMINTEMP;
    const double mid = M.AIRMAXTEMP - d / 2.0;
    const double s = d / 6.0;
    double shift = 0.0;
    if (R > 1.0)
        shift = (R - 1.0) * s;
    else if (R < 1.0)
        shift = (1.0 / R - 1.0) * s;
    M.MEDILOW = mid - s + shift;
    M.MEDIHIGH = mid + s + shift;
}

std::string BERECHNENKVSYSTEMSOMMEREP(TModel &M, const TFeedCoils &COILS)
{
    M.CHAINSTARTS.clear();  // no chain start from another case
    TSummerEP run(M, COILS);
    M.ZYKLUSZAHLER = 0;
    M.BALANCED = false;
    if (!run.startValues())
        return run.RESULT;
    return FeedCycles(M, run);
}

}  // namespace tw
