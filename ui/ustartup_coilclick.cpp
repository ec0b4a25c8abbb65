// A mouse press on the schematic.
#include "ui/ustartup.h"

namespace tw {

void TFStartUp::RecallCoilData(int X, int Y, Qt::MouseButton BUTTON)
{
    // Coil selection (edit, context menu, delete) is not wired yet.
    (void)X;
    (void)Y;
    (void)BUTTON;
}

}  // namespace tw
