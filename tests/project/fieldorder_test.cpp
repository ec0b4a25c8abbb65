#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "project/kvsfile.h"
#include "tests/project/kvs_support.h"

namespace tw {
namespace {

using namespace kvstest;
using R = TEingabeDaten;

// every-field.KVS holds two coil lines written by hand, field by field: a
// number field k holds k.25, a text field "t" followed by k, an integer field
// 1000 + k (those with a narrow range a small value of their own). So a value
// that lands in another member than the one of its position shows. The two
// lines differ only in their four booleans, in two patterns that tell every
// pair of them apart. The other case lines of each coil repeat its line.
TEST(KvsFieldOrder, EveryFieldLandsInTheMemberOfItsPosition)
{
    TModel m;
    m.FAKTORFLACHRES = 2.0;
    ASSERT_TRUE(FILEREAD(m, FixturePath("every-field.KVS")));

    const std::pair<int, double R::*> numbers[] = {
        {4, &R::TUBTHIK}, {6, &R::FINTHIK}, {9, &R::FINSPACE}, {12, &R::FHEIGHT},
        {13, &R::NUMROWS}, {18, &R::NUMCIRC}, {20, &R::FLENGTH}, {21, &R::MAXBCOIL},
        {24, &R::AIRVOLUME}, {25, &R::AIRVOLUME20}, {26, &R::BEZUGSTEMP}, {27, &R::BEZUGSFEUCHT},
        {28, &R::AIRVOLOFF1}, {29, &R::AIRVOLOFF2}, {30, &R::AIRVOLOFF3}, {31, &R::AIRTON},
        {32, &R::AIRFON}, {33, &R::AIRTOFF}, {34, &R::AIRFOFF}, {35, &R::SAIRTON},
        {36, &R::SAIRFON}, {37, &R::SAIRTOFF}, {38, &R::SAIRFOFF}, {39, &R::APOWER},
        {40, &R::SAPOWER}, {41, &R::MEDON}, {42, &R::MEDOFF}, {43, &R::SMEDON},
        {44, &R::SMEDOFF}, {45, &R::QMEDIUM}, {47, &R::GCONC}, {48, &R::DPMAXMEDVOR},
        {49, &R::LUFTDICHTE}, {50, &R::MEERESHOHE}, {52, &R::FAKTPWRRES}, {55, &R::FAKTALFAINN},
        {56, &R::FAKTALFAAUS}, {57, &R::FOULINGAUSSEN}, {58, &R::FOULINGINNEN}, {59, &R::VLUFT},
        {64, &R::FINSPACE1}, {65, &R::FINSPACE2}, {66, &R::FINSPACE3}, {70, &R::VOLINT1},
        {71, &R::VOLINT2}, {72, &R::VOLINT3}, {82, &R::AIRTON1}, {83, &R::AIRFON1},
        {84, &R::AIRTON2}, {85, &R::AIRFON2}, {86, &R::AIRTON3}, {87, &R::AIRFON3},
        {88, &R::AIRTOFF1}, {89, &R::AIRFOFF1}, {90, &R::AIRTOFF2}, {91, &R::AIRFOFF2},
        {92, &R::AIRTOFF3}, {93, &R::AIRFOFF3}, {94, &R::TUBEWTHICK1}, {95, &R::TUBEWTHICK2},
        {96, &R::TUBEWTHICK3}, {97, &R::FINTHICK1}, {98, &R::FINTHICK2}, {99, &R::FINTHICK3},
        {100, &R::AIRPA1}, {101, &R::AIRPA2}, {102, &R::AIRPA3}, {103, &R::AIRPAFEUCHT1},
        {104, &R::AIRPAFEUCHT2}, {105, &R::AIRPAFEUCHT3}, {106, &R::PWR1}, {107, &R::PWR2},
        {108, &R::PWR3}, {109, &R::MEDON1}, {110, &R::MEDON2}, {111, &R::MEDON3},
        {112, &R::MEDOFF1}, {113, &R::MEDOFF2}, {114, &R::MEDOFF3}, {115, &R::MEDKPA1},
        {116, &R::MEDKPA2}, {117, &R::MEDKPA3}, {118, &R::MEDSPEED1}, {119, &R::MEDSPEED2},
        {120, &R::MEDSPEED3}, {121, &R::GEWICHT1}, {122, &R::GEWICHT2}, {123, &R::GEWICHT3},
        {124, &R::TIEFE1}, {125, &R::TIEFE2}, {126, &R::TIEFE3}, {127, &R::CARTER1},
        {128, &R::CARTER2}, {129, &R::CARTER3}, {130, &R::PREIS1}, {131, &R::PREIS2},
        {132, &R::PREIS3}, {133, &R::ADDDELTAT}, {134, &R::KONDENSAT}, {135, &R::KONDENSAT1},
        {136, &R::KONDENSAT2}, {137, &R::KONDENSAT3}, {150, &R::HRAHMENUNTEN}, {151, &R::HRAHMENOBEN},
        {154, &R::ADDPWR}, {155, &R::SADDPWR}, {156, &R::CADDPWR}, {157, &R::CSADDPWR},
        {158, &R::ADDPWRON}, {159, &R::ADDPWROFF}, {160, &R::ADDPWRQTY}, {161, &R::SADDPWRON},
        {162, &R::SADDPWROFF}, {163, &R::SADDPWRQTY}, {164, &R::TRGTTEMP}, {165, &R::STRGTTEMP},
        {166, &R::MSTARR}, {167, &R::KWERT1}, {168, &R::KWERT2}, {169, &R::KWERT3},
        {170, &R::FLACHE1}, {171, &R::FLACHE2}, {172, &R::FLACHE3}, {173, &R::MINQMEDIUM},
        {175, &R::DRYCOOLTEMP}, {176, &R::DRYCOOLHUMID},
    };
    const std::pair<int, std::string R::*> texts[] = {
        {1, &R::CALCMODE}, {2, &R::COILGEOMETRY}, {3, &R::TUBEMAT}, {5, &R::FINMAT},
        {7, &R::FRAMEMAT}, {8, &R::CONNMAT}, {10, &R::MEDITYPE}, {61, &R::TAUSCHER1},
        {62, &R::TAUSCHER2}, {63, &R::TAUSCHER3}, {139, &R::FEHLERTEXT}, {142, &R::COILNAME},
    };
    const struct {
        int field;
        int32_t R::*member;
        int32_t value;
    } integers[] = {
        {11, &R::NUMTUBES, 1011}, {14, &R::NUMSPLITROW, 3}, {15, &R::ROWNUM1, 1015},
        {16, &R::ROWNUM2, 1016}, {17, &R::ROWNUM3, 1017}, {22, &R::CONNDIA, 12},
        {23, &R::CONNNUM, 1023}, {60, &R::REALVALUES, 1060}, {67, &R::LAMABSTINV1IND, -1},
        {68, &R::LAMABSTINV2IND, 0}, {69, &R::LAMABSTINV3IND, 1}, {73, &R::CONNIN1, 5},
        {74, &R::CONNOUT1, 6}, {75, &R::CONNNUM1, 1075}, {76, &R::CONNIN2, 7},
        {77, &R::CONNOUT2, 8}, {78, &R::CONNNUM2, 1078}, {79, &R::CONNIN3, 9},
        {80, &R::CONNOUT3, 10}, {81, &R::CONNNUM3, 1081}, {138, &R::FEHLER, 1138},
        {140, &R::PICLOCATIONX, 1140}, {141, &R::PICLOCATIONY, 1141}, {143, &R::DRWX1, 1143},
        {144, &R::DRWX2, 1144}, {145, &R::DRWY1, 1145}, {146, &R::DRWY2, 1146},
        {147, &R::LAMELLENABSTANDIND, 4}, {148, &R::LAMELLENSTARKIND, 1148}, {149, &R::ROHRWANDSTARKIND, 1149},
        {152, &R::USEADDPWR, 1152}, {153, &R::SUSEADDPWR, 1153}, {174, &R::DRYCOOLPOS, 2},
    };
    static_assert(std::size(numbers) + std::size(texts) + std::size(integers) + 1 + 4 == 176);

    for (const TEingabeDaten *r : {&m.ZLEGARR[1], &m.ALEGARR[1]}) {
        for (const auto &[k, member] : numbers)
            EXPECT_EQ(r->*member, k + 0.25) << "field " << k;
        for (const auto &[k, member] : texts)
            EXPECT_EQ(r->*member, "t" + std::to_string(k)) << "field " << k;
        for (const auto &c : integers)
            EXPECT_EQ(r->*c.member, c.value) << "field " << c.field;
        // Field 51 as it stands, whatever area factor the program holds.
        EXPECT_EQ(r->FAKTFLACHRES, 51.25);
    }
    // Fields 19, 46, 53 and 54.
    const TEingabeDaten &zl = m.ZLEGARR[1];
    const TEingabeDaten &al = m.ALEGARR[1];
    EXPECT_EQ((std::array{zl.NUMCIRCAUTO, zl.MEDIAUTO, zl.DICHTEEXAKT, zl.KZVMVOR}),
              (std::array{true, false, true, false}));
    EXPECT_EQ((std::array{al.NUMCIRCAUTO, al.MEDIAUTO, al.DICHTEEXAKT, al.KZVMVOR}),
              (std::array{true, true, false, false}));

    // The writer puts every value back at its position.
    const std::vector<std::string> written = CrLfLines(BuildProjectText(m, 46373.09375));
    const std::vector<std::string> original = CrLfLines(ReadFile(FixturePath("every-field.KVS")));
    ASSERT_GE(original.size(), 14u);
    for (const std::string &line : {original[2], original[8]}) {
        const std::string tag = line.substr(0, line.find('|') + 1);
        const auto it = std::find_if(written.begin(), written.end(),
                                     [&](const std::string &w) { return w.rfind(tag, 0) == 0; });
        ASSERT_NE(it, written.end()) << tag;
        EXPECT_EQ(*it, line);
    }
}

// A line that ends where an older version's ended reads each field it lacks
// as the field table says: the minimum flow as the flow, the drying section
// empty; the fields it has keep their values. A line ending elsewhere is cut
// short.
TEST(KvsFieldOrder, FieldsALineLacksReadAsTheTableSays)
{
    const std::vector<std::string> lines = CrLfLines(ReadFile(FixturePath("every-field.KVS")));
    ASSERT_GE(lines.size(), 4u);
    const struct {
        int fields;  // the fields the supply coil's line keeps
        bool whole;
        double minflow;
    } cases[] = {
        {172, true, 45.25},
        {173, true, 173.25},
        {175, false, 0.0},
    };
    for (const auto &c : cases) {
        std::size_t at = 0;
        for (int k = 0; k <= c.fields; ++k)  // the tag, then the fields
            at = lines[2].find('|', at) + 1;
        std::string text;
        for (std::size_t n = 0; n < lines.size(); ++n)
            text += (n == 2 ? lines[2].substr(0, at) : lines[n]) + "\r\n";
        TModel m;
        const auto error = ReadProjectText(m, text);
        ASSERT_EQ(error.has_value(), !c.whole) << c.fields;
        if (!c.whole)
            continue;
        const TEingabeDaten &r = m.ZLEGARR[1];
        EXPECT_EQ(r.FLACHE3, 172.25) << c.fields;
        EXPECT_EQ(r.MINQMEDIUM, c.minflow) << c.fields;
        EXPECT_EQ(r.DRYCOOLPOS, 0) << c.fields;
        EXPECT_EQ(r.DRYCOOLTEMP, 0.0) << c.fields;
        EXPECT_EQ(r.DRYCOOLHUMID, 0.0) << c.fields;
        EXPECT_EQ(m.ALEGARR[1].DRYCOOLHUMID, 176.25) << c.fields;  // the whole line beside it
    }
}

}  // namespace
}  // namespace tw
