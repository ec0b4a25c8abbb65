/*
 * Draws a data sheet onto a canvas from top to bottom, with YPOS as the shared vertical cursor.
 * Heading has to run first: it stores Head and works out the page size, the pitch HZEILE and the
 * column edges that Row and Sketch rely on. Both of these ask EnsureRoom before they draw, and
 * that call may print the foot, start a page and put YPOS back near the top. The free functions
 * turn numbers into cell texts and totals before a row reaches the frame. Font changes stay on the
 * canvas, so a step must set the style it needs.
 */
#include "print/logic/sheet_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/numtext.h"
#include "print/logic/coil_sketch.h"
#include "print/logic/fit_text.h"
#include "text/placeholders.h"

namespace tw {
namespace {

int32_t Trunc(double v) { return TRUNCINT32(v); }

void TextIfAny(TCanvas &c, int32_t x, int32_t y, const std::string &text)
{
    if (!text.empty()) {
        c.TextOut(x, y, text);
    }
}

}  // namespace

// Section 3 needs a count of exactly 3, while 1 and 2 accept anything larger: a count of 5 shows
// sections 1 and 2 but not 3.
bool SectionPresent(int32_t n, int32_t NUMSPLITROW)
{
    switch (n) {
    case 1: return NUMSPLITROW >= 1;
    case 2: return NUMSPLITROW >= 2;
    case 3: return NUMSPLITROW == 3;
    default: return false;
    }
}

double PrintedValue(const std::string &text, const std::string &DEZITRENN)
{
    double v = 0.0;
    return TRYREADFLOAT(text, DEZITRENN, v) ? v : 0.0;
}

std::string PrintNumber(double value, int32_t decimals, const std::string &DEZITRENN)
{
    // The rounded value is tested as well, so a finite number that leaves the finite range when
    // rounded also prints as an empty text.
    if (!std::isfinite(value) || !std::isfinite(ROUNDHALFAWAY(value, decimals))) {
        return {};
    }
    return FLOATTOPRNSTR(value, decimals, DEZITRENN);
}

TCell TotalCell(std::string text) { return {std::move(text), true}; }

bool GroupEmpty(const TCellGroup &g)
{
    return g.Total.Text.empty() &&
           std::all_of(g.Sections.begin(), g.Sections.end(), [](const TCell &c) { return c.Text.empty(); });
}

// Adding the printed texts instead of the raw values keeps the total equal to what a reader gets
// by adding up the cells: three sections of 1.04 at one decimal total 3, not 3.1.
TCellGroup SectionCells(const std::array<double, 3> &values, int32_t NUMSPLITROW, int32_t decimals,
                        const std::string &DEZITRENN, const TSumOptions &opt)
{
    TCellGroup g;
    double sum = 0.0;
    for (int32_t n = 1; n <= 3; ++n) {
        if (!SectionPresent(n, NUMSPLITROW)) {
            continue;
        }
        const std::string text = PrintNumber(values[n - 1], decimals, DEZITRENN);
        // A skipped section keeps its default empty cell and adds nothing, so one non-finite value
        // does not spoil the total of the others.
        if (text.empty() || (opt.BlankZeroSections && TRIMTEXT(text) == "0")) {
            continue;
        }
        g.Sections[n - 1] = {text, opt.SectionsBold};
        sum += PrintedValue(text, DEZITRENN);
    }
    // With no section present the sum is still 0 and goes through the same formatting; only
    // BlankZeroTotal keeps that zero off the sheet.
    if (opt.Total) {
        const int32_t totalDecimals = opt.TotalDecimals < 0 ? decimals : opt.TotalDecimals;
        const std::string total = FLOATTOPRNSTR(sum, totalDecimals, DEZITRENN);
        if (!(opt.BlankZeroTotal && TRIMTEXT(total) == "0")) {
            g.Total = TotalCell(total);
        }
    }
    return g;
}

std::string PriceText(double price)
{
    if (!std::isfinite(price) || !(price > 0.0)) {
        return {};
    }
    return WHOLENUMBERTEXT(price, ".") + " \xE2\x82\xAC";
}

TSheetFrame::TSheetFrame(TCanvas &canvas, const TPrintSource &src, int32_t acSeite, int32_t maxSeite)
    : Canvas(canvas), Src(src), ACSEITE(acSeite), MAXSEITE(maxSeite)
{
}

// Runs for the first page and again after NewPage. The font is rebuilt from its default because
// Foot leaves it at 8 pt regular, and YPOS returns to the top margin. HZEILE and the column edges
// are not touched here, so a continuation page keeps those of the first.
void TSheetFrame::PageSetup()
{
    SEITENHOHE = Canvas.PageHeight();
    SEITENBREITE = Canvas.PageWidth();
    Canvas.Font = TFont{};
    Canvas.Font.Color = kBlack;
    Canvas.Brush.Color = kWhite;
    Canvas.Brush.Style = TBrushStyle::Solid;
    RANDB = 100;
    RANDO = 100;
    Canvas.Font.Size = 10;
    Canvas.Font.Bold = true;
    YPOS = RANDO;
}

void TSheetFrame::TitleLine()
{
    Canvas.Font.Bold = true;
    Canvas.TextOut(RANDB, YPOS, Head.Title);
}

void TSheetFrame::LinePitch()
{
    double f = 1.05;
    switch (Head.Kind) {
    case TSheetKind::OneToOne:
        if (Head.MODUS == 1 || Head.MODUS == 3) {
            f = Head.MITMINMEDIA ? 1.03 : 1.05;
        } else {
            f = Head.MITMINMEDIA ? 1.01 : 1.02;
        }
        break;
    case TSheetKind::PerCoil: f = Head.MITMINMEDIA ? 1.05 : 1.03; break;
    case TSheetKind::SupplyOnly: f = 1.05; break;
    }
    HZEILE = Trunc(Canvas.TextHeight("Bg") * f);
}

// The edges are right edges, stepped leftwards from each group's total column. With a page width
// of 4800, SPALTE1 is 3000; a SUBSPALTEB of 400 and a SUBSPALTES of 300 then put SPALTE13 at 2600,
// SPALTE12 at 2300 and SPALTE11 at 2000. The total's width is measured in bold because TotalCell
// makes totals bold.
void TSheetFrame::ColumnGrid()
{
    Canvas.Font.Bold = true;
    SUBSPALTEB = Canvas.TextWidth(" 999999,9 ");
    Canvas.Font.Bold = false;
    SUBSPALTES = Canvas.TextWidth(" 999,99 ");
    SPALTE0 = Trunc(SEITENBREITE * 0.3);
    SPALTE1 = Trunc(SEITENBREITE * 0.625);
    SPALTE13 = SPALTE1 - SUBSPALTEB;
    SPALTE12 = SPALTE13 - SUBSPALTES;
    SPALTE11 = SPALTE12 - SUBSPALTES;
    SPALTE2 = Trunc(SEITENBREITE * 0.95);
    SPALTE23 = SPALTE2 - SUBSPALTEB;
    SPALTE22 = SPALTE23 - SUBSPALTES;
    SPALTE21 = SPALTE22 - SUBSPALTES;
}

void TSheetFrame::ProjectLine()
{
    Canvas.Font.Bold = false;
    YPOS = YPOS + HZEILE;
    // Each value a visible gap after its label; the project name is cut
    // before the description's label, the description at the page edge.
    const std::string &projekt = Src.Dr(DrLangKey::Projekt);
    Canvas.TextOut(RANDB, YPOS, projekt);
    XPOS = Canvas.TextWidth(projekt) + RANDB + LabelGap(Canvas);
    const int32_t x = Trunc(SEITENBREITE / 5.0 * 2.0);
    Canvas.Font.Bold = true;
    TextIfAny(Canvas, XPOS, YPOS, CutToWidth(Canvas, TRIMTEXT(Src.Window.Edit7), x - LabelGap(Canvas) - XPOS));

    Canvas.Font.Bold = false;
    const std::string &beschreibung = Src.Dr(DrLangKey::Beschreibung);
    Canvas.TextOut(x, YPOS, beschreibung);
    XPOS = Canvas.TextWidth(beschreibung) + x + LabelGap(Canvas);
    Canvas.Font.Bold = true;
    TextIfAny(Canvas, XPOS, YPOS, CutToWidth(Canvas, TRIMTEXT(Src.Window.Edit8), SEITENBREITE - XPOS));
}

// Takes three pitches whatever the designations hold, since an empty one still prints its
// bracketed number. Heading counts on this when it compares the height of a wrapped heading with
// YPOS.
void TSheetFrame::PartLines(const TSheetPart &part, int32_t x)
{
    Canvas.Font.Bold = true;
    for (int32_t n = 1; n <= 3; ++n) {
        const std::string designation = TRIMTEXT(part.TAUSCHER[n - 1]);
        std::string line = "[" + std::to_string(n) + "] ";
        line += designation;
        std::string prtx = PriceText(part.PREIS[n - 1]);
        // Only the one-to-one sheet drops the price of a section without designation; the other
        // kinds print any price above zero.
        if (Head.Kind == TSheetKind::OneToOne && designation.empty()) {
            prtx.clear();
        }
        Canvas.TextOut(x, YPOS, line);
        if (Head.MITPREIS && !prtx.empty()) {
            Canvas.TextOutRight(SPALTE2, YPOS, prtx);
        }
        YPOS = YPOS + HZEILE;
    }
}

// The title line takes its pitch even when both titles are empty, so the rows start at the same
// height with or without titles.
void TSheetFrame::GroupHeads()
{
    Canvas.Font.Bold = false;
    if (!Head.LeftTitle.empty()) {
        Canvas.TextOutRight(SPALTE1, YPOS, Head.LeftTitle);
    }
    if (!Head.RightTitle.empty()) {
        Canvas.TextOutRight(SPALTE2, YPOS, Head.RightTitle);
    }
    YPOS = YPOS + HZEILE;
    const std::string heads[4] = {"[1]", "[2]", "[3]", Src.Dr(DrLangKey::SpalteSumme)};
    if (Head.LeftHeads) {
        const int32_t edges[4] = {SPALTE11, SPALTE12, SPALTE13, SPALTE1};
        for (int i = 0; i < 4; ++i) {
            Canvas.TextOutRight(edges[i], YPOS, heads[i]);
        }
    }
    if (Head.RightHeads) {
        const int32_t edges[4] = {SPALTE21, SPALTE22, SPALTE23, SPALTE2};
        for (int i = 0; i < 4; ++i) {
            Canvas.TextOutRight(edges[i], YPOS, heads[i]);
        }
    }
    YPOS = Trunc(YPOS + 1.3 * HZEILE);
}

namespace {

std::string PartHeading(const TPrintSource &src, const TSheetPart &part)
{
    std::string text = src.Dr(part.Supply ? DrLangKey::ZlTauscherTeil : DrLangKey::AlTauscherTeil);
    static const DrLangKey numReg[3] = {DrLangKey::NumReg1, DrLangKey::NumReg2, DrLangKey::NumReg3};
    // The check also guards the array index: a count outside 1..3 has no entry in numReg.
    if (part.NUMSPLITROW >= 1 && part.NUMSPLITROW <= 3) {
        text = fillPlaceholder(text, placeholder::NumReg, src.Dr(numReg[part.NUMSPLITROW - 1]));
    }
    return text;
}

}  // namespace

void TSheetFrame::Heading(const TSheetHeading &heading)
{
    Head = heading;
    // The order matters: TitleLine leaves the bold 10 pt font that LinePitch measures, and
    // ProjectLine moves down by the HZEILE that LinePitch sets.
    PageSetup();
    TitleLine();
    LinePitch();
    ColumnGrid();
    ProjectLine();

    if (Head.Kind != TSheetKind::OneToOne) {
        YPOS = Trunc(YPOS + 1.3 * HZEILE);
        Canvas.Font.Bold = false;
        const std::string &anlage = Src.Dr(DrLangKey::Anlage);
        Canvas.TextOut(RANDB, YPOS, anlage);
        const int32_t value = RANDB + Canvas.TextWidth(anlage) + LabelGap(Canvas);
        Canvas.Font.Bold = true;
        TextIfAny(Canvas, value, YPOS, CutToWidth(Canvas, Head.COILNAME, SEITENBREITE - value));
    }

    YPOS = Trunc(YPOS + 1.5 * HZEILE);
    Canvas.Font.Bold = false;
    // The headings are collected and measured before any is drawn, because on the one-to-one sheet
    // both parts start their designations at one x, 20 pixels after the wider heading.
    std::vector<std::string> headings;
    int32_t widest = 0;
    for (const TSheetPart &part : Head.Parts) {
        headings.push_back(PartHeading(Src, part));
        widest = std::max(widest, Canvas.TextWidth(headings.back()));
    }
    const int32_t x = Head.Kind == TSheetKind::OneToOne ? widest + RANDB + 20
                                                        : Trunc(SEITENBREITE / 5.0 * 2.0);
    // A heading wider than its room before the designations wraps onto the
    // lines beside them (and below, when it needs more than three); the
    // one-to-one sheet sets its designations after the widest heading.
    const int32_t room = Head.Kind == TSheetKind::OneToOne ? widest : x - RANDB - LabelGap(Canvas);
    for (std::size_t i = 0; i < Head.Parts.size(); ++i) {
        // PartLines leaves the font bold, so it is reset for the next part before wrapping
        // measures the text.
        Canvas.Font.Bold = false;
        const std::vector<std::string> lines = WrapToWidth(Canvas, headings[i], room);
        const int32_t top = YPOS;
        for (std::size_t l = 0; l < lines.size(); ++l)
            TextIfAny(Canvas, RANDB, top + static_cast<int32_t>(l) * HZEILE, lines[l]);
        PartLines(Head.Parts[i], x);
        // PartLines has moved YPOS three pitches below top. A heading of four lines needs one
        // more, and the larger of the two wins.
        YPOS = std::max(YPOS, top + static_cast<int32_t>(lines.size()) * HZEILE);
    }

    if (Head.Kind != TSheetKind::OneToOne) {
        YPOS = Trunc(YPOS + 0.5 * HZEILE);
    }
    YPOS = Trunc(YPOS + 0.3 * HZEILE);
    GroupHeads();
}

// Uses the same 1.5 text heights as Foot. TextHeightIn is given its own font, so the canvas font
// stays as the caller set it in the middle of a row.
int32_t TSheetFrame::FootTop() const
{
    TFont foot;
    foot.Size = 8;
    return Trunc(SEITENHOHE - 1.5 * Canvas.TextHeightIn(foot, "Bg"));
}

bool TSheetFrame::EnsureRoom(int32_t height, bool heads)
{
    // A block that ends exactly at the foot's top still fits. In that case neither the font nor
    // YPOS changes.
    if (YPOS + height <= FootTop()) {
        return false;
    }
    // The foot goes out before the page changes and before ACSEITE grows, so page 2 is closed as 2
    // and the new page continues as 3.
    Foot();
    Canvas.NewPage();
    ++ACSEITE;
    PageSetup();
    TitleLine();
    YPOS = Trunc(YPOS + 1.5 * HZEILE);
    if (heads) {
        GroupHeads();
    }
    Canvas.Font.Bold = false;
    return true;
}

void TSheetFrame::Cells(const TCellGroup &group, const std::array<int32_t, 4> &edges)
{
    for (int i = 0; i < 4; ++i) {
        const TCell &cell = i < 3 ? group.Sections[i] : group.Total;
        if (cell.Text.empty()) {
            continue;
        }
        Canvas.Font.Bold = cell.Bold;
        Canvas.TextOutRight(edges[i], YPOS, cell.Text);
        Canvas.Font.Bold = false;
    }
}

void TSheetFrame::Row(const TSheetRow &row)
{
    TFont regular = Canvas.Font;
    regular.Bold = false;
    TFont bold = regular;
    bold.Bold = true;
    // Takes the taller of regular and bold at the current size, so a row breaks to a new page at
    // the same place whatever style its label or cells have.
    const int32_t lineHeight = std::max(Canvas.TextHeightIn(regular, "Bg"), Canvas.TextHeightIn(bold, "Bg"));

    // A line of text alone (a note, a block heading) breaks at blanks into
    // lines that end at the right edge of the value columns; the lines after
    // the first take a pitch each.
    const auto labelFont = [&] {
        Canvas.Font.Bold = row.LabelBold;
        Canvas.Font.Italic = row.LabelItalic;
    };
    // Set before wrapping, because the line widths depend on bold and italic. It is applied again
    // after EnsureRoom, which resets the font when it starts a page.
    labelFont();
    const bool textAlone = row.Unit.empty() && GroupEmpty(row.Left) && GroupEmpty(row.Right);
    const std::vector<std::string> lines =
        textAlone ? WrapToWidth(Canvas, row.Label, SPALTE2 - RANDB) : std::vector<std::string>{row.Label};
    const int32_t more = static_cast<int32_t>(lines.size()) - 1;
    // The first lines need a full pitch each, the last only its text height: three lines at a
    // pitch of 150 and a height of 140 need 440 pixels. Row.Advance is left out, so spacing after
    // a row never forces a new page.
    EnsureRoom(more * HZEILE + lineHeight, true);
    labelFont();
    for (std::size_t l = 0; l < lines.size(); ++l)
        TextIfAny(Canvas, RANDB, YPOS + static_cast<int32_t>(l) * HZEILE, lines[l]);
    // YPOS moves to the last label line, so the advance below counts from there. A row with a unit
    // or a cell text has one line and does not move here.
    YPOS += more * HZEILE;
    Canvas.Font.Italic = false;
    Canvas.Font.Bold = false;
    if (!row.Unit.empty()) {
        Canvas.TextOutRight(SPALTE0, YPOS, row.Unit);
    }
    Cells(row.Left, {SPALTE11, SPALTE12, SPALTE13, SPALTE1});
    Cells(row.Right, {SPALTE21, SPALTE22, SPALTE23, SPALTE2});
    Gap(row.Advance);
}

// The fraction is cut off at each step, so two gaps of 0.5 at a pitch of 151 move 150 pixels, not
// 151.
void TSheetFrame::Gap(double pitches) { YPOS = Trunc(YPOS + pitches * HZEILE); }

void TSheetFrame::Sketch(const std::string &BESIDE)
{
    Canvas.Font.Bold = false;
    Canvas.Font.Italic = false;
    // The text beside it in the room left of it, a letter's room apart.
    const int32_t room = CoilSketchLeft(Canvas, SEITENBREITE) - RANDB - 2 * Canvas.TextWidth("n");
    const std::vector<std::string> beside =
        BESIDE.empty() ? std::vector<std::string>{} : WrapToWidth(Canvas, BESIDE, room);
    const int32_t sketch = CoilSketchBottom(Canvas, HZEILE, YPOS) - YPOS;
    // One pitch more than the number of lines covers the 0.3 pitch by which the text starts below
    // YPOS. The sketch is drawn after this call because YPOS may now lie on a new page, which gets
    // no column heads.
    EnsureRoom(std::max(sketch, static_cast<int32_t>(beside.size() + 1) * HZEILE), false);
    DrawCoilSketch(Canvas, SEITENBREITE, HZEILE, YPOS);
    Canvas.Font.Italic = true;
    int32_t y = Trunc(YPOS + 0.3 * HZEILE);
    for (const std::string &line : beside) {
        Canvas.TextOut(RANDB, y, line);
        y += HZEILE;
    }
    Canvas.Font.Italic = false;
}

// The size is set before anything is measured, since both the height and the centring use the 8 pt
// widths. On a page 4800 wide, a page text of 400 starts at 2200.
void TSheetFrame::Foot()
{
    Canvas.Font.Size = 8;
    Canvas.Font.Bold = false;
    Canvas.Font.Italic = false;
    const std::string when = Src.Date + " at " + Src.Time;
    Canvas.TextOut(RANDB, Trunc(SEITENHOHE - Canvas.TextHeight(when) * 1.5), when);
    const std::string page = fillPlaceholders(
        Src.Dr(DrLangKey::DrSeite),
        {{placeholder::Asc, std::to_string(ACSEITE)}, {placeholder::Msz, std::to_string(MAXSEITE)}});
    Canvas.TextOut(Trunc(SEITENBREITE * 0.5 - Canvas.TextWidth(page) * 0.5),
                   Trunc(SEITENHOHE - Canvas.TextHeight(page) * 1.5), page);
}

}  // namespace tw
