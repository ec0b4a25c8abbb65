// The built-in coolant data as the program sees them, through the KT_ exports:
// every listed grid value at its node, the cubic examples, the curves and a
// sweep over the program's range of the two glycol brines it offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "quendal.h"

namespace {

constexpr double kKelvin = 273.15;

using Property = double (*)(const char *, double, double);

Property property(char p) {
    switch (p) {
    case 'r': return KT_RHO;
    case 'c': return KT_CP;
    case 'l': return KT_LAMBDA;
    default: return KT_NUE;
    }
}

std::string text(int32_t (*fn)(char *, uint32_t)) {
    const int32_t n = fn(nullptr, 0);
    if (n < 1) return "<length " + std::to_string(n) + ">";
    std::vector<char> buf(static_cast<size_t>(n));
    fn(buf.data(), static_cast<uint32_t>(n - 1));
    return std::string(buf.data());
}

TEST(BrineExports, EveryDataSetLoaded) {
    EXPECT_EQ(text(KT_LOADERROR), "");
    EXPECT_EQ(KT_LOADERROR(nullptr, 0), 1);
    // A slot whose loader failed answers -997; each set answers inside its
    // limits (20 degC or below its highest temperature, the middle of its
    // concentrations).
    for (int32_t n = 1; n <= KT_COUNT(); ++n) {
        const std::string id = std::to_string(n);
        const double t = std::min(20.0 + kKelvin, KT_TMAX(id.c_str()) - 1.0);
        const double x = (KT_XMIN(id.c_str()) + KT_XMAX(id.c_str())) / 2;
        for (char p : {'r', 'c', 'l', 'n'}) {
            const double v = property(p)(id.c_str(), t, x);
            EXPECT_TRUE(std::isfinite(v) && v > 0) << "id " << id << " property " << p << ": " << v;
        }
    }
}

// One listed row segment: property p of data set id at temperature tC, at the
// concentrations x, expected values v.
struct Listed {
    const char *id;
    char p;  // r rho, c cp, l lambda, n nue
    double tC;
    std::vector<double> x;
    std::vector<double> v;
};

const std::vector<Listed> &listedValues() {
    static const std::vector<Listed> cells = {
        // Water.
        {"1", 'r', 0, {100}, {999.9453556}},
        {"1", 'c', 0, {100}, {4218.43906}},
        {"1", 'l', 0, {100}, {0.562148983}},
        {"1", 'n', 0, {100}, {1.7914e-6}},
        {"1", 'r', 1, {100}, {1000.003271}},
        {"1", 'c', 1, {100}, {4215.051622}},
        {"1", 'l', 1, {100}, {0.564262637}},
        {"1", 'n', 1, {100}, {1.7306e-6}},
        {"1", 'r', 21, {100}, {998.0851868}},
        {"1", 'c', 21, {100}, {4183.50918}},
        {"1", 'l', 21, {100}, {0.601272288}},
        {"1", 'n', 21, {100}, {9.7936e-7}},
        {"1", 'r', 131, {100}, {933.9920808}},
        {"1", 'c', 131, {100}, {4266.779808}},
        {"1", 'l', 131, {100}, {0.684865715}},
        {"1", 'n', 131, {100}, {2.26126e-7}},
        // Brines at 20 degC.
        {"2", 'r', 20, {58, 55, 50, 45, 40, 35, 30, 25, 20},
         {1083, 1079, 1072, 1066, 1059, 1052, 1044, 1037, 1029}},
        {"2", 'c', 20, {58, 55, 50, 45, 40, 35, 30, 25, 20},
         {3190, 3230, 3310, 3440, 3570, 3720, 3850, 3920, 3980}},
        {"2", 'l', 20, {58, 55, 50, 45, 40, 35, 30, 25, 20},
         {0.368, 0.376, 0.391, 0.41, 0.429, 0.448, 0.467, 0.489, 0.511}},
        {"2", 'n', 20, {58, 55, 50, 45, 40, 35, 30, 25, 20},
         {5.57e-6, 4.96e-6, 4.11e-6, 3.62e-6, 3.19e-6, 2.72e-6, 2.34e-6, 2.07e-6, 1.83e-6}},
        {"3", 'r', 20, {60, 55, 50, 45, 40, 35, 30, 25}, {1053, 1050, 1047, 1043, 1039, 1034, 1029, 1024}},
        {"3", 'c', 20, {60, 55, 50, 45, 40, 35, 30, 25}, {3280, 3380, 3480, 3580, 3680, 3770, 3850, 3930}},
        {"3", 'l', 20, {60, 55, 50, 45, 40, 35, 30, 25},
         {0.319, 0.336, 0.353, 0.37, 0.387, 0.406, 0.425, 0.447}},
        {"3", 'n', 20, {60, 55, 50, 45, 40, 35, 30, 25},
         {8.47e-6, 7.17e-6, 6.08e-6, 5.12e-6, 4.28e-6, 3.64e-6, 3.09e-6, 2.55e-6}},
        {"4", 'r', 20, {96, 92, 88, 84, 80, 76, 72, 68, 64, 60, 56, 52, 48, 44, 40},
         {1240, 1230, 1220, 1210, 1200, 1190, 1180, 1170, 1160, 1150, 1140, 1130, 1120, 1110, 1100}},
        {"4", 'c', 20, {96, 92, 88, 84, 80, 76, 72, 68, 64, 60, 56, 52, 48, 44, 40},
         {2949, 2992, 3034, 3077, 3120, 3162, 3205, 3248, 3290, 3333, 3376, 3418, 3461, 3504, 3546}},
        {"4", 'l', 20, {96, 92, 88, 84, 80, 76, 72, 68, 64, 60, 56, 52, 48, 44, 40},
         {0.4422, 0.4486, 0.4549, 0.4613, 0.4677, 0.474, 0.4804, 0.4868, 0.4932, 0.4995, 0.5059,
          0.5123, 0.5187, 0.525, 0.5314}},
        {"4", 'n', 20, {96, 92, 88, 84, 80, 76, 72, 68, 64, 60, 56, 52, 48, 44, 40},
         {3.7e-6, 3.4e-6, 3.2e-6, 3.0e-6, 2.8e-6, 2.7e-6, 2.5e-6, 2.4e-6, 2.2e-6, 2.1e-6, 2.0e-6,
          2.2e-6, 1.8e-6, 1.8e-6, 1.7e-6}},
        {"5", 'r', 20, {100, 65, 60, 52, 44, 39, 34, 27, 20, 0},
         {1126.0, 1084.7, 1078.8, 1068.5, 1057.5, 1049.9, 1044.1, 1036.6, 1026.2, 998.4}},
        {"5", 'c', 20, {100, 80, 60, 52, 44, 34, 20, 0},
         {2380.6, 2813.4, 3139.0, 3285.0, 3443.0, 3650.4, 3918.4, 4183.6}},
        {"5", 'l', 20, {100, 80, 60, 52, 44, 34, 20, 0},
         {0.2853, 0.34135, 0.3919, 0.41058, 0.43145, 0.46221, 0.51274, 0.59974}},
        {"5", 'n', 20, {100, 65, 60, 52, 44, 39, 34, 20, 0},
         {1.287034e-5, 6.09752e-6, 5.12997e-6, 4.18516e-6, 3.32622e-6, 2.85885e-6, 2.4579e-6,
          1.73192e-6, 1.00309e-6}},
        {"6", 'r', 20, {100, 57, 47, 38, 25, 16, 0}, {1063.9, 1043.8, 1039.2, 1032.7, 1020.8, 1012.5, 998.4}},
        {"6", 'c', 20, {100, 80, 57, 47, 38, 25, 16, 0},
         {2475.9, 2905.3, 3411.3, 3604.3, 3764.1, 3947.3, 4047.1, 4183.6}},
        {"6", 'l', 20, {100, 80, 57, 47, 38, 25, 16, 0},
         {0.21417, 0.28381, 0.35749, 0.39231, 0.42794, 0.48219, 0.52591, 0.59974}},
        {"6", 'n', 20, {100, 57, 47, 38, 25, 16, 0},
         {1.68e-5, 7.71904e-6, 5.61167e-6, 4.0478e-6, 2.35961e-6, 1.57184e-6, 1.00309e-6}},
        {"7", 'r', 20, {100, 95, 85, 69, 51, 32, 0}, {1349.6, 1334.0, 1302.2, 1249.2, 1187.6, 1120.1, 998.4}},
        {"7", 'c', 20, {100, 85, 69, 51, 32, 0}, {2616.9, 2732.3, 2899.7, 3130.4, 3380.0, 4183.6}},
        {"7", 'l', 20, {100, 85, 69, 51, 32, 0}, {0.47832, 0.49868, 0.51872, 0.54285, 0.57197, 0.59974}},
        {"7", 'n', 20, {100, 95, 85, 69, 51, 32, 0},
         {2.08668e-6, 1.93881e-6, 1.71397e-6, 1.46052e-6, 1.24785e-6, 1.11773e-6, 1.00309e-6}},
        // TyfocorL at 25 % from its freezing point (-10.7 degC) up.
        {"3", 'r', -10, {25}, {1033}},
        {"3", 'r', 0, {25}, {1031}},
        {"3", 'r', 10, {25}, {1028}},
        {"3", 'r', 30, {25}, {1020}},
        {"3", 'r', 40, {25}, {1015}},
        {"3", 'r', 50, {25}, {1010}},
        {"3", 'r', 60, {25}, {1004}},
        {"3", 'r', 70, {25}, {997}},
        {"3", 'r', 80, {25}, {991}},
        {"3", 'r', 90, {25}, {984}},
        {"3", 'r', 100, {25}, {977}},
        {"3", 'r', 110, {25}, {970}},
        {"3", 'r', 120, {25}, {963}},
        // Water at 0 degC in the 0 % columns (Antifrogen L freezes at 0.1 degC there).
        {"5", 'r', 0, {0}, {1000.0}},
        {"5", 'c', 0, {0}, {4217.4}},
        {"7", 'r', 0, {0}, {1000.0}},
        {"7", 'c', 0, {0}, {4217.4}},
    };
    return cells;
}

TEST(BrineExports, ListedValuesAtTheirNodes) {
    for (const Listed &l : listedValues()) {
        ASSERT_EQ(l.x.size(), l.v.size()) << "id " << l.id;
        for (size_t k = 0; k < l.x.size(); ++k) {
            const double got = property(l.p)(l.id, l.tC + kKelvin, l.x[k]);
            EXPECT_NEAR(got, l.v[k], 1e-12 * std::fabs(l.v[k]))
                << "id " << l.id << " property " << l.p << " at " << l.tC << " degC, " << l.x[k] << " %";
        }
    }
}

// Listed cells whose state lies below the freezing curve exist in the grids
// but are outside the limits for a query.
TEST(BrineExports, ListedCellsBelowFreezingAreOutsideTheLimits) {
    EXPECT_EQ(KT_RHO("3", -40 + kKelvin, 25), -998.0);  // grid cell 1034
    EXPECT_EQ(KT_RHO("3", -50 + kKelvin, 25), -998.0);  // grid cell 1032
    EXPECT_EQ(KT_RHO("6", 0 + kKelvin, 0), -998.0);     // grid cell 1000.0
    EXPECT_EQ(KT_CP("6", 0 + kKelvin, 0), -998.0);      // grid cell 4217.4
}

TEST(BrineExports, CubicExamples) {
    // TyfocorL 25 %: cubic through 40, 50, 60, 70 degC (1015, 1010, 1004, 997).
    EXPECT_NEAR(KT_RHO("3", 55 + kKelvin, 25), 1007.125, 1e-9);
    EXPECT_NEAR(KT_RHO("TyfocorL", 60 + kKelvin, 25), 1004.0, 1e-9);
    // Antifrogen N freezes at -60 degC from 65 % up; at 62.5 % the cubic
    // through 70, 65, 60, 55 % gives -56.775 degC.
    EXPECT_NEAR(KT_TFREEZ("5", 300, 65), -60 + kKelvin, 1e-9);
    EXPECT_NEAR(KT_TFREEZ("5", 300, 100), -60 + kKelvin, 1e-9);
    EXPECT_NEAR(KT_TFREEZ("5", 300, 62.5), -56.775 + kKelvin, 1e-9);
}

TEST(BrineExports, CurvesAndMissingData) {
    for (const char *id : {"1", "2", "4", "7"}) {
        const double x = std::string(id) == "1" ? 100 : (std::string(id) == "4" ? 60 : 40);
        EXPECT_EQ(KT_TB(id, 300, x), -996.0) << "id " << id;
    }
    EXPECT_NEAR(KT_TB("5", 300, 100), 166.107 + kKelvin, 1e-9);
    EXPECT_NEAR(KT_TB("6", 300, 100), 154.8 + kKelvin, 1e-9);
    EXPECT_NEAR(KT_TB("3", 300, 60), 106.0 + kKelvin, 1e-9);
    for (const char *id : {"1", "2", "3", "4", "5", "6", "7"}) {
        const double x = std::string(id) == "1" ? 100 : (std::string(id) == "4" ? 60 : 40);
        EXPECT_EQ(KT_PB(id, 20 + kKelvin, x), -996.0) << "id " << id;
    }
    // Antifrogen KF: its grids run from its freezing point at 100 % to its TMax.
    EXPECT_NEAR(KT_TFREEZ("7", 300, 100), -53 + kKelvin, 1e-9);
    EXPECT_NEAR(KT_TMAX("7"), 30 + kKelvin, 1e-9);
    const double rhoCold = KT_RHO("7", -52.5 + kKelvin, 100);
    const double rhoWarm = KT_RHO("7", 30 + kKelvin, 100);
    EXPECT_TRUE(std::isfinite(rhoCold) && rhoCold > 0) << rhoCold;
    EXPECT_TRUE(std::isfinite(rhoWarm) && rhoWarm > 0) << rhoWarm;
}

// The program offers Antifrogen N and L from 10 to 80 % and runs the loop
// between the freezing point and 100 degC: every property must be usable.
TEST(BrineExports, ProgramRangeGivesPositiveFiniteProperties) {
    const Property props[] = {KT_RHO, KT_CP, KT_LAMBDA, KT_NUE, KT_PRA};
    const char *names[] = {"rho", "cp", "lambda", "nue", "Pr"};
    for (const char *id : {"5", "6"}) {
        int failures = 0;
        for (double x = 10; x <= 80 + 1e-9 && failures < 10; x += 0.5) {
            const double tf = KT_TFREEZ(id, 300, x);
            ASSERT_GT(tf, 0) << "id " << id << " at " << x << " %";
            for (double t = tf + 1; t <= 100 + kKelvin + 1e-9 && failures < 10; t += 0.5) {
                for (int k = 0; k < 5; ++k) {
                    const double v = props[k](id, t, x);
                    if (!(std::isfinite(v) && v > 0)) {
                        ++failures;
                        ADD_FAILURE() << "id " << id << " " << names[k] << " at " << t - kKelvin << " degC, " << x
                                      << " %: " << v;
                    }
                }
            }
        }
        EXPECT_EQ(failures, 0) << "id " << id;
    }
}

}  // namespace
