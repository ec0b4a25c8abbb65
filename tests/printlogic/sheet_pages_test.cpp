// The sheet page routines drawn on a recording canvas: heading sources,
// vertical rhythm, faces and the continuation of a sheet that runs long.
#include <gtest/gtest.h>

#include "print/logic/canvas_recording.h"
#include "print/logic/coil_sketch.h"
#include "print/logic/sheet_pages.h"
#include "print_fixture.h"

namespace tw {
namespace {

// Gives each section its own designation (T, T2, T3) and leaves those beyond the count empty. A
// printed designation therefore tells both which record it came from and which section.
TEingabeDaten Record(int sections, const std::string &name, const std::string &designation)
{
    TEingabeDaten r;
    r.COILNAME = name;
    r.NUMSPLITROW = sections;
    r.TAUSCHER1 = designation;
    r.TAUSCHER2 = sections >= 2 ? designation + "2" : "";
    r.TAUSCHER3 = sections >= 3 ? designation + "3" : "";
    r.AIRVOLUME = 3600;
    r.FHEIGHT = r.FLENGTH = 1000;
    r.QMEDIUM = 1;
    r.MINQMEDIUM = 2;
    return r;
}

struct SheetPageTest : ::testing::Test, TPrintFixture {
    // Describes a print job of one page. Tests that need a longer sheet raise MAXSEITE themselves,
    // because the page total in the foot is taken from the call and not counted while drawing.
    TPageCall Call(TPrintRoutine routine, int32_t modus = 0, int32_t coil = 1, const char *side = "ZL")
    {
        TPageCall c;
        c.Routine = routine;
        c.MODUS = modus;
        c.ACCOILS = coil;
        c.ZLAL = side;
        c.ACSEITE = 1;
        c.MAXSEITE = 1;
        return c;
    }
    static std::optional<TCanvasOp> Find(const TRecordingCanvas &c, const std::string &text)
    {
        return c.FindText(text);
    }
    static int32_t Y(const TRecordingCanvas &c, const std::string &text)
    {
        const auto op = c.FindText(text);
        EXPECT_TRUE(op) << text;
        return op ? op->Points[0].Y : -1;
    }
};

// Prints the sheet twice, with and without a drying position in the record, and expects the same
// coordinates both times: an extra line anywhere would push down all that follows.
TEST_F(SheetPageTest, SupplyOnlyRowsFollowTheirFixedRhythm)
{
    Model.NUMCOILSZL = Model.NUMCOILSAL = 1;
    for (int32_t pos : {0, 1}) {
        TEingabeDaten r = Record(3, "S", "ST");
        r.DRYCOOLPOS = pos;  // never a drying line on this sheet
        Model.SEPZLEGARRZLONLY[1] = r;
        // The page is tall enough to take every row at the enlarged font height, so no page break
        // disturbs the measured distances.
        TRecordingCanvas c(1000, 10000);
        for (TFakeFontMetrics *m : {&c.Metrics.Regular10, &c.Metrics.Bold10})
            m->Height = 100;
        TPageCall call = Call(TPrintRoutine::SingleZlOnly);
        call.MITMINMEDIA = true;  // not an option of this sheet
        DOPRINTSINGLEZLONLY(c, Src, call);

        // A font height of 100 gives this sheet a pitch of 105, and a gap of 1.3 pitches is 136
        // after cutting. From 1137 to 1588 there are three plain steps and one gap, 315 + 136 =
        // 451. The other distances split up the same way, for example 871 = 7 * 105 + 136.
        EXPECT_EQ(Y(c, "nominal volume flow"), 1137);
        EXPECT_EQ(Y(c, "air data entering coil"), 1588);
        EXPECT_EQ(Y(c, "medium data"), 3225);
        EXPECT_EQ(Y(c, "cooling power supplied by plate heat exchanger"), 4096);
        EXPECT_EQ(Y(c, "technical data"), 4652);
        EXPECT_EQ(Y(c, "frame top/bottom (O/U)"), 6017);
        std::optional<TCanvasOp> firstLine;
        for (const TCanvasOp &op : c.Ops)
            if (op.Kind == TCanvasOpKind::Polyline && !firstLine)
                firstLine = op;
        ASSERT_TRUE(firstLine);
        // The first polyline belongs to the coil sketch, which starts one gap below the last row:
        // 6017 + 136 = 6153.
        EXPECT_EQ(firstLine->Points[0].Y, 6153);
        EXPECT_EQ(c.Pages(), 1);
        // The canvas is left in the regular 8 point face because the foot is the last thing drawn.
        EXPECT_EQ(c.Font.Size, 8);
        EXPECT_FALSE(c.Font.Bold);
        EXPECT_FALSE(Find(c, "minimum flow"));
    }
}

TEST_F(SheetPageTest, SupplyOnlyHeadingFromItsRecordPricesFromTheMaster)
{
    // Master and case record carry different names and designations, so each text found on the
    // sheet points to one source.
    Model.NUMCOILSZL = Model.NUMCOILSAL = 2;
    TEingabeDaten &master = Model.ZLEGARR[2];
    master = Record(1, "M", "MT");
    master.PREIS1 = 99.5;
    master.PREIS2 = 234.49;
    master.PREIS3 = -1;
    Model.EPZLEGARRZLONLY[2] = Record(1, "S", "ST");
    for (bool prices : {true, false}) {
        TRecordingCanvas c;
        TPageCall call = Call(TPrintRoutine::SingleZlOnlyWinter, 0, 2);
        call.MITPREIS = prices;
        DOPRINTSINGLEZLONLYWINTER(c, Src, call);
        EXPECT_TRUE(Find(c, "data of heating coil with additional heating power, disengaged exhaust"));
        EXPECT_TRUE(Find(c, "S"));
        EXPECT_FALSE(Find(c, "M"));
        EXPECT_NE(LeftMarginText(c).find("supply coil (one single coil)"), std::string::npos);
        EXPECT_TRUE(Find(c, "[1] ST"));
        EXPECT_TRUE(Find(c, "[2] "));
        // 99.5 is rounded up to 100 and 234.49 down to 234, while the -1 in PREIS3 stands for no
        // price and prints nothing.
        EXPECT_EQ(Find(c, "100 €").has_value(), prices);
        EXPECT_EQ(Find(c, "234 €").has_value(), prices);
        if (prices) {
            // The case has only one section, so line [2] has no designation. The master's second
            // price still belongs on that line, because prices follow their position and not the
            // section count.
            EXPECT_EQ(Y(c, "234 €"), Y(c, "[2] "));
        }
        EXPECT_TRUE(Find(c, "[3] "));
    }
}

// The heading names the printed case's own designations (its feed variant's
// on a sheet with both) and the master's prices: a case is printed only with
// results, whatever the master records hold.
TEST_F(SheetPageTest, PerCoilHeadingFromTheCasePricesFromTheMaster)
{
    // Three records compete for this heading: the master, the summer case and its feed variant.
    // Their names, designations and section counts differ, so "3 coils in series" together with FT
    // can come only from the feed record, and 235 € only from the master's 234.5.
    Model.NUMCOILSZL = Model.NUMCOILSAL = 2;
    Model.ALEGARR[2] = Record(1, "master AL", "MT");
    Model.ALEGARR[2].PREIS1 = 234.5;
    Model.SALEGARR[2] = Record(3, "summer AL", "ST");
    Model.SEPALEGARR[2] = Record(3, "feed AL", "FT");
    TRecordingCanvas c;
    TPageCall call = Call(TPrintRoutine::Single, 4, 2, "AL");
    call.MITPREIS = true;
    DOPRINTSINGLE(c, Src, call);
    EXPECT_TRUE(Find(c, "data of exhaust coil with and without additional cooling power on summer conditions"));
    EXPECT_TRUE(Find(c, "master AL"));
    EXPECT_NE(LeftMarginText(c).find("exhaust coil (3 coils in series)"), std::string::npos);
    EXPECT_TRUE(Find(c, "[1] FT"));
    EXPECT_TRUE(Find(c, "235 €"));
    EXPECT_FALSE(Find(c, "[1] MT"));
    EXPECT_FALSE(Find(c, "[1] ST"));
    // Both groups carry titles and heads in the feed cases.
    EXPECT_TRUE(Find(c, "exhaust"));
    EXPECT_TRUE(Find(c, "exhaust with add. cooling power"));
    // Each group with heads prints "tot" once, so two of them mean that both the left and the
    // right group have their column heads.
    int heads = 0;
    for (const TCanvasOp &op : c.Texts())
        heads += op.Text == "tot";
    EXPECT_EQ(heads, 2);
}

TEST_F(SheetPageTest, OneToOneTitleHeadingsAndGroups)
{
    Model.NUMCOILSZL = Model.NUMCOILSAL = 1;
    Model.ZLEGARR[1] = Record(2, "Z", "ZT");
    Model.ALEGARR[1] = Record(2, "A", "AT");
    // The drying case divided the supply coil at its drying cooler.
    TEingabeDaten &dry = Model.SDRYZLEGARR[1] = Record(2, "Z", "ZT");
    // dry refers to the record inside the model, so these writes reach the printed sheet. Position
    // 1 means behind the first section and is printed as "in front of HRS coil 2"; the air values
    // are set equal to what enters that second section.
    dry.DRYCOOLPOS = 1;
    dry.DRYCOOLTEMP = dry.AIRTON2 = 12.5;
    dry.DRYCOOLHUMID = dry.AIRFON2 = 95;
    Model.SDRYALEGARR[1] = Record(2, "A", "AT");
    TRecordingCanvas c(1000, 3000);
    DOPRINTDATA11(c, Src, Call(TPrintRoutine::Data11, 6));
    EXPECT_TRUE(Find(c, "HRS system 2 air streams, summer data with drying"));
    EXPECT_NE(LeftMarginText(c).find("supply coil (2 coils in series)"), std::string::npos);
    EXPECT_NE(LeftMarginText(c).find("exhaust coil (2 coils in series)"), std::string::npos);
    EXPECT_TRUE(Find(c, "[2] AT2"));
    EXPECT_FALSE(Find(c, "Z"));  // no coil name line
    const auto line = Find(c, "drying cooler in front of HRS coil 2, air leaving 12.5 °C / 95 % rh");
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->Font.Bold && line->Font.Italic);
    // The next row's label is upright again.
    const auto texts = c.Texts();
    // Looks at each text together with the one drawn after it, to catch an italic face that stays
    // switched on after the drying line.
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
        if (texts[i].Text == line->Text) {
            EXPECT_FALSE(texts[i + 1].Font.Italic);
        }
}

TEST_F(SheetPageTest, OneToOneSheetNamesTheClassWithItsBasisBesideTheSketch)
{
    // A full winter sheet (three sections each side and a pressure-drop note):
    // the class and what it is computed from stand in the free room left of
    // the coil sketch, and the sheet keeps its one page.
    Model.NUMCOILSZL = Model.NUMCOILSAL = 1;
    Model.ZLEGARR[1] = Record(3, "Z", "ZT");
    Model.ALEGARR[1] = Record(3, "A", "AT");
    // A pressure drop of 200 against a limit of 50 brings the note onto the sheet and makes it as
    // long as this case gets.
    Model.ZLEGARR[1].MEDKPA1 = 200;
    Model.ZLEGARR[1].DPMAXMEDVOR = 50;
    Src.Window.WWinter = "55 %";
    Src.Window.WEN308 = Src.Window.WErP = "64,5 %";
    Src.Window.LbHClass = "H4";
    // The first two figures are in watts and the third is already in kilowatts: 1349 prints as 1,3
    // kW, 1952 as 2 kW and 49.66 as 49,7 kW.
    Model.HCLASSBASIS = {"H4", 1349.0, 1952.0, 49.66, 60.4};
    TRecordingCanvas c(1000, 3000);
    DOPRINTDATA11(c, Src, Call(TPrintRoutine::Data11, 1));
    EXPECT_EQ(c.Pages(), 1);
    std::string beside;
    // Starts at the page width, so any line found lowers it; the result is the leftmost start of
    // the class text.
    int32_t left = 1000;
    for (const TCanvasOp &op : c.Texts())
        if (op.Font.Italic && op.Points[0].Y > Y(c, "frame top/bottom (O/U)")) {
            // Only italic texts below the last frame row are joined, which keeps italic notes
            // higher up on the sheet out of the comparison.
            beside += (beside.empty() ? "" : " ") + op.Text;
            left = std::min(left, op.Points[0].X);
        }
    EXPECT_EQ(beside, "class EN 13053:2019 H4 from: pump 1,3 kW, fans 2 kW, heat recovered 49,7 kW, reduced "
                      "efficiency 60,4 %");
    EXPECT_EQ(left, 100);
    for (const TCanvasOp &op : c.Texts()) {
        if (op.Font.Italic && op.Points[0].Y > Y(c, "frame top/bottom (O/U)")) {
            EXPECT_LT(op.Points[0].X + c.TextWidth(op.Text), CoilSketchLeft(c, 1000)) << op.Text;
        }
    }
    // A class read from a file has no basis: the class alone. The drying
    // sheet has no heat-recovery block and no class.
    Model.HCLASSBASIS = {};
    TRecordingCanvas alone(1000, 3000);
    DOPRINTDATA11(alone, Src, Call(TPrintRoutine::Data11, 1));
    EXPECT_TRUE(Find(alone, "class EN 13053:2019 H4"));
    // The drying case gets the same records, so the class is missing because of the case and not
    // because there was nothing to print.
    Model.SDRYZLEGARR[1] = Model.ZLEGARR[1];
    Model.SDRYALEGARR[1] = Model.ALEGARR[1];
    TRecordingCanvas drying(1000, 3000);
    DOPRINTDATA11(drying, Src, Call(TPrintRoutine::Data11, 6));
    EXPECT_FALSE(Find(drying, "class EN 13053:2019 H4"));
}

TEST_F(SheetPageTest, ASheetThatRunsLongContinuesOnACountedPage)
{
    Model.NUMCOILSZL = Model.NUMCOILSAL = 1;
    Model.SZLEGARR[1] = Record(3, "C", "T");
    Model.SEPZLEGARR[1] = Record(3, "C", "T");
    Model.ZLEGARR[1] = Record(3, "C", "T");
    Model.SEPZLEGARRZLONLY[1] = Record(3, "C", "T");
    const TPageRoutines routines = ProgramPageRoutines();
    // Pages on which the sketch no longer fits above the foot.
    for (auto [call, height] : {std::pair{Call(TPrintRoutine::Single, 4, 1, "ZL"), 1400},
                                std::pair{Call(TPrintRoutine::SingleZlOnly), 1300}}) {
        // Printing takes two passes through the same routine. The first runs on a measuring canvas
        // to learn the number of pages, and the second draws with that number in MAXSEITE so that
        // the feet can say "of 2". Both passes need the same metrics and options, or the count
        // would not match the drawing.
        const TPageRoutine &routine = routines.For(call.Routine);
        call.MITMINMEDIA = true;
        TRecordingCanvas metrics(1000, height);
        TMeasuringCanvas measure(metrics);
        routine(measure, Src, call);
        ASSERT_EQ(measure.Pages, 2);

        call.MAXSEITE = 2;
        TRecordingCanvas c(1000, height);
        routine(c, Src, call);
        EXPECT_EQ(c.Pages(), 2);
        // The foot starts 24 above the lower edge, at 1376 on the page of 1400 and at 1276 on the
        // page of 1300. Rows and sketch lines must stay strictly above it on both pages.
        const int32_t footTop = height - 16 * 3 / 2;
        for (const TCanvasOp &op : c.Ops) {
            if (op.Font.Size == 8)
                continue;  // the foot itself
            for (const TPoint &p : op.Points)
                EXPECT_LT(p.Y, footTop) << op.Text;
        }
        const auto second = Find(c, "page 2 of 2");
        ASSERT_TRUE(second);
        EXPECT_EQ(second->Page, 2);
        EXPECT_TRUE(Find(c, "page 1 of 2"));
    }
}

// A call with a case or coil out of range must return before the first drawing step, so not even a
// heading or a foot is recorded. With one coil in the model, coil 2 is already refused.
TEST_F(SheetPageTest, RefusedCallsDrawNothing)
{
    Model.NUMCOILSZL = Model.NUMCOILSAL = 1;
    for (const auto &[routine, modus, coil] :
         {std::tuple{TPrintRoutine::Single, 7, 1}, {TPrintRoutine::Single, 1, 33}, {TPrintRoutine::Data11, 0, 1},
          {TPrintRoutine::SingleZlOnly, 0, 2}}) {
        TRecordingCanvas c;
        const TPageCall call = Call(routine, modus, coil);
        ProgramPageRoutines().For(routine)(c, Src, call);
        EXPECT_TRUE(c.Ops.empty()) << modus << " " << coil;
    }
}

}  // namespace
}  // namespace tw
