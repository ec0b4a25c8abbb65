/*
 * Holds the state of the coil dialog as a map of named controls and implements the rules that run
 * when a user types, picks, clicks or presses OK. Edits go through SetText or SetChecked, and list
 * picks through UserActivate, into Changed, which calls the handler for that name; most handlers
 * end by emptying the winter results. An empty Coil1 label is therefore the sign that the coil was
 * changed, and OkClick then checks the values by reading them back into a probe record. OkClick
 * stops at the first broken rule, marks the field and asks for the focus, and sets RetVar to OK
 * when nothing is left to refuse.
 */
#include "project/coilform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/ascii_case.h"
#include "engine/drying_state.h"
#include "engine/input_ranges.h"
#include "engine/mainwindow.h"
#include "engine/numtext.h"
#include "project/coiledit.h"
#include "text/entry_reasons.h"
#include "text/lang.h"
#include "text/placeholders.h"

namespace tw {

namespace {

// The stems of the 11 result labels of one section. The constructor and WinterValueLabels both
// build names from this list, so a stem added here is created on each page and also emptied with
// the winter results.
const char *const kValueNames[] = {"Coil", "Kg", "Vol", "Air_in", "Air_out", "Power",
                                   "Air_Pa", "Med_on", "Med_off", "Qty", "Med_kpa"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string L(LangKey key) { return FLang().text(key); }

// Edits whose change only empties the displayed results.
bool ClearsResults(const std::string &n)
{
    if (n == "TxAnlage" || n == "SEdit7" || n == "SEdit8" || n == "EdCoolTemp" || n == "EdCoolHum")
        return true;
    if (n == "ComboBox2" || n == "ComboBox3" || n == "ComboBox4" || n == "ComboBox5" || n == "ComboBox6")
        return true;
    // Takes Edit1 to Edit21. The length test keeps a bare "Edit" away from stoi, which throws on
    // an empty string, and the digit loop does the same for names with letters after the stem.
    if (n.rfind("Edit", 0) == 0 && n.size() > 4) {
        const std::string num = n.substr(4);
        for (char c : num)
            if (!IsDigit(c))
                return false;
        const int k = std::stoi(num);
        return k >= 1 && k <= 21;
    }
    return false;
}

// Every field that holds a number, in the order the dialog shows them.
const char *const kNumberFields[] = {"Edit1",  "Edit2",  "Edit3",      "Edit4",     "Edit5",  "NuRRtot",
                                     "NuRR1",  "NuRR2",  "NuRR3",      "EdCoolTemp", "EdCoolHum", "Edit10",
                                     "Edit11", "Edit9",  "Edit6",      "Edit7",     "Edit8",  "SEdit7",
                                     "SEdit8", "Edit12", "Edit20",     "Edit13",    "Edit14", "Edit15",
                                     "Edit16", "Edit21", "Edit17",     "Edit18",    "Edit19"};

// Decides which fields Leave passes to VerifyInput; OkClick walks the same table, so its order
// also decides which of several unreadable fields gets the focus.
bool NumberField(const std::string &n)
{
    for (const char *f : kNumberFields)
        if (n == f)
            return true;
    return false;
}

// Circuits, medium flow and the feed powers also take "auto".
bool AutoAllowed(const std::string &n) { return n == "Edit10" || n == "Edit11" || n == "Edit20" || n == "Edit21"; }

}  // namespace

// --- Number helpers ----------------------------------------------------------

std::string GETVARTEMP(const std::string &TX)
{
    // Without a slash, find returns npos and substr keeps the whole text. A label such as
    // "12.5°C/80%" gives "12.5".
    std::string s = TX.substr(0, TX.find('/'));
    // The literal is split because a C right after \xB0 would be read as a further hex digit. The
    // sign takes two bytes in UTF-8, so with the C three bytes are erased.
    const std::size_t p = s.find("\xC2\xB0" "C");
    if (p != std::string::npos)
        s.erase(p, 3);
    return s;
}

// Gives short numbers a decimal: with a point as separator, "2." and "2" both become "2.0", while
// "2.5" stays. A whole number of two digits, such as "10", is left as it is.
std::string FLOATTOSTRLAMAB(double LAMAB, const std::string &DEZITRENN)
{
    std::string s = TRIMTEXT(NUMBERTEXT(LAMAB, DEZITRENN));
    if (s.size() >= DEZITRENN.size() && s.compare(s.size() - DEZITRENN.size(), DEZITRENN.size(), DEZITRENN) == 0)
        s += "0";
    if (s.size() == 1)
        s += DEZITRENN + "0";
    return s;
}

// --- Controls ----------------------------------------------------------------

void TCoilForm::Add(const std::string &name, TCtlKind kind, const std::string &text)
{
    // A second Add with the same name replaces the control with a fresh one, so index, items and
    // flags set before are lost.
    TCtl c;
    c.kind = kind;
    c.text = text;
    ctls_[name] = c;
}

// Creates each control that the other methods look up by name. Ctl throws for a name that was not
// added, so a new field or label must be entered here before a handler can use it.
TCoilForm::TCoilForm()
{
    for (const char *e : {"TxAnlage", "SEdit7", "SEdit8", "NuRRtot", "NuRR1", "NuRR2", "NuRR3"})
        Add(e, TCtlKind::Edit);
    for (int k = 1; k <= 21; ++k)
        Add("Edit" + std::to_string(k), TCtlKind::Edit);
    Add("EdCoolTemp", TCtlKind::Edit, "15");
    Add("EdCoolHum", TCtlKind::Edit, "90");
    for (const char *l : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6",
                          "ComboBox8", "ComboBox81", "ComboBox82", "ComboBox83"})
        Add(l, TCtlKind::List);
    Add("CheckBox1", TCtlKind::Check);
    Add("CheckBox2", TCtlKind::Check);
    for (const char *l :
         {"BezAnzlage", "TxRohrgeometrie", "TxRohrmaterial", "TxLamellenmaterial", "TxLamellenabstand",
          "TxMaterialRahmen", "TxRohrwandstarke", "TxLamellenstarke", "TxRahmenOben", "TxRahmenUnten",
          "TxRohrreihen", "TxNennvolumenstrom", "WTxLuftEin", "STxLuftEin", "Label13", "TxMaxMedPa",
          "TxKreislauf", "Label11", "Label44", "Label1", "Label51", "Label45", "Label52", "Label7", "Label60",
          "Label62", "Label48", "Label55", "Label8", "Label56", "LbCoolCapt", "ZLEdit2", "LEdit3", "TabSheet1",
          "TabSheet2", "TabSheet3", "TabSheet4"})
        Add(l, TCtlKind::Label);
    Add("LbCoolTemp", TCtlKind::Label, "\xC2\xB0" "C");
    Add("LbCoolHum", TCtlKind::Label, "%");
    // These three hidden labels carry state rather than text for the user: the drying position
    // read in FormShow, the number of fixed sections read in FixedSections, and the answer that
    // OkClick sets.
    Add("LbDryCoolPos", TCtlKind::Label, "0");
    Add("LbNumSplitRow", TCtlKind::Label, "0");
    Add("RetVar", TCtlKind::Label, "ABB");
    for (const char *hidden : {"LbDryCoolPos", "LbNumSplitRow", "RetVar"})
        ctls_[hidden].visible = false;
    // The four pages share the same label set and differ only in the prefix: none for winter, Ep
    // for its feed, S for summer and Sep for its feed. Each page gets 3 x 11 = 33 value labels.
    for (const std::string prefix : {"", "Ep", "S", "Sep"}) {
        for (int s = 1; s <= 3; ++s)
            for (const char *v : kValueNames)
                Add(ValueLabel(prefix, v, s), TCtlKind::Label);
        for (int k = 15; k <= 41; ++k)
            Add(prefix + "Label" + std::to_string(k), TCtlKind::Label);
        // Under the values: a medium pressure drop above the coil's limit.
        Add(prefix + "MedKpaNote", TCtlKind::Label);
        // Above them: why the case keeps no results.
        Add(prefix + "NoResultNote", TCtlKind::Label);
        ctls_[prefix + "NoResultNote"].visible = false;
    }
    for (int s = 1; s <= 3; ++s)
        Add("Prx" + std::to_string(s), TCtlKind::Label);
    Add("Button1", TCtlKind::Button, "&OK");
    Add("Button2", TCtlKind::Button, "Masse...");
    Add("Button3", TCtlKind::Button);
    Add("Button4", TCtlKind::Button);
    ctls_["Button4"].visible = false;
    // Design state: section 3, the feed inputs and the drying inputs off.
    ctls_["NuRR3"].enabled = false;
    ctls_["ComboBox83"].enabled = false;
    for (int k : {12, 13, 14, 15, 20, 16, 17, 18, 19, 21})
        ctls_["Edit" + std::to_string(k)].enabled = false;
    for (const char *d : {"LbCoolCapt", "EdCoolTemp", "LbCoolTemp", "EdCoolHum", "LbCoolHum"})
        ctls_[d].visible = false;
}

// Builds names such as "EpMed_off1" from page, value and section. Names are compared with case, so
// code that joins the parts itself would miss the one odd spelling below and get an exception from
// Ctl.
std::string TCoilForm::ValueLabel(const std::string &prefix, const std::string &value, int section)
{
    // The winter page spells its first air-out label with a capital O.
    if (prefix.empty() && value == "Air_out" && section == 1)
        return "Air_Out1";
    return prefix + value + std::to_string(section);
}

// The 33 names are built once, on the first call, and shared afterwards, section by section.
const std::vector<std::string> &TCoilForm::WinterValueLabels()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int s = 1; s <= 3; ++s)
            for (const char *n : kValueNames)
                v.push_back(ValueLabel("", n, s));
        return v;
    }();
    return names;
}

// Unlike operator[] on the map, this does not create a missing control, so a misspelt name fails
// at once instead of adding an empty entry.
TCtl &TCoilForm::Ctl(const std::string &name)
{
    auto it = ctls_.find(name);
    if (it == ctls_.end())
        throw std::out_of_range("no control " + name);
    return it->second;
}

const TCtl &TCoilForm::Ctl(const std::string &name) const
{
    auto it = ctls_.find(name);
    if (it == ctls_.end())
        throw std::out_of_range("no control " + name);
    return it->second;
}

// Stores the text before the handlers run, so they read the new value. An equal text returns
// early, which keeps results from being emptied without a change and lets a handler write back the
// same text without starting another round. Labels and lists raise no change here.
void TCoilForm::SetText(const std::string &name, const std::string &text)
{
    TCtl &c = Ctl(name);
    if (c.text == text)
        return;
    c.text = text;
    if (c.kind == TCtlKind::Edit)
        Changed(name);
}

// An index outside the list becomes -1, meaning no selection. No handler runs; a pick by the user
// comes through UserActivate, which calls Changed itself.
void TCoilForm::SetIndex(const std::string &name, int index)
{
    TCtl &c = Ctl(name);
    c.index = index >= 0 && index < static_cast<int>(c.items.size()) ? index : -1;
}

void TCoilForm::SetChecked(const std::string &name, bool checked)
{
    TCtl &c = Ctl(name);
    if (c.checked == checked)
        return;
    c.checked = checked;
    Changed(name);
}

// A text that is not in the list selects the first entry. With an empty list, SetIndex turns that
// 0 into -1.
void TCoilForm::SelectByText(const std::string &name, const std::string &text)
{
    const TCtl &c = Ctl(name);
    const int i = STRINDEX(text, c.items);
    SetIndex(name, i >= 0 ? i : 0);
}

std::string TCoilForm::ListText(const std::string &name) const
{
    const TCtl &c = Ctl(name);
    if (c.index < 0 || c.index >= static_cast<int>(c.items.size()))
        return "";
    return c.items[static_cast<std::size_t>(c.index)];
}

int TCoilForm::Rows(const std::string &name) const
{
    double v = 0.0;
    if (!READINPUTNUMBER(Text(name), v, NOTATION) || std::fabs(v) > 1e9)
        return 0;
    return static_cast<int>(std::trunc(v));
}

// The one place that ties a control name to its handler. Names with a handler of their own are
// tested first; what remains only empties the results if ClearsResults knows it, and other names
// have no effect.
void TCoilForm::Changed(const std::string &name)
{
    if (name == "ComboBox1")
        GeoChange();
    else if (name == "ComboBox8")
        SetNewFinSpace();
    else if (name == "NuRRtot")
        ResetSplit();
    else if (name == "NuRR2")
        LockRR3(name);
    else if (name == "NuRR1" || name == "NuRR3" || name == "ComboBox81" || name == "ComboBox82" ||
             name == "ComboBox83")
        NuRRChange(name);
    else if (name == "CheckBox1" || name == "CheckBox2")
        WSEnerrgieOnOff();
    else if (ClearsResults(name))
        ClearCalcData();
}

// --- User events ---------------------------------------------------------------

void TCoilForm::UserText(const std::string &name, const std::string &text)
{
    // The refusal is lifted before SetText, so typing the same text again also removes the mark.
    // typing_ names the field only while SetText and the handlers it starts are running.
    TCtl &c = Ctl(name);
    c.refused = false;
    c.reason.clear();
    typing_ = name;
    SetText(name, text);
    typing_.clear();
}

void TCoilForm::Refuse(const std::string &name, const std::string &reason)
{
    TCtl &c = Ctl(name);
    c.refused = true;
    c.reason = reason;
}

void TCoilForm::ClearRefusals()
{
    for (auto &[name, c] : ctls_) {
        c.refused = false;
        c.reason.clear();
    }
}

// An empty result means that the text cannot be read. "auto" and an emptied field both give 0, so
// a caller that must tell automatic from zero has to look at the text, as PowerIsAutomatic does.
std::optional<double> TCoilForm::Number(const std::string &name) const
{
    const std::string &t = Text(name);
    if (AutoAllowed(name) && ISAUTOTEXT(t))
        return 0.0;
    // An emptied field reads 0, in every number field alike.
    if (TRIMTEXT(t).empty())
        return 0.0;
    double v = 0.0;
    if (!READINPUTNUMBER(t, v, NOTATION))
        return std::nullopt;
    return v;
}

// A hidden drying input passes whatever it holds, since the user could neither see nor mend it.
// Number can therefore still be empty for such a field after this returned true.
bool TCoilForm::EntryOk(const std::string &name) const
{
    // The drying inputs count only while they are shown.
    if ((name == "EdCoolTemp" || name == "EdCoolHum") && !Ctl(name).visible)
        return true;
    return Number(name).has_value();
}

// Gives 0 when no geometry is selected or its name is unknown; callers test for that before they
// divide by the pitch.
double TCoilForm::TubePitch() const
{
    const std::string geo = ListText("ComboBox1");
    if (geo == "P3012" || geo == "P3016")
        return 30.0;
    if (geo == "P3512")
        return 35.0;
    if (geo == "P4016")
        return 40.0;
    if (geo == "P6016")
        return 60.0;
    return 0.0;
}

std::string TCoilForm::FieldCaption(const std::string &name) const
{
    static const std::map<std::string, std::vector<std::string>> captions = {
        {"Edit4", {"TxRahmenOben"}},  {"Edit5", {"TxRahmenUnten"}},         {"Edit6", {"TxNennvolumenstrom"}},
        {"Edit7", {"WTxLuftEin"}},    {"Edit8", {"WTxLuftEin", "Label11"}}, {"SEdit7", {"STxLuftEin"}},
        {"SEdit8", {"STxLuftEin", "Label44"}}, {"NuRRtot", {"TxRohrreihen"}}, {"NuRR1", {"TxRohrreihen"}},
        {"NuRR2", {"TxRohrreihen"}},  {"NuRR3", {"TxRohrreihen"}},          {"Edit9", {"TxMaxMedPa"}},
        {"Edit10", {"TxKreislauf"}},  {"Edit11", {"Label13"}},              {"Edit12", {"Label1", "Label45"}},
        {"Edit16", {"Label51", "Label52"}}, {"Edit20", {"Label1", "Label60"}}, {"Edit21", {"Label51", "Label62"}},
        {"Edit13", {"Label1", "Label7"}}, {"Edit17", {"Label51", "Label7"}}, {"Edit14", {"Label1", "Label48"}},
        {"Edit18", {"Label51", "Label55"}}, {"Edit15", {"Label1", "Label8"}}, {"Edit19", {"Label51", "Label56"}},
        {"EdCoolTemp", {"LbCoolCapt", "LbCoolTemp"}}, {"EdCoolHum", {"LbCoolCapt", "LbCoolHum"}}};
    if (name == "Edit1")
        return L(LangKey::FeldHoehe);
    if (name == "Edit2")
        return L(LangKey::FeldLaenge);
    if (name == "Edit3")
        return L(LangKey::FeldMaxLaenge);
    const auto it = captions.find(name);
    if (it == captions.end())
        return name;
    // Joins the current texts of the labels, so the caption follows the language. Trailing colons
    // and blanks are dropped: "A:" and "B" become "A, B". If all labels are empty, the control's
    // own name stands in.
    std::string out;
    for (const std::string &label : it->second) {
        std::string t = TRIMTEXT(Text(label));
        while (!t.empty() && (t.back() == ':' || t.back() == ' '))
            t.pop_back();
        if (!t.empty())
            out += (out.empty() ? "" : ", ") + t;
    }
    return out.empty() ? name : out;
}

namespace {

// The range a number field's value must lie in, where a number too large
// for any field is refused by it.
std::optional<TInputRange> FieldRange(const std::string &n)
{
    if (n == "Edit6")
        return kAirVolumeRange;
    if (n == "Edit1")
        return kFinnedHeightRange;
    if (n == "Edit2" || n == "Edit3")
        return kFinnedLengthRange;
    if (n == "Edit7" || n == "SEdit7" || n == "EdCoolTemp" || n == "Edit12" || n == "Edit16")
        return kAirTemperatureRange;
    if (n == "Edit8" || n == "SEdit8" || n == "EdCoolHum")
        return kHumidityRange;
    return std::nullopt;
}

}  // namespace

std::string TCoilForm::NoNumberReason(const std::string &name) const
{
    double v = 0.0;
    const auto range = FieldRange(name);
    // A number that is too large gets the range as its reason, since calling it no number would
    // mislead. Fields without a range in FieldRange fall through to the general reason.
    if (range && READTYPEDNUMBER(Text(name), v, NOTATION) == TTypedNumber::TooLarge)
        return RANGEREASON(FieldCaption(name), *range);
    return NOTANUMBERREASON(FieldCaption(name), AutoAllowed(name));
}

// Changed runs even if the same entry is picked again. For ComboBox1 this rebuilds the wall and
// fin lists and puts both back to "auto".
void TCoilForm::UserActivate(const std::string &name, int index)
{
    SetIndex(name, index);
    Changed(name);
}

void TCoilForm::UserClick(const std::string &name)
{
    // A click on the caption of a feed toggles its check box, as a click on the box does. Disabled
    // boxes and controls of another kind ignore the click.
    const std::string box = name == "Label1" ? "CheckBox1" : name == "Label51" ? "CheckBox2" : name;
    const TCtl &c = Ctl(box);
    if (c.kind != TCtlKind::Check || !c.enabled)
        return;
    SetChecked(box, !c.checked);
}

void TCoilForm::Leave(const std::string &name)
{
    if (NumberField(name))
        VerifyInput(name);
}

void TCoilForm::FormShow()
{
    Ctl("TxAnlage").enabled = !VyrCALL;
    ADJUSTDRYCOOLPOS(Rows("LbDryCoolPos"));
}

// --- Handlers --------------------------------------------------------------------

void TCoilForm::ClearCalcData()
{
    // Empties the values of the winter page only; the other pages keep theirs. Coil1 is among
    // them, and OkClick takes its emptiness as the sign that the inputs changed, so a handler that
    // alters an input must end up here.
    for (const std::string &n : WinterValueLabels())
        Ctl(n).text.clear();
    ClearDropMark("");
    Ctl("NoResultNote").text.clear();
    SetVisible("NoResultNote", false);
}

void TCoilForm::ClearDropMark(const std::string &PREFIX)
{
    Ctl(PREFIX + "MedKpaNote").text.clear();
    Ctl(PREFIX + "MedKpaNote").colour = COILFORM_DEFAULT;
    for (int s = 1; s <= 3; ++s)
        Ctl(ValueLabel(PREFIX, "Med_kpa", s)).colour = COILFORM_DEFAULT;
}

void TCoilForm::VerifyInput(const std::string &name)
{
    // Every number field alike: an emptied field reads 0, as it then shows,
    // and a number is shown in the window's notation, without blanks or
    // digit grouping.
    std::string in = TRIMTEXT(Text(name));
    if (in.empty())
        in = "0";
    const bool automatic = AutoAllowed(name) && ISAUTOTEXT(in);
    double v = 0.0;
    if (!automatic && !READINPUTNUMBER(in, v, NOTATION)) {
        // The text did not convert, yet EntryOk accepts it: this can only be a drying input that
        // is not shown, so it is left as it stands and not marked.
        if (EntryOk(name))  // a hidden drying input
            return;
        Refuse(name, NoNumberReason(name));
        return;
    }
    if (automatic)
        return;
    std::string out = ENTRYTEXT(in, NOTATION);
    // The finned height is cut to whole tube pitches, but not below the
    // least height: there it rises to the first pitch within the range.
    const double pitch = TubePitch();
    double h = 0.0;
    if (name == "Edit1" && pitch > 0.0 && READINPUTNUMBER(out, h, NOTATION) && InRange(h, kFinnedHeightRange)) {
        // Counts whole pitches and rounds the product to one decimal. With a pitch of 35, a height
        // of 500 gives trunc(14.28) = 14 pitches and so 490.
        double r = std::trunc(std::trunc(h / pitch) * pitch * 10.0 + 0.5) / 10.0;
        // Cutting down can fall below the least height, which the later range check would refuse;
        // ceil then takes the first multiple of the pitch that reaches it.
        if (r < kFinnedHeightRange.Min)
            r = std::ceil(kFinnedHeightRange.Min / pitch) * pitch;
        out = NUMBERTEXT(r, DEZITRENN);
    }
    // Goes through SetText so that a height cut to the pitch also runs the change handlers. If the
    // text is already in its final form, nothing happens and the results stay.
    SetText(name, out);
}

void TCoilForm::GeoChange()
{
    TCtl &wall = Ctl("ComboBox5");
    TCtl &fin = Ctl("ComboBox6");
    // Both lists are emptied before the geometry is checked, so without a selection no wall or fin
    // thickness of the previous geometry can stay chosen.
    wall.items.clear();
    fin.items.clear();
    wall.index = fin.index = -1;
    ClearCalcData();
    const int geo = Ctl("ComboBox1").index;
    if (geo < 0)
        return;
    auto mm = [&](const char *whole, const char *frac) { return std::string(whole) + DEZITRENN + frac; };
    wall.items = {"auto"};
    // The test uses the position in the ComboBox1 list, where 0 and 1 are P3012 and P3512.
    // Changing the order in ApplyLanguageTexts would hand out the wrong wall thicknesses.
    if (geo <= 1)
        wall.items.insert(wall.items.end(), {mm("0", "32"), mm("0", "50"), mm("0", "70")});
    else
        wall.items.insert(wall.items.end(), {mm("0", "38"), mm("0", "50"), mm("0", "70"), mm("1", "00")});
    fin.items = {"auto", mm("0", "10"), mm("0", "12"), mm("0", "18"), mm("0", "20"), mm("0", "40")};
    wall.index = 0;
    fin.index = 0;
}

void TCoilForm::WSEnerrgieOnOff()
{
    const bool heat = Ctl("CheckBox1").checked;
    const bool cold = Ctl("CheckBox2").checked;
    // Only the enabled state changes. The texts of a feed that is switched off are kept and are
    // there again when it is switched on.
    for (int k : {12, 13, 14, 15, 20})
        SetEnabled("Edit" + std::to_string(k), heat);
    for (int k : {16, 17, 18, 19, 21})
        SetEnabled("Edit" + std::to_string(k), cold);
    ClearCalcData();
}

// Tells a power that follows from the target temperature from one the user entered. "auto" counts
// as automatic, and so does a text still equal to the kept WrittenPower value while a target is
// set. With "12.3" kept and a target of 5, "12.3" is automatic, but "12.4" is an entry. FIELD is
// 20 or 21.
bool TCoilForm::PowerIsAutomatic(int FIELD) const
{
    const std::string power = "Edit" + std::to_string(FIELD);
    const std::string &text = Text(power);
    if (UpperAscii(TRIMTEXT(text)) == "AUTO")
        return true;
    const std::string &written = FIELD == 20 ? WrittenPower20 : WrittenPower21;
    if (written.empty() || text != written)
        return false;
    const auto target = Number(FIELD == 20 ? "Edit12" : "Edit16");
    return target && *target != 0.0;
}

// Compares the texts, not the numbers, so a flow rewritten in another notation no longer counts as
// derived. An empty kept text means that there is nothing to compare with.
bool TCoilForm::FlowIsDerived(int FIELD) const
{
    const std::string &written = FIELD == 15 ? WrittenFlow15 : WrittenFlow19;
    return !written.empty() && Text("Edit" + std::to_string(FIELD)) == written;
}

// --- OK button -----------------------------------------------------------------------

TOkResult TCoilForm::OkClick(const std::string &FOCUSED)
{
    // OK can be pressed while a field still has the focus, so the field is first finished as if it
    // had been left. This must come before the checks, which would otherwise read the height
    // before it is cut to the pitch. Names without a control are skipped.
    if (!FOCUSED.empty() && ctls_.count(FOCUSED))
        Leave(FOCUSED);
    TOkResult r;
    // Removes marks of earlier attempts and those Leave has just set; the loop below sets them
    // again where the field still does not convert.
    ClearRefusals();
    // The refused field turns red and says why.
    auto fail = [&](const std::string &field, const std::string &message) {
        FocusRequest = field;
        r.message = message;
        Refuse(field, message);
        return r;
    };
    // Every number field holds a number; all that do not turn red, the
    // first takes the focus.
    std::string first;
    // Runs through all fields instead of stopping at the first, so the user sees every unreadable
    // entry at once. The steps after it rely on this pass when they dereference Number without a
    // test.
    for (const char *n : kNumberFields) {
        if (EntryOk(n))
            continue;
        Refuse(n, NoNumberReason(n));
        if (first.empty())
            first = n;
    }
    if (!first.empty())
        return fail(first, Ctl(first).reason);

    // Rows cuts fractions, so 4.5 passes here as 4; the test for digits further down refuses it.
    if (Rows("NuRRtot") % 2 != 0)
        return fail("NuRRtot", L(LangKey::MsgReihenGerade));
    for (const char *n : {"NuRR1", "NuRR2", "NuRR3"})
        if (Rows(n) % 2 != 0)
            return fail(n, L(LangKey::MsgReihenGerade));

    struct TFeed {
        const char *box, *air, *target;
        int power;
        LangKey missing, neither;
    };
    const TFeed feeds[] = {{"CheckBox1", "Edit7", "Edit12", 20, LangKey::WinterTempMiss, LangKey::EpWinterErr},
                           {"CheckBox2", "SEdit7", "Edit16", 21, LangKey::SommerTempMiss, LangKey::EpSommerErr}};
    for (const TFeed &f : feeds) {
        if (!Ctl(f.box).checked)
            continue;
        // A temperature of exactly 0 counts as not entered, because Number gives the same 0 for an
        // empty field.
        if (*Number(f.air) == 0.0)
            return fail(f.air, L(f.missing));
        const double target = *Number(f.target);
        // A feed needs exactly one of target and power. An automatic power counts as 0, so target
        // 5 with automatic power passes, target 5 with an entered power of 10 is refused, and so
        // are both at 0.
        const double power = PowerIsAutomatic(f.power) ? 0.0 : *Number("Edit" + std::to_string(f.power));
        if (target == 0.0 && power == 0.0)
            return fail(f.target, L(f.neither));
        if (target != 0.0 && power != 0.0)
            return fail(f.target, L(LangKey::MsgPowerOrTemperature));
    }

    // In caller mode each of the sections the calling program fixed keeps
    // rows.
    const int fixed = FixedSections();
    for (int k = 1; k <= fixed; ++k) {
        const std::string n = "NuRR" + std::to_string(k);
        if (Rows(n) <= 0)
            return fail(n, fillPlaceholder(L(LangKey::MsgAbschnitteFest), placeholder::Rows, std::to_string(fixed)));
    }
    // The sections must add up to the total; a wrong total is replaced by
    // the sum, which puts every row into section 1 (not where the sections
    // are fixed: the user mends them).
    const char *rows[] = {"NuRRtot", "NuRR1", "NuRR2", "NuRR3"};
    // Each count must consist of digits alone, which also refuses signs, fractions and an empty
    // text, even in a section that is disabled. At most nine digits are taken, so stol cannot
    // overflow where long has 32 bits.
    long values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::string t = TRIMTEXT(Text(rows[i]));
        bool whole = !t.empty() && t.size() < 10;
        for (char c : t)
            whole = whole && IsDigit(c);
        if (!whole)
            return fail("NuRRtot", L(LangKey::MsgReihenSumme));
        values[i] = std::stol(t);
    }
    const long sum = values[1] + values[2] + values[3];
    if (sum != values[0]) {
        // With a total of 8 and sections 4, 2 and 0, the total becomes 6. The click is refused all
        // the same, so the user sees the new split before confirming it.
        if (fixed < 2)
            SetText("NuRRtot", std::to_string(sum));
        return fail("NuRRtot", L(LangKey::MsgReihenSumme));
    }
    if (values[0] == 0)
        return fail("NuRRtot", L(LangKey::MsgReihenFehlen));

    // A changed coil is read back after the close: every value must lie
    // where the calculation can use it.
    if (Text("Coil1").empty()) {
        const auto [field, reason] = ValueFault();
        if (!field.empty())
            return fail(field, reason);
    }
    Ctl("RetVar").text = "OK";
    r.close = true;
    return r;
}

// Outside caller mode nothing is fixed. The clamp matters because OkClick builds control names
// from this number, and there is no NuRR4.
int TCoilForm::FixedSections() const { return VyrCALL ? std::clamp(Rows("LbNumSplitRow"), 0, 3) : 0; }

// Returns the control at fault and the reason, or an empty name if all values can be used. The
// checks run in a fixed order and stop at the first fault, so only one field is reported per
// click.
std::pair<std::string, std::string> TCoilForm::ValueFault() const
{
    // Reads the form with the same function that builds the coil's record, so what is checked is
    // what would be taken over. The probe is thrown away afterwards.
    TEingabeDaten probe;
    std::string bad;
    if (!READBACKCOIL(*this, probe, 1.0, &bad))
        return {bad, NoNumberReason(bad)};
    // Circuits: automatic, or a whole count up to the tubes of a row.
    if (!probe.NUMCIRCAUTO && probe.NUMCIRC != 0.0) {
        const double pitch = TubePitch();
        // Rounds to the nearest whole tube count: a height of 490 at pitch 35 gives 14, so 14
        // circuits pass and 15 are refused. Without a known pitch the count is 0.
        const double tubes = pitch > 0.0 ? std::trunc(probe.FHEIGHT / pitch + 0.5) : 0.0;
        const double n = probe.NUMCIRC;
        if (n != std::trunc(n) || n < 1.0 || (tubes >= 1.0 && n > tubes)) {
            const std::string caption = FieldCaption("Edit10");
            // Without a tube count there is no upper limit to name, so the reason gives 1 as the
            // lower bound and leaves the upper one open.
            if (tubes < 1.0)
                return {"Edit10", RANGEREASON(caption, {1.0, std::numeric_limits<double>::infinity(), ""})};
            return {"Edit10", fillPlaceholders(L(LangKey::MsgKreislaeufe),
                                               {{placeholder::Field, caption},
                                                {placeholder::Min, "1"},
                                                {placeholder::Max, RANGENUMBER(tubes)}})};
        }
    }
    if (const auto fault = COILRANGEFAULT(probe))
        return {fault->Control, RANGEREASON(FieldCaption(fault->Control), fault->Range)};
    if (auto drying = DryingFault(probe); !drying.first.empty())
        return drying;
    // The winter inlet is required, so 0 is refused here, whereas DryingFault reads a summer inlet
    // of 0 as none.
    if (probe.AIRTON == 0.0)
        return {"Edit7", L(LangKey::WinterTempMiss)};
    // A feed in use: its target is an air temperature, its flow and power
    // are not negative.
    struct TFeed {
        bool on;
        const char *target, *qty, *power;
        double targetValue, qtyValue, powerValue;
    };
    const TFeed feeds[] = {
        {probe.USEADDPWR == 1, "Edit12", "Edit15", "Edit20", probe.TRGTTEMP, probe.ADDPWRQTY, probe.ADDPWR},
        {probe.SUSEADDPWR == 1, "Edit16", "Edit19", "Edit21", probe.STRGTTEMP, probe.SADDPWRQTY, probe.SADDPWR}};
    for (const TFeed &f : feeds) {
        if (!f.on)
            continue;
        // A target of 0 means that none was given and the feed works from its power instead, so it
        // must not be held against the temperature range.
        if (f.targetValue != 0.0 && !InRange(f.targetValue, kAirTemperatureRange))
            return {f.target, RANGEREASON(FieldCaption(f.target), kAirTemperatureRange)};
        if (f.qtyValue < 0.0)
            return {f.qty, RANGEREASON(FieldCaption(f.qty), kMediumFlowRange)};
        if (f.powerValue < 0.0)
            return {f.power, RANGEREASON(FieldCaption(f.power), kFeedPowerRange)};
    }
    return {};
}

std::pair<std::string, std::string> TCoilForm::DryingFault(const TEingabeDaten &R) const
{
    // The drying inputs matter only for a supply coil with a drying position above 0; otherwise
    // their values are not judged.
    if (R.DRYCOOLPOS <= 0 || !SupplyCoil())
        return {};
    // A summer inlet of 0 means none: the drying case then does not run.
    const double inlet = R.SAIRTON != 0.0 ? R.SAIRTON : std::numeric_limits<double>::quiet_NaN();
    const std::string reason =
        DRYINGREASON(inlet, R.SAIRFON, R.DRYCOOLTEMP, R.DRYCOOLHUMID, MEDIUMFREEZING, DEZITRENN);
    if (reason.empty())
        return {};
    // Takes the same values as the call for the reason, so the marked field and the text describe
    // the same fault. The two faults that concern humidity point to EdCoolHum, the others to
    // EdCoolTemp.
    const TDryingFault fault = DRYINGFAULT(inlet, R.SAIRFON, R.DRYCOOLTEMP, R.DRYCOOLHUMID, MEDIUMFREEZING);
    const bool humidity = fault == TDryingFault::NoHumidity || fault == TDryingFault::MoreWater;
    return {humidity ? "EdCoolHum" : "EdCoolTemp", reason};
}

// --- Converter and diagram -------------------------------------------------------------

std::optional<std::string> TCoilForm::ConverterVolume()
{
    // An empty field is handed to the converter as 0. Text that is no number marks the field, and
    // the missing return value tells the caller that there is no volume to convert.
    const auto v = Number("Edit6");
    if (!v) {
        Refuse("Edit6", NoNumberReason("Edit6"));
        FocusRequest = "Edit6";
        return std::nullopt;
    }
    return NUMBERTEXT(*v, DEZITRENN);
}

void TCoilForm::ConverterClosed(const std::string &LbRet, const std::string &VOLUME)
{
    // Takes the volume over only for the answer "VOL" and while the field is open for input. A
    // different volume empties the winter results through SetText; the focus moves on to Edit7 in
    // either case.
    if (LbRet == "VOL" && Ctl("Edit6").enabled)
        SetText("Edit6", VOLUME);
    FocusRequest = "Edit7";
}

TCoilDiagramRequest TCoilForm::DiagramInputs() const
{
    TCoilDiagramRequest d;
    d.Caption = Text("Button3");
    d.Leg1 = L(LangKey::Luft);
    d.Leg2 = L(LangKey::Medium);
    d.RR = Text("NuRRtot");
    d.CloseCaption = L(LangKey::Schliessen);
    const std::string t = L(LangKey::Temperaturverlauf);
    // The last section is taken from the winter page for every page.
    const int last = !Text("Air_out3").empty() ? 3 : !Text("Air_out2").empty() ? 2 : 1;
    std::string prefix;
    switch (ActivePage) {
    case 2:
        prefix = "Ep";
        d.Titel = t + " " + Text("TabSheet1") + Text("TabSheet2");
        break;
    case 3:
        prefix = "S";
        d.Titel = t + " " + Text("TabSheet3");
        break;
    case 4:
        prefix = "Sep";
        d.Titel = t + " " + Text("TabSheet3") + Text("TabSheet4");
        break;
    default:
        d.Titel = t + " " + Text("TabSheet1");
        break;
    }
    // Air and medium run against each other: air enters at section 1 and leaves at the last one,
    // while the medium enters at the last and leaves at section 1. With three sections, AirOn and
    // MedOff come from section 1, AirOff and MedOn from section 3.
    d.AirOn = GETVARTEMP(Text(ValueLabel(prefix, "Air_in", 1)));
    d.MedOff = GETVARTEMP(Text(ValueLabel(prefix, "Med_off", 1)));
    d.AirOff = GETVARTEMP(Text(ValueLabel(prefix, "Air_out", last)));
    d.MedOn = GETVARTEMP(Text(ValueLabel(prefix, "Med_on", last)));
    d.Note = Text(prefix + "NoResultNote");
    return d;
}

// --- Language ---------------------------------------------------------------------------

void TCoilForm::ApplyLanguageTexts(const TRangeArray<double, 1, 5> &LAMAB)
{
    const std::pair<const char *, LangKey> captions[] = {
        {"BezAnzlage", LangKey::FCoilDataTitle},       {"TxRohrgeometrie", LangKey::Rohrgeometrie},
        {"TxRohrmaterial", LangKey::Rohrmaterial},     {"TxLamellenmaterial", LangKey::Lamellenmaterial},
        {"TxLamellenabstand", LangKey::Lamellenabstand}, {"TxMaterialRahmen", LangKey::Mat_Rahmen},
        {"TxRohrwandstarke", LangKey::Rohrwandstaerke}, {"TxLamellenstarke", LangKey::LamellenStaerke},
        {"TxRahmenOben", LangKey::Ram_ob},             {"TxRahmenUnten", LangKey::Ram_Unt},
        {"TxRohrreihen", LangKey::RohrReihen},         {"TxNennvolumenstrom", LangKey::NennVolumenstrom},
        {"Button3", LangKey::TemDiagramm},             {"Button4", LangKey::SelAbbruch},
        {"WTxLuftEin", LangKey::Winter_Ein},           {"STxLuftEin", LangKey::Sommer_ein},
        {"Label13", LangKey::Medium_Menge},            {"TxMaxMedPa", LangKey::MaxMedPa},
        {"TxKreislauf", LangKey::Kreislauf},           {"Label11", LangKey::E_rF},
        {"Label44", LangKey::E_rF}};
    for (const auto &[name, key] : captions)
        Ctl(name).text = L(key);
    Ctl("Button2").text = L(LangKey::Massestrom) + "...";  // opens the air-mass converter

    // Writes items and index directly, without Changed. Filling ComboBox1 therefore does not fill
    // the wall and fin lists; that takes a call of GeoChange.
    auto fill = [&](const char *name, std::vector<std::string> items, int index) {
        TCtl &c = Ctl(name);
        c.items = std::move(items);
        c.index = index;
    };
    // The names must match those in TubePitch and their order the index test in GeoChange. P3512
    // is preselected.
    fill("ComboBox1", {"P3012", "P3512", "P3016", "P4016", "P6016"}, 1);
    fill("ComboBox2", {"Cu"}, 0);
    fill("ComboBox3", {"Al", "AlP", "Cu", "AlMg", "ALID"}, 0);
    fill("ComboBox4",
         {L(LangKey::MVerzinkt), L(LangKey::MV2A), L(LangKey::MV4A), L(LangKey::MMessing), L(LangKey::MKupfer),
          L(LangKey::MAlu)},
         0);
    std::vector<std::string> spacings;
    // LAMAB is counted from 1, the list from 0, so the preselected index 1 of ComboBox8 is
    // LAMAB[2].
    for (int i = 1; i <= 5; ++i)
        spacings.push_back(FLOATTOSTRLAMAB(LAMAB[i], DEZITRENN));
    fill("ComboBox8", spacings, 1);
    for (const char *n : {"ComboBox81", "ComboBox82", "ComboBox83"}) {
        TCtl &c = Ctl(n);
        c.items = spacings;
        // The section lists keep their selection when the texts are renewed, and it is dropped
        // only if it no longer fits the list. An index of -1 stays -1.
        if (c.index >= static_cast<int>(spacings.size()))
            c.index = -1;
    }
}

}  // namespace tw
