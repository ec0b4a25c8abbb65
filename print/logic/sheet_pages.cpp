/*
 * Turns one page call into a finished data sheet. Each page routine selects its records from the
 * model, returns without drawing anything when the selection is empty, and otherwise fills a
 * TSheetHeading and builds the rows. PrintSheet then drives the frame in the order it needs:
 * heading, rows, sketch, foot. The two supply-only routines share one path and differ only in the
 * variant they pass.
 */
#include "print/logic/sheet_pages.h"

#include "print/logic/coil_sheet.h"
#include "print/logic/sheet_frame.h"
#include "print/logic/system_sheet.h"

namespace tw {

namespace {

TSheetPart Part(bool supply, int32_t count, const TEingabeDaten &designations, double p1, double p2, double p3)
{
    return {supply, count, {designations.TAUSCHER1, designations.TAUSCHER2, designations.TAUSCHER3}, {p1, p2, p3}};
}

// Designations and prices may come from different records: a sheet can show the designations of
// the printed case beside the prices of the master record.
TSheetPart Part(bool supply, int32_t count, const TEingabeDaten &designations, const TEingabeDaten &prices)
{
    return Part(supply, count, designations, prices.PREIS1, prices.PREIS2, prices.PREIS3);
}

// The heading, the rows, the coil sketch (with BESIDE left of it) and the foot.
void PrintSheet(TCanvas &canvas, const TPrintSource &src, const TPageCall &call, TSheetHeading heading,
                const TSheetRows &rows, const std::string &BESIDE = {})
{
    // The heading is taken by value, so the price switch is set here once and the page routines
    // need not fill it in.
    heading.MITPREIS = call.MITPREIS;
    // A fresh frame per call starts counting at call.ACSEITE; pages added by an overflow raise the
    // frame's number, not the one in the call.
    TSheetFrame frame(canvas, src, call.ACSEITE, call.MAXSEITE);
    frame.Heading(heading);
    for (const TSheetRow &row : rows)
        frame.Row(row);
    frame.Sketch(BESIDE);
    frame.Foot();
}

void PrintSupplyOnly(TCanvas &canvas, const TPrintSource &src, const TPageCall &call, const TSupplyOnlyVariant &v)
{
    const auto c = SelectSupplyOnlySheet(*src.Model, v, call.ACCOILS);
    if (!c)
        return;
    TSheetHeading h;
    // LinePitch uses a fixed 1.05 for this kind, so MODUS and MITMINMEDIA can keep their defaults.
    h.Kind = TSheetKind::SupplyOnly;
    h.Title = src.Dr(v.Title);
    h.COILNAME = c->DATEN.COILNAME;
    h.Parts = {Part(true, c->DATEN.NUMSPLITROW, c->DATEN, c->PREIS1, c->PREIS2, c->PREIS3)};
    h.RightTitle = src.Dr(DrLangKey::Zuluft);
    PrintSheet(canvas, src, call, h, SupplyOnlySheetRows(*c, src.Window, src.DrLang, src.DEZITRENN));
}

}  // namespace

void DOPRINTSINGLE(TCanvas &canvas, const TPrintSource &src, const TPageCall &call)
{
    const auto c = SelectCoilSheet(*src.Model, call.MODUS, call.ACCOILS, call.ZLAL);
    if (!c)
        return;
    TSheetHeading h;
    h.Kind = TSheetKind::PerCoil;
    h.MODUS = call.MODUS;
    h.MITMINMEDIA = call.MITMINMEDIA;
    h.Title = src.Dr(c->Title);
    h.COILNAME = c->MASTER.COILNAME;
    // The designations of the case printed (its feed variant's on a sheet with
    // both), the prices of the master record.
    h.Parts = {Part(c->Supply, c->DATEN.NUMSPLITROW, c->MITEP ? c->DATENEP : c->DATEN, c->MASTER)};
    h.LeftTitle = c->LeftTitle ? src.Dr(*c->LeftTitle) : std::string();
    h.RightTitle = src.Dr(c->RightTitle);
    // The left group gets its column heads only when the sheet also carries the feed variant.
    h.LeftHeads = c->MITEP;
    PrintSheet(canvas, src, call, h, CoilSheetRows(*c, call.MITMINMEDIA, src.Window, src.DrLang, src.DEZITRENN));
}

void DOPRINTDATA11(TCanvas &canvas, const TPrintSource &src, const TPageCall &call)
{
    const auto c = SelectSystemSheet(*src.Model, call.MODUS);
    if (!c)
        return;
    TSheetHeading h;
    h.Kind = TSheetKind::OneToOne;
    h.MODUS = call.MODUS;
    h.MITMINMEDIA = call.MITMINMEDIA;
    h.Title = src.Dr(DrLangKey::Druck11Titel) + ", " + src.Dr(c->CaseTitle);
    // The section count and prices come from the master records, the designations from the case's
    // own. COILNAME stays empty because Heading skips the coil name line on this kind.
    h.Parts = {Part(true, c->ZLMASTER.NUMSPLITROW, c->ZLDAT, c->ZLMASTER),
               Part(false, c->ALMASTER.NUMSPLITROW, c->ALDAT, c->ALMASTER)};
    h.LeftTitle = src.Dr(DrLangKey::Zuluft);
    h.RightTitle = src.Dr(DrLangKey::Abluft);
    h.LeftHeads = true;
    // The sheets with the heat-recovery block name the class with its basis
    // beside the sketch, where the page has room for it.
    const std::string hclass = call.MODUS == 1 || call.MODUS == 3
                                   ? ClassLine(src.DrLang, src.Window.LbHClass, c->HCLASSBASIS, src.DEZITRENN)
                                   : std::string();
    PrintSheet(canvas, src, call, h, SystemSheetRows(*c, call.MITMINMEDIA, src.Window, src.DrLang, src.DEZITRENN),
               hclass);
}

void DOPRINTSINGLEZLONLY(TCanvas &canvas, const TPrintSource &src, const TPageCall &call)
{
    PrintSupplyOnly(canvas, src, call, kColdFeedSupplyOnly);
}

void DOPRINTSINGLEZLONLYWINTER(TCanvas &canvas, const TPrintSource &src, const TPageCall &call)
{
    PrintSupplyOnly(canvas, src, call, kHeatFeedSupplyOnly);
}

}  // namespace tw
