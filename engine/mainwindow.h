// The core's side of the main window: its start values and the reading of its
// numeric inputs at the start of a calculation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/input_ranges.h"
#include "engine/model.h"

namespace tw {

// Start values of the model and of the main-window fields when the program
// starts, followed by the whole-entry reset of every case; ends with the
// project not modified. DEZITRENN is the locale's decimal separator.
void FORMCREATE(TModel &m, const std::string &DEZITRENN, bool VyrCALL);

// The altitude text of a new project (the main window's start value), also
// what a project file without an altitude reads as.
std::string STARTALTITUDE(const std::string &DEZITRENN);

// What a typed text holds: a number, no number, or a number too large for
// any field (beyond the doubles).
enum class TTypedNumber { Number, NoNumber, TooLarge };

// How numbers are written where a text comes from: the decimal mark, and the
// mark that groups digits there (0: none). Either mark stands for the decimal
// mark where it does not group digits, so "12,5" and "12.5" are twelve and a
// half everywhere. Without a grouping mark (the project files' header texts,
// as older versions read them) that is the whole rule.
struct TNumberNotation {
    char DECIMAL = '.';
    char GROUPING = 0;
};

// The notation of the windows: the decimal mark is the system's (DEZITRENN),
// which every number the windows write shows; the other mark groups digits
// where the window's language groups with it ("10,000" in an English window
// with "." decimals, "10.000" in a German or Italian one with "," decimals).
// A language that groups with the system's decimal mark groups nothing.
TNumberNotation WINDOWNOTATION(const std::string &DEZITRENN, int32_t LANGUAGENUM);

// The one rule for a number typed into an edit field: blanks around allowed,
// an exponent allowed; the grouping mark only between groups of three digits
// after a first group of one to three ("10,000", "1,000,000.5"), read as the
// grouped number; standing once anywhere else it is a decimal mark ("12,5",
// "0,500"). WERT is the double nearest the number typed (so "12.3" gives 12.3
// and a number too small for a double gives 0). Empty, malformed and
// non-finite texts hold no number.
TTypedNumber READTYPEDNUMBER(const std::string &TX, double &WERT, const TNumberNotation &NOTATION = {});
// True when the text holds a number (TTypedNumber::Number).
bool READINPUTNUMBER(const std::string &TX, double &WERT, const TNumberNotation &NOTATION = {});

// "auto" in any letter case, blanks around allowed: the fields that offer an
// automatic choice (circuits, medium flow, feed power) take it.
bool ISAUTOTEXT(const std::string &TX);

// A text that READINPUTNUMBER takes, in the window's notation: trimmed,
// without digit grouping, its decimal mark written as NOTATION's; nothing else
// changes. Any other text comes back trimmed.
std::string ENTRYTEXT(const std::string &TX, const TNumberNotation &NOTATION);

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
