// A print source over a small model, English print texts and fixed clock texts.
#pragma once

#include <string>

#include "engine/model.h"
#include "print/logic/canvas_recording.h"
#include "print/logic/print_source.h"

namespace tw {

// The texts at a sheet's left margin (x = 100) joined by blanks in drawing
// order, so that a coil-part heading wrapped over several lines reads as one.
inline std::string LeftMarginText(const TRecordingCanvas &c)
{
    std::string out;
    for (const TCanvasOp &op : c.Texts())
        if (op.Points[0].X == 100)
            out += (out.empty() ? "" : " ") + op.Text;
    return out;
}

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
