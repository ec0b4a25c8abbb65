/*
 * Fills a TCases table with lambdas that pass each call straight on to a calculation routine. The
 * controller reaches the routines through this table, so replacing one entry redirects one step
 * without touching the run. The lambdas keep no model state: the TModel, coil or price session
 * comes in with every call.
 */
#include "system/cases.h"

#include "engine/geometry.h"
#include "engine/setup.h"
#include "engine/validation.h"
#include "system/autosize.h"
#include "system/en308.h"
#include "system/erp.h"
#include "system/summer.h"
#include "system/summerdry.h"
#include "system/summerep.h"
#include "system/winterep.h"
#include "system/winter.h"
#include "system/zlonly.h"

namespace tw {

TCases DefaultCases(const TPriceSettings &prices)
{
    TCases c;

    c.Setup = [](TModel &m) { return CALCKVBASICS(m); };
    c.Winter = [](TModel &m, bool freezingLimit) { return BERECHNENKVSYSTEMWINTER(m, freezingLimit); };
    c.Summer = [](TModel &m) { return BERECHNENKVSYSTEMSOMMER(m); };
    c.Validate = [](const TEingabeDaten &coil) { return CHECKINPUTDATAHRS(coil); };
    c.Geometry = [](const TEingabeDaten &coil) {
        return GETGEOMETRYDATA(coil.COILGEOMETRY, coil.TUBEMAT, coil.FINMAT, coil.FINTHIK,
                               coil.TUBTHIK, coil.FINSPACE, 0.0);
    };
    // Captures the settings by copy, because the default argument is a temporary that is gone long
    // before a run opens its session.
    c.OpenPriceSession = [prices](THost &host) {
        return std::make_unique<TPriceSession>(prices, host);
    };
    c.PriceSection = [](TPriceSession &session, const TEingabeDaten &coil, const TPriceArgs &args) {
        return tw::PriceSection(session, coil, args);
    };

    // A lambda is needed here: the routine has a second, defaulted coil-driver parameter, which a
    // plain function pointer could not fill in.
    c.EN308 = [](TModel &m) { return BERECHNENKVSYSTEMEN308(m); };
    c.ErP = [](TModel &m) { return BERECHNENKVSYSTEMERP(m); };
    c.RatingSizingStep = [](TModel &m) { return RATINGSIZINGSTEP(m); };
    // Returns nothing; the controller compares the sizing fingerprint before and after the call
    // and reads NEXTACTION to decide on another pass.
    c.CalcSizingStep = [](TModel &m) { CALCSIZINGSTEP(m); };

    c.WinterEP = [](TModel &m) { return BERECHNENKVSYSTEMWINTEREP(m); };
    c.WinterEPZlOnly = [](TModel &m) { return BERECHNENKVSYSTEMWINTEREPZLONLY(m); };
    c.SummerEP = [](TModel &m) { return BERECHNENKVSYSTEMSOMMEREP(m); };
    c.SummerEPZlOnly = [](TModel &m) { return BERECHNENKVSYSTEMSOMMEREPZLONLY(m); };
    c.SummerDry = [](TModel &m) { return BERECHNENKVSYSTEMSOMMERDRY(m); };

    return c;
}

}  // namespace tw
