// The rows of a data sheet as printed texts: what each line shows in which
// column and face, computed from the model without a canvas. The frame
// (sheet_frame.h) draws them; the tests read them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/model.h"
#include "print/logic/sheet_frame.h"
#include "text/drlang.h"

namespace tw {

using TSheetRows = std::vector<TSheetRow>;

// A group with only the bold total cell (nothing when the text is empty).
TCellGroup TotalOnly(const std::string &total);

// The section count that decides the cells; with strictCount a count outside
// 1..3 prints no section cell at all.
int32_t CellCount(int32_t NUMSPLITROW, bool strictCount);
bool CountInRange(int32_t NUMSPLITROW);
// Cells by designation: cell n when the trimmed TAUSCHERn is not empty.
using TSectionMask = std::array<bool, 3>;
TSectionMask SectionsByDesignation(const TEingabeDaten &rec);

// --- Section rows ----------------------------------------------------------

using TSectionField = double TEingabeDaten::*;

// How the total cell of a section row is formed.
enum class TSectionTotal {
    None,
    Sum,           // the sum of the printed section texts
    SumBlankZero,  // the same, left blank when it reads "0"
    First,         // section 1's value
    FirstCounted,  // section 1's value, blank unless the count is 1..3
    LastCounted,   // the last section cell's text, blank unless the count is 1..3
};

// What a section row shows in one group.
struct TSectionRow {
    TSectionField F1, F2, F3;
    int32_t Decimals = 1;
    bool BlankZero = false;  // a section reading "0" is neither printed nor summed
    TSectionTotal Total = TSectionTotal::None;
    int32_t TotalDecimals = 1;
    std::array<bool, 3> Bold{};  // section cells printed bold
    std::array<bool, 3> Negative{};  // section values printed with the opposite sign
};

// The group of one record: cells [1]..[3] by `count` (the >= 1 / >= 2 / = 3
// rule), or by `designated` when given (rows without a total); `counted`
// tells whether the record's own count lies in 1..3.
TCellGroup SectionGroup(const TEingabeDaten &rec, const TSectionRow &row, int32_t count, bool counted,
                        const std::string &sep, const std::optional<TSectionMask> &designated = std::nullopt);

// The sections of a supply coil that the drying case computed divided at its
// drying cooler (SchematicSupplyParts) that form its reheater: their power is
// printed negative, so that the coil's total is its net heat into the loop.
// None for a coil the case computed whole.
std::array<bool, 3> ReheaterSections(const TEingabeDaten &rec);
// The section cell that takes in the drying cooler's air, marked on the
// drying case's sheets; none for a coil the case computed whole.
std::array<bool, 3> DryingInletCells(const TEingabeDaten &rec);

// AIRVOLOFF of section n; only called with n in 1..3.
double OutletVolume(const TEingabeDaten &rec, int32_t n);
// Face velocity of a volume in m³/h over the finned face, m/s; NaN when the
// finned height or length is 0.
double FaceVelocity(const TEingabeDaten &rec, double volume);

// --- Writing rows --------------------------------------------------------------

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

    std::string Num(double v, int32_t decimals) const { return PrintNumber(v, decimals, sep_); }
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

// --- Texts shared by the sheets ------------------------------------------------

// The medium of the main-window snapshot as printed in the language of TEXTS:
// the glycol's sheet name + " " + the concentration as typed + " " + the
// unit in that language ("Vol.-%", "% in vol.", "% vol."), or
// water for a list position without glycol or a concentration that reads as 0
// ("." or ","). A text that is no number counts as non-zero.
std::string MediumName(const TMainWindow &fields, const TFDrLang &texts);
// The drying line: the template with "@KVNUM@" = DRYCOOLPOS + 1 and the air
// state after the drying cooler with 2 decimals and a point.
std::string DryingLine(const std::string &templ, const TEingabeDaten &rec);
// The heat-recovery class HCLASS as the printouts name it, followed by what
// it is computed from where BASIS belongs to it; empty without a class.
std::string ClassLine(const TFDrLang &texts, const std::string &HCLASS, const THeatRecoveryBasis &BASIS,
                      const std::string &sep);
// The line under the pressure-drop row for the groups of a sheet whose coil's
// medium pressure drop lies above its limit, each group its record and the
// name of its case: the cases and their drops, " / " between them, and the
// limit; empty when none lies above it.
struct TDropGroup {
    const TEingabeDaten *Rec;
    std::string CaseName;
};
std::string DropAboveLimitLine(const std::vector<TDropGroup> &groups, const TFDrLang &texts,
                               const std::string &sep);
// "CU-0,35": trimmed material, "-", thickness with 2 decimals.
std::string MaterialText(const std::string &material, double thickness, const std::string &sep);
// Frame dimensions of the technical rows, mm with 0 decimals.
std::string FrameWidthText(const TEingabeDaten &rec, const std::string &sep);
std::string FrameHeightText(const TEingabeDaten &rec, const std::string &sep);
std::string FrameTopBottomText(const TEingabeDaten &rec, const std::string &sep);
// An efficiency caption without its first "%", trimmed.
std::string EfficiencyValue(const std::string &caption);

}  // namespace tw
