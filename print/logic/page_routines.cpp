// The page routine behind each plan entry. The schematic and the sheets plug
// in here; until a routine exists, its entry prints the bare frame page.
#include "print/logic/printjob.h"
#include "print/logic/sheet_frame.h"

namespace tw {
namespace {

// The frame alone: heading block of the coil's master record, sketch and foot.
void FrameSheet(TCanvas &canvas, const TPrintSource &src, const TPageCall &call)
{
    const TModel &m = *src.Model;
    const bool supply = call.ZLAL != "AL";
    const int32_t coil = call.ACCOILS >= 1 && call.ACCOILS <= MAXCOILS ? call.ACCOILS : 1;
    const TEingabeDaten &rec = supply ? m.ZLEGARR[coil] : m.ALEGARR[coil];

    TSheetHeading h;
    h.Kind = call.Routine == TPrintRoutine::Data11 ? TSheetKind::OneToOne
             : call.Routine == TPrintRoutine::Single ? TSheetKind::PerCoil
                                                     : TSheetKind::SupplyOnly;
    h.MODUS = call.MODUS;
    h.MITPREIS = call.MITPREIS;
    h.MITMINMEDIA = call.MITMINMEDIA;
    h.Title = src.Dr(supply ? DrLangKey::ZLWinter : DrLangKey::ALWinter);
    h.COILNAME = rec.COILNAME;
    h.Parts.push_back({supply, rec.NUMSPLITROW, {rec.TAUSCHER1, rec.TAUSCHER2, rec.TAUSCHER3},
                       {rec.PREIS1, rec.PREIS2, rec.PREIS3}});
    h.RightTitle = src.Dr(supply ? DrLangKey::Zuluft : DrLangKey::Abluft);

    TSheetFrame frame(canvas, src, call.ACSEITE, call.MAXSEITE);
    frame.Heading(h);
    frame.Sketch();
    frame.Foot();
}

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
    r.DOPRINTDATA11 = FrameSheet;
    r.DOPRINTSINGLE = FrameSheet;
    r.DOPRINTSINGLEZLONLY = FrameSheet;
    r.DOPRINTSINGLEZLONLYWINTER = FrameSheet;
    return r;
}

}  // namespace tw
