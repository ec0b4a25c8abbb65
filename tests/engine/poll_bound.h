// Bounds a computation that must end on its own by its stop polls instead of
// by the clock: the host counts the polls (passing each on to the host the
// model had) and presses Stop at the bound, so that a routine that keeps
// looping ends there and the test fails on the count, the same on a loaded
// machine and in the sanitizer build.
#pragma once

#include <string>

#include "engine/host.h"
#include "engine/model.h"

namespace tw::bounds {

// Far above the polls of any finite coil or row-block computation in these
// tests (a few thousand at most).
constexpr long kPollBound = 200000;

class PollBound : public THost {
public:
    // Hands M this host until the bound goes out of scope.
    PollBound(TModel &m, long bound = kPollBound) : m_(m), bound_(bound), previous_(m.Host) { m_.Host = this; }
    ~PollBound() override { m_.Host = previous_; }
    PollBound(const PollBound &) = delete;
    PollBound &operator=(const PollBound &) = delete;

    // Counts the poll, then hands it to the host the model had before.
    void PumpEvents() override
    {
        if (++polls >= bound_)
            m_.BERECHNUNGSTOP = true;
        previous_->PumpEvents();
    }
    void ProgressChanged() override { previous_->ProgressChanged(); }
    void ShowMessage(const std::string &text) override { previous_->ShowMessage(text); }
    bool AskYesNo(const std::string &text, const std::string &caption) override
    {
        return previous_->AskYesNo(text, caption);
    }
    void SetBusy(bool busy) override { previous_->SetBusy(busy); }
    void Redraw() override { previous_->Redraw(); }
    void SetWaitCursor(bool on) override { previous_->SetWaitCursor(on); }
    // True when the computation ended before the bound pressed Stop.
    bool EndedByItself() const { return polls < bound_; }

    long polls = 0;

private:
    TModel &m_;
    long bound_;
    THost *previous_;
};

}  // namespace tw::bounds
