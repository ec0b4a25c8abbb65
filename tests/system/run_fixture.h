// Fakes for the calculation run and the Calculate controller: a host that
// logs messages and questions and can act at a chosen poll, and case routines
// that log their calls, poll once like the real ones and write a marker
// result only when not stopped.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/mainwindow.h"
#include "engine/model.h"
#include "engine/stoppoll.h"
#include "system/cases.h"
#include "text/lang.h"

namespace tw::test {

// log is a borrowed pointer that messages and questions dereference without a check, so it must be
// set before a run; SetUp points it at the fixture's calls. Messages also go to their own list
// without the "msg:" prefix.
struct TFakeHost : THost {
    std::vector<std::string> *log = nullptr;
    std::vector<std::string> messages;
    bool answer = false;
    int polls = 0;
    int busyChanges = 0;
    bool busy = false;
    std::function<void(int)> onPoll;

    // The count goes up before the hook runs, so onPoll sees 1 at the first poll. A hook can set
    // the model's stop flag here and the case that is polling then returns without its marker.
    void PumpEvents() override
    {
        ++polls;
        if (onPoll)
            onPoll(polls);
    }
    void ShowMessage(const std::string &text) override
    {
        messages.push_back(text);
        log->push_back("msg:" + text);
    }
    // The question goes into the shared log but not into messages, and its second argument is
    // ignored. The reply is whatever answer holds at that moment.
    bool AskYesNo(const std::string &text, const std::string &) override
    {
        log->push_back("ask:" + text);
        return answer;
    }
    void SetBusy(bool b) override
    {
        ++busyChanges;
        busy = b;
    }
};

// The fake routines capture this fixture and read its fields when they are called, not when they
// are built. A test can therefore set a text, a flag or a result after SetUp, or replace a single
// routine in cases, and the next run sees it.
class RunFixture : public ::testing::Test {
public:
    TModel m;
    TFakeHost host;
    std::vector<std::string> calls;
    TCases cases;

    // What the fake routines report.
    TSetupResult setupResult;
    // The plain winter fake returns this with Stored forced to true, so a test that needs an
    // unstored result has to replace cases.Winter.
    TWinterResult winterResult;
    std::string summerEPText, dryText, en308Text;
    bool feedW = true, feedS = true;
    int32_t numWinterCalc = 1;
    std::vector<TPriceArgs> prices;
    std::vector<double> pitches{0.03};

    // Several tests call this again between table rows, so the recorded calls, the host's state
    // and the reported results are put back by hand. Whatever a row changes must be set after this
    // call.
    void SetUp() override
    {
        FLang().applySet(3);
        FORMCREATE(m, ".", false);
        calls.clear();
        prices.clear();
        host.messages.clear();
        host.onPoll = nullptr;
        host.polls = 0;
        host.busyChanges = 0;
        host.busy = false;
        host.answer = false;
        setupResult = {};
        winterResult = {};
        summerEPText = dryText = en308Text = "";
        feedW = feedS = true;
        numWinterCalc = 1;
        pitches = {0.03};
        host.log = &calls;
        m.Host = &host;
        // Two supply coils and one exhaust coil with one row section each make three price
        // requests in a default run.
        m.NUMCOILSZL = 2;
        m.NUMCOILSAL = 1;
        for (int n = 1; n <= 2; ++n) {
            m.ZLEGARR[n].COILNAME = "Z" + std::to_string(n);
            // Summer supply air at 30 against exhaust air at 25 is what lets the summer cases run
            // by default.
            m.ZLEGARR[n].SAIRTON = 30;
            m.ZLEGARR[n].AIRTON = -10;
            m.ZLEGARR[n].AIRFON = 80;
            m.ZLEGARR[n].NUMSPLITROW = 1;
            // Coil 2 alone has a drying position; clearing it drops the drying case.
            m.ZLEGARR[n].DRYCOOLPOS = n == 2 ? 1 : 0;
        }
        m.ALEGARR[1].COILNAME = "A1";
        m.ALEGARR[1].SAIRTON = 25;
        m.ALEGARR[1].NUMSPLITROW = 1;
        cases = FakeCases();
    }

    // A case that polls once and, when not stopped, marks its results.
    std::function<std::string(TModel &)> Case(std::string name, std::function<void(TModel &)> result,
                                               const std::string *text = nullptr)
    {
        // text is kept as a pointer and read at the end of the call, so the string it points to
        // must outlive the routine. The fixture passes its own members.
        return [this, name, result, text](TModel &mm) -> std::string {
            calls.push_back(name);
            // The name is logged before the poll: a stopped case still shows in calls but writes
            // no result.
            if (ZEITWACHE(mm))
                return "";
            result(mm);
            return text ? *text : "";
        };
    }

    TCases FakeCases()
    {
        TCases c;
        c.Setup = [this](TModel &mm) {
            calls.push_back("Setup");
            mm.ZUSATZENERGIEW = feedW;
            mm.ZUSATZENERGIES = feedS;
            mm.NUMWINTERCALC = numWinterCalc;
            return setupResult;
        };
        c.Validate = [](const TEingabeDaten &) { return std::string(); };
        c.Geometry = [this](const TEingabeDaten &) -> std::optional<TGeomDaten> {
            TGeomDaten g;
            // These lengths are in metres while prices are asked in millimetres: 0.00012 becomes a
            // fin of 0.12 mm, and the tube wall is (12 - 11) / 2 = 0.5 mm.
            g.TEILUNGSQ = pitches.front();
            g.LAMMSTARK = 0.00012;
            g.DAROHR = 0.012;
            g.DIROHR = 0.011;
            return g;
        };
        c.EN308 = Case("EN308", [](TModel &mm) {
            mm.ZLEGARR[1].TAUSCHER1 = "EN";
            mm.FStartUp.WEN308 = "60 %";
            mm.FStartUp.LbHClass = "H2";
            mm.RWT525EN = 15.26;
        }, &en308Text);
        c.ErP = Case("ErP", [](TModel &mm) {
            mm.FStartUp.WErP = "58 %";
            mm.RWT525ERP = 14.0;
        });
        c.RatingSizingStep = [this](TModel &mm) {
            calls.push_back("RatingStep");
            // EXIT with the coils unchanged ends the sizing loop after one step.
            mm.NEXTACTION = "EXIT";
            return TSetupResult{};
        };
        c.CalcSizingStep = [this](TModel &mm) {
            calls.push_back("CalcStep");
            mm.NEXTACTION = "EXIT";
        };
        c.Winter = [this](TModel &mm, bool freezing) -> TWinterResult {
            calls.push_back(freezing ? "Freeze" : "Winter");
            if (ZEITWACHE(mm))
                return {};
            // One routine serves both winter cases; the flag picks the list that gets the marker.
            if (freezing) {
                mm.EFGZLEGARR[1].TAUSCHER1 = "F";
                return {"", "", true};
            }
            mm.ZLEGARR[1].TAUSCHER1 = "W";
            mm.FStartUp.WWinter = "55 %";
            TWinterResult r = winterResult;
            r.Stored = true;
            return r;
        };
        c.Summer = Case("Summer", [](TModel &mm) {
            mm.SZLEGARR[1].TAUSCHER1 = "S";
            mm.FStartUp.WSommer = "40 %";
        });
        c.WinterEP = Case("WinterEP", [](TModel &mm) { mm.EPZLEGARR[1].TAUSCHER1 = "WEP"; });
        c.WinterEPZlOnly = Case("WinterEPZlOnly", [](TModel &mm) { mm.EPZLEGARRZLONLY[1].TAUSCHER1 = "WZL"; });
        c.SummerEP = Case("SummerEP", [](TModel &mm) { mm.SEPZLEGARR[1].TAUSCHER1 = "SEP"; }, &summerEPText);
        c.SummerEPZlOnly = Case("SummerEPZlOnly", [](TModel &mm) { mm.SEPZLEGARRZLONLY[1].TAUSCHER1 = "SZL"; });
        // The drying fake marks the working lists, and copying them into the drying result lists
        // is left to the run.
        c.SummerDry = Case("SummerDry", [](TModel &mm) {
            mm.ZLARR[1].TAUSCHER1 = "DRY";
            mm.ALARR[1].TAUSCHER1 = "DRYAL";
        }, &dryText);
        c.OpenPriceSession = [](THost &h) {
            // The transport is static so that it outlives the session holding it. The fake
            // PriceSection does not use the session, so nothing is requested.
            static struct : THttpGet {
                THttpReply Get(const std::string &, const THttpPump &) override { return {}; }
            } never;
            return std::make_unique<TPriceSession>("", never, h);
        };
        c.PriceSection = [this](TPriceSession &, const TEingabeDaten &, const TPriceArgs &a) {
            calls.push_back("Price");
            // Storing the arguments first makes the totals 100, 200, 300 in request order, which
            // shows which section got which price.
            prices.push_back(a);
            TPREISDATEN p;
            p.GESAMT = 100.0 * static_cast<double>(prices.size());
            return p;
        };
        return c;
    }

    // The calls that name a case (prices, steps and messages left out).
    std::vector<std::string> CaseCalls() const
    {
        std::vector<std::string> out;
        // rfind with position 0 tests for a prefix. Setup stays in the list.
        for (const std::string &c : calls)
            if (c != "Price" && c != "RatingStep" && c != "CalcStep" && c.rfind("msg:", 0) != 0 &&
                c.rfind("ask:", 0) != 0)
                out.push_back(c);
        return out;
    }
};

}  // namespace tw::test
