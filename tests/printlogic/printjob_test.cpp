/*
 * Checks the page plan of a printout and the run of its print job against fakes. A plan is turned
 * into short words, so a whole page order compares as one string. The fake printers, target and
 * canvas write into one shared event list, which shows the order of select, open, begin, page
 * break, end, finish and abort. The page routines are replaced by a recorder; the job calls it in
 * two passes, first to lay the pages out and then to print them, so tests on printed pages skip
 * the first half of the recorded calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "print/logic/canvas_recording.h"
#include "print/logic/printjob.h"
#include "print_fixture.h"

namespace tw {
namespace {

// Coils count from 1 in the lists. Each gets a name that isn't blank, because a blank name in a
// system with several coils on a side raises the title question before printing.
void SetCoils(TModel &m, int32_t nzl, int32_t nal)
{
    m.NUMCOILSZL = nzl;
    m.NUMCOILSAL = nal;
    for (int32_t n = 1; n <= nzl; ++n) m.ZLEGARR[n].COILNAME = "ZL" + std::to_string(n);
    for (int32_t n = 1; n <= nal; ++n) m.ALEGARR[n].COILNAME = "AL" + std::to_string(n);
}

// A call as a short word: schematic code; "D<case>" one-to-one; "<case>ZL<n>";
// "C<n>" / "H<n>" supply-only with cold / heat feed.
std::string Word(const TPageCall &c)
{
    switch (c.Routine) {
    case TPrintRoutine::Schematic: return c.CURSCE;
    case TPrintRoutine::Data11: return "D" + std::to_string(c.MODUS);
    case TPrintRoutine::Single: return std::to_string(c.MODUS) + c.ZLAL + std::to_string(c.ACCOILS);
    case TPrintRoutine::SingleZlOnly: return "C" + std::to_string(c.ACCOILS);
    case TPrintRoutine::SingleZlOnlyWinter: return "H" + std::to_string(c.ACCOILS);
    }
    // A routine outside the five shows up as a mismatch in the compared string instead of
    // vanishing from it.
    return "?";
}

std::string Words(const TPrintPlan &plan)
{
    std::string s;
    for (const TPageCall &c : plan.Calls) s += (s.empty() ? "" : " ") + Word(c);
    return s;
}

TPrintOptions AllSix()
{
    TPrintOptions o;
    o.WINTER = o.WINTEREFG = o.WINTEREP = o.SOMMER = o.SOMMEREP = o.SOMMERDRY = true;
    return o;
}

TEST(PrintPlan, OrdersSchematicsThenSheetsAndCountsEveryPage)
{
    // A SUB option drops the schematic of its case and keeps the sheets: WINTER with SUBW on 1 + 1
    // coils plans D1 alone.
    TPrintOptions wSubW;
    wSubW.WINTER = wSubW.SUBW = true;
    TPrintOptions efg;
    efg.WINTEREFG = true;
    TPrintOptions ws;
    ws.WINTER = ws.SOMMER = true;
    TPrintOptions wwep;
    wwep.WINTER = wwep.WINTEREP = true;
    TPrintOptions sSep;
    sSep.SOMMER = sSep.SEPZLONLY = true;
    TPrintOptions allSub = AllSix();
    allSub.SUBW = allSub.SUBWEP = allSub.SUBS = allSub.SUBSEP = allSub.SUBSOMMERDRY = true;
    allSub.WEPZLONLY = allSub.SEPZLONLY = true;  // cold feed: coil 3 is beyond the two
    // With several coils on a side a case takes one sheet per coil: 2 + 3 coils in winter and
    // summer give 2 schematics + 2 x 5 sheets = 12 pages. There the feed sheets replace the plain
    // ones (2ZL1 without 1ZL1 when WINTER and WINTEREP are both set), while a 1 + 1 system prints
    // D1 and D2. WINTEREFG alone brings the winter sheets along for several coils, 5 + 5 = 10, but
    // gives just D5 for 1 + 1.
    struct Case {
        int32_t nzl, nal;
        TPrintOptions options;
        std::string calls;
        int32_t pages;
    } cases[] = {
        {1, 1, AllSix(), "W WEP S SEP DRY D1 D5 D2 D3 D4 D6", 11},
        {1, 1, wSubW, "D1", 1},
        {1, 1, efg, "D5", 1},
        {2, 3, ws, "W S 1ZL1 1ZL2 1AL1 1AL2 1AL3 3ZL1 3ZL2 3AL1 3AL2 3AL3", 12},
        {2, 3, wwep, "W WEP 2ZL1 2ZL2 2AL1 2AL2 2AL3", 7},
        {2, 3, efg, "1ZL1 1ZL2 1AL1 1AL2 1AL3 5ZL1 5ZL2 5AL1 5AL2 5AL3", 10},
        {4, 1, sSep, "S 3ZL1 3ZL2 3ZL3 3ZL4 3AL1 C3", 7},
        {2, 1, allSub, "2ZL1 2ZL2 2AL1 5ZL1 5ZL2 5AL1 4ZL1 4ZL2 4AL1 6ZL1 6ZL2 6AL1 H1", 13},
        {2, 3, TPrintOptions{}, "", 0},
    };
    for (const Case &k : cases) {
        TModel m;
        SetCoils(m, k.nzl, k.nal);
        m.SEPZLEGARRZLONLY[3].TAUSCHER1 = " ";  // a lone blank counts
        m.EPZLEGARRZLONLY[1].TAUSCHER1 = "X";
        m.EPZLEGARRZLONLY[3].TAUSCHER1 = "X";   // beyond the two supply coils of one case
        const TPrintPlan plan = PLANPRINTOUT(m, k.options);
        EXPECT_EQ(Words(plan), k.calls);
        EXPECT_EQ(plan.MAXSEITE, k.pages);
        // Page numbers run from 1 through schematics and sheets without a gap, and each call
        // carries the same total.
        for (std::size_t i = 0; i < plan.Calls.size(); ++i) {
            EXPECT_EQ(plan.Calls[i].ACSEITE, static_cast<int32_t>(i) + 1);
            EXPECT_EQ(plan.Calls[i].MAXSEITE, k.pages);
        }
    }
}

TEST(PrintPlan, SheetsCarryPriceAndMinimumFlowOptions)
{
    TModel m;
    SetCoils(m, 1, 1);
    TPrintOptions o;
    o.WINTER = o.MITPREIS = o.MITMINMEDIA = true;
    const TPrintPlan plan = PLANPRINTOUT(m, o);
    // Call 0 is the schematic, which takes no price option, and call 1 is the sheet D1. The count
    // is asserted first because both indexes are read next.
    ASSERT_EQ(plan.Calls.size(), 2u);
    EXPECT_FALSE(plan.Calls[0].MITPREIS);
    EXPECT_TRUE(plan.Calls[1].MITPREIS && plan.Calls[1].MITMINMEDIA);
}

TEST(PrintPlan, TitleQuestionOnlyForMultiCoilSystemsWithABlankName)
{
    // Two blanks on a supply coil and an empty text on an exhaust coil both count as missing. The
    // second row blanks both names of a 1 + 1 system and still expects no question.
    struct Case {
        int32_t nzl, nal;
        int32_t blankZl, blankAl;  // coil whose name is blanks (0: none)
        bool asked;
    } cases[] = {
        {2, 1, 2, 0, true}, {1, 1, 1, 1, false}, {1, 2, 0, 2, true}, {3, 3, 0, 0, false}, {1, 2, 1, 0, true},
    };
    for (const Case &k : cases) {
        TModel m;
        SetCoils(m, k.nzl, k.nal);
        if (k.blankZl) m.ZLEGARR[k.blankZl].COILNAME = "  ";
        if (k.blankAl) m.ALEGARR[k.blankAl].COILNAME = "";
        EXPECT_EQ(COILTITLEMISSING(m), k.asked) << k.nzl << "+" << k.nal;
    }
}

// --- The job on a fake target ------------------------------------------------

struct Log {
    std::vector<std::string> Events;
};

// Logs a page break after the base class has recorded it. The log is held by reference and must
// outlive the canvas.
class FakeCanvas : public TRecordingCanvas {
public:
    FakeCanvas(Log &log, int32_t w, int32_t h) : TRecordingCanvas(w, h), L(log) {}
    void NewPage() override
    {
        TRecordingCanvas::NewPage();
        L.Events.push_back("newPage");
    }
    Log &L;
};

class FakeTarget : public TPrintTarget {
public:
    explicit FakeTarget(Log &log) : L(log), Portrait(log, 1000, 1400), Landscape(log, 1400, 1000) {}
    // Returned as const, for measuring: the layout pass draws elsewhere, so its page breaks don't
    // appear in the event lists.
    const TCanvas &Metrics(TPageOrientation o) override
    {
        return o == TPageOrientation::Portrait ? static_cast<const TCanvas &>(Portrait) : Landscape;
    }
    void BeginJob(TPageOrientation o) override
    {
        // Null until a job begins. Canvas() dereferences it, so BeginJob must come first.
        Open = o == TPageOrientation::Portrait ? &Portrait : &Landscape;
        L.Events.push_back(o == TPageOrientation::Portrait ? "begin portrait" : "begin landscape");
        // Thrown after the event is logged, so a failed begin still stands ahead of its abort.
        if (FailOnPortrait && o == TPageOrientation::Portrait) throw TPrintError("X");
    }
    TCanvas &Canvas() override { return *Open; }
    void EndJob() override { L.Events.push_back("end"); }
    void Finish() override { L.Events.push_back("finish"); }
    void Abort() override { L.Events.push_back("abort"); }

    Log &L;
    FakeCanvas Portrait, Landscape;
    FakeCanvas *Open = nullptr;
    bool FailOnPortrait = false;
};

class FakePrinters : public TPrinters {
public:
    explicit FakePrinters(Log &log) : L(log) {}
    std::vector<std::string> Names() override { return List; }
    std::string Current() override { return Cur; }
    void Select(const std::string &name) override
    {
        Cur = name;
        L.Events.push_back("select " + name);
    }
    // Gives the caller a new target to own; its events outlive it in the shared log.
    // FailOnPortrait is copied here, so a test has to set it before printing.
    std::unique_ptr<TPrintTarget> OpenTarget() override
    {
        L.Events.push_back("open " + Cur);
        auto t = std::make_unique<FakeTarget>(L);
        t->FailOnPortrait = FailOnPortrait;
        return t;
    }
    Log &L;
    std::vector<std::string> List{"A", "B"};
    std::string Cur = "A";
    bool FailOnPortrait = false;
};

struct JobTest : ::testing::Test, TPrintFixture {
    Log L;
    FakePrinters Printers{L};
    std::vector<std::string> Calls;  // "<word> <page>/<total>", measuring included
    TPageRoutines Routines;
    std::string LongSheet;  // this call's sheet runs onto a second page
    int Asked = 0;
    bool Answer = true;

    JobTest()
    {
        // One recorder fills all five slots, and the word comes from the call itself. It breaks
        // the page in the layout pass too, which is how a continued sheet gets into the total. The
        // empty default of LongSheet matches none of the words.
        auto record = [this](TCanvas &c, const TPrintSource &, const TPageCall &call) {
            Calls.push_back(Word(call) + " " + std::to_string(call.ACSEITE) + "/" + std::to_string(call.MAXSEITE));
            if (Word(call) == LongSheet) c.NewPage();
        };
        Routines = {record, record, record, record, record};
    }
    TPrintOutcome Print(const TPrintOptions &o)
    {
        return DOPRINTOUT(o, Src, Printers, Routines, [this](const std::string &caption, const std::string &text) {
            ++Asked;
            EXPECT_EQ(caption, Src.Ui(LangKey::Frage));
            EXPECT_EQ(text, Src.Ui(LangKey::TiTFehlt));
            return Answer;
        });
    }
};

TEST_F(JobTest, SchematicsAreLandscapeJobsAndSheetsOnePortraitJob)
{
    SetCoils(Model, 1, 1);
    TPrintOptions o = AllSix();
    o.PRNAME = "A";
    const TPrintOutcome r = Print(o);
    EXPECT_TRUE(r.Printed);
    EXPECT_FALSE(r.Failed);
    // No select comes first because A is already the current printer. The six sheets share one
    // job, with five page breaks between them.
    const std::vector<std::string> events = {
        "open A",
        "begin landscape", "end", "begin landscape", "end", "begin landscape", "end",
        "begin landscape", "end", "begin landscape", "end",
        "begin portrait", "newPage", "newPage", "newPage", "newPage", "newPage", "end", "finish"};
    EXPECT_EQ(L.Events, events);
    // Five schematics and six sheets laid out first, then every page printed with (k, 11).
    const std::vector<std::string> printed(Calls.begin() + 11, Calls.end());
    EXPECT_EQ(printed, (std::vector<std::string>{"W 1/11", "WEP 2/11", "S 3/11", "SEP 4/11", "DRY 5/11", "D1 6/11",
                                                 "D5 7/11", "D2 8/11", "D3 9/11", "D4 10/11", "D6 11/11"}));
}

TEST_F(JobTest, AContinuedSheetCountsInTheTotalAndShiftsLaterPages)
{
    SetCoils(Model, 2, 1);
    TPrintOptions o;
    o.WINTER = true;
    o.PRNAME = "A";
    LongSheet = "1ZL2";
    Print(o);
    // W and three sheets are four calls, so printing starts at index 4. The second page of 1ZL2
    // raises the total to 5 and moves 1AL1 from page 4 to page 5.
    const std::vector<std::string> printed(Calls.begin() + 4, Calls.end());
    EXPECT_EQ(printed, (std::vector<std::string>{"W 1/5", "1ZL1 2/5", "1ZL2 3/5", "1AL1 5/5"}));

    // A schematic that continues on a second page counts the same way.
    Calls.clear();
    LongSheet = "W";
    Print(o);
    const std::vector<std::string> after(Calls.begin() + 4, Calls.end());
    EXPECT_EQ(after, (std::vector<std::string>{"W 1/5", "1ZL1 3/5", "1ZL2 4/5", "1AL1 5/5"}));
}

TEST_F(JobTest, PrinterChoiceStaysAndAnUnknownPrinterEndsTheJobUnprinted)
{
    SetCoils(Model, 1, 1);
    TPrintOptions o;
    o.WINTER = o.SUBW = true;
    o.PRNAME = "B";
    Print(o);
    EXPECT_EQ(Printers.Cur, "B");
    EXPECT_EQ(L.Events.front(), "select B");

    // Cleared so that the empty check speaks for the second print alone: the unknown name is
    // turned down before a select or open, and B stays current.
    L.Events.clear();
    o.PRNAME = "b";  // names compare exactly
    const TPrintOutcome r = Print(o);
    EXPECT_TRUE(r.Failed);
    EXPECT_EQ(r.Error, "b");
    EXPECT_TRUE(L.Events.empty());
    EXPECT_EQ(Printers.Cur, "B");
}

TEST_F(JobTest, DeclinedTitleQuestionOrNoOptionBeginsNothing)
{
    SetCoils(Model, 2, 1);
    Model.ZLEGARR[2].COILNAME = "  ";
    TPrintOptions o;
    o.WINTER = true;
    o.PRNAME = "B";
    // The question comes before the printer is selected: PRNAME is B, yet after the refusal A is
    // still current.
    Answer = false;
    TPrintOutcome r = Print(o);
    EXPECT_EQ(Asked, 1);
    EXPECT_FALSE(r.Printed || r.Failed);
    EXPECT_TRUE(L.Events.empty());
    EXPECT_EQ(Printers.Cur, "A");

    Answer = true;
    r = Print(TPrintOptions{.PRNAME = "A"});
    EXPECT_FALSE(r.Printed || r.Failed);
    EXPECT_TRUE(L.Events.empty());  // no target opened, no job begun

    r = Print(o);  // the next print works
    EXPECT_TRUE(r.Printed);
}

TEST_F(JobTest, APrinterFailureAbortsTheOpenJobAndIsReportedOnce)
{
    SetCoils(Model, 1, 1);
    // The schematic's landscape job has already ended when the portrait job throws. The open job
    // then gets an abort, and finish is left out.
    Printers.FailOnPortrait = true;
    TPrintOptions o;
    o.WINTER = true;
    o.PRNAME = "A";
    const TPrintOutcome r = Print(o);
    EXPECT_TRUE(r.Failed);
    EXPECT_EQ(r.Error, "X");
    EXPECT_EQ(L.Events, (std::vector<std::string>{"open A", "begin landscape", "end", "begin portrait", "abort"}));
}

TEST_F(JobTest, SchematicAloneIsPageOneOfOne)
{
    // The page is numbered 1/1 in both passes, whatever sheets a full printout of this 2 + 2
    // system would add.
    SetCoils(Model, 2, 2);
    const TPrintOutcome r = PRINTSCHEMATIC("DRY", "B", Src, Printers, Routines);
    EXPECT_TRUE(r.Printed);
    EXPECT_EQ(Calls, (std::vector<std::string>{"DRY 1/1", "DRY 1/1"}));  // laid out, then printed
    EXPECT_EQ(L.Events, (std::vector<std::string>{"select B", "open B", "begin landscape", "end", "finish"}));
}

}  // namespace
}  // namespace tw
