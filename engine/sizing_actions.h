// The words of the automatic sizing protocol: the action code NEXTACTION
// that a rating point, the depth check or a stop poll leaves for the sizing
// step, and the memory of the last step (LASTAUTOACTION, LASTPAMOD). They
// are plain texts in the model; these are their only spellings.
#pragma once

namespace tw {

// NEXTACTION
constexpr const char *ACTION_EXIT = "EXIT";        // nothing to do: ends both sizing loops
constexpr const char *ACTION_EFFLOW = "EFFLOW";    // efficiency below the target
constexpr const char *ACTION_EFFHIGH = "EFFHIG";   // efficiency over one point above the target;
                                                   // written "EFFHIGH[<efficiency>]", read by these six letters
constexpr const char *ACTION_NOVDI = "NOVDI";      // a coil cannot be split to meet the VDI 6022 depth
constexpr const char *ACTION_MODROWS = "MODROWS";  // rows were moved into a third row section
constexpr const char *ACTION_TOTEXIT = "TOTEXIT";  // set-up ended on the VDI 6022 depth

// LASTAUTOACTION (also ACTION_EXIT: the efficiency lies within 5 % above the target)
constexpr const char *STEP_NONE = "NONE";          // no step yet
constexpr const char *STEP_MOREROWS = "MOREROWS";  // rows were added
constexpr const char *STEP_ENCPA = "ENCPA";        // fin spacing widened
constexpr const char *STEP_DECPA = "DECPA";        // fin spacing narrowed
constexpr const char *STEP_LSTFIX = "LSTFIX";      // last correction made: the next decision ends the loop

// LASTPAMOD: the side whose fin spacing changed last (or STEP_NONE)
constexpr const char *SIDE_SUPPLY = "ZL";
constexpr const char *SIDE_EXHAUST = "AL";

}  // namespace tw
