// Opening a project file and pressing Calculate without a window: the
// program's own cases, every operating case ticked, messages collected, and
// the price query failing at once (a dead transport or a refused local port).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/model.h"
#include "system/controller.h"

namespace tw::reference {

// Where the price query goes.
enum class TPriceRoute {
    DeadTransport,  // a transport that fails every request without a socket
    RefusedPort,    // libcurl to a local port nobody listens on
};

struct TRecordingHost : THost {
    std::vector<std::string> Messages;
    int Polls = 0;
    // Called at every stop poll (a test may press Stop from here).
    std::function<void()> OnPoll;
    void PumpEvents() override
    {
        ++Polls;
        if (OnPoll)
            OnPoll();
    }
    void ShowMessage(const std::string &t) override { Messages.push_back(t); }
    // Yes to every question unless told otherwise: the supply-only cold feed
    // is calculated when the cold feed fails, the freezing limit when the
    // exhaust coil's condensate freezes.
    bool Answer = true;
    std::vector<std::string> Questions;
    bool AskYesNo(const std::string &t, const std::string &) override
    {
        Questions.push_back(t);
        return Answer;
    }
};

class THeadlessRun {
public:
    explicit THeadlessRun(TPriceRoute route = TPriceRoute::DeadTransport);
    THeadlessRun(const THeadlessRun &) = delete;
    THeadlessRun &operator=(const THeadlessRun &) = delete;

    // A fresh main window with the project of PATH read in and every
    // operating-case flag set; false (with the reader's reason) when it
    // cannot be read.
    bool Open(const std::string &PATH, std::string *ERROR = nullptr);
    // The same with the project given as the text of a project file.
    bool OpenText(const std::string &TEXT, std::string *ERROR = nullptr);
    // The routines the next Calculate calls (after Open).
    TCases &Cases();
    // One left click on Calculate.
    void Calculate();

    TModel M;
    TRecordingHost Host;

private:
    void Ready();
    TPriceRoute route_;
    std::unique_ptr<THttpGet> dead_;
    std::unique_ptr<TCalcController> ctl_;
};

// Every operating-case flag set, supply-only heat feed included.
void SelectEveryCase(TModel &M);

}  // namespace tw::reference
