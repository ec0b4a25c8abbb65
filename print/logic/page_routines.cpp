// The page routine behind each plan entry. The schematic and the sheets plug
// in here; until a routine exists, its entry prints the bare frame page.
#include "print/logic/printjob.h"
#include "print/logic/schematic_page.h"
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

}  // namespace

TPageRoutines ProgramPageRoutines()
{
    TPageRoutines r;
    r.DOPRINTSCEMA = DOPRINTSCEMA;
    r.DOPRINTDATA11 = FrameSheet;
    r.DOPRINTSINGLE = FrameSheet;
    r.DOPRINTSINGLEZLONLY = FrameSheet;
    r.DOPRINTSINGLEZLONLYWINTER = FrameSheet;
    return r;
}

}  // namespace tw
