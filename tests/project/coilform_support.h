// Shared set-up of the coil form tests: a model, a form with the lists of
// the current language, and the round trip with a scripted dialog.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/model.h"
#include "project/coiledit.h"
#include "project/coilform.h"
#include "text/lang.h"

namespace tw::coiltest {

// The call that opens a new coil N of the side ("ZL" supply, "AL" exhaust).
inline TCoilEditCall NewCall(const std::string &side, int n = 1)
{
    TCoilEditCall c;
    c.W.CALCMODE = side == "ZL" ? "NEWZL" : "NEWAL";
    c.EPW = c.S = c.SEP = c.W;
    c.COILNUM = n;
    c.WRKIN = side;
    return c;
}

struct TCoilFixture {
    std::unique_ptr<TModel> m = std::make_unique<TModel>();
    TCoilForm f;

    explicit TCoilFixture(const std::string &sep = ",", int language = 3)
    {
        FLang().applySet(language);
        m->DEZITRENN = sep;
        m->LANGUAGENUM = language;
        f.DEZITRENN = sep;
        f.ApplyLanguageTexts(m->LAMAB);
    }

    // The round trip with USER acting in the shown dialog.
    TCoilEditResult Edit(const TCoilEditCall &call, const std::function<void(TCoilForm &)> &USER = {})
    {
        return COILDATAEDIT(*m, f, call, [&] {
            if (USER)
                USER(f);
        });
    }

    // Opens a new coil of the side and leaves the form as the dialog shows it.
    void OpenNew(const std::string &side = "ZL") { Edit(NewCall(side)); }

    // Types TEXT into an edit and leaves it, as a user does.
    void Type(const std::string &name, const std::string &text)
    {
        f.UserText(name, text);
        f.Leave(name);
    }
};

}  // namespace tw::coiltest
