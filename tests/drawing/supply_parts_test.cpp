// Where a schematic divides a supply coil at its drying cooler: only in the
// drying case, and only where that case computed the cooler.
#include <gtest/gtest.h>

#include "drawing/supply_stack.h"

namespace tw {
namespace {

// A coil of three row sections with its drying cooler after section 1, as
// the drying case leaves it: computed divided, the air enters section 2 in
// the drying state 18 degC / 95 %; computed whole, it passes on unchanged.
TEingabeDaten DryingRecord(bool divided)
{
    TEingabeDaten r;
    r.NUMSPLITROW = 3;
    r.DRYCOOLPOS = 1;
    r.DRYCOOLTEMP = 18.0;
    r.DRYCOOLHUMID = 95.0;
    r.TAUSCHER1 = "3012 SC 16T 2R";
    r.AIRTON1 = 32.0, r.AIRFON1 = 40.0, r.AIRTOFF1 = 28.2, r.AIRFOFF1 = 50.0;
    r.AIRTON2 = divided ? 18.0 : 28.2, r.AIRFON2 = divided ? 95.0 : 50.0;
    r.AIRTOFF2 = divided ? 19.6 : 25.1, r.AIRFOFF2 = divided ? 86.0 : 58.0;
    r.AIRTON3 = r.AIRTOFF2, r.AIRFON3 = r.AIRFOFF2, r.AIRTOFF3 = divided ? 21.3 : 23.0;
    r.AIRFOFF3 = divided ? 77.0 : 63.0;
    return r;
}

TEST(SupplyParts, DividedOnlyInTheDryingCaseWhereItComputedTheCooler)
{
    const TEingabeDaten divided = DryingRecord(true), whole = DryingRecord(false);
    EXPECT_EQ(SchematicSupplyParts(divided, divided, TSchematicMode::DRY), (TSupplyParts{3, 1}));
    // Computed whole (a drying temperature the air is not cooled to).
    EXPECT_EQ(SchematicSupplyParts(whole, whole, TSchematicMode::DRY), (TSupplyParts{3, 0}));
    // No other case has a drying cooler, whatever its record holds.
    for (const TSchematicMode c : {TSchematicMode::W, TSchematicMode::WEP, TSchematicMode::S, TSchematicMode::SEP,
                                   TSchematicMode::EFG})
        EXPECT_EQ(SchematicSupplyParts(divided, divided, c), (TSupplyParts{3, 0}));
    // A drying case without results divides nothing.
    TEingabeDaten none = divided;
    none.TAUSCHER1.clear();
    EXPECT_EQ(SchematicSupplyParts(divided, none, TSchematicMode::DRY), (TSupplyParts{3, 0}));
}

TEST(SupplyParts, EachPartLeavesItsOwnAirState)
{
    const TEingabeDaten r = DryingRecord(true);
    const TPartStates s = SupplyPartStates(r, SchematicSupplyParts(r, r, TSchematicMode::DRY));
    EXPECT_DOUBLE_EQ(s.PreCooler.T, 28.2);
    EXPECT_DOUBLE_EQ(s.PreCooler.Phi, 50.0);
    EXPECT_DOUBLE_EQ(s.DryingCooler.T, 18.0);
    EXPECT_DOUBLE_EQ(s.DryingCooler.Phi, 95.0);
    EXPECT_DOUBLE_EQ(s.Reheater.T, 21.3);
    EXPECT_DOUBLE_EQ(s.Reheater.Phi, 77.0);
}

}  // namespace
}  // namespace tw
