/*
 * Polls for a stop request during a calculation: ZEITWACHE lets the host handle its events, then
 * reads BERECHNUNGSTOP and, if it is set, changes NEXTACTION to "EXIT" and returns true.
 */
#include <gtest/gtest.h>

#include "engine/stoppoll.h"

namespace tw {
namespace {

// A host whose event pump presses Stop at its k-th call.
class StopAtPoll : public THost {
public:
    StopAtPoll(TModel &m, int k) : m_(m), k_(k) {}
    void PumpEvents() override
    {
        if (++calls == k_)
            m_.BERECHNUNGSTOP = true;
    }
    int calls = 0;

private:
    TModel &m_;
    int k_;
};

TEST(StopPoll, OutsideARunEveryPollStops)
{
    TModel m;
    m.NEXTACTION = "MODROWS";
    EXPECT_TRUE(ZEITWACHE(m));
    EXPECT_EQ(m.NEXTACTION, "EXIT");
}

TEST(StopPoll, StopClickedDuringThePollIsSeenAtOnce)
{
    TModel m;
    StopAtPoll host(m, 3);
    m.Host = &host;
    // Marks a run as active; otherwise the first poll would already stop.
    m.BERECHNUNGSTOP = false;
    EXPECT_FALSE(ZEITWACHE(m));
    EXPECT_FALSE(ZEITWACHE(m));
    m.NEXTACTION = "EFFLOW";
    EXPECT_TRUE(ZEITWACHE(m));
    EXPECT_EQ(m.NEXTACTION, "EXIT");
    EXPECT_EQ(host.calls, 3);
}

}  // namespace
}  // namespace tw
