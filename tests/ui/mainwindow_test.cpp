// The main window's start state, input handlers and layout.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QSlider>

#include "ui/resizebitmap.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::test;

// Drives the main window as a user would, by typing, clicking and resizing, and compares what the
// widgets show with what the model holds. A test that needs the window builds its own
// TWindowFixture, so widgets and model start afresh, and calls Show() where focus, language or
// layout matter. Results are planted in the model and brought to the labels with
// ProgressChanged(), since a plain write to a model field passes no widget. The bitmap scaling is
// tested alone, without a window, and the last test repeats its checks for three languages with
// and without caller mode.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startState();
    void componentsKeepTheirDesignNames();
    void callerSwitchSwapsTheMenus();
    void inputChangeClearsResultsUnlessReading();
    void waterHidesTheConcentration();
    void entryCheckMarksAndKeepsFocus();
    void fieldsRefuseTheFileSeparator();
    void toleranceHint();
    void ratingPointOfTheTargetIsNeverEmpty();
    void classHintNamesItsBasis();
    void freezingHint();
    void layoutAtDesignWidth();
    void progressLinesBesideTheButton();
    void glyphScaling();
    void opensInsideALaptopScreen();
};

void MainWindowTest::ratingPointOfTheTargetIsNeverEmpty()
{
    // A click, or a double click, on the chosen rating point keeps it
    // chosen; choosing one never touches the case selector's buttons.
    TWindowFixture f(",");
    f.Show();
    TFStartUp &w = *f.window;
    w.CheckBox1->setChecked(true);
    QVERIFY(w.RadioButton1->isChecked());
    // RadioButton5 is the one chosen at the start. The first round thus moves the choice to 6, the
    // second hits a button already chosen, and the last two do the same on the way back to 5.
    for (QRadioButton *r : {w.RadioButton6, w.RadioButton6, w.RadioButton5, w.RadioButton5}) {
        QTest::mouseClick(r, Qt::LeftButton);
        QVERIFY(r->isChecked());
        QTest::mouseDClick(r, Qt::LeftButton);
        QVERIFY(r->isChecked());
        // One of the pair is on and the other off: with 6 chosen both sides are false, with 5
        // chosen both are true.
        QCOMPARE(w.RadioButton5->isChecked(), !w.RadioButton6->isChecked());
        // The model follows the buttons: true in the two rounds on RadioButton6, false in the two
        // on RadioButton5.
        QCOMPARE(f.model->FStartUp.TargetOnEN308(), r == w.RadioButton6);
        QVERIFY(w.RadioButton1->isChecked());
    }
}

void MainWindowTest::classHintNamesItsBasis()
{
    // The first fixture argument is the decimal sign, which startState finds again in DEZITRENN;
    // it makes the hint say "49,7" and not "49.7".
    TWindowFixture f(",");
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    m.FStartUp.LbHClass = "H3";
    // The class is followed by two powers in watts, one in kilowatts and a percentage. The hint
    // rounds to one decimal and drops a trailing zero: 1349 W becomes 1,3 kW, 1952 W becomes 2 kW,
    // 49.66 becomes 49,7 and 65.42 becomes 65,4.
    m.HCLASSBASIS = {"H3", 1349.0, 1952.0, 49.66, 65.42};
    // Writing to the model does not touch the labels; this call carries the class and its hint
    // over to them, so it has to follow each change below as well.
    w.ProgressChanged();
    const QString hint = QStringLiteral("class EN 13053:2019 H3 from: pump 1,3 kW, fans 2 kW, heat recovered "
                                        "49,7 kW, reduced efficiency 65,4 %");
    QCOMPARE(w.LbHClass->toolTip(), hint);
    QCOMPARE(w.LbHClassTit->toolTip(), hint);
    // A class whose basis is not known (read from a file) is named alone.
    m.HCLASSBASIS = {};
    w.ProgressChanged();
    QCOMPARE(w.LbHClass->toolTip(), QStringLiteral("class EN 13053:2019 H3"));
    // Without a class there is nothing to explain, so the tooltip must go too and not keep the
    // text of the class before.
    m.FStartUp.LbHClass.clear();
    w.ProgressChanged();
    QVERIFY(w.LbHClass->toolTip().isEmpty());
}

void MainWindowTest::startState()
{
    // No Show() yet: the first checks read the window as it was built, the ones at the end read it
    // after the first show.
    TWindowFixture f(",");
    TFStartUp &w = *f.window;
    const TModel &m = *f.model;
    QCOMPARE(w.Edit1->text(), QString("20"));
    QCOMPARE(w.Edit2->text(), QString("40"));
    QCOMPARE(w.Edit3->text(), QString("20"));
    QCOMPARE(w.Edit4->text(), QString("40"));
    QCOMPARE(w.Edit5->text(), QString("30"));
    QCOMPARE(w.Edit6->text(), QString("0"));
    QCOMPARE(w.Edit9->text(), QString("68"));
    QVERIFY(w.Edit7->text().isEmpty() && w.Edit8->text().isEmpty());
    for (QLabel *l : {w.WWinter, w.WSommer, w.WEN308, w.WErP, w.LbHClass})
        QVERIFY(l->text().isEmpty());
    // RadioButton7 waits for results; inputChangeClearsResultsUnlessReading enables it through
    // RadioButton7Enabled and sees it go off again at an edit.
    QVERIFY(!w.RadioButton7->isEnabled());
    // ISANDERS is the flag an edit raises. Filling in the start values must not count as an edit,
    // neither here nor after the first show.
    QVERIFY(!m.ISANDERS);
    QVERIFY(m.BERECHNUNGSTOP);
    QCOMPARE(m.DEZITRENN, std::string(","));
    // With no project opened the path is the text "NIL", not an empty string, so a test for
    // emptiness would not recognise this state.
    QCOMPARE(w.KVSFILEPATH(), std::string("NIL"));
    QVERIFY(!m.VyrCALL);
    QCOMPARE(m.NUMCOILSZL, 0);

    // Case boxes as their flags; the summer supply-only box keeps its design state.
    QVERIFY(w.CbCl308->isChecked() && w.CbClErP->isChecked() && w.CbClWinter->isChecked());
    QVERIFY(w.CbClWinterEP->isChecked() && w.CbClSommer->isChecked() && w.CbClSommerEP->isChecked());
    QVERIFY(w.CbClSommerDrying->isChecked());
    QVERIFY(!w.CbClWinterEPZlOnly->isChecked() && !m.DOCALCWINTEREPZLONLY);
    QVERIFY(!w.CbClSommerEPZlOnly->isChecked() && !w.CbClSommerEPZlOnly->isEnabled());

    // MenuItem1 is a menu, and a menu counts as visible just while it is popped up; whether the
    // menu bar offers it is told by its menuAction().
    QVERIFY(w.MenuItem1->menuAction()->isVisible());
    QVERIFY(!w.MenuItem12->isVisible());
    // Children of a window not yet shown all report isVisible() as false, which would prove
    // nothing here. isHidden() tells whether the widget itself was hidden.
    QVERIFY(w.BtBack2Vyr->isHidden());
    // The design place and size, as far as the laptop screen of the test
    // leaves room: the window keeps its width and left edge and opens
    // inside the screen.
    QCOMPARE(w.x(), 331);
    QCOMPARE(w.width(), 1014);
    QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
    QCOMPARE(w.Button1->size(), QSize(104, 64));
    QCOMPARE(w.PlusZl->size(), QSize(104, 40));
    QCOMPARE(w.BtBack2Vyr->size(), QSize(182, 54));
    QCOMPARE(w.Panel1->size(), QSize(224, 107));  // six cases: the design's five and summer with drying
    QCOMPARE(w.SlRechTol->value(), 3);
    // The rating point is already chosen while its button is still hidden, so the choice is there
    // before the efficiency target is switched on.
    QVERIFY(w.Edit9->isHidden() && w.RadioButton5->isHidden() && w.RadioButton5->isChecked());

    // The first show puts the language in place; the project stays unmodified.
    f.Show();
    QCOMPARE(w.Button1->text(), QString("calculate"));
    QCOMPARE(w.ComboBox1->count(), qsizetype(kMedia.size()));
    // The expected index is looked up from the medium's code, so the check does not depend on a
    // fixed place in the list.
    QCOMPARE(w.ComboBox1->currentIndex(), positions::Of("SE"));
    QVERIFY(w.LanguageENG->isChecked());
    QVERIFY(!m.ISANDERS);
    QVERIFY(f.port->messages.isEmpty());
}

void MainWindowTest::componentsKeepTheirDesignNames()
{
    TWindowFixture f;
    const char *names[] = {
        "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "ComboBox1",
        "CheckBox1", "CheckBox2", "NoVarnik", "RadioButton5", "RadioButton6", "SlRechTol", "WWinter",
        "WSommer", "WEN308", "WErP", "TEN308", "TErP", "LbHClass", "LbHClassTit", "PrMess", "PrMess2",
        "Button1", "CalcModeSel", "LbClTitle", "CbCl308", "CbClErP", "CbClWinter", "CbClWinterEP",
        "CbClWinterEPZlOnly", "CbClSommer", "CbClSommerEP", "CbClSommerEPZlOnly", "CbClSommerDrying",
        "Panel1", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton7", "RadioButton8",
        "DrwIndikator", "DRW", "PlusZl", "PlusAl", "BtBack2Vyr", "Timer1", "HauptMenue", "MenuItem1",
        "MenuItem2", "MenuItem3", "MenuItem4", "MenuItem5", "MenuItem6", "MenuItem7", "MenuItem8",
        "MenuItem10", "MenuItem12", "LanguageGER", "LanguageITA", "LanguageENG", "Label1", "Label15",
        "Label19", "LWirkungsgrad", "TWinter", "TSommer"};
    // findChild searches the whole tree below the window by object name, so an object passes when
    // it has both the name and the window as an ancestor. Taking QObject as the type lets widgets,
    // actions, menus and the timer go through one loop, and a failure prints the name that was not
    // found.
    for (const char *name : names)
        QVERIFY2(f.window->findChild<QObject *>(QString::fromLatin1(name)) != nullptr, name);
    QCOMPARE(f.window->objectName(), QString("FStartUp"));
}

void MainWindowTest::callerSwitchSwapsTheMenus()
{
    // The second fixture argument is the start argument that puts the window in caller mode. The
    // three items checked here are then the reverse of startState: MenuItem1 goes, MenuItem12 and
    // BtBack2Vyr appear.
    TWindowFixture f(",", "mnze5e");
    QVERIFY(f.model->VyrCALL);
    QVERIFY(!f.window->MenuItem1->menuAction()->isVisible());
    QVERIFY(f.window->MenuItem12->isVisible());
    QVERIFY(!f.window->BtBack2Vyr->isHidden());
}

void MainWindowTest::inputChangeClearsResultsUnlessReading()
{
    TWindowFixture f;
    f.Show();
    TModel &m = *f.model;
    TFStartUp &w = *f.window;
    // Puts the model in the state after a calculation: coils with a result, two filled labels,
    // RadioButton7 enabled and no unsaved change. It runs before each of the three edits, since an
    // edit may have taken some of this away, and its own checks show that the results really stood
    // in the window.
    auto calculated = [&] {
        AddCoils(m);
        m.ZLEGARR[1].TAUSCHER1 = "KV 1";
        m.FStartUp.WWinter = "55,5 %";
        m.FStartUp.LbHClass = "H5";
        m.FStartUp.RadioButton7Enabled = true;
        m.ISANDERS = false;
        w.ProgressChanged();
        QCOMPARE(w.WWinter->text(), QString("55,5 %"));
        QVERIFY(w.RadioButton7->isEnabled());
    };

    calculated();
    // The field held "20", so this is a change and setText raises the same textChanged signal as
    // typing does.
    w.Edit1->setText("21");
    QCOMPARE(m.FStartUp.Edit1, std::string("21"));
    QVERIFY(w.WWinter->text().isEmpty());
    QVERIFY(w.LbHClass->text().isEmpty());
    QVERIFY(!w.RadioButton7->isEnabled());
    QVERIFY(m.ISANDERS);
    QVERIFY(m.ZLEGARR[1].TAUSCHER1.empty());
    QCOMPARE(m.ZLEGARR[1].AIRTON, -10.0);  // inputs kept

    calculated();
    // FREAD marks that a project is being read. Filling the fields from a file must not wipe the
    // results that come with it, nor mark the project as changed.
    m.FREAD = true;
    w.Edit1->setText("22");
    m.FREAD = false;
    QCOMPARE(w.WWinter->text(), QString("55,5 %"));
    QCOMPARE(m.ZLEGARR[1].TAUSCHER1, std::string("KV 1"));
    QVERIFY(!m.ISANDERS);
    QVERIFY(!w.RadioButton7->isEnabled());  // the first two steps still run

    // Setting the same text again is no change.
    calculated();
    // The field still holds "22" from the step before, and QLineEdit sends no textChanged for an
    // equal text, so the results stay although FREAD is off.
    w.Edit1->setText("22");
    QCOMPARE(w.WWinter->text(), QString("55,5 %"));
}

void MainWindowTest::waterHidesTheConcentration()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    // Changing the index from code raises currentIndexChanged, which is enough for the window to
    // hide the field and to store the choice in the model.
    w.ComboBox1->setCurrentIndex(positions::Water());
    QVERIFY(w.Edit5->isHidden() && w.Label12->isHidden() && w.Label13->isHidden());
    // The concentration is hidden, not cleared: the 30 is still there when a medium that needs it
    // is chosen again.
    QCOMPARE(w.Edit5->text(), QString("30"));
    QCOMPARE(f.model->FStartUp.ComboBox1, positions::Water());
    w.ComboBox1->setCurrentIndex(positions::Of("SP"));
    QVERIFY(!w.Edit5->isHidden() && !w.Label12->isHidden());
}

void MainWindowTest::entryCheckMarksAndKeepsFocus()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    // Taken before any entry is refused, as the reference for "no longer marked" further down.
    const QColor normal = w.Edit2->palette().color(QPalette::Base);

    w.Edit1->setFocus();
    QTRY_VERIFY(w.Edit1->hasFocus());
    // Whatever is no number in the user's notation is refused on leaving,
    // and the tooltip says why.
    for (const char *bad : {"12a", "1.2.3", "-", "", "1,5,3", "abc", "1|5"}) {
        // setText puts in the whole text unfiltered, so even "1|5", which typing cannot produce,
        // reaches the check made on leaving the field.
        w.Edit1->setText(bad);
        // Tab moves the focus on and so starts the check; the refusal shows in the focus coming
        // back. The text stays as typed, so the user can correct it instead of starting again.
        QTest::keyClick(w.Edit1, Qt::Key_Tab);
        QTRY_VERIFY(w.Edit1->hasFocus());
        QCOMPARE(w.Edit1->text(), QString(bad));
        QCOMPARE(w.Edit1->palette().color(QPalette::Base), QColor(255, 0, 0));
        QCOMPARE(w.Edit1->toolTip(), QString("cold air, reference temperature: this is not a number."));
    }

    // Kept as typed, and read by Calculate as the number typed (a number too
    // small for a double as 0).
    for (const char *good : {"-3,5", "1.5", " 12 ", "10", " 12,5 ", "1e1", "12.3", "1e-400"}) {
        w.Edit1->setText(good);
        QTest::keyClick(w.Edit1, Qt::Key_Tab);
        QTRY_VERIFY(!w.Edit1->hasFocus());
        QCOMPARE(w.Edit1->palette().color(QPalette::Base), normal);
        // The focus goes back to Edit1 for the next round, whose Tab has to leave this very field.
        w.Edit1->setFocus();
        QTRY_VERIFY(w.Edit1->hasFocus());
    }

    // Two rejected boxes: the focus goes back once and stays.
    w.Edit2->setText("x");
    w.Edit2->setFocus();
    QTRY_VERIFY(w.Edit2->hasFocus());
    w.Edit1->setText("y");
    // Leaving Edit2 with "x" sends the focus back there, which in turn makes Edit1 lose it while
    // holding "y". If that second loss were answered the same way, the two fields would pass the
    // focus back and forth without end.
    w.Edit1->setFocus();
    QTRY_VERIFY(w.Edit2->hasFocus());
    // Gives a late focus change time to arrive; without the pause the check could pass just before
    // the focus jumps again.
    QTest::qWait(50);
    QVERIFY(w.Edit2->hasFocus());
    QCOMPARE(w.Edit2->palette().color(QPalette::Base), QColor(255, 0, 0));

    // A number outside what the calculation can use is refused the same
    // way, and the tooltip names the allowed range.
    w.Edit2->setText("40");
    w.Edit1->setText("20");
    const std::pair<QLineEdit *, const char *> outside[] = {
        {w.Edit6, "-500 to 5000 m"}, {w.Edit4, "0 to 100 %"}, {w.Edit3, "-60 to 80"}, {w.Edit5, "10 to 80 %"}};
    for (const auto &[edit, range] : outside) {
        const QString before = edit->text();
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // One value above the upper limit for each field: 9000 against 5000 m, 95 against 80 %,
        // and 150 against both 100 % and 80.
        edit->setText(edit == w.Edit6 ? "9000" : edit == w.Edit5 ? "95" : "150");
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(255, 0, 0));
        QVERIFY2(edit->toolTip().contains(range), qPrintable(edit->toolTip()));
        // The old value has to be back before the Tab, or the field would hold on to the focus and
        // the next round could not begin.
        edit->setText(before);
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_VERIFY(!edit->hasFocus());
        QCOMPARE(edit->palette().color(QPalette::Base), normal);
    }

    // The efficiency target, too.
    w.CheckBox1->setChecked(true);
    // Edit9 starts hidden, and a hidden field cannot take the focus, so CheckBox1 is ticked first.
    w.Edit9->setFocus();
    QTRY_VERIFY(w.Edit9->hasFocus());
    // A blank inside the number is refused, while blanks around it, as in " 12 " above, are
    // accepted.
    w.Edit9->setText("6 8");
    QTest::keyClick(w.Edit9, Qt::Key_Tab);
    QTRY_VERIFY(w.Edit9->hasFocus());
    QCOMPARE(w.Edit9->toolTip(), QString("efficiency: this is not a number."));
    w.Edit9->setText("68");
    QTest::keyClick(w.Edit9, Qt::Key_Tab);
    QTRY_VERIFY(!w.Edit9->hasFocus());
    QVERIFY(w.Edit9->toolTip().isEmpty());
}

void MainWindowTest::fieldsRefuseTheFileSeparator()
{
    TWindowFixture f;
    f.Show();
    // No field of the main window can hold a "|", which no project file
    // stores: typed or pasted, it is refused where it is typed, and the
    // field says why. A later Save has nothing to fail on.
    for (QLineEdit *e : {f.window->Edit7, f.window->Edit8, f.window->Edit1, f.window->Edit5, f.window->Edit6}) {
        e->clear();
        e->setFocus();
        // Sent key by key: "1" is taken, the separator is dropped and "5" follows, which leaves
        // "15".
        QTest::keyClicks(e, "1|5");
        QCOMPARE(e->text(), QString("15"));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("The character \"|\" cannot be stored in a project file."));
        QToolTip::hideText();
        // Pasted text is refused as a whole: "c" and "d" are lost along with the separator, while
        // typing lost just the one character.
        e->insert("c|d");  // a paste goes through the same check
        QCOMPARE(e->text(), QString("15"));
        QTRY_VERIFY(QToolTip::isVisible());
        QToolTip::hideText();
    }
    // Edit6 is the last field of the loop; its filtered text, not the keys pressed, is what
    // reached the model.
    QCOMPARE(f.model->FStartUp.Edit6, std::string("15"));
    QTemporaryDir dir;
    // Gives the save its file name, in a folder that is removed with the test.
    f.model->PROJEKTNAME = dir.filePath("p.KVS").toStdString();
    QVERIFY(f.window->MenuItem5Click());
    QVERIFY(f.port->messages.isEmpty());
}

void MainWindowTest::toleranceHint()
{
    TWindowFixture f(",");
    f.Show();
    f.window->SlRechTol->setValue(1);
    // One step of the slider is 0,05 °C: position 1 gives 0,05 and position 6 gives 6 x 0,05 =
    // 0,3. The model keeps the position, not the degrees.
    QVERIFY2(f.window->SlRechTol->toolTip().endsWith(" +/- 0,05 °C"), qPrintable(f.window->SlRechTol->toolTip()));
    f.window->SlRechTol->setValue(6);
    QVERIFY(f.window->SlRechTol->toolTip().endsWith(" +/- 0,3 °C"));
    QCOMPARE(f.model->FStartUp.SlRechTol, 6);
}

void MainWindowTest::freezingHint()
{
    TWindowFixture f(",");
    f.Show();
    TFStartUp &w = *f.window;
    w.ComboBox1->setCurrentIndex(2);
    // setCurrentIndex does not raise activated, which Qt sends for a choice made by the user, so
    // the test sends it by hand.
    emit w.ComboBox1->activated(2);
    QVERIFY2(w.Edit5->toolTip().endsWith(" 0 °C"), qPrintable(w.Edit5->toolTip()));
    QCOMPARE(w.ComboBox1->toolTip(), w.Edit5->toolTip());
    w.ComboBox1->setCurrentIndex(0);
    emit w.ComboBox1->activated(0);
    QVERIFY(w.Edit5->toolTip().endsWith(" °C"));
    QVERIFY(w.Edit5->toolTip().contains("-"));  // below zero for 30 % glycol
    // The hint reads the concentration as Calculate does, blanks and comma
    // included; a text that holds no number gives no hint.
    w.Edit5->setText("12,5");
    const QString hint = w.Edit5->toolTip();
    QVERIFY2(hint.contains("-"), qPrintable(hint));
    w.Edit5->setText(" 12,5 ");
    QCOMPARE(w.Edit5->toolTip(), hint);
    w.Edit5->setText("abc");
    QCOMPARE(w.Edit5->toolTip(), QString());
}

void MainWindowTest::layoutAtDesignWidth()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    f.model->FStartUp.LbHClass = "H5";
    w.ProgressChanged();
    w.resize(1014, 781);
    // Lays out directly, because Qt sends no resize event when the window already has the size
    // asked for.
    w.ResizeStartUp();

    // Width of the right column: the 104 pixels of Button1, or more where the font makes one of
    // the labels wider.
    int b = 104;
    for (QWidget *c : {static_cast<QWidget *>(w.Label1), static_cast<QWidget *>(w.Label2),
                       static_cast<QWidget *>(w.Label3), static_cast<QWidget *>(w.Label4),
                       static_cast<QWidget *>(w.Label8), static_cast<QWidget *>(w.Label10),
                       static_cast<QWidget *>(w.Label12), static_cast<QWidget *>(w.Label14),
                       static_cast<QWidget *>(w.SlRechTol)})
        b = std::max(b, c->width());
    QCOMPARE(w.DRW->x(), 8);
    // The 24 are three gaps of 8: left of the drawing, between drawing and column, and right of
    // the column. With b = 104 this gives 1014 - 24 - 104 = 886 and puts the button at 8 + 886 + 8
    // = 902.
    QCOMPARE(w.DRW->width(), 1014 - 24 - b);
    QCOMPARE(w.Button1->x(), 8 + w.DRW->width() + 8);
    // The fixed numbers hold just when no label is wider than the button; with a wider font the
    // formulas above are the check.
    if (b == 104) {
        QCOMPARE(w.DRW->width(), 886);
        QCOMPARE(w.Button1->x(), 902);
    }
    QCOMPARE(w.DRW->y(), w.Edit7->height() + 5);
    QCOMPARE(w.Label5->x(), w.Edit1->x() + w.Edit1->width() + 5);
    // The lowest row hangs on the bottom edge, 5 pixels above it, and Edit6 ends on the same line.
    QCOMPARE(w.LWirkungsgrad->y() + w.LWirkungsgrad->height(), w.centralWidget()->height() - 5);
    QCOMPARE(w.Edit6->y() + w.Edit6->height(), w.LWirkungsgrad->y() + w.LWirkungsgrad->height());
    // 64 is the height of Button1 and 3 the gap down to the slider.
    QCOMPARE(w.Button1->y(), w.SlRechTol->y() - 64 - 3);
    QCOMPARE(w.BtBack2Vyr->x() + 182 + 4, w.DRW->x() + w.DRW->width());
    // The class survives a resize.
    w.resize(900, 700);
    QCOMPARE(w.LbHClass->text(), QString("H5"));
    QCOMPARE(w.LbHClass->x() + w.LbHClass->width(), w.DRW->x() + w.DRW->width());
}

void MainWindowTest::progressLinesBesideTheButton()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    // With this place and two lines of 300 x 21, x is 902 - 300 - 1 = 601. The first line ends at
    // 542 + 21 = 563, one pixel above the button's bottom edge at 564, and the second begins 2
    // pixels below it, at 565.
    w.Button1->setGeometry(902, 500, 104, 64);
    w.PrMess->resize(300, 21);
    w.PrMess2->resize(300, 21);
    w.PrMess->setText("progress");
    QCOMPARE(w.PrMess->pos(), QPoint(601, 542));
    QCOMPARE(w.PrMess2->pos(), QPoint(601, 565));
}

void MainWindowTest::glyphScaling()
{
    QImage wide(32, 16, QImage::Format_RGB32);
    wide.fill(Qt::red);
    // The picture keeps its proportions and is centred on white: 24 / 32 = 0.75 makes it 24 x 12,
    // with (24 - 12) / 2 = 6 white rows above. Red therefore fills rows 6 to 17, and the four
    // pixels below sit on both sides of these edges.
    RESIZEBITMAP(&wide, 24, 24);
    QCOMPARE(wide.size(), QSize(24, 24));
    QCOMPARE(wide.pixelColor(12, 5), QColor(Qt::white));
    QCOMPARE(wide.pixelColor(0, 6), QColor(Qt::red));
    QCOMPARE(wide.pixelColor(23, 17), QColor(Qt::red));
    QCOMPARE(wide.pixelColor(12, 18), QColor(Qt::white));

    QImage tall(10, 40, QImage::Format_RGB32);
    tall.fill(Qt::red);
    // Here the height is the limit: 36 / 40 = 0.9. The left edge is (100 - 9) / 2 = 45.5, rounded
    // up to 46, so red fills columns 46 to 54.
    RESIZEBITMAP(&tall, 100, 36);  // 9 x 36 at (46, 0)
    QCOMPARE(tall.pixelColor(45, 10), QColor(Qt::white));
    QCOMPARE(tall.pixelColor(46, 10), QColor(Qt::red));
    QCOMPARE(tall.pixelColor(54, 35), QColor(Qt::red));
    QCOMPARE(tall.pixelColor(55, 10), QColor(Qt::white));

    QImage none;
    RESIZEBITMAP(&none, 24, 24);  // no picture: nothing happens
    QVERIFY(none.isNull());
    RESIZEBITMAP(nullptr, 24, 24);
}

// In every language, and in caller mode, the window opens inside the
// available area of a laptop screen, its least height fits it with a real
// title bar, and the efficiency row, Calculate and the altitude are on it.
void MainWindowTest::opensInsideALaptopScreen()
{
    // Just the offscreen platform has a screen of the size the test expects; elsewhere the window
    // is checked against the real screen.
    if (QGuiApplication::platformName() == "offscreen")
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(),
                 QSize(kLaptopWidth, kLaptopHeight - kTaskBar));
    for (const char *argument : {"", "mnze5e"}) {
        for (const int language : {1, 2, 3}) {
            TWindowFixture f(",", argument, language);
            f.Show();
            TFStartUp &w = *f.window;
            // The start may go on after the first show, so the geometry is read once the window
            // reports that it is done.
            QTRY_VERIFY(w.Started());
            // Names the round in a failure message, as six windows pass through the same checks.
            const QString state = QString("%1language %2").arg(*argument ? "caller mode, " : "").arg(language);
            QString why;
            QVERIFY2(FitsTheScreen(w, false, &why), qPrintable(state + ": " + why));
            QVERIFY2(w.minimumHeight() + kTitleBar + kBorder <= kLaptopHeight - kTaskBar,
                     qPrintable(state + QString(": least height %1").arg(w.minimumHeight())));
            // The rectangle starts at (0, 0) of the central widget, and pos() counts from a
            // widget's parent, so the comparison below holds for direct children of the central
            // widget.
            const QRect client = w.centralWidget()->rect();
            for (QWidget *c : {static_cast<QWidget *>(w.LWirkungsgrad), static_cast<QWidget *>(w.Button1),
                               static_cast<QWidget *>(w.Edit6), static_cast<QWidget *>(w.Edit5)})
                QVERIFY2(client.contains(QRect(c->pos(), c->size())), qPrintable(state + ": " + c->objectName()));
            // The menu bar starts on the screen.
            QVERIFY(w.menuBar()->mapToGlobal(QPoint()).y() >= w.screen()->availableGeometry().top());
        }
    }
}

TARNWELL_QTEST_LAPTOP_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
