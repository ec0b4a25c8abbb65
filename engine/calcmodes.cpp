#include "engine/calcmodes.h"

namespace tw {

namespace {

// Plain mean of one inlet temperature over entries 1..count, formed in kelvin.
double MeanInlet(const TCoilList &list, int32_t count, double TEingabeDaten::*field)
{
    double sum = 0.0;
    for (int n = 1; n <= count; ++n)
        sum += list[n].*field + KELVIN;
    return sum / count - KELVIN;
}

// Every coil of both sides has the same FIELD (never so with a value that is
// not a number).
bool AllAlike(const TModel &M, double TEingabeDaten::*field)
{
    const double t = M.ZLEGARR[1].*field;
    for (int n = 1; n <= M.NUMCOILSZL; ++n)
        if (!(M.ZLEGARR[n].*field == t))
            return false;
    for (int n = 1; n <= M.NUMCOILSAL; ++n)
        if (!(M.ALEGARR[n].*field == t))
            return false;
    return true;
}

}  // namespace

DATAFORCALC CHECKCALCMODES(const TModel &M)
{
    DATAFORCALC res;
    const int32_t nzl = M.NUMCOILSZL;
    const int32_t nal = M.NUMCOILSAL;
    if (nzl <= 0 || nal <= 0 || nzl > MAXCOILS || nal > MAXCOILS)
        return res;
    res.EN308 = true;
    res.ERP = true;

    const double winterZl = MeanInlet(M.ZLEGARR, nzl, &TEingabeDaten::AIRTON);
    const double summerZl = MeanInlet(M.ZLEGARR, nzl, &TEingabeDaten::SAIRTON);
    const double winterAl = MeanInlet(M.ALEGARR, nal, &TEingabeDaten::AIRTON);
    const double summerAl = MeanInlet(M.ALEGARR, nal, &TEingabeDaten::SAIRTON);

    // Strict comparisons written so that a NaN never clears a flag.
    res.WINTER = true;
    res.SOMMER = true;
    for (int n = 1; n <= nzl; ++n) {
        if (M.ZLEGARR[n].AIRTON > winterAl)
            res.WINTER = false;
        if (M.ZLEGARR[n].SAIRTON < summerAl)
            res.SOMMER = false;
    }
    for (int n = 1; n <= nal; ++n) {
        if (M.ALEGARR[n].AIRTON < winterZl)
            res.WINTER = false;
        if (M.ALEGARR[n].SAIRTON > summerZl)
            res.SOMMER = false;
    }
    // Every inlet of a season at one temperature: nothing to recover, and no
    // loop that a case could balance.
    if (AllAlike(M, &TEingabeDaten::AIRTON))
        res.WINTER = false;
    if (AllAlike(M, &TEingabeDaten::SAIRTON))
        res.SOMMER = false;

    // Only the supply coils' feed and drying settings count.
    for (int n = 1; n <= nzl; ++n) {
        const TEingabeDaten &c = M.ZLEGARR[n];
        if (res.WINTER && c.USEADDPWR == 1)
            res.WINTEREP = true;
        if (res.SOMMER && c.SUSEADDPWR == 1)
            res.SOMMEREP = true;
        if (res.SOMMER && c.DRYCOOLPOS > 0)
            res.SOMMERDRY = true;
    }
    return res;
}

}  // namespace tw
