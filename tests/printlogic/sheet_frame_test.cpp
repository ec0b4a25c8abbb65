/*
 * Draws sheet headings, rows and feet on a canvas that records each text with its position, font
 * and page, then looks the texts up and compares exact coordinates. A frame is built over a canvas
 * and the fixture's Src, and Heading runs before Row or Foot because the sheet kind that decides
 * the line pitch arrives with it and YPOS starts below it. The expected numbers rest on fake font
 * metrics: 10 units for a regular character, a pitch of 19, and fractions of a pitch cut off.
 * SectionCells is tested apart from the frame, since it only turns values into texts.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "print/logic/canvas_recording.h"
#include "text/placeholders.h"
#include "print/logic/sheet_frame.h"
#include "print_fixture.h"

namespace tw {
namespace {

// Baseline heading that the tests copy and alter. A part holds, in order, the supply side flag,
// the section count, three designations and three prices. The blanks around X are deliberate: the
// heading has to print "[1] X", so designations are trimmed before they are placed.
TSheetHeading PerCoilHeading()
{
    TSheetHeading h;
    h.Kind = TSheetKind::PerCoil;
    h.Title = "TITLE";
    h.COILNAME = "C7";
    h.Parts.push_back({true, 1, {"  X  ", "", ""}, {0, 0, 0}});
    h.RightTitle = "supply";
    return h;
}

// A new fixture is made for each test, so Canvas and Src start afresh there. Inside one test they
// keep their state, which is why the loops below either clear Ops or draw on a canvas of their
// own.
struct FrameTest : ::testing::Test, TPrintFixture {
    TRecordingCanvas Canvas;

    // A missing text is recorded as a failure and yields (-1, -1), a point none of the
    // expectations uses, so the test runs on and reports its other positions too instead of
    // dereferencing an empty optional.
    TPoint At(const std::string &text) const
    {
        const auto op = Canvas.FindText(text);
        EXPECT_TRUE(op.has_value()) << text;
        return op ? op->Points[0] : TPoint{-1, -1};
    }
};

TEST_F(FrameTest, LinePitchFollowsSheetCaseAndMinimumFlowOption)
{
    struct Case {
        TSheetKind kind;
        int32_t modus;
        bool minMedia;
        int32_t pitch;
    } cases[] = {
        {TSheetKind::PerCoil, 1, false, 103}, {TSheetKind::PerCoil, 4, true, 105},
        {TSheetKind::OneToOne, 2, false, 102}, {TSheetKind::OneToOne, 2, true, 101},
        {TSheetKind::OneToOne, 3, false, 105}, {TSheetKind::OneToOne, 1, true, 103},
        {TSheetKind::SupplyOnly, 0, true, 105},
    };
    for (const Case &k : cases) {
        TRecordingCanvas c;
        // With a height of 100 the pitch reads as a percentage: 103 stands for a factor of 1.03.
        // In the one-to-one case 2 the minimum flow option tightens it from 102 to 101, while the
        // supply-only sheet keeps 105 with the option set. The usual small font would hide such
        // differences, because the pitch is a whole number.
        c.Metrics.Bold10.Height = 100;
        TSheetHeading h = PerCoilHeading();
        h.Kind = k.kind;
        h.MODUS = k.modus;
        h.MITMINMEDIA = k.minMedia;
        TSheetFrame f(c, Src, 1, 1);
        f.Heading(h);
        EXPECT_EQ(f.HZEILE, k.pitch) << static_cast<int>(k.kind) << " " << k.modus;
    }
}

TEST_F(FrameTest, ColumnGridMeasuresTotalsBoldAndSectionsRegular)
{
    TSheetFrame f(Canvas, Src, 1, 1);
    f.Heading(PerCoilHeading());
    EXPECT_EQ(f.SPALTE0, 300);
    // Both groups have the same inner spacing, 80 between sections and 120 on to the total. The
    // right group is the left one moved by 325: 345 becomes 670 and 625 becomes 950. These are
    // right edges, so a text starts at the edge less its own width.
    EXPECT_EQ((std::array{f.SPALTE11, f.SPALTE12, f.SPALTE13, f.SPALTE1}), (std::array{345, 425, 505, 625}));
    EXPECT_EQ((std::array{f.SPALTE21, f.SPALTE22, f.SPALTE23, f.SPALTE2}), (std::array{670, 750, 830, 950}));
}

TEST_F(FrameTest, PerCoilHeadingLinesFallOnTheirPitches)
{
    for (const bool minMedia : {false, true}) {
        // The canvas serves both passes; without clearing it, lookups in the second pass could be
        // answered by texts of the first.
        Canvas.Ops.clear();
        TSheetHeading h = PerCoilHeading();
        h.MITMINMEDIA = minMedia;
        TSheetFrame f(Canvas, Src, 1, 1);
        f.Heading(h);
        EXPECT_EQ(f.HZEILE, 19);
        EXPECT_EQ(At("TITLE"), (TPoint{100, 100}));
        // The steps down the page are 19 for a plain line, 24 for 1.3 pitches (24.7 cut) and 28
        // for 1.5 pitches (28.5 cut). So the title at 100 leads to 119, then 143, then 171 for the
        // first designation.
        EXPECT_EQ(At("project"), (TPoint{100, 119}));
        EXPECT_EQ(At("P1"), (TPoint{100 + 70 + 20, 119}));  // two blanks after "project"
        EXPECT_EQ(At("system"), (TPoint{100, 143}));
        EXPECT_EQ(At("C7"), (TPoint{100 + 60 + 20, 143}));
        // 290 wide, 280 before the designations less two blanks: wrapped.
        EXPECT_EQ(At("supply coil (one single"), (TPoint{100, 171}));
        EXPECT_EQ(At("coil)"), (TPoint{100, 190}));
        EXPECT_EQ(At("[1] X"), (TPoint{400, 171}));
        EXPECT_EQ(At("[2] "), (TPoint{400, 190}));
        EXPECT_EQ(At("[3] "), (TPoint{400, 209}));
        // From the last designation at 209 the step is 28 + 5 = 33, the cut values of 1.5 and 0.3
        // pitches. A single gap of 1.8 pitches would be 34.2 and land on 243.
        EXPECT_EQ(At("supply"), (TPoint{950 - 60, 242}));  // two truncated gaps, not one
        EXPECT_EQ(At("tot"), (TPoint{950 - 30, 261}));
        EXPECT_EQ(At("[1]"), (TPoint{670 - 30, 261}));
        EXPECT_EQ(f.YPOS, 285);
        EXPECT_FALSE(Canvas.FindText("[1] X")->Font.Size != 10 || !Canvas.FindText("[1] X")->Font.Bold);
    }
}

TEST_F(FrameTest, DescriptionIsCutByWholeCharactersToThePageWidth)
{
    // One character of two bytes. Sixty of them are 120 bytes, and the expected 39 are 78 bytes; a
    // cut after 39 bytes would keep 19 characters and half of the next, leaving broken UTF-8.
    const std::string ae = "\xC3\xA4";
    std::string sixtyAe;
    for (int i = 0; i < 60; ++i) sixtyAe += ae;
    std::string thirtyNineAe;
    for (int i = 0; i < 39; ++i) thirtyNineAe += ae;
    struct Case {
        std::string edit8, printed;
    } cases[] = {
        {std::string(60, 'd'), std::string(39, 'd')},
        {sixtyAe, thirtyNineAe},
        {"  short  ", "short"},
        {"", ""},
    };
    for (const Case &k : cases) {
        TRecordingCanvas c;
        Src.Window.Edit8 = k.edit8;
        TSheetFrame f(c, Src, 1, 1);
        f.Heading(PerCoilHeading());
        // The value starts two blanks behind its label: 400 + 11 * 10 + 20 = 530, which is the
        // position the loop below searches for.
        EXPECT_EQ(c.FindText("description")->Points[0], (TPoint{400, 119}));
        std::string printed;
        // The value is found by its place because its text is what varies. For an empty
        // description, printed stays empty whether or not an empty text was drawn.
        for (const TCanvasOp &op : c.Texts()) {
            if (op.Points[0] == TPoint{530, 119}) printed = op.Text;
        }
        EXPECT_EQ(printed, k.printed);
    }
}

TEST_F(FrameTest, PricesPrintRoundedWholeEurosOnlyWithTheOption)
{
    // A price has to be finite and above zero to print. The test is made before rounding, so 0.4
    // prints as "0 €" while 0 prints nothing, and halves go up, 234.5 to 235. A blank designation
    // suppresses the price on the one-to-one sheet but not on the per-coil sheet. The case of 1e12
    // needs a conversion wider than 32 bits.
    struct Case {
        double price;
        bool withPrice;
        const char *designation;
        TSheetKind kind;
        std::string printed;
    } cases[] = {
        {-1, true, "D", TSheetKind::PerCoil, ""},
        {0, true, "D", TSheetKind::PerCoil, ""},
        {0.4, true, "D", TSheetKind::PerCoil, "0 \xE2\x82\xAC"},
        {234.49, true, "D", TSheetKind::PerCoil, "234 \xE2\x82\xAC"},
        {234.5, true, "D", TSheetKind::PerCoil, "235 \xE2\x82\xAC"},
        {234.5, false, "D", TSheetKind::PerCoil, ""},
        {234.5, true, " ", TSheetKind::PerCoil, "235 \xE2\x82\xAC"},
        {234.5, true, " ", TSheetKind::OneToOne, ""},
        {234.5, true, "D", TSheetKind::OneToOne, "235 \xE2\x82\xAC"},
        {std::numeric_limits<double>::infinity(), true, "D", TSheetKind::PerCoil, ""},
        {std::numeric_limits<double>::quiet_NaN(), true, "D", TSheetKind::PerCoil, ""},
        {1e12, true, "D", TSheetKind::PerCoil, "1000000000000 \xE2\x82\xAC"},
    };
    for (const Case &k : cases) {
        TRecordingCanvas c;
        TSheetHeading h = PerCoilHeading();
        h.Kind = k.kind;
        h.MITPREIS = k.withPrice;
        h.Parts = {{true, 1, {k.designation, "", ""}, {k.price, 0, 0}}};
        // The one-to-one heading gets a second part here. Its prices are zero, so at most one
        // price can appear and printed is unambiguous.
        if (k.kind == TSheetKind::OneToOne) h.Parts.push_back({false, 1, {"", "", ""}, {0, 0, 0}});
        TSheetFrame f(c, Src, 1, 1);
        f.Heading(h);
        std::string printed;
        for (const TCanvasOp &op : c.Texts()) {
            // Searching for the euro sign finds a price whatever its digits are. Its right edge
            // has to meet 950, the edge of the right total column, for short and long amounts
            // alike.
            if (op.Text.find("\xE2\x82\xAC") != std::string::npos) {
                printed = op.Text;
                EXPECT_EQ(op.Points[0].X + c.TextWidthIn(op.Font, op.Text), 950);
            }
        }
        EXPECT_EQ(printed, k.printed) << k.price;
    }
}

TEST_F(FrameTest, SectionCountFillsTheHeadingOnlyFromOneToThree)
{
    // A count of 1 selects its own wording, 2 goes into the text as a number, and 4 leaves the
    // placeholder standing as it is.
    const std::pair<int32_t, std::string> cases[] = {
        {1, "supply coil (one single coil)"}, {2, "supply coil (2 coils in series)"}, {4, "supply coil (@NUMREG)"}};
    for (const auto &[count, heading] : cases) {
        TRecordingCanvas c;
        TSheetHeading h = PerCoilHeading();
        h.Parts[0].NUMSPLITROW = count;
        TSheetFrame f(c, Src, 1, 1);
        f.Heading(h);
        // The heading may be wrapped onto several lines at the left margin, so it is looked for in
        // the joined margin text and not as a single recorded text.
        EXPECT_NE(LeftMarginText(c).find(heading), std::string::npos) << heading;
    }
}

TEST_F(FrameTest, OneToOneHeadingPutsBothPartsAndDesignationsRightOfTheWiderHeading)
{
    TSheetHeading h = PerCoilHeading();
    h.Kind = TSheetKind::OneToOne;
    // The two parts have different section counts, so their headings differ in length: 29
    // characters for supply and 32 for exhaust.
    h.Parts = {{true, 1, {"S1", "", ""}, {0, 0, 0}}, {false, 2, {"A1", "A2", ""}, {0, 0, 0}}};
    h.LeftTitle = "supply";
    h.RightTitle = "exhaust";
    h.LeftHeads = true;
    TSheetFrame f(Canvas, Src, 1, 1);
    f.Heading(h);
    // No coil name line: the heading follows the project line after 1.5 pitches.
    EXPECT_FALSE(Canvas.FindText("system").has_value());
    // The longer heading sets one designation column for both parts: 100 + 20 + 10 * 32 = 440.
    // Neither heading has to wrap, unlike on the per-coil sheet.
    const int32_t x = 100 + 20 + 10 * static_cast<int32_t>(std::string("exhaust coil (2 coils in series)").size());
    EXPECT_EQ(At("supply coil (one single coil)"), (TPoint{100, 147}));
    EXPECT_EQ(At("[1] S1"), (TPoint{x, 147}));
    // Each part takes three designation lines even when fewer are filled, so the second part
    // starts at 147 + 3 * 19 = 204.
    EXPECT_EQ(At("exhaust coil (2 coils in series)"), (TPoint{100, 204}));
    EXPECT_EQ(At("[2] A2"), (TPoint{x, 223}));
    EXPECT_EQ(At("supply"), (TPoint{625 - 60, 266}));  // one 0.3 gap
    EXPECT_EQ(At("exhaust"), (TPoint{950 - 70, 266}));
}

TEST_F(FrameTest, FootPrintsDateLeftAndCentredPageLine)
{
    TSheetFrame f(Canvas, Src, 3, 12);
    f.Heading(PerCoilHeading());
    f.Foot();
    const auto page = Canvas.FindText("page 3 of 12");
    ASSERT_TRUE(page.has_value());
    // In the 8 point font the 12 characters are 96 wide, and (1000 - 96) / 2 = 452. The two
    // constructor numbers are the current page and the page total.
    EXPECT_EQ(page->Points[0], (TPoint{452, 1376}));
    EXPECT_EQ(page->Font.Size, 8);
    EXPECT_FALSE(page->Font.Bold);
    EXPECT_EQ(At("05.03.24 at 14:07:09"), (TPoint{100, 1376}));
}

TEST(SectionCells, TotalsAddThePrintedTextsAndBlankZeros)
{
    // The total adds the rounded texts, so a reader can check the sum on paper. 0.14, 0.26 and
    // 0.33 print as 0,1, 0,3 and 0,3 and give 0,7, not the 0,73 that two total decimals would
    // allow. Zero is also judged after rounding: -0.04 at one decimal counts as zero and is
    // blanked. Values beyond the section count stay out of the sum, like the 7 in {0, 2.5, 7} with
    // two sections.
    struct Case {
        std::array<double, 3> values;
        int32_t sections, decimals;
        TSumOptions opt;
        std::array<std::string, 3> cells;
        std::string total;
    } cases[] = {
        {{0.14, 0.26, 0.33}, 3, 1, {.TotalDecimals = 2}, {"0,1", "0,3", "0,3"}, "0,7"},
        {{1.04, 1.04, 0}, 2, 1, {}, {"1", "1", ""}, "2"},
        {{0, -0.04, 0}, 2, 1, {.BlankZeroSections = true, .BlankZeroTotal = true}, {"", "", ""}, ""},
        {{0, -0.04, 0}, 2, 1, {.BlankZeroSections = true}, {"", "", ""}, "0"},
        {{0, 2.5, 7}, 2, 1, {}, {"0", "2,5", ""}, "2,5"},
        {{5, 6, 7}, 4, 0, {}, {"5", "6", ""}, "11"},
        {{5, 6, 7}, 0, 0, {.Total = false}, {"", "", ""}, ""},
    };
    for (const Case &k : cases) {
        const TCellGroup g = SectionCells(k.values, k.sections, k.decimals, ",", k.opt);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(g.Sections[i].Text, k.cells[i]);
        EXPECT_EQ(g.Total.Text, k.total);
        EXPECT_TRUE(k.total.empty() || g.Total.Bold);
    }
}

TEST_F(FrameTest, RowsPlaceLabelUnitAndCellsOnTheirEdges)
{
    TSheetFrame f(Canvas, Src, 1, 1);
    f.Heading(PerCoilHeading());
    TSheetRow row;
    row.Label = "power";
    row.Unit = "kW";
    // Prints 1 and 2 with the total 3; the third section is beyond the count of two and stays
    // blank.
    row.Right = SectionCells({1.04, 2, 0}, 2, 1, ",");
    row.Advance = 1.3;
    f.Row(row);
    EXPECT_EQ(At("power"), (TPoint{100, 285}));
    // The unit ends at SPALTE0: 300 less two characters of 10 is 280.
    EXPECT_EQ(At("kW"), (TPoint{280, 285}));
    EXPECT_EQ(At("1"), (TPoint{660, 285}));
    EXPECT_EQ(At("2"), (TPoint{740, 285}));
    EXPECT_EQ(At("3"), (TPoint{938, 285}));  // bold total
    EXPECT_TRUE(Canvas.FindText("3")->Font.Bold);
    // The bold total must not leak into whatever is drawn next, so the row has to put the regular
    // face back.
    EXPECT_FALSE(Canvas.Font.Bold);
    // 1.3 pitches of 19 are 24.7, and the fraction is dropped.
    EXPECT_EQ(f.YPOS, 285 + 24);
}

TEST_F(FrameTest, ARowThatWouldReachTheFootContinuesOnANewPage)
{
    TSheetFrame f(Canvas, Src, 1, 2);
    f.Heading(PerCoilHeading());
    int rows = 0;
    // Adds rows until the frame itself opens a second page, so the test doesn't fix the number of
    // rows. Rows start at 285 and step by 19: row 57 at 1349 ends at 1368 and still fits above the
    // foot at 1376, while row 58 would end at 1387 and moves over.
    while (Canvas.Pages() == 1) {
        TSheetRow row;
        row.Label = "row" + std::to_string(++rows);
        f.Row(row);
    }
    // Only the last page needs this call. The foot of page 1 is drawn by the page break, as the
    // lookup of "page 1 of 2" shows.
    f.Foot();
    const auto breaking = Canvas.FindText("row" + std::to_string(rows));
    const auto last = Canvas.FindText("row" + std::to_string(rows - 1));
    ASSERT_TRUE(breaking && last);
    EXPECT_EQ(breaking->Page, 2);
    EXPECT_LE(last->Points[0].Y + 19, 1376);
    EXPECT_GT(last->Points[0].Y + 19 + 19, 1376);
    // Page 2 repeats the title, group title and heads, then the breaking row.
    EXPECT_EQ(Canvas.FindText("page 1 of 2")->Page, 1);
    // The title and heads stand on both pages, so these are picked by page number. A text missing
    // on page 2 leaves 0 and fails the comparison below.
    int32_t titleOnTwo = 0, headsOnTwo = 0;
    for (const TCanvasOp &op : Canvas.Texts()) {
        if (op.Page == 2 && op.Text == "TITLE") titleOnTwo = op.Points[0].Y;
        if (op.Page == 2 && op.Text == "tot") headsOnTwo = op.Points[0].Y;
        if (op.Text == "page 2 of 2") {
            EXPECT_EQ(op.Page, 2);
        }
    }
    EXPECT_EQ(titleOnTwo, 100);
    EXPECT_EQ(headsOnTwo, 100 + 28 + 19);
    EXPECT_EQ(breaking->Points[0].Y, 147 + 24);

    // A measuring canvas with the same metrics counts the same pages.
    TMeasuringCanvas measure(Canvas);
    // The second frame gets as many rows as the first, so a page count taken on the measuring
    // canvas can serve as the total for the real print.
    TSheetFrame g(measure, Src, 1, 2);
    g.Heading(PerCoilHeading());
    TSheetRow r;
    r.Label = "r";
    for (int i = 0; i < rows; ++i) g.Row(r);
    EXPECT_EQ(measure.Pages, 2);
}

// A note wider than the value columns breaks at blanks into lines that end
// at their right edge, each a pitch below the one before, all on one page;
// the next row follows the last line.
TEST_F(FrameTest, ANoteBreaksIntoLinesInsideTheValueColumns)
{
    TSheetFrame f(Canvas, Src, 1, 1);
    f.Heading(PerCoilHeading());
    std::string words;
    // Thirty words of six characters. Twelve of them with their blanks take 83 of the 85 places, a
    // thirteenth would need 90, so the lines hold 12, 12 and 6 words.
    for (int i = 10; i < 40; ++i)
        words += (words.empty() ? "w" : " w") + std::to_string(i) + "xyz";
    TSheetRow note;
    note.Label = words;
    note.LabelBold = note.LabelItalic = true;
    const int32_t top = f.YPOS;
    f.Row(note);
    TSheetRow next;
    next.Label = "next";
    f.Row(next);

    std::string joined;
    int32_t y = top;
    for (const TCanvasOp &op : Canvas.Texts()) {
        if (op.Text.front() != 'w')
            continue;
        EXPECT_EQ(op.Points[0], (TPoint{100, y}));
        EXPECT_LE(op.Points[0].X + Canvas.TextWidthIn(op.Font, op.Text), f.SPALTE2);
        EXPECT_TRUE(op.Font.Bold && op.Font.Italic);
        // Joining the lines with single blanks has to give back the whole note, which shows that
        // no word was lost, split or repeated at a break.
        joined += (joined.empty() ? "" : " ") + op.Text;
        y += f.HZEILE;
    }
    EXPECT_EQ(joined, words);
    EXPECT_EQ((y - top) / f.HZEILE, 3);  // 210 characters in lines of at most 85
    EXPECT_EQ(At("next").Y, y);
}

// In every language: the coil-part heading ends before the designation column
// (wrapping whole words onto the lines beside it), every label keeps two
// blanks to its value, and a long project name ends before the next label.
TEST_F(FrameTest, HeadingTextsKeepApartInEveryLanguage)
{
    for (const int lang : {1, 2, 3}) {
        for (const TSheetKind kind : {TSheetKind::PerCoil, TSheetKind::SupplyOnly}) {
            SCOPED_TRACE(lang);
            // The language lives in the fixture's Src, so it has to be set before the frame reads
            // its texts.
            Src.DrLang.applySet(lang);
            Src.Window.Edit7 = std::string(120, 'N');
            Src.Window.Edit8 = "ethylene 30";
            TRecordingCanvas c;
            TSheetHeading h = PerCoilHeading();
            h.Kind = kind;
            h.Parts = {{true, 1, {"3012 SC 16T 4R", "", ""}, {0, 0, 0}}};
            TSheetFrame f(c, Src, 1, 1);
            f.Heading(h);

            const auto designation = c.FindText("[1] 3012 SC 16T 4R");
            ASSERT_TRUE(designation);
            const int32_t column = designation->Points[0].X, top = designation->Points[0].Y;
            std::string heading;
            for (const TCanvasOp &op : c.Texts()) {
                // Keeps only left margin texts on the three lines beside the designations; these
                // are the wrapped pieces of the coil heading.
                if (op.Points[0].X != 100 || op.Points[0].Y < top || op.Points[0].Y >= top + 3 * f.HZEILE)
                    continue;
                EXPECT_LE(op.Points[0].X + c.TextWidthIn(op.Font, op.Text) + 20, column) << op.Text;
                heading += (heading.empty() ? "" : " ") + op.Text;
            }
            const std::string numReg = Src.Dr(DrLangKey::NumReg1);
            EXPECT_EQ(heading, fillPlaceholder(Src.Dr(DrLangKey::ZlTauscherTeil), placeholder::NumReg, numReg));

            // label, value: two regular blanks between; the name cut before the next label.
            const std::string &projekt = Src.Dr(DrLangKey::Projekt);
            const std::string &beschreibung = Src.Dr(DrLangKey::Beschreibung);
            std::optional<TCanvasOp> value, label, desc;
            for (const TCanvasOp &op : c.Texts()) {
                if (!op.Text.empty() && op.Text[0] == 'N') value = op;
                if (op.Text == beschreibung) label = op;
                if (op.Text == "ethylene 30") desc = op;
            }
            ASSERT_TRUE(value && label && desc);
            // The label is measured in characters, not bytes, since a letter outside ASCII takes
            // several bytes but one character width.
            EXPECT_EQ(value->Points[0].X, 100 + 10 * static_cast<int32_t>(Utf8Length(projekt)) + 20);
            // The name of 120 letters can't fit, so this holds only if it is cut with at least two
            // blanks left before the next label.
            EXPECT_LE(value->Points[0].X + c.TextWidthIn(value->Font, value->Text) + 20, label->Points[0].X);
            EXPECT_EQ(desc->Points[0].X, label->Points[0].X + 10 * Utf8Length(beschreibung) + 20);
        }
    }
}

}  // namespace
}  // namespace tw
