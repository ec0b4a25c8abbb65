// The per-coil data sheet and the supply-only sheets: which records a sheet
// prints, and its rows from the nominal volume down to the frame top/bottom
// row. Both sheet kinds share one row routine; what differs is a small layout record.
#pragma once

#include <optional>
#include <string>

#include "engine/model.h"
#include "print/logic/sheet_rows.h"
#include "text/drlang.h"

namespace tw {

// What the shared row routine prints. Rows that show one value for the coil
// (quantity, freezing point, technical rows) take it from Daten; rows that
// differ with the feed take each group's own record.
struct TCoilRowsLayout {
    const TEingabeDaten *Left = nullptr;  // left group; null leaves it empty
    const TEingabeDaten *Right = nullptr; // right group
    const TEingabeDaten *Daten = nullptr; // section count, designations, coil values
    std::string RefTemp, RefHumidity;     // main-window texts of the side
    bool DryingMarks = false;             // the drying line and its bold inlet cells
    bool MinMedium = false;               // the minimum-flow row
    const TFeedFields *Feed = nullptr;    // feed block from Right, total column only
    bool WetPlaceholders = false;         // "-" in the wet rows instead of values
    bool StrictCount = false;             // no section cell unless the count is 1..3
    std::string LeftCase, RightCase;      // the cases the groups show, by name
};

TSheetRows CoilSheetRows(const TCoilRowsLayout &layout, const TMainWindow &fields, const TFDrLang &texts,
                         const std::string &sep);

// --- Per-coil sheet ------------------------------------------------------------

// The records and texts of one per-coil sheet, copied when the sheet starts.
struct TCoilSheetCase {
    int MODUS = 0;
    bool Supply = true;
    bool MITEP = false;        // two groups: without feed left, with feed right
    TEingabeDaten DATEN;       // the case record (without feed in cases 2 and 4)
    TEingabeDaten DATENEP;     // with feed in cases 2 and 4, else DATEN
    TEingabeDaten MASTER;      // coil name, designations and prices
    DrLangKey Title{};
    std::optional<DrLangKey> LeftTitle;
    DrLangKey RightTitle{};
};

// Nullopt for a case outside 1..6 or a coil number outside 1..32: such a
// sheet is refused before anything is drawn. ZLAL "ZL" in any letter case
// is the supply side, anything else the exhaust side.
std::optional<TCoilSheetCase> SelectCoilSheet(const TModel &m, int MODUS, int ACCOILS, const std::string &ZLAL);

TSheetRows CoilSheetRows(const TCoilSheetCase &c, bool MITMINMEDIA, const TMainWindow &fields,
                         const TFDrLang &texts, const std::string &sep);

// --- Supply-only sheets --------------------------------------------------------

// What tells the two supply-only sheets apart.
struct TSupplyOnlyVariant {
    TCoilList TModel::*List;  // the supply-only case list
    DrLangKey Title;
    const TFeedFields *Feed;
    bool WetPlaceholders;     // the heat-feed case has no wet rows
};
extern const TSupplyOnlyVariant kColdFeedSupplyOnly;
extern const TSupplyOnlyVariant kHeatFeedSupplyOnly;

struct TSupplyOnlySheetCase {
    const TSupplyOnlyVariant *Variant = nullptr;
    TEingabeDaten DATEN;   // every value, name, designation and count
    double PREIS1 = 0.0, PREIS2 = 0.0, PREIS3 = 0.0;  // from the master record
};

// Nullopt for a coil number outside 1..count of supply coils.
std::optional<TSupplyOnlySheetCase> SelectSupplyOnlySheet(const TModel &m, const TSupplyOnlyVariant &v,
                                                          int NCOIL);

TSheetRows SupplyOnlySheetRows(const TSupplyOnlySheetCase &c, const TMainWindow &fields,
                               const TFDrLang &texts, const std::string &sep);

}  // namespace tw
