// The print layer over Qt: the PDF target read back with poppler's tools, the
// printer list without printers, failures that leave no file, the clock texts.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/model.h"
#include "print/logic/printjob.h"
#include "pdf_tools.h"
#include "print/printtargets.h"

using namespace tw;
using test::RunTool;

namespace {

// "595 x 842" for each page of the file.
QStringList PageSizes(const QString &pdf, int pages)
{
    // With -f and -l pdfinfo prints a size line for each page instead of a single one for the
    // document.
    const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                         QString::number(pages), pdf});
    QStringList sizes;
    for (const QString &line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Page")) && line.contains(QStringLiteral("size:"))) {
            // For "Page 1 size: 841.89 x 595.28 pts (A4)" the parts after "size:" are "841.89",
            // "x", "595.28" and so on, so parts 0 and 2 round to "842 x 595".
            const QStringList parts = line.section(QStringLiteral("size:"), 1).simplified().split(QLatin1Char(' '));
            sizes << QString::number(qRound(parts[0].toDouble())) + QStringLiteral(" x ") +
                         QString::number(qRound(parts[2].toDouble()));
        }
    }
    return sizes;
}

// The smallest project with both sides: one supply and one exhaust coil. The coil arrays are
// filled from index 1, and the model is complete before the print source is taken from it.
struct TOneToOne {
    TModel Model;
    TPrintSource Src;
    TOneToOne()
    {
        Model.NUMCOILSZL = 1;
        Model.NUMCOILSAL = 1;
        Model.ZLEGARR[1].COILNAME = "Supply 1";
        Model.ZLEGARR[1].NUMSPLITROW = 1;
        Model.ZLEGARR[1].TAUSCHER1 = "P3012-10R";
        Model.ALEGARR[1].COILNAME = "Exhaust 1";
        Model.ALEGARR[1].NUMSPLITROW = 1;
        Src = TakePrintSource(Model, Model.FStartUp, "05.03.24", "14:07:09");
        // Both language sets are fixed here because the printout test searches the pages for the
        // words "page k of 11".
        Src.DrLang.applySet(3);
        Src.Lang.applySet(3);
    }
};

TPrintOptions AllSix()
{
    TPrintOptions o;
    o.WINTER = o.WINTEREFG = o.WINTEREP = o.SOMMER = o.SOMMEREP = o.SOMMERDRY = true;
    o.PRNAME = kPdfPrinterName;
    return o;
}

// Answers every question with yes, so that a printout runs through without a user.
auto Yes = [](const std::string &, const std::string &) { return true; };

}  // namespace

// Each slot builds its own printers, folder and project, so the tests share no state and can run
// singly.
class TestPrintPdf : public QObject {
    Q_OBJECT

private slots:
    void withoutPrintersOnlyThePdfEntryIsListedAndCurrent()
    {
        TQtPrinters none([] { return QStringList(); }, QString(), {});
        QCOMPARE(none.Names(), std::vector<std::string>{kPdfPrinterName});
        QCOMPARE(none.Current(), std::string(kPdfPrinterName));

        // The default is deliberately the second name: taking simply the first would fail here.
        TQtPrinters two([] { return QStringList{QStringLiteral("A"), QStringLiteral("B")}; }, QStringLiteral("B"), {});
        QCOMPARE(two.Current(), std::string("B"));
        // With printers but no default, the first printer is current, not the PDF entry.
        TQtPrinters noDefault([] { return QStringList{QStringLiteral("A"), QStringLiteral("B")}; }, QString(), {});
        QCOMPARE(noDefault.Current(), std::string("A"));
    }

    void printoutFollowsThePlanInOnePdf()
    {
        if (!test::HavePdfTools()) {
            QSKIP("poppler-utils not installed");
        }
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        TOneToOne fx;
        TQtPrinters printers([] { return QStringList(); }, QString(), [&] { return pdf.toStdString(); });
        const TPrintOutcome r = DOPRINTOUT(AllSix(), fx.Src, printers, ProgramPageRoutines(), Yes);
        QVERIFY2(!r.Failed, r.Error.c_str());
        QVERIFY(r.Printed);

        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(4), QByteArray("%PDF"));
        QStringList expected;
        // A4 in points: pages 1 to 5 are landscape, 6 to 11 portrait.
        for (int k = 1; k <= 11; ++k) {
            expected << (k <= 5 ? QStringLiteral("842 x 595") : QStringLiteral("595 x 842"));
        }
        QCOMPARE(PageSizes(pdf, 11), expected);
        // PageSizes asks for pages 1 to 11 only, so a surplus twelfth page would show up just in
        // this count.
        QCOMPARE(test::PdfPageCount(pdf), 11);
        for (int k = 1; k <= 11; ++k) {
            const QString text = test::PdfPageText(pdf, k);
            // The total must read 11 on page 1 as well as on the last, which a running count would
            // not give.
            QVERIFY2(text.contains(QStringLiteral("page %1 of 11").arg(k)), qPrintable(text));
        }
    }

    void failuresLeaveNoFileAndKeepAnOlderOne()
    {
        QTemporaryDir dir;
        TOneToOne fx;
        TPrintOptions o;
        o.WINTER = o.SUBW = true;
        o.PRNAME = kPdfPrinterName;

        // A folder that does not exist: one message naming the file, no file.
        const QString missing = dir.filePath(QStringLiteral("nowhere/out.pdf"));
        TQtPrinters p1([] { return QStringList(); }, QString(), [&] { return missing.toStdString(); });
        TPrintOutcome r = DOPRINTOUT(o, fx.Src, p1, ProgramPageRoutines(), Yes);
        QVERIFY(r.Failed);
        QVERIFY(QString::fromStdString(r.Error).contains(missing));
        QVERIFY(!QFile::exists(missing));

        // A printout failing halfway keeps the older file as it was.
        const QString older = dir.filePath(QStringLiteral("older.pdf"));
        {
            // The inner block closes the file, so "old" is on disk before the printout starts.
            QFile f(older);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        TPageRoutines failing = ProgramPageRoutines();
        // Only this page routine is replaced. It draws first and throws afterwards, so the failure
        // comes when output has already begun, and DOPRINTOUT must turn the exception into a
        // failed outcome.
        failing.DOPRINTDATA11 = [](TCanvas &c, const TPrintSource &, const TPageCall &) {
            c.TextOut(0, 0, "half");
            throw TPrintError("cannot write \"older.pdf\"");
        };
        TQtPrinters p2([] { return QStringList(); }, QString(), [&] { return older.toStdString(); });
        r = DOPRINTOUT(o, fx.Src, p2, failing, Yes);
        QVERIFY(r.Failed);
        QFile f(older);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));

        // Cancelling the file name prints nothing and reports nothing.
        TQtPrinters p3([] { return QStringList(); }, QString(), [] { return std::string(); });
        r = DOPRINTOUT(o, fx.Src, p3, ProgramPageRoutines(), Yes);
        // Neither flag set is a third outcome beside printed and failed; r still held the failure
        // of the run before.
        QVERIFY(!r.Failed && !r.Printed);
    }

    void clockTextsUseTheLocaleWithoutZone()
    {
        const QDateTime at(QDate(2024, 3, 5), QTime(14, 7, 9));
        const TPrintClock de = PrintClockTexts(QLocale(QLocale::German, QLocale::Germany), at);
        QCOMPARE(de.Date + " at " + de.Time, std::string("05.03.24 at 14:07:09"));
        const TPrintClock en = PrintClockTexts(QLocale(QLocale::English, QLocale::UnitedStates), at);
        // "2:07:09 PM" passes because it has no "14"; a 24-hour "14:07:09" has it without
        // "2:07:09" and fails.
        QVERIFY(en.Time.find("14") == std::string::npos || en.Time.find("2:07:09") != std::string::npos);
        // A zone after the time would break this ending. Comparing only the end leaves open which
        // kind of space stands before PM.
        QVERIFY(QString::fromStdString(en.Time).endsWith(QStringLiteral("PM")));
    }
};

QTEST_MAIN(TestPrintPdf)
#include "printpdf_test.moc"
