// The loop schematic as drawing primitives: the two loop circles with the
// pump, every supply coil on the left and every exhaust coil on the right
// with their row sections, headers, flow and return lines and texts.
//
// Coordinates are truncations toward zero of the real expressions; the
// truncation stays in double until the final pixel value.
#include "ui/logic/schematic_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/numtext.h"
#include "engine/reset.h"
#include "engine/sections.h"
#include "drawing/break_lines.h"
#include "drawing/supply_stack.h"
#include "drawing/schematic_results.h"
#include "drawing/text_clearance.h"
#include "ui/logic/case_selector.h"

namespace tw {

namespace {

constexpr int kTank = 40;  // diameter of the two loop circles

// Truncation toward zero into a pixel coordinate; NaN and absurd values end
// far outside any drawing area instead of overflowing.
int Tr(double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -1.0e9, 1.0e9));
}

// Row sections are 1..3 whatever a file or a default left in the record.
int Sections(int32_t NUMSPLITROW) { return std::clamp<int32_t>(NUMSPLITROW, 1, 3); }

// The primitives of one paint, in order.
class TOpWriter {
public:
    TOpWriter(std::vector<TDrawOp> &ops, const TTextMetrics &tm) : ops_(ops), tm_(tm) {}

    void Rect(TDrawPen pen, TDrawBrush brush, int x1, int y1, int x2, int y2)
    {
        Shape(TDrawOp::Kind::Rectangle, pen, brush, {{x1, y1}, {x2, y2}});
    }
    void Ellipse(TDrawPen pen, TDrawBrush brush, int x1, int y1, int x2, int y2)
    {
        Shape(TDrawOp::Kind::Ellipse, pen, brush, {{x1, y1}, {x2, y2}});
    }
    void Line(TDrawPen pen, std::vector<TDrawPoint> points)
    {
        Shape(TDrawOp::Kind::Polyline, pen, {TBrushStyle::Clear, kWhite}, std::move(points));
    }
    void Polygon(TDrawPen pen, TDrawBrush brush, std::vector<TDrawPoint> points)
    {
        Shape(TDrawOp::Kind::Polygon, pen, brush, std::move(points));
    }
    // Starts a block of text lines that give way together, as TEXT does.
    void Block(TSchematicText text)
    {
        texts_.Begin(SchematicTextYield(text));
        blockOps_.emplace_back();
    }
    // A text line of the current block.
    void Text(int x, int y, const std::string &text, TColor colour, TDrawBrush background)
    {
        blockOps_.back().push_back(ops_.size());
        TDrawOp op;
        op.kind = TDrawOp::Kind::Text;
        op.Brush = background;
        op.Points = {{x, y}};
        op.Text = text;
        op.TextColour = colour;
        op.TextWidth = Width(text);
        op.TextHeight = tm_.Height;
        texts_.Add({x, y, x + op.TextWidth, y + op.TextHeight});
        ops_.push_back(std::move(op));
    }
    // A rectangle under the text that follows: no wall for the texts.
    void Ground(TDrawPen pen, TDrawBrush brush, int x1, int y1, int x2, int y2)
    {
        grounds_.push_back(ops_.size());
        Rect(pen, brush, x1, y1, x2, y2);
    }
    int Width(const std::string &text) const { return tm_.Width ? tm_.Width(text) : 0; }
    int Height() const { return tm_.Height; }

    // Moves every text block whose place is taken to the nearest free place
    // in its directions inside the W x H drawing; a ground moves with its text.
    void SeparateTexts(int W, int H)
    {
        const TTextField field{{0, 0, W, H}, Walls(), {}, Width(kTextGapLetter)};
        const std::vector<TTextOffset> offsets = texts_.Resolve(field, 8 * std::max(tm_.Height, 1));
        for (std::size_t b = 0; b < offsets.size(); ++b)
            for (const std::size_t i : blockOps_[b]) {
                Move(i, offsets[b]);
                if (std::find(grounds_.begin(), grounds_.end(), i - 1) != grounds_.end())
                    Move(i - 1, offsets[b]);
            }
    }

private:
    void Shape(TDrawOp::Kind kind, TDrawPen pen, TDrawBrush brush, std::vector<TDrawPoint> points)
    {
        TDrawOp op;
        op.kind = kind;
        op.Pen = pen;
        op.Brush = brush;
        op.Points = std::move(points);
        ops_.push_back(std::move(op));
    }

    TTextBox Cell(std::size_t i) const
    {
        const TDrawOp &op = ops_[i];
        return {op.Points[0].X, op.Points[0].Y, op.Points[0].X + op.TextWidth, op.Points[0].Y + op.TextHeight};
    }
    void Move(std::size_t i, TTextOffset d)
    {
        for (TDrawPoint &p : ops_[i].Points)
            p = {p.X + d.DX, p.Y + d.DY};
    }

    // Everything drawn but the texts and their grounds: shapes cover their
    // box, lines wider than a hairline (pipes, headers, connections, feed
    // stubs, the pump) their pixels.
    std::vector<TTextBox> Walls() const
    {
        std::vector<TTextBox> walls;
        for (std::size_t i = 0; i < ops_.size(); ++i) {
            const TDrawOp &op = ops_[i];
            if (op.kind == TDrawOp::Kind::Text || std::find(grounds_.begin(), grounds_.end(), i) != grounds_.end())
                continue;
            if (op.kind == TDrawOp::Kind::Polyline) {
                if (op.Pen.Width > 1)
                    for (std::size_t k = 1; k < op.Points.size(); ++k)
                        walls.push_back(LineBox(op.Points[k - 1].X, op.Points[k - 1].Y, op.Points[k].X,
                                                op.Points[k].Y, op.Pen.Width));
                continue;
            }
            TTextBox box{op.Points[0].X, op.Points[0].Y, op.Points[0].X, op.Points[0].Y};
            for (const TDrawPoint &p : op.Points)
                box = {std::min(box.L, p.X), std::min(box.T, p.Y), std::max(box.R, p.X), std::max(box.B, p.Y)};
            if (op.kind == TDrawOp::Kind::Polygon)
                box = {box.L, box.T, box.R + 1, box.B + 1};
            walls.push_back(box);
        }
        return walls;
    }

    std::vector<TDrawOp> &ops_;
    const TTextMetrics &tm_;
    TTextBlocks texts_;
    std::vector<std::vector<std::size_t>> blockOps_;  // the text ops of each block
    std::vector<std::size_t> grounds_;
};

// The smallest rectangle holding A and B.
TClickRect Union(const TClickRect &a, const TClickRect &b)
{
    return {std::min(a.X1, b.X1), std::max(a.X2, b.X2), std::min(a.Y1, b.Y1), std::max(a.Y2, b.Y2)};
}

constexpr TDrawBrush kWhiteGround{TBrushStyle::Solid, kWhite};
constexpr TDrawBrush kClear{TBrushStyle::Clear, kWhite};

// The window's pixels of a line weight.
int PenWidth(TLineWeight w)
{
    switch (w) {
    case TLineWeight::Thin: break;
    case TLineWeight::Pump: return 2;
    case TLineWeight::Pipe: return 3;
    }
    return 1;
}

// Pen and brush of a part of the schematic in case C.
TDrawPen PenOf(TSchematicMode c, TSchematicPart part)
{
    const TSchematicStyle st = SchematicStyle(c, part);
    return {st.Pen, PenWidth(st.Weight)};
}
TDrawBrush BrushOf(TSchematicMode c, TSchematicPart part)
{
    const TSchematicStyle st = SchematicStyle(c, part);
    return {st.Brush, st.Fill};
}
TColor ColourOf(TSchematicMode c, TSchematicPart part) { return SchematicStyle(c, part).Pen; }

// What a coil shows of the mode's results.
struct TCoilTexts {
    std::string InletAir;
    std::string OutletAir;  // empty: no results
    std::string MedIn;
    std::string MedOut;
    std::string Flow;
    double QMEDIUM = 0.0;
};

TCoilTexts CoilTexts(const TEingabeDaten &master, const TEingabeDaten &mode, const TEingabeDaten &frost,
                     const TSchematicInput &in)
{
    const std::string &dz = in.DEZITRENN;
    TCoilTexts t;
    // Air states read as on paper and in the coil dialog: the temperature to
    // one decimal, the humidity in whole percent.
    const auto air = [&](const std::string &prefix, double temp, double hum) {
        return prefix + " " + ONEDECIMALTEXT(temp, dz) + " °C / " + WHOLENUMBERTEXT(hum, dz) + " %";
    };
    // The summer cases (drying among them) take the summer inlet.
    const TSchematicMode shown = SchematicModeOf(in.DRWMODE);
    if (SchematicSummerColours(shown))
        t.InletAir = air(in.LuftEin, master.SAIRTON, master.SAIRFON);
    else if (shown == TSchematicMode::EFG)
        t.InletAir = air(in.LuftEin, frost.AIRTON, frost.AIRFON);
    else
        t.InletAir = air(in.LuftEin, master.AIRTON, master.AIRFON);
    // A case that ended without results shows none, whatever another case
    // left in the master records.
    if (!SchematicHasResults(mode))
        return t;
    int section = 1;
    if (!TRIMTEXT(mode.TAUSCHER2).empty())
        section = 2;
    if (!TRIMTEXT(mode.TAUSCHER3).empty())
        section = 3;
    const TSectionFields &f = SECTIONS[section - 1];
    t.OutletAir = air(in.LuftAus, mode.*f.AIRTOFF, mode.*f.AIRFOFF);
    t.MedIn = ONEDECIMALTEXT(mode.*f.MEDON, dz) + " °C";
    t.MedOut = ONEDECIMALTEXT(mode.MEDOFF1, dz) + " °C";
    t.Flow = ONEDECIMALTEXT(master.QMEDIUM * 1000.0, dz) + " l/h";
    t.QMEDIUM = master.QMEDIUM;
    return t;
}

// Everything one side's coil routine needs.
struct TSide {
    const TModel &M;
    const TSchematicInput &In;
    TOpWriter &C;
    TSchematicSizes Z;
    TSchematicMode Case;
    const TCoilList &Master, &Mode, &Frost;

    TDrawPen Pen(TSchematicPart part) const { return PenOf(Case, part); }
    TDrawBrush Brush(TSchematicPart part) const { return BrushOf(Case, part); }
    TColor Colour(TSchematicPart part) const { return ColourOf(Case, part); }
};

// The name, air-volume and inlet-air texts above the coil and the outlet-air
// text below it. Supply texts start at the anchor's x, exhaust texts end at
// anchor x + B. Returns the block they cover (edges included).
TClickRect HeadTexts(TSide &s, const TEingabeDaten &master, const TCoilTexts &t, TDrawPoint anchor, bool supply)
{
    const int h = s.C.Height();
    TClickRect block{anchor.X, anchor.X, anchor.Y, anchor.Y};
    auto put = [&](int y, const std::string &text) {
        const int w = s.C.Width(text);
        const int x = supply ? anchor.X : anchor.X + s.Z.WTBREIT - w;
        s.C.Text(x, y, text, kBlack, kWhiteGround);
        block = Union(block, {x, x + std::max(w, 1) - 1, y, y + h - 1});
    };
    s.C.Block(supply ? TSchematicText::SupplyCoil : TSchematicText::ExhaustCoil);
    const std::string name = SETREADABLEFORHUMAN(master.COILNAME, s.In.VyrCALL);
    if (!TRIMTEXT(name).empty())
        put(anchor.Y - Tr(3.1 * h), name);
    put(anchor.Y - Tr(2.1 * h), WHOLENUMBERTEXT(master.AIRVOLUME20, s.In.DEZITRENN) + " m³/h");
    put(anchor.Y - Tr(1.1 * h), t.InletAir);
    return block;
}

// An air state a part of a divided coil leaves.
std::string PartState(TAirState A, const std::string &DEZITRENN)
{
    return ONEDECIMALTEXT(A.T, DEZITRENN) + " °C / " + WHOLENUMBERTEXT(A.Phi, DEZITRENN) + " %";
}

// The names of a divided coil's parts, each left of its front box and
// centred on it, each with the air state it leaves; CORNER gives box j's
// corner. A name wider than the room left of its box breaks at blanks.
// Returns the block they cover (edges included).
template <class TCorner>
TClickRect PartTexts(TSide &s, const TEingabeDaten &result, const TSupplyParts &parts, const TCorner &corner)
{
    const int h = s.C.Height(), Hs = s.Z.WTHOCH;
    const int gap = s.C.Width(kTextGapLetter);
    const TDrawPoint front = corner(0);
    TClickRect block{front.X, front.X, front.Y, front.Y};
    auto part = [&](TDrawPoint box, const std::string &name, const std::string &state = {}) {
        std::vector<std::string> lines =
            BreakAtBlanks(name, box.X - 2 * gap, [&](const std::string &t) { return s.C.Width(t); });
        lines.push_back(state);
        s.C.Block(TSchematicText::SupplyPart);
        const int count = static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string &t) {
            return !t.empty();
        }));
        int y = box.Y + Hs / 2 - count * h / 2;
        for (const std::string &text : lines) {
            if (text.empty())
                continue;
            const int w = s.C.Width(text);
            const int x = box.X - gap - w;
            s.C.Text(x, y, text, kBlack, kWhiteGround);
            block = Union(block, {x, x + std::max(w, 1) - 1, y, y + h - 1});
            y += h;
        }
    };
    const TPartStates states = SupplyPartStates(result, parts);
    const std::string &dz = s.In.DEZITRENN;
    part(corner(parts.DryingBox() + 1), s.In.PreCooler, PartState(states.PreCooler, dz));
    part(corner(parts.DryingBox()), s.In.DryingCooler, PartState(states.DryingCooler, dz));
    part(front, s.In.Reheater, PartState(states.Reheater, dz));
    return block;
}

// How far the feed symbol's texts stand above and below the flow line: small
// sections would bring the two texts together, so at least a text height.
int FeedTextLift(int S, int T) { return std::max(3 * S, T); }

// What a coil's height depends on: its stack depth K (sections drawn minus
// one), a supply coil's parts and whether it has the feed symbol.
struct TStack {
    int K = 0;
    bool Feed = false;
    TSupplyParts Parts;
};

// How far a coil reaches above (Up) and below (Down) its centre line, texts
// included, with the sizes Z.
struct TReach {
    double Up = 0, Down = 0;
};
TReach CoilReach(const TSchematicSizes &z, const TStack &stack, int T, bool supply)
{
    const double Hs = z.WTHOCH, S = z.WTSTEP;
    const int k = stack.K;
    const bool feed = stack.Feed;
    // Outlet air, medium flow, the feed symbol, an outlet text below the
    // medium flow; room for a feed text moved below the outlet air; with a
    // feed, the medium texts and the outlet text below the lower feed text.
    double below = std::max({Tr(0.1 * T) + T + 0.0, 3.2 * T - 1.5 * S, 1.5 * S + 2, 2.2 * T});
    if (feed)
        below = std::max(below, FeedTextLift(z.WTSTEP, T) - 1.5 * S + 3 * T);
    if (supply) {
        const double half = 0.5 * SupplyStackRise(stack.Parts, z.WTHOCH, z.WTSTEP);
        return {0.5 * Hs + half + Tr(3.1 * T) + 1, 0.5 * Hs + half + below + 1};
    }
    return {0.5 * Hs + 3 * k * S + Tr(3.1 * T) + 1, 0.5 * Hs - k * S + below + 1};
}

// The front section's top-left corner of coil N before its row sections are
// stacked: coils centred in their half, spread evenly over the height, or
// at the side's readable pitch from its top.
TDrawPoint CoilCorner(const TSide &s, int N, bool supply)
{
    const TSchematicSizes &z = s.Z;
    const double centre = supply ? 0.5 * z.MAXBREIT - z.Outwards : 0.5 * z.MAXBREIT + 0.5 * s.In.W + z.Outwards;
    return {Tr(centre - 0.5 * z.WTBREIT), Tr(z.Middles.at(static_cast<std::size_t>(N - 1)) - 0.5 * z.WTHOCH)};
}

// The front section with the strip below it that holds the outlet text, as
// wide as all row sections.
TClickRect ClickRect(const TSide &s, int X0, int Y0, int rows)
{
    const TSchematicSizes &z = s.Z;
    const int spread = (rows - 1) * 2 * z.WTSTEP;
    return {X0, X0 + z.WTBREIT + spread, Y0, Y0 + z.WTHOCH + spread + 2 * s.C.Height()};
}

// What drawing coil N leaves for its selection.
struct TCoilArea {
    TClickRect Rect;  // body and text block
    TClickRect Body;  // the drawn sections
};

// ---- Supply side --------------------------------------------------------------

// One supply row section's body; DRY marks the drying section.
void SupplySection(const TSide &s, int x, int y, int B, int Hs, int S, bool dry)
{
    using enum TSchematicPart;
    TOpWriter &c = s.C;
    c.Rect(s.Pen(FinGround), s.Brush(FinGround), x + S, y + S, x + B - 5 * S, y + Hs - S);
    const TSchematicPart fins = dry ? DryingFins : SupplyFins;
    c.Rect(s.Pen(fins), s.Brush(fins), x + S, y + S, x + B - 5 * S, y + Hs - S);
    const TSchematicPart frame = dry ? DryingFrame : Frame;
    const TDrawPen framePen = s.Pen(frame);
    const TDrawBrush frameBrush = s.Brush(frame);
    c.Rect(framePen, frameBrush, x, y, x + S, y + Hs);
    c.Rect(framePen, frameBrush, x + B - 5 * S, y, x + B - 4 * S, y + Hs);
    c.Rect(framePen, frameBrush, x + S, y, x + B - 5 * S, y + S);
    c.Rect(framePen, frameBrush, x + S, y + Hs - S, x + B - 5 * S, y + Hs);
    const TSchematicPart header = dry ? DryingHeader : Header;
    c.Rect(s.Pen(header), s.Brush(header), x + B - 3 * S, y + S, x + B - 2 * S, y + Hs - S);
    c.Rect(s.Pen(header), s.Brush(header), x + B - 2 * S, y + Hs - S, x + B, y + Hs - 2 * S);
    const TSchematicPart outlinePart = dry ? DryingHeaderOutline : HeaderOutline;
    const TDrawPen outline = s.Pen(outlinePart);
    c.Rect(outline, s.Brush(outlinePart), x + B - 2 * S, y + S, x + B, y + 2 * S);
    c.Line(outline, {{x + B - 2 * S, y + S},
                     {x + B - 3 * S, y + S},
                     {x + B - 3 * S, y + Hs - S},
                     {x + B - 2 * S, y + Hs - 2 * S},
                     {x + B - 3 * S, y + Hs - S},
                     {x + B, y + Hs - S},
                     {x + B, y + Hs - 2 * S},
                     {x + B - 2 * S, y + Hs - 2 * S},
                     {x + B - 2 * S, y + S}});
}

// Draws supply coil N; returns the flow added to the supply total.
double SupplyCoil(TSide &s, int N, TCoilArea &area)
{
    TOpWriter &c = s.C;
    const TSchematicSizes &z = s.Z;
    const int B = z.WTBREIT, Hs = z.WTHOCH, S = z.WTSTEP, T = c.Height(), W = s.In.W, H = s.In.H;
    const TEingabeDaten &master = s.Master[N];
    const TEingabeDaten &mode = s.Mode[N];

    auto [X0, Y0] = CoilCorner(s, N, true);
    const TSupplyParts parts = SchematicSupplyParts(master, mode, s.Case);
    const int rows = parts.Rows;
    const int k = parts.Boxes() - 1;
    const int rise = SupplyStackRise(parts, Hs, S);
    X0 -= k * S;
    Y0 += rise / 2;
    const auto corner = [&](int j) {
        const TStackCorner c = SupplyBoxCorner(parts, j, X0, Y0, Hs, S);
        return TDrawPoint{c.X, c.Y};
    };
    const TDrawPoint anchor = corner(k);
    TDrawPoint outletAnchor{X0, Y0 + Hs + Tr(0.1 * T)};
    area.Body = {X0, X0 + 2 * k * S + B - 1, Y0 - rise, Y0 + Hs - 1};
    area.Rect = Union(ClickRect(s, X0, Y0, rows), area.Body);

    // Sections from the back to the front, each with its series connection;
    // the connection passes the drying cooler by.
    TDrawPoint lower, upper;
    for (int j = k; j >= 0; --j) {
        const auto [x, y] = corner(j);
        const bool dry = parts.PartOf(j) == TStackPart::DryingCooler;
        SupplySection(s, x, y, B, Hs, S, dry);
        if (j == k) {
            lower = {x + B, Tr(y + Hs - 1.5 * S)};
            upper = {x + B, Tr(y + 1.5 * S)};
        } else if (!dry) {
            const int yu = Tr(y + 1.5 * S);
            c.Line(s.Pen(TSchematicPart::SupplyLink), {lower, {lower.X + S, lower.Y}, {lower.X + S, yu}, {x + B, yu}});
            lower = {x + B, Tr(y + Hs - 1.5 * S)};
        }
    }

    const TCoilTexts t = CoilTexts(master, mode, s.Frost[N], s.In);
    area.Rect = Union(area.Rect, HeadTexts(s, master, t, anchor, true));
    if (parts.Divided())
        area.Rect = Union(area.Rect, PartTexts(s, mode, parts, corner));

    // The feed symbol's texts, left of its lower and upper red line, and the
    // medium texts beside the coil; these go below the lower feed text when
    // they would reach it.
    const double yr = Y0 + Hs - 1.5 * S;
    const int yf = Tr(yr);
    const int SW = z.SAMMELLEITUNGW;
    const int gapLeft = Tr(SW - 2.3 * S), gapRight = Tr(SW - 0.3 * S);
    const bool feed = master.USEADDPWR == 1 || master.SUSEADDPWR == 1;
    const int xc = gapRight - S;
    const int lift = FeedTextLift(S, T);
    // The feed's temperatures stand beside a coil with results only: the
    // return temperature may be one the case derived.
    std::string on, off;
    const bool shown = feed && SchematicHasResults(mode);
    if (shown && SchematicModeOf(s.In.DRWMODE) == TSchematicMode::WEP) {
        on = ONEDECIMALTEXT(mode.ADDPWRON, s.In.DEZITRENN) + "°C";
        off = ONEDECIMALTEXT(mode.ADDPWROFF, s.In.DEZITRENN) + "°C";
    } else if (shown && SchematicModeOf(s.In.DRWMODE) == TSchematicMode::SEP) {
        on = ONEDECIMALTEXT(mode.SADDPWRON, s.In.DEZITRENN) + "°C";
        off = ONEDECIMALTEXT(mode.SADDPWROFF, s.In.DEZITRENN) + "°C";
    }
    // The feed texts end a letter's room left of the feed stubs.
    const int feedTextEnd = xc - PenWidth(TLineWeight::Pipe) / 2 - c.Width(kTextGapLetter);
    const int tx = Tr(X0 + B + 0.2 * T);
    int medTop = Tr(yr + 0.2 * T);
    if (!off.empty() && tx + std::max(c.Width(t.MedIn), c.Width(t.Flow)) > feedTextEnd - c.Width(off))
        medTop = std::max(medTop, yf + lift);

    if (!t.OutletAir.empty()) {
        const int w = c.Width(t.OutletAir);
        // An outlet text reaching the medium texts beside the coil, or their
        // letter's room, goes below them.
        if (w + c.Width(kTextGapLetter) > B + 0.2 * T)
            outletAnchor.Y = std::max(outletAnchor.Y, medTop + 2 * T);
        area.Rect = Union(area.Rect, {outletAnchor.X, outletAnchor.X + w - 1, outletAnchor.Y, outletAnchor.Y + T - 1});
        bool highlight = false;
        if (SchematicModeOf(s.In.DRWMODE) == TSchematicMode::SEP) {
            // The cold feed could not bring the air down to its target.
            const TEingabeDaten &m4 = s.M.SEPZLEGARR[N];
            highlight = !(m4.SADDPWR > 0) && m4.STRGTTEMP + 0.3 <= m4.*SECTIONS[Sections(m4.NUMSPLITROW) - 1].AIRTOFF;
        }
        c.Block(TSchematicText::SupplyOutlet);
        if (highlight) {
            const TDrawBrush ground = s.Brush(TSchematicPart::OutletHighlight);
            c.Ground(s.Pen(TSchematicPart::OutletHighlight), ground, outletAnchor.X, outletAnchor.Y,
                     outletAnchor.X + w, outletAnchor.Y + T);
            c.Text(outletAnchor.X, outletAnchor.Y, t.OutletAir, kBlack, ground);
        } else {
            c.Text(outletAnchor.X, outletAnchor.Y, t.OutletAir, kBlack, kWhiteGround);
        }
    }

    // Flow line into the upper circle, with the feed symbol or a plain piece
    // in its gap.
    const TDrawPen flowPen = s.Pen(TSchematicPart::UpperPipe);
    c.Line(flowPen, {{X0 + B, yf}, {gapLeft, yf}});
    c.Line(flowPen, {{gapRight, yf}, {SW, yf}, {SW, Tr(H / 2.0 - 40)}, {Tr(W / 2.0 - 20), Tr(H / 2.0 - 40)}});
    TDrawBrush textBrush = kWhiteGround;
    if (feed) {
        const int xr = gapRight, xl = xr - 2 * S;
        c.Polygon(s.Pen(TSchematicPart::FeedSymbol), s.Brush(TSchematicPart::FeedSymbol),
                  {{xr, yf}, {xc, yf - S}, {xl, yf}, {xc, yf + S}, {xr, yf}});
        const TDrawPen stub = s.Pen(TSchematicPart::FeedStub);
        c.Line(stub, {{xc, yf - S}, {xc, yf - 3 * S}});
        c.Line(stub, {{xc, yf + S}, {xc, yf + 3 * S}});
        textBrush = kClear;
        if (!on.empty()) {
            c.Block(TSchematicText::FeedOn);
            c.Text(feedTextEnd - c.Width(on), yf - lift, on, kBlack, textBrush);
        }
        if (!off.empty()) {
            c.Block(TSchematicText::FeedOff);
            c.Text(feedTextEnd - c.Width(off), yf + lift - T, off, kBlack, textBrush);
        }
    } else {
        c.Line(flowPen, {{gapLeft, yf}, {gapRight, yf}});
    }

    double flow = 0.0;
    if (!t.MedIn.empty()) {
        c.Block(TSchematicText::SupplyMedium);
        c.Text(tx, medTop, t.MedIn, s.Colour(TSchematicPart::UpperPipe), textBrush);
        c.Text(tx, medTop + T, t.Flow, kBlack, textBrush);
        flow = t.QMEDIUM;
    }

    // Return line from the back section into the lower circle.
    const int SK = z.SAMMELLEITUNGK;
    c.Line(s.Pen(TSchematicPart::LowerPipe),
           {upper, {SK, upper.Y}, {SK, Tr(H / 2.0 + 40)}, {Tr(W / 2.0 - 20), Tr(H / 2.0 + 40)}});
    if (!t.MedOut.empty()) {
        c.Block(TSchematicText::SupplyMediumOut);
        c.Text(Tr(upper.X + 0.2 * T), Tr(upper.Y - 1.2 * T), t.MedOut, s.Colour(TSchematicPart::WindowSupplyReturnText),
               textBrush);
    }
    return flow;
}

// ---- Exhaust side -------------------------------------------------------------

void ExhaustCoil(TSide &s, int N, TCoilArea &area)
{
    TOpWriter &c = s.C;
    const TSchematicSizes &z = s.Z;
    const int B = z.WTBREIT, Hs = z.WTHOCH, S = z.WTSTEP, T = c.Height(), H = s.In.H;
    const TEingabeDaten &master = s.Master[N];
    const TEingabeDaten &mode = s.Mode[N];

    auto [X0, Y0] = CoilCorner(s, N, false);
    const int rows = Sections(master.NUMSPLITROW);
    const int k = rows - 1;
    X0 -= k * S;
    Y0 -= k * S;
    auto corner = [&](int j) { return TDrawPoint{X0 + 2 * j * S, Y0 - 2 * j * S}; };
    const TDrawPoint anchor = corner(k);
    TDrawPoint outletAnchor{X0, Y0 + Hs + Tr(0.1 * T)};
    area.Body = {X0, X0 + 2 * k * S + B - 1, Y0 - 2 * k * S, Y0 + Hs - 1};
    area.Rect = Union(ClickRect(s, X0, Y0, rows), area.Body);

    // Front section: fin block on the right, the headers' room on the left.
    const TDrawPen framePen = s.Pen(TSchematicPart::Frame);
    const TDrawBrush frame = s.Brush(TSchematicPart::Frame);
    {
        const int x = X0, y = Y0;
        c.Rect(s.Pen(TSchematicPart::ExhaustFins), s.Brush(TSchematicPart::ExhaustFins), x + 5 * S, y + S, x + B - S,
               y + Hs - S);
        c.Rect(framePen, frame, x + 4 * S, y, x + 5 * S, y + Hs);
        c.Rect(framePen, frame, x + B - S, y, x + B, y + Hs);
        c.Rect(framePen, frame, x + 5 * S, y, x + B - S, y + S);
        c.Rect(framePen, frame, x + 5 * S, y + Hs - S, x + B - S, y + Hs);
    }

    const TCoilTexts t = CoilTexts(master, mode, s.Frost[N], s.In);
    area.Rect = Union(area.Rect, HeadTexts(s, master, t, anchor, false));
    if (!t.OutletAir.empty()) {
        const int w = c.Width(t.OutletAir);
        if (w > B)
            outletAnchor.Y = std::max(outletAnchor.Y, Tr(Y0 + Hs - 1.5 * S + 2.2 * T));
        c.Block(TSchematicText::ExhaustOutlet);
        c.Text(outletAnchor.X + B - w, outletAnchor.Y, t.OutletAir, kBlack, kWhiteGround);
        area.Rect = Union(area.Rect, {outletAnchor.X + B - w, outletAnchor.X + B - 1, outletAnchor.Y, outletAnchor.Y + T - 1});
    }

    // Return line from the front section into the lower circle.
    const double yr = Y0 + Hs - 1.5 * S;
    const int yf = Tr(yr);
    const int lineEnd = Tr(20 + z.MAXBREIT);
    c.Line(s.Pen(TSchematicPart::LowerPipe), {{X0, yf},
                                              {z.SAMMELLEITUNGK, yf},
                                              {z.SAMMELLEITUNGK, Tr(H / 2.0 + 40)},
                                              {lineEnd, Tr(H / 2.0 + 40)}});
    // The medium texts end a letter's room left of the coil.
    const int gap = c.Width(kTextGapLetter);
    if (!t.MedIn.empty()) {
        c.Block(TSchematicText::ExhaustMedium);
        c.Text(X0 - c.Width(t.MedIn) - gap, Tr(yr + 0.2 * T), t.MedIn, s.Colour(TSchematicPart::LowerPipe),
               kWhiteGround);
        c.Text(X0 - c.Width(t.Flow) - gap, Tr(yr + 1.2 * T), t.Flow, kBlack, kWhiteGround);
    }

    // The back sections' visible parts.
    for (int j = 1; j < rows; ++j) {
        const auto [x, y] = corner(j);
        const TDrawPen finPen = s.Pen(TSchematicPart::ExhaustRearFins);
        const TDrawBrush fins = s.Brush(TSchematicPart::ExhaustRearFins);
        c.Rect(finPen, fins, x + 5 * S, y + S, x + B - S, y + 2 * S);
        c.Rect(finPen, fins, x + B - 2 * S, y + 2 * S, x + B - S, y + Hs - S);
        c.Rect(framePen, frame, x + 4 * S, y, x + 5 * S, y + 2 * S);
        c.Rect(framePen, frame, x + B - S, y, x + B, y + Hs);
        c.Rect(framePen, frame, x + 5 * S, y, x + B - S, y + S);
        c.Rect(framePen, frame, x + B - 2 * S, y + Hs - S, x + B - S, y + Hs);
    }

    // Headers, series connections and the flow line from the back section.
    const TDrawPen outline = s.Pen(TSchematicPart::HeaderOutline);
    const TDrawBrush olive = s.Brush(TSchematicPart::HeaderOutline);
    const TDrawPen link = s.Pen(TSchematicPart::ExhaustLink);
    const TDrawPoint back = corner(k);
    const int yfl = Tr(back.Y + 1.5 * S);
    auto flowLine = [&] {
        c.Line(s.Pen(TSchematicPart::UpperPipe), {{back.X, yfl},
                                                  {z.SAMMELLEITUNGW, yfl},
                                                  {z.SAMMELLEITUNGW, Tr(H / 2.0 - 40)},
                                                  {lineEnd, Tr(H / 2.0 - 40)}});
    };
    if (rows == 3) {
        const auto [x, y] = corner(2);
        const int yb = Tr(y + Hs - 1.5 * S);
        c.Rect(outline, olive, x, y + S, x + 2 * S, y + 2 * S);
        c.Rect(outline, olive, x + 2 * S, y + S, x + 3 * S, y + 2 * S);
        flowLine();
        c.Line(link, {{x, yb}, {x - S, yb}});
        c.Line(link, {{x - 2 * S, yb},
                      {x - 3 * S, yb},
                      {x - 3 * S, y + Hs - 2 * S},
                      {x - 3 * S, Tr(y + 3.5 * S)},
                      {x - 2 * S, Tr(y + 3.5 * S)}});
    }
    if (rows >= 2) {
        const auto [x, y] = corner(1);
        const int yb = Tr(y + Hs - 1.5 * S);
        c.Rect(outline, olive, x, y + S, x + 2 * S, y + 2 * S);
        c.Rect(outline, olive, x + 2 * S, y + S, x + 3 * S, y + 2 * S);
        c.Rect(outline, olive, x + S, y + Hs - 2 * S, x + 2 * S, y + Hs - S);
        if (rows == 2)
            flowLine();
        c.Line(link, {{x, yb}, {x - 3 * S, yb}, {x - 3 * S, Tr(y + 3.5 * S)}, {x - 2 * S, Tr(y + 3.5 * S)}});
    }
    {
        const int x = X0, y = Y0;
        const std::vector<TDrawPoint> header{{x + 2 * S, y + S},      {x + 3 * S, y + S},
                                             {x + 3 * S, y + Hs - S}, {x, y + Hs - S},
                                             {x, y + Hs - 2 * S},     {x + 2 * S, y + Hs - 2 * S},
                                             {x + 2 * S, y + S}};
        // Too narrow a header is left unfilled, as its outline closes it.
        if (S > 2)
            c.Polygon(outline, olive, header);
        else
            c.Line(outline, header);
        c.Line(outline, {{x + 2 * S, y + Hs - 2 * S}, {x + 3 * S, y + Hs - S}});
        c.Rect(outline, olive, x, y + S, x + 2 * S, y + 2 * S);
        if (rows == 1)
            flowLine();
    }

    if (!t.MedOut.empty()) {
        c.Block(TSchematicText::ExhaustMediumOut);
        c.Text(back.X - c.Width(t.MedOut) - gap, Tr(yfl - 1.2 * T), t.MedOut, s.Colour(TSchematicPart::UpperPipe),
               kWhiteGround);
    }
}

int Count(int32_t n) { return std::clamp<int32_t>(n, 0, MAXCOILS); }

}  // namespace

// ---- Public -------------------------------------------------------------------

bool CaseWithoutResults(const TModel &M, int DRWMODE)
{
    if (CASECALCULATED(SchematicSupplyList(M, DRWMODE), M.NUMCOILSZL))
        return false;
    if (!CASEREASON(M, DRWMODE).empty())
        return true;
    for (const TCoilList *l : {&M.ZLEGARR, &M.EPZLEGARR, &M.SZLEGARR, &M.SEPZLEGARR, &M.EFGZLEGARR,
                               &M.SDRYZLEGARR, &M.EPZLEGARRZLONLY, &M.SEPZLEGARRZLONLY})
        if (CASECALCULATED(*l, M.NUMCOILSZL))
            return true;
    return false;
}

const TCoilList &SchematicSupplyList(const TModel &M, int DRWMODE)
{
    switch (SchematicModeOf(DRWMODE)) {
    case TSchematicMode::WEP: return M.EPZLEGARR;
    case TSchematicMode::S: return M.SZLEGARR;
    case TSchematicMode::SEP: return M.SEPZLEGARR;
    case TSchematicMode::EFG: return M.EFGZLEGARR;
    case TSchematicMode::DRY: return M.SDRYZLEGARR;
    default: return M.ZLEGARR;
    }
}

const TCoilList &SchematicExhaustList(const TModel &M, int DRWMODE)
{
    switch (SchematicModeOf(DRWMODE)) {
    case TSchematicMode::WEP: return M.EPALEGARR;
    case TSchematicMode::S: return M.SALEGARR;
    case TSchematicMode::SEP: return M.SEPALEGARR;
    case TSchematicMode::EFG: return M.EFGALEGARR;
    case TSchematicMode::DRY: return M.SDRYALEGARR;
    default: return M.ALEGARR;
    }
}

TSchematicSizes SchematicSizes(int W, int H, int COUNT, int TEXTHOCH, bool SUPPLY)
{
    TSchematicSizes z;
    z.MAXHOCH = Tr(0.95 * H);
    z.MAXBREIT = Tr(W * 0.5 * 0.95);
    z.TEXTHOCH = TEXTHOCH;
    z.WTBREIT = Tr(0.3 * z.MAXBREIT);
    z.WTHOCH = Tr(0.5 * z.WTBREIT);
    const int count = std::max(COUNT, 1);
    z.P = static_cast<double>(z.MAXHOCH) / count;
    if (z.MAXHOCH < count * (3.3 * TEXTHOCH + 1.75 * z.WTHOCH)) {
        z.WTHOCH = Tr((z.P - 3.3 * TEXTHOCH) * 0.75);
        z.WTBREIT = 2 * z.WTHOCH;
        z.FitRuleApplied = true;
    }
    // Many coils would shrink a section to nothing; the floor keeps every
    // coil visible and its click rectangle usable.
    z.WTHOCH = std::max(z.WTHOCH, 8);
    z.WTBREIT = std::max(z.WTBREIT, 16);
    z.WTSTEP = std::max(Tr(z.WTBREIT / 15.0), 1);
    const double rest = z.MAXBREIT - z.WTBREIT;
    if (SUPPLY) {
        z.SAMMELLEITUNGW = Tr(W / 2.0 - rest / 4.0);
        z.SAMMELLEITUNGK = Tr(W / 2.0 - rest / 6.0);
    } else {
        z.SAMMELLEITUNGW = Tr(rest / 6.0 + W / 2.0);
        z.SAMMELLEITUNGK = Tr(rest / 4.0 + W / 2.0);
    }
    return z;
}

namespace {

// The stacks of a side's coils as case DRWMODE shows them.
std::vector<TStack> Stacks(const TModel &M, int DRWMODE, int count, bool supply)
{
    std::vector<TStack> out;
    const TCoilList &mode = supply ? SchematicSupplyList(M, DRWMODE) : SchematicExhaustList(M, DRWMODE);
    for (int n = 1; n <= count; ++n) {
        const TEingabeDaten &d = (supply ? M.ZLEGARR : M.ALEGARR)[n];
        TStack k;
        k.Parts = supply ? SchematicSupplyParts(d, mode[n], SchematicModeOf(DRWMODE))
                         : SupplyPartsOf(Sections(d.NUMSPLITROW), 0);
        k.K = k.Parts.Boxes() - 1;
        k.Feed = supply && (d.USEADDPWR == 1 || d.SUSEADDPWR == 1);
        out.push_back(k);
    }
    return out;
}

// Each coil's reach with the sizes Z. Coils not divided at a drying cooler
// all take the largest reach among them, so that they stand evenly spaced;
// a divided coil takes its own.
std::vector<TReach> Reaches(const TSchematicSizes &z, const std::vector<TStack> &K, int T, bool supply)
{
    TReach plain;
    for (const TStack &k : K) {
        if (k.Parts.Divided())
            continue;
        const TReach r = CoilReach(z, k, T, supply);
        plain = {std::max(plain.Up, r.Up), std::max(plain.Down, r.Down)};
    }
    std::vector<TReach> out;
    for (const TStack &k : K)
        out.push_back(k.Parts.Divided() ? CoilReach(z, k, T, supply) : plain);
    return out;
}

// The centre lines of a side's coils spread over the drawing's height
// (coil 1's band from 1.2 text heights down): as many even bands as coils,
// or, with a divided coil, bands as high as each coil reaches.
std::vector<double> SpreadMiddles(const TSchematicSizes &z, const std::vector<TReach> &r, int T, bool even)
{
    const int count = static_cast<int>(r.size());
    std::vector<double> middles;
    if (even) {
        for (int n = 1; n <= count; ++n)
            middles.push_back(1.2 * T + n * z.P - 0.5 * z.P);
        return middles;
    }
    double sum = 0.0;
    for (const TReach &c : r)
        sum += c.Up + c.Down;
    double top = 1.2 * T;
    for (const TReach &c : r) {
        const double band = z.MAXHOCH * (c.Up + c.Down) / sum;
        middles.push_back(top + 0.5 * band);
        top += band;
    }
    return middles;
}

// The centre lines of a side's readable coils from the top down, each a
// gap below its neighbour's reach, spread over the height H when they need
// less; NEEDED the height they take.
std::vector<double> StackMiddles(const std::vector<TReach> &r, double gap, int topReserve, int H, int &NEEDED)
{
    const int count = static_cast<int>(r.size());
    std::vector<double> middles{topReserve + 2 + std::ceil(r[0].Up)};
    for (int n = 1; n < count; ++n)
        middles.push_back(middles.back() + std::ceil(r[n - 1].Down + gap + r[n].Up));
    NEEDED = static_cast<int>(std::ceil(middles.back() + r.back().Down)) + 2;
    if (NEEDED < H && count > 1) {
        const double extra = (H - 2 - r.back().Down - middles.back()) / (count - 1);
        for (int n = 1; n < count; ++n)
            middles[static_cast<std::size_t>(n)] += n * extra;
    }
    return middles;
}

// The sizes of a side with the coils' stacks K in a W x H drawing.
// The coils are spread over the height as long as each keeps its texts
// clear of its neighbours', of the case label's strip and of the edges;
// otherwise they keep a readable size at the pitch their texts need, and
// NEEDED tells the height that takes.
TSchematicSizes SideSizes(int W, int H, const std::vector<TStack> &K, int T, bool supply, int topReserve, int &NEEDED)
{
    const int count = static_cast<int>(K.size());
    const bool even = std::none_of(K.begin(), K.end(), [](const TStack &k) { return k.Parts.Divided(); });
    TSchematicSizes z = SchematicSizes(W, H, count, T, supply);
    std::vector<TReach> r = Reaches(z, K, T, supply);
    const double gap = 0.5 * T;
    z.Middles = SpreadMiddles(z, r, T, even);
    bool fits = z.Middles.front() - r.front().Up >= topReserve && z.Middles.back() + r.back().Down <= H - 1 &&
                (!z.FitRuleApplied || z.WTHOCH >= Tr(kReadableSectionHeight * T));
    for (int n = 1; n < count; ++n)
        fits = fits && (even ? z.P : z.Middles[n] - z.Middles[n - 1]) >= r[n - 1].Down + r[n].Up + gap;
    NEEDED = H;
    if (fits)
        return z;

    z.WTHOCH = std::max(Tr(kReadableSectionHeight * T), 8);
    z.WTBREIT = 2 * z.WTHOCH;
    z.WTSTEP = std::max(Tr(z.WTBREIT / 15.0), 1);
    const double rest = z.MAXBREIT - z.WTBREIT;
    z.SAMMELLEITUNGW = supply ? Tr(W / 2.0 - rest / 4.0) : Tr(rest / 6.0 + W / 2.0);
    z.SAMMELLEITUNGK = supply ? Tr(W / 2.0 - rest / 6.0) : Tr(rest / 4.0 + W / 2.0);
    z.Readable = true;
    r = Reaches(z, K, T, supply);
    if (!even) {
        z.Middles = StackMiddles(r, gap, topReserve, H, NEEDED);
        z.Top = z.Middles.front();
        return z;
    }
    const double up = r[0].Up, down = r[0].Down;
    z.P = std::ceil(up + down + gap);
    z.Top = topReserve + 2 + std::ceil(up);
    NEEDED = static_cast<int>(std::ceil(z.Top + (count - 1) * z.P + down)) + 2;
    // A side that needs less than the area spreads over it.
    if (NEEDED < H && count > 1)
        z.P = (H - 2 - down - z.Top) / (count - 1);
    z.Middles.clear();
    for (int n = 1; n <= count; ++n)
        z.Middles.push_back(z.Top + (n - 1) * z.P);
    return z;
}

// The widest medium text (temperatures and flow) of a side's coils, and
// the flow of the coils that show theirs.
struct TMediumTexts {
    int Widest = 0;
    double Flow = 0.0;
};
TMediumTexts MediumTexts(const TModel &M, const TSchematicInput &in, int count, bool supply, const TTextMetrics &tm)
{
    const TCoilList &master = supply ? M.ZLEGARR : M.ALEGARR;
    const TCoilList &mode = supply ? SchematicSupplyList(M, in.DRWMODE) : SchematicExhaustList(M, in.DRWMODE);
    const TCoilList &frost = supply ? M.EFGZLEGARR : M.EFGALEGARR;
    TMediumTexts out;
    for (int n = 1; n <= count; ++n) {
        const TCoilTexts t = CoilTexts(master[n], mode[n], frost[n], in);
        if (t.MedIn.empty())
            continue;
        out.Flow += t.QMEDIUM;
        for (const std::string *text : {&t.MedIn, &t.MedOut, &t.Flow})
            if (tm.Width)
                out.Widest = std::max(out.Widest, tm.Width(*text));
    }
    return out;
}

// The widest name or air state of a part of a divided supply coil, written
// left of it.
int PartNamesWidth(const TModel &M, const TSchematicInput &in, int count, const TOpWriter &c)
{
    int widest = 0;
    const TCoilList &mode = SchematicSupplyList(M, in.DRWMODE);
    for (int n = 1; n <= count; ++n) {
        const TSupplyParts parts = SchematicSupplyParts(M.ZLEGARR[n], mode[n], SchematicModeOf(in.DRWMODE));
        if (!parts.Divided())
            continue;
        for (const std::string *t : {&in.PreCooler, &in.DryingCooler, &in.Reheater})
            widest = std::max(widest, c.Width(*t));
        const TPartStates states = SupplyPartStates(mode[n], parts);
        for (const TAirState a : {states.PreCooler, states.DryingCooler, states.Reheater})
            widest = std::max(widest, c.Width(PartState(a, in.DEZITRENN)));
    }
    return widest;
}

// The supply total written between the circles.
std::string TotalFlowText(double flow, const std::string &DEZITRENN)
{
    return ONEDECIMALTEXT(flow * 1000.0, DEZITRENN) + " l/h";
}

// Moves a side's two header runs towards the circles where the medium texts
// beside its coils (WIDEST wide, with a letter's room GAP from the coil and
// from the run) need the room between a coil and the outer run; the runs
// keep their proportions and stay off the circles and the supply total
// (MIDDLETEXT wide) between them. Where that is not room enough, the coils
// move outwards as far as the edge of the drawing allows (OUTERTEXT: the
// widest text left of a supply coil). Supply coils whose part names find no
// room at the drawing's left edge move inwards, as far as the texts beside
// them leave room.
void MakeRoomForMediumTexts(TSchematicSizes &z, int W, const std::vector<TStack> &K, int widest, int middleText,
                            int outerText, int T, int gap, bool supply)
{
    int deepest = 0;
    for (const TStack &k : K)
        deepest = std::max(deepest, k.K);
    const double middle = W / 2.0;
    const double centre = supply ? 0.5 * z.MAXBREIT : 0.5 * z.MAXBREIT + 0.5 * W;
    const int left = Tr(centre - 0.5 * z.WTBREIT);
    // The outer run's distance from the middle, at most and at least.
    double outer = 0;
    if (supply)
        outer = middle - (left + z.WTBREIT + deepest * z.WTSTEP + std::max(Tr(0.2 * T), gap) + widest + gap + 2);
    else
        outer = left - deepest * z.WTSTEP - gap - widest - gap - 2 - middle;
    // The inner run keeps clear of the circles and the total, the outer one
    // a pen's breadth and more beyond it.
    const double innerLeast = std::max(0.5 * kTank, 0.5 * middleText + gap) + 2;
    if (outer < innerLeast + 6) {
        const double edge = supply ? left - deepest * z.WTSTEP - outerText - gap
                                   : W - 1 - gap - (left + deepest * z.WTSTEP + z.WTBREIT);
        z.Outwards = std::clamp(static_cast<int>(std::ceil(innerLeast + 6 - outer)), 0, std::max(Tr(edge), 0));
        outer += z.Outwards;
    } else if (supply) {
        const int lacking = outerText + 2 * gap - (left - deepest * z.WTSTEP);
        const int inwards = std::min(lacking, Tr(outer - innerLeast - 6));
        if (inwards > 0) {
            z.Outwards = -inwards;
            outer -= inwards;
        }
    }
    const double now = supply ? middle - z.SAMMELLEITUNGW : z.SAMMELLEITUNGK - middle;
    const double run = std::max(outer, innerLeast + 6);
    if (run >= now)
        return;
    const double inner = std::max(innerLeast, run * 2.0 / 3.0);
    if (supply) {
        z.SAMMELLEITUNGW = Tr(middle - run);
        z.SAMMELLEITUNGK = Tr(middle - inner);
    } else {
        z.SAMMELLEITUNGK = Tr(middle + run);
        z.SAMMELLEITUNGW = Tr(middle + inner);
    }
}

// Cuts the click areas of one side back so that no two share a pixel: each
// ends where the gap to the next coil's area begins, never inside a drawn
// section, and none reaches into the other half.
void SeparateAreas(std::vector<TCoilArea> &areas, int W, bool supply)
{
    const int middle = Tr(W / 2.0);
    for (TCoilArea &a : areas) {
        if (supply)
            a.Rect.X2 = std::max(std::min(a.Rect.X2, middle - 1), a.Rect.X1);
        else
            a.Rect.X1 = std::min(std::max(a.Rect.X1, middle), a.Rect.X2);
    }
    for (std::size_t i = 1; i < areas.size(); ++i) {
        TClickRect &upper = areas[i - 1].Rect, &lower = areas[i].Rect;
        if (upper.Y2 < lower.Y1)
            continue;
        int cut = (upper.Y2 + lower.Y1) / 2;
        cut = std::min(cut, areas[i].Body.Y1 - 1);
        cut = std::max(cut, areas[i - 1].Body.Y2);
        upper.Y2 = std::max(std::min(upper.Y2, cut), upper.Y1);
        lower.Y1 = std::min(std::max(lower.Y1, upper.Y2 + 1), lower.Y2);
    }
}

}  // namespace

namespace {

// Where the lines of a case without results start: a text height right of
// the case label.
int NoResultLeft(const TSchematicInput &IN, int T) { return IN.LabelRight + T; }

}  // namespace

std::vector<std::string> NoResultLines(const TModel &M, const TSchematicInput &IN, const TTextMetrics &METRICS)
{
    if (IN.NoResults.empty() || !CaseWithoutResults(M, IN.DRWMODE))
        return {};
    std::vector<std::string> lines{IN.NoResults};
    if (IN.Reason.empty() || !METRICS.Width)
        return lines;
    // Each line of the reason broken at blanks to the room right of the label.
    const int T = METRICS.Height;
    std::size_t start = 0;
    while (start <= IN.Reason.size()) {
        const std::size_t end = IN.Reason.find_first_of("\r\n", start);
        const std::string line = IN.Reason.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty())
            for (std::string &part : BreakAtBlanks(line, IN.W - NoResultLeft(IN, T) - T, METRICS.Width))
                lines.push_back(std::move(part));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

TSchematic LayoutSchematic(const TModel &M, const TSchematicInput &INPUT, const TTextMetrics &METRICS)
{
    TSchematic out;
    TOpWriter c(out.Ops, METRICS);
    const TSchematicMode view = SchematicModeOf(INPUT.DRWMODE);
    const int T = METRICS.Height;
    // A case without results says so, and why, in a strip at the top that
    // no coil reaches.
    const std::vector<std::string> noResult = NoResultLines(M, INPUT, METRICS);
    TSchematicInput IN = INPUT;
    if (!noResult.empty())
        IN.TopReserve = std::max(IN.TopReserve, kCaseLabelInsetY + static_cast<int>(noResult.size()) * T + T / 2);
    const int zl = Count(M.NUMCOILSZL);
    const int al = Count(M.NUMCOILSAL);
    const std::vector<TStack> zlDepth = Stacks(M, IN.DRWMODE, zl, true), alDepth = Stacks(M, IN.DRWMODE, al, false);

    // The drawing's height: the area's, or what a side of readable coils needs.
    int height = IN.H, needed = IN.H;
    if (zl > 0) {
        SideSizes(IN.W, IN.H, zlDepth, T, true, IN.TopReserve, needed);
        height = std::max(height, needed);
    }
    if (al > 0) {
        SideSizes(IN.W, IN.H, alDepth, T, false, IN.TopReserve, needed);
        height = std::max(height, needed);
    }
    out.Width = IN.W;
    out.Height = height;
    TSchematicInput in = IN;
    in.H = height;
    const double W = in.W, H = in.H;

    // The loop: upper and lower circle and the pump chevron.
    using enum TSchematicPart;
    c.Ellipse(PenOf(view, UpperCircle), BrushOf(view, UpperCircle), Tr(W * 0.5 - 0.5 * kTank), Tr(H * 0.5 - 60),
              Tr(W * 0.5 + 0.5 * kTank), Tr(H * 0.5 - 20));
    c.Ellipse(PenOf(view, LowerCircle), BrushOf(view, LowerCircle), Tr(W * 0.5 - 0.5 * kTank), Tr(H * 0.5 + 20),
              Tr(W * 0.5 + 0.5 * kTank), Tr(H * 0.5 + 60));
    c.Line(PenOf(view, Pump), {{Tr(W * 0.5), Tr(H * 0.5 - 60)}, {Tr(W * 0.5 - 20), Tr(H * 0.5 - 40)}, {Tr(W * 0.5), Tr(H * 0.5 - 20)}});

    auto collect = [](const std::vector<TCoilArea> &areas, std::vector<TClickRect> &rects,
                      std::vector<TClickRect> &bodies) {
        for (const TCoilArea &a : areas) {
            rects.push_back(a.Rect);
            bodies.push_back(a.Body);
        }
    };
    const int gap = c.Width(kTextGapLetter);
    const TMediumTexts zlTexts = MediumTexts(M, in, zl, true, METRICS);
    const TMediumTexts alTexts = MediumTexts(M, in, al, false, METRICS);
    const int totalWidth = zlTexts.Flow > 0 ? c.Width(TotalFlowText(zlTexts.Flow, IN.DEZITRENN)) : 0;
    if (zl > 0) {
        TSide s{M, in, c, SideSizes(in.W, in.H, zlDepth, T, true, IN.TopReserve, needed), view,
                M.ZLEGARR, SchematicSupplyList(M, IN.DRWMODE), M.EFGZLEGARR};
        MakeRoomForMediumTexts(s.Z, in.W, zlDepth, zlTexts.Widest, totalWidth, PartNamesWidth(M, IN, zl, c), T, gap,
                               true);
        out.SupplySizes = s.Z;
        std::vector<TCoilArea> areas(zl);
        double total = 0.0;
        for (int n = 1; n <= zl; ++n)
            total += SupplyCoil(s, n, areas[n - 1]);
        if (total > 0) {
            const std::string text = TotalFlowText(total, IN.DEZITRENN);
            c.Block(TSchematicText::Total);
            c.Text(Tr(W / 2 - c.Width(text) / 2.0), Tr(H / 2 + T / 2.0), text, kBlack, kWhiteGround);
        }
        SeparateAreas(areas, in.W, true);
        collect(areas, out.SupplyRects, out.SupplyBodies);
    }
    if (al > 0) {
        TSide s{M, in, c, SideSizes(in.W, in.H, alDepth, T, false, IN.TopReserve, needed), view,
                M.ALEGARR, SchematicExhaustList(M, IN.DRWMODE), M.EFGALEGARR};
        MakeRoomForMediumTexts(s.Z, in.W, alDepth, alTexts.Widest, totalWidth, 0, T, gap, false);
        out.ExhaustSizes = s.Z;
        std::vector<TCoilArea> areas(al);
        for (int n = 1; n <= al; ++n)
            ExhaustCoil(s, n, areas[n - 1]);
        SeparateAreas(areas, in.W, false);
        collect(areas, out.ExhaustRects, out.ExhaustBodies);
    }
    // A case without results says so at the top, each line centred, right
    // of the case label and inside the frame like it.
    if (!noResult.empty()) {
        c.Block(TSchematicText::Fixed);
        int y = kCaseLabelInsetY;
        for (const std::string &line : noResult) {
            c.Text(std::max(Tr(W / 2 - c.Width(line) / 2.0), NoResultLeft(IN, T)), y, line, kBlack, kWhiteGround);
            y += T;
        }
    }
    c.SeparateTexts(in.W, in.H);
    // Texts last, so that no line of a later coil runs through them.
    std::stable_partition(out.Ops.begin(), out.Ops.end(),
                          [](const TDrawOp &op) { return op.kind != TDrawOp::Kind::Text; });
    return out;
}

void StoreClickRects(TModel &M, const TSchematic &S)
{
    auto store = [](TCoilList &list, const std::vector<TClickRect> &rects) {
        for (std::size_t i = 0; i < rects.size() && i < static_cast<std::size_t>(MAXCOILS); ++i) {
            TEingabeDaten &d = list[static_cast<int>(i) + 1];
            d.DRWX1 = rects[i].X1;
            d.DRWX2 = rects[i].X2;
            d.DRWY1 = rects[i].Y1;
            d.DRWY2 = rects[i].Y2;
        }
    };
    store(M.ZLEGARR, S.SupplyRects);
    store(M.ALEGARR, S.ExhaustRects);
}

std::optional<TCoilHit> HitTestCoil(const TModel &M, int32_t X, int32_t Y)
{
    auto first = [&](const TCoilList &list, int count) -> int {
        for (int n = 1; n <= count; ++n) {
            const TEingabeDaten &d = list[n];
            if (TClickRect{d.DRWX1, d.DRWX2, d.DRWY1, d.DRWY2}.Contains(X, Y))
                return n;
        }
        return 0;
    };
    std::optional<TCoilHit> hit;
    if (const int n = first(M.ZLEGARR, Count(M.NUMCOILSZL)))
        hit = TCoilHit{"ZL", n};
    if (const int n = first(M.ALEGARR, Count(M.NUMCOILSAL)))
        hit = TCoilHit{"AL", n};
    return hit;
}

}  // namespace tw
