// Heat-recovery classes of a run-around-coil system at the EN 308 rating
// point, from its temperature efficiency and the electric power of fans and
// pump. Pure functions: no model, no window.
#pragma once

#include <optional>
#include <string>

#include "engine/model.h"

namespace tw {

// Class after the 2012 thresholds, "H1" (>= 71) to "H6". A value that is not
// a number falls through to "H6".
std::string HCLASS2012(double EFF_2012);
// Class after the 2020 thresholds, "H1" (>= 74) to "H5". NaN gives "H5".
std::string HCLASS2020(double EFF_2020);

// Fan power in W of one coil: its air pressure drop rounded to whole Pa,
// times its nominal volume in m3/s, at a fan efficiency of 0.6.
double FANPOWER(double AIRPA1, double AIRPA2, double AIRPA3, double AIRVOLUME20);

// What the energy evaluation sums over the coils of both sides.
struct TEnergySums {
    double PELZL = 0.0, PELAL = 0.0;      // fan power per side, W
    double DPMEDZL = 0.0, DPMEDAL = 0.0;  // summed medium pressure drops per side, kPa
    double QTOTM = 0.0;                   // summed medium flow of the supply coils, m3/h
    double VOLZL = 0.0, VOLAL = 0.0;      // summed nominal air volumes per side, m3/h
    double QKWZL = 0.0;                   // summed power of the supply coils, kW
};

struct THeatRecoveryClass {
    double PELAUX = 0.0;     // pump term, added to the fan powers in W
    double EPSILON = 0.0;    // heat moved against electric power
    double EFFIZIENZ = 0.0;  // temperature efficiency after the electric power, %
    double EFF_2012 = 0.0;
    double EFF_2020 = 0.0;
    std::string HCLASS_2012;
    std::string HCLASS_2020;
};

// Volume correction and both classes from the energy efficiency EFFIZIENZ
// (%): with different integer volumes the 2012 value is scaled by the volume
// ratio to the power 0.4 and rounded to one decimal, the 2020 value by the
// mean of ratio and 1, unrounded; with equal volumes both are EFFIZIENZ
// rounded to one decimal. Sets EFFIZIENZ, EFF_2012, EFF_2020 and the classes.
// VOLAL must be positive.
void CLASSIFY(THeatRecoveryClass &C, double EFFIZIENZ, double VOLZL, double VOLAL);

// The energy efficiency and both classes from the EN 308 efficiency EFF525
// (%). Empty when they cannot be formed: a side without air volume, or a
// power ratio that is not a positive finite number (no supply power, no
// electric power).
std::optional<THeatRecoveryClass> HEATRECOVERYCLASS(const TEnergySums &S, double EFF525);

// What the class CLASS shown was computed from, in TEMPLATE: "@PUMP@",
// "@FANS@" and "@HEAT@" in kW, "@EFF@" in %, each with one decimal and
// DEZITRENN. Empty when BASIS belongs to no class or to another one.
std::string HCLASSBASISTEXT(const THeatRecoveryBasis &BASIS, const std::string &CLASS, const std::string &TEMPLATE,
                            const std::string &DEZITRENN);

}  // namespace tw
