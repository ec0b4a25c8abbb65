// The check that a recorded printout is legible: on every page no text lies
// over another text, over a box of a coil (a yellow highlight is a text's
// ground, not a box) or over a pipe (any line wider than a hairline, its
// round ends included), and every text stays on the page.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/schematic_style.h"
#include "print/logic/canvas_recording.h"

namespace tw {

// One line per fault found; empty when the pages are legible.
inline std::vector<std::string> TextsOverlapping(const TRecordingCanvas &c)
{
    struct TBox {
        int32_t L, T, R, B;
        bool Overlaps(const TBox &o) const { return L < o.R && o.L < R && T < o.B && o.T < B; }
    };
    auto textBox = [&](const TCanvasOp &op) {
        const TPoint p = op.Points[0];
        return TBox{p.X, p.Y, p.X + c.TextWidthIn(op.Font, op.Text), p.Y + c.TextHeightIn(op.Font, op.Text)};
    };
    std::vector<std::string> faults;
    for (int32_t page = 1; page <= c.Pages(); ++page) {
        std::vector<TCanvasOp> texts, boxes;
        std::vector<TBox> pipes;
        for (const TCanvasOp &op : c.Ops) {
            if (op.Page != page)
                continue;
            if (op.Kind == TCanvasOpKind::Text)
                texts.push_back(op);
            else if (op.Kind == TCanvasOpKind::Rectangle &&
                     op.Brush.Color != SchematicStyle(TSchematicMode::SEP, TSchematicPart::OutletHighlight).Fill)
                boxes.push_back(op);
            if (op.Kind == TCanvasOpKind::Polyline && op.Pen.Width > 1) {
                const int32_t half = (op.Pen.Width + 1) / 2;
                for (std::size_t i = 1; i < op.Points.size(); ++i) {
                    const TPoint a = op.Points[i - 1], b = op.Points[i];
                    pipes.push_back({std::min(a.X, b.X) - half, std::min(a.Y, b.Y) - half,
                                     std::max(a.X, b.X) + half + 1, std::max(a.Y, b.Y) + half + 1});
                }
            }
        }
        const std::string where = "page " + std::to_string(page) + ": \"";
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const TBox a = textBox(texts[i]);
            if (a.L < 0 || a.T < 0 || a.R > c.PageWidth() || a.B > c.PageHeight())
                faults.push_back(where + texts[i].Text + "\" off the page");
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                if (a.Overlaps(textBox(texts[j])))
                    faults.push_back(where + texts[i].Text + "\" over \"" + texts[j].Text + "\"");
            for (const TCanvasOp &r : boxes)
                if (a.Overlaps({r.Points[0].X, r.Points[0].Y, r.Points[1].X, r.Points[1].Y}))
                    faults.push_back(where + texts[i].Text + "\" over a coil");
            for (const TBox &p : pipes)
                if (a.Overlaps(p)) {
                    faults.push_back(where + texts[i].Text + "\" over a pipe at " + std::to_string(p.L) + "," +
                                     std::to_string(p.T));
                    break;
                }
        }
    }
    return faults;
}

}  // namespace tw
