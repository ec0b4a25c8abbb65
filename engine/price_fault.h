// Why a price request brought no price. The run keeps the first such reason
// beside the prices it explains, so that the window can say why they are
// missing.
#pragma once

#include <string>

namespace tw {

enum class TPriceFault {
    None,         // a success status and the whole body arrived
    NoAddress,    // no price service address is set
    BadAddress,   // the address is not an http:// or https:// address
    HostUnknown,  // the host name does not resolve
    Refused,      // the connection was refused
    TimedOut,     // no answer within the time-out
    Untrusted,    // the server's certificate is not trusted
    HostName,     // the certificate is not made out to the host asked
    Expired,      // the certificate has expired or is not yet valid
    CaBundle,     // the certificate authority file is missing or unreadable
    Secure,       // any other failure of the secure connection
    ErrorStatus,  // a response with a status other than a success
    CutShort,     // the response ended before its announced length
    TooLarge,     // the body exceeded the cap
    Transport,    // any other failure to send or receive
    Abandoned,    // given up because the run was stopped (not a failure)
};

struct TPriceFailure {
    TPriceFault FAULT = TPriceFault::None;
    long STATUS = 0;      // the HTTP status of ErrorStatus
    std::string ADDRESS;  // the price service's base address
    std::string CAFILE;   // the certificate authority file in use (empty: the system's)

    bool operator==(const TPriceFailure &) const = default;
};

}  // namespace tw
