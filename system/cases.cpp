#include "system/cases.h"

#include "engine/geometry.h"
#include "engine/setup.h"
#include "engine/validation.h"
#include "system/autosize.h"
#include "system/en308.h"
#include "system/erp.h"
#include "system/summer.h"
#include "system/winter.h"

namespace tw {

namespace {

// Stand-in for a routine that is not part of the program yet: it calculates
// nothing, writes nothing and has nothing to report.
std::string NotYetCalculated(TModel &) { return ""; }

}  // namespace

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
    c.OpenPriceSession = [prices](THost &host) {
        return std::make_unique<TPriceSession>(prices, host);
    };
    c.PriceSection = [](TPriceSession &session, const TEingabeDaten &coil, const TPriceArgs &args) {
        return tw::PriceSection(session, coil, args);
    };

    c.EN308 = [](TModel &m) { return BERECHNENKVSYSTEMEN308(m); };
    c.ErP = [](TModel &m) { return BERECHNENKVSYSTEMERP(m); };
    c.RatingSizingStep = [](TModel &m) { return RATINGSIZINGSTEP(m); };
    c.CalcSizingStep = [](TModel &m) { CALCSIZINGSTEP(m); };

    // --- Not part of the program yet: connect the real routines here. ------
    c.WinterEP = NotYetCalculated;
    c.WinterEPZlOnly = NotYetCalculated;
    c.SummerEP = NotYetCalculated;
    c.SummerEPZlOnly = NotYetCalculated;
    c.SummerDry = NotYetCalculated;
    // -------------------------------------------------------------------------

    return c;
}

}  // namespace tw
