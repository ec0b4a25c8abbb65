// The window's schematic and the printed one draw every case in the same
// colours and line styles: both drawings of one fixture project are read back
// part by part and compared with each other and with the shared rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "drawing/schematic_style.h"
#include "print/logic/canvas_recording.h"
#include "print/logic/schematic_page.h"
#include "ui/logic/schematic_geometry.h"

namespace tw {
namespace {

// One supply coil of two row sections with a drying section and both feeds,
// one exhaust coil of two row sections, results in every case list, the
// drying case's divided at the drying section. The medium temperatures tell
// the four medium texts apart.
std::unique_ptr<TModel> Project()
{
    auto m = std::make_unique<TModel>();
    m->NUMCOILSZL = m->NUMCOILSAL = 1;
    TEingabeDaten &zl = m->ZLEGARR[1];
    zl.NUMSPLITROW = 2;
    zl.DRYCOOLPOS = 1;
    zl.USEADDPWR = zl.SUSEADDPWR = 1;
    m->ALEGARR[1].NUMSPLITROW = 2;
    for (TEingabeDaten *master : {&m->ZLEGARR[1], &m->ALEGARR[1]}) {
        master->COILNAME = "coil";
        master->TAUSCHER1 = master->TAUSCHER2 = "A";
        master->QMEDIUM = 1.0;
    }
    const bool supply[] = {true, false};
    for (const bool s : supply) {
        for (TCoilList *l : {s ? &m->ZLEGARR : &m->ALEGARR, s ? &m->EPZLEGARR : &m->EPALEGARR,
                             s ? &m->SZLEGARR : &m->SALEGARR, s ? &m->SEPZLEGARR : &m->SEPALEGARR,
                             s ? &m->EFGZLEGARR : &m->EFGALEGARR, s ? &m->SDRYZLEGARR : &m->SDRYALEGARR}) {
            TEingabeDaten &r = (*l)[1];
            r.TAUSCHER1 = r.TAUSCHER2 = "A";
            r.NUMSPLITROW = 2;
            r.AIRTOFF1 = r.AIRTOFF2 = 15;
            r.AIRFOFF1 = r.AIRFOFF2 = 50;
            r.MEDON1 = r.MEDON2 = s ? 11.5 : 33.5;
            r.MEDOFF1 = s ? 22.5 : 44.5;
            r.SADDPWR = 1;
        }
    }
    TEingabeDaten &dry = m->SDRYZLEGARR[1];
    dry.DRYCOOLPOS = 1;
    dry.DRYCOOLTEMP = dry.AIRTON2 = 12.0;
    dry.DRYCOOLHUMID = dry.AIRFON2 = 95.0;
    return m;
}

// The colours of the parts one drawing shows, by part.
using TParts = std::map<std::string, std::string>;

std::string Name(TColor c)
{
    return std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B);
}

// One drawn primitive, as both drawings record it.
struct TPrim {
    enum Kind { Line, Polygon, Ellipse, Rect, Text } kind;
    std::vector<std::pair<int, int>> points;
    TColor pen, fill, text;
    int width;
    TBrushStyle brush;
    std::string content;
};

// Reads the parts back: circles in drawing order, pipes by the circle row
// they end on and the side they start from, links (pipes of four points or
// more that end elsewhere), feed stubs, the feed symbol, fin hatches and the
// four medium temperatures.
TParts Read(const std::vector<TPrim> &prims, int centreX, int upperY, int lowerY, int pipe)
{
    TParts parts;
    std::set<std::string> supplyFins, exhaustFins;
    int ellipses = 0;
    for (const TPrim &p : prims) {
        const bool supply = !p.points.empty() && p.points.front().first < centreX;
        const std::string side = supply ? "supply " : "exhaust ";
        switch (p.kind) {
        case TPrim::Ellipse:
            parts[ellipses++ == 0 ? "upper circle" : "lower circle"] = Name(p.fill);
            break;
        case TPrim::Line:
            if (p.width != pipe)
                break;
            if (p.points.back().second == upperY)
                parts[side + "upper pipe"] = Name(p.pen);
            else if (p.points.back().second == lowerY)
                parts[side + "lower pipe"] = Name(p.pen);
            else if (p.points.size() >= 4)
                parts[side + "link"] = Name(p.pen);
            else if (p.points.size() == 2 && p.points[0].first == p.points[1].first)
                parts["feed stub"] = Name(p.pen);
            break;
        case TPrim::Polygon:
            if (supply)
                parts["feed symbol"] = Name(p.fill) + " in " + Name(p.pen);
            break;
        case TPrim::Rect:
            if (p.brush == TBrushStyle::VerticalHatch)
                (supply ? supplyFins : exhaustFins).insert(Name(p.fill) + " in " + Name(p.pen));
            break;
        case TPrim::Text:
            for (const auto &[value, part] : {std::pair{"11.5", "supply medium in"}, {"22.5", "supply medium out"},
                                              {"33.5", "exhaust medium in"}, {"44.5", "exhaust medium out"}})
                if (p.content.rfind(value, 0) == 0)
                    parts[part] = Name(p.text);
            break;
        }
    }
    auto join = [](const std::set<std::string> &s) {
        std::string out;
        for (const std::string &c : s)
            out += c + ";";
        return out;
    };
    parts["supply fins"] = join(supplyFins);
    parts["exhaust fins"] = join(exhaustFins);
    return parts;
}

TParts Screen(const TModel &m, TSchematicMode mode)
{
    TSchematicInput in;
    in.W = 880;
    in.H = 692;
    in.DRWMODE = static_cast<int>(mode);
    const TTextMetrics metrics{12, [](const std::string &s) { return 6 * static_cast<int>(s.size()); }};
    const TSchematic s = LayoutSchematic(m, in, metrics);
    std::vector<TPrim> prims;
    for (const TDrawOp &op : s.Ops) {
        TPrim p{TPrim::Line, {}, op.Pen.Colour, op.Brush.Colour, op.TextColour, op.Pen.Width, op.Brush.Style, op.Text};
        for (const TDrawPoint &q : op.Points)
            p.points.emplace_back(q.X, q.Y);
        switch (op.kind) {
        case TDrawOp::Kind::Polyline: p.kind = TPrim::Line; break;
        case TDrawOp::Kind::Polygon: p.kind = TPrim::Polygon; break;
        case TDrawOp::Kind::Ellipse: p.kind = TPrim::Ellipse; break;
        case TDrawOp::Kind::Rectangle: p.kind = TPrim::Rect; break;
        case TDrawOp::Kind::Text: p.kind = TPrim::Text; break;
        }
        prims.push_back(p);
    }
    return Read(prims, 440, 306, 386, 3);
}

TParts Print(const TModel &m, TSchematicMode mode)
{
    TRecordingCanvas c(6000, 4000, 600);
    DrawSchematic(c, m, mode, TSchematicTexts{}, 1, 1);
    const TSchematicFrame f = SchematicFrame(6000, 4000);
    std::vector<TPrim> prims;
    for (const TCanvasOp &op : c.Ops) {
        TPrim p{TPrim::Line, {}, op.Pen.Color, op.Brush.Color, op.Font.Color, op.Pen.Width, op.Brush.Style, op.Text};
        for (const TPoint &q : op.Points)
            p.points.emplace_back(q.X, q.Y);
        switch (op.Kind) {
        case TCanvasOpKind::Polyline: p.kind = TPrim::Line; break;
        case TCanvasOpKind::Polygon: p.kind = TPrim::Polygon; break;
        case TCanvasOpKind::Ellipse: p.kind = TPrim::Ellipse; break;
        case TCanvasOpKind::Rectangle: p.kind = TPrim::Rect; break;
        case TCanvasOpKind::Text: p.kind = TPrim::Text; break;
        case TCanvasOpKind::FillRect:
        case TCanvasOpKind::NewPage: continue;
        }
        prims.push_back(p);
    }
    return Read(prims, static_cast<int>(f.cx), SchematicTrunc(f.cy - f.T), SchematicTrunc(f.cy + f.T),
                SCHEMATIC_PIPE);
}

TEST(SchematicAgreement, ScreenAndPrintDrawEveryCaseAlike)
{
    const auto m = Project();
    const std::vector<std::string> everywhere = {
        "upper circle",     "lower circle",      "supply upper pipe",  "supply lower pipe", "exhaust upper pipe",
        "exhaust lower pipe", "supply link",     "exhaust link",       "supply fins",       "exhaust fins",
        "supply medium in", "supply medium out", "exhaust medium in",  "exhaust medium out"};
    for (const TSchematicMode mode : kSchematicModes) {
        SCOPED_TRACE(static_cast<int>(mode));
        const TParts screen = Screen(*m, mode);
        const TParts print = Print(*m, mode);
        for (const std::string &part : everywhere) {
            EXPECT_TRUE(screen.count(part)) << "screen has no " << part;
            EXPECT_TRUE(print.count(part)) << "print has no " << part;
        }
        // The feed symbol: on screen on every coil with a feed, on paper in the feed cases.
        const bool feedCase = mode == TSchematicMode::WEP || mode == TSchematicMode::SEP;
        EXPECT_TRUE(screen.count("feed symbol") && screen.count("feed stub"));
        EXPECT_EQ(print.count("feed symbol") + print.count("feed stub"), feedCase ? 2u : 0u);

        for (const auto &[part, colour] : screen) {
            if (!print.count(part))
                continue;
            if (part == "supply medium out") {
                // The window keeps the old program's blue in every case.
                EXPECT_EQ(colour, Name(SchematicStyle(mode, TSchematicPart::WindowSupplyReturnText).Pen));
                EXPECT_EQ(print.at(part), Name(SchematicStyle(mode, TSchematicPart::LowerPipe).Pen));
                continue;
            }
            EXPECT_EQ(colour, print.at(part)) << part;
        }
        // And both follow the rule.
        auto style = [&](TSchematicPart p) { return SchematicStyle(mode, p); };
        EXPECT_EQ(screen.at("upper circle"), Name(style(TSchematicPart::UpperCircle).Fill));
        EXPECT_EQ(screen.at("lower circle"), Name(style(TSchematicPart::LowerCircle).Fill));
        EXPECT_EQ(screen.at("supply upper pipe"), Name(style(TSchematicPart::UpperPipe).Pen));
        EXPECT_EQ(screen.at("exhaust link"), Name(style(TSchematicPart::ExhaustLink).Pen));
        // The drying section only where the drying case divided the coil.
        std::set<std::string> drawn{Name(style(TSchematicPart::SupplyFins).Fill) + " in " +
                                    Name(style(TSchematicPart::SupplyFins).Pen)};
        if (mode == TSchematicMode::DRY)
            drawn.insert(Name(style(TSchematicPart::DryingFins).Fill) + " in " +
                         Name(style(TSchematicPart::DryingFins).Pen));
        std::string fins;
        for (const std::string &f : drawn)
            fins += f + ";";
        EXPECT_EQ(screen.at("supply fins"), fins);
        EXPECT_EQ(print.at("supply fins"), fins);
    }
    // A mode the window never sets shows in the winter colours.
    EXPECT_EQ(SchematicModeOf(0), TSchematicMode::W);
    EXPECT_EQ(SchematicModeOf(7), TSchematicMode::W);
}

}  // namespace
}  // namespace tw
