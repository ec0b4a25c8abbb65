#include "engine/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

namespace tw {

namespace {

bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Every occurrence of any character of `from` replaced by `to`.
std::string ReplaceChars(std::string s, const std::string &from, const std::string &to)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (from.find(c) != std::string::npos)
            out += to;
        else
            out += c;
    }
    return out;
}

std::string RemoveAll(const std::string &s, const std::string &what)
{
    std::string out = s;
    for (std::size_t p = out.find(what); p != std::string::npos; p = out.find(what, p))
        out.erase(p, what.size());
    return out;
}

std::string Sep(const std::string &DEZITRENN) { return DEZITRENN.empty() ? "." : DEZITRENN; }

// Reads a decimal integer: leading blanks, an optional sign, digits, nothing
// after. False on anything else or outside the int32 range.
bool TryReadInt32(const std::string &tx, int32_t &value)
{
    std::size_t i = 0;
    while (i < tx.size() && (tx[i] == ' ' || tx[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < tx.size() && (tx[i] == '+' || tx[i] == '-'))
        negative = tx[i++] == '-';
    if (i >= tx.size())
        return false;
    int64_t v = 0;
    for (; i < tx.size(); ++i) {
        if (tx[i] < '0' || tx[i] > '9')
            return false;
        v = v * 10 + (tx[i] - '0');
        if (v > int64_t{1} << 32)
            return false;
    }
    if (negative)
        v = -v;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

int32_t IntFieldOrThrow(const std::string &TXSTR)
{
    int32_t v = 0;
    if (!TryReadInt32(TXSTR, v))
        throw TFileValueError("\"" + TXSTR + "\" is not a valid integer");
    return v;
}

}  // namespace

std::string TRIMTEXT(const std::string &TX)
{
    std::size_t b = 0, e = TX.size();
    while (b < e && IsTrimmed(TX[b]))
        ++b;
    while (e > b && IsTrimmed(TX[e - 1]))
        --e;
    return TX.substr(b, e - b);
}

std::string NUMBERTEXT(double WERT, const std::string &DEZITRENN)
{
    if (WERT == 0.0)
        return "0";  // also for -0
    if (std::isnan(WERT))
        return "Nan";
    if (std::isinf(WERT))
        return WERT > 0 ? "+Inf" : "-Inf";
    char buf[64];
    if (std::fabs(WERT) < 1e15 && WERT == std::trunc(WERT)) {
        // A whole number has the same 15 significant digits as an integer
        // (designations print rows, tubes and lengths in every coil solve).
        auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(WERT));
        return std::string(buf, res.ptr);
    }
    auto res = std::to_chars(buf, buf + sizeof buf, WERT, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    const std::size_t dot = s.find('.');
    if (dot != std::string::npos)
        s.replace(dot, 1, Sep(DEZITRENN));
    return s;
}

std::string PLAINNUMBERTEXT(double X, const std::string &DEZITRENN) { return TRIMTEXT(NUMBERTEXT(X, DEZITRENN)); }

std::string ONEDECIMALTEXT(double X, const std::string &DEZITRENN) { return FLOATTOPRNSTR(X, 1, DEZITRENN); }

std::string WHOLENUMBERTEXT(double X, const std::string &DEZITRENN) { return FLOATTOPRNSTR(X, 0, DEZITRENN); }

double ROUNDHALFAWAY(double WERT, double STELLEN)
{
    const double scale = std::pow(10.0, STELLEN);
    const double r = std::trunc(std::fabs(WERT) * scale + 0.5) / scale;
    if (r == 0.0)
        return 0.0;
    return WERT < 0 ? -r : r;
}

bool TRYREADFLOAT(const std::string &TX, const std::string &DEZITRENN, double &WERT)
{
    std::string s = TRIMTEXT(TX);
    const std::string sep = Sep(DEZITRENN);
    if (sep != ".") {
        if (s.find('.') != std::string::npos)
            return false;
        const std::size_t p = s.find(sep);
        if (p != std::string::npos)
            s.replace(p, sep.size(), ".");
    }
    std::size_t start = 0;
    if (!s.empty() && s[0] == '+') {
        start = 1;
        if (s.size() > 1 && s[1] == '-')
            return false;
    }
    if (start >= s.size())
        return false;
    const char *first = s.data() + start;
    const char *last = s.data() + s.size();
    double v = 0.0;
    auto res = std::from_chars(first, last, v, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != last)
        return false;
    WERT = v;
    return true;
}

int32_t TRUNCINT32(double WERT)
{
    const double t = std::trunc(WERT);
    if (!(t >= std::numeric_limits<int32_t>::min() && t <= std::numeric_limits<int32_t>::max()))
        throw std::range_error("value outside the 32-bit integer range");
    return static_cast<int32_t>(t);
}

// --- Project-file values ------------------------------------------------------

std::string FLOATTOFILE(double WERT)
{
    // A non-finite value would make the file unreadable.
    if (!std::isfinite(WERT))
        return "0";
    if (WERT == 0.0 || (std::fabs(WERT) < 1e15 && WERT == std::trunc(WERT)))
        return NUMBERTEXT(WERT, ".");
    // The fewest significant digits that read back to the same double ...
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, WERT, std::chars_format::scientific);
    int digits = 0;
    for (const char *p = buf; p != res.ptr && *p != 'e'; ++p)
        digits += *p >= '0' && *p <= '9' ? 1 : 0;
    // ... in the general number text: the same text as NUMBERTEXT for every
    // value of up to 15 significant digits, 16 or 17 only where fewer would
    // come back as another number.
    res = std::to_chars(buf, buf + sizeof buf, WERT, std::chars_format::general, std::max(digits, 15));
    return std::string(buf, res.ptr);
}

double FLOATFROMFILE(const std::string &TXSTR) { return FLOATFROMFILE(TXSTR, "."); }

double FLOATFROMFILE(const std::string &TXSTR, const std::string &DEZITRENN)
{
    if (TRIMTEXT(TXSTR).empty())
        return 0.0;
    std::string s = TXSTR;
    const std::size_t dot = s.find('.');
    if (dot != std::string::npos)
        s.replace(dot, 1, Sep(DEZITRENN));
    double v = 0.0;
    // "nan" and "inf" are no number of a project: no non-finite value enters the model.
    if (!TRYREADFLOAT(s, DEZITRENN, v) || !std::isfinite(v))
        throw TFileValueError("\"" + TXSTR + "\" is not a valid number");
    return v;
}

int32_t INTFROMFILE(const std::string &TXSTR)
{
    if (TRIMTEXT(TXSTR).empty())
        return 0;
    return IntFieldOrThrow(TXSTR);
}

bool BOOLFROMFILE(const std::string &TXSTR)
{
    if (TRIMTEXT(TXSTR).empty())
        return false;
    return IntFieldOrThrow(TXSTR) != 0;
}

// --- Rounded texts ------------------------------------------------------------

std::string FLOAT2STR(double X, double STELLEN)
{
    return TRIMTEXT(ReplaceChars(NUMBERTEXT(ROUNDHALFAWAY(X, STELLEN), "."), ",", "."));
}

std::string FLOATTOPRNSTR(double WERT, double STELLEN, const std::string &DEZITRENN)
{
    return TRIMTEXT(NUMBERTEXT(ROUNDHALFAWAY(WERT, STELLEN), DEZITRENN));
}

std::string SRUNDEN(double WERT, int32_t VORKOMMA, int32_t NACHKOMMA, const std::string &DEZITRENN)
{
    const std::string sep = Sep(DEZITRENN);
    const double r = ROUNDHALFAWAY(WERT, NACHKOMMA);
    if (NACHKOMMA >= 1 && NACHKOMMA <= 3 && std::fabs(r) < 1e8 && r != std::trunc(r)) {
        // A value with a fraction and at most 11 digits: its general text
        // (below) holds the same digits as the fixed one, short of trailing
        // zeros. Written directly, as the progress lines ask in every sweep.
        char buf[32];
        const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(r), std::chars_format::fixed,
                                       NACHKOMMA);
        const std::string_view digits(buf, static_cast<std::size_t>(res.ptr - buf));
        const std::size_t dot = digits.find('.');
        std::string s(WERT < 0 ? "-" : "+");
        if (static_cast<int64_t>(dot) < VORKOMMA)
            s.append(static_cast<std::size_t>(VORKOMMA) - dot, ' ');
        s.append(digits.substr(0, dot));
        s += sep;
        s.append(digits.substr(dot + 1));
        return s;
    }
    std::string s = NUMBERTEXT(r, sep);
    const std::size_t minus = s.find('-');
    if (minus != std::string::npos)
        s.erase(minus, 1);
    const std::size_t p = s.find(sep);
    if (p == std::string::npos) {
        s = " " + s + sep + std::string(static_cast<std::size_t>(std::max(NACHKOMMA, 0)), '0');
    } else {
        while (static_cast<int64_t>(s.size() - p - sep.size()) < NACHKOMMA)
            s += '0';
        std::size_t before = p;
        while (static_cast<int64_t>(before) < VORKOMMA) {
            s.insert(s.begin(), ' ');
            ++before;
        }
    }
    return (WERT < 0 ? "-" : "+") + s;
}

// --- User input ---------------------------------------------------------------

bool EGOK(const std::string &TX)
{
    if (TRIMTEXT(TX).empty())
        return false;
    for (char c : TX) {
        const bool allowed = c == ' ' || c == '-' || c == ',' || c == '.' || (c >= '0' && c <= '9');
        if (!allowed)
            return false;
    }
    return true;
}

bool ONLYNUMERIC(const std::string &TX)
{
    // With both "." and "," mapped to one separator the result does not
    // depend on which separator the locale uses.
    const std::string s = ReplaceChars(TX, ".,", ".");
    const std::string t = TRIMTEXT(s);
    if (t.empty() || t == "-" || t == ".")
        return false;
    for (char c : s) {
        if (!(c == '-' || c == '.' || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

float STR2FLOAT(const std::string &TX)
{
    if (!ONLYNUMERIC(TX))
        return 0.0f;
    double v = 0.0;
    if (!TRYREADFLOAT(ReplaceChars(TX, ".,", "."), ".", v) || !std::isfinite(v))
        return 0.0f;
    const double r = (v * 1000000.0 + 0.5) / 1000000.0;
    if (!(std::fabs(r) <= std::numeric_limits<float>::max()))
        return 0.0f;
    return static_cast<float>(r);
}

double EFF2FLOAT(const std::string &TX)
{
    if (TRIMTEXT(TX).empty())
        return 0.0;
    const std::string s = TRIMTEXT(ReplaceChars(RemoveAll(TX, "%"), ".,", "."));
    double v = 0.0;
    if (!TRYREADFLOAT(s, ".", v) || !std::isfinite(v))
        return 0.0;
    return v;
}

// --- Typed numbers -----------------------------------------------------------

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

// --- Coil names of the host program -------------------------------------------

std::string SETREADABLEFORHUMAN(const std::string &TX, bool VyrCALL)
{
    if (!VyrCALL)
        return TX;
    std::string s = TX;
    const std::size_t q = s.find('?');
    if (q != std::string::npos && q > 0) {
        // Drop the "?" and the one character (a whole UTF-8 sequence) after it.
        std::size_t next = q + 1;
        if (next < s.size()) {
            ++next;
            while (next < s.size() && (static_cast<unsigned char>(s[next]) & 0xC0) == 0x80)
                ++next;
        }
        s = s.substr(0, q) + ", " + s.substr(next);
    }
    s = ReplaceChars(s, "?", "-");
    s = RemoveAll(s, ", @ZL");
    s = RemoveAll(s, ", @AL");
    return s;
}

}  // namespace tw
