// The request of the coil price query: one row section's construction as a
// list of 27 ";"-separated items, sent as the query value "calc" of the price
// service's "tprs.php". Items 1 and 19 may be left out together with their
// ";", so a list has 25 to 27 items.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/records.h"

namespace tw {

// What the price query takes besides the coil record.
struct TPriceArgs {
    double TUBETHICK = 0.0;    // tube wall, mm
    double FINTHICK = 0.0;     // fin thickness, mm
    double RAHMENUNTEN = 0.0;  // frame height bottom, mm
    double RAHMENOBEN = 0.0;   // frame height top, mm
    double LAMMABSTAND = 0.0;  // fin spacing, mm
    int32_t ROHRREIHEN = 0;    // rows
    int32_t KREISLAUF = 0;     // circuits
    int32_t SAMMLEREIN = 0;    // inlet header size index
    int32_t SAMMLERAUS = 0;    // outlet header size index
    int32_t NUMSAMMLER = 0;    // header count
    std::string VERTTEXT;      // distributor text
    std::string COLTEXT;       // not sent
    bool HIEFFNC = false;      // high-efficiency circuits
    bool INTERLAM = false;
    bool ALLESBOGEN = false;
    double TIEFE = 0.0;        // section depth, mm
};

// Number text with "." as decimal point whatever the locale: general format,
// up to 15 significant digits.
std::string WEBFLOAT(double WERT);

// Header code: "Z" + count + "x" + size text of the header size index.
std::string GETSAMMLERTEXTWEB(int32_t SAMIND, int32_t NUMSAM);

// The items of one row section, not yet encoded.
std::vector<std::string> PriceItems(const TEingabeDaten &EINGABE, const TPriceArgs &ARGS);

// An item as it goes into the query: ASCII letters, digits and ". _ - /"
// pass, every other byte becomes %XX.
std::string EncodePriceItem(const std::string &item);

// The encoded items joined with literal ";".
std::string JoinPriceItems(const std::vector<std::string> &items);

// Base address (one trailing "/" dropped) + "/tprs.php?calc=" + items.
std::string PriceUrl(const std::string &base, const std::vector<std::string> &items);

// Trunc of a double into the integer range, without undefined behaviour for
// absurd values: NaN gives 0, values beyond the range the nearest limit.
int64_t TruncToInt64(double x);
int32_t TruncToInt32(double x);

}  // namespace tw
