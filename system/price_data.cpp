/*
 * Turns the text of the service's answer into a price record without building a document tree.
 * PriceFromResponse walks a table that pairs fields with their names in the response; for each
 * pair PARSERET cuts out the text between "float(" and ")" and ReadPriceNumber converts it.
 * FailedPrice walks the same table to mark a whole record as failed. Bad input is reported through
 * the values alone: -1 for a missing key or an unusable size, 0 for text that is not a number.
 */
#include "system/price_data.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace tw {

namespace {

// Pairs a field with its key through a pointer to member, so one loop can reach them all. The
// table's size is written out: taking a row away without lowering it leaves an entry of null
// pointers, which the loops would then use.
struct TPriceKey {
    double TPREISDATEN::*field;
    const char *key;
};

// The keys exactly as the service writes them (note "_ZeitSammler").
// PREISZEITFORACOLLETTORE, PREISZEITCOLLAUDO and SUMMEMANUELL have none.
constexpr std::array<TPriceKey, 55> kPriceKeys = {{
    {&TPREISDATEN::PREISMATERIAL, "_preisMaterial"},
    {&TPREISDATEN::ZEITLAMELLEN, "_zeitLamellen"},
    {&TPREISDATEN::GEWICHTLAMELLEN, "_gewichtLamellen"},
    {&TPREISDATEN::PREISLAMELLEN, "_preisLamellen"},
    {&TPREISDATEN::PREISZEITLAMELLEN, "_preisZeitLamellen"},
    {&TPREISDATEN::ZEITROHRE, "_zeitRohre"},
    {&TPREISDATEN::GEWICHTROHRE, "_gewichtRohre"},
    {&TPREISDATEN::PREISROHRE, "_preisRohre"},
    {&TPREISDATEN::PREISZEITROHRE, "_preisZeitRohre"},
    {&TPREISDATEN::PREISNIPPLI, "_preisNippli"},
    {&TPREISDATEN::PREISCURVETTE, "_preisCurvette"},
    {&TPREISDATEN::PREISTSTUCK, "_preisTStuck"},
    {&TPREISDATEN::PREISENTLUFT, "_preisEntLuft"},
    {&TPREISDATEN::PREISENTLEER, "_preisEntLeer"},
    {&TPREISDATEN::ZEITSAMMLERMASCHINE, "_zeitSammlerMaschine"},
    {&TPREISDATEN::GEWICHTSAMMLER, "_gewichtSammler"},
    {&TPREISDATEN::PREISSAMMLER, "_preisSammler"},
    {&TPREISDATEN::PREISZEITSAMMLERMASCHINE, "_preisZeitSammlerMaschine"},
    {&TPREISDATEN::PREISATTACCO, "_preisAttacco"},
    {&TPREISDATEN::PREISSCHRADER, "_preisSchrader"},
    {&TPREISDATEN::PREISKAPILLARE, "_preisKapillare"},
    {&TPREISDATEN::LANGEKAPILLARE, "_langeKapillare"},
    {&TPREISDATEN::PREISVENTURI, "_preisVenturi"},
    {&TPREISDATEN::RAHMENGEWICHT, "_rahmenGewicht"},
    {&TPREISDATEN::PREISRAHMEN, "_preisRahmen"},
    {&TPREISDATEN::ZEITRAHMENSCHNEIDEN, "_zeitRahmenSchneiden"},
    {&TPREISDATEN::PREISZEITRAHMENSCHNEIDEN, "_preisZeitRahmenSchneiden"},
    {&TPREISDATEN::ZEITRAHMENBIEGEN, "_zeitRahmenBiegen"},
    {&TPREISDATEN::PREISZEITRAHMENBIEGEN, "_preisZeitRahmenBiegen"},
    {&TPREISDATEN::ZEITMANDRINATURA, "_zeitMandrinatura"},
    {&TPREISDATEN::PREISZEITMANDRINATURA, "_preisZeitMandrinatura"},
    {&TPREISDATEN::ZEITZUSAMMENBAU, "_zeitZusammenbau"},
    {&TPREISDATEN::PREISZEITZUSAMMENBAU, "_preisZeitZusammenbau"},
    {&TPREISDATEN::ZEITSAMMLERSCHWEISSEN, "_zeitSammlerSchweissen"},
    {&TPREISDATEN::PREISZEITSAMMLERSCHWEISSEN, "_preisZeitSammlerSchweissen"},
    {&TPREISDATEN::ZEITSPINNE, "_zeitSpinne"},
    {&TPREISDATEN::PREISZEITSPINNE, "_preisZeitSpinne"},
    {&TPREISDATEN::ZEITSCHWEISSEN, "_zeitSchweissen"},
    {&TPREISDATEN::PREISZEITSCHWEISSEN, "_preisZeitSchweissen"},
    {&TPREISDATEN::ZEITSAMMLER, "_ZeitSammler"},
    {&TPREISDATEN::PREISZEITSAMMLER, "_preisZeitSammler"},
    {&TPREISDATEN::ZEITFORACOLLETTORE, "_zeitForaCollettore"},
    {&TPREISDATEN::EXTRAHIEFF, "_extraHiEff"},
    {&TPREISDATEN::ZEITCOLLAUDO, "_zeitCollaudo"},
    {&TPREISDATEN::SUMMEMATERIAL, "_summeMaterial"},
    {&TPREISDATEN::SUMMEMASCHINE, "_summeMaschine"},
    {&TPREISDATEN::SUMMEFESTPREISE, "_summeFestpreise"},
    {&TPREISDATEN::AUFSCHLAGKLEINTEILE, "_aufschlagKleinteile"},
    {&TPREISDATEN::WERTKLEINTEILE, "_wertKleinteile"},
    {&TPREISDATEN::AUFSCHLAGVERWALTUNG, "_aufschlagVerwaltung"},
    {&TPREISDATEN::WERTVERWALTUNG, "_wertVerwaltung"},
    {&TPREISDATEN::SELBSTKOSTEN, "_selbstKosten"},
    {&TPREISDATEN::AUFSCHLAGLISTE, "_aufschlagListe"},
    {&TPREISDATEN::WERTAUFSCHLAGLISTE, "_wertAufschlagListe"},
    {&TPREISDATEN::GESAMT, "_gesamt"},
}};

// Values beyond this cannot be prices, times or weights of one coil section.
constexpr double kMaxPriceValue = 1e9;

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Lower-cases its own copy of the word. Expects sign and blanks to be stripped already, as
// ReadPriceNumber does.
bool IsNonFinite(std::string word)
{
    for (char &c : word)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return word == "inf" || word == "infinity" || word == "nan";
}

// A number text with "." or "," as decimal point, read strictly and without
// the locale: blanks around it, an optional sign, digits, fraction and
// exponent, nothing else. Unreadable: 0; not finite or too large: -1; too
// small to represent: 0.
double ReadPriceNumber(std::string text)
{
    // Just the first comma becomes a point: "12,5" reads as 12.5, while "1.234,5" turns into
    // "1.234.5", which from_chars does not read to the end, so the result is 0.
    const size_t comma = text.find(',');
    if (comma != std::string::npos)
        text[comma] = '.';
    size_t b = 0;
    size_t e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    // First position after an optional sign. b stays on the sign, because from_chars needs a "-"
    // to see a negative value.
    size_t digits = b;
    if (digits < e && (text[digits] == '+' || text[digits] == '-'))
        ++digits;
    // Has to come before the character check, which would turn "nan" into 0 instead of -1.
    if (IsNonFinite(text.substr(digits, e - digits)))
        return -1.0;
    // Only decimal notation from here on (from_chars would take "inf", "nan").
    if (digits == e || text.find_first_not_of("0123456789.eE+-", digits) < e)
        return 0.0;
    if (text[b] == '+') {
        ++b;  // from_chars takes only "-"
        // Without this, "+-5" would be read as -5 once the plus is skipped.
        if (text[b] == '-')
            return 0.0;
    }
    double value = 0.0;
    const char *first = text.data() + b;
    const char *last = text.data() + e;
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars reports too large and too small with the same error, so the exponent's sign
    // decides: "1e999" gives -1, "1e-999" gives 0.
    if (res.ec == std::errc::result_out_of_range && res.ptr == last) {
        const size_t exp = text.find_first_of("eE", b);
        const bool underflow = exp < e && exp + 1 < e && text[exp + 1] == '-';
        return underflow ? 0.0 : -1.0;
    }
    // Permitted characters in a wrong order end here: "12-3" is read up to 12, and the remainder
    // makes the result 0.
    if (res.ec != std::errc() || res.ptr != last)
        return 0.0;
    // The limit itself passes: 1e9 is returned, 1000000001 gives -1. A -1 written in the response
    // cannot be told from a rejected value.
    if (!std::isfinite(value) || std::fabs(value) > kMaxPriceValue)
        return -1.0;
    return value;
}

}  // namespace

TPREISDATEN FailedPrice()
{
    TPREISDATEN p;
    for (const TPriceKey &k : kPriceKeys)
        p.*k.field = -1.0;
    // These three have no row in the table, so the loop does not reach them.
    p.PREISZEITFORACOLLETTORE = -1.0;
    p.PREISZEITCOLLAUDO = -1.0;
    p.SUMMEMANUELL = -1.0;
    return p;
}

double PARSERET(const std::string &RETSTR, const std::string &SRCSTR)
{
    // The closing quote ties the match to the key's end; without it "_preisZeitSammler" would also
    // hit "_preisZeitSammlerMaschine".
    const size_t p = RETSTR.find(SRCSTR + '"');
    if (p == std::string::npos)
        return -1.0;
    static const std::string open = "float(";
    const size_t p2 = RETSTR.find(open, p);
    if (p2 == std::string::npos)
        return 0.0;
    const size_t start = p2 + open.size();
    const size_t p3 = RETSTR.find(')', start);
    // Covers a missing ")" as well as an empty "float()".
    if (p3 == std::string::npos || p3 == start)
        return 0.0;
    return ReadPriceNumber(RETSTR.substr(start, p3 - start));
}

TPREISDATEN PriceFromResponse(const std::string &response)
{
    TPREISDATEN p;
    // Each key is searched from the start of the response, so the order of the entries there need
    // not follow the table. A missing key sets just its own field to -1.
    for (const TPriceKey &k : kPriceKeys)
        p.*k.field = PARSERET(response, k.key);
    return p;
}

}  // namespace tw
