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
    TWaitCursor(const TWaitCursor &) = delete;
    TWaitCursor &operator=(const TWaitCursor &) = delete;

private:
    THost &host_;
};

}  // namespace

TPriceSettings PriceSettingsFromEnvironment()
{
    TPriceSettings s;
    if (const char *url = std::getenv("TARNWELL_PRICE_URL"))
        s.BaseAddress = url;
    if (const char *ca = std::getenv("TARNWELL_PRICE_CA_BUNDLE"))
        s.Http.CaBundle = ca;
    return s;
}

TPriceSession::TPriceSession(const TPriceSettings &settings, THost &host)
    : base_(settings.BaseAddress),
      own_(std::make_unique<THttpCurl>(settings.Http)),
      http_(own_.get()),
      host_(&host)
{
}

TPriceSession::TPriceSession(std::string baseAddress, THttpGet &transport, THost &host)
    : base_(std::move(baseAddress)), http_(&transport), host_(&host)
{
}

THttpReply TPriceSession::Get(const std::string &url)
{
    if (failed_)
        return {};
    if (!IsHttpUrl(url))
        return {THttpStatus::BadUrl, {}};
    THost *host = host_;
    THttpReply reply = http_->Get(url, [host] { host->PumpPaint(); });
    if (reply.Status == THttpStatus::TransportError)
        failed_ = true;
    return reply;
}

std::string GETRESPONSE(TPriceSession &session, const std::string &URL)
{
    THttpReply reply = session.Get(URL);
    if (reply.Status != THttpStatus::Ok)
        return "";
    return TrimControls(reply.Body);
}

TPREISDATEN PriceSection(TPriceSession &session, const TEingabeDaten &EINGABE, const TPriceArgs &ARGS)
{
    TWaitCursor wait(session.Host());
    // No base address, or an earlier failure in this run: no request.
    if (!IsHttpUrl(session.BaseAddress()) || session.TransportFailed())
        return FailedPrice();
    const THttpReply reply = session.Get(PriceUrl(session.BaseAddress(), PriceItems(EINGABE, ARGS)));
    if (reply.Status != THttpStatus::Ok)
        return FailedPrice();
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

void PriceCoilSections(TPriceSession &session, TEingabeDaten &coil, const TGeomDaten &GEO)
{
    const double tube = coil.TUBTHIK > 0 ? coil.TUBTHIK : (GEO.DAROHR - GEO.DIROHR) * 0.5 * 1000;
    const double fin = coil.FINTHIK > 0 ? coil.FINTHIK : GEO.LAMMSTARK * 1000;
    const int32_t sections = std::min(coil.NUMSPLITROW, 3);
    for (int32_t i = 1; i <= sections; ++i) {
        const double spacing = i == 1 ? coil.FINSPACE1 : i == 2 ? coil.FINSPACE2 : coil.FINSPACE3;
        const int32_t rows = i == 1 ? coil.ROWNUM1 : i == 2 ? coil.ROWNUM2 : coil.ROWNUM3;
        const double depth = i == 1 ? coil.TIEFE1 : i == 2 ? coil.TIEFE2 : coil.TIEFE3;
        const TPREISDATEN p = GETTAUSCHERPREISWEB(
            session, coil, tube, fin, 40, 40, spacing, rows, TruncToInt32(coil.NUMCIRC), coil.CONNDIA,
            coil.CONNDIA, coil.CONNNUM, "", "", true, false, true, depth);
        (i == 1 ? coil.PREIS1 : i == 2 ? coil.PREIS2 : coil.PREIS3) = p.GESAMT;
    }
}

}  // namespace tw
