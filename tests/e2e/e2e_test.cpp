// Every reference project opened from tests/data and calculated headless
// with every operating case ticked: the physical invariants hold, a second
// Calculate repeats the results exactly, and so does a saved, reopened and
// recalculated copy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>

#include "engine/drying_state.h"
#include "project/kvsfile.h"
#include "system/run.h"
#include "tests/e2e/case_probe.h"
#include "tests/e2e/headless_run.h"
#include "tests/e2e/invariants.h"
#include "tests/e2e/reference_projects.h"
#include "tests/e2e/sanitized.h"
#include "text/lang.h"

namespace tw::reference {
namespace {

// Air-side heat of a coil against its medium-side heat, and both against
// its power.
constexpr double COIL_HEAT_TOLERANCE = 0.01;
constexpr double COIL_POWER_TOLERANCE = 0.02;

std::string Joined(const std::vector<std::string> &lines)
{
    std::string s;
    for (std::size_t i = 0; i < lines.size() && i < 20; ++i)
        s += "\n  " + lines[i];
    if (lines.size() > 20)
        s += "\n  ... " + std::to_string(lines.size() - 20) + " more";
    return s;
}

#define EXPECT_NONE(findings) \
    do { \
        const std::vector<std::string> f_ = (findings); \
        EXPECT_TRUE(f_.empty()) << Joined(f_); \
    } while (false)

std::unique_ptr<THeadlessRun> Opened(const std::string &path)
{
    auto run = std::make_unique<THeadlessRun>();
    std::string error;
    EXPECT_TRUE(run->Open(path, &error)) << path << ": " << error;
    return run;
}

void ExpectInvariants(const TModel &M)
{
    EXPECT_NONE(CheckFinite(M));
    EXPECT_NONE(CheckEfficiencies(M));
    for (const TCaseLists &c : AllCaseLists(M)) {
        SCOPED_TRACE(c.Name);
        EXPECT_NONE(CheckOwnResults(M, c));
        if (!CaseCalculated(M, c))
            continue;
        EXPECT_NONE(CheckFreezingTemperature(M, c));
        EXPECT_NONE(CheckBalance(M, c));
        EXPECT_NONE(CheckPowersClosed(M, c, POWERBALANCE));
        EXPECT_NONE(CheckCoilHeat(M, c, COIL_HEAT_TOLERANCE, COIL_POWER_TOLERANCE));
        EXPECT_NONE(CheckSectionHeat(M, c, POWERBALANCE));
        EXPECT_NONE(CheckOutletsBetweenInlets(M, c));
    }
    EXPECT_NONE(CheckLabels(M));
}

// Opened, the cases chosen by select (every case without it), calculated
// and checked.
std::unique_ptr<THeadlessRun> CalculatedAndChecked(const std::string &file,
                                                   const std::function<void(TModel &)> &select,
                                                   const std::vector<std::string> &messages = {})
{
    std::unique_ptr<THeadlessRun> run = Opened(ReferencePath(file));
    if (select)
        select(run->M);
    run->Calculate();
    EXPECT_EQ(run->Host.Messages, messages);
    int calculated = 0;
    for (const TCaseLists &c : AllCaseLists(run->M))
        calculated += CaseCalculated(run->M, c) ? 1 : 0;
    EXPECT_GE(calculated, 1);
    if (run->M.DOCALCWINTER) {
        for (int n = 1; n <= run->M.NUMCOILSZL; ++n)
            EXPECT_NE(run->M.ZLEGARR[n].TAUSCHER1, "") << "supply " << n;
        for (int n = 1; n <= run->M.NUMCOILSAL; ++n)
            EXPECT_NE(run->M.ALEGARR[n].TAUSCHER1, "") << "exhaust " << n;
    }
    ExpectInvariants(run->M);
    return run;
}

// Calculated, calculated again, saved, reopened and calculated once more.
void CheckProject(const std::string &file, const std::function<void(TModel &)> &select = {},
                  const std::vector<std::string> &messages = {})
{
    SCOPED_TRACE(file);
    std::unique_ptr<THeadlessRun> run = CalculatedAndChecked(file, select, messages);
    const TModel first = run->M;

    run->Calculate();
    EXPECT_NONE(CompareResults(first, run->M));

    const std::string saved =
        (std::filesystem::temp_directory_path() / ("tw_e2e_" + file)).string();
    ASSERT_TRUE(FILESAVE(run->M, saved));
    std::unique_ptr<THeadlessRun> again = Opened(saved);
    std::filesystem::remove(saved);
    if (select)
        select(again->M);
    {
        // The file gives back every number as it was written.
        SCOPED_TRACE("as read back");
        EXPECT_NONE(CompareResults(first, again->M));
    }
    again->Calculate();
    SCOPED_TRACE("recalculated after reading");
    EXPECT_NONE(CompareResults(first, again->M));
}

// The water loop's low leg falls just below 0 degC in winter (-0.2 degC at
// the supply coil's outlet): that water is ice, so the winter case keeps no
// results and says so, naming the coil and the remedy (it kept them with a
// warning). The other cases balance; with outside air 2 K warmer the water
// stays liquid and winter keeps its results.
TEST(EndToEnd, OneByOneOnWater)
{
    std::unique_ptr<THeadlessRun> run = Opened(ReferencePath("REF_1X1_WATER.KVS"));
    run->Calculate();
    const TModel &M = run->M;
    EXPECT_EQ(run->Host.Messages,
              std::vector<std::string>{"The water of the loop would reach -0.2 \u00b0C in ZL1 and freeze: use a "
                                       "glycol as medium.\n" +
                                       NORESULTSLINE(LangKey::Winterdaten)});
    EXPECT_FALSE(CaseCalculated(M, AllCaseLists(M)[0]));
    EXPECT_TRUE(CaseCalculated(M, AllCaseLists(M)[2]));
    EXPECT_NE(M.FStartUp.WEN308, "");
    ExpectInvariants(M);
    CheckProject("REF_1X1_WATER.KVS", [](TModel &m) { m.ZLEGARR[1].AIRTON = -8.0; });
}

// With -30 degC outside air the water loop falls far below freezing: the
// case keeps no results and says so; no freezing-limit question comes first.
TEST(EndToEnd, OneByOneOnWaterAtMinusThirty)
{
    std::unique_ptr<THeadlessRun> run = Opened(ReferencePath("REF_1X1_WATER.KVS"));
    TModel &M = run->M;
    M.ZLEGARR[1].AIRTON = -30.0;
    M.DOCALCEN308 = M.DOCALCERP = M.DOCALCSUMMER = M.DOCALCSUMMEREP = M.DOCALCDRYSUMMER = false;
    run->Host.Answer = true;  // a freezing-limit question would start that case
    run->Calculate();
    EXPECT_EQ(run->Host.Questions, std::vector<std::string>{});
    ASSERT_EQ(run->Host.Messages.size(), 1u);
    EXPECT_EQ(run->Host.Messages[0].rfind("The water of the loop would reach -1", 0), 0u)
        << run->Host.Messages[0];
    EXPECT_NE(run->Host.Messages[0].find("\n" + NORESULTSLINE(LangKey::Winterdaten)), std::string::npos)
        << run->Host.Messages[0];
    for (const TCaseLists &c : AllCaseLists(M))
        EXPECT_FALSE(CaseCalculated(M, c)) << c.Name;
    EXPECT_EQ(M.FStartUp.WWinter, "");
    EXPECT_NONE(CheckLabels(M));
}

// The README's first steps: one supply and one exhaust coil as the coil
// dialog makes them, named and given their summer air, on the default 30 %
// ethylene glycol. It gives the numbers the README states. On water its
// winter loop would run below 0 degC: winter keeps nothing and says that the
// water would freeze, with the remedy (the balance ended "inaccurate ... no
// solution for coils AL1", and the README sent the user to the slider).
TEST(EndToEnd, FirstStepsExample)
{
    std::unique_ptr<THeadlessRun> run = Opened(ReferencePath("first-steps.KVS"));
    run->Calculate();
    const TMainWindow &w = run->M.FStartUp;
    EXPECT_EQ(run->Host.Messages, std::vector<std::string>{});
    EXPECT_EQ(w.WWinter + " / " + w.WSommer + " / " + w.WEN308 + " / " + w.WErP + " / " + w.LbHClass,
              "66.4 % / 70.4 % / 64.5 % / 64.5 % / H4");
    ExpectInvariants(run->M);

    std::unique_ptr<THeadlessRun> water = Opened(ReferencePath("first-steps.KVS"));
    water->M.FStartUp.ComboBox1 = 2;
    water->Calculate();
    ASSERT_EQ(water->Host.Messages.size(), 1u);
    const std::string &said = water->Host.Messages[0];
    EXPECT_EQ(said.rfind("The water of the loop would reach -", 0), 0u) << said;
    EXPECT_NE(said.find(" and freeze: use a glycol as medium.\n" + NORESULTSLINE(LangKey::Winterdaten)),
              std::string::npos)
        << said;
    EXPECT_EQ(water->M.FStartUp.WWinter, "");
    ExpectInvariants(water->M);
}

TEST(EndToEnd, FourByTwoWithUnequalAirVolumes)
{
    CheckProject("REF_4X2_UNEQUAL.KVS");
}

// Its second supply coil asks to dry the air to 40 degC, above its summer
// inlet of 32 degC, which no cooler reaches: the drying case keeps no results
// and says so with the coil (it calculated the coil without its drying
// section).
TEST(EndToEnd, TwoByTwoWithFeedsAndDrying)
{
    CheckProject("REF_2X2_FEED.KVS", {},
                 {"ZL2 drying: The air leaving the drying cooler, 40 \u00b0C, is not colder than the summer air "
                  "entering the coil, 32 \u00b0C: a drying cooler cannot reach it\n"
                  "summer data with drying: no results are kept."});
}

TEST(EndToEnd, OneByOneWithADividedDryingCoil)
{
    CheckProject("REF_1X1_DRYSPLIT.KVS");
    std::unique_ptr<THeadlessRun> run = Opened(ReferencePath("REF_1X1_DRYSPLIT.KVS"));
    run->Calculate();
    // The drying case divided the coil: the reheater rows see the dried air.
    const TEingabeDaten &z = run->M.SDRYZLEGARR[1];
    ASSERT_FALSE(z.TAUSCHER1.empty());
    EXPECT_EQ(z.AIRTON2, 18.0);
    EXPECT_LT(z.AIRTOFF1, 32.0);
    EXPECT_GT(z.AIRTOFF3, 18.0);
}

// The second supply coil's air dried to 10 to 25 degC, below the loop, so
// the drying case divides it: every state balances with designations on both
// sides and passes the invariants. Its humidity 95 %, or what holds the
// summer air's water where that is less.
TEST(EndToEnd, TwoByTwoDryingStatesThatDivideACoil)
{
    for (const double dry : {10.0, 14.0, 18.0, 22.0, 25.0}) {
        SCOPED_TRACE(dry);
        std::unique_ptr<THeadlessRun> run = Opened(ReferencePath("REF_2X2_FEED.KVS"));
        TModel &M = run->M;
        TEingabeDaten &coil = M.ZLEGARR[2];
        coil.DRYCOOLTEMP = dry;
        coil.DRYCOOLHUMID = std::min(95.0, std::floor(DRYINGMAXHUMIDITY(coil.SAIRTON, coil.SAIRFON, dry)));
        M.DOCALCEN308 = M.DOCALCERP = M.DOCALCWINTER = M.DOCALCWINTEREP = false;
        M.DOCALCWINTEREPZLONLY = M.DOCALCSUMMER = M.DOCALCSUMMEREP = false;
        run->Calculate();
        EXPECT_EQ(run->Host.Messages, std::vector<std::string>{});
        const TCaseLists drying = AllCaseLists(M).back();
        ASSERT_EQ(drying.Name, "summer drying");
        EXPECT_TRUE(CaseCalculated(M, drying));
        EXPECT_EQ(M.SDRYZLEGARR[2].AIRTON2, dry);  // divided
        ExpectInvariants(M);
    }
}

TEST(EndToEnd, OneByOneWithAHeavilyCondensingExhaustCoil)
{
    CheckProject("REF_1X1_WET.KVS");
    std::unique_ptr<THeadlessRun> run = Opened(ReferencePath("REF_1X1_WET.KVS"));
    run->Calculate();
    const TEingabeDaten &a = run->M.ALEGARR[1];
    EXPECT_NEAR(a.MEDON1, 6.0, 1.5);
    EXPECT_GT(a.KONDENSAT1, 10.0);  // kg/h
    EXPECT_GT(a.AIRFOFF1, 85.0);
}

TEST(EndToEnd, TwoByTwoCalculatesItsFeedAndDryingCases)
{
    std::unique_ptr<THeadlessRun> run = Opened(ReferencePath("REF_2X2_FEED.KVS"));
    run->Calculate();
    const TModel &M = run->M;
    for (const TCaseLists &c : AllCaseLists(M)) {
        if (c.Name == "freezing limit" || c.Name == "summer cold feed supply only")
            continue;  // only when winter freezes or the cold feed fails
        if (c.Name == "summer drying")
            continue;  // a drying state no cooler reaches (TwoByTwoWithFeedsAndDrying)
        EXPECT_TRUE(CaseCalculated(M, c)) << c.Name;
    }
    EXPECT_GT(M.EPZLEGARR[1].CADDPWR, 0.0);
    EXPECT_GT(M.SEPZLEGARR[1].CSADDPWR, 0.0);
}

// A coil's results follow from its own data: calculated with the coils of
// both sides in reverse order, every coil of every case gets the same results.
TEST(EndToEnd, CoilOrderChangesNoResult)
{
    std::unique_ptr<THeadlessRun> forward = Opened(ReferencePath("REF_4X2_UNEQUAL.KVS"));
    forward->Calculate();
    std::unique_ptr<THeadlessRun> reverse = Opened(ReferencePath("REF_4X2_UNEQUAL.KVS"));
    TModel &M = reverse->M;
    auto flip = [](TCoilList &L, int count) {
        for (int n = 1; n <= count / 2; ++n)
            std::swap(L[n], L[count + 1 - n]);
    };
    flip(M.ZLEGARR, M.NUMCOILSZL);
    flip(M.ALEGARR, M.NUMCOILSAL);
    reverse->Calculate();
    EXPECT_EQ(reverse->Host.Messages, forward->Host.Messages);
    for (TCoilList *L : {&M.ZLEGARR, &M.EFGZLEGARR, &M.SZLEGARR, &M.EPZLEGARR, &M.EPZLEGARRZLONLY,
                         &M.SEPZLEGARR, &M.SEPZLEGARRZLONLY, &M.SDRYZLEGARR})
        flip(*L, M.NUMCOILSZL);
    for (TCoilList *L : {&M.ALEGARR, &M.EFGALEGARR, &M.SALEGARR, &M.EPALEGARR, &M.SEPALEGARR, &M.SDRYALEGARR})
        flip(*L, M.NUMCOILSAL);
    EXPECT_NONE(CompareResults(forward->M, M, 1e-6));
}

// The exhaust coil's condensate freezes at -25 degC outside: the winter case
// asks, the host answers Yes, and the freezing-limit case finds the outside
// temperature at which the coldest fins reach 0 degC.
TEST(EndToEnd, OneByOneReachesTheFreezingLimit)
{
    CheckProject("REF_1X1_FROST.KVS");
    std::unique_ptr<THeadlessRun> run = Opened(ReferencePath("REF_1X1_FROST.KVS"));
    run->Calculate();
    const TModel &M = run->M;
    EXPECT_LT(M.ALEGARR[1].TOBFLAECH, 0.0);
    ASSERT_TRUE(CaseCalculated(M, AllCaseLists(M)[1]));
    EXPECT_GT(M.EFGZLEGARR[1].AIRTON, M.ZLEGARR[1].AIRTON);
    EXPECT_EQ(M.EFGALEGARR[1].TOBFLAECH, 0.0);
    EXPECT_TRUE(M.FStartUp.RadioButton7Enabled);
}

// One supply coil with both feeds: the heat and cold feed cases and their
// supply-only variant calculate, with the power each feed supplied.
TEST(EndToEnd, OneByOneWithHeatAndColdFeed)
{
    CheckProject("REF_1X1_FEED.KVS");
    std::unique_ptr<THeadlessRun> run = Opened(ReferencePath("REF_1X1_FEED.KVS"));
    run->Calculate();
    const TModel &M = run->M;
    for (const TCaseLists &c : AllCaseLists(M)) {
        if (c.Name == "freezing limit" || c.Name == "summer cold feed supply only" || c.Name == "summer drying")
            continue;
        EXPECT_TRUE(CaseCalculated(M, c)) << c.Name;
    }
    EXPECT_GT(M.EPZLEGARR[1].CADDPWR, 0.0);
    EXPECT_GT(M.SEPZLEGARR[1].CSADDPWR, 0.0);
}

// Sized to an efficiency target: the sizing passes reset their records
// before they calculate them, and every record still carries the medium's
// freezing temperature.
TEST(EndToEnd, SizedRecordsKeepTheFreezingTemperature)
{
    std::unique_ptr<THeadlessRun> run = Opened(ReferencePath("REF_2X2_FEED.KVS"));
    TModel &M = run->M;
    M.FStartUp.CheckBox1 = true;
    M.FStartUp.RadioButton6 = true;
    M.FStartUp.Edit9 = "55";
    run->Calculate();
    int cases = 0;
    for (const TCaseLists &c : AllCaseLists(M)) {
        if (!CaseCalculated(M, c))
            continue;
        SCOPED_TRACE(c.Name);
        EXPECT_NONE(CheckFreezingTemperature(M, c));
        EXPECT_NEAR(c.ZL->operator[](1).MSTARR, -15.7, 0.05);
        ++cases;
    }
    EXPECT_GE(cases, 5);
}

// The rating points close their powers: their labels do not move with the
// balance tolerance (slider positions 1 and 6), and their master records are
// one physical state each.
TEST(EndToEnd, RatingLabelsKeepToTheSlider)
{
    for (const TReferenceProject &p : ReferenceProjects()) {
        SCOPED_TRACE(p.File);
        std::ifstream in(ReferencePath(p.File), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const TLabelRun one = RunLabels(text.str(), 1, 60.0), six = RunLabels(text.str(), 6, 60.0);
        for (const auto &[a, b] : {std::pair{one.WEN308, six.WEN308}, std::pair{one.WErP, six.WErP}}) {
            ASSERT_FALSE(a.empty());
            ASSERT_FALSE(b.empty());
            EXPECT_LE(std::fabs(std::strtod(a.c_str(), nullptr) - std::strtod(b.c_str(), nullptr)), 0.2 + 1e-9)
                << a << " / " << b;
        }
        for (const TCaseBox box : {TCaseBox::CbCl308, TCaseBox::CbClErP}) {
            const TCaseProbe probe = ProbeCase(text.str(), box, 60.0);
            EXPECT_TRUE(probe.Calculated);
            for (const std::string &f : probe.Findings)
                ADD_FAILURE() << f;
        }
    }
}

TEST(EndToEnd, ThirtyTwoByThirtyTwo)
{
#ifdef TARNWELL_E2E_SANITIZED
    // Under the sanitizers a run of the 64 coils takes over a minute: every
    // case once, the repeat and reopen checks on the summer case alone.
    {
        SCOPED_TRACE("REF_32X32.KVS");
        CalculatedAndChecked("REF_32X32.KVS", {});
    }
    CheckProject("REF_32X32.KVS", [](TModel &M) {
        M.DOCALCEN308 = M.DOCALCERP = M.DOCALCWINTER = false;
    });
#else
    CheckProject("REF_32X32.KVS");
#endif
}

}  // namespace
}  // namespace tw::reference
