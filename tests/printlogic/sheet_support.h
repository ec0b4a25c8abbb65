// Small helpers of the sheet tests: rows found by label, cells as texts.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "engine/numtext.h"
#include "print/logic/sheet_rows.h"
#include "text/drlang.h"
#include "tests/media_positions.h"

namespace tw::test {

// The English print texts.
inline const TFDrLang &English()
{
    static const TFDrLang t = [] {
        TFDrLang x;
        x.applySet(3);
        return x;
    }();
    return t;
}

// Main-window texts as typed: reference air of both sides (blanks around some),
// concentration, altitude and the efficiency captions.
inline TMainWindow Fields()
{
    TMainWindow f;
    f.Edit1 = " 20,5 ";
    f.Edit2 = "40";
    f.Edit3 = " 22";
    f.Edit4 = "45";
    f.Edit5 = "30";
    f.Edit6 = "250";
    f.ComboBox1 = positions::Of("SE");
    f.WWinter = "72,4 %";
    f.WSommer = "60,1 %";
    f.WEN308 = "68,4 %";
    f.WErP = "";
    return f;
}

// The n-th row (from 1) whose label is the key's English text (some keys share
// a text: "flow" is both the medium and the feed flow).
inline const TSheetRow &RowOf(const TSheetRows &rows, DrLangKey key, int n = 1)
{
    const std::string label = English().text(key);
    for (const TSheetRow &r : rows)
        if (r.Label == label || r.Label == TRIMTEXT(label))
            if (--n == 0)
                return r;
    throw std::out_of_range("no row " + label);
}

// The four texts [1], [2], [3], tot of a group.
using TTexts = std::array<std::string, 4>;
inline TTexts Cells(const TCellGroup &g)
{
    return {g.Sections[0].Text, g.Sections[1].Text, g.Sections[2].Text, g.Total.Text};
}

// Rows alike in every text, face and advance.
inline bool SameCell(const TCell &a, const TCell &b) { return a.Text == b.Text && a.Bold == b.Bold; }
inline bool SameGroup(const TCellGroup &a, const TCellGroup &b)
{
    for (std::size_t i = 0; i < 3; ++i)
        if (!SameCell(a.Sections[i], b.Sections[i]))
            return false;
    return SameCell(a.Total, b.Total);
}
inline bool SameRow(const TSheetRow &a, const TSheetRow &b)
{
    return a.Label == b.Label && a.LabelBold == b.LabelBold && a.LabelItalic == b.LabelItalic &&
           a.Unit == b.Unit && SameGroup(a.Left, b.Left) && SameGroup(a.Right, b.Right) && a.Advance == b.Advance;
}

}  // namespace tw::test
