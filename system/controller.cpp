#include "system/controller.h"

#include <utility>

#include "engine/mainwindow.h"
#include "engine/reset.h"
#include "engine/sizing_actions.h"
#include "engine/stoppoll.h"
#include "system/price_texts.h"
#include "system/run.h"
#include "text/entry_reasons.h"
#include "text/lang.h"

namespace tw {

namespace {

bool &Flag(TModel &m, TCaseBox box)
{
    switch (box) {
    case TCaseBox::CbCl308: return m.DOCALCEN308;
    case TCaseBox::CbClErP: return m.DOCALCERP;
    case TCaseBox::CbClWinter: return m.DOCALCWINTER;
    case TCaseBox::CbClWinterEP: return m.DOCALCWINTEREP;
    case TCaseBox::CbClWinterEPZlOnly: return m.DOCALCWINTEREPZLONLY;
    case TCaseBox::CbClSommer: return m.DOCALCSUMMER;
    case TCaseBox::CbClSommerEP: return m.DOCALCSUMMEREP;
    case TCaseBox::CbClSommerDrying: return m.DOCALCDRYSUMMER;
    }
    return m.DOCALCEN308;
}

// Counts the click handlers on the stack.
class TDepth {
public:
    explicit TDepth(int &depth) : depth_(depth) { ++depth_; }
    ~TDepth() { --depth_; }
    TDepth(const TDepth &) = delete;
    TDepth &operator=(const TDepth &) = delete;

private:
    int &depth_;
};

}  // namespace

void SetCaseFlag(TModel &m, TCaseBox box, bool checked) { Flag(m, box) = checked; }

bool CaseFlag(const TModel &m, TCaseBox box) { return Flag(const_cast<TModel &>(m), box); }

TCalcController::TCalcController(TModel &m, TCases cases) : m_(m), cases_(std::move(cases)) {}

std::string TCalcController::Caption() const
{
    return FLang().text(state_ == TCalcState::Running ? LangKey::BStop : LangKey::Berechnen);
}

void TCalcController::LeftClick()
{
    // A click while the stopped run unwinds would start a new run inside
    // the old one's stop poll.
    if (state_ == TCalcState::Stopping)
        return;
    TDepth depth(depth_);
    calcModeSelVisible_ = false;
    DOCALCKVS();
    ShowSchematicCase();
}

void TCalcController::RightClick() { calcModeSelVisible_ = !calcModeSelVisible_; }

bool TCalcController::RequestClose()
{
    if (depth_ == 0) {
        // The close goes ahead now; an earlier request is served by it.
        closeRequested_ = false;
        return true;
    }
    closeRequested_ = true;
    if (state_ == TCalcState::Running)
        StopRun();
    return false;
}

void TCalcController::DOCALCKVS()
{
    m_.FStartUp.RadioButton7Enabled = false;
    m_.NEXTACTION = ACTION_EXIT;
    m_.LASTPAMOD = STEP_NONE;
    m_.LASTAUTOACTION = STEP_NONE;
    for (int n = 1; n <= MAXCOILS; ++n) {
        m_.INITIALLAMABZL[n] = {};
        m_.INITIALLAMABAL[n] = {};
    }
    if (m_.NUMCOILSAL <= 0 || m_.NUMCOILSZL <= 0)
        return;
    if (state_ == TCalcState::Idle)
        StartRun();
    else if (state_ == TCalcState::Running)
        StopRun();
}

void TCalcController::StartRun()
{
    // The typed numbers are read once; a bad field keeps the window idle and
    // is named, with its side, what it holds and why, as the field says it.
    std::string field;
    if (const std::string bad = PARSECALCINPUTS(m_, &field); !bad.empty()) {
        const std::optional<TMainEntry> entry = MAINENTRYOF(field);
        const TMainWindow &w = m_.FStartUp;
        m_.Host->ShowMessage(entry ? MAINENTRYREFUSAL(*entry, MAINENTRYTEXT(w, *entry), w.ComboBox1) : bad);
        return;
    }
    try {
        m_.BERECHNUNGSTOP = false;
        state_ = TCalcState::Running;
        m_.RUNSTATE = TRunState::Running;
        // No progress text of an earlier run shows while this one starts.
        m_.FStartUp.PrMess.clear();
        m_.FStartUp.PrMessVisible = true;
        m_.Host->ProgressChanged();
        m_.Host->SetBusy(true);
        CLEARCALCS(m_, true, true, true, true, true, true);
        m_.LASTAUTOACTION = STEP_NONE;
        ValidateAndRun();
    } catch (...) {
        state_ = TCalcState::Idle;
        m_.RUNSTATE = TRunState::Idle;
        m_.BERECHNUNGSTOP = true;
        m_.FStartUp.PrMessVisible = false;
        m_.FStartUp.PrMess2Visible = false;
        try {
            m_.Host->SetBusy(false);
        } catch (...) {
        }
        throw;
    }
    state_ = TCalcState::Idle;
    m_.RUNSTATE = TRunState::Idle;
}

void TCalcController::ValidateAndRun()
{
    for (int passes = 1;; ++passes) {
        m_.NEXTACTION = ACTION_EXIT;
        CLEARCALCS(m_, true, true, true, true, true, false);
        m_.Host->Redraw();
        CompleteCoilHeights(m_, cases_);

        const bool supplyOk = ValidateSide(m_.ZLEGARR, m_.NUMCOILSZL, "[supply]");
        bool exhaustOk = false;
        if (supplyOk) {
            // The Stop click has already ended the busy state.
            if (ZEITWACHE(m_))
                return;
            exhaustOk = ValidateSide(m_.ALEGARR, m_.NUMCOILSAL, "[exhaust]");
        }
        if (supplyOk && exhaustOk)
            BERECHNENKVSYSTEM(m_, cases_);

        if (m_.BERECHNUNGSTOP) {
            m_.NEXTACTION = ACTION_EXIT;
        } else {
            const std::vector<double> before = SizingFingerprint(m_);
            cases_.CalcSizingStep(m_);
            // A decision that changed no coil would repeat the same run.
            if (SizingFingerprint(m_) == before || passes >= MAXSIZINGPASSES)
                m_.NEXTACTION = ACTION_EXIT;
        }
        if (m_.NEXTACTION == ACTION_EXIT)
            break;
    }
    state_ = TCalcState::Idle;
    m_.RUNSTATE = TRunState::Idle;
    m_.BERECHNUNGSTOP = true;
    // The progress lines go with the run, also when the check refused a coil;
    // a failed price query says there why the prices are missing.
    const std::string pricesMissing = PRICEFAILURETEXT(m_.PRICEFAILURE);
    if (!pricesMissing.empty())
        m_.FStartUp.PrMess = pricesMissing;
    m_.FStartUp.PrMessVisible = !pricesMissing.empty();
    m_.FStartUp.PrMess2Visible = false;
    m_.Host->SetBusy(false);
    CommonEnd();
}

bool TCalcController::ValidateSide(TCoilList &list, int32_t count, const char *tag)
{
    for (int n = 1; n <= std::min<int32_t>(count, MAXCOILS); ++n) {
        if (ZEITWACHE(m_))
            return false;
        const std::string fault = cases_.Validate(list[n]);
        if (!fault.empty()) {
            m_.Host->ShowMessage("[" + std::to_string(n) + "] " + fault + " " + tag);
            return false;
        }
    }
    return true;
}

void TCalcController::StopRun()
{
    m_.BERECHNUNGSTOP = true;
    state_ = TCalcState::Stopping;
    m_.RUNSTATE = TRunState::Idle;
    m_.Host->SetBusy(false);
    m_.FStartUp.PrMessVisible = false;
    m_.Host->ProgressChanged();
    CLEARCALCS(m_, true, true, true, true, true, true);
    m_.NEXTACTION = ACTION_EXIT;
    CommonEnd();
}

void TCalcController::CommonEnd()
{
    m_.Host->SetBusy(!m_.BERECHNUNGSTOP);
    m_.Host->Redraw();
    m_.ISANDERS = true;
}

void TCalcController::ShowSchematicCase()
{
    struct TChoice {
        bool on;
        int32_t mode;
        LangKey label;
        const TCoilList &supply;
    };
    const TChoice choices[] = {
        {m_.DOCALCWINTER, 1, LangKey::Winterdaten, m_.ZLEGARR},
        {m_.DOCALCWINTEREP, 2, LangKey::WinterdatenMitEnergie, m_.EPZLEGARR},
        {m_.DOCALCSUMMER, 3, LangKey::Sommerdaten, m_.SZLEGARR},
        {m_.DOCALCSUMMEREP, 4, LangKey::SommerdatenMitEnergie, m_.SEPZLEGARR},
    };
    // The first selected case with results; a selected case that ended
    // without any is shown only when none has results.
    TSchematicCase s{1, 1, FLang().text(LangKey::Winterdaten)};
    const TChoice *shown = nullptr;
    for (const TChoice &c : choices)
        if (c.on && CASECALCULATED(c.supply, m_.NUMCOILSZL)) {
            shown = &c;
            break;
        }
    for (const TChoice &c : choices)
        if (!shown && c.on)
            shown = &c;
    if (shown)
        s = {shown->mode, shown->mode, FLang().text(shown->label)};
    schematic_ = s;
    m_.Host->Redraw();
}

}  // namespace tw
