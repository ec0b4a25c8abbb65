#include "print/logic/sheet_rows.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"
#include "engine/mainwindow.h"
#include "engine/numtext.h"
#include "ui/text/placeholders.h"

namespace tw {

const TFeedFields kHeatFeed{DrLangKey::Warmeinspeiss, &TEingabeDaten::ADDPWR,   &TEingabeDaten::CADDPWR,
                            &TEingabeDaten::ADDPWRON,  &TEingabeDaten::ADDPWROFF, &TEingabeDaten::ADDPWRQTY,
                            false};
const TFeedFields kColdFeed{DrLangKey::Kalteinspeiss, &TEingabeDaten::SADDPWR,   &TEingabeDaten::CSADDPWR,
                            &TEingabeDaten::SADDPWRON,  &TEingabeDaten::SADDPWROFF, &TEingabeDaten::SADDPWRQTY,
                            false};

bool GroupEmpty(const TCellGroup &g)
{
    return g.Total.Text.empty() &&
           std::all_of(g.Sections.begin(), g.Sections.end(), [](const TCell &c) { return c.Text.empty(); });
}

std::string SheetNumber(double v, int decimals, const std::string &sep)
{
    if (!std::isfinite(v))
        return {};
    const double r = ROUNDHALFAWAY(v, decimals);
    if (!std::isfinite(r))
        return {};
    return TRIMTEXT(NUMBERTEXT(r, sep));
}

double SheetReadBack(const std::string &text, const std::string &sep)
{
    double v = 0.0;
    return TRYREADFLOAT(text, sep, v) && std::isfinite(v) ? v : 0.0;
}

bool CountInRange(int count) { return count >= 1 && count <= 3; }

TSectionMask SectionsByCount(int count, bool strictCount)
{
    if (strictCount && !CountInRange(count))
        return {false, false, false};
    return {count >= 1, count >= 2, count == 3};
}

TSectionMask SectionsByDesignation(const TEingabeDaten &rec)
{
    return {!TRIMTEXT(rec.TAUSCHER1).empty(), !TRIMTEXT(rec.TAUSCHER2).empty(),
            !TRIMTEXT(rec.TAUSCHER3).empty()};
}

std::array<std::string, 3> SectionTexts(const std::array<double, 3> &values, const TSectionMask &present,
                                        int decimals, bool blankZero, const std::string &sep)
{
    std::array<std::string, 3> out;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!present[i])
            continue;
        out[i] = SheetNumber(values[i], decimals, sep);
        if (blankZero && TRIMTEXT(out[i]) == "0")
            out[i].clear();
    }
    return out;
}

std::string SumOfTexts(const std::array<std::string, 3> &texts, int decimals, const std::string &sep)
{
    double sum = 0.0;
    for (const std::string &t : texts)
        if (!t.empty())
            sum += SheetReadBack(t, sep);
    return SheetNumber(sum, decimals, sep);
}

std::string LastPresentText(const std::array<std::string, 3> &texts, const TSectionMask &present)
{
    for (std::size_t i = 3; i-- > 0;)
        if (present[i])
            return texts[i];
    return {};
}

TCellGroup MakeGroup(const std::array<std::string, 3> &sections, const std::string &total,
                      const std::array<bool, 3> &boldSections)
{
    TCellGroup g;
    for (std::size_t i = 0; i < 3; ++i)
        g.Sections[i] = {sections[i], boldSections[i] && !sections[i].empty()};
    g.Total = {total, !total.empty()};
    return g;
}

TCellGroup TotalOnly(const std::string &total)
{
    TCellGroup g;
    g.Total = {total, !total.empty()};
    return g;
}

TCellGroup SectionGroup(const TEingabeDaten &rec, const TSectionRow &row, bool counted, const std::string &sep)
{
    const auto texts =
        SectionTexts(SectionValues(rec, row.F1, row.F2, row.F3), row.Present, row.Decimals, row.BlankZero, sep);
    std::string total;
    switch (row.Total) {
    case TSectionTotal::None: break;
    case TSectionTotal::Sum: total = SumOfTexts(texts, row.TotalDecimals, sep); break;
    case TSectionTotal::SumBlankZero:
        total = SumOfTexts(texts, row.TotalDecimals, sep);
        if (total == "0")
            total.clear();
        break;
    case TSectionTotal::First: total = SheetNumber(rec.*row.F1, row.Decimals, sep); break;
    case TSectionTotal::FirstCounted:
        if (counted)
            total = SheetNumber(rec.*row.F1, row.Decimals, sep);
        break;
    case TSectionTotal::LastCounted:
        if (counted)
            total = LastPresentText(texts, row.Present);
        break;
    }
    return MakeGroup(texts, total, row.Bold);
}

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

std::array<double, 3> SectionValues(const TEingabeDaten &rec, TSectionField f1, TSectionField f2,
                                    TSectionField f3)
{
    return {rec.*f1, rec.*f2, rec.*f3};
}

double OutletVolume(const TEingabeDaten &rec, int n)
{
    return n == 1 ? rec.AIRVOLOFF1 : n == 2 ? rec.AIRVOLOFF2 : rec.AIRVOLOFF3;
}

double FaceVelocity(const TEingabeDaten &rec, double volume)
{
    if (rec.FHEIGHT == 0.0 || rec.FLENGTH == 0.0)
        return std::nan("");
    return volume / (rec.FHEIGHT / 1000.0) / (rec.FLENGTH / 1000.0) / 3600.0;
}

std::string MediumName(int comboIndex, const std::string &concentration, const std::string &ethText,
                       const std::string &propText, const std::string &waterText)
{
    double conc = 0.0;
    const bool isNumber = READINPUTNUMBER(concentration, conc);
    if (comboIndex != 0 && comboIndex != 1)
        return waterText;
    if (isNumber && conc == 0.0)
        return waterText;
    return (comboIndex == 0 ? ethText : propText) + " " + concentration + " % vol.";
}

std::string MediumName(const TMainWindow &fields, const TFDrLang &texts)
{
    return MediumName(fields.ComboBox1, fields.Edit5, texts.text(DrLangKey::EthGlycol),
                      texts.text(DrLangKey::PropGlycol), texts.text(DrLangKey::Wasser));
}

std::string DryingLine(const std::string &templ, const TEingabeDaten &rec)
{
    const std::string pos = std::to_string(static_cast<long long>(rec.DRYCOOLPOS) + 1);
    const std::string temp = FLOAT2STR(rec.DRYCOOLTEMP, 2);
    const std::string humid = FLOAT2STR(rec.DRYCOOLHUMID, 2);
    return fillPlaceholders(templ, {{placeholder::KvNum, pos}, {placeholder::Tmp, temp}, {placeholder::Rf, humid}});
}

void FeedRows(TSheetRowWriter &w, const TFeedFields &f, const TEingabeDaten &rec, TCellGroup TSheetRow::*group)
{
    const double power = rec.*f.Power == 0.0 ? rec.*f.Computed : rec.*f.Power;
    const double qty = f.QuantityUnsigned ? std::fabs(rec.*f.Quantity) : rec.*f.Quantity;
    w.Heading(f.Heading);
    w.Values(DrLangKey::ZLeistung, "kW").*group = TotalOnly(w.Num(power, 1));
    w.Values(DrLangKey::ZVorlauf, "°C").*group = TotalOnly(w.Num(rec.*f.On, 1));
    w.Values(DrLangKey::ZRucklauf, "°C").*group = TotalOnly(w.Num(rec.*f.Off, 1));
    w.Values(DrLangKey::ZMenge, "l/h").*group = TotalOnly(w.Num(qty * 1000.0, 0));
}

std::string MaterialText(const std::string &material, double thickness, const std::string &sep)
{
    return TRIMTEXT(material) + "-" + SheetNumber(thickness, 2, sep);
}

std::string FrameWidthText(const TEingabeDaten &rec, const std::string &sep)
{
    return SheetNumber(rec.FLENGTH + rec.CARTER1 + 60.0, 0, sep);
}

std::string FrameHeightText(const TEingabeDaten &rec, const std::string &sep)
{
    return SheetNumber(rec.FHEIGHT + rec.HRAHMENOBEN + rec.HRAHMENUNTEN, 0, sep);
}

std::string FrameTopBottomText(const TEingabeDaten &rec, const std::string &sep)
{
    return SheetNumber(rec.HRAHMENOBEN, 0, sep) + " / " + SheetNumber(rec.HRAHMENUNTEN, 0, sep);
}

std::string EfficiencyValue(const std::string &caption)
{
    std::string s = caption;
    const std::size_t p = s.find('%');
    if (p != std::string::npos)
        s.erase(p, 1);
    return TRIMTEXT(s);
}

}  // namespace tw
