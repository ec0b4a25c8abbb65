// The page routine behind each plan entry. The schematic and the sheets plug
// in here.
#include "print/logic/printjob.h"
#include "print/logic/sheet_pages.h"

namespace tw {
namespace {

// A schematic page with only its case code and page line.
void BareSchematic(TCanvas &canvas, const TPrintSource &src, const TPageCall &call)
{
    canvas.Font = TFont{};
    canvas.TextOut(50, 50, call.CURSCE);
    canvas.Font.Size = 8;
    std::string page = src.Dr(DrLangKey::DrSeite);
    if (auto at = page.find("@ASC@"); at != std::string::npos) page.replace(at, 5, std::to_string(call.ACSEITE));
    if (auto at = page.find("@MSZ@"); at != std::string::npos) page.replace(at, 5, std::to_string(call.MAXSEITE));
    canvas.TextOut(canvas.PageWidth() / 2 - canvas.TextWidth(page) / 2,
                   canvas.PageHeight() - canvas.TextHeight(page) * 3 / 2, page);
}

}  // namespace

TPageRoutines ProgramPageRoutines()
{
    TPageRoutines r;
    r.DOPRINTSCEMA = BareSchematic;
    r.DOPRINTDATA11 = DOPRINTDATA11;
    r.DOPRINTSINGLE = DOPRINTSINGLE;
    r.DOPRINTSINGLEZLONLY = DOPRINTSINGLEZLONLY;
    r.DOPRINTSINGLEZLONLYWINTER = DOPRINTSINGLEZLONLYWINTER;
    return r;
}

}  // namespace tw
