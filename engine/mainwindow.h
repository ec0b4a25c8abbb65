// The core's side of the main window: its start values and the reading of its
// numeric inputs at the start of a calculation.
#pragma once

#include <string>

#include "engine/model.h"

namespace tw {

// Start values of the model and of the main-window fields when the program
// starts, followed by the whole-entry reset of every case; ends with the
// project not modified. DEZITRENN is the locale's decimal separator.
void FORMCREATE(TModel &m, const std::string &DEZITRENN, bool VyrCALL);

// Reads a number typed into an edit field: "." or "," as separator, blanks
// around allowed, an exponent allowed; empty, malformed or non-finite texts
// are refused.
bool READINPUTNUMBER(const std::string &TX, double &WERT);

// "auto" in any letter case, blanks around allowed: the fields that offer an
// automatic choice (circuits, medium flow, feed power) take it.
bool ISAUTOTEXT(const std::string &TX);

// A text that READINPUTNUMBER takes, in the window's notation: trimmed, its
// decimal mark written as DEZITRENN; nothing else changes.
std::string ENTRYTEXT(const std::string &TX, const std::string &DEZITRENN);

// Parses the main window's numeric inputs once, at a Calculate click, into
// m.FStartUp.Value. Edit9 counts only while CheckBox1 is ticked (else 0);
// with water as medium the hidden Edit5 reads as 0 when it holds no number.
// Returns an empty text on success; otherwise a message naming the first bad
// field, and no value is changed. badField receives the field's name.
std::string PARSECALCINPUTS(TModel &m, std::string *badField = nullptr);

}  // namespace tw
