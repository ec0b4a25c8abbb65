// The single heating-coil solver: one coil, or one row block of a coil, in
// which the loop medium gives heat to dry air.
#pragma once

#include <cstdint>
#include <string>

#include "engine/model.h"
#include "engine/records.h"
#include "engine/solver_context.h"

namespace tw {

// Computes the heating coil EINGABE (received by value; its NUMTUBES, MEDOFF
// and QMEDIUM change only in the solver's copy) and writes the result into
// RESULT. A field the solver does not write keeps what RESULT held: a normal
// return leaves LUFTMASSEAUS, TFLACH, TEMPOBERFLACHE, XOBFLAECH, DELXLDELTLS
// and ALFAOUTSIDE; an early return (stop, FEHLER 44 or 45) writes only
// POWERRES, AIRSPEED, FEHLER, MEDDENSITY, MEDSPEZCAP, XEIN and LUFTMASSEEIN.
//
// FEHLER 44: the temperatures are impossible for the coil (also a medium
// inlet not above the air inlet, an open outlet with no flow, fewer than one
// circuit, or medium properties the coolant library could not give).
// FEHLER 45: the power balance did not converge within the widest band.
// MAXPWR has no effect. CURRENTROWS: rows from the coil's air inlet up to and
// including this block (selects the air pressure-drop coefficient).
void BERECHNENERHITZERWASSER(const TSolverContext &CTX, bool MAXPWR, TEingabeDaten EINGABE,
                             int32_t CURRENTROWS, TCoilData &RESULT);

// Area reserve factor of a geometry code and row count: 1.1 up to 6 rows,
// else 1.0; x 0.97 for "P4016"/"P3512", x 1.045 for "P3012" (exact texts).
double ADAPTFLACHRES(const std::string &GEO, int32_t RR);
// The area reserve factor of one coil record: ADAPTFLACHRES of its geometry
// and its row count rounded to two decimals and truncated.
double COILFLACHRES(const TEingabeDaten &E);

// Fin spacing of the row section that holds row CURROW (counted from the air
// inlet). ROWNUM3 is not consulted: every row behind section 2 is section 3.
double ACFINSPACE2(int32_t CURROW, int32_t ROWNUM1, int32_t ROWNUM2, int32_t ROWNUM3,
                   double FINSPACE1, double FINSPACE2, double FINSPACE3);

// The widening tolerance band of the single-coil solvers. The relaxation
// weight VAR_L grows by 0.1 per unbalanced iteration; once it passes 5.1 the
// band QTOL widens by 0.01 and the weight restarts at 1, unless QTOL already
// lies above MAXQTOL: then the balance is given up and the function returns
// true. The cooling solver gives up above 0.1, the heating solver above 0.06.
bool WIDENTOLERANCE(double &QTOL, double &VAR_L, double MAXQTOL);

// The starting tolerance band of the single-coil solvers: TIGHT in the
// heat-recovery modes ("HRS", "SHRS"), else LOOSE; LOOSE whenever the main
// window's hidden NoVarnik is checked.
double STARTTOLERANCE(const TSolverContext &CTX, const TEingabeDaten &E, double TIGHT, double LOOSE);

}  // namespace tw
