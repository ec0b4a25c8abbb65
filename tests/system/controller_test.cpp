/*
 * Drives the calculate button's controller on a faked host and faked calculation cases, and checks
 * what one click leaves behind: state, caption, labels, messages and the order of the logged
 * calls. A test changes the model, the cases or the host, clicks, and then reads the model and the
 * call log. After a change to the cases the controller has to be rebuilt before the click. Stops,
 * closes and flag changes in mid-run are made from the host's poll callback, so they re-enter the
 * controller while the outer click is still on the stack.
 */
#include <stdexcept>

#include "system/controller.h"
#include "system/run.h"
#include "tests/system/run_fixture.h"
#include "text/lang.h"

namespace tw::test {
namespace {

using Calls = std::vector<std::string>;

// Adds the controller to the run fixture. Tests that loop over rows call SetUp() again to start
// over, so whatever a row needs on the model, the cases or the host has to be set after that call.
class ControllerTest : public RunFixture {
public:
    std::unique_ptr<TCalcController> ctl;

    void SetUp() override
    {
        // The base goes first, because the controller is built from the model and the cases
        // prepared there.
        RunFixture::SetUp();
        ctl = std::make_unique<TCalcController>(m, cases);
    }
    // Rebuilds the controller after the fakes were changed.
    void Rebind() { ctl = std::make_unique<TCalcController>(m, cases); }

    // No result and no label is left anywhere.
    void ExpectNoResults()
    {
        for (const TCoilList *l : {&m.ZLEGARR, &m.EFGZLEGARR, &m.EPZLEGARR, &m.EPZLEGARRZLONLY, &m.SZLEGARR,
                                   &m.SEPZLEGARR, &m.SEPZLEGARRZLONLY, &m.SDRYZLEGARR})
            EXPECT_EQ((*l)[1].TAUSCHER1, "");
        const TMainWindow &w = m.FStartUp;
        // The joined text is empty only if all five labels are, and a failure prints whatever was
        // left over.
        EXPECT_EQ(w.WWinter + w.WSommer + w.WEN308 + w.WErP + w.LbHClass, "");
    }
};

// With no exhaust coil the click ends before any case or busy change. The values set first differ
// from the expected ones, so each reset can be seen.
TEST_F(ControllerTest, ClickWithoutExhaustCoilOnlyResetsTheSizingMemory)
{
    m.NUMCOILSAL = 0;
    m.ISANDERS = false;
    m.FStartUp.RadioButton7Enabled = true;
    m.LASTAUTOACTION = "LSTFIX";
    m.LASTPAMOD = "ZL";
    m.INITIALLAMABZL[5][2] = 2.5;
    // With both winter cases off, summer is the first ticked case, which gives mode 3 below.
    m.DOCALCWINTER = false;
    m.DOCALCWINTEREP = false;
    // The right click opens the mode selection, and the left click has to close it again even
    // though nothing is calculated.
    ctl->RightClick();
    ASSERT_TRUE(ctl->CalcModeSelVisible());
    ctl->LeftClick();
    EXPECT_FALSE(ctl->CalcModeSelVisible());
    EXPECT_FALSE(m.FStartUp.RadioButton7Enabled);
    EXPECT_EQ(m.LASTAUTOACTION, "NONE");
    EXPECT_EQ(m.LASTPAMOD, "NONE");
    EXPECT_EQ(m.INITIALLAMABZL[5][2], 0.0);
    EXPECT_EQ(ctl->Schematic().DRWMODE, 3);
    EXPECT_EQ(ctl->Schematic().DrwIndikator, FLang().text(LangKey::Sommerdaten));
    EXPECT_EQ(host.busyChanges, 0);
    EXPECT_FALSE(m.ISANDERS);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ctl->State(), TCalcState::Idle);
}

TEST_F(ControllerTest, SchematicCaseIsTheFirstTickedOfFourCases)
{
    struct Row {
        bool w, wep, s, sep;
        int32_t mode;
    };
    // Ticks in the order winter, winter EP, summer, summer EP, then the expected mode. {false,
    // false, true, true} has its first tick in third place and gives 3; with no tick at all the
    // mode falls back to 1.
    const Row rows[] = {{true, true, true, true, 1}, {false, true, true, true, 2}, {false, false, true, true, 3},
                        {false, false, false, true, 4}, {false, false, false, false, 1}};
    m.NUMCOILSZL = 0;
    for (const Row &r : rows) {
        SetCaseFlag(m, TCaseBox::CbClWinter, r.w);
        SetCaseFlag(m, TCaseBox::CbClWinterEP, r.wep);
        SetCaseFlag(m, TCaseBox::CbClSommer, r.s);
        SetCaseFlag(m, TCaseBox::CbClSommerEP, r.sep);
        ctl->LeftClick();
        EXPECT_EQ(ctl->Schematic().DRWMODE, r.mode);
        EXPECT_EQ(ctl->Schematic().RadioButton, r.mode);
    }
}

// After a run the schematic shows the first ticked case that has results: a
// ticked case that ended without any is offered only when none has results.
TEST_F(ControllerTest, SchematicCaseIsTheFirstTickedCaseWithResults)
{
    // Winter is ticked and does run, but it wipes the coil's result, so mode 1 must be passed
    // over.
    cases.Winter = [this](TModel &mm, bool) {
        calls.push_back("Winter");
        mm.ZLEGARR[1].TAUSCHER1.clear();  // ended without results
        return TWinterResult{"inaccurate", "", true};
    };
    // Logs its name and writes no result, so mode 2 is passed over as well and summer, mode 3, is
    // shown.
    cases.WinterEP = Case("WinterEP", [](TModel &) {});
    Rebind();
    ctl->LeftClick();
    EXPECT_EQ(ctl->Schematic().DRWMODE, 3);
    EXPECT_EQ(ctl->Schematic().RadioButton, 3);
    EXPECT_EQ(ctl->Schematic().DrwIndikator, FLang().text(LangKey::Sommerdaten));

    // Now summer and summer EP leave nothing either, so no ticked case has results.
    cases.Summer = Case("Summer", [](TModel &) {});
    cases.SummerEP = Case("SummerEP", [](TModel &) {});
    Rebind();
    ctl->LeftClick();
    EXPECT_EQ(ctl->Schematic().DRWMODE, 1);  // none has results: the first ticked
}

TEST_F(ControllerTest, CaseBoxesSetTheirOwnFlag)
{
    // Box i belongs to flag i of the next array. A new box needs its flag at the same position,
    // and both loop bounds raised.
    const TCaseBox boxes[] = {TCaseBox::CbCl308,           TCaseBox::CbClErP,    TCaseBox::CbClWinter,
                              TCaseBox::CbClWinterEP,      TCaseBox::CbClWinterEPZlOnly,
                              TCaseBox::CbClSommer,        TCaseBox::CbClSommerEP, TCaseBox::CbClSommerDrying};
    bool *flags[] = {&m.DOCALCEN308, &m.DOCALCERP, &m.DOCALCWINTER, &m.DOCALCWINTEREP, &m.DOCALCWINTEREPZLONLY,
                     &m.DOCALCSUMMER, &m.DOCALCSUMMEREP, &m.DOCALCDRYSUMMER};
    for (int i = 0; i < 8; ++i) {
        // Raised anew in each round, since the round before left one flag false. After clearing
        // box i, flag i alone may be false.
        for (bool *f : flags)
            *f = true;
        SetCaseFlag(m, boxes[i], false);
        for (int j = 0; j < 8; ++j)
            EXPECT_EQ(*flags[j], i != j) << i << "," << j;
        EXPECT_FALSE(CaseFlag(m, boxes[i]));
    }
}

TEST_F(ControllerTest, CompleteRunEndsIdleAndModified)
{
    // Cleared first, so that the true value checked below can come only from the run.
    m.ISANDERS = false;
    ctl->LeftClick();
    EXPECT_EQ(CaseCalls(), (Calls{"Setup", "EN308", "ErP", "Winter", "Summer", "WinterEP", "SummerEP", "SummerDry"}));
    // Counted in the full log, because CaseCalls() leaves the sizing step out of its list.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CalcStep"), 1);
    EXPECT_EQ(ctl->State(), TCalcState::Idle);
    EXPECT_EQ(ctl->Caption(), "calculate");
    // The stop flag is up whenever no run is going on, after a complete run as well as after a
    // stopped one.
    EXPECT_TRUE(m.BERECHNUNGSTOP);
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(m.ISANDERS);
    EXPECT_EQ(m.ZLEGARR[1].TAUSCHER1, "W");
    EXPECT_EQ(m.FStartUp.WWinter, "55 %");
    EXPECT_FALSE(ctl->ResultInputsLocked());
}

// Coils are validated in index order, and the first failure ends the check: Z3 fails, so Z4, Z5
// and the exhaust coils are not asked. The message gets the coil's index in front and its side
// behind.
TEST_F(ControllerTest, FirstValidationFailureIsTheOnlyMessage)
{
    m.NUMCOILSZL = 5;
    // A result of an earlier run. A validation failure clears it, unlike a field that is not a
    // number, which leaves old results in place.
    m.ZLEGARR[1].TAUSCHER1 = "old";
    std::vector<std::string> checked;
    cases.Validate = [&](const TEingabeDaten &e) -> std::string {
        checked.push_back(e.COILNAME);
        return e.COILNAME == "Z3" ? "error 110 fin space is missing" : "";
    };
    for (int n = 3; n <= 5; ++n)
        m.ZLEGARR[n].COILNAME = "Z" + std::to_string(n);
    Rebind();
    ctl->LeftClick();
    EXPECT_EQ(host.messages, Calls{"[3] error 110 fin space is missing [supply]"});
    EXPECT_EQ(checked, (Calls{"Z1", "Z2", "Z3"}));
    EXPECT_EQ(CaseCalls(), Calls{});
    // The sizing step still runs once, although no case was calculated.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CalcStep"), 1);
    ExpectNoResults();
    EXPECT_EQ(ctl->State(), TCalcState::Idle);
    EXPECT_FALSE(host.busy);
}

TEST_F(ControllerTest, ExhaustFailureIsTaggedExhaust)
{
    // The supply coils pass, so validation goes on to the first exhaust coil, and index 1 is then
    // told apart by the side tag.
    cases.Validate = [](const TEingabeDaten &e) -> std::string {
        return e.COILNAME == "A1" ? "error 102 tube geometry is missing" : "";
    };
    Rebind();
    ctl->LeftClick();
    EXPECT_EQ(host.messages, Calls{"[1] error 102 tube geometry is missing [exhaust]"});
    EXPECT_EQ(CaseCalls(), Calls{});
}

TEST_F(ControllerTest, HeightCompletionFromThePitch)
{
    struct Row {
        double pitch, height;
        int32_t tubes;
        double expectHeight;
        int32_t expectTubes;
    };
    // Pitch, height and tubes, then the expected height and tubes. 20 tubes * 0.03 * 1000 = 600;
    // the other way, 610 / 30 = 20.3 gives 20 whole tubes and the height stays 610. With neither
    // value given, both stay 0.
    const Row rows[] = {
        {0.03, 0, 20, 600, 20},
        {0.03, 610, 0, 610, 20},
        {0.03, 0, 0, 0, 0},
        {0.0, 610, 0, 610, 0},   // unknown geometry: nothing derived
        {0.03, 1e300, 0, 1e300, 0},  // too many tubes for the field: left as it is
    };
    for (const Row &r : rows) {
        SetUp();
        pitches = {r.pitch};
        m.ALEGARR[1].FHEIGHT = r.height;
        m.ALEGARR[1].NUMTUBES = r.tubes;
        // This call goes round the controller, so the stop flag, which is up while idle, is
        // lowered by hand.
        m.BERECHNUNGSTOP = false;
        CompleteCoilHeights(m, cases);
        EXPECT_EQ(m.ALEGARR[1].FHEIGHT, r.expectHeight) << r.height;
        EXPECT_EQ(m.ALEGARR[1].NUMTUBES, r.expectTubes) << r.height;
    }
}

TEST_F(ControllerTest, StopAtAnyPollLeavesNoResults)
{
    // Count the polls of an undisturbed run, then stop at each of them.
    ctl->LeftClick();
    const int total = host.polls;
    // Makes sure the run polls often enough for the loop below to stop it at many different
    // places.
    ASSERT_GT(total, 8);
    for (int k = 1; k <= total; ++k) {
        SCOPED_TRACE(k);
        // Starts over with a fresh controller and host, so polls count from 1 again and poll k
        // falls where it did in the undisturbed run.
        SetUp();
        host.onPoll = [&](int poll) {
            // The first click asks for the stop. The second, one poll later, must neither start a
            // new run nor disturb the stopping.
            if (poll == k || poll == k + 1) {  // Stop, then a click while stopping
                calls.push_back("STOP");
                ctl->LeftClick();
            }
        };
        ctl->LeftClick();
        EXPECT_EQ(ctl->State(), TCalcState::Idle);
        EXPECT_EQ(ctl->Caption(), "calculate");
        EXPECT_TRUE(m.BERECHNUNGSTOP);
        EXPECT_FALSE(host.busy);
        EXPECT_EQ(m.NEXTACTION, "EXIT");
        EXPECT_FALSE(m.FStartUp.RadioButton7Enabled);
        ExpectNoResults();
        // A second "Setup" would mean that the click while stopping had started another run. None
        // at all is fine, as the stop may come before it.
        EXPECT_LE(std::count(calls.begin(), calls.end(), "Setup"), 1);
        // Nothing starts after the stop but the other rating point (which
        // leaves at its first poll); no price is asked.
        const auto stop = std::find(calls.begin(), calls.end(), "STOP");
        // Without this guard, stop + 1 would step past the end of the log.
        ASSERT_NE(stop, calls.end());
        for (auto it = stop + 1; it != calls.end(); ++it)
            EXPECT_TRUE(*it == "STOP" || *it == "ErP") << *it;
        EXPECT_FALSE(m.FStartUp.PrMessVisible);
    }
}

// A failed price query says why at the end of the run, in the progress line
// and in the user's language, without a message box; the next run that
// prices well takes it away.
TEST_F(ControllerTest, PriceFailureIsSaidAtTheEndOfTheRun)
{
    // A transport that answers each request with a timeout, so the price code runs without a
    // network.
    struct TDead : THttpGet {
        THttpReply Get(const std::string &, const THttpPump &) override { return {TPriceFault::TimedOut, 0, {}}; }
    } dead;
    // Keeps the fixture's cases, so that the second half can put the well-behaved pricing back.
    const TCases fakes = cases;
    // The session holds on to this transport by reference, so it has to outlive the click; as a
    // local of the test it does.
    cases.OpenPriceSession = [&dead](THost &h) {
        return std::make_unique<TPriceSession>("https://prices.test", dead, h);
    };
    cases.PriceSection = [](TPriceSession &s, const TEingabeDaten &e, const TPriceArgs &a) {
        return PriceSection(s, e, a);
    };
    Rebind();
    // The language is global and has to be set before the click, because the run writes the
    // finished text into the model. Going back to 3 afterwards leaves that text Italian.
    FLang().applySet(2);
    ctl->LeftClick();
    FLang().applySet(3);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(m.FStartUp.PrMessVisible);
    EXPECT_EQ(m.FStartUp.PrMess,
              "prezzi mancanti: il servizio prezzi https://prices.test non ha risposto in tempo");
    EXPECT_EQ(m.PRICEFAILURE.FAULT, TPriceFault::TimedOut);

    cases = fakes;
    // The model is kept on purpose: the old failure must be taken away by the next run, not by a
    // fresh fixture.
    Rebind();
    ctl->LeftClick();
    EXPECT_FALSE(m.FStartUp.PrMessVisible);
    EXPECT_EQ(m.PRICEFAILURE.FAULT, TPriceFault::None);
}

TEST_F(ControllerTest, FlagClearedDuringARunSkipsThatCase)
{
    host.onPoll = [&](int) {
        // Acts once winter is the latest call, when summer is still to come, so the run has to
        // read a case's flag when its turn comes and not at the start. The empty check comes first
        // because back() needs an element.
        if (!calls.empty() && calls.back() == "Winter")
            SetCaseFlag(m, TCaseBox::CbClSommer, false);
    };
    ctl->LeftClick();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Summer"), 0);
    EXPECT_EQ(m.ZLEGARR[1].TAUSCHER1, "W");
    EXPECT_EQ(m.FStartUp.WWinter, "55 %");
}

TEST_F(ControllerTest, BadNumberRefusesToStart)
{
    for (const char *bad : {"abc", "1-2", "1.2.3", ""}) {
        SetUp();
        // Must survive: the field is refused before any old result is cleared.
        m.ZLEGARR[1].TAUSCHER1 = "kept";
        m.FStartUp.Edit6 = bad;
        ctl->LeftClick();
        EXPECT_EQ(host.messages.size(), 1u) << bad;
        // The message is the whole log, so not even the set-up was called. The size is tested
        // first, as calls[0] needs an entry.
        EXPECT_TRUE(calls.size() == 1 && calls[0].rfind("msg:", 0) == 0) << bad;
        EXPECT_EQ(m.ZLEGARR[1].TAUSCHER1, "kept");
        EXPECT_EQ(ctl->State(), TCalcState::Idle);
        EXPECT_EQ(host.busyChanges, 0);
    }
    // Decimal comma, decimal point and surrounding blanks are all accepted.
    for (const char *good : {"1,5", "1.5", " 250 "}) {
        SetUp();
        m.FStartUp.Edit6 = good;
        ctl->LeftClick();
        EXPECT_TRUE(host.messages.empty()) << good;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Setup"), 1) << good;
    }
    // Still the model of the last round, where " 250 " was read as 250.
    EXPECT_DOUBLE_EQ(m.FStartUp.Value.Edit6, 250);
}

// Calculate refuses a main-window field in the user's language, naming the
// field with its side and, for a number out of range, the range.
TEST_F(ControllerTest, BadFieldIsRefusedInTheUsersLanguage)
{
    struct Case {
        int language;
        // A pointer to member, so that each row can name the field it types into.
        std::string TMainWindow::*field;
        const char *typed, *message;
    };
    // Hides the fixture's cases within this test; SetUp() still uses the member. "1e400" is too
    // large for a double and is reported as out of range, not as no number. The degree sign's
    // literal is split before "C", which would otherwise be read as another hex digit.
    const Case cases[] = {
        {1, &TMainWindow::Edit6, "1.2.3", "Höhe über NN \"1.2.3\": das ist keine Zahl."},
        {1, &TMainWindow::Edit1, "abc", "Kaltluft, Bezugstemperatur \"abc\": das ist keine Zahl."},
        {1, &TMainWindow::Edit3, "1|5", "Warmluft, Bezugstemperatur \"1|5\": das ist keine Zahl."},
        {2, &TMainWindow::Edit3, "1.2.3",
         "aria di ritorno, temperatura di riferimento \"1.2.3\": questo non è un numero."},
        {2, &TMainWindow::Edit4, "120", "aria di ritorno, umidità di riferimento \"120\": sono ammessi da 0 a 100 %."},
        {3, &TMainWindow::Edit2, "1e400", "cold air, reference humidity \"1e400\": allowed are 0 to 100 %."},
        {3, &TMainWindow::Edit1, "99", "cold air, reference temperature \"99\": allowed are -60 to 80 \xC2\xB0" "C."},
    };
    for (const Case &c : cases) {
        SetUp();
        FLang().applySet(c.language);
        m.FStartUp.*c.field = c.typed;
        ctl->LeftClick();
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message}) << c.typed;
        EXPECT_EQ(ctl->State(), TCalcState::Idle);
    }
    // The language outlasts the test, so it is put back for the tests that follow.
    FLang().applySet(3);
}

TEST_F(ControllerTest, InputsStayLockedUntilTheOutermostHandlerReturns)
{
    std::vector<bool> locked;
    host.onPoll = [&](int poll) {
        // This click runs inside the outer one. Its return must not unlock the inputs, which the
        // entry recorded right after it and those of later polls show.
        if (poll == 3)
            ctl->LeftClick();  // Stop
        locked.push_back(ctl->ResultInputsLocked());
    };
    ctl->LeftClick();
    // Needs at least one poll after the stop; otherwise the check below would say little about the
    // stopping phase.
    ASSERT_GT(locked.size(), 3u);
    EXPECT_TRUE(std::all_of(locked.begin(), locked.end(), [](bool b) { return b; }));
    EXPECT_FALSE(ctl->ResultInputsLocked());
}

// A close during a run is refused, but it stops the run and is remembered. Once the run has ended,
// asking again is granted.
TEST_F(ControllerTest, CloseDuringARunStopsItFirst)
{
    std::vector<bool> answers;
    host.onPoll = [&](int poll) {
        if (poll == 2)
            answers.push_back(ctl->RequestClose());
    };
    ctl->LeftClick();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(ctl->CloseRequested());
    ExpectNoResults();
    EXPECT_TRUE(ctl->RequestClose());
}

TEST_F(ControllerTest, EscapingErrorReturnsToIdle)
{
    // Summer comes after winter, so the error strikes in mid-run, with the host busy and the
    // inputs locked. It must reach the caller, and all of that must still be undone.
    cases.Summer = [](TModel &) -> std::string { throw std::runtime_error("boom"); };
    Rebind();
    EXPECT_THROW(ctl->LeftClick(), std::runtime_error);
    EXPECT_EQ(ctl->State(), TCalcState::Idle);
    EXPECT_TRUE(m.BERECHNUNGSTOP);
    EXPECT_FALSE(host.busy);
    EXPECT_FALSE(ctl->ResultInputsLocked());
}

TEST_F(ControllerTest, CalculateRepeatIsBounded)
{
    int runs = 0;
    cases.Setup = [&](TModel &) {
        ++runs;
        return TSetupResult{};
    };
    // Each pass changes the design and asks for another, so nothing but the pass limit can end the
    // run.
    cases.CalcSizingStep = [](TModel &mm) {
        mm.ZLEGARR[2].ROWNUM1 += 2;  // always a change
        mm.NEXTACTION = "MODROWS";
    };
    Rebind();
    ctl->LeftClick();
    EXPECT_EQ(runs, MAXSIZINGPASSES);
    EXPECT_EQ(ctl->State(), TCalcState::Idle);

    // A decision that changes nothing ends the repeat at once.
    SetUp();
    runs = 0;
    // SetUp() brought the fixture's cases back, so the counting set-up has to be installed again.
    cases.Setup = [&](TModel &) {
        ++runs;
        return TSetupResult{};
    };
    // Asks for more with a code other than "EXIT" but leaves the design alone. One pass is enough,
    // and the code ends as "EXIT".
    cases.CalcSizingStep = [](TModel &mm) { mm.NEXTACTION = "TOTEXIT"; };
    Rebind();
    ctl->LeftClick();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(m.NEXTACTION, "EXIT");
}

TEST_F(ControllerTest, RepeatedRunReachesTheNextPassWithValidation)
{
    int validations = 0;
    int steps = 0;
    cases.Validate = [&](const TEingabeDaten &) {
        ++validations;
        return std::string();
    };
    cases.CalcSizingStep = [&](TModel &mm) {
        // Only the first step changes a row count and asks for a repeat. The second changes
        // nothing, so the run ends after two passes, each with its own validation and set-up.
        if (++steps == 1) {
            mm.ZLEGARR[1].ROWNUM1 += 2;
            mm.NEXTACTION = "EFFLOW";
        }
    };
    Rebind();
    ctl->LeftClick();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(validations, 6);  // three coils, twice
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Setup"), 2);
}

}  // namespace
}  // namespace tw::test
