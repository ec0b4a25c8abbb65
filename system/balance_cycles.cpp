#include "system/balance_cycles.h"

#include <cmath>

namespace tw {

TEnd TEndTest::operator()(TModel &M, int32_t &COUNTER, bool ERRLASTCALC,
                          const std::function<bool()> &POWERSCLOSED)
{
    const double low = M.EHOFF - M.KHON;
    M.DIFFLOW = rules_.LOWLEG == TLowLeg::Halved ? low * 0.5 : low;
    M.DIFFHIGH = M.EHON - M.KHOFF;
    COUNTER += 1;
    UPDATETOLFAK(COUNTER, rules_.WIDENAT, baltolfak_);
    tol_ = rules_.SPANNARROWED ? SPANTOLERANCE(M, baltolfak_, M.AIRMAXTEMP - M.AIRMINTEMP)
                               : BALANCETOLERANCE(M, baltolfak_);
    const double counted = rules_.LOWLEG == TLowLeg::HalfCounted ? 0.5 * M.DIFFLOW : M.DIFFLOW;
    agree_ = std::fabs(counted) < tol_ && std::fabs(M.DIFFHIGH) < tol_;
    // A cycle with a coil error that holds the balance is none; one that
    // ends it needs no powers: the case keeps nothing of it.
    const bool held = ERRLASTCALC && rules_.COILERRORS == TCoilErrors::HoldBalance;
    const bool settled = agree_ && !held;
    M.BALANCED = settled && POWERSSETTLED(settled, ERRLASTCALC || POWERSCLOSED(), powercycles_);
    if (COUNTER > rules_.CYCLELIMIT) {
        M.BALANCED = true;
        return TEnd::AtLimit;
    }
    return M.BALANCED ? TEnd::Balanced : TEnd::Again;
}

}  // namespace tw
