/*
 * Builds the sentences that say why an entry was refused, by filling the placeholders of a message
 * in the current language. A main window text is read as a number and tested against its field's
 * range, which leads to the not-a-number message, the range message or an empty string for an
 * accepted entry. Drying states go through DRYINGFAULT instead, whose result picks the message.
 */
#include "text/entry_reasons.h"

#include <cmath>

#include "engine/drying_state.h"
#include "engine/numtext.h"

#include "text/lang.h"
#include "text/placeholders.h"

namespace tw {

namespace {

// A range without a unit leaves no blank before the full stop.
std::string WithoutEmptyUnit(std::string text)
{
    // The search starts again after each erasure, so several blanks go as well: "5  ." becomes "5
    // ." and then "5.". Each pass shortens the text, so the loop ends. A blank before a full stop
    // inside the caption is removed too.
    for (std::size_t p; (p = text.find(" .")) != std::string::npos;)
        text.erase(p, 1);
    return text;
}

}  // namespace

std::string NOTANUMBERREASON(std::string_view FIELD, bool AUTOALLOWED)
{
    return fillPlaceholder(FLang().text(AUTOALLOWED ? LangKey::MsgKeineZahlAuto : LangKey::MsgKeineZahl),
                           placeholder::Field, FIELD);
}

std::string RANGEREASON(std::string_view FIELD, const TInputRange &RANGE)
{
    const std::string min = RANGENUMBER(RANGE.Min);
    // An infinite upper bound gives no number worth showing, so the message that names only the
    // minimum is used.
    if (std::isinf(RANGE.Max))
        return WithoutEmptyUnit(fillPlaceholders(FLang().text(LangKey::MsgMindestens),
                                                 {{placeholder::Field, FIELD},
                                                  {placeholder::Min, min},
                                                  {placeholder::Unit, RANGE.Unit}}));
    return WithoutEmptyUnit(fillPlaceholders(FLang().text(LangKey::MsgBereich),
                                             {{placeholder::Field, FIELD},
                                              {placeholder::Min, min},
                                              {placeholder::Max, RANGENUMBER(RANGE.Max)},
                                              {placeholder::Unit, RANGE.Unit}}));
}

std::string DRYINGREASON(double TIN, double PHIIN, double TOUT, double PHIOUT, double FREEZING,
                         const std::string &DEZITRENN)
{
    const auto temp = [&](double t) { return ONEDECIMALTEXT(t, DEZITRENN); };
    const TFLang &t = FLang();
    switch (DRYINGFAULT(TIN, PHIIN, TOUT, PHIOUT, FREEZING)) {
    case TDryingFault::None: break;
    case TDryingFault::NotColder:
        return fillPlaceholders(t.text(LangKey::DryTempAboveAir),
                                {{placeholder::Temp, temp(TOUT)}, {placeholder::AirTemp, temp(TIN)}});
    case TDryingFault::Freezing:
        return fillPlaceholders(t.text(LangKey::DryGefriert),
                                {{placeholder::Temp, temp(TOUT)}, {placeholder::LowTemp, temp(FREEZING)}});
    case TDryingFault::NoHumidity: return t.text(LangKey::DryNullFeuchte);
    // The highest possible humidity is rounded down so that the number shown does not exceed the
    // limit: 63.8 is shown as 63.
    case TDryingFault::MoreWater:
        return fillPlaceholders(
            t.text(LangKey::DryMehrWasser),
            {{placeholder::Temp, temp(TOUT)},
             {placeholder::Rf, PLAINNUMBERTEXT(PHIOUT, DEZITRENN)},
             {placeholder::Max, PLAINNUMBERTEXT(std::floor(DRYINGMAXHUMIDITY(TIN, PHIIN, TOUT)), DEZITRENN)}});
    }
    // None leaves the switch by its break and ends here; the empty string is the sign that there
    // is no fault.
    return {};
}

std::string MAINENTRYCAPTION(TMainEntry FIELD)
{
    const TFLang &t = FLang();
    switch (FIELD) {
    case TMainEntry::Edit1: return t.text(LangKey::KVWTinZL) + ", " + t.text(LangKey::BezugsT);
    case TMainEntry::Edit2: return t.text(LangKey::KVWTinZL) + ", " + t.text(LangKey::BezugsF);
    case TMainEntry::Edit3: return t.text(LangKey::KVWTinAL) + ", " + t.text(LangKey::BezugsT);
    case TMainEntry::Edit4: return t.text(LangKey::KVWTinAL) + ", " + t.text(LangKey::BezugsF);
    case TMainEntry::Edit5: return t.text(LangKey::Konzentration);
    case TMainEntry::Edit6: return t.text(LangKey::MeerHoch);
    // Edit9 has no side to name and leaves the switch for the ErP caption below.
    case TMainEntry::Edit9: break;
    }
    return t.text(LangKey::ErPWirk);
}

namespace {

std::string MainEntryReason(TMainEntry FIELD, const std::string &TEXT, int32_t MEDIUMINDEX,
                            const TNumberNotation &NOTATION, const std::string &CAPTION)
{
    double value = 0.0;
    const TTypedNumber read = READTYPEDNUMBER(TEXT, value, NOTATION);
    const auto range = MAINENTRYRANGE(FIELD, MEDIUMINDEX);
    // The reading is tested first, so MAINENTRYFITS is asked only about a value that was read as a
    // number.
    if (read == TTypedNumber::Number && MAINENTRYFITS(FIELD, value, MEDIUMINDEX))
        return {};
    // Without a range there are no bounds to name, so even a number that does not fit gets the
    // not-a-number message. The test also guards the dereference of range below.
    if (read == TTypedNumber::NoNumber || !range)
        return NOTANUMBERREASON(CAPTION);
    return RANGEREASON(CAPTION, *range);
}

}  // namespace

std::string MAINENTRYREASON(TMainEntry FIELD, const std::string &TEXT, int32_t MEDIUMINDEX,
                            const TNumberNotation &NOTATION)
{
    return MainEntryReason(FIELD, TEXT, MEDIUMINDEX, NOTATION, MAINENTRYCAPTION(FIELD));
}

std::string MAINENTRYREFUSAL(TMainEntry FIELD, const std::string &TEXT, int32_t MEDIUMINDEX,
                             const TNumberNotation &NOTATION)
{
    // Only the caption differs from MAINENTRYREASON: for a caption C and the text 12x, the message
    // names the field as C "12x".
    return MainEntryReason(FIELD, TEXT, MEDIUMINDEX, NOTATION, MAINENTRYCAPTION(FIELD) + " \"" + TEXT + "\"");
}

}  // namespace tw
