// Loaders of the built-in coolant data sets (listed in Registry.cpp). Each fills its module's
// one record and, on success, the slot; Err is 0 or the code (1..6) of the
// first table that refused its data, in which case the slot is untouched.
#pragma once

#include <cstdint>

#include "quendal/Brine.h"

namespace quendal {

void LoadWater(TBrine *&Slot, int32_t &Err);
void LoadTyfocor(TBrine *&Slot, int32_t &Err);
void LoadTyfocorL(TBrine *&Slot, int32_t &Err);
void LoadTyfoxit(TBrine *&Slot, int32_t &Err);
void LoadAntifrogenN(TBrine *&Slot, int32_t &Err);
void LoadAntifrogenL(TBrine *&Slot, int32_t &Err);
void LoadAntifrogenKF(TBrine *&Slot, int32_t &Err);

} // namespace quendal
