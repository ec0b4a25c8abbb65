// Material conductivities, heat-transfer areas, the overall heat-transfer
// coefficient and the power reserve of a coil.
#pragma once

#include <cstdint>
#include <string>

#include "engine/records.h"

namespace tw {

// Thermal conductivity (W/(m K)) of the fin / tube material code, any case.
double GETWARMELEITZAHLLAMELLE(const std::string &FINMAT);
double GETWARMELEITZAHLROHR(const std::string &TUBEMAT);

// Specific areas per m2 of face area and tube row (m2/m2), divided by the
// record's area reserve FAKTFLACHRES.
double WTFLAECHEAUSSEN(const TGeomDaten &GEODATEN, const TEingabeDaten &EINGABE);
double WTFLAECHEINNEN(const TGeomDaten &GEODATEN, const TEingabeDaten &EINGABE);
double WTFLAECHEAUSSENZUINNEN(const TGeomDaten &GEODATEN, const TEingabeDaten &EINGABE);

// Areas of ROHRREIHEN rows over the finned face, m2. The outer area of the
// profiled fins (LAMGEO 2 and 3) carries 5 % more surface.
double WTFLAECHEAUSSENGESAMT(const TGeomDaten &GEODATEN, const TEingabeDaten &EINGABE,
                             int32_t ROHRREIHEN);
double WTFLAECHEINNENGESAMT(const TGeomDaten &GEODATEN, const TEingabeDaten &EINGABE,
                            int32_t ROHRREIHEN);

// Overall heat-transfer coefficient, W/(m2 K), referred to the outer area.
double GETKWERT(const TALFAZAHLEN &ALFAZAHLEN, const TEingabeDaten &EINGABE,
                const TGeomDaten &GEODATEN);

// Power reserve in percent with one decimal: positive when CALCPOWER exceeds
// EXPPOWER, negative (against the delivered power) when it falls short;
// 0 when either power is 0.
double GETPOWERRES(double CALCPOWER, double EXPPOWER);

}  // namespace tw
