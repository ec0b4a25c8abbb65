// The real row-block drivers behind the feed and drying cases' coil seam.
// The progress prefix is handed on as a copy (see coil_drivers.cpp).
#include <utility>

#include "engine/cooler_driver.h"
#include "engine/heater_driver.h"
#include "system/feedbalance.h"

namespace tw {

// Hands out the one table of real coils, for callers that take a TFeedCoils and may instead be
// given another table, such as one of fakes in a test.
const TFeedCoils &RealFeedCoils()
{
    // Built once at the first call and never destroyed before program exit, so callers may keep
    // the reference. The designated initializers must stay in the declaration order of TFeedCoils.
    static const TFeedCoils coils{
        .Heater = [](TModel &M, const TEingabeDaten &EINGABE, int32_t N, const std::string &INFOTX,
                     double DELTAAIR, bool WORECOVERY, TCoilData &RESULT) {
            // ADDENERGY true and ISNORM false are fixed here; the case chooses only what the
            // seam's signature offers.
            BERECHNENKVERHITZERWASSER(M, EINGABE, N, true, false, std::string(INFOTX), DELTAAIR, false,
                                      WORECOVERY, RESULT);
        },
        .Cooler = [](TModel &M, const TEingabeDaten &EINGABE, int32_t N, const std::string &INFOTX,
                     double DELTAAIR, bool POSTOLERANCE, bool WORECOVERY, double MAXALFAA,
                     TCoilData &RESULT) {
            BERECHNENKVKUEHLERWASSER(M, EINGABE, N, true, false, std::string(INFOTX), DELTAAIR, false,
                                     POSTOLERANCE, WORECOVERY, MAXALFAA, RESULT);
        },
        .DryHeater = [](TModel &M, const TEingabeDaten &EINGABE, TEingabeDaten PART, int32_t N,
                        const std::string &INZLAL, const std::string &INFOTX, double DELTAAIR,
                        TCoilData &RESULT) {
            // PART is the callee's own copy and is moved on, so its results reach the case only
            // through the returned record.
            return BERECHNENKVSDRYERHITZER(M, EINGABE, std::move(PART), N, INZLAL, std::string(INFOTX),
                                           DELTAAIR, false, RESULT);
        },
        .DryCooler = [](TModel &M, const TEingabeDaten &EINGABE, TEingabeDaten PART, int32_t N,
                        const std::string &INZLAL, const std::string &INFOTX, double DELTAAIR,
                        double MAXALFAA, TCoilData &RESULT) {
            // POSTOLERANCE is fixed at false, so unlike Cooler this entry gives the case no say in
            // it.
            return BERECHNENKVSDRYKUEHLEN(M, EINGABE, std::move(PART), N, INZLAL, std::string(INFOTX),
                                          DELTAAIR, false, false, MAXALFAA, RESULT);
        },
        .AIR = TCoilAir::Computed,
    };
    return coils;
}

}  // namespace tw
