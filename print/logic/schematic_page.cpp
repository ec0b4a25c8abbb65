/*
 * Draws the loop schematic of one case: head, centre circles, supply coils on the left, exhaust
 * coils on the right, efficiency block and foot. DOPRINTSCEMA checks the call and gathers the
 * texts, and TSchematicPainter first plans boxes and page count for both sides. Each page then
 * runs through the same Page routine twice: once on a TWallCanvas, which records lines, boxes and
 * text blocks and yields an offset for the text blocks, and once on the real canvas with these
 * offsets applied. The passes are matched by block index alone, so both have to start the same
 * text blocks in the same order.
 */
#include "print/logic/schematic_page.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "drawing/schematic_results.h"
#include "drawing/text_clearance.h"
#include "engine/numtext.h"
#include "print/logic/fit_text.h"
#include "print/logic/schematic_texts.h"
#include "print/logic/sheet_rows.h"
#include "text/placeholders.h"

namespace tw {

// Gathers the texts up front, so that the painter works from the model and this record and needs
// no print source.
TSchematicTexts SchematicTextsOf(const TPrintSource &SRC, TPrintCase C)
{
    TSchematicTexts t;
    t.Projekt = SRC.Ui(LangKey::Projekt);
    t.Beschreibung = SRC.Ui(LangKey::Beschreibung);
    t.Title = SRC.Ui(SchematicTitleKey(C));
    t.LuftEin = SRC.Ui(LangKey::Luft_ein);
    t.LuftAus = SRC.Ui(LangKey::Luft_aus);
    t.PreCooler = SRC.Ui(LangKey::SchemaVorkuehler);
    t.DryingCooler = SRC.Ui(LangKey::SchemaTrockKuehler);
    t.Reheater = SRC.Ui(LangKey::SchemaNacherhitzer);
    t.Wirkungsgrad = SRC.Ui(LangKey::Wirkungsgrad);
    t.WirkWinter = SRC.Ui(LangKey::WirkWinter);
    t.WirkSommer = SRC.Ui(LangKey::WirkSommer);
    t.WirkEN308 = SRC.Ui(LangKey::WirkEN308);
    t.WirkErP = SRC.Ui(LangKey::WirkErP);
    t.DrSeite = SRC.Dr(DrLangKey::DrSeite);
    t.SummeKreislauf = SRC.Dr(DrLangKey::SummeKreislauf);
    t.Edit7 = SRC.Window.Edit7;
    t.Edit8 = SRC.Window.Edit8;
    t.WWinter = SRC.Window.WWinter;
    t.WSommer = SRC.Window.WSommer;
    t.WEN308 = SRC.Window.WEN308;
    t.WErP = SRC.Window.WErP;
    // Without a model the class line gets a default basis. An empty result matters later:
    // EfficiencyLines then reserves four lines instead of six.
    t.HClass = ClassLine(SRC.DrLang, SRC.Window.LbHClass, SRC.Model ? SRC.Model->HCLASSBASIS : THeatRecoveryBasis{},
                         SRC.DEZITRENN);
    t.DateTime = SRC.Date + " " + SRC.Time;
    t.DEZITRENN = SRC.DEZITRENN;
    t.VyrCALL = SRC.VyrCALL;
    return t;
}

namespace {

using Tr = int32_t;
inline Tr T_(double v) { return SchematicTrunc(v); }

void SetPen(TCanvas &c, TColor colour, int32_t width = 1) { c.Pen = TPen{colour, width}; }
void SetBrush(TCanvas &c, TColor colour, TBrushStyle style = TBrushStyle::Solid) { c.Brush = TBrush{colour, style}; }

// The page's pixels of a line weight.
int32_t PenWidth(TLineWeight w)
{
    // The number also decides what texts avoid: TWallCanvas records polylines wider than 1, so
    // pump and pipe strokes become walls and thin ones do not.
    switch (w) {
    case TLineWeight::Thin: break;
    case TLineWeight::Pump: return 2;
    case TLineWeight::Pipe: return SCHEMATIC_PIPE;
    }
    return 1;
}

// Pen and brush of a part of the schematic in case C.
void UsePen(TCanvas &c, TSchematicMode C, TSchematicPart part)
{
    // Sets the pen and leaves the brush as it is. SupplyBox relies on that to fill a stub with the
    // header's brush inside another outline.
    const TSchematicStyle st = SchematicStyle(C, part);
    SetPen(c, st.Pen, PenWidth(st.Weight));
}
void UseBrush(TCanvas &c, TSchematicMode C, TSchematicPart part)
{
    const TSchematicStyle st = SchematicStyle(C, part);
    SetBrush(c, st.Fill, st.Brush);
}
void Use(TCanvas &c, TSchematicMode C, TSchematicPart part)
{
    UsePen(c, C, part);
    UseBrush(c, C, part);
}

// The case's lists and colours.
struct TCaseView {
    // The pointers refer to lists inside the model, which has to outlive the view. Results come
    // from the case's own lists, while the inlet air may come from other ones.
    TPrintCase Case;
    const TCoilList *SupplyR;
    const TCoilList *ExhaustR;
    const TCoilList *InletZL;  // where the inlet air is read
    const TCoilList *InletAL;
    bool SummerInlet;          // SAIRTON/SAIRFON rather than AIRTON/AIRFON

    TColor Colour(TSchematicPart part) const { return SchematicStyle(Case, part).Pen; }
};

TCaseView ViewOf(const TModel &M, TPrintCase c)
{
    // The defaults fit winter, so the other cases replace just what differs. Except for DRY, the
    // inlet air is read from ZLEGARR and ALEGARR, even where the results come from the case's own
    // lists.
    TCaseView v{c, &M.ZLEGARR, &M.ALEGARR, &M.ZLEGARR, &M.ALEGARR, false};
    switch (c) {
    case TPrintCase::W: break;
    case TPrintCase::EFG: v.SupplyR = &M.EFGZLEGARR; v.ExhaustR = &M.EFGALEGARR; break;
    case TPrintCase::WEP: v.SupplyR = &M.EPZLEGARR; v.ExhaustR = &M.EPALEGARR; break;
    case TPrintCase::S: v.SupplyR = &M.SZLEGARR; v.ExhaustR = &M.SALEGARR; v.SummerInlet = true; break;
    case TPrintCase::SEP: v.SupplyR = &M.SEPZLEGARR; v.ExhaustR = &M.SEPALEGARR; v.SummerInlet = true; break;
    case TPrintCase::DRY:
        v.SupplyR = v.InletZL = &M.SDRYZLEGARR;
        v.ExhaustR = v.InletAL = &M.SDRYALEGARR;
        v.SummerInlet = true;
        break;
    }
    return v;
}

void Centre(TCanvas &c, const TSchematicFrame &f, const TCaseView &v)
{
    // The circles' middles lie T above and T below the page centre, at the heights where the pipes
    // of both sides arrive. With T 155 and cy 2450 the upper one spans 2217 to 2372.
    const double T = f.T;
    Use(c, v.Case, TSchematicPart::UpperCircle);
    c.Ellipse(T_(f.cx - 0.5 * T), T_(f.cy - 0.5 * T - T), T_(f.cx + 0.5 * T), T_(f.cy - 0.5 * T));
    Use(c, v.Case, TSchematicPart::LowerCircle);
    c.Ellipse(T_(f.cx - 0.5 * T), T_(f.cy + 0.5 * T), T_(f.cx + 0.5 * T), T_(f.cy + 0.5 * T + T));
    UsePen(c, v.Case, TSchematicPart::Pump);
    // An open arrow through the top, the leftmost point and the bottom of the upper circle,
    // pointing left.
    c.Polyline({{T_(f.cx), T_(f.cy - T - 0.5 * T)}, {T_(f.cx - 0.5 * T), T_(f.cy - T)}, {T_(f.cx), T_(f.cy - 0.5 * T)}});
}

// One box of a supply stack with its top-left corner at (X, Y).
void SupplyBox(TCanvas &c, TSchematicMode C, int32_t X, int32_t Y, const TSchematicBox &b, bool drying)
{
    using enum TSchematicPart;
    // The box is 15 steps wide: fins from 1 step to W - 5 s, frame to W - 4 s, a free step, the
    // header column to W - 2 s, then the stubs to the right edge. Pipes meet the stubs at their
    // middles, 1.5 s from the top and the bottom.
    const int32_t s = b.s, W = b.W, H = b.H;
    // The ground goes first and the fins over the same rectangle; the other order could cover the
    // fins.
    Use(c, C, FinGround);
    c.Rectangle(X + s, Y + s, X + W - 5 * s, Y + H - s);
    Use(c, C, drying ? DryingFins : SupplyFins);
    c.Rectangle(X + s, Y + s, X + W - 5 * s, Y + H - s);

    Use(c, C, drying ? DryingFrame : Frame);
    c.Rectangle(X, Y, X + s, Y + H);
    c.Rectangle(X + W - 5 * s, Y, X + W - 4 * s, Y + H);
    c.Rectangle(X + s, Y, X + W - 5 * s, Y + s);
    c.Rectangle(X + s, Y + H - s, X + W - 5 * s, Y + H);

    Use(c, C, drying ? DryingHeader : Header);
    c.Rectangle(X + W - 3 * s, Y + s, X + W - 2 * s, Y + H - s);
    c.Rectangle(X + W - 2 * s, Y + H - 2 * s, X + W, Y + H - s);
    UsePen(c, C, drying ? DryingHeaderOutline : HeaderOutline);
    c.Rectangle(X + W - 2 * s, Y + s, X + W, Y + 2 * s);
    // The line runs from the column's lower left corner to the stub's upper edge and back, which
    // adds the diagonal of the joint to the outline without lifting the pen.
    c.Polyline({{X + W - 2 * s, Y + s},
                {X + W - 3 * s, Y + s},
                {X + W - 3 * s, Y + H - s},
                {X + W - 2 * s, Y + H - 2 * s},
                {X + W - 3 * s, Y + H - s},
                {X + W, Y + H - s},
                {X + W, Y + H - 2 * s},
                {X + W - 2 * s, Y + H - 2 * s},
                {X + W - 2 * s, Y + s}});
}

// Whether a supply coil draws the feed symbol in this case: only a coil that
// has a feed of its own.
bool DrawsFeed(const TCaseView &v, const TEingabeDaten &master)
{
    // The flag is read from the coil's master record, with separate fields for heat feed and cold
    // feed. A value other than 1 means no feed, and the inlet pipe is then drawn without a gap.
    if (v.Case == TPrintCase::WEP)
        return master.USEADDPWR == 1;
    if (v.Case == TPrintCase::SEP)
        return master.SUSEADDPWR == 1;
    return false;
}

struct TInletAir {
    double T, Phi;
};

TInletAir InletOf(const TCaseView &v, const TEingabeDaten &rec)
{
    return v.SummerInlet ? TInletAir{rec.SAIRTON, rec.SAIRFON} : TInletAir{rec.AIRTON, rec.AIRFON};
}

// A canvas that draws nothing and measures like the page: what a page would
// draw on it becomes the walls its texts keep clear of (coil boxes, header
// bars, feed symbols, circles, and every line wider than a hairline).
class TWallCanvas : public TMeasuringCanvas {
public:
    using TMeasuringCanvas::TMeasuringCanvas;
    using TCanvas::Polygon;
    using TCanvas::Polyline;
    std::vector<TTextBox> Walls;
    bool SkipNext = false;  // the next rectangle is a text's ground

    void Polyline(std::span<const TPoint> points) override
    {
        // Each segment becomes a wall of its own. One box around a bent pipe would also block the
        // free area inside the bend.
        if (Pen.Width > 1)
            for (std::size_t i = 1; i < points.size(); ++i)
                Walls.push_back(LineBox(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y, Pen.Width));
    }
    void Polygon(std::span<const TPoint> points) override
    {
        if (points.empty())
            return;
        TTextBox box{points[0].X, points[0].Y, points[0].X, points[0].Y};
        for (const TPoint &p : points)
            box = {std::min(box.L, p.X), std::min(box.T, p.Y), std::max(box.R, p.X), std::max(box.B, p.Y)};
        // Right and bottom are exclusive, hence the added pixel: points from 10 to 20 give a box
        // from 10 to 21.
        Walls.push_back({box.L, box.T, box.R + 1, box.B + 1});
    }
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override
    {
        // The exchange clears the flag as it reads it, so a text's ground is left out once and the
        // next rectangle is a wall again.
        if (!std::exchange(SkipNext, false))
            Walls.push_back({left, top, right, bottom});
    }
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) override
    {
        // The enclosing box stands for the circle, so texts also keep out of its empty corners.
        Walls.push_back({left, top, right, bottom});
    }
};

// Keeps references to the canvas, the model and the texts, which must outlive it, and a copy of
// the case view. Draw is the entry: planning sets the frame, the boxes and the page count that the
// other methods read.
class TSchematicPainter {
public:
    TSchematicPainter(TCanvas &c, const TModel &m, const TCaseView &v, const TSchematicTexts &tx)
        : c_(c), m_(m), v_(v), tx_(tx)
    {
    }

    // Every page of the schematic: one, or more when a side continues.
    void Draw(int32_t ACSEITE, int32_t MAXSEITE)
    {
        Plan();
        for (int32_t page = 0; page < pages_; ++page) {
            // The first page is already open when the routine is called, so a new one is started
            // just between pages.
            if (page > 0)
                c_.NewPage();
            // Has to run before Page, which reads the offsets this leaves behind. They are
            // replaced for each page.
            PlaceTexts(page, ACSEITE + page, MAXSEITE);
            Page(page, ACSEITE + page, MAXSEITE);
        }
    }

private:
    int32_t Th(const std::string &text) const { return c_.TextHeight(text); }

    // The box and coils per page of each side, and the page count.
    void Plan()
    {
        // Measuring needs the fonts of the later drawing, so the canvas font is changed here and
        // put back at the end.
        const TFont keep = c_.Font;
        f_ = SchematicFrame(c_.PageWidth(), c_.PageHeight());
        c_.Font = TFont{};
        c_.Font.Size = 10;
        c_.Font.Bold = true;
        const int32_t th10 = c_.TextHeight(tx_.Title);
        // The lower edge of the title as Head places it: with a text height of 120 that is 50 +
        // 144 + 120 = 314. A move of the title there has to be followed here.
        const int32_t top = 50 + T_(1.2 * th10) + th10;
        c_.Font = TFont{};
        c_.Font.Size = 8;
        const int32_t TH = c_.TextHeight("Bg");
        // Ends the coil area where the efficiency block starts, at least five lines above the page
        // end. With PH 4900 and a text height of 100, a block of six lines gives 4900 - 7 * 130 =
        // 3990, and a case without a block 4250.
        const int32_t bottom = T_(f_.PH - std::max(5, EfficiencyLines() + 1) * 1.3 * c_.TextHeight("Wg"));
        c_.Font = keep;

        TSchematicSideNeeds zl{m_.NUMCOILSZL, 1, false, false, {}}, al{m_.NUMCOILSAL, 1, true, false, {}};
        // The model's coil lists are read from index 1 to the count, while Parts starts at 0.
        // SupplySide therefore looks up coil N at N - 1.
        for (int32_t N = 1; N <= zl.Count; ++N) {
            const TEingabeDaten &e = m_.ZLEGARR[N];
            zl.Parts.push_back(SchematicSupplyParts(e, (*v_.SupplyR)[N], v_.Case));
            zl.MaxBoxes = std::max(zl.MaxBoxes, zl.Parts.back().Boxes());
            // One coil with a feed is enough to demand the room for feed temperatures from the
            // whole side, as all its boxes share one size.
            zl.Feed = zl.Feed || DrawsFeed(v_, e);
        }
        zlParts_ = zl.Parts;
        for (int32_t N = 1; N <= al.Count; ++N)
            al.MaxBoxes = std::max(al.MaxBoxes, SchematicSectionCount(m_.ALEGARR[N].NUMSPLITROW));
        zl_ = SchematicSidePlan(f_, TH, zl, top, bottom);
        al_ = SchematicSidePlan(f_, TH, al, top, bottom);
        // Both sides share their pages. If the supply side needs two pages and the exhaust side
        // one, the exhaust side is planned again for two, so its coils are spread out and its box
        // size follows.
        pages_ = std::max(zl_.Pages, al_.Pages);
        if (zl_.Pages != pages_)
            zl_ = SchematicSidePlan(f_, TH, zl, top, bottom, pages_);
        if (al_.Pages != pages_)
            al_ = SchematicSidePlan(f_, TH, al, top, bottom, pages_);
    }

    // Lays page PAGE out once on a canvas that only measures: where each
    // text block goes so that it keeps clear of the pipes, the coils and the
    // other texts.
    void PlaceTexts(int32_t page, int32_t number, int32_t MAXSEITE)
    {
        TWallCanvas walls(c_);
        TTextBlocks blocks;
        // A second painter draws the page on the measuring canvas. It takes over the finished plan
        // instead of making its own, and its own offsets stay empty, so the blocks are recorded at
        // their unshifted places.
        TSchematicPainter layout(walls, m_, v_, tx_);
        layout.f_ = f_;
        layout.zl_ = zl_;
        layout.al_ = al_;
        layout.zlParts_ = zlParts_;
        layout.pages_ = pages_;
        layout.walls_ = &walls;
        layout.blocks_ = &blocks;
        layout.Page(page, number, MAXSEITE);
        // The gap width and the height below are measured in the size of the coil texts. Head sets
        // its own font again before the real page is drawn.
        c_.Font = TFont{};
        c_.Font.Size = 8;
        const TTextField field{{0, 0, f_.PW, f_.PH}, walls.Walls, {}, c_.TextWidth(kTextGapLetter)};
        offsets_ = blocks.Resolve(field, 16 * c_.TextHeight("Bg"));
    }

    void Page(int32_t page, int32_t number, int32_t MAXSEITE)
    {
        // Restarts the block count, so that block 0 of this pass is the block 0 recorded in the
        // layout pass. A text block started in just one of the two passes would shift the offsets
        // of those after it.
        block_ = -1;
        Head();
        f_ = SchematicFrame(c_.PageWidth(), c_.PageHeight());
        Centre(c_, f_, v_);
        SupplySide(page);
        ExhaustSide(page);
        Efficiency();
        Foot(number, MAXSEITE);
    }

    // Starts a text block that gives way as TEXT does.
    void Block(TSchematicText text)
    {
        // Counts in both passes, while the recording below happens in the layout pass alone.
        ++block_;
        if (blocks_)
            blocks_->Begin(SchematicTextYield(text));
    }
    // Where the current block has gone.
    TTextOffset Shift() const
    {
        // Gives no shift before the first block, beyond the known offsets, and during layout, when
        // there are none yet.
        return block_ >= 0 && block_ < static_cast<int>(offsets_.size()) ? offsets_[block_] : TTextOffset{};
    }
    // A line of the current block with its cell's top-left corner at (x, y)
    // before the block moves; an empty text draws nothing.
    void Out(int32_t x, int32_t y, const std::string &text)
    {
        if (text.empty())
            return;
        // Records the place before the shift, which is what the offsets are worked out from. The
        // size is measured in the current font, so font and weight have to be set before the call.
        if (blocks_)
            blocks_->Add({x, y, x + c_.TextWidth(text), y + c_.TextHeight(text)});
        const TTextOffset d = Shift();
        c_.TextOut(x + d.DX, y + d.DY, text);
    }
    void OutRight(int32_t x, int32_t y, const std::string &text) { Out(x - c_.TextWidth(text), y, text); }
    void Coloured(TColor colour, int32_t x, int32_t y, const std::string &text)
    {
        // Black is restored afterwards, so the lines that follow need not set a colour.
        c_.Font.Color = colour;
        Out(x, y, text);
        c_.Font.Color = kBlack;
    }
    // A filled box under the next line of the current block, moving with it.
    void TextGround(int32_t left, int32_t top, int32_t right, int32_t bottom)
    {
        // Without the mark the layout pass would take this ground for a wall, and the text would
        // have to move away from its own background. The rectangle must follow directly, as the
        // mark applies to the next one drawn.
        if (walls_)
            walls_->SkipNext = true;
        const TTextOffset d = Shift();
        c_.Rectangle(left + d.DX, top + d.DY, right + d.DX, bottom + d.DY);
    }

    void Head()
    {
        const int32_t PW = c_.PageWidth();
        c_.Font = TFont{};
        c_.Font.Size = 10;
        SetBrush(c_, kWhite);
        // Each value a visible gap after its label, the project name cut before
        // the description's label and the description at the page edge.
        Block(TSchematicText::Fixed);
        Out(50, 50, tx_.Projekt);
        c_.Font.Bold = true;
        // The label's width is taken in bold, though the label itself was drawn in normal weight
        // just before.
        const int32_t project = 50 + LabelGap(c_) + c_.TextWidth(tx_.Projekt);
        const int32_t label = T_(0.5 * PW);
        // The room for the name ends one label gap before the middle of the page, where the
        // description's label starts, so a long name is cut instead of running into it.
        Out(project, 50, CutToWidth(c_, tx_.Edit7, label - LabelGap(c_) - project));
        c_.Font.Bold = false;
        Out(label, 50, tx_.Beschreibung);
        c_.Font.Bold = true;
        const int32_t description = T_(0.5 * PW + LabelGap(c_) + c_.TextWidth(tx_.Beschreibung));
        Out(description, 50, CutToWidth(c_, tx_.Edit8, PW - 50 - description));
        // Plan derives the top limit of the coils from this position and this font.
        Out(50, T_(50 + 1.2 * c_.TextHeight(tx_.Title)), tx_.Title);
        c_.Font.Bold = false;
    }

    // The coils of a side on page PAGE: [first, last], 1-based.
    static std::pair<int32_t, int32_t> OnPage(const TSchematicSidePlan &plan, int32_t count, int32_t page)
    {
        // PAGE counts from 0. Seven coils at four a page give 1 to 4 and then 5 to 7. On a page
        // beyond the side's last coil the range is empty and the caller's loop does not run.
        const int32_t first = page * plan.PerPage + 1;
        return {first, std::min(count, first + plan.PerPage - 1)};
    }

    void Ground(bool clear)
    {
        if (clear)
            SetBrush(c_, kWhite, TBrushStyle::Clear);
        else
            SetBrush(c_, kWhite);
    }

    void SupplySide(int32_t page)
    {
        const int32_t n = zl_.PerPage;
        // Plan measured the coil texts in this size. Another size here would give positions the
        // legibility test has not checked.
        c_.Font.Size = 8;
        const TSchematicBox b = zl_.Box;
        const int32_t s = b.s;
        // The x of the two vertical runs that the coils of this side share: SW leads to the upper
        // circle, SK to the lower one. With cx 3500, MAXBREIT 3000 and W 900 they are 2975 and
        // 3150, so the return run is the inner one.
        const int32_t SW = T_(f_.cx - (f_.MAXBREIT - b.W) * 0.25);
        const int32_t SK = T_(f_.cx - (f_.MAXBREIT - b.W) / 6.0);
        // The total of every supply coil with results in the case, on each page.
        double totMedium = 0.0;
        // Runs over the whole side and not just this page. The case's list decides whether a coil
        // counts, but the flow itself comes from the master record.
        for (int32_t N = 1; N <= m_.NUMCOILSZL; ++N)
            if (SchematicSections((*v_.SupplyR)[N]).Last() > 0)
                totMedium += m_.ZLEGARR[N].QMEDIUM;
        const auto [first, last] = OnPage(zl_, m_.NUMCOILSZL, page);
        // FIRST counts from 0 here while coil numbers start at 1. The slots are the planned coils
        // per page, so a short last page keeps its spacing.
        const std::vector<TSchematicBand> bands = SupplyBands(f_, b, c_.TextHeight("Bg"), zlParts_, first - 1, n);
        for (int32_t N = first; N <= last; ++N) {
            const TEingabeDaten &master = m_.ZLEGARR[N];
            const TEingabeDaten &R = (*v_.SupplyR)[N];
            const int32_t TH = c_.TextHeight("Bg");
            // Divided at the drying cooler only as the case computed it.
            const TSchematicStack st =
                SupplyStack(f_, b, bands.at(static_cast<std::size_t>(N - first)), TH, master.NUMSPLITROW,
                            zlParts_.at(static_cast<std::size_t>(N - 1)).Pre);
            const auto corner = [&](int32_t k) { return SupplyBoxCorner(st.Parts, k, st.POSX, st.POSY, b.H, s); };

            // Boxes from the rear to the front; the loop runs past the drying box.
            TPoint start{}, outlet{};
            // The order matters for the picture, as each box covers part of the one behind it, and
            // for the links, which start at the box drawn before.
            for (int32_t k = st.Boxes - 1; k >= 0; --k) {
                const auto [X, Y] = corner(k);
                const bool drying = st.Hidden == k;
                SupplyBox(c_, v_.Case, X, Y, b, drying);
                const TPoint lower{X + b.W, T_(Y + b.H - 1.5 * s)};
                const TPoint upper{X + b.W, T_(Y + 1.5 * s)};
                if (k == st.Boxes - 1) {
                    // The rear box begins the chain: its lower stub is the first link's start, and
                    // its upper stub is where the return pipe will leave the coil.
                    start = lower;
                    outlet = upper;
                } else if (!drying) {
                    UsePen(c_, v_.Case, TSchematicPart::SupplyLink);
                    // From the lower stub of the box behind, one step out, along to the height of
                    // this box's upper stub and back in. For a drying box start stays unchanged,
                    // so the next link joins the boxes on either side of it.
                    c_.Polyline({start, {start.X + s, start.Y}, {start.X + s, upper.Y}, upper});
                    c_.Pen.Width = 1;
                    start = lower;
                }
            }

            // Name, air volume, inlet and outlet air.
            const TSchematicCoilValues vals = SchematicCoilValues(R, R, tx_.LuftAus, tx_.DEZITRENN);
            Ground(false);
            // Name, volume and inlet air form one block and move together. With a text height of
            // 100 they stand 310, 210 and 110 above the rear box; an empty name leaves its line
            // blank and the others in place.
            Block(TSchematicText::SupplyCoil);
            const std::string name = SETREADABLEFORHUMAN(master.COILNAME, tx_.VyrCALL);
            if (!TRIMTEXT(name).empty())
                Out(st.SRPOSX, st.SRPOSY - T_(3.1 * Th(name)), name);
            const std::string volume = SchematicVolumeText(master.AIRVOLUME20, tx_.DEZITRENN);
            Out(st.SRPOSX, st.SRPOSY - T_(2.1 * Th(volume)), volume);
            const TInletAir in = InletOf(v_, (*v_.InletZL)[N]);
            const std::string inlet = SchematicAirText(tx_.LuftEin, in.T, in.Phi, tx_.DEZITRENN);
            Out(st.SRPOSX, st.SRPOSY - T_(1.1 * Th(inlet)), inlet);
            // Starts blocks of its own, so it has to come after the last line of the coil's block.
            if (st.Parts.Divided())
                PartTexts(st, R, b, corner);
            if (vals.TOUTTX) {
                const std::string &out = *vals.TOUTTX;
                Block(TSchematicText::SupplyOutlet);
                // In the case with cold feed the outlet line may get a coloured ground. The ground
                // is drawn first and uses the same block shift, so the two stay together.
                if (v_.Case == TPrintCase::SEP && SchematicOutletHighlight(R, vals.TCOILOUT)) {
                    Use(c_, v_.Case, TSchematicPart::OutletHighlight);
                    TextGround(st.SR2POSX, st.SR2POSY, st.SR2POSX + c_.TextWidth(out), st.SR2POSY + Th(out));
                    Out(st.SR2POSX, st.SR2POSY, out);
                    SetBrush(c_, kWhite);
                } else {
                    Out(st.SR2POSX, st.SR2POSY, out);
                }
            }

            // Inlet pipe with the gap for the feed symbol.
            const int32_t yW = T_(st.POSY + b.H - 1.5 * s);
            // The gap is two steps wide and ends 0.3 of a step before the vertical run: with SW
            // 2975 and s 60 it lies between 2837 and 2957. The feed symbol fills it, or else a
            // plain piece of pipe does.
            const int32_t gapLeft = T_(SW - 0.3 * s - 2 * s);
            const int32_t gapRight = T_(SW - 0.3 * s);
            UsePen(c_, v_.Case, TSchematicPart::UpperPipe);
            c_.Line(st.POSX + b.W, yW, gapLeft, yW);
            c_.Polyline({{gapRight, yW}, {SW, yW}, {SW, T_(f_.cy - f_.T)}, {T_(f_.cx - 0.5 * f_.T), T_(f_.cy - f_.T)}});
            const bool feed = DrawsFeed(v_, master);
            if (feed) {
                const int32_t F = T_(SW - 0.3 * s - s);
                Use(c_, v_.Case, TSchematicPart::FeedSymbol);
                c_.Polygon({{gapRight, yW}, {F, T_(yW - s)}, {gapLeft, yW}, {F, T_(yW + s)}});
                UsePen(c_, v_.Case, TSchematicPart::FeedStub);
                // The stubs run from the symbol's tips, one step off the pipe, to three steps off.
                c_.Line(F, T_(yW - s), F, T_(yW - 3.0 * s));
                c_.Line(F, T_(yW + s), F, T_(yW + 3.0 * s));
                SetBrush(c_, kWhite, TBrushStyle::Clear);
                // The feed's temperatures beside a coil with results only:
                // the return temperature may be one the case derived.
                if (SchematicHasResults(R)) {
                    const bool heat = v_.Case == TPrintCase::WEP;
                    const std::string on = SchematicFeedTempText(heat ? R.ADDPWRON : R.SADDPWRON, tx_.DEZITRENN);
                    const std::string off = SchematicFeedTempText(heat ? R.ADDPWROFF : R.SADDPWROFF, tx_.DEZITRENN);
                    // At the stubs' ends, a letter's room left of them; with small
                    // boxes at least a line above and below the pipe.
                    const int32_t clear = SchematicFeedTextClearance();
                    const int32_t end = F - SCHEMATIC_PIPE / 2 - c_.TextWidth(kTextGapLetter);
                    Block(TSchematicText::FeedOn);
                    // With s 60 and a text height of 100 the text starts at the stub's end, 180
                    // above the pipe. With s 10 that would be 30 and the text would cross the
                    // pipe, so it moves up to 106.
                    OutRight(end, std::min(T_(yW - 3.0 * s), yW - Th(on) - clear), on);
                    Block(TSchematicText::FeedOff);
                    // The mirror case below the pipe: with s 60 the text ends at the stub's end
                    // and starts 80 under the pipe's middle; with s 10 that start would be above
                    // the pipe, so the clearance of 6 applies.
                    OutRight(end, std::max(T_(yW + 3.0 * s - Th(off)), yW + clear), off);
                }
            } else {
                c_.Line(gapLeft, yW, gapRight, yW);
            }

            // Medium inlet temperature and flow beside the inlet pipe.
            Ground(feed);
            if (vals.WATERIN) {
                Block(TSchematicText::SupplyMedium);
                // The temperature takes the pipe's colour and the flow one line below stays black.
                // The offsets of 0.2 and 1.2 text heights are the ones CoilReach reserves below
                // the pipe.
                Coloured(v_.Colour(TSchematicPart::UpperPipe), T_(st.POSX + b.W + 0.2 * Th(*vals.WATERIN)),
                         T_(yW + 0.2 * Th(*vals.WATERIN)), *vals.WATERIN);
                const std::string flow = SchematicFlowText(master.QMEDIUM, tx_.DEZITRENN);
                Out(T_(st.POSX + b.W + 0.2 * Th(flow)), T_(yW + 1.2 * Th(flow)), flow);
            }

            // Return pipe from the rear box to the lower circle.
            UsePen(c_, v_.Case, TSchematicPart::LowerPipe);
            // Leaves the rear box and not the front one: the medium enters at the front box's
            // lower stub and passes through the links to the rear.
            c_.Polyline({outlet, {SK, outlet.Y}, {SK, T_(f_.cy + f_.T)}, {T_(f_.cx - 0.5 * f_.T), T_(f_.cy + f_.T)}});
            SetPen(c_, kBlack, 1);
            if (vals.WATEROUT) {
                const int32_t th = Th(*vals.WATEROUT);
                Block(TSchematicText::SupplyMediumOut);
                Coloured(v_.Colour(TSchematicPart::LowerPipe), T_(outlet.X + 0.2 * th), T_(outlet.Y - 1.2 * th),
                         *vals.WATEROUT);
            }
        }
        if (totMedium > 0) {
            Ground(SchematicFeedCase(v_.Case));
            const std::string total = SchematicFlowText(totMedium, tx_.DEZITRENN);
            Block(TSchematicText::Total);
            // The lower circle ends 1.5 T below the page centre, so the total stands half a text
            // line under it.
            const int32_t y = T_(f_.cy + 0.5 * Th(total) + 1.5 * f_.T);
            Out(T_(f_.cx - 0.5 * c_.TextWidth(total)), y, total);
            // On a schematic of several pages the total is the whole loop's,
            // not the flow of the coils on the page; the note is broken into
            // lines as narrow as the room between the two inner header runs.
            if (pages_ > 1) {
                // The note is centred, so the nearer of the two inner runs limits both halves.
                // With runs at 3150 and 4050 around a centre of 3500 the halves would be 350 and
                // 550, and 350 counts.
                const int32_t half = std::min(T_(f_.cx) - SK, ExhaustFlowRun() - T_(f_.cx));
                const int32_t room = 2 * (half - SCHEMATIC_PIPE - c_.TextWidth("I"));
                int32_t line = y;
                for (const std::string &part : WrapToWidth(c_, tx_.SummeKreislauf, room)) {
                    // The step comes before the output, so the first line of the note lands under
                    // the total and not on it.
                    line += Th(part);
                    Out(T_(f_.cx - 0.5 * c_.TextWidth(part)), line, part);
                }
            }
        }
    }

    // The names of a divided coil's parts, each left of its front box and
    // centred on it, each with the air state it leaves.
    template <class TCorner>
    void PartTexts(const TSchematicStack &st, const TEingabeDaten &R, const TSchematicBox &b,
                   const TCorner &corner)
    {
        // Needs a coil divided at its drying cooler, as the boxes are found by their distance from
        // the drying box. The parts are separate blocks, so one can give way without the others.
        const int32_t gap = c_.TextWidth(kTextGapLetter);
        auto part = [&](TStackCorner box, std::initializer_list<std::string> lines) {
            Block(TSchematicText::SupplyPart);
            // Centres the lines on the box: with H 450 and two lines of 100 the first starts 225 -
            // 100 = 125 below the box's top.
            int32_t y = box.Y + b.H / 2 - static_cast<int32_t>(lines.size()) * c_.TextHeight("Bg") / 2;
            for (const std::string &text : lines) {
                OutRight(box.X - gap, y, text);
                y += Th(text);
            }
        };
        const TPartStates states = SupplyPartStates(R, st.Parts);
        const auto state = [&](TAirState a) { return SchematicStateText(a.T, a.Phi, tx_.DEZITRENN); };
        // The box behind the drying box carries the pre-cooler's name and the front box, index 0,
        // the reheater's.
        part(corner(st.Parts.DryingBox() + 1), {tx_.PreCooler, state(states.PreCooler)});
        part(corner(st.Parts.DryingBox()), {tx_.DryingCooler, state(states.DryingCooler)});
        part(corner(0), {tx_.Reheater, state(states.Reheater)});
    }

    // The x of the exhaust side's run to the upper circle, the inner one.
    int32_t ExhaustFlowRun() const { return T_((f_.MAXBREIT - al_.Box.W) / 6.0 + f_.cx + SCHEMATIC_MARGIN); }

    // The visible top and right strips of a box behind the exhaust front box.
    void ExhaustRearStrips(int32_t X, int32_t Y, const TSchematicBox &b)
    {
        // Draws no more than the two steps that show above and to the right of the box in front.
        // The front box is already drawn at this point, and a full rectangle would cover it.
        const int32_t s = b.s, W = b.W, H = b.H;
        Use(c_, v_.Case, TSchematicPart::ExhaustRearFins);
        c_.Rectangle(X + 5 * s, Y + s, X + W - s, Y + 2 * s);
        c_.Rectangle(X + W - 2 * s, Y + 2 * s, X + W - s, Y + H - s);
        Use(c_, v_.Case, TSchematicPart::Frame);
        c_.Rectangle(X + 4 * s, Y, X + 5 * s, Y + 2 * s);
        c_.Rectangle(X + W - s, Y, X + W, Y + H);
        c_.Rectangle(X + 5 * s, Y, X + W - s, Y + s);
        c_.Rectangle(X + W - 2 * s, Y + H - s, X + W - s, Y + H);
    }

    // Outlet pipe from the upper stub of the box at (X, Y); gives its start.
    TPoint ExhaustOutlet(int32_t X, int32_t Y, const TSchematicBox &b, int32_t SW)
    {
        // The returned point is where the caller places the medium's outlet temperature.
        const TPoint start{X, T_(Y + 1.5 * b.s)};
        UsePen(c_, v_.Case, TSchematicPart::UpperPipe);
        c_.Polyline({start, {SW, start.Y}, {SW, T_(f_.cy - f_.T)}, {T_(f_.cx + 0.5 * f_.T), T_(f_.cy - f_.T)}});
        return start;
    }

    void ExhaustSide(int32_t page)
    {
        const int32_t n = al_.PerPage;
        f_ = SchematicFrame(c_.PageWidth(), c_.PageHeight());
        c_.Font.Size = 8;
        const TSchematicBox b = al_.Box;
        const int32_t s = b.s, W = b.W, H = b.H;
        // The runs are swapped against the supply side: here the inner one leads to the upper
        // circle and the outer one to the lower. With MAXBREIT 3000, W 900 and cx 3500 they lie at
        // 4050 and 4225.
        const int32_t SW = ExhaustFlowRun();
        const int32_t SK = T_((f_.MAXBREIT - W) * 0.25 + f_.cx + SCHEMATIC_MARGIN);
        const auto [first, last] = OnPage(al_, m_.NUMCOILSAL, page);
        for (int32_t N = first; N <= last; ++N) {
            const TEingabeDaten &master = m_.ALEGARR[N];
            const TEingabeDaten &R = (*v_.ExhaustR)[N];
            const int32_t TH = c_.TextHeight("Bg");
            // The band number restarts on each page, while the number of bands stays the planned
            // coils per page.
            const TSchematicStack st = ExhaustStack(f_, b, N - first + 1, n, TH, master.NUMSPLITROW);
            const int32_t X = st.POSX, Y = st.POSY;

            // Front box: the mirror of a supply box, header on the left.
            Use(c_, v_.Case, TSchematicPart::ExhaustFins);
            c_.Rectangle(X + 5 * s, Y + s, X + W - s, Y + H - s);
            Use(c_, v_.Case, TSchematicPart::Frame);
            c_.Rectangle(X + 4 * s, Y, X + 5 * s, Y + H);
            c_.Rectangle(X + W - s, Y, X + W, Y + H);
            c_.Rectangle(X + 5 * s, Y, X + W - s, Y + s);
            c_.Rectangle(X + 5 * s, Y + H - s, X + W - s, Y + H);

            // Texts right-aligned on the rear box's right edge.
            const TSchematicCoilValues vals = SchematicCoilValues(R, R, tx_.LuftAus, tx_.DEZITRENN);
            Ground(false);
            // One block for the three lines, as on the supply side, but aligned on the right edge
            // of the rear box, so long texts grow toward the page centre.
            Block(TSchematicText::ExhaustCoil);
            const std::string name = SETREADABLEFORHUMAN(master.COILNAME, tx_.VyrCALL);
            if (!TRIMTEXT(name).empty())
                OutRight(st.SRPOSX + W, st.SRPOSY - T_(3.1 * Th(name)), name);
            const std::string volume = SchematicVolumeText(master.AIRVOLUME20, tx_.DEZITRENN);
            OutRight(st.SRPOSX + W, st.SRPOSY - T_(2.1 * Th(volume)), volume);
            const TInletAir in = InletOf(v_, (*v_.InletAL)[N]);
            const std::string inlet = SchematicAirText(tx_.LuftEin, in.T, in.Phi, tx_.DEZITRENN);
            OutRight(st.SRPOSX + W, st.SRPOSY - T_(1.1 * Th(inlet)), inlet);
            if (vals.TOUTTX) {
                Block(TSchematicText::ExhaustOutlet);
                OutRight(st.SR2POSX + W, st.SR2POSY, *vals.TOUTTX);
            }
            // The medium texts end a letter's room left of the coil.
            const int32_t I = c_.TextWidth(kTextGapLetter);
            // Inlet pipe from the lower circle.
            const int32_t yI = T_(Y + H - 1.5 * s);
            UsePen(c_, v_.Case, TSchematicPart::LowerPipe);
            c_.Polyline({{X, yI}, {SK, yI}, {SK, T_(f_.cy + f_.T)}, {T_(f_.cx + 0.5 * f_.T), T_(f_.cy + f_.T)}});
            SetPen(c_, kBlack, 1);
            if (vals.WATERIN) {
                const std::string &in = *vals.WATERIN;
                Block(TSchematicText::ExhaustMedium);
                Coloured(v_.Colour(TSchematicPart::LowerPipe), X - I - c_.TextWidth(in), T_(yI + 0.2 * Th(in)), in);
                const std::string flow = SchematicFlowText(master.QMEDIUM, tx_.DEZITRENN);
                Out(X - I - c_.TextWidth(flow), T_(yI + 1.2 * Th(flow)), flow);
            }

            // The nearer rear box goes first; its strips and those of the third box lie side by
            // side, two steps apart.
            if (st.Boxes > 1)
                ExhaustRearStrips(X + 2 * s, Y - 2 * s, b);
            if (st.Boxes > 2)
                ExhaustRearStrips(X + 4 * s, Y - 4 * s, b);

            // Headers, outlet pipe and connections from the rear box forward.
            TPoint ret{};
            if (st.Boxes == 3) {
                const int32_t XR = X + 4 * s, YR = Y - 4 * s;
                Use(c_, v_.Case, TSchematicPart::HeaderOutline);
                c_.Rectangle(XR, YR + s, XR + 2 * s, YR + 2 * s);
                c_.Rectangle(XR + 2 * s, YR + s, XR + 3 * s, YR + 2 * s);
                ret = ExhaustOutlet(XR, YR, b, SW);
                // yU is the middle of the next box's upper stub: that box stands 2 s lower, and
                // its stub another 1.5 s down, together 3.5 s.
                const int32_t yL = T_(YR + H - 1.5 * s), yU = T_(YR + 3.5 * s);
                UsePen(c_, v_.Case, TSchematicPart::ExhaustLink);
                // The connection is left open between XR - 2 s and XR - s, where the header column
                // of the front box stands.
                c_.Line(XR, yL, XR - s, yL);
                c_.Polyline({{XR - 2 * s, yL}, {XR - 3 * s, yL}, {XR - 3 * s, yU}, {XR - 2 * s, yU}});
            }
            if (st.Boxes >= 2) {
                const int32_t XM = X + 2 * s, YM = Y - 2 * s;
                Use(c_, v_.Case, TSchematicPart::HeaderOutline);
                c_.Rectangle(XM, YM + s, XM + 2 * s, YM + 2 * s);
                c_.Rectangle(XM + 2 * s, YM + s, XM + 3 * s, YM + 2 * s);
                c_.Rectangle(XM + s, YM + H - 2 * s, XM + 2 * s, YM + H - s);
                // With three boxes this is the middle one and the outlet pipe already starts at
                // the rear box, so it gets just its stubs and the link.
                if (st.Boxes == 2)
                    ret = ExhaustOutlet(XM, YM, b, SW);
                const int32_t yL = T_(YM + H - 1.5 * s), yU = T_(YM + 3.5 * s);
                UsePen(c_, v_.Case, TSchematicPart::ExhaustLink);
                c_.Polyline({{XM, yL}, {XM - 3 * s, yL}, {XM - 3 * s, yU}, {XM - 2 * s, yU}});
            }
            // The front header comes after the rear boxes and links, so it lies on top of whatever
            // they draw in its place.
            Use(c_, v_.Case, TSchematicPart::Header);
            c_.Rectangle(X, Y + H - 2 * s, X + 3 * s, Y + H - s);
            c_.Rectangle(X + 2 * s, Y + s, X + 3 * s, Y + H - s);
            UsePen(c_, v_.Case, TSchematicPart::HeaderOutline);
            c_.Polyline({{X + 2 * s, Y + s},
                         {X + 3 * s, Y + s},
                         {X + 3 * s, Y + H - s},
                         {X, Y + H - s},
                         {X, Y + H - 2 * s},
                         {X + 2 * s, Y + H - 2 * s},
                         {X + 2 * s, Y + s}});
            c_.Line(X + 2 * s, Y + H - 2 * s, X + 3 * s, Y + H - s);
            c_.Rectangle(X, Y + s, X + 2 * s, Y + 2 * s);
            if (st.Boxes == 1)
                ret = ExhaustOutlet(X, Y, b, SW);
            SetPen(c_, kBlack, 1);

            // Placed from ret, the start of the outlet pipe, so the text follows the rear box of
            // the stack, whatever its depth.
            if (vals.WATEROUT) {
                Ground(false);
                const std::string &out = *vals.WATEROUT;
                Block(TSchematicText::ExhaustMediumOut);
                Coloured(v_.Colour(TSchematicPart::UpperPipe), ret.X - I - c_.TextWidth(out), T_(ret.Y - 1.2 * Th(out)),
                         out);
            }
        }
    }

    // The lines of the efficiency block at the foot of the page: winter
    // with the rating points and the heat-recovery class, summer alone. The
    // class's long line keeps the last line, beside the page number, free.
    int32_t EfficiencyLines() const
    {
        // Summer has a heading and one value. Winter has a heading and three values, and with the
        // class five lines plus the one kept free. Plan and Efficiency both use this count, which
        // keeps the coils off the block.
        if (v_.Case == TPrintCase::S)
            return 2;
        if (v_.Case != TPrintCase::W)
            return 0;
        return tx_.HClass.empty() ? 4 : 6;
    }

    void Efficiency()
    {
        const bool winter = v_.Case == TPrintCase::W;
        if (!winter && v_.Case != TPrintCase::S)
            return;
        c_.Font.Size = 8;
        c_.Font.Bold = false;
        Ground(false);
        // Labels are measured in normal weight and values in bold, as they are drawn. All four of
        // each enter the widths, so the right edge of the values is the same in winter and summer.
        int32_t L = 0, V = 0;
        for (const std::string *t : {&tx_.WirkWinter, &tx_.WirkSommer, &tx_.WirkEN308, &tx_.WirkErP})
            L = std::max(L, c_.TextWidth(*t));
        c_.Font.Bold = true;
        for (const std::string *t : {&tx_.WWinter, &tx_.WSommer, &tx_.WEN308, &tx_.WErP})
            V = std::max(V, c_.TextWidth(*t));
        c_.Font.Bold = false;
        const int32_t right = SCHEMATIC_MARGIN + (SCHEMATIC_MARGIN + L + 50) + V;
        const double p = 1.3 * c_.TextHeight("Wg");
        Block(TSchematicText::Fixed);
        // Values end on a common right edge. A null or empty value prints the label alone, which
        // the heading and the class line use.
        auto line = [&](int32_t y, const std::string &label, const std::string *value) {
            Out(SCHEMATIC_MARGIN, y, label);
            if (value && !value->empty()) {
                c_.Font.Bold = true;
                OutRight(right, y, *value);
                c_.Font.Bold = false;
            }
        };
        // With PH 4900, a text height of 100 and the class shown, the lines start at 3990, 4120,
        // 4250, 4380 and 4510. The date in the foot starts at 4640, in the line kept free.
        int32_t y = T_(f_.PH - (EfficiencyLines() + 1) * p);
        line(y, tx_.Wirkungsgrad, nullptr);
        if (winter) {
            y = T_(y + p);
            line(y, tx_.WirkWinter, &tx_.WWinter);
            y = T_(y + p);
            line(y, tx_.WirkEN308, &tx_.WEN308);
            y = T_(y + p);
            line(y, tx_.WirkErP, &tx_.WErP);
            // The class with what it is computed from.
            if (!tx_.HClass.empty()) {
                y = T_(y + p);
                line(y, tx_.HClass, nullptr);
            }
        } else {
            y = T_(y + p);
            line(y, tx_.WirkSommer, &tx_.WSommer);
        }
    }

    void Foot(int32_t ACSEITE, int32_t MAXSEITE)
    {
        c_.Font.Size = 8;
        c_.Font.Bold = false;
        // Font and colour are set here again, so the foot does not depend on which parts were
        // drawn before it.
        c_.Font.Color = kBlack;
        Ground(false);
        const std::string &dt = tx_.DateTime;
        Block(TSchematicText::Fixed);
        Out(f_.PW - c_.TextWidth(dt) - SCHEMATIC_MARGIN, T_(f_.PH - 2 * 1.3 * Th(dt)), dt);
        // The number is that of this page, already advanced by Draw for a continued schematic; the
        // total is the one of the whole printout.
        const std::string page = fillPlaceholders(
            tx_.DrSeite, {{placeholder::Asc, std::to_string(ACSEITE)}, {placeholder::Msz, std::to_string(MAXSEITE)}});
        Out(T_(f_.cx - 0.5 * c_.TextWidth(page)), T_(f_.PH - 1.5 * Th(page)), page);
    }

    TCanvas &c_;
    const TModel &m_;
    const TCaseView v_;
    const TSchematicTexts &tx_;
    // The plan of the schematic, filled by Plan or copied from the outer painter for the layout
    // pass.
    TSchematicFrame f_;
    TSchematicSidePlan zl_, al_;
    std::vector<TSupplyParts> zlParts_;  // the parts of each supply coil
    int32_t pages_ = 1;
    // The text blocks: recorded while a page is laid out on the wall canvas,
    // then each drawn moved by its offset.
    TWallCanvas *walls_ = nullptr;
    // Set during the layout pass and null on the real canvas, which is how the methods tell the
    // two passes apart.
    TTextBlocks *blocks_ = nullptr;
    std::vector<TTextOffset> offsets_;
    int block_ = -1;
};

}  // namespace

void DrawSchematic(TCanvas &CANVAS, const TModel &M, TPrintCase C, const TSchematicTexts &TX,
                   int32_t ACSEITE, int32_t MAXSEITE)
{
    // The view holds pointers into M, so the model must stay unchanged and alive until the drawing
    // is done.
    const TCaseView view = ViewOf(M, C);
    TSchematicPainter(CANVAS, M, view, TX).Draw(ACSEITE, MAXSEITE);
}

void DOPRINTSCEMA(TCanvas &CANVAS, const TPrintSource &SRC, const TPageCall &CALL)
{
    const std::optional<TPrintCase> c = SchematicCaseFromCode(CALL.CURSCE);
    // An unknown code or a source without a model draws nothing and reports nothing; the job's
    // current page is left as it was.
    if (!c || !SRC.Model)
        return;
    DrawSchematic(CANVAS, *SRC.Model, *c, SchematicTextsOf(SRC, *c), CALL.ACSEITE, CALL.MAXSEITE);
}

}  // namespace tw
