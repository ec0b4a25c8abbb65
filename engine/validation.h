// Input check of one coil before a calculation run.
#pragma once

#include <string>

#include "engine/records.h"

namespace tw {

// Empty when the coil can be calculated, otherwise "error <code> <message>"
// of the last failing check (every check runs).
std::string CHECKINPUTDATAHRS(const TEingabeDaten &FEINGABE);

}  // namespace tw
