// Calculate and Stop on the window, with the controller's case routines
// replaced by fakes: the winter case writes results and polls the stop flag.
#include <stdexcept>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "engine/stoppoll.h"
#include "system/cases.h"
#include "tests/system/price_test_server.h"
#include "text/lang.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::test;

namespace {

// What the window looked like at the run's first poll.
struct TRunSnapshot {
    QString caption;
    bool edit1 = false, combo = false, plusZl = false, button1 = false, fileMenu = false;
    Qt::CursorShape buttonCursor = Qt::ArrowCursor, editCursor = Qt::ArrowCursor;
    bool stopFlag = true;
};

// A winter case that writes results, then polls up to maxPolls times; it
// records how many polls it made before the stop flag ended it. The other
// routines of the run are quiet fakes.
struct TFakeRun {
    int polls = 0;
    int maxPolls = 50;
    int runs = 0;
    int summers = 0;
    int pollsAfterStop = 0;  // further polls of loops that unwind after a stop
    int stopSeenAt = -1;
    TRunSnapshot first;
    std::function<void(int)> atPoll;  // called before each poll
    TFStartUp *window = nullptr;

    // Puts the fakes into the window's controller.
    void Install(TFStartUp &w)
    {
        window = &w;
        w.PumpIntervalMs = 0;  // a press posted at one poll is handled at the next
        w.Controller().Cases() = Cases();
    }

    TCases Cases()
    {
        TCases c;
        // A case that keeps results and says nothing: its lists' first
        // supply record gets a designation (a rating point its label).
        auto quiet = [](TCoilList TModel::*list) {
            return [list](TModel &m) {
                (m.*list)[1].TAUSCHER1 = "KV 1";
                return std::string();
            };
        };
        c.Setup = [](TModel &) { return TSetupResult{}; };
        c.Validate = [](const TEingabeDaten &) { return std::string(); };
        c.Geometry = [](const TEingabeDaten &) { return std::optional<TGeomDaten>(); };
        c.EN308 = [](TModel &m) {
            m.FStartUp.WEN308 = "61,2 %";
            return std::string();
        };
        c.ErP = [](TModel &m) {
            m.FStartUp.WErP = "60,1 %";
            return std::string();
        };
        c.RatingSizingStep = [](TModel &m) {
            m.NEXTACTION = "EXIT";
            return TSetupResult{};
        };
        c.CalcSizingStep = [](TModel &m) { m.NEXTACTION = "EXIT"; };
        c.Winter = [this](TModel &m, bool) {
            Winter(m);
            return TWinterResult{};
        };
        c.Summer = [this](TModel &m) {
            ++summers;
            m.SZLEGARR[1].TAUSCHER1 = "KV 1";
            return std::string();
        };
        c.WinterEP = quiet(&TModel::EPZLEGARR);
        c.WinterEPZlOnly = quiet(&TModel::EPZLEGARRZLONLY);
        c.SummerEP = quiet(&TModel::SEPZLEGARR);
        c.SummerEPZlOnly = quiet(&TModel::SEPZLEGARRZLONLY);
        c.SummerDry = quiet(&TModel::ZLARR);
        c.OpenPriceSession = [](THost &h) {
            static struct : THttpGet {
                THttpReply Get(const std::string &, const THttpPump &) override { return {}; }
            } dead;
            return std::make_unique<TPriceSession>("", dead, h);
        };
        c.PriceSection = [](TPriceSession &, const TEingabeDaten &, const TPriceArgs &) { return TPREISDATEN{}; };
        return c;
    }

    void Winter(TModel &m)
    {
        ++runs;
        m.FStartUp.WWinter = "55,5 %";
        m.FStartUp.WEN308 = "61,2 %";
        m.FStartUp.LbHClass = "H4";
        m.ZLEGARR[1].TAUSCHER1 = "KV 1";
        for (polls = 0; polls < maxPolls;) {
            if (polls == 0) {
                first.caption = window->Button1->text();
                first.edit1 = window->Edit1->isEnabled();
                first.combo = window->ComboBox1->isEnabled();
                first.plusZl = window->PlusZl->isEnabled();
                first.button1 = window->Button1->isEnabled();
                first.fileMenu = window->MenuItem1->isEnabled();
                first.buttonCursor = window->Button1->cursor().shape();
                first.editCursor = window->Edit1->cursor().shape();
                first.stopFlag = m.BERECHNUNGSTOP;
            }
            if (atPoll)
                atPoll(polls);
            ++polls;
            if (ZEITWACHE(m)) {
                if (stopSeenAt < 0)
                    stopSeenAt = polls;
                if (polls - stopSeenAt >= pollsAfterStop)
                    return;
            }
        }
    }
};

void PostPress(QWidget *w, Qt::MouseButton button, QEvent::Type type = QEvent::MouseButtonPress)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QCoreApplication::postEvent(
        w, new QMouseEvent(type, pos, w->mapToGlobal(pos), button, button, Qt::NoModifier));
}

}  // namespace

class CalcTest : public QObject {
    Q_OBJECT

private slots:
    void pressWithAnEmptySide();
    void runShowsResults();
    void stopDuringARun();
    void doubleClickStopsLikeAPress();
    void casePanelDuringARun();
    void badNumberRefusesTheStart();
    void closeDuringARunStopsFirst();
    void resultInputsIgnoredDuringARun();
    void escapingErrorIsShownAndTheWindowIsIdle();
    void caseMessageLinesShowWithoutEmptyLines();
    void invalidCoilIsReportedAndNothingRuns();
    void progressLineGoesWithTheRun();
    void stopDuringThePricePhaseEndsIt();
    void inputGivenAsTheRunEndsIsNotReplayed();
    void priceFailureIsSaidInTheProgressLine();
};

void CalcTest::pressWithAnEmptySide()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    TFakeRun run;
    run.Install(w);
    m.NUMCOILSZL = 1;
    m.FStartUp.RadioButton7Enabled = true;
    w.ProgressChanged();
    QTest::mouseClick(w.Button1, Qt::RightButton);
    QVERIFY(w.CalcModeSel->isVisible());
    m.DOCALCWINTER = false;
    m.DOCALCWINTEREP = false;

    QTest::mousePress(w.Button1, Qt::LeftButton);
    QCOMPARE(run.runs, 0);
    QVERIFY(!w.CalcModeSel->isVisible());
    QVERIFY(!w.RadioButton7->isEnabled());
    QCOMPARE(w.DRWMODE(), 3);
    QVERIFY(w.RadioButton3->isChecked());
    QCOMPARE(w.Button1->text(), QString("calculate"));
    QVERIFY(!m.ISANDERS);
}

void CalcTest::runShowsResults()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    AddCoils(m);
    TFakeRun run;
    run.maxPolls = 3;
    run.Install(w);
    w.Edit1->setText("-3,5");

    QTest::mousePress(w.Button1, Qt::LeftButton);
    QCOMPARE(run.runs, 1);
    QCOMPARE(run.polls, 3);
    QCOMPARE(run.summers, 1);
    QCOMPARE(run.first.caption, QString("stop"));
    QVERIFY(!run.first.stopFlag);
    QVERIFY(!run.first.edit1 && !run.first.combo && !run.first.plusZl && !run.first.fileMenu);
    QVERIFY(run.first.button1);
    QCOMPARE(run.first.buttonCursor, Qt::BusyCursor);
    QCOMPARE(run.first.editCursor, Qt::WaitCursor);
    QCOMPARE(m.FStartUp.Value.Edit1, -3.5);  // parsed once at the press

    QCOMPARE(w.WWinter->text(), QString("55,5 %"));
    QCOMPARE(w.WEN308->text(), QString("61,2 %"));
    QCOMPARE(w.LbHClass->text(), QString("H4"));
    QCOMPARE(w.Button1->text(), QString("calculate"));
    QVERIFY(m.BERECHNUNGSTOP);
    QVERIFY(m.ISANDERS);
    QVERIFY(w.Edit1->isEnabled() && w.ComboBox1->isEnabled() && w.PlusZl->isEnabled());
    QCOMPARE(w.Edit1->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(w.Button1->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(w.DRWMODE(), 1);
}

void CalcTest::stopDuringARun()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    AddCoils(m);
    TFakeRun run;
    run.Install(w);
    run.pollsAfterStop = 2;
    bool lockedWhileUnwinding = false;
    QString captionWhileUnwinding;
    run.atPoll = [&](int poll) {
        if (poll == 1)
            PostPress(w.Button1, Qt::LeftButton);  // handled inside this poll
        if (poll == 2) {
            // The stop has run; inputs stay locked and a further press waits
            // until the outer handler has returned.
            lockedWhileUnwinding = !w.Edit1->isEnabled() && !w.PlusZl->isEnabled();
            captionWhileUnwinding = w.Button1->text();
            PostPress(w.Button1, Qt::LeftButton);
        }
    };
    m.ISANDERS = false;
    QTest::mousePress(w.Button1, Qt::LeftButton);

    QCOMPARE(run.runs, 1);  // the press while unwinding started nothing
    QCOMPARE(run.stopSeenAt, 2);
    QVERIFY(lockedWhileUnwinding);
    QCOMPARE(captionWhileUnwinding, QString("calculate"));
    QCOMPARE(w.Button1->text(), QString("calculate"));
    QVERIFY(w.WWinter->text().isEmpty() && w.WEN308->text().isEmpty() && w.LbHClass->text().isEmpty());
    QVERIFY(m.ZLEGARR[1].TAUSCHER1.empty());
    QVERIFY(m.ISANDERS);
    QVERIFY(m.BERECHNUNGSTOP);
    QVERIFY(!w.PrMess->isVisible());
    QVERIFY(w.Edit1->isEnabled() && w.Button1->isEnabled());
    QCOMPARE(m.RUNSTATE, TRunState::Idle);
    QTest::qWait(20);  // the queued extra press is gone, nothing runs
    QCOMPARE(run.runs, 1);
}

void CalcTest::doubleClickStopsLikeAPress()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    AddCoils(*f.model);
    TFakeRun run;
    run.Install(w);
    run.atPoll = [&](int poll) {
        if (poll == 0)
            PostPress(w.Button1, Qt::LeftButton, QEvent::MouseButtonDblClick);
    };
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QCOMPARE(run.polls, 1);
    QCOMPARE(w.Button1->text(), QString("calculate"));
}

void CalcTest::casePanelDuringARun()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    AddCoils(m);
    TFakeRun run;
    run.maxPolls = 4;
    run.Install(w);
    bool panelShown = false;
    run.atPoll = [&](int poll) {
        if (poll == 0)
            PostPress(w.Button1, Qt::RightButton);
        if (poll == 1) {
            panelShown = w.CalcModeSel->isVisible();
            QTest::mouseClick(w.CbClSommer, Qt::LeftButton, {}, QPoint(6, w.CbClSommer->height() / 2));
        }
    };
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QVERIFY(panelShown);
    QCOMPARE(run.summers, 0);
    QVERIFY(!m.DOCALCSUMMER);
    QCOMPARE(run.polls, 4);
}

void CalcTest::badNumberRefusesTheStart()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    AddCoils(m);
    TFakeRun run;
    run.Install(w);
    w.Edit1->setText("12a");
    m.FStartUp.WWinter = "40 %";
    m.ZLEGARR[1].TAUSCHER1 = "KV";
    w.ProgressChanged();
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QCOMPARE(run.runs, 0);
    QCOMPARE(f.port->messages.size(), 1);
    QVERIFY2(f.port->messages[0].contains("12a"), qPrintable(f.port->messages[0]));
    QCOMPARE(w.WWinter->text(), QString("40 %"));
    QCOMPARE(m.ZLEGARR[1].TAUSCHER1, std::string("KV"));
    QCOMPARE(w.Button1->text(), QString("calculate"));

    // With water a bad hidden concentration does not block.
    w.Edit1->setText("12");
    w.Edit5->setText("?");
    w.ComboBox1->setCurrentIndex(positions::Water());
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QCOMPARE(run.runs, 1);
}

void CalcTest::closeDuringARunStopsFirst()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    AddCoils(m);
    TFakeRun run;
    run.Install(w);
    int questionsDuringRun = -1;
    run.atPoll = [&](int poll) {
        if (poll == 1) {
            questionsDuringRun = f.port->saveQuestions;
            QVERIFY(!w.close());  // refused for now, acts as Stop
        }
    };
    f.port->saveAnswers = {TSaveAnswer::No};
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QCOMPARE(run.polls, 2);
    QCOMPARE(questionsDuringRun, 0);
    QVERIFY(w.WWinter->text().isEmpty());
    // The close follows after the unwind, with its question.
    QTRY_COMPARE(f.quits, 1);
    QCOMPARE(f.port->saveQuestions, 1);
}

void CalcTest::resultInputsIgnoredDuringARun()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    AddCoils(m);
    TFakeRun run;
    run.maxPolls = 3;
    run.Install(w);
    bool locked = false;
    run.atPoll = [&](int poll) {
        if (poll != 1)
            return;
        locked = w.Controller().ResultInputsLocked();
        // Handlers that clear results or change the coils, reached by code.
        emit w.ComboBox1->activated(positions::Of("SP"));
        w.EClearCalcs();
        w.PlusZlClick();
    };
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QVERIFY(locked);
    QCOMPARE(w.WWinter->text(), QString("55,5 %"));
    QCOMPARE(m.ZLEGARR[1].TAUSCHER1, std::string("KV 1"));
    QCOMPARE(m.NUMCOILSZL, 1);
    QVERIFY(f.port->messages.isEmpty());
    QVERIFY(!w.Controller().ResultInputsLocked());

    // Idle again: the same change clears.
    w.EClearCalcs();
    QVERIFY(w.WWinter->text().isEmpty());
}

void CalcTest::escapingErrorIsShownAndTheWindowIsIdle()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    AddCoils(*f.model);
    TFakeRun run;
    run.Install(w);
    w.Controller().Cases().Summer = [](TModel &) -> std::string { throw std::runtime_error("boom"); };
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QCOMPARE(f.port->messages, QStringList{"boom"});
    QCOMPARE(w.Controller().State(), TCalcState::Idle);
    QCOMPARE(w.Button1->text(), QString("calculate"));
    QVERIFY(w.Edit1->isEnabled() && w.MenuItem1->isEnabled());
    QCOMPARE(w.Button1->cursor().shape(), Qt::ArrowCursor);

    // The next press runs again.
    w.Controller().Cases().Summer = [](TModel &) { return std::string(); };
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QCOMPARE(run.runs, 2);
    QCOMPARE(w.WWinter->text(), QString("55,5 %"));
}

// A case's lines, joined by "\n\r", show as lines, without an empty line
// between them.
void CalcTest::caseMessageLinesShowWithoutEmptyLines()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    AddCoils(*f.model);
    TFakeRun run;
    run.Install(w);
    w.Controller().Cases().Summer = [](TModel &) -> std::string { return "inaccurate!\n\rout of tolerance"; };
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QCOMPARE(f.port->messages.size(), 1);
    QVERIFY2(f.port->messages[0].startsWith("inaccurate!\nout of tolerance"), qPrintable(f.port->messages[0]));
    QVERIFY(!f.port->messages[0].contains('\r'));
}

void CalcTest::invalidCoilIsReportedAndNothingRuns()
{
    // The program's own routines: the coils of AddCoils are incomplete.
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    AddCoils(*f.model);
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QCOMPARE(f.port->messages.size(), 1);
    QVERIFY2(f.port->messages[0].startsWith("[1] ") && f.port->messages[0].endsWith("[supply]"),
             qPrintable(f.port->messages[0]));
    QCOMPARE(w.Button1->text(), QString("calculate"));
    QVERIFY(w.WWinter->text().isEmpty() && w.WEN308->text().isEmpty());
    QCOMPARE(w.Controller().State(), TCalcState::Idle);
    QVERIFY(w.Edit1->isEnabled());
}

// The price query's progress line goes when the run ends, also when the
// next run's check refuses a coil, and stays away after New.
void CalcTest::progressLineGoesWithTheRun()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    TFakeRun run;
    run.maxPolls = 1;
    run.Install(w);
    AddCoils(m);
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QCOMPARE(run.runs, 1);
    QVERIFY(m.FStartUp.PrMess.starts_with(FLang().text(LangKey::PriceWait) + ": "));
    QVERIFY(!w.PrMess->isVisible());

    w.Controller().Cases().Validate = [](const TEingabeDaten &) { return std::string("error 114 air volume is missing"); };
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QCOMPARE(f.port->messages.size(), 1);
    QCOMPARE(run.runs, 1);
    QVERIFY(!w.PrMess->isVisible());
    f.port->saveAnswers = {TSaveAnswer::No};
    w.MenuItem3Click();
    QVERIFY(!w.PrMess->isVisible());
}

// A Stop while a price request waits on a service that never answers: the
// window takes the click, the request is abandoned, nothing more is asked,
// the button and inputs come back and no second run starts.
void CalcTest::stopDuringThePricePhaseEndsIt()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    AddCoils(m, 2, 1);
    for (TEingabeDaten *e : {&m.ZLEGARR[1], &m.ZLEGARR[2], &m.ALEGARR[1]})
        e->NUMSPLITROW = 1;
    TFakeRun run;
    run.maxPolls = 1;
    run.Install(w);
    test::TLocalServer server(test::TLocalServer::Mode::Hang, "");
    TPriceSettings settings;
    settings.BaseAddress = server.Base();
    settings.Http.NoProxy = "127.0.0.1";
    settings.Http.TotalTimeoutMs = 60000;
    TCases &c = w.Controller().Cases();
    c.OpenPriceSession = [settings](THost &h) { return std::make_unique<TPriceSession>(settings, h); };
    int sections = 0;
    QString waitText;
    bool waitShown = false;
    c.PriceSection = [&](TPriceSession &session, const TEingabeDaten &coil, const TPriceArgs &args) {
        if (++sections == 1) {
            // Runs while the request waits: what the window shows, then Stop.
            QTimer::singleShot(0, &w, [&] {
                waitText = w.PrMess->text();
                waitShown = w.PrMess->isVisible();
                PostPress(w.Button1, Qt::LeftButton);
            });
        }
        return PriceSection(session, coil, args);
    };
    QElapsedTimer took;
    took.start();
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QVERIFY(took.elapsed() < 30000);  // far below the service's 60 s; the stop is at a pump

    QCOMPARE(waitText, QStringLiteral("getting prices: 0 of 3 row sections"));
    QVERIFY(waitShown);
    QCOMPARE(sections, 1);
    QCOMPARE(server.Connections(), 1);
    for (const TEingabeDaten *e : {&m.ZLEGARR[1], &m.ZLEGARR[2], &m.ALEGARR[1]})
        QCOMPARE(e->PREIS1, -1.0);
    QCOMPARE(w.Button1->text(), QString("calculate"));
    QVERIFY(w.Edit1->isEnabled() && w.PlusZl->isEnabled());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(!w.PrMess->isVisible());
    QTest::qWait(50);
    QCOMPARE(run.runs, 1);
}

// A click on "stop" and a key given after the run's last poll belong to the
// run: they do not start a second run or type into a field freed by its end.
void CalcTest::inputGivenAsTheRunEndsIsNotReplayed()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    AddCoils(*f.model);
    TFakeRun run;
    run.maxPolls = 1;
    run.Install(w);
    w.Edit1->setText("20");
    w.Controller().Cases().CalcSizingStep = [&](TModel &m) {
        m.NEXTACTION = "EXIT";
        PostPress(w.Button1, Qt::LeftButton);
        QCoreApplication::postEvent(w.Edit1, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7"));
    };
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QTest::qWait(50);
    QCOMPARE(run.runs, 1);
    QCOMPARE(w.Button1->text(), QString("calculate"));
    QCOMPARE(w.Edit1->text(), QString("20"));
    QVERIFY(!w.WWinter->text().isEmpty());
}

// A failed price query says why at the end of the run, in the progress
// line, and follows a language switch.
void CalcTest::priceFailureIsSaidInTheProgressLine()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    w.resize(1366, 740);
    TModel &m = *f.model;
    AddCoils(m);
    m.ZLEGARR[1].NUMSPLITROW = 1;
    TFakeRun run;
    run.maxPolls = 1;
    run.Install(w);
    TCases &c = w.Controller().Cases();
    c.OpenPriceSession = [](THost &h) {
        static struct : THttpGet {
            THttpReply Get(const std::string &, const THttpPump &) override { return {TPriceFault::ErrorStatus, 503, {}}; }
        } unavailable;
        return std::make_unique<TPriceSession>("https://prices.test/a/rather/long/path/to/the/service/of/the/maker",
                                               unavailable, h);
    };
    c.PriceSection = [](TPriceSession &s, const TEingabeDaten &e, const TPriceArgs &a) { return PriceSection(s, e, a); };
    const int ownWidth = w.PrMess->width();
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QVERIFY(f.port->messages.isEmpty());
    QVERIFY(w.PrMess->isVisible());
    QCOMPARE(w.PrMess->text(), QStringLiteral("prices missing: the price service https://prices.test/a/rather/long/path/"
                                              "to/the/service/of/the/maker answered with HTTP status 503 instead of prices"));
    // The whole reason shows: the line widens to the left of the button.
    QVERIFY(w.PrMess->width() > ownWidth);
    QVERIFY(QFontMetrics(w.PrMess->font()).horizontalAdvance(w.PrMess->text()) < w.PrMess->width());
    QCOMPARE(w.PrMess->x() + w.PrMess->width(), w.Button1->x() - 1);
    w.SetLanguageAndShow(1);
    QCOMPARE(w.PrMess->text(), QStringLiteral("Preise fehlen: der Preisdienst https://prices.test/a/rather/long/path/"
                                              "to/the/service/of/the/maker hat mit dem HTTP-Status 503 statt mit "
                                              "Preisen geantwortet"));
    w.SetLanguageAndShow(3);
    // Said once: the user's next key or press in the window gives the drawing
    // back; the line no longer waits with a run.
    QCOMPARE(w.PrMess->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(w.PrMess->isVisible());
    QTest::keyClick(w.Edit1, Qt::Key_End);
    QVERIFY(!w.PrMess->isVisible());
    // The next run's own lines are of the line's own width again.
    c.PriceSection = [](TPriceSession &, const TEingabeDaten &, const TPriceArgs &) { return TPREISDATEN{}; };
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QVERIFY(!w.PrMess->isVisible());
    QCOMPARE(w.PrMess->width(), ownWidth);
}

QTEST_MAIN(CalcTest)
#include "calc_test.moc"
