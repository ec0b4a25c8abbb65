// What the calculation core needs of the window it runs under. The program's
// main window implements it; headless runs and tests use the null host (or a
// fake that scripts answers and stops).
#pragma once

#include <string>

namespace tw {

class THost {
public:
    virtual ~THost() = default;

    // Let pending window events run (a click on Stop is handled in here);
    // called by the stop polls and while a price request waits.
    virtual void PumpEvents() {}
    // The progress fields or result labels of the model changed: repaint them.
    virtual void ProgressChanged() {}
    // Show an information box with an OK button.
    virtual void ShowMessage(const std::string & /*text*/) {}
    // Ask a yes/no question; true for Yes.
    virtual bool AskYesNo(const std::string & /*text*/, const std::string & /*caption*/) { return false; }
    // A calculation starts (true) or ends (false): lock or release the inputs.
    virtual void SetBusy(bool /*busy*/) {}
    // Redraw the schematic.
    virtual void Redraw() {}
    // A blocking network request starts (true) or ends (false): show the wait
    // cursor, then restore the cursor that was set before.
    virtual void SetWaitCursor(bool /*on*/) {}
};

// A host that does nothing, never stops and answers every question with No.
THost &NullHost();

}  // namespace tw
