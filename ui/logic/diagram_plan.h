// Geometry of the temperature-profile diagram: the air and the medium
// temperature of one coil drawn over its tube rows. Everything is computed
// here in whole pixels; the painter only draws the plan. Text sizes come
// from the painter's font through TEXTSIZE.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tw {

// The diagram's inputs as the coil dialog writes them: temperature texts
// (possibly with trailing blanks) and the row count.
struct TDiagramInputs {
    std::string AIRON, AIROFF, MEDON, MEDOFF;
    std::string RR;
    std::string ROWS = "Row";  // the row axis's caption in the current language
    std::string NOTE{};        // what the diagram says when it has nothing to draw
};

enum class TDiagramPen { Black, Red, Blue };

struct TDiagramLine {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int WIDTH = 1;
    TDiagramPen PEN = TDiagramPen::Black;
    bool operator==(const TDiagramLine &) const = default;
};

// A text and the top-left corner of its cell.
struct TDiagramText {
    int X = 0, Y = 0;
    std::string TEXT;
    bool operator==(const TDiagramText &) const = default;
};

struct TTextSize {
    int W = 0, H = 0;
};

struct TDiagramBox {
    int X = 0, Y = 0, W = 0, H = 0;
    bool operator==(const TDiagramBox &) const = default;
};

struct TDiagramPlan {
    // False when an input is unusable: only the two axes are drawn, and the
    // inputs' NOTE in the field NOTE says why there is nothing to draw.
    bool VALID = false;
    TDiagramBox NOTE;  // the field above the temperature axis, right of the row axis
    std::string NOTETEXT;
    double LO = 0.0, HI = 0.0;  // temperature range of the axis, degC
    // In drawing order: axes, temperature grid, row grid, air, medium.
    std::vector<TDiagramLine> LINES;
    std::vector<TDiagramText> TEXTS;
    // The parts of LINES and TEXTS that tests look at.
    std::vector<int> GRIDX;                   // x of every vertical grid line
    std::vector<int> ROWY;                    // y of row 1 .. n + 2
    std::vector<std::string> TEMPLABELS;      // temperature labels, left to right
    std::vector<std::string> ROWLABELS;       // row numbers, bottom to top
    TDiagramLine AIR, MEDIUM;
};

// Inputs beyond this magnitude (degC) draw the axes only.
inline constexpr double kDiagramMaxTemp = 1000.0;

TDiagramPlan DIAGRAMPLAN(const TDiagramInputs &INPUTS, int W, int H, const std::string &DEZITRENN,
                         const std::function<TTextSize(const std::string &)> &TEXTSIZE);

}  // namespace tw
