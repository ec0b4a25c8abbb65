/*
 * Decides whether numbers entered for a coil or the glycol loop lie where the calculation can use
 * them, and formats range limits for messages. The glycol range is narrowed by what the coolant
 * library covers for the chosen medium. The coil check walks two tables in order and hands back
 * the first failing entry with its range, so table order decides which fault the user sees first.
 */
#include "engine/input_ranges.h"

#include <cmath>
#include <algorithm>
#include <charconv>

#include "engine/media.h"
#include "quendal.h"

namespace tw {

TInputRange GLYCOLCONCRANGE(int32_t MEDIUMINDEX)
{
    // A list position holding water still yields a glycol here, because GlycolAt falls back to the
    // last one. The result is the overlap of both ranges: library limits of 20 to 90 would give 20
    // to 80.
    const char *id = GlycolAt(MEDIUMINDEX).LibraryId;
    return {std::max(kGlycolSetUpRange.Min, KT_XMIN(id)), std::min(kGlycolSetUpRange.Max, KT_XMAX(id)), "%"};
}

bool GLYCOLCONCOK(double CONC, int32_t MEDIUMINDEX)
{
    return CONC == 0.0 || InRange(CONC, GLYCOLCONCRANGE(MEDIUMINDEX));
}

std::string RANGENUMBER(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    std::string s(buf, r.ptr);
    // 80 becomes "80.000000", then "80." and finally "80"; the loop stops at the point, so zeros
    // of the whole part survive.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    // A tiny negative value rounds to "-0.000000" and would otherwise show as "-0".
    return s == "-0" ? "0" : s;
}

std::optional<TRangeFault> COILRANGEFAULT(const TEingabeDaten &E)
{
    struct TCheck {
        const char *field, *what, *control;
        double value;
        bool zeroIsNone;
        const TInputRange &range;
    };
    // Without a drying section its two values are replaced by 0, which passes both checks, so
    // leftovers in the record raise no fault.
    const bool drying = E.DRYCOOLPOS > 0;
    const TCheck checks[] = {
        {"AIRVOLUME20", "air volume", "Edit6", E.AIRVOLUME20, false, kAirVolumeRange},
        {"FHEIGHT", "finned height", "Edit1", E.FHEIGHT, E.NUMTUBES > 0, kFinnedHeightRange},
        {"FLENGTH", "finned length", "Edit2", E.FLENGTH, E.MAXBCOIL != 0.0, kFinnedLengthRange},
        {"MAXBCOIL", "maximum finned length", "Edit3", E.MAXBCOIL, true, kFinnedLengthRange},
        {"AIRTON", "winter air temperature", "Edit7", E.AIRTON, true, kAirTemperatureRange},
        {"AIRFON", "winter air humidity", "Edit8", E.AIRFON, false, kHumidityRange},
        {"SAIRTON", "summer air temperature", "SEdit7", E.SAIRTON, true, kAirTemperatureRange},
        {"SAIRFON", "summer air humidity", "SEdit8", E.SAIRFON, false, kHumidityRange},
        {"DRYCOOLTEMP", "drying air temperature", "EdCoolTemp", drying ? E.DRYCOOLTEMP : 0.0, true,
         kAirTemperatureRange},
        {"DRYCOOLHUMID", "drying air humidity", "EdCoolHum", drying ? E.DRYCOOLHUMID : 0.0, false, kHumidityRange},
    };
    for (const TCheck &c : checks) {
        if (c.zeroIsNone && c.value == 0.0)
            continue;
        if (!InRange(c.value, c.range))
            return TRangeFault{c.field, c.what, c.control, c.range};
    }
    const TCheck notNegative[] = {
        {"NUMCIRC", "circuits", "Edit10", E.NUMCIRC, true, kCircuitsRange},
        {"QMEDIUM", "medium flow", "Edit11", E.QMEDIUM, true, kMediumFlowRange},
        {"DPMAXMEDVOR", "pressure drop limit", "Edit9", E.DPMAXMEDVOR, true, kPressureDropRange},
    };
    // Only the lower limit is compared; InRange would also refuse NaN.
    for (const TCheck &c : notNegative)
        if (c.value < c.range.Min)
            return TRangeFault{c.field, c.what, c.control, c.range};
    return std::nullopt;
}

}  // namespace tw
