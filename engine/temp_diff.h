// Mean temperature difference of a multi-pass cross-counterflow coil.
#pragma once

#include <cstdint>

#include "engine/records.h"

namespace tw {

// Returned when the temperatures are impossible for the coil (or not
// numbers); callers test for it before dividing by the result.
constexpr double IMPOSSIBLETEMPDIFF = -99999.0;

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

}  // namespace tw
