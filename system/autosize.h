// Automatic sizing towards an efficiency target: the decision table that
// turns the action code a rating point (or a whole run) left in NEXTACTION
// into a sizing step on the master lists, its end rules, and the loop of the
// rating-point form.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/model.h"

namespace tw {

// Where the table is applied: after every pass of the target rating point
// inside a run, or after every complete run in the Calculate handler.
enum class TSizingForm { RatingPoint, Calculate };

// Backstop of both sizing loops: a loop ends with "EXIT" after this many
// passes.
constexpr int32_t MAXSIZINGPASSES = 100;

// The sizing steps and the set-up the table calls. Tests script them.
struct TSizingSteps {
    std::function<TEingabeDaten(const TEingabeDaten &)> AddRows;   // two rows more
    std::function<TEingabeDaten(const TEingabeDaten &)> LessRows;  // two rows fewer
    // One fin-spacing step "UP" or "DN"; NUMZL or NUMAL names the coil.
    std::function<TEingabeDaten(TModel &, const TEingabeDaten &, int32_t NUMZL, int32_t NUMAL,
                                const std::string &DIRECTION)>
        FinSpace;
    // The calculation set-up; returns its message (empty when all went well).
    std::function<std::string(TModel &)> SetUp;
};

// ADDMOREROWS, LESSROWS, MODFINSPACE and CALCKVBASICS.
const TSizingSteps &RealSizingSteps();

struct TSizingDecision {
    bool Changed = false;  // some coil's rows, split or fin spacing changed
    // A set-up re-run that ended with a message that blocks the calculation
    // ("ErrVoldiff", "ErrVolFix", "ImpVDI"); the loop has ended and the run
    // shows it once and calculates no further case.
    std::string Blocking;
};

// The efficiency reported in an "EFFHIGH[...]" code, read with the decimal
// separator it was written with; false when the rest is no number.
bool EFFHIGHVALUE(const std::string &CODE, const std::string &DEZITRENN, double &V);

// Applies the decision table once to NEXTACTION, LASTAUTOACTION and
// LASTPAMOD, changing the master lists (and the heat-feed, summer and
// cold-feed lists with them). When the decision changed no coil, NEXTACTION
// becomes "EXIT", so a step that cannot change anything never repeats.
TSizingDecision APPLYSIZINGSTEP(TModel &M, TSizingForm FORM,
                                const TSizingSteps &STEPS = RealSizingSteps());

// What the rating-point loop calls besides the steps.
struct TRatingLoopCalls {
    // The target rating point (EN 308 or ErP); returns its message.
    std::function<std::string(TModel &)> RatingPoint;
    // Completes the coil heights before a pass, with a stop poll before each
    // coil; returns True when stopped.
    std::function<bool(TModel &)> CompleteHeights;
    // Shows a rating point's message (hides the progress lines first).
    std::function<void(TModel &, const std::string &)> ShowMessage;
};

struct TRatingLoopEnd {
    int32_t Passes = 0;    // passes of the rating point, the final one included
    std::string Blocking;  // as TSizingDecision::Blocking
};

// The rating-point form of the sizing loop: reset the results (labels kept),
// complete the heights, run the rating point, apply the table; repeat while
// NEXTACTION is not "EXIT", at most MAXSIZINGPASSES times. When the loop
// ended right after a step that changed coils (not after a Stop or a blocking
// message), one more pass of the rating point runs without a table, so that
// the labels describe the final design.
TRatingLoopEnd RATINGSIZINGLOOP(TModel &M, const TRatingLoopCalls &CALLS,
                                const TSizingSteps &STEPS = RealSizingSteps());

}  // namespace tw
