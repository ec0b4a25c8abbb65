/*
 * Checks which calculation cases are offered for a project, judged from coil inlet temperatures
 * and settings alone. Each table row is turned into a model by Project, passed to CHECKCALCMODES,
 * and the whole flag record is compared at once. Winter and summer are decided first by comparing
 * supply inlets with the exhaust mean; the feed and drying cases depend on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/calcmodes.h"

namespace tw {
namespace {

struct Coil {
    double winter;
    double summer;
    int32_t heatFeed = 0;
    int32_t coldFeed = 0;
    int32_t dryPos = 0;
};

// The model's coil lists are filled from index 1, the vectors from 0, hence the n - 1. The counts
// are set along with the lists, and an empty vector leaves its side with zero coils.
TModel Project(const std::vector<Coil> &supply, const std::vector<Coil> &exhaust)
{
    TModel M;
    auto fill = [](TCoilList &list, int32_t &count, const std::vector<Coil> &coils) {
        count = static_cast<int32_t>(coils.size());
        for (int n = 1; n <= count; ++n) {
            const Coil &c = coils[static_cast<std::size_t>(n - 1)];
            list[n].AIRTON = c.winter;
            list[n].SAIRTON = c.summer;
            list[n].USEADDPWR = c.heatFeed;
            list[n].SUSEADDPWR = c.coldFeed;
            list[n].DRYCOOLPOS = c.dryPos;
        }
    };
    fill(M.ZLEGARR, M.NUMCOILSZL, supply);
    fill(M.ALEGARR, M.NUMCOILSAL, exhaust);
    return M;
}

TEST(CalcModes, CasesFollowTheInletTemperaturesAndSupplySettings)
{
    struct Case {
        const char *name;
        std::vector<Coil> supply, exhaust;
        DATAFORCALC expected;
    };
    // EN308 and ERP are expected whenever both sides have a coil, even if every other case is off.
    auto modes = [](bool winter, bool winterEp, bool summer, bool summerEp, bool dry) {
        DATAFORCALC d;
        d.EN308 = d.ERP = true;
        d.WINTER = winter;
        d.WINTEREP = winterEp;
        d.SOMMER = summer;
        d.SOMMEREP = summerEp;
        d.SOMMERDRY = dry;
        return d;
    };
    // One supply coil on the wrong side of the exhaust mean is enough to rule a season out: 25
    // against 22 clears winter although the other coil is at -10. Equality does not: 22 against
    // (20 + 24) / 2 = 22 keeps it. Only inlets that are all alike clear it without a difference.
    // Feeds and drying count on supply coils only, and only with their own season.
    const Case cases[] = {
        {"no exhaust coil", {{-10, 32, 1, 1, 2}}, {}, DATAFORCALC{}},
        {"no supply coil", {}, {{22, 26}}, DATAFORCALC{}},
        // Summer inlets all alike (none entered): no summer case, nothing to
        // recover; the calculation run skipped it, the window offered it.
        {"winter", {{-10, 0}}, {{22, 0}}, modes(true, false, false, false, false)},
        {"second supply above the exhaust mean", {{-10, 0}, {25, 0}}, {{22, 0}},
         modes(false, false, false, false, false)},
        {"supply equal to the exhaust mean", {{-10, 0}, {22, 0}}, {{20, 0}, {24, 0}},
         modes(true, false, false, false, false)},
        {"every inlet alike", {{5, 26, 1, 1, 2}, {5, 26}}, {{5, 26}}, modes(false, false, false, false, false)},
        {"summer supply equal to the exhaust mean", {{-10, 25}, {-10, 30}}, {{22, 24}, {22, 26}},
         modes(true, false, true, false, false)},
        {"summer", {{-10, 32}}, {{22, 26}}, modes(true, false, true, false, false)},
        {"summer supply colder", {{-10, 24}}, {{22, 26}}, modes(true, false, false, false, false)},
        {"heat feed without winter", {{30, 32, 1}}, {{22, 26}},
         modes(false, false, true, false, false)},
        {"heat feed with winter", {{-10, 32, 1}}, {{22, 26}}, modes(true, true, true, false, false)},
        {"cold feed and drying", {{-10, 32, 0, 1, 2}}, {{22, 26}},
         modes(true, false, true, true, true)},
        {"drying on an exhaust coil only", {{-10, 32}}, {{22, 26, 1, 1, 2}},
         modes(true, false, true, false, false)},
        {"drying without summer", {{-10, 20, 0, 1, 2}}, {{22, 26}},
         modes(true, false, false, false, false)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CHECKCALCMODES(Project(c.supply, c.exhaust)), c.expected) << c.name;
}

TEST(CalcModes, NaNNeverClearsAFlag)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Comparisons with NaN are false, so a case has to be cleared by a comparison that holds, not
    // kept by one.
    const DATAFORCALC d = CHECKCALCMODES(Project({{nan, nan}}, {{22, 26}}));
    EXPECT_TRUE(d.WINTER);
    EXPECT_TRUE(d.SOMMER);
}

}  // namespace
}  // namespace tw
