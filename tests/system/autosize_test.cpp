#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/numtext.h"
#include "system/autosize.h"
#include "system/en308.h"
#include "system/rating_balance.h"
#include "text/lang.h"

namespace tw {
namespace {

const double SPACINGS[] = {1.6, 2.0, 2.5, 3.0, 4.0};

TEingabeDaten Coil(int rows, double spacing, const std::string &name)
{
    TEingabeDaten e;
    e.COILNAME = name;
    e.NUMROWS = rows;
    e.NUMSPLITROW = 1;
    e.ROWNUM1 = rows;
    e.FINSPACE = e.FINSPACE1 = spacing;
    e.TAUSCHER1 = "designation";
    e.TAUSCHER2 = "designation 2";
    return e;
}

// Steps as simple as the real ones: two rows at a time, one table step of
// spacing; the fin-spacing calls are recorded.
struct FakeSteps {
    std::vector<std::string> finCalls;  // "ZL1 UP", "AL2 DN", ...
    int setUps = 0;
    std::function<TSetupResult(TModel &)> setUpHook;

    TSizingSteps steps()
    {
        TSizingSteps s;
        s.AddRows = [](const TEingabeDaten &e) {
            TEingabeDaten r = e;
            r.NUMROWS += 2;
            r.ROWNUM1 += 2;
            return r;
        };
        s.LessRows = [](const TEingabeDaten &e) {
            TEingabeDaten r = e;
            if (r.NUMROWS > 2) {
                r.NUMROWS -= 2;
                r.ROWNUM1 -= 2;
            }
            return r;
        };
        s.FinSpace = [this](TModel &, const TEingabeDaten &e, int32_t zl, int32_t al,
                            const std::string &dir) {
            finCalls.push_back((zl > 0 ? "ZL" + std::to_string(zl) : "AL" + std::to_string(al)) +
                               " " + dir);
            TEingabeDaten r = e;
            const auto *p = std::find(std::begin(SPACINGS), std::end(SPACINGS), e.FINSPACE);
            if (p == std::end(SPACINGS))
                return r;
            if (dir == "UP" && p + 1 != std::end(SPACINGS))
                r.FINSPACE = r.FINSPACE1 = *(p + 1);
            if (dir != "UP" && p != std::begin(SPACINGS))
                r.FINSPACE = r.FINSPACE1 = *(p - 1);
            return r;
        };
        s.SetUp = [this](TModel &m) {
            ++setUps;
            return setUpHook ? setUpHook(m) : TSetupResult{};
        };
        return s;
    }
};

class Sizing : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.NUMCOILSZL = 2;
        m.NUMCOILSAL = 1;
        for (int n = 1; n <= 2; ++n)
            m.ZLEGARR[n] = Coil(6, 2.5, "zl" + std::to_string(n));
        m.ALEGARR[1] = Coil(6, 2.5, "al1");
        m.LASTAUTOACTION = "NONE";
        m.LASTPAMOD = "NONE";
        m.BERECHNUNGSTOP = false;
    }
    TModel m;
    FakeSteps fake;
};

TEST_F(Sizing, EffHighValueIsReadWithTheWritersSeparator)
{
    double v = 0.0;
    ASSERT_TRUE(EFFHIGHVALUE("EFFHIGH[+ 9.5]", ".", v));
    EXPECT_DOUBLE_EQ(v, 9.5);
    ASSERT_TRUE(EFFHIGHVALUE("EFFHIGH[72,5]", ",", v));
    EXPECT_DOUBLE_EQ(v, 72.5);
    ASSERT_TRUE(EFFHIGHVALUE("EFFHIGH[+69.1]", ".", v));
    EXPECT_DOUBLE_EQ(v, 69.1);
    EXPECT_FALSE(EFFHIGHVALUE("EFFHIGH[]", ".", v));
}

TEST_F(Sizing, RatingPointAcceptsWithinFivePercentAboveTheTarget)
{
    m.NEXTACTION = "EFFHIGH[72.5]";
    m.MINENEFF = 70.0;  // 73.5 > 72.5
    const auto d = APPLYSIZINGSTEP(m, TSizingForm::RatingPoint, fake.steps());
    EXPECT_EQ(m.NEXTACTION, "EXIT");
    EXPECT_EQ(m.LASTAUTOACTION, "EXIT");
    EXPECT_FALSE(d.Changed);
    EXPECT_EQ(m.ZLEGARR[1].NUMROWS, 6.0);
}

TEST_F(Sizing, TooHighWithoutStepsTakesRowsFromEveryCoil)
{
    for (const TSizingForm form : {TSizingForm::RatingPoint, TSizingForm::Calculate}) {
        SetUp();
        fake.setUps = 0;
        m.NEXTACTION = "EFFHIGH[72.5]";
        // 68 * 1.05 = 71.4 is not above 72.5; the Calculate form never accepts.
        m.MINENEFF = form == TSizingForm::RatingPoint ? 68.0 : 70.0;
        const auto d = APPLYSIZINGSTEP(m, form, fake.steps());
        EXPECT_TRUE(d.Changed);
        EXPECT_EQ(m.NEXTACTION, "EFFHIGH[72.5]");
        EXPECT_EQ(m.LASTAUTOACTION, "NONE");
        EXPECT_EQ(m.ZLEGARR[1].NUMROWS, 4.0);
        EXPECT_EQ(m.ZLEGARR[2].NUMROWS, 4.0);
        EXPECT_EQ(m.ALEGARR[1].NUMROWS, 4.0);
        EXPECT_EQ(m.FStartUp.PrMess2, FLang().text(LangKey::WenigerRohr));
        EXPECT_TRUE(m.FStartUp.PrMess2Visible);
        // Only the rating-point form runs the set-up again.
        EXPECT_EQ(fake.setUps, form == TSizingForm::RatingPoint ? 1 : 0);
    }
}

TEST_F(Sizing, FinSpacingStepsFollowTheMemory)
{
    struct Case {
        std::string code, last, pamod;
        std::string wantLast, wantPamod;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"EFFLOW", "ENCPA", "ZL", "DECPA", "AL", {"AL1 DN"}},
        {"EFFLOW", "DECPA", "AL", "DECPA", "ZL", {"ZL1 DN", "ZL2 DN"}},
        {"EFFHIGH[75]", "DECPA", "AL", "LSTFIX", "ZL", {"ZL1 UP", "ZL2 UP"}},
        {"EFFHIGH[75]", "MOREROWS", "NONE", "ENCPA", "ZL", {"ZL1 UP", "ZL2 UP"}},
        {"EFFHIGH[75]", "ENCPA", "ZL", "ENCPA", "AL", {"AL1 UP"}},
    };
    for (const TSizingForm form : {TSizingForm::RatingPoint, TSizingForm::Calculate}) {
        for (const Case &c : cases) {
            SetUp();
            fake.finCalls.clear();
            m.NEXTACTION = c.code;
            m.LASTAUTOACTION = c.last;
            m.LASTPAMOD = c.pamod;
            m.MINENEFF = 0.0;
            const auto d = APPLYSIZINGSTEP(m, form, fake.steps());
            EXPECT_TRUE(d.Changed) << c.code << " " << c.last;
            EXPECT_EQ(m.LASTAUTOACTION, c.wantLast) << c.code << " " << c.last;
            EXPECT_EQ(m.LASTPAMOD, c.wantPamod) << c.code << " " << c.last;
            EXPECT_EQ(fake.finCalls, c.calls) << c.code << " " << c.last;
            EXPECT_EQ(m.NEXTACTION, c.code);
        }
    }
}

TEST_F(Sizing, AfterTheLastFixTheNextDecisionEnds)
{
    m.NEXTACTION = "EFFHIGH[75]";
    m.LASTAUTOACTION = "DECPA";
    m.LASTPAMOD = "AL";
    APPLYSIZINGSTEP(m, TSizingForm::Calculate, fake.steps());
    ASSERT_EQ(m.LASTAUTOACTION, "LSTFIX");
    m.NEXTACTION = "EFFLOW";
    const auto d = APPLYSIZINGSTEP(m, TSizingForm::Calculate, fake.steps());
    EXPECT_EQ(m.NEXTACTION, "EXIT");
    EXPECT_FALSE(d.Changed);
}

TEST_F(Sizing, ADecisionThatChangesNothingEndsTheLoop)
{
    struct Case { std::string code, last; double rows, spacing; };
    for (const Case &c : {Case{"EFFHIGH[90]", "NONE", 2, 2.5},   // no rows left to take
                          Case{"EFFHIGH[90]", "ENCPA", 6, 4.0},  // widest spacing
                          Case{"EFFHIGH[90]", "ENCPA", 6, 2.2},  // spacing off the table
                          Case{"EFFLOW", "DECPA", 6, 1.6},       // narrowest spacing
                          Case{"MODROWS", "NONE", 6, 2.5},       // codes without a row
                          Case{"TOTEXIT", "NONE", 6, 2.5},
                          Case{"EFFLOW", "EXIT", 6, 2.5}}) {
        for (const TSizingForm form : {TSizingForm::RatingPoint, TSizingForm::Calculate}) {
            SetUp();
            for (int n = 1; n <= 2; ++n)
                m.ZLEGARR[n] = Coil(static_cast<int>(c.rows), c.spacing, "zl");
            m.ALEGARR[1] = Coil(static_cast<int>(c.rows), c.spacing, "al");
            m.NEXTACTION = c.code;
            m.LASTAUTOACTION = c.last;
            m.LASTPAMOD = "ZL";
            const auto d = APPLYSIZINGSTEP(m, form, fake.steps());
            EXPECT_FALSE(d.Changed) << c.code << " " << c.last;
            EXPECT_EQ(m.NEXTACTION, "EXIT") << c.code << " " << c.last;
        }
    }
}

TEST_F(Sizing, NoVdiClearsEveryCaseAndEnds)
{
    m.NEXTACTION = "NOVDI";
    m.FStartUp.WEN308 = "70 %";
    APPLYSIZINGSTEP(m, TSizingForm::RatingPoint, fake.steps());
    EXPECT_EQ(m.NEXTACTION, "EXIT");
    EXPECT_TRUE(m.ZLEGARR[1].TAUSCHER1.empty());
    EXPECT_TRUE(m.FStartUp.WEN308.empty());
}

TEST_F(Sizing, AStepSpreadsEachCoilToTheFeedAndSummerListsOnly)
{
    const TEingabeDaten efg = Coil(10, 3.0, "efg");
    m.EFGZLEGARR[1] = efg;
    m.SDRYZLEGARR[1] = efg;
    m.SDRYALEGARR[1] = efg;
    m.NEXTACTION = "EFFLOW";
    APPLYSIZINGSTEP(m, TSizingForm::Calculate, fake.steps());
    for (int n = 1; n <= 2; ++n) {
        const TEingabeDaten &e = m.ZLEGARR[n];
        EXPECT_EQ(e.NUMROWS, 8.0);
        EXPECT_TRUE(e.TAUSCHER1.empty() && e.TAUSCHER2.empty() && e.TAUSCHER3.empty());
        EXPECT_EQ(m.EPZLEGARR[n], e);
        EXPECT_EQ(m.SZLEGARR[n], e);
        EXPECT_EQ(m.SEPZLEGARR[n], e);
    }
    EXPECT_EQ(m.EPALEGARR[1], m.ALEGARR[1]);
    EXPECT_EQ(m.SALEGARR[1], m.ALEGARR[1]);
    EXPECT_EQ(m.SEPALEGARR[1], m.ALEGARR[1]);
    EXPECT_EQ(m.ALEGARR[1].NUMROWS, 8.0);
    EXPECT_EQ(m.EFGZLEGARR[1], efg);
    EXPECT_EQ(m.SDRYZLEGARR[1], efg);
    EXPECT_EQ(m.SDRYALEGARR[1], efg);
}

// A rating point whose efficiency follows the coils' rows and spacing, and
// the loop of a run around it: pass, decision, until "EXIT".
struct ScriptedLoop {
    explicit ScriptedLoop(std::function<double(const TModel &)> f) : eff(std::move(f)) {}
    std::function<double(const TModel &)> eff;
    std::vector<std::string> lastActions;  // LASTAUTOACTION seen at each pass
    bool lastChanged = false;

    int run(TModel &m, const TSizingSteps &steps, int limit = 1000)
    {
        int passes = 0;
        while (passes < limit) {
            ++passes;
            lastActions.push_back(m.LASTAUTOACTION);
            m.NEXTACTION = "EXIT";
            m.EFF525 = eff(m);
            if (auto code = EN308ACTION(m.EFF525, m.MINENEFF, m.DEZITRENN))
                m.NEXTACTION = *code;
            lastChanged = APPLYSIZINGSTEP(m, TSizingForm::RatingPoint, steps).Changed;
            if (m.NEXTACTION == "EXIT")
                break;
        }
        return passes;
    }
};

// More rows raise the efficiency, wider fins lower it.
double RowsAndSpacing(const TModel &m)
{
    return 30.0 + 3.0 * (m.ZLEGARR[1].NUMROWS + m.ALEGARR[1].NUMROWS) -
           20.0 * (m.ZLEGARR[1].FINSPACE - 2.0) - 20.0 * (m.ALEGARR[1].FINSPACE - 2.0);
}

TEST_F(Sizing, ScriptedEfficiencyRunsThroughEveryStepAndEnds)
{
    m.NUMCOILSZL = 1;
    m.ZLEGARR[1] = Coil(4, 2.0, "zl");
    m.ALEGARR[1] = Coil(4, 2.0, "al");
    m.MINENEFF = 60.0;
    ScriptedLoop loop(RowsAndSpacing);
    EXPECT_EQ(loop.run(m, fake.steps()), 5);
    const std::vector<std::string> want = {"NONE", "MOREROWS", "ENCPA", "DECPA", "LSTFIX"};
    EXPECT_EQ(loop.lastActions, want);
    EXPECT_FALSE(loop.lastChanged);
}

TEST_F(Sizing, TwoRowCoilsTooGoodEndAfterOneNoOpDecision)
{
    m.NUMCOILSZL = 1;
    m.ZLEGARR[1] = Coil(2, 2.5, "zl");
    m.ALEGARR[1] = Coil(2, 2.5, "al");
    m.MINENEFF = 50.0;
    ScriptedLoop loop([](const TModel &) { return 90.0; });
    EXPECT_EQ(loop.run(m, fake.steps()), 1);
    EXPECT_EQ(m.ZLEGARR[1].NUMROWS, 2.0);
}

TEST_F(Sizing, ConstantlyTooLowStopsAtTheRowCap)
{
    m.ZLEGARR[1] = m.ZLEGARR[2] = m.ALEGARR[1] = Coil(MAXROWS - 10, 2.5, "coil");
    m.MINENEFF = 60.0;
    TSizingSteps steps = fake.steps();
    steps.AddRows = RealSizingSteps().AddRows;
    ScriptedLoop loop([](const TModel &) { return 10.0; });
    EXPECT_EQ(loop.run(m, steps), 6);
    EXPECT_EQ(m.ZLEGARR[1].NUMROWS, MAXROWS);
    EXPECT_EQ(m.ZLEGARR[1].ROWNUM1, MAXROWS);
    EXPECT_EQ(m.ALEGARR[1].NUMROWS, MAXROWS);
    EXPECT_EQ(m.NEXTACTION, "EXIT");
}

TEST_F(Sizing, SetUpReRunEndingTheLoopAfterAStepReportsTheChange)
{
    // With VDI 6022 on, the set-up re-run writes "EXIT" after the one step;
    // the run then rates the changed design once more.
    fake.setUpHook = [](TModel &mm) {
        mm.NEXTACTION = "EXIT";
        return TSetupResult{};
    };
    m.NUMCOILSZL = 1;
    m.ZLEGARR[1] = Coil(4, 2.0, "zl");
    m.ALEGARR[1] = Coil(4, 2.0, "al");
    m.MINENEFF = 60.0;
    ScriptedLoop loop(RowsAndSpacing);
    EXPECT_EQ(loop.run(m, fake.steps()), 1);
    EXPECT_TRUE(loop.lastChanged);
    EXPECT_EQ(m.ZLEGARR[1].NUMROWS, 6.0);
}

TEST_F(Sizing, BlockingSetUpReRunEndsTheLoopAndIsHandedOn)
{
    TSetupResult blocking;
    blocking.MESSAGE = TSetupMessage::ErrVoldiff;
    blocking.BLOCKING = true;
    fake.setUpHook = [&](TModel &) { return blocking; };
    m.NEXTACTION = "EFFLOW";
    const auto d = APPLYSIZINGSTEP(m, TSizingForm::RatingPoint, fake.steps());
    EXPECT_EQ(d.SETUP, blocking);
    EXPECT_EQ(m.NEXTACTION, "EXIT");

    // A warning of the set-up is not shown and does not end the loop.
    TSetupResult warning;
    warning.MESSAGE = TSetupMessage::ErrAirSpeed;
    fake.setUpHook = [&](TModel &) { return warning; };
    m.NEXTACTION = "EFFLOW";
    EXPECT_EQ(APPLYSIZINGSTEP(m, TSizingForm::RatingPoint, fake.steps()).SETUP, warning);
    EXPECT_EQ(m.NEXTACTION, "EFFLOW");
}


// The sizing loop of a run with a scripted rating point: EFF(m) is the design's
// exact efficiency (NaN: the rating point finds no result and says
// UNRATEDTEXT); each pass records the state it ran in.
struct ScriptedRating {
    explicit ScriptedRating(std::function<double(const TModel &)> f) : eff(std::move(f)) {}
    std::function<double(const TModel &)> eff;
    std::vector<double> targetSeen;  // MINENEFF at each pass
    std::vector<bool> reuseSeen;     // equal coils share results at each pass
    std::vector<std::string> shown;  // the pass messages shown
    int setUps = 0;
    static constexpr const char *UNRATEDTEXT = "no balance at this depth";

    TRatingSizingResult run(TModel &m, const TSizingSteps &steps)
    {
        TRatingSizing s;
        s.Pass = [&] {
            targetSeen.push_back(m.MINENEFF);
            reuseSeen.push_back(TRatingReuse::Active());
            m.NEXTACTION = "EXIT";
            const double e = eff(m);
            if (std::isnan(e)) {
                m.EFF525 = 0.0;
                m.FStartUp.WEN308.clear();
                return std::string(UNRATEDTEXT);
            }
            m.RWT525EN = 5.0 + e / 5.0;
            m.EFF525 = RATINGEFFICIENCY(m.RWT525EN);
            m.FStartUp.WEN308 = TRIMTEXT(NUMBERTEXT(m.EFF525, m.DEZITRENN)) + " %";
            if (auto code = EN308ACTION(m.EFF525, m.MINENEFF, m.DEZITRENN))
                m.NEXTACTION = *code;
            return std::string();
        };
        s.Show = [&](const std::string &text) {
            if (!text.empty())
                shown.push_back(text);
        };
        s.Step = [&](TModel &mm) { return APPLYSIZINGSTEP(mm, TSizingForm::RatingPoint, steps).SETUP; };
        s.SetUp = [&](TModel &) {
            ++setUps;
            return TSetupResult{};
        };
        return RATINGSIZINGLOOP(m, true, s, 100);
    }
};

std::string TextUpTo(LangKey key, const std::string &placeholder)
{
    const std::string t = FLang().text(key);
    return t.substr(0, t.find(placeholder));
}

TEST_F(Sizing, AnAcceptedPassIsRatedOnceMoreWithoutTheTarget)
{
    // 6 rows: 52 % (too low), 8 rows: 56 % (more than 55 + 1, but within
    // 5 % above the target: accepted without class). The kept design is
    // rated once more as a plain calculation.
    m.MINENEFF = 55.0;
    ScriptedRating r([](const TModel &mm) { return 40.0 + 2.0 * mm.ZLEGARR[1].NUMROWS; });
    const TRatingSizingResult end = r.run(m, fake.steps());
    EXPECT_EQ(end.END, TSizingEnd::Done);
    EXPECT_EQ(end.MESSAGE, "");
    EXPECT_EQ(end.PASSES, 3);
    EXPECT_EQ(r.targetSeen, (std::vector<double>{55.0, 55.0, 0.0}));
    EXPECT_EQ(r.reuseSeen, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(TRatingReuse::Active());
    EXPECT_EQ(m.MINENEFF, 55.0);
    EXPECT_EQ(m.ZLEGARR[1].NUMROWS, 8.0);
    EXPECT_EQ(m.NEXTACTION, "EXIT");
}

TEST_F(Sizing, APassWithinTheTargetBandNeedsNoFurtherRating)
{
    m.MINENEFF = 55.0;
    ScriptedRating r([](const TModel &mm) { return 43.5 + 2.0 * mm.ZLEGARR[1].NUMROWS; });
    const TRatingSizingResult end = r.run(m, fake.steps());
    // 6 rows 55.5 %: met, below 56, no code: that pass was the full rating.
    EXPECT_EQ(end.PASSES, 1);
    EXPECT_EQ(end.END, TSizingEnd::Done);
}

TEST_F(Sizing, UnreachableTargetsEndAtTheMaximumDepthOrWhenRowsGainNothing)
{
    struct Row {
        const char *what;
        std::function<double(const TModel &)> eff;
        TSizingEnd end;
        LangKey key;
        double rows;
        int passes;
    };
    const Row rows[] = {
        // One point per row: 36 % at 6 rows up to 50 % at the maximum depth.
        {"depth", [](const TModel &mm) { return 30.0 + mm.ZLEGARR[1].NUMROWS; }, TSizingEnd::MaxDepth,
         LangKey::SizeMaxDepth, double(MAXSIZINGROWS), (MAXSIZINGROWS - 6) / 2 + 2},
        // 0.08 points per row pair: the first pair ends the loop.
        {"gain", [](const TModel &mm) { return 50.0 + 0.04 * mm.ZLEGARR[1].NUMROWS; }, TSizingEnd::NoGain,
         LangKey::SizeNoGain, 8.0, 3},
    };
    FLang().applySet(3);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        m.MINENEFF = 80.0;
        ScriptedRating r(row.eff);
        const TRatingSizingResult end = r.run(m, fake.steps());
        EXPECT_EQ(end.END, row.end);
        EXPECT_EQ(end.PASSES, row.passes);
        EXPECT_EQ(m.ZLEGARR[1].NUMROWS, row.rows);
        EXPECT_EQ(m.ALEGARR[1].NUMROWS, row.rows);
        // The deepest design is kept and rated without the target.
        EXPECT_EQ(r.targetSeen.back(), 0.0);
        const std::string eff = TRIMTEXT(NUMBERTEXT(m.EFF525, m.DEZITRENN));
        const std::string rowsText = TRIMTEXT(NUMBERTEXT(row.rows, m.DEZITRENN));
        EXPECT_EQ(end.MESSAGE.rfind(TextUpTo(row.key, "@TARGET@") + "80", 0), 0u) << end.MESSAGE;
        EXPECT_NE(end.MESSAGE.find(eff + " %"), std::string::npos) << end.MESSAGE;
        EXPECT_NE(end.MESSAGE.find(rowsText), std::string::npos) << end.MESSAGE;
        EXPECT_EQ(end.MESSAGE.find('@'), std::string::npos) << end.MESSAGE;
    }
}

TEST_F(Sizing, ALastFixBelowTheTargetGoesBackToTheLeastMetDesign)
{
    // 54 % -> rows -> 66 % -> supply wider 56 % -> exhaust narrower 64 % ->
    // supply wider (last fix) 54 %: below 60, so the 64 % design is kept.
    m.NUMCOILSZL = 1;
    m.ZLEGARR[1] = Coil(4, 2.0, "zl");
    m.ALEGARR[1] = Coil(4, 2.0, "al");
    m.MINENEFF = 60.0;
    ScriptedRating r(RowsAndSpacing);
    const TRatingSizingResult end = r.run(m, fake.steps());
    EXPECT_EQ(end.END, TSizingEnd::Done);
    EXPECT_EQ(end.MESSAGE, "");
    EXPECT_EQ(end.PASSES, 7);
    EXPECT_EQ(r.setUps, 1);
    EXPECT_EQ(m.EFF525, 64.0);
    EXPECT_EQ(m.ZLEGARR[1].FINSPACE, 2.5);
    EXPECT_EQ(m.ALEGARR[1].FINSPACE, 1.6);
    EXPECT_EQ(m.ZLEGARR[1].NUMROWS, 6.0);
    // Restored like a step: the same record in the feed and summer lists.
    EXPECT_EQ(m.SZLEGARR[1], m.ZLEGARR[1]);
    EXPECT_EQ(m.EPALEGARR[1], m.ALEGARR[1]);
}

// A step whose design the rating point cannot rate (its balance does not
// close) ends the sizing: the last design rated is kept, rated in full, and
// the message names the target, the best efficiency, the rows kept and the
// rating point's own reason; a design that met the target needs no message.
// A design as entered that cannot be rated is kept and says so.
TEST_F(Sizing, ADesignThatCannotBeRatedEndsTheSizingOnTheLastRatedOne)
{
    struct Row {
        const char *what;
        std::function<double(const TModel &)> eff;
        double target;
        double rows;                    // kept, every coil
        std::optional<LangKey> message; // its key, or no message
        bool label;                     // the kept design is rated
    };
    const double nan = std::nan("");
    const Row rows[] = {
        // 36 % at 6 rows, 2 points a row pair, no balance beyond 10 rows.
        {"deeper", [nan](const TModel &mm) { return mm.ZLEGARR[1].NUMROWS > 10 ? nan : 30.0 + mm.ZLEGARR[1].NUMROWS; },
         80.0, 10.0, LangKey::SizeUnrated, true},
        // 66 % met at 6 + 6 rows; the supply coils' wider fins cannot be rated.
        {"after met", [nan](const TModel &mm) { return mm.ZLEGARR[1].FINSPACE > 2.0 ? nan : RowsAndSpacing(mm); },
         60.0, 6.0, std::nullopt, true},
        {"as entered", [nan](const TModel &) { return nan; }, 60.0, 4.0, LangKey::SizeNotRated, false},
    };
    FLang().applySet(3);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        m.NUMCOILSZL = 1;
        m.ZLEGARR[1] = Coil(4, 2.0, "zl");
        m.ALEGARR[1] = Coil(4, 2.0, "al");
        m.MINENEFF = row.target;
        ScriptedRating r(row.eff);
        const TRatingSizingResult end = r.run(m, fake.steps());
        EXPECT_EQ(end.END, TSizingEnd::Unrated);
        EXPECT_EQ(m.ZLEGARR[1].NUMROWS, row.rows);
        EXPECT_EQ(m.ALEGARR[1].NUMROWS, row.rows);
        EXPECT_EQ(m.ZLEGARR[1].FINSPACE, 2.0);
        EXPECT_EQ(!m.FStartUp.WEN308.empty(), row.label);
        EXPECT_EQ(m.NEXTACTION, "EXIT");
        // The reason stands in the message, not in a message of its own.
        EXPECT_TRUE(r.shown.empty());
        if (!row.message) {
            EXPECT_EQ(end.MESSAGE, "");
            continue;
        }
        const std::string target = TRIMTEXT(NUMBERTEXT(row.target, m.DEZITRENN));
        EXPECT_EQ(end.MESSAGE.rfind(TextUpTo(*row.message, "@TARGET@") + target, 0), 0u) << end.MESSAGE;
        EXPECT_NE(end.MESSAGE.find(ScriptedRating::UNRATEDTEXT), std::string::npos) << end.MESSAGE;
        EXPECT_EQ(end.MESSAGE.find('@'), std::string::npos) << end.MESSAGE;
        if (row.label) {
            // Rated once more without the target: 40 % with 10 rows.
            EXPECT_EQ(r.targetSeen.back(), 0.0);
            EXPECT_NE(end.MESSAGE.find(m.FStartUp.WEN308), std::string::npos) << end.MESSAGE;
            EXPECT_NE(end.MESSAGE.find(" 10 "), std::string::npos) << end.MESSAGE;
        }
    }
}

}  // namespace
}  // namespace tw
