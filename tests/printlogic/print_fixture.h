// A print source over a small model, English print texts and fixed clock texts.
#pragma once

#include "engine/model.h"
#include "print/logic/print_source.h"

namespace tw {

struct TPrintFixture {
    TModel Model;
    TPrintSource Src;

    TPrintFixture()
    {
        Src.Model = &Model;
        Src.DrLang.applySet(3);
        Src.Lang.applySet(3);
        Src.DEZITRENN = ",";
        Src.Window.Edit7 = "P1";
        Src.Window.Edit8 = "desc";
        Src.Date = "05.03.24";
        Src.Time = "14:07:09";
    }
};

}  // namespace tw
