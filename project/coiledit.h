// The editing round trip of one coil: fill the coil form from the coil's
// winter, heat-feed, summer and cold-feed records, show it, and build the
// coil's new master record from it when the user confirmed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/model.h"
#include "project/coilform.h"

namespace tw {

enum class TCoilEditOutcome {
    NotConfirmed,  // nothing to take over
    NameOnly,      // no input changed: only COILNAME of the record counts
    FullRecord     // the record replaces the master entry; all results were cleared
};

struct TCoilEditResult {
    TCoilEditOutcome OUTCOME = TCoilEditOutcome::NotConfirmed;
    TEingabeDaten RECORD;
};

// The coil's four records, its number in its side's list and the side ("ZL"
// supply, anything else exhaust).
struct TCoilEditCall {
    TEingabeDaten W, EPW, S, SEP;
    int32_t COILNUM = 1;
    std::string WRKIN = "ZL";
    int DRWMODE = 1;  // the schematic's case: 1..4 opens that result page
};

// Fills FORM, calls SHOWMODAL (which returns when the dialog has closed) and
// reads the outcome. A full record empties the coil's entries and clears the
// results of all cases in M first (CLEARNEWENTRY, CLEARCALCS) and disables the
// freezing-limit case; the caller stores the record. COILNUM must lie in
// 1..32, and no calculation may run.
TCoilEditResult COILDATAEDIT(TModel &M, TCoilForm &FORM, const TCoilEditCall &CALL,
                             const std::function<void()> &SHOWMODAL);

// Reads the form's inputs into R (see the field list in the source). Nothing
// is written unless every field converts; otherwise BADFIELD names the first
// field that does not, in read-back order.
bool READBACKCOIL(const TCoilForm &FORM, TEingabeDaten &R, double FAKTORFLACHRES, std::string *BADFIELD);

}  // namespace tw
