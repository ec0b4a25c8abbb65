// The block march shared by the two cooler drivers; each driver states its
// own rules in a TCoolerRules.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/chain_march.h"
#include "engine/cooler_driver.h"

namespace tw {

struct TCoolerRules {
    // The coil's air inlet state.
    double AIRTON = 0.0;
    double AIRFON = 0.0;

    // Coil tolerance (K) of the medium inlet; acceptance one-sided with
    // POSTOLERANCE (the inlet may not come out colder in sixths of a kelvin).
    double COILRTOL = 0.5;
    // Coil tolerance after the wet coefficient limit has been lowered.
    double RESTARTRTOL = 0.5;
    bool POSTOLERANCE = false;
    // Feed case: bracket the outlet estimate, no cold-block correction.
    bool ADDENERGY = false;
    // Start limit of the wet air-side coefficient.
    double MAXALFAAUSSEN = 80.0;
    // Rows over which block 1's start inlet is spread.
    int32_t STARTROWS = 0;

    // Drying section: the block correction divisor restarts at every block,
    // a growing mismatch lowers the wet coefficient limit, a block short of
    // the last whose inlet falls below the part's inlet ends the pass and
    // raises the outlet estimate by the gap, and the next pass restarts from
    // the best pass so far.
    bool DRY = false;
    // Distance of a block's start inlet below the block's air inlet.
    double INLETMARGIN = 0.25;

    // Winter-type mode: no balance is a failure at once, without lowering
    // the wet coefficient limit.
    bool HRS = false;
    // Passes before the coil counts as impossible to balance.
    int MAXPASSES = 1000;

    // Entry that gets 151 and its text when the coil cannot be balanced.
    TEingabeDaten *FAILENTRY = nullptr;
    // Entry that gets the per-section results, and its row sections.
    TEingabeDaten *TARGET = nullptr;
    // Whether TARGET keeps its solved chain's block starts.
    TChainStarts STARTS = TChainStarts::NotKept;
    int32_t NUMSPLITROW = 1;
    std::array<int32_t, 3> ROWNUM = {0, 0, 0};
};

// Whether a pass's computed coil inlet TMEDON meets the fixed inlet MEDON:
// within COILRTOL x RTOLFAK; with POSTOLERANCE within 1.2 times that and
// not colder in whole sixths of a kelvin (truncated toward zero).
bool COOLERACCEPTED(double MEDON, double TMEDON, double COILRTOL, double RTOLFAK,
                    bool POSTOLERANCE);

// Fixed text of a coil that cannot be balanced.
extern const char *const COOLERNOBALANCETEXT;

// Balances the coil W (its working record, air inlet already as the solver
// reads it) cut into blocks of SUBCOILROWS rows, then sums the blocks into
// the row sections of RULES.TARGET.
void COOLERMARCH(const TMarchContext &CTX, TEingabeDaten W, const std::vector<int32_t> &SUBCOILROWS,
                 const TCoolerRules &RULES, const std::string &INFOTX, TCoilData &RESULT,
                 const TCoolerBlockSolver &SOLVER);

}  // namespace tw
