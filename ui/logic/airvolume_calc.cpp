/*
 * Converts between air mass flow and volume flow from entry texts, using the density that follows
 * from temperature, humidity and altitude. CONVERTERDENSITY gives that density or nothing.
 * CONVERTMASS goes from mass to volume and stops at the first bad entry with its field and reason,
 * while JUDGECONVERTER reports on all four entries at once. Captions are looked up by key at each
 * call, so reasons use the caption texts current at that time.
 */
#include "ui/logic/airvolume_calc.h"

#include <cmath>

#include "engine/air.h"
#include "engine/input_ranges.h"
#include "engine/mainwindow.h"
#include "engine/numtext.h"
#include "text/entry_reasons.h"
#include "text/lang.h"

namespace tw {

namespace {

std::optional<double> Read(const std::string &TX, const TNumberNotation &NOTATION)
{
    double v = 0.0;
    if (!READINPUTNUMBER(TX, v, NOTATION))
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

struct TStateField {
    TConverterField field;
    LangKey caption;
    const TInputRange &range;
};
// CONVERTMASS pairs these rows with its texts by index, so both must keep the order temperature,
// humidity, altitude.
const TStateField kStateFields[] = {{TConverterField::Temperature, LangKey::Temperatur, kAirTemperatureRange},
                                    {TConverterField::Humidity, LangKey::RelFeuchte, kHumidityRange},
                                    {TConverterField::Altitude, LangKey::MeerHoch, kAltitudeRange}};

}  // namespace

std::optional<double> CONVERTERDENSITY(const TAirStateTexts &STATE, const std::string &)
{
    const auto t = Read(STATE.TEMPERATUR, STATE.NOTATION);
    const auto phi = Read(STATE.FEUCHTE, STATE.NOTATION);
    const auto h = Read(STATE.MEERESHOHE, STATE.NOTATION);
    if (!t || !phi || !h)
        return std::nullopt;
    const double p = GETLUFTDRUCK(*h);
    // Temperatures at or below absolute zero are turned away before the density is calculated.
    if (!std::isfinite(p) || *t <= -273.15)
        return std::nullopt;
    const double rho = GETLUFTDICHTE(*t, *phi, p, true);
    // CONVERTMASS divides by the density, so zero and negative values count as no result.
    if (!std::isfinite(rho) || rho <= 0.0)
        return std::nullopt;
    return rho;
}

// Asks only for readable numbers and a usable density, not for the input ranges. A volume of 801
// at a density of 1.25 is 1001.25 and gives 1001.
std::optional<std::string> AIRMASSTEXT(const std::string &VOLUME, const TAirStateTexts &STATE,
                                       const std::string &DEZITRENN)
{
    const auto volume = Read(VOLUME, STATE.NOTATION);
    const auto rho = CONVERTERDENSITY(STATE, DEZITRENN);
    if (!volume || !rho)
        return std::nullopt;
    return TruncatedText(*volume * *rho, DEZITRENN);
}

std::string STATEREASON(TConverterField FIELD, const std::string &TEXT, const TNumberNotation &NOTATION)
{
    for (const TStateField &f : kStateFields) {
        if (f.field != FIELD)
            continue;
        const std::string &caption = FLang().text(f.caption);
        const auto v = Read(TEXT, NOTATION);
        if (!v)
            return NOTANUMBERREASON(caption);
        return InRange(*v, f.range) ? std::string() : RANGEREASON(caption, f.range);
    }
    // A field without a row in the table, such as Mass, gets an empty reason here; CONVERTMASS
    // judges the mass itself.
    return "";
}

TConversion CONVERTMASS(const std::string &MASS, const TAirStateTexts &STATE, const std::string &DEZITRENN)
{
    TConversion refused;
    const std::string *texts[] = {&STATE.TEMPERATUR, &STATE.FEUCHTE, &STATE.MEERESHOHE};
    for (int i = 0; i < 3; ++i) {
        refused.REASON = STATEREASON(kStateFields[i].field, *texts[i], STATE.NOTATION);
        if (!refused.REASON.empty()) {
            refused.BAD = kStateFields[i].field;
            return refused;
        }
    }
    refused.BAD = TConverterField::Mass;
    const std::string &caption = FLang().text(LangKey::Massestrom);
    const auto mass = Read(MASS, STATE.NOTATION);
    if (!mass) {
        refused.REASON = NOTANUMBERREASON(caption);
        return refused;
    }
    const auto rho = CONVERTERDENSITY(STATE, DEZITRENN);
    // Cut to whole units before the range check, so the value tested is the value returned: 1001
    // at a density of 1.25 is 800.8, tested and returned as 800.
    const double volume = rho ? std::trunc(*mass / *rho) : 0.0;
    if (!rho || !InRange(volume, kAirVolumeRange)) {
        // The masses whose volume lies in the coils' range, in whole kg/h.
        const double density = rho.value_or(1.0);
        // The limits are rounded inward so that the named masses convert to volumes within the
        // range. If the lowest volume were 101 at a density of 1.25, the product 126.25 becomes
        // 127, since 126 gives only 100.
        refused.REASON = RANGEREASON(caption, {std::ceil(kAirVolumeRange.Min * density),
                                               std::floor(kAirVolumeRange.Max * density), "kg/h"});
        return refused;
    }
    return {NUMBERTEXT(volume, DEZITRENN), TConverterField::None, ""};
}

TConverterJudgement JUDGECONVERTER(const std::string &MASS, const TAirStateTexts &STATE,
                                   const std::string &DEZITRENN)
{
    TConverterJudgement j;
    j.CONVERSION = CONVERTMASS(MASS, STATE, DEZITRENN);
    j.TEMPERATURE = STATEREASON(TConverterField::Temperature, STATE.TEMPERATUR, STATE.NOTATION);
    j.HUMIDITY = STATEREASON(TConverterField::Humidity, STATE.FEUCHTE, STATE.NOTATION);
    j.ALTITUDE = STATEREASON(TConverterField::Altitude, STATE.MEERESHOHE, STATE.NOTATION);
    // CONVERTMASS reaches the mass only when the three state entries are good. With a bad one
    // there is no density to set limits from, so the mass is only checked for being a number.
    if (j.CONVERSION.BAD == TConverterField::Mass)
        j.MASS = j.CONVERSION.REASON;
    else if (!Read(MASS, STATE.NOTATION))
        j.MASS = NOTANUMBERREASON(FLang().text(LangKey::Massestrom));
    return j;
}

// Goes through CONVERTMASS and so applies the input ranges and the coils' volume range, which
// AIRMASSTEXT does not.
std::optional<std::string> AIRVOLUMETEXT(const std::string &MASS, const TAirStateTexts &STATE,
                                         const std::string &DEZITRENN)
{
    return CONVERTMASS(MASS, STATE, DEZITRENN).VOLUME;
}

}  // namespace tw
