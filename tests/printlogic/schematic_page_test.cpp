/*
 * Draws the system schematic on a recording canvas with fixed letter sizes and checks the recorded
 * shapes, pipes, texts and pages. Draw takes a model through the print source and the text set
 * into DrawSchematic; the helpers then pick operations out of the record by kind, by start point
 * or by the size of a box's posts. Expected positions are worked out from the box width W, its
 * height H and the step s, which are 750, 375 and 50 for up to three coils a side. Colours are
 * looked up in SchematicStyle, so the tests fix which part's style is used and not the colour
 * itself.
 */
#include "print/logic/schematic_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/sections.h"
#include "print/logic/canvas_recording.h"
#include "print/logic/schematic_texts.h"
#include "text/drlang.h"
#include "texts_apart.h"

namespace tw {
namespace {

// Page 6000 x 4000; at 8 pt "Bg" is 80 high, 10 px per character (bold 12).
TRecordingCanvas Page(int32_t height8 = 80)
{
    // Fixed widths make text positions plain arithmetic: a regular text of 11 characters is 110
    // wide, a bold one 132. The height can be changed because line spacing depends on it.
    TFakeMetrics m;
    m.Regular8 = {10, height8};
    m.Bold8 = {12, height8};
    m.Regular10 = {10, 100};
    m.Bold10 = {12, 100};
    return TRecordingCanvas(6000, 4000, 600, m);
}

// Each coil gets one section and a name but no results: TAUSCHER1 stays empty, so its medium flow
// isn't printed until Results fills it. Either count may be 0, which leaves that side of the page
// without coils.
TModel Model(int nz, int na)
{
    TModel m;
    m.NUMCOILSZL = nz;
    m.NUMCOILSAL = na;
    for (int i = 1; i <= nz; ++i) {
        m.ZLEGARR[i].NUMSPLITROW = 1;
        m.ZLEGARR[i].COILNAME = "ZL" + std::to_string(i);
    }
    for (int i = 1; i <= na; ++i) {
        m.ALEGARR[i].NUMSPLITROW = 1;
        m.ALEGARR[i].COILNAME = "AL" + std::to_string(i);
    }
    return m;
}

// Section results of the fixture in every case list of one coil.
void Results(TModel &m, bool supply, int i, const char *t1 = "A", const char *t2 = "", const char *t3 = "")
{
    // The lists of the five cases that have a schematic, for one side. The same numbers go into
    // each, so a test may draw any of these cases after one call.
    TCoilList *lists[] = {supply ? &m.ZLEGARR : &m.ALEGARR,    supply ? &m.EPZLEGARR : &m.EPALEGARR,
                          supply ? &m.SZLEGARR : &m.SALEGARR,  supply ? &m.SEPZLEGARR : &m.SEPALEGARR,
                          supply ? &m.SDRYZLEGARR : &m.SDRYALEGARR};
    for (TCoilList *l : lists) {
        TEingabeDaten &r = (*l)[i];
        // Each section has its own numbers, so a printed value tells which section it was read
        // from: a coil of one section shows 15, 50 and 10.
        r.AIRTOFF1 = 15; r.AIRTOFF2 = 16; r.AIRTOFF3 = 17;
        r.AIRFOFF1 = 50; r.AIRFOFF2 = 51; r.AIRFOFF3 = 52;
        r.MEDON1 = 10; r.MEDON2 = 11; r.MEDON3 = 12;
        r.MEDOFF1 = 5;
        // A filled TAUSCHER1 marks the coil as calculated. A test clears it again in one list to
        // get a coil without results in that case.
        r.TAUSCHER1 = t1;
        r.TAUSCHER2 = t2;
        r.TAUSCHER3 = t3;
    }
}

// The colour rule of case C: the pen or the fill of a part.
TColor PenOf(TPrintCase c, TSchematicPart p) { return SchematicStyle(c, p).Pen; }
TColor FillOf(TPrintCase c, TSchematicPart p) { return SchematicStyle(c, p).Fill; }
// The printed pipe of a part: its pen at the page's pipe width.
TPen PipeOf(TPrintCase c, TSchematicPart p) { return TPen{PenOf(c, p), 10}; }

TRecordingCanvas Draw(const TModel &m, TPrintCase c, int32_t height8 = 80,
                      const std::function<void(TSchematicTexts &)> &edit = {})
{
    // The language sets must be applied before SchematicTextsOf reads them; afterwards only `edit`
    // changes the texts. The page is always drawn as page 1 of 1, so on a schematic with several
    // pages the foot counts up while the total stays 1.
    TPrintSource src = TakePrintSource(m, m.FStartUp, "17.12.26", "10:00:00");
    src.Lang.applySet(3);
    src.DrLang.applySet(3);
    TSchematicTexts tx = SchematicTextsOf(src, c);
    if (edit)
        edit(tx);
    TRecordingCanvas page = Page(height8);
    DrawSchematic(page, m, c, tx, 1, 1);
    return page;
}

// Keeps the drawing order, on which the checks for boxes and circles rely.
std::vector<TCanvasOp> OpsOf(const TRecordingCanvas &c, TCanvasOpKind kind)
{
    std::vector<TCanvasOp> out;
    for (const TCanvasOp &op : c.Ops)
        if (op.Kind == kind)
            out.push_back(op);
    return out;
}

// The line or polyline drawn from P, if any.
std::optional<TCanvasOp> PathFrom(const TRecordingCanvas &c, TPoint p)
{
    // The start point must match exactly, and a path drawn from its other end isn't found. If
    // several start at P, the first one drawn is returned.
    for (const TCanvasOp &op : c.Ops)
        if (op.Kind == TCanvasOpKind::Polyline && op.Points.front() == p)
            return op;
    return std::nullopt;
}

// Lets a braced point list stand inside an EXPECT macro: the parentheses keep the preprocessor
// from splitting it at its commas.
std::vector<TPoint> Pts(std::initializer_list<TPoint> p) { return p; }

// The right end of a recorded text.
int32_t RightOf(const TRecordingCanvas &c, const TCanvasOp &op)
{
    // The recorded point is the left end of the text even where the page aligns it to the right,
    // so the width in the text's own font is added.
    return op.Points[0].X + c.TextWidthIn(op.Font, op.Text);
}

void ExpectTextsApart(const TRecordingCanvas &c, const std::string &where)
{
    // Failures are added without stopping the test, so one run names all overlaps of a page.
    for (const std::string &fault : TextsOverlapping(c))
        ADD_FAILURE() << where << " " << fault;
    for (const std::string &fault : LinesOverBoxes(c))
        ADD_FAILURE() << where << " " << fault;
}


// Top-left corners of the boxes, read from their left posts (supply) or the
// front box's hatched fin field (exhaust), in drawing order.
std::vector<TPoint> SupplyBoxes(const TRecordingCanvas &c, int32_t s, int32_t W, int32_t H)
{
    // A box shows two solid posts of s x H, the second at W - 5s from the first: with 750 and 50
    // the posts of a box at 1075 start at 1075 and 1575. The second is skipped because a corner W
    // - 5s to its left is already in the list. The frame fills are read from case W whatever case
    // was drawn, so the search works while those fills are the same in the cases.
    std::vector<TPoint> out;
    for (const TCanvasOp &op : OpsOf(c, TCanvasOpKind::Rectangle)) {
        const TPoint a = op.Points[0], b = op.Points[1];
        if (b.X - a.X == s && b.Y - a.Y == H && a.X < 3000 && op.Brush.Style == TBrushStyle::Solid &&
            (op.Brush.Color == FillOf(TPrintCase::W, TSchematicPart::Frame) ||
             op.Brush.Color == FillOf(TPrintCase::W, TSchematicPart::DryingFrame)) &&
            std::none_of(out.begin(), out.end(), [&](TPoint p) { return p.X + W - 5 * s == a.X && p.Y == a.Y; }))
            out.push_back(a);
    }
    return out;
}

TEST(SchematicPage, OneCoilEachSideInWinter)
{
    const TModel m = Model(1, 1);
    const TRecordingCanvas c = Draw(m, TPrintCase::W);

    // The circles are centred on x 3000, one above and one below the page's middle at 2000, and
    // each is 133 across. The upper one is drawn first.
    const auto ellipses = OpsOf(c, TCanvasOpKind::Ellipse);
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_EQ(ellipses[0].Points, Pts({{2933, 1800}, {3066, 1933}}));
    const TPrintCase w = TPrintCase::W;
    EXPECT_EQ(ellipses[0].Brush.Color, FillOf(w, TSchematicPart::UpperCircle));
    EXPECT_EQ(ellipses[0].Pen, (TPen{PenOf(w, TSchematicPart::UpperCircle), 1}));
    EXPECT_EQ(ellipses[1].Points, Pts({{2933, 2066}, {3066, 2199}}));
    EXPECT_EQ(ellipses[1].Brush.Color, FillOf(w, TSchematicPart::LowerCircle));
    const auto pump = PathFrom(c, {3000, 1800});
    ASSERT_TRUE(pump);
    EXPECT_EQ(pump->Points, Pts({{3000, 1800}, {2933, 1867}, {3000, 1933}}));
    EXPECT_EQ(pump->Pen.Width, 2);

    // W 750, H 375, s 50: supply front box at (1075, 1608), posts s wide.
    EXPECT_EQ(SupplyBoxes(c, 50, 750, 375), Pts({{1075, 1608}}));

    // Supply inlet pipe, the closed gap, the run at x 2562 up to the upper circle.
    const auto in1 = PathFrom(c, {1825, 1908});
    // The inlet stub lies 1.5 s above the bottom of the box: 1608 + 375 - 75 = 1908, starting at
    // the right edge 1075 + 750 = 1825.
    ASSERT_TRUE(in1);
    EXPECT_EQ(in1->Points, Pts({{1825, 1908}, {2447, 1908}}));
    EXPECT_EQ(in1->Pen, PipeOf(w, TSchematicPart::UpperPipe));
    const auto in2 = PathFrom(c, {2547, 1908});
    ASSERT_TRUE(in2);
    EXPECT_EQ(in2->Points, Pts({{2547, 1908}, {2562, 1908}, {2562, 1867}, {2933, 1867}}));
    // The gap is 2 s wide, and on a fed coil the feed symbol sits in it. Without a feed a line of
    // the same pen closes it, or the pipe would look broken.
    const auto gap = PathFrom(c, {2447, 1908});
    ASSERT_TRUE(gap);
    EXPECT_EQ(gap->Points, Pts({{2447, 1908}, {2547, 1908}}));
    EXPECT_EQ(gap->Pen, PipeOf(w, TSchematicPart::UpperPipe));
    // Return pipe from the upper stub along x 2708 to the lower circle.
    const auto ret = PathFrom(c, {1825, 1683});
    // The outlet stub lies 1.5 s below the top of the box, 1608 + 75 = 1683.
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->Points, Pts({{1825, 1683}, {2708, 1683}, {2708, 2133}, {2933, 2133}}));
    EXPECT_EQ(ret->Pen, PipeOf(w, TSchematicPart::LowerPipe));

    // Exhaust front box at (4075, 1608): fin field from X + 5s.
    const auto rects = OpsOf(c, TCanvasOpKind::Rectangle);
    // From 4075 the field runs from 4075 + 5 x 50 = 4325 to one step inside the right edge, 4075 +
    // 750 - 50 = 4775. From 1608 it runs one step inside the top and bottom, 1658 to 1933.
    EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [&](const TCanvasOp &op) {
        return op.Points == Pts({{4325, 1658}, {4775, 1933}}) && op.Brush.Style == TBrushStyle::VerticalHatch &&
               op.Brush.Color == FillOf(w, TSchematicPart::ExhaustFins);
    }));
    // The exhaust side closes the loop: its lower stub joins the lower circle, where the supply
    // return ends, and its upper stub joins the upper circle, from which the supply inlet is fed.
    // Pipes that meet at a circle share one pen.
    const auto exIn = PathFrom(c, {4075, 1908});
    ASSERT_TRUE(exIn);
    EXPECT_EQ(exIn->Points, Pts({{4075, 1908}, {3637, 1908}, {3637, 2133}, {3066, 2133}}));
    EXPECT_EQ(exIn->Pen, PipeOf(w, TSchematicPart::LowerPipe));
    const auto exOut = PathFrom(c, {4075, 1683});
    ASSERT_TRUE(exOut);
    EXPECT_EQ(exOut->Points, Pts({{4075, 1683}, {3491, 1683}, {3491, 1867}, {3066, 1867}}));
    EXPECT_EQ(exOut->Pen, PipeOf(w, TSchematicPart::UpperPipe));
}

TEST(SchematicPage, SummerColoursSwapTheLoop)
{
    const TModel m = Model(1, 1);
    const TRecordingCanvas c = Draw(m, TPrintCase::DRY);
    const auto ellipses = OpsOf(c, TCanvasOpKind::Ellipse);
    // The pipes start at the same points as in winter, so this test checks the styles alone; both
    // pipes at one circle must again share a colour.
    ASSERT_EQ(ellipses.size(), 2u);
    const TPrintCase dry = TPrintCase::DRY;
    EXPECT_EQ(ellipses[0].Brush.Color, FillOf(dry, TSchematicPart::UpperCircle));
    EXPECT_EQ(ellipses[1].Brush.Color, FillOf(dry, TSchematicPart::LowerCircle));
    EXPECT_EQ(PathFrom(c, {1825, 1908})->Pen.Color, PenOf(dry, TSchematicPart::UpperPipe));
    EXPECT_EQ(PathFrom(c, {1825, 1683})->Pen.Color, PenOf(dry, TSchematicPart::LowerPipe));
    EXPECT_EQ(PathFrom(c, {4075, 1908})->Pen.Color, PenOf(dry, TSchematicPart::LowerPipe));
    EXPECT_EQ(PathFrom(c, {4075, 1683})->Pen.Color, PenOf(dry, TSchematicPart::UpperPipe));
    EXPECT_TRUE(OpsOf(c, TCanvasOpKind::Polygon).empty());  // no feed symbol
}

TEST(SchematicPage, BoxesShrinkPerSideAndNeverCollapse)
{
    // In each row H is half of W and s a fifteenth of it, rounded down: 728 gives 364 and 48, 54
    // gives 27 and 3. From 11 coils on the size stays at 30, 15 and 2, so that no edge rounds down
    // to nothing.
    struct Case {
        int n;
        TSchematicBox box;
    };
    const TSchematicFrame f = SchematicFrame(6000, 4000);
    const Case cases[] = {{0, {750, 375, 50}},  {1, {750, 375, 50}},  {3, {750, 375, 50}}, {4, {728, 364, 48}},
                          {10, {54, 27, 3}},   {11, {30, 15, 2}},    {12, {30, 15, 2}},   {32, {30, 15, 2}}};
    for (const Case &c : cases) {
        const TSchematicBox b = SchematicBoxSize(f, c.n, 80);
        EXPECT_EQ((std::tuple{b.W, b.H, b.s}), (std::tuple{c.box.W, c.box.H, c.box.s})) << c.n;
    }
    const TSchematicBox four = SchematicBoxSize(f, 4, 80);
    // Coil 1 of 4 stands at 489 and coil 4 at 2739, which is a spacing of 750 from coil to coil.
    EXPECT_EQ(SupplyStack(f, four, 1, 4, 80, 1, 0).POSY, 489);
    EXPECT_EQ(SupplyStack(f, four, 4, 4, 80, 1, 0).POSY, 2739);

    // Four supply coils: the fit rule's box would lift the first name into
    // the title, so the supply side takes the largest legible box, one page.
    const TRecordingCanvas c = Draw(Model(4, 1), TPrintCase::W);
    EXPECT_EQ(c.Pages(), 1);
    // The drawn box is 612 wide, less than the 728 that SchematicBoxSize alone gives for four
    // coils. Its step is 612 / 15 = 40, rounded down.
    EXPECT_EQ(SupplyBoxes(c, 40, 612, 306).size(), 4u);
    ExpectTextsApart(c, "four coils");

    // 32 + 32 coils with every section count: no empty or inverted rectangle.
    TModel big = Model(32, 32);
    for (int i = 1; i <= 32; ++i) {
        big.ZLEGARR[i].NUMSPLITROW = big.ALEGARR[i].NUMSPLITROW = 1 + i % 3;
        big.ZLEGARR[i].DRYCOOLPOS = i % 4 == 0 ? 1 : 0;
    }
    const TRecordingCanvas all = Draw(big, TPrintCase::SEP);
    int boxes = 0;
    for (const TCanvasOp &op : OpsOf(all, TCanvasOpKind::Rectangle)) {
        // Both edges are compared strictly, so a rectangle rounded to zero width or height fails
        // as well as an inverted one.
        EXPECT_LT(op.Points[0].X, op.Points[1].X);
        EXPECT_LT(op.Points[0].Y, op.Points[1].Y);
        ++boxes;
    }
    EXPECT_GT(boxes, 64 * 5);
}

TEST(SchematicPage, SupplyStacksWithDryingSections)
{
    // Box 0 is the front one. A drying cooler between two sections adds a box at index sections -
    // drying: 3 sections with position 2 give 4 boxes and the drying box at 1. The links run from
    // the rear box to the front and pass over it, here 3 to 2 and 2 to 0. The return pipe starts
    // at the rear box.
    struct Case {
        int sections, drying;
        int boxes;
        int hidden;                              // -1: none
        std::vector<std::pair<int, int>> links;  // box k joined to box j
        int outletBox;                           // box of the return pipe's start
    };
    const Case cases[] = {
        {1, 0, 1, -1, {}, 0},
        {3, 0, 3, -1, {{2, 1}, {1, 0}}, 2},
        {2, 1, 3, 1, {{2, 0}}, 2},
        {3, 2, 4, 1, {{3, 2}, {2, 0}}, 3},
        {3, 1, 4, 2, {{3, 1}, {1, 0}}, 3},
        // A drying position that lies between no two row sections divides nothing.
        {2, 2, 2, -1, {{1, 0}}, 1},
        {1, 2, 1, -1, {}, 0},
        {1, 1, 1, -1, {}, 0},
        {0, 0, 1, -1, {}, 0},
    };
    const TSchematicFrame f = SchematicFrame(6000, 4000);
    const TSchematicBox b = SchematicBoxSize(f, 1, 80);
    for (const Case &k : cases) {
        SCOPED_TRACE(std::to_string(k.sections) + "," + std::to_string(k.drying));
        TModel m = Model(1, 0);
        m.ZLEGARR[1].NUMSPLITROW = k.sections;
        m.ZLEGARR[1].DRYCOOLPOS = k.drying;
        // The drying case divided the coil at its drying cooler: its
        // reheater takes in the drying state.
        TEingabeDaten &dry = m.SDRYZLEGARR[1];
        // The whole record is copied first, sections and drying position included; copying later
        // would wipe the values set below.
        dry = m.ZLEGARR[1];
        dry.TAUSCHER1 = "T";
        dry.DRYCOOLTEMP = 15.0;
        dry.DRYCOOLHUMID = 95.0;
        // The same condition that divides the coil also keeps both indexes within the sections.
        // With 3 sections and position 2 the air leaves SECTIONS[1] at 25 and enters SECTIONS[2]
        // at 15 degrees and 95 %, the state set for the drying cooler.
        if (k.drying >= 1 && k.drying < k.sections) {
            dry.*SECTIONS[k.drying].AIRTON = 15.0;
            dry.*SECTIONS[k.drying].AIRFON = 95.0;
            dry.*SECTIONS[k.drying - 1].AIRTOFF = 25.0;
        }
        // Every other case draws the row sections alone.
        const TRecordingCanvas winter = Draw(m, TPrintCase::W);
        // The drying position is set in the winter record too, but it adds no box there and no
        // part name.
        EXPECT_EQ(SupplyBoxes(winter, b.s, b.W, b.H).size(),
                  static_cast<std::size_t>(SchematicSectionCount(k.sections)));
        EXPECT_FALSE(winter.FindText("drying cooler").has_value());
        const TRecordingCanvas c = Draw(m, TPrintCase::DRY);
        const TSchematicStack st = SupplyStack(f, b, 1, 1, 80, k.sections, k.drying);
        ASSERT_EQ(st.Boxes, k.boxes);
        // A hidden index at or beyond the number of boxes counts as none, just like an empty one.
        EXPECT_EQ(st.Hidden.value_or(-1) < k.boxes ? st.Hidden.value_or(-1) : -1, k.hidden);
        // Two steps up and right a box; the drying box and the pre-cooler
        // behind it each stand a box height and a step above the part in
        // front of them, apart from it.
        auto corner = [&](int i) {
            // Counts the extra lifts: none in front of the drying box, one for it and two behind
            // it. With s 50, H 375 and the drying box at 1, box 1 stands 100 right and 100 + 325 =
            // 425 up, box 2 stands 200 right and 200 + 650 = 850 up.
            const int parts = k.hidden < 0 ? 0 : (i >= k.hidden) + (i > k.hidden);
            return TPoint{st.POSX + 2 * i * b.s, st.POSY - 2 * i * b.s - parts * (b.H - b.s)};
        };

        // Rear boxes come first, as they are drawn, so that the front ones cover them.
        std::vector<TPoint> want;
        for (int i = k.boxes - 1; i >= 0; --i)
            want.push_back(corner(i));
        EXPECT_EQ(SupplyBoxes(c, b.s, b.W, b.H), want);

        // The drying box is hatched in its own colour.
        for (const TCanvasOp &op : OpsOf(c, TCanvasOpKind::Rectangle)) {
            if (op.Brush.Style != TBrushStyle::VerticalHatch)
                continue;
            // A supply fin field starts one step inside its box, and boxes are two steps apart: a
            // field at POSX + 250 belongs to (250 - 50) / 100 = box 2.
            const int i = (op.Points[0].X - b.s - st.POSX) / (2 * b.s);
            EXPECT_EQ(op.Brush.Color,
                      FillOf(TPrintCase::DRY, i == k.hidden ? TSchematicPart::DryingFins : TSchematicPart::SupplyFins))
                << i;
        }

        std::vector<std::pair<int, int>> links;
        for (const TCanvasOp &op : OpsOf(c, TCanvasOpKind::Polyline)) {
            // Picks the links out of the pipes of the same width. Runs to the circles that start
            // right of the gap fall out by their x, and the return pipe falls out because its
            // first stretch is longer than the one step a link goes to the right.
            if (op.Pen.Width != 10 || op.Points.size() != 4 || op.Points[0].X >= 2400)
                continue;
            const int from = (op.Points[0].X - b.W - st.POSX) / (2 * b.s);
            const int to = (op.Points[3].X - b.W - st.POSX) / (2 * b.s);
            if (op.Points[1].Y == op.Points[0].Y && op.Points[1].X - op.Points[0].X == b.s) {
                EXPECT_EQ(op.Pen.Color, PenOf(TPrintCase::DRY, TSchematicPart::SupplyLink));
                links.emplace_back(from, to);
            }
        }
        EXPECT_EQ(links, k.links);
        // No line over a box it does not join, every text apart; a divided
        // coil names its parts left of them.
        ExpectTextsApart(c, std::to_string(k.sections) + "," + std::to_string(k.drying));
        for (const char *part : {"pre-cooler", "drying cooler", "reheater"}) {
            const auto name = c.FindText(part);
            EXPECT_EQ(name.has_value(), k.hidden >= 0) << part;
            if (name) {
                // The limit is two steps right of the rear box's left edge, 400 right of POSX for
                // four boxes.
                EXPECT_LT(RightOf(c, *name), st.POSX + 2 * k.boxes * b.s) << part;
            }
        }
        // The outlet leaves the right edge of the rear box 1.5 s below its top, so it moves with
        // the stack when a drying box lifts the rear.
        const TPoint outlet{corner(k.outletBox).X + b.W, static_cast<int32_t>(corner(k.outletBox).Y + 1.5 * b.s)};
        const auto ret = PathFrom(c, outlet);
        ASSERT_TRUE(ret);
        EXPECT_EQ(ret->Pen.Color, PenOf(TPrintCase::DRY, TSchematicPart::LowerPipe));
    }
    // Three sections: the stack moves by two steps, so it stays centred.
    const TSchematicStack three = SupplyStack(f, b, 1, 1, 80, 3, 0);
    // The front box moves from (1075, 1608) to (975, 1708), and the rear box stands 200 right and
    // up of it at (1175, 1508). The old corner lies midway between the two.
    EXPECT_EQ((std::pair{three.POSX, three.POSY}), (std::pair{975, 1708}));
    EXPECT_EQ((std::pair{three.SRPOSX, three.SRPOSY}), (std::pair{1175, 1508}));
}

TEST(SchematicPage, ExhaustStacksMoveUpAndPipeFromTheRearBox)
{
    // Each further section moves the front box 50 left and 50 up, and each box behind stands 100
    // right and 100 up of the one before. For 3 sections the front is at (3975, 1508) and the rear
    // at (4175, 1308), so the outlet lies at 1308 + 75 = 1383.
    struct Case {
        int sections;
        TPoint front, outlet;
        int links;
    };
    const Case cases[] = {
        {1, {4075, 1608}, {4075, 1683}, 0},
        {2, {4025, 1558}, {4125, 1533}, 1},
        {3, {3975, 1508}, {4175, 1383}, 2},
        {0, {4075, 1608}, {4075, 1683}, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.sections);
        TModel m = Model(0, 1);
        m.ALEGARR[1].NUMSPLITROW = k.sections;
        const TRecordingCanvas c = Draw(m, TPrintCase::W);
        const auto rects = OpsOf(c, TCanvasOpKind::Rectangle);
        // The front box's fin field is the first hatched rectangle, with a black pen.
        const auto field = std::find_if(rects.begin(), rects.end(), [](const TCanvasOp &op) {
            return op.Brush.Style == TBrushStyle::VerticalHatch;
        });
        ASSERT_NE(field, rects.end());
        EXPECT_EQ(field->Points[0], (TPoint{k.front.X + 250, k.front.Y + 50}));
        EXPECT_EQ(field->Pen.Color, PenOf(TPrintCase::W, TSchematicPart::ExhaustFins));
        const auto out = PathFrom(c, k.outlet);
        ASSERT_TRUE(out);
        // The vertical run stays at x 3491 however many boxes the stack has; only its start moves.
        EXPECT_EQ(out->Points[1], (TPoint{3491, k.outlet.Y}));
        EXPECT_EQ(out->Pen, PipeOf(TPrintCase::W, TSchematicPart::UpperPipe));
        int links = 0;
        // The bound on the second point keeps out the pipes to the circles, whose second points
        // lie at 3491 and 3637.
        for (const TCanvasOp &op : OpsOf(c, TCanvasOpKind::Polyline))
            links += op.Pen == PipeOf(TPrintCase::W, TSchematicPart::ExhaustLink) && op.Points.size() == 4 &&
                     op.Points[1].X > 3900;
        EXPECT_EQ(links, k.links);
        // Strips of the boxes behind: their own pen over the hatching, two per box.
        int strips = 0;
        for (const TCanvasOp &op : rects)
            strips += op.Pen.Color == PenOf(TPrintCase::W, TSchematicPart::ExhaustRearFins) &&
                      op.Brush.Style == TBrushStyle::VerticalHatch;
        // 0 sections draw one box like 1 does, so neither has strips.
        EXPECT_EQ(strips, 2 * (std::max(k.sections, 1) - 1));
    }
}

TEST(SchematicPage, HeadAndFootWithoutExhaustCoils)
{
    TModel m = Model(1, 0);
    m.VyrCALL = true;
    m.FStartUp.Edit7 = "  Demo ";
    m.FStartUp.Edit8 = "Hall 3";
    const TRecordingCanvas c = Draw(m, TPrintCase::W);

    const auto demo = c.FindText("  Demo ");
    ASSERT_TRUE(demo);
    // The project name is printed with its blanks as entered: its text starts at 50 + 7 x 12 for
    // "project" + 2 x 12 = 158.
    EXPECT_EQ(demo->Points[0], (TPoint{50 + 24 + 7 * 12, 50}));  // two bold blanks after bold "project"
    EXPECT_TRUE(demo->Font.Bold);
    EXPECT_EQ(c.FindText("description")->Points[0], (TPoint{3000, 50}));
    EXPECT_EQ(c.FindText("Hall 3")->Points[0], (TPoint{3000 + 24 + 11 * 12, 50}));
    const auto title = c.FindText("winter data");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Points[0], (TPoint{50, 170}));
    EXPECT_TRUE(title->Font.Bold);

    const auto page = c.FindText("page 1 of 1");
    ASSERT_TRUE(page);
    // Centred on the page: 11 characters of 10 are 110 wide, so the text starts 55 left of 3000.
    EXPECT_EQ(page->Points[0], (TPoint{3000 - 55, 4000 - 120}));
    EXPECT_EQ(page->Font.Size, 8);
    const auto stamp = c.FindText("17.12.26 10:00:00");
    ASSERT_TRUE(stamp);
    // Aligned to the right at 5800: the stamp has 17 characters and is 170 wide.
    EXPECT_EQ(stamp->Points[0], (TPoint{6000 - 170 - 200, 4000 - 208}));

    // Right of the circles only the head and the foot.
    for (const TCanvasOp &op : c.Ops)
        for (const TPoint &p : op.Points)
            if (p.X > 3066) {
                EXPECT_TRUE(op.Kind == TCanvasOpKind::Text && (p.Y == 50 || p.Y > 3700)) << op.Text;
            }
}

TEST(SchematicPage, CoilTextsAndMediumValues)
{
    TModel m = Model(1, 1);
    Results(m, true, 1);
    Results(m, false, 1);
    m.ZLEGARR[1].AIRVOLUME20 = 4000;
    // Chosen to show the rounding: -12.34 prints as -12.3 and 79.5 % as 80 %. A QMEDIUM of 1.25
    // prints as 1250 l/h.
    m.ZLEGARR[1].AIRTON = -12.34;
    m.ZLEGARR[1].AIRFON = 79.5;
    m.ZLEGARR[1].QMEDIUM = 1.25;
    m.ALEGARR[1].AIRVOLUME20 = 3000;
    m.ALEGARR[1].AIRTON = 22;
    m.ALEGARR[1].AIRFON = 40;
    m.ALEGARR[1].QMEDIUM = 0.8;
    const TRecordingCanvas c = Draw(m, TPrintCase::W);
    // A missing text fails the check and gives (-1, -1), so the test goes on without reading an
    // empty result.
    auto at = [&](const std::string &text) {
        const auto op = c.FindText(text);
        EXPECT_TRUE(op) << text;
        return op ? op->Points[0] : TPoint{-1, -1};
    };

    // Supply: left-aligned on the rear box at (1075, 1608), TH 80.
    EXPECT_EQ(at("ZL1"), (TPoint{1075, 1608 - 248}));
    EXPECT_EQ(at("4000 m³/h"), (TPoint{1075, 1608 - 168}));
    EXPECT_EQ(at("air in -12.3 °C / 80 %"), (TPoint{1075, 1608 - 88}));
    EXPECT_EQ(at("air out 15 °C / 50 %"), (TPoint{1075, 1991}));
    // Values at a pipe start 16 right of the box edge 1825. Those of the inlet start 16 below it,
    // 1908 + 16 = 1924, with the flow one line further down; that of the outlet ends 16 above it,
    // 1683 - 16 - 80 = 1587.
    EXPECT_EQ(at("10 °C"), (TPoint{1841, 1924}));
    EXPECT_EQ(c.FindText("10 °C")->Font.Color, PenOf(TPrintCase::W, TSchematicPart::UpperPipe));
    EXPECT_EQ(at("1250 l/h"), (TPoint{1841, 2004}));
    EXPECT_EQ(at("5 °C"), (TPoint{1841, 1587}));
    EXPECT_EQ(c.FindText("5 °C")->Font.Color, PenOf(TPrintCase::W, TSchematicPart::LowerPipe));
    EXPECT_EQ(c.FindText("air out 15 °C / 50 %")->Brush, (TBrush{kWhite, TBrushStyle::Solid}));

    // Exhaust: right-aligned on the box's right edge 4825; pipe values end an "I" left of it.
    EXPECT_EQ(at("AL1"), (TPoint{4825 - 30, 1608 - 248}));
    EXPECT_EQ(at("air in 22 °C / 40 %"), (TPoint{4825 - 190, 1608 - 88}));
    const std::vector<TCanvasOp> texts = c.Texts();
    // "10 °C" and "5 °C" stand on both sides and FindText gives the supply ones, so the exhaust
    // texts are picked by position. The bound on y leaves out the foot.
    std::vector<TCanvasOp> exhaust;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(exhaust),
                 [](const TCanvasOp &op) { return op.Points[0].X > 3066 && op.Points[0].Y < 3000; });
    ASSERT_EQ(exhaust.size(), 7u);
    EXPECT_EQ(exhaust[3].Text, "air out 15 °C / 50 %");
    EXPECT_EQ(exhaust[3].Points[0], (TPoint{4825 - 200, 1991}));
    EXPECT_EQ(exhaust[4].Text, "10 °C");
    EXPECT_EQ(exhaust[4].Points[0], (TPoint{4075 - 50 - 10, 1924}));
    // The exhaust inlet hangs on the lower pipe, so its temperature takes that colour, the
    // opposite of the supply side.
    EXPECT_EQ(exhaust[4].Font.Color, PenOf(TPrintCase::W, TSchematicPart::LowerPipe));
    EXPECT_EQ(exhaust[5].Text, "800 l/h");
    EXPECT_EQ(exhaust[5].Points[0], (TPoint{4075 - 70 - 10, 2004}));
    EXPECT_EQ(exhaust[6].Text, "5 °C");
    EXPECT_EQ(exhaust[6].Points[0], (TPoint{4075 - 40 - 10, 1587}));
    EXPECT_EQ(exhaust[6].Font.Color, PenOf(TPrintCase::W, TSchematicPart::UpperPipe));
    EXPECT_EQ(at("1250 l/h"), (TPoint{1841, 2004}));  // exhaust flows are not summed
}

TEST(SchematicPage, TotalFlowOfSupplyCoilsWithResults)
{
    TModel m = Model(3, 1);
    Results(m, true, 1);
    Results(m, true, 2);
    m.ZLEGARR[1].QMEDIUM = 1.25;
    m.ZLEGARR[2].QMEDIUM = 0.8;
    // Counting it would give 7050 l/h instead of 1250 + 800 = 2050. The coil is still drawn and
    // named.
    m.ZLEGARR[3].QMEDIUM = 5;  // no results: no flow, not in the total
    const TRecordingCanvas c = Draw(m, TPrintCase::W);
    EXPECT_TRUE(c.FindText("1250 l/h"));
    EXPECT_TRUE(c.FindText("800 l/h"));
    EXPECT_FALSE(c.FindText("5000 l/h"));
    const auto total = c.FindText("2050 l/h");
    ASSERT_TRUE(total);
    // Centred under the circles: 8 characters are 80 wide, and the text starts 40 below the lower
    // circle, which ends at 2199.
    EXPECT_EQ(total->Points[0], (TPoint{3000 - 40, 2000 + 40 + 199}));
    EXPECT_TRUE(c.FindText("ZL3"));

    // A QMEDIUM alone prints nothing: with no calculated supply coil the total is left out too,
    // not shown as 0.
    TModel none = Model(2, 1);
    none.ZLEGARR[1].QMEDIUM = 1;
    const TRecordingCanvas n = Draw(none, TPrintCase::W);
    for (const TCanvasOp &op : n.Texts())
        EXPECT_EQ(op.Text.find("l/h"), std::string::npos) << op.Text;
}

TEST(SchematicPage, FeedSymbolOnlyOnFedCoils)
{
    TModel m = Model(2, 1);
    m.ZLEGARR[1].USEADDPWR = 1;     // heat feed
    m.ZLEGARR[2].SUSEADDPWR = 1;    // cold feed only
    Results(m, true, 1);
    Results(m, true, 2);
    m.EPZLEGARR[1].ADDPWRON = 40;
    m.EPZLEGARR[1].ADDPWROFF = 30;
    m.SEPZLEGARR[2].SADDPWRON = 6;
    m.SEPZLEGARR[2].SADDPWROFF = 12.25;
    m.ZLEGARR[1].NUMSPLITROW = m.ZLEGARR[2].NUMSPLITROW = 1;
    const TSchematicFrame f = SchematicFrame(6000, 4000);
    const TSchematicBox b = SchematicBoxSize(f, 2, 80);
    // The x of the vertical run and of the feed symbol's centre. With W 750 and s 50 they are 2562
    // and 2497, so the symbol's centre is the middle of the gap from 2447 to 2547.
    const int32_t SW = static_cast<int32_t>(3000 - (2500 - b.W) * 0.25);
    const int32_t F = static_cast<int32_t>(SW - 1.3 * b.s);
    auto yW = [&](int n) { return static_cast<int32_t>(SupplyStack(f, b, n, 2, 80, 1, 0).POSY + b.H - 1.5 * b.s); };

    const TRecordingCanvas wep = Draw(m, TPrintCase::WEP);
    const auto diamonds = OpsOf(wep, TCanvasOpKind::Polygon);
    ASSERT_EQ(diamonds.size(), 1u);
    // The second point is the top of the diamond, one step above the inlet pipe, and the feed stub
    // starts there.
    EXPECT_EQ(diamonds[0].Points[1], (TPoint{F, yW(1) - b.s}));
    EXPECT_EQ(diamonds[0].Brush.Color, FillOf(TPrintCase::WEP, TSchematicPart::FeedSymbol));
    EXPECT_EQ(diamonds[0].Pen, (TPen{PenOf(TPrintCase::WEP, TSchematicPart::FeedSymbol), 1}));
    const auto stub = PathFrom(wep, {F, yW(1) - b.s});
    ASSERT_TRUE(stub);
    EXPECT_EQ(stub->Pen, PipeOf(TPrintCase::WEP, TSchematicPart::FeedStub));
    const auto on = wep.FindText("40°C");
    ASSERT_TRUE(on);
    // Right-aligned a letter's room (10) left of the stub, which is 10 wide.
    EXPECT_EQ(on->Points[0], (TPoint{F - 5 - 10 - 40, yW(1) - 3 * b.s}));
    EXPECT_EQ(on->Brush.Style, TBrushStyle::Clear);
    const auto off = wep.FindText("30°C");
    ASSERT_TRUE(off);
    // The upper text starts 3 s above the pipe and the lower one ends 3 s below it, hence the 80
    // of its own height.
    EXPECT_EQ(off->Points[0], (TPoint{F - 5 - 10 - 40, yW(1) + 3 * b.s - 80}));
    // This relies on FindText comparing whole texts, since "40°C" is on the page.
    EXPECT_FALSE(wep.FindText("0°C"));  // the unfed coil prints no feed temperature
    EXPECT_TRUE(PathFrom(wep, {static_cast<int32_t>(SW - 2.3 * b.s), yW(2)}));  // its gap is closed

    // The same model now marks the other coil: SUSEADDPWR decides in the summer feed case, where
    // USEADDPWR did in winter. 12.25 prints rounded up as 12.3.
    const TRecordingCanvas sep = Draw(m, TPrintCase::SEP);
    const auto cold = OpsOf(sep, TCanvasOpKind::Polygon);
    ASSERT_EQ(cold.size(), 1u);
    EXPECT_EQ(cold[0].Points[1], (TPoint{F, yW(2) - b.s}));
    EXPECT_EQ(cold[0].Brush.Color, FillOf(TPrintCase::SEP, TSchematicPart::FeedSymbol));
    EXPECT_TRUE(sep.FindText("6°C"));
    EXPECT_TRUE(sep.FindText("12.3°C"));
    EXPECT_FALSE(sep.FindText("40°C"));

    // A coil without results in the case prints its feed symbol without the
    // feed's temperatures, as the window draws it: the return temperature
    // may be one the case derived.
    m.SEPZLEGARR[2].TAUSCHER1.clear();
    const TRecordingCanvas failed = Draw(m, TPrintCase::SEP);
    EXPECT_EQ(OpsOf(failed, TCanvasOpKind::Polygon).size(), 1u);
    EXPECT_FALSE(failed.FindText("6°C"));
    EXPECT_FALSE(failed.FindText("12.3°C"));
}

TEST(SchematicPage, OutletHighlightInSummerWithColdFeed)
{
    TModel m = Model(1, 1);
    Results(m, true, 1);
    Results(m, false, 1);
    // The exhaust coil and the plain summer case get the same excess over the target, so the
    // checks below show that it takes a supply coil and the cold feed case to light the text.
    for (TCoilList *l : {&m.SEPZLEGARR, &m.SEPALEGARR, &m.SZLEGARR}) {
        (*l)[1].STRGTTEMP = 14.7;  // outlet air 15: 0.3 K above the target
        (*l)[1].AIRTOFF1 = 15;
    }
    const TRecordingCanvas sep = Draw(m, TPrintCase::SEP);
    const auto rects = OpsOf(sep, TCanvasOpKind::Rectangle);
    const TColor highlight = FillOf(TPrintCase::SEP, TSchematicPart::OutletHighlight);
    std::vector<TCanvasOp> yellow;
    std::copy_if(rects.begin(), rects.end(), std::back_inserter(yellow),
                 [&](const TCanvasOp &op) { return op.Brush.Color == highlight; });
    ASSERT_EQ(yellow.size(), 1u);  // supply coil only
    // The highlight covers exactly the text: 20 characters of 10 wide and 80 high.
    EXPECT_EQ(yellow[0].Points, Pts({{1075, 1991}, {1075 + 200, 1991 + 80}}));
    // Kept in a variable because `lit` points into it.
    const auto texts = sep.Texts();
    const auto lit = std::find_if(texts.begin(), texts.end(),
                                  [&](const TCanvasOp &op) { return op.Brush.Color == highlight; });
    ASSERT_NE(lit, texts.end());
    EXPECT_EQ(lit->Text, "air out 15 °C / 50 %");
    EXPECT_EQ(lit->Points[0], (TPoint{1075, 1991}));
    // The text after it must be white again, or the highlight colour would run on into the rest of
    // the page.
    EXPECT_EQ(std::next(lit)->Brush.Color, kWhite);

    for (TPrintCase c : {TPrintCase::S, TPrintCase::W}) {
        const TRecordingCanvas other = Draw(m, c);
        for (const TCanvasOp &op : other.Ops)
            EXPECT_NE(op.Brush.Color, highlight);
    }
    // With a negative SADDPWR the same excess lights nothing.
    m.SEPZLEGARR[1].SADDPWR = -1;
    for (const TCanvasOp &op : Draw(m, TPrintCase::SEP).Ops)
        EXPECT_NE(op.Brush.Color, highlight);
}

TEST(SchematicPage, EfficiencyBlock)
{
    TModel m = Model(1, 1);
    m.FStartUp.WWinter = "72.5 %";
    m.FStartUp.WSommer = "70 %";
    m.FStartUp.WEN308 = "69.1 %";
    // An empty value leaves its row in place: the ErP label is still expected.
    m.FStartUp.WErP = "";
    struct Case {
        TPrintCase c;
        std::vector<std::pair<std::string, int32_t>> lines;
    };
    // Lines are 97 apart at a letter height of 75. The block is set from the bottom: four lines
    // and two lines both end at about 3804, so fewer lines start lower.
    const Case cases[] = {
        {TPrintCase::W, {{"efficiency", 3512}, {"winter", 3609}, {"EN 308", 3706}, {"ErP", 3803}}},
        {TPrintCase::S, {{"efficiency", 3707}, {"summer", 3804}}},
        {TPrintCase::WEP, {}},
        {TPrintCase::SEP, {}},
        {TPrintCase::DRY, {}},
    };
    for (const Case &k : cases) {
        const TRecordingCanvas c = Draw(m, k.c, 75);
        std::vector<std::pair<std::string, int32_t>> got;
        for (const TCanvasOp &op : c.Texts())
            if (op.Points[0].X == 200 && op.Points[0].Y > 3000)
                got.emplace_back(op.Text, op.Points[0].Y);
        EXPECT_EQ(got, k.lines);
        if (k.c == TPrintCase::W) {
            // Values right-aligned at 200 + (200 + 60 + 50) + 72, bold.
            const auto w = c.FindText("72.5 %");
            ASSERT_TRUE(w);
            // Right-aligned at 582: six bold characters are 72 wide, so the value starts at 510.
            // The four of "70 %" below are 48 wide.
            EXPECT_EQ(w->Points[0], (TPoint{582 - 72, 3609}));
            EXPECT_TRUE(w->Font.Bold);
            EXPECT_EQ(c.FindText("69.1 %")->Points[0], (TPoint{582 - 72, 3706}));
            EXPECT_FALSE(c.FindText("70 %"));
        }
        if (k.c == TPrintCase::S) {
            EXPECT_EQ(c.FindText("70 %")->Points[0], (TPoint{582 - 48, 3804}));
        }
    }
}

TEST(SchematicPage, CoilNames)
{
    // With VyrCALL set the question mark and the ending ", @ZL" are dropped from the name;
    // otherwise it prints as entered. A name of blanks takes no line, and the volume becomes the
    // first text.
    struct Case {
        bool caller;
        std::string name, printed;  // "" printed: no name line
    };
    const Case cases[] = {
        {true, "Title? Rest, @ZL", "Title, Rest"},
        {false, "Title? Rest, @ZL", "Title? Rest, @ZL"},
        {false, "   ", ""},
    };
    for (const Case &k : cases) {
        TModel m = Model(1, 0);
        m.VyrCALL = k.caller;
        m.ZLEGARR[1].COILNAME = k.name;
        m.ZLEGARR[1].AIRVOLUME20 = 100;
        const TRecordingCanvas c = Draw(m, TPrintCase::W);
        // The texts above the single supply box at (1075, 1608), in drawing order. The inlet air
        // reads 0 because the test leaves it unset.
        std::vector<std::string> above;
        for (const TCanvasOp &op : c.Texts())
            if (op.Points[0].X == 1075 && op.Points[0].Y < 1608)
                above.push_back(op.Text);
        std::vector<std::string> want = {"100 m³/h", "air in 0 °C / 0 %"};
        if (!k.printed.empty())
            want.insert(want.begin(), k.printed);
        EXPECT_EQ(above, want);
    }
}


// 32 + 32 calculated coils of every stack kind, with long German-sized texts.
TModel BigModel()
{
    TModel m = Model(32, 32);
    for (int i = 1; i <= 32; ++i) {
        m.ZLEGARR[i].NUMSPLITROW = m.ALEGARR[i].NUMSPLITROW = 1 + i % 3;
        // Coils 12 and 24 have a single section, so position 1 divides nothing there; coil 4 has
        // two sections and lies on both sides of it.
        m.ZLEGARR[i].DRYCOOLPOS = i % 4 == 0 ? 1 : 0;
        m.ZLEGARR[i].USEADDPWR = m.ZLEGARR[i].SUSEADDPWR = 1;
        m.ZLEGARR[i].COILNAME = "Zuluft Halle " + std::to_string(i);
        m.ALEGARR[i].COILNAME = "Abluft Halle " + std::to_string(i);
        for (TEingabeDaten *e : {&m.ZLEGARR[i], &m.ALEGARR[i]}) {
            e->AIRVOLUME20 = 12345;
            e->QMEDIUM = 1.23456;
            e->AIRTON = -12.5;
            e->AIRFON = 100;
        }
        // Fills as many sections as the coil has: for i = 5 the remainder is 2, which gives 3
        // sections and the results A, B and C, while i = 6 has one section and only A.
        Results(m, true, i, "A", i % 3 ? "B" : "", i % 3 == 2 ? "C" : "");
        Results(m, false, i, "A", i % 3 ? "B" : "", i % 3 == 2 ? "C" : "");
    }
    return m;
}

TEST(SchematicPage, ManyCoilsContinueOnFurtherPagesWithEveryTextApart)
{
    const TModel m = BigModel();
    for (const TPrintCase c : {TPrintCase::W, TPrintCase::WEP, TPrintCase::S, TPrintCase::SEP, TPrintCase::DRY}) {
        const std::string where = "case " + std::to_string(static_cast<int>(c));
        // Longer inlet and outlet words widen the air lines, to put the spacing under more strain
        // than the English texts do.
        const TRecordingCanvas page = Draw(m, c, 80, [](TSchematicTexts &tx) {
            tx.LuftEin = "Luft Eintritt";
            tx.LuftAus = "Luft Austritt";
        });
        ASSERT_GT(page.Pages(), 1) << where;
        ExpectTextsApart(page, where);
        // Each coil once, on one of the pages; the loop and the foot on each.
        for (int i = 1; i <= 32; ++i)
            for (const std::string &name : {"Zuluft Halle " + std::to_string(i), "Abluft Halle " + std::to_string(i)}) {
                int found = 0;
                for (const TCanvasOp &op : page.Texts())
                    found += op.Text == name;
                EXPECT_EQ(found, 1) << where << " " << name;
            }
        for (int32_t p = 1; p <= page.Pages(); ++p) {
            // The total is the one Draw passed in, so it reads 1 on each page; the page number
            // counts up from the first page's number.
            const auto foot = page.FindText("page " + std::to_string(p) + " of 1");
            ASSERT_TRUE(foot) << where << " " << p;
            EXPECT_EQ(foot->Page, p);
            int circles = 0;
            for (const TCanvasOp &op : page.Ops)
                circles += op.Kind == TCanvasOpKind::Ellipse && op.Page == p;
            EXPECT_EQ(circles, 2) << where << " " << p;
        }
        // The supply total counts every coil, on each page alike, and says
        // under it that it is the whole loop's.
        TFDrLang dr;
        dr.applySet(3);
        const std::string loop = dr.text(DrLangKey::SummeKreislauf);
        int totals = 0;
        for (const TCanvasOp &op : page.Texts()) {
            // Built with the page's own formatting from 32 x 1.23456 = 39.50592. QMEDIUM is set
            // only in the winter lists, yet the same total is expected in all five cases, so the
            // flow comes from those lists in each.
            if (op.Text != SchematicFlowText(32 * 1.23456, m.DEZITRENN))
                continue;
            ++totals;
            // Searched among the texts of the same page, since the line repeats on each page.
            const auto said = std::find_if(page.Ops.begin(), page.Ops.end(), [&](const TCanvasOp &o) {
                return o.Kind == TCanvasOpKind::Text && o.Page == op.Page && o.Text == loop;
            });
            ASSERT_NE(said, page.Ops.end()) << where << " page " << op.Page;
            EXPECT_EQ(said->Points[0].Y, op.Points[0].Y + page.TextHeightIn(op.Font, op.Text)) << where;
        }
        EXPECT_EQ(totals, page.Pages()) << where;
    }
}

TEST(SchematicPage, SmallProjectsKeepOnePageAndTheirBoxes)
{
    const TSchematicFrame f = SchematicFrame(6000, 4000);
    for (const int n : {1, 2, 3}) {
        TModel m = Model(n, n);
        for (int i = 1; i <= n; ++i) {
            Results(m, true, i);
            Results(m, false, i);
        }
        const TRecordingCanvas c = Draw(m, TPrintCase::W);
        EXPECT_EQ(c.Pages(), 1) << n;
        EXPECT_FALSE(c.FindText("total flow of the loop")) << n;  // one page: the total speaks for itself
        // Up to three coils a side are drawn with the plain fitted box, unlike four, where a
        // smaller one is taken.
        const TSchematicBox b = SchematicBoxSize(f, n, 80);
        EXPECT_EQ(SupplyBoxes(c, b.s, b.W, b.H).size(), static_cast<std::size_t>(n)) << n;
        ExpectTextsApart(c, std::to_string(n) + " coils");
    }
}

TEST(SchematicPage, HeadCutsALongProjectNameBeforeTheDescription)
{
    TModel m = Model(1, 1);
    // 400 bold characters are 4800 wide, more than either half of the head, so both texts have to
    // be cut.
    m.FStartUp.Edit7 = std::string(400, 'P');
    m.FStartUp.Edit8 = std::string(400, 'D');
    const TRecordingCanvas c = Draw(m, TPrintCase::W);
    for (const TCanvasOp &op : c.Texts()) {
        // The search is for a capital letter, so the labels "project" and "description" aren't
        // measured here.
        if (op.Text.find('P') == 0) {
            EXPECT_LE(RightOf(c, op) + 24, 3000);  // two bold blanks before "description"
        }
        if (op.Text.find('D') == 0) {
            EXPECT_LE(RightOf(c, op), 6000);
        }
    }
}

}  // namespace
}  // namespace tw
