// The main window's entry check when a field is left: the reference air,
// the concentration, the altitude and the efficiency target hold a number in
// the user's notation that the calculation can use, or the field is refused
// with the reason in words.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// The fields by their number: Edit1..Edit6 and Edit9.
enum class TMainEntry : int { Edit1 = 1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit9 = 9 };

// The reason TEXT is refused in FIELD, in the current language, or empty.
// MEDIUMINDEX is the medium list's position (the concentration's range).
std::string MAINENTRYREASON(TMainEntry FIELD, const std::string &TEXT, int32_t MEDIUMINDEX);

}  // namespace tw
