// Windows kept inside the screen's available area (Qt side of
// project/window_place.h).
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace tw {

// The title bar and borders of a top-level window as the window system
// draws them once it is shown; before, the style's estimate.
QMargins WindowFrame(const QWidget &W);

// The available area (without the task bar) of the screen W is on.
QRect AvailableArea(const QWidget &W);

// W with its frame no larger than the available area (not below its least
// size) and inside it; centred in it when CENTRE is set.
void FitOnScreen(QWidget &W, bool CENTRE);

}  // namespace tw
