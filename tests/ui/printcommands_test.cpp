// The print commands of the main window: the options dialog filled from the
// calculated cases, its answers passed to the printout in their order, the
// printer choice, the schematic print and the PDF entry without printers.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "pdf_tools.h"
#include "print/logic/canvas_recording.h"
#include "print/printtargets.h"
#include "ui/logic/printcommands.h"
#include "ui/forms.h"
#include "text/lang.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::test;

namespace {

// Printers "A" and "B"; a printout opens a target that only records.
class TListedPrinters : public TPrinters {
public:
    // Takes whatever is drawn into Page and hands out the same canvas for measuring, so a complete
    // print job can run with no device. The job calls do nothing.
    class TTarget : public TPrintTarget {
    public:
        TRecordingCanvas Page;
        const TCanvas &Metrics(TPageOrientation) override { return Page; }
        void BeginJob(TPageOrientation) override {}
        TCanvas &Canvas() override { return Page; }
        void EndJob() override {}
        void Finish() override {}
        void Abort() override {}
    };
    // The order counts: the tests choose by index, where 0 is "A" and 1 is "B".
    std::vector<std::string> Names() override { return {"A", "B"}; }
    std::string Current() override { return Cur; }
    void Select(const std::string &name) override { Cur = name; }
    std::unique_ptr<TPrintTarget> OpenTarget() override
    {
        // Notes the printer that is current at this moment, so a printout that opened its target
        // before selecting the printer would show up with the wrong name. The target belongs to
        // the caller and takes its recording with it; this list is what the tests can read
        // afterwards.
        OpenedOn << QString::fromStdString(Cur);
        return std::make_unique<TTarget>();
    }
    std::string Cur = "A";
    QStringList OpenedOn;
};

// The sixteen arguments as one row: booleans "0"/"1", the name as text.
QStringList Row(const TPrintOptions &o)
{
    auto b = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
    // The order is what the tests rely on by index: the printer name stands at 12, the prices at
    // 13. WINTEREFG comes before SUBW, so "winter without schematic" is at 2 and not at 1.
    return {b(o.WINTER),   b(o.WINTEREFG), b(o.SUBW),         b(o.WINTEREP),  b(o.SUBWEP),   b(o.SOMMER),
            b(o.SUBS),     b(o.SOMMEREP),  b(o.SUBSEP),       b(o.SOMMERDRY), b(o.SUBSOMMERDRY),
            b(o.SEPZLONLY), QString::fromStdString(o.PRNAME), b(o.MITPREIS),  b(o.MITMINMEDIA), b(o.WEPZLONLY)};
}

// A set of windows on its own model, with the port, the printers and both print functions replaced
// by recorders. Model is declared before Forms and so destroyed after it, which keeps it alive as
// long as the windows that work on it.
struct TFixture {
    TModel Model;
    // Borrowed: CreateForms takes over the fake, so the pointer is good as long as the forms keep
    // it.
    TFakePort *Port = nullptr;
    std::unique_ptr<TForms> Forms;
    TListedPrinters Printers;
    QList<QStringList> Calls;
    QStringList Schematics;

    TFixture(int nzl = 1, int nal = 1)
    {
        // Both text tables are set to language 3, the English the tests compare with, whatever
        // language an earlier test has left.
        FLang().applySet(3);
        FDrLang().applySet(3);
        auto fake = std::make_unique<TFakePort>();
        // Taken before the move below, after which the local pointer is empty.
        Port = fake.get();
        Forms = CreateForms(Model, TStartOptions{}, std::move(fake));
        AddCoils(Model, nzl, nal);  // after the start values
        Win().Printers = &Printers;
        // Stands in for the printout and keeps its options as a row. A test that wants the real
        // job on the listed printers sets PrintOut back to nullptr.
        Win().PrintOut = [this](const TPrintOptions &o, const TPrintSource &) {
            Calls << Row(o);
            return TPrintOutcome{true, false, {}, {}};
        };
        // Keeps the code of the case and the printer in one text, such as "S B".
        Win().PrintSchematic = [this](const std::string &code, const std::string &printer, const TPrintSource &) {
            Schematics << QString::fromStdString(code + " " + printer);
            return TPrintOutcome{true, false, {}, {}};
        };
    }
    TFStartUp &Win() { return *Forms->FStartUp; }
    TFDruck &Druck() { return *Forms->FDruck; }
    // Opens the print dialog and lets `act` answer it.
    void Print(std::function<void(TFDruck &)> act)
    {
        // The answer has to be queued first, because the click below runs the whole dialog before
        // it returns. The cast fits as long as the next dialog is the print dialog.
        Port->dialogAnswers.push_back([act](QDialog &d) { act(static_cast<TFDruck &>(d)); });
        Win().MenuItem10Click();
    }
};

QList<QCheckBox *> CaseBoxes(TFDruck &d)
{
    // The boxes for cases and their variants. CheckBox6 and PrMitPreis are left out, because they
    // add something to a case and are no reason to print by themselves.
    return {d.CheckBox1, d.CheckBox11, d.CheckBox8, d.CheckBox2, d.CheckBox21, d.CheckBox3, d.CheckBox31,
            d.CheckBox4, d.CheckBox41, d.CheckBox9, d.CheckBox91, d.CheckBox5, d.CheckBox7};
}

}  // namespace

// A test marks a case as calculated by giving the first coil of its array a TAUSCHER1, queues an
// answer for the dialog, triggers the menu command and then reads the recorded calls and messages.
// Checks inside an answer run while the dialog is open, which is the time to see what it offers.
class TestPrintCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Read by the window's controller when it is built: a refused local port.
        qputenv("TARNWELL_PRICE_URL", "http://127.0.0.1:9");
    }

    void calculatedReferenceProjectPrintsItsPlanFromTheWindow()
    {
        if (!test::HavePdfTools())
            QSKIP("poppler-utils not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("reference.pdf"));
        TFixture f;
        f.Win().show();
        QVERIFY(f.Win().OpenProject(TARNWELL_PROJECT_DATA "/../../data/REF_1X1_WET.KVS"));
        // The window calculates on the press of the button, so no release is needed.
        QTest::mousePress(f.Win().Button1, Qt::LeftButton);  // Calculate, to its end
        // The expected pages need both a winter and a summer result; without this check a failed
        // run would show up later as a wrong page count.
        QVERIFY(!f.Model.ZLEGARR[1].TAUSCHER1.empty() && !f.Model.SZLEGARR[1].TAUSCHER1.empty());
        f.Port->messages.clear();  // the run's own
        // An empty printer list leaves just the PDF entry, and the last function supplies the
        // path, so no file dialog is needed.
        TQtPrinters none([] { return QStringList(); }, QString(), [&] { return pdf.toStdString(); });
        f.Win().Printers = &none;
        f.Win().PrintOut = nullptr;
        // Collects what the dialog had ticked by itself. The same options go to PLANPRINTOUT
        // afterwards, and its plan is the measure for the file that was written.
        TPrintOptions offered;
        f.Print([&](TFDruck &d) {
            offered.WINTER = d.CheckBox1->isChecked();
            offered.SUBW = d.CheckBox11->isChecked();
            offered.WINTEREFG = d.CheckBox8->isChecked();
            offered.WINTEREP = d.CheckBox2->isChecked();
            offered.SOMMER = d.CheckBox3->isChecked();
            offered.SOMMEREP = d.CheckBox4->isChecked();
            offered.SOMMERDRY = d.CheckBox9->isChecked();
            d.Button1->click();
        });
        QVERIFY2(f.Port->messages.isEmpty(), qPrintable(f.Port->messages.join('\n')));
        const TPrintPlan plan = PLANPRINTOUT(f.Model, offered);
        QVERIFY(plan.MAXSEITE >= 3);  // winter sheet without schematic; summer with schematic and sheet
        // With a page range pdfinfo lists the size of each page in it, not just that of the first.
        const QString info = test::RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                                   QString::number(plan.MAXSEITE), pdf});
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(plan.MAXSEITE))));
        for (int k = 1; k <= plan.MAXSEITE; ++k) {
            // Pages count from 1 and the calls of the plan from 0, hence k - 1.
            const bool landscape = plan.Calls[k - 1].Landscape();
            // A4 in points: 210 mm / 25.4 x 72 is about 595 and 297 mm about 842, with the larger
            // number first for a landscape page.
            QVERIFY(info.contains(QRegularExpression(QStringLiteral("Page\\s+%1 size:\\s+%2").arg(k).arg(landscape ? "842 x 595" : "595 x 842"))));
            const QString text = test::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(k), QStringLiteral("-l"),
                                                                         QString::number(k), pdf, QStringLiteral("-")});
            QVERIFY2(text.contains(QStringLiteral("page %1 of %2").arg(k).arg(plan.MAXSEITE)), qPrintable(text));
        }
    }

    void nothingToPrintWithoutCoilsOnASide()
    {
        // Two coils on the first side and none on the second: one side alone makes no project that
        // can be printed, and this is said before a dialog opens.
        TFixture f(2, 0);
        f.Win().MenuItem10Click();
        QCOMPARE(f.Port->messages, QStringList{QStringLiteral("there is nothing to print!")});
        QVERIFY(f.Port->shownDialogs.isEmpty());
        QVERIFY(f.Calls.isEmpty());
    }

    void nothingCalculatedOrNothingTickedIsSaid()
    {
        // Coils on both sides, nothing calculated: said at once, no dialog.
        TFixture f;
        f.Win().MenuItem10Click();
        QCOMPARE(f.Port->messages, QStringList{QString::fromStdString(FLang().text(LangKey::NixBerechnet))});
        QVERIFY(f.Port->shownDialogs.isEmpty());
        // Calculated, but every box cleared before printing: said, no printout.
        f.Port->messages.clear();
        // One filled TAUSCHER1 in the first coil is enough for the winter case to count as
        // calculated, so the dialog does open this time.
        f.Model.ZLEGARR[1].TAUSCHER1 = "W1";
        f.Print([](TFDruck &d) {
            for (QCheckBox *b : CaseBoxes(d))
                b->setChecked(false);
            d.Button1->click();
        });
        QVERIFY(f.Calls.isEmpty());
        QCOMPARE(f.Port->messages, QStringList{QString::fromStdString(FLang().text(LangKey::NixAngekreuzt))});
    }

    // Beside "print prices" the dialog says why the last price query left
    // prices missing, in the user's language; nothing while none failed.
    void pricesMissingStandsBesidePrintPrices()
    {
        TFixture f;
        f.Model.ZLEGARR[1].TAUSCHER1 = "W1";
        // The address set here comes back inside the sentence, while the fault decides which
        // sentence it is.
        f.Model.PRICEFAILURE = {TPriceFault::Untrusted, 0, "https://prices.test", ""};
        QString reason;
        bool shown = false;
        const auto read = [&](TFDruck &d) {
            reason = d.LbPreisFehlt->text();
            shown = !d.LbPreisFehlt->isHidden();
            // Closes the dialog without printing, as just the label is of interest.
            d.Button2->click();
        };
        f.Print(read);
        QVERIFY(shown);
        QCOMPARE(reason, QStringLiteral("prices missing: the certificate of the price service https://prices.test "
                                        "is not trusted (TARNWELL_PRICE_CA_BUNDLE)"));
        // The failure in the model stays as it is, so the Italian text shows that the sentence is
        // put together when the dialog opens and not when the query failed.
        f.Win().SetLanguageAndShow(2);
        f.Print(read);
        QCOMPARE(reason, QStringLiteral("prezzi mancanti: il certificato del servizio prezzi https://prices.test "
                                        "non è attendibile (TARNWELL_PRICE_CA_BUNDLE)"));
        f.Win().SetLanguageAndShow(3);
        // An empty failure hides the label; "shown" was true from the calls before, so the reading
        // has to turn it off.
        f.Model.PRICEFAILURE = {};
        f.Print(read);
        QVERIFY(!shown);
    }

    void oneToOneWinterOnlyOffersWinterWithoutSchematic()
    {
        TFixture f;
        f.Model.ZLEGARR[1].TAUSCHER1 = "W1";
        f.Print([](TFDruck &d) {
            QVERIFY(d.CheckBox1->isEnabled() && d.CheckBox1->isChecked());
            QVERIFY(d.CheckBox11->isChecked());
            // Cases without a result must be both disabled and cleared: a tick left on a disabled
            // box could not be removed by the user and would still be printed.
            for (QCheckBox *b : CaseBoxes(d)) {
                if (b != d.CheckBox1 && b != d.CheckBox11) {
                    QVERIFY2(!b->isEnabled() && !b->isChecked(), qPrintable(b->objectName()));
                }
            }
            QCOMPARE(d.Drukker->count(), 2);
            QCOMPARE(d.Drukker->currentText(), QStringLiteral("A"));
            d.Button1->click();
        });
        QCOMPARE(f.Calls.size(), 1);
        // Read by index: 0 is the winter case, 2 its "without schematic", 12 the printer that was
        // current and 13 the prices, which are ticked without any action here.
        QCOMPARE(f.Calls[0], (QStringList{"1", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "A", "1", "0", "0"}));
    }

    void userTickOfWithoutSchematicIsOverwritten()
    {
        TFixture f(2, 1);
        // Makes the case of CheckBox4 the one that is calculated, so the winter boxes have no
        // result behind them.
        f.Model.SEPZLEGARR[1].TAUSCHER1 = "S1";
        // Ticked while the dialog is closed; opening it fills the boxes anew from the model, and
        // this tick must not survive.
        f.Druck().CheckBox11->setChecked(true);
        f.Print([](TFDruck &d) {
            QVERIFY(d.CheckBox4->isChecked());
            // With two coils against one, the box is offered but not preset, unlike in the project
            // with one coil on each side above.
            QVERIFY(d.CheckBox41->isEnabled() && !d.CheckBox41->isChecked());
            QVERIFY(!d.CheckBox11->isChecked());
        });
        QVERIFY(f.Calls.isEmpty());  // the script ran out: the dialog was closed without its buttons
    }

    void eachControlReachesItsArgument()
    {
        TFixture f;
        f.Model.ZLEGARR[1].TAUSCHER1 = "W1";
        // A box that is no case of its own goes with the winter case.
        const QStringList cases = {"CheckBox1", "CheckBox8", "CheckBox2", "CheckBox3", "CheckBox4",
                                   "CheckBox9", "CheckBox5", "CheckBox7"};
        // Pairs each box with its index in Row. Index 12 is missing because it holds the printer
        // name, which is checked in every round through "B".
        const QList<QPair<QString, int>> order = {
            {"CheckBox1", 0},  {"CheckBox8", 1},  {"CheckBox11", 2}, {"CheckBox2", 3},  {"CheckBox21", 4},
            {"CheckBox3", 5},  {"CheckBox31", 6}, {"CheckBox4", 7},  {"CheckBox41", 8}, {"CheckBox9", 9},
            {"CheckBox91", 10}, {"CheckBox5", 11}, {"PrMitPreis", 13}, {"CheckBox6", 14}, {"CheckBox7", 15}};
        for (const auto &[name, index] : order) {
            // A box that adds to a case would end in the "nothing ticked" message if it stood
            // alone, so those rounds tick CheckBox1 as well.
            const bool alone = cases.contains(name);
            f.Print([name, alone](TFDruck &d) {
                QList<QCheckBox *> all = CaseBoxes(d);
                all << d.CheckBox6 << d.PrMitPreis;
                for (QCheckBox *b : all) {
                    // Just winter is calculated, so the dialog disables the other cases; enabling
                    // them by hand lets each box be tried without results for it.
                    b->setEnabled(true);
                    b->setChecked(b->objectName() == name || (!alone && b == d.CheckBox1));
                }
                d.Drukker->setCurrentIndex(1);
                d.Button1->click();
            });
            QStringList expected(16, QStringLiteral("0"));
            expected[12] = QStringLiteral("B");
            // For CheckBox11 the row has "1" at 2 and, as it is no case of its own, also at 0,
            // with "B" at 12 and "0" elsewhere. A box wired to the wrong argument moves a "1" and
            // fails.
            expected[index] = QStringLiteral("1");
            if (!alone)
                expected[0] = QStringLiteral("1");
            QCOMPARE(f.Calls.last(), expected);
        }
        // One call per round: no dialog printed twice or not at all.
        QCOMPARE(f.Calls.size(), order.size());
        // Reopened and closed without Button1: no further call.
        f.Win().MenuItem10Click();
        QCOMPARE(f.Calls.size(), order.size());
    }

    void chosenPrinterBecomesCurrentOnlyWhenPrinting()
    {
        TFixture f;
        f.Model.ZLEGARR[1].TAUSCHER1 = "W1";
        f.Win().PrintOut = nullptr;  // the real job, on the listed printers
        f.Print([](TFDruck &d) {
            // Another printer is chosen and the dialog then left by Button2; the current printer
            // must still be "A".
            d.Drukker->setCurrentIndex(1);
            d.Button2->click();
        });
        QCOMPARE(f.Printers.Cur, std::string("A"));
        f.Print([](TFDruck &d) {
            d.Drukker->setCurrentIndex(1);
            d.Button1->click();
        });
        // A single entry: the cancelled dialog opened no target, and the printed one opened it
        // after "B" had been selected.
        QCOMPARE(f.Printers.OpenedOn, QStringList{QStringLiteral("B")});
        QCOMPARE(f.Printers.Cur, std::string("B"));
        // The next dialog offers the printer of the last printout first.
        f.Print([](TFDruck &d) { QCOMPARE(d.Drukker->currentText(), QStringLiteral("B")); });
        QVERIFY(f.Port->messages.isEmpty());
    }

    void withoutPrintersThePdfEntryWritesAFile()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));
        TFixture f;
        f.Model.ZLEGARR[1].TAUSCHER1 = "W1";
        TQtPrinters none([] { return QStringList(); }, QString(), [&] { return pdf.toStdString(); });
        f.Win().Printers = &none;
        f.Win().PrintOut = nullptr;
        f.Print([](TFDruck &d) {
            QCOMPARE(d.Drukker->count(), 1);
            QCOMPARE(d.Drukker->currentText(), QString::fromLatin1(kPdfPrinterName));
            d.Button1->click();
        });
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A PDF begins with these four bytes, so the job really wrote a document and not just an
        // empty file.
        QCOMPARE(file.read(4), QByteArray("%PDF"));

        // A file in a missing folder: one warning naming it and the reason
        // the system gave, nothing written.
        const QString missing = dir.filePath(QStringLiteral("gone/sheets.pdf"));
        // The path is asked for at each printout, so replacing the function is enough to send the
        // next one elsewhere.
        none.PdfPath = [&] { return missing.toStdString(); };
        f.Print([](TFDruck &d) { d.Button1->click(); });
        QVERIFY(f.Port->messages.isEmpty());
        // The failure comes as a warning, kept apart from the plain messages, and comes just once.
        QCOMPARE(f.Port->warnings.size(), 1);
        QVERIFY(f.Port->warnings[0].contains(missing));
        QVERIFY2(f.Port->warnings[0].contains(QStringLiteral("No such file or directory")),
                 qPrintable(f.Port->warnings[0]));
        QVERIFY(!QFile::exists(missing));
    }

    void schematicPrintOffersTheCalculatedCases()
    {
        TFixture f(2, 2);
        // Summer and drying have results and winter has none, which is what the enabled buttons
        // below reflect.
        f.Model.SZLEGARR[1].TAUSCHER1 = "S1";
        f.Model.SDRYZLEGARR[1].TAUSCHER1 = "D1";
        // The counterpart of Print for the schematic: the answer is queued before the command, and
        // the cast expects the schematic dialog.
        auto answer = [&](std::function<void(TFScprn &)> act) {
            f.Port->dialogAnswers.push_back([act](QDialog &d) { act(static_cast<TFScprn &>(d)); });
            f.Win().MenuItem12Click();
        };
        answer([](TFScprn &d) {
            // RadioButton1 is the default even when its case has no result: it is disabled yet
            // chosen, and Button1 then prints "W".
            QVERIFY(!d.RadioButton1->isEnabled() && d.RadioButton1->isChecked());
            QVERIFY(d.RadioButton3->isEnabled() && d.RadioButton5->isEnabled() && !d.RadioButton2->isEnabled());
            d.Button1->click();
        });
        answer([](TFScprn &d) {
            d.RadioButton3->setChecked(true);
            d.ComboBox1->setCurrentIndex(1);
            d.Button1->click();
        });
        // RadioButton3 was the last choice. With its result gone the dialog must go back to
        // RadioButton1 when it opens again.
        f.Model.SZLEGARR[1].TAUSCHER1.clear();
        answer([](TFScprn &d) {
            QVERIFY(d.RadioButton1->isChecked() && !d.RadioButton3->isChecked());
            d.RadioButton5->setChecked(true);
            d.Button1->click();
        });
        answer([](TFScprn &d) { d.Button2->click(); });
        // The fourth dialog was cancelled and leaves no entry. The third prints on "A" again: the
        // "B" of the second was handed to the recorder, which does not select it.
        QCOMPARE(f.Schematics, (QStringList{"W A", "S B", "DRY A"}));

        // The real schematic print chooses the printer first; it stays chosen.
        f.Win().PrintSchematic = nullptr;
        answer([](TFScprn &d) {
            d.ComboBox1->setCurrentIndex(1);
            d.Button1->click();
        });
        QCOMPARE(f.Printers.OpenedOn, QStringList{QStringLiteral("B")});
        QCOMPARE(f.Printers.Cur, std::string("B"));
    }

    void schematicPrintIsOffWhileARunLocksTheWindow()
    {
        TFixture f;
        f.Win().MenuItem12->setVisible(true);  // as in caller mode
        // The argument tells whether the window may be used: false locks it for a run and true
        // frees it again.
        f.Win().SETBUSSY(false);
        QVERIFY(!f.Win().MenuItem12->isEnabled());
        f.Win().SETBUSSY(true);
        QVERIFY(f.Win().MenuItem12->isEnabled());
    }
};

QTEST_MAIN(TestPrintCommands)
#include "printcommands_test.moc"
