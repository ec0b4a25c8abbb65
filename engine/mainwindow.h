// The core's side of the main window: its start values and the reading of its
// numeric inputs at the start of a calculation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/input_ranges.h"
#include "engine/model.h"
#include "engine/numtext.h"

namespace tw {

// Start values of the model and of the main-window fields when the program
// starts, followed by the whole-entry reset of every case; ends with the
// project not modified. DEZITRENN is the locale's decimal separator.
void FORMCREATE(TModel &m, const std::string &DEZITRENN, bool VyrCALL);

// The altitude text of a new project (the main window's start value), also
// what a project file without an altitude reads as.
inline std::string STARTALTITUDE(const std::string &DEZITRENN) { return NUMBERTEXT(0.0, DEZITRENN); }

// "auto" in any letter case, blanks around allowed: the fields that offer an
// automatic choice (circuits, medium flow, feed power) take it.
bool ISAUTOTEXT(const std::string &TX);

// The main window's numeric fields.
enum class TMainEntry : int { Edit1 = 1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit9 = 9 };

// The field of a design name ("Edit1" ...), none for any other name.
std::optional<TMainEntry> MAINENTRYOF(const std::string &NAME);
// The text a field holds.
const std::string &MAINENTRYTEXT(const TMainWindow &W, TMainEntry FIELD);

// The range a field's number must lie in (the concentration's by the medium
// list's position MEDIUMINDEX, which also takes 0 for plain water); none for
// the efficiency target.
std::optional<TInputRange> MAINENTRYRANGE(TMainEntry FIELD, int32_t MEDIUMINDEX);
// The number lies where the field takes it.
bool MAINENTRYFITS(TMainEntry FIELD, double VALUE, int32_t MEDIUMINDEX);

// Parses the main window's numeric inputs once, at a Calculate click, into
// m.FStartUp.Value. Edit9 counts only while CheckBox1 is ticked (else 0);
// with water as medium the hidden Edit5 reads as 0 when it holds no number.
// Returns an empty text on success; otherwise a message naming the first bad
// field, and no value is changed. badField receives the field's name.
std::string PARSECALCINPUTS(TModel &m, std::string *badField = nullptr);

}  // namespace tw
