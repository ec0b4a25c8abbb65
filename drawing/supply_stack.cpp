#include "drawing/supply_stack.h"

#include <algorithm>

namespace tw {

TStackPart TSupplyParts::PartOf(int32_t BOX) const
{
    if (!Divided())
        return TStackPart::Section;
    const int32_t dry = DryingBox();
    return BOX < dry ? TStackPart::Reheater : BOX == dry ? TStackPart::DryingCooler : TStackPart::PreCooler;
}

TSupplyParts SupplyPartsOf(int32_t ROWS, int32_t DRYCOOLPOS)
{
    TSupplyParts p;
    p.Rows = std::clamp<int32_t>(ROWS, 1, 3);
    if (DRYCOOLPOS >= 1 && DRYCOOLPOS < p.Rows)
        p.Pre = DRYCOOLPOS;
    return p;
}

TStackCorner SupplyBoxCorner(const TSupplyParts &P, int32_t BOX, int32_t X0, int32_t Y0, int32_t H, int32_t S)
{
    const int32_t x = X0 + 2 * BOX * S;
    if (!P.Divided() || BOX < P.DryingBox())
        return {x, Y0 - 2 * BOX * S};
    // The reheater's back box, then the cooler a box and a step above it,
    // then the pre-cooler's boxes above the cooler.
    const int32_t reheaterBack = Y0 - 2 * (P.DryingBox() - 1) * S;
    const int32_t cooler = reheaterBack - H - S;
    if (BOX == P.DryingBox())
        return {x, cooler};
    return {x, cooler - H - S - 2 * (BOX - P.DryingBox() - 1) * S};
}

int32_t SupplyStackRise(const TSupplyParts &P, int32_t H, int32_t S)
{
    const int32_t back = P.Boxes() - 1;
    return 0 - SupplyBoxCorner(P, back, 0, 0, H, S).Y;
}

}  // namespace tw
