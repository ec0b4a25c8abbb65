// Print targets over Qt PrintSupport: an installed printer (one document per
// job), or a PDF file (one file per printout, written atomically), and the
// application's printer list behind TPrinters.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include "print/logic/printjob.h"

namespace tw {

// The name of the PDF entry offered when no printer is installed.
inline constexpr const char *kPdfPrinterName = "PDF";

// A PDF printout written to `path` through a QSaveFile: A4, 600 dpi, 5 mm
// margins, each job's pages in its orientation. The file appears only when
// the printout finishes; an older file of that name stays intact until then.
std::unique_ptr<TPrintTarget> OpenPdfTarget(const std::string &path);
// A printout on the installed printer `name`: one printer document per job.
std::unique_ptr<TPrintTarget> OpenPrinterTarget(const std::string &name);

// The printers of the platform (or an injected list in tests). Without any
// installed printer the list holds only the PDF entry, which is then current;
// its file name comes from `pdfPath` at print time (empty: cancelled).
class TQtPrinters : public TPrinters {
public:
    using TNameSource = std::function<QStringList()>;
    using TPathSource = std::function<std::string()>;

    TQtPrinters(TNameSource installed, QString defaultName, TPathSource pdfPath);
    // The platform's printers (QPrinterInfo).
    static std::unique_ptr<TQtPrinters> Platform(TPathSource pdfPath);

    std::vector<std::string> Names() override;
    std::string Current() override;
    void Select(const std::string &name) override;
    std::unique_ptr<TPrintTarget> OpenTarget() override;

    TPathSource PdfPath;

private:
    TNameSource Installed;
    std::string CurrentName;
};

// The foot's clock texts: the locale's short date and its long time format
// without the time zone.
struct TPrintClock {
    std::string Date, Time;
};
TPrintClock PrintClockTexts(const QLocale &locale, const QDateTime &now);

}  // namespace tw
