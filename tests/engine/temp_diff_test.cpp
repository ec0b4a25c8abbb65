#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include "engine/temp_diff.h"
#include "finishes_in_time.h"

namespace tw {
namespace {

// Heating state from its dimensionless form: air at 0 degC, medium theta.
double Heating(double theta, double mediumDrop, double airRise, double passes)
{
    return GETLOGTEMPDIFF(0, airRise, theta, theta - mediumDrop, 4, passes);
}

double CounterflowLmtd(double theta, double d1, double d2)
{
    const double a = theta - d2;
    const double b = theta - d1;
    return std::fabs(a - b) < 1e-12 ? a : (a - b) / std::log(a / b);
}

TEST(MeanTemperatureDifference, WorkedExamples)
{
    EXPECT_NEAR(GETLOGTEMPDIFF(20, 30, 50, 40, 4, 1), 19.365, 0.001);
    EXPECT_NEAR(GETLOGTEMPDIFF(20, 30, 50, 40, 4, 4), 19.954, 0.001);
    EXPECT_NEAR(GETLOGTEMPDIFF(25, 15, 5, 10, 4, 2), 12.188, 0.001);
    // Medium keeps its temperature: the logarithmic mean.
    EXPECT_NEAR(GETLOGTEMPDIFF(20, 30, 50, 50, 4, 1), 24.663, 0.001);
    EXPECT_NEAR(GETLOGTEMPDIFF(20, 30, 50, 50, 4, 1), 10 / std::log(30.0 / 20.0), 1e-12);
    // Nothing changes at all: the inlet difference.
    EXPECT_EQ(GETLOGTEMPDIFF(20, 20, 50, 50, 4, 1), 30);
    // No passes count as one; rows have no effect.
    EXPECT_EQ(GETLOGTEMPDIFF(20, 30, 50, 40, 4, 0), GETLOGTEMPDIFF(20, 30, 50, 40, 4, 1));
    EXPECT_EQ(GETLOGTEMPDIFF(20, 30, 50, 40, 4, -3), GETLOGTEMPDIFF(20, 30, 50, 40, 4, 1));
    EXPECT_EQ(GETLOGTEMPDIFF(20, 30, 50, 40, 1, 2), GETLOGTEMPDIFF(20, 30, 50, 40, 8, 2));
}

TEST(MeanTemperatureDifference, ResultBelongsToTheMatchingNtu)
{
    // P(0.5) = 0.3266033 for R = 1 and one pass; a P just above it used to
    // be divided by the next bisection NTU, halving the result.
    const double d = 9.798114;
    EXPECT_NEAR(testing::FinishesInTime([=] { return Heating(30, d, d, 1); }), 19.596, 0.001);
}

TEST(MeanTemperatureDifference, ImpossibleStatesGiveSentinel)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *what;
        double airIn, airOut, medIn, medOut, passes;
    };
    const Case cases[] = {
        {"theta zero", 20, 20, 20, 20, 1},
        {"cooling, theta zero", 20, 15, 20, 25, 1},
        {"air beyond the medium inlet", 20, 55, 50, 40, 1},
        {"medium changing the wrong way", 20, 30, 50, 55, 1},
        {"air changing the wrong way", 20, 15, 50, 40, 1},
        {"NaN air", nan, 30, 50, 40, 1},
        {"NaN medium outlet", 20, 30, 50, nan, 1},
        {"NaN passes", 20, 30, 50, 40, nan},
        {"infinite medium", 20, 30, inf, 40, 1},
    };
    for (const auto &c : cases) {
        const double r = testing::FinishesInTime([&c] {
            return GETLOGTEMPDIFF(c.airIn, c.airOut, c.medIn, c.medOut, 4, c.passes);
        });
        EXPECT_EQ(r, IMPOSSIBLETEMPDIFF) << c.what;
    }
    // Air reaching the medium inlet exactly is still possible.
    EXPECT_NE(GETLOGTEMPDIFF(20, 50, 50, 40, 4, 1), IMPOSSIBLETEMPDIFF);
}

TEST(MeanTemperatureDifference, CapacityRatioNearOne)
{
    for (double passes : {1.0, 4.0}) {
        const double balanced = Heating(30, 12, 12, passes);
        for (double eps : {1e-11, -1e-11, 1e-9, -1e-9}) {
            const double r =
                testing::FinishesInTime([=] { return Heating(30, 12, 12 * (1 + eps), passes); });
            EXPECT_NEAR(r, balanced, 1e-4) << passes << " " << eps;
        }
    }
}

// Random states: theta 0.5..40 K, P and P R 0.01..0.9, 1 to 40 passes.
void CheckRandomStates()
{
    std::mt19937 rng(20261217);
    std::uniform_real_distribution<double> thetaDist(0.5, 40);
    std::uniform_real_distribution<double> share(0.01, 0.9);
    const double passes[] = {1, 2, 4, 8, 40};
    for (int state = 0; state < 2000; ++state) {
        const double theta = thetaDist(rng);
        const double p = share(rng);
        const double pr = share(rng);
        const double d1 = p * theta;
        const double d2 = pr * theta;
        const double bound = CounterflowLmtd(theta, d1, d2) * (1 + 1e-3);
        double previous = 0;
        for (double n : passes) {
            const double r = Heating(theta, d1, d2, n);
            ASSERT_GT(r, 0) << theta << " " << d1 << " " << d2 << " " << n;
            ASSERT_LE(r, bound) << theta << " " << d1 << " " << d2 << " " << n;
            ASSERT_GE(r, previous - 1e-4 * previous) << theta << " " << d1 << " " << d2 << " " << n;
            previous = r;
        }
    }
}

TEST(MeanTemperatureDifference, NeverAboveCounterflowAndRisesWithPasses)
{
    testing::FinishesInTime([] { CheckRandomStates(); return 0; }, std::chrono::seconds(60));
}

TEST(MeanTemperatureDifference, RecordFormUsesAirInletAndMediumOfTheCoil)
{
    TEingabeDaten e;
    e.AIRTON = 20;
    e.MEDON = 50;
    e.MEDOFF = 40;
    EXPECT_EQ(GETTEMPDIFF(e, 4, 4, 30), GETLOGTEMPDIFF(20, 30, 50, 40, 4, 4));
    e.AIRTON = 25;
    e.MEDON = 5;
    e.MEDOFF = 10;
    e.MEDITYPE = "W";
    EXPECT_EQ(GETTEMPDIFF(e, 4, 2, 15), GETLOGTEMPDIFF(25, 15, 5, 10, 4, 2));
    // A cooling "ED" coil takes the medium outlet itself as the medium's
    // change: 10 K here, as if the medium rose from 5 to 15 degC.
    e.MEDITYPE = "ED";
    EXPECT_EQ(GETTEMPDIFF(e, 4, 2, 15), GETLOGTEMPDIFF(25, 15, 5, 15, 4, 2));
}

// Random coils: the NTU found meets the effectiveness (written out again
// here) within the tolerance, in few evaluations.
TEST(MeanTemperatureDifference, NtuMeetsTheEffectivenessInFewSteps)
{
    std::mt19937 rng(20261218);
    std::uniform_real_distribution<double> share(0.01, 0.95);
    std::uniform_real_distribution<double> ratio(0.05, 1.5);
    const double passes[] = {1, 2, 4, 8, 40};
    long total = 0;
    int states = 0;
    int worst = 0;
    for (int state = 0; state < 400; ++state) {
        const double P = share(rng);
        const double R = ratio(rng);
        if (P * R >= 0.95)
            continue;  // beyond what the coil can reach
        for (double n : passes) {
            int evaluations = 0;
            const double ntu = NTUOFEFFECTIVENESS(P, R, n, &evaluations);
            if (std::isnan(ntu))
                continue;  // unreachable for this pass count
            auto eff = [&](double x) {
                const double y = std::sqrt(R) * x / n;
                const double g = std::pow(1 + 0.63 * y * y, -0.24);
                const double h = y <= 2 ? std::pow(1 + 0.9 * y * y, -0.15)
                                        : std::sqrt(std::numbers::pi * y) / (y - 0.0625) - 1 / y;
                const double F = (n - 1) * g / n + h / n;
                const double e = std::exp((R - 1) * x * F);
                return (1 - e) / (1 - R * e);
            };
            ASSERT_NEAR(eff(ntu), P, 1e-9) << P << " " << R << " " << n;
            ++states;
            total += evaluations;
            worst = std::max(worst, evaluations);
        }
    }
    ASSERT_GT(states, 1000);
    // Doubling from 0.5 and halving the bracket took about 17 evaluations.
    EXPECT_LT(static_cast<double>(total) / states, 10.0);
    EXPECT_LT(worst, 40);
}

}  // namespace
}  // namespace tw
