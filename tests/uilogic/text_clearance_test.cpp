// Where a schematic text goes when its place is taken.
#include <gtest/gtest.h>

#include "drawing/text_clearance.h"

namespace tw {
namespace {

using enum TTextShift;

TEST(TextClearance, ATextMovesPastTextsButNotAcrossAWall)
{
    // A 20 x 10 text at (100, 100) in a 400 x 400 drawing.
    const TTextBox text{100, 100, 120, 110};
    const TTextBox onIt{110, 95, 130, 105};       // a text over its right half
    const TTextBox nextRight{131, 100, 160, 110}; // a text right of that one
    const TTextBox pipeRight{170, 0, 173, 400};   // a header run further right
    const TTextBox pipeThrough{105, 0, 108, 400}; // a header run through it
    struct Case {
        const char *what;
        std::vector<TTextBox> walls, texts;
        std::vector<TTextShift> shifts;
        int32_t gap;
        std::optional<TTextOffset> to;
        TTextBox area{0, 0, 400, 400};
    };
    const Case cases[] = {
        {"free: stays", {pipeRight}, {nextRight}, {Right}, 0, TTextOffset{0, 0}},
        {"past two texts", {}, {onIt, nextRight}, {Right}, 0, TTextOffset{60, 0}},
        {"keeps the gap", {}, {onIt, nextRight}, {Right}, 2, TTextOffset{62, 0}},
        {"not across a wall", {pipeRight}, {onIt, nextRight}, {Right}, 0, std::nullopt},
        {"the next direction", {pipeRight}, {onIt, nextRight}, {Right, Down}, 0, TTextOffset{0, 5}},
        {"off a wall it stands on", {pipeThrough}, {}, {Left}, 0, TTextOffset{-15, 0}},
        {"inside the drawing", {}, {onIt}, {Up}, 0, std::nullopt, {0, 96, 400, 400}},
        {"within reach", {}, {TTextBox{100, 105, 120, 200}}, {Down}, 0, std::nullopt},
        // A letter's room beside a wall too, not only beside a text.
        {"off a wall beside it", {TTextBox{121, 0, 124, 400}}, {}, {Left}, 2, TTextOffset{-1, 0}},
        {"a wall beside it, no gap", {TTextBox{121, 0, 124, 400}}, {}, {Left}, 0, TTextOffset{0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TTextField field{c.area, c.walls, c.texts, c.gap};
        const TTextBox group[] = {text};
        EXPECT_EQ(ClearPlace(field, group, c.shifts, 80), c.to);
    }
}

TEST(TextClearance, PipeTextsArePlacedBeforeCoilTextsAndLinesMoveTogether)
{
    // A coil's two-line block and a pipe text drawn after it on its second line.
    TTextBlocks blocks;
    blocks.Begin(SchematicTextYield(TSchematicText::SupplyCoil));
    blocks.Add({100, 100, 160, 110});
    blocks.Add({100, 110, 130, 120});
    blocks.Begin(SchematicTextYield(TSchematicText::SupplyMediumOut));
    blocks.Add({125, 112, 150, 122});
    blocks.Begin(SchematicTextYield(TSchematicText::Fixed));
    blocks.Add({0, 0, 400, 20});
    const std::vector<TTextOffset> at = blocks.Resolve({{0, 0, 400, 400}, {}, {}, 0}, 80);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[1], (TTextOffset{0, 0}));     // the pipe's text keeps its place
    EXPECT_EQ(at[0], (TTextOffset{-5, 0}));    // the coil's block gives way outwards, both lines
    EXPECT_EQ(at[2], (TTextOffset{0, 0}));
}

}  // namespace
}  // namespace tw
