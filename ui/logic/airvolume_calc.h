// The arithmetic of the air-mass converter: air mass flow (kg/h) and volume
// flow (m3/h) through the density of moist air at a temperature, relative
// humidity and altitude. Every text is read by the number rule of all entry
// fields (READTYPEDNUMBER in the window's notation) and nothing here throws: a text that
// does not read, or a state whose density is not a finite positive number,
// gives no result.
#pragma once

#include <optional>
#include <string>

#include "engine/mainwindow.h"

namespace tw {

// The converter's reference air state as the user typed it, and how the
// window reads typed numbers (the mass flow's too).
struct TAirStateTexts {
    std::string TEMPERATUR;  // degC
    std::string FEUCHTE;     // relative humidity, %
    std::string MEERESHOHE;  // altitude, m
    TNumberNotation NOTATION = {};
};

// Density of moist air (kg/m3) at the state; none when a text is no number
// or the density is not finite and positive (t <= -273.15 degC, an altitude
// beyond the barometric formula, a humidity that drives it to zero).
std::optional<double> CONVERTERDENSITY(const TAirStateTexts &STATE, const std::string &DEZITRENN);

// Mass flow text for a volume flow text: Int(volume x density), truncated
// toward zero and written as the shortest number text. Used when the
// converter opens; none when the volume or the state does not read.
std::optional<std::string> AIRMASSTEXT(const std::string &VOLUME, const TAirStateTexts &STATE,
                                       const std::string &DEZITRENN);

// Which of the converter's inputs was refused.
enum class TConverterField { None, Mass, Temperature, Humidity, Altitude };

struct TConversion {
    std::optional<std::string> VOLUME;            // plain notation, no exponent
    TConverterField BAD = TConverterField::None;  // set when VOLUME is empty
    std::string REASON;                           // why, in the current language
};

// Volume flow for a mass flow: Int(mass / density). Refused, naming the
// field and saying why: a text that is no number; a temperature, humidity or
// altitude outside the ranges the moist-air formulas cover
// (engine/input_ranges.h); a mass that gives no volume within the coils'
// air-volume range (zero and negative included), with the masses that do.
TConversion CONVERTMASS(const std::string &MASS, const TAirStateTexts &STATE, const std::string &DEZITRENN);

// The reason a reference-state text is refused, or empty (FIELD is
// Temperature, Humidity or Altitude).
std::string STATEREASON(TConverterField FIELD, const std::string &TEXT, const TNumberNotation &NOTATION = {});

// Every field of the converter judged at once: each one's reason (empty when
// its text passes; the mass also by the volume it gives) and the conversion.
struct TConverterJudgement {
    std::string MASS, TEMPERATURE, HUMIDITY, ALTITUDE;
    TConversion CONVERSION;
};
TConverterJudgement JUDGECONVERTER(const std::string &MASS, const TAirStateTexts &STATE,
                                   const std::string &DEZITRENN);

// The volume text of CONVERTMASS alone.
std::optional<std::string> AIRVOLUMETEXT(const std::string &MASS, const TAirStateTexts &STATE,
                                         const std::string &DEZITRENN);

}  // namespace tw
