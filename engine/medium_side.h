// Medium-side heat transfer in the tubes and the medium pressure drop of a
// coil, with the choice of header size and count.
#pragma once

#include <cstdint>

#include "engine/model.h"
#include "engine/records.h"

namespace tw {

// Casing length (mm) by header size index 1..11 (TModel::CARTER).
using TCarterTable = TRangeArray<double, 1, 11>;

// Reynolds number of the tube flow: velocity m/s, diameter m, viscosity mm2/s.
double REYNOLDSZAHL(double WIROHR, double DIROHR, double NUEM);

// Mean Nusselt numbers of laminar flow (tube length LROHR in m) and of
// turbulent flow (LROHR in mm).
double NULAMINAR(double REYM, double PRM, double DIROHR, double LROHR);
double NUTURBULENT(double REYM, double PRM, double DIROHR, double LROHR);

// Inside coefficient at tube velocity WIROHR (m/s); only ALFAINNEN of the
// result is filled. A viscosity that is no positive number (a property
// library error value) gives NaN, which the caller treats as a failed coil.
TALFAZAHLEN GETALFAINNENMEDIUM(double WIROHR, const TGeomDaten &GEODATEN,
                               const TMEDIUMDATEN &MEDIUMDATEN, const TEingabeDaten &EINGABE);

// Medium pressure drop (kPa) of ROHRREIHEN rows and KREISLAUF circuits at
// tube velocity WIROHR, with the header size and count used. The record's
// CONNDIA, when set, is kept; otherwise the headers are sized for the flow
// (QMEDIUM, or VM in m3/h when QMEDIUM is 0) starting from the record's
// CONNNUM headers. CARTER gives the casing length that a short coil loses
// from its overall length. A flow or viscosity that is not a usable number
// gives FLUIDDP NaN: the coil cannot be computed.
TFLUIDDP GETDRUCKABFALLFLUID(const TEingabeDaten &EINGABE, const TGeomDaten &GEODATEN,
                             int32_t ROHRREIHEN, int32_t KREISLAUF, double WIROHR,
                             const TMEDIUMDATEN &MEDIUMDATEN, double VM,
                             const TCarterTable &CARTER);

// The largest medium pressure drop coil E may have, kPa: its limit, 150 kPa
// when none is given (0).
double MEDIUMDROPLIMIT(const TEingabeDaten &E);

// Coil E's medium pressure drop in the case its record holds, kPa, as it is
// shown: its row sections one after the other (MEDKPA1..MEDKPA3 of sections
// 1..NUMSPLITROW), each to one decimal as the coil dialog and the data sheets
// show it, so that the drop a note states is the total of the values above it.
double COILMEDIUMDROP(const TEingabeDaten &E);

// COILMEDIUMDROP lies above MEDIUMDROPLIMIT: the
// circuits and the flow are chosen once, with the medium's properties at the
// mean air temperature of both sides, and a colder case's more viscous
// medium can then pass the limit.
bool MEDIUMDROPABOVELIMIT(const TEingabeDaten &E);

}  // namespace tw
