/*
 * Runs the whole calculation with fake case routines and checks what the run itself decides: which
 * cases are called and in what order, which messages appear, and what is kept in the result lists,
 * labels and hints. A test changes the model or swaps a routine after SetUp, calls Run, and then
 * reads the shared call log, the host's messages and the model. Set-up comes first, then the
 * rating points with their optional sizing loop, winter, summer and drying, and the prices last.
 * The later tests follow the price phase, stops and the bounds of the sizing loop.
 */
#include <cmath>
#include <limits>

#include "engine/air.h"
#include "system/run.h"
#include "tests/system/run_fixture.h"

namespace tw::test {
namespace {

using Calls = std::vector<std::string>;

class RunTest : public RunFixture {
public:
    void SetUp() override
    {
        RunFixture::SetUp();
        m.BERECHNUNGSTOP = false;  // the controller has started the run
    }
    // The run reports true in these tests even when it is blocked by set-up or stopped, so the
    // outcome has to be read from the model and the log.
    void Run() { EXPECT_TRUE(BERECHNENKVSYSTEM(m, cases)); }
};

// Each row changes one thing from the defaults. The summer rows show the rule with numbers:
// exhaust at 30 equals both supply inlets, so no summer case runs; a supply coil at 20 lies below
// the exhaust's 25, so none runs either; at 25 it is level with the exhaust while coil 1 stays at
// 30, and summer runs.
TEST_F(RunTest, CaseOrderFollowsFlagsTargetAndPreconditions)
{
    struct Row {
        const char *what;
        std::function<void(RunTest &)> setup;
        Calls expected;
        // Rows that leave this out expect no message at all.
        Calls messages = {};
    };
    const Row rows[] = {
        {"defaults", [](RunTest &) {},
         {"Setup", "EN308", "ErP", "Winter", "Summer", "WinterEP", "SummerEP", "SummerDry"}},
        {"every case ticked",
         [](RunTest &t) { t.m.DOCALCWINTEREPZLONLY = true; },
         {"Setup", "EN308", "ErP", "Winter", "Summer", "WinterEP", "WinterEPZlOnly", "SummerEP", "SummerDry"}},
        {"target EN 308, EN 308 case unticked",
         [](RunTest &t) {
             // CheckBox1 switches the target on and RadioButton6 makes EN 308 the target point;
             // without the latter the target is ErP, and ErP is calculated first.
             t.m.FStartUp.CheckBox1 = true;
             t.m.FStartUp.RadioButton6 = true;
             // A target needs the EN 308 case. Without it neither rating point runs, not even the
             // ErP case that is still ticked.
             t.m.DOCALCEN308 = false;
         },
         {"Setup", "Winter", "Summer", "WinterEP", "SummerEP", "SummerDry"},
         // The ticked ErP case says why it has no label.
         {FLang().text(LangKey::ZielNurMitEN308) + "\n" + NORESULTSLINE(LangKey::ClModeErP)}},
        {"target, neither rating point ticked",
         [](RunTest &t) {
             t.m.FStartUp.CheckBox1 = true;
             t.m.DOCALCEN308 = false;
             t.m.DOCALCERP = false;
         },
         {"Setup", "Winter", "Summer", "WinterEP", "SummerEP", "SummerDry"},
         // The target is not pursued, and the run says so.
         {FLang().text(LangKey::ZielNurMitEN308)}},
        {"target ErP, EN 308 case ticked",
         [](RunTest &t) { t.m.FStartUp.CheckBox1 = true; },
         {"Setup", "ErP", "EN308", "Winter", "Summer", "WinterEP", "SummerEP", "SummerDry"}},
        {"target EN 308",
         [](RunTest &t) {
             t.m.FStartUp.CheckBox1 = true;
             t.m.FStartUp.RadioButton6 = true;
             // With a target on and EN 308 ticked, both rating points run, so ErP is calculated
             // although it is unticked here.
             t.m.DOCALCERP = false;
         },
         {"Setup", "EN308", "ErP", "Winter", "Summer", "WinterEP", "SummerEP", "SummerDry"}},
        {"equal air totals", [](RunTest &t) { t.numWinterCalc = 2; },
         {"Setup", "EN308", "Winter", "Summer", "WinterEP", "SummerEP", "SummerDry"}},
        {"equal totals, EN 308 unticked",
         [](RunTest &t) {
             // With 2 the ErP point normally takes over the EN 308 result instead of being
             // calculated. Here there is no EN 308 result to take, so ErP runs itself.
             t.numWinterCalc = 2;
             t.m.DOCALCEN308 = false;
         },
         {"Setup", "ErP", "Winter", "Summer", "WinterEP", "SummerEP", "SummerDry"}},
        {"no feed",
         [](RunTest &t) {
             // Without feed the supply-only winter case is dropped as well, although it is ticked.
             t.feedW = t.feedS = false;
             t.m.DOCALCWINTEREPZLONLY = true;
         },
         {"Setup", "EN308", "ErP", "Winter", "Summer", "SummerDry"}},
        // Summer as the window offers it: no inlet beyond the other side's
        // mean, not every inlet alike.
        {"summer inlets equal",
         [](RunTest &t) { t.m.ALEGARR[1].SAIRTON = 30; },
         {"Setup", "EN308", "ErP", "Winter", "WinterEP"}},
        {"one supply inlet below the exhaust mean",
         [](RunTest &t) { t.m.ZLEGARR[2].SAIRTON = 20; },
         {"Setup", "EN308", "ErP", "Winter", "WinterEP"}},
        {"one supply inlet equal to the exhaust inlet",
         [](RunTest &t) { t.m.ZLEGARR[2].SAIRTON = 25; },
         {"Setup", "EN308", "ErP", "Winter", "Summer", "WinterEP", "SummerEP", "SummerDry"}},
        {"no drying position",
         [](RunTest &t) { t.m.ZLEGARR[2].DRYCOOLPOS = 0; },
         {"Setup", "EN308", "ErP", "Winter", "Summer", "WinterEP", "SummerEP"}},
        {"nothing ticked",
         [](RunTest &t) {
             // The supply-only winter case is missing from this list because it is off by default.
             for (bool *f : {&t.m.DOCALCEN308, &t.m.DOCALCERP, &t.m.DOCALCWINTER, &t.m.DOCALCWINTEREP,
                             &t.m.DOCALCSUMMER, &t.m.DOCALCSUMMEREP, &t.m.DOCALCDRYSUMMER})
                 *f = false;
         },
         {"Setup"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // Starts each row from the defaults again; the row's own changes have to come after it.
        SetUp();
        row.setup(*this);
        Run();
        EXPECT_EQ(CaseCalls(), row.expected);
        EXPECT_EQ(host.messages, row.messages);
        // Two supply sections and one exhaust section.
        EXPECT_EQ(prices.size(), 3u);  // prices come last, whatever ran
        EXPECT_EQ(calls.back(), "Price");
        EXPECT_FALSE(m.FStartUp.PrMessVisible);
        EXPECT_FALSE(m.FStartUp.PrMess2Visible);
    }
}

TEST_F(RunTest, EqualAirTotalsCopyTheEn308ResultToErp)
{
    // The fake ErP would write "58 %" and 14.0, so "60 %" and an equal temperature can only come
    // from the EN 308 point.
    numWinterCalc = 2;
    m.FStartUp.WErP = "stale";
    Run();
    EXPECT_EQ(m.FStartUp.WErP, "60 %");
    EXPECT_EQ(m.RWT525ERP, m.RWT525EN);

    // Taken verbatim, an empty EN 308 label included.
    SetUp();
    // SetUp has put this back to 1, so it must be set again.
    numWinterCalc = 2;
    m.FStartUp.WErP = "stale";
    // Writes no label, so the copy has to overwrite "stale" with an empty text instead of keeping
    // the old one.
    cases.EN308 = [](TModel &) { return std::string(); };
    Run();
    EXPECT_EQ(m.FStartUp.WErP, "");
}

// No rating point runs here, so the hints are made from the temperatures already in the model:
// 16.04 is shown as 16, without a trailing zero, and 12.35 as 12.4.
TEST_F(RunTest, TargetWithoutEn308CaseStillWritesHints)
{
    m.FStartUp.CheckBox1 = true;
    m.DOCALCEN308 = false;
    m.RWT525EN = 16.04;
    m.RWT525ERP = 12.35;
    Run();
    EXPECT_EQ(m.FStartUp.TEN308Hint,
              "supply air temperature at outside air +5 °C and exhaust air +25 °C: 16 °C");
    EXPECT_EQ(m.FStartUp.WEN308Hint, m.FStartUp.TEN308Hint);
    EXPECT_EQ(m.FStartUp.WErPHint,
              "supply air temperature at outside air +5 °C and exhaust air +25 °C: 12.4 °C");
}

// A rating point that ran and has no label has no return temperature either:
// its hint goes, while the other point's stays.
TEST_F(RunTest, ARatingPointWithoutResultHasNoHint)
{
    // This fake gives no label. A temperature of 0 alone would still be printed as "0 °C", so the
    // empty hint comes from the missing result, not from the value.
    cases.EN308 = Case("EN308", [](TModel &mm) { mm.RWT525EN = 0.0; });
    // A temperature from before the run, which must not turn up in the hint.
    m.RWT525EN = 16.0;
    Run();
    EXPECT_EQ(m.FStartUp.TEN308Hint, "");
    EXPECT_EQ(m.FStartUp.WEN308Hint, "");
    EXPECT_EQ(m.FStartUp.TErPHint, "supply air temperature at outside air +5 °C and exhaust air +25 °C: 14 °C");
}

// 15.26 and 15.25 both round to 15.3, a whole number loses its decimal, and the separator passed
// in is used. NaN and infinity give an empty text rather than a number.
TEST(ReturnTempHint, RoundsToOneDecimalWithTheLocaleSeparator)
{
    FLang().applySet(3);
    const std::string head = "supply air temperature at outside air +5 °C and exhaust air +25 °C: ";
    EXPECT_EQ(ReturnTempHint(15.26, "."), head + "15.3 °C");
    EXPECT_EQ(ReturnTempHint(15.25, ","), head + "15,3 °C");
    EXPECT_EQ(ReturnTempHint(0.0, "."), head + "0 °C");
    EXPECT_EQ(ReturnTempHint(std::nan(""), "."), "");
    EXPECT_EQ(ReturnTempHint(std::numeric_limits<double>::infinity(), "."), "");
}

TEST_F(RunTest, BlockingSetupCalculatesNoCaseButPricesAndHints)
{
    // The last value marks the set-up result as blocking; the same kind of result with false is
    // just a warning.
    setupResult = {TSetupMessage::ErrVolFix, "", true};
    // The hint is still written from this value, since the point was not calculated at all. That
    // differs from a point that ran and failed, whose hint is removed.
    m.RWT525EN = 10;
    Run();
    EXPECT_EQ(CaseCalls(), Calls{"Setup"});
    // No case keeps results, and the message says so.
    EXPECT_EQ(host.messages,
              Calls{FLang().text(LangKey::ErrVolFix) + "\n" + FLang().text(LangKey::KeinFallBerechnet)});
    EXPECT_EQ(prices.size(), 3u);
    EXPECT_NE(m.FStartUp.TEN308Hint, "");
    EXPECT_EQ(m.FStartUp.BtBack2Vyr, TBackColor::Yellow);
    // Each case's view says why it has no results.
    for (const int mode : {1, 2, 3, 4, 6})
        EXPECT_EQ(CASEREASON(m, mode), FLang().text(LangKey::ErrVolFix)) << mode;
}

TEST_F(RunTest, SetupWarningIsShownAndTheRunGoesOn)
{
    // The detail text ends up in brackets behind the message: "ZL1;" gives "[ZL1;]".
    setupResult = {TSetupMessage::ErrAirSpeed, "ZL1;", false};
    // Showing a message hides the progress line, so this is sampled inside the first case to see
    // that the line is back by then.
    bool prMessBackBeforeCases = false;
    cases.EN308 = [&](TModel &mm) {
        prMessBackBeforeCases = mm.FStartUp.PrMessVisible && !mm.FStartUp.PrMess2Visible;
        mm.FStartUp.WEN308 = "60 %";
        return std::string();
    };
    Run();
    EXPECT_EQ(host.messages, Calls{"Air velocity too low [ZL1;]"});
    EXPECT_TRUE(prMessBackBeforeCases);
    // EN308 is missing because its replacement above does not log itself; it did run.
    EXPECT_EQ(CaseCalls(), (Calls{"Setup", "ErP", "Winter", "Summer", "WinterEP", "SummerEP", "SummerDry"}));
}

TEST_F(RunTest, CaseTextIsShownAndHidesTheProgressLines)
{
    en308Text = "the calculation according to EN 308 is inaccurate!";
    // Made visible beforehand so that the hiding can be seen.
    m.FStartUp.PrMessVisible = true;
    bool hiddenAtSummer = false;
    // Summer comes after the EN 308 message with no other message in between, so it sees whether
    // the line stays hidden.
    cases.Summer = [&](TModel &mm) {
        hiddenAtSummer = !mm.FStartUp.PrMessVisible;
        mm.SZLEGARR[1].TAUSCHER1 = "S";
        return std::string(" \t\r\n");  // blank: no message
    };
    Run();
    EXPECT_EQ(host.messages, Calls{en308Text});
    EXPECT_TRUE(hiddenAtSummer);
}

// The number in the code raises the supply inlets by half its size: -2,4 gives +1.2, so -10
// becomes -8.8. The freezing-limit case then runs on copies of the coils, and the master lists
// keep -10.
TEST_F(RunTest, FreezeCodeRaisesSupplyInletsAndRunsTheFreezingLimit)
{
    // The code's number is written with this separator.
    m.DEZITRENN = ",";
    m.ZLEGARR[1].MEERESHOHE = 300;
    winterResult.Freeze = "FREEZE[-2,4]";
    // With drying off, the working lists checked at the end are not those of a later drying case.
    m.DOCALCDRYSUMMER = false;
    Run();
    for (int z = 1; z <= 2; ++z) {
        const TEingabeDaten &e = m.EFGZLEGARR[z];
        EXPECT_NEAR(e.AIRTON, -10 + 1.2, 1e-6);
        // The inlet's humidity is recalculated from 80 % at -10 °C to the warmer temperature, at
        // the coil's own altitude.
        EXPECT_DOUBLE_EQ(e.AIRFON, GETRELHUMID(-10, 80, e.AIRTON, m.ZLEGARR[z].MEERESHOHE));
        EXPECT_EQ(e.COILNAME, m.ZLEGARR[z].COILNAME);
    }
    EXPECT_EQ(m.EFGALEGARR[1].COILNAME, "A1");
    // Setup, EN308 and ErP take the places 0 to 2.
    EXPECT_EQ(CaseCalls()[3], "Winter");
    EXPECT_EQ(CaseCalls()[4], "Freeze");
    // A complete freeze code steers the run and is not shown as a message.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(m.FStartUp.RadioButton7Enabled);
    EXPECT_EQ(m.ZLARR[2].AIRTON, -10);  // working lists back on the master lists
    EXPECT_EQ(m.ZLARR[2].COILNAME, "Z2");
}

TEST_F(RunTest, FreezeWarningIsShownBeforeTheFreezingLimitCase)
{
    winterResult = {"WARNING [Medium 1 / Luft 2]", "FREEZE[-3.25]", true};
    Run();
    // Messages and case names share one log, so their positions in it give the order.
    const Calls c = calls;
    const auto msg = std::find(c.begin(), c.end(), "msg:WARNING [Medium 1 / Luft 2]");
    const auto freeze = std::find(c.begin(), c.end(), "Freeze");
    // These stop the test if an entry is missing, as comparing with the end position would prove
    // nothing.
    ASSERT_NE(msg, c.end());
    ASSERT_NE(freeze, c.end());
    EXPECT_LT(msg, freeze);
    // Half of 3.25 is 1.625, which gives -8.375.
    EXPECT_NEAR(m.EFGZLEGARR[1].AIRTON, -10 + 1.625, 1e-6);
}

// Without the full code word there is no number to read: the text is shown like any warning, no
// freezing-limit case runs and its selector stays off.
TEST_F(RunTest, ShortFreezTextIsOnlyAMessage)
{
    winterResult.Freeze = "FREEZ";
    Run();
    EXPECT_EQ(host.messages, Calls{"FREEZ"});
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Freeze"), 0);
    EXPECT_FALSE(m.FStartUp.RadioButton7Enabled);
}

// The selector depends on the Stored value returned by the freezing-limit call, not on whether its
// list is filled. That list holds a copy of the winter entry before the case starts.
TEST_F(RunTest, FreezingLimitSelectorOnlyWhenThatCaseStoredResults)
{
    winterResult.Freeze = "FREEZE[-2.4]";
    cases.Winter = [this](TModel &mm, bool freezing) -> TWinterResult {
        calls.push_back(freezing ? "Freeze" : "Winter");
        if (freezing)
            return {FLang().text(LangKey::FrostMsg), "", false};  // nothing stored
        mm.ZLEGARR[1].TAUSCHER1 = "W";
        // Returned as it stands, with the freeze code that starts the second call.
        return winterResult;
    };
    Run();
    EXPECT_EQ(m.EFGZLEGARR[1].TAUSCHER1, "W");  // the copy of the winter entry
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Freeze"), 1);
    EXPECT_FALSE(m.FStartUp.RadioButton7Enabled);
    EXPECT_EQ(host.messages,
              Calls{FLang().text(LangKey::FrostMsg) + "\n" + NORESULTSLINE(LangKey::WinterDatenEFG)});
}

// The question is asked when the cold feed case returns exactly the failure text, blanks around it
// ignored, when summer results exist, and when a supply coil has a cold feed with a target. A yes
// then runs the supply-only case; a no leaves it out.
TEST_F(RunTest, ColdFeedFailureAsksForTheSupplyOnlyCase)
{
    struct Row {
        const char *what;
        std::string text;
        bool summer;
        bool answer;
        bool asked;
        bool supplyOnly;
        double target = 20.0;  // of supply coil 1's cold feed; 0: none
    };
    const std::string fail = FLang().text(LangKey::ErrAddEnegry);
    const Row rows[] = {
        {"yes", fail, true, true, true, true},
        {"no", fail, true, false, true, false},
        {"padded failure text, yes", "  " + fail + "\r\n", true, true, true, true},
        {"no summer results", fail, false, true, false, false},
        {"another text", "Error 2", true, true, false, false},
        // The supply-only case would calculate no coil.
        {"no feed with a target", fail, true, true, false, false, 0.0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        // Both values are needed: the feed switched on and a target temperature other than 0.
        m.ZLEGARR[1].SUSEADDPWR = 1;
        m.ZLEGARR[1].STRGTTEMP = row.target;
        summerEPText = row.text;
        // Without the summer case the cold feed case still runs and its text is shown, but no
        // question follows.
        m.DOCALCSUMMER = row.summer;
        host.answer = row.answer;
        Run();
        const std::string ask = "ask:" + FLang().text(LangKey::ClSommerEPwoAL);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), ask), row.asked ? 1 : 0);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "SummerEPZlOnly"), row.supplyOnly ? 1 : 0);
        // The message keeps the text as returned, padding included; trimming serves the comparison
        // alone.
        EXPECT_EQ(host.messages, Calls{row.text});
    }
}

// The supply-only summer case says why a coil keeps no results.
TEST_F(RunTest, SupplyOnlySummerTextIsShown)
{
    m.ZLEGARR[1].SUSEADDPWR = 1;
    m.ZLEGARR[1].STRGTTEMP = 20.0;
    summerEPText = FLang().text(LangKey::ErrAddEnegry);
    // The supply-only case runs only after a yes.
    host.answer = true;
    const std::string why = "no results [Z1]";
    // Leaves the supply-only list empty, which is what adds the line about missing results.
    cases.SummerEPZlOnly = [&](TModel &) {
        calls.push_back("SummerEPZlOnly");
        return why;
    };
    Run();
    // It calculated no coil: it says so beside its reason.
    EXPECT_EQ(host.messages, (Calls{summerEPText, why + "\n" + NORESULTSLINE(LangKey::DSommerEPwoAbluft)}));
}

// A case that ends without results says so, beside its reason and in the
// same message, naming the case; without a reason the line stands alone.
// After a Stop nothing more is said.
TEST_F(RunTest, ACaseWithoutResultsSaysSoBesideItsReason)
{
    // One row for each case that can end without results. fail swaps in a routine that returns the
    // reason and writes nothing.
    struct Row {
        const char *what;
        std::function<void(RunFixture &, const std::string &)> fail;
        LangKey name;
        // 0 means that no view keeps the reason.
        int shown = 0;  // the case's view on the window (DRWMODE), which keeps the reason
    };
    const Row rows[] = {
        {"EN 308", [](RunFixture &t, const std::string &why) { t.cases.EN308 = [why](TModel &) { return why; }; },
         LangKey::ClMode308},
        {"ErP", [](RunFixture &t, const std::string &why) { t.cases.ErP = [why](TModel &) { return why; }; },
         LangKey::ClModeErP},
        {"winter",
         [](RunFixture &t, const std::string &why) {
             t.m.DOCALCEN308 = t.m.DOCALCERP = false;  // their fakes mark the master lists
             // Stored is true here and the line still appears, because the winter lists are empty.
             t.cases.Winter = [why](TModel &, bool) { return TWinterResult{why, "", true}; };
         },
         LangKey::Winterdaten, 1},
        {"summer", [](RunFixture &t, const std::string &why) { t.cases.Summer = [why](TModel &) { return why; }; },
         LangKey::Sommerdaten, 3},
        {"winter heat feed",
         [](RunFixture &t, const std::string &why) { t.cases.WinterEP = [why](TModel &) { return why; }; },
         LangKey::WinterdatenMitEnergie, 2},
        {"winter supply only",
         [](RunFixture &t, const std::string &why) {
             // This case is off by default and has to be ticked to run at all.
             t.m.DOCALCWINTEREPZLONLY = true;
             t.cases.WinterEPZlOnly = [why](TModel &) { return why; };
         },
         LangKey::DWinterEPwoAbluft},
        {"summer cold feed",
         [](RunFixture &t, const std::string &why) { t.cases.SummerEP = [why](TModel &) { return why; }; },
         LangKey::SommerdatenMitEnergie, 4},
        {"drying", [](RunFixture &t, const std::string &why) { t.cases.SummerDry = [why](TModel &) { return why; }; },
         LangKey::SommerdatenNacherhitzer, 6},
    };
    for (const Row &row : rows) {
        for (const std::string why : {"the reason", ""}) {
            SCOPED_TRACE(std::string(row.what) + " \"" + why + "\"");
            // Also clears the routine swapped in by the row before.
            SetUp();
            row.fail(*this, why);
            Run();
            const std::string line = NORESULTSLINE(row.name);
            EXPECT_EQ(host.messages, Calls{why.empty() ? line : why + "\n" + line});
            // The case's view keeps the reason; no other view has one.
            for (int mode = 1; mode <= kShownCases; ++mode)
                EXPECT_EQ(CASEREASON(m, mode), mode == row.shown ? why : "") << mode;
        }
    }
    // Stopped inside the case: its own text only.
    SetUp();
    // Sets the stop flag from inside the case, so its own text is shown but no line about missing
    // results is added.
    cases.Summer = [](TModel &mm) {
        mm.BERECHNUNGSTOP = true;
        return std::string("the reason");
    };
    Run();
    EXPECT_EQ(host.messages, Calls{"the reason"});
    // Equal air totals: the ErP point takes the EN 308 label, and its lack.
    SetUp();
    // The reason is given once, followed by one line for each of the two rating points.
    numWinterCalc = 2;
    cases.EN308 = [](TModel &) { return std::string("the reason"); };
    Run();
    EXPECT_EQ(host.messages, Calls{"the reason\n" + NORESULTSLINE(LangKey::ClMode308) + "\n" +
                                   NORESULTSLINE(LangKey::ClModeErP)});
    EXPECT_EQ(NORESULTSLINE(LangKey::Sommerdaten), "summer data: no results are kept.");
}

// The fake marks coil 1 in the working lists. Coil 2 arrives in the drying list as well, so the
// lists are copied as a whole and not just the marked entry.
TEST_F(RunTest, DryingStoresItsResultsAndShowsItsText)
{
    dryText = "WARNING the calculation of sommer conditiones is inaccurate !";
    Run();
    EXPECT_EQ(m.SDRYZLEGARR[1].TAUSCHER1, "DRY");
    EXPECT_EQ(m.SDRYZLEGARR[2].COILNAME, "Z2");
    EXPECT_EQ(m.SDRYALEGARR[1].TAUSCHER1, "DRYAL");
    EXPECT_EQ(host.messages, Calls{dryText});
}

// The drying lists hold what the run's drying case writes: without a drying
// position, or after a Stop inside the case, nothing, whatever they held
// before (a project file's records, which the reset of results copies in).
TEST_F(RunTest, DryingWithoutPositionOrAfterStopKeepsNothingOfBefore)
{
    // Stands for older records that the run has to clear even when the drying case is not called.
    m.SDRYZLEGARR[1].COILNAME = "before";
    m.SDRYALEGARR[1].AIRVOLUME20 = 1234.0;
    m.ZLEGARR[2].DRYCOOLPOS = 0;
    Run();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SummerDry"), 0);
    EXPECT_EQ(m.SDRYZLEGARR[1].COILNAME, "");
    EXPECT_EQ(m.SDRYALEGARR[1].AIRVOLUME20, 0.0);

    SetUp();
    m.SDRYZLEGARR[1].COILNAME = "before";
    cases.SummerDry = [](TModel &mm) {
        // A half-written working list is not copied into the drying results once the run has been
        // stopped.
        mm.ZLARR[1].TAUSCHER1 = "half";
        mm.BERECHNUNGSTOP = true;  // Stop pressed inside the case
        return std::string();
    };
    Run();
    EXPECT_EQ(m.SDRYZLEGARR[1].COILNAME, "");
    EXPECT_EQ(m.SDRYZLEGARR[1].TAUSCHER1, "");
}

// Three sections on supply coil 1, none on coil 2 and three on the exhaust coil make six requests,
// in that order. Each section takes its own rows, fin spacing and depth, while circuits,
// connections and thicknesses are those of the coil.
TEST_F(RunTest, EverySectionIsPricedWithItsOwnValues)
{
    TEingabeDaten &z = m.ZLEGARR[1];
    z.NUMSPLITROW = 3;
    z.ROWNUM1 = 2, z.ROWNUM2 = 4, z.ROWNUM3 = 6;
    z.FINSPACE1 = 2.0, z.FINSPACE2 = 2.5, z.FINSPACE3 = 3.0;
    z.TIEFE1 = 100, z.TIEFE2 = 150, z.TIEFE3 = 200;
    // The fraction is cut off, not rounded: 7.9 circuits are asked as 7.
    z.NUMCIRC = 7.9;
    // One diameter serves both the inlet and the outlet header.
    z.CONNDIA = 5;
    z.CONNNUM = 2;
    z.FINTHIK = 0;   // from the geometry: 0.12 mm
    z.TUBTHIK = 0.4;
    m.ZLEGARR[2].NUMSPLITROW = 0;  // no section: no request
    m.ALEGARR[1].NUMSPLITROW = 7;  // never more than three
    Run();
    ASSERT_EQ(prices.size(), 6u);
    // k = 1 checks the second section: 4 rows, spacing 2.5 and depth 150.
    for (int k = 0; k < 3; ++k) {
        const TPriceArgs &a = prices[static_cast<std::size_t>(k)];
        EXPECT_EQ(a.ROHRREIHEN, 2 * (k + 1));
        EXPECT_DOUBLE_EQ(a.LAMMABSTAND, 2.0 + 0.5 * k);
        EXPECT_DOUBLE_EQ(a.TIEFE, 100 + 50.0 * k);
        EXPECT_EQ(a.KREISLAUF, 7);
        EXPECT_EQ(a.SAMMLEREIN, 5);
        EXPECT_EQ(a.SAMMLERAUS, 5);
        EXPECT_EQ(a.NUMSAMMLER, 2);
        EXPECT_DOUBLE_EQ(a.RAHMENUNTEN, 40);
        EXPECT_DOUBLE_EQ(a.RAHMENOBEN, 40);
        EXPECT_NEAR(a.FINTHICK, 0.12, 1e-12);
        EXPECT_DOUBLE_EQ(a.TUBETHICK, 0.4);
        EXPECT_TRUE(a.HIEFFNC && a.ALLESBOGEN && !a.INTERLAM);
        EXPECT_EQ(a.VERTTEXT, "");
    }
    // Index 3 is the first exhaust section, since coil 2 asked for nothing. Its tube thickness is
    // not set, so it comes from the geometry.
    EXPECT_NEAR(prices[3].TUBETHICK, 0.5, 1e-12);  // (12 - 11) / 2 mm
    EXPECT_EQ(z.PREIS1, 100);
    EXPECT_EQ(z.PREIS2, 200);
    EXPECT_EQ(z.PREIS3, 300);
    // The sixth request costs 600 in the fake.
    EXPECT_EQ(m.ALEGARR[1].PREIS3, 600);
    EXPECT_NEAR(m.GEODATENAL.TEILUNGSQ, 0.03, 1e-12);
    EXPECT_EQ(m.FStartUp.PrMess, "getting prices: 6 of 6 row sections");
}

// The price phase shows its wait with the sections done, also after a case's
// message has hidden the progress line, and lets the window take its events
// before every request.
TEST_F(RunTest, PriceWaitShowsTheSectionsDone)
{
    // Gives one message box, which hides the progress line before the prices start.
    summerEPText = "feed warning";
    std::vector<std::pair<std::string, bool>> shown;
    int pollsBefore = -1;
    cases.PriceSection = [&](TPriceSession &, const TEingabeDaten &, const TPriceArgs &) {
        shown.emplace_back(m.FStartUp.PrMess, m.FStartUp.PrMessVisible);
        // The first request fixes the starting point; from then on one poll is expected between
        // requests, so the third one sees a difference of 2.
        if (pollsBefore < 0)
            pollsBefore = host.polls;
        EXPECT_EQ(host.polls - pollsBefore, static_cast<int>(shown.size()) - 1);
        return TPREISDATEN{};
    };
    // The language is shared by the whole program, so it is put back after the run.
    FLang().applySet(1);
    Run();
    FLang().applySet(3);
    ASSERT_EQ(host.messages.size(), 1u);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"Preisberechnung: 0 von 3 Rohrreihen-Abschnitten", true},
        {"Preisberechnung: 1 von 3 Rohrreihen-Abschnitten", true},
        {"Preisberechnung: 2 von 3 Rohrreihen-Abschnitten", true},
    };
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(m.FStartUp.PrMessVisible);  // the run ends with the lines hidden
}

// A transport that always fails and counts its requests.
struct TDeadTransport : THttpGet {
    // Declared in the unnamed namespace, so it stays apart from the type of the same name in the
    // other test source.
    int requests = 0;
    THttpReply Get(const std::string &, const THttpPump &) override
    {
        ++requests;
        return {TPriceFault::Refused, 0, {}};
    }
};

// Four sections are due, but the first refused request ends the asking: one request is made, all
// four prices become -1 and the failure is kept in the model.
TEST_F(RunTest, TransportFailureEndsThePriceRequestsOfTheRun)
{
    TDeadTransport dead;
    cases.OpenPriceSession = [&dead](THost &h) {
        return std::make_unique<TPriceSession>("http://prices.invalid", dead, h);
    };
    // Puts the program's own PriceSection back in place of the fake, which would not touch the
    // session or its transport.
    cases.PriceSection = [](TPriceSession &s, const TEingabeDaten &e, const TPriceArgs &a) {
        return PriceSection(s, e, a);
    };
    m.ZLEGARR[1].NUMSPLITROW = 2;
    Run();
    EXPECT_EQ(dead.requests, 1);
    EXPECT_EQ(m.ZLEGARR[1].PREIS1, -1);
    EXPECT_EQ(m.ZLEGARR[1].PREIS2, -1);
    EXPECT_EQ(m.ZLEGARR[2].PREIS1, -1);
    EXPECT_EQ(m.ALEGARR[1].PREIS1, -1);
    // No message box: the reason is kept for the window to say.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(m.PRICEFAILURE, (TPriceFailure{TPriceFault::Refused, 0, "http://prices.invalid", ""}));
}

// After a Stop no price is asked: every section has none.
TEST_F(RunTest, StopSkipsTheRemainingCasesAndThePrices)
{
    // The winter fake logs its name and then polls, so the flag is set in the middle of that case.
    host.onPoll = [this](int) {
        if (!calls.empty() && calls.back() == "Winter")
            m.BERECHNUNGSTOP = true;
    };
    Run();
    EXPECT_EQ(CaseCalls(), (Calls{"Setup", "EN308", "ErP", "Winter"}));
    EXPECT_TRUE(prices.empty());
    EXPECT_EQ(m.ZLEGARR[1].PREIS1, -1);
    EXPECT_EQ(m.ZLEGARR[2].PREIS1, -1);
    EXPECT_EQ(m.ALEGARR[1].PREIS1, -1);
    // The hints are still written after a Stop, from the rating points finished before it.
    EXPECT_NE(m.FStartUp.TEN308Hint, "");
}

// A Stop taken between two requests ends the price phase there.
TEST_F(RunTest, StopDuringThePricePhaseAsksNothingMore)
{
    // The poll after the first price finds "Price" as the last call, so the Stop falls before the
    // second request. The price already received is kept.
    host.onPoll = [this](int) {
        if (!calls.empty() && calls.back() == "Price")
            m.BERECHNUNGSTOP = true;
    };
    Run();
    EXPECT_EQ(prices.size(), 1u);
    EXPECT_EQ(m.ZLEGARR[1].PREIS1, 100);
    EXPECT_EQ(m.ZLEGARR[2].PREIS1, -1);
    EXPECT_EQ(m.ALEGARR[1].PREIS1, -1);
    // A Stop is not a price failure, so no reason is recorded.
    EXPECT_EQ(m.PRICEFAILURE.FAULT, TPriceFault::None);
}

TEST_F(RunTest, ReturnButtonColourFollowsWinterAndSummerLabels)
{
    // One label above zero is enough for lime, with a decimal comma or point. Empty, zero and
    // negative values leave the button yellow.
    struct Row {
        std::string winter, summer;
        TBackColor expected;
    };
    const Row rows[] = {
        {"72,5 %", "", TBackColor::Lime},
        {"", "3.5 %", TBackColor::Lime},
        {"", "", TBackColor::Yellow},
        {"0 %", "-4 %", TBackColor::Yellow},
    };
    for (const Row &row : rows) {
        SetUp();
        // With both cases off, the labels set below are the ones the button colour is judged by.
        m.DOCALCWINTER = m.DOCALCSUMMER = false;
        m.FStartUp.WWinter = row.winter;
        m.FStartUp.WSommer = row.summer;
        m.FStartUp.WSommerVisible = false;  // the colour is set all the same
        Run();
        EXPECT_EQ(m.FStartUp.BtBack2Vyr, row.expected) << row.winter << "|" << row.summer;
    }
}

// A step that changes the coils each time would keep the loop going without end, so the number of
// steps is capped.
TEST_F(RunTest, RatingSizingLoopIsBounded)
{
    m.FStartUp.CheckBox1 = true;
    m.FStartUp.RadioButton6 = true;
    int steps = 0;
    cases.RatingSizingStep = [&](TModel &mm) {
        ++steps;
        // The loop goes on as long as a step changes the design; adding two rows does so each
        // time.
        mm.ZLEGARR[1].ROWNUM1 += 2;  // always changes the coils
        mm.NEXTACTION = "EFFLOW";
        return TSetupResult{};
    };
    Run();
    EXPECT_EQ(steps, MAXSIZINGPASSES);
    // The passes plus one final pass on the last design, then ErP once.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "EN308"), MAXSIZINGPASSES + 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ErP"), 1);
}

// The coils are as before, so another EN 308 pass would give the same result. The loop ends after
// one step and the run leaves EXIT as its next action, whatever the step asked for.
TEST_F(RunTest, RatingSizingStepThatChangesNothingEndsTheLoop)
{
    m.FStartUp.CheckBox1 = true;
    m.FStartUp.RadioButton6 = true;
    int steps = 0;
    cases.RatingSizingStep = [&](TModel &mm) {
        ++steps;
        mm.NEXTACTION = "TOTEXIT";
        return TSetupResult{};
    };
    Run();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "EN308"), 1);
    EXPECT_EQ(m.NEXTACTION, "EXIT");
}

// The EN 308 pass before the step has already written "60 %" and "H2". They belong to a design the
// blocked step has changed, so both labels must be empty again. No later case runs, but the three
// sections are still priced.
TEST_F(RunTest, BlockingSetupInsideTheSizingLoopEndsTheRun)
{
    m.FStartUp.CheckBox1 = true;
    m.FStartUp.RadioButton6 = true;
    const std::string vdi = FLang().text(LangKey::ImpVDI);
    cases.RatingSizingStep = [&](TModel &mm) {
        mm.ZLEGARR[1].ROWNUM1 += 2;
        mm.NEXTACTION = "TOTEXIT";
        // The blocking mark outweighs the next action the step has set.
        return TSetupResult{TSetupMessage::ImpVDI, "", true};
    };
    Run();
    EXPECT_EQ(CaseCalls(), (Calls{"Setup", "EN308"}));
    EXPECT_EQ(host.messages, Calls{vdi + "\n" + FLang().text(LangKey::KeinFallBerechnet)});
    EXPECT_EQ(m.FStartUp.WEN308, "");
    EXPECT_EQ(m.FStartUp.LbHClass, "");
    EXPECT_EQ(prices.size(), 3u);
}

}  // namespace
}  // namespace tw::test
