// Tube geometry table and the construction data derived from a coil record:
// medium content, circuit choices, header size text, designation and weight.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records.h"

namespace tw {

// The geometry of a tube code ("3012" or "P3012", any letter case) with the
// wall and fin thickness of the coil applied. FINTHIK, TUBTHIK, FINSPACE in
// mm; MEDIAIN is the medium inlet temperature in degC (above 95 degC thin
// walls are replaced by the minimum wall). TUBEMAT has no effect.
// Empty when the code is not in the table: such a coil cannot be computed.
std::optional<TGeomDaten> GETGEOMETRYDATA(const std::string &COILGEOMETRY,
                                          const std::string &TUBEMAT,
                                          const std::string &FINMAT, double FINTHIK,
                                          double TUBTHIK, double FINSPACE, double MEDIAIN);

// Medium content in litres of ROHRREIHEN rows and the inlet and outlet
// headers of size index CONDIAON / CONDIAOFF (0..12). KREISLAUF has no effect.
double GETINTERNALVOLUME(const TGeomDaten &GEODATEN, const TEingabeDaten &EINGABE,
                         int32_t ROHRREIHEN, int32_t KREISLAUF, int32_t CONDIAON,
                         int32_t CONDIAOFF);

// Circuit counts that NT tubes per row allow, as texts from NT down to 1;
// empty for NT <= 0.
std::vector<std::string> GETPOSSIBLECIRCUITS2(int32_t NT);

// Header size as text: "Ø 1 1/4\"" and the like (UTF-8), "n.df" for the
// indexes 0 and 12, empty outside 0..12.
std::string GETSAMMLERTEXT(int32_t SAMIND);

// Coil designation, e.g. "P3012 AC 20T 4R 1200A 2.5PA 10NA CU/AL". I is the
// row section 1..3, or 0 for the whole coil. Numbers use DEZITRENN as the
// decimal separator.
std::string GETTAUSCHERBEZEICHNUNG(const TEingabeDaten &EINGABE, int32_t ROHRREIHEN,
                                   int32_t KREISLAUF, bool HPCIRC, int32_t I,
                                   const std::string &DEZITRENN);

// Weight, depth, casing length and connection distances of row section
// SUBCOILNUM (1..3). TUBETHICK, FINTHICK, RAHMENUNTEN, RAHMENOBEN in mm;
// SAMMLEREIN / SAMMLERAUS header size indexes 0..12.
TWEIGHTDATA GETTAUSCHERGEWICHT(const TEingabeDaten &EINGABE, const TGeomDaten &GEODATEN,
                               double TUBETHICK, double FINTHICK, double RAHMENUNTEN,
                               double RAHMENOBEN, int32_t ROHRREIHEN, int32_t KREISLAUF,
                               int32_t SAMMLEREIN, int32_t SAMMLERAUS, int32_t NUMSAMMLER,
                               int32_t SUBCOILNUM);

// Fin weight (kg) of a block of two tube rows; FINTHICK in mm.
double GETFINWEIGTH(const TEingabeDaten &EINGABE, const TGeomDaten &GEODATEN, double FINTHICK);

// Tube weight (kg) of a block of two tube rows.
double GETTUBEWEIGHT(const TEingabeDaten &EINGABE, const TGeomDaten &GEODATEN);

}  // namespace tw
