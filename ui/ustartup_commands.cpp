// The main window's commands: New, Open, Save, Save as, Exit, closing the
// window, the add-coil buttons and the case check boxes from the coil data.
#include <cmath>
#include <exception>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "engine/calcmodes.h"
#include "engine/numtext.h"
#include "engine/reset.h"
#include "project/kvsfile.h"
#include "system/run.h"
#include "ui/forms.h"
#include "ui/logic/case_selector.h"
#include "text/lang.h"
#include "text/placeholders.h"
#include "ui/ustartup.h"

namespace tw {

namespace {

QString Q(const std::string &s) { return QString::fromStdString(s); }
QString L(LangKey key) { return Q(FLang().text(key)); }

TProjectFileTexts FileTexts()
{
    TProjectFileTexts texts;
    texts.FehlerLaden = FLang().text(LangKey::FehlerLaden);
    texts.FehlerSpeichern = FLang().text(LangKey::FehlerSpeichern);
    return texts;
}

bool Blank(const std::string &s) { return TRIMTEXT(s).empty(); }

// Resets FREAD on every way out of a read commit.
class TReadCommit {
public:
    explicit TReadCommit(TModel &m) : m_(m) { m_.FREAD = true; }
    ~TReadCommit() { m_.FREAD = false; }
    TReadCommit(const TReadCommit &) = delete;
    TReadCommit &operator=(const TReadCommit &) = delete;

private:
    TModel &m_;
};

}  // namespace

void TFStartUp::Placeholder()
{
    port_->Message(this, QStringLiteral("This feature comes in a later version."));
}

bool TFStartUp::SaveChangesAllowsGoingOn()
{
    if (!m_.ISANDERS)
        return true;
    switch (port_->AskSaveChanges(this, L(LangKey::Frage), L(LangKey::AndersSpeichern))) {
    case TSaveAnswer::No:
        return true;
    case TSaveAnswer::Yes:
        // A failed or cancelled save keeps the project: the command stops.
        return MenuItem5Click();
    case TSaveAnswer::Abort:
        break;
    }
    return false;
}

void TFStartUp::MenuItem3Click()
{
    if (!SaveChangesAllowsGoingOn())
        return;
    SetRadioButton7(false);
    ClearCalcs(true, true, true, true, false, true);
    m_.NUMCOILSZL = 0;
    m_.NUMCOILSAL = 0;
    // A new project carries no rating temperatures of the old one.
    m_.RWT525EN = 0.0;
    m_.RWT525ERP = 0.0;
    Edit7->clear();
    Edit8->clear();
    SetRadioButton7(false);
    m_.PROJEKTNAME.clear();
    Edit5->setText(QStringLiteral("30"));
    ComboBox1->setCurrentIndex(0);
    // A new project starts on the winter case, whatever the last one showed.
    ShowCase(TSchematicMode::W);
    StartFromTheProject();
    UpdateEnables();
    Redraw();
}

void TFStartUp::StartFromTheProject()
{
    CheckBox1->setChecked(false);
    m_.FStartUp.PrMessVisible = false;
    m_.FStartUp.PrMess2Visible = false;
    SyncOutputs();
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit9})
        MarkEntry(e);
}

bool TFStartUp::OpenProject(const std::string &PATH)
{
    bool ok = false;
    try {
        ok = FILEREAD(m_, PATH, FileTexts());
    } catch (const std::exception &e) {
        ShowMessage(FLang().text(LangKey::FehlerLaden) + "\n" + e.what());
        ok = false;
    }
    if (!ok)
        return false;
    {
        // The change reactions of the fields see FREAD and keep the results.
        TReadCommit reading(m_);
        SyncInputsFromModel();
    }
    m_.ISANDERS = false;
    m_.PROJEKTNAME = PATH;
    // The project is shown in the first case it holds results of, not in
    // the case the project before it showed.
    ShowCase(OpenedProjectCase(m_));
    StartFromTheProject();
    UpdateEnables();
    Redraw();
    return true;
}

void TFStartUp::MenuItem4Click()
{
    // Opening replaces the project: a modified one is offered for saving first.
    if (!SaveChangesAllowsGoingOn())
        return;
    const QString file = port_->OpenFileName(this, L(LangKey::Offnen));
    if (file.isEmpty())
        return;
    // A failed read leaves the old project, its name and the window as they were.
    if (!OpenProject(file.toStdString()))
        return;
    GETCALCMODES();
    const TEingabeDaten &efg = m_.EFGZLEGARR[1];
    if (!Blank(efg.TAUSCHER1) && efg.AIRTON != m_.ZLEGARR[1].AIRTON)
        SetRadioButton7(true);
    const bool results = !m_.ZLEGARR[1].TAUSCHER1.empty() || !m_.SZLEGARR[1].TAUSCHER1.empty();
    m_.FStartUp.BtBack2Vyr = results ? TBackColor::Lime : TBackColor::Yellow;
    RatingPointHints();
    SyncOutputs();
}

void TFStartUp::RatingPointHints()
{
    TMainWindow &w = m_.FStartUp;
    if (m_.RWT525EN > 0.0) {
        w.TEN308Hint = ReturnTempHint(m_.RWT525EN, m_.DEZITRENN);
        w.TErPHint = ReturnTempHint(m_.RWT525ERP, m_.DEZITRENN);
    } else {
        w.TEN308Hint.clear();
        w.TErPHint.clear();
    }
    w.WEN308Hint = w.TEN308Hint;
    w.WErPHint = w.TErPHint;
}

bool TFStartUp::MenuItem5Click()
{
    if (m_.PROJEKTNAME.empty())
        return MenuItem6Click();
    return SaveProject(m_.PROJEKTNAME);
}

bool TFStartUp::SaveProject(const std::string &PATH)
{
    try {
        return FILESAVE(m_, PATH, FileTexts());
    } catch (const std::exception &e) {
        ShowMessage(FLang().text(LangKey::FehlerSpeichern) + "\n" + e.what());
        return false;
    }
}

bool TFStartUp::MenuItem6Click()
{
    // The dialog starts beside the project, under its name.
    const QString file = port_->SaveFileName(this, L(LangKey::SpeichAls), Q(m_.PROJEKTNAME));
    if (file.isEmpty())
        return false;
    m_.PROJEKTNAME = file.toStdString();
    return MenuItem5Click();
}

void TFStartUp::MenuItem8Click()
{
    if (!SaveChangesAllowsGoingOn())
        return;
    // The application's quit closes the windows; that close must not ask again.
    exitConfirmed_ = true;
    if (EndProgram)
        EndProgram();
}

void TFStartUp::closeEvent(QCloseEvent *event)
{
    if (!controller_->RequestClose()) {
        // A close during a run acts as Stop; the close itself, with its
        // question, follows once the run has unwound (Button1MouseDown).
        event->ignore();
        MirrorController();
        SyncOutputs();
        return;
    }
    const bool ending = exitConfirmed_;
    if (!ending && !SaveChangesAllowsGoingOn()) {
        event->ignore();
        return;
    }
    exitConfirmed_ = true;
    event->accept();
    if (!ending && EndProgram)
        EndProgram();
}

void TFStartUp::MenuItem2Click()
{
    if (TForms *forms = Forms())
        forms->FProgInfo->ShowInfo(*port_);
}
void TFStartUp::PlusZlClick() { AddCoil(true); }
void TFStartUp::PlusAlClick() { AddCoil(false); }

void TFStartUp::AddCoil(bool SUPPLY)
{
    int32_t &count = SUPPLY ? m_.NUMCOILSZL : m_.NUMCOILSAL;
    TCoilList &list = SUPPLY ? m_.ZLEGARR : m_.ALEGARR;
    if (count >= MAXCOILS || count < 0 || controller_->ResultInputsLocked())
        return;
    // The count goes up first so that the dialog shows the new coil's number.
    count += 1;
    const int32_t n = count;
    TEingabeDaten start = list[n];
    start.CALCMODE = SUPPLY ? "NEWZL" : "NEWAL";
    TCoilEditResult result;
    try {
        if (CoilDataEdit)
            result = CoilDataEdit(start, start, start, start, n, SUPPLY ? "ZL" : "AL");
        else
            Placeholder();
    } catch (const std::exception &e) {
        ShowMessage(e.what());
        result = TCoilEditResult{};
    }
    // A new coil always comes back whole when it was confirmed.
    if (result.OUTCOME == TCoilEditOutcome::FullRecord)
        list[n] = result.RECORD;
    else
        count = n - 1;
    SyncOutputs();
    GETCALCMODES();
    UpdateEnables();
    update();
    Redraw();
}

void TFStartUp::SetCaseBox(QCheckBox *BOX, bool ON)
{
    BOX->setEnabled(ON);
    BOX->setChecked(ON);
}

void TFStartUp::GETCALCMODES()
{
    const DATAFORCALC a = CHECKCALCMODES(m_);
    TMainWindow &w = m_.FStartUp;
    w.TEN308Hint.clear();
    w.WEN308Hint.clear();
    w.TErPHint.clear();
    w.WErPHint.clear();
    SetCaseBox(CbCl308, a.EN308);
    SetCaseBox(CbClErP, a.ERP);
    SetCaseBox(CbClWinter, a.WINTER);
    SetCaseBox(CbClWinterEP, a.WINTEREP);
    CbClWinterEPZlOnly->setChecked(false);
    CbClWinterEPZlOnly->setEnabled(a.WINTEREP);
    SetCaseBox(CbClSommer, a.SOMMER);
    SetCaseBox(CbClSommerEP, a.SOMMEREP);
    SetCaseBox(CbClSommerEPZlOnly, a.SOMMEREP);
    SetCaseBox(CbClSommerDrying, a.SOMMERDRY);
    // The flags follow the ticks even where a tick did not change.
    m_.DOCALCEN308 = CbCl308->isChecked();
    m_.DOCALCERP = CbClErP->isChecked();
    m_.DOCALCWINTER = CbClWinter->isChecked();
    m_.DOCALCWINTEREP = CbClWinterEP->isChecked();
    m_.DOCALCWINTEREPZLONLY = CbClWinterEPZlOnly->isChecked();
    m_.DOCALCSUMMER = CbClSommer->isChecked();
    m_.DOCALCSUMMEREP = CbClSommerEP->isChecked();
    m_.DOCALCDRYSUMMER = CbClSommerDrying->isChecked();
    SyncOutputs();
}

}  // namespace tw
