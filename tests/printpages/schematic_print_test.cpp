// The printed loop schematic drawn through Qt: colour probes on image pages,
// and the calculated reference projects printed to PDF and read back.
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/numtext.h"
#include "print/logic/canvas_recording.h"
#include "print/logic/print_source.h"
#include "print/logic/printjob.h"
#include "print/logic/schematic_page.h"
#include "print/logic/schematic_texts.h"
#include "print/printtargets.h"
#include "print/qtcanvas.h"
#include "tests/e2e/headless_run.h"
#include "tests/printlogic/texts_apart.h"
#include "tests/ui/pdf_tools.h"

using namespace tw;

namespace {

constexpr int DPI = 300;

TPrintSource Source(const TModel &m, int language = 3)
{
    TPrintSource src = TakePrintSource(m, m.FStartUp, "17.12.26", "10:00:00");
    src.Lang.applySet(language);
    src.DrLang.applySet(language);
    return src;
}

// A recording over another canvas's page and text metrics.
class TMetricsRecording : public TRecordingCanvas {
public:
    explicit TMetricsRecording(const TCanvas &metrics)
        : TRecordingCanvas(metrics.PageWidth(), metrics.PageHeight(), metrics.Resolution()), Metrics_(metrics)
    {
    }
    int32_t TextWidthIn(const TFont &font, std::string_view text) const override
    {
        return Metrics_.TextWidthIn(font, text);
    }
    int32_t TextHeightIn(const TFont &font, std::string_view text) const override
    {
        return Metrics_.TextHeightIn(font, text);
    }

private:
    const TCanvas &Metrics_;
};

// An A4 landscape page at 300 dpi with the schematic of one case.
QImage Page(const TModel &m, const char *code)
{
    const int w = qRound(297 / 25.4 * DPI), h = qRound(210 / 25.4 * DPI);
    QImage img(w, h, QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(DPI / 0.0254));
    img.setDotsPerMeterY(qRound(DPI / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    TQtCanvas canvas(&img, w, h, DPI, &p);
    TPageCall call;
    call.Routine = TPrintRoutine::Schematic;
    call.CURSCE = code;
    call.ACSEITE = call.MAXSEITE = 1;
    DOPRINTSCEMA(canvas, Source(m), call);
    return img;
}

// One data row per reference project with two cases or more to print (the
// water project's winter loop freezes: it prints summer alone).
void ReferenceRows()
{
    QTest::addColumn<QString>("file");
    for (const char *f : {"REF_1X1_WET.KVS", "REF_1X1_DRYSPLIT.KVS", "REF_2X2_FEED.KVS", "REF_4X2_UNEQUAL.KVS",
                          "REF_32X32.KVS"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

// One data row per reference project and per shared project (the valid
// projects that once were calculated badly).
void EveryProjectRow()
{
    QTest::addColumn<QString>("file");
    for (const char *f : {"REF_1X1_WATER.KVS", "REF_1X1_DRYSPLIT.KVS", "REF_1X1_WET.KVS", "REF_1X1_FROST.KVS",
                          "REF_1X1_FEED.KVS", "REF_2X2_FEED.KVS", "REF_4X2_UNEQUAL.KVS", "REF_32X32.KVS",
                          "slow-winter-unequal-air.KVS", "stuck-winter-few-circuits.KVS",
                          "coldfeed-impossible-kept.KVS", "coldfeed-silent.KVS", "heatfeed-open-balance.KVS",
                          "drying-open-balance.KVS", "rating-label-moves.KVS", "drying-powers-open.KVS",
                          "failed-rating-saved.KVS", "failed-winter-stale.KVS"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

// The reference project FILE read and calculated; false (with a warning) when it cannot be read.
bool OpenCalculated(reference::THeadlessRun &run, const QString &file)
{
    std::string error;
    if (!run.Open(std::string(TARNWELL_TEST_DATA) + "/" + file.toStdString(), &error)) {
        qWarning("%s", error.c_str());
        return false;
    }
    run.Calculate();
    return true;
}

// The supply (SUPPLY) or exhaust list of the case a schematic print code
// names.
const TCoilList &CaseList(const TModel &m, const std::string &code, bool SUPPLY = true)
{
    if (code == "WEP") return SUPPLY ? m.EPZLEGARR : m.EPALEGARR;
    if (code == "S") return SUPPLY ? m.SZLEGARR : m.SALEGARR;
    if (code == "SEP") return SUPPLY ? m.SEPZLEGARR : m.SEPALEGARR;
    if (code == "DRY") return SUPPLY ? m.SDRYZLEGARR : m.SDRYALEGARR;
    return SUPPLY ? m.ZLEGARR : m.ALEGARR;
}

}  // namespace

class TestSchematicPrint : public QObject {
    Q_OBJECT

private slots:
    void coloursOfTheCirclesAndFeedStubs()
    {
        TModel m;
        m.NUMCOILSZL = 2;
        m.NUMCOILSAL = 1;
        m.ZLEGARR[1].NUMSPLITROW = m.ZLEGARR[2].NUMSPLITROW = m.ALEGARR[1].NUMSPLITROW = 1;
        m.ZLEGARR[1].USEADDPWR = 1;   // heat feed
        m.ZLEGARR[2].SUSEADDPWR = 1;  // cold feed only

        // Where the probes go, from the page's own metrics.
        const int w = qRound(297 / 25.4 * DPI), h = qRound(210 / 25.4 * DPI);
        QImage metrics(1, 1, QImage::Format_RGB32);
        metrics.setDotsPerMeterX(qRound(DPI / 0.0254));
        metrics.setDotsPerMeterY(qRound(DPI / 0.0254));
        TQtCanvas measure(&metrics, w, h, DPI);
        measure.Font.Size = 8;
        const int32_t th = measure.TextHeight("Bg");
        const TSchematicFrame f = SchematicFrame(w, h);
        const TSchematicBox b = SchematicBoxSize(f, 2, th);
        const int32_t sw = SchematicTrunc(f.cx - (f.MAXBREIT - b.W) * 0.25);
        const int32_t x = SchematicTrunc(sw - 0.3 * b.s - b.s);
        auto stubY = [&](int n) {
            const int32_t yW = SchematicTrunc(SupplyStack(f, b, n, 2, th, 1, 0).POSY + b.H - 1.5 * b.s);
            return SchematicTrunc(yW - 2.0 * b.s);
        };
        const QPoint upper(SchematicTrunc(f.cx + f.T / 4.0), SchematicTrunc(f.cy - f.T));
        const QPoint lower(SchematicTrunc(f.cx + f.T / 4.0), SchematicTrunc(f.cy + f.T));
        const QRgb white = qRgb(255, 255, 255);
        auto rgb = [](TColor c) { return qRgb(c.R, c.G, c.B); };

        // Which coil's feed stub the case draws (coil 1 heat feed, coil 2 cold feed).
        struct Case {
            const char *code;
            bool stub1, stub2;
        };
        const Case cases[] = {
            {"W", false, false}, {"WEP", true, false}, {"S", false, false}, {"SEP", false, true}, {"DRY", false, false},
        };
        for (const Case &c : cases) {
            const TSchematicMode mode = *SchematicCaseFromCode(c.code);
            const QImage img = Page(m, c.code);
            QCOMPARE(img.pixel(upper), rgb(SchematicStyle(mode, TSchematicPart::UpperCircle).Fill));
            QCOMPARE(img.pixel(lower), rgb(SchematicStyle(mode, TSchematicPart::LowerCircle).Fill));
            const QRgb stub = rgb(SchematicStyle(mode, TSchematicPart::FeedStub).Pen);
            QCOMPARE(img.pixel(x, stubY(1)), c.stub1 ? stub : white);
            QCOMPARE(img.pixel(x, stubY(2)), c.stub2 ? stub : white);
        }
    }

    void aSchematicThatCannotBeginPrintsNothing()
    {
        TModel m;
        m.NUMCOILSZL = m.NUMCOILSAL = 1;
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("nowhere/W.pdf"));
        TQtPrinters printers([] { return QStringList(); }, QString(), [&] { return missing.toStdString(); });
        const TPrintOutcome r = PRINTSCHEMATIC("W", kPdfPrinterName, Source(m), printers, ProgramPageRoutines());
        QVERIFY(r.Failed && !r.Printed);
        QVERIFY(QString::fromStdString(r.Error).contains(missing));
        QVERIFY(!QFile::exists(missing));
    }

    void referenceProjectsPrintEveryCalculatedCase_data()
    {
        ReferenceRows();
    }

    void referenceProjectsPrintEveryCalculatedCase()
    {
        if (!test::HavePdfTools())
            QSKIP("poppler-utils not installed");
        QFETCH(QString, file);
        reference::THeadlessRun run;
        QVERIFY(OpenCalculated(run, file));
        const TModel &m = run.M;
        const TPrintSource src = Source(m);

        QTemporaryDir dir;
        int printed = 0;
        for (const std::string code : {"W", "WEP", "S", "SEP", "DRY"}) {
            if (CaseList(m, code)[1].TAUSCHER1.empty())
                continue;
            ++printed;
            const QString pdf = dir.filePath(QString::fromStdString(code) + QStringLiteral(".pdf"));
            TQtPrinters printers([] { return QStringList(); }, QString(), [&] { return pdf.toStdString(); });
            const TPrintOutcome r = PRINTSCHEMATIC(code, kPdfPrinterName, src, printers, ProgramPageRoutines());
            QVERIFY2(!r.Failed && r.Printed, r.Error.c_str());
            const int pages = test::PdfPageCount(pdf);
            QVERIFY(pages >= 1);
            if (m.NUMCOILSZL <= 4 && m.NUMCOILSAL <= 4)
                QCOMPARE(pages, 1);
            const QString text = test::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
            const QString where = file + QLatin1Char(' ') + QString::fromStdString(code);

            for (int p = 1; p <= pages; ++p)
                QVERIFY2(text.contains(QStringLiteral("page %1 of %2").arg(p).arg(pages)), qPrintable(where));
            int coils = 0, results = 0, divided = 0;
            for (int i = 1; i <= m.NUMCOILSZL + m.NUMCOILSAL; ++i) {
                const bool supply = i <= m.NUMCOILSZL;
                const TEingabeDaten &rec = CaseList(m, code, supply)[supply ? i : i - m.NUMCOILSZL];
                QVERIFY2(text.contains(QString::fromStdString(rec.COILNAME)), qPrintable(where + ": " + QString::fromStdString(rec.COILNAME)));
                ++coils;
                results += SchematicSections(rec).Last() > 0;
                // Divided at its drying cooler where the drying case computed it so.
                divided += supply && SchematicSupplyParts(rec, CaseList(m, code)[i], *SchematicCaseFromCode(code))
                                         .Divided();
            }
            QCOMPARE(divided, file == QStringLiteral("REF_1X1_DRYSPLIT.KVS") && code == "DRY" ? 1 : 0);
            // A coil divided at its drying cooler names its parts.
            for (const char *part : {"pre-cooler", "drying cooler", "reheater"})
                QCOMPARE(text.count(QLatin1String(part)), divided);
            QCOMPARE(results, coils);  // every coil of a calculated case has results
            QCOMPARE(text.count(QStringLiteral(" m³/h")), coils);
            QCOMPARE(text.count(QStringLiteral("air in ")), coils);
            QCOMPARE(text.count(QStringLiteral("air out ")), coils);
            QCOMPARE(text.count(QStringLiteral(" l/h")), coils + pages);  // each coil's flow and the supply total on each page
            // Air in and out, medium in and out, the air each part of a
            // divided coil leaves.
            QCOMPARE(text.count(QStringLiteral(" °C")), 2 * coils + 2 * coils + 3 * divided);

            // The winter page names the heat-recovery class with its basis.
            const QString hclass = QStringLiteral("class EN 13053:2019 ") + QString::fromStdString(m.FStartUp.LbHClass);
            QCOMPARE(text.count(hclass) > 0, code == "W" && !m.FStartUp.LbHClass.empty());
            if (code == "W" || code == "S") {
                QCOMPARE(text.count(QStringLiteral("efficiency")) - text.count(QStringLiteral("reduced efficiency")),
                         pages);
                const std::string &value = code == "W" ? m.FStartUp.WWinter : m.FStartUp.WSommer;
                QVERIFY2(!value.empty() && text.contains(QString::fromStdString(value)), qPrintable(where));
            } else {
                QVERIFY2(!text.contains(QStringLiteral("efficiency")), qPrintable(where));
            }
        }
        QVERIFY2(printed >= 2, qPrintable(file));
    }

    // With the print font's real metrics on an A4 landscape page at 600 dpi:
    // in every language and case no text of a reference or shared project's
    // schematic lies over another text, a coil or a pipe, and a side that
    // needs it continues on more pages.
    void referenceSchematicsKeepEveryTextApart_data()
    {
        EveryProjectRow();
    }

    void referenceSchematicsKeepEveryTextApart()
    {
        QFETCH(QString, file);
        reference::THeadlessRun run;
        QVERIFY(OpenCalculated(run, file));
        const TModel &m = run.M;
        constexpr int dpi = 600;
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(dpi / 0.0254));
        device.setDotsPerMeterY(qRound(dpi / 0.0254));
        const TQtCanvas metrics(&device, qRound(287 / 25.4 * dpi), qRound(200 / 25.4 * dpi), dpi);
        QStringList faults;
        for (const int language : {1, 2, 3}) {
            const TPrintSource src = Source(m, language);
            for (const std::string code : {"W", "WEP", "S", "SEP", "DRY"}) {
                if (CaseList(m, code)[1].TAUSCHER1.empty())
                    continue;
                TMetricsRecording page(metrics);
                TPageCall call;
                call.Routine = TPrintRoutine::Schematic;
                call.CURSCE = code;
                call.ACSEITE = call.MAXSEITE = 1;
                DOPRINTSCEMA(page, src, call);
                const std::string where = file.toStdString() + " " + code + " language " + std::to_string(language);
                for (const std::string &fault : TextsOverlapping(page))
                    faults << QString::fromStdString(where + " " + fault);
                for (const std::string &fault : LinesOverBoxes(page))
                    faults << QString::fromStdString(where + " " + fault);
                if (m.NUMCOILSZL == 32)
                    QVERIFY2(page.Pages() > 1, where.c_str());
                else if (file.startsWith(QStringLiteral("REF_")))
                    QCOMPARE(page.Pages(), 1);
                // For looking at: the printed PDF of each case and language.
                const QString keep = qEnvironmentVariable("TARNWELL_KEEP_PDF");
                if (!keep.isEmpty()) {
                    const QString pdf = keep + QStringLiteral("/%1_%2_%3.pdf").arg(file, QString::fromStdString(code)).arg(language);
                    TQtPrinters printers([] { return QStringList(); }, QString(), [&] { return pdf.toStdString(); });
                    QVERIFY(!PRINTSCHEMATIC(code, kPdfPrinterName, src, printers, ProgramPageRoutines()).Failed);
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" faults:\n") +
                                              faults.mid(0, 30).join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestSchematicPrint)
#include "schematic_print_test.moc"
