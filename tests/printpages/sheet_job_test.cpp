// A calculated reference project printed with every calculated case through
// the whole job to one PDF, read back with poppler's tools: schematics first
// in landscape, then the sheets in portrait, every page numbered k of N.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "print/logic/print_source.h"
#include "print/logic/printjob.h"
#include "print/printtargets.h"
#include "tests/e2e/headless_run.h"
#include "tests/printpages/offered_options.h"
#include "tests/ui/pdf_tools.h"
#include "ui/logic/printcommands.h"

using namespace tw;

class TestSheetJob : public QObject {
    Q_OBJECT

private slots:
    // Each file name becomes both the row's name and its data, so a failing run names its project.
    void referenceProjectPrintsItsPlan_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *f : {"REF_1X1_WATER.KVS", "REF_2X2_FEED.KVS"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    void referenceProjectPrintsItsPlan()
    {
        if (!test::HavePdfTools())
            QSKIP("poppler-utils not installed");
        QFETCH(QString, file);
        reference::THeadlessRun run;
        std::string error;
        QVERIFY2(run.Open(std::string(TARNWELL_TEST_DATA) + "/" + file.toStdString(), &error), error.c_str());
        run.Calculate();
        const TModel &m = run.M;
        TPrintSource src = TakePrintSource(m, m.FStartUp, "17.12.26", "10:00:00");
        // The checks below search for the English words "page k of N" and "project", so both
        // language tables are switched to 3 before printing.
        src.Lang.applySet(3);
        src.DrLang.applySet(3);

        const TPrintOptions o = test::OfferedOptions(m);
        const TPrintPlan plan = PLANPRINTOUT(m, o);
        int schematics = 0;
        // Landscape() counts as 0 or 1, so the sum is the number of landscape calls in the plan.
        for (const TPageCall &c : plan.Calls)
            schematics += c.Landscape();
        // Both kinds must be planned, or the orientation check would cover only one: 5 calls with
        // 2 landscape pass, 2 of 2 or 0 of 5 fail.
        QVERIFY2(plan.Calls.size() > static_cast<std::size_t>(schematics) && schematics > 0, qPrintable(file));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("printout.pdf"));
        TQtPrinters printers([] { return QStringList(); }, QString(), [&] { return pdf.toStdString(); });
        const TPrintOutcome r = DOPRINTOUT(o, src, printers, ProgramPageRoutines(), [](auto &, auto &) { return true; });
        QVERIFY2(!r.Failed && r.Printed, r.Error.c_str());

        // Continuation pages may add to the plan's count, never take from it.
        const int pages = test::PdfPageCount(pdf);
        QVERIFY2(pages >= plan.MAXSEITE, qPrintable(QStringLiteral("%1 < %2").arg(pages).arg(plan.MAXSEITE)));
        // Without the page range pdfinfo gives one unnumbered "Page size" line, which the pattern
        // below would not match.
        const QString info = test::RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                             QString::number(pages), pdf});
        const QRegularExpression sizeLine(QStringLiteral("Page\\s+(\\d+) size:\\s+([\\d.]+) x ([\\d.]+)"));
        int sized = 0;
        for (auto it = sizeLine.globalMatch(info); it.hasNext();) {
            const auto match = it.next();
            const int k = match.captured(1).toInt();
            const bool landscape = match.captured(2).toDouble() > match.captured(3).toDouble();
            // Each schematic must fill exactly one page: with 2 of them, pages 1 and 2 are wider
            // than high and page 3 onwards is not.
            QCOMPARE(landscape, k <= schematics);
            ++sized;
        }
        // If no size line matched, the loop above would pass without checking anything.
        QCOMPARE(sized, pages);
        for (int k = 1; k <= pages; ++k) {
            const QString text = test::PdfPageText(pdf, k);
            // N is the page count of the finished PDF, so a total that left out continuation pages
            // fails here.
            QVERIFY2(text.contains(QStringLiteral("page %1 of %2").arg(k).arg(pages)), qPrintable(file + QString::number(k)));
            if (k > schematics && text.contains(QStringLiteral("project"))) {
                QVERIFY(text.contains(QStringLiteral("[1] ")));
            }
        }
        // The temporary folder is deleted when the row ends, so a copy to keep has to be made
        // here; a row that failed earlier leaves none.
        const QString keep = qEnvironmentVariable("TARNWELL_KEEP_PDF");
        if (!keep.isEmpty())
            QFile::copy(pdf, keep + QLatin1Char('/') + file + QStringLiteral(".pdf"));
    }
};

QTEST_MAIN(TestSheetJob)
#include "sheet_job_test.moc"
