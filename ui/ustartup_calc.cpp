// Calculate and Stop: the press handler of Button1, the busy state and the
// progress lines.
#include <exception>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "engine/mainwindow.h"
#include "engine/reset.h"
#include "engine/stoppoll.h"
#include "engine/validation.h"
#include "ui/text/lang.h"
#include "ui/ustartup.h"

namespace tw {

namespace {

QString Q(const std::string &s) { return QString::fromStdString(s); }

// Validates one side's coils; false after the first faulty one was reported
// or when a stop was seen.
bool ValidateSide(TModel &M, const TCoilList &LIST, int32_t COUNT, const char *SIDE)
{
    for (int32_t n = 1; n <= COUNT; ++n) {
        if (ZEITWACHE(M))
            return false;
        const std::string text = CHECKINPUTDATAHRS(LIST[n]) + SIDE;
        if (text != SIDE) {
            M.Host->ShowMessage("[" + std::to_string(n) + "] " + text);
            return false;
        }
    }
    return true;
}

}  // namespace

void TFStartUp::ValidateOnlyRun(TModel &M)
{
    CLEARCALCS(M, true, true, true, true, true, true);
    if (!ValidateSide(M, M.ZLEGARR, M.NUMCOILSZL, "[supply]"))
        return;
    if (!ValidateSide(M, M.ALEGARR, M.NUMCOILSAL, "[exhaust]"))
        return;
    M.Host->ShowMessage("The calculation is not available in this version yet.");
}

void TFStartUp::ClearCalcs(bool DELWINTER, bool DELSOMMER, bool DELWINTEREP, bool DELSOMMEREP, bool RESULTSONLY,
                           bool DELEFF)
{
    CLEARCALCS(m_, DELWINTER, DELSOMMER, DELWINTEREP, DELSOMMEREP, RESULTSONLY, DELEFF);
    SyncOutputs();
}

void TFStartUp::Button1MouseDown(Qt::MouseButton BUTTON)
{
    if (BUTTON == Qt::RightButton) {
        CalcModeSel->setVisible(!CalcModeSel->isVisible());
        if (CalcModeSel->isVisible())
            CalcModeSel->raise();
        return;
    }
    if (BUTTON != Qt::LeftButton)
        return;
    // After a Stop the outer run is still unwinding: further presses wait.
    if (pressDepth_ > 0 && stopSeen_)
        return;

    ++pressDepth_;
    CalcModeSel->setVisible(false);
    DOCALCKVS();
    SetCaseFromFlags();
    Redraw();
    --pressDepth_;

    if (pressDepth_ == 0) {
        stopSeen_ = false;
        UpdateEnables();
        if (closeAfterRun_) {
            closeAfterRun_ = false;
            QTimer::singleShot(0, this, [this] { close(); });
        }
    }
}

void TFStartUp::DOCALCKVS()
{
    SetRadioButton7(false);
    m_.NEXTACTION = "EXIT";
    m_.LASTPAMOD = "NONE";
    m_.LASTAUTOACTION = "NONE";
    for (int i = 1; i <= MAXCOILS; ++i) {
        m_.INITIALLAMABZL[i] = {};
        m_.INITIALLAMABAL[i] = {};
    }
    if (m_.NUMCOILSAL == 0 || m_.NUMCOILSZL == 0)
        return;

    if (!Running()) {
        // The numbers are read once, before anything is cleared; a bad one
        // refuses the start.
        std::string badField;
        const std::string message = PARSECALCINPUTS(m_, &badField);
        if (!message.empty()) {
            ShowMessage(message);
            return;
        }
        m_.BERECHNUNGSTOP = false;
        m_.RUNSTATE = TRunState::Running;
        Button1->setText(Q(FLang().text(LangKey::BStop)));
        m_.FStartUp.PrMessVisible = true;
        SyncOutputs();
        SETBUSSY(false);
        try {
            if (CalcRun)
                CalcRun(m_);
        } catch (const std::exception &e) {
            m_.BERECHNUNGSTOP = true;
            ShowMessage(e.what());
        }
        Button1->setText(Q(FLang().text(LangKey::Berechnen)));
        m_.BERECHNUNGSTOP = true;
        m_.RUNSTATE = TRunState::Idle;
        SETBUSSY(true);
    } else {
        // A press during the run, handled inside the run's stop poll.
        m_.BERECHNUNGSTOP = true;
        m_.RUNSTATE = TRunState::Idle;
        stopSeen_ = true;
        SETBUSSY(true);
        Button1->setText(Q(FLang().text(LangKey::Berechnen)));
        m_.FStartUp.PrMessVisible = false;
        ClearCalcs(true, true, true, true, true, true);
        m_.NEXTACTION = "EXIT";
    }
    SETBUSSY(m_.BERECHNUNGSTOP);
    SyncOutputs();
    Redraw();
    m_.ISANDERS = true;
}

void TFStartUp::SetCaseFromFlags()
{
    struct TCase {
        bool flag;
        int mode;
        QRadioButton *radio;
        LangKey key;
    };
    const TCase cases[] = {
        {m_.DOCALCWINTER, 1, RadioButton1, LangKey::Winterdaten},
        {m_.DOCALCWINTEREP, 2, RadioButton2, LangKey::WinterdatenMitEnergie},
        {m_.DOCALCSUMMER, 3, RadioButton3, LangKey::Sommerdaten},
        {m_.DOCALCSUMMEREP, 4, RadioButton4, LangKey::SommerdatenMitEnergie},
    };
    TCase chosen = {true, 1, RadioButton1, LangKey::Winterdaten};
    for (const TCase &c : cases) {
        if (c.flag) {
            chosen = c;
            break;
        }
    }
    drwMode_ = chosen.mode;
    chosen.radio->setChecked(true);
    DrwIndikator->setText(Q(FLang().text(chosen.key)));
    DrwIndikator->adjustSize();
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
    if (ONOFF)
        Button1->unsetCursor();
    else
        Button1->setCursor(Qt::BusyCursor);
    UpdateEnables();
}

void TFStartUp::PrMessLoc()
{
    PrMess->move(Button1->x() - PrMess->width() - 1, Button1->y() + Button1->height() - PrMess->height() - 1);
    PrMess2->move(Button1->x() - PrMess->width() - 1, Button1->y() + Button1->height() + 1);
    PrMess->raise();
    PrMess2->raise();
    PrMess->repaint();
    PrMess2->repaint();
}

}  // namespace tw
