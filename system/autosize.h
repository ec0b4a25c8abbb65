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

}  // namespace tw
