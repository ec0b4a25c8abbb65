// The coil form's row split and drying-section position: sections kept in
// step with the total, section 3 locked while section 2 is empty, the depth
// check per section, the fixed section count of caller mode, and the markers
// that choose where the drying section sits.
#include <cmath>
#include <limits>
#include <utility>

#include "engine/drying_state.h"
#include "engine/mainwindow.h"
#include "engine/numtext.h"
#include "engine/sizing.h"
#include "project/coilform.h"
#include "text/lang.h"

namespace tw {

namespace {

const char *const kDryingInputs[] = {"LbCoolCapt", "EdCoolTemp", "LbCoolTemp", "EdCoolHum", "LbCoolHum"};

}  // namespace

void TCoilForm::ResetSplit()
{
    // Sections that the calling program fixed keep their rows: the user
    // makes them add up to the new total, which OK checks.
    if (FixedSections() < 2) {
        SetText("NuRR1", Text("NuRRtot"));
        SetText("NuRR2", "0");
        SetText("NuRR3", "0");
    }
    ClearCalcData();
}

void TCoilForm::LockRR3(const std::string &sender)
{
    if (Rows("NuRR2") == 0) {
        SetText("NuRR3", "0");
        SetEnabled("NuRR3", false);
        SetEnabled("ComboBox83", false);
        Marker[0].visible = Marker[1].visible = false;
    } else {
        SetEnabled("NuRR3", true);
        SetEnabled("ComboBox83", true);
        if (SupplyCoil()) {
            PlaceMarkersAtBoundaries();
            Marker[0].visible = true;
            Marker[1].visible = !TRIMTEXT(Text("NuRR3")).empty() && Rows("NuRR3") > 0;
        }
    }
    NuRRChange(sender);
}

void TCoilForm::PlaceMarkersAtBoundaries()
{
    Marker[0].place = Marker[1].place = TMarkerPlace::Boundary;
}

// A drying section needs the boundary it sits at: when its section loses its
// rows the position falls back to none.
void TCoilForm::DropLostDryingPosition()
{
    if (Filling)
        return;
    const int pos = Rows("LbDryCoolPos");
    const bool lost = (pos == 1 && Rows("NuRR2") <= 0) || (pos == 2 && Rows("NuRR3") <= 0);
    if (!lost)
        return;
    Ctl("LbDryCoolPos").text = "0";
    ADJUSTDRYCOOLPOS(0);
    ClearCalcData();
}

void TCoilForm::NuRRChange(const std::string &sender)
{
    if (VyrCALL) {
        const int n = Rows("LbNumSplitRow");
        auto rows = [&](const char *f) { return Rows(f); };
        if ((n >= 1 && rows("NuRR1") == 0) || (n >= 2 && rows("NuRR2") == 0) || (n >= 3 && rows("NuRR3") == 0)) {
            // The focus stays with the section the user is typing into; a
            // section that another field's change wrote takes nothing.
            if (!sender.empty() && sender == typing_)
                FocusRequest = sender;
            return;
        }
        if (n == 1) {
            SetText("NuRR2", "0");
            SetText("NuRR3", "0");
        } else if (n == 2) {
            SetText("NuRR3", "0");
        }
    }
    DropLostDryingPosition();
    if (SupplyCoil()) {
        PlaceMarkersAtBoundaries();
        auto hasRows = [&](const char *f) {
            return Ctl(f).enabled && !TRIMTEXT(Text(f)).empty() && Rows(f) > 0;
        };
        Marker[0].visible = hasRows("NuRR2");
        Marker[1].visible = hasRows("NuRR3");
    }
    int k = 0;
    if (sender.empty() || sender == "NuRR1" || sender == "ComboBox81" || sender == "ComboBox8")
        k = 1;
    else if (sender == "NuRR2" || sender == "ComboBox82")
        k = 2;
    else if (sender == "NuRR3" || sender == "ComboBox83")
        k = 3;
    else
        return;
    const std::string rowsField = "NuRR" + std::to_string(k);
    const int rr = Rows(rowsField);
    double pa = 1.0;
    const std::string spacing = TRIMTEXT(ListText("ComboBox8" + std::to_string(k)));
    if (!spacing.empty()) {
        double v = 0.0;
        pa = READINPUTNUMBER(spacing, v, NOTATION) ? v : 0.0;
    }
    // The depth rule is VDI 6022's: the hint shows only where that option
    // holds the coil to it.
    const TCOILDEPTH depth = CHECKCOILDEPTHREAL(ListText("ComboBox1"), rr, pa);
    Ctl(rowsField).colour = !VDI6022 || depth.VDIOK ? COILFORM_DEFAULT : COILFORM_YELLOW;
    ClearCalcData();
}

void TCoilForm::SetNewFinSpace()
{
    const int i = Ctl("ComboBox8").index;
    for (const char *n : {"ComboBox81", "ComboBox82", "ComboBox83"})
        SetIndex(n, i);
    ClearCalcData();
    NuRRChange("");
}

void TCoilForm::ApplyLayout(int place)
{
    DryRowAfter = place;
    for (const char *n : kDryingInputs)
        SetVisible(n, place != 0);
}

void TCoilForm::ADJUSTDRYCOOLPOS(int CLPLACE)
{
    if (!SupplyCoil()) {
        ApplyLayout(0);
        Marker[0].visible = Marker[1].visible = false;
        return;
    }
    Ctl("LbCoolCapt").text = FLang().text(LangKey::LbCoolBeforeOut);
    auto hasRows = [&](const char *f) { return !TRIMTEXT(Text(f)).empty() && Rows(f) > 0; };
    switch (CLPLACE) {
    case 0:
        ApplyLayout(0);
        Marker[0].colour = COILFORM_GREEN;
        if (hasRows("NuRR2")) {
            Marker[0].place = TMarkerPlace::BesideList;
            Marker[0].visible = true;
            Marker[1].visible = false;
        }
        if (hasRows("NuRR3")) {
            Marker[1].place = TMarkerPlace::BesideList;
            Marker[1].visible = true;
        }
        break;
    case 1:
    case 2:
        Marker[1].visible = false;
        ApplyLayout(CLPLACE);
        Marker[0].colour = COILFORM_BLUE;
        Marker[0].place = TMarkerPlace::BesideDrying;
        Marker[0].visible = true;
        break;
    default:
        break;
    }
}

void TCoilForm::OfferReachableDryingState()
{
    const auto number = [&](const char *field) {
        return Number(field).value_or(std::numeric_limits<double>::quiet_NaN());
    };
    const double t = number("SEdit7");
    const double inlet = t != 0.0 ? t : std::numeric_limits<double>::quiet_NaN();
    const double phi = number("SEdit8");
    if (DRYINGFAULT(inlet, phi, number("EdCoolTemp"), number("EdCoolHum"), MEDIUMFREEZING) == TDryingFault::None)
        return;
    double tout = 0.0, phiout = 0.0;
    if (!DRYINGDEFAULT(inlet, phi, MEDIUMFREEZING, tout, phiout))
        return;
    // The state offered replaces one refused: neither field stays red.
    for (const auto &[field, value] : {std::pair{"EdCoolTemp", tout}, std::pair{"EdCoolHum", phiout}}) {
        TCtl &c = Ctl(field);
        c.refused = false;
        c.reason.clear();
        SetText(field, PLAINNUMBERTEXT(value, DEZITRENN));
    }
}

void TCoilForm::MarkerDown(int marker)
{
    if (marker == 1) {
        const bool chosen = Marker[0].colour == COILFORM_BLUE;
        Ctl("LbDryCoolPos").text = chosen ? "0" : "1";
        ADJUSTDRYCOOLPOS(chosen ? 0 : 1);
    } else if (marker == 2) {
        Ctl("LbDryCoolPos").text = "2";
        ADJUSTDRYCOOLPOS(2);
    } else {
        return;
    }
    if (Rows("LbDryCoolPos") > 0)
        OfferReachableDryingState();
    // The position is an input: the shown results no longer belong to it.
    ClearCalcData();
}

}  // namespace tw
