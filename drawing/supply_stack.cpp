/*
 * Turns a supply coil's section count and cooler position into a division of the coil, and that
 * division into box positions. SchematicSupplyParts starts from the division the master record
 * allows and keeps it only if the case's record bears it out. The part states, box corners and
 * stack rise are all derived from the TSupplyParts passed in, so one drawing must use the same
 * value for all of them.
 */
#include "drawing/supply_stack.h"

#include <algorithm>
#include <cmath>

#include "drawing/schematic_results.h"
#include "engine/sections.h"

namespace tw {

TStackPart TSupplyParts::PartOf(int32_t BOX) const
{
    // DryingBox gives -1 for an undivided coil, so without this test box 0 and those behind it
    // would count as pre-cooler.
    if (!Divided())
        return TStackPart::Section;
    const int32_t dry = DryingBox();
    return BOX < dry ? TStackPart::Reheater : BOX == dry ? TStackPart::DryingCooler : TStackPart::PreCooler;
}

TSupplyParts SupplyPartsOf(int32_t ROWS, int32_t DRYCOOLPOS)
{
    TSupplyParts p;
    p.Rows = std::clamp<int32_t>(ROWS, 1, 3);
    // With 3 rows, position 2 makes box 0 the reheater, box 1 the cooler and boxes 2 and 3 the
    // pre-cooler. Position 0 or 3 leaves Pre at 0. Pre + 1 therefore never exceeds Rows, which the
    // section lookups rely on.
    if (DRYCOOLPOS >= 1 && DRYCOOLPOS < p.Rows)
        p.Pre = DRYCOOLPOS;
    return p;
}

namespace {

TAirState Inlet(const TEingabeDaten &R, int32_t SECTION)
{
    const TSectionFields &f = SECTIONS[SECTION - 1];
    return {R.*f.AIRTON, R.*f.AIRFON};
}

TAirState Outlet(const TEingabeDaten &R, int32_t SECTION)
{
    const TSectionFields &f = SECTIONS[SECTION - 1];
    return {R.*f.AIRTOFF, R.*f.AIRFOFF};
}

bool Near(double A, double B) { return std::fabs(A - B) <= 1e-6; }

}  // namespace

TSupplyParts SchematicSupplyParts(const TEingabeDaten &MASTER, const TEingabeDaten &RESULT, TSchematicMode CASE)
{
    TSupplyParts p = SupplyPartsOf(MASTER.NUMSPLITROW, MASTER.DRYCOOLPOS);
    if (!p.Divided() || CASE != TSchematicMode::DRY || !SchematicHasResults(RESULT) ||
        std::clamp<int32_t>(RESULT.NUMSPLITROW, 1, 3) != p.Rows)
        return {p.Rows, 0};
    // Computed whole, the air passes from section to section unchanged; the
    // drying cooler hands the reheater the drying state.
    const TAirState left = Outlet(RESULT, p.Pre), taken = Inlet(RESULT, p.Pre + 1);
    // Air that already leaves the pre-cooler in the drying state fails the second test, so that
    // coil is drawn whole.
    const bool cooled = Near(taken.T, RESULT.DRYCOOLTEMP) && Near(taken.Phi, RESULT.DRYCOOLHUMID) &&
                        !(Near(left.T, taken.T) && Near(left.Phi, taken.Phi));
    return cooled ? p : TSupplyParts{p.Rows, 0};
}

TPartStates SupplyPartStates(const TEingabeDaten &RESULT, const TSupplyParts &P)
{
    if (!P.Divided())
        return {};
    return {Outlet(RESULT, P.Pre), Inlet(RESULT, P.Pre + 1), Outlet(RESULT, P.Rows)};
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
    // With Rows 3, Pre 2, H 40 and S 5, the corners lie 0, 45, 90 and 100 above Y0.
    return {x, cooler - H - S - 2 * (BOX - P.DryingBox() - 1) * S};
}

int32_t SupplyStackRise(const TSupplyParts &P, int32_t H, int32_t S)
{
    const int32_t back = P.Boxes() - 1;
    // Y grows downwards and the front corner is at 0, so the back corner's Y is zero or negative
    // and is negated.
    return 0 - SupplyBoxCorner(P, back, 0, 0, H, S).Y;
}

}  // namespace tw
