// One operating case of a project calculated alone, headless, with a time
// limit: what it cost (time, balance cycles, single-coil solves), whether it
// kept results, and what the invariants and the user's messages say.
#pragma once

#include <string>
#include <vector>

#include "engine/model.h"
#include "system/controller.h"
#include "tests/e2e/invariants.h"

namespace tw::reference {

struct TCaseProbe {
    std::string Case;
    double Seconds = 0.0;
    int64_t Cycles = 0;
    int64_t Solves = 0;
    bool TimedOut = false;     // stopped at the time limit
    bool Calculated = false;   // the case's own lists hold results
    bool Expected = false;     // the window offers the case
    bool Thrown = false;       // the run ended in an exception
    std::vector<std::string> Messages;
    std::vector<std::string> Questions;  // answered Yes
    std::vector<std::string> Findings;   // invariants broken by the kept results
};

// The name of a case box as the probe prints it.
std::string CaseBoxName(TCaseBox BOX);
// Every case box in the order of the calculation run.
std::vector<TCaseBox> AllCaseBoxes();

// The project given as the text of a project file, only BOX ticked (the
// summer case too for the cold feed, whose supply-only question needs it,
// unless ALONE), calculated; a run over LIMIT seconds is stopped.
TCaseProbe ProbeCase(const std::string &PROJECTTEXT, TCaseBox BOX, double LIMIT, bool ALONE = false);

// The cases TICKED calculated in one run, each checked as in its probe;
// named "together" unless it is one case (the cold feed with or without the
// summer case), whose probe it then is.
TCaseProbe ProbeCases(const std::string &PROJECTTEXT, const std::vector<TCaseBox> &TICKED, double LIMIT);

// The cases the project's coil data make available, as the main window
// enables its check boxes (the winter supply-only case with the winter heat
// feed).
std::vector<TCaseBox> AvailableCases(const std::string &PROJECTTEXT);

// The case boxes the window enables from M's coil data (CHECKCALCMODES;
// the winter supply-only case with the winter heat feed).
std::vector<TCaseBox> OfferedBoxes(const TModel &M);

// The line by which the run tells that the case of BOX keeps no results.
std::string NoResultsLine(TCaseBox BOX);

// Every ticked case the window offers keeps results or says, among the
// MESSAGES of its run, that it keeps none (or the run says that it
// calculated no case); a finding for each that does neither.
std::vector<std::string> UnsaidFindings(const TModel &M, const std::vector<TCaseBox> &OFFERED,
                                        const std::vector<TCaseBox> &TICKED,
                                        const std::vector<std::string> &MESSAGES);

// A ticked case the window offers that gave neither results nor a message.
bool Silent(const TCaseProbe &P);

// The kinds of failure of a probe: "timeout", "exception", "silent",
// "unsaid", "feed leftovers", "balance", "designations", "outlets",
// "finite", "efficiency"; empty when it passed.
std::vector<std::string> FailureKinds(const TCaseProbe &P);

// The invariants every case of a calculated model must meet: results with
// designations on every coil, the loop balance, its powers closed, every
// row section one physical state, outlets between inlets, finite values; or
// no results. ONLY given: the lists of that case alone.
std::vector<std::string> CaseFindings(const TModel &M, const std::string *ONLY = nullptr);
// The same for the lists of one case.
std::vector<std::string> CaseListFindings(const TModel &M, const TCaseLists &C);

// The labels of one Calculate of the project given as text, the slider at
// SLIDER, with the cases BOXES ticked (every case when empty).
struct TLabelRun {
    std::string WEN308, WErP, WWinter, WSommer, LbHClass;
    std::vector<std::string> Messages;
    double Seconds = 0.0;
    int64_t Solves = 0, Cycles = 0;
    bool TimedOut = false;
};
// MARCH: the row blocks marched one by one, without the joint chain solve.
TLabelRun RunLabels(const std::string &TEXT, int32_t SLIDER, double LIMIT,
                    const std::vector<TCaseBox> &BOXES = {}, bool MARCH = false);

// The label of the case behind BOX (EN 308, ErP, winter or summer) is the
// same, within 0.2 point, with the row blocks solved jointly and marched one
// by one, where both give one: a finding when not. Nothing for the cases
// without a label. (The march is the fallback of a coil the joint solve
// cannot close; the seed sweep and the fault projects ask for this.)
std::vector<std::string> MarchFindings(const std::string &TEXT, TCaseBox BOX, double LIMIT);

// One Calculate of the project given as text with every case the window
// offers ticked and the EN 308 efficiency target TARGET %: the labels, the
// rows of every coil as sized, whether a message speaks of the target.
struct TSizingRun : TLabelRun {
    std::string Rows;        // "supply rows / exhaust rows", each coil's NUMROWS
    bool Explained = false;  // a message names the target
};
TSizingRun RunSizing(const std::string &TEXT, int TARGET, double LIMIT);

// A rating point's label at slider positions 1 and 6 agrees within 0.2
// point; a finding when not.
std::vector<std::string> SliderFindings(const std::string &TEXT, TCaseBox BOX, double LIMIT);

}  // namespace tw::reference
