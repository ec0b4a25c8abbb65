// Valid projects that once ran away, kept unbalanced results, kept results of
// a failed case or ended without a word: each case named here now ends with
// results that pass the invariants (powers closed, every record one physical
// state), or with no results and a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/reset.h"
#include "project/kvsfile.h"
#include "system/run.h"
#include "tests/e2e/case_probe.h"
#include "tests/e2e/headless_run.h"
#include "tests/e2e/invariants.h"
#include "tests/e2e/reference_projects.h"
#include "text/lang.h"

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
TEST(FaultProjects, AFailedCaseLeavesNothingInTheSavedFile)
{
    struct Case {
        const char *file;
        std::vector<TCaseBox> ticked;
        std::vector<std::string> failed;  // the case lists that keep nothing
    };
    const Case cases[] = {
        {"failed-rating-saved.KVS", {TCaseBox::CbCl308, TCaseBox::CbClErP, TCaseBox::CbClWinter}, {"winter"}},
        {"failed-winter-stale.KVS", {TCaseBox::CbClErP, TCaseBox::CbClWinter, TCaseBox::CbClSommerEP}, {"winter"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        THeadlessRun run;
        ASSERT_TRUE(run.OpenText(Text(c.file)));
        for (TCaseBox b : AllCaseBoxes())
            SetCaseFlag(run.M, b, std::find(c.ticked.begin(), c.ticked.end(), b) != c.ticked.end());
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

// The freezing-limit search that gives up says so: the winter results stand
// ("the calculation of winter conditions is inaccurate!" stood beside them),
// and the freezing limit keeps none.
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

TEST(FaultProjects, AFreezingLimitNotFoundSaysSo)
{
    THeadlessRun run;
    ASSERT_TRUE(run.OpenText(Text("sizing-unrated-silent.KVS")));
    run.M.FStartUp.CheckBox1 = true;  // sized to 45 % (EN 308), every case ticked
    run.M.FStartUp.RadioButton5 = false;
    run.M.FStartUp.RadioButton6 = true;
    run.M.FStartUp.Edit9 = "45";
    run.Calculate();
    EXPECT_FALSE(run.M.FStartUp.WWinter.empty());
    EXPECT_FALSE(CASECALCULATED(run.M.EFGZLEGARR, run.M.NUMCOILSZL));
    const std::string inaccurate = FLang().text(LangKey::UngenauWinter);
    // It gave up on an exhaust coil without a solution, and names it.
    const std::string notFound = FLang().text(LangKey::EfgNichtGefunden) + "\nno solution for coils AL2\n" +
                                 NORESULTSLINE(LangKey::WinterDatenEFG);
    EXPECT_EQ(std::count(run.Host.Messages.begin(), run.Host.Messages.end(), notFound), 1);
    for (const std::string &m : run.Host.Messages)
        EXPECT_EQ(m.find(inaccurate), std::string::npos) << m;
}

}  // namespace
}  // namespace tw::reference
