// The main window's medium list positions the tests use, asked from kMedia
// (their values are pinned once, by Media.TheListHoldsTheseMedia).
#pragma once

#include <cstdint>

#include "engine/media.h"

namespace tw::positions {

// The position of water.
inline int32_t Water() { return MediumPosition(PlainWater()); }
// The position of the medium with code CODE ("SE", "SP", "W").
inline int32_t Of(const char *CODE) { return MediumPosition(*MediumOfCode(CODE)); }

}  // namespace tw::positions
