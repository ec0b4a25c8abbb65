/*
 * Pins down the exact text that a project model is turned into: field order, header lines, coil
 * lines, the optional supply-only sections and the closing save time. Most tests start from a
 * model prepared by SetStartWindow, change a few members, build the text and check single lines or
 * items of it. Further tests cover what is refused and what is replaced: a separator or line break
 * inside a text makes the save fail as a whole, while a number that is not finite is written as 0.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "project/kvsfields.h"
#include "project/kvsfile.h"
#include "tests/project/kvs_support.h"

namespace tw {
namespace {

using namespace kvstest;

constexpr double SAVETIME = 46373.09375;

// Each item is followed by a bar, the last one too, so the count equals the number of items. A
// full coil line has its label and 176 fields, which makes 177; a supply-only line has its label
// and 172 fields, which makes 173.
int Bars(const std::string &line) { return static_cast<int>(std::count(line.begin(), line.end(), '|')); }

TEST(KvsFields, FileOrderLandmarks)
{
    const auto &f = KvsCoilFields();
    // This has to be an assertion that stops the test, as the landmarks below index up to element
    // 175.
    ASSERT_EQ(f.size(), 176u);
    const std::pair<int, std::string> landmarks[] = {
        {1, "CALCMODE"},     {14, "NUMSPLITROW"},   {25, "AIRVOLUME20"},  {31, "AIRTON"},
        {32, "AIRFON"},      {45, "QMEDIUM"},       {51, "FAKTFLACHRES"}, {60, "REALVALUES"},
        {61, "TAUSCHER1"},   {73, "CONNIN1"},       {74, "CONNOUT1"},     {75, "CONNNUM1"},
        {82, "AIRTON1"},     {83, "AIRFON1"},       {84, "AIRTON2"},      {142, "COILNAME"},
        {150, "HRAHMENUNTEN"}, {151, "HRAHMENOBEN"}, {165, "STRGTTEMP"},  {166, "MSTARR"},
        {172, "FLACHE3"},    {173, "MINQMEDIUM"},   {174, "DRYCOOLPOS"},  {175, "DRYCOOLTEMP"},
        {176, "DRYCOOLHUMID"},
    };
    // Field numbers start at 1 and the vector at 0. In a split coil line the label takes item 0,
    // so there the field number is the item index: field 45, QMEDIUM, is items[45].
    for (const auto &[k, name] : landmarks)
        EXPECT_EQ(f[static_cast<std::size_t>(k - 1)].Name, name) << "field " << k;
    for (const auto &field : f)
        for (const char *absent : {"EFGMEDON", "EFGMEDOFF", "TOBFLAECH"})
            EXPECT_NE(std::string(field.Name), absent);
}

TEST(KvsWrite, StartValuesWithoutCoils)
{
    TModel m;
    SetStartWindow(m);
    const std::string text = BuildProjectText(m, SAVETIME);
    EXPECT_EQ(text, "||0|0|0|\r\n"
                    "0|30|0|0|0|0|20|40|20|40|3||0|0|\r\n"
                    " 4.6373093750000000E+004\r\n");
}

TEST(KvsWrite, SaveTimeLine)
{
    // A blank holds the place of the sign for values that are not negative, and the exponent has
    // three digits. One digit before the point and 16 after it make 17, enough to recover any
    // double.
    EXPECT_EQ(FormatSaveTime(46373.09375), " 4.6373093750000000E+004");
    EXPECT_EQ(FormatSaveTime(-0.5), "-5.0000000000000000E-001");
    EXPECT_EQ(FormatSaveTime(0.0), " 0.0000000000000000E+000");
    const double now = NowAsDateTime();
    EXPECT_GT(now, 45000.0);  // after 2023
    EXPECT_LT(now, 80000.0);
}

TEST(KvsWrite, HeaderTextsLabelsAndRatingTemperatures)
{
    struct Case {
        std::string sep, label, expected;
    };
    // An empty or blank label counts as 0. A point is accepted under a comma locale, but not the
    // reverse: a comma under a point locale makes the save fail.
    const Case cases[] = {
        {".", "", "0"},          {".", "0 %", "0"},        {",", "68,4 %", "68.4"},
        {".", "68.4 %", "68.4"}, {",", "68.4 %", "68.4"},  {".", "  ", "0"},
        {".", "100 %", "100"},
    };
    for (const Case &c : cases) {
        TModel m;
        SetStartWindow(m);
        m.DEZITRENN = c.sep;
        m.FStartUp.WWinter = c.label;
        const auto lines = CrLfLines(BuildProjectText(m, SAVETIME));
        // The value starts at index 5, after "0|30|". Searching from 6 finds the bar behind it,
        // and an empty value would make the compared piece too long and fail.
        EXPECT_EQ(lines[1].substr(0, lines[1].find('|', 6)), "0|30|" + c.expected)
            << "label \"" << c.label << "\" sep " << c.sep;
    }

    TModel m;
    SetStartWindow(m);
    m.DEZITRENN = ",";
    m.FStartUp.Edit7 = " \t Büro\x01 ";
    m.FStartUp.Edit8 = "  Halle 3 ";
    // Edit texts are only trimmed, so the comma stays in the file, unlike in the percent labels,
    // which are written with a point.
    m.FStartUp.Edit1 = " 20,5 ";
    m.FStartUp.LbHClass = " H1 ";
    m.RWT525EN = 17.25;
    // Negative values with more decimals move towards zero: -2.36 gives -2.3 and not -2.4, as if a
    // half were added to -23.6 and the result -23.1 cut to -23.
    m.RWT525ERP = -2.36;
    const auto lines = CrLfLines(BuildProjectText(m, SAVETIME));
    EXPECT_EQ(lines[0], "Büro|Halle 3|0|0|0|");
    EXPECT_EQ(lines[1], "0|30|0|0|0|0|20,5|40|20|40|3|H1|17.3|-2.3|");

    // Values that already have one decimal stay as they are, so saving again
    // does not raise a negative temperature by 0.1 each time.
    const std::pair<double, std::string> rounding[] = {
        {-2.3, "-2.3"}, {-3.46, "-3.4"}, {-0.04, "0"}, {0.05, "0.1"}, {21.0, "21"}, {-15.2, "-15.2"},
    };
    for (const auto &[value, text] : rounding) {
        m.RWT525EN = value;
        EXPECT_EQ(Items(CrLfLines(BuildProjectText(m, SAVETIME))[1])[12], text) << value;
    }
}

TEST(KvsWrite, CoilLinesInCoilOrderWithNumbersThatReadBack)
{
    TModel m;
    SetStartWindow(m);
    // Ten coils bring in a two-digit number, so an order sorted by text, with 10 before 2, would
    // be noticed.
    m.NUMCOILSZL = 10;
    m.NUMCOILSAL = 1;
    m.FAKTORFLACHRES = 1.15;
    m.ZLEGARR[10].FAKTFLACHRES = 1.0 / 1.1;
    m.ZLEGARR[10].COILNAME = "ZL 10";
    m.ZLEGARR[10].QMEDIUM = 0.1 + 0.2;
    m.ZLEGARR[10].AIRVOLUME20 = 12.3;
    const auto lines = CrLfLines(BuildProjectText(m, SAVETIME));
    // Two header lines, six lines for each of the 11 coils and the save time, 69 in all.
    ASSERT_EQ(lines.size(), 2u + 6 * 11 + 1);
    const char *supply[] = {"CSW", "CSWep", "CSS", "CSSep", "EFGCSW", "SDRY"};
    for (int n = 1; n <= 10; ++n)
        for (int t = 0; t < 6; ++t) {
            // For n = 10 and t = 0 this is 2 + 54 = 56, the line examined in detail below. The
            // exhaust coil follows the ten supply coils at 62 to 67.
            const std::string &line = lines[static_cast<std::size_t>(2 + (n - 1) * 6 + t)];
            EXPECT_EQ(line.rfind(std::string(supply[t]) + "[" + std::to_string(n) + "]|", 0), 0u) << line;
            EXPECT_EQ(Bars(line), 177);
        }
    EXPECT_EQ(lines[62].rfind("CEW[1]|", 0), 0u);
    EXPECT_EQ(lines[67].rfind("SDRYCE[1]|", 0), 0u);

    const auto items = Items(lines[56]);  // CSW[10]
    ASSERT_EQ(items.size(), 177u);
    EXPECT_EQ(items[0], "CSW[10]");
    // The fewest digits that read back to the same number: 17 where 15
    // would give another one, the typed text where that is enough.
    EXPECT_EQ(items[45], "0.30000000000000004");  // QMEDIUM
    EXPECT_EQ(items[25], "12.3");                 // AIRVOLUME20
    // The record's own area reserve, not divided by the factor the last
    // calculated coil left behind.
    EXPECT_EQ(items[51], "0.9090909090909091");  // FAKTFLACHRES
    EXPECT_EQ(items[142], "ZL 10");             // COILNAME
}

TEST(KvsWrite, SupplyOnlySectionsHoldDesignatedCoilsOnly)
{
    TModel m;
    SetStartWindow(m);
    m.NUMCOILSZL = 4;
    m.SEPZLEGARRZLONLY[1].TAUSCHER1 = "A";
    m.SEPZLEGARRZLONLY[3].TAUSCHER1 = "B";
    m.SEPZLEGARRZLONLY[4].TAUSCHER1 = "C";
    m.SEPZLEGARRZLONLY[5].TAUSCHER1 = "beyond the count";
    m.EPZLEGARRZLONLY[2].TAUSCHER1 = "D";
    const auto lines = CrLfLines(BuildProjectText(m, SAVETIME));
    // Skips the two header lines and 4 * 6 coil lines and drops the save time, which leaves just
    // the sections.
    const std::vector<std::string> tail(lines.begin() + 2 + 24, lines.end() - 1);
    ASSERT_EQ(tail.size(), 8u);
    EXPECT_EQ(tail[0], "[SZLONLY]");
    EXPECT_EQ(tail[1].rfind("SZlwoAL[1]|", 0), 0u);
    // A coil without TAUSCHER1 is left out but the others keep their numbers, so 3 follows 1
    // directly.
    EXPECT_EQ(tail[2].rfind("SZlwoAL[3]|", 0), 0u);
    EXPECT_EQ(tail[3].rfind("SZlwoAL[4]|", 0), 0u);
    EXPECT_EQ(tail[4], "[/SZLONLY]");
    EXPECT_EQ(tail[5], "[WZLONLY]");
    EXPECT_EQ(tail[6].rfind("WZlwoAL[2]|", 0), 0u);
    EXPECT_EQ(tail[7], "[/WZLONLY]");
    for (int i : {1, 2, 3, 6})
        EXPECT_EQ(Bars(tail[static_cast<std::size_t>(i)]), 173);

    // With no designated coil left, the section marks disappear as well.
    m.SEPZLEGARRZLONLY = TCoilList{};
    m.EPZLEGARRZLONLY = TCoilList{};
    EXPECT_EQ(CrLfLines(BuildProjectText(m, SAVETIME)).size(), 2u + 24 + 1);
}

TEST(KvsWrite, UnstorableProjectsAreRefusedBeforeAnyOutput)
{
    struct Case {
        const char *what;
        void (*spoil)(TModel &);
    };
    // Bars divide items and line breaks divide lines, so neither can be stored inside a text. Each
    // case spoils one thing in an otherwise valid model.
    const Case cases[] = {
        {"supply count 33", [](TModel &m) { m.NUMCOILSZL = 33; }},
        {"exhaust count -1", [](TModel &m) { m.NUMCOILSAL = -1; }},
        {"| in the project name", [](TModel &m) { m.FStartUp.Edit7 = "a|b"; }},
        {"line break in the description", [](TModel &m) { m.FStartUp.Edit8 = "a\nb"; }},
        {"| in a coil name", [](TModel &m) { m.ALEGARR[1].COILNAME = "x|y"; }},
        {"CR in a supply-only designation", [](TModel &m) { m.EPZLEGARRZLONLY[1].TAUSCHER1 = "P\r1"; }},
        {"label that is no number", [](TModel &m) { m.FStartUp.WErP = "abc %"; }},
        {"label with a comma under a point locale", [](TModel &m) { m.FStartUp.WSommer = "61,5 %"; }},
    };
    for (const Case &c : cases) {
        TModel m;
        SetStartWindow(m);
        // One coil on each side, so that the records spoiled at index 1 are among those to be
        // written. The two count cases overwrite this afterwards.
        m.NUMCOILSZL = m.NUMCOILSAL = 1;
        c.spoil(m);
        EXPECT_THROW(BuildProjectText(m, SAVETIME), TKvsSaveError) << c.what;

        TScratchDir dir;
        const std::string path = dir.Path("p.KVS");
        WriteFile(path, "old");
        TRecordingHost host;
        m.Host = &host;
        m.ISANDERS = true;
        std::string error;
        EXPECT_FALSE(FILESAVE(m, path, {}, &error)) << c.what;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(ReadFile(path), "old") << c.what;
        // The old file is the only entry, so a refused save leaves no temporary file behind
        // either.
        EXPECT_EQ(dir.Entries().size(), 1u) << c.what;
        EXPECT_TRUE(m.ISANDERS);
        // The host gets one general message, while the error string passed to FILESAVE is filled
        // separately.
        EXPECT_EQ(host.Messages, std::vector<std::string>{"error while saving to file!"});
    }
}

TEST(KvsWrite, NonFiniteValuesNeverReachTheFile)
{
    TModel m;
    SetStartWindow(m);
    m.NUMCOILSZL = 1;
    m.FAKTORFLACHRES = 0.0;  // plays no part
    m.ZLEGARR[1].FAKTFLACHRES = 1.5;
    m.ZLEGARR[1].AIRTON = std::numeric_limits<double>::quiet_NaN();
    m.RWT525EN = std::numeric_limits<double>::infinity();
    const std::string text = BuildProjectText(m, SAVETIME);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    const auto lines = CrLfLines(text);
    const auto items = Items(lines[2]);
    EXPECT_EQ(items[31], "0");    // AIRTON
    EXPECT_EQ(items[51], "1.5");
    EXPECT_EQ(lines[1], "0|30|0|0|0|0|20|40|20|40|3||0|0|");
}

}  // namespace
}  // namespace tw
