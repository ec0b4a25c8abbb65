// How a supply coil's row sections and its drying cooler stand in the loop
// schematic: one rule for the window's schematic and the printed one.
//
// The row sections form a stack of boxes: the front box is the coil's last
// section (the air leaves there, the medium enters), each box further back
// stands two steps higher and two steps further right. A drying cooler
// between two row sections divides the coil into the sections the air meets
// before it (the pre-cooler), the cooler itself and the sections after it
// (the reheater). These three parts stand apart, one above the other, so
// that the loop's connection from the pre-cooler down to the reheater passes
// beside the cooler, which is fed from elsewhere, and crosses no box it does
// not join.
#pragma once

#include <cstdint>

#include "drawing/schematic_style.h"
#include "engine/records.h"

namespace tw {

enum class TStackPart : uint8_t {
    Section,       // a row section of a coil without a drying cooler between its sections
    PreCooler,     // a row section in front of the drying cooler
    DryingCooler,  // the drying cooler
    Reheater,      // a row section behind the drying cooler
};

struct TSupplyParts {
    int32_t Rows = 1;  // row sections drawn, 1..3
    int32_t Pre = 0;   // row sections in front of the drying cooler; 0: no cooler between sections

    bool Divided() const { return Pre > 0; }
    int32_t Boxes() const { return Rows + (Divided() ? 1 : 0); }
    // The boxes counted from the front: the reheater first, then the
    // cooler, then the pre-cooler.
    int32_t DryingBox() const { return Divided() ? Rows - Pre : -1; }
    TStackPart PartOf(int32_t BOX) const;
    bool operator==(const TSupplyParts &) const = default;
};

// The parts of a supply coil of ROWS row sections (1..3, as the drawing
// counts them): the drying cooler when its position lies between two of
// them (the coil data dialog offers no other; a file may hold one, and the
// coil is then drawn, as it is calculated, whole).
TSupplyParts SupplyPartsOf(int32_t ROWS, int32_t DRYCOOLPOS);

// The parts of supply coil MASTER as case CASE shows it, from RESULT, the
// coil's record in that case: divided only in the drying case, and only where
// that case computed the drying cooler (the air enters the first reheater
// section in the drying state, not in the state it left the pre-cooler);
// otherwise whole, as the case computed it.
TSupplyParts SchematicSupplyParts(const TEingabeDaten &MASTER, const TEingabeDaten &RESULT, TSchematicMode CASE);

// The air state each part of a divided coil leaves, from its record in the
// drying case: the pre-cooler's last section, the drying cooler (the state the
// reheater takes in) and the reheater's last section.
struct TAirState {
    double T = 0.0, Phi = 0.0;  // degC, %
};
struct TPartStates {
    TAirState PreCooler, DryingCooler, Reheater;
};
TPartStates SupplyPartStates(const TEingabeDaten &RESULT, const TSupplyParts &P);

// The top-left corner of box BOX (0 the front box) of a stack whose front
// box has its corner at (X0, Y0); H is the box height, S the step.
struct TStackCorner {
    int32_t X = 0, Y = 0;
    bool operator==(const TStackCorner &) const = default;
};
TStackCorner SupplyBoxCorner(const TSupplyParts &P, int32_t BOX, int32_t X0, int32_t Y0, int32_t H, int32_t S);

// How far the back box's corner stands above the front box's: two steps a
// box, and for a divided coil the cooler's and the pre-cooler's height with
// a step's gap between the parts. Always even.
int32_t SupplyStackRise(const TSupplyParts &P, int32_t H, int32_t S);

}  // namespace tw
