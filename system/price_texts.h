// What the window says about the price query: the progress of the price
// phase and why prices are missing, in the current language.
#pragma once

#include <cstdint>
#include <string>

#include "engine/price_fault.h"

namespace tw {

// The progress line while the row sections are priced: PriceWait, then how
// many of the run's row sections are done.
std::string PRICEPROGRESSTEXT(int32_t DONE, int32_t TOTAL);

// "prices missing: " and the reason of a failed price query; empty when the
// query did not fail (or was given up for a Stop).
std::string PRICEFAILURETEXT(const TPriceFailure &F);

}  // namespace tw
