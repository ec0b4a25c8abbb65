// The main window's commands: New, Open, Save, Save as, Exit, closing the
// window, the add-coil buttons, the case check boxes and the keyboard's way
// to the menus.
#include <set>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "ui_support.h"

using namespace tw;
using namespace tw::test;

// Lets the answer be a column of a test data table. The macro has to stand outside any namespace
// and name the type in full.
Q_DECLARE_METATYPE(tw::TSaveAnswer)

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void newProject();
    void closeAndExitUnmodifiedOrNo();
    // A slot ending in _data is no test: Qt Test calls it first to fill the table, then runs the
    // slot of the same name once for each row.
    void nameOrDescriptionAloneAsks_data();
    void nameOrDescriptionAloneAsks();
    void closeThatKeepsTheProject_data();
    void closeThatKeepsTheProject();
    void yesSavesThenCloses();
    void openFixtureProject();
    void openFreezingLimitAndReturnColour_data();
    void openFreezingLimitAndReturnColour();
    void openCommittedFixture();
    void failedOpenChangesNothing();
    void openAsksBeforeReplacingAModifiedProject();
    void commandLineProjectReadAtFirstShow();
    void addCoil();
    void caseBoxesFollowTheCoilData();
    void escOnThePlatformQuestionIsAbort();
    void platformQuestionsAnswerInTheProgramsLanguage();
    void newAndOpenLeaveNothingOfTheLastProject();
    void menusReachedByKeyboard_data();
    void menusReachedByKeyboard();
    void standardShortcuts();
    void callerModeShortcuts();
    void newAndOpenStartOnTheirOwnCase();

private:
    // Shared by the slots and removed with the test object. A file written by one slot is still
    // there in the next, so the slots use different file names.
    QTemporaryDir dir_;
};

// A window holding a modified two-coil project with typed fields.
static void ModifiedProject(TWindowFixture &f)
{
    // The values differ from those of a fresh project, so a test can tell which ones a command
    // kept and which it reset.
    f.Show();
    TFStartUp &w = *f.window;
    AddCoils(*f.model, 2, 1);
    w.Edit7->setText("Hall 3");
    w.Edit8->setText("north");
    w.Edit1->setText("-12");
    w.Edit6->setText("450");
    w.Edit5->setText("40");
    w.ComboBox1->setCurrentIndex(positions::Of("SP"));
    f.model->RWT525EN = 17.0;
    f.model->RWT525ERP = 16.0;
    // The folder does not exist, so a save under this name fails; a test that wants a working save
    // has to set another name.
    f.model->PROJEKTNAME = "/nowhere/old.KVS";
    // The precondition for the tests that expect a question. A failure here returns from this
    // helper only, and the calling test goes on, already marked as failed.
    QVERIFY(f.model->ISANDERS);
}

void CommandsTest::newProject()
{
    TWindowFixture f;
    ModifiedProject(f);
    TFStartUp &w = *f.window;
    TModel &m = *f.model;

    // The port answers the save question from this list, and saveQuestions counts how often it was
    // asked. Abort has to leave the coils, the text and the selection as they were.
    f.port->saveAnswers = {TSaveAnswer::Abort};
    w.MenuItem3Click();
    QCOMPARE(f.port->saveQuestions, 1);
    QCOMPARE(m.NUMCOILSZL, 2);
    QCOMPARE(w.Edit7->text(), QString("Hall 3"));
    QCOMPARE(w.ComboBox1->currentIndex(), positions::Of("SP"));

    f.port->saveAnswers = {TSaveAnswer::No};
    w.MenuItem3Click();
    QCOMPARE(m.NUMCOILSZL, 0);
    QCOMPARE(m.NUMCOILSAL, 0);
    QVERIFY(w.Edit7->text().isEmpty() && w.Edit8->text().isEmpty());
    QCOMPARE(w.Edit5->text(), QString("30"));
    QCOMPARE(w.ComboBox1->currentIndex(), positions::Of("SE"));
    QCOMPARE(m.FStartUp.ComboBox1, positions::Of("SE"));
    // The outside temperature in Edit1 and the altitude in Edit6 survive New, unlike the names and
    // Edit5, which goes from 40 back to 30.
    QCOMPARE(w.Edit1->text(), QString("-12"));
    QCOMPARE(w.Edit6->text(), QString("450"));
    // The project still counts as modified after New, although it is empty.
    QVERIFY(m.ISANDERS);
    // With the name gone, the next Save has to ask for a file and cannot write over the old
    // project.
    QVERIFY(m.PROJEKTNAME.empty());
    QCOMPARE(m.RWT525EN, 0.0);
    QCOMPARE(m.RWT525ERP, 0.0);
    QCOMPARE(m.ZLEGARR[2].AIRTON, 0.0);  // whole entries reset
    QVERIFY(!w.RadioButton7->isEnabled());
    QCOMPARE(f.quits, 0);
}

void CommandsTest::nameOrDescriptionAloneAsks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("command");
    // Two fields with three commands each make six rows, named like "Edit7, close".
    for (const char *field : {"Edit7", "Edit8"})
        for (const char *command : {"close", "new", "open"})
            QTest::addRow("%s, %s", field, command) << field << command;
}

void CommandsTest::nameOrDescriptionAloneAsks()
{
    QFETCH(QString, field);
    QFETCH(QString, command);
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    // Showing the window must not count as a change; otherwise the question below could come
    // without the typing.
    QVERIFY(!f.model->ISANDERS);
    // Typed by the user: the only change to the project.
    QTest::keyClicks(field == "Edit7" ? w.Edit7 : w.Edit8, "Hall 3");
    QVERIFY(f.model->ISANDERS);
    f.port->saveAnswers = {TSaveAnswer::Abort};
    if (command == "close")
        QVERIFY(!w.close());
    else if (command == "new")
        w.MenuItem3Click();
    else
        w.MenuItem4Click();
    QCOMPARE(f.port->saveQuestions, 1);
    // The question comes before the file dialog, so an Abort means that no file is asked for at
    // all.
    QCOMPARE(f.port->openDialogs, 0);
    QCOMPARE((field == "Edit7" ? w.Edit7 : w.Edit8)->text(), QString("Hall 3"));
    QCOMPARE(f.quits, 0);
}

void CommandsTest::closeAndExitUnmodifiedOrNo()
{
    {
        TWindowFixture f;
        f.Show();
        // QWidget::close returns whether the close was accepted. The fixture counts the quit
        // instead of ending the test program.
        QVERIFY(f.window->close());
        QCOMPARE(f.port->saveQuestions, 0);
        QCOMPARE(f.quits, 1);
    }
    {
        TWindowFixture f;
        f.Show();
        f.window->MenuItem8Click();
        QCOMPARE(f.port->saveQuestions, 0);
        QCOMPARE(f.quits, 1);
    }
    {
        // Exit asks once; the close that the quit sends does not ask again.
        TWindowFixture f;
        ModifiedProject(f);
        // A single answer is supplied, because the later close must pass without a second question
        // and without a second quit.
        f.port->saveAnswers = {TSaveAnswer::No};
        f.window->MenuItem8Click();
        QCOMPARE(f.quits, 1);
        QVERIFY(f.window->close());
        QCOMPARE(f.port->saveQuestions, 1);
        QCOMPARE(f.quits, 1);
    }
}

void CommandsTest::closeThatKeepsTheProject_data()
{
    QTest::addColumn<tw::TSaveAnswer>("answer");
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<QString>("projectName");
    QTest::newRow("Abort (also Esc)") << TSaveAnswer::Abort << "" << "";
    // An empty project name sends Save to the Save as dialog, and an empty saveName stands for its
    // being cancelled.
    QTest::newRow("Yes, Save as cancelled") << TSaveAnswer::Yes << "" << "";
    // Here the project has a name, so there is no Save as dialog; the write itself fails because
    // the folder does not exist.
    QTest::newRow("Yes, writer fails") << TSaveAnswer::Yes << "" << "/nowhere/dir/p.KVS";
    QTest::newRow("Yes, Save as to a missing folder") << TSaveAnswer::Yes << "/nowhere/dir/q.KVS" << "";
}

void CommandsTest::closeThatKeepsTheProject()
{
    QFETCH(tw::TSaveAnswer, answer);
    QFETCH(QString, saveAs);
    QFETCH(QString, projectName);
    // Closing the window and the Exit command are separate ways into the same question, and a save
    // that did not succeed has to stop both.
    for (const bool viaExit : {false, true}) {
        TWindowFixture f;
        ModifiedProject(f);
        // Replaces the name the helper set; the empty one of three rows leads to Save as, the
        // other straight to the failing write.
        f.model->PROJEKTNAME = projectName.toStdString();
        f.port->saveAnswers = {answer};
        f.port->saveName = saveAs;
        if (viaExit) {
            f.window->MenuItem8Click();
        } else {
            QVERIFY(!f.window->close());
        }
        QCOMPARE(f.quits, 0);
        QVERIFY(f.window->isVisible());
        QVERIFY(f.model->ISANDERS);
        QCOMPARE(f.model->NUMCOILSZL, 2);
        QCOMPARE(f.window->Edit7->text(), QString("Hall 3"));
    }
}

void CommandsTest::yesSavesThenCloses()
{
    TWindowFixture f;
    ModifiedProject(f);
    // Without a name, Yes has to go through Save as, which is counted once below. A successful
    // save then clears the modified mark and takes over the path as the project's name.
    f.model->PROJEKTNAME.clear();
    const QString path = dir_.filePath("saved.KVS");
    f.port->saveAnswers = {TSaveAnswer::Yes};
    f.port->saveName = path;
    QVERIFY(f.window->close());
    QCOMPARE(f.port->saveDialogs, 1);
    QCOMPARE(f.quits, 1);
    QVERIFY(QFile::exists(path));
    QVERIFY(!f.model->ISANDERS);
    QCOMPARE(f.model->PROJEKTNAME, path.toStdString());
}

void CommandsTest::openFixtureProject()
{
    const QString path = dir_.filePath("fixture.KVS");
    // WriteProject returns the error text, empty when the file was written, so a failure shows its
    // reason in the comparison.
    QCOMPARE(QString::fromStdString(WriteProject(path, [](TModel &m) {
                 AddCoils(m, 2, 1);
                 m.ZLEGARR[1].TAUSCHER1 = "KV 1";
                 m.FStartUp.Edit7 = "Demo";
                 m.FStartUp.Edit8 = "Hall 3";
                 m.FStartUp.Edit1 = "20,5";
                 m.FStartUp.Edit6 = "250";
                 m.FStartUp.ComboBox1 = positions::Water();
                 m.FStartUp.WWinter = "68.4 %";
                 m.FStartUp.WEN308 = "70.1 %";
                 m.FStartUp.LbHClass = "H2";
                 m.FStartUp.SlRechTol = 5;
                 m.RWT525EN = 17.25;
                 m.RWT525ERP = 16.0;
             })),
             QString());

    TWindowFixture f(",");
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    f.port->openName = path;
    w.MenuItem4Click();
    QVERIFY2(f.port->messages.isEmpty(), qPrintable(f.port->messages.join('\n')));

    QCOMPARE(w.Edit7->text(), QString("Demo"));
    QCOMPARE(w.Edit8->text(), QString("Hall 3"));
    QCOMPARE(w.Edit1->text(), QString("20,5"));
    QCOMPARE(w.Edit6->text(), QString("250"));
    QCOMPARE(w.ComboBox1->currentIndex(), positions::Water());
    QVERIFY(w.Edit5->isHidden());
    QCOMPARE(w.SlRechTol->value(), 5);
    // The text was stored as "68.4 %" and is shown with the window's comma; only the decimal mark
    // changes.
    QCOMPARE(w.WWinter->text(), QString("68,4 %"));
    QCOMPARE(w.WEN308->text(), QString("70,1 %"));
    QCOMPARE(w.LbHClass->text(), QString("H2"));
    QCOMPARE(m.NUMCOILSZL, 2);
    QCOMPARE(m.ZLEGARR[1].TAUSCHER1, std::string("KV 1"));  // results kept
    QVERIFY(!m.ISANDERS);
    QCOMPARE(m.PROJEKTNAME, path.toStdString());
    // The colour follows from the designation "KV 1" in the file: a project with winter results
    // opens with lime.
    QCOMPARE(m.FStartUp.BtBack2Vyr, TBackColor::Lime);
    // The temperature is shown with at most one decimal: 17.25 becomes "17,3", while 16.0 in the
    // next line is written "16" without a zero.
    QCOMPARE(w.TEN308->toolTip(), QString("supply air temperature at outside air +5 °C and exhaust air +25 °C: 17,3 °C"));
    QCOMPARE(w.TErP->toolTip(), QString("supply air temperature at outside air +5 °C and exhaust air +25 °C: 16 °C"));
    QCOMPARE(w.WEN308->toolTip(), w.TEN308->toolTip());
    QCOMPARE(w.WErP->toolTip(), w.TErP->toolTip());

    // "20,5" survives a save and another open.
    const QString again = dir_.filePath("again.KVS");
    f.port->saveName = again;
    QVERIFY(w.MenuItem6Click());
    // Changed so that "20,5" can only come back from the file. The change also makes the project
    // modified, hence the No supplied next.
    w.Edit1->setText("1");
    f.port->saveAnswers = {TSaveAnswer::No};
    f.port->openName = again;
    w.MenuItem4Click();
    QCOMPARE(w.Edit1->text(), QString("20,5"));
    QCOMPARE(w.WWinter->text(), QString("68,4 %"));
}

void CommandsTest::openFreezingLimitAndReturnColour_data()
{
    QTest::addColumn<double>("efgAirTemp");
    QTest::addColumn<QString>("efgDesignation");
    QTest::addColumn<QString>("winterDesignation");
    QTest::addColumn<QString>("summerDesignation");
    QTest::addColumn<double>("rwtEn");
    QTest::addColumn<bool>("radioButton7");
    QTest::addColumn<bool>("lime");
    QTest::addColumn<bool>("hints");
    // -10 is the ordinary supply inlet, as the row after this one shows. An entry at -4 lies above
    // it and has a designation, so the button for the freezing limit is enabled.
    QTest::newRow("raised freezing limit") << -4.0 << "KV" << "" << "" << 0.0 << true << false << false;
    QTest::newRow("equal inlet") << -10.0 << "KV" << "" << "" << 0.0 << false << false << false;
    // Blanks alone do not count as a designation here, so the button stays off even though the
    // inlet is raised.
    QTest::newRow("blank designation") << -4.0 << "  " << "" << "" << 0.0 << false << false << false;
    QTest::newRow("winter results") << -10.0 << "" << "KV" << "" << 0.0 << false << true << false;
    // For the lime colour a single blank does count, unlike for the freezing limit two rows above.
    // The two checks must not be merged into one.
    QTest::newRow("summer results, blank counts") << -10.0 << "" << "" << " " << 0.0 << false << true << false;
    QTest::newRow("rating temperature") << -10.0 << "" << "" << "" << 12.0 << false << false << true;
}

void CommandsTest::openFreezingLimitAndReturnColour()
{
    QFETCH(double, efgAirTemp);
    QFETCH(QString, efgDesignation);
    QFETCH(QString, winterDesignation);
    QFETCH(QString, summerDesignation);
    QFETCH(double, rwtEn);
    QFETCH(bool, radioButton7);
    QFETCH(bool, lime);
    QFETCH(bool, hints);
    const QString path = dir_.filePath("efg.KVS");
    QCOMPARE(QString::fromStdString(WriteProject(path, [&](TModel &m) {
                 AddCoils(m);
                 // The copies depend on the order: the freezing entry is taken before the winter
                 // designation is written, the summer entry after it. Each copy then gets the
                 // designation of its own column.
                 m.EFGZLEGARR[1] = m.ZLEGARR[1];
                 m.EFGZLEGARR[1].AIRTON = efgAirTemp;
                 m.EFGZLEGARR[1].TAUSCHER1 = efgDesignation.toStdString();
                 m.ZLEGARR[1].TAUSCHER1 = winterDesignation.toStdString();
                 m.SZLEGARR[1] = m.ZLEGARR[1];
                 m.SZLEGARR[1].TAUSCHER1 = summerDesignation.toStdString();
                 m.RWT525EN = rwtEn;
                 // 17.0 is set in all the rows, yet tooltips are expected only where the other
                 // rating temperature is not 0. That one value decides for all four labels.
                 m.RWT525ERP = 17.0;
             })),
             QString());
    TWindowFixture f;
    f.Show();
    f.port->openName = path;
    f.window->MenuItem4Click();
    QVERIFY(f.port->messages.isEmpty());
    QCOMPARE(f.window->RadioButton7->isEnabled(), radioButton7);
    QCOMPARE(f.model->FStartUp.BtBack2Vyr == TBackColor::Lime, lime);
    for (QLabel *l : {f.window->TEN308, f.window->TErP, f.window->WEN308, f.window->WErP})
        QCOMPARE(!l->toolTip().isEmpty(), hints);
}

void CommandsTest::openCommittedFixture()
{
    TWindowFixture f(",");
    f.Show();
    // The folder comes from a macro and is joined to the file name as adjacent string literals
    // when the test is compiled.
    f.port->openName = QStringLiteral(TARNWELL_PROJECT_DATA "/minimal.KVS");
    f.window->MenuItem4Click();
    QVERIFY(f.port->messages.isEmpty());
    QCOMPARE(f.window->Edit7->text(), QString("Demo"));
    QCOMPARE(f.window->Edit6->text(), QString("250"));
    QCOMPARE(f.window->WWinter->text(), QString("68,4 %"));
    QCOMPARE(f.window->LbHClass->text(), QString("H2"));
    QCOMPARE(f.model->NUMCOILSZL, 1);
    // One coil per side, winter inlets on the proper sides: the rating
    // points and winter are offered.
    QVERIFY(f.window->CbCl308->isChecked() && f.window->CbCl308->isEnabled());
    QVERIFY(f.window->CbClWinter->isChecked());
}

void CommandsTest::failedOpenChangesNothing()
{
    const QString broken = dir_.filePath("broken.KVS");
    {
        // The inner block closes the file, and so flushes it, before the window tries to read it.
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Broken|x|one|1|0|\r\n0|30|0|0|0|0|20|40|20|40|3|\r\n");
    }
    // One file exists but holds too little, the other does not exist; both have to fail with the
    // same opening words and leave the same state behind.
    for (const QString &path : {broken, dir_.filePath("missing.KVS")}) {
        TWindowFixture f(",");
        ModifiedProject(f);
        TFStartUp &w = *f.window;
        TModel &m = *f.model;
        m.ZLEGARR[1].TAUSCHER1 = "KV 1";
        m.FStartUp.WWinter = "55 %";
        // Brings the text just set in the model onto the window, so the later check of the label
        // compares something the open could have wiped.
        w.ProgressChanged();
        // Taken after the last preparation and before the open, so that whole arrays can be
        // compared and not just a few fields.
        const auto before = std::make_unique<TModel>(m);
        // The project is modified, so the question comes first; No lets the open go on to the
        // reader, which is the part under test.
        f.port->saveAnswers = {TSaveAnswer::No};
        f.port->openName = path;
        w.MenuItem4Click();

        QCOMPARE(f.port->messages.size(), 1);
        QVERIFY(f.port->messages[0].startsWith("error reading file content"));
        QCOMPARE(w.Edit7->text(), QString("Hall 3"));
        QCOMPARE(w.Edit1->text(), QString("-12"));
        QCOMPARE(w.ComboBox1->currentIndex(), positions::Of("SP"));
        QCOMPARE(w.WWinter->text(), QString("55 %"));
        QCOMPARE(m.NUMCOILSZL, before->NUMCOILSZL);
        QVERIFY(m.ZLEGARR == before->ZLEGARR);
        QCOMPARE(m.ZLEGARR[1].TAUSCHER1, std::string("KV 1"));
        QCOMPARE(m.PROJEKTNAME, before->PROJEKTNAME);
        QCOMPARE(m.ISANDERS, before->ISANDERS);
        QVERIFY(!m.FREAD);

        // The next Save goes to the old name.
        const QString oldName = dir_.filePath("old.KVS");
        // The name left over from the helper cannot be written, so a usable one is set. Save has
        // to use it without a dialog.
        m.PROJEKTNAME = oldName.toStdString();
        QVERIFY(w.MenuItem5Click());
        QCOMPARE(f.port->saveDialogs, 0);
        QVERIFY(QFile::exists(oldName));
        // Removed so that the second round's check for the file is about its own save and not this
        // one.
        QFile::remove(oldName);
    }
}

void CommandsTest::openAsksBeforeReplacingAModifiedProject()
{
    TWindowFixture f;
    ModifiedProject(f);
    f.port->saveAnswers = {TSaveAnswer::Abort};
    // A readable file is supplied although it must not be asked for: if the Abort were ignored,
    // the project would really be replaced and Edit7 would change.
    f.port->openName = QStringLiteral(TARNWELL_PROJECT_DATA "/minimal.KVS");
    f.window->MenuItem4Click();
    QCOMPARE(f.port->saveQuestions, 1);
    QCOMPARE(f.port->openDialogs, 0);
    QCOMPARE(f.window->Edit7->text(), QString("Hall 3"));
}

void CommandsTest::commandLineProjectReadAtFirstShow()
{
    const QString path = QStringLiteral(TARNWELL_PROJECT_DATA "/minimal.KVS");
    TWindowFixture f(",", path.toStdString());
    QCOMPARE(f.window->KVSFILEPATH(), path.toStdString());
    // Unticked before the first show, which is when the file is read. That way the check below
    // tells whether reading at the start sets the boxes anew.
    f.window->CbClSommer->setChecked(false);
    f.Show();
    QCOMPARE(f.window->Edit7->text(), QString("Demo"));
    QCOMPARE(f.model->PROJEKTNAME, path.toStdString());
    QVERIFY(!f.model->ISANDERS);
    QVERIFY(!f.window->CbClSommer->isChecked());  // the boxes stay as they were

    // A file that exists but does not read: one message, the reader's, in
    // the language of the start.
    const QString broken = dir_.filePath("broken-start.KVS");
    {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x|y|z|1|0|\r\n");
    }
    const struct {
        int language;
        const char *text;
    } failures[] = {{1, "Fehler beim Laden von Daten aus Datei, die Datei ist beschädigt"},
                    {2, "Errore nella lettura del file"},
                    {3, "error reading file content"}};
    for (const auto &c : failures) {
        TWindowFixture failing(",", broken.toStdString(), c.language);
        failing.Show();
        QCOMPARE(failing.port->messages.size(), 1);
        // The message starts with the line in the window's language, followed by a line break and
        // further text. Only the first line is compared, including its end.
        QVERIFY2(failing.port->messages[0].startsWith(QString::fromUtf8(c.text) + "\n"),
                 qPrintable(failing.port->messages[0]));
        QVERIFY(failing.model->PROJEKTNAME.empty());
    }

    TWindowFixture missing(",", "/no/such/Project.KVS");
    // A path that leads to no file is turned into "NIL" when the window is built, so the first
    // show reads nothing and reports nothing.
    QCOMPARE(missing.window->KVSFILEPATH(), std::string("NIL"));
    missing.Show();
    QVERIFY(missing.port->messages.isEmpty());
}

void CommandsTest::addCoil()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    AddCoils(m, 2, 1);
    int calls = 0;
    int seenN = 0;
    std::string seenSide;
    std::vector<std::string> modes;
    TCoilEditResult answer;
    int countAtCall = 0;
    // Stands in for the dialog: it records what the window passes and returns whatever answer
    // holds at that moment. The default result acts as a cancel; later steps fill answer to act as
    // a confirmed dialog.
    w.CoilDataEdit = [&](const TEingabeDaten &a, const TEingabeDaten &b, const TEingabeDaten &c,
                         const TEingabeDaten &d, int32_t n, const std::string &side) {
        ++calls;
        seenN = n;
        seenSide = side;
        modes = {a.CALCMODE, b.CALCMODE, c.CALCMODE, d.CALCMODE};
        // The count is read during the call because it changes afterwards: 3 while the dialog is
        // open, back to 2 when it is cancelled.
        countAtCall = side == "ZL" ? m.NUMCOILSZL : m.NUMCOILSAL;
        return answer;
    };

    QTest::mouseClick(w.PlusZl, Qt::LeftButton);
    QCOMPARE(calls, 1);
    QCOMPARE(seenN, 3);
    QCOMPARE(countAtCall, 3);  // raised before the dialog
    QCOMPARE(seenSide, std::string("ZL"));
    // The four records of a new coil carry the same mark, and it names the side: "NEWZL" here,
    // "NEWAL" for the exhaust button.
    QCOMPARE(modes, (std::vector<std::string>{"NEWZL", "NEWZL", "NEWZL", "NEWZL"}));
    QCOMPARE(m.NUMCOILSZL, 2);  // cancelled

    // A user-unticked summer box returns after an add when the data allow it.
    w.CbClSommer->setChecked(false);
    QVERIFY(!m.DOCALCSUMMER);
    TEingabeDaten coil;
    coil.AIRTON = -5.0;
    coil.SAIRTON = 30.0;
    coil.TAUSCHER1 = "new";
    answer = {TCoilEditOutcome::FullRecord, coil};
    QTest::mouseClick(w.PlusAl, Qt::LeftButton);
    QCOMPARE(seenSide, std::string("AL"));
    QCOMPARE(modes[0], std::string("NEWAL"));
    QCOMPARE(m.NUMCOILSAL, 2);
    QCOMPARE(m.ALEGARR[2].TAUSCHER1, std::string("new"));
    // The box and the flag in the model have to agree; both were off just before the add.
    QVERIFY(w.CbClSommer->isChecked() && m.DOCALCSUMMER);

    // At 32 coils the button is disabled.
    answer = {TCoilEditOutcome::FullRecord, TEingabeDaten{}};
    // The count is set directly, so one more click reaches the limit: 31 becomes 32. The limit
    // holds per side, so the other button stays enabled.
    m.NUMCOILSZL = 31;
    QTest::mouseClick(w.PlusZl, Qt::LeftButton);
    QCOMPARE(m.NUMCOILSZL, 32);
    QVERIFY(!w.PlusZl->isEnabled());
    QVERIFY(w.PlusAl->isEnabled());
    // Calls the handler past the disabled button. The count stays at 32, so the handler keeps the
    // limit itself and does not rely on the button.
    w.PlusZlClick();
    QCOMPARE(m.NUMCOILSZL, 32);
}

void CommandsTest::caseBoxesFollowTheCoilData()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;

    // One empty side: every box disabled and unticked, every flag off.
    m.NUMCOILSZL = 1;
    m.NUMCOILSAL = 0;
    // Derives boxes and flags from the coil data. It has to be called by hand here because the
    // test writes the model directly.
    w.GETCALCMODES();
    for (QCheckBox *b : {w.CbCl308, w.CbClErP, w.CbClWinter, w.CbClWinterEP, w.CbClWinterEPZlOnly, w.CbClSommer,
                         w.CbClSommerEP, w.CbClSommerEPZlOnly, w.CbClSommerDrying})
        QVERIFY(!b->isEnabled() && !b->isChecked());
    QVERIFY(!m.DOCALCEN308 && !m.DOCALCWINTER && !m.DOCALCSUMMER && !m.DOCALCDRYSUMMER);

    // Supply winter inlet above the exhaust mean: both winter boxes off,
    // the rating points stay; feeds and drying where a supply coil has them.
    AddCoils(m, 2, 1);
    // One of the two supply coils is enough to switch winter off for the whole project.
    m.ZLEGARR[2].AIRTON = 25.0;
    m.ZLEGARR[1].USEADDPWR = 1;
    m.ZLEGARR[1].SUSEADDPWR = 1;
    m.ZLEGARR[1].DRYCOOLPOS = 2;
    // A leftover tooltip text: working out the cases anew also clears it, as the last check of
    // this part shows.
    m.FStartUp.TEN308Hint = "old";
    w.GETCALCMODES();
    QVERIFY(w.CbCl308->isChecked() && w.CbCl308->isEnabled() && w.CbClErP->isChecked());
    QVERIFY(!w.CbClWinter->isChecked() && !w.CbClWinter->isEnabled());
    // Coil 1 has a winter heat feed, yet its box goes off together with winter itself.
    QVERIFY(!w.CbClWinterEP->isChecked() && !w.CbClWinterEPZlOnly->isEnabled());
    QVERIFY(w.CbClSommer->isChecked() && w.CbClSommerEP->isChecked() && w.CbClSommerDrying->isChecked());
    QVERIFY(w.CbClSommerEPZlOnly->isChecked() && w.CbClSommerEPZlOnly->isEnabled());
    QVERIFY(m.DOCALCEN308 && !m.DOCALCWINTER && !m.DOCALCWINTEREP && m.DOCALCSUMMEREP && m.DOCALCDRYSUMMER);
    QVERIFY(w.TEN308->toolTip().isEmpty());

    // Winter with a heat feed: the supply-only box is enabled, not ticked.
    m.ZLEGARR[2].AIRTON = -10.0;
    w.GETCALCMODES();
    QVERIFY(w.CbClWinterEP->isChecked());
    // Unlike in summer, where the supply-only box came ticked, the winter one is just offered, and
    // its flag in the model stays off.
    QVERIFY(w.CbClWinterEPZlOnly->isEnabled() && !w.CbClWinterEPZlOnly->isChecked());
    QVERIFY(!m.DOCALCWINTEREPZLONLY);
}

// The platform question itself: Esc and the close box both cancel.
void CommandsTest::escOnThePlatformQuestionIsAbort()
{
    for (const bool viaClose : {false, true}) {
        TQtUiPort port;
        QTimer poke;
        int tries = 0;
        // The question blocks until it is answered, so the answer has to come from a timer that
        // runs inside the box's own loop.
        connect(&poke, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box) {
                if (viaClose)
                    box->close();
                else
                    QTest::keyClick(box, Qt::Key_Escape);
            } else if (++tries > 500) {
                // Only ticks without a box are counted: after 500 of them at 10 ms, about five
                // seconds, the timer gives up.
                poke.stop();
            }
        });
        poke.start(10);
        QCOMPARE(port.AskSaveChanges(nullptr, "question", "save changes?"), TSaveAnswer::Abort);
        poke.stop();
    }
}

// The platform's question boxes carry the answers of the program's language
// (they said "Yes" and "No" in English in every language).
void CommandsTest::platformQuestionsAnswerInTheProgramsLanguage()
{
    TWindowFixture f(",");
    f.Show();
    const std::pair<int, QStringList> languages[] = {{1, {"Ja", "Nein", "Abbrechen"}},
                                                     {2, {"Sì", "No", "annulla"}},
                                                     {3, {"Yes", "No", "cancel"}}};
    for (const auto &[language, answers] : languages) {
        // The texts are read after the switch, so this also covers a change of language while the
        // program runs, not just the one it started with.
        f.window->SetLanguageAndShow(language);
        const TAnswerTexts &texts = f.window->Port().AnswerTexts();
        QCOMPARE(QStringList({texts.Yes, texts.No, texts.Cancel}), answers);
    }
    TQtUiPort port;
    // This port belongs to no window, so the texts are given to it directly; from here on the real
    // box is tested, not the stored texts.
    port.SetAnswerTexts({QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen")});
    QStringList seen;
    QTimer poke;
    connect(&poke, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // The captions are collected before the Esc, because the box is gone afterwards. The
            // mnemonic sign is taken out, since the platform may add one.
            for (QAbstractButton *button : box->buttons())
                seen << button->text().remove(QLatin1Char('&'));
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    poke.start(10);
    QCOMPARE(port.AskSaveChanges(nullptr, "Frage", "speichern?"), TSaveAnswer::Abort);
    // The order of the buttons in a box depends on the platform, so both sides are compared in
    // sorted order.
    seen.sort();
    QCOMPARE(seen, QStringList({"Abbrechen", "Ja", "Nein"}));
    seen.clear();
    // Esc on a question with two answers counts as No.
    QVERIFY(!port.AskYesNo(nullptr, "Frage", "weiter?"));
    seen.sort();
    QCOMPARE(seen, QStringList({"Ja", "Nein"}));
    poke.stop();
}

// A ticked efficiency target would resize the next project's coils at its
// first Calculate; a progress line and a refused box belong to the project
// they came with.
void CommandsTest::newAndOpenLeaveNothingOfTheLastProject()
{
    const QString path = dir_.filePath("next.KVS");
    QCOMPARE(QString::fromStdString(WriteProject(path, [](TModel &m) {
                 AddCoils(m, 1, 1);
                 m.FStartUp.Edit6 = "250";
             })),
             QString());
    TWindowFixture f(",");
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    // Leaves three traces: a ticked target, a visible progress line and a refused altitude. It is
    // run again before Open because New has already cleared some of them.
    auto leftovers = [&] {
        w.CheckBox1->setChecked(true);
        m.FStartUp.PrMess = FLang().text(LangKey::PriceWait);
        m.FStartUp.PrMessVisible = true;
        w.ProgressChanged();
        QVERIFY(w.PrMess->isVisible());
        w.Edit6->setFocus();
        // The field is checked when it is left, so it must really hold the focus before the Tab
        // key is sent.
        QTRY_VERIFY(w.Edit6->hasFocus());
        w.Edit6->setText("abc");
        QTest::keyClick(w.Edit6, Qt::Key_Tab);
        QCOMPARE(w.Edit6->palette().color(QPalette::Base), QColor(255, 0, 0));
        // Marked as unmodified so that New and Open go ahead without a question, for which no
        // answer is supplied.
        m.ISANDERS = false;
    };
    leftovers();
    w.MenuItem3Click();
    // The tick is kept in the window and in the model, and both have to go; the target's input
    // field is hidden along with them.
    QVERIFY(!w.CheckBox1->isChecked() && !m.FStartUp.CheckBox1 && w.Edit9->isHidden());
    QVERIFY(!w.PrMess->isVisible());
    // New keeps the altitude as typed: still refused.
    QCOMPARE(w.Edit6->palette().color(QPalette::Base), QColor(255, 0, 0));

    leftovers();
    f.port->openName = path;
    w.MenuItem4Click();
    QCOMPARE(w.Edit6->text(), QString("250"));
    QVERIFY(!w.CheckBox1->isChecked() && !m.FStartUp.CheckBox1);
    QVERIFY(!w.PrMess->isVisible());
    // The file brings a valid altitude, so the red and its reason must go, although nobody has
    // left the field since.
    QVERIFY(w.Edit6->palette().color(QPalette::Base) != QColor(255, 0, 0));
    QVERIFY(w.Edit6->toolTip().isEmpty());
}

// The visible entries of a menu bar or a menu, separators left out.
static QList<QAction *> Entries(const QWidget &W)
{
    // QAction::isVisible tells whether an entry is meant to be shown, so the entries of a closed
    // menu are found as well.
    QList<QAction *> entries;
    for (QAction *a : W.actions())
        if (a->isVisible() && !a->isSeparator())
            entries << a;
    return entries;
}

void CommandsTest::menusReachedByKeyboard_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("caller");
    // Three languages, each with and without caller mode, make six rows.
    for (int language : {1, 2, 3})
        for (bool caller : {false, true})
            QTest::addRow("language %d%s", language, caller ? ", caller mode" : "") << language << caller;
}

// Every menu and item carries a mnemonic, none shared within the bar or a
// menu; Alt with a menu's letter opens it, F10 opens the first menu.
void CommandsTest::menusReachedByKeyboard()
{
    QFETCH(int, language);
    QFETCH(bool, caller);
    // The second argument of the fixture is the program's start argument; here it switches caller
    // mode on, while an empty one starts the window normally.
    TWindowFixture f(",", caller ? "mnze5e" : "", language);
    f.Show();
    TFStartUp &w = *f.window;
    QList<const QWidget *> containers{w.menuBar()};
    QList<QMenu *> menus;
    for (QAction *a : Entries(*w.menuBar()))
        if (a->menu()) {
            containers << a->menu();
            menus << a->menu();
        }
    // In caller mode the hidden File menu drops out of the visible entries and one menu is left.
    // The count also makes sure that first() below has something to return.
    QCOMPARE(menus.size(), caller ? 1 : 2);
    for (const QWidget *c : containers) {
        // A new set for each container: a letter may occur again in another menu, just not twice
        // in the same one.
        std::set<int> letters;
        for (QAction *a : Entries(*c)) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(a->text());
            // Has to come before the next check, which reads the first key of the sequence. A text
            // without a mnemonic gives an empty sequence.
            QVERIFY2(!mnemonic.isEmpty(), qPrintable(a->objectName() + ": " + a->text()));
            // insert reports false when the key is already in the set, and the message then names
            // the second entry that uses it.
            QVERIFY2(letters.insert(mnemonic[0].toCombined()).second,
                     qPrintable(a->objectName() + ": " + a->text() + " shares its letter"));
        }
    }
    for (QMenu *menu : menus) {
        QTest::keySequence(&w, QKeySequence::mnemonic(menu->menuAction()->text()));
        QTRY_VERIFY2(menu->isVisible(), qPrintable(menu->menuAction()->text()));
        // Closed and waited for, since an open menu would take the next keys itself and the
        // following letter would not reach the menu bar.
        menu->hide();
        QTRY_VERIFY(!menu->isVisible());
    }
    QTest::keyClick(&w, Qt::Key_F10);
    QTRY_VERIFY(menus.first()->isVisible());
    menus.first()->hide();
}

// Open, save, print and quit on the platform's keys, which rest while a
// calculation runs.
void CommandsTest::standardShortcuts()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    // The sequence is looked up for the platform at hand. Where a command has no key, the sequence
    // is empty and nothing is sent.
    auto press = [&](QKeySequence::StandardKey key) { QTest::keySequence(&w, QKeySequence(key)); };

    // Going by the checks below, false puts the commands to rest and true brings them back, which
    // is the reverse of what the name suggests.
    w.SETBUSSY(false);
    for (QKeySequence::StandardKey key : {QKeySequence::Open, QKeySequence::Save, QKeySequence::Print,
                                          QKeySequence::Quit})
        press(key);
    w.SETBUSSY(true);
    // The counters cannot be negative, so a sum of 0 means that each of them is 0.
    QCOMPARE(f.port->openDialogs + f.port->saveDialogs + int(f.port->messages.size()) + f.quits, 0);

    press(QKeySequence::Open);
    QCOMPARE(f.port->openDialogs, 1);
    press(QKeySequence::Save);  // no file yet: Save as
    QCOMPARE(f.port->saveDialogs, 1);
    press(QKeySequence::Print);  // no coils: nothing to print
    QCOMPARE(f.port->messages, QStringList{QString::fromStdString(FLang().text(LangKey::NixDruck))});
    // Some platforms have no standard key for Quit; the check is skipped there, because no key
    // would be sent.
    if (!QKeySequence::keyBindings(QKeySequence::Quit).isEmpty()) {
        press(QKeySequence::Quit);
        QCOMPARE(f.quits, 1);
    }
}

// Caller mode hides the File menu: its keys do nothing, print is the
// schematic print.
void CommandsTest::callerModeShortcuts()
{
    TWindowFixture f(",", "mnze5e");
    f.Show();
    TFStartUp &w = *f.window;
    // Counts how often the schematic print is triggered, so the test needs no printer and no
    // dialog to see that the key arrived.
    QSignalSpy schematic(w.MenuItem12, &QAction::triggered);
    for (QKeySequence::StandardKey key : {QKeySequence::Open, QKeySequence::Save, QKeySequence::Quit})
        QTest::keySequence(&w, QKeySequence(key));
    QCOMPARE(f.port->openDialogs + f.port->saveDialogs + f.quits, 0);
    QTest::keySequence(&w, QKeySequence(QKeySequence::Print));
    QCOMPARE(schematic.count(), 1);
}

// The case the schematic shows belongs to the project: New shows winter, Open
// the first case the file holds results of, with its button checked and the
// case label naming it, whatever the last project showed.
void CommandsTest::newAndOpenStartOnTheirOwnCase()
{
    const QString plain = dir_.filePath("plain.KVS");
    const QString summer = dir_.filePath("summer.KVS");
    QCOMPARE(QString::fromStdString(WriteProject(plain, [](TModel &m) { AddCoils(m, 1, 1); })), QString());
    QCOMPARE(QString::fromStdString(WriteProject(summer, [](TModel &m) {
                 AddCoils(m, 1, 1);
                 // Only the summer entry gets a designation. Winter has no results in this file,
                 // so the first case with results is summer.
                 m.ZLEGARR[1].SAIRTON = 32;
                 m.SZLEGARR[1].TAUSCHER1 = "KV S";
             })),
             QString());
    TWindowFixture f(",", "", 1);
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    // The case shows in three places that have to agree: the drawing mode, the checked button and
    // the label in the window's language.
    auto expectCase = [&](int mode, QRadioButton *button, LangKey label) {
        QCOMPARE(w.DRWMODE(), mode);
        QVERIFY(button->isChecked());
        QCOMPARE(w.DrwIndikator->text(), QString::fromStdString(FLang().text(label)));
    };
    // The cold-feed case chosen on the schematic ...
    auto coldFeedShown = [&] {
        // The project offers no cold feed, so the button is enabled by hand before the press. The
        // modified mark is cleared so that the command under test asks nothing.
        w.RadioButton4->setEnabled(true);
        QTest::mousePress(w.RadioButton4, Qt::LeftButton);
        QCOMPARE(w.DRWMODE(), 4);
        m.ISANDERS = false;
    };
    coldFeedShown();
    w.MenuItem3Click();
    expectCase(1, w.RadioButton1, LangKey::Winterdaten);
    coldFeedShown();
    f.port->openName = plain;
    w.MenuItem4Click();
    expectCase(1, w.RadioButton1, LangKey::Winterdaten);
    coldFeedShown();
    f.port->openName = summer;
    w.MenuItem4Click();
    expectCase(3, w.RadioButton3, LangKey::Sommerdaten);

    // ... or left by a run that found nothing to calculate with only the
    // cold feed ticked (no exhaust coil): its button checked, though this
    // project offers no cold feed.
    for (const bool open : {false, true}) {
        // A supply coil without an exhaust coil cannot be calculated, so the run ends early but
        // leaves the drawing on the ticked case, mode 4.
        AddCoils(m, 1, 0);
        m.NUMCOILSAL = 0;
        for (QCheckBox *box : {w.CbCl308, w.CbClErP, w.CbClWinter, w.CbClWinterEP, w.CbClSommer, w.CbClSommerDrying})
            box->setChecked(false);
        w.CbClSommerEP->setChecked(true);
        // The handler is called directly, and the mode is checked right after it, without waiting
        // for a run to finish.
        w.Button1MouseDown(Qt::LeftButton);
        QCOMPARE(w.DRWMODE(), 4);
        m.ISANDERS = false;
        if (open) {
            f.port->openName = plain;
            w.MenuItem4Click();
        } else {
            w.MenuItem3Click();
        }
        expectCase(1, w.RadioButton1, LangKey::Winterdaten);
    }
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
