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
#include "engine/sections.h"

namespace tw {

namespace {

using namespace schematic_colour;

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

bool WinterMode(int DRWMODE) { return DRWMODE != 3 && DRWMODE != 4; }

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
        Shape(TDrawOp::Kind::Polyline, pen, {TBrushStyle::Clear, White}, std::move(points));
    }
    void Polygon(TDrawPen pen, TDrawBrush brush, std::vector<TDrawPoint> points)
    {
        Shape(TDrawOp::Kind::Polygon, pen, brush, std::move(points));
    }
    void Text(int x, int y, const std::string &text, uint32_t colour, TDrawBrush background)
    {
        TDrawOp op;
        op.kind = TDrawOp::Kind::Text;
        op.Brush = background;
        op.Points = {{x, y}};
        op.Text = text;
        op.TextColour = colour;
        op.TextWidth = Width(text);
        op.TextHeight = tm_.Height;
        ops_.push_back(std::move(op));
    }
    int Width(const std::string &text) const { return tm_.Width ? tm_.Width(text) : 0; }
    int Height() const { return tm_.Height; }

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

    std::vector<TDrawOp> &ops_;
    const TTextMetrics &tm_;
};

constexpr TDrawBrush kWhite{TBrushStyle::Solid, White};
constexpr TDrawBrush kClear{TBrushStyle::Clear, White};
constexpr TDrawPen kBlack{Black, 1};

TDrawBrush SolidBrush(uint32_t c) { return {TBrushStyle::Solid, c}; }
TDrawBrush Hatch(uint32_t c) { return {TBrushStyle::VerticalHatch, c}; }

// What a coil shows of the mode's results.
struct TCoilTexts {
    std::string InletAir;
    std::string OutletAir;  // empty: no results
    std::string MedIn;
    std::string MedOut;
    std::string Flow;
    double QMEDIUM = 0.0;
};

// Results are shown only for a coil whose master has a designation; the
// mode's own designations are not consulted.
bool HasResults(const TEingabeDaten &master)
{
    return !master.TAUSCHER1.empty() && master.TAUSCHER1 != "NIL";
}

TCoilTexts CoilTexts(const TEingabeDaten &master, const TEingabeDaten &mode, const TEingabeDaten &frost,
                     const TSchematicInput &in)
{
    const std::string &dz = in.DEZITRENN;
    TCoilTexts t;
    std::string temp, hum;
    if (in.DRWMODE == 3 || in.DRWMODE == 4) {
        temp = PLAINNUMBERTEXT(master.SAIRTON, dz);
        hum = PLAINNUMBERTEXT(master.SAIRFON, dz);
    } else if (in.DRWMODE == 5) {
        temp = ONEDECIMALTEXT(frost.AIRTON, dz);
        hum = WHOLENUMBERTEXT(frost.AIRFON, dz);
    } else {
        temp = PLAINNUMBERTEXT(master.AIRTON, dz);
        hum = PLAINNUMBERTEXT(master.AIRFON, dz);
    }
    t.InletAir = in.LuftEin + " " + temp + " °C / " + hum + " %";
    if (!HasResults(master))
        return t;
    int section = 1;
    if (!TRIMTEXT(master.TAUSCHER2).empty())
        section = 2;
    if (!TRIMTEXT(master.TAUSCHER3).empty())
        section = 3;
    const TSectionFields &f = SECTIONS[section - 1];
    t.OutletAir = in.LuftAus + " " + ONEDECIMALTEXT(mode.*f.AIRTOFF, dz) + " °C / " +
                  ONEDECIMALTEXT(mode.*f.AIRFOFF, dz) + " %";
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
    uint32_t WinterColour, SummerColour;
    const TCoilList &Master, &Mode, &Frost;
};

// The name, air-volume and inlet-air texts above the coil and the outlet-air
// text below it. Supply texts start at the anchor's x, exhaust texts end at
// anchor x + B.
void HeadTexts(TSide &s, const TEingabeDaten &master, const TCoilTexts &t, TDrawPoint anchor, bool supply)
{
    const int h = s.C.Height();
    auto put = [&](int y, const std::string &text) {
        const int x = supply ? anchor.X : anchor.X + s.Z.WTBREIT - s.C.Width(text);
        s.C.Text(x, y, text, Black, kWhite);
    };
    const std::string name = SETREADABLEFORHUMAN(master.COILNAME, s.In.VyrCALL);
    if (!TRIMTEXT(name).empty())
        put(anchor.Y - Tr(3.1 * h), name);
    put(anchor.Y - Tr(2.1 * h), PLAINNUMBERTEXT(master.AIRVOLUME20, s.In.DEZITRENN) + " m³/h");
    put(anchor.Y - Tr(1.1 * h), t.InletAir);
}

// The front section's top-left corner of coil N before its row sections are
// stacked: coils centred in their half, spread evenly over the height.
TDrawPoint CoilCorner(const TSide &s, int N, bool supply)
{
    const TSchematicSizes &z = s.Z;
    const double centre = supply ? 0.5 * z.MAXBREIT : 0.5 * z.MAXBREIT + 0.5 * s.In.W;
    return {Tr(centre - 0.5 * z.WTBREIT), Tr(1.2 * s.C.Height() + N * z.P - 0.5 * z.P - 0.5 * z.WTHOCH)};
}

// The click rectangle: the front section with the strip below it that holds
// the outlet text, as wide as all row sections.
TClickRect ClickRect(const TSide &s, int X0, int Y0, int rows)
{
    const TSchematicSizes &z = s.Z;
    const int spread = (rows - 1) * 2 * z.WTSTEP;
    return {X0, X0 + z.WTBREIT + spread, Y0, Y0 + z.WTHOCH + spread + 2 * s.C.Height()};
}

// ---- Supply side --------------------------------------------------------------

// One supply row section's body; DRY marks the drying section.
void SupplySection(TOpWriter &c, int x, int y, int B, int Hs, int S, bool dry)
{
    c.Rect(kBlack, kWhite, x + S, y + S, x + B - 5 * S, y + Hs - S);
    c.Rect(kBlack, Hatch(dry ? Blue : Red), x + S, y + S, x + B - 5 * S, y + Hs - S);
    const TDrawPen framePen{dry ? Grey : Black, 1};
    const TDrawBrush frameBrush = SolidBrush(dry ? Silver : Grey);
    c.Rect(framePen, frameBrush, x, y, x + S, y + Hs);
    c.Rect(framePen, frameBrush, x + B - 5 * S, y, x + B - 4 * S, y + Hs);
    c.Rect(framePen, frameBrush, x + S, y, x + B - 5 * S, y + S);
    c.Rect(framePen, frameBrush, x + S, y + Hs - S, x + B - 5 * S, y + Hs);
    const uint32_t header = dry ? Silver : Olive;
    c.Rect({header, 1}, SolidBrush(header), x + B - 3 * S, y + S, x + B - 2 * S, y + Hs - S);
    c.Rect({header, 1}, SolidBrush(header), x + B - 2 * S, y + Hs - S, x + B, y + Hs - 2 * S);
    const TDrawPen outline{dry ? Grey : Black, 1};
    c.Rect(outline, SolidBrush(header), x + B - 2 * S, y + S, x + B, y + 2 * S);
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
double SupplyCoil(TSide &s, int N, TClickRect &rect)
{
    TOpWriter &c = s.C;
    const TSchematicSizes &z = s.Z;
    const int B = z.WTBREIT, Hs = z.WTHOCH, S = z.WTSTEP, T = c.Height(), W = s.In.W, H = s.In.H;
    const TEingabeDaten &master = s.Master[N];
    const TEingabeDaten &mode = s.Mode[N];

    auto [X0, Y0] = CoilCorner(s, N, true);
    const int rows = Sections(master.NUMSPLITROW);
    const bool hasDry = master.DRYCOOLPOS > 0;
    const int k = rows + (hasDry ? 1 : 0) - 1;
    int hidden = -1;  // the drying section's number
    if (hasDry)
        hidden = rows == 3 ? (master.DRYCOOLPOS == 2 ? 1 : 2) : master.DRYCOOLPOS;
    X0 -= k * S;
    Y0 += k * S;
    const TDrawPoint anchor{X0 + 2 * k * S, Y0 - 2 * k * S};
    const TDrawPoint outletAnchor{X0, Y0 + Hs + Tr(0.1 * T)};
    rect = ClickRect(s, X0, Y0, rows);

    // Sections from the back to the front, each with its series connection.
    TDrawPoint lower, upper;
    for (int j = k; j >= 0; --j) {
        const int x = X0 + 2 * j * S, y = Y0 - 2 * j * S;
        const bool dry = j == hidden;
        SupplySection(c, x, y, B, Hs, S, dry);
        if (j == k) {
            lower = {x + B, Tr(y + Hs - 1.5 * S)};
            upper = {x + B, Tr(y + 1.5 * S)};
        } else if (!dry) {
            const int yu = Tr(y + 1.5 * S);
            c.Line({s.WinterColour, 3}, {lower, {lower.X + S, lower.Y}, {lower.X + S, yu}, {x + B, yu}});
            lower = {x + B, Tr(y + Hs - 1.5 * S)};
        }
    }

    const TCoilTexts t = CoilTexts(master, mode, s.Frost[N], s.In);
    HeadTexts(s, master, t, anchor, true);
    if (!t.OutletAir.empty()) {
        bool highlight = false;
        if (s.In.DRWMODE == 4) {
            // The cold feed could not bring the air down to its target.
            const TEingabeDaten &m4 = s.M.SEPZLEGARR[N];
            highlight = !(m4.SADDPWR > 0) && m4.STRGTTEMP + 0.3 <= m4.*SECTIONS[Sections(m4.NUMSPLITROW) - 1].AIRTOFF;
        }
        if (highlight) {
            const int w = c.Width(t.OutletAir);
            c.Rect({Yellow, 1}, SolidBrush(Yellow), outletAnchor.X, outletAnchor.Y, outletAnchor.X + w,
                   outletAnchor.Y + T);
            c.Text(outletAnchor.X, outletAnchor.Y, t.OutletAir, Black, SolidBrush(Yellow));
        } else {
            c.Text(outletAnchor.X, outletAnchor.Y, t.OutletAir, Black, kWhite);
        }
    }

    // Flow line into the upper circle, with the feed symbol or a plain piece
    // in its gap.
    const double yr = Y0 + Hs - 1.5 * S;
    const int yf = Tr(yr);
    const int SW = z.SAMMELLEITUNGW;
    const TDrawPen flowPen{s.WinterColour, 3};
    const int gapLeft = Tr(SW - 2.3 * S), gapRight = Tr(SW - 0.3 * S);
    c.Line(flowPen, {{X0 + B, yf}, {gapLeft, yf}});
    c.Line(flowPen, {{gapRight, yf}, {SW, yf}, {SW, Tr(H / 2.0 - 40)}, {Tr(W / 2.0 - 20), Tr(H / 2.0 - 40)}});
    TDrawBrush textBrush = kWhite;
    if (master.USEADDPWR == 1 || master.SUSEADDPWR == 1) {
        const int xr = gapRight, xc = xr - S, xl = xr - 2 * S;
        c.Polygon(kBlack, SolidBrush(s.WinterColour), {{xr, yf}, {xc, yf - S}, {xl, yf}, {xc, yf + S}, {xr, yf}});
        c.Line({Red, 3}, {{xc, yf - S}, {xc, yf - 3 * S}});
        c.Line({Red, 3}, {{xc, yf + S}, {xc, yf + 3 * S}});
        textBrush = kClear;
        std::string on, off;
        if (s.In.DRWMODE == 2) {
            on = ONEDECIMALTEXT(mode.ADDPWRON, s.In.DEZITRENN) + "°C";
            off = ONEDECIMALTEXT(mode.ADDPWROFF, s.In.DEZITRENN) + "°C";
        } else if (s.In.DRWMODE == 4) {
            on = ONEDECIMALTEXT(mode.SADDPWRON, s.In.DEZITRENN) + "°C";
            off = ONEDECIMALTEXT(mode.SADDPWROFF, s.In.DEZITRENN) + "°C";
        }
        if (!on.empty())
            c.Text(xc - c.Width(on + " "), yf - 3 * S, on, Black, textBrush);
        if (!off.empty())
            c.Text(xc - c.Width(off + " "), yf + 3 * S - T, off, Black, textBrush);
    } else {
        c.Line(flowPen, {{gapLeft, yf}, {gapRight, yf}});
    }

    double flow = 0.0;
    const int tx = Tr(X0 + B + 0.2 * T);
    if (!t.MedIn.empty()) {
        c.Text(tx, Tr(yr + 0.2 * T), t.MedIn, s.WinterColour, textBrush);
        c.Text(tx, Tr(yr + 1.2 * T), t.Flow, Black, textBrush);
        flow = t.QMEDIUM;
    }

    // Return line from the back section into the lower circle.
    const int SK = z.SAMMELLEITUNGK;
    c.Line({s.SummerColour, 3},
           {upper, {SK, upper.Y}, {SK, Tr(H / 2.0 + 40)}, {Tr(W / 2.0 - 20), Tr(H / 2.0 + 40)}});
    if (!t.MedOut.empty())
        c.Text(Tr(upper.X + 0.2 * T), Tr(upper.Y - 1.2 * T), t.MedOut, Blue, textBrush);
    return flow;
}

// ---- Exhaust side -------------------------------------------------------------

void ExhaustCoil(TSide &s, int N, TClickRect &rect)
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
    const TDrawPoint outletAnchor{X0, Y0 + Hs + Tr(0.1 * T)};
    rect = ClickRect(s, X0, Y0, rows);

    // Front section: fin block on the right, the headers' room on the left.
    {
        const int x = X0, y = Y0;
        c.Rect(kBlack, Hatch(Blue), x + 5 * S, y + S, x + B - S, y + Hs - S);
        const TDrawBrush grey = SolidBrush(Grey);
        c.Rect(kBlack, grey, x + 4 * S, y, x + 5 * S, y + Hs);
        c.Rect(kBlack, grey, x + B - S, y, x + B, y + Hs);
        c.Rect(kBlack, grey, x + 5 * S, y, x + B - S, y + S);
        c.Rect(kBlack, grey, x + 5 * S, y + Hs - S, x + B - S, y + Hs);
    }

    const TCoilTexts t = CoilTexts(master, mode, s.Frost[N], s.In);
    HeadTexts(s, master, t, anchor, false);
    if (!t.OutletAir.empty())
        c.Text(outletAnchor.X + B - c.Width(t.OutletAir), outletAnchor.Y, t.OutletAir, Black, kWhite);

    // Return line from the front section into the lower circle.
    const double yr = Y0 + Hs - 1.5 * S;
    const int yf = Tr(yr);
    const int lineEnd = Tr(20 + z.MAXBREIT);
    c.Line({s.SummerColour, 3}, {{X0, yf},
                                 {z.SAMMELLEITUNGK, yf},
                                 {z.SAMMELLEITUNGK, Tr(H / 2.0 + 40)},
                                 {lineEnd, Tr(H / 2.0 + 40)}});
    const int wI = c.Width("I");
    if (!t.MedIn.empty()) {
        c.Text(X0 - c.Width(t.MedIn) - wI, Tr(yr + 0.2 * T), t.MedIn, s.SummerColour, kWhite);
        c.Text(X0 - c.Width(t.Flow) - wI, Tr(yr + 1.2 * T), t.Flow, Black, kWhite);
    }

    // The back sections' visible parts.
    for (int j = 1; j < rows; ++j) {
        const auto [x, y] = corner(j);
        c.Rect({White, 1}, Hatch(Blue), x + 5 * S, y + S, x + B - S, y + 2 * S);
        c.Rect({White, 1}, Hatch(Blue), x + B - 2 * S, y + 2 * S, x + B - S, y + Hs - S);
        const TDrawBrush grey = SolidBrush(Grey);
        c.Rect(kBlack, grey, x + 4 * S, y, x + 5 * S, y + 2 * S);
        c.Rect(kBlack, grey, x + B - S, y, x + B, y + Hs);
        c.Rect(kBlack, grey, x + 5 * S, y, x + B - S, y + S);
        c.Rect(kBlack, grey, x + B - 2 * S, y + Hs - S, x + B - S, y + Hs);
    }

    // Headers, series connections and the flow line from the back section.
    const TDrawBrush olive = SolidBrush(Olive);
    const TDrawPen link{s.SummerColour, 3};
    const TDrawPoint back = corner(k);
    const int yfl = Tr(back.Y + 1.5 * S);
    auto flowLine = [&] {
        c.Line({s.WinterColour, 3}, {{back.X, yfl},
                                     {z.SAMMELLEITUNGW, yfl},
                                     {z.SAMMELLEITUNGW, Tr(H / 2.0 - 40)},
                                     {lineEnd, Tr(H / 2.0 - 40)}});
    };
    if (rows == 3) {
        const auto [x, y] = corner(2);
        const int yb = Tr(y + Hs - 1.5 * S);
        c.Rect(kBlack, olive, x, y + S, x + 2 * S, y + 2 * S);
        c.Rect(kBlack, olive, x + 2 * S, y + S, x + 3 * S, y + 2 * S);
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
        c.Rect(kBlack, olive, x, y + S, x + 2 * S, y + 2 * S);
        c.Rect(kBlack, olive, x + 2 * S, y + S, x + 3 * S, y + 2 * S);
        c.Rect(kBlack, olive, x + S, y + Hs - 2 * S, x + 2 * S, y + Hs - S);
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
            c.Polygon(kBlack, olive, header);
        else
            c.Line(kBlack, header);
        c.Line(kBlack, {{x + 2 * S, y + Hs - 2 * S}, {x + 3 * S, y + Hs - S}});
        c.Rect(kBlack, olive, x, y + S, x + 2 * S, y + 2 * S);
        if (rows == 1)
            flowLine();
    }

    if (!t.MedOut.empty())
        c.Text(back.X - c.Width(t.MedOut) - wI, Tr(yfl - 1.2 * T), t.MedOut, s.WinterColour, kWhite);
}

int Count(int32_t n) { return std::clamp<int32_t>(n, 0, MAXCOILS); }

}  // namespace

// ---- Public -------------------------------------------------------------------

const TCoilList &SchematicSupplyList(const TModel &M, int DRWMODE)
{
    switch (DRWMODE) {
    case 2: return M.EPZLEGARR;
    case 3: return M.SZLEGARR;
    case 4: return M.SEPZLEGARR;
    case 5: return M.EFGZLEGARR;
    default: return M.ZLEGARR;
    }
}

const TCoilList &SchematicExhaustList(const TModel &M, int DRWMODE)
{
    switch (DRWMODE) {
    case 2: return M.EPALEGARR;
    case 3: return M.SALEGARR;
    case 4: return M.SEPALEGARR;
    case 5: return M.EFGALEGARR;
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

TSchematic LayoutSchematic(const TModel &M, const TSchematicInput &IN, const TTextMetrics &METRICS)
{
    TSchematic out;
    TOpWriter c(out.Ops, METRICS);
    const bool winter = WinterMode(IN.DRWMODE);
    const uint32_t winterColour = winter ? Red : Blue;
    const uint32_t summerColour = winter ? Blue : Red;
    const double W = IN.W, H = IN.H;

    // The loop: upper and lower circle and the pump chevron.
    c.Ellipse(kBlack, SolidBrush(winterColour), Tr(W * 0.5 - 0.5 * kTank), Tr(H * 0.5 - 60),
              Tr(W * 0.5 + 0.5 * kTank), Tr(H * 0.5 - 20));
    c.Ellipse(kBlack, SolidBrush(summerColour), Tr(W * 0.5 - 0.5 * kTank), Tr(H * 0.5 + 20),
              Tr(W * 0.5 + 0.5 * kTank), Tr(H * 0.5 + 60));
    c.Line({Black, 2}, {{Tr(W * 0.5), Tr(H * 0.5 - 60)}, {Tr(W * 0.5 - 20), Tr(H * 0.5 - 40)}, {Tr(W * 0.5), Tr(H * 0.5 - 20)}});

    const int T = METRICS.Height;
    const int zl = Count(M.NUMCOILSZL);
    if (zl > 0) {
        TSide s{M, IN, c, SchematicSizes(IN.W, IN.H, zl, T, true), winterColour, summerColour,
                M.ZLEGARR, SchematicSupplyList(M, IN.DRWMODE), M.EFGZLEGARR};
        out.SupplySizes = s.Z;
        out.SupplyRects.resize(zl);
        double total = 0.0;
        for (int n = 1; n <= zl; ++n)
            total += SupplyCoil(s, n, out.SupplyRects[n - 1]);
        if (total > 0) {
            const std::string text = ONEDECIMALTEXT(total * 1000.0, IN.DEZITRENN) + " l/h";
            c.Text(Tr(W / 2 - c.Width(text) / 2.0), Tr(H / 2 + T / 2.0), text, Black, kWhite);
        }
    }
    const int al = Count(M.NUMCOILSAL);
    if (al > 0) {
        TSide s{M, IN, c, SchematicSizes(IN.W, IN.H, al, T, false), winterColour, summerColour,
                M.ALEGARR, SchematicExhaustList(M, IN.DRWMODE), M.EFGALEGARR};
        out.ExhaustSizes = s.Z;
        out.ExhaustRects.resize(al);
        for (int n = 1; n <= al; ++n)
            ExhaustCoil(s, n, out.ExhaustRects[n - 1]);
    }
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
