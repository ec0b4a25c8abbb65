/*
 * Rates heat recovery by its efficiency after deducting the electrical effort of fans and pump.
 * HEATRECOVERYCLASS forms the ratio of heat to that effort, reduces the efficiency by it and
 * passes it to CLASSIFY, which corrects for unequal air volumes and looks up both class tables.
 * HCLASSBASISTEXT words the figures behind a class.
 */
#include "system/hclass.h"

#include <cmath>

#include "engine/numtext.h"
#include "text/placeholders.h"

namespace tw {

// The limits are tested from the top down, so their order matters; a NaN fails them all and gets
// H6.
std::string HCLASS2012(double EFF_2012)
{
    if (EFF_2012 >= 71.0)
        return "H1";
    if (EFF_2012 >= 64.0)
        return "H2";
    if (EFF_2012 >= 55.0)
        return "H3";
    if (EFF_2012 >= 45.0)
        return "H4";
    if (EFF_2012 >= 36.0)
        return "H5";
    return "H6";
}

std::string HCLASS2020(double EFF_2020)
{
    if (EFF_2020 >= 74.0)
        return "H1";
    if (EFF_2020 >= 70.0)
        return "H2";
    if (EFF_2020 >= 65.0)
        return "H3";
    if (EFF_2020 >= 60.0)
        return "H4";
    return "H5";
}

double FANPOWER(double AIRPA1, double AIRPA2, double AIRPA3, double AIRVOLUME20)
{
    // The pressure sum is rounded to a whole number first: 100.4 + 50.3 becomes 151, which at 3600
    // m3/h gives 251.7.
    return std::trunc(AIRPA1 + AIRPA2 + AIRPA3 + 0.5) * AIRVOLUME20 / 3600.0 / 0.6;
}

void CLASSIFY(THeatRecoveryClass &C, double EFFIZIENZ, double VOLZL, double VOLAL)
{
    C.EFFIZIENZ = EFFIZIENZ;
    // Volumes equal in their whole m3/h count as balanced: 5000.2 and 5000.9 need no correction.
    if (std::trunc(VOLZL) != std::trunc(VOLAL)) {
        const double ratio = VOLZL / VOLAL;
        // At 70 % and a volume ratio of 1.25 this gives 76.5, rounded to one decimal, and the 2020
        // value is 78.75, left unrounded.
        C.EFF_2012 = std::trunc(EFFIZIENZ * std::pow(ratio, 0.4) * 10.0 + 0.5) / 10.0;
        C.EFF_2020 = EFFIZIENZ * (ratio + 1.0) * 0.5;
    } else {
        C.EFF_2012 = std::trunc(EFFIZIENZ * 10.0 + 0.5) / 10.0;
        C.EFF_2020 = C.EFF_2012;
    }
    C.HCLASS_2012 = HCLASS2012(C.EFF_2012);
    C.HCLASS_2020 = HCLASS2020(C.EFF_2020);
}

std::optional<THeatRecoveryClass> HEATRECOVERYCLASS(const TEnergySums &S, double EFF525)
{
    // Written as !(x > 0) so that NaN volumes are refused too.
    if (!(S.VOLZL > 0.0) || !(S.VOLAL > 0.0))
        return std::nullopt;
    THeatRecoveryClass c;
    // The pump term keeps its historical units: kPa times m3/h over 0.6,
    // counted as W next to the fan powers.
    c.PELAUX = (S.DPMEDZL + S.DPMEDAL) * S.QTOTM / 0.6;
    c.EPSILON = S.QKWZL / ((S.PELZL + S.PELAL + c.PELAUX) / 1000.0);
    // An effort of zero makes the ratio infinite, so no class is given.
    if (!std::isfinite(c.EPSILON) || !(c.EPSILON > 0.0))
        return std::nullopt;
    // A ratio of 20 costs one twentieth: 74 % becomes 70.3 %.
    CLASSIFY(c, EFF525 * (1.0 - 1.0 / c.EPSILON), S.VOLZL, S.VOLAL);
    return c;
}

std::string HCLASSBASISTEXT(const THeatRecoveryBasis &BASIS, const std::string &CLASS, const std::string &TEMPLATE,
                            const std::string &DEZITRENN)
{
    // Figures belonging to another class would explain the wrong result, so the text stays empty.
    if (BASIS.CLASS.empty() || TRIMTEXT(CLASS) != BASIS.CLASS)
        return {};
    const auto kw = [&](double v) { return ONEDECIMALTEXT(v, DEZITRENN); };
    return fillPlaceholders(TEMPLATE, {{placeholder::Pump, kw(BASIS.PUMPW / 1000.0)},
                                       {placeholder::Fans, kw(BASIS.FANW / 1000.0)},
                                       {placeholder::Heat, kw(BASIS.HEATKW)},
                                       {placeholder::Eff, kw(BASIS.EFF)}});
}

}  // namespace tw
