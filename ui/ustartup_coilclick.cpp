// A mouse press on the schematic: edit, delete or leave the coil under the
// pointer, then derive the case boxes again.
#include <exception>

#include "ui/logic/coil_selection.h"
#include "ui/schematic_view.h"
#include "ui/ustartup.h"

namespace tw {

void TFStartUp::RecallCoilData(int X, int Y, Qt::MouseButton BUTTON)
{
    const TPressButton button = BUTTON == Qt::LeftButton    ? TPressButton::Left
                                : BUTTON == Qt::RightButton ? TPressButton::Right
                                                            : TPressButton::Other;
    TCoilPressCalls calls;
    calls.EDIT = [this](const TCoilEditCall &c) {
        return CoilDataEdit ? CoilDataEdit(c.W, c.EPW, c.S, c.SEP, c.COILNUM, c.WRKIN) : TCoilEditResult{};
    };
    // The menu opens at the pointer; the hit test works in the drawing's
    // coordinates, which scroll under the area.
    const QPoint pointer = DRW->mapToGlobal(QPoint(X, Y));
    calls.MENU = [this, pointer] { return CoilMenu ? CoilMenu(pointer) : 3; };
    const int offset = DRW->ScrollOffset();
    TPressResult result = TPressResult::Handled;
    try {
        result = RECALLCOILDATA(m_, X, Y + offset, button, drwMode_, calls);
    } catch (const std::exception &e) {
        ShowMessage(e.what());
    }
    if (result == TPressResult::Ignored)
        return;
    SyncOutputs();
    GETCALCMODES();
    UpdateEnables();
    Redraw();
}

}  // namespace tw
