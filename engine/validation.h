// Input check of one coil before a calculation run.
#pragma once

#include <string>

#include "engine/records.h"

namespace tw {

// Empty when the coil can be calculated, otherwise "error <code> <message>"
// of the last failing check (every check runs). The first check, code 121,
// refuses an input outside its range (engine/input_ranges.h), naming the
// input and the range.
std::string CHECKINPUTDATAHRS(const TEingabeDaten &FEINGABE);

}  // namespace tw
