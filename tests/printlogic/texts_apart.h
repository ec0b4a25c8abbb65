// The checks that a recorded printout is legible: on every page no text lies
// over another text, over a box of a coil (a yellow highlight is a text's
// ground, not a box) or over a pipe (any line wider than a hairline, its
// round ends included), or nearer than a letter's room beside one, and
// every text stays on the page; no pipe runs over a coil's box that it
// neither starts nor ends at.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/schematic_style.h"
#include "drawing/text_clearance.h"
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
            const TBox cell = textBox(texts[i]);
            if (cell.L < 0 || cell.T < 0 || cell.R > c.PageWidth() || cell.B > c.PageHeight())
                faults.push_back(where + texts[i].Text + "\" off the page");
            // The cell with a letter's room (of the regular face) on either side.
            TFont regular = texts[i].Font;
            regular.Bold = false;
            const int32_t gap = c.TextWidthIn(regular, kTextGapLetter);
            const TBox a{cell.L - gap, cell.T, cell.R + gap, cell.B};
            for (std::size_t j = 0; j < texts.size(); ++j)
                if (j != i && a.Overlaps(textBox(texts[j])))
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

// One line per pipe (a line wider than a hairline) that runs over a coil's
// box it neither starts nor ends at. A box is found by its hatched fin field
// (with a black pen; the exhaust boxes behind the front one show only
// strips) and the frame post drawn next: the left post of a supply box at
// the box's corner, a step wide and a box high; that of an exhaust box four
// steps right of it.
inline std::vector<std::string> LinesOverBoxes(const TRecordingCanvas &c)
{
    struct TBox {
        int32_t L, T, R, B;
        bool Holds(TPoint p) const { return L <= p.X && p.X <= R && T <= p.Y && p.Y < B; }
    };
    std::vector<std::string> faults;
    for (int32_t page = 1; page <= c.Pages(); ++page) {
        std::vector<TBox> boxes;
        for (std::size_t i = 0; i + 1 < c.Ops.size(); ++i) {
            const TCanvasOp &fins = c.Ops[i];
            if (fins.Page != page || fins.Kind != TCanvasOpKind::Rectangle ||
                fins.Brush.Style != TBrushStyle::VerticalHatch || fins.Pen.Color == kWhite)
                continue;
            const TCanvasOp &post = c.Ops[i + 1];
            if (post.Kind != TCanvasOpKind::Rectangle)
                continue;
            const int32_t s = post.Points[1].X - post.Points[0].X;
            const bool exhaust = post.Points[0].X > fins.Points[0].X;
            const int32_t x = post.Points[0].X - (exhaust ? 4 * s : 0);
            boxes.push_back({x, post.Points[0].Y, fins.Points[1].X + (exhaust ? s : 5 * s), post.Points[1].Y});
        }
        for (const TCanvasOp &op : c.Ops) {
            if (op.Page != page || op.Kind != TCanvasOpKind::Polyline || op.Pen.Width <= 1)
                continue;
            for (const TBox &b : boxes) {
                if (b.Holds(op.Points.front()) || b.Holds(op.Points.back()))
                    continue;
                for (std::size_t i = 1; i < op.Points.size(); ++i) {
                    const TTextBox l = LineBox(op.Points[i - 1].X, op.Points[i - 1].Y, op.Points[i].X,
                                               op.Points[i].Y, op.Pen.Width);
                    if (l.L < b.R && b.L < l.R && l.T < b.B && b.T < l.B) {
                        faults.push_back("page " + std::to_string(page) + ": line from " +
                                         std::to_string(op.Points.front().X) + "," +
                                         std::to_string(op.Points.front().Y) + " over the box at " +
                                         std::to_string(b.L) + "," + std::to_string(b.T));
                        break;
                    }
                }
            }
        }
    }
    return faults;
}

}  // namespace tw
