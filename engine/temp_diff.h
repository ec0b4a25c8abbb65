// Mean temperature difference of a multi-pass cross-counterflow coil.
#pragma once

#include <cstdint>

#include "engine/records.h"

namespace tw {

// Returned when the temperatures are impossible for the coil (or not
// numbers); callers test for it before dividing by the result.
constexpr double IMPOSSIBLETEMPDIFF = -99999.0;

// The NTU at which a coil of PASSES passes and capacity ratio R (air change
// over medium change) reaches the effectiveness P, within 1e-9 of P (well
// inside the coil's tolerance of 1e-6); NaN when none is found. The effective
// NTU x F follows from P in closed form and the NTU from it by a few secant
// steps; failing that, the NTU is bracketed by doubling from 0.5 and found by
// regula falsi. EVALUATIONS, when given, receives the function evaluations
// used.
double NTUOFEFFECTIVENESS(double P, double R, double PASSES, int *EVALUATIONS = nullptr);

// Mean temperature difference in K of air LUFTTEIN -> LUFTTAUS against
// medium MEDEIN -> MEDAUS (degC) with ROHREPROKREIS passes (<= 0 counts as
// one). The coil heats its air when LUFTTEIN < MEDEIN. ROHRREIHEN has no
// effect.
double GETLOGTEMPDIFF(double LUFTTEIN, double LUFTTAUS, double MEDEIN, double MEDAUS,
                      int32_t ROHRREIHEN, double ROHREPROKREIS);

// The same for a coil record: air AIRTON -> TLAR, medium MEDON -> MEDOFF.
// A cooling "ED" coil takes MEDOFF itself as the medium's temperature change.
double GETTEMPDIFF(const TEingabeDaten &EINGABE, int32_t ROHRREIHEN, double ROHREPROKREIS,
                   double TLAR);
// The same with the medium outlet MEDOFF in place of the record's.
double GETTEMPDIFF(const TEingabeDaten &EINGABE, int32_t ROHRREIHEN, double ROHREPROKREIS,
                   double TLAR, double MEDOFF);

}  // namespace tw
