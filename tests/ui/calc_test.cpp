// Calculate and Stop on the window, with the controller's case routines
// replaced by fakes: the winter case writes results and polls the stop flag.
#include <stdexcept>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "engine/stoppoll.h"
#include "system/cases.h"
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
    QCOMPARE(m.FStartUp.PrMess, FLang().text(LangKey::PriceWait));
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

QTEST_MAIN(CalcTest)
#include "calc_test.moc"
