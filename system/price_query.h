// The coil price query: each row section of a coil is priced by the maker's
// price web service at the end of a calculation run. A failed request gives
// -1 in every field.
//
// A run creates one TPriceSession. After the first failed request (no
// connection, time-out, TLS failure, an error status, a cut or oversized
// answer) the session asks no further: the other row sections of the run get
// -1 at once instead of each waiting for its own failure, and the session
// keeps the reason. Once the run's stop flag is set it sends nothing more
// and abandons a request on its way.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/host.h"
#include "engine/price_fault.h"
#include "engine/records.h"
#include "system/http_get.h"
#include "system/price_data.h"
#include "system/price_request.h"

namespace tw {

struct TPriceSettings {
    // Scheme and host of the price service, e.g. "https://prices.example.com".
    // Empty: no request is made and every price is -1.
    std::string BaseAddress;
    THttpOptions Http;
};

// Settings for runs without a window: TARNWELL_PRICE_URL (base address) and
// TARNWELL_PRICE_CA_BUNDLE (CA file); unset variables leave the defaults.
TPriceSettings PriceSettingsFromEnvironment();

class TPriceSession {
public:
    // Requests through libcurl with the settings' options.
    TPriceSession(const TPriceSettings &settings, THost &host);
    // Requests through the given transport, which must outlive the session.
    TPriceSession(std::string baseAddress, THttpGet &transport, THost &host);

    const std::string &BaseAddress() const { return base_; }
    THost &Host() const { return *host_; }
    // The run's stop flag, which must outlive the session: once it reads
    // true nothing is sent and a request on its way is abandoned.
    void WatchStop(const bool &stop) { stop_ = &stop; }
    // True once a request of this session failed; nothing is sent after it.
    bool Failed() const { return failure_.FAULT != TPriceFault::None; }
    // Why the first failed request failed (FAULT None while none did).
    const TPriceFailure &Failure() const { return failure_; }

    // One GET through the session's transport; the host's events are handled
    // while it waits (a Stop among them ends the wait).
    THttpReply Get(const std::string &url);

private:
    bool Stopped() const { return stop_ && *stop_; }
    THttpReply Fail(TPriceFault fault, long status);

    std::string base_;
    std::string caFile_;
    std::unique_ptr<THttpGet> own_;
    THttpGet *http_;
    THost *host_;
    const bool *stop_ = nullptr;
    TPriceFailure failure_;
};

// The trimmed body of one GET, or an empty text when the request failed.
std::string GETRESPONSE(TPriceSession &session, const std::string &URL);

// The prices of one row section. COLTEXT is not used. Shows the wait cursor
// meanwhile.
TPREISDATEN GETTAUSCHERPREISWEB(TPriceSession &session, const TEingabeDaten &EINGABE,
                                double TUBETHICK, double FINTHICK, double RAHMENUNTEN,
                                double RAHMENOBEN, double LAMMABSTAND, int32_t ROHRREIHEN,
                                int32_t KREISLAUF, int32_t SAMMLEREIN, int32_t SAMMLERAUS,
                                int32_t NUMSAMMLER, const std::string &VERTTEXT,
                                const std::string &COLTEXT, bool HIEFFNC, bool INTERLAM,
                                bool ALLESBOGEN, double TIEFE);

// The same with the arguments gathered.
TPREISDATEN PriceSection(TPriceSession &session, const TEingabeDaten &EINGABE, const TPriceArgs &ARGS);

// The arguments of row section K (1..3) of a master record as the
// calculation run passes them. GEO is the data of the coil's tube geometry
// (lengths in m); its wall and fin thickness stand in when the record's
// TUBTHIK or FINTHIK is 0 or less.
TPriceArgs SectionPriceArgs(const TEingabeDaten &coil, const TGeomDaten &GEO, int32_t K);
// The price field PREIS1..PREIS3 of row section K.
double &SectionPrice(TEingabeDaten &coil, int32_t K);
// The row sections the run prices of a coil: NUMSPLITROW, at most 3.
int32_t PricedSections(const TEingabeDaten &coil);

// Prices row sections 1..PricedSections of a master record as the
// calculation run does and stores each total GESAMT in PREIS1..PREIS3.
void PriceCoilSections(TPriceSession &session, TEingabeDaten &coil, const TGeomDaten &GEO);

}  // namespace tw
