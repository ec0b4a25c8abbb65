// The reasons a refused entry field gives, in the current language: its text
// is no number, or its number lies outside the allowed range. The windows
// show them under or in the field and in their messages.
#pragma once

#include <string>
#include <string_view>

#include "engine/input_ranges.h"

namespace tw {

// FIELD is the field's caption. AUTOALLOWED: the field also takes "auto".
std::string NOTANUMBERREASON(std::string_view FIELD, bool AUTOALLOWED = false);

// "allowed are MIN to MAX UNIT", or "MIN UNIT or more" for a range without
// an upper bound.
std::string RANGEREASON(std::string_view FIELD, const TInputRange &RANGE);

}  // namespace tw
