#include "engine/mainwindow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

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

std::string STARTALTITUDE(const std::string &DEZITRENN) { return NUMBERTEXT(0.0, DEZITRENN); }

TNumberNotation WINDOWNOTATION(const std::string &DEZITRENN, int32_t LANGUAGENUM)
{
    TNumberNotation n;
    n.DECIMAL = DEZITRENN == "," ? ',' : '.';
    // German and Italian group with ".", English with ",".
    const char grouping = LANGUAGENUM == 1 || LANGUAGENUM == 2 ? '.' : ',';
    n.GROUPING = grouping != n.DECIMAL ? grouping : 0;
    return n;
}

namespace {

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// Digits grouped by G: a first group of one to three digits, not starting
// with 0, then one or more groups of three, each after a G.
bool GroupedDigits(std::string_view s, char g)
{
    const std::size_t first = s.find(g);
    if (first == std::string_view::npos || first == 0 || first > 3 || s[0] == '0')
        return false;
    for (std::size_t i = 0; i < first; ++i)
        if (!IsDigitChar(s[i]))
            return false;
    for (std::size_t i = first; i < s.size(); i += 4) {
        if (s[i] != g || i + 4 > s.size())
            return false;
        for (std::size_t k = i + 1; k < i + 4; ++k)
            if (!IsDigitChar(s[k]))
                return false;
    }
    return true;
}

// The trimmed text T with "." as its only decimal mark and no digit grouping,
// ready for the number reader; empty when its marks stand as no number's do.
std::string PlainNumberText(std::string t, const TNumberNotation &n)
{
    const char g = n.GROUPING;
    if (g == 0 || t.find(g) == std::string::npos) {
        // One decimal mark, either of the two.
        const std::size_t comma = t.find(',');
        if (comma != std::string::npos)
            t[comma] = '.';
        return t;
    }
    const std::size_t sign = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    const std::size_t e = t.find_first_of("eE");
    const std::string_view mantissa = std::string_view(t).substr(sign, e == std::string::npos ? e : e - sign);
    const std::size_t dec = mantissa.find(n.DECIMAL);
    const std::string_view whole = mantissa.substr(0, dec);
    if (GroupedDigits(whole, g)) {
        std::string out = t.substr(0, sign);
        for (const char c : whole)
            if (c != g)
                out += c;
        if (dec != std::string_view::npos)
            out += "." + std::string(mantissa.substr(dec + 1));
        return out + (e == std::string::npos ? std::string() : t.substr(e));
    }
    // Not grouping digits: a grouping mark standing once is the decimal mark.
    if (std::count(t.begin(), t.end(), g) == 1 && t.find(n.DECIMAL) == std::string::npos) {
        t[t.find(g)] = '.';
        return t;
    }
    return {};
}

}  // namespace

TTypedNumber READTYPEDNUMBER(const std::string &TX, double &WERT, const TNumberNotation &NOTATION)
{
    const std::string s = PlainNumberText(TRIMTEXT(TX), NOTATION);
    double v = 0.0;
    if (TRYREADFLOAT(s, ".", v))
        return std::isfinite(v) ? (WERT = v, TTypedNumber::Number) : TTypedNumber::NoNumber;
    // A number beyond the doubles: read with the wider range of a long
    // double, a tiny one is the nearest double (0), a huge one too large.
    if (s.empty() || s[0] == '+')
        return TTypedNumber::NoNumber;
    long double wide = 0.0L;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), wide, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(wide))
        return TTypedNumber::NoNumber;
    if (std::fabs(wide) > 1.0L)
        return TTypedNumber::TooLarge;
    WERT = static_cast<double>(wide) + 0.0;  // no negative zero
    return TTypedNumber::Number;
}

bool READINPUTNUMBER(const std::string &TX, double &WERT, const TNumberNotation &NOTATION)
{
    return READTYPEDNUMBER(TX, WERT, NOTATION) == TTypedNumber::Number;
}

std::optional<TMainEntry> MAINENTRYOF(const std::string &NAME)
{
    for (const TMainEntry f : {TMainEntry::Edit1, TMainEntry::Edit2, TMainEntry::Edit3, TMainEntry::Edit4,
                               TMainEntry::Edit5, TMainEntry::Edit6, TMainEntry::Edit9})
        if (NAME == "Edit" + std::to_string(static_cast<int>(f)))
            return f;
    return std::nullopt;
}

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
    return !range || InRange(VALUE, *range);
}

bool ISAUTOTEXT(const std::string &TX) { return UpperAscii(TRIMTEXT(TX)) == "AUTO"; }

std::string ENTRYTEXT(const std::string &TX, const TNumberNotation &NOTATION)
{
    double v = 0.0;
    if (!READINPUTNUMBER(TX, v, NOTATION))
        return TRIMTEXT(TX);
    std::string out = PlainNumberText(TRIMTEXT(TX), NOTATION);
    const std::size_t dot = out.find('.');
    if (dot != std::string::npos)
        out[dot] = NOTATION.DECIMAL;
    return out;
}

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
        if (!f.used)
            continue;
        const bool hidden = water && f.field == TMainEntry::Edit5;
        const TTypedNumber read = READTYPEDNUMBER(f.text, f.value, notation);
        const auto range = hidden ? std::nullopt : MAINENTRYRANGE(f.field, w.ComboBox1);
        std::string message;
        if (read == TTypedNumber::Number && (hidden || MAINENTRYFITS(f.field, f.value, w.ComboBox1)))
            continue;
        if (hidden) {
            f.value = 0.0;
            continue;
        }
        if (read != TTypedNumber::NoNumber && range)
            message = std::string("The ") + f.label + " lies outside " + RANGENUMBER(range->Min) + " to " +
                      RANGENUMBER(range->Max) + " " + range->Unit + ": \"" + f.text + "\"";
        else
            message = std::string("Invalid number in the field ") + f.label + ": \"" + f.text + "\"";
        if (badField)
            *badField = "Edit" + std::to_string(static_cast<int>(f.field));
        return message;
    }
    m.FStartUp.Value = v;
    if (badField)
        badField->clear();
    return "";
}

}  // namespace tw
