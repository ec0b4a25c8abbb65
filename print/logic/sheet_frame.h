// The frame every data sheet is printed in: page set-up, line pitch and column
// grid, the heading block down to the column heads, the rows, and the foot. A
// sheet fills a TSheetHeading, calls Heading(), prints its rows with Row(),
// ends with Sketch() and Foot().
//
// A row or the sketch that would reach the foot moves to a new page: the foot
// is printed, the canvas starts a page, the title line is repeated (and the
// group titles and column heads when rows follow), and the sheet continues
// there with the next page number. A page count is therefore taken by laying
// the sheet out on a TMeasuringCanvas first.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/logic/canvas.h"
#include "print/logic/print_source.h"

namespace tw {

enum class TSheetKind { OneToOne, PerCoil, SupplyOnly };

// One coil's part of the heading block: its heading and three designation lines.
struct TSheetPart {
    bool Supply = true;                      // ZlTauscherTeil, else AlTauscherTeil
    int32_t NUMSPLITROW = 1;                 // fills "@NUMREG" (1..3; else it stays)
    std::array<std::string, 3> TAUSCHER;     // designations as stored (trimmed when printed)
    std::array<double, 3> PREIS{0, 0, 0};    // section prices in euro
};

// What differs between the sheets in the heading block.
struct TSheetHeading {
    TSheetKind Kind = TSheetKind::PerCoil;
    int32_t MODUS = 1;            // one-to-one sheet: its case (line pitch)
    std::string Title;            // complete title line
    bool MITMINMEDIA = false;     // line pitch of the one-to-one and per-coil sheets
    bool MITPREIS = false;        // print prices
    std::string COILNAME;         // per-coil and supply-only sheets (printed as stored)
    std::vector<TSheetPart> Parts;  // one part; on the one-to-one sheet supply, then exhaust
    std::string LeftTitle;        // group title at SPALTE1 (empty: none)
    std::string RightTitle;       // group title at SPALTE2 (empty: none)
    bool LeftHeads = false;       // "[1]" "[2]" "[3]" and the total's head over the left group
    bool RightHeads = true;       // ... over the right group
};

// One printed cell; an empty text prints nothing.
struct TCell {
    std::string Text;
    bool Bold = false;
};

// One value group of a row: section cells [1] [2] [3] and the total cell.
struct TCellGroup {
    std::array<TCell, 3> Sections;
    TCell Total;
};

// One row: label at RANDB, unit right-aligned at SPALTE0, each group's cells
// right-aligned at their column edges; then YPOS advances by Advance pitches
// (1.0 a plain row, 1.3 before a new block).
struct TSheetRow {
    std::string Label;
    bool LabelBold = false;     // block heads
    bool LabelItalic = false;   // the drying line (bold italic)
    std::string Unit;
    TCellGroup Left;
    TCellGroup Right;
    double Advance = 1.0;
};

// True when no cell of the group has a text.
bool GroupEmpty(const TCellGroup &g);

// Section n (1..3) exists for a record with NUMSPLITROW sections:
// n = 1 when NUMSPLITROW >= 1, n = 2 when >= 2, n = 3 when = 3.
bool SectionPresent(int32_t n, int32_t NUMSPLITROW);

// How the section cells of a value row are filled and totalled.
struct TSumOptions {
    bool BlankZeroSections = false;  // a section reading "0" is neither printed nor added
    bool BlankZeroTotal = false;     // a total reading "0" is not printed
    bool SectionsBold = false;       // section cells in bold too
    bool Total = true;               // print the sum in the (bold) total cell
    int32_t TotalDecimals = -1;      // decimals of the total; -1: those of the sections
};

// Section cells of the present sections, formatted to `decimals`, and their total:
// the sum of the section texts as printed, read back with DEZITRENN.
TCellGroup SectionCells(const std::array<double, 3> &values, int32_t NUMSPLITROW,
                        int32_t decimals, const std::string &DEZITRENN, const TSumOptions &opt = {});
// A bold total cell holding `text`.
TCell TotalCell(std::string text);
// A number as the sheets print it: FLOATTOPRNSTR, but empty for a non-finite
// value (a face velocity over a zero face, say), so no "Nan" or "Inf" reaches paper.
std::string PrintNumber(double value, int32_t decimals, const std::string &DEZITRENN);
// A printed number read back with DEZITRENN; 0 for a text that is no number.
double PrintedValue(const std::string &text, const std::string &DEZITRENN);
// A price text: "" unless the price is finite and > 0, else Int(price + 0.5)
// in whole euros followed by " €" (rounded in double, never through an integer).
std::string PriceText(double price);

class TSheetFrame {
public:
    TSheetFrame(TCanvas &canvas, const TPrintSource &src, int32_t ACSEITE, int32_t MAXSEITE);

    // Page set-up, title, project line, coil name line, coil-part headings with
    // designations and prices, group titles and column heads; YPOS ends on the
    // line of the first row.
    void Heading(const TSheetHeading &heading);
    // One row (after a continuation page when it would reach the foot).
    void Row(const TSheetRow &row);
    // YPOS := Trunc(YPOS + pitches * HZEILE).
    void Gap(double pitches);
    // The coil sketch below the last row, moved whole to a new page when it
    // would reach the foot; BESIDE, when given, in the free room left of it,
    // broken into lines.
    void Sketch(const std::string &BESIDE = {});
    // The foot (date and time, page line); ends the sheet at 8 pt regular.
    void Foot();

    // Continues on a new page when `height` pixels from YPOS would reach the
    // foot; `heads` repeats the group titles and column heads. True when a page
    // was started.
    bool EnsureRoom(int32_t height, bool heads);
    // y of the foot's top: Trunc(page height - 1.5 * TextHeight at 8 pt).
    int32_t FootTop() const;

    TCanvas &Canvas;
    const TPrintSource &Src;
    TSheetHeading Head;

    int32_t ACSEITE, MAXSEITE;       // page number (grows on a continuation page) and total
    int32_t SEITENHOHE = 0, SEITENBREITE = 0;
    int32_t RANDB = 100, RANDO = 100;
    int32_t YPOS = 0, HZEILE = 0, XPOS = 0;
    int32_t SUBSPALTEB = 0, SUBSPALTES = 0;
    int32_t SPALTE0 = 0;
    int32_t SPALTE11 = 0, SPALTE12 = 0, SPALTE13 = 0, SPALTE1 = 0;
    int32_t SPALTE21 = 0, SPALTE22 = 0, SPALTE23 = 0, SPALTE2 = 0;

private:
    void PageSetup();
    void TitleLine();
    void LinePitch();
    void ColumnGrid();
    void ProjectLine();
    void PartLines(const TSheetPart &part, int32_t x);
    void GroupHeads();
    void Cells(const TCellGroup &group, const std::array<int32_t, 4> &edges);
};

}  // namespace tw
