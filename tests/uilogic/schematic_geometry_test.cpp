#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sections.h"
#include "tests/uilogic/schematic_lines.h"
#include "ui/logic/schematic_geometry.h"

namespace tw {
namespace {

using test::LinesOverBoxes;
using test::SectionBoxes;
using test::TextsTooNear;
using test::TSectionBox;


// Six pixels a byte; the height is the test's own.
TTextMetrics Metrics(int height = 12)
{
    return {height, [](const std::string &s) { return 6 * static_cast<int>(s.size()); }};
}

// The colour rule for the window's case MODE (DRWMODE) and a part.
TSchematicStyle Style(int mode, TSchematicPart part) { return SchematicStyle(SchematicModeOf(mode), part); }

TSchematicInput Input(int mode = 1, const std::string &dz = ".")
{
    TSchematicInput in;
    in.W = 880;
    in.H = 692;
    in.DRWMODE = mode;
    in.LuftEin = "air in";
    in.LuftAus = "air out";
    in.PreCooler = "pre-cooler";
    in.DryingCooler = "drying cooler";
    in.Reheater = "reheater";
    in.DEZITRENN = dz;
    return in;
}

std::unique_ptr<TModel> Model(int supply, int exhaust)
{
    auto m = std::make_unique<TModel>();
    m->NUMCOILSZL = supply;
    m->NUMCOILSAL = exhaust;
    for (int n = 1; n <= MAXCOILS; ++n) {
        for (TCoilList *list : {&m->ZLEGARR, &m->ALEGARR}) {
            (*list)[n].NUMSPLITROW = 1;
            (*list)[n].COILNAME = "coil " + std::to_string(n);
            (*list)[n].AIRVOLUME20 = 5000;
        }
    }
    return m;
}

// Gives supply or exhaust coil N results in every case list.
void Calculated(TModel &m, bool supply, int n, double qmedium = 1.2)
{
    (supply ? m.ZLEGARR : m.ALEGARR)[n].TAUSCHER1 = "KV 1";
    (supply ? m.ZLEGARR : m.ALEGARR)[n].QMEDIUM = qmedium;
    for (int mode = 1; mode <= 5; ++mode) {
        TCoilList *const supplyLists[] = {&m.ZLEGARR, &m.EPZLEGARR, &m.SZLEGARR, &m.SEPZLEGARR, &m.EFGZLEGARR};
        TCoilList *const exhaustLists[] = {&m.ALEGARR, &m.EPALEGARR, &m.SALEGARR, &m.SEPALEGARR, &m.EFGALEGARR};
        TEingabeDaten &d = (*(supply ? supplyLists : exhaustLists)[mode - 1])[n];
        d.TAUSCHER1 = "KV 1";
        d.AIRTOFF1 = 10 + mode;
        d.AIRFOFF1 = 50;
        d.AIRTOFF2 = 20 + mode;
        d.AIRFOFF2 = 60;
        d.MEDON1 = 1 + mode;
        d.MEDON2 = 2 + mode;
        d.MEDOFF1 = 3 + mode;
    }
}

// Supply coil N as the drying case computed it divided at its drying
// cooler: results in the drying list, the air leaving the pre-cooler at
// 25 degC / 55 % and entering the reheater in the drying state.
void DividedByTheDryingCase(TModel &m, int n)
{
    TEingabeDaten &d = m.SDRYZLEGARR[n];
    d = m.ZLEGARR[n];
    d.TAUSCHER1 = "KV 1";
    const int pre = d.DRYCOOLPOS, rows = d.NUMSPLITROW;
    for (int k = 1; k <= rows; ++k) {
        const TSectionFields &f = SECTIONS[k - 1];
        d.*f.AIRTON = k == pre + 1 ? d.DRYCOOLTEMP : 32.0 - k;
        d.*f.AIRFON = k == pre + 1 ? d.DRYCOOLHUMID : 40.0;
        d.*f.AIRTOFF = k == pre ? 25.0 : 21.0 + k;
        d.*f.AIRFOFF = k == pre ? 55.0 : 60.0 + k;
    }
}

std::vector<const TDrawOp *> Texts(const TSchematic &s)
{
    std::vector<const TDrawOp *> out;
    for (const TDrawOp &op : s.Ops)
        if (op.kind == TDrawOp::Kind::Text)
            out.push_back(&op);
    return out;
}

const TDrawOp *FindText(const TSchematic &s, const std::string &prefix)
{
    for (const TDrawOp *op : Texts(s))
        if (op->Text.rfind(prefix, 0) == 0)
            return op;
    return nullptr;
}

std::vector<const TDrawOp *> Ellipses(const TSchematic &s)
{
    std::vector<const TDrawOp *> out;
    for (const TDrawOp &op : s.Ops)
        if (op.kind == TDrawOp::Kind::Ellipse)
            out.push_back(&op);
    return out;
}

// The fin blocks of the supply side (hatched, left half).
std::vector<const TDrawOp *> SupplyFinBlocks(const TSchematic &s)
{
    std::vector<const TDrawOp *> out;
    for (const TDrawOp &op : s.Ops)
        if (op.kind == TDrawOp::Kind::Rectangle && op.Brush.Style == TBrushStyle::VerticalHatch &&
            op.Points[0].X < 440)
            out.push_back(&op);
    return out;
}

TEST(SchematicGeometry, SizesFollowTheFitRulePerSide)
{
    struct Row {
        int coils, textHeight, hoch, breit, step;
        bool rule;
    };
    const Row rows[] = {
        {1, 12, 62, 125, 8, false}, {1, 13, 62, 125, 8, false}, {4, 13, 62, 125, 8, false},
        {5, 13, 66, 132, 8, true},  // the rule enlarges here
        {5, 12, 68, 136, 9, true},  {6, 13, 49, 98, 6, true},
        {15, 13, 8, 16, 1, true},   // zero height, held at the floor
        {17, 12, 8, 16, 1, true},   {32, 13, 8, 16, 1, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(::testing::Message() << r.coils << " coils, text height " << r.textHeight);
        const TSchematicSizes z = SchematicSizes(880, 692, r.coils, r.textHeight, true);
        EXPECT_EQ(z.MAXHOCH, 657);
        EXPECT_EQ(z.MAXBREIT, 418);
        EXPECT_EQ(z.WTHOCH, r.hoch);
        EXPECT_EQ(z.WTBREIT, r.breit);
        EXPECT_EQ(z.WTSTEP, r.step);
        EXPECT_EQ(z.FitRuleApplied, r.rule);
    }
    // The headers use the fitted width.
    const TSchematicSizes zl = SchematicSizes(880, 692, 1, 12, true);
    EXPECT_EQ(zl.SAMMELLEITUNGW, 366);
    EXPECT_EQ(zl.SAMMELLEITUNGK, 391);
    const TSchematicSizes al = SchematicSizes(880, 692, 1, 12, false);
    EXPECT_EQ(al.SAMMELLEITUNGW, 488);
    EXPECT_EQ(al.SAMMELLEITUNGK, 513);
    const TSchematicSizes six = SchematicSizes(880, 692, 6, 13, true);
    EXPECT_EQ(six.SAMMELLEITUNGW, 360);  // 440 - (418 - 98) / 4
}

TEST(SchematicGeometry, OneCoilEachSideAtTheDesignSize)
{
    for (const int t : {12, 13}) {
        SCOPED_TRACE(t);
        auto m = Model(1, 1);
        const TSchematic s = LayoutSchematic(*m, Input(), Metrics(t));
        const int y0 = t == 12 ? 311 : 313;
        // Click areas: the coil, the outlet-text strip below it and the
        // name, volume and inlet texts above it.
        const int top = y0 - (t == 12 ? 37 : 40);
        EXPECT_EQ(s.SupplyRects.at(0), (TClickRect{146, 146 + 125, top, y0 + 62 + 2 * t}));
        EXPECT_EQ(s.ExhaustRects.at(0), (TClickRect{586, 586 + 125, top, y0 + 62 + 2 * t}));
        EXPECT_EQ(s.SupplyBodies.at(0), (TClickRect{146, 146 + 124, y0, y0 + 61}));
        // A small project keeps the drawing the size of the area.
        EXPECT_EQ(s.Height, 692);
        EXPECT_FALSE(s.SupplySizes.Readable || s.ExhaustSizes.Readable);

        const auto circles = Ellipses(s);
        ASSERT_EQ(circles.size(), 2u);
        EXPECT_EQ(circles[0]->Points, (std::vector<TDrawPoint>{{420, 286}, {460, 326}}));
        EXPECT_EQ(circles[1]->Points, (std::vector<TDrawPoint>{{420, 366}, {460, 406}}));

        // Flow line of the supply coil: into the upper circle at its centre
        // height along the header at 366; return along 391.
        const int yf = y0 + 62 - 12;
        bool flow = false, back = false, exhaustFlow = false, exhaustBack = false;
        const TColor upper = Style(1, TSchematicPart::UpperPipe).Pen, lower = Style(1, TSchematicPart::LowerPipe).Pen;
        for (const TDrawOp &op : s.Ops) {
            if (op.kind != TDrawOp::Kind::Polyline || op.Pen.Width != 3)
                continue;
            const std::vector<TDrawPoint> &p = op.Points;
            if (p.size() == 4 && p[1] == TDrawPoint{366, yf})
                flow = p[2] == TDrawPoint{366, 306} && p[3] == TDrawPoint{420, 306} && op.Pen.Colour == upper;
            if (p.size() == 4 && p[1].X == 391)
                back = p[2] == TDrawPoint{391, 386} && p[3] == TDrawPoint{420, 386} && op.Pen.Colour == lower;
            // Exhaust lines end inside the circles, at 418 + 20.
            if (p.size() == 4 && p[1].X == 488)
                exhaustFlow = p[3] == TDrawPoint{438, 306} && op.Pen.Colour == upper;
            if (p.size() == 4 && p[1].X == 513)
                exhaustBack = p[0] == TDrawPoint{586, yf} && p[3] == TDrawPoint{438, 386} &&
                              op.Pen.Colour == lower;
        }
        EXPECT_TRUE(flow);
        EXPECT_TRUE(back);
        EXPECT_TRUE(exhaustFlow);
        EXPECT_TRUE(exhaustBack);
    }
}

TEST(SchematicGeometry, LoopColoursFollowTheMode)
{
    auto m = Model(0, 0);
    for (int mode = 1; mode <= 5; ++mode) {
        const TSchematic s = LayoutSchematic(*m, Input(mode), Metrics());
        const auto circles = Ellipses(s);
        ASSERT_EQ(circles.size(), 2u);
        EXPECT_EQ(circles[0]->Brush.Colour, Style(mode, TSchematicPart::UpperCircle).Fill) << mode;
        EXPECT_EQ(circles[1]->Brush.Colour, Style(mode, TSchematicPart::LowerCircle).Fill) << mode;
        // No coils: the circles and the pump chevron only.
        EXPECT_EQ(s.Ops.size(), 3u);
        EXPECT_TRUE(s.SupplyRects.empty());
    }
}

TEST(SchematicGeometry, SectionsAndTheDryingSection)
{
    struct Row {
        int rows, dry, drawn, hidden;  // hidden: -1 none drawn
    };
    // A drying position that lies between no two row sections divides nothing.
    const Row table[] = {{3, 1, 4, 2}, {3, 2, 4, 1}, {2, 1, 3, 1}, {2, 2, 2, -1}, {1, 2, 1, -1}, {2, 0, 2, -1}};
    for (const Row &r : table) {
        SCOPED_TRACE(::testing::Message() << r.rows << " sections, drying position " << r.dry);
        auto m = Model(1, 0);
        m->ZLEGARR[1].NUMSPLITROW = r.rows;
        m->ZLEGARR[1].DRYCOOLPOS = r.dry;
        DividedByTheDryingCase(*m, 1);
        // Only the drying view has the drying cooler: every other case
        // draws the coil's row sections alone.
        for (int mode = 1; mode <= 5; ++mode) {
            const TSchematic other = LayoutSchematic(*m, Input(mode), Metrics());
            EXPECT_EQ(SupplyFinBlocks(other).size(), static_cast<std::size_t>(r.rows)) << mode;
            EXPECT_EQ(FindText(other, "drying cooler"), nullptr) << mode;
        }
        const TSchematic s = LayoutSchematic(*m, Input(6), Metrics());
        const auto blocks = SupplyFinBlocks(s);
        ASSERT_EQ(blocks.size(), static_cast<std::size_t>(r.drawn));
        // Drawn from the back; section j starts 2S further right.
        const int k = r.drawn - 1;
        const int x0 = 146 - k * 8;
        for (int i = 0; i < r.drawn; ++i) {
            const int j = k - i;
            EXPECT_EQ(blocks[i]->Points[0].X, x0 + 2 * j * 8 + 8);
            EXPECT_EQ(blocks[i]->Brush.Colour,
                      Style(6, j == r.hidden ? TSchematicPart::DryingFins : TSchematicPart::SupplyFins).Fill)
                << "section " << j;
        }
        // The click area holds every section drawn, the drying one too, and
        // the names of a divided coil's parts left of it.
        const TClickRect &rect = s.SupplyRects.at(0);
        int left = x0;
        for (const TDrawOp *t : Texts(s))
            if (t->Points[0].Y > rect.Y1 && t->Points[0].Y < s.SupplyBodies[0].Y2 && t->Points[0].X < x0)
                left = std::min(left, t->Points[0].X);
        EXPECT_EQ(left < x0, r.hidden >= 0);
        EXPECT_EQ(rect.X1, left);
        EXPECT_EQ(rect.X2 - x0, std::max(125 + (r.rows - 1) * 16, 124 + 2 * k * 8));
        // A series connection per row section after the back one, none to
        // the drying section (the return line and flow pieces have other pens).
        int links = 0;
        for (const TDrawOp &op : s.Ops)
            if (op.kind == TDrawOp::Kind::Polyline && op.Pen.Width == 3 && op.Points.size() == 4 &&
                op.Points[0].X + 8 == op.Points[1].X && op.Points[1].X == op.Points[2].X)
                ++links;
        const int expected = r.drawn - 1 - ((r.hidden >= 0 && r.hidden < k) ? 1 : 0);
        EXPECT_EQ(links, expected);
    }
    auto three = Model(1, 0);
    three->ZLEGARR[1].NUMSPLITROW = 3;
    const TClickRect r = LayoutSchematic(*three, Input(6), Metrics()).SupplyRects[0];
    EXPECT_EQ(r.X2 - r.X1, 157);
}

// A coil the drying case computed divided at its drying cooler: pre-cooler,
// cooler and reheater stand apart, one above the other; the loop's
// connection from the pre-cooler to the reheater passes the cooler by, no
// line runs over a box it does not join (the stacked boxes had it cross the
// cooler's header), and each part is named left of it with the air state it
// leaves.
TEST(SchematicGeometry, ADividedDryingCoilStandsApart)
{
    struct Row {
        int rows, dry;
        std::vector<int> parts;  // boxes of the reheater, the cooler and the pre-cooler
    };
    const Row table[] = {{3, 1, {2, 1, 1}}, {3, 2, {1, 1, 2}}, {2, 1, {1, 1, 1}}};
    for (const Row &r : table) {
        SCOPED_TRACE(::testing::Message() << r.rows << " sections, drying position " << r.dry);
        auto m = Model(2, 1);
        for (const int n : {1, 2})
            Calculated(*m, true, n);
        Calculated(*m, false, 1);
        for (TEingabeDaten *d : {&m->ZLEGARR[2], &m->SZLEGARR[2]}) {
            d->NUMSPLITROW = r.rows;
            d->DRYCOOLPOS = r.dry;
            d->DRYCOOLTEMP = 14.46;
            d->DRYCOOLHUMID = 89.5;
        }
        DividedByTheDryingCase(*m, 2);
        m->SDRYZLEGARR[1] = m->SZLEGARR[1];
        m->SDRYALEGARR[1] = m->SALEGARR[1];
        for (int mode = 1; mode <= 6; ++mode) {
            const TSchematic s = LayoutSchematic(*m, Input(mode), Metrics());
            EXPECT_EQ(LinesOverBoxes(s), std::vector<std::string>{}) << mode;
            EXPECT_EQ(TextsTooNear(s, 6), std::vector<std::string>{}) << mode;
        }
        const TSchematic s = LayoutSchematic(*m, Input(6), Metrics());
        // The boxes of coil 2 from the front (lowest) to the back.
        std::vector<TSectionBox> boxes;
        for (const TSectionBox &b : SectionBoxes(s))
            if (b.X < 440 && b.Y > s.SupplyBodies[0].Y2)
                boxes.push_back(b);
        std::sort(boxes.begin(), boxes.end(), [](const auto &a, const auto &b) { return a.Y > b.Y; });
        ASSERT_EQ(boxes.size(), static_cast<std::size_t>(r.rows + 1));
        // Within a part two steps up and right a box; between parts a box's
        // height and a step apart.
        std::size_t i = 0;
        for (std::size_t p = 0; p < 3; ++p) {
            for (int j = 0; j < r.parts[p]; ++j, ++i) {
                if (i == 0)
                    continue;
                EXPECT_EQ(boxes[i].X - boxes[i - 1].X, 16) << i;
                EXPECT_EQ(boxes[i - 1].Y - boxes[i].Y, j == 0 ? 62 + 8 : 16) << i;
            }
        }
        // Each name a letter's room left of its part's front box, centred on it.
        const int front[3] = {0, r.parts[0], r.parts[0] + 1};
        const char *names[3] = {"reheater", "drying cooler", "pre-cooler"};
        for (std::size_t p = 0; p < 3; ++p) {
            const TSectionBox &b = boxes[static_cast<std::size_t>(front[p])];
            const TDrawOp *name = FindText(s, names[p]);
            ASSERT_NE(name, nullptr) << names[p];
            EXPECT_EQ(name->Points[0].X + name->TextWidth + 6, b.X) << names[p];
            EXPECT_EQ(name->Points[0].Y, b.Y + 31 - 12) << names[p];
        }
        // Under each name the air state its part leaves.
        const std::pair<const char *, std::string> states[] = {
            {"pre-cooler", "25 °C / 55 %"},
            {"drying cooler", "14.5 °C / 90 %"},
            {"reheater", r.rows == 3 ? "24 °C / 63 %" : "23 °C / 62 %"}};
        for (const auto &[name, text] : states) {
            const TDrawOp *state = FindText(s, text);
            ASSERT_NE(state, nullptr) << text;
            EXPECT_EQ(state->Points[0].Y, FindText(s, name)->Points[0].Y + 12) << text;
        }
        // The drying cooler is hatched in its own colour and joined to nothing.
        EXPECT_EQ(SupplyFinBlocks(s).size(), 1u + boxes.size());
    }
}

TEST(SchematicGeometry, NumberTexts)
{
    struct Row {
        double x;
        const char *dz;
        const char *one, *whole, *plain;
    };
    const Row rows[] = {
        {-3.46, ".", "-3.5", "-3", "-3.46"},
        {21.04, ".", "21", "21", "21.04"},
        {-12.34, ",", "-12,3", "-12", "-12,34"},
        {-0.06, ".", "-0.1", "0", "-0.06"},
        {39.5, ".", "39.5", "40", "39.5"},
        {0.1 + 0.2, ".", "0.3", "0", "0.3"},
        // Half away from zero on both sides of zero, as the printouts round.
        {-0.4, ".", "-0.4", "0", "-0.4"},
        {-12, ".", "-12", "-12", "-12"},
        {-10, ".", "-10", "-10", "-10"},
        {-4.45, ".", "-4.5", "-4", "-4.45"},
        {-0.5, ".", "-0.5", "-1", "-0.5"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.x);
        EXPECT_EQ(ONEDECIMALTEXT(r.x, r.dz), r.one);
        EXPECT_EQ(WHOLENUMBERTEXT(r.x, r.dz), r.whole);
        EXPECT_EQ(PLAINNUMBERTEXT(r.x, r.dz), r.plain);
    }
}

TEST(SchematicGeometry, CoilTextsPlaceAndContent)
{
    auto m = Model(1, 1);
    m->ZLEGARR[1].AIRTON = -12.5;
    m->ZLEGARR[1].AIRFON = 80;
    m->ZLEGARR[1].SAIRTON = 32;
    m->ZLEGARR[1].SAIRFON = 40;
    m->EFGZLEGARR[1].AIRTON = -12.34;
    m->EFGZLEGARR[1].AIRFON = 39.5;
    m->ALEGARR[1].COILNAME = "   ";

    struct Row {
        int mode;
        const char *inlet;
    };
    const Row rows[] = {{1, "air in -12,5 °C / 80 %"},
                        {2, "air in -12,5 °C / 80 %"},
                        {3, "air in 32 °C / 40 %"},
                        {4, "air in 32 °C / 40 %"},
                        {5, "air in -12,3 °C / 40 %"}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.mode);
        const TSchematic s = LayoutSchematic(*m, Input(r.mode, ","), Metrics());
        const TDrawOp *inlet = FindText(s, r.inlet);
        ASSERT_NE(inlet, nullptr);
        // Supply texts start at the back section's corner; name, volume and
        // inlet air stand 3.1, 2.1 and 1.1 text heights above it.
        EXPECT_EQ(inlet->Points[0], (TDrawPoint{146, 311 - 13}));
        EXPECT_EQ(FindText(s, "coil 1")->Points[0].Y, 311 - 37);
        EXPECT_EQ(FindText(s, "5000 m³/h")->Points[0].Y, 311 - 25);
        EXPECT_EQ(inlet->Brush, (TDrawBrush{TBrushStyle::Solid, kWhite}));
    }
    // Exhaust texts end at the anchor's x + B; a blank name is not written.
    const TSchematic s = LayoutSchematic(*m, Input(), Metrics());
    int volumes = 0;
    for (const TDrawOp *t : Texts(s)) {
        EXPECT_NE(t->Text, "   ");
        if (t->Text == "5000 m³/h" && t->Points[0].X > 440) {
            ++volumes;
            EXPECT_EQ(t->Points[0].X + t->TextWidth, 586 + 125);
        }
    }
    EXPECT_EQ(volumes, 1);
}

// Every view decides by the designations of its own case: a case that ended
// without results shows none, whatever the master records hold (a later case
// used to write designations there, and a failed case was drawn with
// "air out 0 °C / 0 %").
TEST(SchematicGeometry, ResultsAreGatedByTheShownCasesDesignation)
{
    // No designation, or "NIL": no outlet, medium or flow text, no total.
    for (const char *designation : {"", "NIL"}) {
        auto m = Model(1, 1);
        Calculated(*m, true, 1);
        Calculated(*m, false, 1);
        TCoilList *const zlLists[] = {&m->ZLEGARR, &m->EPZLEGARR, &m->SZLEGARR, &m->SEPZLEGARR, &m->EFGZLEGARR};
        TCoilList *const alLists[] = {&m->ALEGARR, &m->EPALEGARR, &m->SALEGARR, &m->SEPALEGARR, &m->EFGALEGARR};
        for (int mode = 1; mode <= 5; ++mode) {
            TEingabeDaten &zl = (*zlLists[mode - 1])[1], &al = (*alLists[mode - 1])[1];
            zl.TAUSCHER1 = al.TAUSCHER1 = designation;
            const TSchematic s = LayoutSchematic(*m, Input(mode), Metrics());
            EXPECT_EQ(FindText(s, "air out"), nullptr) << mode;
            for (const TDrawOp *t : Texts(s))
                EXPECT_EQ(t->Text.find("l/h"), std::string::npos) << t->Text;
            zl.TAUSCHER1 = al.TAUSCHER1 = "KV 1";
        }
    }
    // The master's designation shows no summer results of their own.
    auto stale = Model(1, 1);
    stale->ZLEGARR[1].TAUSCHER1 = stale->ALEGARR[1].TAUSCHER1 = "KV 1";
    EXPECT_EQ(FindText(LayoutSchematic(*stale, Input(4), Metrics()), "air out"), nullptr);

    // Section 2 designated: outlet air and medium inlet of section 2, the
    // medium outlet of section 1 always; values from the mode's list.
    auto m = Model(1, 0);
    Calculated(*m, true, 1);
    const TSchematic one = LayoutSchematic(*m, Input(3), Metrics());
    EXPECT_NE(FindText(one, "air out 13 °C / 50 %"), nullptr);
    EXPECT_NE(FindText(one, "4 °C"), nullptr);
    m->SZLEGARR[1].TAUSCHER2 = " KV 2 ";
    const TSchematic two = LayoutSchematic(*m, Input(3), Metrics());
    EXPECT_NE(FindText(two, "air out 23 °C / 60 %"), nullptr);
    EXPECT_NE(FindText(two, "5 °C"), nullptr);  // medium inlet, section 2
    const TDrawOp *out = FindText(two, "6 °C");  // medium outlet, section 1
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->TextColour, Style(3, TSchematicPart::WindowSupplyReturnText).Pen);
    m->SZLEGARR[1].TAUSCHER2 = "  ";
    EXPECT_NE(FindText(LayoutSchematic(*m, Input(3), Metrics()), "air out 13 °C"), nullptr);
}

// A view of a case without results, while another case has some, says so
// over the drawing; before any result nothing is said.
TEST(SchematicGeometry, ACaseWithoutResultsSaysSo)
{
    auto m = Model(1, 1);
    TSchematicInput in = Input(3);
    in.NoResults = "no results";
    EXPECT_FALSE(CaseWithoutResults(*m, 3));
    EXPECT_EQ(FindText(LayoutSchematic(*m, in, Metrics()), "no results"), nullptr);
    m->ZLEGARR[1].TAUSCHER1 = "KV 1";  // winter has results, summer none
    EXPECT_TRUE(CaseWithoutResults(*m, 3));
    EXPECT_FALSE(CaseWithoutResults(*m, 1));
    const TSchematic s = LayoutSchematic(*m, in, Metrics());
    const TDrawOp *line = FindText(s, "no results");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Points[0].X + line->TextWidth / 2, 440);
    in.DRWMODE = 1;
    EXPECT_EQ(FindText(LayoutSchematic(*m, in, Metrics()), "no results"), nullptr);
}

TEST(SchematicGeometry, ACaseWithoutResultsShowsTheRunsReasonAboveItsCoils)
{
    // No case has results; the run said why summer has none, in two lines of
    // its own, the second too long for one line of the drawing.
    auto m = Model(3, 1);
    const std::string word(60, 'x');
    m->CASEREASONS.TEXT[2] = "summer does not balance\nthe coils " + word + " " + word + " " + word;
    TSchematicInput in = Input(3);
    in.NoResults = "no results";
    in.Reason = CASEREASON(*m, 3);
    in.LabelRight = 80;
    EXPECT_TRUE(CaseWithoutResults(*m, 3));
    const TSchematic s = LayoutSchematic(*m, in, Metrics());
    const std::vector<std::string> lines = NoResultLines(*m, in, Metrics());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "no results");
    EXPECT_EQ(lines[1], "summer does not balance");
    int bottom = 0;
    for (const std::string &line : lines) {
        const TDrawOp *op = FindText(s, line);
        ASSERT_NE(op, nullptr) << line;
        // Right of the case label, inside the drawing.
        EXPECT_GE(op->Points[0].X, 80 + 12) << line;
        EXPECT_LE(op->Points[0].X + op->TextWidth, 880 - 12) << line;
        bottom = std::max(bottom, op->Points[0].Y + op->TextHeight);
    }
    // Every coil and its texts stand below them.
    for (const TClickRect &r : s.SupplyRects)
        EXPECT_GT(r.Y1, bottom);
    for (const TClickRect &r : s.ExhaustRects)
        EXPECT_GT(r.Y1, bottom);
    // The other views say nothing of it.
    in.DRWMODE = 1;
    in.Reason = CASEREASON(*m, 1);
    EXPECT_EQ(FindText(LayoutSchematic(*m, in, Metrics()), "no results"), nullptr);
}

TEST(SchematicGeometry, SupplyTotalAndMediumTextColours)
{
    auto m = Model(2, 1);
    Calculated(*m, true, 1, 1.2);
    Calculated(*m, true, 2, 0.35);
    Calculated(*m, false, 1, 9.0);  // exhaust flows are not added
    for (int mode = 1; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        const TSchematic s = LayoutSchematic(*m, Input(mode), Metrics());
        const TDrawOp *total = FindText(s, "1550 l/h");
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->Points[0], (TDrawPoint{440 - 24, 346 + 6}));
        EXPECT_NE(FindText(s, "1200 l/h"), nullptr);
        EXPECT_NE(FindText(s, "350 l/h"), nullptr);
        // Each in the colour of its pipe: the supply inlet and the exhaust
        // outlet of the upper circle, the exhaust inlet of the lower one;
        // the supply outlet in the window's own colour.
        const std::string in = std::to_string(1 + mode) + " °C";
        const std::string outText = std::to_string(3 + mode) + " °C";
        int checked = 0;
        for (const TDrawOp *t : Texts(s)) {
            const bool supply = t->Points[0].X < 440;
            if (t->Text == in) {
                EXPECT_EQ(t->TextColour,
                          Style(mode, supply ? TSchematicPart::UpperPipe : TSchematicPart::LowerPipe).Pen);
                ++checked;
            }
            if (t->Text == outText) {
                EXPECT_EQ(t->TextColour,
                          Style(mode, supply ? TSchematicPart::WindowSupplyReturnText : TSchematicPart::UpperPipe).Pen);
                ++checked;
            }
        }
        EXPECT_EQ(checked, 6);  // two supply coils and one exhaust coil
    }
}

TEST(SchematicGeometry, FeedSymbolAndItsTexts)
{
    auto m = Model(1, 0);
    Calculated(*m, true, 1);
    m->ZLEGARR[1].USEADDPWR = 1;
    m->EPZLEGARR[1].ADDPWRON = 55.04;
    m->EPZLEGARR[1].ADDPWROFF = 45;
    m->SEPZLEGARR[1].SADDPWRON = 6;
    m->SEPZLEGARR[1].SADDPWROFF = 12.25;
    for (int mode = 1; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        const TSchematic s = LayoutSchematic(*m, Input(mode), Metrics());
        int diamonds = 0;
        for (const TDrawOp &op : s.Ops)
            if (op.kind == TDrawOp::Kind::Polygon && op.Points.size() == 5)
                ++diamonds;
        EXPECT_EQ(diamonds, 1);
        const TDrawOp *on = FindText(s, mode == 2 ? "55°C" : "6°C");
        const TDrawOp *off = FindText(s, mode == 2 ? "45°C" : "12.3°C");
        if (mode == 2 || mode == 4) {
            ASSERT_NE(on, nullptr);
            ASSERT_NE(off, nullptr);
            // Right-aligned a letter's room (6) left of the stub (3 wide) on the symbol's centre line.
            const int xc = 363 - 8;  // trunc(366 - 0.3 S) - S
            EXPECT_EQ(on->Points[0].X + on->TextWidth + 6 + 1, xc);
            EXPECT_EQ(off->Points[0].X + off->TextWidth + 6 + 1, xc);
            EXPECT_EQ(on->Brush.Style, TBrushStyle::Clear);
        } else {
            EXPECT_EQ(FindText(s, "55°C"), nullptr);
            EXPECT_EQ(FindText(s, "6°C"), nullptr);
        }
        // The coil's later texts are written without background.
        EXPECT_EQ(FindText(s, "1200 l/h")->Brush.Style, TBrushStyle::Clear);
        EXPECT_EQ(FindText(s, "air out")->Brush.Style, TBrushStyle::Solid);
    }
    // Without a feed flag the gap holds a plain piece of the flow line.
    m->ZLEGARR[1].USEADDPWR = 2;
    const TSchematic plain = LayoutSchematic(*m, Input(2), Metrics());
    EXPECT_EQ(FindText(plain, "55°C"), nullptr);
    EXPECT_EQ(FindText(plain, "1200 l/h")->Brush.Style, TBrushStyle::Solid);
}

// A feed case without results draws its feed symbol and no temperature of
// its own: neither a return temperature the failed case derived nor the
// zeros of a case not calculated ("0°C / 0°C"); it says that it has no
// results when another case has some.
TEST(SchematicGeometry, AFeedCaseWithoutResultsDrawsNoFeedTemperature)
{
    for (const bool calculatedElsewhere : {false, true}) {
        auto m = Model(1, 1);
        m->ZLEGARR[1].USEADDPWR = m->ZLEGARR[1].SUSEADDPWR = 1;
        m->EPZLEGARR[1].ADDPWRON = 55;
        m->EPZLEGARR[1].ADDPWROFF = 45;
        m->SEPZLEGARR[1].SADDPWRON = 6;
        m->SEPZLEGARR[1].SADDPWROFF = 12.3;  // derived by the failed case
        if (calculatedElsewhere)
            m->ZLEGARR[1].TAUSCHER1 = "KV 1";
        for (const int mode : {2, 4}) {
            SCOPED_TRACE(std::to_string(mode) + (calculatedElsewhere ? " winter calculated" : ""));
            TSchematicInput in = Input(mode);
            in.NoResults = "no results";
            const TSchematic s = LayoutSchematic(*m, in, Metrics());
            int diamonds = 0;
            for (const TDrawOp &op : s.Ops)
                diamonds += op.kind == TDrawOp::Kind::Polygon && op.Points.size() == 5 ? 1 : 0;
            EXPECT_EQ(diamonds, 1);
            for (const TDrawOp *t : Texts(s))
                EXPECT_TRUE(t->Text.find("°C") == std::string::npos || t->Text.rfind("air in", 0) == 0) << t->Text;
            EXPECT_EQ(FindText(s, "no results") != nullptr, calculatedElsewhere);
        }
    }
}

TEST(SchematicGeometry, ColdFeedHighlight)
{
    struct Row {
        double saddpwr, lastOutlet;
        bool highlighted;
    };
    const Row rows[] = {{0, 18.5, true}, {0, 18.2, false}, {0.5, 18.5, false}, {-1, 30, true}};
    for (const Row &r : rows) {
        SCOPED_TRACE(::testing::Message() << r.saddpwr << " kW, outlet " << r.lastOutlet);
        auto m = Model(1, 1);
        Calculated(*m, true, 1);
        Calculated(*m, false, 1);
        TEingabeDaten &d = m->SEPZLEGARR[1];
        d.SADDPWR = r.saddpwr;
        d.STRGTTEMP = 18;
        d.NUMSPLITROW = 2;  // the mode's own count picks the last section
        d.AIRTOFF2 = r.lastOutlet;
        m->SEPALEGARR[1] = d;
        for (int mode : {3, 4}) {
            const TSchematic s = LayoutSchematic(*m, Input(mode), Metrics());
            int yellow = 0;
            for (const TDrawOp &op : s.Ops)
                if (op.Brush.Colour == Style(mode, TSchematicPart::OutletHighlight).Fill &&
                    op.Brush.Style == TBrushStyle::Solid)
                    ++yellow;
            // Filled box plus the text on it; the exhaust side never.
            EXPECT_EQ(yellow, mode == 4 && r.highlighted ? 2 : 0);
        }
    }
}

TEST(SchematicGeometry, OutOfRangeSectionCountsAndManyCoilsStaySelectable)
{
    for (const int rows : {0, -2, 7}) {
        SCOPED_TRACE(rows);
        auto m = Model(1, 1);
        Calculated(*m, true, 1);
        Calculated(*m, false, 1);
        m->ZLEGARR[1].NUMSPLITROW = rows;
        m->ALEGARR[1].NUMSPLITROW = rows;
        m->SEPZLEGARR[1].NUMSPLITROW = rows;
        m->SEPZLEGARR[1].STRGTTEMP = 0;
        const int sections = rows < 1 ? 1 : 3;
        for (int mode = 1; mode <= 5; ++mode) {
            const TSchematic s = LayoutSchematic(*m, Input(mode), Metrics());
            EXPECT_EQ(SupplyFinBlocks(s).size(), static_cast<std::size_t>(sections));
            EXPECT_EQ(s.SupplyRects[0].X2 - s.SupplyRects[0].X1, 125 + (sections - 1) * 16);
            // The exhaust outlet text, wider than the coil, widens the area to the left.
            EXPECT_EQ(s.ExhaustRects[0].X2 - s.ExhaustBodies[0].X1, 125 + (sections - 1) * 16);
            // Both sides have their return and flow lines.
            int lines = 0;
            for (const TDrawOp &op : s.Ops)
                if (op.kind == TDrawOp::Kind::Polyline && op.Points.size() == 4 &&
                    (op.Points[3].X == 420 || op.Points[3].X == 438))
                    ++lines;
            EXPECT_EQ(lines, 4);
            // The exhaust outlet text sits below the front section; being
            // wider than it, it comes within a letter of the medium texts left
            // of the section and goes just below them.
            const TDrawOp *flow = nullptr, *outlet = nullptr;
            for (const TDrawOp *t : Texts(s)) {
                if (t->Points[0].X > 440 && t->Text.rfind("air out", 0) == 0)
                    outlet = t;
                if (t->Points[0].X > 440 && t->Text.find(" l/h") != std::string::npos)
                    flow = t;
            }
            ASSERT_TRUE(outlet && flow);
            EXPECT_GT(outlet->Points[0].Y, s.ExhaustBodies[0].Y2);
            EXPECT_GE(outlet->Points[0].Y, flow->Points[0].Y + 12);
            EXPECT_LT(outlet->Points[0].Y, flow->Points[0].Y + 24);
        }
    }

    auto m = Model(32, 32);
    for (int n = 1; n <= 32; ++n) {
        Calculated(*m, true, n);
        Calculated(*m, false, n);
        m->ZLEGARR[n].NUMSPLITROW = 1 + n % 3;
        m->ALEGARR[n].NUMSPLITROW = 1 + n % 3;
        m->ZLEGARR[n].DRYCOOLPOS = n % 3;
    }
    for (int mode = 1; mode <= 5; ++mode) {
        const TSchematic s = LayoutSchematic(*m, Input(mode), Metrics(13));
        ASSERT_EQ(s.SupplyRects.size(), 32u);
        ASSERT_EQ(s.ExhaustRects.size(), 32u);
        for (const auto *rects : {&s.SupplyRects, &s.ExhaustRects})
            for (const TClickRect &r : *rects) {
                EXPECT_GT(r.X2, r.X1);
                EXPECT_GT(r.Y2, r.Y1);
            }
        // Each coil lies below the one before it.
        for (int n = 1; n < 32; ++n)
            EXPECT_GT(s.SupplyRects[n].Y1, s.SupplyRects[n - 1].Y1);
    }
}

// Many coils at small sizes: the coils keep a readable size and the drawing
// grows taller; every text stays clear of every other and of the edges and
// the case label's strip; no two click areas meet, and a press on a coil's
// body selects that coil.
TEST(SchematicGeometry, CrowdedSidesStayReadableAndSelectable)
{
    struct Row {
        int supply, exhaust, W, H;
    };
    const Row rows[] = {{32, 32, 880, 692}, {32, 32, 640, 420}, {14, 3, 640, 300}, {6, 6, 880, 692},
                        {5, 1, 640, 420},   {1, 32, 700, 500},  {2, 2, 640, 300}};
    for (const Row &r : rows) {
        SCOPED_TRACE(::testing::Message() << r.supply << "+" << r.exhaust << " at " << r.W << "x" << r.H);
        auto m = Model(r.supply, r.exhaust);
        for (int n = 1; n <= 32; ++n) {
            Calculated(*m, true, n);
            Calculated(*m, false, n);
            m->ZLEGARR[n].NUMSPLITROW = 1 + n % 3;
            m->ALEGARR[n].NUMSPLITROW = 1 + (n + 1) % 3;
            m->ZLEGARR[n].DRYCOOLPOS = n % 3;
            m->ZLEGARR[n].USEADDPWR = n % 2;
            m->ZLEGARR[n].TAUSCHER2 = n % 3 > 0 ? "KV 2" : "";
            m->ZLEGARR[n].COILNAME = "ZL" + std::to_string(n);
        }
        for (int mode = 1; mode <= 5; ++mode) {
            SCOPED_TRACE(mode);
            TSchematicInput in = Input(mode);
            in.W = r.W;
            in.H = r.H;
            in.LuftEin = "Luft Ein";
            in.TopReserve = 20;
            const TSchematic s = LayoutSchematic(*m, in, Metrics(13));
            EXPECT_GE(s.Height, r.H);
            const auto texts = Texts(s);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const TDrawOp &a = *texts[i];
                const int ax = a.Points[0].X, ay = a.Points[0].Y;
                EXPECT_TRUE(ax >= 0 && ay >= 0 && ax + a.TextWidth <= r.W && ay + a.TextHeight <= s.Height)
                    << a.Text << " at " << ax << "," << ay;
                if (a.Text.rfind("ZL", 0) == 0) {
                    EXPECT_GE(ay, in.TopReserve) << a.Text;
                }
                for (std::size_t j = 0; j < i; ++j) {
                    const TDrawOp &b = *texts[j];
                    const int bx = b.Points[0].X, by = b.Points[0].Y;
                    const bool apart = ax + a.TextWidth <= bx || bx + b.TextWidth <= ax ||
                                       ay + a.TextHeight <= by || by + b.TextHeight <= ay;
                    EXPECT_TRUE(apart) << a.Text << " at " << ax << "," << ay << " covers " << b.Text << " at "
                                       << bx << "," << by;
                }
            }
            std::vector<TClickRect> all = s.SupplyRects;
            all.insert(all.end(), s.ExhaustRects.begin(), s.ExhaustRects.end());
            for (std::size_t i = 0; i < all.size(); ++i)
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_TRUE(all[i].X2 < all[j].X1 || all[j].X2 < all[i].X1 || all[i].Y2 < all[j].Y1 ||
                                all[j].Y2 < all[i].Y1)
                        << "areas " << i << " and " << j << " meet";
            StoreClickRects(*m, s);
            for (const bool supply : {true, false}) {
                const auto &bodies = supply ? s.SupplyBodies : s.ExhaustBodies;
                for (std::size_t i = 0; i < bodies.size(); ++i) {
                    const TClickRect &b = bodies[i];
                    EXPECT_EQ(HitTestCoil(*m, (b.X1 + b.X2) / 2, (b.Y1 + b.Y2) / 2),
                              (TCoilHit{supply ? "ZL" : "AL", static_cast<int32_t>(i + 1)}));
                }
            }
        }
    }
    // 32 coils on 420 pixels need a taller drawing; a few coils keep the area's.
    auto m = Model(32, 2);
    TSchematicInput in = Input();
    in.H = 420;
    const TSchematic crowded = LayoutSchematic(*m, in, Metrics(13));
    EXPECT_TRUE(crowded.SupplySizes.Readable);
    EXPECT_EQ(crowded.SupplySizes.WTHOCH, 32);
    EXPECT_GT(crowded.Height, 32 * 3 * 13);
    m->NUMCOILSZL = 2;
    EXPECT_EQ(LayoutSchematic(*m, in, Metrics(13)).Height, 420);
}

TEST(SchematicGeometry, ClickRectsStoredAndHitTested)
{
    auto m = Model(2, 1);
    m->ZLEGARR[3].DRWX1 = 7;  // beyond the count: kept
    m->ZLEGARR[1].NUMSPLITROW = 3;
    const TSchematic s = LayoutSchematic(*m, Input(), Metrics());
    StoreClickRects(*m, s);
    const TClickRect a = s.SupplyRects[0];
    const TClickRect body = s.SupplyBodies[0];
    EXPECT_EQ(m->ZLEGARR[1].DRWX1, a.X1);
    EXPECT_EQ(m->ZLEGARR[1].DRWX2, a.X2);
    EXPECT_EQ(m->ZLEGARR[1].DRWY1, a.Y1);
    EXPECT_EQ(m->ZLEGARR[1].DRWY2, a.Y2);
    EXPECT_EQ(m->ZLEGARR[3].DRWX1, 7);
    const TClickRect e = s.ExhaustRects[0];

    struct Row {
        int x, y;
        std::optional<TCoilHit> hit;
    };
    const Row rows[] = {
        {a.X1, a.Y1, TCoilHit{"ZL", 1}},            // edges belong to the rectangle
        {a.X2, a.Y2, TCoilHit{"ZL", 1}},
        {a.X2 + 1, a.Y1, std::nullopt},
        {a.X2 - 2, a.Y1 - 1, std::nullopt},          // above the name
        {body.X2 - 2, body.Y1 + 1, TCoilHit{"ZL", 1}},  // on the raised back sections
        {a.X1 + 1, a.Y1 + 1, TCoilHit{"ZL", 1}},     // on the name
        {a.X1 + 1, a.Y2 - 2, TCoilHit{"ZL", 1}},     // on the outlet text below the coil
        {s.SupplyRects[1].X1, s.SupplyRects[1].Y1, TCoilHit{"ZL", 2}},
        {e.X1, e.Y1, TCoilHit{"AL", 1}},
        {440, 10, std::nullopt},
    };
    for (const Row &r : rows)
        EXPECT_EQ(HitTestCoil(*m, r.x, r.y), r.hit) << r.x << "," << r.y;

    // Overlapping rectangles: the exhaust coil wins.
    m->ALEGARR[1].DRWX1 = a.X1;
    m->ALEGARR[1].DRWX2 = a.X2;
    m->ALEGARR[1].DRWY1 = a.Y1;
    m->ALEGARR[1].DRWY2 = a.Y2;
    EXPECT_EQ(HitTestCoil(*m, a.X1, a.Y1), (TCoilHit{"AL", 1}));
    // Coils beyond the count are never hit.
    m->NUMCOILSAL = 0;
    m->NUMCOILSZL = 0;
    EXPECT_EQ(HitTestCoil(*m, a.X1, a.Y1), std::nullopt);
}

TEST(SchematicGeometry, CallerModeNames)
{
    auto m = Model(1, 0);
    m->ZLEGARR[1].COILNAME = "AHU1? north, @ZL";
    TSchematicInput in = Input();
    EXPECT_NE(FindText(LayoutSchematic(*m, in, Metrics()), "AHU1? north, @ZL"), nullptr);
    in.VyrCALL = true;
    const TSchematic s = LayoutSchematic(*m, in, Metrics());
    EXPECT_NE(FindText(s, "AHU1, north"), nullptr);
    EXPECT_EQ(FindText(s, "AHU1, north, @ZL"), nullptr);
}

}  // namespace
}  // namespace tw
