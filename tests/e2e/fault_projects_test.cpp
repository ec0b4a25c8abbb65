// Valid projects that once ran away, kept unbalanced results, kept results of
// a failed case or ended without a word: each case named here now ends with
// results that pass the invariants (powers closed, every record one physical
// state), or with no results and a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/error_codes.h"
#include "engine/medium_side.h"
#include "engine/numtext.h"
#include "engine/reset.h"
#include "project/coiledit.h"
#include "project/coilform.h"
#include "project/kvsfile.h"
#include "system/run.h"
#include "system/winter.h"
#include "tests/e2e/case_probe.h"
#include "tests/e2e/headless_run.h"
#include "tests/e2e/invariants.h"
#include "tests/e2e/reference_projects.h"
#include "tests/e2e/sanitized.h"
#include "text/lang.h"
#include "text/placeholders.h"

namespace tw::reference {
namespace {

std::string Text(const std::string &file)
{
    std::ifstream in(ReferencePath(file), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FaultProjects, CasesBalanceOrSayWhy)
{
    struct Case {
        const char *file;
        TCaseBox box;
    };
    const Case cases[] = {
        // 1 supply coil against 5 exhaust coils of ten times its air: ran 50 s.
        {"slow-winter-unequal-air.KVS", TCaseBox::CbClWinter},
        // "Impossible ..." yet every coil kept a designation.
        {"coldfeed-impossible-kept.KVS", TCaseBox::CbClSommerEP},
        // No designation and no message.
        {"coldfeed-silent.KVS", TCaseBox::CbClSommerEP},
        // Results kept with the loop open by 12-15 %.
        {"heatfeed-open-balance.KVS", TCaseBox::CbClSommerEP},
        // Its heat feed left the loop warmer than the exhaust air.
        {"heatfeed-open-balance.KVS", TCaseBox::CbClWinterEP},
        {"drying-open-balance.KVS", TCaseBox::CbClSommerDrying},
        // A summer coil error kept the drivers' writes without designations.
        {"drying-open-balance.KVS", TCaseBox::CbClSommer},
        // The rating points' powers 1.5-6.8 % apart: the label moved with
        // the slider (the probe also rates at slider 1 and 6).
        {"rating-label-moves.KVS", TCaseBox::CbCl308},
        {"rating-label-moves.KVS", TCaseBox::CbClErP},
        // Drying kept a loop that took 10.39 kW from the exhaust air and
        // gave 3.83 kW to the supply air, records contradicting themselves.
        {"drying-powers-open.KVS", TCaseBox::CbClSommerDrying},
        {"drying-powers-open.KVS", TCaseBox::CbCl308},
        {"drying-powers-open.KVS", TCaseBox::CbClErP},
        // Failed at the cycle bound, yet the last cycle's results were kept.
        {"failed-rating-saved.KVS", TCaseBox::CbCl308},
        {"failed-rating-saved.KVS", TCaseBox::CbClErP},
        {"failed-rating-saved.KVS", TCaseBox::CbClWinter},
        // The cold feed wrote designations into the failed winter case's lists.
        {"failed-winter-stale.KVS", TCaseBox::CbClErP},
        {"failed-winter-stale.KVS", TCaseBox::CbClWinter},
        {"failed-winter-stale.KVS", TCaseBox::CbClSommerEP},
    };
    for (const Case &c : cases) {
        const TCaseProbe p = ProbeCase(Text(c.file), c.box, 60.0);
        SCOPED_TRACE(std::string(c.file) + " " + p.Case);
        EXPECT_TRUE(FailureKinds(p).empty());
        for (const std::string &f : p.Findings)
            ADD_FAILURE() << f;
        EXPECT_TRUE(p.Calculated || !p.Messages.empty());
    }
}

// The rating labels agree within 0.2 point at slider positions 1, 3 and 6:
// the points close their powers, not only their temperatures. (The rating
// points of failed-rating-saved find no balance at any position.)
TEST(FaultProjects, RatingLabelsDoNotMoveWithTheSlider)
{
    for (const char *file : {"rating-label-moves.KVS", "drying-powers-open.KVS", "failed-winter-stale.KVS",
                             "coldfeed-impossible-kept.KVS", "coldfeed-silent.KVS", "drying-open-balance.KVS",
                             "heatfeed-open-balance.KVS", "slow-winter-unequal-air.KVS",
                             "stuck-winter-few-circuits.KVS"}) {
        SCOPED_TRACE(file);
        std::vector<double> en308, erp;
        for (const int32_t slider : {1, 3, 6}) {
            const TLabelRun r = RunLabels(Text(file), slider, 60.0, {TCaseBox::CbCl308, TCaseBox::CbClErP});
            ASSERT_FALSE(r.WEN308.empty());
            ASSERT_FALSE(r.WErP.empty());
            en308.push_back(std::strtod(r.WEN308.c_str(), nullptr));
            erp.push_back(std::strtod(r.WErP.c_str(), nullptr));
        }
        for (const std::vector<double> *labels : {&en308, &erp}) {
            const auto [lo, hi] = std::minmax_element(labels->begin(), labels->end());
            EXPECT_LE(*hi - *lo, 0.2 + 1e-9) << labels->front() << " " << labels->back();
        }
    }
}

// Calculated with the cases ticked that met the fault, saved and read back: a
// case without results keeps none in the file either, nor any label.
// failed-winter-stale's winter case balances now (its exhaust coil's solver
// found no balance where the fins reach the air's dew point): its exhaust
// coil is made to fail there, so that the cold feed still follows a failed
// winter case.
TEST(FaultProjects, AFailedCaseLeavesNothingInTheSavedFile)
{
    struct Case {
        const char *file;
        std::vector<TCaseBox> ticked;
        std::vector<std::string> failed;  // the case lists that keep nothing
        bool failingCooler;               // the exhaust coils report no balance
    };
    const Case cases[] = {
        {"failed-rating-saved.KVS", {TCaseBox::CbCl308, TCaseBox::CbClErP, TCaseBox::CbClWinter}, {"winter"}, false},
        {"failed-winter-stale.KVS", {TCaseBox::CbClErP, TCaseBox::CbClWinter, TCaseBox::CbClSommerEP}, {"winter"},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        THeadlessRun run;
        ASSERT_TRUE(run.OpenText(Text(c.file)));
        for (TCaseBox b : AllCaseBoxes())
            SetCaseFlag(run.M, b, std::find(c.ticked.begin(), c.ticked.end(), b) != c.ticked.end());
        if (c.failingCooler)
            run.Cases().Winter = [](TModel &M, bool ISEFG) {
                TBalanceCoils coils = RealCoils();
                coils.Cooler = [](TModel &m, const TEingabeDaten &E, int32_t N, const std::string &T, double D,
                                  double A, TCoilData &R) {
                    RealCoils().Cooler(m, E, N, T, D, A, R);
                    R.FEHLER = COOLER_NOBALANCEDMEDIA;
                };
                return BERECHNENKVSYSTEMWINTER(M, ISEFG, coils);
            };
        run.Calculate();
        EXPECT_FALSE(run.Host.Messages.empty());
        THeadlessRun back;
        ASSERT_TRUE(back.OpenText(BuildProjectText(run.M, 0.0)));
        for (const TModel *m : {&run.M, &back.M}) {
            EXPECT_TRUE(m->FStartUp.WWinter.empty());
            for (const TCaseLists &l : AllCaseLists(*m)) {
                if (std::find(c.failed.begin(), c.failed.end(), l.Name) == c.failed.end())
                    continue;
                EXPECT_FALSE(CaseCalculated(*m, l));
                for (const std::string &f : CheckOwnResults(*m, l))
                    ADD_FAILURE() << f;
            }
            for (const std::string &f : CheckLabels(*m))
                ADD_FAILURE() << f;
        }
        // No rating either: no label, no class, no return temperature.
        if (std::string(c.file) == "failed-rating-saved.KVS")
            for (const TModel *m : {&run.M, &back.M}) {
                EXPECT_TRUE(m->FStartUp.WEN308.empty() && m->FStartUp.WErP.empty() && m->FStartUp.LbHClass.empty());
                EXPECT_EQ(m->RWT525EN, 0.0);
                EXPECT_EQ(m->RWT525ERP, 0.0);
            }
    }
}

// Every case the window offers for these designs, ticked alone: results
// that pass the invariants, or none and a message that names the case as
// keeping none (summer, its cold feed and drying were offered and skipped
// without a word; failed feeds kept their powers).
TEST(FaultProjects, EveryOfferedCaseCalculatesOrSaysWhy)
{
    for (const char *file : {"summer-skipped-silent.KVS", "failed-feed-keeps-power.KVS", "hospital-limit.KVS"}) {
        const std::vector<TCaseBox> offered = AvailableCases(Text(file));
        EXPECT_GE(offered.size(), 6u) << file;
        for (TCaseBox box : offered) {
            const TCaseProbe p = ProbeCase(Text(file), box, 60.0);
            SCOPED_TRACE(std::string(file) + " " + p.Case);
            EXPECT_TRUE(p.Expected);
            EXPECT_TRUE(FailureKinds(p).empty());
            for (const std::string &f : p.Findings)
                ADD_FAILURE() << f;
            EXPECT_TRUE(p.Calculated || !p.Messages.empty());
        }
    }
}

// A feed case that fails keeps neither the feed powers it found nor the
// primary flows it derived, in memory and in the saved file (29.35 and
// 36.76 kW of heat feed, 12.79 and 14.39 kW of cold feed stood there), and
// its message names the coils and what they miss.
TEST(FaultProjects, AFailedFeedCaseKeepsNoComputedFeedValue)
{
    struct Case {
        TCaseBox box;
        const char *list;
        LangKey reason;
    };
    const Case cases[] = {
        {TCaseBox::CbClWinterEP, "winter heat feed", LangKey::AddPwrOnZuTief},
        {TCaseBox::CbClSommerEP, "summer cold feed", LangKey::SommerEPNotOK},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list);
        THeadlessRun run;
        ASSERT_TRUE(run.OpenText(Text("failed-feed-keeps-power.KVS")));
        for (TCaseBox b : AllCaseBoxes())
            SetCaseFlag(run.M, b, b == c.box);
        run.Calculate();
        // One message: the reason first, the case keeping no results last.
        ASSERT_EQ(run.Host.Messages.size(), 1u);
        const std::string &said = run.Host.Messages[0];
        EXPECT_EQ(said.rfind(FLang().text(c.reason), 0), 0u) << said;
        const std::string line = NoResultsLine(c.box);
        EXPECT_EQ(said.substr(said.size() - std::min(said.size(), line.size())), line) << said;
        THeadlessRun back;
        ASSERT_TRUE(back.OpenText(BuildProjectText(run.M, 0.0)));
        for (const TModel *m : {&run.M, &back.M})
            for (const TCaseLists &l : AllCaseLists(*m)) {
                if (l.Name != c.list)
                    continue;
                EXPECT_FALSE(CaseCalculated(*m, l));
                for (const std::string &f : CheckNoComputedFeed(*m, l))
                    ADD_FAILURE() << f;
                for (const std::string &f : CheckOwnResults(*m, l))
                    ADD_FAILURE() << f;
            }
    }
}

// The cold feed to 16 degC that cannot reach its target names the coil and
// the target in its one message; the supply-only case it asks for is
// calculated after "Yes", and the failed case keeps no feed value.
TEST(FaultProjects, AColdFeedOutOfReachNamesItsCoilsAndTarget)
{
    THeadlessRun run;
    ASSERT_TRUE(run.OpenText(Text("hospital-limit.KVS")));
    for (TCaseBox b : AllCaseBoxes())
        SetCaseFlag(run.M, b, b == TCaseBox::CbClSommer || b == TCaseBox::CbClSommerEP);
    run.Calculate();
    ASSERT_EQ(run.Host.Messages.size(), 1u);
    EXPECT_EQ(run.Host.Messages[0], FLang().text(LangKey::ErrAddEnegry) + "\n" +
                                        "SUP-4 12000: the supply air leaves at 17.2 °C, its target is 16 °C\n" +
                                        NORESULTSLINE(LangKey::SommerdatenMitEnergie));
    EXPECT_FALSE(CASECALCULATED(run.M.SEPZLEGARR, run.M.NUMCOILSZL));
    EXPECT_FALSE(run.M.SEPZLEGARRZLONLY[4].TAUSCHER1.empty());
    for (const TCaseLists &l : AllCaseLists(run.M))
        for (const std::string &f : CheckNoComputedFeed(run.M, l))
            ADD_FAILURE() << f;
}

// The freezing-limit search of this sized design gave up ("the calculation
// of winter conditions is inaccurate!" stood beside the winter results).
// Since the cooling block solver bounds its bracket by the air, it finds the
// limit; a search that gives up says so and keeps no results (the run's and
// the search's own tests hold that message).
TEST(FaultProjects, AFreezingLimitIsFoundOrSaidNotFound)
{
    THeadlessRun run;
    ASSERT_TRUE(run.OpenText(Text("sizing-unrated-silent.KVS")));
    run.M.FStartUp.CheckBox1 = true;  // sized to 45 % (EN 308), every case ticked
    run.M.FStartUp.RadioButton5 = false;
    run.M.FStartUp.RadioButton6 = true;
    run.M.FStartUp.Edit9 = "45";
    run.Calculate();
    EXPECT_FALSE(run.M.FStartUp.WWinter.empty());
    EXPECT_TRUE(CASECALCULATED(run.M.EFGZLEGARR, run.M.NUMCOILSZL));
    EXPECT_TRUE(run.M.FStartUp.RadioButton7Enabled);
    const std::string inaccurate = FLang().text(LangKey::UngenauWinter);
    const std::string notFound = FLang().text(LangKey::EfgNichtGefunden);
    for (const std::string &m : run.Host.Messages) {
        EXPECT_EQ(m.find(inaccurate), std::string::npos) << m;
        EXPECT_EQ(m.find(notFound), std::string::npos) << m;
    }
}

// The start of a text of the language table, up to its first placeholder
// after PLACEHOLDER has been filled with VALUE.
std::string Head(LangKey KEY, std::string_view PLACEHOLDER, const std::string &VALUE, std::string_view UPTO)
{
    const std::string t = fillPlaceholder(FLang().text(KEY), PLACEHOLDER, VALUE);
    return t.substr(0, t.find(UPTO));
}

// A water loop below 0 degC: its case keeps no results and says that the
// water would freeze (it kept records whose medium took 20 % more heat than
// their air gave, and a label 11 points apart between the joint and the
// marched row-block solve). Every other case the window offers balances,
// the same solved jointly and marched, or says why.
TEST(FaultProjects, AFrozenWaterLoopKeepsNoResultsAndSaysSo)
{
    FLang().applySet(3);
    const std::string text = Text("frozen-water-contradicts.KVS");
    for (TCaseBox box : AvailableCases(text)) {
        TCaseProbe p = ProbeCase(text, box, 60.0);
        for (const std::string &f : MarchFindings(text, box, 60.0))
            p.Findings.push_back(f);
        SCOPED_TRACE(p.Case);
        EXPECT_TRUE(FailureKinds(p).empty());
        for (const std::string &f : p.Findings)
            ADD_FAILURE() << f;
        EXPECT_TRUE(p.Calculated || !p.Messages.empty());
        if (box != TCaseBox::CbClWinter)
            continue;
        EXPECT_FALSE(p.Calculated);
        const std::string head = Head(LangKey::WasserGefriert, placeholder::KvNum, "", "@TEMP@");
        ASSERT_EQ(p.Messages.size(), 1u);
        EXPECT_EQ(p.Messages[0].rfind(head + "-5", 0), 0u) << p.Messages[0];
    }
}

// A medium below its freezing temperature anywhere in the loop keeps nothing,
// in any case: a glycol below its freezing point, and water colder than 0
// degC at a row section's end, were kept with a warning. Each case says so
// once, naming the lowest temperature, the coil and the remedy, and asks no
// freezing-limit question; the frozen heat feed keeps no feed power, flow or
// return it computed (supply coils 1 to 3 of frozen-feed-leftovers kept
// them, in memory and in the saved file).
TEST(FaultProjects, AFrozenMediumKeepsNothingInAnyCase)
{
    FLang().applySet(3);
    const struct {
        const char *file;
        TCaseBox box;
        const char *said;
    } cases[] = {
        {"glycol-below-freezing.KVS", TCaseBox::CbClWinter,
         "The loop medium, propylene glycol 25 %, would reach -10.7 °C in ZL1, below its freezing temperature "
         "of -9.9 °C, and freeze: raise the glycol concentration."},
        {"coldfeed-silent.KVS", TCaseBox::CbClWinterEP,
         "The water of the loop would reach -8.8 °C in ZL2 and freeze: use a glycol as medium."},
        {"drying-open-balance.KVS", TCaseBox::CbClWinterEPZlOnly,
         "The water of the loop would reach -4.3 °C in ZL4 and freeze: use a glycol as medium."},
        {"frozen-feed-leftovers.KVS", TCaseBox::CbClWinterEP,
         "The water of the loop would reach -19.9 °C in ZL10 and freeze: use a glycol as medium."},
    };
    for (const auto &c : cases) {
        const TCaseProbe p = ProbeCase(Text(c.file), c.box, 60.0);
        SCOPED_TRACE(std::string(c.file) + " " + p.Case);
        EXPECT_FALSE(p.Calculated);
        EXPECT_EQ(p.Messages, std::vector<std::string>{c.said + ("\n" + NoResultsLine(c.box))});
        EXPECT_EQ(p.Questions, std::vector<std::string>{});
        for (const std::string &f : p.Findings)
            ADD_FAILURE() << f;
    }
}

// drying-impossible asks its drying section for 0 degC / 0 % (what the window
// offered when a drying position was chosen on a coil from a file): the case
// ended "finds no balance ... no solution for coils AL1", naming neither the
// supply coil nor the cause. It now computes nothing and names both; a
// state a cooler reaches from its summer air of 32 degC / 40 % balances.
TEST(FaultProjects, ADryingStateACoolerCannotReachIsNamed)
{
    FLang().applySet(3);
    const std::string text = Text("drying-impossible.KVS");
    const TCaseProbe p = ProbeCase(text, TCaseBox::CbClSommerDrying, 60.0);
    EXPECT_FALSE(p.Calculated);
    EXPECT_EQ(p.Messages, std::vector<std::string>{"ZL1 drying: The air leaving the drying cooler cannot be dried "
                                                   "to 0 % relative humidity\n" +
                                                   NoResultsLine(TCaseBox::CbClSommerDrying)});
    EXPECT_EQ(p.Solves, 0);

    THeadlessRun run;
    ASSERT_TRUE(run.OpenText(text));
    for (TCaseBox b : AllCaseBoxes())
        SetCaseFlag(run.M, b, b == TCaseBox::CbClSommerDrying);
    run.M.ZLEGARR[1].DRYCOOLTEMP = 18.0;
    run.M.ZLEGARR[1].DRYCOOLHUMID = 80.0;
    run.Calculate();
    EXPECT_EQ(run.Host.Messages, std::vector<std::string>{});
    const TCaseLists drying = AllCaseLists(run.M).back();
    EXPECT_TRUE(CaseCalculated(run.M, drying));
    for (const std::string &f : CaseListFindings(run.M, drying))
        ADD_FAILURE() << f;
}

// The fin temperature the freezing-limit question states is that of the row
// blocks as they settled: marched block by block, the lowest fins of every
// medium inlet tried on the way stood there, 0.1 K below the coldest medium
// of the exhaust coils (2 + 5 coils on 25 % glycol, outside air -14 degC).
TEST(FaultProjects, TheFrostQuestionStatesNoFinsColderThanTheMedium)
{
    for (const bool march : {false, true}) {
        SCOPED_TRACE(march ? "marched" : "solved jointly");
        THeadlessRun run;
        ASSERT_TRUE(run.OpenText(Text("frost-question-fins.KVS")));
        for (TCaseBox b : AllCaseBoxes())
            SetCaseFlag(run.M, b, b == TCaseBox::CbClWinter);
        run.M.ROWBLOCKCHAIN = !march;
        run.Host.Answer = false;
        run.Calculate();
        EXPECT_EQ(run.Host.Questions.size(), 1u);
        const TCaseLists winter = AllCaseLists(run.M).front();
        ASSERT_TRUE(CaseCalculated(run.M, winter));
        for (const std::string &f : CheckFinsAboveMedium(run.M, winter))
            ADD_FAILURE() << f;
    }
}

// A calculated project opened and calculated again gives the file it was
// saved as: the records of the cases without results took the outlet air
// volumes of the file's results, and the drying lists a copy of its summer
// records.
TEST(FaultProjects, TheSameInputsGiveTheSameFileWhateverWasOpenedBefore)
{
    for (const char *file : {"drying-impossible.KVS", "frozen-feed-leftovers.KVS"})
        for (TCaseBox box : {TCaseBox::CbClWinter, TCaseBox::CbClWinterEP, TCaseBox::CbClSommer}) {
            SCOPED_TRACE(std::string(file) + " " + CaseBoxName(box));
            std::string saved[2];
            std::string text = Text(file);
            for (std::string &out : saved) {
                THeadlessRun run;
                ASSERT_TRUE(run.OpenText(text));
                for (TCaseBox b : AllCaseBoxes())
                    SetCaseFlag(run.M, b, b == box);
                run.Calculate();
                out = text = BuildProjectText(run.M, 0.0);
            }
            EXPECT_TRUE(saved[0] == saved[1]);
        }
}

// Sized to EN 308 targets with every case the window offers, 32 + 8 coils:
// the sizing ran to 20 rows, whose design found no balance at the rating
// point (an exhaust coil's medium flow, 0.2 m3/h within its pressure-drop
// limit, warms to its air in the first rows, where the fins reach the air's
// dew point and the block solver found no balance), and ended without label,
// class or a word. It now ends rated, at 20 rows, and names the target out
// of reach.
TEST(FaultProjects, SizingEndsRatedOrSaysWhy)
{
    FLang().applySet(3);
#ifdef TARNWELL_E2E_SANITIZED
    const int targets[] = {60};
#else
    const int targets[] = {45, 60, 70, 80};
#endif
    for (int target : targets) {
        SCOPED_TRACE(target);
        const TSizingRun r = RunSizing(Text("sizing-unrated-silent.KVS"), target, 300.0);
        ASSERT_FALSE(r.TimedOut);
        EXPECT_EQ(r.WEN308, "30.3 %");
        EXPECT_EQ(r.LbHClass, "H5");
        EXPECT_EQ(r.Rows.find_first_not_of("20,/"), std::string::npos) << r.Rows;
        const std::string head = Head(LangKey::SizeMaxDepth, placeholder::Target, std::to_string(target), "@EFF@");
        int explained = 0;
        for (const std::string &m : r.Messages)
            explained += m.rfind(head, 0) == 0 && m.find("30.3 % with 20 rows") != std::string::npos;
        EXPECT_EQ(explained, 1);
    }
}

// Opens coil N of a side in the coil data dialog, as the schematic does, and
// closes it again.
TCoilForm CoilDialog(TModel &M, bool SUPPLY, int N)
{
    TCoilForm form;
    form.DEZITRENN = M.DEZITRENN;
    form.ApplyLanguageTexts(M.LAMAB);
    TCoilEditCall call;
    call.W = (SUPPLY ? M.ZLEGARR : M.ALEGARR)[N];
    call.EPW = (SUPPLY ? M.EPZLEGARR : M.EPALEGARR)[N];
    call.S = (SUPPLY ? M.SZLEGARR : M.SALEGARR)[N];
    call.SEP = (SUPPLY ? M.SEPZLEGARR : M.SEPALEGARR)[N];
    call.WRKIN = SUPPLY ? "ZL" : "AL";
    call.COILNUM = N;
    TCoilForm shown;
    COILDATAEDIT(M, form, call, [&] { shown = form; });
    return shown;
}

// A design entered through the window, sized to 55 % (EN 308): the winter
// exhaust coils' medium pressure drops lie above their own limit of 150 kPa.
// Their winter page marks the values red and says so, naming the case; a
// page whose drop stays within the limit says nothing.
TEST(FaultProjects, ADropAboveTheCoilsLimitIsShownInTheCoilDialog)
{
    FLang().applySet(3);
    THeadlessRun run;
    ASSERT_TRUE(run.OpenText(Text("hospital-limit.KVS")));
    run.M.FStartUp.CheckBox1 = true;
    run.M.FStartUp.RadioButton5 = false;
    run.M.FStartUp.RadioButton6 = true;
    run.M.FStartUp.Edit9 = "55";
    run.Calculate();
    TModel &M = run.M;
    const char *prefixes[4] = {"", "Ep", "S", "Sep"};
    int marked = 0;
    for (bool supply : {true, false}) {
        for (int n = 1; n <= (supply ? M.NUMCOILSZL : M.NUMCOILSAL); ++n) {
            SCOPED_TRACE((supply ? "supply " : "exhaust ") + std::to_string(n));
            const TEingabeDaten *records[4] = {&(supply ? M.ZLEGARR : M.ALEGARR)[n],
                                               &(supply ? M.EPZLEGARR : M.EPALEGARR)[n],
                                               &(supply ? M.SZLEGARR : M.SALEGARR)[n],
                                               &(supply ? M.SEPZLEGARR : M.SEPALEGARR)[n]};
            const TCoilForm form = CoilDialog(M, supply, n);
            for (int t = 0; t < 4; ++t) {
                const std::string p = prefixes[t];
                const std::string &note = form.Text(p + "MedKpaNote");
                const bool above = !records[t]->TAUSCHER1.empty() && COILMEDIUMDROP(*records[t]) > 150.05;
                EXPECT_EQ(!note.empty(), above) << p << " " << COILMEDIUMDROP(*records[t]) << " " << note;
                EXPECT_EQ(form.Ctl(TCoilForm::ValueLabel(p, "Med_kpa", 1)).colour == COILFORM_RED, above) << p;
                if (!above)
                    continue;
                ++marked;
                EXPECT_NE(note.find(ONEDECIMALTEXT(COILMEDIUMDROP(*records[t]), M.DEZITRENN) + " kPa"),
                          std::string::npos)
                    << note;
                EXPECT_NE(note.find("150 kPa"), std::string::npos) << note;
            }
        }
    }
    // The three winter exhaust coils at least.
    EXPECT_GE(marked, 3);
    for (int n = 1; n <= M.NUMCOILSAL; ++n)
        EXPECT_EQ(CoilDialog(M, false, n).Text("MedKpaNote").rfind(FLang().text(LangKey::Winterdaten) + ": ", 0), 0u);
}

}  // namespace
}  // namespace tw::reference
