/*
 * Derives from the coil records which printouts are offered and which are preselected. DRUCKPRESET
 * fills the boxes that AnyCasePrintable then searches; SCPRNENABLED and SCPRNCODE form a second
 * pair that shares one order of five cases.
 */
#include "ui/logic/printcommands.h"

#include <algorithm>

#include "engine/numtext.h"

namespace tw {
namespace {

// Calculated: the first supply record of the case has a designation.
bool Calculated(const TCoilList &list) { return !list[1].TAUSCHER1.empty(); }
// A designation of blanks alone counts as empty here, but not in Calculated.
bool CalculatedTrimmed(const TCoilList &list) { return !TRIMTEXT(list[1].TAUSCHER1).empty(); }

TBoxPreset Case(bool calculated) { return {calculated, calculated}; }
TBoxPreset WithoutSchematic(const TBoxPreset &caseBox) { return {caseBox.Enabled, false}; }

// Some supply coil of a supply-only array has a designation (untrimmed).
bool AnySupplyOnly(const TModel &m, const TCoilList &list)
{
    // Limits the count to the list, whose records start at 1.
    const int32_t n = std::clamp(m.NUMCOILSZL, 0, MAXCOILS);
    for (int32_t i = 1; i <= n; ++i) {
        if (!list[i].TAUSCHER1.empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace

TDruckPreset DRUCKPRESET(const TModel &m)
{
    TDruckPreset p;
    p.CheckBox1 = Case(Calculated(m.ZLEGARR));
    // Preselected only for exactly one supply and one exhaust coil; with two supply coils it is
    // offered but left off.
    p.CheckBox11 = {p.CheckBox1.Enabled, p.CheckBox1.Enabled && m.NUMCOILSZL == 1 && m.NUMCOILSAL == 1};
    // Needs an inlet temperature that differs from the winter record's; with equal ones the box
    // stays off even when results exist.
    p.CheckBox8 = Case(CalculatedTrimmed(m.EFGZLEGARR) && m.EFGZLEGARR[1].AIRTON != m.ZLEGARR[1].AIRTON);
    p.CheckBox2 = Case(CalculatedTrimmed(m.EPZLEGARR));
    p.CheckBox21 = WithoutSchematic(p.CheckBox2);
    p.CheckBox3 = Case(CalculatedTrimmed(m.SZLEGARR));
    p.CheckBox31 = WithoutSchematic(p.CheckBox3);
    p.CheckBox4 = Case(CalculatedTrimmed(m.SEPZLEGARR));
    p.CheckBox41 = WithoutSchematic(p.CheckBox4);
    p.CheckBox9 = Case(CalculatedTrimmed(m.SDRYZLEGARR));
    p.CheckBox91 = WithoutSchematic(p.CheckBox9);
    p.CheckBox5 = Case(AnySupplyOnly(m, m.SEPZLEGARRZLONLY));
    p.CheckBox7 = Case(AnySupplyOnly(m, m.EPZLEGARRZLONLY));
    return p;
}

bool AnyCasePrintable(const TDruckPreset &p)
{
    // CheckBox11, 21, 31, 41 and 91 are left out because DRUCKPRESET enables them only together
    // with their main box.
    for (const TBoxPreset *b : {&p.CheckBox1, &p.CheckBox8, &p.CheckBox2, &p.CheckBox3, &p.CheckBox4, &p.CheckBox9,
                                &p.CheckBox5, &p.CheckBox7})
        if (b->Enabled)
            return true;
    return false;
}

std::array<bool, 5> SCPRNENABLED(const TModel &m)
{
    return {Calculated(m.ZLEGARR), Calculated(m.EPZLEGARR), Calculated(m.SZLEGARR), Calculated(m.SEPZLEGARR),
            Calculated(m.SDRYZLEGARR)};
}

std::string SCPRNCODE(const std::array<bool, 5> &checked)
{
    // Must keep the order of SCPRNENABLED, since the index alone links a box to its code.
    static const char *const codes[5] = {"W", "WEP", "S", "SEP", "DRY"};
    for (int i = 0; i < 5; ++i) {
        // The first checked box wins: with the second and third checked the result is "WEP".
        if (checked[i]) {
            return codes[i];
        }
    }
    return "W";
}

}  // namespace tw
