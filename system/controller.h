// Calculate and Stop: the handler behind the main window's Calculate button,
// the busy state and the operating-case check boxes, without any widget. The
// window forwards the button's mouse presses and the boxes' clicks here and
// mirrors the plain values back onto its controls.
//
// There is one thread. A Stop arrives as a second left click nested inside
// the running calculation's stop poll (THost::PumpEvents); it clears every
// result and sets the stop flag, and the outer run then unwinds.
#pragma once

#include <string>

#include "engine/model.h"
#include "system/cases.h"

namespace tw {

enum class TCalcState {
    Idle,      // caption "calculate"; inputs free
    Running,   // caption "stop"; inputs locked
    Stopping,  // Stop was pressed; the stopped run is still unwinding
};

// The operating-case check boxes with a flag.
enum class TCaseBox {
    CbCl308,
    CbClErP,
    CbClWinter,
    CbClWinterEP,
    CbClWinterEPZlOnly,
    CbClSommer,
    CbClSommerEP,
    CbClSommerDrying,
};

// A check box's click: copies its tick into its flag (user and program ticks
// alike). A running calculation reads each flag as its case starts.
void SetCaseFlag(TModel &m, TCaseBox box, bool checked);
bool CaseFlag(const TModel &m, TCaseBox box);

// The case the schematic shows after a click on Calculate.
struct TSchematicCase {
    int32_t DRWMODE = 1;        // 1 winter, 2 winter heat feed, 3 summer, 4 summer cold feed
    int32_t RadioButton = 1;    // RadioButton1..4 checked
    std::string DrwIndikator;   // case label
};

class TCalcController {
public:
    explicit TCalcController(TModel &m, TCases cases = DefaultCases());

    // Mouse press on the Calculate button: left starts a run or, during one,
    // stops it; right shows or hides the case panel.
    void LeftClick();
    void RightClick();

    TCalcState State() const { return state_; }
    // The caption of the Calculate button.
    std::string Caption() const;
    bool CalcModeSelVisible() const { return calcModeSelVisible_; }
    const TSchematicCase &Schematic() const { return schematic_; }

    // True while a click's handler is on the stack, the unwinding after a
    // Stop included. Inputs that clear results (medium, reference air,
    // concentration, altitude, coil edit and delete, schematic clicks) must
    // be disabled or ignored meanwhile.
    bool ResultInputsLocked() const { return depth_ > 0; }

    // The window is to close. Returns true when it may close now (a pending
    // request is then cleared); during a run the run is stopped instead and
    // CloseRequested() turns true, so the window closes once the click's
    // handler has returned.
    bool RequestClose();
    bool CloseRequested() const { return closeRequested_; }

    TCases &Cases() { return cases_; }

private:
    void DOCALCKVS();
    void StartRun();
    void StopRun();
    void CommonEnd();
    void ValidateAndRun();
    bool ValidateSide(TCoilList &list, int32_t count, const char *tag);
    void ShowSchematicCase();

    TModel &m_;
    TCases cases_;
    TCalcState state_ = TCalcState::Idle;
    TSchematicCase schematic_;
    bool calcModeSelVisible_ = false;
    bool closeRequested_ = false;
    int depth_ = 0;
};

}  // namespace tw
