// The real row-block drivers behind the balance's coil seam. The cases hand
// the progress line itself as the progress prefix, and the drivers write
// that line: they get a copy, or every try would append to the prefix.
#include "engine/cooler_driver.h"
#include "engine/heater_driver.h"
#include "system/balance.h"

namespace tw {

const TBalanceCoils &RealCoils()
{
    static const TBalanceCoils coils{
        [](TModel &M, const TEingabeDaten &EINGABE, int32_t N, const std::string &INFOTX,
           double DELTAAIR, TCoilData &RESULT) {
            BERECHNENKVERHITZERWASSER(M, EINGABE, N, false, false, std::string(INFOTX), DELTAAIR, false,
                                      false, RESULT);
        },
        [](TModel &M, const TEingabeDaten &EINGABE, int32_t N, const std::string &INFOTX,
           double DELTAAIR, double MAXALFAA, TCoilData &RESULT) {
            BERECHNENKVKUEHLERWASSER(M, EINGABE, N, false, false, std::string(INFOTX), DELTAAIR, false,
                                     false, false, MAXALFAA, RESULT);
        },
    };
    return coils;
}

}  // namespace tw
