// Calculate and Stop on the window: Button1's presses go to the calculation
// controller, whose caption, case panel and schematic case the window mirrors;
// the busy look and the progress lines.
#include <algorithm>
#include <exception>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "engine/reset.h"
#include "ui/schematic_view.h"
#include "ui/ustartup.h"

namespace tw {

namespace {

QString Q(const std::string &s) { return QString::fromStdString(s); }

// Swallows presses and keys: what the user gave while a run was on its way
// out belonged to the run (a Stop, text for locked fields), not to the idle
// window after it. Releases pass, so that no widget is left pressed.
class TInputEater : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            return true;
        case QEvent::ShortcutOverride:
            event->accept();  // no menu key either
            return true;
        default:
            return false;
        }
    }
};

// Hides the line that says after a run why the prices are missing at the
// user's next press or key in the main window: said once, it gives the
// drawing back (the print dialog keeps saying it beside "print prices").
class TReasonLineDismiss : public QObject {
public:
    explicit TReasonLineDismiss(TFStartUp &W) : w_(W) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::KeyPress)
            return false;
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == &w_)
            w_.DismissReasonLine();
        return false;
    }

private:
    TFStartUp &w_;
};

// Lets the events still queued when a run ended run, without their presses
// and keys.
void DropQueuedInput()
{
    TInputEater eater;
    QCoreApplication::instance()->installEventFilter(&eater);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::instance()->removeEventFilter(&eater);
}

}  // namespace

void TFStartUp::ClearCalcs(bool DELWINTER, bool DELSOMMER, bool DELWINTEREP, bool DELSOMMEREP, bool RESULTSONLY,
                           bool DELEFF)
{
    CLEARCALCS(m_, DELWINTER, DELSOMMER, DELWINTEREP, DELSOMMEREP, RESULTSONLY, DELEFF);
    SyncOutputs();
}

void TFStartUp::Button1MouseDown(Qt::MouseButton BUTTON)
{
    if (BUTTON == Qt::RightButton) {
        controller_->RightClick();
        MirrorController();
        return;
    }
    if (BUTTON != Qt::LeftButton)
        return;

    // While a stopped run unwinds the controller ignores presses; the
    // schematic keeps what it shows.
    const bool handled = controller_->State() != TCalcState::Stopping;
    const bool outermost = !controller_->ResultInputsLocked();
    try {
        controller_->LeftClick();
    } catch (const std::exception &e) {
        // The controller is idle again; nothing may escape into the event loop.
        ShowMessage(e.what());
    } catch (...) {
        ShowMessage("Unexpected error during the calculation.");
    }
    MirrorController();
    if (handled)
        MirrorSchematic();
    SyncOutputs();
    Redraw();

    if (outermost) {
        // The outermost press has returned: what was given during the run is
        // not replayed on the idle window, the inputs are free again, and a
        // close that came during the run follows now, with its question.
        DropQueuedInput();
        UpdateEnables();
        if (controller_->CloseRequested())
            QTimer::singleShot(0, this, [this] { close(); });
    }
}

void TFStartUp::MirrorController()
{
    const QString caption = Q(controller_->Caption());
    if (Button1->text() != caption)
        Button1->setText(caption);
    const bool panel = controller_->CalcModeSelVisible();
    if (CalcModeSel->isVisibleTo(this) != panel)
        CalcModeSel->setVisible(panel);
    if (panel)
        CalcModeSel->raise();
}

void TFStartUp::MirrorSchematic()
{
    const TSchematicCase &s = controller_->Schematic();
    drwMode_ = s.DRWMODE;
    QRadioButton *const radios[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    radios[std::clamp(s.RadioButton, 1, 4) - 1]->setChecked(true);
    DrwIndikator->setText(Q(s.DrwIndikator));
    DrwIndikator->adjustSize();
}

void TFStartUp::DismissReasonLine()
{
    if (Running() || !m_.FStartUp.PrMessVisible)
        return;
    m_.FStartUp.PrMessVisible = false;
    PrMess->setVisible(false);
}

void TFStartUp::WatchReasonLine()
{
    reasonDismiss_ = std::make_unique<TReasonLineDismiss>(*this);
    QCoreApplication::instance()->installEventFilter(reasonDismiss_.get());
}

void TFStartUp::SETBUSSY(bool ONOFF)
{
    busy_ = !ONOFF;
    BtBack2Vyr->setEnabled(ONOFF);
    QWidget *const waiting[] = {DRW,    this,   Label1,  Label2,  Label3,  Label4,  Label5,
                                Label6, Label7, Label8,  Label9,  Label10, Label11, Label12,
                                Label13, Label14, Label15, Edit1, Edit2,   Edit3,   Edit4,
                                Edit5,  Edit6,  PlusZl,  PlusAl};
    for (QWidget *w : waiting) {
        if (!ONOFF)
            w->setCursor(Qt::WaitCursor);
        else if (qobject_cast<QLineEdit *>(w))
            w->setCursor(Qt::IBeamCursor);  // an edit's own default
        else
            w->unsetCursor();
    }
    // The progress line waits with the run; after it, it may say why prices
    // are missing.
    PrMess->setCursor(ONOFF ? Qt::ArrowCursor : Qt::WaitCursor);
    if (ONOFF)
        Button1->unsetCursor();
    else
        Button1->setCursor(Qt::BusyCursor);
    UpdateEnables();
}

void TFStartUp::PrMessLoc()
{
    // Outside a run the line may carry a text longer than its own width (why
    // prices are missing): it widens to the left as far as the schematic
    // reaches and reads from its start. A text that fits again takes the
    // line back to its own width.
    if (!Running()) {
        constexpr int kPadding = 16;  // frame and text margins of the edit
        const int need = QFontMetrics(PrMess->font()).horizontalAdvance(PrMess->text()) + kPadding;
        const int room = Button1->x() - DRW->x() - 1;
        int width = PrMess->width();
        if (need > width)
            width = std::max(width, std::min(need, room));
        else if (width > progressWidth_ && need <= progressWidth_)
            width = progressWidth_;
        if (width != PrMess->width())
            PrMess->resize(width, PrMess->height());
        PrMess->setCursorPosition(0);
    }
    PrMess->move(Button1->x() - PrMess->width() - 1, Button1->y() + Button1->height() - PrMess->height() - 1);
    PrMess2->move(Button1->x() - PrMess->width() - 1, Button1->y() + Button1->height() + 1);
    PrMess->raise();
    PrMess2->raise();
    RepaintProgress();
}

void TFStartUp::RepaintProgress()
{
    // A run changes its progress text tens of thousands of times; painting
    // each change at once would take far longer than the calculation. The
    // lines are painted at once at most every 40 ms, otherwise at the next
    // event-loop turn (every stop poll has one).
    if (!progressPainted_.isValid() || progressPainted_.elapsed() >= 40) {
        PrMess->repaint();
        PrMess2->repaint();
        progressPainted_.start();
    } else {
        PrMess->update();
        PrMess2->update();
    }
}

}  // namespace tw
