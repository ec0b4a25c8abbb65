/*
 * Turns one case of a one-to-one system into the printed rows of its data sheet. SelectSystemSheet
 * copies the case's two coil records and the two master records out of the model, and
 * SystemSheetRows works from that copy, the main-window snapshot and the sheet texts. Rows are
 * appended top to bottom through one TSheetRowWriter, so statement order is print order. Small
 * lambdas fill both groups of a row from the same rule, differing in which record gives the values
 * and which gives the section count. A row must be filled before the next is appended, because the
 * rows sit in a vector that may move them.
 */
#include "print/logic/system_sheet.h"

#include <algorithm>

#include "engine/geometry.h"
#include "engine/numtext.h"

namespace tw {

namespace {

using K = DrLangKey;
using R = TEingabeDaten;
using T = TSectionTotal;

// Pointers to members, so one lookup serves the six cases without copying a list until the case is
// known.
struct TSystemCaseSource {
    TCoilList TModel::*Supply;
    TCoilList TModel::*Exhaust;
    K Title;
};

// Indexed by MODUS - 1, so the order is part of the contract: the code below takes 1 and 3 as the
// efficiency cases, 2 and 4 as the feed cases and 6 as the drying case.
const TSystemCaseSource kSystemCases[6] = {
    {&TModel::ZLEGARR, &TModel::ALEGARR, K::Druck11W},
    {&TModel::EPZLEGARR, &TModel::EPALEGARR, K::Druck11WEP},
    {&TModel::SZLEGARR, &TModel::SALEGARR, K::Druck11S},
    {&TModel::SEPZLEGARR, &TModel::SEPALEGARR, K::Druck11SEP},
    {&TModel::EFGZLEGARR, &TModel::EFGALEGARR, K::Druck11WEFG},
    {&TModel::SDRYZLEGARR, &TModel::SDRYALEGARR, K::Druck11DRY},
};

}  // namespace

std::optional<TSystemSheetCase> SelectSystemSheet(const TModel &m, int MODUS)
{
    // Has to come before the table lookup, since MODUS - 1 is used as an index: 0 would read entry
    // -1 and 7 entry 6, both outside the table.
    if (MODUS < 1 || MODUS > 6)
        return std::nullopt;
    const TSystemCaseSource &src = kSystemCases[MODUS - 1];
    TSystemSheetCase c;
    c.MODUS = MODUS;
    // Precondition: both lists of the case hold an element [1].
    c.ZLDAT = (m.*src.Supply)[1];
    c.ALDAT = (m.*src.Exhaust)[1];
    // The masters come from the same two lists whatever the case; for MODUS 1 they are therefore
    // equal to the case records.
    c.ZLMASTER = m.ZLEGARR[1];
    c.ALMASTER = m.ALEGARR[1];
    c.CaseTitle = src.Title;
    c.HCLASSBASIS = m.HCLASSBASIS;
    return c;
}

TSheetRows SystemSheetRows(const TSystemSheetCase &c, bool MITMINMEDIA, const TMainWindow &fields,
                           const TFDrLang &texts, const std::string &sep)
{
    TSheetRowWriter w(texts, sep);
    // Decides which group the wet rows fill with "---": MODUS 3 keeps the supply cells and dashes
    // the exhaust side, MODUS 1 the reverse.
    const bool summerWet = c.MODUS == 3 || c.MODUS == 4;

    // One coil per group: its case record, its master record.
    struct TCoil {
        TCellGroup TSheetRow::*Group;
        const R *Case;
        const R *Master;
    };
    // Holds addresses inside c, so the lambdas read the caller's records directly and c must
    // outlive them.
    const TCoil coils[2] = {{&TSheetRow::Left, &c.ZLDAT, &c.ZLMASTER}, {&TSheetRow::Right, &c.ALDAT, &c.ALMASTER}};
    const TCoil &supply = coils[0];

    // One value per coil.
    const auto each = [&](TSheetRow &row, const auto &value) {
        // Calls value once per coil and puts its text in that coil's total cell; an empty text
        // leaves the group empty.
        for (const TCoil &coil : coils)
            row.*coil.Group = TotalOnly(value(coil));
    };
    // Section cells by the coil's own case count (or another record's).
    const auto sections = [&](TSheetRow &row, const TSectionRow &kind, bool fromMaster = false,
                              bool countFromMaster = false) {
        for (const TCoil &coil : coils) {
            // Values and count are chosen separately. With a case count of 2 and a master count of
            // 3, countFromMaster alone prints three cells holding the case's values.
            const R &rec = fromMaster ? *coil.Master : *coil.Case;
            const int32_t count = (countFromMaster ? *coil.Master : *coil.Case).NUMSPLITROW;
            row.*coil.Group = SectionGroup(rec, kind, count, CountInRange(count), sep);
        }
    };
    // Cells by the case's own designations, values from `fromMaster` or the case.
    const auto designated = [&](TSheetRow &row, const TSectionRow &kind, bool fromMaster) {
        // The fixed count 3 and counted = true keep the section count out of the decision, leaving
        // it to the designations. These come from the case even when the values are the master's.
        for (const TCoil &coil : coils)
            row.*coil.Group = SectionGroup(fromMaster ? *coil.Master : *coil.Case, kind, 3, true, sep,
                                           SectionsByDesignation(*coil.Case));
    };

    // Air rows.
    each(w.Values(K::NennVolumenStrom, "m³/h"), [&](const TCoil &k) { return w.Num(k.Master->AIRVOLUME20, 0); });
    {
        TSheetRow &row = w.Values(K::BezugsT, "°C", true);
        // The reference values are printed as typed, only trimmed, not parsed and formatted again.
        row.Left = TotalOnly(TRIMTEXT(fields.Edit1));
        row.Right = TotalOnly(TRIMTEXT(fields.Edit3));
    }
    {
        TSheetRow &row = w.Values(K::BezugsF, "%", true);
        row.Left = TotalOnly(TRIMTEXT(fields.Edit2));
        row.Right = TotalOnly(TRIMTEXT(fields.Edit4));
    }
    // One altitude holds for both coils, so the right group stays empty.
    w.Values(K::MeerHoch, "m", true).Left = TotalOnly(TRIMTEXT(fields.Edit6));
    w.Heading(K::DataAirOn);
    each(w.Values(K::LuftStromEin, "m³/h"), [&](const TCoil &k) { return w.Num(k.Case->AIRVOLUME, 1); });
    each(w.Values(K::AirSpeed, "m/s"),
         [&](const TCoil &k) { return w.Num(FaceVelocity(*k.Case, k.Case->AIRVOLUME), 2); });
    // The drying case: the line and the mark on the supply cell behind the
    // drying cooler, where the case computed the coil divided at it.
    const std::array<bool, 3> dryingBold = c.MODUS == 6 ? DryingInletCells(c.ZLDAT) : std::array<bool, 3>{};
    // All three flags are false outside MODUS 6 and for a coil computed whole; then neither the
    // line nor a mark is printed.
    if (dryingBold != std::array<bool, 3>{})
        w.Note(DryingLine(texts.text(K::LbDryCoolPosTx), c.ZLDAT));
    const auto inlet = [&](TSheetRow &row, const TSectionRow &kind) {
        // The cells must exist before the marks are set, because sections replaces the whole
        // group. Cell n has index n - 1, and only the supply group is marked.
        sections(row, kind);
        for (int n = 1; n <= 3; ++n)
            row.Left.Sections[static_cast<std::size_t>(n - 1)].Bold = dryingBold[static_cast<std::size_t>(n - 1)];
    };
    inlet(w.Values(K::Temperatur, "°C"), {&R::AIRTON1, &R::AIRTON2, &R::AIRTON3, 1, false, T::First, 1});
    inlet(w.Values(K::Feuchte, "%"), {&R::AIRFON1, &R::AIRFON2, &R::AIRFON3, 0, false, T::First, 0});
    w.Heading(K::DataAirOff);
    const auto outlet = [&](const TCoil &k, bool speed) {
        const int count = k.Case->NUMSPLITROW;
        // OutletVolume accepts only 1..3, so the check has to come first; outside that range the
        // total stays blank. With count 2 the volume leaving section 2 is the coil's outlet
        // volume.
        if (!CountInRange(count))
            return std::string();
        const double v = OutletVolume(*k.Case, count);
        return speed ? w.Num(FaceVelocity(*k.Case, v), 2) : w.Num(v, 1);
    };
    each(w.Values(K::LuftStromAus, "m³/h"), [&](const TCoil &k) { return outlet(k, false); });
    each(w.Values(K::AirSpeed, "m/s"), [&](const TCoil &k) { return outlet(k, true); });
    sections(w.Values(K::Temperatur, "°C"), {&R::AIRTOFF1, &R::AIRTOFF2, &R::AIRTOFF3, 1, false, T::LastCounted, 1});
    sections(w.Values(K::Feuchte, "%"), {&R::AIRFOFF1, &R::AIRFOFF2, &R::AIRFOFF3, 0, false, T::LastCounted, 0});
    {
        // A drying coil divided into pre-cooler and reheater: the reheater's
        // power negative, the total the coil's net heat into the loop.
        const TSectionRow power{&R::PWR1, &R::PWR2, &R::PWR3, 1, false, T::Sum, 1};
        TSheetRow &row = w.Values(K::Leistung, "kW");
        // The number of power cells follows the master's count, while the powers are the case's.
        sections(row, power, false, true);
        const std::array<bool, 3> reheater = c.MODUS == 6 ? ReheaterSections(c.ZLDAT) : std::array<bool, 3>{};
        if (reheater != std::array<bool, 3>{}) {
            // A copy, so that the exhaust group keeps its plain signs. With section 2 as reheater,
            // powers 12.0 and 4.0 print as 12.0 and -4.0 and total 8.0.
            TSectionRow signed_ = power;
            signed_.Negative = reheater;
            const int32_t count = c.ZLMASTER.NUMSPLITROW;
            row.Left = SectionGroup(c.ZLDAT, signed_, count, CountInRange(count), sep);
            // Appended after row.Left is set, because adding a line can invalidate the row
            // reference.
            w.Note(texts.text(K::LbDryPartsTx));
        }
    }
    sections(w.Values(K::PaTrocken, "Pa"), {&R::AIRPA1, &R::AIRPA2, &R::AIRPA3, 0, false, T::Sum, 0});
    // Wet rows: one side's cells and sum, "---" in the other side's total.
    const auto wet = [&](TSheetRow &row, const TSectionRow &kind) {
        // Both groups are filled first, then one is replaced whole, so its section cells disappear
        // together with its sum.
        sections(row, kind);
        (summerWet ? row.Right : row.Left) = TotalOnly("---");
    };
    wet(w.Values(K::PaFeucht, "Pa"),
        {&R::AIRPAFEUCHT1, &R::AIRPAFEUCHT2, &R::AIRPAFEUCHT3, 0, false, T::Sum, 0});
    wet(w.Values(K::Kondensatmenge, "kg/h"),
        {&R::KONDENSAT1, &R::KONDENSAT2, &R::KONDENSAT3, 1, false, T::Sum, 1});
    designated(w.Values(K::KWert, "W/m²K"), {&R::KWERT1, &R::KWERT2, &R::KWERT3, 2, false, T::None, 2}, false);

    // Medium rows.
    w.Heading(K::MediumDaten);
    w.Values(K::Medium, "").Left = TotalOnly(MediumName(fields, texts));
    // The totals show medium running against the air: its supply temperature is read at the last
    // section and its return at section 1, whereas the air enters at section 1 and leaves at the
    // last.
    sections(w.Values(K::Med_Vorlauf, "°C"), {&R::MEDON1, &R::MEDON2, &R::MEDON3, 1, false, T::LastCounted, 1});
    sections(w.Values(K::Med_Rucklauf, "°C"),
             {&R::MEDOFF1, &R::MEDOFF2, &R::MEDOFF3, 1, false, T::FirstCounted, 1});
    // Both coils sit in one loop, so the supply coil's flow is printed in both groups. The factor
    // 1000 turns m³ into litres: 1.25 prints as 1250.
    each(w.Values(K::Med_Menge, "l/h"), [&](const TCoil &) { return w.Num(supply.Case->QMEDIUM * 1000.0, 0); });
    if (MITMINMEDIA)
        each(w.Values(K::Min_Med_Menge, "l/h"), [&](const TCoil &) {
            // Capped at the actual flow: with QMEDIUM 1.2 and MINQMEDIUM 1.5 the row reads 1200,
            // not 1500.
            return w.Num(std::min(supply.Case->QMEDIUM, supply.Case->MINQMEDIUM) * 1000.0, 0);
        });
    each(w.Values(K::Med_Speed, "m/s"), [&](const TCoil &k) { return w.Num(k.Case->MEDSPEED1, 2); });
    // The sum adds the rounded section texts, so it agrees with the printed cells: 10.14 and 5.24
    // print as 10.1 and 5.2 and total 15.30.
    sections(w.Values(K::Med_Druckabfall, "kPa"), {&R::MEDKPA1, &R::MEDKPA2, &R::MEDKPA3, 1, false, T::Sum, 2});
    const std::string caseName = texts.text(c.CaseTitle);
    // Both groups belong to one case, so the side is added to the case name to tell the two drops
    // apart.
    if (const std::string line = DropAboveLimitLine({{&c.ZLDAT, caseName + ", " + texts.text(K::Zuluft)},
                                                     {&c.ALDAT, caseName + ", " + texts.text(K::Abluft)}},
                                                    texts, sep);
        !line.empty())
        w.Note(line);
    w.Values(K::Med_Erstarren, "°C").Left = TotalOnly(w.Num(c.ZLDAT.MSTARR, 1));

    // Efficiency (winter and summer) or feed (the two feed cases).
    if (c.MODUS == 1 || c.MODUS == 3) {
        w.Heading(K::WrgGen);
        // The captions carry their own "%", which is removed because the unit column already
        // prints one.
        w.Values(K::Eta_Eg, "%").Left = TotalOnly(EfficiencyValue(c.MODUS == 1 ? fields.WWinter : fields.WSommer));
        w.Values(K::Eta_EN308, "%").Left = TotalOnly(EfficiencyValue(fields.WEN308));
        w.Values(K::Eta_ErP, "%").Left = TotalOnly(EfficiencyValue(fields.WErP));
    } else if (c.MODUS == 2 || c.MODUS == 4) {
        FeedRows(w, c.MODUS == 2 ? kHeatFeed : kColdFeed, c.ZLDAT, &TSheetRow::Left);
    }

    // Technical rows: the master records, the finned face from the case.
    w.Heading(K::TechData);
    // Both flags are true, so values and count come from the same master record and cannot
    // disagree.
    sections(w.Values(K::AustauschFlache, "m²"), {&R::FLACHE1, &R::FLACHE2, &R::FLACHE3, 1, false, T::Sum, 1},
             true, true);
    sections(w.Values(K::InnenVolumen, "dm³"), {&R::VOLINT1, &R::VOLINT2, &R::VOLINT3, 1, false, T::Sum, 1},
             true, true);
    sections(w.Values(K::Gewicht, "kg"), {&R::GEWICHT1, &R::GEWICHT2, &R::GEWICHT3, 1, false, T::Sum, 1}, true,
             true);
    // Material names are the master's, the thickness the case's; the fin row below splits its
    // sources likewise.
    each(w.Values(K::Rohre, ""),
         [&](const TCoil &k) { return MaterialText(k.Master->TUBEMAT, k.Case->TUBEWTHICK1, sep); });
    each(w.Values(K::Lamellen, ""),
         [&](const TCoil &k) { return MaterialText(k.Master->FINMAT, k.Case->FINTHICK1, sep); });
    each(w.Values(K::RahmenMat, ""), [&](const TCoil &k) { return TRIMTEXT(k.Master->FRAMEMAT); });
    each(w.Values(K::Anschluss, ""), [&](const TCoil &k) { return TRIMTEXT(GETSAMMLERTEXT(k.Master->CONNDIA)); });
    each(w.Values(K::Ram_B, "mm"), [&](const TCoil &k) { return FrameWidthText(*k.Master, sep); });
    each(w.Values(K::Ram_H, "mm"), [&](const TCoil &k) { return FrameHeightText(*k.Master, sep); });
    // Depths are the master's, shown in bold for the sections the case designates.
    designated(w.Values(K::Ram_T, "mm"),
               {&R::TIEFE1, &R::TIEFE2, &R::TIEFE3, 0, false, T::None, 0, {true, true, true}}, true);
    each(w.Values(K::Lam_B, "mm"), [&](const TCoil &k) { return w.Num(k.Case->FLENGTH, 0); });
    each(w.Values(K::Lam_H, "mm"), [&](const TCoil &k) { return w.Num(k.Case->FHEIGHT, 0); });
    // Read from the case record, unlike the frame width and height above.
    each(w.Values(K::Ram_OU, "mm"), [&](const TCoil &k) { return FrameTopBottomText(*k.Case, sep); });
    // Moves the rows out of the writer, so nothing may be appended after this.
    return w.Take();
}

}  // namespace tw
