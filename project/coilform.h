// The coil data dialog as plain state: every control's text, list, tick,
// enabled and visible state and colour under its design name, the reactions
// that run when a control changes, the drying-section layout and the checks
// of the OK button. The window on screen is a thin shell that forwards user
// events here and shows the state; the editing round trip (coiledit.h)
// fills and reads it.
//
// Reaction rules, as the dialog's controls behave: writing an edit's text
// fires its change reaction only when the text changes; a tick fires when it
// changes, from code too; setting a list's index from code fires nothing,
// while a user's choice in a list always fires. Reactions run depth first and
// may re-enter each other.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/mainwindow.h"
#include "engine/model.h"

namespace tw {

// Colours with red in the low byte.
constexpr uint32_t COILFORM_DEFAULT = 0x20000000;  // the control's own default colour
constexpr uint32_t COILFORM_YELLOW = 0x00FFFF;
constexpr uint32_t COILFORM_BLUE = 0xFF0000;
constexpr uint32_t COILFORM_GREEN = 0x00FF00;
constexpr uint32_t COILFORM_RED = 0x0000FF;  // a label's text: a value above its limit

enum class TCtlKind { Edit, List, Check, Label, Button };

struct TCtl {
    TCtlKind kind = TCtlKind::Label;
    std::string text;                // edit text, caption
    std::vector<std::string> items;  // list entries
    int index = -1;                  // selected entry, -1 none
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    uint32_t colour = COILFORM_DEFAULT;
    // Refused by the OK button: shown red with the reason, until the user
    // changes the field or presses OK again.
    bool refused = false;
    std::string reason;
};

// Where a drying-position marker sits.
enum class TMarkerPlace {
    Boundary,     // on the line below its section, beside the section's spacing list
    BesideList,   // beside its section's spacing list, centred on it
    BesideDrying  // beside the drying section's humidity field
};

struct TMarker {
    bool visible = false;
    uint32_t colour = COILFORM_GREEN;
    TMarkerPlace place = TMarkerPlace::Boundary;
};

// What the OK button decided.
struct TOkResult {
    bool close = false;   // every check passed; RetVar reads "OK"
    std::string message;  // an information box to show first, or empty
};

// What the temperature-profile diagram is given.
struct TCoilDiagramRequest {
    std::string Caption, Titel, Leg1, Leg2, RR, CloseCaption;
    std::string AirOn, MedOff, AirOff, MedOn;
    std::string Note{};  // why the page's case has no results, empty when none is known
};

// The temperature part of a result text "12.5 °C / 40 %": the text before the
// first "/" with the first "°C" removed, untrimmed.
std::string GETVARTEMP(const std::string &TX);

// A fin spacing as the spacing lists show it: "2,0", "2.5".
std::string FLOATTOSTRLAMAB(double LAMAB, const std::string &DEZITRENN);

class TCoilForm {
public:
    TCoilForm();

    // Environment of the current use: the window's decimal mark, how its
    // number fields read what is typed (WINDOWNOTATION), and MEDIUMFREEZING,
    // the freezing temperature, degC, of the loop medium the main window holds
    // (NaN when unknown), below which no drying state may lie.
    std::string DEZITRENN = ".";
    TNumberNotation NOTATION;
    bool VyrCALL = false;
    // The main window's VDI 6022 option: only then does a row section deeper
    // than its fin spacing allows need attention (the calculation splits it).
    bool VDI6022 = false;
    double MEDIUMFREEZING = 0.0;

    // Window title, active result page (1..4), the drying row's place (0: not
    // shown, 1: after row section 1, 2: after row section 2) and the markers.
    std::string Caption;
    int ActivePage = 1;
    int DryRowAfter = 0;
    TMarker Marker[2];

    // True while the round trip writes a coil into the form: the writes pass
    // through intermediate splits that are no user's change of the drying
    // position's boundary.
    bool Filling = false;

    // The field that should take the input focus; the shell moves the focus
    // and clears it.
    std::string FocusRequest;

    // Controls that caller mode locks for the whole use of the dialog.
    std::set<std::string> Locked;

    // Power texts that the round trip wrote from a feed case's computed power;
    // while a field still holds its text and the target is set, it counts as
    // automatic.
    std::string WrittenPower20, WrittenPower21;
    // Feed flow texts (l/h) that the round trip wrote from the flow a feed
    // case derived from the feed's temperatures; while a field still holds
    // its text, the flow stays derived.
    std::string WrittenFlow15, WrittenFlow19;

    // Controls by design name. Throws std::out_of_range for an unknown name.
    TCtl &Ctl(const std::string &name);
    const TCtl &Ctl(const std::string &name) const;
    const std::map<std::string, TCtl> &Controls() const { return ctls_; }
    const std::string &Text(const std::string &name) const { return Ctl(name).text; }

    // --- Writes from code (reaction rules above) ---------------------------
    void SetText(const std::string &name, const std::string &text);
    void SetIndex(const std::string &name, int index);
    void SetChecked(const std::string &name, bool checked);
    // A locked control stays disabled whatever a reaction asks for.
    void SetEnabled(const std::string &name, bool enabled) { Ctl(name).enabled = enabled && !Locked.count(name); }
    void SetVisible(const std::string &name, bool visible) { Ctl(name).visible = visible; }
    // Selects the entry equal to TEXT ignoring letter case, else entry 0.
    void SelectByText(const std::string &name, const std::string &text);
    // The shown text of a list, empty when nothing is selected.
    std::string ListText(const std::string &name) const;

    // --- User events -------------------------------------------------------
    void UserText(const std::string &name, const std::string &text);
    void UserActivate(const std::string &name, int index);
    void UserClick(const std::string &name);  // check boxes and their caption labels
    // The field loses the input focus: a number field whose text is no number
    // (nor "auto" where the field offers it) is refused, red with the reason;
    // the fields the dialog normalises are written in the window's notation.
    void Leave(const std::string &name);
    void MarkerDown(int marker);              // 1 or 2
    // The OK button. FOCUSED is the field that had the focus (its leave
    // reaction runs first, as when the button is pressed by Enter).
    TOkResult OkClick(const std::string &FOCUSED = "");
    void FormShow();

    // --- Handlers ----------------------------------------------------------
    void ClearCalcData();
    // The result page of PREFIX ("", "Ep", "S", "Sep") without the mark of a
    // medium pressure drop above the coil's limit.
    void ClearDropMark(const std::string &PREFIX);
    void GeoChange();
    void WSEnerrgieOnOff();
    void VerifyInput(const std::string &name);
    void ResetSplit();
    void LockRR3(const std::string &sender);
    void NuRRChange(const std::string &sender);
    void SetNewFinSpace();
    void ADJUSTDRYCOOLPOS(int CLPLACE);

    // Captions and value lists of the current language (LAMAB: the five fin
    // spacings).
    void ApplyLanguageTexts(const TRangeArray<double, 1, 5> &LAMAB);

    // The converter button: the air volume as the converter takes it, or
    // empty when Edit6 is no number (the focus then goes to Edit6).
    std::optional<std::string> ConverterVolume();
    // The converter's result: "VOL" takes VOLUME into Edit6; the focus goes
    // to Edit7 either way.
    void ConverterClosed(const std::string &LbRet, const std::string &VOLUME);
    // The diagram button's inputs, by the active page.
    TCoilDiagramRequest DiagramInputs() const;

    // The caption that names field NAME in a message (its label's text).
    std::string FieldCaption(const std::string &name) const;
    // Why field NAME holds no number it can take: no number at all, or one
    // beyond the doubles in a field with a range (then the range is named).
    std::string NoNumberReason(const std::string &name) const;

    // The number a field holds: "auto" reads 0 where the field offers it;
    // empty when the text is no number.
    std::optional<double> Number(const std::string &name) const;
    // Marks a field refused with its reason, and takes every refusal away
    // (a new use of the dialog, or its close, starts without any).
    void Refuse(const std::string &name, const std::string &reason);
    void ClearRefusals();

    // The tube pitch of the chosen geometry in mm, 0 for a code the dialog
    // does not know.
    double TubePitch() const;

    // Integer value of a rows field: blank 0, the number cut toward zero.
    int Rows(const std::string &name) const;
    bool SupplyCoil() const { return Ctl("CheckBox1").enabled; }

    // The feed power field counts as automatic (0) in the checks and the
    // read-back: "auto", or the computed power text written by the round trip
    // while the target is set.
    bool PowerIsAutomatic(int FIELD) const;  // 20 or 21
    bool FlowIsDerived(int FIELD) const;     // 15 or 19

    // Names of the 33 winter value labels, and of a page's value label.
    static const std::vector<std::string> &WinterValueLabels();
    static std::string ValueLabel(const std::string &prefix, const std::string &value, int section);

private:
    void Add(const std::string &name, TCtlKind kind, const std::string &text = "");
    void Changed(const std::string &name);
    void PlaceMarkersAtBoundaries();
    void DropLostDryingPosition();
    // A drying position chosen: the drying fields keep a state a cooler
    // reaches from the summer inlet, else take a reachable one (DRYINGDEFAULT).
    void OfferReachableDryingState();
    // Why the drying fields' state is refused (DRYINGREASON against the
    // summer inlet fields), with the field it is shown at; empty when taken.
    std::pair<std::string, std::string> DryingFault(const TEingabeDaten &R) const;
    void ApplyLayout(int place);
    bool EntryOk(const std::string &name) const;
    // The checks of a changed coil's values before it is taken over; the
    // field and reason of the first that fails, or empty.
    std::pair<std::string, std::string> ValueFault() const;
    // Caller mode: the number of row sections the calling program fixed
    // (0 when none or not in caller mode).
    int FixedSections() const;

    std::map<std::string, TCtl> ctls_;
    // The edit the user is typing into while its change reactions run.
    std::string typing_;
};

}  // namespace tw
