/*
 * Builds the two price messages from the texts of the current language. PRICEPROGRESSTEXT fills
 * the two counts into its line; PRICEFAILURETEXT lets ReasonKey choose a text for the fault, fills
 * in its details and sets the result into the surrounding sentence.
 */
#include "system/price_texts.h"

#include <optional>

#include "text/lang.h"
#include "text/placeholders.h"

namespace tw {

namespace {

// The reason's text; none for no failure.
std::optional<LangKey> ReasonKey(TPriceFault fault, bool caFileNamed)
{
    // There is no default branch, so compilers can warn when a new fault lacks its text. The
    // return after the switch serves values outside the enumeration.
    switch (fault) {
    case TPriceFault::None:
    case TPriceFault::Abandoned: return std::nullopt;
    case TPriceFault::NoAddress: return LangKey::PreisKeinDienst;
    case TPriceFault::BadAddress: return LangKey::PreisAdresse;
    case TPriceFault::HostUnknown: return LangKey::PreisRechnerUnbekannt;
    case TPriceFault::Refused: return LangKey::PreisAbgewiesen;
    case TPriceFault::TimedOut: return LangKey::PreisZeitUeberschritten;
    case TPriceFault::Untrusted: return LangKey::PreisNichtVertraut;
    case TPriceFault::HostName: return LangKey::PreisFalscherName;
    case TPriceFault::Expired: return LangKey::PreisAbgelaufen;
    // Without a file of our own the system's store failed to load.
    case TPriceFault::CaBundle: return caFileNamed ? LangKey::PreisCaDatei : LangKey::PreisNichtSicher;
    case TPriceFault::Secure: return LangKey::PreisNichtSicher;
    case TPriceFault::ErrorStatus: return LangKey::PreisStatus;
    case TPriceFault::CutShort: return LangKey::PreisAbgebrochen;
    case TPriceFault::TooLarge: return LangKey::PreisZuGross;
    case TPriceFault::Transport: return LangKey::PreisUnerreichbar;
    }
    return LangKey::PreisUnerreichbar;
}

}  // namespace

std::string PRICEPROGRESSTEXT(int32_t DONE, int32_t TOTAL)
{
    const TFLang &lang = FLang();
    return lang.text(LangKey::PriceWait) + ": " +
           fillPlaceholders(lang.text(LangKey::PreisAbschnitte),
                            {{placeholder::Done, std::to_string(DONE)}, {placeholder::Total, std::to_string(TOTAL)}});
}

std::string PRICEFAILURETEXT(const TPriceFailure &F)
{
    // Whether a CA file was named matters for CaBundle alone; the other faults ignore it.
    const std::optional<LangKey> key = ReasonKey(F.FAULT, !F.CAFILE.empty());
    if (!key)
        return "";
    const TFLang &lang = FLang();
    // The same three values are offered for each reason, so a translation may use whichever it
    // needs. The reason is completed first and then placed as one piece into PreiseFehlen.
    const std::string reason =
        fillPlaceholders(lang.text(*key), {{placeholder::Address, F.ADDRESS},
                                           {placeholder::File, F.CAFILE},
                                           {placeholder::Status, std::to_string(F.STATUS)}});
    return fillPlaceholder(lang.text(LangKey::PreiseFehlen), placeholder::Reason, reason);
}

}  // namespace tw
