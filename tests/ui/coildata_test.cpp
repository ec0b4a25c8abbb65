// The coil data dialog on screen: a project built from nothing through the
// add-coil buttons and the dialog, calculated, saved and opened again; and
// the dialog's widgets under their design names with the form behind them.
// With TARNWELL_SHOTS set to a folder, every result page is saved there as
// a picture.
#include <cmath>
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QPushButton>
#include <QTabWidget>
#include <QScreen>
#include <QTimer>

#include "project/qt/coildata.h"
#include "ui/forms.h"
#include "text/lang.h"
#include "ui/workmode.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::test;

namespace {

// Runs ACT inside the dialog's modal loop once it is shown and active.
void WhenShown(TFCoilData &d, std::function<void(TFCoilData &)> ACT)
{
    // The call is posted to the event loop, not run here: WhenShown returns at once and the action
    // fires in the loop that the modal dialog spins. It must therefore be set up before the step
    // that opens the dialog. ACT is copied because the parameter is gone by then, while the dialog
    // is held by reference. Naming the dialog as context drops the call if the dialog is destroyed
    // first.
    QTimer::singleShot(0, &d, [&d, ACT] {
        d.activateWindow();
        // At most 200 waits of 10 ms, about two seconds. hasFocus is true only in an active
        // window, so actions that check the focus depend on this wait.
        for (int i = 0; i < 200 && !d.isActiveWindow(); ++i)
            QTest::qWait(10);
        if (!d.isActiveWindow())
            qWarning("coil dialog not active");
        // A failed QVERIFY or QCOMPARE inside ACT returns from ACT alone, so control comes back
        // here. An action that closed the dialog itself, by Button1 or Esc, leaves it hidden and
        // the reject below is skipped.
        ACT(d);
        // A failed check leaves the lambda early: never leave the dialog open.
        if (d.isVisible())
            d.reject();
    });
}

// A null from the lookup and a widget of another class both end as a null pointer, since
// qobject_cast passes null through. qFatal then ends the program, so callers use the result
// without a check.
template <class T>
T *Get(TFCoilData &d, const char *name)
{
    T *w = qobject_cast<T *>(d.Component(name));
    if (!w)
        qFatal("no component %s", name);
    return w;
}

// Replaces a field's text as a user would: select all, type, leave.
void TypeInto(TFCoilData &d, const char *name, const QString &text)
{
    // The focus stays in the field afterwards. A test that wants the reaction to leaving it has to
    // move the focus on itself. Because the old text goes with the first key typed over the
    // selection, an empty text types nothing and leaves the old one standing.
    auto *e = Get<QLineEdit>(d, name);
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClicks(e, text);
}

// Without the variable, or with an empty one, nothing is drawn or written. The result of the save
// is not looked at, so a folder that cannot be written does not fail a test.
void Shoot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("TARNWELL_SHOTS");
    if (!dir.isEmpty())
        w->grab().save(dir + "/" + name + ".png");
}

// Adds the coil dialog and its two helper dialogs to the window fixture. The derived members are
// destroyed before the base's, so the dialogs are deleted while their parent window still lives,
// and Qt takes each one off the parent's child list. That keeps the window from deleting them a
// second time.
struct TWithDialog : TWindowFixture {
    std::unique_ptr<TFCoilData> dialog;
    std::unique_ptr<TFAirVolume> converter;
    std::unique_ptr<TFDiagram> diagram;
    // Window, converter and diagram each hold the decimal mark separately, so the comma is given
    // to all three; numbers are then expected as "12,5".
    TWithDialog() : TWindowFixture(",")
    {
        dialog = std::make_unique<TFCoilData>(*model, window.get());
        converter = std::make_unique<TFAirVolume>(window.get());
        converter->DEZITRENN = ",";
        diagram = std::make_unique<TFDiagram>(window.get());
        diagram->DEZITRENN = ",";
        // The connection gets plain pointers and the fixture stays the owner, so this line has to
        // follow the creation of all three dialogs. From here on the window's add buttons and
        // schematic open this very dialog, which lets WhenShown be aimed at it beforehand.
        ConnectCoilData(*window, *dialog, converter.get(), diagram.get());
        // Messages are collected in the port's list instead of opening a box that would block the
        // test; the tests then count and compare them.
        dialog->ShowMessage = [this](const QString &text) { port->messages << text; };
    }
};

}  // namespace

// Qt Test runs the private slots in the order declared here, initTestCase before the rest.
// Q_OBJECT in a .cpp file needs the .moc include at the end of the file.
class CoilDataTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void projectFromNothing();
    void componentsFollowTheForm();
    void schematicPressEditsAndDeletes();
    void refusedFieldsTurnRedWithTheirReason();
    void fitsASmallScreenCentredOnTheWindow();
    void fitsALaptopWithTheDryingInputs();
};

// Runs once before the other slots, so the variable is in the process environment before the first
// window is built.
void CoilDataTest::initTestCase()
{
    // No price service: every query fails at once.
    qputenv("TARNWELL_PRICE_URL", "http://127.0.0.1:9");
}

void CoilDataTest::projectFromNothing()
{
    TWithDialog f;
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    QCOMPARE(m.NUMCOILSZL + m.NUMCOILSAL, 0);

    struct TCoil {
        QPushButton *button;
        const char *name, *summerT, *summerF;
    };
    // Both rounds open coil 1, because the numbers count per side; that is why the title starts
    // with "[1] " for the exhaust coil too.
    for (const TCoil &c : {TCoil{w.PlusZl, "Supply 1", "32", "40"}, TCoil{w.PlusAl, "Exhaust 1", "24", "50"}}) {
        // Set by the action and checked after the click. Without it, a dialog that did not open
        // would let the test pass with none of the action's checks run.
        bool seen = false;
        WhenShown(*f.dialog, [&](TFCoilData &d) {
            seen = true;
            QVERIFY(d.windowTitle().startsWith("[1] "));
            TypeInto(d, "TxAnlage", c.name);
            TypeInto(d, "NuRRtot", "4");
            TypeInto(d, "SEdit7", c.summerT);
            TypeInto(d, "SEdit8", c.summerF);
            QTest::mouseClick(Get<QPushButton>(d, "Button1"), Qt::LeftButton);
        });
        // This click returns only when the dialog has closed, so the references the action holds
        // to the loop's variables are still good while it runs.
        QTest::mouseClick(c.button, Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(!f.dialog->isVisible());
    }
    QCOMPARE(m.NUMCOILSZL, 1);
    QCOMPARE(m.NUMCOILSAL, 1);
    QCOMPARE(m.ZLEGARR[1].COILNAME, std::string("Supply 1"));
    // The coil arrays are used from index 1. Only the total of 4 rows was typed; undivided, it
    // lands in the first section.
    QCOMPARE(m.ZLEGARR[1].ROWNUM1, 4);
    // 22 was not typed: it is the winter inlet the dialog offers for a new exhaust coil. The 24 in
    // the next line is the typed summer value.
    QCOMPARE(m.ALEGARR[1].AIRTON, 22.0);
    QCOMPARE(m.ALEGARR[1].SAIRTON, 24.0);
    QVERIFY(w.CbClWinter->isChecked() && w.CbClSommer->isChecked());

    // A press without a release is enough to start the run. QTRY_VERIFY keeps the event loop
    // turning until the window reports that the run has ended.
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QTRY_VERIFY(!w.Running());
    QVERIFY2(f.port->messages.isEmpty(), qPrintable(f.port->messages.join('\n')));
    QVERIFY(w.WWinter->text().endsWith(" %"));
    QVERIFY(!m.ZLEGARR[1].TAUSCHER1.empty());

    QTemporaryDir dir;
    f.port->saveName = dir.filePath("From nothing.KVS");
    QVERIFY(w.MenuItem6Click());

    // A second window with its own model, so a value that agrees below can only have come through
    // the file.
    TWithDialog back;
    back.Show();
    back.port->openName = f.port->saveName;
    back.window->MenuItem4Click();
    TModel &b = *back.model;
    QCOMPARE(back.window->WWinter->text(), w.WWinter->text());
    QCOMPARE(back.window->WSommer->text(), w.WSommer->text());
    QCOMPARE(back.window->LbHClass->text(), w.LbHClass->text());
    QCOMPARE(b.ZLEGARR[1].TAUSCHER1, m.ZLEGARR[1].TAUSCHER1);
    QCOMPARE(b.SALEGARR[1].TAUSCHER1, m.SALEGARR[1].TAUSCHER1);
    // The tolerance grows with the value: for a power of 50 it is 5e-8. The added 1e-12 keeps the
    // strict comparison passable when the power is 0, where the relative part would be 0 as well.
    QVERIFY(std::fabs(b.ZLEGARR[1].PWR1 - m.ZLEGARR[1].PWR1) < 1e-9 * std::fabs(m.ZLEGARR[1].PWR1) + 1e-12);
    QVERIFY(std::fabs(b.ALEGARR[1].AIRTOFF1 - m.ALEGARR[1].AIRTOFF1) < 1e-9);

    // The reopened coil shows its results; confirmed unchanged it keeps them.
    std::map<std::string, QString> pages;
    // Queued before the button is pressed: the port hands the next dialog it shows to the first
    // function in this queue. The cast has no check of its own; the comparison of shownDialogs at
    // the end proves that the diagram was the dialog shown.
    back.port->dialogAnswers.push_back([&](QDialog &dlg) {
        auto &diagram = static_cast<TFDiagram &>(dlg);
        pages["diagram"] = diagram.Titel->text() + "|" + diagram.AirOn->text() + "|" + diagram.RR->text();
        dlg.reject();
    });
    WhenShown(*back.dialog, [&](TFCoilData &d) {
        QTest::mouseClick(Get<QPushButton>(d, "Button3"), Qt::LeftButton);
        auto *tabs = d.findChild<QTabWidget *>("TabSheet");
        for (int i = 0; i < 4; ++i) {
            tabs->setCurrentIndex(i);
            Shoot(&d, QString("coil-page-%1").arg(i + 1));
        }
        pages["Coil1"] = Get<QLabel>(d, "Coil1")->text();
        pages["SPower1"] = Get<QLabel>(d, "SPower1")->text();
        QTest::mouseClick(Get<QPushButton>(d, "Button1"), Qt::LeftButton);
    });
    // Called directly rather than through a press on the schematic, so the result can be inspected
    // and the model stays as read. The call returns after Button1 has closed the dialog.
    const TCoilEditResult r = back.window->CoilDataEdit(b.ZLEGARR[1], b.EPZLEGARR[1], b.SZLEGARR[1],
                                                        b.SEPZLEGARR[1], 1, "ZL");
    QCOMPARE(pages["Coil1"], QString::fromStdString(b.ZLEGARR[1].TAUSCHER1));
    QVERIFY(pages["SPower1"].endsWith(" kW"));
    // Confirming without a change gives NameOnly and not a full record, although every page was
    // opened in between.
    QCOMPARE(r.OUTCOME, TCoilEditOutcome::NameOnly);
    QCOMPARE(r.RECORD.COILNAME, std::string("Supply 1"));
    QCOMPARE(pages["diagram"], QString::fromStdString(FLang().text(LangKey::Temperaturverlauf) + " " +
                                                      FLang().text(LangKey::Winter)) +
                                   "|-10  |4");  // -10 stays -10, as typed
    QCOMPARE(back.port->shownDialogs, QStringList{"FDiagram"});
}

void CoilDataTest::componentsFollowTheForm()
{
    TWithDialog f;
    f.Show();
    TFCoilData &d = *f.dialog;
    // Get ends the program on a missing name, so this loop checks first that the form's controls
    // have widgets under the same names. The null test comes first in the condition to guard the
    // objectName call.
    for (const auto &[name, ctl] : d.Form().Controls())
        QVERIFY2(d.Component(name) && d.Component(name)->objectName() == QString::fromStdString(name), name.c_str());
    QCOMPARE(Get<QComboBox>(d, "ComboBox8")->itemText(0), QString("1,6"));

    bool checked = false;
    WhenShown(d, [&](TFCoilData &dlg) {
        checked = true;
        // A field left with a text that is no number keeps it, red, and
        // says why; a number is written in the window's notation.
        TypeInto(dlg, "Edit7", "12a5b");
        // Moving the focus to Edit8 is what triggers the check of Edit7; typing alone does not
        // leave the field.
        Get<QLineEdit>(dlg, "Edit8")->setFocus(Qt::TabFocusReason);
        QCOMPARE(Get<QLineEdit>(dlg, "Edit7")->text(), QString("12a5b"));
        QCOMPARE(Get<QLineEdit>(dlg, "Edit7")->palette().color(QPalette::Base), QColor(255, 0, 0));
        QCOMPARE(Get<QLineEdit>(dlg, "Edit7")->toolTip(), QString("winter entering: this is not a number."));
        TypeInto(dlg, "Edit7", "12.5");
        Get<QLineEdit>(dlg, "Edit8")->setFocus(Qt::TabFocusReason);
        QCOMPARE(Get<QLineEdit>(dlg, "Edit7")->text(), QString("12,5"));
        QVERIFY(Get<QLineEdit>(dlg, "Edit7")->palette().color(QPalette::Base) != QColor(255, 0, 0));
        // Section 2 with rows shows marker 1; clicking it shows the drying inputs.
        TypeInto(dlg, "NuRR1", "6");
        TypeInto(dlg, "NuRR2", "6");
        QWidget *marker = dlg.Component("SpSummDry1");
        // Marker 1 belongs to the gap between sections 1 and 2, so it appears once section 2 has
        // rows, and section 3 becomes available at the same time.
        QVERIFY(marker->isVisible());
        QVERIFY(Get<QLineEdit>(dlg, "NuRR3")->isEnabled());
        QTest::mouseClick(marker, Qt::LeftButton);
        QVERIFY(Get<QLineEdit>(dlg, "EdCoolTemp")->isVisible());
        QCOMPARE(Get<QLabel>(dlg, "LbDryCoolPos")->text(), QString("1"));
        // Positions are mapped into the dialog because the widgets may sit in different parents,
        // whose own y values could not be compared. The order checked next puts the drying inputs
        // between the rows of sections 1 and 2.
        auto y = [&](const char *n) { return dlg.Component(n)->mapTo(&dlg, QPoint()).y(); };
        QVERIFY(y("NuRR1") < y("EdCoolTemp") && y("EdCoolTemp") < y("NuRR2"));
        Shoot(&dlg, "coil-drying");
        // The converter takes its volume back only through its OK button.
        f.port->dialogAnswers.push_back([](QDialog &c) {
            auto &conv = static_cast<TFAirVolume &>(c);
            QCOMPARE(conv.Label11->text(), QString("10000"));
            conv.Label11->setText("8200");
            conv.Button1->click();
        });
        // The queue is served from the front: the first press of Button2 gets the 8200 confirmed
        // by OK, the second gets this 7000, which is rejected. Edit6 must therefore still read
        // 8200 after the second press.
        f.port->dialogAnswers.push_back([](QDialog &c) {
            static_cast<TFAirVolume &>(c).Label11->setText("7000");
            c.reject();
        });
        QTest::mouseClick(Get<QPushButton>(dlg, "Button2"), Qt::LeftButton);
        QCOMPARE(Get<QLineEdit>(dlg, "Edit6")->text(), QString("8200"));
        QVERIFY(Get<QLineEdit>(dlg, "Edit7")->hasFocus());
        QTest::mouseClick(Get<QPushButton>(dlg, "Button2"), Qt::LeftButton);
        QCOMPARE(Get<QLineEdit>(dlg, "Edit6")->text(), QString("8200"));
        // The heat feed by its caption; target and power both set is refused.
        QTest::mouseClick(dlg.Component("Label1"), Qt::LeftButton);
        QVERIFY(Get<QLineEdit>(dlg, "Edit12")->isEnabled());
        TypeInto(dlg, "Edit12", "25");
        TypeInto(dlg, "Edit20", "10");
        QTest::mouseClick(Get<QPushButton>(dlg, "Button1"), Qt::LeftButton);
        // value(0) gives an empty string when there was no message, so the comparison fails
        // cleanly instead of reading past the end of the list.
        QCOMPARE(f.port->messages.value(0), QString::fromStdString(FLang().text(LangKey::MsgPowerOrTemperature)));
        QVERIFY(Get<QLineEdit>(dlg, "Edit12")->hasFocus());
        QVERIFY(dlg.isVisible());
        Shoot(&dlg, "coil-new");
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    f.window->PlusZlClick();
    QVERIFY(checked);
    QCOMPARE(f.model->NUMCOILSZL, 0);  // Esc: nothing added
}

void CoilDataTest::schematicPressEditsAndDeletes()
{
    TWithDialog f;
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    AddCoils(m, 2, 1);
    for (int n = 1; n <= 2; ++n) {
        m.ZLEGARR[n].CALCMODE = "HRS";
        m.ZLEGARR[n].COILNAME = "Z" + std::to_string(n);
        m.ZLEGARR[n].TAUSCHER1 = "result";
        m.ZLEGARR[n].FHEIGHT = 900;
        m.ZLEGARR[n].FLENGTH = 1200;
        m.ZLEGARR[n].AIRVOLUME20 = 10000;
        m.ZLEGARR[n].NUMROWS = m.ZLEGARR[n].ROWNUM1 = 4;
        m.ZLEGARR[n].NUMSPLITROW = 1;
    }
    m.ALEGARR[1].TAUSCHER1 = "result";
    m.ISANDERS = false;
    f.Show();
    w.DRW->repaint();  // the paint stores the click rectangles
    // Reads the rectangle the last paint stored in the record, so it is valid only after a repaint
    // that followed the last change to the coils.
    auto centre = [&](const TEingabeDaten &e) {
        return QPoint((e.DRWX1 + e.DRWX2) / 2, (e.DRWY1 + e.DRWY2) / 2);
    };
    QVERIFY(m.ZLEGARR[2].DRWX2 > m.ZLEGARR[2].DRWX1);

    // Left press: the dialog opens on coil 2; a new name alone keeps the results.
    QString title;
    WhenShown(*f.dialog, [&](TFCoilData &d) {
        title = d.windowTitle();
        TypeInto(d, "TxAnlage", "Renamed");
        QTest::mouseClick(Get<QPushButton>(d, "Button1"), Qt::LeftButton);
    });
    QTest::mouseClick(w.DRW, Qt::LeftButton, {}, centre(m.ZLEGARR[2]));
    QVERIFY(title.startsWith("[2] "));
    QCOMPARE(m.ZLEGARR[2].COILNAME, std::string("Renamed"));
    // The name changed: the whole record is read back.
    QCOMPARE(m.ZLEGARR[2].FHEIGHT, 900.0);
    QCOMPARE(m.ZLEGARR[2].COILGEOMETRY, std::string("P3012"));
    // Renaming a supply coil also clears the exhaust coil's result and marks the project modified.
    // Both were set to the opposite beforehand, "result" and false, so these two checks can fail.
    QVERIFY(m.ALEGARR[1].TAUSCHER1.empty());
    QVERIFY(m.ISANDERS);

    // Right press and the real context menu's delete: coil 2 goes.
    TFWorkMode menu(&w);
    // The handler holds the local menu by reference, so presses that ask for the menu have to come
    // while this test function is still running.
    w.CoilMenu = [&](const QPoint &) { return menu.Ask(w.Port()); };
    f.port->dialogAnswers.push_back([](QDialog &d) { static_cast<TFWorkMode &>(d).Button2->click(); });
    w.CbClSommer->setChecked(false);
    // The rename closed a dialog and changed the model since the last paint; the rectangles are
    // stored afresh before the next position is taken.
    w.DRW->repaint();
    // The press hits the first coil. After its delete the former second coil moves up to index 1,
    // which is why "Renamed" is expected there.
    QTest::mouseClick(w.DRW, Qt::RightButton, {}, centre(m.ZLEGARR[1]));
    QCOMPARE(m.NUMCOILSZL, 1);
    QCOMPARE(m.ZLEGARR[1].COILNAME, std::string("Renamed"));
    QVERIFY(w.CbClSommer->isChecked());  // the case boxes follow the coils again

    // During a run a press does nothing.
    m.BERECHNUNGSTOP = false;
    f.port->dialogAnswers.push_back([](QDialog &d) { static_cast<TFWorkMode &>(d).Button2->click(); });
    QTest::mouseClick(w.DRW, Qt::RightButton, {}, centre(m.ZLEGARR[1]));
    QCOMPARE(m.NUMCOILSZL, 1);
    // The answer queued for the menu is still waiting, so the press did not even open it; an
    // unchanged coil count alone would not show that.
    QCOMPARE(f.port->dialogAnswers.size(), size_t(1));
    m.BERECHNUNGSTOP = true;
}

void CoilDataTest::refusedFieldsTurnRedWithTheirReason()
{
    TWithDialog f;
    f.Show();
    bool checked = false;
    WhenShown(*f.dialog, [&](TFCoilData &d) {
        checked = true;
        // The coil name takes no field separator, typed or pasted: it is
        // refused and the field says why; a tab becomes a blank.
        TypeInto(d, "TxAnlage", "Sued|Test");
        QCOMPARE(Get<QLineEdit>(d, "TxAnlage")->text(), QString("SuedTest"));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("The character \"|\" cannot be stored in a project file."));
        // Taken down so that the wait for the tooltip after the next insert cannot be met by this
        // one.
        QToolTip::hideText();
        Get<QLineEdit>(d, "TxAnlage")->selectAll();
        // insert puts the text in as one piece, as pasting does. With a "|" in it the whole piece
        // is refused and "SuedTest" stays, while key by key only the "|" was lost.
        Get<QLineEdit>(d, "TxAnlage")->insert(QString::fromUtf8("S\u00fcd|Test\t2"));
        QCOMPARE(Get<QLineEdit>(d, "TxAnlage")->text(), QString("SuedTest"));
        QTRY_VERIFY(QToolTip::isVisible());
        QToolTip::hideText();
        Get<QLineEdit>(d, "TxAnlage")->selectAll();
        Get<QLineEdit>(d, "TxAnlage")->insert(QString::fromUtf8("S\u00fcdTest\t2"));
        QCOMPARE(Get<QLineEdit>(d, "TxAnlage")->text(), QString::fromUtf8("S\u00fcdTest 2"));

        struct TCase {
            const char *field, *typed, *reason;
        };
        // A case names the field, the text typed and a part of the expected reason. 5 is a number
        // but odd, "-" is no number, and -5000 is a number outside the range, so Edit6 gives two
        // different reasons.
        const TCase cases[] = {{"NuRRtot", "5", "even"},
                               {"Edit6", "-", "not a number"},
                               {"Edit10", "abc", "a number or \"auto\""},
                               {"Edit6", "-5000", "1 to 1000000"},
                               {"SEdit8", "150", "0 to 100 %"}};
        for (const TCase &c : cases) {
            f.port->messages.clear();
            auto *e = Get<QLineEdit>(d, c.field);
            // Kept to mend the field afterwards. A field that was empty gets "4" instead, because
            // typing an empty text would leave the refused one in place.
            const QString before = e->text();
            TypeInto(d, c.field, c.typed);
            QTest::mouseClick(Get<QPushButton>(d, "Button1"), Qt::LeftButton);
            QVERIFY2(d.isVisible(), c.field);
            QCOMPARE(e->palette().color(QPalette::Base), QColor(255, 0, 0));
            QVERIFY2(e->toolTip().contains(c.reason), qPrintable(e->toolTip()));
            QCOMPARE(f.port->messages.size(), 1);
            QCOMPARE(f.port->messages[0], e->toolTip());
            // Mended, it loses the red.
            TypeInto(d, c.field, before.isEmpty() ? "4" : before);
            QVERIFY(e->palette().color(QPalette::Base) != QColor(255, 0, 0));
        }
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    f.window->PlusZlClick();
    QVERIFY(checked);
}

void CoilDataTest::fitsASmallScreenCentredOnTheWindow()
{
    TWithDialog f;
    f.Show();
    for (const int language : {1, 2, 3}) {
        f.window->SetLanguageAndShow(language);
        QRect first, second;
        // Opened twice for each language: the first action moves the dialog to the corner, so the
        // second opening shows whether it is centred anew or stays where it was left.
        for (QRect *place : {&first, &second}) {
            WhenShown(*f.dialog, [&, place](TFCoilData &d) {
                *place = d.geometry();
                // No control reaches beyond the dialog.
                for (const QWidget *w : d.findChildren<QWidget *>()) {
                    // isVisibleTo asks about the widget's state within the dialog, and widgets
                    // that are windows of their own are left out because their position does not
                    // refer to it.
                    if (!w->isVisibleTo(&d) || w->isWindow())
                        continue;
                    const QRect r(w->mapTo(&d, QPoint()), w->size());
                    QVERIFY2(d.rect().contains(r), qPrintable(w->objectName()));
                }
                Shoot(&d, QString("coil-language-%1").arg(language));
                // Moved away, it opens centred again next time.
                d.move(0, 0);
                QTest::keyClick(&d, Qt::Key_Escape);
            });
            f.window->PlusZlClick();
        }
        QVERIFY2(first.width() <= 1366 && first.height() <= 768,
                 qPrintable(QString("%1: %2 x %3").arg(language).arg(first.width()).arg(first.height())));
        // Each time centred over the main window, but never beyond the
        // screen's edges (the offscreen screen is smaller than the window).
        const QRect screen = f.window->screen()->availableGeometry();
        for (const QRect &shown : {first, second}) {
            QRect centred(QPoint(), shown.size());
            centred.moveCenter(f.window->geometry().center());
            // QRect::right is left + width - 1, hence the + 1. On a screen from 0 to 1365 a dialog
            // 1000 wide may start at 366 at most: a centred left of 500 becomes 366, one of -50
            // becomes 0. The max comes last, so for a dialog wider than the screen the left edge
            // wins.
            centred.moveLeft(std::max(screen.left(), std::min(centred.left(), screen.right() - centred.width() + 1)));
            centred.moveTop(std::max(screen.top(), std::min(centred.top(), screen.bottom() - centred.height() + 1)));
            // The length is the sum of both offsets: 3 across and 5 down still pass, 4 and 5 do
            // not.
            QVERIFY2((shown.topLeft() - centred.topLeft()).manhattanLength() <= 8,
                     qPrintable(QString("%1: %2,%3 / %4,%5").arg(language).arg(shown.left()).arg(shown.top()).arg(centred.left()).arg(centred.top())));
        }
    }
}

void CoilDataTest::fitsALaptopWithTheDryingInputs()
{
    TWithDialog f;
    TModel &m = *f.model;
    AddCoils(m, 2, 1);
    // Both coils have 6 rows: coil 1 in one section of 6, coil 2 in three sections of 2. They
    // differ in the inputs shown, so opening them in turn makes the dialog change its size.
    for (int n = 1; n <= 2; ++n) {
        TEingabeDaten &e = m.ZLEGARR[n];
        e.CALCMODE = "HRS";
        e.COILGEOMETRY = "P3012";
        e.FHEIGHT = 1200;
        e.FLENGTH = 1500;
        e.AIRVOLUME20 = 6000;
        e.NUMROWS = 6;
        e.NUMSPLITROW = n == 1 ? 1 : 3;
        e.ROWNUM1 = n == 1 ? 6 : 2;
        e.ROWNUM2 = e.ROWNUM3 = n == 1 ? 0 : 2;
    }
    // Coil 2 has a drying section after its first row section.
    m.ZLEGARR[2].DRYCOOLPOS = 1;
    m.ZLEGARR[2].DRYCOOLTEMP = 18;
    m.ZLEGARR[2].DRYCOOLHUMID = 95;
    f.Show();
    if (QGuiApplication::platformName() == "offscreen")
        QCOMPARE(f.window->screen()->availableGeometry().size(), QSize(kLaptopWidth, kLaptopHeight - kTaskBar));
    // Opens the dialog on the coil's four records, runs the action and leaves by Esc; the returned
    // result is not used, so the coils stay the same for the rounds that follow.
    auto open = [&](int n, const std::function<void(TFCoilData &)> &act) {
        bool seen = false;
        WhenShown(*f.dialog, [&](TFCoilData &d) {
            seen = true;
            act(d);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        f.window->CoilDataEdit(m.ZLEGARR[n], m.EPZLEGARR[n], m.SZLEGARR[n], m.SEPZLEGARR[n], n, "ZL");
        QVERIFY(seen);
    };
    auto fits = [](TFCoilData &d, const QString &state) {
        QString why;
        QVERIFY2(FitsTheScreen(d, true, &why), qPrintable(state + ": " + why));
        for (const QWidget *w : d.findChildren<QWidget *>()) {
            if (!w->isVisibleTo(&d) || w->isWindow())
                continue;
            const QRect r(w->mapTo(&d, QPoint()), w->size());
            QVERIFY2(d.rect().contains(r), qPrintable(state + ": " + w->objectName()));
        }
    };
    for (const int language : {1, 2, 3}) {
        f.window->SetLanguageAndShow(language);
        // One dialog object serves both coils, so a size left over from the coil before could
        // show. Both orders are tried; "after coil 0" in the state text marks the first coil of an
        // order.
        for (const auto &order : {std::pair{1, 2}, std::pair{2, 1}}) {
            for (const int n : {order.first, order.second}) {
                const QString state = QString("language %1, coil %2 after coil %3").arg(language).arg(n).arg(
                    n == order.first ? 0 : order.first);
                open(n, [&](TFCoilData &d) {
                    QCOMPARE(d.Component("EdCoolTemp")->isVisible(), n == 2);
                    fits(d, state);
                    // Leaves the action only; open still sends the Esc that closes the dialog.
                    if (n != 2)
                        return;
                    // The drying marker hides the inputs: the dialog shrinks
                    // back and stays on the screen; shown again, it fits.
                    const QSize shown = d.size();
                    QTest::mouseClick(d.Component("SpSummDry1"), Qt::LeftButton);
                    QVERIFY(!d.Component("EdCoolTemp")->isVisible());
                    QVERIFY2(d.width() <= shown.width() && d.height() <= shown.height(), qPrintable(state));
                    fits(d, state + ", drying inputs hidden");
                    QTest::mouseClick(d.Component("SpSummDry1"), Qt::LeftButton);
                    QVERIFY(d.Component("EdCoolTemp")->isVisible());
                    QCOMPARE(d.size(), shown);
                    fits(d, state + ", drying inputs shown again");
                    // The name holds just the language, so the picture from the second order
                    // replaces the one from the first.
                    Shoot(&d, QString("coil-drying-language-%1").arg(language));
                });
            }
        }
    }
}

TARNWELL_QTEST_LAPTOP_MAIN(CoilDataTest)
#include "coildata_test.moc"
