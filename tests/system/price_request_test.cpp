// The request items of the coil price query, their encoding and numbers.
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <vector>

#include "system/price_request.h"

namespace tw {
namespace {

// Pins how a coil and its price arguments become the query string. PriceItems builds the list of
// plain texts, JoinPriceItems encodes each one and joins them with ";", and PriceUrl puts the base
// address and the path in front. Most tests start from TWorked, change a field or two and look at
// the item in its place. Items 1 and 19 can be left out, which moves the later ones forward, so a
// fixed index holds only while both are present.
const char *const kWorked =
    "P3012;CU;0.32;AL;0.1;2;40;1200;3;17;AC;VZ;15/10;120;40;30;40;60;0;CU;ME;Z1x1_1/4;Z1x1_1/4;;0;0;0";

// The coil of the worked example: P3012, copper tubes 0.32 mm, aluminium
// fins 0.1 mm at 2 mm, 40 tubes, 1200 mm, 3 rows, 17 circuits, ethylene
// glycol, galvanised frame, depth 120, frames 40/30, one header of size 5.
struct TWorked {
    TEingabeDaten coil;
    TPriceArgs args;
    TWorked()
    {
        coil.COILGEOMETRY = "P3012";
        coil.TUBEMAT = "CU";
        coil.FINMAT = "AL";
        coil.FRAMEMAT = "VZ";
        coil.MEDITYPE = "SE";
        coil.NUMTUBES = 40;
        coil.FLENGTH = 1200;
        coil.MAXBCOIL = 0;
        args.TUBETHICK = 0.32;
        args.FINTHICK = 0.1;
        args.LAMMABSTAND = 2;
        args.ROHRREIHEN = 3;
        args.KREISLAUF = 17;
        args.TIEFE = 120;
        args.RAHMENUNTEN = 40;
        args.RAHMENOBEN = 30;
        args.SAMMLEREIN = 5;
        args.SAMMLERAUS = 5;
        args.NUMSAMMLER = 1;
    }
    // Built anew on each call, so a field changed after construction shows in the next result.
    std::vector<std::string> Items() const { return PriceItems(coil, args); }
    std::string Query() const { return JoinPriceItems(Items()); }
};

TEST(PriceRequest, WorkedExampleByteForByte)
{
    const TWorked w;
    EXPECT_EQ(w.Query(), kWorked);
    // The count includes the empty distributor text, which keeps its place between two separators.
    EXPECT_EQ(w.Items().size(), 27u);
    EXPECT_EQ(PriceUrl("https://prices.test", w.Items()),
              std::string("https://prices.test/tprs.php?calc=") + kWorked);
    // One trailing "/" of the base address is dropped.
    EXPECT_EQ(PriceUrl("http://h/", w.Items()), std::string("http://h/tprs.php?calc=") + kWorked);
}

TEST(PriceRequest, OptionalItemsOneAndNineteen)
{
    struct Case {
        std::string geometry;
        double maxLength;
        size_t count;
        std::string first, item19;  // item19 "" when left out
    };
    // Item 19 comes from how far the maximum length exceeds the coil's 1200: 1400 gives 200 - 60 =
    // 140 and 1301 gives 101 - 60 = 41, while an excess of just 100 leaves the item out. A maximum
    // of 0 sends "0".
    const Case cases[] = {
        {"3012", 0, 27, "P3012", "0"},   {"P6016", 0, 27, "P6016", "0"},
        {"F3012", 0, 26, "CU", "0"},     {"p3012", 0, 26, "CU", "0"},  // exact comparison
        {"P3012", 1400, 27, "P3012", "140"}, {"P3012", 1300, 26, "P3012", ""},
        {"P3012", 1301, 27, "P3012", "41"},  {"F3012", 1300, 25, "CU", ""},
    };
    for (const Case &c : cases) {
        TWorked w;
        w.coil.COILGEOMETRY = c.geometry;
        w.coil.MAXBCOIL = c.maxLength;
        const auto items = w.Items();
        SCOPED_TRACE(c.geometry + " / " + std::to_string(c.maxLength));
        // An assertion that ends the test, since the indexing below relies on the count.
        ASSERT_EQ(items.size(), c.count);
        EXPECT_EQ(items.front(), c.first);
        // Item 18 is the fixed "60"; item 19 or else item 20 ("CU") follows.
        const size_t at18 = c.first == "CU" ? 16 : 17;
        EXPECT_EQ(items[at18], "60");
        EXPECT_EQ(items[at18 + 1], c.item19.empty() ? "CU" : c.item19);
        EXPECT_EQ(items.back(), "0");
    }
}

TEST(PriceRequest, MaterialAndTypeCodes)
{
    struct Case {
        std::string field, value;
        size_t index;  // 0-based with item 1 present
        std::string item;
    };
    // Fin materials match in any letter case but are not trimmed, so "AL " gives an empty item, as
    // an unknown name does. Tube materials are trimmed, put in upper case and passed on; only
    // ASCII letters change, so the bytes C3 A4 stay as they are. The medium and the frame material
    // each feed two items, hence their repeated rows.
    const Case cases[] = {
        {"FINMAT", "al", 3, "AL"},           {"FINMAT", "ALID", 3, "ALA"},
        {"FINMAT", "AL ", 3, ""},            {"FINMAT", "AL Antimicrobial", 3, "ALA"},
        {"FINMAT", "AlMg 2,5", 3, "ALMG"}, {"FINMAT", "AL EPOXY", 3, "ALE"},
        {"FINMAT", "cusn", 3, "CUSN"},       {"FINMAT", "Alu", 3, ""},
        {"TUBEMAT", " cu ", 1, "CU"},        {"TUBEMAT", "cu ni&x;#+", 1, "CU%20NI%26X%3B%23%2B"},
        {"TUBEMAT", "\xC3\xA4", 1, "%C3%A4"}, {"TUBEMAT", "50%", 1, "50%25"},
        {"MEDITYPE", "W", 10, "AC"},         {"MEDITYPE", "sp", 10, "AC"},
        {"MEDITYPE", "CD", 10, "C"},         {"MEDITYPE", "CD", 20, "CU"},
        {"MEDITYPE", "ED", 20, "CU"},        {"MEDITYPE", "xW", 10, ""},
        {"MEDITYPE", "xW", 20, ""},          {"FRAMEMAT", "MES", 11, "V2A"},
        {"FRAMEMAT", "MES", 12, "15/10"},    {"FRAMEMAT", "al", 12, "20/10"},
        {"FRAMEMAT", "V4A", 12, "15/10"},    {"FRAMEMAT", "FE", 11, ""},
        {"FRAMEMAT", "FE", 12, ""},
    };
    for (const Case &c : cases) {
        TWorked w;
        if (c.field == "FINMAT")
            w.coil.FINMAT = c.value;
        else if (c.field == "TUBEMAT")
            w.coil.TUBEMAT = c.value;
        else if (c.field == "MEDITYPE")
            w.coil.MEDITYPE = c.value;
        else
            w.coil.FRAMEMAT = c.value;
        const auto items = w.Items();
        SCOPED_TRACE(c.field + " '" + c.value + "'");
        ASSERT_EQ(items.size(), 27u);
        // The items are still plain text; encoding here shows them as they would stand in the URL.
        EXPECT_EQ(EncodePriceItem(items[c.index]), c.item);
    }
}

TEST(PriceRequest, DistributorTextOnlyForDirectExpansion)
{
    TWorked w;
    w.args.VERTTEXT = "  V 12/3 ";
    w.args.COLTEXT = "never sent";
    // The worked coil has medium "SE", so the text is dropped but its empty item stays, keeping
    // the flags behind it in place.
    EXPECT_EQ(w.Items()[23], "");
    w.coil.MEDITYPE = "ed";
    EXPECT_EQ(w.Items()[23], "V 12/3");
    EXPECT_EQ(w.Query().find("never"), std::string::npos);
    EXPECT_NE(w.Query().find(";V%2012/3;"), std::string::npos);
}

TEST(PriceRequest, HeaderItemsAndFlags)
{
    struct Case {
        int32_t index, count;
        std::string text;
    };
    // Below 12 the index picks a size from a table, 5 being "1_1/4", and 0 and -1 have texts of
    // their own. From 12 on the number itself is sent with "M" instead of "Z". The count stands
    // before the "x": index 11 with 2 headers gives "Z2x5".
    const Case cases[] = {
        {5, 1, "Z1x1_1/4"}, {0, 1, "Z1xn.df"}, {-1, 1, "Z1x"}, {11, 2, "Z2x5"},
        {12, 1, "M1x12"},   {13, 3, "M3x13"},
    };
    for (const Case &c : cases) {
        TWorked w;
        w.args.SAMMLEREIN = c.index;
        w.args.SAMMLERAUS = 5;
        w.args.NUMSAMMLER = c.count;
        const auto items = w.Items();
        EXPECT_EQ(items[21], c.text) << c.index;
        EXPECT_EQ(items[22], GETSAMMLERTEXTWEB(5, c.count)) << c.index;
    }
    // Called directly, 12 is still looked up in the table; the "M1x12" above therefore comes from
    // the item code, which treats 12 and up before asking the table.
    EXPECT_EQ(GETSAMMLERTEXTWEB(12, 1), "Z1xn.df");  // the table's own 12
    TWorked w;
    w.args.HIEFFNC = true;
    w.args.ALLESBOGEN = true;
    w.args.RAHMENOBEN = 40;
    const std::string q = w.Query();
    // The last six characters are the three flags: HIEFFNC first, ALLESBOGEN last, and between
    // them one that stays 0.
    EXPECT_EQ(q.substr(q.size() - 6), ";1;0;1");
    EXPECT_NE(q.find(";120;40;40;40;60;0;"), std::string::npos);
}

TEST(PriceRequest, WholeNumbersFromDoublesStayInRange)
{
    EXPECT_EQ(TruncToInt64(1200.9), 1200);
    EXPECT_EQ(TruncToInt64(-3.7), -3);
    // Converting NaN or an out-of-range double to an integer is undefined in C++, so NaN has to
    // become 0 and larger values the nearest limit.
    EXPECT_EQ(TruncToInt64(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(TruncToInt64(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TruncToInt64(-std::numeric_limits<double>::infinity()), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TruncToInt32(17.99), 17);
    EXPECT_EQ(TruncToInt32(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(TruncToInt32(-1e12), std::numeric_limits<int32_t>::min());
    TWorked w;
    // The same limit reaches the query: a length of 1e30 is sent as the largest 64-bit number.
    w.coil.FLENGTH = 1e30;
    EXPECT_EQ(w.Items()[7], "9223372036854775807");
}

// Numbers use "." whatever the process locale says.
TEST(PriceRequest, WebFloatIgnoresTheLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char *const locales[] = {"C", "de_DE.UTF-8", "de_DE.utf8", "it_IT.UTF-8", "fr_FR.UTF-8"};
    for (const char *loc : locales) {
        if (!std::setlocale(LC_ALL, loc))
            continue;
        SCOPED_TRACE(loc);
        EXPECT_EQ(WEBFLOAT(0.5), "0.5");
        // A wall thickness from two diameters in metres: the difference is not exact in binary,
        // and 15 significant digits round it back to 0.4.
        EXPECT_EQ(WEBFLOAT((0.012 - 0.0112) * 0.5 * 1000), "0.4");
        EXPECT_EQ(WEBFLOAT(1200), "1200");
        EXPECT_EQ(WEBFLOAT(0.32), "0.32");
        // Negative zero must lose its sign, or the query would carry "-0".
        EXPECT_EQ(WEBFLOAT(-0.0), "0");
        EXPECT_EQ(WEBFLOAT(-2.25), "-2.25");
        EXPECT_EQ(WEBFLOAT(1.0 / 3.0), "0.333333333333333");
        EXPECT_EQ(WEBFLOAT(1e-5), "1e-05");
        TWorked w;
        // The whole query is compared again under each locale, so a decimal comma in any item
        // would show.
        EXPECT_EQ(w.Query(), kWorked);
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(PriceRequest, EncodingKeepsOnlySafeCharacters)
{
    EXPECT_EQ(EncodePriceItem("15/10"), "15/10");
    EXPECT_EQ(EncodePriceItem("1_1/4"), "1_1/4");
    EXPECT_EQ(EncodePriceItem("a-Z.9"), "a-Z.9");
    // The separator itself is encoded inside an item, so a ";" in a text can't split it into two
    // items.
    EXPECT_EQ(EncodePriceItem("?=;\t"), "%3F%3D%3B%09");
    EXPECT_EQ(JoinPriceItems({"a;b", "", "c d"}), "a%3Bb;;c%20d");
}

}  // namespace
}  // namespace tw
