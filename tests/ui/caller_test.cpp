// Caller mode: the window set-up and locks, the return button in-process
// with its question, save, marker and end, and the whole exchange with the
// host program in a process of its own.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include "ui/caller.h"
#include "ui/forms.h"
#include "ui/logic/caller_text.h"
#include "text/lang.h"
#include "ui/workmode.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::test;

namespace {

QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A one-to-one project; with a winter designation it counts as calculated.
// Its save time lies in the past, so that a save within the same second
// still changes the file.
void Project(const QString &path, bool calculated)
{
    const std::string error = WriteProject(path, [calculated](TModel &m) {
        AddCoils(m);
        m.ZLEGARR[1].COILNAME = "ZL1";
        m.ALEGARR[1].COILNAME = "AL1";
        if (calculated)
            m.ZLEGARR[1].TAUSCHER1 = "KVS 1";
    });
    QVERIFY2(error.empty(), error.c_str());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray text = f.readAll();
    f.close();
    QVERIFY(text.endsWith("\r\n"));
    const qsizetype lastLine = text.lastIndexOf("\r\n", text.size() - 3) + 2;
    text = text.left(lastLine) + QByteArray::fromStdString(FormatSaveTime(40000.0)) + "\r\n";
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QString DefaultMarker() { return QDir::homePath() + QStringLiteral("/VyrBlck/Data/WaitKVS.nil"); }

void MakeMarker(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// The program's windows in caller mode on ARGUMENT, shown.
struct TCallerFixture : TFormsFixture {
    explicit TCallerFixture(const QString &ARGUMENT) : TFormsFixture(ARGUMENT) {}
    bool Lime() const { return model->FStartUp.BtBack2Vyr == TBackColor::Lime; }
    void AnswerQuestion(const char *button)
    {
        const QString name = QString::fromLatin1(button);
        port->dialogAnswers.push_back([name](QDialog &d) {
            if (auto *b = d.findChild<QPushButton *>(name))
                b->click();
            else
                d.reject();
        });
    }
};

}  // namespace

class CallerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void windowSetUpAndLocks();
    void firstShowColour_data();
    void firstShowColour();
    void returnButton_data();
    void returnButton();
    void returnWithoutAWritableProject_data();
    void returnWithoutAWritableProject();
    void missingStartFileIsSaidAndTheReturnStillWorks();
    void unreadableStartFileIsNamedAtTheReturn_data();
    void unreadableStartFileIsNamedAtTheReturn();
    void colourFollowsResultsAndPressIsAClick();
    void configuredMarkerWins();
    void markerMessageNamesFileAndFolder();
    void hostExchangeInItsOwnProcess();
    void coilMenuOffersNoDelete();

private:
    QTemporaryDir home_;
    QString file_;
};

void CallerTest::initTestCase()
{
    // The marker's default and the settings store live under this HOME.
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toLocal8Bit());
    QCOMPARE(QDir::homePath(), home_.path());
    file_ = home_.filePath("P.KVS");
}

void CallerTest::init()
{
    QFile::remove(file_);
    QDir(home_.filePath("VyrBlck")).removeRecursively();
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tarnwell", "Tarnwell").remove(kWaitMarkerKey);
}

void CallerTest::windowSetUpAndLocks()
{
    Project(file_, false);
    TCallerFixture f("mnze5e" + file_);
    TFStartUp &w = f.W();
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!w.MenuItem1->menuAction()->isVisible());
    QVERIFY(w.MenuItem12->isVisible());
    QVERIFY(!w.BtBack2Vyr->isHidden());
    QCOMPARE(w.BtBack2Vyr->text(), QString::fromUtf8(kBackToCallerCaption));
    QCOMPARE(QString::fromStdString(f.model->PROJEKTNAME), file_);
    QVERIFY(!f.Lime());

    const QList<QWidget *> locked = {w.PlusZl, w.PlusAl, w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit6};
    auto checkLocks = [&] {
        for (QWidget *x : locked)
            QVERIFY2(!x->isEnabled(), qPrintable(x->objectName()));
        QVERIFY(w.Edit5->isEnabled());
        QVERIFY(w.ComboBox1->isEnabled());
        QVERIFY(w.Button1->isEnabled());
        QVERIFY(w.BtBack2Vyr->isEnabled());
    };
    checkLocks();
    // The end of a run (and of a Stop) frees the inputs, but not these.
    w.SETBUSSY(false);
    QVERIFY(!w.BtBack2Vyr->isEnabled());
    w.SETBUSSY(true);
    checkLocks();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QPoint off = w.geometry().center() - screen->availableGeometry().center();
        QVERIFY2(off.manhattanLength() <= 8, qPrintable(QString("%1 %2").arg(off.x()).arg(off.y())));
    }
}

void CallerTest::firstShowColour_data()
{
    QTest::addColumn<QString>("designation");  // "winter", "summer", "none" or "corrupt"
    QTest::addColumn<bool>("lime");
    QTest::newRow("winter designation") << "winter" << true;
    QTest::newRow("summer designation") << "summer" << true;
    QTest::newRow("no designation") << "none" << false;
    QTest::newRow("file does not read") << "corrupt" << false;
}

void CallerTest::firstShowColour()
{
    QFETCH(QString, designation);
    QFETCH(bool, lime);
    if (designation == "corrupt") {
        QFile f(file_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x|y|z|1|0|\r\n");
    } else {
        const std::string error = WriteProject(file_, [&](TModel &m) {
            AddCoils(m);
            m.ZLEGARR[1].COILNAME = "ZL1";
            m.ALEGARR[1].COILNAME = "AL1";
            if (designation == "winter")
                m.ZLEGARR[1].TAUSCHER1 = "KVS 1";
            if (designation == "summer")
                m.SZLEGARR[1].TAUSCHER1 = "KVS 1";
        });
        QVERIFY2(error.empty(), error.c_str());
    }
    TCallerFixture f("mnze5e" + file_);
    QCOMPARE(f.Lime(), lime);
    QCOMPARE(f.W().BtBack2Vyr->palette().color(QPalette::Window),
             lime ? QColor(0, 255, 0) : QColor(255, 255, 0));
    const bool read = designation != "corrupt";
    QCOMPARE(QString::fromStdString(f.model->PROJEKTNAME), read ? file_ : QString());
    QCOMPARE(f.model->NUMCOILSZL, read ? 1 : 0);
    QVERIFY(!f.model->ISANDERS || !read);
    QCOMPARE(f.port->messages.size(), read ? 0 : 1);
}

void CallerTest::returnButton_data()
{
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<QString>("answer");  // button of the question, "" for none (Esc)
    QTest::addColumn<QString>("marker");  // "file", "none" or "dir"
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("message");  // a text the shown message holds

    QTest::newRow("yellow, No") << false << "BtNo" << "file" << true << false << "";
    QTest::newRow("yellow, Esc") << false << "" << "file" << true << false << "";
    QTest::newRow("yellow, Yes") << false << "BtYes" << "file" << true << true << "";
    QTest::newRow("lime") << true << "" << "file" << false << true << "";
    QTest::newRow("lime, no marker") << true << "" << "none" << false << true << "";
    QTest::newRow("lime, marker is a folder") << true << "" << "dir" << false << true << "WaitKVS.nil";
}

void CallerTest::returnButton()
{
    QFETCH(bool, calculated);
    QFETCH(QString, answer);
    QFETCH(QString, marker);
    QFETCH(bool, asked);
    QFETCH(bool, ends);
    QFETCH(QString, message);

    Project(file_, calculated);
    const QString path = DefaultMarker();
    if (marker == "file")
        MakeMarker(path);
    else if (marker == "dir")
        QVERIFY(QDir().mkpath(path));
    TCallerFixture f("mnze5e" + file_);
    QCOMPARE(f.Lime(), calculated);
    const QByteArray before = Bytes(file_);
    if (!answer.isEmpty())
        f.AnswerQuestion(answer.toLatin1().constData());

    QCOMPARE(f.W().BtBack2VyrClick(), ends);
    QCOMPARE(f.port->shownDialogs.contains("FMessage"), asked);
    if (asked)
        QCOMPARE(f.forms->FMessage->LbMessTx->text(), QString::fromStdString(FLang().text(LangKey::LbVyrFrage)));
    QCOMPARE(f.quits, ends ? 1 : 0);
    QCOMPARE(Bytes(file_) != before, ends);
    if (marker == "dir") {
        QVERIFY(QFileInfo(path).isDir());
    } else if (marker == "file") {
        QCOMPARE(QFileInfo::exists(path), !ends);
    }
    if (message.isEmpty()) {
        QVERIFY2(f.port->messages.isEmpty(), qPrintable(f.port->messages.join('\n')));
    } else {
        QCOMPARE(f.port->messages.size(), 1);
        QVERIFY(f.port->messages[0].contains(message));
        QVERIFY(f.port->messages[0].contains(QDir::toNativeSeparators(QFileInfo(path).absolutePath()) +
                                              QDir::separator()));
    }
    if (ends) {
        // The program ends once: a second click does nothing more.
        QVERIFY(f.W().BtBack2VyrClick());
        QCOMPARE(f.quits, 1);
    }
}

void CallerTest::returnWithoutAWritableProject_data()
{
    QTest::addColumn<QList<int>>("choices");  // button indexes; -1 is Esc
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("written");     // "", "project" or "elsewhere"
    QTest::newRow("Esc stays") << QList<int>{-1} << false << "";
    QTest::newRow("try again after the folder is back") << QList<int>{0} << true << "project";
    QTest::newRow("save elsewhere") << QList<int>{1} << true << "elsewhere";
    QTest::newRow("return without saving") << QList<int>{2} << true << "";
    QTest::newRow("try again fails, then without saving") << QList<int>{0, 2} << true << "";
}

void CallerTest::returnWithoutAWritableProject()
{
    QFETCH(QList<int>, choices);
    QFETCH(bool, ends);
    QFETCH(QString, written);
    // The project path turned into a folder after the read.
    Project(file_, true);
    const QByteArray before = Bytes(file_);
    MakeMarker(DefaultMarker());
    const QString other = home_.filePath("elsewhere.KVS");
    QFile::remove(other);
    TCallerFixture f("mnze5e" + file_);
    QVERIFY(QFile::remove(file_));
    QVERIFY(QDir().mkpath(file_));
    for (int c : choices)
        f.port->choices.push_back(c);
    f.port->saveName = other;
    // While the question is open the user clears the way, once.
    if (written == "project")
        f.port->beforeChoice = [this] { QDir().rmdir(file_); };
    QCOMPARE(f.W().BtBack2VyrClick(), ends);
    // The reason is said, with the file named; each choice was asked.
    QCOMPARE(f.port->choiceTexts.size(), choices.size());
    QVERIFY2(f.port->choiceTexts[0].contains(file_), qPrintable(f.port->choiceTexts[0]));
    QVERIFY2(f.port->messages.isEmpty(), qPrintable(f.port->messages.join('\n')));
    QCOMPARE(QFileInfo::exists(DefaultMarker()), !ends);
    QCOMPARE(f.quits, ends ? 1 : 0);
    QCOMPARE(QFileInfo::exists(other), written == "elsewhere");
    if (written == "project")
        QVERIFY(QFileInfo(file_).isFile() && Bytes(file_) != before);
    else
        QVERIFY(QFileInfo(file_).isDir());
    QDir().rmdir(file_);
}

void CallerTest::missingStartFileIsSaidAndTheReturnStillWorks()
{
    MakeMarker(DefaultMarker());
    const QString missing = home_.filePath("missing.KVS");
    TCallerFixture f("mnze5e" + missing);
    // Said at start, naming the file.
    QCOMPARE(f.port->messages.size(), 1);
    QVERIFY(f.port->messages[0].contains(missing));
    QCOMPARE(f.port->messages[0],
             QString::fromStdString(FLang().text(LangKey::VyrDateiFehlt)).replace("@FILE@", missing));
    // The return cannot save back: no "try again", but save elsewhere or
    // return without saving. Esc stays.
    f.AnswerQuestion("BtYes");
    f.port->choices = {-1};
    QVERIFY(!f.W().BtBack2VyrClick());
    QCOMPARE(f.quits, 0);
    QVERIFY(QFileInfo::exists(DefaultMarker()));
    f.AnswerQuestion("BtYes");
    f.port->choices = {1};
    QVERIFY(f.W().BtBack2VyrClick());
    QCOMPARE(f.quits, 1);
    QVERIFY(!QFileInfo::exists(DefaultMarker()));
    QVERIFY(!QFileInfo::exists(missing));
    QCOMPARE(f.port->choiceTexts.last(),
             "The project was not read from " + missing +
                 " at start, so it is not written back there.\n\nSave it elsewhere, or return to Vyr without "
                 "saving (Vyr then finds the file as it is)?");
}

// A start file that is there but cannot be read (cut short) is said at start
// by the reader's own message; the return names the file and offers only
// what its buttons do, and saving elsewhere starts beside that file. The
// file itself is never written over.
void CallerTest::unreadableStartFileIsNamedAtTheReturn_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("question");
    QTest::newRow("English") << 3
                             << "The project was not read from @FILE@ at start, so it is not written back there.\n\n"
                                "Save it elsewhere, or return to Vyr without saving (Vyr then finds the file as it is)?";
    QTest::newRow("German") << 1
                            << "Das Projekt wurde beim Start nicht aus @FILE@ gelesen und wird deshalb nicht dorthin "
                               "zurückgeschrieben.\n\nAn anderer Stelle speichern oder ohne Speichern zu Vyr "
                               "zurückkehren (Vyr findet die Datei dann so, wie sie ist)?";
}

void CallerTest::unreadableStartFileIsNamedAtTheReturn()
{
    QFETCH(int, language);
    QFETCH(QString, question);
    Project(file_, true);
    QByteArray cut = Bytes(file_);
    cut.truncate(cut.lastIndexOf("\r\n", cut.size() - 3) + 2);  // without its save time
    {
        QFile f(file_);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(cut);
    }
    MakeMarker(DefaultMarker());
    TFormsFixture f("mnze5e" + file_, language);
    QCOMPARE(f.port->messages.size(), 1);
    QVERIFY2(f.port->messages[0].contains(file_), qPrintable(f.port->messages[0]));
    QVERIFY2(f.port->messages[0].contains(QString::fromStdString(FLang().text(LangKey::DateiOhneSpeicherzeit))),
             qPrintable(f.port->messages[0]));
    f.port->dialogAnswers.push_back([](QDialog &d) { d.findChild<QPushButton *>("BtYes")->click(); });
    f.port->choices = {0};  // save elsewhere, cancelled in the file dialog; then Esc stays
    QVERIFY(!f.W().BtBack2VyrClick());
    QCOMPARE(f.port->choiceTexts.first(), QString(question).replace("@FILE@", file_));
    QCOMPARE(f.port->saveStart, file_);
    QCOMPARE(f.quits, 0);
    QCOMPARE(Bytes(file_), cut);
}

void CallerTest::colourFollowsResultsAndPressIsAClick()
{
    Project(file_, true);
    MakeMarker(DefaultMarker());
    TCallerFixture f("mnze5e" + file_);
    TFStartUp &w = f.W();
    QVERIFY(f.Lime());
    QCOMPARE(w.BtBack2Vyr->palette().color(QPalette::Window), QColor(0, 255, 0));
    // A changed concentration clears the results: yellow, and the return asks.
    w.Edit5->setText("40");
    QVERIFY(!f.Lime());
    QCOMPARE(w.BtBack2Vyr->palette().color(QPalette::Window), QColor(255, 255, 0));

    // Held down the panel is lowered; a release outside is no click.
    QTest::mousePress(w.BtBack2Vyr, Qt::LeftButton);
    QCOMPARE(w.BtBack2Vyr->frameShadow(), QFrame::Sunken);
    QTest::mouseRelease(w.BtBack2Vyr, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(w.BtBack2Vyr->frameShadow(), QFrame::Raised);
    QVERIFY(f.port->shownDialogs.isEmpty());
    // A release inside asks; Yes returns.
    f.AnswerQuestion("BtYes");
    QTest::mouseClick(w.BtBack2Vyr, Qt::LeftButton);
    QCOMPARE(f.port->shownDialogs, QStringList{"FMessage"});
    QCOMPARE(f.quits, 1);
    QVERIFY(!QFileInfo::exists(DefaultMarker()));
}

void CallerTest::configuredMarkerWins()
{
    const QString configured = home_.filePath("exchange/wait.nil");
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tarnwell", "Tarnwell")
        .setValue(kWaitMarkerKey, configured);
    QCOMPARE(WaitMarkerPath(), configured);
    Project(file_, true);
    MakeMarker(configured);
    MakeMarker(DefaultMarker());
    TCallerFixture f("mnze5e" + file_);
    QVERIFY(f.W().BtBack2VyrClick());
    QVERIFY(!QFileInfo::exists(configured));
    QVERIFY(QFileInfo::exists(DefaultMarker()));
}

void CallerTest::markerMessageNamesFileAndFolder()
{
    QCOMPARE(QString::fromStdString(MARKERDELETEERROR("WaitKVS.nil", "C:\\VyrBlck\\Data\\")),
             QStringLiteral("Error while sending continue command to Vyr. You can fix this by deleting the file "
                            "WaitKVS.nil from folder C:\\VyrBlck\\Data\\"));
    QCOMPARE(RemoveWaitMarker(home_.filePath("nothing/here.nil")), QString());
}

void CallerTest::hostExchangeInItsOwnProcess()
{
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    const QString file = dir.filePath("Project.KVS");
    const QString marker = home + "/VyrBlck/Data/WaitKVS.nil";
    QDir().mkpath(dir.filePath("run"));
    QFile(dir.filePath("run")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    auto run = [&](const QString &actions, int expectedExit) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
        env.insert("TARNWELL_LOCK_DIR", dir.filePath("lock"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TARNWELL_TEST_ACTIONS", actions);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TARNWELL_EXE), {"mnze5e" + file});
        QVERIFY(p.waitForStarted(10000));
        QVERIFY2(p.waitForFinished(60000), "the program did not end");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == expectedExit, p.readAllStandardError().constData());
        return;
    };

    // Not calculated, No: the program stays (it leaves only by the scripted
    // exit), marker and file untouched.
    Project(file, false);
    MakeMarker(marker);
    const QByteArray yellow = Bytes(file);
    run("press:BtBack2Vyr,modal:BtNo,exit:3", 3);
    QVERIFY(QFileInfo::exists(marker));
    QCOMPARE(Bytes(file), yellow);

    // Calculated: no question, the project written back, the marker gone,
    // exit code 0.
    Project(file, true);
    const QList<QByteArray> written = Bytes(file).split('\n');
    run("press:BtBack2Vyr", 0);
    QVERIFY(!QFileInfo::exists(marker));
    const QList<QByteArray> back = Bytes(file).split('\n');
    // Rewritten by our writer: the same lines with the coil data (the
    // schematic may have placed the coils since) and a new save time.
    QCOMPARE(back.size(), written.size());
    QCOMPARE(back[0], written[0]);
    QCOMPARE(back[1], written[1]);
    QVERIFY(back[2].contains("|KVS 1|") && back[2].contains("|ZL1|"));
    const int last = int(back.size()) - 2;  // the file ends with a line end
    QVERIFY(back[last] != written[last]);
    QVERIFY(back[last].startsWith(QByteArray::fromStdString(FormatSaveTime(NowAsDateTime())).left(8)));

    // An unknown action is refused before any window shows.
    run("wave:hello", 2);
}

// The calling program owns the coils: the coil menu offers edit and cancel
// only, in a menu as tall as its two entries.
void CallerTest::coilMenuOffersNoDelete()
{
    Project(file_, false);
    TCallerFixture f("mnze5e" + file_);
    TFStartUp &w = f.W();
    w.DRW->repaint();  // the paint stores the click rectangles
    const TEingabeDaten &coil = f.model->ZLEGARR[1];
    QVERIFY(coil.DRWX2 > coil.DRWX1);
    QStringList offered;
    int height = 0;
    f.port->dialogAnswers.push_back([&](QDialog &d) {
        auto &menu = static_cast<TFWorkMode &>(d);
        for (QPushButton *b : {menu.Button1, menu.Button2, menu.Button3})
            if (!b->isHidden())
                offered << b->objectName();
        height = menu.height();
        menu.Button3->click();
    });
    QTest::mouseClick(w.DRW, Qt::RightButton, {}, QPoint((coil.DRWX1 + coil.DRWX2) / 2, (coil.DRWY1 + coil.DRWY2) / 2));
    QCOMPARE(offered, (QStringList{"Button1", "Button3"}));
    QCOMPARE(height, 2 * (73 / 3));
    QCOMPARE(f.model->NUMCOILSZL, 1);
}

QTEST_MAIN(CallerTest)
#include "caller_test.moc"
