// Regula falsi inside a sign-change bracket of a residual F(x) (Illinois
// variant: an end kept a second time has its residual halved, so neither end
// sticks). A step that does not land strictly inside the bracket bisects.
#pragma once

#include <algorithm>
#include <cmath>

namespace tw {

class TBracketStep {
public:
    // Two points of opposite sign are known.
    bool Holds() const { return a_.set && b_.set; }

    // The bracket holds and its ends lie within WIDTH of each other.
    bool Within(double WIDTH) const { return Holds() && std::fabs(a_.x - b_.x) <= WIDTH; }

    // Records the residual F at X; a point that is not a number, or a zero
    // residual, is ignored. Until the bracket holds, a point of the same sign
    // as the first end replaces it.
    void Add(double X, double F)
    {
        if (!std::isfinite(X) || !std::isfinite(F) || F == 0.0)
            return;
        if (!Holds()) {
            TEnd &e = a_.set && Sign(a_.f) != Sign(F) ? b_ : a_;
            e = {X, F, true};
            keptA_ = keptB_ = 0;
            return;
        }
        // Replace the end with the same sign; halve the other when it is
        // kept a second time.
        if (Sign(F) == Sign(a_.f)) {
            a_ = {X, F, true};
            keptA_ = 0;
            if (++keptB_ >= 2)
                b_.f *= 0.5;
        } else {
            b_ = {X, F, true};
            keptB_ = 0;
            if (++keptA_ >= 2)
                a_.f *= 0.5;
        }
    }

    // The next point inside the bracket (only while it holds).
    double Next() const
    {
        const double lo = std::min(a_.x, b_.x), hi = std::max(a_.x, b_.x);
        const double c = b_.x - b_.f * (b_.x - a_.x) / (b_.f - a_.f);
        if (std::isfinite(c) && c > lo && c < hi)
            return c;
        return 0.5 * (a_.x + b_.x);
    }

private:
    struct TEnd {
        double x = 0.0, f = 0.0;
        bool set = false;
    };
    static int Sign(double v) { return v > 0.0 ? 1 : -1; }
    TEnd a_, b_;
    int keptA_ = 0, keptB_ = 0;
};

}  // namespace tw
