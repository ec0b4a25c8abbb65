#include "text/entry_reasons.h"

#include <cmath>

#include "text/lang.h"
#include "text/placeholders.h"

namespace tw {

namespace {

// A range without a unit leaves no blank before the full stop.
std::string WithoutEmptyUnit(std::string text)
{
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

}  // namespace tw
