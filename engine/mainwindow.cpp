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
    m.DEZITRENN = DEZITRENN.empty() ? "." : DEZITRENN;
    const double carter[] = {140, 140, 140, 140, 140, 140, 150, 160, 170, 190, 210};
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
    w.Edit1 = NUMBERTEXT(m.WRGBEZUGZLT, m.DEZITRENN);
    w.Edit2 = NUMBERTEXT(m.WRGBEZUGZLF, m.DEZITRENN);
    w.Edit3 = NUMBERTEXT(m.WRGBEZUGALT, m.DEZITRENN);
    w.Edit4 = NUMBERTEXT(m.WRGBEZUGALF, m.DEZITRENN);
    w.Edit5 = "30";
    w.Edit6 = NUMBERTEXT(m.WRGBEZUGHOCH, m.DEZITRENN);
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

bool READINPUTNUMBER(const std::string &TX, double &WERT)
{
    std::string s = TRIMTEXT(TX);
    const std::size_t comma = s.find(',');
    if (comma != std::string::npos)
        s[comma] = '.';
    double v = 0.0;
    if (!TRYREADFLOAT(s, ".", v) || !std::isfinite(v))
        return false;
    WERT = v;
    return true;
}

bool ISAUTOTEXT(const std::string &TX) { return UpperAscii(TRIMTEXT(TX)) == "AUTO"; }

std::string ENTRYTEXT(const std::string &TX, const std::string &DEZITRENN)
{
    std::string out;
    for (char c : TRIMTEXT(TX)) {
        if (c == '.' || c == ',')
            out += DEZITRENN;
        else
            out += c;
    }
    return out;
}

std::string PARSECALCINPUTS(TModel &m, std::string *badField)
{
    const TMainWindow &w = m.FStartUp;
    TMainWindowValues v;
    struct TField {
        const char *name;
        const char *label;
        const std::string &text;
        double &value;
        bool used;
        bool zeroWhenBad;
        std::optional<TInputRange> range;
    };
    const bool water = WaterAt(w.ComboBox1);
    const TField fields[] = {
        {"Edit1", "supply air temperature", w.Edit1, v.Edit1, true, false, kAirTemperatureRange},
        {"Edit2", "supply air humidity", w.Edit2, v.Edit2, true, false, kHumidityRange},
        {"Edit3", "exhaust air temperature", w.Edit3, v.Edit3, true, false, kAirTemperatureRange},
        {"Edit4", "exhaust air humidity", w.Edit4, v.Edit4, true, false, kHumidityRange},
        {"Edit5", "glycol concentration", w.Edit5, v.Edit5, true, water,
         water ? std::nullopt : std::optional(GLYCOLCONCRANGE(w.ComboBox1))},
        {"Edit6", "altitude", w.Edit6, v.Edit6, true, false, kAltitudeRange},
        {"Edit9", "efficiency target", w.Edit9, v.Edit9, w.CheckBox1, false, std::nullopt},
    };
    for (const TField &f : fields) {
        f.value = 0.0;
        if (!f.used)
            continue;
        std::string message;
        if (READINPUTNUMBER(f.text, f.value)) {
            const bool glycol = &f.value == &v.Edit5;
            if (!f.range || (glycol ? GLYCOLCONCOK(f.value, w.ComboBox1) : InRange(f.value, *f.range)))
                continue;
            message = std::string("The ") + f.label + " lies outside " + RANGENUMBER(f.range->Min) + " to " +
                      RANGENUMBER(f.range->Max) + " " + f.range->Unit + ": \"" + f.text + "\"";
        } else if (f.zeroWhenBad) {
            f.value = 0.0;
            continue;
        } else {
            message = std::string("Invalid number in the field ") + f.label + ": \"" + f.text + "\"";
        }
        if (badField)
            *badField = f.name;
        return message;
    }
    m.FStartUp.Value = v;
    if (badField)
        badField->clear();
    return "";
}

}  // namespace tw
