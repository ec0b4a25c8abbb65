/*
 * Pins the texts and the highlight flag printed on the coil schematic. The first test pairs a
 * master record, which decides the sections that exist, with a result record that supplies the
 * numbers; the others feed plain values to the formatters and to the highlight rule.
 */
#include "print/logic/schematic_texts.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Every section gets different numbers, so an expected text reveals which section was read: 17 °C
// / 52 % can only come from section 3.
TEingabeDaten Results()
{
    TEingabeDaten r;
    r.AIRTOFF1 = 15; r.AIRTOFF2 = 16; r.AIRTOFF3 = 17;
    r.AIRFOFF1 = 50; r.AIRFOFF2 = 51; r.AIRFOFF3 = 52;
    r.MEDON1 = 10; r.MEDON2 = 11; r.MEDON3 = 12;
    r.MEDOFF1 = 5;
    return r;
}

struct PresenceCase {
    const char *t1, *t2, *t3;
    const char *airOut, *waterIn, *waterOut;  // nullptr: absent
};

TEST(SchematicTexts, SectionPresenceFollowsTheMasterDesignations)
{
    // Air outlet and water inlet come from the last section present, while water outlet needs
    // section 1: with NIL, B and blanks, section 2 gives 16 °C and 11 °C but no outlet.
    const PresenceCase cases[] = {
        {"A", "", "", "air out 15 °C / 50 %", "10 °C", "5 °C"},
        {"A", "B", "C", "air out 17 °C / 52 %", "12 °C", "5 °C"},
        {"NIL", "B", "  ", "air out 16 °C / 51 %", "11 °C", nullptr},
        {" ", "", "", "air out 15 °C / 50 %", "10 °C", "5 °C"},  // section 1 is tested untrimmed
        {"", "", "C", "air out 17 °C / 52 %", "12 °C", nullptr},
        {"", "", "", nullptr, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.t1) + "|" + c.t2 + "|" + c.t3);
        TEingabeDaten master;
        master.TAUSCHER1 = c.t1;
        master.TAUSCHER2 = c.t2;
        master.TAUSCHER3 = c.t3;
        const TSchematicCoilValues v = SchematicCoilValues(master, Results(), "air out", ".");
        auto same = [](const std::optional<std::string> &got, const char *want) {
            // The streamed *got is evaluated only when the expectation fails, so an empty optional
            // is never dereferenced.
            if (!want)
                EXPECT_FALSE(got.has_value()) << *got;
            else
                EXPECT_EQ(got.value_or("<none>"), want);
        };
        same(v.TOUTTX, c.airOut);
        same(v.WATERIN, c.waterIn);
        same(v.WATEROUT, c.waterOut);
        EXPECT_EQ(v.TCOILOUT.has_value(), c.airOut != nullptr);
    }
}

TEST(SchematicTexts, NumberFormats)
{
    EXPECT_EQ(SchematicAirText("air in", -12.34, 79.5, "."), "air in -12.3 °C / 80 %");
    // A value that rounds to zero must lose its minus sign.
    EXPECT_EQ(SchematicAirText("air out", -0.04, 0.4, "."), "air out 0 °C / 0 %");
    EXPECT_EQ(SchematicAirText("air out", 12.25, 50, ","), "air out 12,3 °C / 50 %");
    // The double nearest 2.05 lies slightly below it, so printf-style rounding would give -2,0;
    // halves must still round away from zero.
    EXPECT_EQ(SchematicTempText(-2.05, ","), "-2,1 °C");
    EXPECT_EQ(SchematicVolumeText(4999.5, "."), "5000 m³/h");

    const std::pair<double, const char *> feeds[] = {
        {-12.34, "-12.3°C"}, {-12, "-12°C"}, {-0.5, "-0.5°C"}, {-0.06, "-0.1°C"}, {7.25, "7.3°C"}, {40, "40°C"}, {0, "0°C"}};
    for (const auto &[t, want] : feeds)
        EXPECT_EQ(SchematicFeedTempText(t, "."), want) << t;
    EXPECT_EQ(SchematicFeedTempText(7.25, ","), "7,3°C");

    EXPECT_EQ(SchematicFlowText(1.25, "."), "1250 l/h");
    EXPECT_EQ(SchematicFlowText(0.8, "."), "800 l/h");
    EXPECT_EQ(SchematicFlowText(1.25 + 0.8, "."), "2050 l/h");
    // The input is scaled by 1000 before rounding: 0.00125 becomes 1.25, then 1.3.
    EXPECT_EQ(SchematicFlowText(0.00125, "."), "1.3 l/h");
    EXPECT_EQ(SchematicFlowText(0.00125, ","), "1,3 l/h");
}

TEST(SchematicTexts, OutletHighlightOfTheColdFeedCase)
{
    struct Case {
        double saddpwr, target;
        std::optional<double> out;
        bool lit;
    };
    // 18.28 stays unlit although it would print as 18.3, so the comparison must use the unrounded
    // outlet. Any nonzero SADDPWR, or a missing outlet, also keeps it unlit.
    const Case cases[] = {
        {0, 18, 18.5, true},   {0, 18, 18.3, true},  {0, 18, 18.28, false},
        {0, 18, 18.2, false},  {-1, 18, 25, false},  {0.001, 18, 25, false},
        {0, 18, std::nullopt, false},
    };
    for (const auto &c : cases) {
        TEingabeDaten r;
        r.SADDPWR = c.saddpwr;
        r.STRGTTEMP = c.target;
        EXPECT_EQ(SchematicOutletHighlight(r, c.out), c.lit)
            << c.saddpwr << " " << c.target << " " << c.out.value_or(-999);
    }
}

}  // namespace
}  // namespace tw
