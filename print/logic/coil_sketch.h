// The lettered coil sketch at the end of every data sheet: a fixed pictogram
// (front and side view with dimension lines) scaled by the width of a measured
// text, so it keeps its size on paper at any printer resolution.
#pragma once

#include <cstdint>

#include "print/logic/canvas.h"

namespace tw {

// Device pixels per sketch unit: the width of 13 "F" in the current font / 270.
double SketchScale(const TCanvas &canvas);

// Draws the sketch. YPOS is the sheet's running line (one pitch below the last
// technical row); the sketch starts Trunc(YPOS + 0.3 * HZEILE) and its right edge
// lands on 0.95 of the page width. Leaves the pen black 1 px and the brush white;
// YPOS is not advanced.
void DrawCoilSketch(TCanvas &canvas, int32_t SEITENBREITE, int32_t HZEILE, int32_t YPOS);

// The first pixel row below everything the sketch would draw from YPOS.
int32_t CoilSketchBottom(const TCanvas &canvas, int32_t HZEILE, int32_t YPOS);
// The first pixel column of everything the sketch draws (the room left of it
// is free).
int32_t CoilSketchLeft(const TCanvas &canvas, int32_t SEITENBREITE);

}  // namespace tw
