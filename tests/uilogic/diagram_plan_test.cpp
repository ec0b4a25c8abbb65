#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/logic/diagram_plan.h"

namespace {

using namespace tw;

constexpr int kW = 387, kH = 280;

// Every character 6 px wide, every line 10 px high.
TTextSize FixedSize(const std::string &text) { return {6 * static_cast<int>(text.size()), 10}; }

TDiagramPlan Plan(const TDiagramInputs &in, const std::string &sep = ".")
{
    return DIAGRAMPLAN(in, kW, kH, sep, FixedSize);
}

TEST(TemperatureDiagram, RangeLabelsAndGrid)
{
    struct Case {
        TDiagramInputs in;
        double lo, hi;
        std::vector<std::string> labels;
        std::vector<int> gridX;  // empty: not checked
    };
    const Case cases[] = {
        {{"5", "15", "12", "2", "4"}, -1, 17, {"0", "5", "10", "15"}, {}},
        {{"10", "10", "10", "10", "4"}, 9, 11, {"10"}, {193, 347}},
        // Int cuts toward zero: -4.05 gives -4, so lo is -5.
        {{"-3.5", "2", "1", "-3", "4"}, -5, 3, {"-5", "0"}, {}},
        {{"-20", "-20", "-20", "-20", "4"}, -21, -19, {"-20"}, {193, 347}},
    };
    for (const Case &c : cases) {
        const TDiagramPlan p = Plan(c.in);
        ASSERT_TRUE(p.VALID) << c.in.AIRON;
        EXPECT_EQ(p.LO, c.lo) << c.in.AIRON;
        EXPECT_EQ(p.HI, c.hi) << c.in.AIRON;
        EXPECT_EQ(p.TEMPLABELS, c.labels) << c.in.AIRON;
        if (!c.gridX.empty()) {
            EXPECT_EQ(p.GRIDX, c.gridX) << c.in.AIRON;
        }
        for (int x : p.GRIDX)
            EXPECT_LT(x, kW);
    }
}

TEST(TemperatureDiagram, RowsAndLinesOfAFourRowCoil)
{
    // Air 5 -> 15, medium 12 -> 2, with the trailing blanks of the coil
    // dialog's temperature texts.
    const TDiagramPlan p = Plan({"5  ", "15  ", "12  ", "2  ", "4"});
    ASSERT_TRUE(p.VALID);
    EXPECT_EQ(p.ROWY, (std::vector<int>{214, 177, 140, 102, 65, 28}));
    EXPECT_EQ(p.ROWLABELS, (std::vector<std::string>{"2", "4", "6"}));
    EXPECT_EQ(p.AIR, (TDiagramLine{141, 214, 313, 102, 3, TDiagramPen::Red}));
    EXPECT_EQ(p.MEDIUM, (TDiagramLine{261, 102, 90, 214, 3, TDiagramPen::Blue}));

    // Text cells by their top-left corner.
    auto has = [&](const TDiagramText &t) {
        for (const TDiagramText &u : p.TEXTS)
            if (u == t)
                return true;
        return false;
    };
    // "10" centred on x(10) = 11 * 309 / 18 + 38.7 = 227.53, top at 0.93 H.
    EXPECT_TRUE(has({221, 260, "10"}));
    // Row 2 right-aligned at 0.07 W = 27.09, centred on y(2) = 177.33.
    EXPECT_TRUE(has({21, 172, "2"}));
    EXPECT_TRUE(has({363, 239, "\xC2\xB0" "C"}));
    EXPECT_TRUE(has({42, 2, "Row"}));
}

TEST(TemperatureDiagram, CommaLocaleReadsTheInputs)
{
    const TDiagramPlan p = Plan({"5,0", "15", "12", "2", "4"}, ",");
    EXPECT_TRUE(p.VALID);
    EXPECT_EQ(p.LO, -1);
}

TEST(TemperatureDiagram, UnusableInputsDrawTheAxesAndRoomForANote)
{
    const TDiagramInputs cases[] = {
        {"", "15", "12", "2", "4"},        {"abc", "15", "12", "2", "4"},
        {"5", "1e12", "12", "2", "4"},     {"5", "15", "nan", "2", "4"},
        {"5", "15", "12", "-1001", "4"},   {"5", "15", "12", "2", "-2"},
        {"5", "15", "12", "2", "1e9"},     {"5", "15", "12", "2", ""},
        {"5", "15", "12", "2", "223"},
    };
    for (const TDiagramInputs &in : cases) {
        const TDiagramPlan p = Plan(in);
        EXPECT_FALSE(p.VALID) << in.AIROFF << " " << in.MEDON << " " << in.RR;
        EXPECT_EQ(p.LINES.size(), 2u);
        EXPECT_TRUE(p.TEXTS.empty());
        // The note why it is empty: right of the row axis, above the temperature axis.
        EXPECT_GT(p.NOTE.X, p.LINES[1].X1);
        EXPECT_LT(p.NOTE.Y + p.NOTE.H, p.LINES[0].Y1);
        EXPECT_LE(p.NOTE.X + p.NOTE.W, kW);
        EXPECT_GT(p.NOTE.W * p.NOTE.H, kW * kH / 2);
    }
    // The largest row count that leaves a pixel per row still draws.
    EXPECT_TRUE(Plan({"5", "15", "12", "2", "222"}).VALID);
    EXPECT_TRUE(Plan({"1000", "-1000", "12", "2", "0"}).VALID);
}

TEST(TemperatureDiagram, RangeAboveZeroCutsTheGridAtTheRightEdge)
{
    // lo = 99: the grid starts at lo + 1 and would run far past the edge.
    const TDiagramPlan p = Plan({"100", "110", "105", "101", "2"});
    ASSERT_TRUE(p.VALID);
    ASSERT_FALSE(p.GRIDX.empty());
    EXPECT_LT(p.GRIDX.size(), 20u);
    EXPECT_LT(p.GRIDX.back(), kW);
}

}  // namespace
