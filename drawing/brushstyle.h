// Brush styles shared by the screen schematic and the print canvas.
#pragma once

namespace tw {

enum class TBrushStyle { Clear, Solid, VerticalHatch };

}  // namespace tw
