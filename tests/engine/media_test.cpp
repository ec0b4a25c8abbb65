#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "engine/media.h"
#include "engine/medium.h"
#include "quendal.h"

namespace tw {
namespace {

// The media the program offers, in the order of the main window's list. A
// medium's list position is stored in project files, so positions are only
// ever appended: adding, removing or moving a medium fails here and nowhere
// else.
TEST(Media, TheListHoldsTheseMedia)
{
    struct Row {
        const char *code, *libraryId;
        bool glycol;
        double innerFactor;
    };
    const Row rows[] = {
        {"SE", "5", true, 1.3},   // position 0: ethylene glycol
        {"SP", "6", true, 1.0},   // 1: propylene glycol
        {"W", "1", false, 1.0},   // 2: water
    };
    ASSERT_EQ(kMedia.size(), std::size(rows));
    for (std::size_t p = 0; p < kMedia.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_STREQ(kMedia[p].Code, rows[p].code);
        EXPECT_STREQ(kMedia[p].LibraryId, rows[p].libraryId);
        EXPECT_EQ(kMedia[p].Glycol, rows[p].glycol);
        EXPECT_EQ(kMedia[p].InnerTransferFactor, rows[p].innerFactor);
    }
}

// Every medium the program offers is one the coolant library knows, under a
// code of its own, and every lookup finds it again.
TEST(Media, EveryOfferedMediumIsInTheLibrary)
{
    std::set<std::string> codes;
    for (const TMedium &m : kMedia) {
        SCOPED_TRACE(m.Code);
        EXPECT_TRUE(codes.insert(m.Code).second);
        EXPECT_GT(KT_INDEX(m.LibraryId), 0);
        EXPECT_EQ(MediumOfCode(m.Code), &m);
        EXPECT_EQ(&MediumAt(MediumPosition(m)), &m);
        for (const TMediumName &n : {m.Name, m.SheetName}) {
            EXPECT_TRUE(*n.German && *n.Italian && *n.English);
        }
        if (m.Glycol) {
            EXPECT_GT(KT_TFREEZ(m.LibraryId, 20.0, 30.0), 200.0);
        }
    }
    EXPECT_EQ(MediumOfCode("se"), nullptr);  // codes are exact
    EXPECT_EQ(MediumOfCode("ED"), nullptr);  // refrigerants are no loop medium
}

// Positions the list does not have: water for the medium, the last glycol
// for the freezing hint and the concentration range.
TEST(Media, PositionsOutsideTheList)
{
    const int32_t n = static_cast<int32_t>(kMedia.size());
    for (const int32_t p : {-1, n, n + 5}) {
        EXPECT_FALSE(MediumAt(p).Glycol) << p;
        EXPECT_FALSE(WaterAt(p)) << p;
        EXPECT_TRUE(GlycolAt(p).Glycol) << p;
    }
    EXPECT_EQ(&GlycolAt(MediumPosition(PlainWater())), &GlycolAt(n));
    EXPECT_EQ(FREEZINGHINTTEXT(30, MediumPosition(PlainWater()), "."), "0");
}

}  // namespace
}  // namespace tw
