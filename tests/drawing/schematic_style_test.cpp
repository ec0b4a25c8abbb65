// The loop schematic's colours and line styles, pinned for every case and
// part in one table. Every other test of the window's and the printed
// schematic asks SchematicStyle for the colour it expects, so a changed
// colour fails here and nowhere else.
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>

#include "drawing/schematic_style.h"

namespace tw {

// Compares the style that SchematicStyle returns with a table that holds a winter and a summer
// style for each part. The test first proves that the table is complete and in the order of the
// parts, then runs through the cases, each of which picks one of the two columns. GoogleTest finds
// this function through the namespace of its argument and prints a failed comparison as readable
// colours and numbers, so it has to stay in the namespace of TSchematicStyle.
void PrintTo(const TSchematicStyle &s, std::ostream *o)
{
    auto rgb = [](TColor c) {
        return "(" + std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B) + ")";
    };
    *o << "pen " << rgb(s.Pen) << " weight " << static_cast<int>(s.Weight) << " fill " << rgb(s.Fill) << " brush "
       << static_cast<int>(s.Brush);
}

namespace {

TEST(SchematicStyle, EveryCaseAndPart)
{
    constexpr TColor black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0}, blue{0, 0, 255}, silver{192, 192, 192},
        gray{128, 128, 128}, olive{128, 128, 0}, yellow{255, 255, 0};
    constexpr TLineWeight thin = TLineWeight::Thin, pipe = TLineWeight::Pipe, pump = TLineWeight::Pump;
    constexpr TBrushStyle clear = TBrushStyle::Clear, solid = TBrushStyle::Solid, hatch = TBrushStyle::VerticalHatch;
    using enum TSchematicPart;
    using enum TSchematicMode;

    // The summer cases draw the loop the other way round.
    const std::pair<TSchematicMode, bool> summer[] = {{W, false},  {WEP, false}, {S, true},
                                                      {SEP, true}, {EFG, false}, {DRY, true}};
    // A case added to kSchematicModes stops the test here until the table above gives it a season.
    ASSERT_EQ(std::size(summer), std::size(kSchematicModes));

    struct Row {
        TSchematicPart part;
        TSchematicStyle winter, summer;
    };
    // Only the first seven rows differ between the columns, where red and blue change places; a
    // part that looks the same in both seasons repeats its style.
    const Row rows[] = {
        {UpperCircle, {black, thin, red, solid}, {black, thin, blue, solid}},
        {LowerCircle, {black, thin, blue, solid}, {black, thin, red, solid}},
        {UpperPipe, {red, pipe, white, clear}, {blue, pipe, white, clear}},
        {LowerPipe, {blue, pipe, white, clear}, {red, pipe, white, clear}},
        {SupplyLink, {red, pipe, white, clear}, {blue, pipe, white, clear}},
        {ExhaustLink, {blue, pipe, white, clear}, {red, pipe, white, clear}},
        {FeedSymbol, {black, thin, red, solid}, {black, thin, blue, solid}},
        {FeedStub, {red, pipe, white, clear}, {red, pipe, white, clear}},
        {Pump, {black, pump, white, clear}, {black, pump, white, clear}},
        {FinGround, {black, thin, white, solid}, {black, thin, white, solid}},
        {SupplyFins, {black, thin, red, hatch}, {black, thin, red, hatch}},
        {DryingFins, {black, thin, blue, hatch}, {black, thin, blue, hatch}},
        {ExhaustFins, {black, thin, blue, hatch}, {black, thin, blue, hatch}},
        {ExhaustRearFins, {white, thin, blue, hatch}, {white, thin, blue, hatch}},
        {Frame, {black, thin, gray, solid}, {black, thin, gray, solid}},
        {DryingFrame, {gray, thin, silver, solid}, {gray, thin, silver, solid}},
        {Header, {olive, thin, olive, solid}, {olive, thin, olive, solid}},
        {DryingHeader, {silver, thin, silver, solid}, {silver, thin, silver, solid}},
        {HeaderOutline, {black, thin, olive, solid}, {black, thin, olive, solid}},
        {DryingHeaderOutline, {gray, thin, silver, solid}, {gray, thin, silver, solid}},
        {OutletHighlight, {yellow, thin, yellow, solid}, {yellow, thin, yellow, solid}},
        {WindowSupplyReturnText, {blue, thin, white, clear}, {blue, thin, white, clear}},
    };
    // One row per part, in the order of the parts.
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(WindowSupplyReturnText) + 1);
    // Together with the count above, this shows that each part has its row exactly once. The count
    // takes WindowSupplyReturnText as the last part, so a part added behind it must take its place
    // there.
    for (std::size_t i = 0; i < std::size(rows); ++i)
        ASSERT_EQ(static_cast<std::size_t>(rows[i].part), i);

    // Six cases times 22 rows give 132 comparisons. EXPECT lets them all run, so a changed colour
    // shows up in each case it touches.
    for (const auto &[mode, isSummer] : summer)
        for (const Row &r : rows)
            EXPECT_EQ(SchematicStyle(mode, r.part), isSummer ? r.summer : r.winter)
                << "case " << static_cast<int>(mode) << ", part " << static_cast<int>(r.part);
}

}  // namespace
}  // namespace tw
