// The small dialogs, the air-mass converter and the temperature-profile
// diagram: their answers through a real modal loop and through a scripted
// port, their texts, and the diagram as painted.
#include <tuple>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "ui/forms.h"
#include "text/language_set.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::test;

namespace {

// Each value names one way of leaving a dialog. The button values are object names, so the same
// value can press a different control in each dialog under test.
enum class Act { Button1, Button2, Button3, BtYes, BtNo, Esc, Close, Return };

// Acts on the modal dialog as soon as the modal loop shows it. Return is
// pressed first and, since it must answer nothing, followed by BtNo.
class TModalActor {
public:
    // The actor must exist before the call that opens the dialog, because that call blocks until
    // the dialog closes. The timer started here then fires inside the modal loop.
    explicit TModalActor(Act act)
    {
        // Capturing this is sound without a context object: poke_ is the sender and a member, so
        // the connection ends with the actor.
        QObject::connect(&poke_, &QTimer::timeout, [this, act] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w) {
                // Ticks without a modal dialog are tolerated 500 times, about five seconds at 10
                // ms. The next one stops the timer, so a dialog that never comes does not keep it
                // polling.
                if (++tries_ > 500)
                    poke_.stop();
                return;
            }
            // Stopped before acting, so one actor acts only once, even if the action itself lets
            // events run.
            poke_.stop();
            // Looks the button up by object name. If the dialog has no such button, nothing is
            // clicked.
            auto click = [w](const char *name) {
                if (auto *b = w->findChild<QPushButton *>(QString::fromLatin1(name)))
                    b->click();
            };
            switch (act) {
            case Act::Button1: click("Button1"); break;
            case Act::Button2: click("Button2"); break;
            case Act::Button3: click("Button3"); break;
            case Act::BtYes: click("BtYes"); break;
            case Act::BtNo: click("BtNo"); break;
            case Act::Esc: QTest::keyClick(w, Qt::Key_Escape); break;
            case Act::Close: w->close(); break;
            case Act::Return:
                // A real key press arrives at the focused control, so the key goes there. The
                // dialog itself receives it only when nothing in it has the focus.
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
                // Must be read before BtNo is clicked, since that click ends the dialog and would
                // hide the effect of Return.
                returnLeftItOpen = w->isVisible();
                click("BtNo");
                break;
            }
        });
        poke_.start(10);
    }
    // Written only in the Return case and false otherwise. Read it after the question has
    // returned.
    bool returnLeftItOpen = false;

private:
    QTimer poke_;
    int tries_ = 0;
};

// Refills both shared text sets: 1 is German, 2 Italian, 3 English. A dialog that already exists
// is given the new texts by calling its WriteTexts.
void SetLanguage(int n) { applyLanguageSet(n, FLang(), FDrLang()); }

// Screenshots for looking at the windows: written only when TARNWELL_SHOTS
// names a folder.
void Shot(QWidget &w, const QString &name)
{
    const QString dir = qEnvironmentVariable("TARNWELL_SHOTS");
    if (dir.isEmpty())
        return;
    w.show();
    // The window has to be on screen before it is grabbed. A failing QVERIFY returns from this
    // helper only, so the calling test goes on to its next picture.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The folder has to exist already, because saving an image creates no directories.
    w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    w.hide();
}

}  // namespace

// Qt Test runs the private slots as tests in the order declared. The slot ending in _data supplies
// the rows for the test of the same name.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. Tests that switch to German or Italian
    // therefore cannot disturb later ones that compare English texts.
    void init() { SetLanguage(3); }
    void questionAnswers();
    void questionTexts_data();
    void questionTexts();
    void workModeAnswers();
    void printOptionsAnswersAndKeptBoxes();
    void schematicOptionsAnswers();
    void aboutBoxAndGlobalQuestionThroughTheForms();
    void converterOpensAndAcceptsUnchanged();
    void converterRecalculatesOnUserEditsOnly();
    void converterRefusesBadTexts();
    void converterPrepareUsesTheNewState();
    void converterCancel();
    void diagramRenders();
    void diagramBadInputsSayWhyItIsEmpty();
    void screenshots();
};

void DialogsTest::questionAnswers()
{
    TQtUiPort port;
    // One form serves all the questions, so an answer left over from the previous question would
    // show up as a wrong result.
    TFMessage form;
    struct Case {
        Act act;
        int expected;
    };
    // Esc after an earlier Yes: the answer is preset for every question.
    const Case cases[] = {{Act::BtYes, kIdYes}, {Act::BtNo, kIdNo}, {Act::Esc, kIdNo},
                          {Act::Close, kIdNo},  {Act::BtYes, kIdYes}, {Act::Esc, kIdNo}};
    for (const Case &c : cases) {
        // A fresh actor for every pass, created before the question is asked. It is destroyed at
        // the end of the pass together with its timer.
        TModalActor actor(c.act);
        QCOMPARE(OWNQUESTMESSAGEYESNO(port, form, "Save?"), c.expected);
    }
    // The kIdNo below comes from the BtNo click that follows Return. Only returnLeftItOpen proves
    // that Return itself did not answer the question.
    TModalActor actor(Act::Return);
    QCOMPARE(OWNQUESTMESSAGEYESNO(port, form, "Save?"), kIdNo);
    QVERIFY(actor.returnLeftItOpen);
    QCOMPARE(form.LbMessTx->text(), QStringLiteral("Save?"));
    // No on the left, Yes on the right.
    QVERIFY(form.BtNo->x() < form.BtYes->x());
}

void DialogsTest::questionTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("German") << 1 << "Frage" << "Ja" << "Nein";
    QTest::newRow("Italian") << 2 << "domanda" << QString::fromUtf8("S\u00EC") << "No";
    QTest::newRow("English") << 3 << "Question" << "Yes" << "No";
}

void DialogsTest::questionTexts()
{
    QFETCH(int, language);
    // Set before the form is built and asked, replacing the English chosen by init.
    SetLanguage(language);
    TFakePort port;
    TFMessage form;
    // The fake port has no scripted answer here, so the question ends with the preset No. The
    // texts are checked on the form afterwards.
    QCOMPARE(OWNQUESTMESSAGEYESNO(port, form, "?"), kIdNo);
    QTEST(form.windowTitle(), "caption");
    QTEST(form.BtYes->text(), "yes");
    QTEST(form.BtNo->text(), "no");
}

void DialogsTest::workModeAnswers()
{
    TQtUiPort port;
    TFWorkMode menu;
    QCOMPARE(menu.size(), QSize(128, 73));
    QVERIFY(menu.windowFlags() & Qt::FramelessWindowHint);
    // Esc and closing the window give 3, the same as Button3. Esc follows directly after a 2,
    // which shows that the earlier choice is not returned again.
    const std::pair<Act, int> cases[] = {
        {Act::Button1, 1}, {Act::Button2, 2}, {Act::Esc, 3}, {Act::Button3, 3}, {Act::Button2, 2}, {Act::Close, 3}};
    for (const auto &[act, expected] : cases) {
        TModalActor actor(act);
        QCOMPARE(menu.Ask(port), expected);
    }
    SetLanguage(1);
    // The menu was built in English, so its texts are written again after the switch to German.
    menu.WriteTexts();
    QCOMPARE(menu.Button2->text(), QString::fromUtf8("l\u00F6schen"));
}

void DialogsTest::printOptionsAnswersAndKeptBoxes()
{
    TQtUiPort port;
    TFDruck dialog;
    QVERIFY(dialog.PrMitPreis->isChecked());
    // Button1 gives PRN and every other way out gives ABB. Button1 comes before both Esc and
    // Close, so a kept PRN would be noticed.
    const std::pair<Act, QString> cases[] = {
        {Act::Button1, "PRN"}, {Act::Esc, "ABB"}, {Act::Button1, "PRN"}, {Act::Close, "ABB"}, {Act::Button2, "ABB"}};
    for (const auto &[act, expected] : cases) {
        TModalActor actor(act);
        QCOMPARE(dialog.Ask(port), expected);
    }
    QCOMPARE(dialog.windowTitle(), QString::fromStdString(FLang().text(LangKey::TitelDruck)));
    QVERIFY(!dialog.Drukker->isEditable());

    // The user's box states stay for the next opening.
    TFakePort fake;
    // A queued answer is used up by one opening. The clicks toggle the boxes: PrMitPreis starts
    // checked and ends unchecked, CheckBox6 ends checked.
    fake.dialogAnswers.push_back([](QDialog &d) {
        auto &p = static_cast<TFDruck &>(d);
        p.PrMitPreis->click();
        p.CheckBox6->click();
        p.Button1->click();
    });
    QCOMPARE(dialog.Ask(fake), QStringLiteral("PRN"));
    // The queue is empty now, so this opening is left without a choice. The boxes must still keep
    // the states clicked during the opening before it.
    QCOMPARE(dialog.Ask(fake), QStringLiteral("ABB"));
    QVERIFY(!dialog.PrMitPreis->isChecked());
    QVERIFY(dialog.CheckBox6->isChecked());
}

void DialogsTest::schematicOptionsAnswers()
{
    TQtUiPort port;
    TFScprn dialog;
    // The same pattern as for the print options, but accepting answers OK instead of PRN.
    const std::pair<Act, QString> cases[] = {
        {Act::Button1, "OK"}, {Act::Esc, "ABB"}, {Act::Button1, "OK"}, {Act::Close, "ABB"}, {Act::Button2, "ABB"}};
    for (const auto &[act, expected] : cases) {
        TModalActor actor(act);
        QCOMPARE(dialog.Ask(port), expected);
    }
    // One dialog goes through all three languages. Button1 stays OK in each, while the cancel text
    // and the title come from two different text sets.
    for (int language : {1, 2, 3}) {
        SetLanguage(language);
        dialog.WriteTexts();
        QCOMPARE(dialog.Button1->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.Button2->text(), QString::fromStdString(FLang().text(LangKey::Abbruch)));
        QCOMPARE(dialog.windowTitle(), QString::fromStdString(FDrLang().text(DrLangKey::FPrnSchema)));
    }
}

void DialogsTest::aboutBoxAndGlobalQuestionThroughTheForms()
{
    TModel model;
    auto fake = std::make_unique<TFakePort>();
    // Taken before the pointer is moved into CreateForms. The reference stays usable only while
    // the forms live, so port must not be touched after the reset below.
    TFakePort &port = *fake;
    auto forms = CreateForms(model, TStartOptions{}, std::move(fake));
    QCOMPARE(Forms(), forms.get());

    forms->FStartUp->MenuItem2Click();
    QCOMPARE(port.shownDialogs, QStringList{QStringLiteral("FProgInfo")});
    QCOMPARE(forms->FProgInfo->LbName->text(), QStringLiteral("Tarnwell"));
    QVERIFY(forms->FProgInfo->LbVersion->text().contains(ProgramVersion()));
    QVERIFY(!ProgramVersion().isEmpty());

    port.dialogAnswers.push_back([](QDialog &d) { static_cast<TFMessage &>(d).BtYes->click(); });
    // This overload takes neither port nor form and finds them through the global forms. The first
    // call uses up the queued Yes; the second finds no script and gets No.
    QCOMPARE(OWNQUESTMESSAGEYESNO("Go back?"), kIdYes);
    QCOMPARE(OWNQUESTMESSAGEYESNO("Go back?"), kIdNo);  // rejected
    QCOMPARE(port.shownDialogs.last(), QStringLiteral("FMessage"));

    port.dialogAnswers.push_back([](QDialog &d) { static_cast<TFWorkMode &>(d).Button2->click(); });
    // The queued script presses Button2 and gives 2. The next opening has no script and ends as if
    // left without a choice, with 3.
    QCOMPARE(forms->FWorkMode->Ask(port), 2);
    QCOMPARE(forms->FWorkMode->Ask(port), 3);

    // Destroying the forms also clears the global pointer. A question asked afterwards has no
    // window to show and must answer No instead of reaching for the destroyed forms.
    forms.reset();
    QCOMPARE(Forms(), nullptr);
    QCOMPARE(OWNQUESTMESSAGEYESNO("no window"), kIdNo);
}

// ---- Air-mass converter --------------------------------------------------

namespace {

// A converter at 20 degC, 40 % and sea level, opened with 1000 m3/h; the
// script runs while it is open and shown.
QString RunConverter(TFAirVolume &dlg, const std::function<void(TFAirVolume &)> &script,
                     const QString &volume = QStringLiteral("1000"), const QString &altitude = QStringLiteral("0"))
{
    TFakePort port;
    // Prepare hands over the volume and altitude before the dialog opens, so the script already
    // finds the converted mass in Edit1.
    dlg.Prepare(volume, altitude);
    // Capturing the script by reference is enough, because Ask runs it before this function
    // returns.
    port.dialogAnswers.push_back([&script](QDialog &d) {
        auto &c = static_cast<TFAirVolume &>(d);
        c.show();
        c.activateWindow();
        // Focus checks work only in an active window. A failure here only warns, so scripts that
        // do not depend on the focus can still run.
        if (!QTest::qWaitForWindowActive(&c))
            qWarning("converter not active");
        script(c);
        // Hides the window even when the script pressed no button, so the dialog can be opened
        // again.
        c.hide();
    });
    return dlg.Ask(port);
}

// Replaces a field's whole text in one user edit.
void Replace(QLineEdit *e, const QString &text)
{
    // With the whole text selected, insert replaces it and del removes it, as typing would.
    // setText would not do here: it emits no textEdited and counts as a change by the program.
    e->setFocus();
    e->selectAll();
    if (text.isEmpty())
        e->del();
    else
        e->insert(text);
}

}  // namespace

void DialogsTest::converterOpensAndAcceptsUnchanged()
{
    TFAirVolume dlg;
    QString mass;
    QCOMPARE(RunConverter(dlg,
                          [&](TFAirVolume &c) {
                              mass = c.Edit1->text();
                              c.Button1->click();
                          }),
             QStringLiteral("VOL"));
    QCOMPARE(mass, QStringLiteral("1199"));
    // The volume is still the one handed over. Had it been recalculated from the shown mass of
    // 1199 it would read 999, as the next test shows.
    QCOMPARE(dlg.Label11->text(), QStringLiteral("1000"));

    // 500 m lowers the pressure to about 954.6 hPa.
    TFAirVolume high;
    // Set before Prepare runs with altitude 0. The 500 is kept and lowers the mass for the same
    // 1000 m3/h from 1199 to 1129.
    high.Edit4->setText("500");
    RunConverter(high, [&](TFAirVolume &c) { mass = c.Edit1->text(); });
    QCOMPARE(mass, QStringLiteral("1129"));
    QCOMPARE(high.Label11->text(), QStringLiteral("1000"));
}

void DialogsTest::converterRecalculatesOnUserEditsOnly()
{
    TFAirVolume dlg;
    QString afterMass, afterKeys;
    RunConverter(dlg, [&](TFAirVolume &c) {
        // 1200 kg/h comes back as 1000 m3/h, while 1199 gives 999. The two masses tell a
        // recalculated volume from an untouched one.
        Replace(c.Edit1, "1200");
        afterMass = c.Label11->text();
        Replace(c.Edit1, "1199");
        // "20" -> "2" -> "20" key by key: each step recalculates.
        c.Edit2->setFocus();
        // Puts the cursor at the end and selects nothing, so Backspace removes only the 0 and not
        // the whole text.
        c.Edit2->end(false);
        QTest::keyClick(c.Edit2, Qt::Key_Backspace);
        QTest::keyClick(c.Edit2, Qt::Key_0);
        afterKeys = c.Label11->text();
        c.Button1->click();
    });
    QCOMPARE(afterMass, QStringLiteral("1000"));
    // The temperature is back at 20, yet the volume is 999 and no longer 1000: it was worked out
    // again from the mass 1199.
    QCOMPARE(afterKeys, QStringLiteral("999"));
    QCOMPARE(dlg.Edit2->text(), QStringLiteral("20"));
}

void DialogsTest::converterRefusesBadTexts()
{
    TFAirVolume dlg;
    // A failing check inside this script returns from the script only. RunConverter still hides
    // the window, and the failure stays recorded.
    RunConverter(dlg, [&](TFAirVolume &c) {
        // An emptied humidity turns red, says why, shows no volume and keeps
        // the focus on leaving.
        Replace(c.Edit3, "");
        QVERIFY(c.Label11->text().isEmpty());
        QTest::keyClick(c.Edit3, Qt::Key_Tab);
        // The focus may come back only after further events, so this check lets events run and
        // retries instead of looking once.
        QTRY_VERIFY(c.Edit3->hasFocus());
        QCOMPARE(c.Edit3->palette().color(QPalette::Base), QColor(255, 0, 0));
        QCOMPARE(c.Edit3->toolTip(), QString("rel. humidity: this is not a number."));
        QVERIFY(c.LbReason->isVisible());
        QCOMPARE(c.LbReason->text(), c.Edit3->toolTip());
        // Moving to a second failing field does not start a focus tug of
        // war: the first field takes the focus back and keeps it.
        c.Edit2->setText("");
        QTest::keyClick(c.Edit3, Qt::Key_Backtab);
        QTRY_VERIFY(c.Edit3->hasFocus());
        // Several rounds of events give two fields competing for the focus the chance to show it;
        // a single look could catch the right field by luck.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QVERIFY(c.Edit3->hasFocus());
        QCOMPARE(c.Edit2->palette().color(QPalette::Base), QColor(255, 0, 0));
        // Both fields must be valid again before the focus may leave. The table below then starts
        // from a state without refusals.
        c.Edit2->setText("20");
        Replace(c.Edit3, "40");
        QTest::keyClick(c.Edit3, Qt::Key_Tab);
        QTRY_VERIFY(!c.Edit3->hasFocus());
        QVERIFY(c.Edit3->palette().color(QPalette::Base) != QColor(255, 0, 0));
        QVERIFY(!c.LbReason->isVisible());

        // What cannot be converted turns red at once, says why and cannot be
        // taken over; no volume is shown meanwhile.
        const std::tuple<QLineEdit *, QString, QString> bad[] = {
            {c.Edit1, "1..2", "mass flow: this is not a number."},
            {c.Edit1, "", "mass flow: this is not a number."},
            {c.Edit1, "-", "mass flow: this is not a number."},
            {c.Edit1, "abc", "mass flow: this is not a number."},
            {c.Edit1, "0", "mass flow: allowed are 2 to 1199669 kg/h."},
            {c.Edit1, "-500", "mass flow: allowed are 2 to 1199669 kg/h."},
            {c.Edit1, "1e300", "mass flow: allowed are 2 to 1199669 kg/h."},
            {c.Edit2, "-273.15", "temperature: allowed are -60 to 80 \u00B0C."},
            {c.Edit2, "-300", "temperature: allowed are -60 to 80 \u00B0C."},
            {c.Edit3, "150", "rel. humidity: allowed are 0 to 100 %."},
            {c.Edit4, "6000", "altitude: allowed are -500 to 5000 m."},
        };
        // Every case starts from a valid converter, breaks one field and puts its text back.
        // Unreadable text gets the number message; readable values outside the limits, even 1e300,
        // get the range message.
        for (const auto &[edit, text, reason] : bad) {
            const QString before = edit->text();
            Replace(edit, text);
            QVERIFY2(c.Label11->text().isEmpty(), qPrintable(text));
            QCOMPARE(edit->palette().color(QPalette::Base), QColor(255, 0, 0));
            QCOMPARE(edit->toolTip(), reason);
            QCOMPARE(c.LbReason->text(), reason);
            // Taking over is blocked while a field is refused and must be possible again as soon
            // as the old text returns.
            QVERIFY(!c.Button1->isEnabled());
            Replace(edit, before);
            QVERIFY(edit->palette().color(QPalette::Base) != QColor(255, 0, 0));
            QVERIFY(c.Button1->isEnabled());
            QVERIFY(!c.Label11->text().isEmpty());
        }
        // The volume is shown as plain digits, never in exponent notation.
        QVERIFY(!c.Label11->text().contains('e'));
        // Typed key by key, a text that ends refused shows no volume of the
        // number it passed on the way.
        for (QLineEdit *edit : {c.Edit1, c.Edit2}) {
            const QString before = edit->text();
            // Emptied first, so the keys build the text from nothing. On the way to -300 the
            // temperature passes -30, which is allowed and has a volume; the last 0 must clear
            // that volume again.
            Replace(edit, "");
            QTest::keyClicks(edit, edit == c.Edit1 ? "1.2.3" : "-300");
            QVERIFY2(c.Label11->text().isEmpty(), qPrintable(edit->text()));
            Replace(edit, before);
        }
    });
}

void DialogsTest::converterPrepareUsesTheNewState()
{
    // The last use left mass 1199 and altitude 0; the main window's altitude
    // is 300. The new volume is not recalculated from the old mass.
    TFAirVolume dlg;
    // The empty script opens and hides the converter without pressing a button. The dialog keeps
    // its fields for the runs below.
    RunConverter(dlg, [](TFAirVolume &) {});
    QCOMPARE(dlg.Edit1->text(), QStringLiteral("1199"));
    QString mass;
    RunConverter(dlg, [&](TFAirVolume &c) { mass = c.Edit1->text(); }, "2500", "300");
    QCOMPARE(dlg.Label11->text(), QStringLiteral("2500"));
    // The field held 0 from the first run and took over the 300. The later run shows that a 300
    // already there is not replaced by 900.
    QCOMPARE(dlg.Edit4->text(), QStringLiteral("300"));
    // At 300 m a cubic metre weighs about 1.157 kg, so 2500 m3/h give 2893 kg/h. A mass of 1199
    // would be left over from the first run.
    QCOMPARE(mass, QStringLiteral("2893"));
    // A set altitude stays.
    RunConverter(dlg, [](TFAirVolume &) {}, "2500", "900");
    QCOMPARE(dlg.Edit4->text(), QStringLiteral("300"));

    // Closed while refused, it opens clean: the refused state returns to
    // its design text, nothing is red and the mass is the new volume's.
    RunConverter(dlg, [](TFAirVolume &c) {
        Replace(c.Edit2, "-300");
        Replace(c.Edit1, "5");
        // The mass of 5 lies within its limits; it is the refused temperature that keeps the
        // button disabled.
        QVERIFY(!c.Button1->isEnabled());
    });
    bool clean = false;
    RunConverter(dlg, [&](TFAirVolume &c) {
        // Collected while the window is open: once it is hidden, LbReason counts as invisible
        // whatever its state.
        clean = c.Button1->isEnabled() && !c.LbReason->isVisible() && c.Edit2->toolTip().isEmpty() &&
                c.Edit2->palette().color(QPalette::Base) != QColor(255, 0, 0);
    });
    QVERIFY(clean);
    QCOMPARE(dlg.Edit2->text(), QStringLiteral("20"));
    QCOMPARE(dlg.Label11->text(), QStringLiteral("1000"));
    // This run passed altitude 0, but the 300 from before stays, so the mass is 1157 and not 1199.
    QCOMPARE(dlg.Edit1->text(), QStringLiteral("1157"));  // 1000 m3/h at 300 m
}

void DialogsTest::converterCancel()
{
    TQtUiPort port;
    TFAirVolume dlg;
    const std::pair<Act, QString> cases[] = {
        {Act::Button1, "VOL"}, {Act::Esc, "NONE"}, {Act::Button1, "VOL"}, {Act::Button2, "NONE"}, {Act::Close, "NONE"}};
    for (const auto &[act, expected] : cases) {
        // Prepared anew before every opening, as in the other converter tests. Only Button1
        // answers VOL; a VOL kept from the pass before would fail the NONE cases.
        dlg.Prepare("1000", "0");
        TModalActor actor(act);
        QCOMPARE(dlg.Ask(port), expected);
    }
}

// ---- Temperature-profile diagram -------------------------------------------

namespace {

// Expects five values in this order: air on, air off, medium on, medium off, RR. A shorter list
// would be read past its end.
void SetInputs(TFDiagram &d, const QStringList &values)
{
    d.AirOn->setText(values[0]);
    d.AirOff->setText(values[1]);
    d.MedOn->setText(values[2]);
    d.MedOff->setText(values[3]);
    d.RR->setText(values[4]);
}

}  // namespace

void DialogsTest::diagramRenders()
{
    TFDiagram d;
    // The pixel positions below hold only for this size.
    QCOMPARE(d.KDrw->size(), QSize(387, 280));
    // The trailing blanks are deliberate input: the diagram must read these values as numbers all
    // the same.
    SetInputs(d, {"5  ", "15  ", "12  ", "2  ", "4"});
    const QImage img = d.KDrw->grab().toImage();
    // Middle of the air line (141, 214)-(313, 102) and of the medium line
    // (261, 102)-(90, 214); the temperature axis at y 252; background.
    QCOMPARE(img.pixelColor(227, 158), QColor(255, 0, 0));
    // Temperature runs along x: the air line from 5 to 15 covers 141 to 313, about 17 pixels a
    // degree, which puts 12 at 261 and 2 at 90. The points checked are the middles, here (261 +
    // 90) / 2, cut to 175, and (102 + 214) / 2 = 158.
    QCOMPARE(img.pixelColor(175, 158), QColor(0, 0, 255));
    QCOMPARE(img.pixelColor(300, 252), QColor(0, 0, 0));
    QCOMPARE(img.pixelColor(370, 150), QColor(255, 255, 255));

    TFakePort port;
    d.ShowDiagram(port);
    QCOMPARE(port.shownDialogs, QStringList{QStringLiteral("FDiagram")});
}

void DialogsTest::diagramBadInputsSayWhyItIsEmpty()
{
    TFDiagram d;
    // The field above the temperature axis, right of the row axis.
    const QRect field(46, 28, 325, 210);
    // Pixels of R unlike the drawing's ground (taken in its top right corner),
    // or, with COLOURED, drawn in a colour rather than a grey.
    auto inked = [](const QImage &img, const QRect &r, bool coloured) {
        const QColor ground = img.pixelColor(img.width() - 5, 5);
        int n = 0;
        // QRect counts its last row and column as inside, hence <=. The field covers x 46 to 370
        // and y 28 to 237, so the temperature axis at y 252 is not counted.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // A grey has equal red and blue, so black text and its smoothed edges do not count
                // as coloured. The pure red and pure blue of the two lines do.
                n += coloured ? c.red() != c.blue() : c != ground;
            }
        return n;
    };
    // The results emptied by an input change, and inputs no diagram can use:
    // the axes, no line, and a word why the field is empty.
    const QStringList cases[] = {{"", "", "", "", "4"},          {"", "15", "12", "2", "4"},
                                 {"abc", "15", "12", "2", "4"},  {"5", "1e12", "12", "2", "4"},
                                 {"5", "15", "12", "2", "-2"},   {"5", "15", "12", "2", "1e9"}};
    // One diagram takes all the cases in turn, so a line left from an earlier drawing would be
    // found as well.
    for (const QStringList &c : cases) {
        SetInputs(d, c);
        const QImage img = d.KDrw->grab().toImage();
        QCOMPARE(img.pixelColor(300, 252), QColor(0, 0, 0));  // axis
        QCOMPARE(inked(img, field, true), 0);
        // With no coloured pixel in the field, more than 100 inked ones can only be grey or black:
        // the written reason.
        QVERIFY2(inked(img, field, false) > 100, qPrintable(c.join('|')));
    }
}

void DialogsTest::screenshots()
{
    if (qEnvironmentVariable("TARNWELL_SHOTS").isEmpty())
        QSKIP("TARNWELL_SHOTS not set");
    // Indexed by the language number, which starts at 1, so the first entry is only a filler.
    const char *names[] = {"", "de", "it", "en"};
    TFakePort port;
    for (int language : {1, 2, 3}) {
        SetLanguage(language);
        const QString sfx = QString::fromLatin1(names[language]);
        TFWorkMode menu;
        Shot(menu, "workmode_" + sfx);
        TFDruck druck;
        // The lists are filled by hand so that the picture shows an entry in them.
        druck.Drukker->addItems({"PDF"});
        Shot(druck, "druck_" + sfx);
        TFScprn scprn;
        scprn.ComboBox1->addItems({"PDF"});
        scprn.RadioButton1->setChecked(true);
        Shot(scprn, "scprn_" + sfx);
        TFMessage message;
        // Asked through the fake port only to put the question into the form; the answer is not
        // used.
        OWNQUESTMESSAGEYESNO(port, message, FLang().text(LangKey::ClSommerEPwoAL));
        Shot(message, "message_" + sfx);
        TFAirVolume air;
        air.Prepare("1000", "0");
        // Run without a script, so the picture shows the converter with the prepared volume.
        air.Ask(port);
        Shot(air, "airvolume_" + sfx);
        TFDiagram diagram;
        SetInputs(diagram, {"-10  ", "12.3  ", "14.1  ", "-6.2  ", "6"});
        // The test writes the title, legend and button texts itself, in the language of this pass.
        diagram.setWindowTitle(QString::fromStdString(FLang().text(LangKey::TemDiagramm)));
        diagram.Titel->setText(QString::fromStdString(FLang().text(LangKey::Temperaturverlauf)));
        diagram.Leg1->setText(QString::fromStdString(FLang().text(LangKey::Luft)));
        diagram.Leg2->setText(QString::fromStdString(FLang().text(LangKey::Medium)));
        diagram.Button1->setText(QString::fromStdString(FLang().text(LangKey::Schliessen)));
        Shot(diagram, "diagram_" + sfx);
    }
    // Taken once, after the loop, and so with the English texts of the last pass.
    TFProgInfo info;
    Shot(info, "proginfo");
}

// Supplies main with the application object that the widgets need. The moc include below is
// required because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
