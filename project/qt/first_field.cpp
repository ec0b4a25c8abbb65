/*
 * Walks the window's focus chain, which is a ring, so coming back to WINDOW ends the search.
 */
#include "project/qt/first_field.h"

#include <QWidget>

namespace tw {

QWidget *FirstField(QWidget &WINDOW)
{
    for (QWidget *w = WINDOW.nextInFocusChain(); w && w != &WINDOW; w = w->nextInFocusChain()) {
        // isVisibleTo also works before the window is shown, when isVisible is still false.
        if (WINDOW.isAncestorOf(w) && w->isVisibleTo(&WINDOW) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            return w;
    }
    return nullptr;
}

void FocusFirstField(QWidget &WINDOW)
{
    if (QWidget *first = FirstField(WINDOW))
        first->setFocus(Qt::OtherFocusReason);
}

}  // namespace tw
