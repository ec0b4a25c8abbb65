// Row-block heater drivers: a heating coil cut into row blocks along the air
// path, each block computed by the single heating-coil solver, the medium
// temperatures balanced by marching the blocks from the air inlet and
// shooting on the coil's medium outlet temperature.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/model.h"
#include "engine/records.h"
#include "engine/solver_context.h"

namespace tw {

// Result of one row block inside the row-block drivers.
struct TEMPCALCDATA {
    double AIRTON = 0.0;     // degC, air entering the block
    double AIRFON = 0.0;     // %
    double AIRTOFF = 0.0;    // degC, air leaving the block
    double AIRFOFF = 0.0;    // %
    double AIRPA = 0.0;      // Pa, dry
    double AIRPAWET = 0.0;   // Pa, wet
    double POWER = 0.0;      // kW
    double MEDON = 0.0;      // degC, medium entering the block
    double MEDOFF = 0.0;     // degC, medium leaving the block
    double MEDKPA = 0.0;     // kPa
    double MEDSPEED = 0.0;   // m/s
    double BSHR = 0.0;       // sensible share
    double KONDENSAT = 0.0;  // kg/h
    double KWERT = 0.0;      // W/(m2 K)
    double AIRVOLOFF = 0.0;  // m3/h, air leaving the block
    double FLACHE = 0.0;     // m2
    double VOLIN = 0.0;

    bool operator==(const TEMPCALCDATA &) const = default;
};

// The block solver the drivers call; BERECHNENERHITZERWASSER unless a test
// injects another.
using THeaterBlockSolver =
    std::function<void(const TSolverContext &CTX, bool MAXPWR, TEingabeDaten EINGABE, int32_t CURRENTROWS,
                       TCoilData &RESULT)>;

// The most blocks a coil may be cut into.
constexpr int MAXSUBCOILS = 99;

// Rows of each block, block 1 at the air inlet. DELTAAIR >= 10: 2-row
// blocks over the whole coil; 5 to below 10: blocks of 4 rows per row
// section; below 5: blocks of 8 per section, each section's rest in a last
// block. NUMSPLITROW <= 0 counts as one section; a section without rows gets
// no block.
std::vector<int32_t> HEATERSUBCOILS(const TEingabeDaten &EINGABE, double DELTAAIR);

// The heating coil of the loop (a supply coil in winter, an exhaust coil in
// summer). Writes the coil's per-section results into its case-list entry
// N (chosen by CALCMODE, ADDENERGY and WORECOVERY) and the whole coil's
// air and medium states and power into RESULT (other fields keep what
// RESULT held). RESULT.FEHLER: 0 balanced; -100 a block would not balance
// within 1 K (or more than 99 blocks); 101 the coil cannot be balanced
// (the entry also gets 101 and "Impossible to find balanced media data").
// A stop request returns at once and writes no list.
// ISNORM: called from a rating point; DELTAAIR selects the block size;
// DOWRITELOG has no effect.
void BERECHNENKVERHITZERWASSER(TModel &M, const TEingabeDaten &EINGABE, int32_t N,
                               bool ADDENERGY, bool ISNORM, const std::string &INFOTX,
                               double DELTAAIR, bool DOWRITELOG, bool WORECOVERY,
                               TCoilData &RESULT, const THeaterBlockSolver &SOLVER = {});

// The heating coil of the summer drying case (an exhaust coil, or the part of
// a supply coil that the case builds). Air inlet from SAIRTON/SAIRFON.
// Returns the part record PART with the per-section results or a failure
// code written into it (as handed in after a stop); writes no list. Codes
// as BERECHNENKVERHITZERWASSER. N, INZLAL and DOWRITELOG have no effect.
[[nodiscard]] TEingabeDaten BERECHNENKVSDRYERHITZER(TModel &M, const TEingabeDaten &EINGABE,
                                                    TEingabeDaten PART, int32_t N,
                                                    const std::string &INZLAL, const std::string &INFOTX,
                                                    double DELTAAIR, bool DOWRITELOG, TCoilData &RESULT,
                                                    const THeaterBlockSolver &SOLVER = {});

}  // namespace tw
