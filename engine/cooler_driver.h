// Row-block cooler drivers: a cooling coil cut into row blocks along the air
// path, each block computed by the single cooling-coil solver, the medium
// temperatures balanced by marching the blocks from the air inlet and
// correcting the coil's medium outlet estimate until the last block's medium
// inlet meets the coil's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/heater_driver.h"  // TEMPCALCDATA, MAXSUBCOILS
#include "engine/model.h"
#include "engine/records.h"
#include "engine/solver_context.h"

namespace tw {

// The block solver the drivers call; BERECHNENKUEHLERWASSER unless a test
// injects another.
using TCoolerBlockSolver =
    std::function<void(const TSolverContext &CTX, bool MAXPWR, TEingabeDaten EINGABE, int32_t CURRENTROWS,
                       double MAXALFAAUSSEN, TCoilData &RESULT)>;

// Rows of each block, block 1 at the air inlet. DELTAAIR >= 10: 2-row
// blocks over the whole coil; 5 to below 10: blocks of 4 rows per row
// section, each section's rest in a last block; below 5: one block per row
// section. A section without rows, or NUMSPLITROW below 1 in a section
// layout, gives no block. Counting stops beyond MAXSUBCOILS blocks.
std::vector<int32_t> COOLERSUBCOILS(const TEingabeDaten &EINGABE, double DELTAAIR);

// Rows R' over which the start inlet of block 1 is spread: the coil's rows
// for the 2-row layout, else the rows of the last row section.
int32_t COOLERSTARTROWS(const TEingabeDaten &EINGABE, double DELTAAIR);

// Upper limit of the wet air-side coefficient handed to the block solver.
double COOLERMAXALFA(bool ADDENERGY, bool WORECOVERY, const std::string &CALCMODE, double AIRTON,
                     double AIRFON, double MAXALFAA);

// Largest mismatch of a cooling coil's medium inlet that the driver accepts,
// whatever its own coil tolerance: the loop's low-leg mismatch is that of
// the cooling coils, so it must stay inside the balance tolerance
// (SlRechTol / 10 K, narrowed by the air span between AIRMINTEMP and
// AIRMAXTEMP as the balances narrow it). Half of it; the feed cases test half
// the low-leg mismatch, so all of it there.
double COOLERCOILTOLCAP(const TModel &M, bool ADDENERGY);

// The cooling coil of the loop (an exhaust coil in the winter-type cases, a
// supply coil in the summer-type ones). On acceptance writes the per-section
// results into the case-list entry N chosen by CALCMODE, ADDENERGY and
// WORECOVERY, and the whole coil's outlet air, power and medium temperatures
// into RESULT (other fields keep what RESULT held). RESULT.FEHLER: 0
// accepted or stopped (callers test M.BERECHNUNGSTOP); -100 a block would not
// settle within 1 K, a block result is not a number, or the coil has no block
// or more than 99; -10 more than 30 bracket passes (feed cases); 151 the coil
// cannot be balanced (ALARR[N] for "HRS", else SZLEGARR[N], also gets 151 and
// "Impossible to find balanced media data"). A stop, -100 and -10 leave every
// list untouched. Sets the global FAKTORFLACHRES; DOWRITELOG has no effect.
void BERECHNENKVKUEHLERWASSER(TModel &M, const TEingabeDaten &EINGABE, int32_t N, bool ADDENERGY,
                              bool ISNORM, const std::string &INFOTX, double DELTAAIR,
                              bool DOWRITELOG, bool POSTOLERANCE, bool WORECOVERY,
                              double MAXALFAA, TCoilData &RESULT,
                              const TCoolerBlockSolver &SOLVER = {});

// The cooling part of a supply coil in the summer drying case, from the part
// record EINGABE. Returns PART with, on acceptance, its sections' results,
// on 151 its FEHLER and FEHLERTEXT, else as handed in (a stop too); writes
// no list, only the progress text. RESULT.FEHLER: 0, -100 as above, or 151
// when the part does not balance within its pass bound. N, INZLAL and
// DOWRITELOG have no effect.
[[nodiscard]] TEingabeDaten BERECHNENKVSDRYKUEHLEN(TModel &M, const TEingabeDaten &EINGABE,
                                                   TEingabeDaten PART, int32_t N,
                                                   const std::string &INZLAL, const std::string &INFOTX,
                                                   double DELTAAIR, bool DOWRITELOG, bool POSTOLERANCE,
                                                   double MAXALFAA, TCoilData &RESULT,
                                                   const TCoolerBlockSolver &SOLVER = {});

// Start inlet of block 1 for the drying part's next pass: back at the
// corrected outlet estimate TOTMEDOFF while the pass mismatch stays within
// five times the best one; after a worse positive mismatch 2 x
// SUBCOILTOLERANCE above the best pass's start (which moves up each time);
// otherwise the inlet the pass computed, TMEDON.
double DRYRESTARTINLET(double CURRENTWDIFF, double BESTWDIFF, double &BESTMEDON,
                       double &CURRENTMEDON, double TOTMEDOFF, double TMEDON,
                       double SUBCOILTOLERANCE);

}  // namespace tw
