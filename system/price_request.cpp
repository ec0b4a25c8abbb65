/*
 * Turns a coil record and the price arguments into the address of one price query. PriceItems sets
 * plain texts in a fixed order, JoinPriceItems encodes each of them and puts the separators
 * between, and PriceUrl adds the base address and the script name in front. The helpers of the
 * unnamed namespace translate the record's codes into the spelling of the query. As an item is
 * known by its position alone, a helper that finds no match for a material or type gives an empty
 * text instead of dropping the item. No state is kept between calls.
 */
#include "system/price_request.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/media.h"
#include "system/http_get.h"

namespace tw {

namespace {

// Changes ASCII letters alone, whatever the locale; bytes of other characters, such as umlauts in
// UTF-8, pass unchanged.
std::string Upper(std::string s)
{
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string Bool01(bool b) { return b ? "1" : "0"; }

// Item 1: the tube geometries the service knows, with or without the "P".
bool GeometryItem(const std::string &code, std::string &item)
{
    // The comparison is exact, without Upper: "3012" and "P3012" both give "P3012", while "p3012"
    // is unknown. On false, item keeps what it held before.
    static const std::array<const char *, 6> known = {"2510", "3012", "3512", "3016", "4016", "6016"};
    for (const char *g : known) {
        const std::string plain = g;
        if (code == plain || code == "P" + plain) {
            item = "P" + plain;
            return true;
        }
    }
    return false;
}

std::string FinItem(const std::string &finmat)
{
    // Several spellings fall together into one code, for example "al painted" and "ALP" into
    // "ALP". The comma in "ALMG 2,5" belongs to the code and is no decimal point to adapt.
    const std::string f = Upper(finmat);
    if (f == "AL")
        return "AL";
    if (f == "AL PAINTED" || f == "ALP")
        return "ALP";
    if (f == "ALMG 2,5" || f == "ALMG")
        return "ALMG";
    if (f == "AL HYDROPHOBIC" || f == "ALID" || f == "AL ANTIMICROBIAL")
        return "ALA";
    if (f == "AL EPOXY")
        return "ALE";
    if (f == "CU" || f == "CUSN" || f == "V2A" || f == "V4A")
        return f;
    return "";
}

std::string TypeItem(const std::string &meditype)
{
    // Item 11. ConnectionItem makes the same tests in the same order for item 21, so a new type
    // must be entered in both or the two items contradict each other.
    const std::string m = Upper(meditype);
    if (MediumOfCode(m))
        return "AC";
    if (m == "ED")
        return "ED";
    if (m == "CD")
        return "C";
    return "";
}

std::string ConnectionItem(const std::string &meditype)
{
    const std::string m = Upper(meditype);
    if (MediumOfCode(m))
        return "ME";
    if (m == "ED" || m == "CD")
        return "CU";
    return "";
}

std::string FrameItem(const std::string &framemat)
{
    const std::string f = Upper(framemat);
    if (f == "VZ" || f == "V2A" || f == "V4A" || f == "AL")
        return f;
    // "MES" has no code of its own in item 12 and goes out as "V2A". FrameSheetItem gets the
    // untranslated material and therefore has to list "MES" itself.
    if (f == "MES")
        return "V2A";
    return "";
}

std::string FrameSheetItem(const std::string &framemat)
{
    const std::string f = Upper(framemat);
    if (f == "VZ" || f == "V2A" || f == "V4A" || f == "MES")
        return "15/10";
    if (f == "AL")
        return "20/10";
    return "";
}

std::string HeaderItem(int32_t index, int32_t count)
{
    // Sizes below index 12 come from the text table, larger ones are written with the index
    // itself: index 4 with 2 headers gives "Z2x1", index 12 gives "M2x12".
    if (index < 12)
        return GETSAMMLERTEXTWEB(index, count);
    return "M" + std::to_string(count) + "x" + std::to_string(index);
}

}  // namespace

std::string WEBFLOAT(double WERT)
{
    if (WERT == 0.0)
        return "0";  // also for -0
    // With 15 significant digits in general format the text fits easily into 64 characters, so the
    // error code of to_chars is not consulted. Trailing zeros are dropped and rounding noise
    // disappears: 40 gives "40", and 0.1 + 0.2 gives "0.3".
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), WERT,
                                   std::chars_format::general, 15);
    std::string s(buf.data(), res.ptr);
    if (!s.empty() && s.front() == '.')
        s.insert(s.begin(), '0');
    return s;
}

std::string GETSAMMLERTEXTWEB(int32_t SAMIND, int32_t NUMSAM)
{
    static const std::array<const char *, 13> sizes = {
        "n.df", "1/2", "1/2", "3/4", "1", "1_1/4", "1_1/2", "2", "2_1/2", "3", "4", "5", "n.df"};
    std::string text = "Z" + std::to_string(NUMSAM) + "x";
    // The test guards the array access. An index outside 0 to 12 adds no size, so the text ends
    // with the "x".
    if (SAMIND >= 0 && SAMIND <= 12)
        text += sizes[static_cast<size_t>(SAMIND)];
    return text;
}

int64_t TruncToInt64(double x)
{
    // NaN must be caught first: each comparison below is false for it, and it would reach the
    // cast, which is undefined for NaN.
    if (std::isnan(x))
        return 0;
    // 2^63 is exactly representable; every double below it converts safely.
    constexpr double limit = 9223372036854775808.0;
    if (x >= limit)
        return std::numeric_limits<int64_t>::max();
    if (x <= -limit)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(x);
}

int32_t TruncToInt32(double x)
{
    // Going through 64 bits settles NaN and infinities before the narrower range is tested. For
    // example 3e9 becomes 3000000000, exceeds 2147483647 and is cut to that limit.
    const int64_t v = TruncToInt64(x);
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

std::vector<std::string> PriceItems(const TEingabeDaten &E, const TPriceArgs &A)
{
    std::vector<std::string> items;
    items.reserve(27);
    std::string geometry;
    // An unknown geometry adds no item at all, not even an empty one, and the following items move
    // up by one. The numbers at the line ends count positions in the full list.
    if (GeometryItem(E.COILGEOMETRY, geometry))
        items.push_back(geometry);                              // 1
    items.push_back(TrimControls(Upper(E.TUBEMAT)));            // 2
    items.push_back(WEBFLOAT(A.TUBETHICK));                     // 3
    items.push_back(FinItem(E.FINMAT));                         // 4
    items.push_back(WEBFLOAT(A.FINTHICK));                      // 5
    items.push_back(WEBFLOAT(A.LAMMABSTAND));                   // 6
    items.push_back(std::to_string(E.NUMTUBES));                // 7
    // The fraction is cut off, not rounded: 1250.9 is sent as "1250".
    items.push_back(std::to_string(TruncToInt64(E.FLENGTH)));   // 8
    items.push_back(std::to_string(A.ROHRREIHEN));              // 9
    items.push_back(std::to_string(A.KREISLAUF));               // 10
    items.push_back(TypeItem(E.MEDITYPE));                      // 11
    items.push_back(FrameItem(E.FRAMEMAT));                     // 12
    items.push_back(FrameSheetItem(E.FRAMEMAT));                // 13
    items.push_back(WEBFLOAT(A.TIEFE));                         // 14
    items.push_back(WEBFLOAT(A.RAHMENUNTEN));                   // 15
    items.push_back(WEBFLOAT(A.RAHMENOBEN));                    // 16
    items.push_back(WEBFLOAT(40));                              // 17
    items.push_back(WEBFLOAT(60));                              // 18
    if (E.MAXBCOIL <= 0) {                                      // 19
        items.push_back("0");
    } else {
        // Without a maximum width the item is "0"; with one it is the remaining length, and it is
        // left out when 40 or less remains. With MAXBCOIL 1500, an FLENGTH of 1380 leaves 60 and
        // sends "60", while 1400 leaves exactly 40 and sends nothing.
        const double spare = E.MAXBCOIL - E.FLENGTH - 60;
        if (spare > 40)
            items.push_back(WEBFLOAT(spare));
    }
    items.push_back("CU");                                      // 20
    items.push_back(ConnectionItem(E.MEDITYPE));                // 21
    items.push_back(HeaderItem(A.SAMMLEREIN, A.NUMSAMMLER));    // 22
    items.push_back(HeaderItem(A.SAMMLERAUS, A.NUMSAMMLER));    // 23
    const std::string type = Upper(E.MEDITYPE);                 // 24
    // For other types the distributor text is replaced by an empty item, which keeps items 25 to
    // 27 in their places.
    items.push_back(type == "ED" || type == "CD" ? TrimControls(A.VERTTEXT) : "");
    items.push_back(Bool01(A.HIEFFNC));                         // 25
    items.push_back(Bool01(A.INTERLAM));                        // 26
    items.push_back(Bool01(A.ALLESBOGEN));                      // 27
    return items;
}

std::string EncodePriceItem(const std::string &item)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(item.size());
    for (const char ch : item) {
        // The conversion to unsigned is needed where char is signed: a byte above 0x7F would be
        // negative, and the shift below would give a negative index into hex. A comma, 0x2C,
        // becomes "%2C".
        const auto c = static_cast<unsigned char>(ch);
        const bool pass = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '.' || c == '_' || c == '-' || c == '/';
        if (pass) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::string JoinPriceItems(const std::vector<std::string> &items)
{
    std::string out;
    // Encoding comes before joining, so a ";" inside an item turns into "%3B" and cannot be taken
    // for a separator. Empty items still get theirs: "P2510", "" and "CU" give "P2510;;CU".
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ';';
        out += EncodePriceItem(items[i]);
    }
    return out;
}

std::string PriceUrl(const std::string &base, const std::vector<std::string> &items)
{
    std::string b = base;
    // The test for an empty text comes first because back() on an empty string is undefined.
    if (!b.empty() && b.back() == '/')
        b.pop_back();
    return b + "/tprs.php?calc=" + JoinPriceItems(items);
}

}  // namespace tw
