/*
 * Pins down how numbers pass between memory, files, screen texts and user entries. File texts are
 * written with a point and must read back to the identical double, while screen texts follow the
 * separator they are given. The readers differ in strictness: the file readers throw
 * TFileValueError on malformed text, but the readers for user entries fall back to 0. Tests built
 * on NumTextSep run once with a point and once with a comma; the rest pass a separator explicitly
 * or rely on the default.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/numtext.h"

namespace tw {
namespace {

// Every helper that depends on the decimal separator runs under both.
class NumTextSep : public ::testing::TestWithParam<std::string> {
protected:
    const std::string &sep() const { return GetParam(); }
    // "1.5" written with the separator under test.
    std::string loc(std::string s) const
    {
        // Expected texts are written once with points and converted here, so "+ 1.23" becomes "+
        // 1,23" in the comma run. The separator must not be empty, as its first character is used.
        for (char &c : s)
            if (c == '.')
                c = sep()[0];
        return s;
    }
};

INSTANTIATE_TEST_SUITE_P(Separators, NumTextSep, ::testing::Values(".", ","),
                         [](const auto &info) { return info.param == "." ? "point" : "comma"; });

TEST_P(NumTextSep, FileNumbersAlwaysUsePointAndReadBack)
{
    EXPECT_EQ(FLOATTOFILE(2.5), "2.5");
    // Negative zero loses its sign, so a file holds no "-0".
    EXPECT_EQ(FLOATTOFILE(-0.0), "0");
    EXPECT_EQ(FLOATTOFILE(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(FLOATFROMFILE("2.5", sep()), 2.5);
    // A blank field counts as 0, whereas a lone sign or separator is malformed and throws.
    EXPECT_EQ(FLOATFROMFILE("  ", sep()), 0.0);
    EXPECT_EQ(FLOATFROMFILE("", sep()), 0.0);
    EXPECT_EQ(FLOATFROMFILE(" -12.25 ", sep()), -12.25);
    EXPECT_EQ(FLOATFROMFILE("1E-5", sep()), 1e-5);
    EXPECT_EQ(FLOATFROMFILE("1e-05", sep()), 1e-5);
    // "1e400" has a valid form but overflows a double; it is refused like the malformed texts
    // instead of becoming infinity.
    for (const char *bad : {"1.2.3", "12a", "1-2", "1e400", "-", "."})
        EXPECT_THROW(FLOATFROMFILE(bad, sep()), TFileValueError) << bad;
}

// A number written to a file reads back to itself, in the number text of the
// screen wherever 15 significant digits hold it.
TEST(NumText, FileNumbersReadBackToThemselves)
{
    // The digit count grows only when needed: 0.799 fits in 15 significant digits, 1/3 takes 16,
    // and 0.1 + 0.2 takes 17 to stay distinct from 0.3.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.799, "0.799"},
        {0.799 - 1.1e-14, "0.798999999999989"},
        {0.1 + 0.2, "0.30000000000000004"},
        {10.000000953674316, "10.000000953674316"},
        {-1.0 / 3.0, "-0.3333333333333333"},
        {1.0 / 1.1, "0.9090909090909091"},
        {171900000000.0, "171900000000"},
        {2.5e-7, "2.5e-07"},
        {1e-300 / 3.0, "3.3333333333333334e-301"},
        {1e20, "1e+20"},
        {4.9e-324, "4.94065645841247e-324"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FLOATTOFILE(c.value), c.text);
        // The comparison is exact on purpose: a tolerance would hide a lost last digit, and values
        // would then drift with each save and load.
        EXPECT_EQ(FLOATFROMFILE(FLOATTOFILE(c.value)), c.value) << c.text;
        EXPECT_EQ(FLOATFROMFILE(FLOATTOFILE(c.value), ","), c.value) << c.text;
    }
    // Where 15 digits hold the number, the text is the screen's.
    for (const double v : {0.799, 12.3, -2.3, 68.4, 1234.5678, 1e-5, 0.0001, 2.5e20})
        EXPECT_EQ(FLOATTOFILE(v), NUMBERTEXT(v, ".")) << v;
}

TEST(NumText, FileReaderFollowsTheLocaleForCommas)
{
    // Only the first "." is swapped; a comma is the separator only under ",".
    EXPECT_EQ(FLOATFROMFILE("1,5", ","), 1.5);
    // Under "." the comma is not translated, so it remains as an invalid character and the text is
    // refused.
    EXPECT_THROW(FLOATFROMFILE("1,5", "."), TFileValueError);
    EXPECT_EQ(FLOATFROMFILE("2.5"), 2.5);
}

TEST(NumText, NonFiniteValuesNeverReachAFile)
{
    // NaN and infinity are written as "0", so the original value cannot be recovered from the
    // file.
    EXPECT_EQ(FLOATTOFILE(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(FLOATTOFILE(std::numeric_limits<double>::infinity()), "0");
    // Nor is a non-finite text of a file read as any number.
    for (const char *text : {"nan", "NaN", "inf", "-inf", "infinity", "1e400"})
        EXPECT_THROW(FLOATFROMFILE(text), TFileValueError) << text;
}

TEST(NumText, IntegerAndBooleanFields)
{
    // Blank fields read as 0 and leading blanks are skipped, but a trailing blank is an error. The
    // range is that of int32: -2147483648 is accepted and 2147483648 throws.
    EXPECT_EQ(INTFROMFILE(""), 0);
    EXPECT_EQ(INTFROMFILE("  "), 0);
    EXPECT_EQ(INTFROMFILE("12"), 12);
    EXPECT_EQ(INTFROMFILE("  -7"), -7);
    EXPECT_EQ(INTFROMFILE("+3"), 3);
    EXPECT_EQ(INTFROMFILE("-2147483648"), std::numeric_limits<int32_t>::min());
    for (const char *bad : {"12 ", "99999999999", "2147483648", "1.0", "x", "-", "1 2"})
        EXPECT_THROW(INTFROMFILE(bad), TFileValueError) << bad;
    EXPECT_FALSE(BOOLFROMFILE(""));
    EXPECT_FALSE(BOOLFROMFILE("0"));
    EXPECT_TRUE(BOOLFROMFILE("1"));
    // Booleans are read as integers, so -1 is true just like 1, and a letter such as "T" throws.
    EXPECT_TRUE(BOOLFROMFILE("-1"));
    EXPECT_THROW(BOOLFROMFILE("T"), TFileValueError);
}

TEST_P(NumTextSep, RoundedTexts)
{
    // FLOAT2STR ignores the separator: always ".".
    EXPECT_EQ(FLOAT2STR(2.125, 2), "2.13");
    // 2.125 is exact in binary and therefore a true tie; it rounds away from zero on both sides,
    // to 2.13 and -2.13. Trailing zeros are dropped, and a result that rounds to zero loses its
    // minus sign.
    EXPECT_EQ(FLOAT2STR(-2.125, 2), "-2.13");
    EXPECT_EQ(FLOAT2STR(3, 2), "3");
    EXPECT_EQ(FLOAT2STR(-0.004, 2), "0");
    EXPECT_EQ(FLOAT2STR(1.005, 2), "1");  // 1.005 is 1.00499999999999989... in binary
    EXPECT_EQ(FLOAT2STR(1234567.5, 0), "1234568");
    EXPECT_EQ(FLOATTOPRNSTR(1.25, 1, sep()), loc("1.3"));
    EXPECT_EQ(FLOATTOPRNSTR(-1.25, 1, sep()), loc("-1.3"));
    EXPECT_EQ(FLOATTOPRNSTR(-0.01, 1, sep()), "0");
}

// Whole numbers print as integers up to 15 digits, then in exponent form,
// like every other number.
TEST_P(NumTextSep, NumberTexts)
{
    // 999999999999999 has 15 digits and prints in full; 1e15 would need 16 and switches to the
    // exponent form.
    const struct {
        double x;
        const char *text;
    } rows[] = {{40, "40"}, {-7, "-7"}, {1e14, "100000000000000"},
                {999999999999999, "999999999999999"}, {1e15, "1e+15"}, {-1e16, "-1e+16"},
                {2.1, "2.1"}, {-0.5, "-0.5"}, {123456.75, "123456.75"}};
    for (const auto &r : rows)
        EXPECT_EQ(NUMBERTEXT(r.x, sep()), loc(r.text)) << r.x;
}

TEST_P(NumTextSep, SignedFixedWidthTexts)
{
    struct Case {
        double v;
        int vor, nach;
        const char *expected;
    };
    // The sign is taken before rounding, so -0.04 with one decimal gives "- 0.0". A small vor
    // never cuts digits: 123.456 with vor 1 still gives "+123.5". With nach 0 the separator stays,
    // as in "+ 5.".
    const Case cases[] = {
        {1.234, 2, 2, "+ 1.23"},  {12.5, 2, 2, "+12.50"}, {5, 2, 2, "+ 5.00"},
        {-0.04, 1, 1, "- 0.0"},   {-0.054, 1, 2, "-0.05"}, {-0.05, 1, 2, "-0.05"},
        {0, 1, 1, "+ 0.0"},       {123.456, 1, 1, "+123.5"}, {-7.25, 3, 1, "-  7.3"},
        {5, 4, 0, "+ 5."},        {0.015, 3, 3, "+  0.015"}, {-0.0104, 3, 3, "-  0.010"},
        {2.0004, 3, 3, "+ 2.000"}, {-12.3456, 1, 3, "-12.346"}, {99999999.25, 1, 2, "+99999999.25"},
        {123456789.5, 1, 1, "+123456789.5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SRUNDEN(c.v, c.vor, c.nach, sep()), loc(c.expected)) << c.v;
}

TEST(NumText, EntryChecks)
{
    // EGOK looks at the characters, not at the form of the number: "1-2" and "-" pass, while a
    // tab, a letter or a blank entry fails.
    EXPECT_TRUE(EGOK(" 12,5 "));
    EXPECT_TRUE(EGOK("1-2"));
    EXPECT_TRUE(EGOK("-"));
    EXPECT_FALSE(EGOK("1\t2"));
    EXPECT_FALSE(EGOK("12a"));
    EXPECT_FALSE(EGOK("   "));
    EXPECT_FALSE(EGOK(""));

    // ONLYNUMERIC refuses blanks and wants at least one digit, yet it does not count separators,
    // so "1.2.3" passes. Passing it does not mean the text converts to a number.
    EXPECT_FALSE(ONLYNUMERIC(" 1"));
    EXPECT_FALSE(ONLYNUMERIC("-"));
    EXPECT_FALSE(ONLYNUMERIC("."));
    EXPECT_FALSE(ONLYNUMERIC(","));
    EXPECT_FALSE(ONLYNUMERIC(""));
    EXPECT_TRUE(ONLYNUMERIC("1.2.3"));
    EXPECT_TRUE(ONLYNUMERIC("-3,5"));
}

TEST(NumText, UserNumbersNeverThrow)
{
    // Single precision after adding half a millionth (no typed input is
    // read this way: it reads the freezing limit out of the winter case's code).
    EXPECT_EQ(FLOATTOFILE(STR2FLOAT("1,5")), "1.5000004768371582");
    EXPECT_EQ(STR2FLOAT("1,5"), STR2FLOAT("1.5"));
    EXPECT_EQ(FLOATTOFILE(STR2FLOAT("15")), "15.000000953674316");
    EXPECT_EQ(FLOATTOFILE(STR2FLOAT("-10")), "-9.999999046325684");
    // The added half millionth lifts -10 to just above -10, and cutting off the decimals then
    // gives -9. Whole negative numbers thus come out one too high when truncated.
    EXPECT_EQ(TRUNCINT32(STR2FLOAT("-10")), -9);
    // Even " 1" and "1e5" give 0 here, although FLOATFROMFILE accepts such forms.
    for (const char *zero : {"1-2", "abc", "1.2.3", "", "-", " 1", "1e5"})
        EXPECT_EQ(STR2FLOAT(zero), 0.0f) << zero;

    EXPECT_EQ(EFF2FLOAT("72.5 %"), 72.5);
    EXPECT_EQ(EFF2FLOAT("72,5 %"), 72.5);
    EXPECT_EQ(EFF2FLOAT(""), 0.0);
    EXPECT_EQ(EFF2FLOAT("n.a. %"), 0.0);
}

TEST(NumText, HostCoilNamesMadeReadable)
{
    struct Case {
        const char *in, *out;
    };
    // The first "?" that follows some text becomes ", " and swallows the next code point; a "?" at
    // the start or a later one becomes "-". The ", @ZL" or ", @AL" ending is removed. So "A?x?y"
    // turns into "A, -y". The literal is split after \xA4 because the F of "Floor" would otherwise
    // be read as another hex digit.
    const Case caller[] = {
        {"T? m, @ZL", "T, m"},
        {"?a", "-a"},
        {"T?", "T, "},
        {"AHU 1?\xC3\xA4" "Floor 2, @AL", "AHU 1, Floor 2"},  // one code point dropped
        {"A?x?y", "A, -y"},
        {"plain", "plain"},
    };
    for (const Case &c : caller)
        EXPECT_EQ(SETREADABLEFORHUMAN(c.in, true), c.out) << c.in;
    EXPECT_EQ(SETREADABLEFORHUMAN("T? m, @ZL", false), "T? m, @ZL");
}

TEST(NumText, CheckedTruncation)
{
    EXPECT_EQ(TRUNCINT32(-2.9), -2);
    // The range is judged after the decimals are cut: 2147483647.9 still fits, 2147483648.0 does
    // not.
    EXPECT_EQ(TRUNCINT32(2147483647.9), 2147483647);
    EXPECT_THROW(TRUNCINT32(std::nan("")), std::range_error);
    EXPECT_THROW(TRUNCINT32(2147483648.0), std::range_error);
    EXPECT_THROW(TRUNCINT32(-1e300), std::range_error);
}

TEST(NumText, TrimIgnoresBytesAboveAscii)
{
    EXPECT_EQ(TRIMTEXT(" \t x \r\n"), "x");
    // C2 A0 is the UTF-8 no-break space. It stays, since trimming single bytes above ASCII could
    // tear a multi-byte character apart.
    EXPECT_EQ(TRIMTEXT("\xC2\xA0x"), "\xC2\xA0x");
}

}  // namespace
}  // namespace tw
