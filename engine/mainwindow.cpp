/*
 * Sets up the model and main-window fields at program start, and turns the typed texts into
 * numbers when a calculation begins. The small lookup functions tie each field to its name, text
 * and permitted range. Parsing draws on them field by field, collects the numbers in a local set
 * and stores that set in the model only after every field has passed. A failure therefore leaves
 * the previous values in place and returns a message for the user.
 */
#include "engine/mainwindow.h"

#include <cmath>
#include <optional>

#include "engine/ascii_case.h"
#include "engine/input_ranges.h"
#include "engine/media.h"
#include "engine/numtext.h"
#include "engine/reset.h"

namespace tw {

void FORMCREATE(TModel &m, const std::string &DEZITRENN, bool VyrCALL)
{
    m.FAKTORFLACHRES = 1.0;
    m.VyrCALL = VyrCALL;
    // Set before the NUMBERTEXT calls below, which write the start texts with this separator; an
    // empty one becomes a point.
    m.DEZITRENN = DEZITRENN.empty() ? "." : DEZITRENN;
    const double carter[] = {140, 140, 140, 140, 140, 140, 150, 160, 170, 190, 210};
    // CARTER and LAMAB are filled from index 1, hence the i - 1 into the local arrays; element 0
    // is not set here.
    for (int i = 1; i <= 11; ++i)
        m.CARTER[i] = carter[i - 1];
    m.FREAD = false;
    m.NUMCOILSZL = 0;
    m.NUMCOILSAL = 0;
    m.WRGBEZUGZLT = 20.0;
    m.WRGBEZUGZLF = 40.0;
    m.WRGBEZUGALT = 20.0;
    m.WRGBEZUGALF = 40.0;
    const double lamab[] = {1.6, 2.0, 2.5, 3.0, 4.0};
    for (int i = 1; i <= 5; ++i)
        m.LAMAB[i] = lamab[i - 1];
    m.SUBCOILTOLERANCE = 0.005;
    m.WRGBEZUGHOCH = 0.0;
    m.BERECHNUNGSTOP = true;
    m.RUNSTATE = TRunState::Idle;

    TMainWindow &w = m.FStartUp;
    // The four air texts are derived from the model's reference values set above, so window and
    // model start with the same numbers.
    w.Edit1 = NUMBERTEXT(m.WRGBEZUGZLT, m.DEZITRENN);
    w.Edit2 = NUMBERTEXT(m.WRGBEZUGZLF, m.DEZITRENN);
    w.Edit3 = NUMBERTEXT(m.WRGBEZUGALT, m.DEZITRENN);
    w.Edit4 = NUMBERTEXT(m.WRGBEZUGALF, m.DEZITRENN);
    w.Edit5 = "30";
    w.Edit6 = STARTALTITUDE(m.DEZITRENN);
    w.Edit9 = "68";
    w.ComboBox1 = 0;
    w.CheckBox1 = false;
    w.RadioButton5 = true;
    w.RadioButton6 = false;
    w.CheckBox2 = false;
    w.NoVarnik = false;
    w.SlRechTol = 3;
    w.RadioButton7Enabled = false;
    w.PrMess.clear();
    w.PrMessVisible = false;
    w.PrMess2.clear();
    w.PrMess2Visible = false;
    w.Value = TMainWindowValues{};

    CLEARCALCS(m, true, true, true, true, false, true);
    // Must stay after CLEARCALCS, so that the project counts as unmodified whatever the reset did
    // to this flag.
    m.ISANDERS = false;

    m.DOCALCEN308 = true;
    m.DOCALCERP = true;
    m.DOCALCWINTER = true;
    m.DOCALCWINTEREP = true;
    m.DOCALCSUMMER = true;
    m.DOCALCSUMMEREP = true;
    m.DOCALCDRYSUMMER = true;
    m.DOCALCWINTEREPZLONLY = false;
}

std::optional<TMainEntry> MAINENTRYOF(const std::string &NAME)
{
    // The enumerators carry the number in the field's name, so "Edit9" matches value 9, while
    // "Edit7" matches nothing and gives nullopt. A new field needs an enumerator with its own
    // number and a place in this list.
    for (const TMainEntry f : {TMainEntry::Edit1, TMainEntry::Edit2, TMainEntry::Edit3, TMainEntry::Edit4,
                               TMainEntry::Edit5, TMainEntry::Edit6, TMainEntry::Edit9})
        if (NAME == "Edit" + std::to_string(static_cast<int>(f)))
            return f;
    return std::nullopt;
}

// Returns a reference into W, so it is valid only as long as W lives and follows later changes of
// the text. Edit9 leaves the switch and is served by the final return, which gives every path a
// result.
const std::string &MAINENTRYTEXT(const TMainWindow &W, TMainEntry FIELD)
{
    switch (FIELD) {
    case TMainEntry::Edit1: return W.Edit1;
    case TMainEntry::Edit2: return W.Edit2;
    case TMainEntry::Edit3: return W.Edit3;
    case TMainEntry::Edit4: return W.Edit4;
    case TMainEntry::Edit5: return W.Edit5;
    case TMainEntry::Edit6: return W.Edit6;
    case TMainEntry::Edit9: break;
    }
    return W.Edit9;
}

std::optional<TInputRange> MAINENTRYRANGE(TMainEntry FIELD, int32_t MEDIUMINDEX)
{
    switch (FIELD) {
    case TMainEntry::Edit1:
    case TMainEntry::Edit3: return kAirTemperatureRange;
    case TMainEntry::Edit2:
    case TMainEntry::Edit4: return kHumidityRange;
    // The lower limit is at least 10, so the 0 that stands for plain water is not covered by this
    // range; MAINENTRYFITS admits it separately.
    case TMainEntry::Edit5: return GLYCOLCONCRANGE(MEDIUMINDEX);
    case TMainEntry::Edit6: return kAltitudeRange;
    case TMainEntry::Edit9: break;
    }
    return std::nullopt;
}

bool MAINENTRYFITS(TMainEntry FIELD, double VALUE, int32_t MEDIUMINDEX)
{
    if (FIELD == TMainEntry::Edit5)
        return GLYCOLCONCOK(VALUE, MEDIUMINDEX);
    const auto range = MAINENTRYRANGE(FIELD, MEDIUMINDEX);
    // A field without a range, the efficiency target, accepts any value here.
    return !range || InRange(VALUE, *range);
}

bool ISAUTOTEXT(const std::string &TX) { return UpperAscii(TRIMTEXT(TX)) == "AUTO"; }

// Checks the fields in table order and stops at the first bad one. Each table row refers to a
// member of the local v, so writing f.value fills v and not the model.
std::string PARSECALCINPUTS(TModel &m, std::string *badField)
{
    const TMainWindow &w = m.FStartUp;
    TMainWindowValues v;
    struct TField {
        TMainEntry field;
        const char *label;
        const std::string &text;
        double &value;
        bool used;
    };
    // Water's concentration field is hidden: what it holds reads as 0.
    const bool water = WaterAt(w.ComboBox1);
    const TNumberNotation notation = WINDOWNOTATION(m.DEZITRENN, m.LANGUAGENUM);
    const TField fields[] = {
        {TMainEntry::Edit1, "supply air temperature", w.Edit1, v.Edit1, true},
        {TMainEntry::Edit2, "supply air humidity", w.Edit2, v.Edit2, true},
        {TMainEntry::Edit3, "exhaust air temperature", w.Edit3, v.Edit3, true},
        {TMainEntry::Edit4, "exhaust air humidity", w.Edit4, v.Edit4, true},
        {TMainEntry::Edit5, "glycol concentration", w.Edit5, v.Edit5, true},
        {TMainEntry::Edit6, "altitude", w.Edit6, v.Edit6, true},
        {TMainEntry::Edit9, "efficiency target", w.Edit9, v.Edit9, w.CheckBox1},
    };
    for (const TField &f : fields) {
        f.value = 0.0;
        // An efficiency target that is switched off stays 0 and its text is not even read, so an
        // unreadable entry there cannot block the run.
        if (!f.used)
            continue;
        const bool hidden = water && f.field == TMainEntry::Edit5;
        const TTypedNumber read = READTYPEDNUMBER(f.text, f.value, notation);
        const auto range = hidden ? std::nullopt : MAINENTRYRANGE(f.field, w.ComboBox1);
        std::string message;
        // With water selected, a number in the concentration field is kept without a range check.
        if (read == TTypedNumber::Number && (hidden || MAINENTRYFITS(f.field, f.value, w.ComboBox1)))
            continue;
        // A hidden field that holds no usable number counts as 0 instead of stopping the run with
        // a message about something the user cannot see.
        if (hidden) {
            f.value = 0.0;
            continue;
        }
        // Text that was read but does not fit gets the range message: "95" as supply air
        // temperature reports that it lies outside -60 to 80. Unreadable text, or a field without
        // a range, gets the invalid-number message.
        if (read != TTypedNumber::NoNumber && range)
            message = std::string("The ") + f.label + " lies outside " + RANGENUMBER(range->Min) + " to " +
                      RANGENUMBER(range->Max) + " " + range->Unit + ": \"" + f.text + "\"";
        else
            message = std::string("Invalid number in the field ") + f.label + ": \"" + f.text + "\"";
        if (badField)
            *badField = "Edit" + std::to_string(static_cast<int>(f.field));
        return message;
    }
    // Reached only when no field failed, so the model receives all values together.
    m.FStartUp.Value = v;
    if (badField)
        badField->clear();
    return "";
}

}  // namespace tw
