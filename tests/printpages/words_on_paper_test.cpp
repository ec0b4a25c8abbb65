// Every word of a printout lies on the printable part of its page. A project
// file is opened, every operating case calculated, and every case it has
// results for printed (schematics, sheets, supply-only sheets, the minimum
// flow row) in German, Italian and English to a PDF, whose word boxes
// pdftotext reads back. A word reaching into the margin, or cut at the page
// edge, is reported with its page and language.
//
// One data row per project: the reference projects of tests/data and, where
// the build names a folder of shared projects, those too; two designs also
// sized to an efficiency target (EN 308), as their users met them, where the
// deeper coils' medium pressure drops pass their limit. CTest runs the rows
// one by one (tests/printpages/CMakeLists.txt), so that they run side by side.
#include <QDir>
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

namespace {

// The PDF printout's margin (print/printtargets.h): 5 mm, in points.
constexpr double kMargin = 5.0 / 25.4 * 72.0;
// pdftotext's boxes are the glyphs' advance boxes; a word set right at the
// edge of the printable page may reach this far past it.
constexpr double kSlack = 0.5;

// Every calculated case, each with its schematic, the supply-only sheets and
// the minimum flow row.
TPrintOptions Everything(const TModel &m)
{
    TPrintOptions o = test::OfferedOptions(m);
    o.SUBW = false;
    o.MITMINMEDIA = true;
    return o;
}

// A word as pdftotext writes it into its HTML.
QString Unescaped(QString word)
{
    for (const auto &[entity, text] : {std::pair{"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"},
                                       {"&amp;", "&"}})
        word.replace(QLatin1String(entity), QLatin1String(text));
    return word;
}

// The words of a PDF that leave the printable part of their page, one line
// each: page, word and box.
QStringList WordsOffThePage(const QString &pdf)
{
    const QString html = test::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression pageRe(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression wordRe(
        QStringLiteral("<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">(.*)</word>"));
    QStringList off;
    int page = 0;
    double width = 0, height = 0;
    int words = 0;
    for (const QString &line : html.split(QLatin1Char('\n'))) {
        if (const auto p = pageRe.match(line); p.hasMatch()) {
            ++page;
            width = p.captured(1).toDouble();
            height = p.captured(2).toDouble();
            continue;
        }
        const auto w = wordRe.match(line);
        if (!w.hasMatch())
            continue;
        ++words;
        const double x0 = w.captured(1).toDouble(), y0 = w.captured(2).toDouble();
        const double x1 = w.captured(3).toDouble(), y1 = w.captured(4).toDouble();
        if (x0 < kMargin - kSlack || y0 < kMargin - kSlack || x1 > width - kMargin + kSlack ||
            y1 > height - kMargin + kSlack)
            off << QStringLiteral("page %1: \"%2\" at %3..%4 x %5..%6 (page %7 x %8)")
                       .arg(page)
                       .arg(Unescaped(w.captured(5)))
                       .arg(x0)
                       .arg(x1)
                       .arg(y0)
                       .arg(y1)
                       .arg(width)
                       .arg(height);
    }
    if (page == 0 || words == 0)
        off << QStringLiteral("no words read");
    return off;
}

}  // namespace

class TestWordsOnPaper : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        if (!test::HavePdfTools())
            QSKIP("poppler-utils not installed");
        QVERIFY(dir_.isValid());
    }

    void everyWordLiesOnThePrintablePage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");
        QStringList names;
        for (const QString &folder : {QStringLiteral(TARNWELL_TEST_DATA), QStringLiteral(TARNWELL_SHARED_PROJECTS)}) {
            if (folder.isEmpty())
                continue;
            const QDir dir(folder);
            for (const QString &name : dir.entryList({QStringLiteral("*.KVS")}, QDir::Files, QDir::Name)) {
                if (names.contains(name))
                    continue;
                names << name;
                QTest::newRow(qPrintable(name)) << dir.filePath(name) << QString();
            }
        }
        const QDir data(QStringLiteral(TARNWELL_TEST_DATA));
        for (const auto &[name, target] : {std::pair{"hospital-limit.KVS", "55"}, {"sizing-unrated-silent.KVS", "70"}})
            QTest::newRow(qPrintable(QStringLiteral("%1@%2").arg(name, target)))
                << data.filePath(QString::fromLatin1(name)) << QString::fromLatin1(target);
    }

    void everyWordLiesOnThePrintablePage()
    {
        QFETCH(QString, path);
        QFETCH(QString, target);
        reference::THeadlessRun run;
        std::string error;
        QVERIFY2(run.Open(path.toStdString(), &error), error.c_str());
        if (!target.isEmpty()) {
            run.M.FStartUp.CheckBox1 = true;
            run.M.FStartUp.RadioButton5 = false;  // EN 308
            run.M.FStartUp.RadioButton6 = true;
            run.M.FStartUp.Edit9 = target.toStdString();
        }
        run.Calculate();
        const TModel &m = run.M;
        const TPrintOptions o = Everything(m);
        if (!AnyCaseChosen(o))
            QSKIP("no case has results");

        QStringList off;
        for (int language : {1, 2, 3}) {
            TPrintSource src = TakePrintSource(m, m.FStartUp, "17.12.2026", "10:00:00");
            src.Lang.applySet(language);
            src.DrLang.applySet(language);
            const QString pdf = dir_.filePath(QFileInfo(path).completeBaseName() + target +
                                              QStringLiteral("-%1.pdf").arg(language));
            TQtPrinters printers([] { return QStringList(); }, QString(), [&] { return pdf.toStdString(); });
            const TPrintOutcome r =
                DOPRINTOUT(o, src, printers, ProgramPageRoutines(), [](auto &, auto &) { return true; });
            QVERIFY2(!r.Failed && r.Printed, r.Error.c_str());
            for (const QString &word : WordsOffThePage(pdf))
                off << QStringLiteral("language %1, %2").arg(language).arg(word);
            const QString keep = qEnvironmentVariable("TARNWELL_KEEP_PDF");
            if (!keep.isEmpty())
                QFile::copy(pdf, keep + QLatin1Char('/') + QFileInfo(pdf).fileName());
        }
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestWordsOnPaper)
#include "words_on_paper_test.moc"
