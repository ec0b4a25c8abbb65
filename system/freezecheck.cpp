/*
 * Finds the coldest medium temperature in a case's coil lists and words a message when it lies
 * below the freezing temperature of the loop. FROZENCASETEXT runs the whole path: COLDESTMEDIUM
 * folds the supply and exhaust coils into one running minimum, and FROZENMEDIUMTEXT compares that
 * with LOOPFREEZINGTEMP and picks the text for water or glycol. The model is only read, and an
 * empty string means there is nothing to report.
 */
#include "system/freezecheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/media.h"
#include "engine/medium.h"
#include "engine/numtext.h"
#include "system/balance.h"
#include "text/lang.h"
#include "text/placeholders.h"

namespace tw {

namespace {

// C is carried from one side to the next, so the second call only replaces what the first found if
// it is colder.
void ColdestOf(const TCoilList &L, int32_t count, bool SUPPLY, bool EVERYCOIL, TColdestMedium &C)
{
    for (int32_t n = 1; n <= std::clamp<int32_t>(count, 0, MAXCOILS); ++n) {
        const TEingabeDaten &e = L[n];
        if (!EVERYCOIL && e.TAUSCHER1.empty())
            continue;
        const double on[] = {e.MEDON1, e.MEDON2, e.MEDON3};
        const double off[] = {e.MEDOFF1, e.MEDOFF2, e.MEDOFF3};
        // Only sections in use count, and at least one is read. The negated comparison lets the
        // first finite temperature replace the NaN start value; on a tie the earlier coil stays.
        for (int32_t s = 0; s < std::clamp<int32_t>(e.NUMSPLITROW, 1, 3); ++s)
            for (const double t : {on[s], off[s]})
                if (std::isfinite(t) && !(t >= C.TEMP))
                    C = {t, SUPPLY, n};
    }
}

// The glycol of the loop as the set-up chose it for the run; none for water.
const TMedium *LoopGlycol(const TModel &M)
{
    // A code without a medium entry yields null like water, so the limit is then 0 degC.
    const TMedium *medium = MediumOfCode(M.MEDIKIND);
    return medium && medium->Glycol ? medium : nullptr;
}

// TEMP as the message states it: one decimal, or more where one decimal
// would round it up to the freezing temperature (water at -0.04 degC).
std::string TempText(const TModel &M, double TEMP, double FREEZING)
{
    // At -0.04 degC against 0, one decimal gives 0, which is not below the limit, so two decimals
    // are used; -0.004 needs the three of the last line.
    for (double decimals = 1; decimals < 3; ++decimals)
        if (ROUNDHALFAWAY(TEMP, decimals) < FREEZING)
            return PLAINNUMBERTEXT(ROUNDHALFAWAY(TEMP, decimals), M.DEZITRENN);
    return PLAINNUMBERTEXT(ROUNDHALFAWAY(TEMP, 3), M.DEZITRENN);
}

}  // namespace

double LOOPFREEZINGTEMP(const TModel &M)
{
    const TMedium *glycol = LoopGlycol(M);
    return glycol ? MEDIUMFREEZINGTEMP(M.GLYCOLCONC, MediumPosition(*glycol)) : 0.0;
}

TColdestMedium COLDESTMEDIUM(const TModel &M, const TCoilList &ZL, const TCoilList *AL, bool EVERYCOIL)
{
    TColdestMedium c{std::numeric_limits<double>::quiet_NaN()};
    ColdestOf(ZL, M.NUMCOILSZL, true, EVERYCOIL, c);
    if (AL)
        ColdestOf(*AL, M.NUMCOILSAL, false, EVERYCOIL, c);
    return c;
}

std::string FROZENMEDIUMTEXT(const TModel &M, double TEMP, const std::string &COILNAME)
{
    const double freezing = LOOPFREEZINGTEMP(M);
    // Exactly at the limit is not frozen, and a NaN on either side also ends without a message.
    if (!(TEMP < freezing))
        return {};
    const std::string temp = TempText(M, TEMP, freezing);
    const TMedium *glycol = LoopGlycol(M);
    if (!glycol)
        return fillPlaceholders(FLang().text(LangKey::WasserGefriert),
                                {{placeholder::Temp, temp}, {placeholder::KvNum, COILNAME}});
    const std::string name = std::string(MediumNameIn(glycol->Name, FLang().language())) + " " +
                             PLAINNUMBERTEXT(M.GLYCOLCONC, M.DEZITRENN) + " %";
    return fillPlaceholders(FLang().text(LangKey::MediumGefriert),
                            {{placeholder::Temp, temp},
                             {placeholder::KvNum, COILNAME},
                             {placeholder::MediumName, name},
                             {placeholder::LowTemp, ONEDECIMALTEXT(freezing, M.DEZITRENN)}});
}

std::string FROZENCASETEXT(const TModel &M, const TCoilList &ZL, const TCoilList *AL, bool EVERYCOIL)
{
    const TColdestMedium c = COLDESTMEDIUM(M, ZL, AL, EVERYCOIL);
    // No coil had a temperature; there is then no master record to take a name from.
    if (c.N == 0)
        return {};
    const TEingabeDaten &master = c.SUPPLY ? M.ZLEGARR[c.N] : M.ALEGARR[c.N];
    return FROZENMEDIUMTEXT(M, c.TEMP, COILNAMEOF(master, c.SUPPLY, c.N));
}

}  // namespace tw
