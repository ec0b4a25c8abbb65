// A row-block march whose abandoned pass (or sweep) comes back unchanged: the
// state a pass starts from fixes the pass, so the same one would follow to
// the march's pass bound.
#pragma once

#include <array>
#include <cstddef>

namespace tw {

// True when PASS, the start state of a pass just abandoned, equals LAST, that
// of the pass abandoned before it; else LAST := PASS. A LAST holding a NaN
// (none yet) never matches.
template <std::size_t N>
bool REPEATEDPASS(std::array<double, N> &LAST, const std::array<double, N> &PASS)
{
    if (PASS == LAST)
        return true;
    LAST = PASS;
    return false;
}

}  // namespace tw
