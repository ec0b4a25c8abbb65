/*
 * Builds the rows of the printed coil sheets, both for a coil in one of six cases and for the
 * supply-only sheets. A Select function checks the indices and copies the records out of the
 * model; the matching row function turns that case into a TCoilRowsLayout; the shared
 * CoilSheetRows then writes the air, medium, feed and technical rows in print order. The layout
 * holds pointers into the case, so the case must stay alive until the rows are built.
 */
#include "print/logic/coil_sheet.h"

#include <cmath>

#include "engine/geometry.h"
#include "engine/numtext.h"

namespace tw {

namespace {
// The supply-only heat feed prints the flow without its sign.
const TFeedFields kHeatFeedUnsigned{DrLangKey::Warmeinspeiss, &TEingabeDaten::ADDPWR,
                                    &TEingabeDaten::CADDPWR,  &TEingabeDaten::ADDPWRON,
                                    &TEingabeDaten::ADDPWROFF, &TEingabeDaten::ADDPWRQTY,
                                    true};
}  // namespace

// The last value becomes WetPlaceholders: the cold feed sheet prints its wet pressure drop and
// condensate figures, the heat feed sheet prints dashes there.
const TSupplyOnlyVariant kColdFeedSupplyOnly{&TModel::SEPZLEGARRZLONLY, DrLangKey::SepZlOnly, &kColdFeed, false};
const TSupplyOnlyVariant kHeatFeedSupplyOnly{&TModel::EPZLEGARRZLONLY, DrLangKey::WepZlOnly, &kHeatFeedUnsigned,
                                             true};

namespace {
using K = DrLangKey;
using R = TEingabeDaten;
using T = TSectionTotal;
}  // namespace

// Layout.Right and layout.Daten are dereferenced unchecked and must be set; Left and Feed may be
// null. Rows appear on the sheet in the order they are written here, so moving a statement moves
// its row.
TSheetRows CoilSheetRows(const TCoilRowsLayout &layout, const TMainWindow &fields, const TFDrLang &texts,
                         const std::string &sep)
{
    TSheetRowWriter w(texts, sep);
    const R &daten = *layout.Daten;
    const int count = daten.NUMSPLITROW;
    // With a count out of range, the outlet volume and outlet velocity rows stay blank instead of
    // being derived from a section that may not exist.
    const bool counted = CountInRange(count);
    const int32_t cells = CellCount(count, layout.StrictCount);
    const TSectionMask designated = SectionsByDesignation(daten);

    // Each group in use with the record its feed-dependent rows read.
    struct TGroupRef {
        // A pointer to member lets the same loop fill the left or the right group of whichever row
        // is being written.
        TCellGroup TSheetRow::*Group;
        const R *Rec;
    };
    std::vector<TGroupRef> groups;
    if (layout.Left)
        groups.push_back({&TSheetRow::Left, layout.Left});
    groups.push_back({&TSheetRow::Right, layout.Right});

    // One value per group from the group's own record.
    const auto own = [&](TSheetRow &row, const auto &value) {
        for (const TGroupRef &g : groups)
            row.*g.Group = TotalOnly(value(*g.Rec));
    };
    // The same text in every group.
    const auto same = [&](TSheetRow &row, const std::string &text) {
        for (const TGroupRef &g : groups)
            row.*g.Group = TotalOnly(text);
    };
    // The cell count comes from the coil's record and not from the group's, so both groups are
    // laid out for the same number of sections while their values still come from their own
    // records.
    const auto sections = [&](TSheetRow &row, const TSectionRow &kind,
                              const std::optional<TSectionMask> &byDesignation = std::nullopt) {
        for (const TGroupRef &g : groups)
            row.*g.Group = SectionGroup(*g.Rec, kind, cells, counted, sep, byDesignation);
    };

    // Air rows.
    own(w.Values(K::NennVolumenStrom, "m³/h"), [&](const R &r) { return w.Num(r.AIRVOLUME20, 0); });
    // The reference values are the texts of the window's fields, trimmed but not reformatted, so
    // they print as they were entered.
    same(w.Values(K::BezugsT, "°C", true), TRIMTEXT(layout.RefTemp));
    same(w.Values(K::BezugsF, "%", true), TRIMTEXT(layout.RefHumidity));
    same(w.Values(K::MeerHoch, "m", true), TRIMTEXT(fields.Edit6));
    w.Heading(K::DataAirOn);
    own(w.Values(K::LuftStromEin, "m³/h"), [&](const R &r) { return w.Num(r.AIRVOLUME, 1); });
    own(w.Values(K::AirSpeed, "m/s"), [&](const R &r) { return w.Num(FaceVelocity(r, r.AIRVOLUME), 2); });
    // The drying cooler as the case computed it: its line and the cell its
    // air enters, only where the coil was divided at it.
    const std::array<bool, 3> dryingBold = layout.DryingMarks ? DryingInletCells(daten) : std::array<bool, 3>{};
    // All false stands both for a layout without drying marks and for a coil with no marked cell.
    // The same array sets the bold cells below, so the note and the bold print appear together.
    if (dryingBold != std::array<bool, 3>{})
        w.Note(DryingLine(texts.text(K::LbDryCoolPosTx), daten));
    // The total column shows the coil's inlet, which is the first section's value; the outlet rows
    // further down take the last counted section instead. With two sections that is AIRTON1 here
    // and AIRTOFF2 there.
    sections(w.Values(K::Temperatur, "°C"),
             {&R::AIRTON1, &R::AIRTON2, &R::AIRTON3, 1, false, T::First, 1, dryingBold});
    sections(w.Values(K::Feuchte, "%"),
             {&R::AIRFON1, &R::AIRFON2, &R::AIRFON3, 0, false, T::First, 0, dryingBold});
    w.Heading(K::DataAirOff);
    own(w.Values(K::LuftStromAus, "m³/h"),
        [&](const R &r) { return counted ? w.Num(OutletVolume(r, count), 1) : std::string(); });
    own(w.Values(K::AirSpeed, "m/s"), [&](const R &r) {
        return counted ? w.Num(FaceVelocity(r, OutletVolume(r, count)), 2) : std::string();
    });
    sections(w.Values(K::Temperatur, "°C"),
             {&R::AIRTOFF1, &R::AIRTOFF2, &R::AIRTOFF3, 1, false, T::LastCounted, 1});
    sections(w.Values(K::Feuchte, "%"),
             {&R::AIRFOFF1, &R::AIRFOFF2, &R::AIRFOFF3, 0, false, T::LastCounted, 0});
    // A drying coil divided into pre-cooler and reheater: the reheater's power
    // negative, the total the coil's net heat into the loop, and a line that
    // says so.
    const std::array<bool, 3> reheater = layout.DryingMarks ? ReheaterSections(daten) : std::array<bool, 3>{};
    sections(w.Values(K::Leistung, "kW"), {&R::PWR1, &R::PWR2, &R::PWR3, 1, false, T::Sum, 1, {}, reheater});
    if (reheater != std::array<bool, 3>{})
        w.Note(texts.text(K::LbDryPartsTx));
    sections(w.Values(K::PaTrocken, "Pa"),
             {&R::AIRPA1, &R::AIRPA2, &R::AIRPA3, 0, true, T::SumBlankZero, 0});
    // Filling Right alone is enough, because the supply-only layout that sets this flag has no
    // left group.
    if (layout.WetPlaceholders) {
        // No wet rows in this case: "-" in every section cell, never summed.
        const auto dashes = [&](bool bold, const std::string &total) {
            TCellGroup g;
            // Sections are numbered from 1 but stored from 0, hence the n - 1.
            for (int32_t n = 1; n <= 3; ++n)
                if (SectionPresent(n, cells))
                    g.Sections[static_cast<std::size_t>(n - 1)] = {"-", bold};
            g.Total = TotalCell(total);
            return g;
        };
        // The pressure drop total is a formatted zero, whereas the condensate total is a dash like
        // its section cells.
        w.Values(K::PaFeucht, "Pa").Right = dashes(false, w.Num(0.0, 0));
        w.Values(K::Kondensatmenge, "kg/h").Right = dashes(true, "-");
    } else {
        sections(w.Values(K::PaFeucht, "Pa"),
                 {&R::AIRPAFEUCHT1, &R::AIRPAFEUCHT2, &R::AIRPAFEUCHT3, 0, true, T::Sum, 0});
        sections(w.Values(K::Kondensatmenge, "kg/h"), {&R::KONDENSAT1, &R::KONDENSAT2, &R::KONDENSAT3, 1,
                                                       true, T::Sum, 1, {true, true, true}});
    }
    sections(w.Values(K::KWert, "W/m²K"), {&R::KWERT1, &R::KWERT2, &R::KWERT3, 2}, designated);

    // Medium rows.
    w.Heading(K::MediumDaten);
    // Written to the right group alone, so a sheet with two groups names the medium once.
    w.Values(K::Medium, "").Right = TotalOnly(MediumName(fields, texts));
    // The medium runs against the air, so its totals are mirrored: with three sections the coil's
    // medium inlet is MEDON3 and its outlet, in the next row, MEDOFF1.
    sections(w.Values(K::Med_Vorlauf, "°C"),
             {&R::MEDON1, &R::MEDON2, &R::MEDON3, 1, false, T::LastCounted, 1});
    sections(w.Values(K::Med_Rucklauf, "°C"),
             {&R::MEDOFF1, &R::MEDOFF2, &R::MEDOFF3, 1, false, T::FirstCounted, 1});
    // QMEDIUM is in m³/h, so 1.234 prints as 1234 l/h. The figure is the coil record's and is
    // repeated in both groups.
    same(w.Values(K::Med_Menge, "l/h"), w.Num(daten.QMEDIUM * 1000.0, 0));
    // The minimum is capped at the actual flow: with QMEDIUM 1.2 and MINQMEDIUM 1.5 the row shows
    // 1200, not 1500.
    if (layout.MinMedium)
        same(w.Values(K::Min_Med_Menge, "l/h"), w.Num(std::min(daten.QMEDIUM, daten.MINQMEDIUM) * 1000.0, 0));
    own(w.Values(K::Med_Speed, "m/s"), [&](const R &r) { return w.Num(r.MEDSPEED1, 2); });
    sections(w.Values(K::Med_Druckabfall, "kPa"),
             {&R::MEDKPA1, &R::MEDKPA2, &R::MEDKPA3, 1, false, T::Sum, 2});
    // Pairs the record of a group with the name of its case. An empty result adds no note to the
    // sheet.
    std::vector<TDropGroup> drops;
    for (const TGroupRef &g : groups)
        drops.push_back({g.Rec, g.Group == &TSheetRow::Left ? layout.LeftCase : layout.RightCase});
    if (const std::string line = DropAboveLimitLine(drops, texts, sep); !line.empty())
        w.Note(line);
    same(w.Values(K::Med_Erstarren, "°C"), w.Num(daten.MSTARR, 1));

    // Feed rows from the right group's record, in its total column only.
    if (layout.Feed)
        FeedRows(w, *layout.Feed, *layout.Right, &TSheetRow::Right);

    // Technical rows: the coil's values in every group.
    for (TGroupRef &g : groups)
        g.Rec = &daten;
    // The loop above has pointed the groups at the coil's record. A row that needs a group's own
    // values must therefore be written before it.
    w.Heading(K::TechData);
    sections(w.Values(K::AustauschFlache, "m²"),
             {&R::FLACHE1, &R::FLACHE2, &R::FLACHE3, 1, false, T::Sum, 1});
    sections(w.Values(K::InnenVolumen, "dm³"),
             {&R::VOLINT1, &R::VOLINT2, &R::VOLINT3, 1, false, T::Sum, 1});
    sections(w.Values(K::Gewicht, "kg"), {&R::GEWICHT1, &R::GEWICHT2, &R::GEWICHT3, 1, false, T::Sum, 1});
    same(w.Values(K::Rohre, ""), MaterialText(daten.TUBEMAT, daten.TUBEWTHICK1, sep));
    same(w.Values(K::Lamellen, ""), MaterialText(daten.FINMAT, daten.FINTHICK1, sep));
    same(w.Values(K::RahmenMat, ""), TRIMTEXT(daten.FRAMEMAT));
    same(w.Values(K::Anschluss, ""), TRIMTEXT(GETSAMMLERTEXT(daten.CONNDIA)));
    same(w.Values(K::Ram_B, "mm"), FrameWidthText(daten, sep));
    same(w.Values(K::Ram_H, "mm"), FrameHeightText(daten, sep));
    sections(w.Values(K::Ram_T, "mm"),
             {&R::TIEFE1, &R::TIEFE2, &R::TIEFE3, 0, false, T::None, 0, {true, true, true}}, designated);
    same(w.Values(K::Lam_B, "mm"), w.Num(daten.FLENGTH, 0));
    same(w.Values(K::Lam_H, "mm"), w.Num(daten.FHEIGHT, 0));
    same(w.Values(K::Ram_OU, "mm"), FrameTopBottomText(daten, sep));
    return w.Take();
}

// --- Per-coil sheet ------------------------------------------------------------

namespace {

// Pointers to members name the lists without needing a model yet; SelectCoilSheet applies them to
// the one it is given. Whether DatenEP is null also decides MITEP, and with it whether the sheet
// can have two groups.
struct TCaseSource {
    TCoilList TModel::*Daten;
    TCoilList TModel::*DatenEP;  // null: DATEN again
    K Title;
    K RightTitle;
};

// The names of cases 1..6, and of the case without feed beside a feed case.
const K kCaseNames[6] = {K::Druck11W, K::Druck11WEP, K::Druck11S, K::Druck11SEP, K::Druck11WEFG, K::Druck11DRY};
// Differs from kCaseNames in cases 2 and 4, where the left group needs the name of the plain case:
// Druck11W beside Druck11WEP, Druck11S beside Druck11SEP.
const K kWithoutFeed[6] = {K::Druck11W, K::Druck11W, K::Druck11S, K::Druck11S, K::Druck11WEFG, K::Druck11DRY};

// Supply and exhaust sources of cases 1..6.
const TCaseSource kSupplyCases[6] = {
    {&TModel::ZLEGARR, nullptr, K::ZLWinter, K::Zuluft},
    {&TModel::ZLEGARR, &TModel::EPZLEGARR, K::ZLWinterMEP, K::TitZuluft},
    {&TModel::SZLEGARR, nullptr, K::ZLSommer, K::Zuluft},
    {&TModel::SZLEGARR, &TModel::SEPZLEGARR, K::ZLSommerMEP, K::TitZuluftEP},
    {&TModel::EFGZLEGARR, nullptr, K::ZlWinterEFG, K::Zuluft},
    {&TModel::SDRYZLEGARR, nullptr, K::ZlSommerDry, K::Zuluft},
};
// Indexed by MODUS - 1 like the supply table and the two name tables, so all four must keep the
// same case order.
const TCaseSource kExhaustCases[6] = {
    {&TModel::ALEGARR, nullptr, K::ALWinter, K::Abluft},
    {&TModel::ALEGARR, &TModel::EPALEGARR, K::ALWinterMEP, K::TitAbluft},
    {&TModel::SALEGARR, nullptr, K::ALSommer, K::Abluft},
    {&TModel::SALEGARR, &TModel::SEPALEGARR, K::ALSommerMEP, K::TitAbluftEP},
    {&TModel::EFGALEGARR, nullptr, K::AlWinterEFG, K::Abluft},
    {&TModel::SDRYALEGARR, nullptr, K::AlSommerDry, K::Abluft},
};

// Changes the letters a to z and leaves other bytes alone, independent of the locale.
std::string Upper(std::string s)
{
    for (char &ch : s)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}

}  // namespace

std::optional<TCoilSheetCase> SelectCoilSheet(const TModel &m, int MODUS, int ACCOILS, const std::string &ZLAL)
{
    // This check must come first, since MODUS - 1 indexes the case tables and ACCOILS the coil
    // lists. Coils are numbered from 1 and the number is used as the index unshifted.
    if (MODUS < 1 || MODUS > 6 || ACCOILS < 1 || ACCOILS > MAXCOILS)
        return std::nullopt;
    TCoilSheetCase c;
    c.MODUS = MODUS;
    // "zl" in upper or lower case selects the supply side; any other text, even an empty one,
    // selects exhaust.
    c.Supply = Upper(ZLAL) == "ZL";
    const TCaseSource &src = (c.Supply ? kSupplyCases : kExhaustCases)[MODUS - 1];
    c.MITEP = src.DatenEP != nullptr;
    // The case keeps copies of the records, so changes to the model after the selection do not
    // reach the sheet.
    c.DATEN = (m.*src.Daten)[ACCOILS];
    c.DATENEP = c.MITEP ? (m.*src.DatenEP)[ACCOILS] : c.DATEN;
    // The master record comes from the plain winter list whatever the case: for supply with MODUS
    // 4, DATEN is from SZLEGARR, DATENEP from SEPZLEGARR and MASTER from ZLEGARR.
    c.MASTER = (c.Supply ? m.ZLEGARR : m.ALEGARR)[ACCOILS];
    c.Title = src.Title;
    if (c.MITEP)
        c.LeftTitle = c.Supply ? K::Zuluft : K::Abluft;
    c.RightTitle = src.RightTitle;
    return c;
}

TSheetRows CoilSheetRows(const TCoilSheetCase &c, bool MITMINMEDIA, const TMainWindow &fields,
                         const TFDrLang &texts, const std::string &sep)
{
    // A sheet with both groups prints the case without feed only when it has
    // results (its group stays empty otherwise, not a column of zeros); the
    // coil's values then come from the feed case.
    const bool leftResults = !TRIMTEXT(c.DATEN.TAUSCHER1).empty();
    TCoilRowsLayout layout;
    // With a feed case and results on both sides, Left and Daten are DATEN and Right is DATENEP.
    // If DATEN has no results, Left is null and the other two are DATENEP. Without a feed case,
    // Right and Daten are both DATEN.
    layout.Left = c.MITEP && leftResults ? &c.DATEN : nullptr;
    layout.Right = c.MITEP ? &c.DATENEP : &c.DATEN;
    layout.Daten = c.MITEP && !leftResults ? &c.DATENEP : &c.DATEN;
    layout.RefTemp = c.Supply ? fields.Edit1 : fields.Edit3;
    layout.RefHumidity = c.Supply ? fields.Edit2 : fields.Edit4;
    layout.DryingMarks = c.MODUS == 6 && c.Supply;
    layout.MinMedium = MITMINMEDIA;
    // Of the supply cases, 2 and 4 have a feed list, so the choice here is heat for 2 and cold for
    // 4. Exhaust sheets get no feed rows.
    if (c.MITEP && c.Supply)
        layout.Feed = c.MODUS == 2 ? &kHeatFeed : &kColdFeed;
    // Guards the table lookups against a case that was not filled by SelectCoilSheet; the case
    // names then stay at their defaults.
    if (c.MODUS >= 1 && c.MODUS <= 6) {
        layout.LeftCase = texts.text(kWithoutFeed[c.MODUS - 1]);
        layout.RightCase = texts.text(kCaseNames[c.MODUS - 1]);
    }
    return CoilSheetRows(layout, fields, texts, sep);
}

// --- Supply-only sheets --------------------------------------------------------

std::optional<TSupplyOnlySheetCase> SelectSupplyOnlySheet(const TModel &m, const TSupplyOnlyVariant &v, int NCOIL)
{
    // The coil must lie within both the model's count and MAXCOILS before it is used as an index;
    // a model without supply coils yields no sheet.
    if (NCOIL < 1 || NCOIL > m.NUMCOILSZL || NCOIL > MAXCOILS)
        return std::nullopt;
    TSupplyOnlySheetCase c;
    // Stores the address, so the variant must outlive the case; the two constants defined above
    // do.
    c.Variant = &v;
    c.DATEN = (m.*v.List)[NCOIL];
    // The prices are read from the winter supply list, not from the variant's own list that
    // supplied DATEN.
    const TEingabeDaten &master = m.ZLEGARR[NCOIL];
    c.PREIS1 = master.PREIS1;
    c.PREIS2 = master.PREIS2;
    c.PREIS3 = master.PREIS3;
    return c;
}

TSheetRows SupplyOnlySheetRows(const TSupplyOnlySheetCase &c, const TMainWindow &fields, const TFDrLang &texts,
                               const std::string &sep)
{
    // Left is not set, so the sheet has a single group, and the same record serves as that group
    // and as the coil.
    TCoilRowsLayout layout;
    layout.Right = &c.DATEN;
    layout.Daten = &c.DATEN;
    layout.RefTemp = fields.Edit1;
    layout.RefHumidity = fields.Edit2;
    layout.Feed = c.Variant->Feed;
    layout.WetPlaceholders = c.Variant->WetPlaceholders;
    layout.StrictCount = true;
    layout.RightCase = texts.text(c.Variant->Title);
    return CoilSheetRows(layout, fields, texts, sep);
}

}  // namespace tw
