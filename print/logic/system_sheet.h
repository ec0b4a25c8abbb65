// The data sheet of a one-to-one system: the supply coil (left group) and the
// exhaust coil (right group) of one case side by side, down to the frame
// top/bottom row.
#pragma once

#include <optional>

#include "engine/model.h"
#include "print/logic/sheet_rows.h"
#include "text/drlang.h"

namespace tw {

struct TSystemSheetCase {
    int MODUS = 0;
    TEingabeDaten ZLDAT, ALDAT;        // element [1] of the case lists
    TEingabeDaten ZLMASTER, ALMASTER;  // element [1] of the master lists
    DrLangKey CaseTitle{};
    THeatRecoveryBasis HCLASSBASIS;    // what the heat-recovery class shown is computed from
};

// Nullopt for a case outside 1..6: such a sheet is refused before drawing.
std::optional<TSystemSheetCase> SelectSystemSheet(const TModel &m, int MODUS);

TSheetRows SystemSheetRows(const TSystemSheetCase &c, bool MITMINMEDIA, const TMainWindow &fields,
                           const TFDrLang &texts, const std::string &sep);

}  // namespace tw
