// The block march shared by the two heater drivers; each driver states its
// own rules in a THeaterRules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/chain_march.h"
#include "engine/heater_driver.h"

namespace tw {

struct THeaterRules {
    // The coil's air inlet state.
    double AIRTON = 0.0;
    double AIRFON = 0.0;

    // Drying section: the start step per row runs from the air inlet to the
    // medium inlet, and an outlet below the air inlet starts just above it.
    bool DRYSTART = false;

    // Accepted deviation of the coil's medium inlet; below 0: the widened
    // block tolerance (feed cases use a fixed 0.2 K).
    double FIXEDACCEPT = -1.0;

    // Lower limit of the next sweep's assumed medium outlet after a shot.
    enum class TLimit {
        Norm,            // rating point: below 5 degC -> 5.1
        AboveInlet05,    // below the coil's air inlet -> inlet + 0.5
        AboveInlet01,    // below the coil's air inlet -> inlet + 0.1
        LastBlockInlet,  // below the coil's air inlet -> last block's inlet - 0.1
    };
    TLimit LIMIT = TLimit::AboveInlet01;

    // Entry that gets 101 and its text when the coil cannot be balanced.
    TEingabeDaten *FAILENTRY = nullptr;
    // Entry that gets the per-section results.
    TEingabeDaten *TARGET = nullptr;
    // Whether TARGET keeps its solved chain's block starts.
    TChainStarts STARTS = TChainStarts::NotKept;
    // Row sections of the coil as the results are split into them.
    int32_t NUMSPLITROW = 1;
    int32_t ROWNUM[3] = {0, 0, 0};
    // Supply-only feed case: also TOBFLAECH cleared.
    bool WORECOVERY = false;
    // Feed case: no block's medium above the loop's limit (the warm side's
    // air, or below a heat feed's supply temperature), even where the
    // coil's own medium inlet lies above it.
    bool FEED = false;
};

// Balances the coil W (its working record) cut into blocks of SUBCOILROWS
// rows, then sums the blocks into the row sections of RULES.TARGET.
void HEATERMARCH(const TMarchContext &CTX, TEingabeDaten W, const std::vector<int32_t> &SUBCOILROWS,
                 const THeaterRules &RULES, const std::string &INFOTX, TCoilData &RESULT,
                 const THeaterBlockSolver &SOLVER);

}  // namespace tw
