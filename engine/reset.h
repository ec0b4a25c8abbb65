// Reset of results and of whole coil entries, and the emptied entry of a new
// coil.
#pragma once

#include <optional>
#include <string>

#include "engine/model.h"

namespace tw {

// Resets the chosen case groups (winter, summer, winter heat feed, summer cold
// feed). RESULTSONLY keeps the inputs and clears the result fields of entries
// 1..count; otherwise all 32 entries of the groups' lists become a fresh
// record; winter also drops the reason the last price query gave for missing
// prices. DELEFF also empties the efficiency and class texts. Always marks the
// project modified and turns the return button yellow.
void CLEARCALCS(TModel &m, bool DELWINTER, bool DELSOMMER, bool DELWINTEREP, bool DELSOMMEREP,
                bool RESULTSONLY, bool DELEFF);

// Empties the efficiency texts of every case and the heat-recovery class
// (what CLEARCALCS does with DELEFF), leaving the project unmarked.
void CLEAREFFICIENCIES(TModel &m);

// Empties the inputs of master entry N of the side ZLAL ("ZL" in any case is
// supply, anything else exhaust) and copies it into the heat-feed, summer and
// cold-feed lists of that side. Returns the emptied entry; refused (nothing
// written) for N outside 1..32.
std::optional<TEingabeDaten> CLEARNEWENTRY(TModel &m, const std::string &ZLAL, int32_t N);

// The fresh record of a whole-entry reset (FAKTFLACHRES from FAKTORFLACHRES).
TEingabeDaten RESETTEMPLATE(const TModel &m);

// The designations of E's three row sections emptied.
void CLEARDESIGNATIONS(TEingabeDaten &E);

// The result fields of a results-only reset cleared in E (TOBFLAECH untouched).
void CLEARRESULTFIELDS(TEingabeDaten &E);

// The result fields cleared in E, its error code and text kept: a case that
// keeps no results still shows which coil failed.
void CLEARRESULTSKEEPINGERROR(TEingabeDaten &E);

// Designations of a case: the case has results when entry 1 of its supply
// list carries a designation of row section 1.
bool CASECALCULATED(const TCoilList &supply, int32_t NUMCOILSZL);

}  // namespace tw
