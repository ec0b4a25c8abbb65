#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/air.h"
#include "engine/drying_state.h"

namespace tw {
namespace {

constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

// A cooler cools the air and takes water from it: the state behind it lies
// below the inlet, keeps some humidity, holds no more water than the inlet
// air and stays above the medium's freezing temperature.
TEST(DryingState, OnlyWhatACoolerReachesFromItsInlet)
{
    const struct {
        double tin, phiin, tout, phiout, freezing;
        TDryingFault fault;
    } cases[] = {
        {32, 40, 18, 90, 0, TDryingFault::None},
        {32, 40, 32, 30, 0, TDryingFault::NotColder},
        {32, 40, 40, 95, 0, TDryingFault::NotColder},
        {32, 40, 18, 95, 0, TDryingFault::MoreWater},   // at 18 degC at most 92 %
        {26, 50, 25, 95, 0, TDryingFault::MoreWater},   // 25 / 95 after air of 10.5 g/kg
        {32, 40, 10, 0, -15, TDryingFault::NoHumidity},
        {32, 40, 0, 0, -15, TDryingFault::NoHumidity},
        {32, 40, 0, 50, 0, TDryingFault::Freezing},     // water: at its freezing point
        {32, 40, 0.5, 50, 0, TDryingFault::None},
        {32, 40, -5, 50, -15, TDryingFault::None},
        {32, 40, 2, 50, NONE, TDryingFault::None},      // no freezing temperature known
        {NONE, 0, 40, 95, 0, TDryingFault::None},       // no summer inlet: nothing to compare
        {NONE, 0, 0, 50, 0, TDryingFault::Freezing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tin << "/" << c.phiin << " -> " << c.tout << "/" << c.phiout);
        EXPECT_EQ(DRYINGFAULT(c.tin, c.phiin, c.tout, c.phiout, c.freezing), c.fault);
    }
    EXPECT_NEAR(DRYINGMAXHUMIDITY(32, 40, 18), 92.3, 0.1);
    EXPECT_EQ(DRYINGMAXHUMIDITY(32, 40, 10), 100.0);
}

// The state offered when a drying position is chosen: 15 degC / 90 % where
// a cooler reaches it, else 5 K below the inlet and no more water than it
// holds; none so close to the freezing temperature that nothing fits.
TEST(DryingState, ADefaultTheCoolerReaches)
{
    const struct {
        double tin, phiin, freezing;
        bool offered;
        double tout, phiout;
    } cases[] = {
        {32, 40, 0, true, 15, 90},  {24, 30, 0, true, 15, 52},   {16, 60, 0, true, 11, 83},
        {NONE, 0, 0, true, 15, 90}, {5.5, 80, 0, false, 0, 0},  {5.5, 80, -15, true, 0, 90},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tin << "/" << c.phiin);
        double t = -99, phi = -99;
        ASSERT_EQ(DRYINGDEFAULT(c.tin, c.phiin, c.freezing, t, phi), c.offered);
        if (!c.offered)
            continue;
        EXPECT_EQ(t, c.tout);
        EXPECT_EQ(phi, c.phiout);
        EXPECT_EQ(DRYINGFAULT(c.tin, c.phiin, t, phi, c.freezing), TDryingFault::None);
    }
}

}  // namespace
}  // namespace tw
