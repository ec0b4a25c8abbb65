/*
 * Judges the frost on the exhaust fins and supplies the steps of the search for the freezing
 * limit. FROSTEVALUATION takes the lowest fin temperature, asks the user and returns a code that
 * requests the search. FREEZESEARCHSTEP then shifts the supply inlets in ZLARR according to the
 * lowest fin temperature it is given, and CLEARFREEZERESULTS empties the separate result lists.
 */
#include "system/freezelimit.h"

#include <algorithm>
#include <cmath>

#include "engine/numtext.h"
#include "engine/reset.h"
#include "text/lang.h"

namespace tw {

namespace {

void REPLACEALL(std::string &TX, const std::string &FROM, const std::string &TO)
{
    // Searching resumes behind the inserted text, so a replacement that contains the placeholder
    // cannot loop forever. FROM must not be empty.
    for (auto at = TX.find(FROM); at != std::string::npos; at = TX.find(FROM, at + TO.size()))
        TX.replace(at, FROM.size(), TO);
}

// A supply inlet as the check compares it: Int(t * 10 + 0.5) / 10.
double ONEDECIMAL(double T) { return std::trunc(T * 10.0 + 0.5) / 10.0; }

}  // namespace

double LOWESTFINTEMP(const TModel &M)
{
    double low = 9999.0;
    for (int n = 1; n <= M.NUMCOILSAL; ++n)
        if (M.ALARR[n].TOBFLAECH < low)
            low = M.ALARR[n].TOBFLAECH;
    return low;
}

std::string FREEZEQUESTION(const TModel &M, double AIRTEMP, double LOWTEMP)
{
    std::string tx = FLang().text(LangKey::FreezeMSG);
    REPLACEALL(tx, "@AIRTEMP@", TRIMTEXT(NUMBERTEXT(ROUNDHALFAWAY(AIRTEMP, 2), M.DEZITRENN)));
    REPLACEALL(tx, "@LOWTEMP@", TRIMTEXT(NUMBERTEXT(ROUNDHALFAWAY(LOWTEMP, 2), M.DEZITRENN)));
    return tx;
}

std::string FROSTEVALUATION(TModel &M)
{
    const double low = LOWESTFINTEMP(M);
    // The 9999 of a side without coils also ends here.
    if (!(low < 0.0))
        return {};
    double air = 9999.0;
    for (int n = 1; n <= M.NUMCOILSZL; ++n)
        if (M.ZLARR[n].AIRTON < air)
            air = M.ZLARR[n].AIRTON;
    if (!M.Host->AskYesNo(FREEZEQUESTION(M, air, low), FLang().text(LangKey::Frage)))
        return {};
    // Every inlet is compared with the last coil's: 5.04 and 4.96 both become 5.0 and agree.
    const double last = ONEDECIMAL(M.ZLARR[M.NUMCOILSZL].AIRTON);
    for (int n = 1; n <= M.NUMCOILSZL; ++n) {
        if (ONEDECIMAL(M.ZLARR[n].AIRTON) != last) {
            M.Host->ShowMessage(FLang().text(LangKey::NoFreezeCalc));
            return {};
        }
    }
    return "FREEZE[" + TRIMTEXT(NUMBERTEXT(low, M.DEZITRENN)) + "]";
}

TFreezeStep FREEZESEARCHSTEP(TModel &M, double LOWOFBTEMP)
{
    // Fins at -4 degC raise the inlets by 2 K, fins at -0.1 degC by the minimum of 0.1 K. From 0
    // to 0.3 degC the shift stays 0 and the limit counts as found.
    double shift = 0.0;
    TFreezeStep step = TFreezeStep::Found;
    if (LOWOFBTEMP < 0.0) {
        // Half the frost depth, at least MINFREEZERAISE: fins that warm by
        // less than twice the raise would otherwise approach 0 degC from
        // below without reaching it, and a frost-free coil reports 0.
        shift = std::max(-0.5 * LOWOFBTEMP, MINFREEZERAISE);
        step = TFreezeStep::Raised;
    } else if (LOWOFBTEMP > 0.3) {
        shift = -0.2;
        step = TFreezeStep::Lowered;
    }
    // One shift for all coils keeps the differences between their inlets unchanged.
    for (int n = 1; n <= M.NUMCOILSZL; ++n)
        M.ZLARR[n].AIRTON += shift;
    return step;
}

void CLEARFREEZERESULTS(TModel &M)
{
    for (int n = 1; n <= M.NUMCOILSZL; ++n)
        CLEARRESULTFIELDS(M.EFGZLEGARR[n]);
    for (int n = 1; n <= M.NUMCOILSAL; ++n)
        CLEARRESULTFIELDS(M.EFGALEGARR[n]);
}

}  // namespace tw
