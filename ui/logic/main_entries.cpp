/*
 * Picks a caption and a permitted range for the field, reads the text as a number and returns the
 * first reason against it. An unreadable text is reported before any range is considered.
 */
#include "ui/logic/main_entries.h"

#include <optional>

#include "engine/input_ranges.h"
#include "engine/mainwindow.h"
#include "text/entry_reasons.h"
#include "text/lang.h"

namespace tw {

std::string MAINENTRYREASON(TMainEntry FIELD, const std::string &TEXT, int32_t MEDIUMINDEX)
{
    // These starting values serve Edit9, which has no range: whatever reads as a number passes.
    LangKey caption = LangKey::ErPWirk;
    std::optional<TInputRange> range;
    switch (FIELD) {
    case TMainEntry::Edit1:
    case TMainEntry::Edit3:
        caption = LangKey::BezugsT;
        range = kAirTemperatureRange;
        break;
    case TMainEntry::Edit2:
    case TMainEntry::Edit4:
        caption = LangKey::BezugsF;
        range = kHumidityRange;
        break;
    case TMainEntry::Edit5:
        caption = LangKey::Konzentration;
        range = GLYCOLCONCRANGE(MEDIUMINDEX);
        break;
    case TMainEntry::Edit6:
        caption = LangKey::MeerHoch;
        range = kAltitudeRange;
        break;
    case TMainEntry::Edit9:
        break;
    }
    const std::string &field = FLang().text(caption);
    double value = 0.0;
    if (!READINPUTNUMBER(TEXT, value))
        return NOTANUMBERREASON(field);
    // An empty range makes fits true before *range is evaluated, so neither this line nor the next
    // dereferences an empty optional.
    const bool fits = !range || (FIELD == TMainEntry::Edit5 ? GLYCOLCONCOK(value, MEDIUMINDEX) : InRange(value, *range));
    return fits ? std::string() : RANGEREASON(field, *range);
}

}  // namespace tw
