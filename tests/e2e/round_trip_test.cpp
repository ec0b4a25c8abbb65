// A project file gives back what was written: a project opened and saved
// without a change calculates as before, and calculating, saving and opening
// again and again changes neither a stored input nor a result.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <memory>
#include <tuple>

#include "project/kvsfields.h"
#include "project/kvsfile.h"
#include "system/controller.h"
#include "tests/e2e/case_probe.h"
#include "tests/e2e/headless_run.h"
#include "tests/e2e/invariants.h"
#include "tests/e2e/reference_projects.h"

namespace tw::reference {
namespace {

// Four supply coils with preset medium flows against four exhaust coils
// with preset flows that match them to the last digit.
constexpr const char *DRIFT = "roundtrip-drift.KVS";

std::string Slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The project of TEXT opened in a fresh program, with winter alone ticked.
std::unique_ptr<THeadlessRun> OpenedForWinter(const std::string &TEXT)
{
    auto run = std::make_unique<THeadlessRun>();
    std::string error;
    EXPECT_TRUE(run->OpenText(TEXT, &error)) << error;
    for (TCaseBox box : AllCaseBoxes())
        SetCaseFlag(run->M, box, box == TCaseBox::CbClWinter);
    return run;
}

// The inputs of every coil's master record differ nowhere, to the last bit.
// Circuits and flows that set-up chooses, and a finned length it derives
// from the maximum length, are its results.
std::vector<std::string> InputsDiffer(const TModel &A, const TModel &B)
{
    // What the coil data dialog reads back, and the stored area reserve.
    const std::vector<std::string> inputs = {
        "TUBTHIK", "FINTHIK", "FINSPACE", "FHEIGHT", "NUMROWS", "NUMCIRC", "NUMCIRCAUTO", "FLENGTH",
        "MAXBCOIL", "AIRVOLUME20", "AIRTON", "AIRFON", "SAIRTON", "SAIRFON", "QMEDIUM", "MEDIAUTO",
        "DPMAXMEDVOR", "FAKTFLACHRES", "FINSPACE1", "FINSPACE2", "FINSPACE3", "HRAHMENUNTEN", "HRAHMENOBEN",
        "ADDPWR", "SADDPWR", "ADDPWRON", "ADDPWROFF", "ADDPWRQTY", "SADDPWRON", "SADDPWROFF", "SADDPWRQTY",
        "TRGTTEMP", "STRGTTEMP", "DRYCOOLTEMP", "DRYCOOLHUMID"};
    std::vector<std::string> out;
    for (const auto &[list, count, side] : {std::tuple{&TModel::ZLEGARR, A.NUMCOILSZL, "supply"},
                                             std::tuple{&TModel::ALEGARR, A.NUMCOILSAL, "exhaust"}}) {
        for (int n = 1; n <= count; ++n) {
            const TEingabeDaten &a = (A.*list)[n], &b = (B.*list)[n];
            for (const TKvsField &f : KvsCoilFields()) {
                if (std::find(inputs.begin(), inputs.end(), f.Name) == inputs.end())
                    continue;
                if ((f.D == &TEingabeDaten::NUMCIRC && a.NUMCIRCAUTO) ||
                    (f.D == &TEingabeDaten::QMEDIUM && a.MEDIAUTO) ||
                    (f.D == &TEingabeDaten::FLENGTH && a.MAXBCOIL > 0))
                    continue;
                const bool same = f.D ? a.*f.D == b.*f.D : f.B ? a.*f.B == b.*f.B : a.*f.I == b.*f.I;
                if (!same)
                    out.push_back(std::string(side) + " " + std::to_string(n) + " " + f.Name);
            }
        }
    }
    return out;
}

TEST(RoundTrip, OpenedAndSavedWithoutAChangeCalculatesAsBefore)
{
    const std::string original = Slurp(ReferencePath(DRIFT));
    std::unique_ptr<THeadlessRun> direct = OpenedForWinter(original);
    const std::string resaved = BuildProjectText(direct->M, 0.0);
    direct->Calculate();

    std::unique_ptr<THeadlessRun> reopened = OpenedForWinter(resaved);
    EXPECT_EQ(InputsDiffer(direct->M, reopened->M), std::vector<std::string>{});
    reopened->Calculate();
    ASSERT_NE(direct->M.FStartUp.WWinter, "");
    EXPECT_EQ(reopened->M.FStartUp.WWinter, direct->M.FStartUp.WWinter);
    EXPECT_EQ(CompareResults(direct->M, reopened->M), std::vector<std::string>{});
}

TEST(RoundTrip, CalculateSaveOpenCyclesKeepEveryInputAndResult)
{
    std::unique_ptr<THeadlessRun> run = OpenedForWinter(Slurp(ReferencePath(DRIFT)));
    const TModel opened = run->M;
    run->Calculate();
    const TModel first = run->M;
    ASSERT_NE(first.FStartUp.WWinter, "");
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        run = OpenedForWinter(BuildProjectText(run->M, 0.0));
        EXPECT_EQ(InputsDiffer(opened, run->M), std::vector<std::string>{});
        EXPECT_EQ(CompareResults(first, run->M), std::vector<std::string>{}) << "as read back";
        run->Calculate();
        EXPECT_TRUE(run->Host.Messages.empty());
        EXPECT_EQ(InputsDiffer(opened, run->M), std::vector<std::string>{});
        EXPECT_EQ(CompareResults(first, run->M, 1e-6), std::vector<std::string>{});
    }
}

// Set-up balances the two sides' flows for the run; a preset flow is what
// the user typed and stays so however often the project is calculated.
TEST(RoundTrip, PresetFlowsStayAsTypedThroughRepeatedRuns)
{
    std::unique_ptr<THeadlessRun> run = OpenedForWinter(Slurp(ReferencePath(DRIFT)));
    const TModel opened = run->M;
    for (int click = 1; click <= 20; ++click) {
        run->Calculate();
        ASSERT_TRUE(run->Host.Messages.empty()) << "click " << click << ": " << run->Host.Messages.front();
    }
    EXPECT_EQ(run->M.ZLEGARR[1].QMEDIUM, 0.799);
    EXPECT_EQ(InputsDiffer(opened, run->M), std::vector<std::string>{});
}

}  // namespace
}  // namespace tw::reference
