// What the two print commands set in their dialogs before showing them, and
// what they read back: computed from the model alone.
#pragma once

#include <array>
#include <string>

#include "engine/model.h"

namespace tw {

struct TBoxPreset {
    bool Enabled = false;
    bool Checked = false;
    friend bool operator==(const TBoxPreset &, const TBoxPreset &) = default;
};

// The case boxes of the data-sheet print options. Each case box is enabled and
// ticked when its case is calculated; its "without schematic" box follows its
// enabled state, unticked. CheckBox11 keeps its enabled state and is ticked
// exactly for one supply and one exhaust coil. CheckBox6 and PrMitPreis keep
// the user's state and are not here.
// CheckBox11 (winter data without the schematic) follows the winter box's
// enabled state, ticked exactly for one supply and one exhaust coil.
struct TDruckPreset {
    TBoxPreset CheckBox1, CheckBox8, CheckBox2, CheckBox21, CheckBox3, CheckBox31, CheckBox4, CheckBox41,
        CheckBox9, CheckBox91, CheckBox5, CheckBox7, CheckBox11;
};

TDruckPreset DRUCKPRESET(const TModel &model);

// Some case can print: one of the case boxes is enabled.
bool AnyCasePrintable(const TDruckPreset &preset);

// The schematic print options: RadioButton1..5 (winter, winter with heat feed,
// summer, summer with cold feed, summer drying) enabled when the case's first
// supply record has a designation (untrimmed).
std::array<bool, 5> SCPRNENABLED(const TModel &model);

// The case code of the ticked radio button (RadioButton1..5); "W" when none.
std::string SCPRNCODE(const std::array<bool, 5> &checked);

}  // namespace tw
