// The cycles of every balancing case and their one end test.
//
// A case balances its loop in cycles: the coils of its heating side and
// their mix, the coils of its cooling side and their mix, a stop poll, then
// the end test. BALANCECYCLES runs the cycles of every case (winter and the
// freezing limit, summer, the two rating points, the heat and cold feed,
// drying); TEndTest is the end test of all of them: the loop's temperatures
// first, then its powers. Where the cases differ, a rule of TEndRules says
// how, and the table at the end of this file sets them side by side.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/model.h"
#include "engine/stoppoll.h"
#include "system/balance.h"

namespace tw {

// How the gap at the loop's low leg (EHOFF - KHON) counts.
enum class TLowLeg {
    Whole,        // DIFFLOW is the gap, tested whole
    HalfCounted,  // DIFFLOW is the gap; half of it is tested
    Halved,       // DIFFLOW is half the gap, tested (and warned of) so
};

// What a coil that found no solution in a cycle does to the balance.
enum class TCoilErrors {
    HoldBalance,  // the cycle is no balance: the cycles go on, to the limit
    EndBalance,   // the temperatures alone end it; the case then keeps nothing
};

// The rules in which the balancing cases' cycles differ.
struct TEndRules {
    // Cycle counts at which the tolerance widens to 1.2, 1.4 and 1.6 times.
    std::array<int32_t, 3> WIDENAT;
    // The tolerance narrows with the air span between the mean cold and warm
    // air inlets (SPANTOLERANCE): the case's efficiency is its outlet air's
    // place within that span.
    bool SPANNARROWED;
    TLowLeg LOWLEG;
    TCoilErrors COILERRORS;
    // The balance gives up after this many cycles.
    int32_t CYCLELIMIT;
    // Between cycles the loop's high temperature is steered (TLoopStep)
    // where the plain update creeps; else the cooling side's mix stands.
    bool STEERED;
};

// How a balance's cycle ends.
enum class TCycle {
    Again,        // another cycle
    Balanced,     // a balance to write (or, where the case keeps results at
                  // its cycle limit, the limit)
    Ended,        // the case ended at the end of the cycle, with its text
    Interrupted,  // the case ended inside the cycle: a stop, or a coil or
                  // feed that ends it
};

// What the end test finds.
enum class TEnd { Again, Balanced, AtLimit };

// The end test of a balancing case: one object per balance, for the state it
// keeps from cycle to cycle (the tolerance's widening, the cycles gone on for
// the powers).
class TEndTest {
public:
    explicit TEndTest(const TEndRules &RULES) : rules_(RULES) {}

    // The end of one cycle: DIFFLOW and DIFFHIGH from the sides' mixes
    // (EHON, EHOFF, KHON, KHOFF), the cycle counted in COUNTER and the
    // tolerance widened by it; then the loop's temperatures must agree within
    // the tolerance, and then its powers (POWERSCLOSED, asked only then)
    // within POWERBALANCE, or the balance has gone on MAXPOWERCYCLES cycles
    // for them. ERRLASTCALC: a coil of the cycle found no solution (see
    // TCoilErrors). M.BALANCED tells whether the balance ends. AtLimit once
    // COUNTER has passed the rules' cycle limit.
    TEnd operator()(TModel &M, int32_t &COUNTER, bool ERRLASTCALC, const std::function<bool()> &POWERSCLOSED);

    const TEndRules &RULES() const { return rules_; }
    // The tolerance of the last test, K.
    double TOLERANCE() const { return tol_; }
    // The last test found the temperatures within the tolerance.
    bool TEMPERATURESAGREE() const { return agree_; }

private:
    TEndRules rules_;
    double baltolfak_ = 1.0;
    int32_t powercycles_ = 0;
    double tol_ = 0.0;
    bool agree_ = false;
};

// The cycles of a balancing case CASE until its end test or the case itself
// ends them. CASE gives:
//   RULES()          its TEndRules (STEERED is read here);
//   heatingSide()    its heating side's coils and their mix; false when the
//                    case ends inside the cycle;
//   coolingSide()    the same for its cooling side;
//   endOfCycle()     the end test and what the case makes of it;
//   ERRLASTCALC      a coil of the cycle found no solution.
// A stop at the poll after the cooling side hides the progress lines.
template <class TCase>
TCycle BALANCECYCLES(TModel &M, TCase &CASE)
{
    TLoopStep step;
    for (;;) {
        ++M.COUNTERS.BALANCECYCLES;
        const double handed = M.MEDIHIGH;
        if (!CASE.heatingSide() || !CASE.coolingSide())
            return TCycle::Interrupted;
        if (ZEITWACHE(M)) {
            HIDEPROGRESS(M);
            return TCycle::Interrupted;
        }
        const TCycle cycle = CASE.endOfCycle();
        if (cycle != TCycle::Again)
            return cycle;
        if (CASE.RULES().STEERED && !CASE.ERRLASTCALC)
            M.MEDIHIGH = step.Next(handed, M.MEDIHIGH, M.AIRMINTEMP, M.AIRMAXTEMP);
    }
}

// The balancing cases side by side. Beyond these rules, what a case does at
// its cycle limit is its own: winter, summer and the rating points end the
// balance there and keep results whose powers close, with their warning; the
// feed and drying cases keep nothing.
inline constexpr std::array<int32_t, 3> WIDENAT306090{30, 60, 90};

// Winter and the freezing limit: a coil error holds the balance.
inline constexpr TEndRules WINTERRULES{.WIDENAT = WIDENAT306090,
                                       .SPANNARROWED = true,
                                       .LOWLEG = TLowLeg::Whole,
                                       .COILERRORS = TCoilErrors::HoldBalance,
                                       .CYCLELIMIT = 100,
                                       .STEERED = true};
// The EN 308 and ErP rating points: as winter, over their 20 K air span.
inline constexpr TEndRules RATINGRULES = WINTERRULES;
// Summer: a coil error ends the balance, and the case keeps nothing.
inline constexpr TEndRules SUMMERRULES{.WIDENAT = WIDENAT306090,
                                       .SPANNARROWED = true,
                                       .LOWLEG = TLowLeg::Whole,
                                       .COILERRORS = TCoilErrors::EndBalance,
                                       .CYCLELIMIT = 100,
                                       .STEERED = true};
// Winter with heat feed: the tolerance widens three times as early, half
// the low leg's gap counts, and the case gives up after 35 cycles.
inline constexpr TEndRules HEATFEEDRULES{.WIDENAT = {10, 20, 30},
                                         .SPANNARROWED = false,
                                         .LOWLEG = TLowLeg::HalfCounted,
                                         .COILERRORS = TCoilErrors::HoldBalance,
                                         .CYCLELIMIT = 35,
                                         .STEERED = true};
// Summer with cold feed: half the low leg's gap is its gap; the loop is not
// steered.
inline constexpr TEndRules COLDFEEDRULES{.WIDENAT = WIDENAT306090,
                                         .SPANNARROWED = false,
                                         .LOWLEG = TLowLeg::Halved,
                                         .COILERRORS = TCoilErrors::EndBalance,
                                         .CYCLELIMIT = 100,
                                         .STEERED = false};
// Summer drying: the loop is not steered.
inline constexpr TEndRules DRYINGRULES{.WIDENAT = WIDENAT306090,
                                       .SPANNARROWED = false,
                                       .LOWLEG = TLowLeg::Whole,
                                       .COILERRORS = TCoilErrors::EndBalance,
                                       .CYCLELIMIT = 100,
                                       .STEERED = false};

}  // namespace tw
