// The scan of the price service's response.
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstring>
#include <string>

#include "system/price_data.h"

namespace tw {
namespace {

// Pins how the text answer of the price service becomes numbers, first one key at a time through
// PARSERET, then as a whole record through PriceFromResponse. Two results must stay apart: -1 for
// a key that is absent or a value outside the accepted range, and 0 for a key whose value can't be
// read as a number. The record tests build on that split, since a keyed field missing from the
// answer becomes -1 while a field without a key stays 0.
TEST(PriceResponse, ScanOfOneKey)
{
    struct Case {
        std::string response, key;
        double value;
    };
    // The float is looked for after the quoted key, not directly behind it: int(150) alone gives
    // 0, but with a later ["_x"]=> float(7) the result is 7. Keys match by whole name and by case,
    // so "_preisZeitSammler" is not found in "_preisZeitSammlerMaschine".
    const Case cases[] = {
        {"", "_gesamt", -1},
        {R"(["_preisMaterial"]=> float(3))", "_gesamt", -1},
        {R"(["_gesamt"]=> int(150))", "_gesamt", 0},
        {R"(["_gesamt"]=> float(12,5))", "_gesamt", 12.5},
        {R"(["_gesamt"]=> float(12.5))", "_gesamt", 12.5},
        {R"(["_gesamt"]=> float( -7.25e2 ))", "_gesamt", -725},
        {R"(["_gesamt"]=> float(+3))", "_gesamt", 3},
        {R"(["_gesamt"]=> float(1,234.5))", "_gesamt", 0},
        {R"(["_gesamt"]=> float())", "_gesamt", 0},
        {R"(["_gesamt"]=> float(abc))", "_gesamt", 0},
        {R"(["_gesamt"]=> float(12 5))", "_gesamt", 0},
        {R"(["_gesamt"]=> float(0x10))", "_gesamt", 0},
        {R"(["_gesamt"]=> float(+-1))", "_gesamt", 0},
        {R"(["_gesamt"]=> float(12.5)", "_gesamt", 0},  // no ")"
        {R"(["_gesamt"]=> float(1e-999))", "_gesamt", 0},
        {R"(["_gesamt"]=> float(INF))", "_gesamt", -1},
        {R"(["_gesamt"]=> float(-inf))", "_gesamt", -1},
        {R"(["_gesamt"]=> float(NAN))", "_gesamt", -1},
        {R"(["_gesamt"]=> float(1e999))", "_gesamt", -1},
        {R"(["_gesamt"]=> float(2e9))", "_gesamt", -1},
        {R"(["_gesamt"]=> float(-1000000000))", "_gesamt", -1e9},
        {R"(["_zeitSammler"]=> float(4))", "_ZeitSammler", -1},
        {R"(["_preisZeitSammlerMaschine"]=> float(4))", "_preisZeitSammler", -1},
        {R"(["_gesamt"]=> int(150) ["_x"]=> float(7))", "_gesamt", 7},
        {R"(["_Gesamt"]=> float(7))", "_gesamt", -1},
        {R"(_gesamt float(1) ["_gesamt"]=> float(2))", "_gesamt", 2},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(PARSERET(c.response, c.key), c.value) << c.response << " / " << c.key;
}

TEST(PriceResponse, CommaAndPointReadAlikeInAnyLocale)
{
    // Copied into a string because the text setlocale returns may be overwritten by the next
    // setlocale call.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const char *loc : {"C", "de_DE.UTF-8", "de_DE.utf8"}) {
        // A locale that is not installed gives null and changes nothing, so it is skipped; "C"
        // exists everywhere, so the checks run at least once.
        if (!std::setlocale(LC_ALL, loc))
            continue;
        EXPECT_DOUBLE_EQ(PARSERET(R"(["_gesamt"]=> float(1,5))", "_gesamt"), 1.5) << loc;
        EXPECT_DOUBLE_EQ(PARSERET(R"(["_gesamt"]=> float(1.5))", "_gesamt"), 1.5) << loc;
    }
    // The locale belongs to the whole process, so it has to be put back or later tests would run
    // under the last one set.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(PriceResponse, RecordFromResponse)
{
    // Key and value stand on separate lines here, so the scan has to cross a line break, and the
    // total uses a decimal comma: 1234,75 is read as 1234.75.
    const std::string body =
        "array(3) {\n  [\"_preisMaterial\"]=>\n  float(101.5)\n  [\"_ZeitSammler\"]=>\n  float(0.25)\n"
        "  [\"_gesamt\"]=>\n  float(1234,75)\n}";
    const TPREISDATEN p = PriceFromResponse(body);
    EXPECT_DOUBLE_EQ(p.PREISMATERIAL, 101.5);
    EXPECT_DOUBLE_EQ(p.ZEITSAMMLER, 0.25);
    EXPECT_DOUBLE_EQ(p.GESAMT, 1234.75);
    EXPECT_DOUBLE_EQ(p.ZEITLAMELLEN, -1);  // absent
    // The fields without a key are never read from the response.
    EXPECT_DOUBLE_EQ(p.PREISZEITFORACOLLETTORE, 0);
    EXPECT_DOUBLE_EQ(p.PREISZEITCOLLAUDO, 0);
    EXPECT_DOUBLE_EQ(p.SUMMEMANUELL, 0);

    TPREISDATEN empty = PriceFromResponse("");
    EXPECT_DOUBLE_EQ(empty.GESAMT, -1);
    EXPECT_DOUBLE_EQ(empty.SUMMEMATERIAL, -1);
    EXPECT_DOUBLE_EQ(empty.SUMMEMANUELL, 0);
    // With just these three fields changed, equality with FailedPrice shows that all the others
    // were already -1.
    empty.PREISZEITFORACOLLETTORE = empty.PREISZEITCOLLAUDO = empty.SUMMEMANUELL = -1;
    EXPECT_EQ(empty, FailedPrice());  // every keyed field -1
}

// Every keyed field reads its own key: a body naming each key once with a
// distinct value gives each field that value.
TEST(PriceResponse, EveryKeyLandsInItsField)
{
    // The order must follow the declaration order of TPREISDATEN, because the fields are compared
    // by position below. An empty string holds the place of a field without a key, at positions
    // 43, 46 and 49.
    const char *const keys[] = {
        "_preisMaterial", "_zeitLamellen", "_gewichtLamellen", "_preisLamellen", "_preisZeitLamellen",
        "_zeitRohre", "_gewichtRohre", "_preisRohre", "_preisZeitRohre", "_preisNippli",
        "_preisCurvette", "_preisTStuck", "_preisEntLuft", "_preisEntLeer", "_zeitSammlerMaschine",
        "_gewichtSammler", "_preisSammler", "_preisZeitSammlerMaschine", "_preisAttacco",
        "_preisSchrader", "_preisKapillare", "_langeKapillare", "_preisVenturi", "_rahmenGewicht",
        "_preisRahmen", "_zeitRahmenSchneiden", "_preisZeitRahmenSchneiden", "_zeitRahmenBiegen",
        "_preisZeitRahmenBiegen", "_zeitMandrinatura", "_preisZeitMandrinatura", "_zeitZusammenbau",
        "_preisZeitZusammenbau", "_zeitSammlerSchweissen", "_preisZeitSammlerSchweissen",
        "_zeitSpinne", "_preisZeitSpinne", "_zeitSchweissen", "_preisZeitSchweissen", "_ZeitSammler",
        "_preisZeitSammler", "_zeitForaCollettore", "", "_extraHiEff", "_zeitCollaudo", "",
        "_summeMaterial", "_summeMaschine", "", "_summeFestpreise", "_aufschlagKleinteile",
        "_wertKleinteile", "_aufschlagVerwaltung", "_wertVerwaltung", "_selbstKosten",
        "_aufschlagListe", "_wertAufschlagListe", "_gesamt"};
    static_assert(sizeof keys / sizeof keys[0] == 58);
    std::string body;
    // Each value is the key's position, so "_zeitLamellen" gets 2 and "_gesamt" 58; two swapped
    // keys would show up as two wrong numbers.
    for (int i = 0; i < 58; ++i)
        if (*keys[i])
            body += std::string("[\"") + keys[i] + "\"]=> float(" + std::to_string(i + 1) + ")\n";
    const TPREISDATEN p = PriceFromResponse(body);
    // The copy below is meaningful only while the record is exactly 58 doubles with no padding; a
    // new field stops the build here until the key list is extended.
    static_assert(sizeof(TPREISDATEN) == 58 * sizeof(double));
    std::array<double, 58> values{};
    std::memcpy(values.data(), &p, sizeof p);  // the fields in declaration order
    for (int i = 0; i < 58; ++i)
        EXPECT_DOUBLE_EQ(values[i], *keys[i] ? i + 1 : 0) << i + 1 << " " << keys[i];
}

}  // namespace
}  // namespace tw
