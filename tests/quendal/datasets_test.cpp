/*
 * Pins what the registry serves: which data sets it holds and in what order, their names, limits
 * and grid sizes, and the numbers they return at known points. The tests address a set by its
 * registry number, from 1 for water to 7 for Antifrogen KF, so the order of the first test's table
 * carries over to the others. Values are mostly read through TBrine's methods, which apply the
 * limits and interpolate, and a few straight from a table where the limits would refuse the
 * question. Water is compared three ways: with its committed grid through the exported function,
 * with typed-in numbers, and with the reference table on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "quendal/BrineApi.h"
#include "quendal/Registry.h"

using namespace quendal;

namespace water {
#include "quendal/data/WaterGrids.inc"
}

namespace {

// Takes the registry number, which starts at 1, and dereferences the result unchecked, so the
// number must be a valid one.
const TBrine &B(int32_t i) { return *Registry().Brine(i); }

// Relative tolerance: for 1000 it is 1e-9, for 1e-6 it is 1e-18. An expected value of 0 would
// leave no tolerance at all, which is why the curve test, with freezing points at 0, uses a fixed
// one.
void ExpectRel(double actual, double expected, const std::string &what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12) << what;
}

using Method = double (TBrine::*)(double, double) const;

} // namespace

// The registry's data sets, one row each in registry order: adding, removing
// or moving a data set fails here and nowhere else.
TEST(DataSets, TheRegistryHoldsTheseDataSets)
{
    using namespace std::chrono;
    struct Row {
        const char *name, *maker, *source;
        year_month_day date;
        double xmin, xmax, tmax;
        bool boiling;                // a boiling curve
        // Each pair is temperatures first, then concentrations. The order of the four pairs must
        // match the grids array in the loop below.
        int sizes[4][2];             // density, heat capacity, conductivity, viscosity grids
    };
    const char *tyforop = "TYFOROP Chemie GmbH", *clariant = "Clariant International LTD",
               *sheet = "Datenblatt des Herstellers";
    // The \xE4 in Tyfoxit's source is a single byte, the Latin-1 letter a with umlaut, so that
    // text is not valid UTF-8 and must match byte for byte. Changing this file's encoding does not
    // affect it, because it is written as an escape.
    const Row rows[] = {
        {"Wasser", "Wasser nach IF97 bei 3bar", "IF97 Stoffwerte", 2018y / 3 / 1, 100, 100, 131, false,
         {{67, 1}, {67, 1}, {67, 1}, {67, 1}}},
        {"Tyfocor", tyforop, sheet, 2018y / 3 / 1, 20, 58, 120, false, {{18, 9}, {18, 9}, {18, 9}, {18, 9}}},
        {"TyfocorL", tyforop, sheet, 2018y / 3 / 1, 25, 60, 120, true, {{18, 8}, {18, 8}, {18, 8}, {18, 8}}},
        {"Tyfoxit", tyforop,
         "Datenblatt des Herstellers + eigene Erkenntnisse (Konzentrationen unter 60% & Gl\xE4ttung der Daten)",
         2018y / 3 / 1, 40, 96, 40, false, {{11, 15}, {11, 15}, {11, 15}, {11, 15}}},
        {"Antifrogen N", clariant, sheet, 2018y / 3 / 1, 0, 100, 150, true, {{22, 10}, {22, 8}, {22, 8}, {22, 9}}},
        {"Antifrogen L", clariant, sheet, 2018y / 3 / 1, 0, 100, 150, true, {{21, 7}, {21, 8}, {21, 8}, {21, 7}}},
        {"Antifrogen KF", clariant, sheet, 2018y / 4 / 1, 0, 100, 30, false, {{18, 7}, {10, 6}, {10, 6}, {18, 7}}},
    };
    // Has to stop the test on a mismatch, since the loop indexes rows by the registry's count.
    ASSERT_EQ(Registry().BrineCount(), static_cast<int32_t>(std::size(rows)));
    for (int32_t i = 1; i <= Registry().BrineCount(); ++i) {
        const TBrine &b = B(i);
        const Row &r = rows[i - 1];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(b.Name, r.name);
        EXPECT_EQ(b.Maker, r.maker);
        EXPECT_EQ(b.Source, r.source);
        EXPECT_EQ(b.DataDate, r.date);
        EXPECT_EQ(b.XMin, r.xmin);
        EXPECT_EQ(b.XMax, r.xmax);
        EXPECT_EQ(b.TMax, r.tmax);
        // Only the presence of a boiling curve is checked here; its values are checked in
        // CurvesAtTheirPoints.
        EXPECT_EQ(b.BoilCurve.Count() > 0, r.boiling);
        const TInterpol2D *grids[] = {&b.RhoTable, &b.CpTable, &b.LambdaTable, &b.NueTable};
        for (int g = 0; g < 4; ++g) {
            EXPECT_EQ(grids[g]->CountX(), r.sizes[g][0]) << g;
            EXPECT_EQ(grids[g]->CountY(), r.sizes[g][1]) << g;
        }
    }
}

// What every registered data set answers, whatever its data.
TEST(DataSets, EveryDataSetLoadsAndAnswersInsideItsLimits)
{
    for (int32_t i = 1; i <= Registry().BrineCount(); ++i) {
        const TBrine &b = B(i);
        SCOPED_TRACE(b.Name);
        EXPECT_EQ(b.DataVersion, "1.0");
        EXPECT_EQ(b.Loaded, 1);
        // No vapour pressure data; no boiling temperature without a curve.
        EXPECT_EQ(b.PbTable.CountX(), 0);
        // The middle of the concentration range at 20 degC is inside the limits of each set, so
        // the answer can only come from the empty table.
        EXPECT_EQ(b.Pb(20, (b.XMin + b.XMax) / 2), kNoData);
        // Beyond TMax the limit answer takes precedence, although the table is just as empty.
        EXPECT_EQ(b.Pb(b.TMax + 1, b.XMax), kOutOfRange);
        if (b.BoilCurve.Count() == 0) {
            EXPECT_EQ(b.Tb(0, b.XMax), kNoData);
        }
        // The freezing curve from the highest concentration down, the grids'
        // temperatures rising and their concentrations falling.
        const std::vector<double> &fx = b.FreezeCurve.X();
        // Sorted when read backwards means falling when read forwards. Equal neighbours pass this
        // test.
        EXPECT_TRUE(std::is_sorted(fx.rbegin(), fx.rend()));
        for (const TInterpol2D *g : {&b.RhoTable, &b.CpTable, &b.LambdaTable, &b.NueTable}) {
            EXPECT_TRUE(std::is_sorted(g->X().begin(), g->X().end()));
            EXPECT_TRUE(std::is_sorted(g->Y().rbegin(), g->Y().rend()));
        }
    }
}

TEST(DataSets, CurvesAtTheirPoints)
{
    struct Point {
        int32_t set;
        // NAN marks a set without a boiling curve. It has to be detected with isnan, because NaN
        // compares unequal even to itself.
        double x, freeze, boil; // boil NAN: none
    };
    // The ends of the curves and some points between. Antifrogen N has -60 at both 65 and 100 %,
    // the flat stretch that makes the way back from temperature to concentration ambiguous.
    // Antifrogen L at 0 % freezes at +0.1, not at 0.
    const Point points[] = {
        {1, 100, 0, NAN},           {2, 58, -51.0, NAN},         {2, 20, -9.0, NAN},
        {3, 60, -48.4, 106.0},      {3, 25, -10.7, 100.5},       {4, 96, -56.9, NAN},
        {4, 40, -9.0, NAN},         {5, 100, -60.0, 166.107},    {5, 65, -60.0, 114.686},
        {5, 60, -52.6, 112.888},    {5, 0, 0.0, 100.013},        {6, 65, -50.0, 107.9},
        {6, 60, -49.6, 106.6},      {6, 0, 0.1, 100.0},          {7, 100, -53.0, NAN},
        {7, 0, 0.0, NAN},
    };
    for (const auto &p : points) {
        const std::string what = std::to_string(p.set) + " at " + std::to_string(p.x);
        // The first argument is a temperature that does not enter the expected result, so 0 serves
        // for all points.
        EXPECT_NEAR(B(p.set).TFreez(0, p.x), p.freeze, 1e-12) << what;
        if (!std::isnan(p.boil)) {
            EXPECT_NEAR(B(p.set).Tb(0, p.x), p.boil, 1e-12) << what;
        }
    }
    // Between two points the curve is not a straight line: the middle of -52.6 at 60 % and -60 at
    // 65 % would be -56.3.
    EXPECT_NEAR(B(5).TFreez(0, 62.5), -56.775, 1e-12);
}

TEST(DataSets, BrineValuesAt20C)
{
    struct Fixed {
        int32_t set;
        // A pointer to the TBrine method under test, so that one loop can cover all four
        // properties.
        Method method;
        std::vector<double> x, v;
    };
    // The digit in each name is the number of concentrations. Antifrogen N needs three axes
    // because its density, its heat capacity and conductivity, and its viscosity are listed at
    // different concentrations.
    const std::vector<double> n10{100, 65, 60, 52, 44, 39, 34, 27, 20, 0}, n8{100, 80, 60, 52, 44, 34, 20, 0},
        n9{100, 65, 60, 52, 44, 39, 34, 20, 0}, l7{100, 57, 47, 38, 25, 16, 0}, l8{100, 80, 57, 47, 38, 25, 16, 0},
        k7{100, 95, 85, 69, 51, 32, 0}, k6{100, 85, 69, 51, 32, 0}, t9{58, 55, 50, 45, 40, 35, 30, 25, 20},
        tl8{60, 55, 50, 45, 40, 35, 30, 25};
    // Tyfoxit's axis and density are regular enough to compute: from 96 % with 1240 down to 96 - 4
    // * 14 = 40 % with 1240 - 10 * 14 = 1100.
    std::vector<double> x4, rho4;
    for (int i = 0; i < 15; ++i) {
        x4.push_back(96 - 4 * i);
        rho4.push_back(1240 - 10 * i);
    }
    // These are the 20 degC values that brine_grids_test.cpp checks in the raw arrays. Here they
    // pass through loading, limit test and interpolation, so a question at a grid point must
    // return the stored cell to within 1e-12.
    const Fixed fixed[] = {
        {2, &TBrine::Rho, t9, {1083, 1079, 1072, 1066, 1059, 1052, 1044, 1037, 1029}},
        {2, &TBrine::Cp, t9, {3190, 3230, 3310, 3440, 3570, 3720, 3850, 3920, 3980}},
        {2, &TBrine::Lambda, t9, {0.368, 0.376, 0.391, 0.41, 0.429, 0.448, 0.467, 0.489, 0.511}},
        {2, &TBrine::Nue, t9, {5.57e-6, 4.96e-6, 4.11e-6, 3.62e-6, 3.19e-6, 2.72e-6, 2.34e-6, 2.07e-6, 1.83e-6}},
        {3, &TBrine::Rho, tl8, {1053, 1050, 1047, 1043, 1039, 1034, 1029, 1024}},
        {3, &TBrine::Cp, tl8, {3280, 3380, 3480, 3580, 3680, 3770, 3850, 3930}},
        {3, &TBrine::Lambda, tl8, {0.319, 0.336, 0.353, 0.37, 0.387, 0.406, 0.425, 0.447}},
        {3, &TBrine::Nue, tl8, {8.47e-6, 7.17e-6, 6.08e-6, 5.12e-6, 4.28e-6, 3.64e-6, 3.09e-6, 2.55e-6}},
        {4, &TBrine::Rho, x4, rho4},
        {4, &TBrine::Cp, x4, {2949, 2992, 3034, 3077, 3120, 3162, 3205, 3248, 3290, 3333, 3376, 3418, 3461, 3504, 3546}},
        {4, &TBrine::Lambda, x4, {0.4422, 0.4486, 0.4549, 0.4613, 0.4677, 0.474, 0.4804, 0.4868, 0.4932, 0.4995,
                                  0.5059, 0.5123, 0.5187, 0.525, 0.5314}},
        {4, &TBrine::Nue, x4, {3.7e-6, 3.4e-6, 3.2e-6, 3.0e-6, 2.8e-6, 2.7e-6, 2.5e-6, 2.4e-6, 2.2e-6, 2.1e-6, 2.0e-6,
                               2.2e-6, 1.8e-6, 1.8e-6, 1.7e-6}},
        {5, &TBrine::Rho, n10, {1126.0, 1084.7, 1078.8, 1068.5, 1057.5, 1049.9, 1044.1, 1036.6, 1026.2, 998.4}},
        {5, &TBrine::Cp, n8, {2380.6, 2813.4, 3139.0, 3285.0, 3443.0, 3650.4, 3918.4, 4183.6}},
        {5, &TBrine::Lambda, n8, {0.2853, 0.34135, 0.3919, 0.41058, 0.43145, 0.46221, 0.51274, 0.59974}},
        {5, &TBrine::Nue, n9, {1.287034e-5, 6.09752e-6, 5.12997e-6, 4.18516e-6, 3.32622e-6, 2.85885e-6, 2.4579e-6,
                               1.73192e-6, 1.00309e-6}},
        {6, &TBrine::Rho, l7, {1063.9, 1043.8, 1039.2, 1032.7, 1020.8, 1012.5, 998.4}},
        {6, &TBrine::Cp, l8, {2475.9, 2905.3, 3411.3, 3604.3, 3764.1, 3947.3, 4047.1, 4183.6}},
        {6, &TBrine::Lambda, l8, {0.21417, 0.28381, 0.35749, 0.39231, 0.42794, 0.48219, 0.52591, 0.59974}},
        {6, &TBrine::Nue, l7, {1.68e-5, 7.71904e-6, 5.61167e-6, 4.0478e-6, 2.35961e-6, 1.57184e-6, 1.00309e-6}},
        {7, &TBrine::Rho, k7, {1349.6, 1334.0, 1302.2, 1249.2, 1187.6, 1120.1, 998.4}},
        {7, &TBrine::Cp, k6, {2616.9, 2732.3, 2899.7, 3130.4, 3380.0, 4183.6}},
        {7, &TBrine::Lambda, k6, {0.47832, 0.49868, 0.51872, 0.54285, 0.57197, 0.59974}},
        {7, &TBrine::Nue, k7, {2.08668e-6, 1.93881e-6, 1.71397e-6, 1.46052e-6, 1.24785e-6, 1.11773e-6, 1.00309e-6}},
    };
    for (const auto &f : fixed) {
        // Protects f.v[j] when an axis and its list of values differ in length.
        ASSERT_EQ(f.x.size(), f.v.size());
        for (std::size_t j = 0; j < f.x.size(); ++j)
            ExpectRel((B(f.set).*f.method)(20, f.x[j]), f.v[j],
                      std::to_string(f.set) + " at " + std::to_string(f.x[j]) + " %");
    }
}

TEST(DataSets, FixedColumns)
{
    const double tyfocorL25[] = {1032, 1034, 1034, 1034, 1033, 1031, 1028, 1024, 1020,
                                 1015, 1010, 1004, 997,  991,  984,  977,  970,  963};
    for (int i = 0; i < 18; ++i) {
        const double T = -50 + 10 * i;
        // At 25 % TyfocorL freezes at -10.7 degC, so the four rows from -50 to -20 are skipped and
        // -10 is the first one compared. The skipped cells are covered by the raw grid test.
        if (B(3).CheckLimits(T, 25) == kWithinLimits)
            ExpectRel(B(3).Rho(T, 25), tyfocorL25[i], std::to_string(T));
    }
    // Asked without the condition above, so at least this row is checked even if CheckLimits
    // refused everything.
    ExpectRel(B(3).Rho(60, 25), 1004, "60");
    // Halfway between 1010 at 50 and 1004 at 60 degC a straight line would give 1007. The expected
    // value also takes in the next row on each side, 1015 and 997: (9 * (1010 + 1004) - (1015 +
    // 997)) / 16 = 1007.125.
    EXPECT_NEAR(B(3).Rho(55, 25), 1007.125, 1e-9);
    // The 0 % columns of the Antifrogen grids hold water (Antifrogen L at
    // 0 % freezes at +0.1 degC, so its 0 degC cell is read from the grid).
    for (int32_t set : {5, 6, 7}) {
        const std::string what = std::to_string(set);
        // GetZ takes temperature, then concentration, and applies none of TBrine's limits.
        // Starting z at 0 means a lookup that wrote nothing fails the comparison with 1000.
        double z = 0;
        int32_t err = -1;
        B(set).RhoTable.GetZ(0, 0, z, err);
        ExpectRel(z, 1000.0, what);
        B(set).CpTable.GetZ(0, 0, z, err);
        ExpectRel(z, 4217.4, what);
        // 20 degC is inside the limits of all three sets, so from here the normal methods can be
        // used again.
        ExpectRel(B(set).Rho(20, 0), 998.4, what);
        ExpectRel(B(set).Nue(20, 0), 1.00309e-6, what);
    }
}

TEST(DataSets, AntifrogenKFGridsRunFromItsFreezingPointToItsLimit)
{
    // Antifrogen KF's grids run from its freezing point at 100 % to TMax.
    const TBrine &kf = B(7);
    EXPECT_EQ(kf.RhoTable.X().front(), -53);
    EXPECT_EQ(kf.RhoTable.X().back(), kf.TMax);
    // Density has 18 temperature rows and heat capacity 10, on separate axes, so the ends are
    // checked for both.
    EXPECT_EQ(kf.CpTable.X().front(), -53);
    EXPECT_EQ(kf.CpTable.X().back(), kf.TMax);
    // Both ends of the range count as inside: the freezing point itself here, and TMax in the next
    // line.
    EXPECT_GT(kf.Rho(-53, 100), 0);
    EXPECT_GT(kf.Cp(30, 100), 0);
}

// Every water node through the exported behaviour, kelvin in.
TEST(Water, EveryGridNodeThroughTheExports)
{
    const TRegistry &reg = Registry();
    struct Grid {
        Method method;
        const double *z;
    };
    // Water has a single concentration column, so the flat index i is the row and needs no
    // multiplication by a column count.
    const Grid grids[] = {{&TBrine::Rho, &water::kRhoZ[0][0]},
                          {&TBrine::Cp, &water::kCpZ[0][0]},
                          {&TBrine::Lambda, &water::kLambdaZ[0][0]},
                          {&TBrine::Nue, &water::kNueZ[0][0]}};
    // The temperatures and the row count of the density grid are used for all four properties, so
    // the water grids must share one temperature axis. The expected values come from the same .inc
    // file the data set is built on, which means a wrong number in it would pass here; the
    // typed-in reference points that follow are there to catch that.
    for (int i = 0; i < water::kRhoRows; ++i)
        for (const auto &g : grids)
            ExpectRel(api::Property(reg, "1", water::kRhoT[i] + 273.15, 100, g.method), g.z[i],
                      std::to_string(water::kRhoT[i]));
    // The fixed reference points.
    ExpectRel(B(1).Cp(0, 100), 4218.43906, "cp 0");
    ExpectRel(B(1).Lambda(0, 100), 0.562148983, "lambda 0");
    ExpectRel(B(1).Nue(0, 100), 1.7914e-6, "nue 0");
    ExpectRel(B(1).Rho(1, 100), 1000.003271, "rho 1");
    ExpectRel(B(1).Cp(1, 100), 4215.051622, "cp 1");
    ExpectRel(B(1).Lambda(1, 100), 0.564262637, "lambda 1");
    ExpectRel(B(1).Nue(1, 100), 1.7306e-6, "nue 1");
    ExpectRel(B(1).Cp(21, 100), 4183.50918, "cp 21");
    ExpectRel(B(1).Lambda(21, 100), 0.601272288, "lambda 21");
    ExpectRel(B(1).Nue(21, 100), 9.7936e-7, "nue 21");
    ExpectRel(B(1).Cp(131, 100), 4266.779808, "cp 131");
    ExpectRel(B(1).Lambda(131, 100), 0.684865715, "lambda 131");
    ExpectRel(B(1).Nue(131, 100), 2.26126e-7, "nue 131");
}

// The reference table the water grid was generated from.
TEST(Water, GridFollowsTheReferenceTable)
{
    // The path is joined to the TARNWELL_TEST_DATA macro at compile time and leads out of the test
    // data to the tools directory, so the test needs the source tree at run time.
    std::ifstream in(TARNWELL_TEST_DATA "/../../tools/data/coolants/water_3bar.csv");
    ASSERT_TRUE(in.is_open()) << "tools/data/coolants/water_3bar.csv";
    std::string line;
    // Drops the header line.
    std::getline(in, line);
    int rows = 0;
    while (std::getline(in, line)) {
        std::stringstream ss(line);
        std::vector<double> v;
        // stod throws on a cell that does not start with a number, which ends the test as a
        // failure instead of comparing a wrong value.
        for (std::string cell; std::getline(ss, cell, ',');)
            v.push_back(std::stod(cell));
        // The columns are temperature, density, heat capacity, conductivity and viscosity. A blank
        // line yields no cells and fails here, before v is indexed.
        ASSERT_EQ(v.size(), 5u);
        const double T = v[0];
        // Fixed points keep their own, shorter digits: 3e-6 relative at most.
        EXPECT_NEAR(B(1).Rho(T, 100), v[1], v[1] * 3e-6) << T;
        // The allowance of 3e-6 is far wider than ExpectRel's 1e-12: for a heat capacity near 4200
        // it comes to about 0.013.
        EXPECT_NEAR(B(1).Cp(T, 100), v[2], v[2] * 3e-6) << T;
        EXPECT_NEAR(B(1).Lambda(T, 100), v[3], v[3] * 3e-6) << T;
        EXPECT_NEAR(B(1).Nue(T, 100), v[4], v[4] * 3e-6) << T;
        ++rows;
    }
    // The same number of rows as the grids have. Without this check, a file cut short after its
    // header would pass with nothing compared.
    EXPECT_EQ(rows, 67);
}
