// The reasons a refused entry field gives, in the current language: its text
// is no number, or its number lies outside the allowed range. The windows
// show them under or in the field and in their messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input_ranges.h"
#include "engine/mainwindow.h"

namespace tw {

// FIELD is the field's caption. AUTOALLOWED: the field also takes "auto".
std::string NOTANUMBERREASON(std::string_view FIELD, bool AUTOALLOWED = false);

// "allowed are MIN to MAX UNIT", or "MIN UNIT or more" for a range without
// an upper bound.
std::string RANGEREASON(std::string_view FIELD, const TInputRange &RANGE);

// Why a cooler cannot bring a supply coil's summer inlet air of TIN degC /
// PHIIN % to its drying state TOUT / PHIOUT with a medium freezing at
// FREEZING degC (DRYINGFAULT; TIN NaN: no summer inlet known), in the words
// the coil data dialog and the drying case give; empty when it can.
std::string DRYINGREASON(double TIN, double PHIIN, double TOUT, double PHIOUT, double FREEZING,
                         const std::string &DEZITRENN);

// The main window's caption of FIELD with its side: "cold air, reference
// temperature".
std::string MAINENTRYCAPTION(TMainEntry FIELD);

// Why the main window's FIELD refuses TEXT, naming the field and its side, or
// empty when it takes it: the same rule when the field is left and when
// Calculate reads it. MEDIUMINDEX is the medium list's position (the
// concentration's range), NOTATION the window's way of writing numbers.
std::string MAINENTRYREASON(TMainEntry FIELD, const std::string &TEXT, int32_t MEDIUMINDEX,
                            const TNumberNotation &NOTATION);
// The same for Calculate's message, away from the field: the text refused
// follows the field's name in quotes.
std::string MAINENTRYREFUSAL(TMainEntry FIELD, const std::string &TEXT, int32_t MEDIUMINDEX,
                             const TNumberNotation &NOTATION);

}  // namespace tw
