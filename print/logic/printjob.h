// The print job: the options chosen in the print dialog, the plan of pages
// built from them before anything is drawn, the page routines each plan entry
// calls, and the run of the plan on a print target.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/model.h"
#include "print/logic/canvas.h"
#include "print/logic/print_source.h"

namespace tw {

// The data-sheet print options, in the order the print command passes them.
struct TPrintOptions {
    bool WINTER = false;        // winter (case 1)
    bool WINTEREFG = false;     // freezing limit (case 5; sheets only)
    bool SUBW = false;          // no winter schematic
    bool WINTEREP = false;      // winter with heat feed (case 2)
    bool SUBWEP = false;
    bool SOMMER = false;        // summer (case 3)
    bool SUBS = false;
    bool SOMMEREP = false;      // summer with cold feed (case 4)
    bool SUBSEP = false;
    bool SOMMERDRY = false;     // summer drying (case 6)
    bool SUBSOMMERDRY = false;
    bool SEPZLONLY = false;     // supply-only sheets, summer with cold feed
    std::string PRNAME;         // printer to use
    bool MITPREIS = false;      // print prices
    bool MITMINMEDIA = false;   // print the minimum medium flow row
    bool WEPZLONLY = false;     // supply-only sheets, winter with heat feed
};

// Some case is ticked: without one the printout has no page.
bool AnyCaseChosen(const TPrintOptions &options);

enum class TPrintRoutine {
    Schematic,       // DOPRINTSCEMA: the loop schematic of one case, landscape
    Data11,          // DOPRINTDATA11: one-to-one system sheet
    Single,          // DOPRINTSINGLE: one coil in one case
    SingleZlOnly,    // DOPRINTSINGLEZLONLY: supply-only sheet, cold feed
    SingleZlOnlyWinter,  // DOPRINTSINGLEZLONLYWINTER: supply-only sheet, heat feed
};

// One call of a page routine: what it prints and its page numbers.
struct TPageCall {
    TPrintRoutine Routine = TPrintRoutine::Single;
    std::string CURSCE;        // schematic: "W", "WEP", "S", "SEP" or "DRY"
    int32_t MODUS = 0;         // Data11, Single: 1 winter, 2 winter+feed, 3 summer, 4 summer+feed, 5 freezing limit, 6 drying
    int32_t ACCOILS = 0;       // Single: coil number; supply-only sheets: the supply coil (NCOIL)
    std::string ZLAL;          // Single: "ZL" supply coil, "AL" exhaust coil
    int32_t ACSEITE = 0;       // number of the routine's (first) page
    int32_t MAXSEITE = 0;      // pages of the whole printout
    bool MITPREIS = false;
    bool MITMINMEDIA = false;
    int32_t Pages = 1;         // pages the routine takes (more when a sheet or schematic continues)

    bool Landscape() const { return Routine == TPrintRoutine::Schematic; }
};

// A page routine draws its page(s) on the canvas of the job the print job has
// begun: it never begins or ends the job; a sheet that runs past its foot
// starts its continuation page itself (TSheetFrame), and so does a schematic
// whose side continues on a further page.
using TPageRoutine = std::function<void(TCanvas &, const TPrintSource &, const TPageCall &)>;

struct TPageRoutines {
    TPageRoutine DOPRINTSCEMA;
    TPageRoutine DOPRINTDATA11;
    TPageRoutine DOPRINTSINGLE;
    TPageRoutine DOPRINTSINGLEZLONLY;
    TPageRoutine DOPRINTSINGLEZLONLYWINTER;

    const TPageRoutine &For(TPrintRoutine routine) const;
};

// The program's page routines (print/logic/page_routines.cpp).
TPageRoutines ProgramPageRoutines();

// The printout as a plan: every routine call in printing order with its page
// numbers, and the page total. Each call counts one page here.
struct TPrintPlan {
    std::vector<TPageCall> Calls;
    int32_t MAXSEITE = 0;
};

// Some coil of a multi-coil system (more than one coil on a side) has a name
// that is empty after trimming: the job asks before printing.
bool COILTITLEMISSING(const TModel &model);
// A supply-only record has a sheet when its first designation is not empty
// (untrimmed: a lone blank counts).
bool HASZLONLYSHEET(const TEingabeDaten &record);
// The plan of a printout: schematics first, then the sheets, numbered 1..MAXSEITE.
TPrintPlan PLANPRINTOUT(const TModel &model, const TPrintOptions &options);
// Page numbers once each call's page count (Pages) is known.
void NUMBERPLAN(TPrintPlan &plan);

enum class TPageOrientation { Portrait, Landscape };

// Where a printout goes: a printer, or a PDF file. A printout is one or more
// jobs; each job's pages share one orientation. Every failure throws TPrintError.
class TPrintTarget {
public:
    virtual ~TPrintTarget() = default;
    // Page and text metrics of the target's pages in that orientation, for
    // laying pages out before they are printed.
    virtual const TCanvas &Metrics(TPageOrientation orientation) = 0;
    // Begins a job (its first page) in that orientation.
    virtual void BeginJob(TPageOrientation orientation) = 0;
    // The canvas of the open job's current page; its NewPage() starts the next page.
    virtual TCanvas &Canvas() = 0;
    virtual void EndJob() = 0;
    // After the last job: the printout is complete (a PDF file is written now).
    virtual void Finish() = 0;
    // After a failure: drops the open job; a PDF file is not written.
    virtual void Abort() = 0;
};

// The installed printers and the application's current printer.
class TPrinters {
public:
    virtual ~TPrinters() = default;
    // The names to offer; without an installed printer, only the PDF file entry.
    virtual std::vector<std::string> Names() = 0;
    virtual std::string Current() = 0;
    // Makes `name` the current printer; it stays so for the rest of the run.
    virtual void Select(const std::string &name) = 0;
    // A target printing on the current printer; null when the user cancels (no
    // file name chosen for a PDF). Throws TPrintError when it cannot be opened.
    virtual std::unique_ptr<TPrintTarget> OpenTarget() = 0;
};

// How a printout ended.
struct TPrintOutcome {
    bool Printed = false;     // some page was sent
    bool Failed = false;      // the printer or file failed
    std::string Error;        // the name of that printer or file
    std::string Reason;       // why, as the system gave it; may be empty
};

// The data-sheet printout behind the print dialog. `askMissingTitles` is asked
// (caption, message) when COILTITLEMISSING; any answer but Yes (false) ends the
// job before anything else.
TPrintOutcome DOPRINTOUT(const TPrintOptions &options, const TPrintSource &source, TPrinters &printers,
                         const TPageRoutines &routines,
                         const std::function<bool(const std::string &, const std::string &)> &askMissingTitles);

// The schematic of one case as page 1 of 1 (the caller-mode print entry), on
// the printer named `printerName` (selected first when it is not the current one).
TPrintOutcome PRINTSCHEMATIC(const std::string &CURSCE, const std::string &printerName,
                             const TPrintSource &source, TPrinters &printers, const TPageRoutines &routines);

}  // namespace tw
