// Which coils a loop schematic (the window's and the printed one) shows with
// the results of its case: one rule for both, so that a case without results
// shows no number of its own, computed or left at zero, on either.
#pragma once

#include "engine/records.h"

namespace tw {

// A coil's record R in the shown case holds results: its first row section
// has a designation ("NIL" stands for none). Only such a coil shows its
// outlet air, its medium temperatures and flow and, on a fed coil, the
// feed's primary temperatures.
inline bool SchematicHasResults(const TEingabeDaten &R)
{
    return !R.TAUSCHER1.empty() && R.TAUSCHER1 != "NIL";
}

}  // namespace tw
