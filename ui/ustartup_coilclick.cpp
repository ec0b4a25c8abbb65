// A mouse press or a key on the schematic: edit, delete or leave a coil, then
// derive the case boxes again; the keyboard's coil and the case selector
// opened from the keyboard.
#include <algorithm>
#include <exception>

#include <QKeyEvent>
#include <QRadioButton>
#include <QTimer>

#include "ui/logic/coil_selection.h"
#include "ui/schematic_view.h"
#include "ui/ustartup.h"

namespace tw {

void TFStartUp::RecallCoilData(int X, int Y, Qt::MouseButton BUTTON)
{
    // The hit test works in the drawing's coordinates, which scroll under
    // the area; the menu opens at the pointer. The coil pressed is where the
    // keyboard goes on from.
    const std::optional<TCoilHit> hit = HitTestCoil(m_, X, Y + DRW->ScrollOffset());
    if (hit && m_.BERECHNUNGSTOP)
        keyCoil_ = hit;
    PressCoil(hit, BUTTON, DRW->mapToGlobal(QPoint(X, Y)));
}

void TFStartUp::PressCoil(const std::optional<TCoilHit> &HIT, Qt::MouseButton BUTTON, const QPoint &MENUAT)
{
    const TPressButton button = BUTTON == Qt::LeftButton    ? TPressButton::Left
                                : BUTTON == Qt::RightButton ? TPressButton::Right
                                                            : TPressButton::Other;
    TCoilPressCalls calls;
    calls.EDIT = [this](const TCoilEditCall &c) {
        return CoilDataEdit ? CoilDataEdit(c.W, c.EPW, c.S, c.SEP, c.COILNUM, c.WRKIN) : TCoilEditResult{};
    };
    calls.MENU = [this, MENUAT] { return CoilMenu ? CoilMenu(MENUAT) : 3; };
    TPressResult result = TPressResult::Handled;
    try {
        result = PRESSCOIL(m_, HIT, button, drwMode_, calls);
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

std::optional<TCoilHit> TFStartUp::KeyboardCoilShown() const { return KeyboardCoil(m_, keyCoil_); }

bool TFStartUp::SchematicKey(int KEY, Qt::KeyboardModifiers MODIFIERS)
{
    const std::pair<int, TCoilStep> steps[] = {
        {Qt::Key_Up, TCoilStep::Up}, {Qt::Key_Down, TCoilStep::Down},
        {Qt::Key_Left, TCoilStep::Left}, {Qt::Key_Right, TCoilStep::Right}};
    const bool alt = MODIFIERS & Qt::AltModifier;
    if (KEY == Qt::Key_F4 || (alt && KEY == Qt::Key_Down)) {
        OpenCaseSelector();
        return true;
    }
    if (alt || (MODIFIERS & Qt::ControlModifier))
        return false;
    for (const auto &[key, step] : steps) {
        if (KEY != key)
            continue;
        keyCoil_ = StepCoil(m_, keyCoil_, step);
        if (keyCoil_) {
            const TEingabeDaten &d = (keyCoil_->SIDE == "ZL" ? m_.ZLEGARR : m_.ALEGARR)[keyCoil_->N];
            DRW->ShowRows(d.DRWY1, d.DRWY2);
        }
        DRW->update();
        return true;
    }
    const bool menu = KEY == Qt::Key_Menu || KEY == Qt::Key_Delete ||
                      (KEY == Qt::Key_F10 && (MODIFIERS & Qt::ShiftModifier));
    const bool edit = KEY == Qt::Key_Return || KEY == Qt::Key_Enter || KEY == Qt::Key_Space;
    if (!menu && !edit)
        return false;
    keyCoil_ = KeyboardCoil(m_, keyCoil_);
    if (!keyCoil_)
        return true;
    // The menu opens at the coil's lower left corner.
    const TEingabeDaten &d = (keyCoil_->SIDE == "ZL" ? m_.ZLEGARR : m_.ALEGARR)[keyCoil_->N];
    const QPoint at = DRW->mapToGlobal(QPoint(d.DRWX1, d.DRWY2 - DRW->ScrollOffset()));
    PressCoil(keyCoil_, menu ? Qt::RightButton : Qt::LeftButton, at);
    DRW->setFocus(Qt::OtherFocusReason);
    return true;
}

void TFStartUp::OpenCaseSelector()
{
    if (!m_.BERECHNUNGSTOP)
        return;
    Timer1->stop();
    panPos_ = 1;
    ShowDRWSwitch();
    QRadioButton *const buttons[] = {RadioButton1, RadioButton2, RadioButton3,
                                     RadioButton4, RadioButton7, RadioButton8};
    QRadioButton *shown = buttons[std::clamp(drwMode_, 1, 6) - 1];
    (shown->isEnabled() ? shown : RadioButton1)->setFocus(Qt::OtherFocusReason);
}

bool TFStartUp::CaseButtonKey(QRadioButton *BUTTON, int KEY)
{
    // Panel order, top to bottom.
    QRadioButton *const order[] = {RadioButton1, RadioButton7, RadioButton2, RadioButton3, RadioButton4, RadioButton8};
    if (KEY == Qt::Key_Escape) {
        CloseCaseSelector();
        DRW->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (KEY == Qt::Key_Return || KEY == Qt::Key_Enter || KEY == Qt::Key_Space) {
        PressCaseButton(BUTTON);
        DRW->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (KEY != Qt::Key_Up && KEY != Qt::Key_Down)
        return false;
    // The focus moves to the next case offered; the choice stays until chosen.
    const int step = KEY == Qt::Key_Up ? -1 : 1;
    int at = 0;
    while (order[at] != BUTTON)
        ++at;
    for (int i = at + step; i >= 0 && i < 6; i += step) {
        if (order[i]->isEnabled()) {
            order[i]->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return true;
}

}  // namespace tw
