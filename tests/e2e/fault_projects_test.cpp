// Valid projects that once ran away, kept unbalanced results, kept results of
// a failed case or ended without a word: each case named here now ends with
// results that pass the invariants (powers closed, every record one physical
// state), or with no results and a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "project/kvsfile.h"
#include "tests/e2e/case_probe.h"
#include "tests/e2e/headless_run.h"
#include "tests/e2e/invariants.h"
#include "tests/e2e/reference_projects.h"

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

}  // namespace
}  // namespace tw::reference
