// The language switch: every text of the main window and the coil context
// menu follows the table of the chosen language, the lists are refilled
// without their reactions, and the project with its results stays as it was.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "project/qt/coildata.h"
#include "ui/addcoilimages.h"
#include "ui/forms.h"
#include "ui/uiport.h"
#include "ui/logic/caller_text.h"
#include "text/language_set.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::test;

namespace {

// Reads the text of whichever language FLang() holds now, so the result depends on calls made
// before. An expectation built with it is only right after the switch it checks.
QString T(LangKey key) { return QString::fromStdString(FLang().text(key)); }

// Enters the expected width of the progress lines in ProgressWidth, so a change of even one
// character shifts that expectation.
const char *const kSample = "[10] .. (122,123TesttextplusInfoWeiterehinweisediemansehensolltebeibedarf)";

// The program's windows on ARGUMENT, shown, with a comma locale.
struct TLanguageFixture : TFormsFixture {
    // The comma goes to the base fixture as decimal sign and stays the same whatever LANGUAGE is.
    // The default of 3 makes the tests start in English, so a first switch to 1 is a real change.
    explicit TLanguageFixture(const QString &ARGUMENT = QString(), int LANGUAGE = 3)
        : TFormsFixture(ARGUMENT, LANGUAGE, ",")
    {
    }
};

// Works out the width the progress lines need: the widest of the four headings in the current
// language plus the sample, both measured in the window's own font. If the headings measured 80,
// 95, 70 and 90 and the sample 400, the result would be 495. The two parts are measured separately
// and then added.
int ProgressWidth(const TFStartUp &w)
{
    const QFontMetrics fm(w.font());
    int width = 0;
    for (LangKey key : {LangKey::EpHWinter, LangKey::EpKWinter, LangKey::EpHSommer, LangKey::EpKSommer})
        width = std::max(width, fm.horizontalAdvance(T(key)));
    return width + fm.horizontalAdvance(QString::fromLatin1(kSample));
}

// Tests each pixel once and returns how many match. An empty image gives 0, so a check for "none
// of this colour" needs a second check that the picture has content.
int CountPixels(const QImage &image, const std::function<bool(const QColor &)> &match)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += match(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

}  // namespace

// Each test builds its own window fixture, switches the language through the window and compares
// what the widgets show with the text tables or with fixed words. The tests share only the
// temporary folder, so they don't rely on one another's windows or models.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextFollowsTheLanguage();
    void italianAtAGlance();
    void progressLinesFitTheTexts();
    void addCoilPictures();
    void switchKeepsTheProject();
    void fileDialogsSpeakTheLanguage();
    void screenshots();

private:
    // Holds the project file written by switchKeepsTheProject; the folder is deleted together with
    // the test object.
    QTemporaryDir dir_;
};

// Expected captions come from the tables by key, so this test proves that each widget is tied to
// the right key, not that the wording is good. italianAtAGlance covers some wording with literals.
void LanguageTest::everyTextFollowsTheLanguage()
{
    TLanguageFixture f;
    TFStartUp &w = f.W();
    // The fixture starts in 3, so the order gives the switches 3-1, 1-2, 2-3, 3-2 and 2-1.
    // Languages 1 and 2 are each reached twice, which shows that a text is replaced again after an
    // earlier switch.
    for (int language : {1, 2, 3, 2, 1}) {
        w.SetLanguageAndShow(language);
        // The optional is dereferenced without a check, so the loop may hold only numbers that
        // have a language.
        const Language lang = *languageFromNumber(language);
        // Some keys stand for two widgets, such as BezugsT for Label4 and Label8. DrwIndikator is
        // expected to carry the same text as RadioButton1, which holds while the first case is the
        // one shown.
        const std::pair<QWidget *, LangKey> texts[] = {
            {w.Label1, LangKey::KVWTinZL},           {w.Label2, LangKey::KVWTinAL},
            {w.Label3, LangKey::Medium},             {w.Label4, LangKey::BezugsT},
            {w.Label6, LangKey::BezugsF},            {w.Label8, LangKey::BezugsT},
            {w.Label10, LangKey::BezugsF},           {w.Label12, LangKey::Konzentration},
            {w.Button1, LangKey::Berechnen},         {w.Label14, LangKey::MeerHoch},
            {w.Label7, LangKey::E_rF},               {w.Label11, LangKey::E_rF},
            {w.Label16, LangKey::Projekt},           {w.Label17, LangKey::Beschreibung},
            {w.Label18, LangKey::Vorgaben},          {w.CheckBox1, LangKey::ErPWirk},
            {w.LbClTitle, LangKey::ClModeSel},       {w.CbCl308, LangKey::ClMode308},
            {w.CbClErP, LangKey::ClModeErP},         {w.CbClWinter, LangKey::ClModeWinter},
            {w.CbClWinterEP, LangKey::ClModeWinterEP}, {w.CbClWinterEPZlOnly, LangKey::ClModeWinterEPZlOnly},
            {w.CbClSommer, LangKey::ClModeSommer},   {w.CbClSommerEP, LangKey::ClModeSommerEP},
            {w.CbClSommerEPZlOnly, LangKey::ClModeSommerEPZlOnly},
            {w.CbClSommerDrying, LangKey::ClModeSommerAirDry},
            {w.RadioButton1, LangKey::Winterdaten},  {w.RadioButton7, LangKey::WinterDatenEFG},
            {w.RadioButton2, LangKey::WinterdatenMitEnergie}, {w.RadioButton3, LangKey::Sommerdaten},
            {w.RadioButton4, LangKey::SommerdatenMitEnergie}, {w.LWirkungsgrad, LangKey::Wirkungsgrad},
            {w.TWinter, LangKey::WirkWinter},        {w.TSommer, LangKey::WirkSommer},
            {w.TEN308, LangKey::WirkEN308},          {w.TErP, LangKey::WirkErP},
            {w.DrwIndikator, LangKey::Winterdaten},
            {f.forms->FWorkMode->Button1, LangKey::Bearbeiten},
            {f.forms->FWorkMode->Button2, LangKey::Loschen},
            {f.forms->FWorkMode->Button3, LangKey::Abbruch}};
        for (const auto &[widget, key] : texts) {
            // Stays empty for a widget that is neither a label nor a button, so such an entry
            // would fail unless its table text is empty too.
            QString shown;
            if (auto *label = qobject_cast<QLabel *>(widget))
                shown = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                shown = button->text();
            // The expectation is looked up with lang directly instead of through T(), so a switch
            // that left FLang() on the old language would be noticed here. A key without a text
            // gives null, which counts as an empty caption.
            QVERIFY2(shown == QString::fromUtf8(TFLang::setText(key, lang) ? TFLang::setText(key, lang) : ""),
                     qPrintable(widget->objectName() + ": " + shown));
        }
        // A submenu's caption belongs to its menuAction(), so the two QMenu entries are compared
        // through that action like the plain ones.
        const std::pair<QAction *, MenuItem> menus[] = {
            {w.MenuItem1->menuAction(), MenuItem::MenuItem1}, {w.MenuItem7->menuAction(), MenuItem::MenuItem7},
            {w.MenuItem2, MenuItem::MenuItem2},   {w.MenuItem3, MenuItem::MenuItem3},
            {w.MenuItem4, MenuItem::MenuItem4},   {w.MenuItem5, MenuItem::MenuItem5},
            {w.MenuItem6, MenuItem::MenuItem6},   {w.MenuItem10, MenuItem::MenuItem10},
            {w.MenuItem12, MenuItem::MenuItem12}, {w.MenuItem8, MenuItem::MenuItem8},
            {w.LanguageGER, MenuItem::LanguageGER}, {w.LanguageITA, MenuItem::LanguageITA},
            {w.LanguageENG, MenuItem::LanguageENG}};
        // The caption's length is passed along with its data, so the conversion doesn't depend on
        // a terminating zero.
        for (const auto &[action, item] : menus)
            QCOMPARE(action->text(), QString::fromUtf8(menuCaption(item, lang).data(),
                                                       qsizetype(menuCaption(item, lang).size())));
        // The list is filled again at each switch; the count would grow if the old entries were
        // not cleared first.
        QCOMPARE(w.ComboBox1->count(), qsizetype(kMedia.size()));
        QCOMPARE(w.ComboBox1->itemText(positions::Of("SE")), T(LangKey::Ethylenglycol));
        QCOMPARE(w.ComboBox1->itemText(positions::Of("SP")), T(LangKey::Propylenglycol));
        QCOMPARE(w.ComboBox1->itemText(positions::Water()), T(LangKey::Wasser));
        // Every medium must stand at the position MediumPosition gives it, in each language,
        // because the project stores the choice as a position.
        for (const TMedium &medium : kMedia)
            QCOMPARE(w.ComboBox1->itemText(MediumPosition(medium)),
                     QString::fromUtf8(MediumNameIn(medium.Name, language)));
        // One constant is expected for all three languages: this caption does not follow the
        // switch.
        QCOMPARE(w.BtBack2Vyr->text(), QString::fromUtf8(kBackToCallerCaption));

        // The coil data dialog: captions of the language, fin spacings in
        // the locale's notation whatever the language.
        TFCoilData &coil = *f.forms->FCoilData;
        const std::pair<const char *, LangKey> captions[] = {
            {"BezAnzlage", LangKey::FCoilDataTitle},   {"TxRohrgeometrie", LangKey::Rohrgeometrie},
            {"TxLamellenabstand", LangKey::Lamellenabstand}, {"TxRohrreihen", LangKey::RohrReihen},
            {"TxNennvolumenstrom", LangKey::NennVolumenstrom}, {"Button3", LangKey::TemDiagramm},
            {"WTxLuftEin", LangKey::Winter_Ein},       {"TxKreislauf", LangKey::Kreislauf},
            {"Label44", LangKey::E_rF}};
        for (const auto &[name, key] : captions) {
            // The lookup goes by the component's name as a string, so a renamed widget shows up
            // only when the test runs; the message then gives the name.
            QWidget *c = coil.Component(name);
            QVERIFY2(c, name);
            const QString shown = qobject_cast<QLabel *>(c) ? qobject_cast<QLabel *>(c)->text()
                                                            : qobject_cast<QAbstractButton *>(c)->text();
            QCOMPARE(shown, T(key));
        }
        // The button to the air-mass converter.
        QCOMPARE(qobject_cast<QAbstractButton *>(coil.Component("Button2"))->text(),
                 T(LangKey::Massestrom) + QStringLiteral("..."));
        auto *spacing = qobject_cast<QComboBox *>(coil.Component("ComboBox8"));
        QVERIFY(spacing);
        QStringList items;
        for (int i = 0; i < spacing->count(); ++i)
            items << spacing->itemText(i);
        // The comma must appear under English as well, since it comes from the fixture's locale
        // and not from the language.
        QCOMPARE(items, (QStringList{"1,6", "2,0", "2,5", "3,0", "4,0"}));
        // Index 1 is "2,0" in the list above. Refilling must put the selection back, or the dialog
        // would lose its preset fin spacing at a switch.
        QCOMPARE(spacing->currentIndex(), 1);
        QCOMPARE(qobject_cast<QComboBox *>(coil.Component("ComboBox1"))->currentText(), QStringLiteral("P3512"));
        auto *frame = qobject_cast<QComboBox *>(coil.Component("ComboBox4"));
        QCOMPARE(frame->itemText(3), T(LangKey::MMessing));
    }
}

// Uses literal words, so an error in the Italian table itself is caught, which a comparison by key
// would miss.
void LanguageTest::italianAtAGlance()
{
    TLanguageFixture f;
    TFStartUp &w = f.W();
    // Goes through the menu entry, as a user would, and so also covers the link from the action to
    // the switch and to LANGUAGENUM in the model.
    w.LanguageITA->trigger();
    QCOMPARE(f.model->LANGUAGENUM, 2);
    QCOMPARE(w.MenuItem1->menuAction()->text(), QStringLiteral("&file"));
    QCOMPARE(w.MenuItem7->menuAction()->text(), QStringLiteral("&lingua"));
    QCOMPARE(w.MenuItem2->text(), QStringLiteral("&informazioni..."));
    QVERIFY(w.LanguageITA->isChecked());
    QVERIFY(!w.LanguageGER->isChecked());
    QVERIFY(!w.LanguageENG->isChecked());
    QCOMPARE(w.Button1->text(), QStringLiteral("calcola"));
    QCOMPARE(w.ComboBox1->itemText(positions::Of("SE")), QStringLiteral("glicole etilenico"));
    QCOMPARE(w.ComboBox1->itemText(positions::Water()), QStringLiteral("acqua"));
}

// ProgressWidth reads the current language, so it is called after each switch and gives a fresh
// expectation for each one.
void LanguageTest::progressLinesFitTheTexts()
{
    TLanguageFixture f;
    TFStartUp &w = f.W();
    for (int language : {1, 2, 3}) {
        w.SetLanguageAndShow(language);
        QCOMPARE(w.PrMess->width(), ProgressWidth(w));
        QCOMPARE(w.PrMess2->width(), w.PrMess->width());
    }
    // No set for 0: no text changes, the widths are set all the same.
    const QString caption = w.Button1->text();
    // Spoils the width first. Without this the line would still be right from the last pass of the
    // loop, and the check below would pass even if SETLANGUAGE(0) did nothing.
    w.PrMess->resize(10, w.PrMess->height());
    w.SETLANGUAGE(0);
    // 3 is the last language of the loop above, so it has to be still in force, and ProgressWidth
    // measures its headings.
    QCOMPARE(FLang().language(), 3);
    QCOMPARE(w.Button1->text(), caption);
    QCOMPARE(w.PrMess->width(), ProgressWidth(w));
}

void LanguageTest::addCoilPictures()
{
    TLanguageFixture f;
    TFStartUp &w = f.W();
    for (int language : {1, 3}) {
        w.SetLanguageAndShow(language);
        QCOMPARE(w.PlusAl->size(), w.PlusZl->size());
        // The picture leaves 4 pixels of the button free in width and in height: a button of 30 by
        // 24 needs a picture of 26 by 20. Icon size and image size must both match it, so that the
        // picture is drawn unscaled.
        const QSize glyph = w.PlusZl->size() - QSize(4, 4);
        for (QPushButton *b : {w.PlusZl, w.PlusAl}) {
            QVERIFY(b->text().isEmpty());
            QVERIFY(!b->icon().isNull());
            QCOMPARE(b->iconSize(), glyph);
        }
        QCOMPARE(ImageZL().size(), glyph);
        QCOMPARE(ImageAL().size(), glyph);
    }
    // The limits leave out half-transparent and blended edge pixels. They also exclude one
    // another: red needs a red value above 200 while blue and green need it below 60, so no pixel
    // counts twice.
    auto red = [](const QColor &c) { return c.alpha() > 200 && c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    auto blue = [](const QColor &c) { return c.alpha() > 200 && c.blue() > 200 && c.red() < 60 && c.green() < 60; };
    auto green = [](const QColor &c) { return c.alpha() > 200 && c.green() > 120 && c.red() < 60 && c.blue() < 60; };
    // The supply picture must be clearly red with no blue at all, and the exhaust picture the
    // reverse; swapped images would fail all four checks. The green minimum applies to both.
    QVERIFY(CountPixels(ImageZL(), red) > 300);
    QCOMPARE(CountPixels(ImageZL(), blue), 0);
    QVERIFY(CountPixels(ImageAL(), blue) > 300);
    QCOMPARE(CountPixels(ImageAL(), red), 0);
    QVERIFY(CountPixels(ImageZL(), green) > 50);
    QVERIFY(CountPixels(ImageAL(), green) > 50);
}

void LanguageTest::switchKeepsTheProject()
{
    // A calculated water project with its efficiency labels, read at start
    // in caller mode.
    const QString path = dir_.filePath("water.KVS");
    // The lambda fills the model before it is written, and the returned text is empty on success.
    const std::string error = WriteProject(path, [](TModel &m) {
        AddCoils(m);
        m.ZLEGARR[1].COILNAME = "ZL1";
        m.ALEGARR[1].COILNAME = "AL1";
        m.ZLEGARR[1].TAUSCHER1 = "KVS 1";
        m.FStartUp.Edit7 = "Hall 3";
        m.FStartUp.Edit5 = "40";
        m.FStartUp.ComboBox1 = positions::Water();
        m.FStartUp.WWinter = "55.5 %";
        m.FStartUp.WSommer = "41 %";
        m.FStartUp.LbHClass = "H1";
    });
    QVERIFY2(error.empty(), error.c_str());
    TLanguageFixture f("mnze5e" + path);
    TFStartUp &w = f.W();
    TModel &m = *f.model;
    QCOMPARE(w.ComboBox1->currentIndex(), positions::Water());
    QCOMPARE(w.Edit5->text(), QStringLiteral("40"));
    // A copy, not a reference, so it keeps the state before the first switch while the model goes
    // on changing.
    const TMainWindow before = m.FStartUp;
    // Makes sure there is a result to lose; with an empty label the comparisons in the loop would
    // prove nothing.
    QVERIFY(!before.WWinter.empty());
    QVERIFY(before.BtBack2Vyr == TBackColor::Lime);
    QVERIFY(!m.ISANDERS);

    // The file changes on disk; a switch does not read it again.
    QVERIFY(WriteProject(path, [](TModel &other) { other.FStartUp.Edit7 = "elsewhere"; }).empty());
    // Leaves the first case on purpose, so that DRWMODE 1 and RadioButton1 after the first switch
    // show that the view is set back. The later passes already start from there.
    w.RadioButton3->setChecked(true);
    // The second 2 chooses the language already in force, which must leave the project alone just
    // as a real change does.
    for (int language : {1, 2, 2, 1}) {
        w.SetLanguageAndShow(language);
        QCOMPARE(w.Edit7->text(), QStringLiteral("Hall 3"));
        QCOMPARE(w.ComboBox1->currentIndex(), positions::Water());
        QCOMPARE(m.FStartUp.ComboBox1, positions::Water());
        // Water has no use for the concentration field, so it stays hidden, yet its "40" must
        // survive. isHidden() asks for the field's own state, whether or not the window around it
        // is on screen.
        QVERIFY(w.Edit5->isHidden());
        QCOMPARE(w.Edit5->text(), QStringLiteral("40"));
        QCOMPARE(m.FStartUp.WWinter, before.WWinter);
        QCOMPARE(m.FStartUp.WSommer, before.WSommer);
        QCOMPARE(m.FStartUp.LbHClass, before.LbHClass);
        QCOMPARE(w.WWinter->text(), QString::fromStdString(before.WWinter));
        QCOMPARE(m.ZLEGARR[1].TAUSCHER1, std::string("KVS 1"));
        QVERIFY(!m.ISANDERS);
        QVERIFY(m.FStartUp.BtBack2Vyr == TBackColor::Lime);
        // The project stays bound to its file, although that file now holds other contents.
        QCOMPARE(m.PROJEKTNAME, path.toStdString());
        QCOMPARE(w.DRWMODE(), 1);
        QVERIFY(w.RadioButton1->isChecked());
    }
    // Covers start and all four switches: none of them may raise a message through the port.
    QVERIFY(f.port->messages.isEmpty());
}

// The open and save dialogs are Qt's own, and take German and Italian from
// Qt's translations as the program switches (they said "Look in", "File
// name", "Open" and "Cancel" in every language).
void LanguageTest::fileDialogsSpeakTheLanguage()
{
    TWindowFixture f(",");
    f.Show();
    struct TLanguage {
        int number;
        // Only the accept button differs between the two dialogs, so save holds that one word and
        // the other three are taken from open.
        QStringList open, save;  // look-in label, file-name label, accept, cancel
    };
    const TLanguage languages[] = {
        {1, {"Suchen in:", "Dateiname:", "Öffnen", "Abbrechen"}, {"Speichern"}},
        {2, {"Cerca in:", "Nome del file:", "Apri", "Annulla"}, {"Salva"}},
        {3, {"Look in:", "File name:", "Open", "Cancel"}, {"Save"}},
    };
    for (const TLanguage &l : languages) {
        f.window->SetLanguageAndShow(l.number);
        for (const bool save : {false, true}) {
            QStringList seen;
            // The file dialog blocks the test in its own event loop until it closes. The timer
            // fires inside that loop, reads the texts and closes the dialog; it has to be started
            // before the call.
            QTimer poke;
            connect(&poke, &QTimer::timeout, [&] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                // The timer can fire before the dialog is up; it then does nothing and tries again
                // 10 ms later.
                if (!dialog)
                    return;
                for (const char *label : {"lookInLabel", "fileNameLabel"})
                    if (auto *l = dialog->findChild<QLabel *>(label))
                        seen << l->text().remove(QLatin1Char('&'));
                if (auto *box = dialog->findChild<QDialogButtonBox *>())
                    for (QAbstractButton *b : box->buttons())
                        seen << b->text().remove(QLatin1Char('&'));
                // Rejecting ends the blocking call and makes the port return an empty name, which
                // is checked below.
                dialog->reject();
            });
            poke.start(10);
            TQtUiPort port;
            const QString chosen = save ? port.SaveFileName(f.window.get(), QStringLiteral("t"))
                                        : port.OpenFileName(f.window.get(), QStringLiteral("t"));
            poke.stop();
            QVERIFY(chosen.isEmpty());
            // The order follows the way seen is filled: the two labels, then the buttons. For
            // saving in German that is "Suchen in:", "Dateiname:", "Speichern", "Abbrechen".
            const QStringList expected = save ? QStringList{l.open[0], l.open[1], l.save[0], l.open[3]} : l.open;
            QCOMPARE(seen, expected);
        }
    }
}

// Produces pictures for a person to look at and compares nothing. It runs only when TARNWELL_SHOTS
// names a folder, which must exist already because saving a picture does not create it.
void LanguageTest::screenshots()
{
    const QString shots = qEnvironmentVariable("TARNWELL_SHOTS");
    if (shots.isEmpty())
        QSKIP("TARNWELL_SHOTS not set");
    TLanguageFixture f("mnze5e" + QStringLiteral(TARNWELL_PROJECT_DATA "/../../data/REF_2X2_FEED.KVS"));
    // The empty first entry lets the language number serve as the index: 2 gives "it" and so
    // main_it.png.
    const char *names[] = {"", "de", "it", "en"};
    for (int language : {1, 2, 3}) {
        f.W().SetLanguageAndShow(language);
        // Gives the event loop time for pending layout and paint work before the window is
        // grabbed.
        QTest::qWait(50);
        f.W().grab().save(shots + "/main_" + names[language] + ".png");
        TFCoilData &coil = *f.forms->FCoilData;
        coil.show();
        QVERIFY(QTest::qWaitForWindowExposed(&coil));
        coil.grab().save(shots + "/coil_" + names[language] + ".png");
        // Hidden again so that the next pass switches the language with the dialog closed and
        // shows it afresh.
        coil.hide();
    }
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
