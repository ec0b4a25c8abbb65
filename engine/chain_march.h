// A coil's row blocks solved as one chain (see block_chain.h): the sweep over
// the blocks shared by the heater and the cooler drivers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/block_chain.h"
#include "engine/model.h"
#include "engine/sections.h"
#include "engine/solver_context.h"

namespace tw {

// Whether a march's target record keeps the block starts of its solved chain
// for the coil's next solve in the case (TModel::CHAINSTARTS): a coil's own
// list entry does, a drying part record (no coil of its own) does not. The
// marches' rules default to NotKept: a record scales only where its driver
// says so.
enum class TChainStarts { Kept, NotKept };

// The blocks of a solved chain and their sums.
struct TChainCoil {
    TBlockResults R;  // sized to the blocks + 1 by CHAINCOIL
    double AIRTOFF = 0.0, AIRFOFF = 0.0, TOTPWR = 0.0, LOWESTTOBFLAECH = 9999.0;
};

// Computes the working record W (block rows, medium and air inlet set) of a
// block ending CURRENTROWS rows into the coil into BLK; false when the result
// is no block the block-by-block march would accept.
using TChainBlockSolve =
    std::function<bool(TEingabeDaten &W, int32_t CURRENTROWS, TCoilData &BLK)>;

// Solves the blocks of ROWS rows of the coil W (air inlet AIRTON, AIRFON;
// fixed medium inlet W.MEDON) from the assumed medium outlet OUTLET, or,
// when KEY (the coil's list entry; null for a record of no coil of its own,
// see TChainStarts) has a chain of as many blocks solved before in this
// case, from its block temperatures scaled to this chain's inlet difference
// (TModel::CHAINSTARTS).
// The progress line shows each sweep's mismatch after INFOTX and, when
// solved, the coil's medium inlet and outlet as the march shows them.
TChainOutcome CHAINCOIL(const TMarchContext &CTX, TEingabeDaten W, const std::vector<int32_t> &ROWS,
                        double AIRTON, double AIRFON, double OUTLET, const std::string &INFOTX,
                        const TChainBlockSolve &SOLVEBLOCK, TChainCoil &C,
                        const TEingabeDaten *KEY = nullptr);

}  // namespace tw
