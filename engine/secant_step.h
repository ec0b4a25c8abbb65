// A safeguarded secant step for the row-block marches: the root of a residual
// G(x) from the last two points evaluated. The step is offered only while it
// is safe; otherwise the march takes its own fixed-fraction step.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/bracket_step.h"

namespace tw {

class TSecantStep {
public:
    // Forget every point (the residual's function has changed).
    void Reset()
    {
        count_ = 0;
        havePos_ = haveNeg_ = false;
    }

    // The residual G at X; a point that is not a number starts afresh.
    void Add(double X, double G)
    {
        if (!std::isfinite(X) || !std::isfinite(G)) {
            Reset();
            return;
        }
        x0_ = x1_;
        g0_ = g1_;
        x1_ = X;
        g1_ = G;
        if (count_ < 2)
            ++count_;
        if (G > 0.0) {
            havePos_ = true;
            xPos_ = X;
        } else if (G < 0.0) {
            haveNeg_ = true;
            xNeg_ = X;
        }
    }

    // The secant through the last two points, into X. Refused (false) with
    // fewer than two points, when the last residual is not smaller than the
    // one before, when the two residuals are equal, and when points of both
    // signs bracket the root and the secant would leave that bracket.
    bool Next(double &X) const
    {
        if (count_ < 2 || !(std::fabs(g1_) < std::fabs(g0_)))
            return false;
        const double d = g1_ - g0_;
        if (d == 0.0)
            return false;
        const double c = x1_ - g1_ * (x1_ - x0_) / d;
        if (!std::isfinite(c))
            return false;
        if (havePos_ && haveNeg_) {
            const double lo = std::min(xPos_, xNeg_);
            const double hi = std::max(xPos_, xNeg_);
            if (!(c > lo && c < hi))
                return false;
        }
        X = c;
        return true;
    }

private:
    int count_ = 0;
    double x0_ = 0.0, g0_ = 0.0, x1_ = 0.0, g1_ = 0.0;
    bool havePos_ = false, haveNeg_ = false;
    double xPos_ = 0.0, xNeg_ = 0.0;
};

// The next assumed power of a block solver from the passes it has made (the
// power against its balance, computed minus assumed): inside the bracket once
// two passes enclose the balance, else the secant through the last two where
// it is safe and stays positive. False when neither applies: the solver takes
// its own damped step.
class TPowerStep {
public:
    void Add(double Q, double G)
    {
        bracket_.Add(Q, G);
        secant_.Add(Q, G);
    }
    // Two passes of opposite balance enclose no more than a millionth of Q:
    // the balance lies on a jump of the computed power there.
    bool Closed(double Q) const { return bracket_.Within(1e-6 * std::fabs(Q)); }

    // SECANTALLOWED false: only a bracket step.
    bool Next(double &Q, bool SECANTALLOWED = true) const
    {
        if (bracket_.Holds()) {
            Q = bracket_.Next();
            return true;
        }
        double c = 0.0;
        if (SECANTALLOWED && secant_.Next(c) && c > 0.0) {
            Q = c;
            return true;
        }
        return false;
    }

private:
    TBracketStep bracket_;
    TSecantStep secant_;
};

}  // namespace tw
