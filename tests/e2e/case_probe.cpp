/*
 * Runs a project without its window, with chosen case boxes ticked, and turns what the run leaves
 * behind into lines of findings. ProbeCases does the main work: it opens the text, sets the ticks,
 * calculates under a time limit enforced from the host's poll hook, and then checks results,
 * labels, leftovers and messages. RunLabels and RunSizing are lighter runs that share
 * CalculateTimed; SliderFindings and MarchFindings compare the labels of two such runs. Boxes and
 * case lists are tied together by the lists' names, and FailureKinds sorts findings by their
 * wording, so a changed name or text has to be changed on both sides.
 */
#include "tests/e2e/case_probe.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/calcmodes.h"
#include "project/kvsfile.h"
#include "text/lang.h"
#include "text/placeholders.h"
#include "tests/e2e/headless_run.h"
#include "tests/e2e/invariants.h"

namespace tw::reference {

// The name begins findings and becomes part of a saved project's file name, so it has to stay
// usable as both.
std::string CaseBoxName(TCaseBox BOX)
{
    switch (BOX) {
    case TCaseBox::CbCl308: return "EN308";
    case TCaseBox::CbClErP: return "ErP";
    case TCaseBox::CbClWinter: return "winter";
    case TCaseBox::CbClWinterEP: return "winter-feed";
    case TCaseBox::CbClWinterEPZlOnly: return "winter-feed-supply";
    case TCaseBox::CbClSommer: return "summer";
    case TCaseBox::CbClSommerEP: return "summer-feed";
    case TCaseBox::CbClSommerDrying: return "drying";
    }
    return "?";
}

std::vector<TCaseBox> AllCaseBoxes()
{
    return {TCaseBox::CbCl308,      TCaseBox::CbClErP,            TCaseBox::CbClWinter,
            TCaseBox::CbClWinterEP, TCaseBox::CbClWinterEPZlOnly, TCaseBox::CbClSommer,
            TCaseBox::CbClSommerEP, TCaseBox::CbClSommerDrying};
}

namespace {

// The lists of the case behind BOX ("" for the rating points, which show
// labels).
std::string CaseList(TCaseBox BOX)
{
    // These texts must equal the names that AllCaseLists gives its entries, since they are
    // compared as strings; a name that differs would make its case look as if it kept nothing.
    switch (BOX) {
    case TCaseBox::CbCl308:
    case TCaseBox::CbClErP: return "";
    case TCaseBox::CbClWinter: return "winter";
    case TCaseBox::CbClWinterEP: return "winter heat feed";
    case TCaseBox::CbClWinterEPZlOnly: return "winter heat feed supply only";
    case TCaseBox::CbClSommer: return "summer";
    case TCaseBox::CbClSommerEP: return "summer cold feed";
    case TCaseBox::CbClSommerDrying: return "summer drying";
    }
    return "";
}

// Whether the case of BOX kept results: a rating point its label, the others
// their lists.
bool CaseKept(const TModel &M, TCaseBox BOX)
{
    // Both rating points fill the winter lists, so those cannot tell which of the two was
    // calculated; only the point's own label can.
    if (BOX == TCaseBox::CbCl308)
        return !M.FStartUp.WEN308.empty();
    if (BOX == TCaseBox::CbClErP)
        return !M.FStartUp.WErP.empty();
    for (const TCaseLists &c : AllCaseLists(M))
        if (c.Name == CaseList(BOX))
            return CaseCalculated(M, c);
    return false;
}

// The name the messages give the case of BOX.
LangKey CaseNameKey(TCaseBox BOX)
{
    // NoResultsLine puts this name into the sentence that is searched for in the messages, so the
    // key must be the one the program itself uses for the case.
    switch (BOX) {
    case TCaseBox::CbCl308: return LangKey::ClMode308;
    case TCaseBox::CbClErP: return LangKey::ClModeErP;
    case TCaseBox::CbClWinter: return LangKey::Winterdaten;
    case TCaseBox::CbClWinterEP: return LangKey::WinterdatenMitEnergie;
    case TCaseBox::CbClWinterEPZlOnly: return LangKey::DWinterEPwoAbluft;
    case TCaseBox::CbClSommer: return LangKey::Sommerdaten;
    case TCaseBox::CbClSommerEP: return LangKey::SommerdatenMitEnergie;
    case TCaseBox::CbClSommerDrying: return LangKey::SommerdatenNacherhitzer;
    }
    return LangKey::Winterdaten;
}

}  // namespace

std::vector<TCaseBox> OfferedBoxes(const TModel &M)
{
    const DATAFORCALC a = CHECKCALCMODES(M);
    std::vector<TCaseBox> out;
    // WINTEREP stands twice because the heat feed and its supply-only variant are offered under
    // the same condition. The result keeps the order of this table, which is that of AllCaseBoxes.
    const std::pair<bool, TCaseBox> boxes[] = {
        {a.EN308, TCaseBox::CbCl308},          {a.ERP, TCaseBox::CbClErP},
        {a.WINTER, TCaseBox::CbClWinter},      {a.WINTEREP, TCaseBox::CbClWinterEP},
        {a.WINTEREP, TCaseBox::CbClWinterEPZlOnly}, {a.SOMMER, TCaseBox::CbClSommer},
        {a.SOMMEREP, TCaseBox::CbClSommerEP},  {a.SOMMERDRY, TCaseBox::CbClSommerDrying}};
    for (const auto &[on, box] : boxes)
        if (on)
            out.push_back(box);
    return out;
}

// The sentence is built in the language set at the time of the call, so it matches the messages of
// a run only if both used the same language.
std::string NoResultsLine(TCaseBox BOX)
{
    return fillPlaceholder(FLang().text(LangKey::KeineErgebnisse), placeholder::Case,
                           FLang().text(CaseNameKey(BOX)));
}

// Reports a box only if it was ticked and offered, kept no results, and its own sentence is
// missing from the messages. A box that was ticked but not offered is passed over.
std::vector<std::string> UnsaidFindings(const TModel &M, const std::vector<TCaseBox> &OFFERED,
                                        const std::vector<TCaseBox> &TICKED,
                                        const std::vector<std::string> &MESSAGES)
{
    std::vector<std::string> out;
    // Searches inside each message, because one message may hold several lines.
    const auto said = [&](const std::string &line) {
        return std::any_of(MESSAGES.begin(), MESSAGES.end(),
                           [&](const std::string &m) { return m.find(line) != std::string::npos; });
    };
    // A set-up that blocks the run says so for every case.
    if (said(FLang().text(LangKey::KeinFallBerechnet)))
        return out;
    for (TCaseBox b : TICKED) {
        if (std::find(OFFERED.begin(), OFFERED.end(), b) == OFFERED.end() || CaseKept(M, b))
            continue;
        if (!said(NoResultsLine(b)))
            out.push_back(CaseBoxName(b) + ": ticked and offered, keeps no results and does not say so");
    }
    return out;
}

// Here a message of whatever content is enough to count as an answer; UnsaidFindings is stricter
// and wants the case's own sentence. ProbeCases sets Expected only for a probe of one case, so a
// probe of several is not called silent by this test.
bool Silent(const TCaseProbe &P)
{
    return P.Expected && !P.Calculated && !P.TimedOut && P.Messages.empty();
}

// Reduces a probe to short kinds of failure, each listed once however many findings fall under it.
// The flags of the probe come first, then the findings by their wording.
std::vector<std::string> FailureKinds(const TCaseProbe &P)
{
    std::vector<std::string> kinds;
    const auto add = [&](const std::string &k) {
        if (std::find(kinds.begin(), kinds.end(), k) == kinds.end())
            kinds.push_back(k);
    };
    if (P.TimedOut)
        add("timeout");
    if (P.Thrown)
        add("exception");
    if (Silent(P))
        add("silent");
    const auto has = [](const std::string &f, const char *what) { return f.find(what) != std::string::npos; };
    // The first match wins, so the order matters. "ErP label 70 % at slider 1, 71 % at slider 6"
    // also contains "label" and would become "leftovers" if that test came before "at slider"; the
    // same holds for "marched". A finding that matches nothing ends up as "finite".
    for (const std::string &f : P.Findings) {
        if (has(f, "does not say so"))
            add("unsaid");
        else if (has(f, "kept without results"))
            add("feed leftovers");
        else if (has(f, "frozen medium kept"))
            add("frozen medium kept");
        else if (has(f, "below its coldest medium"))
            add("fins below medium");
        else if (has(f, "beyond its medium inlet"))
            add("air beyond medium");
        else if (has(f, "marched"))
            add("joint against marched");
        else if (has(f, "heat from the air"))
            add("balance");
        else if (has(f, "powers open") || has(f, "against its feed"))
            add("powers");
        else if (has(f, "power against its air heat"))
            add("section air heat");
        else if (has(f, "power against its medium heat"))
            add("section medium heat");
        else if (has(f, "at slider"))
            add("slider");
        else if (has(f, "results in a case") || has(f, "label"))
            add("leftovers");
        else if (has(f, "designation"))
            add("designations");
        else if (has(f, "outside air inlet"))
            add("outlets");
        else if (f.rfind("EFF", 0) == 0 || f.rfind("W", 0) == 0)
            add("efficiency");
        else
            add("finite");
    }
    return kinds;
}

// A null ONLY checks the lists of all cases, otherwise just the one of that name. The first two
// checks look at the whole model whatever ONLY says, so repeated calls for one model return their
// findings again.
std::vector<std::string> CaseFindings(const TModel &M, const std::string *ONLY)
{
    std::vector<std::string> out;
    const auto add = [&](std::vector<std::string> f) { out.insert(out.end(), f.begin(), f.end()); };
    add(CheckFinite(M));
    add(CheckEfficiencies(M));
    for (const TCaseLists &c : AllCaseLists(M)) {
        if (ONLY && c.Name != *ONLY)
            continue;
        add(CaseListFindings(M, c));
    }
    return out;
}

// The first two checks also apply to lists without results, where they look for leftovers. The
// others compare calculated values with each other and make sense only once the case was
// calculated.
std::vector<std::string> CaseListFindings(const TModel &M, const TCaseLists &C)
{
    std::vector<std::string> out;
    const auto add = [&](std::vector<std::string> f) { out.insert(out.end(), f.begin(), f.end()); };
    add(CheckOwnResults(M, C));
    add(CheckNoComputedFeed(M, C));
    if (!CaseCalculated(M, C))
        return out;
    if (!C.Label)
        add(CheckBalance(M, C));
    add(CheckPowersClosed(M, C, POWERBALANCE));
    add(CheckSectionHeat(M, C, POWERBALANCE));
    add(CheckOutletsBetweenInlets(M, C));
    add(CheckAirWithinMedium(M, C));
    add(CheckMediumNotFrozen(M, C));
    add(CheckFinsAboveMedium(M, C));
    return out;
}

namespace {

// The case lists a ticked box may fill.
std::vector<std::string> ListsOf(TCaseBox BOX)
{
    // Wider than CaseList: a rating point works in the winter lists, and the winter and cold feed
    // cases may each fill a second list. UntickedLeftovers reports what it finds outside these, so
    // a case that starts to fill another list needs it added here.
    switch (BOX) {
    case TCaseBox::CbCl308:
    case TCaseBox::CbClErP: return {"winter"};
    case TCaseBox::CbClWinter: return {"winter", "freezing limit"};
    case TCaseBox::CbClWinterEP: return {"winter heat feed"};
    case TCaseBox::CbClWinterEPZlOnly: return {"winter heat feed supply only"};
    case TCaseBox::CbClSommer: return {"summer"};
    case TCaseBox::CbClSommerEP: return {"summer cold feed", "summer cold feed supply only"};
    case TCaseBox::CbClSommerDrying: return {"summer drying"};
    }
    return {};
}

// Lists of cases that were not ticked hold nothing: no case writes into
// another case's lists.
std::vector<std::string> UntickedLeftovers(const TModel &M, const std::vector<TCaseBox> &TICKED)
{
    std::vector<std::string> out;
    std::vector<std::string> filled;
    for (TCaseBox b : TICKED)
        for (const std::string &l : ListsOf(b))
            filled.push_back(l);
    // Works on a copy of each entry, because the name and label are changed for the checks while
    // the model's own coil lists are to be read as they are.
    for (TCaseLists c : AllCaseLists(M)) {
        if (std::find(filled.begin(), filled.end(), c.Name) != filled.end())
            continue;
        c.Name += " (not ticked)";
        static const std::string none;
        c.Label = &none;  // counts as without results, whatever its designations
        for (const std::string &f : CheckOwnResults(M, c))
            out.push_back(f);
        for (const std::string &f : CheckNoComputedFeed(M, c))
            out.push_back(f);
    }
    return out;
}

}  // namespace

// BOX has to come first: ProbeCases takes the front box as the case under test and recognises the
// pair of cold feed and summer only in this order. ALONE leaves the summer case out.
TCaseProbe ProbeCase(const std::string &TEXT, TCaseBox BOX, double LIMIT, bool ALONE)
{
    std::vector<TCaseBox> ticked{BOX};
    if (BOX == TCaseBox::CbClSommerEP && !ALONE)
        ticked.push_back(TCaseBox::CbClSommer);
    return ProbeCases(TEXT, ticked, LIMIT);
}

// An empty result means either that the text could not be read or that no case is offered.
std::vector<TCaseBox> AvailableCases(const std::string &TEXT)
{
    THeadlessRun run;
    if (!run.OpenText(TEXT))
        return {};
    return OfferedBoxes(run.M);
}

TCaseProbe ProbeCases(const std::string &TEXT, const std::vector<TCaseBox> &TICKED, double LIMIT)
{
    TCaseProbe p;
    // One case (the cold feed with or without the summer case it asks
    // about): that case's name and its own checks; else every ticked case.
    const TCaseBox BOX = TICKED.empty() ? TCaseBox::CbCl308 : TICKED.front();
    // With an empty TICKED this is false, so the box chosen above as a stopgap is not used as a
    // case and the probe is called "together".
    const bool one = TICKED.size() == 1 || (TICKED.size() == 2 && BOX == TCaseBox::CbClSommerEP &&
                                            TICKED[1] == TCaseBox::CbClSommer);
    p.Case = one ? CaseBoxName(BOX) : "together";
    THeadlessRun run;
    std::string error;
    if (!run.OpenText(TEXT, &error)) {
        p.Messages.push_back("not read: " + error);
        return p;
    }
    const auto ticks = [&](TCaseBox b) { return std::find(TICKED.begin(), TICKED.end(), b) != TICKED.end(); };
    // Sets all the boxes, not just the ticked ones, so that ticks stored in the project cannot
    // start further cases.
    for (TCaseBox b : AllCaseBoxes())
        SetCaseFlag(run.M, b, ticks(b));
    // Taken before the calculation, so that what was offered does not depend on what the run
    // changes in the model.
    const std::vector<TCaseBox> offered = OfferedBoxes(run.M);
    // TARNWELL_PROBE_MARCH set: the row blocks marched one by one.
    run.M.ROWBLOCKCHAIN = std::getenv("TARNWELL_PROBE_MARCH") == nullptr;
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    // TARNWELL_PROBE_TRACE set: every change of the progress line with its
    // time, to see where a run spends it.
    const bool trace = std::getenv("TARNWELL_PROBE_TRACE") != nullptr;
    std::string shown;
    run.Host.OnPoll = [&] {
        if (trace && run.M.FStartUp.PrMess != shown) {
            shown = run.M.FStartUp.PrMess;
            std::fprintf(stderr, "%8.3f %.160s\n",
                         std::chrono::duration<double>(clock::now() - start).count(), shown.c_str());
        }
        // The flag is set before the nested Calculate, so that polls arriving during that call do
        // not click again. The time is looked at only when the host polls, so a run can last
        // somewhat longer than LIMIT.
        if (!p.TimedOut && std::chrono::duration<double>(clock::now() - start).count() > LIMIT) {
            p.TimedOut = true;
            run.Calculate();  // the second click: Stop
        }
    };
    // Cleared here so that Cycles and Solves count this calculation alone.
    run.M.COUNTERS = {};
    try {
        run.Calculate();
    } catch (const std::exception &e) {
        p.Thrown = true;
        p.Messages.push_back(std::string("exception: ") + e.what());
    }
    p.Seconds = std::chrono::duration<double>(clock::now() - start).count();
    if (trace)
        for (const TCaseLists &c : AllCaseLists(run.M))
            for (int side = 0; side < 2; ++side) {
                // A case may have no list for one side; the null pointer then ends the loop below
                // at once. Coils are numbered from 1.
                const TCoilList *l = side == 0 ? c.ZL : c.AL;
                for (int n = 1; l && n <= (side == 0 ? run.M.NUMCOILSZL : run.M.NUMCOILSAL); ++n)
                    if ((*l)[n].FEHLER != 0)
                        std::fprintf(stderr, "%s %s %d: error %d %s\n", c.Name.c_str(),
                                     side == 0 ? "supply" : "exhaust", n, (*l)[n].FEHLER,
                                     (*l)[n].FEHLERTEXT.c_str());
            }
    // TARNWELL_PROBE_SAVE=PREFIX: the calculated project goes to
    // PREFIX.CASE.KVS, to compare results between builds.
    if (const char *save = std::getenv("TARNWELL_PROBE_SAVE")) {
        // Opened as binary so that the line ends are written as BuildProjectText made them. With
        // the prefix "a" the winter case goes to "a.winter.KVS".
        std::ofstream out(std::string(save) + "." + p.Case + ".KVS", std::ios::binary);
        out << BuildProjectText(run.M, 0.0);
    }
    if (trace)
        for (const TCaseLists &c : AllCaseLists(run.M)) {
            if (!CaseCalculated(run.M, c))
                continue;
            for (int side = 0; side < 2; ++side) {
                const TCoilList *l = side == 0 ? c.ZL : c.AL;
                for (int n = 1; l && n <= (side == 0 ? run.M.NUMCOILSZL : run.M.NUMCOILSAL); ++n) {
                    const TEingabeDaten &e = (*l)[n];
                    std::fprintf(stderr, "%s %s %d: %g m3/h, medium %g m3/h, rows %g split %d\n", c.Name.c_str(),
                                 side == 0 ? "supply" : "exhaust", n, e.AIRVOLUME, e.QMEDIUM, e.NUMROWS,
                                 e.NUMSPLITROW);
                    // These tables let one loop reach the numbered fields: first index the
                    // section, second 0 for the inlet and 1 for the outlet.
                    const double *air[3][2] = {{&e.AIRTON1, &e.AIRTOFF1}, {&e.AIRTON2, &e.AIRTOFF2},
                                               {&e.AIRTON3, &e.AIRTOFF3}};
                    const double *hum[3][2] = {{&e.AIRFON1, &e.AIRFOFF1}, {&e.AIRFON2, &e.AIRFOFF2},
                                               {&e.AIRFON3, &e.AIRFOFF3}};
                    const double *med[3][2] = {{&e.MEDON1, &e.MEDOFF1}, {&e.MEDON2, &e.MEDOFF2},
                                               {&e.MEDON3, &e.MEDOFF3}};
                    const double pwr[3] = {e.PWR1, e.PWR2, e.PWR3};
                    // The clamp keeps the index inside the three-row tables and prints one section
                    // even where NUMSPLITROW is 0.
                    for (int s = 0; s < std::clamp(e.NUMSPLITROW, 1, 3); ++s)
                        std::fprintf(stderr, "    section %d: air %.3f %% %.2f -> %.3f %% %.2f, medium %.3f -> %.3f, %.3f kW\n",
                                     s + 1, *air[s][0], *hum[s][0], *air[s][1], *hum[s][1], *med[s][0], *med[s][1], pwr[s]);
                }
            }
        }
    if (trace)
        std::fprintf(stderr, "efficiencies: winter %g summer %g EN308 %g ErP %g\n", run.M.EFFWINTER,
                     run.M.EFFSOMMER, run.M.EFF525, run.M.EFFERP);
    p.Cycles = run.M.COUNTERS.BALANCECYCLES;
    p.Solves = run.M.COUNTERS.COILSOLVES;
    p.Messages = run.Host.Messages;
    p.Questions = run.Host.Questions;
    // Drops repeats, since CaseFindings returns the findings about the whole model once for each
    // box it is called for.
    const auto add = [&](const std::vector<std::string> &f) {
        for (const std::string &x : f)
            if (std::find(p.Findings.begin(), p.Findings.end(), x) == p.Findings.end())
                p.Findings.push_back(x);
    };
    // For the cold feed with the summer case beside it, only the cold feed's lists are checked
    // here; the summer case is there just to be calculated.
    for (TCaseBox b : one ? std::vector<TCaseBox>{BOX} : TICKED) {
        const std::string list = CaseList(b);
        // A rating point's lists are the master lists (list "" names none).
        add(CaseFindings(run.M, &list));
        // The cold feed that fails asks for its supply-only variant, which
        // the host answers with Yes: its results are checked with it.
        if (b == TCaseBox::CbClSommerEP) {
            const std::string only = "summer cold feed supply only";
            add(CaseFindings(run.M, &only));
        }
    }
    add(CheckLabels(run.M));
    add(UntickedLeftovers(run.M, TICKED));
    // A run that was stopped or broke off had no chance to explain all its cases, so a missing
    // sentence proves nothing there.
    if (!p.TimedOut && !p.Thrown)
        add(UnsaidFindings(run.M, offered, TICKED, p.Messages));
    if (!one)
        return p;  // each case's own results and messages: its probe alone
    // A case is expected to calculate, or to say why not, when the window
    // offers it.
    p.Expected = std::find(offered.begin(), offered.end(), BOX) != offered.end();
    const std::string list = CaseList(BOX);
    const bool rating = list.empty();
    if (rating) {
        const std::string &label = BOX == TCaseBox::CbCl308 ? run.M.FStartUp.WEN308 : run.M.FStartUp.WErP;
        p.Calculated = !label.empty();
    }
    // For a rating point the name is empty and matches no entry, so the value taken from its label
    // stands.
    for (const TCaseLists &c : AllCaseLists(run.M))
        if (c.Name == list)
            p.Calculated = CaseCalculated(run.M, c);
    if (rating)
        add(CaseListFindings(run.M, RatingCaseLists(run.M, BOX == TCaseBox::CbClErP)));
    // Calculates the project up to two more times, each with its own LIMIT, so a rating point's
    // probe can take about three times as long as the limit suggests.
    if (rating && p.Calculated && !p.TimedOut)
        add(SliderFindings(TEXT, BOX, LIMIT));
    return p;
}

std::vector<std::string> SliderFindings(const std::string &TEXT, TCaseBox BOX, double LIMIT)
{
    std::vector<std::string> out;
    double at[2] = {0.0, 0.0};
    const int32_t positions[2] = {1, 6};
    for (int i = 0; i < 2; ++i) {
        const TLabelRun r = RunLabels(TEXT, positions[i], LIMIT, {BOX});
        const std::string &label = BOX == TCaseBox::CbCl308 ? r.WEN308 : r.WErP;
        if (label.empty())
            return out;  // no label at that position: the case says why there
        // Reads the number at the start of the label and stops at the text behind it.
        at[i] = std::strtod(label.c_str(), nullptr);
    }
    // Written as a negated "<=" so that a label that is not a number is reported too. The 1e-9
    // absorbs rounding: 68.4 against 68.2 may come out a hair above 0.2 and still passes, while
    // 68.5 is reported.
    if (!(std::fabs(at[0] - at[1]) <= 0.2 + 1e-9)) {
        std::ostringstream s;
        s << CaseBoxName(BOX) << " label " << at[0] << " % at slider 1, " << at[1] << " % at slider 6";
        out.push_back(s.str());
    }
    return out;
}

namespace {

// The label a case box shows its result in; null for the cases without one.
const std::string *CaseLabel(const TLabelRun &R, TCaseBox BOX)
{
    // The pointer leads into R and is good only as long as R lives.
    switch (BOX) {
    case TCaseBox::CbCl308: return &R.WEN308;
    case TCaseBox::CbClErP: return &R.WErP;
    case TCaseBox::CbClWinter: return &R.WWinter;
    case TCaseBox::CbClSommer: return &R.WSommer;
    default: return nullptr;
    }
}

}  // namespace

// Calculates the case twice with the same slider, once with the row blocks solved jointly and once
// marched one by one, and compares the two labels. Boxes without a label have nothing to compare
// and return no findings.
std::vector<std::string> MarchFindings(const std::string &TEXT, TCaseBox BOX, double LIMIT)
{
    std::vector<std::string> out;
    // The temporary is only asked whether the box has a label at all; the pointer into it is not
    // kept.
    if (!CaseLabel(TLabelRun{}, BOX))
        return out;
    THeadlessRun opened;
    if (!opened.OpenText(TEXT))
        return out;
    const int32_t slider = opened.M.FStartUp.SlRechTol;  // as the project keeps it
    const TLabelRun joint = RunLabels(TEXT, slider, LIMIT, {BOX});
    const TLabelRun marched = RunLabels(TEXT, slider, LIMIT, {BOX}, true);
    // A run cut short by the limit says nothing about how well the two ways agree.
    if (joint.TimedOut || marched.TimedOut)
        return out;
    // The march is the fallback of a joint solve that fails: where it finds
    // no balance, the case says so.
    const std::string &a = *CaseLabel(joint, BOX), &b = *CaseLabel(marched, BOX);
    if (a.empty() || b.empty())
        return out;
    const double x = std::strtod(a.c_str(), nullptr), y = std::strtod(b.c_str(), nullptr);
    // Same tolerance as in SliderFindings: 70.1 against 70.3 passes, 70.1 against 70.4 is
    // reported.
    if (!(std::fabs(x - y) <= 0.2 + 1e-9))
        out.push_back(CaseBoxName(BOX) + " label \"" + a + "\" solved jointly, \"" + b + "\" marched");
    return out;
}

namespace {

// One Calculate of a run, stopped after LIMIT seconds; its labels, messages,
// time and work into r.
void CalculateTimed(THeadlessRun &run, double LIMIT, TLabelRun &r)
{
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    bool stopped = false;
    // The hook refers to local variables and stays set on the host after the return, so a caller
    // that wants to calculate the same run again must give it a new hook first.
    run.Host.OnPoll = [&] {
        if (!stopped && std::chrono::duration<double>(clock::now() - start).count() > LIMIT) {
            stopped = true;
            run.Calculate();
        }
    };
    run.M.COUNTERS = {};
    // Exceptions are not caught here but pass to the caller, unlike in ProbeCases; r then keeps
    // what it held before.
    run.Calculate();
    r.Seconds = std::chrono::duration<double>(clock::now() - start).count();
    r.Solves = run.M.COUNTERS.COILSOLVES;
    r.Cycles = run.M.COUNTERS.BALANCECYCLES;
    r.WEN308 = run.M.FStartUp.WEN308;
    r.WErP = run.M.FStartUp.WErP;
    r.WWinter = run.M.FStartUp.WWinter;
    r.WSommer = run.M.FStartUp.WSommer;
    r.LbHClass = run.M.FStartUp.LbHClass;
    r.Messages = run.Host.Messages;
    r.TimedOut = stopped;
}

}  // namespace

// Ticks the cases the project offers, asks for TARGET percent and returns the row counts the run
// arrives at, with its labels and messages. A text that cannot be read gives back an untouched
// result.
TSizingRun RunSizing(const std::string &TEXT, int TARGET, double LIMIT)
{
    TSizingRun r;
    THeadlessRun run;
    if (!run.OpenText(TEXT))
        return r;
    // AvailableCases opens the text in a run of its own, so this model is not involved in finding
    // out what is offered.
    const std::vector<TCaseBox> offered = AvailableCases(TEXT);
    for (TCaseBox b : AllCaseBoxes())
        SetCaseFlag(run.M, b, std::find(offered.begin(), offered.end(), b) != offered.end());
    // The inputs for the sizing: the two radio buttons are set as a pair, one off and one on, and
    // the target goes in as text, as typed into a field.
    run.M.FStartUp.CheckBox1 = true;
    run.M.FStartUp.RadioButton5 = false;
    run.M.FStartUp.RadioButton6 = true;
    run.M.FStartUp.Edit9 = std::to_string(TARGET);
    CalculateTimed(run, LIMIT, r);
    const auto rows = [&](const TCoilList &L, int count) {
        std::string t;
        for (int n = 1; n <= count; ++n)
            t += (n > 1 ? "," : "") + std::to_string(static_cast<int>(L[n].NUMROWS));
        return t;
    };
    // Supply coils before the slash, exhaust coils after it: "8,8/6" is two supply coils of 8 rows
    // and one exhaust coil of 6.
    r.Rows = rows(run.M.ZLEGARR, run.M.NUMCOILSZL) + "/" + rows(run.M.ALEGARR, run.M.NUMCOILSAL);
    // TARNWELL_PROBE_SAVE=PREFIX: the sized project goes to PREFIX.sized-TARGET.KVS.
    if (const char *save = std::getenv("TARNWELL_PROBE_SAVE")) {
        std::ofstream out(std::string(save) + ".sized-" + std::to_string(TARGET) + ".KVS", std::ios::binary);
        out << BuildProjectText(run.M, 0.0);
    }
    // The run counts as explained if at least one message names the target, for example "75 %" for
    // a TARGET of 75.
    const std::string target = std::to_string(TARGET) + " %";
    for (const std::string &m : r.Messages)
        r.Explained = r.Explained || m.find(target) != std::string::npos;
    return r;
}

// Opens the project afresh for each call, so runs that are compared with each other share no
// state. MARCH switches the joint solving of the row blocks off.
TLabelRun RunLabels(const std::string &TEXT, int32_t SLIDER, double LIMIT, const std::vector<TCaseBox> &BOXES,
                    bool MARCH)
{
    TLabelRun r;
    THeadlessRun run;
    if (!run.OpenText(TEXT))
        return r;
    run.M.ROWBLOCKCHAIN = !MARCH;
    // An empty BOXES leaves the ticks as the project stores them; otherwise boxes that are not
    // listed are switched off.
    if (!BOXES.empty())
        for (TCaseBox b : AllCaseBoxes())
            SetCaseFlag(run.M, b, std::find(BOXES.begin(), BOXES.end(), b) != BOXES.end());
    // Has to follow OpenText, because the project brings its own slider position with it.
    run.M.FStartUp.SlRechTol = SLIDER;
    CalculateTimed(run, LIMIT, r);
    return r;
}

}  // namespace tw::reference
