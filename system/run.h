// The calculation run: set-up, rating points (with the sizing loop when an
// efficiency target is set), the operating cases in their fixed order, the
// return-temperature hints, the prices of every row section and the colour
// of the return button.
#pragma once

#include <string>
#include <vector>

#include "engine/model.h"
#include "system/cases.h"
#include "text/lang_keys.h"

namespace tw {

// Backstop for the two sizing loops: a loop ends with "EXIT" after this many
// passes.
constexpr int MAXSIZINGPASSES = 100;

// One complete run of the loaded system. Preconditions: coils on both sides,
// every coil valid, BERECHNUNGSTOP False and the busy state on. Cases with a
// stop test are skipped once a Stop was seen; the hints and colour are
// written all the same, and every row section not priced before the Stop
// gets -1 without a request. The first failed price request ends the price
// requests of the run; its reason is kept in PRICEFAILURE. Always returns
// True.
bool BERECHNENKVSYSTEM(TModel &m, const TCases &cases);

// Completes FHEIGHT from NUMTUBES and then NUMTUBES from FHEIGHT in the master
// lists, supply coils first, polling the stop poll before each coil; a stop
// ends that side's loop. A coil of unknown geometry (no positive transverse
// pitch) is left as it is.
void CompleteCoilHeights(TModel &m, const TCases &cases);

// The sizing inputs of every coil on both sides, compared to tell whether a
// sizing step changed anything.
std::vector<double> SizingFingerprint(const TModel &m);

// True when nothing but blanks and control characters is in TX.
bool IsEmptyText(const std::string &TX);

// The first line of TX (up to the first line feed or carriage return),
// trimmed.
std::string FIRSTLINE(const std::string &TX);

// The line that tells the user a case keeps no results: key KeineErgebnisse
// with "@CASE@" the case's name CASENAME.
std::string NORESULTSLINE(LangKey CASENAME);

// The hint of the rating-point labels for a return temperature: key RwTemp
// with "@TEMP@" replaced by the value's one-decimal text (ONEDECIMALTEXT);
// empty for a non-finite value.
std::string ReturnTempHint(double RWT, const std::string &DEZITRENN);

}  // namespace tw
