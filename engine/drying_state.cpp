/*
 * Judges and proposes drying states by comparing vapour pressures (relative humidity times
 * saturation pressure), so no air pressure is needed. DRYINGDEFAULT caps its humidity with
 * DRYINGMAXHUMIDITY, the same limit that DRYINGFAULT tests.
 */
#include "engine/drying_state.h"

#include <algorithm>
#include <cmath>

#include "engine/air.h"

namespace tw {

double DRYINGMAXHUMIDITY(double TIN, double PHIIN, double TOUT)
{
    return std::min(100.0, PHIIN * GETSATTDRUCK(TIN) / GETSATTDRUCK(TOUT));
}

TDryingFault DRYINGFAULT(double TIN, double PHIIN, double TOUT, double PHIOUT, double FREEZING)
{
    const bool inlet = !std::isnan(TIN);
    // Negated so that a NaN TOUT ends here too.
    if (inlet && !(TOUT < TIN))
        return TDryingFault::NotColder;
    if (TOUT <= FREEZING)
        return TDryingFault::Freezing;
    if (!(PHIOUT > 0.0))
        return TDryingFault::NoHumidity;
    if (inlet && PHIOUT * GETSATTDRUCK(TOUT) > PHIIN * GETSATTDRUCK(TIN))
        return TDryingFault::MoreWater;
    return TDryingFault::None;
}

bool DRYINGDEFAULT(double TIN, double PHIIN, double FREEZING, double &TOUT, double &PHIOUT)
{
    double t = 15.0;
    // An inlet of 18 degC gives 13, one of 19.5 gives 14.
    if (!std::isnan(TIN) && !(t <= TIN - 5.0))
        t = std::floor(TIN - 5.0);
    // At least 1 K above the freezing temperature (NaN freezes nothing).
    if (t < FREEZING + 1.0)
        return false;
    // Rounding down keeps the water at or below the inlet air's.
    const double phi = std::isnan(TIN) ? 90.0 : std::floor(std::min(90.0, DRYINGMAXHUMIDITY(TIN, PHIIN, t)));
    if (!(phi >= 1.0))
        return false;
    TOUT = t;
    PHIOUT = phi;
    return true;
}

}  // namespace tw
