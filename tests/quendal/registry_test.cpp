/*
 * Tests the brine registry: how an identifier is resolved to a slot number, and how the registry
 * reports loaders that fail or names that clash. Slots count from 1, and 0 means nothing was
 * found. Most tests of failures copy the built-in loader table, swap single loaders for failing
 * ones and build a separate registry, so the shared one from Registry() stays as it is.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "quendal/Registry.h"

using namespace quendal;

TEST(Registry, FindBrineByNumberAndName)
{
    const TRegistry &reg = Registry();
    struct Case {
        const char *id;
        int32_t number;
    };
    // Text that reads as a number selects by slot, in decimal or hex; other text is compared as a
    // name without blanks or case. 4294967301 and $100000005 are both 2^32 + 5 and must not wrap
    // round to 5. An exact name beats a partial one, so "Tyfocor" gives 2, while "Tyfo" fits two
    // names and gives 0.
    const Case cases[] = {
        {"5", 5}, {"+5", 5}, {" 5", 5}, {"$5", 5}, {"0x5", 5}, {"X5", 5}, {"  -0", 0}, {"$7", 7},
        {"5 ", 0}, {"0", 0}, {"-1", 0}, {"", 0}, {"   ", 0}, {"4294967301", 0}, {"$100000005", 0},
        {"Antifrogen", 0}, {"Tyfo", 0}, {"$", 0}, {"0x", 0}, {"5x", 0}, {"+", 0},
        {"Antifrogen N", 5}, {"ANTIFROGEN N", 5}, {"antifrogenn", 5},
        {"Tyfocor", 2}, {"TyfocorL", 3}, {"Tyfocor L", 3}, {"fox", 4}, {"x", 4}, {"KF", 7},
        {"W a s s e r", 1}, {"wasser", 1}, {"ASS", 1}, {"wässer", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reg.FindBrine(c.id), c.number) << '"' << c.id << '"';
    // The number after the last data set names none.
    EXPECT_EQ(reg.FindBrine(std::to_string(reg.BrineCount() + 1).c_str()), 0);
    EXPECT_EQ(reg.FindBrine(nullptr), 0);
}

TEST(Registry, BuiltInDataLoadsWithoutErrors)
{
    const TRegistry &reg = Registry();
    EXPECT_EQ(reg.BrineCount(), static_cast<int32_t>(BuiltInLoaders().size()));
    EXPECT_EQ(reg.LoadErrorText(), "");
    // Every slot filled under its record's name (the names: DataSets.TheRegistryHoldsTheseDataSets).
    for (int32_t i = 1; i <= reg.BrineCount(); ++i) {
        // ASSERT ends the test here, because the next lines dereference the pointer.
        ASSERT_NE(reg.Brine(i), nullptr);
        EXPECT_EQ(reg.BrineName(i), reg.Brine(i)->Name);
        EXPECT_FALSE(reg.BrineName(i).empty());
        EXPECT_EQ(reg.Brine(i)->Loaded, 1);
    }
    EXPECT_EQ(reg.BrineName(0), "");
    EXPECT_EQ(reg.BrineName(reg.BrineCount() + 1), "");
    EXPECT_EQ(&Registry(), &reg); // built once
}

TEST(Registry, NameFormDropsBlanksAndUppercasesAsciiOnly)
{
    // Only spaces are dropped; the tab stays. The byte E4 lies outside ASCII and is kept
    // unchanged.
    EXPECT_EQ(NameForm(" Antifrogen\tk f "), "ANTIFROGEN\tKF");
    EXPECT_EQ(NameForm("gl\xE4ttung"), "GL\xE4TTUNG");
}

namespace {

// Both loaders set just the code and leave the record pointer untouched.
void FailWith3(TBrine *&, int32_t &Err) { Err = 3; }
void FailWith1(TBrine *&, int32_t &Err) { Err = 1; }

std::vector<TLoaderEntry> WithFailures(std::initializer_list<std::pair<int, TLoader>> failures)
{
    const auto builtIn = BuiltInLoaders();
    std::vector<TLoaderEntry> loaders(builtIn.begin(), builtIn.end());
    // Slots are 1-based, hence slot - 1. Only Load is replaced, so the entry keeps the label that
    // the error text prints.
    for (const auto &[slot, loader] : failures)
        loaders[static_cast<std::size_t>(slot - 1)].Load = loader;
    return loaders;
}

} // namespace

TEST(Registry, FailedLoaderCostsOnlyItsOwnSlot)
{
    const auto loaders = WithFailures({{2, FailWith3}});
    const TRegistry reg(loaders);
    EXPECT_EQ(reg.LoadErrorText(), "Tyfocor (Code:3); ");
    // A failed slot still counts, so the numbers of later brines do not shift.
    EXPECT_EQ(reg.BrineCount(), static_cast<int32_t>(loaders.size()));
    EXPECT_EQ(reg.Brine(2), nullptr);
    EXPECT_EQ(reg.BrineName(2), "");
    EXPECT_EQ(reg.FindBrine("2"), 2); // the number still selects its slot
    EXPECT_EQ(reg.FindBrine(""), 0);  // never the empty name of the failed slot
    EXPECT_EQ(reg.FindBrine(" "), 0);
    EXPECT_EQ(reg.FindBrine("Tyfocor"), 3); // now only a part of TyfocorL
    EXPECT_NE(reg.Brine(3), nullptr);
}

TEST(Registry, TwoFailuresAlsoCollideUnderTheEmptyName)
{
    const auto loaders = WithFailures({{2, FailWith3}, {3, FailWith1}});
    const TRegistry reg(loaders);
    // Both failed slots have an empty name and so count as duplicates; the second space before
    // "loaded" is where that name would stand.
    EXPECT_EQ(reg.LoadErrorText(), "Tyfocor (Code:3); Tyfocor L (Code:1);  loaded twice (IDs: 2, 3); ");
}

TEST(Registry, WaterLabelHoldsABackslash)
{
    const auto loaders = WithFailures({{1, FailWith1}});
    const TRegistry reg(loaders);
    EXPECT_EQ(reg.LoadErrorText(), "Wasser \\ Water (Code:1); ");
}

TEST(Registry, DuplicateNamesAreReported)
{
    const std::array<TLoaderEntry, 2> loaders{{BuiltInLoaders()[0], BuiltInLoaders()[0]}};
    const TRegistry reg(loaders);
    // The clash is reported under the normalised name, WASSER, whereas load failures print the
    // loader's label.
    EXPECT_EQ(reg.LoadErrorText(), "WASSER loaded twice (IDs: 1, 2); ");
    EXPECT_EQ(reg.FindBrine("Wasser"), 1); // the first exact name wins
}
