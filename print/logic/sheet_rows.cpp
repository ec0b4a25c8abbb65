/*
 * Builds the content of the data sheet rows: the value cells of the sections, the block headings
 * and the composed text lines. TSheetRowWriter appends rows in print order, and the other
 * functions supply the texts and cell groups put into them. Nothing is drawn here; the frame later
 * places the rows and reads Advance for the spacing. Values that cannot be printed become empty
 * texts, which the frame leaves out.
 */
#include "print/logic/sheet_rows.h"

#include <algorithm>
#include <cmath>

#include "drawing/supply_stack.h"
#include "engine/geometry.h"
#include "engine/mainwindow.h"
#include "engine/media.h"
#include "engine/medium_side.h"
#include "engine/numtext.h"
#include "system/hclass.h"
#include "text/placeholders.h"

namespace tw {

// Both tables name record fields through member pointers, so FeedRows serves heat and cold feed
// with the same code.
const TFeedFields kHeatFeed{DrLangKey::Warmeinspeiss, &TEingabeDaten::ADDPWR,   &TEingabeDaten::CADDPWR,
                            &TEingabeDaten::ADDPWRON,  &TEingabeDaten::ADDPWROFF, &TEingabeDaten::ADDPWRQTY,
                            false};
const TFeedFields kColdFeed{DrLangKey::Kalteinspeiss, &TEingabeDaten::SADDPWR,   &TEingabeDaten::CSADDPWR,
                            &TEingabeDaten::SADDPWRON,  &TEingabeDaten::SADDPWROFF, &TEingabeDaten::SADDPWRQTY,
                            false};

bool CountInRange(int32_t count) { return count >= 1 && count <= 3; }

// With strictCount a count of 5 becomes 0 and shows no section; without it 5 passes through and
// SectionPresent still accepts sections 1 and 2.
int32_t CellCount(int32_t count, bool strictCount) { return strictCount && !CountInRange(count) ? 0 : count; }

// Only blank designations count as absent here, so a stored "NIL" marks its section as present.
TSectionMask SectionsByDesignation(const TEingabeDaten &rec)
{
    return {!TRIMTEXT(rec.TAUSCHER1).empty(), !TRIMTEXT(rec.TAUSCHER2).empty(),
            !TRIMTEXT(rec.TAUSCHER3).empty()};
}

TCellGroup TotalOnly(const std::string &total)
{
    TCellGroup g;
    if (!total.empty())
        g.Total = TotalCell(total);
    return g;
}

// SectionCells formats the cells and any sum first; the mask and the bold flags are applied
// afterwards. With a mask, 3 is passed as the count, so the designations alone decide which cells
// stay.
TCellGroup SectionGroup(const TEingabeDaten &rec, const TSectionRow &row, int32_t count, bool counted,
                        const std::string &sep, const std::optional<TSectionMask> &designated)
{
    std::array<double, 3> values{rec.*row.F1, rec.*row.F2, rec.*row.F3};
    for (std::size_t i = 0; i < 3; ++i)
        if (row.Negative[i])
            values[i] = -values[i];
    TSumOptions opt;
    opt.BlankZeroSections = row.BlankZero;
    opt.BlankZeroTotal = row.Total == TSectionTotal::SumBlankZero;
    opt.Total = row.Total == TSectionTotal::Sum || row.Total == TSectionTotal::SumBlankZero;
    opt.TotalDecimals = row.TotalDecimals;
    TCellGroup g = SectionCells(values, designated ? 3 : count, row.Decimals, sep, opt);
    for (std::size_t i = 0; i < 3; ++i) {
        if (designated && !(*designated)[i])
            g.Sections[i] = {};
        g.Sections[i].Bold = row.Bold[i] && !g.Sections[i].Text.empty();
    }
    const auto total = [&](const std::string &text) { g.Total = text.empty() ? TCell{} : TotalCell(text); };
    switch (row.Total) {
    case TSectionTotal::None:
    case TSectionTotal::Sum:
    case TSectionTotal::SumBlankZero: break;
    // Uses the first value after its sign change and does not ask whether section 1 is present.
    case TSectionTotal::First: total(PrintNumber(values[0], row.Decimals, sep)); break;
    case TSectionTotal::FirstCounted: total(counted ? PrintNumber(values[0], row.Decimals, sep) : ""); break;
    // Repeats the cell text of the highest present section: with a count of 2 and cells 10 and 12
    // the total cell shows 12. A cell blanked above leaves the total empty too.
    case TSectionTotal::LastCounted: {
        std::string last;
        for (int32_t n = 1; n <= 3; ++n)
            if (SectionPresent(n, count))
                last = g.Sections[static_cast<std::size_t>(n - 1)].Text;
        total(counted ? last : "");
        break;
    }
    }
    return g;
}

// The result refers to the row just appended. Fill its cells at once, as FeedRows does, and do not
// keep it past the next append.
TSheetRow &TSheetRowWriter::Values(DrLangKey label, const char *unit, bool trimLabel)
{
    TSheetRow row;
    row.Label = trimLabel ? TRIMTEXT(texts_.text(label)) : texts_.text(label);
    row.Unit = unit;
    rows_.push_back(std::move(row));
    return rows_.back();
}

void TSheetRowWriter::Heading(DrLangKey label)
{
    // The space before a block belongs to the row above it, so the first block on a sheet gets
    // none.
    if (!rows_.empty())
        rows_.back().Advance = 1.3;
    TSheetRow row;
    row.LabelBold = true;
    row.Label = texts_.text(label);
    rows_.push_back(std::move(row));
}

void TSheetRowWriter::Note(const std::string &text)
{
    TSheetRow row;
    row.LabelBold = true;
    row.LabelItalic = true;
    row.Label = text;
    rows_.push_back(std::move(row));
}

std::array<bool, 3> ReheaterSections(const TEingabeDaten &rec)
{
    std::array<bool, 3> reheater{};
    const TSupplyParts parts = SchematicSupplyParts(rec, rec, TSchematicMode::DRY);
    // Sections after the first Pre ones are marked: Pre 1 and Rows 3 mark sections 2 and 3. An
    // undivided coil marks none.
    for (int32_t s = parts.Pre + 1; parts.Divided() && s <= parts.Rows; ++s)
        reheater[static_cast<std::size_t>(s - 1)] = true;
    return reheater;
}

std::array<bool, 3> DryingInletCells(const TEingabeDaten &rec)
{
    std::array<bool, 3> bold{};
    // Index Pre is the first section after the division, so Pre 1 marks section 2.
    if (const TSupplyParts parts = SchematicSupplyParts(rec, rec, TSchematicMode::DRY); parts.Divided())
        bold[static_cast<std::size_t>(parts.Pre)] = true;
    return bold;
}

double OutletVolume(const TEingabeDaten &rec, int n)
{
    return n == 1 ? rec.AIRVOLOFF1 : n == 2 ? rec.AIRVOLOFF2 : rec.AIRVOLOFF3;
}

// A zero dimension yields NaN, which PrintNumber turns into an empty cell. The divisors convert
// millimetres to metres and hours to seconds: 3600 m³/h through 1000 by 500 mm gives 2 m/s.
double FaceVelocity(const TEingabeDaten &rec, double volume)
{
    if (rec.FHEIGHT == 0.0 || rec.FLENGTH == 0.0)
        return std::nan("");
    return volume / (rec.FHEIGHT / 1000.0) / (rec.FLENGTH / 1000.0) / 3600.0;
}

std::string MediumName(const TMainWindow &fields, const TFDrLang &texts)
{
    const TMedium &medium = MediumAt(fields.ComboBox1);
    double conc = 0.0;
    const bool isNumber = READINPUTNUMBER(fields.Edit5, conc);
    // A glycol at a concentration of 0 is named as plain water. The isNumber test is needed
    // because conc starts at 0: without it an unreadable entry would be named water as well.
    if (!medium.Glycol || (isNumber && conc == 0.0))
        return MediumNameIn(PlainWater().SheetName, texts.language());
    return std::string(MediumNameIn(medium.SheetName, texts.language())) + " " + fields.Edit5 + " " +
           MediumNameIn(kConcentrationUnit, texts.language());
}

std::string ClassLine(const TFDrLang &texts, const std::string &HCLASS, const THeatRecoveryBasis &BASIS,
                      const std::string &sep)
{
    const std::string hclass = TRIMTEXT(HCLASS);
    if (hclass.empty())
        return {};
    const std::string line = fillPlaceholder(texts.text(DrLangKey::Eta_Klasse), placeholder::Class, hclass);
    const std::string basis = HCLASSBASISTEXT(BASIS, hclass, texts.text(DrLangKey::KlasseBasis), sep);
    return basis.empty() ? line : line + " " + basis;
}

std::string DryingLine(const std::string &templ, const TEingabeDaten &rec)
{
    // The stored position counts from 0, so 0 prints as 1.
    const std::string pos = std::to_string(static_cast<long long>(rec.DRYCOOLPOS) + 1);
    const std::string temp = FLOAT2STR(rec.DRYCOOLTEMP, 2);
    const std::string humid = FLOAT2STR(rec.DRYCOOLHUMID, 2);
    return fillPlaceholders(templ, {{placeholder::KvNum, pos}, {placeholder::Tmp, temp}, {placeholder::Rf, humid}});
}

std::string DropAboveLimitLine(const std::vector<TDropGroup> &groups, const TFDrLang &texts,
                               const std::string &sep)
{
    std::string names, drops;
    double limit = 0.0;
    // Names and drops are appended in the same pass, so the second name belongs to the second
    // drop. Rec is dereferenced unchecked and must be set in each group.
    for (const TDropGroup &g : groups) {
        if (!MEDIUMDROPABOVELIMIT(*g.Rec))
            continue;
        names += (names.empty() ? "" : " / ") + g.CaseName;
        drops += (drops.empty() ? "" : " / ") + PrintNumber(COILMEDIUMDROP(*g.Rec), 1, sep);
        limit = MEDIUMDROPLIMIT(*g.Rec);
    }
    if (names.empty())
        return {};
    return fillPlaceholders(texts.text(DrLangKey::DruckUeberMax), {{placeholder::Case, names},
                                                                   {placeholder::Kpa, drops},
                                                                   {placeholder::Max, PrintNumber(limit, 1, sep)}});
}

void FeedRows(TSheetRowWriter &w, const TFeedFields &f, const TEingabeDaten &rec, TCellGroup TSheetRow::*group)
{
    // A power of exactly 0 means none was entered, and the computed one is printed: 0 with a
    // computed 12.5 shows 12.5.
    const double power = rec.*f.Power == 0.0 ? rec.*f.Computed : rec.*f.Power;
    const double qty = f.QuantityUnsigned ? std::fabs(rec.*f.Quantity) : rec.*f.Quantity;
    w.Heading(f.Heading);
    w.Values(DrLangKey::ZLeistung, "kW").*group = TotalOnly(w.Num(power, 1));
    w.Values(DrLangKey::ZVorlauf, "°C").*group = TotalOnly(w.Num(rec.*f.On, 1));
    w.Values(DrLangKey::ZRucklauf, "°C").*group = TotalOnly(w.Num(rec.*f.Off, 1));
    // The quantity is stored in m³/h and printed in l/h: 1.25 becomes 1250.
    w.Values(DrLangKey::ZMenge, "l/h").*group = TotalOnly(w.Num(qty * 1000.0, 0));
}

std::string MaterialText(const std::string &material, double thickness, const std::string &sep)
{
    return TRIMTEXT(material) + "-" + PrintNumber(thickness, 2, sep);
}

// A fixed 60 is added to both fields: a FLENGTH of 1000 and a CARTER1 of 100 print as 1160.
std::string FrameWidthText(const TEingabeDaten &rec, const std::string &sep)
{
    return PrintNumber(rec.FLENGTH + rec.CARTER1 + 60.0, 0, sep);
}

std::string FrameHeightText(const TEingabeDaten &rec, const std::string &sep)
{
    return PrintNumber(rec.FHEIGHT + rec.HRAHMENOBEN + rec.HRAHMENUNTEN, 0, sep);
}

std::string FrameTopBottomText(const TEingabeDaten &rec, const std::string &sep)
{
    return PrintNumber(rec.HRAHMENOBEN, 0, sep) + " / " + PrintNumber(rec.HRAHMENUNTEN, 0, sep);
}

// Removes only the first percent sign and then trims, so "72 %" becomes "72"; a caption without
// one is just trimmed.
std::string EfficiencyValue(const std::string &caption)
{
    std::string s = caption;
    const std::size_t p = s.find('%');
    if (p != std::string::npos)
        s.erase(p, 1);
    return TRIMTEXT(s);
}

}  // namespace tw
