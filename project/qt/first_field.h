// Where the keyboard starts when a window of the program opens: its first
// field, so that what is typed first is not lost.
#pragma once

class QWidget;

namespace tw {

// The first widget of WINDOW in its Tab order that Tab reaches: visible,
// enabled and taking the focus by Tab. None when there is none.
QWidget *FirstField(QWidget &WINDOW);

// Gives the first field the focus (before the window is shown, it gets it
// as soon as it is); nothing without one.
void FocusFirstField(QWidget &WINDOW);

}  // namespace tw
