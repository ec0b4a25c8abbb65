// The data sheets of the calculated reference projects printed to PDF and
// read back with pdftotext: one A4 page per sheet, every page numbered, and
// each sheet's rows carrying the values of its records.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <set>

#include "print/logic/coil_sheet.h"
#include "print/logic/printjob.h"
#include "print/logic/system_sheet.h"
#include "pdf_tools.h"
#include "print/printtargets.h"
#include "system/zlonly.h"
#include "tests/e2e/headless_run.h"
#include "tests/e2e/reference_projects.h"

using namespace tw;

namespace {

// A calculated reference project and its print source.
struct TProject {
    std::unique_ptr<reference::THeadlessRun> Run = std::make_unique<reference::THeadlessRun>();
    TPrintSource Src;

    explicit TProject(const char *file, bool coldSupplyOnly = false)
    {
        std::string error;
        QVERIFY2(Run->Open(reference::ReferencePath(file), &error), error.c_str());
        Run->Calculate();
        TModel &m = Run->M;
        if (coldSupplyOnly) {
            // The run calculates it only when the cold feed falls short.
            for (int n = 1; n <= m.NUMCOILSZL; ++n)
                if (m.SZLEGARR[n].SUSEADDPWR > 0)
                    m.SZLEGARR[n].STRGTTEMP = 20;
            m.BERECHNUNGSTOP = false;
            BERECHNENKVSYSTEMSOMMEREPZLONLY(m);
            m.BERECHNUNGSTOP = true;
        }
        Src = TakePrintSource(m, m.FStartUp, "05.03.24", "14:07:09");
        Src.DrLang.applySet(3);
        Src.Lang.applySet(3);
        Src.DEZITRENN = ",";
    }

    // Prints to `pdf`; false when the printout failed.
    bool Print(const TPrintOptions &options, const QString &pdf)
    {
        TQtPrinters printers([] { return QStringList(); }, QString(), [&] { return pdf.toStdString(); });
        const TPrintOutcome r = DOPRINTOUT(options, Src, printers, ProgramPageRoutines(),
                                           [](const std::string &, const std::string &) { return true; });
        return !r.Failed && r.Printed;
    }
};

// Sheets only, no schematics.
TPrintOptions SheetsOnly()
{
    TPrintOptions o;
    o.SUBW = o.SUBWEP = o.SUBS = o.SUBSEP = o.SUBSOMMERDRY = true;
    o.PRNAME = kPdfPrinterName;
    o.MITPREIS = true;
    o.MITMINMEDIA = true;
    return o;
}

// The layout line of a row: its label, then every non-empty cell in order.
QString RowPattern(const TSheetRow &row)
{
    QString pattern = QRegularExpression::escape(QString::fromStdString(row.Label));
    for (const TCellGroup *g : {&row.Left, &row.Right}) {
        for (const TCell *c : {&g->Sections[0], &g->Sections[1], &g->Sections[2], &g->Total})
            if (!c->Text.empty())
                pattern += QStringLiteral(".*\\s") + QRegularExpression::escape(QString::fromStdString(c->Text));
    }
    return pattern;
}

// Every value row with a total appears on the page as one line, cells in order.
void ExpectRows(const QString &page, const TSheetRows &rows, const QStringList &labels)
{
    for (const TSheetRow &row : rows) {
        if (!labels.contains(QString::fromStdString(row.Label)))
            continue;
        const QRegularExpression re(QStringLiteral("(^|\\n)\\s*") + RowPattern(row) + QStringLiteral("\\s*(\\n|$)"));
        QVERIFY2(re.match(page).hasMatch(), qPrintable(RowPattern(row) + QStringLiteral("\n") + page));
    }
}

const QStringList kCheckedRows = {
    QStringLiteral("nominal volume flow"), QStringLiteral("volume flow entering"), QStringLiteral("power"),
    QStringLiteral("entering"),       QStringLiteral("leaving"),            QStringLiteral("pressure drop"),
    QStringLiteral("additional power"), QStringLiteral("exchanger surface"), QStringLiteral("frame width (B)"),
};

}  // namespace

class TestSheetsPdf : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Prints and checks every page: its number and the rows of its sheet.
    // The sheets listed in CONTINUED (from 0) take two pages, their rows on
    // the first.
    void CheckPrintout(TProject &p, const TPrintOptions &o, const QString &name,
                       const std::vector<std::function<TSheetRows()>> &sheets, const std::set<int> &CONTINUED = {})
    {
        const QString pdf = dir_.filePath(name);
        QVERIFY(p.Print(o, pdf));
        const int pages = static_cast<int>(sheets.size() + CONTINUED.size());
        QCOMPARE(test::PdfPageCount(pdf), pages);
        for (int k = 1; k <= pages; ++k)
            QVERIFY2(test::PdfPageText(pdf, k, true).contains(QStringLiteral("page %1 of %2").arg(k).arg(pages)),
                     qPrintable(test::PdfPageText(pdf, k, true)));
        int page = 1;
        for (int n = 0; n < static_cast<int>(sheets.size()); ++n) {
            ExpectRows(test::PdfPageText(pdf, page, true), sheets[static_cast<std::size_t>(n)](), kCheckedRows);
            page += CONTINUED.count(n) ? 2 : 1;
        }
        if (!qEnvironmentVariableIsEmpty("TARNWELL_KEEP_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("TARNWELL_KEEP_PDF") + QStringLiteral("/") + name);
    }

private slots:
    void initTestCase()
    {
        if (!test::HavePdfTools())
            QSKIP("poppler-utils not installed");
        QVERIFY(dir_.isValid());
    }

    void oneToOneSheetsOfTheWaterProject()
    {
        TProject p("REF_1X1_WATER.KVS");
        TPrintOptions o = SheetsOnly();
        o.WINTER = o.SOMMER = true;
        std::vector<std::function<TSheetRows()>> sheets;
        for (int modus : {1, 3})
            sheets.push_back([&p, modus] {
                return SystemSheetRows(*SelectSystemSheet(p.Run->M, modus), true, p.Src.Window, p.Src.DrLang,
                                       p.Src.DEZITRENN);
            });
        CheckPrintout(p, o, QStringLiteral("one_to_one.pdf"), sheets);
    }

    void perCoilAndSupplyOnlySheetsOfTheFeedProject()
    {
        TProject p("REF_2X2_FEED.KVS", true);
        TPrintOptions o = SheetsOnly();
        o.WINTER = o.WINTEREP = o.SOMMER = o.SOMMEREP = o.SOMMERDRY = o.SEPZLONLY = o.WEPZLONLY = true;
        const TModel &m = p.Run->M;
        std::vector<std::function<TSheetRows()>> sheets;
        for (int modus : {2, 4, 6})
            for (const char *side : {"ZL", "AL"})
                for (int n = 1; n <= 2; ++n)
                    sheets.push_back([&p, &m, modus, side, n] {
                        return CoilSheetRows(*SelectCoilSheet(m, modus, n, side), true, p.Src.Window, p.Src.DrLang,
                                             p.Src.DEZITRENN);
                    });
        for (const TSupplyOnlyVariant *v : {&kColdFeedSupplyOnly, &kHeatFeedSupplyOnly})
            for (int n = 1; n <= m.NUMCOILSZL; ++n)
                if (!(m.*v->List)[n].TAUSCHER1.empty())
                    sheets.push_back([&p, &m, v, n] {
                        return SupplyOnlySheetRows(*SelectSupplyOnlySheet(m, *v, n), p.Src.Window, p.Src.DrLang,
                                                   p.Src.DEZITRENN);
                    });
        QCOMPARE(sheets.size(), std::size_t{14});
        // Supply coil 2's medium pressure drop lies above its limit of 50 kPa
        // in the winter and summer cases and their feed cases, and supply
        // coil 1's in the supply-only heat feed: the line that says so, two
        // lines long there, takes those full sheets on to a second page.
        CheckPrintout(p, o, QStringLiteral("feed.pdf"), sheets, {1, 5, 13});
    }

    void perCoilSheetsOfTheUnequalProject()
    {
        TProject p("REF_4X2_UNEQUAL.KVS");
        TPrintOptions o = SheetsOnly();
        o.WINTER = o.SOMMER = true;
        o.MITMINMEDIA = false;
        const TModel &m = p.Run->M;
        std::vector<std::function<TSheetRows()>> sheets;
        for (int modus : {1, 3})
            for (const char *side : {"ZL", "AL"})
                for (int n = 1; n <= (side[0] == 'Z' ? m.NUMCOILSZL : m.NUMCOILSAL); ++n)
                    sheets.push_back([&p, &m, modus, side, n] {
                        return CoilSheetRows(*SelectCoilSheet(m, modus, n, side), false, p.Src.Window,
                                             p.Src.DrLang, p.Src.DEZITRENN);
                    });
        CheckPrintout(p, o, QStringLiteral("unequal.pdf"), sheets);
    }
};

QTEST_MAIN(TestSheetsPdf)
#include "sheetspdf_test.moc"
