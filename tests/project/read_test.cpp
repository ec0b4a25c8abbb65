#include <gtest/gtest.h>

#include <map>

#include "engine/media.h"
#include "engine/reset.h"
#include "project/kvsfile.h"
#include "text/lang.h"
#include "text/utf8.h"
#include "tests/project/kvs_support.h"

namespace tw {
namespace {

using namespace kvstest;

constexpr double SAVETIME = 46373.09375;

// A coil line of FIELDS fields (at least 60), all "0" but those of the
// minimal fixture and the OVERRIDES (field number -> text).
std::string CoilLine(const std::string &tag, int fields, const std::map<int, std::string> &overrides = {})
{
    std::map<int, std::string> v = {{1, "HRS"}, {2, "P3512"}, {3, "Cu"},  {5, "Al"},  {7, "VZ"},
                                    {8, ""},    {10, ""},     {51, "1"},  {52, "1"},  {55, "1"},
                                    {56, "1"},  {60, "1"},    {61, ""},   {62, ""},   {63, ""},
                                    {139, ""},  {142, ""}};
    for (const auto &[k, text] : overrides)
        v[k] = text;
    std::string line = tag + "|";
    for (int k = 1; k <= fields; ++k)
        line += (v.count(k) ? v[k] : "0") + "|";
    return line;
}

const std::string H1 = "Demo|Hall 3|1|1|250|";
const std::string H2 = "0|30|68.4|0|0|0|20|40|20|40|3|H2|17.3|0|";
const std::string TIME = " 4.6373093750000000E+004";

using TLines = std::vector<std::string>;

std::string Join(const TLines &lines, const std::string &eol = "\r\n")
{
    std::string text;
    for (const auto &l : lines)
        text += l + eol;
    return text;
}

// The six case lines of coil N of one side, in the writer's order, FIELDS
// fields each; the line at position AT (0 the master line) replaced by LINE.
TLines Coil(bool supply, int n, int fields = 176, int at = -1, const std::string &line = "")
{
    static const char *const SUPPLY[] = {"CSW", "CSWep", "CSS", "CSSep", "EFGCSW", "SDRY"};
    static const char *const EXHAUST[] = {"CEW", "CEWep", "CES", "CESep", "EFGCEW", "SDRYCE"};
    TLines lines;
    for (int k = 0; k < 6; ++k)
        lines.push_back(k == at ? line
                                : CoilLine(std::string(supply ? SUPPLY[k] : EXHAUST[k]) + "[" + std::to_string(n) + "]",
                                           fields));
    return lines;
}

TLines Lines(std::initializer_list<TLines> parts)
{
    TLines all;
    for (const TLines &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A whole file of one supply and one exhaust coil: H1, H2, the supply
// coil's lines from line 3, the exhaust coil's from line 9, the save time.
TLines OneByOne(const TLines &supply = Coil(true, 1), const TLines &exhaust = Coil(false, 1))
{
    return Lines({{H1, H2}, supply, exhaust, {TIME}});
}

// A model holding another project, to see that a failed read changes nothing.
struct TOtherProject {
    TModel m;
    TRecordingHost host;
    std::string before;
    TOtherProject()
    {
        FillProject(m, 3, 2, false);
        m.Host = &host;
        m.PROJEKTNAME = "/old/project.KVS";
        m.ISANDERS = true;
        before = BuildProjectText(m, SAVETIME);
    }
    bool Unchanged() const
    {
        return BuildProjectText(m, SAVETIME) == before && m.PROJEKTNAME == "/old/project.KVS" && m.ISANDERS &&
               !m.FREAD;
    }
};

TEST(KvsRead, MinimalFixture)
{
    TOtherProject p;
    const std::string path = FixturePath("minimal.KVS");
    ASSERT_TRUE(FILEREAD(p.m, path));
    const TModel &m = p.m;
    EXPECT_EQ(m.PROJEKTNAME, path);
    EXPECT_FALSE(m.ISANDERS);
    EXPECT_FALSE(m.FREAD);
    EXPECT_TRUE(p.host.Messages.empty());
    EXPECT_EQ(m.FStartUp.Edit7, "Demo");
    EXPECT_EQ(m.FStartUp.Edit8, "Hall 3");
    EXPECT_EQ(m.FStartUp.Edit6, "250");
    EXPECT_EQ(m.NUMCOILSZL, 1);
    EXPECT_EQ(m.NUMCOILSAL, 1);
    EXPECT_EQ(m.FStartUp.ComboBox1, 0);
    EXPECT_EQ(m.FStartUp.Edit5, "30");
    EXPECT_EQ(m.FStartUp.WWinter, "68.4 %");
    EXPECT_EQ(m.FStartUp.WSommer, "");
    EXPECT_EQ(m.FStartUp.SlRechTol, 3);
    EXPECT_EQ(m.FStartUp.LbHClass, "H2");
    EXPECT_EQ(m.RWT525EN, 17.3);
    EXPECT_EQ(m.RWT525ERP, 0.0);
    EXPECT_EQ(m.HCLASS_2012, "");

    const TEingabeDaten &zl = m.ZLEGARR[1];
    EXPECT_EQ(zl.CALCMODE, "HRS");
    EXPECT_EQ(zl.COILGEOMETRY, "P3512");
    EXPECT_EQ(zl.FRAMEMAT, "VZ");
    EXPECT_EQ(zl.FINSPACE, 2.0);
    EXPECT_EQ(zl.NUMTUBES, 20);
    EXPECT_EQ(zl.NUMROWS, 4.0);
    EXPECT_EQ(zl.ROWNUM1, 4);
    EXPECT_TRUE(zl.NUMCIRCAUTO);
    EXPECT_EQ(zl.FLENGTH, 1200.0);
    EXPECT_EQ(zl.AIRVOLUME20, 10000.0);
    EXPECT_EQ(zl.AIRTON, -10.0);
    EXPECT_EQ(zl.SAIRFON, 40.0);
    EXPECT_TRUE(zl.MEDIAUTO);
    EXPECT_EQ(zl.FAKTFLACHRES, 1.0);
    EXPECT_EQ(zl.REALVALUES, 1);
    EXPECT_EQ(zl.TAUSCHER1, "");
    EXPECT_EQ(zl.TOBFLAECH, 9999.0);
    EXPECT_EQ(m.ALEGARR[1].AIRTON, 22.0);
    EXPECT_EQ(m.ALEGARR[1].SAIRTON, 26.0);

    // Every other entry of every list is a reset record.
    const TEingabeDaten reset = RESETTEMPLATE(m);
    EXPECT_EQ(m.EPZLEGARR[1], reset);
    EXPECT_EQ(m.ZLEGARR[2], reset);
    EXPECT_EQ(m.SDRYALEGARR[2], reset);
    EXPECT_EQ(m.SEPZLEGARRZLONLY[1], reset);
    EXPECT_EQ(m.EPZLEGARRZLONLY[3], reset);
}

// What an older file lacks reads as a new project's, whatever project was
// open before: no altitude, class or rating-point temperatures borrowed.
TEST(KvsRead, OlderFileReadsWhatItLacksAsANewProject)
{
    TOtherProject p;
    p.m.FStartUp.Edit6 = "1200";
    p.m.FStartUp.LbHClass = "H1";
    p.m.RWT525EN = 5.0;
    p.m.RWT525ERP = 6.0;
    ASSERT_TRUE(FILEREAD(p.m, FixturePath("older-lf.KVS")));
    const TModel &m = p.m;
    EXPECT_EQ(m.FStartUp.Edit7, "Old project");
    EXPECT_EQ(m.FStartUp.Edit6, "0");
    EXPECT_EQ(m.FStartUp.ComboBox1, 2);
    EXPECT_EQ(m.FStartUp.WWinter, "55 %");
    EXPECT_EQ(m.FStartUp.LbHClass, "");
    EXPECT_EQ(m.RWT525EN, 0.0);
    EXPECT_EQ(m.RWT525ERP, 0.0);
    // 172 fields: minimum flow from the flow, no drying section.
    EXPECT_EQ(m.ZLEGARR[1].QMEDIUM, 1.2);
    EXPECT_EQ(m.ZLEGARR[1].MINQMEDIUM, 1.2);
    EXPECT_EQ(m.ZLEGARR[1].DRYCOOLPOS, 0);
    EXPECT_EQ(m.SDRYZLEGARR[1].COILNAME, "Coil SDRY");
    EXPECT_EQ(m.ZLEGARR[1].TAUSCHER1, "P3512-2R");
    // 173 fields: field 173 kept, no drying section.
    EXPECT_EQ(m.ALEGARR[1].MINQMEDIUM, 0.8);
    EXPECT_EQ(m.ALEGARR[1].DRYCOOLTEMP, 0.0);
    EXPECT_EQ(m.EFGALEGARR[1].COILNAME, "Coil EFGCEW");
}

// Header lines that end early read what they lack as a new project's: the
// altitude "0", no rating-point outlet temperatures; a field that is there,
// even blank, is read.
TEST(KvsRead, ShortHeaderLinesBorrowNothing)
{
    const std::string H2BASE = "0|30|0|0|0|0|20|40|20|40|3|";
    const struct {
        std::string sep, h1, h2, edit6;
        double en, erp;
    } cases[] = {
        {".", "P|D|0|0|", H2BASE, "0", 0.0, 0.0},
        {",", "P|D|0|0|", H2BASE, "0", 0.0, 0.0},
        {".", "P|D|0|0|120|", H2BASE + "H2|", "120", 0.0, 0.0},
        {".", "P|D|0|0||", H2BASE + "H2|17.3|", "", 17.3, 0.0},
        {".", "P|D|0|0|7|", H2BASE + "H2||-2.5|", "7", 0.0, -2.5},
    };
    for (const auto &c : cases) {
        TModel m;
        m.DEZITRENN = c.sep;
        m.FStartUp.Edit6 = "1200";
        m.RWT525EN = 5.0;
        m.RWT525ERP = 6.0;
        ASSERT_FALSE(ReadProjectText(m, Join({c.h1, c.h2, TIME}))) << c.h1 << " / " << c.h2;
        EXPECT_EQ(m.FStartUp.Edit6, c.edit6) << c.h1;
        EXPECT_EQ(m.RWT525EN, c.en) << c.h2;
        EXPECT_EQ(m.RWT525ERP, c.erp) << c.h2;
    }
}

TEST(KvsRead, ByteOrderMarkStaysInTheNameAndLoneCrEndsLines)
{
    TModel m;
    ASSERT_TRUE(FILEREAD(m, FixturePath("bom-cr.KVS")));
    EXPECT_EQ(m.FStartUp.Edit7, "\xEF\xBB\xBF" "BOM");
    EXPECT_EQ(m.FStartUp.ComboBox1, 2);
}

TEST(KvsRead, EveryLineEndReadsAlike)
{
    TModel src;
    FillProject(src, 2, 2, false);
    const std::string crlf = BuildProjectText(src, SAVETIME);
    std::string lf, cr, mixed;
    int n = 0;
    for (const auto &line : CrLfLines(crlf)) {
        lf += line + "\n";
        cr += line + "\r";
        mixed += line + (n % 3 == 0 ? "\r\n" : n % 3 == 1 ? "\n" : "\r");
        ++n;
    }
    for (const std::string *text : {&crlf, static_cast<const std::string *>(&lf), static_cast<const std::string *>(&cr),
                                    static_cast<const std::string *>(&mixed)}) {
        TModel m;
        ASSERT_FALSE(ReadProjectText(m, *text));
        EXPECT_EQ(BuildProjectText(m, SAVETIME), crlf);
    }
}

TEST(KvsRead, MalformedFilesAreRefusedNamingTheLine)
{
    struct Case {
        const char *what;
        TLines lines;
        int line;
    };
    auto supply = [](const std::map<int, std::string> &fields, int n = 176) {
        return Coil(true, 1, 176, 0, CoilLine("CSW[1]", n, fields));
    };
    auto exhaust = [](const std::map<int, std::string> &fields) {
        return Coil(false, 1, 176, 0, CoilLine("CEW[1]", 176, fields));
    };
    const Case cases[] = {
        {"empty file", {}, 1},
        {"truncated header 1", {"Demo|Hall 3|1", H2, CoilLine("CSW[1]", 176), TIME}, 1},
        {"supply count 33", {"Demo|Hall 3|33|1|250|", H2, TIME}, 1},
        {"exhaust count -1", {"Demo|Hall 3|1|-1|250|", H2, TIME}, 1},
        {"empty count", {"Demo|Hall 3||1|250|", H2, TIME}, 1},
        {"| in the project name", {"De|mo|Hall 3|1|1|250|", H2, TIME}, 1},
        {"header 2 missing", {H1}, 2},
        // The first list position behind the media the program offers.
        {"medium beyond the list", {H1, std::to_string(kMedia.size()) + "|30|0|0|0|0|20|40|20|40|3|", TIME}, 2},
        {"medium -1", {H1, "-1|30|0|0|0|0|20|40|20|40|3|", TIME}, 2},
        {"slider 7", {H1, "0|30|0|0|0|0|20|40|20|40|7|", TIME}, 2},
        {"slider 0", {H1, "0|30|0|0|0|0|20|40|20|40|0|", TIME}, 2},
        {"slider empty", {H1, "0|30|0|0|0|0|20|40|20|40||", TIME}, 2},
        {"bad rating temperature", {H1, "0|30|0|0|0|0|20|40|20|40|3||1,5|0|", TIME}, 2},
        {"x in a number", OneByOne(supply({{31, "-1x0"}})), 3},
        {"two points", OneByOne(Coil(true, 1), exhaust({{20, "1.2.3"}})), 9},
        {"bad boolean", OneByOne(supply({{19, "yes"}})), 3},
        {"bad integer", OneByOne(supply({{11, "20 "}})), 3},
        {"coil number 0", OneByOne(Coil(true, 1, 176, 0, CoilLine("CSW[0]", 176))), 3},
        {"coil number 33", OneByOne(Coil(true, 1), Coil(false, 1, 176, 1, CoilLine("CEW[33]", 176))), 10},
        {"no coil number", OneByOne(Coil(true, 1, 176, 0, CoilLine("CSW", 176))), 3},
        {"empty coil number", OneByOne(Coil(true, 1, 176, 0, CoilLine("CSW[]", 176))), 3},
        {"coil number not a number", OneByOne(Coil(true, 1, 176, 0, CoilLine("CSW[a]", 176))), 3},
        {"| in a coil text", OneByOne(supply({{1, "H|RS"}})), 3},
        {"empty line in the middle", Lines({{H1, H2}, Coil(true, 1), {""}, Coil(false, 1), {TIME}}), 9},
        {"stray line in the middle", Lines({{H1, H2}, Coil(true, 1), {"garbage"}, Coil(false, 1), {TIME}}), 9},
        {"row sections 4", OneByOne(supply({{14, "4"}})), 3},
        {"header size 13", OneByOne(supply({{22, "13"}})), 3},
        {"outlet header size -1", OneByOne(supply({{77, "-1"}})), 3},
        {"fin spacing index 5", OneByOne(supply({{68, "5"}})), 3},
        {"fin spacing index -2", OneByOne(supply({{147, "-2"}})), 3},
        {"drying position 3", OneByOne(supply({{174, "3"}})), 3},
        {"drying position -1", OneByOne(supply({{174, "-1"}})), 3},
        {"drying position 1e20", OneByOne(supply({{174, "1e20"}})), 3},
        {"unknown tag with a bad field",
         Lines({{H1, H2}, Coil(true, 1), {CoilLine("XYZ[1]", 176, {{4, "x"}})}, Coil(false, 1), {TIME}}), 9},
        // No number is read as another: "nan" and "inf" are no numbers of a project.
        {"nan", OneByOne(supply({{31, "nan"}})), 3},
        {"NaN", OneByOne(supply({{45, "NaN"}})), 3},
        {"inf", OneByOne(supply({{106, "inf"}})), 3},
        {"-inf", OneByOne(Coil(true, 1), exhaust({{20, "-inf"}})), 9},
        {"infinity", OneByOne(supply({{175, "infinity"}})), 3},
        {"drying position nan", OneByOne(supply({{174, "nan"}})), 3},
        {"rating temperature inf", {H1, "0|30|0|0|0|0|20|40|20|40|3||inf|0|", TIME}, 2},
        {"efficiency nan", {H1, "0|30|nan|0|0|0|20|40|20|40|3|", TIME}, 2},
        {"efficiency that is no number", {H1, "0|30|0|0|0|abc|20|40|20|40|3|", TIME}, 2},
    };
    for (const Case &c : cases) {
        TOtherProject p;
        const auto error = ReadProjectText(p.m, Join(c.lines));
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->Line, c.line) << c.what << ": " << error->Reason;
        EXPECT_FALSE(error->Reason.empty());
        EXPECT_TRUE(p.Unchanged()) << c.what;
    }
}

// A file cut short is refused, not read as far as it goes: a line that ends
// before its fields or before those of the lines before it, a counted coil
// whose lines are missing, a section left open and a file of 176-field lines
// without its save time name the line at fault; the project in memory stays
// as it was.
TEST(KvsRead, FilesCutShortAreRefusedNamingTheFirstMissingLine)
{
    struct Case {
        const char *what;
        TLines lines;
        int line;
        TKvsFault fault;
        const char *missing;
    };
    const std::string CSW = CoilLine("CSW[1]", 176);
    TLines withoutCes = Coil(false, 1);
    withoutCes.erase(withoutCes.begin() + 2);
    const auto cut = TKvsFault::CutShort;
    const Case cases[] = {
        {"cut after the header lines", {H1, H2}, 3, TKvsFault::Missing, "CSW[1]"},
        {"cut after the header lines, save time kept", {H1, H2, TIME}, 3, TKvsFault::Missing, "CSW[1]"},
        {"cut inside a field", Lines({{H1, H2}, Coil(true, 1, 176, 3, CSW.substr(0, 300))}), 6, cut, ""},
        {"cut after a field's bar", Lines({{H1, H2}, Coil(true, 1, 176, 5, CSW.substr(0, CSW.rfind('|', 200) + 1))}),
         8, cut, ""},
        {"line of 174 fields", OneByOne(Coil(true, 1, 176, 2, CoilLine("CSS[1]", 174))), 5, cut, ""},
        {"line of 171 fields", OneByOne(Coil(true, 1, 176, 4, CoilLine("EFGCSW[1]", 171))), 7, cut, ""},
        {"cut between two lines", Lines({{H1, H2}, Coil(true, 1), {CoilLine("CEW[1]", 176)}}), 10, TKvsFault::Missing,
         "CEWep[1]"},
        {"a case line missing", OneByOne(Coil(true, 1), withoutCes), 14, TKvsFault::Missing, "CES[1]"},
        {"a coil's lines missing", Lines({{"Demo|Hall 3|2|1|250|", H2}, Coil(true, 1), Coil(false, 1), {TIME}}), 15,
         TKvsFault::Missing, "CSW[2]"},
        {"cut inside a supply-only section",
         Lines({{H1, H2}, Coil(true, 1), Coil(false, 1), {"[SZLONLY]", CoilLine("SZlwoAL[1]", 172)}}), 17, cut, ""},
        // The last line cut right after field 172 or 173 would read as an
        // older line: the lines before it show that it is not one.
        {"last line cut after field 172",
         Lines({{H1, H2}, Coil(true, 1), Coil(false, 1, 176, 5, CoilLine("SDRYCE[1]", 172))}), 14, cut, ""},
        {"last line cut after field 173",
         Lines({{H1, H2}, Coil(true, 1), Coil(false, 1, 176, 5, CoilLine("SDRYCE[1]", 173))}), 14, cut, ""},
        {"a shorter line among whole ones", OneByOne(Coil(true, 1), Coil(false, 1, 176, 2, CoilLine("CES[1]", 173))),
         11, cut, ""},
        // A file of the current format ends with its save time.
        {"176-field lines without the save time", Lines({{H1, H2}, Coil(true, 1), Coil(false, 1)}), 15, cut, ""},
        {"save time cut", Lines({{H1, H2}, Coil(true, 1), Coil(false, 1), {TIME.substr(0, 10)}}), 15, cut, ""},
        {"empty lines in place of the save time", Lines({{H1, H2}, Coil(true, 1), Coil(false, 1), {"", " "}}), 15,
         cut, ""},
    };
    for (const Case &c : cases) {
        TOtherProject p;
        const auto error = ReadProjectText(p.m, Join(c.lines));
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->Line, c.line) << c.what << ": " << error->Reason;
        EXPECT_EQ(error->Fault, c.fault) << c.what << ": " << error->Reason;
        EXPECT_EQ(error->Missing, c.missing) << c.what;
        EXPECT_TRUE(p.Unchanged()) << c.what;
    }
    // The lines as long as earlier versions wrote them read; the older ones
    // also without a save time, as they may have ended.
    for (int fields : {172, 173, 176, 180}) {
        TModel m;
        EXPECT_FALSE(ReadProjectText(m, Join(OneByOne(Coil(true, 1, fields), Coil(false, 1, fields))))) << fields;
        if (fields < 176) {
            EXPECT_FALSE(ReadProjectText(m, Join(Lines({{H1, H2}, Coil(true, 1, fields), Coil(false, 1, fields)}))))
                << fields;
        }
    }
}

// The calculated REF_2X2_FEED cut at the line end before its winter
// supply-only section would open as a whole project without those results.
TEST(KvsRead, ACalculatedFileCutBeforeItsLastSectionIsRefused)
{
    FLang().applySet(3);
    TOtherProject p;
    const std::string path = FixturePath("cut-before-supply-only.KVS");
    TKvsReadError error;
    EXPECT_FALSE(FILEREAD(p.m, path, {}, &error));
    EXPECT_EQ(error.Fault, TKvsFault::CutShort);
    EXPECT_TRUE(p.Unchanged());
    ASSERT_EQ(p.host.Messages.size(), 1u);
    EXPECT_EQ(p.host.Messages[0], "error reading file content\n" + path +
                                      "\nLine 27: the last line, the time the file was saved, is missing: the file "
                                      "ends before it and is cut short");
}

// Texts that older Windows programs wrote in Windows-1252 are read as such,
// each text by itself, and saved as UTF-8 throughout; nothing is replaced.
TEST(KvsRead, EightBitTextsAreReadAsWindows1252AndSavedAsUtf8)
{
    TModel m;
    ASSERT_TRUE(FILEREAD(m, FixturePath("texts-8bit.KVS")));
    EXPECT_EQ(m.FStartUp.Edit7, "Müller Straße");
    EXPECT_EQ(m.FStartUp.Edit8, "Caffè 5 € Größe");
    EXPECT_EQ(m.ZLEGARR[1].COILNAME, "Lüftung ZL1 è€");
    const std::string saved = BuildProjectText(m, SAVETIME);
    EXPECT_TRUE(ISVALIDUTF8(saved));
    EXPECT_EQ(saved.find("\xEF\xBF\xBD"), std::string::npos);  // no replacement character
    TModel back;
    ASSERT_FALSE(ReadProjectText(back, saved));
    EXPECT_EQ(BuildProjectText(back, SAVETIME), saved);

    // A UTF-8 text stays as it is beside an 8-bit one; the bytes Windows-1252
    // leaves unassigned are kept as the control characters of their number.
    TModel mixed;
    const std::string name = "Gr\xF6\xDF" "e \x81";
    ASSERT_FALSE(ReadProjectText(mixed, Join(OneByOne(Coil(true, 1, 176, 0, CoilLine("CSW[1]", 176, {{142, name}}))))));
    EXPECT_EQ(mixed.ZLEGARR[1].COILNAME, "Größe \xC2\x81");
    ASSERT_FALSE(ReadProjectText(mixed, Join({"Wärme|K\xE4lte|0|0|0|", H2, TIME})));
    EXPECT_EQ(mixed.FStartUp.Edit7, "Wärme");
    EXPECT_EQ(mixed.FStartUp.Edit8, "Kälte");
}

// The message names the file, the line and, in the window's language, the
// coil, its operating case and the field in words with what it holds.
TEST(KvsRead, FailedFileReadShowsTheMessageAndChangesNothing)
{
    TScratchDir dir;
    const std::string bad = dir.Path("bad.KVS");
    WriteFile(bad, Join(OneByOne(Coil(true, 1), Coil(false, 1, 176, 1, CoilLine("CEWep[1]", 176, {{31, "abc"}})))));
    const TProjectFileTexts german{"Fehler beim Speichern der Daten!",
                                   "Fehler beim Laden von Daten aus Datei, die Datei ist beschädigt"};
    struct Case {
        int language;
        TProjectFileTexts texts;
        std::string file, message;
    };
    const std::string cut = dir.Path("cut.KVS");
    WriteFile(cut, Join({H1, H2}));
    const std::string nan = dir.Path("nan.KVS");
    WriteFile(nan, Join({H1, "0|30|0|0|0|0|20|40|20|40|3||NaN|0|", TIME}));
    const std::string count = dir.Path("count.KVS");
    WriteFile(count, Join({"Demo|Hall 3|33|1|250|", H2, TIME}));
    const Case cases[] = {
        {3, {}, bad,
         "error reading file content\n" + bad +
             "\nLine 10: winter inlet air temperature of exhaust coil 1 (winter data with additional heating "
             "power) is not a number: \"abc\""},
        {1, german, bad,
         german.FehlerLaden + "\n" + bad +
             "\nZeile 10: Winter-Eintrittstemperatur der Luft von Wärmetauscher Abluft 1 (Winterdaten mit "
             "Wärmeeinspeisung) ist keine Zahl: \"abc\""},
        {2, {}, bad,
         "error reading file content\n" + bad +
             "\nRiga 10: temperatura aria in ingresso in inverno della batteria di ripresa 1 (dati invernali con "
             "potenza supplementare) non è un numero: \"abc\""},
        {3, {}, cut, "error reading file content\n" + cut + "\nLine 3: the line of supply coil 1 (winter data) is missing"},
        {1, german, cut,
         german.FehlerLaden + "\n" + cut + "\nZeile 3: die Zeile von Wärmetauscher Zuluft 1 (Winterdaten) fehlt"},
        {3, {}, nan, "error reading file content\n" + nan + "\nLine 2: EN 308 heat recovery temperature is not a number: \"NaN\""},
        {1, german, count,
         german.FehlerLaden + "\n" + count +
             "\nZeile 1: Anzahl der Wärmetauscher Zuluft liegt außerhalb von 0 bis 32: \"33\""},
        {3, {}, dir.Path("missing.KVS"),
         "error reading file content\n" + dir.Path("missing.KVS") +
             "\nthe file cannot be read (No such file or directory)"},
    };
    for (const Case &c : cases) {
        FLang().applySet(c.language);
        TOtherProject p;
        TKvsReadError error;
        EXPECT_FALSE(FILEREAD(p.m, c.file, c.texts, &error));
        EXPECT_TRUE(p.Unchanged()) << c.file;
        ASSERT_EQ(p.host.Messages.size(), 1u);
        EXPECT_EQ(p.host.Messages[0], c.message);
    }
    FLang().applySet(3);

    TOtherProject p;
    TKvsReadError error;
    EXPECT_FALSE(FILEREAD(p.m, dir.Path("")));  // the folder itself
    EXPECT_TRUE(p.Unchanged());

    const std::string huge = dir.Path("huge.KVS");
    WriteFile(huge, Join({H1, H2}) + std::string(KVS_MAX_FILE_SIZE, '\n'));
    EXPECT_FALSE(FILEREAD(p.m, huge, {}, &error));
    EXPECT_EQ(error.Line, 0);
    EXPECT_EQ(error.Reason, "the file is larger than 8 MB: it is no project file");
    EXPECT_TRUE(p.Unchanged());
}

TEST(KvsRead, OptionalAndLenientFields)
{
    struct Case {
        std::string field174;
        int32_t expected;
    };
    for (const Case &c : {Case{"2", 2}, Case{"2.0", 2}, Case{"2.9", 2}, Case{"-0.5", 0}, Case{"", 0}, Case{" 1 ", 1}}) {
        TModel m;
        const std::string line = CoilLine("CSW[1]", 176, {{174, c.field174}});
        ASSERT_FALSE(ReadProjectText(m, Join(OneByOne(Coil(true, 1, 176, 0, line))))) << c.field174;
        EXPECT_EQ(m.ZLEGARR[1].DRYCOOLPOS, c.expected) << c.field174;
    }

    struct Label {
        std::string sep, field, caption;
    };
    for (const Label &c : {Label{",", "68.4", "68,4 %"}, Label{".", "68.4", "68.4 %"}, Label{".", "0", ""},
                           Label{".", " ", ""}, Label{",", "1,5", "1,5 %"}, Label{".", "1,5", "1.5 %"},
                           Label{",", "6.84e1", "68,4 %"}}) {
        TModel m;
        m.DEZITRENN = c.sep;
        const std::string h2 = "0|30|" + c.field + "|0|0|0|20|40|20|40|3|";
        ASSERT_FALSE(ReadProjectText(m, Join({"Demo|Hall 3|0|0|250|", h2, TIME}))) << c.field;
        EXPECT_EQ(m.FStartUp.WWinter, c.caption) << c.field;
    }

    // Integers with blanks in front and a plus sign; blank coil integers are 0.
    TModel m;
    m.FAKTORFLACHRES = 1.15;
    ASSERT_FALSE(ReadProjectText(
        m, Join(Lines({{"Demo|Hall 3| +2|  0|250|", H2}, Coil(true, 1),
                       Coil(true, 2, 176, 0, CoilLine("CSW[2]", 176, {{11, " +20"}, {15, ""}})), {TIME}}))));
    EXPECT_EQ(m.NUMCOILSZL, 2);
    EXPECT_EQ(m.ZLEGARR[2].NUMTUBES, 20);
    EXPECT_EQ(m.ZLEGARR[2].ROWNUM1, 0);
    // The area reserve as stored, whatever factor the last calculation left.
    EXPECT_EQ(m.ZLEGARR[2].FAKTFLACHRES, 1.0);
}

TEST(KvsRead, EndOfFileRules)
{
    // A project without coils ends after header 2: every list reset.
    TOtherProject p;
    ASSERT_FALSE(ReadProjectText(p.m, Join({"a|b|0|0|0|", H2})));
    EXPECT_EQ(p.m.NUMCOILSZL, 0);
    EXPECT_EQ(p.m.NUMCOILSAL, 0);
    EXPECT_EQ(p.m.ZLEGARR[1], RESETTEMPLATE(p.m));
    EXPECT_EQ(p.m.SDRYALEGARR[2], RESETTEMPLATE(p.m));

    // Lines after the save-time line and trailing empty lines are not read.
    TModel m;
    ASSERT_FALSE(ReadProjectText(m, Join(Lines({OneByOne(), {CoilLine("CSW[2]", 176, {{4, "x"}}), "", ""}}))));
    EXPECT_EQ(m.ZLEGARR[2], RESETTEMPLATE(m));
    ASSERT_FALSE(ReadProjectText(m, Join(Lines({OneByOne(), {"", "", " "}}))));
}

TEST(KvsRead, SupplyOnlySections)
{
    TModel m;
    ASSERT_FALSE(ReadProjectText(
        m, Join(Lines({{"a|b|4|1|0|", H2}, Coil(true, 2), Coil(true, 3), Coil(true, 4), Coil(false, 1),
                       {CoilLine("SZlwoAL[2]", 172, {{142, "outside"}}), "[WZLONLY]",
                        CoilLine("WZlwoAL[2]", 172, {{142, "w2"}}), "[/WZLONLY]", "[SZLONLY]",
                        CoilLine("SZlwoAL[1]", 172, {{142, "s1"}}), CoilLine("SZlwoAL[3]", 172, {{142, "s3"}}),
                        CoilLine("CSW[4]", 172, {{142, "s4 under another tag"}}), "[/SZLONLY"},
                       Coil(true, 1, 176, 0, CoilLine("CSW[1]", 176, {{142, "a[SZLONLY]"}})), {TIME}}))));
    EXPECT_EQ(m.SEPZLEGARRZLONLY[1].COILNAME, "s1");
    EXPECT_EQ(m.SEPZLEGARRZLONLY[2], RESETTEMPLATE(m));  // its line stood outside the section
    EXPECT_EQ(m.SEPZLEGARRZLONLY[3].COILNAME, "s3");
    EXPECT_EQ(m.SEPZLEGARRZLONLY[4].COILNAME, "s4 under another tag");
    EXPECT_EQ(m.EPZLEGARRZLONLY[2].COILNAME, "w2");
    EXPECT_EQ(m.ZLEGARR[1].COILNAME, "a[SZLONLY]");
    EXPECT_EQ(m.ZLEGARR[4].COILNAME, "");  // its own line, not the one inside the section
}

}  // namespace
}  // namespace tw
