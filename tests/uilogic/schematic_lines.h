// Checks of the window's schematic that a reader relies on: no pipe or
// connection runs over a coil's box that it does not start or end at, and
// every text keeps a letter's room beside the other texts and the pipes.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/text_clearance.h"
#include "ui/logic/schematic_geometry.h"

namespace tw::test {

// A box of a row section or of the drying cooler: its corner and size.
struct TSectionBox {
    int X = 0, Y = 0, W = 0, H = 0;
    // The pixels of the box, its stubs' ends included.
    bool HoldsEnd(TDrawPoint p) const { return X <= p.X && p.X <= X + W && Y <= p.Y && p.Y < Y + H; }
    bool Meets(const TTextBox &b) const { return X < b.R && b.L < X + W && Y < b.B && b.T < Y + H; }
};

// The boxes drawn, from their hatched fin fields: a supply fin field starts
// a step right of its box's corner, an exhaust front box's five steps (the
// strips of the exhaust boxes behind it are hatched with a white pen).
inline std::vector<TSectionBox> SectionBoxes(const TSchematic &s)
{
    std::vector<TSectionBox> out;
    for (const TDrawOp &op : s.Ops) {
        if (op.kind != TDrawOp::Kind::Rectangle || op.Brush.Style != TBrushStyle::VerticalHatch ||
            op.Pen.Colour == kWhite)
            continue;
        const TDrawPoint a = op.Points[0];
        const bool supply = a.X < s.Width / 2;
        const TSchematicSizes &z = supply ? s.SupplySizes : s.ExhaustSizes;
        const TSectionBox box{a.X - (supply ? 1 : 5) * z.WTSTEP, a.Y - z.WTSTEP, z.WTBREIT, z.WTHOCH};
        // The fin ground and the hatch share their rectangle.
        if (std::none_of(out.begin(), out.end(), [&](const TSectionBox &b) { return b.X == box.X && b.Y == box.Y; }))
            out.push_back(box);
    }
    return out;
}

// One line per pipe or connection that runs over a box it neither starts
// nor ends at.
inline std::vector<std::string> LinesOverBoxes(const TSchematic &s)
{
    const std::vector<TSectionBox> boxes = SectionBoxes(s);
    std::vector<std::string> faults;
    for (const TDrawOp &op : s.Ops) {
        if (op.kind != TDrawOp::Kind::Polyline || op.Pen.Width <= 1)
            continue;
        for (const TSectionBox &b : boxes) {
            if (b.HoldsEnd(op.Points.front()) || b.HoldsEnd(op.Points.back()))
                continue;
            for (std::size_t i = 1; i < op.Points.size(); ++i) {
                const TDrawPoint p = op.Points[i - 1], q = op.Points[i];
                if (b.Meets(LineBox(p.X, p.Y, q.X, q.Y, op.Pen.Width))) {
                    faults.push_back("line from " + std::to_string(op.Points.front().X) + "," +
                                     std::to_string(op.Points.front().Y) + " over the box at " +
                                     std::to_string(b.X) + "," + std::to_string(b.Y));
                    break;
                }
            }
        }
    }
    return faults;
}

// One line per text that comes nearer than GAP beside another text or a
// pipe (any line wider than a hairline), or covers one.
inline std::vector<std::string> TextsTooNear(const TSchematic &s, int GAP)
{
    std::vector<TTextBox> pipes;
    std::vector<const TDrawOp *> texts;
    for (const TDrawOp &op : s.Ops) {
        if (op.kind == TDrawOp::Kind::Text && op.TextWidth > 0)
            texts.push_back(&op);
        if (op.kind == TDrawOp::Kind::Polyline && op.Pen.Width > 1)
            for (std::size_t i = 1; i < op.Points.size(); ++i)
                pipes.push_back(LineBox(op.Points[i - 1].X, op.Points[i - 1].Y, op.Points[i].X, op.Points[i].Y,
                                        op.Pen.Width));
    }
    auto cell = [](const TDrawOp &t) {
        return TTextBox{t.Points[0].X, t.Points[0].Y, t.Points[0].X + t.TextWidth, t.Points[0].Y + t.TextHeight};
    };
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const TTextBox c = cell(*texts[i]);
        const TTextBox room{c.L - GAP, c.T, c.R + GAP, c.B};
        for (std::size_t j = 0; j < i; ++j)
            if (room.Meets(cell(*texts[j])))
                faults.push_back("\"" + texts[i]->Text + "\" beside \"" + texts[j]->Text + "\"");
        for (const TTextBox &p : pipes)
            if (room.Meets(p)) {
                faults.push_back("\"" + texts[i]->Text + "\" at a pipe at " + std::to_string(p.L) + "," +
                                 std::to_string(p.T));
                break;
            }
    }
    return faults;
}

}  // namespace tw::test
