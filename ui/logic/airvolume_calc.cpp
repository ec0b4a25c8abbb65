#include "ui/logic/airvolume_calc.h"

#include <cmath>

#include "engine/air.h"
#include "engine/input_ranges.h"
#include "engine/numtext.h"

namespace tw {

namespace {

std::optional<double> Read(const std::string &TX, const std::string &DEZITRENN)
{
    double v = 0.0;
    if (!TRYREADFLOAT(TX, DEZITRENN, v) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Int() of the result, kept a double: a mass beyond the integer range
// still has a text.
std::optional<std::string> TruncatedText(double X, const std::string &DEZITRENN)
{
    if (!std::isfinite(X))
        return std::nullopt;
    return NUMBERTEXT(std::trunc(X), DEZITRENN);
}

}  // namespace

std::optional<double> CONVERTERDENSITY(const TAirStateTexts &STATE, const std::string &DEZITRENN)
{
    const auto t = Read(STATE.TEMPERATUR, DEZITRENN);
    const auto phi = Read(STATE.FEUCHTE, DEZITRENN);
    const auto h = Read(STATE.MEERESHOHE, DEZITRENN);
    if (!t || !phi || !h)
        return std::nullopt;
    const double p = GETLUFTDRUCK(*h);
    if (!std::isfinite(p) || *t <= -273.15)
        return std::nullopt;
    const double rho = GETLUFTDICHTE(*t, *phi, p, true);
    if (!std::isfinite(rho) || rho <= 0.0)
        return std::nullopt;
    return rho;
}

std::optional<std::string> AIRMASSTEXT(const std::string &VOLUME, const TAirStateTexts &STATE,
                                       const std::string &DEZITRENN)
{
    const auto volume = Read(VOLUME, DEZITRENN);
    const auto rho = CONVERTERDENSITY(STATE, DEZITRENN);
    if (!volume || !rho)
        return std::nullopt;
    return TruncatedText(*volume * *rho, DEZITRENN);
}

TConversion CONVERTMASS(const std::string &MASS, const TAirStateTexts &STATE, const std::string &DEZITRENN)
{
    struct TInput {
        const std::string &text;
        TConverterField field;
        const TInputRange *range;
    };
    const TInput inputs[] = {{STATE.TEMPERATUR, TConverterField::Temperature, &kAirTemperatureRange},
                             {STATE.FEUCHTE, TConverterField::Humidity, &kHumidityRange},
                             {STATE.MEERESHOHE, TConverterField::Altitude, &kAltitudeRange},
                             {MASS, TConverterField::Mass, nullptr}};
    TConversion refused;
    for (const TInput &in : inputs) {
        const auto v = EGOK(in.text) ? Read(in.text, DEZITRENN) : std::nullopt;
        if (!v || (in.range && !InRange(*v, *in.range))) {
            refused.BAD = in.field;
            return refused;
        }
    }
    refused.BAD = TConverterField::Mass;
    const auto rho = CONVERTERDENSITY(STATE, DEZITRENN);
    const double volume = rho ? std::trunc(*Read(MASS, DEZITRENN) / *rho) : 0.0;
    if (!rho || !InRange(volume, kAirVolumeRange))
        return refused;
    return {NUMBERTEXT(volume, DEZITRENN), TConverterField::None};
}

std::optional<std::string> AIRVOLUMETEXT(const std::string &MASS, const TAirStateTexts &STATE,
                                         const std::string &DEZITRENN)
{
    return CONVERTMASS(MASS, STATE, DEZITRENN).VOLUME;
}

}  // namespace tw
