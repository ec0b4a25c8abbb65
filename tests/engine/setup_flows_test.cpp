// The flow steps of set-up on hand-made sums and Reynolds numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/setup_detail.h"
#include "tests/engine/setup_fixture.h"

namespace tw {
namespace {

using namespace setup_detail;

struct Flow {
    double q;
    bool automatic;
};

// A model whose step-6 flows and sums are as given ("automatic" = MEDIAUTO).
TModel Flows(const std::vector<Flow> &supply, const std::vector<Flow> &exhaust)
{
    TModel M;
    auto fill = [&](TCoilList &list, int32_t &count, TRangeArray<double, 1, 99> &q, double &autoSum,
                    double &fixSum, const std::vector<Flow> &flows) {
        count = static_cast<int32_t>(flows.size());
        for (int n = 1; n <= count; ++n) {
            const Flow &f = flows[static_cast<std::size_t>(n - 1)];
            list[n].MEDIAUTO = f.automatic;
            q[n] = f.q;
            (f.automatic ? autoSum : fixSum) += f.q;
        }
    };
    fill(M.ZLEGARR, M.NUMCOILSZL, M.QMEDZL, M.MEDZLAUTO, M.MEDZLFIX, supply);
    fill(M.ALEGARR, M.NUMCOILSAL, M.QMEDAL, M.MEDALAUTO, M.MEDALFIX, exhaust);
    M.FStartUp.PrMessVisible = M.FStartUp.PrMess2Visible = true;
    return M;
}

TEST(SetupBalance, AutomaticFlowsMeetHalfWay)
{
    TModel M = Flows({{2.0, true}, {1.0, false}}, {{1.0, true}, {1.0, false}});
    TSetupResult R;
    ASSERT_TRUE(BalanceFlows(M, 0.05, R));
    EXPECT_DOUBLE_EQ(M.QMEDZL[1], 1.5);
    EXPECT_DOUBLE_EQ(M.QMEDZL[2], 1.0);
    EXPECT_DOUBLE_EQ(M.QMEDAL[1], 1.5);
    EXPECT_DOUBLE_EQ(M.MEDZLAUTO, 2.5);
    EXPECT_DOUBLE_EQ(M.MEDALAUTO, 2.5);
}

TEST(SetupBalance, BlockingMessagesWriteNoFlow)
{
    struct Case {
        const char *name;
        std::vector<Flow> supply, exhaust;
        double limit;
        TSetupMessage message;
    } const cases[] = {
        {"exhaust below 5 % of supply", {{100, true}}, {{4.9, true}}, 0.05, TSetupMessage::ErrVoldiff},
        {"exhaust side total 0", {{1, true}}, {{0, true}}, 0.05, TSetupMessage::ErrVoldiff},
        {"supply side total 0", {{0, true}}, {{1, true}}, 0.05, TSetupMessage::ErrVoldiff},
        {"second balance limit", {{5, true}}, {{1, true}}, 0.25, TSetupMessage::ErrVoldiff},
        {"preset side 0.01 % apart", {{1.0, false}}, {{1.0001, true}}, 0.05,
         TSetupMessage::ErrVolFix},
        {"balance would give -1.5", {{1, true}, {9, false}}, {{5, true}}, 0.05,
         TSetupMessage::ErrVolFix},
    };
    for (const Case &c : cases) {
        TModel M = Flows(c.supply, c.exhaust);
        const TModel before = M;
        TSetupResult R;
        EXPECT_FALSE(BalanceFlows(M, c.limit, R)) << c.name;
        EXPECT_EQ(R, (TSetupResult{c.message, "", true})) << c.name;
        EXPECT_TRUE(M.QMEDZL == before.QMEDZL) << c.name;
        EXPECT_TRUE(M.QMEDAL == before.QMEDAL) << c.name;
        EXPECT_FALSE(M.FStartUp.PrMessVisible) << c.name;
        EXPECT_FALSE(M.FStartUp.PrMess2Visible) << c.name;
    }
}

TEST(SetupBalance, RatioIsExhaustOverSupply)
{
    // An exhaust side 20 times the supply side passes the 5 % limit.
    TModel M = Flows({{1, true}}, {{20, true}});
    TSetupResult R;
    EXPECT_TRUE(BalanceFlows(M, 0.05, R));
    EXPECT_EQ(R, TSetupResult{});
    EXPECT_DOUBLE_EQ(M.QMEDZL[1], 10.5);
    EXPECT_DOUBLE_EQ(M.QMEDAL[1], 10.5);
}

TEST(SetupBalance, PresetFlowsKeepTheirValueAndTheRestStays)
{
    // A preset exhaust side within 0.001 %: the supply side is scaled by the
    // half difference; the supply coils with a preset flow keep it to the
    // last digit (the rest was added to the first of them, which moved it
    // further at every run).
    TModel M = Flows({{1, true}, {0.799, false}, {3, false}}, {{4.79901, false}});
    TSetupResult R;
    ASSERT_TRUE(BalanceFlows(M, 0.05, R));
    const double scaled = 1 * (1 + 0.000005 / 1);
    EXPECT_NEAR(M.QMEDZL[1], scaled, 1e-12);
    EXPECT_EQ(M.QMEDZL[2], 0.799);
    EXPECT_EQ(M.QMEDZL[3], 3.0);
    EXPECT_EQ(M.QMEDAL[1], 4.79901);
    EXPECT_NEAR(M.MEDZLAUTO, scaled + 3.799, 1e-12);
}

TEST(SetupStartFlows, FlowOfACoilWithoutCircuitCountFollowsTheFaceVelocity)
{
    struct Case {
        double volume, length, height, factor;
    } const cases[] = {
        {3600, 1000, 1000, 1.2},  // 1.0 m/s
        {2880, 1000, 1000, 1.5},  // 0.8 m/s, bound inclusive
        {4320, 1000, 1000, 1.0},  // 1.2 m/s, bound inclusive
        {0.5, 1000, 1000, 1.0},   // whole part 0
        {3600, 0.9, 1000, 1.0},
        {3600, 1000, 0, 1.0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AIRSPEEDFAK(c.volume, c.length, c.height), c.factor) << c.volume;

    TModel M;
    M.NUMCOILSZL = 1;
    M.ZLEGARR[1] = testing::FixtureCoil(M, -10, 32);
    M.ZLEGARR[1].AIRVOLUME20 = 3600;
    M.ZLEGARR[1].FLENGTH = M.ZLEGARR[1].FHEIGHT = 1000;
    M.ZLEGARR[1].QMEDIUM = 5;  // MEDIAUTO: recomputed
    TSide zl = SupplySide(M);
    StartFlows(M, zl);
    EXPECT_NEAR(M.QMEDZL[1], 1.323, 1e-12);
    EXPECT_NEAR(M.MEDZLAUTO, 1.323, 1e-12);
    EXPECT_EQ(M.ZLEGARR[1].QMEDIUM, 0.0);
}

// Minimum flows against a critical Reynolds number of 2000 ("3012"): the
// viscosity is chosen so that a flow of 1 m3/h gives Re 1000 in one circuit.
class SetupMinimumFlow : public ::testing::Test {
protected:
    TModel M;
    void SetUp() override
    {
        const double d = 0.01196;
        const double speed = 1.0 / ((d / 2) * (d / 2) * 3600 * std::numbers::pi);
        M.MEDIUMDATEN.NUEM = speed * d / (1000 * 1e-6);
    }
    void Coil(TCoilList &list, int n, double re)
    {
        list[n] = testing::FixtureCoil(M, 0, 0);
        list[n].NUMCIRC = 1;
        list[n].QMEDIUM = re / 1000;
        list[n].MINQMEDIUM = 7;
    }
};

TEST_F(SetupMinimumFlow, SupplyCoilsRiseAboveThenSettleNearTheCriticalNumber)
{
    M.NUMCOILSZL = 2;
    Coil(M.ZLEGARR, 1, 1500);
    Coil(M.ZLEGARR, 2, 2600);
    MinimumFlows(M);
    EXPECT_NEAR(M.ZLEGARR[1].MINQMEDIUM, 1.5 * std::pow(1.1, 4) * std::pow(0.99, 7), 1e-9);
    EXPECT_NEAR(M.ZLEGARR[1].MINQMEDIUM * 1000, 2046.96, 0.01);
    EXPECT_NEAR(M.ZLEGARR[2].MINQMEDIUM * 1000, 2042.76, 0.01);
    EXPECT_EQ(M.SZLEGARR[1].MINQMEDIUM, M.ZLEGARR[1].MINQMEDIUM);
}

TEST_F(SetupMinimumFlow, AnExhaustCoilBelowTheCriticalNumberEndsTheStep)
{
    M.NUMCOILSAL = 3;
    Coil(M.ALEGARR, 1, 2600);
    Coil(M.ALEGARR, 2, 1500);
    Coil(M.ALEGARR, 3, 2600);
    MinimumFlows(M);
    EXPECT_NEAR(M.ALEGARR[1].MINQMEDIUM * 1000, 1982.09, 0.01);
    EXPECT_NEAR(M.ALEGARR[1].MINQMEDIUM, 2.6 * std::pow(0.99, 27), 1e-9);
    EXPECT_EQ(M.ALEGARR[2].MINQMEDIUM, 7);
    EXPECT_EQ(M.ALEGARR[3].MINQMEDIUM, 7);
}

TEST_F(SetupMinimumFlow, CoilsWithoutATubeFlowKeepTheirFlowAndEnd)
{
    M.NUMCOILSZL = 2;
    Coil(M.ZLEGARR, 1, 1500);
    M.ZLEGARR[1].NUMCIRC = 0;          // no circuits chosen
    Coil(M.ZLEGARR, 2, 0);             // no flow: Re 0 never reaches the limit
    M.NUMCOILSAL = 1;
    Coil(M.ALEGARR, 1, 2600);
    M.ALEGARR[1].COILGEOMETRY = "9999";  // not in the table
    MinimumFlows(M);
    EXPECT_EQ(M.ZLEGARR[1].MINQMEDIUM, 1.5);
    EXPECT_EQ(M.ZLEGARR[2].MINQMEDIUM, 0.0);
    EXPECT_EQ(M.ALEGARR[1].MINQMEDIUM, 2.6);
}

}  // namespace
}  // namespace tw
