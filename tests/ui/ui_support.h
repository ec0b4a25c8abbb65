// Shared helpers of the window tests: a scripted dialog port, a window
// factory and project files written through the real writer.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <QApplication>
#include <QFile>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "engine/model.h"
#include "project/kvsfile.h"
#include "tests/media_positions.h"
#include "ui/forms.h"
#include "ui/schematic_view.h"
#include "ui/ustartup.h"

namespace tw::test {

// A laptop screen of 1,366 x 768 pixels less a task bar of 48: the area a
// window may take. A title bar drawn by the window system takes up to
// kTitleBar more than the offscreen platform's frame.
constexpr int kLaptopWidth = 1366, kLaptopHeight = 768, kTaskBar = 48, kTitleBar = 31;

// Before the application starts: the offscreen platform shows one screen of
// the laptop's available area.
inline void UseLaptopScreen()
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    const QString config = QDir::temp().filePath(
        QStringLiteral("tarnwell-laptop-screen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"laptop\", \"x\": 0, \"y\": 0, \"width\": %1, "
                              "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(kLaptopWidth)
                   .arg(kLaptopHeight - kTaskBar)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
}

// A window inside the available area of its screen. With REALFRAME also no
// larger than it with the frame a real window system draws (title bar
// kTitleBar, borders kBorder) instead of the offscreen platform's thin one:
// for a window that cannot shrink to fit, as a dialog.
constexpr int kBorder = 8;
inline bool FitsTheScreen(const QWidget &W, bool REALFRAME, QString *WHY = nullptr)
{
    const QRect avail = W.screen()->availableGeometry();
    const QRect frame = W.frameGeometry();
    const int realWidth = W.width() + 2 * kBorder, realHeight = W.height() + kTitleBar + kBorder;
    if (WHY)
        *WHY = QStringLiteral("%1 at %2,%3 size %4 x %5 (%6 x %7 with a real frame) on %8 x %9")
                   .arg(W.objectName())
                   .arg(frame.x())
                   .arg(frame.y())
                   .arg(frame.width())
                   .arg(frame.height())
                   .arg(realWidth)
                   .arg(realHeight)
                   .arg(avail.width())
                   .arg(avail.height());
    return avail.contains(frame) && (!REALFRAME || (realWidth <= avail.width() && realHeight <= avail.height()));
}

// QTEST_MAIN on the laptop screen.
#define TARNWELL_QTEST_LAPTOP_MAIN(TestObject)        \
    int main(int argc, char *argv[])                  \
    {                                                 \
        tw::test::UseLaptopScreen();                  \
        QApplication app(argc, argv);                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);      \
        TestObject tc;                                \
        QTEST_SET_MAIN_SOURCE_PATH                    \
        return QTest::qExec(&tc, argc, argv);         \
    }

// Answers every dialog from a script; nothing modal ever waits.
class TFakePort : public TUiPort {
public:
    std::deque<TSaveAnswer> saveAnswers;  // Abort once the script is used up
    int saveQuestions = 0;
    QString openName, saveName;           // empty: the dialog was cancelled
    int openDialogs = 0, saveDialogs = 0;
    bool yesNo = false;
    QStringList messages;

    TSaveAnswer AskSaveChanges(QWidget *, const QString &, const QString &) override
    {
        ++saveQuestions;
        if (saveAnswers.empty())
            return TSaveAnswer::Abort;
        const TSaveAnswer a = saveAnswers.front();
        saveAnswers.pop_front();
        return a;
    }
    bool AskYesNo(QWidget *, const QString &, const QString &) override { return yesNo; }
    void Message(QWidget *, const QString &text) override { messages << text; }
    QStringList warnings;
    void Warning(QWidget *, const QString &text) override { warnings << text; }
    // Answers of Choose by button index (-1: Esc); -1 once used up.
    std::deque<int> choices;
    QStringList choiceTexts;
    std::function<void()> beforeChoice;  // runs once while the question is open
    int Choose(QWidget *, const QString &text, const QStringList &) override
    {
        choiceTexts << text;
        if (beforeChoice)
            std::exchange(beforeChoice, nullptr)();
        if (choices.empty())
            return -1;
        const int c = choices.front();
        choices.pop_front();
        return c;
    }
    QString OpenFileName(QWidget *, const QString &) override
    {
        ++openDialogs;
        return openName;
    }
    QString saveStart;  // where the last save dialog started
    QString SaveFileName(QWidget *, const QString &, const QString &start) override
    {
        ++saveDialogs;
        saveStart = start;
        return saveName;
    }

    // The program's own dialogs: each answer acts on the dialog (clicks a
    // button, ticks a box); once the script is used up they are rejected.
    std::deque<std::function<void(QDialog &)>> dialogAnswers;
    QStringList shownDialogs;  // object names, in order
    void ShowModal(QDialog &dialog) override
    {
        shownDialogs << dialog.objectName();
        if (dialogAnswers.empty()) {
            dialog.reject();
            return;
        }
        const auto answer = dialogAnswers.front();
        dialogAnswers.pop_front();
        answer(dialog);
    }
};

// A model, a window over it with a scripted port, and a quit counter.
struct TWindowFixture {
    std::unique_ptr<TModel> model = std::make_unique<TModel>();
    TFakePort *port = nullptr;
    std::unique_ptr<TFStartUp> window;
    int quits = 0;

    explicit TWindowFixture(const std::string &DEZITRENN = ",", const std::string &ARGUMENT = "",
                            int LANGUAGENUM = 3)
    {
        TStartOptions options;
        options.DEZITRENN = DEZITRENN;
        options.ARGUMENT = ARGUMENT;
        options.LANGUAGENUM = LANGUAGENUM;
        auto fake = std::make_unique<TFakePort>();
        port = fake.get();
        window = std::make_unique<TFStartUp>(*model, options, std::move(fake));
        window->EndProgram = [this] { ++quits; };
    }

    // Shows the window (the first show applies the texts) and waits until
    // it is active, so that focus moves work offscreen too.
    void Show()
    {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
};

// The program's windows on ARGUMENT with a scripted port and a quit counter,
// shown and past their first-show work.
struct TFormsFixture {
    std::unique_ptr<TModel> model = std::make_unique<TModel>();
    TFakePort *port = nullptr;
    std::unique_ptr<TForms> forms;
    int quits = 0;

    explicit TFormsFixture(const QString &ARGUMENT = QString(), int LANGUAGENUM = 3,
                           const std::string &DEZITRENN = TStartOptions{}.DEZITRENN)
    {
        TStartOptions options;
        options.ARGUMENT = ARGUMENT.toStdString();
        options.LANGUAGENUM = LANGUAGENUM;
        options.DEZITRENN = DEZITRENN;
        auto fake = std::make_unique<TFakePort>();
        port = fake.get();
        forms = CreateForms(*model, options, std::move(fake));
        W().EndProgram = [this] { ++quits; };
        W().show();
        W().activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&W()));
        QTRY_VERIFY(W().Started());
    }
    TFStartUp &W() { return *forms->FStartUp; }
};

// One coil of each side with winter and summer inlet air.
inline void AddCoils(TModel &M, int SUPPLY = 1, int EXHAUST = 1)
{
    M.NUMCOILSZL = SUPPLY;
    M.NUMCOILSAL = EXHAUST;
    for (int n = 1; n <= SUPPLY; ++n) {
        M.ZLEGARR[n].AIRTON = -10.0;
        M.ZLEGARR[n].SAIRTON = 32.0;
    }
    for (int n = 1; n <= EXHAUST; ++n) {
        M.ALEGARR[n].AIRTON = 22.0;
        M.ALEGARR[n].SAIRTON = 26.0;
    }
}

// Writes a project file with the real writer: a model with the given
// changes applied to its start state.
inline std::string WriteProject(const QString &PATH, const std::function<void(TModel &)> &CHANGE)
{
    auto m = std::make_unique<TModel>();
    m->DEZITRENN = ".";
    TMainWindow &w = m->FStartUp;
    w.Edit1 = "20";
    w.Edit2 = "40";
    w.Edit3 = "20";
    w.Edit4 = "40";
    w.Edit5 = "30";
    w.Edit6 = "0";
    if (CHANGE)
        CHANGE(*m);
    std::string error;
    if (!FILESAVE(*m, PATH.toStdString(), {}, &error))
        return error.empty() ? "not written" : error;
    return "";
}

}  // namespace tw::test
