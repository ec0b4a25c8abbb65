#include "system/freezecheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/media.h"
#include "engine/medium.h"
#include "engine/numtext.h"
#include "text/lang.h"
#include "text/placeholders.h"

namespace tw {

namespace {

// True when TEST(inlet, outlet) holds for a row section of a calculated coil
// of the list.
template <class F>
bool AnySection(const TCoilList &L, int32_t count, F TEST)
{
    for (int32_t n = 1; n <= std::clamp<int32_t>(count, 0, MAXCOILS); ++n) {
        const TEingabeDaten &e = L[n];
        if (e.TAUSCHER1.empty())
            continue;
        const double on[] = {e.MEDON1, e.MEDON2, e.MEDON3};
        const double off[] = {e.MEDOFF1, e.MEDOFF2, e.MEDOFF3};
        for (int32_t s = 0; s < std::clamp<int32_t>(e.NUMSPLITROW, 1, 3); ++s)
            if (TEST(on[s], off[s]))
                return true;
    }
    return false;
}

void LowestOf(const TCoilList &L, int32_t count, double &lowest)
{
    AnySection(L, count, [&](double on, double off) {
        for (const double t : {on, off})
            if (std::isfinite(t))
                lowest = std::isnan(lowest) ? t : std::min(lowest, t);
        return false;
    });
}

// The medium as the set-up chose it for the run: water, or a glycol at its
// concentration.
std::string MediumName(const TModel &M)
{
    const TMedium *medium = MediumOfCode(M.MEDIKIND);
    const int language = FLang().language();
    if (!medium || !medium->Glycol)
        return MediumNameIn(PlainWater().Name, language);
    return std::string(MediumNameIn(medium->Name, language)) + " " + PLAINNUMBERTEXT(M.GLYCOLCONC, M.DEZITRENN) +
           " %";
}

}  // namespace

double LOWESTMEDIUMTEMP(const TModel &M, const TCoilList &ZL, const TCoilList *AL)
{
    double lowest = std::numeric_limits<double>::quiet_NaN();
    LowestOf(ZL, M.NUMCOILSZL, lowest);
    if (AL)
        LowestOf(*AL, M.NUMCOILSAL, lowest);
    return lowest;
}

double LOOPFREEZINGTEMP(const TModel &M)
{
    const TMedium *medium = MediumOfCode(M.MEDIKIND);
    if (!medium || !medium->Glycol)
        return 0.0;
    return MEDIUMFREEZINGTEMP(M.GLYCOLCONC, MediumPosition(*medium));
}

bool WATERFREEZES(const TModel &M, const TCoilList &ZL, const TCoilList *AL)
{
    const TMedium *medium = MediumOfCode(M.MEDIKIND);
    if (medium && medium->Glycol)
        return false;
    const auto frozen = [](const TCoilList &L, int32_t count) {
        return AnySection(L, count, [](double on, double off) { return (on + off) / 2.0 < 0.0; });
    };
    return frozen(ZL, M.NUMCOILSZL) || (AL && frozen(*AL, M.NUMCOILSAL));
}

std::string WATERFREEZESTEXT(const TModel &M, const std::string &CASENAME, const TCoilList &ZL,
                             const TCoilList *AL)
{
    if (!WATERFREEZES(M, ZL, AL))
        return {};
    return fillPlaceholders(FLang().text(LangKey::WasserGefriert),
                            {{placeholder::Case, CASENAME},
                             {placeholder::Temp, ONEDECIMALTEXT(LOWESTMEDIUMTEMP(M, ZL, AL), M.DEZITRENN)}});
}

std::string FREEZINGWARNING(const TModel &M, const std::string &CASENAME, const TCoilList &ZL,
                            const TCoilList *AL)
{
    const double lowest = LOWESTMEDIUMTEMP(M, ZL, AL);
    const double freezing = LOOPFREEZINGTEMP(M);
    if (!(lowest < freezing))
        return {};
    return fillPlaceholders(FLang().text(LangKey::MediumGefriert),
                            {{placeholder::Case, CASENAME},
                             {placeholder::Temp, ONEDECIMALTEXT(lowest, M.DEZITRENN)},
                             {placeholder::MediumName, MediumName(M)},
                             {placeholder::LowTemp, ONEDECIMALTEXT(freezing, M.DEZITRENN)}});
}

}  // namespace tw
