// The medium temperatures between the row blocks of a coil, solved together.
//
// The blocks lie one behind the other along the air path; the medium flows
// against the air, so it enters at the last block (at the coil's fixed medium
// inlet) and leaves at block 1. With the medium inlet of every block given,
// one sweep computes each block once in air order. The unknowns are the inlets
// of blocks 1 to n - 1; block k + 1 must deliver at its outlet what block k
// takes in. Newton steps on that vector use each block's own effectiveness on
// the medium and on the air side (read from the sweep, no further solves) as
// the block's linear model, so a coil costs a few sweeps of one solve per
// block.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tw {

// One block as a sweep left it: medium inlet X and outlet O, air inlet TA
// and outlet TOUT, all degC.
struct TBlockPoint {
    double X = 0.0, O = 0.0, TA = 0.0, TOUT = 0.0;
};

enum class TChainOutcome {
    Solved,   // every block delivers its neighbour's inlet within the tolerance
    Failed,   // a block gave no usable result, or the steps stopped converging
    Stopped,  // the user stopped the calculation
};

// Computes every block once with the medium inlets X (X.back() is the coil's
// medium inlet) and fills POINTS; Failed when a block gives no usable result.
using TChainSweep =
    std::function<TChainOutcome(const std::vector<double> &X, std::vector<TBlockPoint> &POINTS)>;

// Largest mismatch between neighbouring blocks of a solved chain, K.
constexpr double CHAINTOLERANCE = 0.001;

// Share of the coil's medium change to which a chain is resolved: the block
// solver's relative power tolerance, so a mismatch within it is an energy
// error no larger than the blocks' own.
constexpr double CHAINBLOCKRESOLUTION = 0.001;

// Sweeps allowed before the chain counts as not converging.
constexpr int MAXCHAINSWEEPS = 12;

// Largest mismatch between a block's computed medium outlet and the inlet of
// the block before it along the air.
double CHAINMISMATCH(const std::vector<TBlockPoint> &POINTS);

// Whether the chain's mismatch lies within CHAINBLOCKRESOLUTION of the
// medium change of the whole chain (last block's inlet to block 1's outlet).
bool CHAINRESOLVED(const std::vector<TBlockPoint> &POINTS);

// One Newton step on the inlets X[0..n-2] from the sweep's POINTS (X.back()
// stays); false when a block's linear model is undefined (no temperature
// difference) or the step is singular.
bool CHAINNEWTONSTEP(const std::vector<TBlockPoint> &POINTS, std::vector<double> &X);

// Solves the chain from the start inlets X to a largest mismatch of TOL, at
// most MAXCHAINSWEEPS sweeps; the last sweep made is the one solved. When the
// steps stop closing (the mismatch grows twice in a row, or the sweeps run
// out), the best sweep is made again and stands if it is CHAINRESOLVED: the
// blocks' outlets are not solved finer; Failed otherwise.
TChainOutcome SOLVEBLOCKCHAIN(std::vector<double> X, double TOL, const TChainSweep &SWEEP);

// Start inlets of blocks of BLOCKROWS rows: straight from the coil's assumed
// medium outlet OUTLET at block 1 to its inlet MEDON at the last block,
// by rows.
std::vector<double> CHAINSTART(const std::vector<int32_t> &BLOCKROWS, double OUTLET, double MEDON);

}  // namespace tw
