/*
 * Changes a coil's rows, fin spacing and section split step by step and checks the record that
 * comes back. The row functions work on the record alone, while MODFINSPACE also keeps floors in
 * the model: a widening step writes them and a later narrowing step reads them, so the order of
 * calls matters. CHECKVDI returns the split record and reports its verdict through NEXTACTION.
 * Results of the row and split steps are passed to CHECKINPUTDATAHRS, because a step must not
 * leave rows and sections out of agreement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sizing.h"
#include "engine/validation.h"
#include "tests/engine/setup_fixture.h"

namespace tw {
namespace {

TEingabeDaten Rows(double total, std::vector<int32_t> sections)
{
    TModel M;
    TEingabeDaten E = testing::FixtureCoil(M, -10, 32);
    E.NUMROWS = total;
    // The count has to be taken before the resize below pads the list to three entries, or each
    // coil would claim three sections.
    E.NUMSPLITROW = static_cast<int32_t>(sections.size());
    sections.resize(3, 0);
    E.ROWNUM1 = sections[0];
    E.ROWNUM2 = sections[1];
    E.ROWNUM3 = sections[2];
    return E;
}

struct RowCase {
    const char *name;
    TEingabeDaten in;
    double rows;
    int32_t r1, r2, r3;
};

TEST(SizingRows, AddMoreRowsGoesToTheSmallestSection)
{
    // A step adds two rows to one section, which keeps the sections even. For 4/6 the empty third
    // section is not the smallest one: section 1 grows and the result is 6/6/0.
    const RowCase cases[] = {
        {"tie of 2 and 3 goes to 2", Rows(8, {4, 2, 2}), 10, 4, 4, 2},
        {"one section", Rows(6, {6}), 8, 8, 0, 0},
        {"absent third section", Rows(10, {4, 6}), 12, 6, 6, 0},
    };
    for (const RowCase &c : cases) {
        const TEingabeDaten out = ADDMOREROWS(c.in);
        EXPECT_EQ(out.NUMROWS, c.rows) << c.name;
        EXPECT_EQ(out.ROWNUM1, c.r1) << c.name;
        EXPECT_EQ(out.ROWNUM2, c.r2) << c.name;
        EXPECT_EQ(out.ROWNUM3, c.r3) << c.name;
        EXPECT_EQ(CHECKINPUTDATAHRS(out), "") << c.name;
    }
}

TEST(SizingRows, AddMoreRowsStopsAtTheRowLimit)
{
    // At the limit the record comes back unchanged; two rows below it, one step still fits and
    // ends exactly on MAXROWS.
    const TEingabeDaten atCap = Rows(MAXROWS, {MAXROWS});
    EXPECT_EQ(ADDMOREROWS(atCap), atCap);
    const TEingabeDaten below = Rows(MAXROWS - 2, {MAXROWS - 2});
    EXPECT_EQ(ADDMOREROWS(below).NUMROWS, MAXROWS);
}

TEST(SizingRows, LessRowsTakesFromTheLargestSection)
{
    // A step takes two rows from one section. With 4/8/6 the 8 is largest and becomes 6. With 4/8
    // and no third section, the first section holding more than 2 gives way instead, so the result
    // is 2/8 and not 4/6.
    const RowCase cases[] = {
        {"absent third counts largest: first with more than 2", Rows(12, {4, 8}), 10, 2, 8, 0},
        {"largest section", Rows(18, {4, 8, 6}), 16, 4, 6, 6},
        {"tie goes to the first", Rows(16, {6, 6, 4}), 14, 4, 6, 4},
        {"two sections: section 1 first", Rows(12, {6, 6}), 10, 4, 6, 0},
        {"one section", Rows(6, {6}), 4, 4, 0, 0},
    };
    for (const RowCase &c : cases) {
        const TEingabeDaten out = LESSROWS(c.in);
        EXPECT_EQ(out.NUMROWS, c.rows) << c.name;
        EXPECT_EQ(out.ROWNUM1, c.r1) << c.name;
        EXPECT_EQ(out.ROWNUM2, c.r2) << c.name;
        EXPECT_EQ(out.ROWNUM3, c.r3) << c.name;
        EXPECT_EQ(CHECKINPUTDATAHRS(out), "") << c.name;
    }
}

TEST(SizingRows, LessRowsLeavesARecordThatCannotLoseRowsUnchanged)
{
    // 2/2/2 would otherwise drop NUMROWS to 4 with sections still adding to 6.
    for (const TEingabeDaten &in : {Rows(2, {2}), Rows(6, {2, 2, 2}), Rows(4, {2, 2})}) {
        // Each section here holds only 2 rows, and taking two more would empty it.
        EXPECT_EQ(LESSROWS(in), in);
        EXPECT_EQ(CHECKINPUTDATAHRS(LESSROWS(in)), "");
    }
}

// The model carries the recorded floors from one step to the next within a test. The framework
// builds a new fixture for each test, so floors do not leak between them.
class SizingSpacing : public ::testing::Test {
protected:
    TModel M;
    TEingabeDaten Coil(double whole, double s1, double s2, double s3, int32_t sections)
    {
        TEingabeDaten E = testing::FixtureCoil(M, -10, 32);
        E.FINSPACE = whole;
        E.FINSPACE1 = s1;
        E.FINSPACE2 = s2;
        E.FINSPACE3 = s3;
        E.NUMSPLITROW = sections;
        return E;
    }
};

TEST_F(SizingSpacing, WideningRecordsTheFloorThatNarrowingKeeps)
{
    TEingabeDaten E = Coil(2.5, 2.5, 2.5, 2.5, 1);
    // The two numbers are the ZL and AL coil, and 0 means not this side, so the floor lands in the
    // ZL list only. Slot 0 belongs to the whole coil and slots 1 to 3 to its sections. The
    // direction is accepted in either case.
    E = MODFINSPACE(M, E, 3, 0, "up");
    EXPECT_EQ(E.FINSPACE, 3.0);
    EXPECT_EQ(M.INITIALLAMABZL[3][0], 2.5);
    EXPECT_EQ(M.INITIALLAMABAL[3][0], 0.0);
    E = MODFINSPACE(M, E, 3, 0, "DN");
    EXPECT_EQ(E.FINSPACE, 2.5);
    E = MODFINSPACE(M, E, 3, 0, "DN");
    EXPECT_EQ(E.FINSPACE, 2.5);
}

TEST_F(SizingSpacing, SpacingOutsideTheTableOrAtItsEndStays)
{
    // 4.0 is the widest step, and 2.2 falls between the neighbours 2.0 and 2.5, so there is no
    // next step for either.
    for (double s : {4.0, 2.2}) {
        const TEingabeDaten E = Coil(s, s, s, s, 1);
        EXPECT_EQ(MODFINSPACE(M, E, 1, 0, "UP").FINSPACE, s);
    }
    // Without a recorded floor a narrowing step goes down to 1.6 and no further.
    TEingabeDaten E = Coil(2.0, 2.0, 2.0, 2.0, 1);
    M.INITIALLAMABAL[2] = {1.6, 0, 0, 0};
    E = MODFINSPACE(M, E, 0, 2, "DN");
    EXPECT_EQ(E.FINSPACE, 1.6);
    EXPECT_EQ(MODFINSPACE(M, E, 0, 2, "DN").FINSPACE, 1.6);
}

TEST_F(SizingSpacing, ThirdSectionRecordsItsWidenedSpacing)
{
    TEingabeDaten E = Coil(2.0, 2.0, 2.0, 2.0, 3);
    E = MODFINSPACE(M, E, 0, 5, "UP");
    EXPECT_EQ(E.FINSPACE3, 2.5);
    // The floors differ by section: section 1 records the 2.0 it came from, section 3 the 2.5 it
    // was widened to. Narrowing therefore brings sections 1 and 2 back to 2.0 while section 3
    // stays at 2.5.
    EXPECT_EQ(M.INITIALLAMABAL[5][1], 2.0);
    EXPECT_EQ(M.INITIALLAMABAL[5][3], 2.5);
    E = MODFINSPACE(M, E, 0, 5, "DN");
    EXPECT_EQ(E.FINSPACE1, 2.0);
    EXPECT_EQ(E.FINSPACE2, 2.0);
    EXPECT_EQ(E.FINSPACE3, 2.5);
    EXPECT_EQ(E.FINSPACE, 2.0);
}

TEST_F(SizingSpacing, CoilNumbersOutsideTheListsWriteNoFloor)
{
    const TEingabeDaten E = Coil(2.0, 2.0, 2.0, 2.0, 1);
    const TModel before = M;
    // The spacing still moves by one step; only the bookkeeping is skipped.
    EXPECT_EQ(MODFINSPACE(M, E, 33, 0, "UP").FINSPACE, 2.5);
    EXPECT_EQ(MODFINSPACE(M, E, 0, -1, "DN").FINSPACE, 1.6);
    EXPECT_TRUE(M.INITIALLAMABZL == before.INITIALLAMABZL);
    EXPECT_TRUE(M.INITIALLAMABAL == before.INITIALLAMABAL);
}

TEST(SizingDepth, DepthAgainstTheSpacingLimit)
{
    // The depth is rows times row pitch: 12 rows of "3012" at 25.98 mm make 311.76, which is over
    // the 300 allowed.
    struct Case {
        const char *geo;
        int32_t rows;
        double spacing;
        double depth;
        bool ok;
    } const cases[] = {
        {"3012", 10, 2.0, 259.8, true},    // staggered: 2.0 x 150 = 300
        {"3012", 12, 2.0, 311.76, false},
        {"6016", 8, 1.6, 240.0, true},     // exactly at the limit
        {"3512", 12, 2.0, 420.0, true},    // inline: 2.0 x 225 = 450
        {"3512", 14, 2.0, 490.0, false},
    };
    for (const Case &c : cases) {
        const TCOILDEPTH d = CHECKCOILDEPTHREAL(c.geo, c.rows, c.spacing);
        EXPECT_NEAR(d.DEPTH, c.depth, 1e-3) << c.geo << " " << c.rows;
        EXPECT_EQ(d.VDIOK, c.ok) << c.geo << " " << c.rows;
    }
}

TEST(SizingVdi, SplitsIntoSectionsThatMeetTheDepthLimit)
{
    struct Case {
        double rows;
        std::vector<int32_t> before;
        int32_t split, r1, r2, r3;
        const char *action;
    } const cases[] = {
        {10, {10}, 1, 10, 0, 0, "EXIT"},
        {12, {12}, 2, 6, 6, 0, "EXIT"},
        {14, {14}, 2, 6, 8, 0, "EXIT"},
        {22, {22}, 3, 6, 8, 8, "MODROWS"},
        {24, {24}, 3, 8, 8, 8, "MODROWS"},
        {12, {4, 4, 4}, 2, 6, 6, 0, "EXIT"},  // an old third section is dropped
    };
    for (const Case &c : cases) {
        TModel M;
        M.NEXTACTION = "EXIT";
        TEingabeDaten in = Rows(c.rows, c.before);
        in.FINSPACE1 = 3.0;  // section spacings are replaced by the coil's
        const TEingabeDaten out = CHECKVDI(M, in);
        EXPECT_EQ(out.NUMSPLITROW, c.split) << c.rows;
        EXPECT_EQ(out.ROWNUM1, c.r1) << c.rows;
        EXPECT_EQ(out.ROWNUM2, c.r2) << c.rows;
        EXPECT_EQ(out.ROWNUM3, c.r3) << c.rows;
        EXPECT_EQ(out.FINSPACE1, 2.0) << c.rows;
        EXPECT_EQ(M.NEXTACTION, c.action) << c.rows;
        EXPECT_EQ(CHECKINPUTDATAHRS(out), "") << c.rows;
    }
}

TEST(SizingVdi, ModRowsOnlyReplacesExit)
{
    TModel M;
    M.NEXTACTION = "EFFLOW";
    CHECKVDI(M, Rows(22, {22}));
    EXPECT_EQ(M.NEXTACTION, "EFFLOW");
}

TEST(SizingVdi, ImpossibleSplitReturnsTheRecordUnchanged)
{
    // Three sections of at most 10 rows hold 30, so 32 and 36 cannot be placed.
    for (double rows : {32.0, 36.0}) {
        TModel M;
        M.NEXTACTION = "EXIT";
        const TEingabeDaten in = Rows(rows, {static_cast<int32_t>(rows)});
        EXPECT_EQ(CHECKVDI(M, in), in) << rows;
        EXPECT_EQ(M.NEXTACTION, "NOVDI") << rows;
    }
    // A spacing that no depth meets ends as well instead of taking rows forever.
    TModel M;
    TEingabeDaten in = Rows(12, {12});
    in.FINSPACE = -1;
    EXPECT_EQ(CHECKVDI(M, in), in);
    EXPECT_EQ(M.NEXTACTION, "NOVDI");
}

}  // namespace
}  // namespace tw
