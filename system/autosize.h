// Automatic sizing towards an efficiency target: the decision table that
// turns the action code a rating point (or a whole run) left in NEXTACTION
// into a sizing step on the master lists.
//
// The loops that apply the table (the rating-point loop of a run and the
// Calculate handler's loop) live with the run; they end when NEXTACTION is
// "EXIT", when a decision changed no coil, and at their pass bound.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/model.h"
#include "engine/setup.h"

namespace tw {

// Where the table is applied: after every pass of the target rating point
// inside a run, or after every complete run in the Calculate handler.
enum class TSizingForm { RatingPoint, Calculate };

// The sizing steps and the set-up the table calls. Tests script them.
struct TSizingSteps {
    std::function<TEingabeDaten(const TEingabeDaten &)> AddRows;   // two rows more
    std::function<TEingabeDaten(const TEingabeDaten &)> LessRows;  // two rows fewer
    // One fin-spacing step "UP" or "DN"; NUMZL or NUMAL names the coil.
    std::function<TEingabeDaten(TModel &, const TEingabeDaten &, int32_t NUMZL, int32_t NUMAL,
                                const std::string &DIRECTION)>
        FinSpace;
    // The calculation set-up.
    std::function<TSetupResult(TModel &)> SetUp;
};

// ADDMOREROWS, LESSROWS, MODFINSPACE and CALCKVBASICS.
const TSizingSteps &RealSizingSteps();

struct TSizingDecision {
    bool Changed = false;  // some coil's rows, split or fin spacing changed
    // The outcome of the set-up re-run of the rating-point form. A blocking
    // one ("ErrVoldiff", "ErrVolFix", "ImpVDI") ends the loop: the run shows
    // it once and calculates no further case.
    TSetupResult SETUP;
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

// The two forms as the calculation run binds them: the table with the
// program's own steps. The rating-point form returns the outcome of its
// set-up re-run (none when it made none).
TSetupResult RATINGSIZINGSTEP(TModel &M);
void CALCSIZINGSTEP(TModel &M);

// Deepest coil the sizing builds, in tube rows. Coils of run-around systems
// are built up to about 500 mm deep in one frame (20 rows of the 26 mm row
// pitch of the common 30 mm geometries); deeper ones do not fit an air-handling
// unit's coil section, and each further row pair costs more fan power than it
// recovers.
constexpr int MAXSIZINGROWS = 20;
// A row pair that raises the target rating point's efficiency by less than
// this (percentage points) ends the adding of rows.
constexpr double MINROWGAIN = 0.1;

// How the rating-point sizing loop ended.
enum class TSizingEnd {
    Done,      // the protocol ended (target met, or its steps ran out)
    MaxDepth,  // more rows were needed but a coil had MAXSIZINGROWS
    NoGain,    // the last row pair gained less than MINROWGAIN
    Blocked,   // the set-up refused the sized coils
    Stopped,   // Stop was pressed
    Unrated,   // a design could not be rated: the last rated one is kept, if any
};

// What the rating-point sizing loop runs.
struct TRatingSizing {
    // One pass of the target rating point (reset, heights, the rating point);
    // returns its message, not yet shown.
    std::function<std::string()> Pass;
    // Shows a pass's message (an empty one shows nothing).
    std::function<void(const std::string &)> Show;
    // The decision table in its rating-point form, set-up re-run included.
    std::function<TSetupResult(TModel &)> Step;
    // The calculation set-up.
    std::function<TSetupResult(TModel &)> SetUp;
};

struct TRatingSizingResult {
    TSizingEnd END = TSizingEnd::Done;
    int PASSES = 0;        // rating-point passes, the last rating included
    TSetupResult SETUP;    // the blocking set-up outcome (END Blocked)
    std::string MESSAGE;   // why the target is out of reach, or empty
};

// The sizing loop of a run: passes of the target rating point (EN 308 when
// ONEN308, else ErP) and decisions until the protocol ends, a coil reaches
// MAXSIZINGROWS or a row pair gains too little, a step's design cannot be
// rated, or PASSLIMIT passes ran. Equal coils on a side are computed once per
// cycle. The design kept is the one the protocol ended on unless that misses
// the target while an earlier one met it (then the met one with the least
// efficiency), or cannot be rated while an earlier one could (then the last
// rated one, and the target message names why the step's design was not
// rated); unless its last pass rated it in full, it is rated once more
// without the target, so its efficiency, class and results are those of a
// plain calculation. A design as entered that cannot be rated ends the loop
// with a message saying so.
TRatingSizingResult RATINGSIZINGLOOP(TModel &M, bool ONEN308, const TRatingSizing &S, int PASSLIMIT);

}  // namespace tw
