// One operating case of a project calculated alone, headless, with a time
// limit: what it cost (time, balance cycles, single-coil solves), whether it
// kept results, and what the invariants and the user's messages say.
#pragma once

#include <string>
#include <vector>

#include "engine/model.h"
#include "system/controller.h"

namespace tw::reference {

struct TCaseProbe {
    std::string Case;
    double Seconds = 0.0;
    int64_t Cycles = 0;
    int64_t Solves = 0;
    bool TimedOut = false;     // stopped at the time limit
    bool Calculated = false;   // the case's own lists hold results
    bool Expected = false;     // the project gives the case something to calculate
    bool Thrown = false;       // the run ended in an exception
    std::vector<std::string> Messages;
    std::vector<std::string> Findings;  // invariants broken by the kept results
};

// The name of a case box as the probe prints it.
std::string CaseBoxName(TCaseBox BOX);
// Every case box in the order of the calculation run.
std::vector<TCaseBox> AllCaseBoxes();

// The project given as the text of a project file, only BOX ticked (the
// summer case too for the cold feed, whose supply-only question needs it,
// unless ALONE), calculated; a run over LIMIT seconds is stopped.
TCaseProbe ProbeCase(const std::string &PROJECTTEXT, TCaseBox BOX, double LIMIT, bool ALONE = false);

// A ticked case that should have given results or a message but gave
// neither.
bool Silent(const TCaseProbe &P);

// The kinds of failure of a probe: "timeout", "exception", "silent",
// "balance", "designations", "outlets", "finite", "efficiency"; empty when
// it passed.
std::vector<std::string> FailureKinds(const TCaseProbe &P);

// The invariants every case of a calculated model must meet: results with
// designations on every coil, the loop balance, outlets between inlets,
// finite values; or no results. ONLY given: the lists of that case alone.
std::vector<std::string> CaseFindings(const TModel &M, const std::string *ONLY = nullptr);

}  // namespace tw::reference
