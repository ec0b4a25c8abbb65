/*
 * Loads a project into a fresh model and runs its calculation without a window. Opening replaces
 * the model, attaches the recording host, reads the project and, only if that succeeds, ticks the
 * cases and builds the controller that Calculate clicks. A successful open must come before Cases
 * or Calculate, since both dereference that controller.
 */
#include "tests/e2e/headless_run.h"

#include "engine/mainwindow.h"
#include "project/kvsfile.h"
#include "system/cases.h"
#include "system/http_get.h"
#include "text/lang.h"

namespace tw::reference {

namespace {

struct TDeadTransport : THttpGet {
    THttpReply Get(const std::string &, const THttpPump &) override { return {}; }
};

// Port 1 (tcpmux) is not served on a build machine: the connection is
// refused at once.
constexpr const char *REFUSED_PRICE_URL = "http://127.0.0.1:1";

}  // namespace

THeadlessRun::THeadlessRun(TPriceRoute route) : route_(route), dead_(std::make_unique<TDeadTransport>()) {}

void SelectEveryCase(TModel &M)
{
    for (TCaseBox box : {TCaseBox::CbCl308, TCaseBox::CbClErP, TCaseBox::CbClWinter,
                         TCaseBox::CbClWinterEP, TCaseBox::CbClWinterEPZlOnly, TCaseBox::CbClSommer,
                         TCaseBox::CbClSommerEP, TCaseBox::CbClSommerDrying})
        SetCaseFlag(M, box, true);
}

bool THeadlessRun::Open(const std::string &PATH, std::string *ERROR)
{
    FLang().applySet(3);
    M = TModel{};
    FORMCREATE(M, ".", false);
    // Set after the reset above, which replaces the whole model and the host pointer with it.
    M.Host = &Host;
    TKvsReadError err;
    if (!FILEREAD(M, PATH, {}, &err)) {
        if (ERROR)
            *ERROR = "line " + std::to_string(err.Line) + ": " + err.Reason;
        return false;
    }
    Ready();
    return true;
}

bool THeadlessRun::OpenText(const std::string &TEXT, std::string *ERROR)
{
    FLang().applySet(3);
    M = TModel{};
    FORMCREATE(M, ".", false);
    M.Host = &Host;
    if (const auto err = ReadProjectText(M, TEXT)) {
        if (ERROR)
            *ERROR = "line " + std::to_string(err->Line) + ": " + err->Reason;
        // The model is already replaced here, but the controller stays as it was: null if no
        // earlier open succeeded.
        return false;
    }
    Ready();
    return true;
}

void THeadlessRun::Ready()
{
    // Follows the read, so no flag set while reading can leave one of these cases out.
    SelectEveryCase(M);
    TCases cases = DefaultCases(TPriceSettings{});
    if (route_ == TPriceRoute::DeadTransport) {
        // The lambda keeps a bare pointer; dead_ is declared before ctl_, so it is destroyed after
        // the controller whose routines use it.
        THttpGet *dead = dead_.get();
        cases.OpenPriceSession = [dead](THost &h) {
            return std::make_unique<TPriceSession>("http://prices.invalid", *dead, h);
        };
    } else {
        cases.OpenPriceSession = [](THost &h) {
            TPriceSettings s;
            s.BaseAddress = REFUSED_PRICE_URL;
            return std::make_unique<TPriceSession>(s, h);
        };
    }
    ctl_ = std::make_unique<TCalcController>(M, cases);
}

TCases &THeadlessRun::Cases() { return ctl_->Cases(); }

void THeadlessRun::Calculate() { ctl_->LeftClick(); }

}  // namespace tw::reference
