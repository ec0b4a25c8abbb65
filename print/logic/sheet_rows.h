// The rows of a data sheet as printed texts: what each line shows in which
// column and face, computed from the model without a canvas. The frame draws
// them; the tests read them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/model.h"
#include "ui/text/drlang.h"

namespace tw {

// One printed cell; an empty text prints nothing.
struct TCell {
    std::string Text;
    bool Bold = false;
};

// One value group of a row: section cells [1] [2] [3] and the total cell.
struct TCellGroup {
    std::array<TCell, 3> Sections;
    TCell Total;
};

// One row: label at RANDB, unit right-aligned at SPALTE0, each group's cells
// right-aligned at their column edges; then YPOS advances by Advance pitches
// (1.0 a plain row, 1.3 before a new block).
struct TSheetRow {
    std::string Label;
    bool LabelBold = false;     // block heads
    bool LabelItalic = false;   // the drying line (bold italic)
    std::string Unit;
    TCellGroup Left;
    TCellGroup Right;
    double Advance = 1.0;
};

using TSheetRows = std::vector<TSheetRow>;

// --- Texts and sums by the sheets' number rules ------------------------------

// A value rounded half away from zero with the locale's separator; "0" for a
// rounded zero (never "-0"); empty for a non-finite value.
std::string SheetNumber(double v, int decimals, const std::string &sep);
// A printed number read back with the same separator; 0 when it is no number.
double SheetReadBack(const std::string &text, const std::string &sep);

// Which section cells of a record exist. By count: [1] for c >= 1, [2] for
// c >= 2, [3] for c = 3; strictCount prints none unless c lies in 1..3.
using TSectionMask = std::array<bool, 3>;
TSectionMask SectionsByCount(int count, bool strictCount = false);
// By designation: cell n when the trimmed TAUSCHERn is not empty.
TSectionMask SectionsByDesignation(const TEingabeDaten &rec);
bool CountInRange(int count);

// The section texts of one row: absent cells empty, and with blankZero a
// cell reading "0" empty too.
std::array<std::string, 3> SectionTexts(const std::array<double, 3> &values, const TSectionMask &present,
                                        int decimals, bool blankZero, const std::string &sep);
// The sum of the printed section texts, formatted to `decimals`.
std::string SumOfTexts(const std::array<std::string, 3> &texts, int decimals, const std::string &sep);
// The text of the last present section, empty when none is present.
std::string LastPresentText(const std::array<std::string, 3> &texts, const TSectionMask &present);

// A group from three section texts and a total, sections regular unless
// boldSections says otherwise, the total bold.
// True when no cell of the group has a text.
bool GroupEmpty(const TCellGroup &g);

TCellGroup MakeGroup(const std::array<std::string, 3> &sections, const std::string &total,
                      const std::array<bool, 3> &boldSections = {});
// A group with only the bold total cell.
TCellGroup TotalOnly(const std::string &total);

// --- Record fields by section ------------------------------------------------

// The three section values of a per-section field.
using TSectionField = double TEingabeDaten::*;
std::array<double, 3> SectionValues(const TEingabeDaten &rec, TSectionField f1, TSectionField f2,
                                    TSectionField f3);
// AIRVOLOFF of section n; only called with n in 1..3.
double OutletVolume(const TEingabeDaten &rec, int n);
// Face velocity of a volume in m³/h over the finned face, m/s; NaN when the
// finned height or length is 0.
double FaceVelocity(const TEingabeDaten &rec, double volume);

// What a section row shows in one group and how its total cell is formed.
enum class TSectionTotal {
    None,
    Sum,           // the sum of the printed section texts
    SumBlankZero,  // the same, left blank when it reads "0"
    First,         // section 1's value
    FirstCounted,  // section 1's value, blank unless the count is 1..3
    LastCounted,   // the last present section's text, blank unless the count is 1..3
};
struct TSectionRow {
    TSectionField F1, F2, F3;
    int Decimals = 1;
    TSectionMask Present{};
    bool BlankZero = false;
    TSectionTotal Total = TSectionTotal::None;
    int TotalDecimals = 1;
    std::array<bool, 3> Bold{};
};
// The group of one record; `counted` tells whether its count lies in 1..3.
TCellGroup SectionGroup(const TEingabeDaten &rec, const TSectionRow &row, bool counted, const std::string &sep);

// Appends the rows of a sheet one line at a time.
class TSheetRowWriter {
public:
    TSheetRowWriter(const TFDrLang &texts, const std::string &sep) : texts_(texts), sep_(sep) {}

    // A value row with the key's text as label (trimmed when asked).
    TSheetRow &Values(DrLangKey label, const char *unit, bool trimLabel = false);
    // A block heading; the 1.3 gap before it replaces the single pitch after
    // the row before it.
    void Heading(DrLangKey label);
    // A free bold italic line at the left margin.
    void Note(const std::string &text);

    std::string Num(double v, int decimals) const { return SheetNumber(v, decimals, sep_); }
    TSheetRows Take() { return std::move(rows_); }

private:
    const TFDrLang &texts_;
    const std::string &sep_;
    TSheetRows rows_;
};

// The feed block's fields: the user's power, the computed power used when
// that is exactly 0, supply and return temperature and the flow (m³/h).
struct TFeedFields {
    DrLangKey Heading;
    double TEingabeDaten::*Power;
    double TEingabeDaten::*Computed;
    double TEingabeDaten::*On;
    double TEingabeDaten::*Off;
    double TEingabeDaten::*Quantity;
    bool QuantityUnsigned;  // print |flow| instead of the stored sign
};
extern const TFeedFields kHeatFeed;  // winter feed fields, sign kept
extern const TFeedFields kColdFeed;  // summer feed fields, sign kept

// The feed block: its heading and four rows, in the total cell of one group.
void FeedRows(TSheetRowWriter &w, const TFeedFields &f, const TEingabeDaten &rec, TCellGroup TSheetRow::*group);

// --- Texts shared by the sheets ----------------------------------------------

// The medium as printed: "EthGlycol"/"PropGlycol" + " " + the concentration
// as typed + " % vol.", or the water text for the water index or a
// concentration that reads as 0 ("." or ","). A text that is no number
// counts as non-zero.
std::string MediumName(int comboIndex, const std::string &concentration, const std::string &ethText,
                       const std::string &propText, const std::string &waterText);
// The same from the main-window snapshot and the print texts.
std::string MediumName(const TMainWindow &fields, const TFDrLang &texts);
// The drying line: the template with "@KVNUM@" = DRYCOOLPOS + 1 and the air
// state after the drying cooler with 2 decimals and a point.
std::string DryingLine(const std::string &templ, const TEingabeDaten &rec);
// "CU-0,35": trimmed material, "-", thickness with 2 decimals.
std::string MaterialText(const std::string &material, double thickness, const std::string &sep);
// Frame dimensions of the technical rows, mm with 0 decimals.
std::string FrameWidthText(const TEingabeDaten &rec, const std::string &sep);
std::string FrameHeightText(const TEingabeDaten &rec, const std::string &sep);
std::string FrameTopBottomText(const TEingabeDaten &rec, const std::string &sep);
// An efficiency caption without its first "%", trimmed.
std::string EfficiencyValue(const std::string &caption);

}  // namespace tw
