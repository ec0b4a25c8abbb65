// Sums over the coils of a side that do not depend on the order the coils
// are listed in: the coils' own solves end on tolerance tests that a
// last-digit change of a flow or an inlet can tip.
#pragma once

#include <algorithm>
#include <vector>

namespace tw {

// Sum of TERMS taken in ascending order.
inline double ORDERFREESUM(std::vector<double> TERMS)
{
    std::sort(TERMS.begin(), TERMS.end());
    double sum = 0.0;
    for (double t : TERMS)
        sum += t;
    return sum;
}

}  // namespace tw
