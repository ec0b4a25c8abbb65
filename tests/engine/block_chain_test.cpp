#include "engine/block_chain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace tw {
namespace {

// Counterflow blocks whose effectiveness on the medium and the air side may
// depend on the block's inlet difference (KNL = 0: exactly linear blocks).
struct TBlocks {
    double AIRIN = 0.0;
    double EM = 0.3, EA = 0.4, KNL = 0.0;
    int sweeps = 0;

    TChainSweep Sweep()
    {
        return [this](const std::vector<double> &X, std::vector<TBlockPoint> &P) {
            ++sweeps;
            double ta = AIRIN;
            for (std::size_t b = 0; b < X.size(); ++b) {
                const double d = X[b] - ta;
                const double f = 1.0 + KNL * std::fabs(d);
                P[b] = {X[b], X[b] - EM * f * d, ta, ta + EA * f * d};
                ta = P[b].TOUT;
            }
            return TChainOutcome::Solved;
        };
    }
};

TEST(BlockChain, StartRunsStraightFromTheOutletToTheInletByRows)
{
    const std::vector<double> X = CHAINSTART({2, 4, 2}, 30.0, 50.0);
    ASSERT_EQ(X.size(), 3u);
    EXPECT_DOUBLE_EQ(X[0], 35.0);
    EXPECT_DOUBLE_EQ(X[1], 45.0);
    EXPECT_EQ(X[2], 50.0);
}

// Heating (medium above the air) and cooling chains of 1 to 12 blocks close
// to the tolerance: linear blocks after one step, blocks whose effectiveness
// changes with the temperatures within a few more.
TEST(BlockChain, ClosesHeatingAndCoolingChainsInFewSweeps)
{
    struct Case {
        double airIn, medon, outlet, knl;
        int maxSweeps;
    };
    const Case cases[] = {
        {0.0, 50.0, 30.0, 0.0, 2},   {30.0, 6.0, 12.0, 0.0, 2},  {0.0, 50.0, 45.0, 0.01, 6},
        {30.0, 6.0, 25.0, 0.01, 6}, {-20.0, 40.0, 0.0, 0.005, 6},
    };
    for (const Case &c : cases)
        for (std::size_t n : {1u, 2u, 5u, 12u}) {
            SCOPED_TRACE(std::to_string(c.medon) + " into " + std::to_string(n) + " blocks");
            TBlocks blocks;
            blocks.AIRIN = c.airIn;
            blocks.KNL = c.knl;
            const std::vector<int32_t> rows(n, 2);
            std::vector<TBlockPoint> last(n);
            const TChainSweep sweep = blocks.Sweep();
            const TChainSweep keep = [&](const std::vector<double> &X, std::vector<TBlockPoint> &P) {
                const TChainOutcome out = sweep(X, P);
                last = P;
                return out;
            };
            ASSERT_EQ(SOLVEBLOCKCHAIN(CHAINSTART(rows, c.outlet, c.medon), CHAINTOLERANCE, keep),
                      TChainOutcome::Solved);
            EXPECT_LE(CHAINMISMATCH(last), CHAINTOLERANCE);
            EXPECT_EQ(last.back().X, c.medon);
            EXPECT_LE(blocks.sweeps, n == 1 ? 1 : c.maxSweeps);
        }
}

// Blocks that change the medium by more than its difference to the air, a
// sweep that fails, and a chain that cannot close: Failed within the bound,
// for the block-by-block march to take over.
TEST(BlockChain, FailsWhereNoPhysicalChainCloses)
{
    TBlocks wrong;
    wrong.EM = 1.5;
    EXPECT_EQ(SOLVEBLOCKCHAIN(CHAINSTART({2, 2}, 30.0, 50.0), CHAINTOLERANCE, wrong.Sweep()),
              TChainOutcome::Failed);
    EXPECT_EQ(wrong.sweeps, 1);

    int sweeps = 0;
    const TChainSweep failing = [&](const std::vector<double> &, std::vector<TBlockPoint> &) {
        ++sweeps;
        return TChainOutcome::Failed;
    };
    EXPECT_EQ(SOLVEBLOCKCHAIN({40.0, 50.0}, CHAINTOLERANCE, failing), TChainOutcome::Failed);
    EXPECT_EQ(sweeps, 1);

    // Outlets that jump about with every sweep never close.
    sweeps = 0;
    const TChainSweep noisy = [&](const std::vector<double> &X, std::vector<TBlockPoint> &P) {
        ++sweeps;
        const double jump = sweeps % 2 ? 3.0 : -3.0;
        for (std::size_t b = 0; b < X.size(); ++b)
            P[b] = {X[b], X[b] - 5.0 + jump * static_cast<double>(b), 0.0, 5.0};
        return TChainOutcome::Solved;
    };
    EXPECT_EQ(SOLVEBLOCKCHAIN({30.0, 40.0, 50.0}, CHAINTOLERANCE, noisy), TChainOutcome::Failed);
    EXPECT_LE(sweeps, MAXCHAINSWEEPS);
}

// A long coil whose last block cools the medium almost to the air (the
// medium leaves block 5 some 22 K below its inlet, within 0.5 K of the air):
// the block solver's outlets are only as fine as its power, so every sweep
// leaves a mismatch of about 0.01 K whatever the inlets. The best sweep
// stands, its error within the blocks' own; a chain far off still fails.
TEST(BlockChain, AcceptsTheBestSweepWhereTheBlocksAreNoFiner)
{
    struct Case {
        double noise;  // share of a block's medium change the outlet is off by
        TChainOutcome outcome;
    };
    for (const Case &c : {Case{0.0003, TChainOutcome::Solved}, Case{0.003, TChainOutcome::Failed}}) {
        SCOPED_TRACE(c.noise);
        int sweeps = 0;
        std::vector<TBlockPoint> last;
        const TChainSweep sweep = [&](const std::vector<double> &X, std::vector<TBlockPoint> &P) {
            ++sweeps;
            // Off up or down as the inlet before the last lies above or below
            // -12.066 degC, where the last block's outlet lands either way:
            // the same inlets give the same outlets, but no inlets match.
            const double sign = X[X.size() - 2] > -12.066 ? 1.0 : -1.0;
            double ta = -12.6;
            for (std::size_t b = 0; b < X.size(); ++b) {
                const double d = X[b] - ta;
                P[b] = {X[b], X[b] - 0.978 * d * (1.0 + sign * c.noise), ta, ta + 0.045 * d};
                ta = P[b].TOUT;
            }
            last = P;
            return TChainOutcome::Solved;
        };
        ASSERT_EQ(SOLVEBLOCKCHAIN(CHAINSTART({2, 2, 2, 2, 2}, 1.79, 10.57), CHAINTOLERANCE, sweep),
                  c.outcome);
        EXPECT_LE(sweeps, MAXCHAINSWEEPS + 1);
        if (c.outcome == TChainOutcome::Solved) {
            // Solved on the sweep made last, and only by the blocks' resolution.
            EXPECT_GT(CHAINMISMATCH(last), CHAINTOLERANCE);
            EXPECT_TRUE(CHAINRESOLVED(last));
            EXPECT_EQ(last.back().X, 10.57);
        }
    }
}

}  // namespace
}  // namespace tw
