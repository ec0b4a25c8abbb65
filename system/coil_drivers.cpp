// The real row-block drivers behind the balance's coil seam.
#include "engine/heater_driver.h"
#include "system/balance.h"

namespace tw {

const TBalanceCoils &RealCoils()
{
    static const TBalanceCoils coils{
        [](TModel &M, const TEingabeDaten &EINGABE, int32_t N, const std::string &INFOTX,
           double DELTAAIR, TCoilData &RESULT) {
            BERECHNENKVERHITZERWASSER(M, EINGABE, N, false, false, INFOTX, DELTAAIR, false,
                                      false, RESULT);
        },
        [](TModel &, const TEingabeDaten &, int32_t, const std::string &, double, double,
           TCoilData &RESULT) {
            // The row-block cooler driver is bound here once it is built.
            RESULT.FEHLER = -100;
        },
    };
    return coils;
}

}  // namespace tw
