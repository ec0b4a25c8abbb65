/*
 * Carries printouts through Qt to a PDF file or an installed printer, and keeps the printer
 * selection that decides between them. A target is used in order: Metrics to measure, then
 * BeginJob, drawing on Canvas and EndJob for each job, and at last Finish or Abort. The PDF target
 * keeps one painter open across its jobs, while the printer target begins and ends one for each
 * job. Failures of either target leave as TPrintError.
 */
#include "print/printtargets.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include "print/qtcanvas.h"

namespace tw {
namespace {

QPageLayout::Orientation ToQt(TPageOrientation o)
{
    return o == TPageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The printable page of a layout in device pixels.
QRect PaintRect(QPageLayout layout, TPageOrientation o, int dpi)
{
    // The layout is a by-value copy, so measuring another orientation leaves the device's own page
    // setting alone.
    layout.setOrientation(ToQt(o));
    return layout.paintRectPixels(dpi);
}

class TPdfTarget : public TPrintTarget {
public:
    explicit TPdfTarget(const std::string &path) : Path(path), File(QString::fromStdString(path))
    {
        // The writer below streams into this file, so it has to be open first. A missing folder or
        // permission shows up here, before anything is drawn.
        if (!File.open(QIODevice::WriteOnly)) {
            Fail();
        }
        Writer = std::make_unique<QPdfWriter>(&File);
        Writer->setResolution(600);
        Writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
        Writer->setCreator(QStringLiteral("Tarnwell"));
    }
    ~TPdfTarget() override
    {
        // Reached with an active painter when a printout was dropped halfway. Without a commit
        // QSaveFile discards what was written, so an older file survives.
        if (Painter.isActive()) {
            Painter.end();
        }
    }

    const TCanvas &Metrics(TPageOrientation o) override
    {
        const QRect r = PaintRect(Writer->pageLayout(), o, Writer->resolution());
        // Has no painter, as it serves for measuring. The next Metrics call replaces it, which
        // ends the life of the returned reference.
        Measure = std::make_unique<TQtCanvas>(Writer.get(), r.width(), r.height(), Writer->resolution());
        return *Measure;
    }

    void BeginJob(TPageOrientation o) override
    {
        // Must precede begin or newPage: QPdfWriter applies an orientation to the page started
        // next, not to the current one.
        if (!Writer->setPageOrientation(ToQt(o))) {
            Fail();
        }
        // The first job's begin opens page 1 by itself; a later job finds the painter active and
        // asks for a new page, so the jobs follow one another in one file without a blank page
        // between.
        if (!Painter.isActive()) {
            if (!Painter.begin(Writer.get())) {
                Fail();
            }
        } else if (!Writer->newPage()) {
            Fail();
        }
        const QRect r = Writer->pageLayout().paintRectPixels(Writer->resolution());
        Page = std::make_unique<TQtCanvas>(Writer.get(), r.width(), r.height(), Writer->resolution(), &Painter,
                                           [this] {
                                               if (!Writer->newPage()) {
                                                   Fail();
                                               }
                                           });
    }
    TCanvas &Canvas() override { return *Page; }
    void EndJob() override {}
    void Finish() override
    {
        // The painter ends first, because that writes the end of the PDF into the file. Only then
        // may commit put the file in place under its final name.
        if (Painter.isActive() && !Painter.end()) {
            Fail();
        }
        if (File.error() != QFileDevice::NoError || !File.commit()) {
            Fail();
        }
    }
    void Abort() override
    {
        if (Painter.isActive()) {
            Painter.end();
        }
        // Discards the temporary file. The painter is ended before it, while its device can still
        // write.
        File.cancelWriting();
    }

private:
    // The file's own error text: a missing folder, a full disk, no permission.
    [[noreturn]] void Fail()
    {
        // The reason stays empty when the file reports no error, for instance when the painter
        // could not begin.
        const QString why = File.error() != QFileDevice::NoError ? File.errorString() : QString();
        throw TPrintError(Path, why.toStdString());
    }

    // Declaration order matters: members are destroyed from last to first, so canvases and painter
    // go before the writer, and the writer before the file it writes to.
    std::string Path;
    QSaveFile File;
    std::unique_ptr<QPdfWriter> Writer;
    QPainter Painter;
    std::unique_ptr<TQtCanvas> Measure, Page;
};

class TPrinterTarget : public TPrintTarget {
public:
    explicit TPrinterTarget(const std::string &name) : Name(name), Printer(QPrinter::HighResolution)
    {
        Printer.setPrinterName(QString::fromStdString(name));
        // Qt can keep its previous printer when given a name it doesn't know, so the name is read
        // back; otherwise the job could land on another printer.
        if (!Printer.isValid() || Printer.printerName() != QString::fromStdString(name)) {
            Fail();
        }
    }
    ~TPrinterTarget() override
    {
        if (Painter.isActive()) {
            Painter.end();
        }
    }

    const TCanvas &Metrics(TPageOrientation o) override
    {
        const QRect r = PaintRect(Printer.pageLayout(), o, Printer.resolution());
        Measure = std::make_unique<TQtCanvas>(&Printer, r.width(), r.height(), Printer.resolution());
        return *Measure;
    }
    void BeginJob(TPageOrientation o) override
    {
        Printer.setPageOrientation(ToQt(o));
        // Fails if the painter is still active, so each job needs its EndJob before the next
        // BeginJob.
        if (!Painter.begin(&Printer) || Printer.printerState() == QPrinter::Error) {
            Fail();
        }
        const QRect r = Printer.pageLayout().paintRectPixels(Printer.resolution());
        Page = std::make_unique<TQtCanvas>(&Printer, r.width(), r.height(), Printer.resolution(), &Painter, [this] {
            if (!Printer.newPage() || Printer.printerState() == QPrinter::Error) {
                Fail();
            }
        });
    }
    TCanvas &Canvas() override { return *Page; }
    void EndJob() override
    {
        // Ending the painter closes this job's document, so earlier jobs are already handed over
        // when a later one fails.
        if (!Painter.end() || Printer.printerState() == QPrinter::Error) {
            Fail();
        }
    }
    void Finish() override {}
    void Abort() override
    {
        if (Painter.isActive()) {
            // Abort has to come before end, which would otherwise complete the document normally.
            // Jobs already ended are not called back.
            Printer.abort();
            Painter.end();
        }
    }

private:
    [[noreturn]] void Fail() { throw TPrintError(Name); }

    std::string Name;
    QPrinter Printer;
    QPainter Painter;
    std::unique_ptr<TQtCanvas> Measure, Page;
};

}  // namespace

std::unique_ptr<TPrintTarget> OpenPdfTarget(const std::string &path) { return std::make_unique<TPdfTarget>(path); }

std::unique_ptr<TPrintTarget> OpenPrinterTarget(const std::string &name)
{
    return std::make_unique<TPrinterTarget>(name);
}

TQtPrinters::TQtPrinters(TNameSource installed, QString defaultName, TPathSource pdfPath)
    : PdfPath(std::move(pdfPath)), Installed(std::move(installed))
{
    // Asks the member, since the parameter was moved from. A default that isn't in the list gives
    // way to the first name, and an empty list to the PDF entry.
    const QStringList names = Installed();
    if (!defaultName.isEmpty() && names.contains(defaultName)) {
        CurrentName = defaultName.toStdString();
    } else if (!names.isEmpty()) {
        CurrentName = names.front().toStdString();
    } else {
        CurrentName = kPdfPrinterName;
    }
}

std::unique_ptr<TQtPrinters> TQtPrinters::Platform(TPathSource pdfPath)
{
    // The list is queried anew on each call, so printers added or removed later are noticed; the
    // default name is read once, here.
    return std::make_unique<TQtPrinters>([] { return QPrinterInfo::availablePrinterNames(); },
                                         QPrinterInfo::defaultPrinterName(), std::move(pdfPath));
}

std::vector<std::string> TQtPrinters::Names()
{
    std::vector<std::string> out;
    for (const QString &n : Installed()) {
        out.push_back(n.toStdString());
    }
    if (out.empty()) {
        out.push_back(kPdfPrinterName);
    }
    return out;
}

std::string TQtPrinters::Current()
{
    // With every printer gone, the PDF entry takes over.
    if (Installed().isEmpty()) {
        CurrentName = kPdfPrinterName;
    }
    return CurrentName;
}

// The name is taken unchecked; with printers installed, an unknown one surfaces as TPrintError
// from OpenTarget.
void TQtPrinters::Select(const std::string &name) { CurrentName = name; }

std::unique_ptr<TPrintTarget> TQtPrinters::OpenTarget()
{
    // Current() runs first because it may switch CurrentName to the PDF entry. The second test
    // lets an installed printer that happens to be named "PDF" be used as a printer.
    if (Current() == kPdfPrinterName && Installed().isEmpty()) {
        const std::string path = PdfPath ? PdfPath() : std::string();
        // No path source or an empty path means the user cancelled: the caller gets nullptr, not
        // an exception.
        if (path.empty()) {
            return nullptr;
        }
        return OpenPdfTarget(path);
    }
    return OpenPrinterTarget(CurrentName);
}

TPrintClock PrintClockTexts(const QLocale &locale, const QDateTime &now)
{
    // Drop the zone field "t" (outside quoted literal text).
    QString timeFormat;
    bool quoted = false;
    // "HH:mm:ss t" becomes "HH:mm:ss " and loses its trailing blank in trimmed() below. A quote
    // flips the state, so a "t" inside literal text is kept, and a doubled quote leaves the state
    // as it was.
    for (const QChar ch : locale.timeFormat(QLocale::LongFormat)) {
        if (ch == QLatin1Char('\'')) {
            quoted = !quoted;
        }
        if (quoted || ch != QLatin1Char('t')) {
            timeFormat += ch;
        }
    }
    return {locale.toString(now.date(), QLocale::ShortFormat).toStdString(),
            locale.toString(now.time(), timeFormat.trimmed()).toStdString()};
}

}  // namespace tw
