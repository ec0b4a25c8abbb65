// The data sheet page routines of the print job: each picks its records,
// fills the frame's heading and prints its rows, the coil sketch and the foot.
#pragma once

#include "print/logic/printjob.h"

namespace tw {

// One coil (call.ACCOILS, side call.ZLAL) in case call.MODUS.
void DOPRINTSINGLE(TCanvas &canvas, const TPrintSource &src, const TPageCall &call);
// The one-to-one system in case call.MODUS.
void DOPRINTDATA11(TCanvas &canvas, const TPrintSource &src, const TPageCall &call);
// Supply coil call.ACCOILS in the supply-only case with cold feed / heat feed.
void DOPRINTSINGLEZLONLY(TCanvas &canvas, const TPrintSource &src, const TPageCall &call);
void DOPRINTSINGLEZLONLYWINTER(TCanvas &canvas, const TPrintSource &src, const TPageCall &call);

}  // namespace tw
