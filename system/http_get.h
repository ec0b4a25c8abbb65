// One blocking HTTP(S) GET, as the price query needs it.
//
// The transport is an interface so the price query can be tested with fakes;
// THttpCurl is the real one on libcurl. It always verifies the server's
// certificate and host name, speaks only http and https, never follows a
// redirect, takes only a success status with the whole body as an answer and
// lets the caller's pump run (and end the wait) while it waits.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/price_fault.h"

namespace tw {

struct THttpReply {
    // None: a success status (2xx) and the whole body arrived.
    TPriceFault Fault = TPriceFault::Transport;
    long Status = 0;    // the HTTP status, when a response arrived
    std::string Body;   // only with Fault None

    bool Ok() const { return Fault == TPriceFault::None; }
};

// Called repeatedly (at least every 50 ms) while a request waits; returning
// false abandons the request at once (Fault Abandoned).
using THttpPump = std::function<bool()>;

class THttpGet {
public:
    virtual ~THttpGet() = default;
    virtual THttpReply Get(const std::string &url, const THttpPump &pump) = 0;
};

struct THttpOptions {
    long ConnectTimeoutMs = 10000;
    long TotalTimeoutMs = 90000;
    std::size_t MaxBody = 1024 * 1024;
    // PEM file of the certificate authorities to trust; empty: the system's.
    std::string CaBundle;
    // Hosts reached without a proxy (curl's no-proxy list); empty: the
    // environment decides.
    std::string NoProxy;
};

class THttpCurl final : public THttpGet {
public:
    explicit THttpCurl(THttpOptions options = {});
    THttpReply Get(const std::string &url, const THttpPump &pump) override;

private:
    THttpOptions options_;
};

// True when the text starts with "http://" or "https://", in any letter case.
bool IsHttpUrl(const std::string &url);

// Leading and trailing bytes up to and including the blank removed.
std::string TrimControls(const std::string &text);

}  // namespace tw
