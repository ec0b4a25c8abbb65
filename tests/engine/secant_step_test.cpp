/*
 * Checks a secant root finder that is fed points of x and residual and proposes the next x. Add
 * supplies the points in order, and Next offers a step only if the last two points allow a
 * sensible one; otherwise the caller has to choose x itself. Reset drops both the points and the
 * remembered bracket.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/secant_step.h"

namespace tw {
namespace {

TEST(SecantStep, OfferedOnlyWhileSafe)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        std::vector<std::pair<double, double>> points;  // (x, residual), oldest first
        bool offered;
        double next;
    };
    // A step needs a residual that shrank. "Inside the bracket" has slope (0.5 + 1) / (2 - 3) =
    // -1.5, so x = 2 + 0.5 / 1.5 = 2.33, between 2 and 3. "Leaving the bracket" has slope 0.1 and
    // would jump to 1.9 - 9.9 = -8, outside 0 to 1.9.
    const Case cases[] = {
        {"no point", {}, false, 0},
        {"one point", {{1, 4}}, false, 0},
        {"straight line, one side", {{0, 4}, {1, 2}}, true, 2},
        {"straight line, falling residual", {{10, -3}, {11, -1}}, true, 11.5},
        {"residual grew", {{0, 2}, {1, 4}}, false, 0},
        {"residual kept its size", {{0, 2}, {1, -2}}, false, 0},
        {"equal residuals", {{0, 2}, {1, 2}}, false, 0},
        {"inside the bracket", {{0, 4}, {3, -1}, {2, 0.5}}, true, 2 + 0.5 / 1.5},
        {"leaving the bracket", {{0, -0.1}, {2, 1}, {1.9, 0.99}}, false, 0},
        {"older points do not bracket", {{5, 9}, {0, 4}, {1, 2}}, true, 2},
        {"a point that is no number starts afresh", {{0, 4}, {nan, 1}, {1, 2}}, false, 0},
        {"after a fresh start", {{0, 4}, {nan, 1}, {1, 2}, {2, 1}}, true, 3},
    };
    for (const Case &c : cases) {
        TSecantStep s;
        for (const auto &[x, g] : c.points)
            s.Add(x, g);
        double next = -1;
        EXPECT_EQ(s.Next(next), c.offered) << c.what;
        if (c.offered) {
            EXPECT_NEAR(next, c.next, 1e-12) << c.what;
        }
    }
}

TEST(SecantStep, ResetForgetsPointsAndBracket)
{
    TSecantStep s;
    s.Add(0, 4);
    s.Add(1, 2);
    double next = 0;
    ASSERT_TRUE(s.Next(next));
    s.Reset();
    EXPECT_FALSE(s.Next(next));
    s.Add(10, -1);
    EXPECT_FALSE(s.Next(next));
    // The old positive point no longer brackets: the secant may go anywhere.
    s.Add(11, -0.5);
    // The slope is 0.5, so the step goes to 11 + 1 = 12. With the old positive point at 1 still
    // remembered, 12 would lie outside 1 to 11 and be refused.
    ASSERT_TRUE(s.Next(next));
    EXPECT_NEAR(next, 12, 1e-12);
}

// A smooth curved residual is found to 1e-9 in a handful of steps from two
// starting points.
TEST(SecantStep, ConvergesOnACurvedResidual)
{
    auto g = [](double x) { return 3.0 - x - 0.05 * x * x; };
    TSecantStep s;
    double x = 0;
    s.Add(x, g(x));
    // The second starting point is a quarter of the first residual, 0.25 * 3 = 0.75; the root lies
    // near 2.649.
    x = 0.25 * g(0);
    int steps = 0;
    while (std::fabs(g(x)) > 1e-9 && steps < 50) {
        s.Add(x, g(x));
        ASSERT_TRUE(s.Next(x)) << steps;
        ++steps;
    }
    EXPECT_LT(steps, 8);
}

}  // namespace
}  // namespace tw
