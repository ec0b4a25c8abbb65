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

}  // namespace
}  // namespace tw
