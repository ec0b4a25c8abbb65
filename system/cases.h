// The routines a calculation run calls, gathered as function objects so the
// run and the Calculate controller can be driven by fakes in tests. The
// defaults are bound to the program's own routines (see cases.cpp).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/model.h"
#include "engine/records.h"
#include "engine/setup.h"
#include "system/price_query.h"
#include "system/price_request.h"
#include "system/winter.h"

namespace tw {

struct TCases {
    // CALCKVBASICS. A blocking outcome means no rating point and no case.
    std::function<TSetupResult(TModel &)> Setup;
    // CHECKINPUTDATAHRS: empty when the coil may be calculated.
    std::function<std::string(const TEingabeDaten &)> Validate;
    // GETGEOMETRYDATA for a coil record (medium inlet 0); empty when unknown.
    std::function<std::optional<TGeomDaten>(const TEingabeDaten &)> Geometry;

    // Rating points: BERECHNENKVSYSTEMEN308, BERECHNENKVSYSTEMERP.
    std::function<std::string(TModel &)> EN308;
    std::function<std::string(TModel &)> ErP;
    // The sizing step after a pass of the target rating point, set-up re-run
    // included; a blocking set-up outcome ends the sizing loop.
    std::function<TSetupResult(TModel &)> RatingSizingStep;
    // The sizing step after a whole run of the Calculate handler.
    std::function<void(TModel &)> CalcSizingStep;

    // BERECHNENKVSYSTEMWINTER with its freezing-limit flag.
    std::function<TWinterResult(TModel &, bool freezingLimit)> Winter;
    // BERECHNENKVSYSTEMSOMMER.
    std::function<std::string(TModel &)> Summer;
    // The feed cases and summer drying.
    std::function<std::string(TModel &)> WinterEP;
    std::function<std::string(TModel &)> WinterEPZlOnly;
    std::function<std::string(TModel &)> SummerEP;
    std::function<std::string(TModel &)> SummerEPZlOnly;
    std::function<std::string(TModel &)> SummerDry;

    // The price state of one run (it remembers the first failed request) and the
    // price of one row section.
    std::function<std::unique_ptr<TPriceSession>(THost &)> OpenPriceSession;
    std::function<TPREISDATEN(TPriceSession &, const TEingabeDaten &, const TPriceArgs &)> PriceSection;
};

// The program's routines; prices are asked with the given settings.
TCases DefaultCases(const TPriceSettings &prices = PriceSettingsFromEnvironment());

}  // namespace tw
