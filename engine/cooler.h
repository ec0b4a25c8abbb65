// The single cooling-coil solver: one coil, or one row block of a coil, in
// which the loop medium takes heat from moist air, dry or with condensation.
#pragma once

#include <cstdint>

#include "engine/heater.h"
#include "engine/model.h"
#include "engine/records.h"
#include "engine/solver_context.h"

namespace tw {

// Computes the cooling coil EINGABE (received by value; its MEDOFF is the
// estimate the medium outlet starts from, its QMEDIUM changes only in the
// solver's copy) and writes the result into
// RESULT. A field the solver does not reach keeps what RESULT held: after
// FEHLER 163 or a stop at the first poll only POWERRES, FEHLER, LUFTMASSEEIN,
// MEDDENSITY, MEDSPEZCAP and XEIN are written. AIRSPEED, LUFTMASSEAUS,
// TFLACH, TAUSCHERTYP, TEMPOBERFLACHE, XOBFLAECH and DELXLDELTLS are never
// written; ALFAOUTSIDE only by a wet iteration.
//
// FEHLER 44 on entry (a medium inlet not below the air inlet, an unknown tube
// geometry, medium properties the coolant library could not give, an open
// outlet without a temperature span) comes with a zero-duty outlet: the air
// leaves as it came, the medium as it entered, no power, no condensate.
// FEHLER 44 later: no usable mean temperature difference. FEHLER 45: no
// balance within the widest band (or a reduction loop that does not end).
// F_SHR is the sensible share in percent.
//
// MAXPWR True suppresses the power reserve (POWERRES 0); no caller asks for
// it. CURRENTROWS: rows from the coil's air inlet up to and including this
// block. MAXALFAAUSSEN: upper limit of the wet air-side coefficient, W/(m2 K);
// 0 or less means no limit.
void BERECHNENKUEHLERWASSER(const TSolverContext &CTX, bool MAXPWR, TEingabeDaten EINGABE, int32_t CURRENTROWS,
                                double MAXALFAAUSSEN, TCoilData &RESULT);

// Dew point (degC) of air at AIRTON degC and AIRFON %, by the solver's fit;
// 0 for dry air (AIRFON 0).
double GETTAUPUNKT(double AIRTON, double AIRFON);

// Share of the surface saturation gap that the air's humidity follows:
// 0.77 up to 60 % inlet humidity, rising to at most 0.88.
double GETKONDFAKTOR(double AIRFON);

}  // namespace tw
