// The loop's high temperature between balance cycles: the plain update where
// it settles, secant and bracket steps where it creeps or oscillates.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "system/balance.h"

namespace tw {
namespace {

// Cycles until |X - G(X)| < tol, at most 100.
int Cycles(const std::function<double(double)> &G, bool steered, double x = 0.0)
{
    TLoopStep step;
    for (int n = 1; n <= 100; ++n) {
        const double g = G(x);
        if (std::fabs(x - g) < 0.01)
            return n;
        x = steered ? step.Next(x, g, -50.0, 50.0) : g;
    }
    return 101;
}

TEST(LoopStep, SettlesWhereThePlainUpdateCreepsOrOscillates)
{
    struct Case {
        const char *what;
        std::function<double(double)> G;
    };
    const Case cases[] = {
        {"creeps: slope 0.97", [](double x) { return 0.97 * x + 0.3; }},          // root 10
        {"oscillates: slope -0.98", [](double x) { return -0.98 * x + 19.8; }},   // root 10
        {"diverges: slope -1.3", [](double x) { return -1.3 * x + 23.0; }},       // root 10
        {"bent", [](double x) { return 10.0 + 0.95 * (x - 10.0) + 0.002 * (x - 10.0) * (x - 10.0); }},
    };
    for (const Case &c : cases) {
        EXPECT_GT(Cycles(c.G, false), 30) << c.what;  // the plain update is slow or fails
        EXPECT_LE(Cycles(c.G, true), 15) << c.what;
    }
}

TEST(LoopStep, KeepsThePlainUpdateWhereItSettlesFast)
{
    TLoopStep step;
    double x = 0.0;
    const auto G = [](double v) { return 0.2 * v + 8.0; };  // root 10
    for (int n = 0; n < 6; ++n)
        x = step.Next(x, G(x), -50.0, 50.0);
    EXPECT_EQ(step.Steered(), 0);
    EXPECT_NEAR(x, 10.0, 0.01);
}

// A secant or bracket step never leaves the air inlets' span; only the
// plain update may (by one cycle's change).
TEST(LoopStep, StepsStayBetweenTheAirInlets)
{
    TLoopStep step;
    double x = 0.0;
    for (int n = 0; n < 20; ++n) {
        const double g = 0.99 * x + 0.3;  // root 30, outside -5..25
        x = step.Next(x, g, -5.0, 25.0);
        EXPECT_TRUE(x <= 25.0 || x == g) << n;
    }
}

}  // namespace
}  // namespace tw
