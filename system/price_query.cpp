/*
 * Prices the row sections of a coil one after the other. PriceCoilSections gathers the arguments
 * per section, PriceSection turns them into a URL and sends it through the session, and the total
 * of the parsed answer goes back into the coil record. The session's Get is the gate for these
 * requests: it refuses them after an earlier failure or a Stop, and otherwise has the transport
 * pump the host's events while it waits. WatchStop must be called beforehand for a Stop to have
 * any effect.
 */
#include "system/price_query.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tw {

namespace {

// Shows the wait cursor for its lifetime.
class TWaitCursor {
public:
    explicit TWaitCursor(THost &host) : host_(host) { host_.SetWaitCursor(true); }
    ~TWaitCursor() { host_.SetWaitCursor(false); }
    // A copy would switch the cursor off a second time when destroyed.
    TWaitCursor(const TWaitCursor &) = delete;
    TWaitCursor &operator=(const TWaitCursor &) = delete;

private:
    THost &host_;
};

}  // namespace

TPriceSettings PriceSettingsFromEnvironment()
{
    TPriceSettings s;
    // getenv gives null for an unset variable, which must not reach the string assignment.
    if (const char *url = std::getenv("TARNWELL_PRICE_URL"))
        s.BaseAddress = url;
    if (const char *ca = std::getenv("TARNWELL_PRICE_CA_BUNDLE"))
        s.Http.CaBundle = ca;
    return s;
}

// http_ is taken from own_, so own_ must stay declared before it in the class: members are
// initialised in that order.
TPriceSession::TPriceSession(const TPriceSettings &settings, THost &host)
    : base_(settings.BaseAddress),
      caFile_(settings.Http.CaBundle),
      own_(std::make_unique<THttpCurl>(settings.Http)),
      http_(own_.get()),
      host_(&host)
{
}

// own_ and caFile_ stay empty here, so a failure recorded by such a session names no CA file.
TPriceSession::TPriceSession(std::string baseAddress, THttpGet &transport, THost &host)
    : base_(std::move(baseAddress)), http_(&transport), host_(&host)
{
}

THttpReply TPriceSession::Fail(TPriceFault fault, long status)
{
    // Makes Failed() true, as the callers pass a fault other than None. Get then returns early, so
    // the first reason is not overwritten.
    failure_ = {fault, status, base_, caFile_};
    THttpReply reply;
    reply.Fault = fault;
    reply.Status = status;
    return reply;
}

THttpReply TPriceSession::Get(const std::string &url)
{
    THttpReply refused;
    if (Failed()) {
        refused.Fault = failure_.FAULT;
        return refused;
    }
    if (Stopped()) {
        refused.Fault = TPriceFault::Abandoned;
        return refused;
    }
    // A blank base address is reported as NoAddress, anything else without an http(s) scheme as
    // BadAddress. Both count as the session's failure.
    if (!IsHttpUrl(url))
        return Fail(TrimControls(base_).empty() ? TPriceFault::NoAddress : TPriceFault::BadAddress, 0);
    // Events are handled before the flag is read, so a Stop raised by one of them ends the wait in
    // the same call.
    THttpReply reply = http_->Get(url, [this] {
        host_->PumpEvents();
        return !Stopped();
    });
    // A request given up for a Stop is no failure of the service.
    if (!reply.Ok() && reply.Fault != TPriceFault::Abandoned)
        return Fail(reply.Fault, reply.Fault == TPriceFault::ErrorStatus ? reply.Status : 0);
    return reply;
}

std::string GETRESPONSE(TPriceSession &session, const std::string &URL)
{
    const THttpReply reply = session.Get(URL);
    return reply.Ok() ? TrimControls(reply.Body) : "";
}

TPREISDATEN PriceSection(TPriceSession &session, const TEingabeDaten &EINGABE, const TPriceArgs &ARGS)
{
    TWaitCursor wait(session.Host());
    const THttpReply reply = session.Get(PriceUrl(session.BaseAddress(), PriceItems(EINGABE, ARGS)));
    if (!reply.Ok())
        return FailedPrice();
    // An answer that arrives but lacks keys is no session failure: its fields become -1 and the
    // next section is still requested.
    return PriceFromResponse(TrimControls(reply.Body));
}

TPREISDATEN GETTAUSCHERPREISWEB(TPriceSession &session, const TEingabeDaten &EINGABE,
                                double TUBETHICK, double FINTHICK, double RAHMENUNTEN,
                                double RAHMENOBEN, double LAMMABSTAND, int32_t ROHRREIHEN,
                                int32_t KREISLAUF, int32_t SAMMLEREIN, int32_t SAMMLERAUS,
                                int32_t NUMSAMMLER, const std::string &VERTTEXT,
                                const std::string &COLTEXT, bool HIEFFNC, bool INTERLAM,
                                bool ALLESBOGEN, double TIEFE)
{
    TPriceArgs a;
    a.TUBETHICK = TUBETHICK;
    a.FINTHICK = FINTHICK;
    a.RAHMENUNTEN = RAHMENUNTEN;
    a.RAHMENOBEN = RAHMENOBEN;
    a.LAMMABSTAND = LAMMABSTAND;
    a.ROHRREIHEN = ROHRREIHEN;
    a.KREISLAUF = KREISLAUF;
    a.SAMMLEREIN = SAMMLEREIN;
    a.SAMMLERAUS = SAMMLERAUS;
    a.NUMSAMMLER = NUMSAMMLER;
    a.VERTTEXT = VERTTEXT;
    a.COLTEXT = COLTEXT;
    a.HIEFFNC = HIEFFNC;
    a.INTERLAM = INTERLAM;
    a.ALLESBOGEN = ALLESBOGEN;
    a.TIEFE = TIEFE;
    return PriceSection(session, EINGABE, a);
}

// A NUMSPLITROW of 0 or less is passed on and leaves the loop in PriceCoilSections without a pass.
int32_t PricedSections(const TEingabeDaten &coil) { return std::min(coil.NUMSPLITROW, 3); }

TPriceArgs SectionPriceArgs(const TEingabeDaten &coil, const TGeomDaten &GEO, int32_t K)
{
    TPriceArgs a;
    // Half the difference of the two diameters is one wall, and 1000 turns m into mm: 0.012 and
    // 0.0112 give 0.4.
    a.TUBETHICK = coil.TUBTHIK > 0 ? coil.TUBTHIK : (GEO.DAROHR - GEO.DIROHR) * 0.5 * 1000;
    a.FINTHICK = coil.FINTHIK > 0 ? coil.FINTHIK : GEO.LAMMSTARK * 1000;
    a.RAHMENUNTEN = 40;
    a.RAHMENOBEN = 40;
    // A K other than 1 or 2 selects the third section, here and in SectionPrice.
    a.LAMMABSTAND = K == 1 ? coil.FINSPACE1 : K == 2 ? coil.FINSPACE2 : coil.FINSPACE3;
    a.ROHRREIHEN = K == 1 ? coil.ROWNUM1 : K == 2 ? coil.ROWNUM2 : coil.ROWNUM3;
    a.KREISLAUF = TruncToInt32(coil.NUMCIRC);
    a.SAMMLEREIN = coil.CONNDIA;
    a.SAMMLERAUS = coil.CONNDIA;
    a.NUMSAMMLER = coil.CONNNUM;
    a.HIEFFNC = true;
    a.INTERLAM = false;
    a.ALLESBOGEN = true;
    a.TIEFE = K == 1 ? coil.TIEFE1 : K == 2 ? coil.TIEFE2 : coil.TIEFE3;
    return a;
}

double &SectionPrice(TEingabeDaten &coil, int32_t K)
{
    return K == 1 ? coil.PREIS1 : K == 2 ? coil.PREIS2 : coil.PREIS3;
}

void PriceCoilSections(TPriceSession &session, TEingabeDaten &coil, const TGeomDaten &GEO)
{
    // With NUMSPLITROW 2, PREIS1 and PREIS2 are written and PREIS3 keeps its old value. If section
    // 1 fails, section 2 gets -1 without a request.
    for (int32_t k = 1; k <= PricedSections(coil); ++k)
        SectionPrice(coil, k) = PriceSection(session, coil, SectionPriceArgs(coil, GEO, k)).GESAMT;
}

}  // namespace tw
