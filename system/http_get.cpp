/*
 * Performs one blocking GET through libcurl and reduces its outcome to a single fault reason, plus
 * the body when there is none. Get checks the address, builds an easy and a multi handle for this
 * one request, sets the options and lets Transfer alternate between moving data and calling the
 * pump. Meanwhile libcurl hands received bytes to WriteBody, which collects them in a size-limited
 * sink on Get's stack. FaultOf then weighs the sink, the libcurl code, the HTTP status and the
 * certificate result. Between requests an object keeps just its options, so no connection carries
 * over.
 */
#include "system/http_get.h"

#include <curl/curl.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace tw {

namespace {

// libcurl wants one global initialisation before any handle exists.
void CurlGlobalInit()
{
    // The flag is shared by the whole process: however many THttpCurl objects are constructed,
    // also from several threads, the initialisation runs once and the others wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Receives the body of one transfer. overflow records that a block would have gone past cap, which
// libcurl's result code alone does not tell apart from other write errors.
struct TSink {
    std::string body;
    std::size_t cap = 0;
    bool overflow = false;
};

// libcurl's write callback; user is the sink given in SetOptions. A block is taken whole or not at
// all: with cap 10 and 8 bytes held, a block of 2 fits, while a block of 3 sets overflow and is
// dropped.
size_t WriteBody(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<TSink *>(user);
    const size_t n = size * count;
    if (sink->body.size() + n > sink->cap) {
        sink->overflow = true;
        return 0;  // makes libcurl abort the transfer
    }
    sink->body.append(data, n);
    return n;
}

struct TEasyDeleter {
    void operator()(CURL *h) const { curl_easy_cleanup(h); }
};
struct TMultiDeleter {
    void operator()(CURLM *h) const { curl_multi_cleanup(h); }
};

// Folds A to Z of text by hand, independent of the locale. prefix is compared as it stands and
// must therefore be lower case.
bool StartsWithNoCase(const std::string &text, const char *prefix)
{
    const size_t n = std::strlen(prefix);
    if (text.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

// Certificate verification results of OpenSSL (x509_vfy.h) that have a
// reason of their own.
constexpr long kCertNotYetValid = 9;
constexpr long kCertHasExpired = 10;
constexpr long kHostnameMismatch = 62;

bool Contains(const char *text, const char *part) { return std::strstr(text, part) != nullptr; }

// Why a certificate was refused: the verification result of the chain, or,
// when the chain was trusted, the host name check (libcurl's own).
TPriceFault CertificateFault(long verifyResult, const char *error)
{
    if (verifyResult == kCertNotYetValid || verifyResult == kCertHasExpired)
        return TPriceFault::Expired;
    // The host check can fail after the chain was accepted, with verifyResult showing no error;
    // then the error text has to tell the case apart, in either spelling.
    if (verifyResult == kHostnameMismatch || Contains(error, "host name") || Contains(error, "hostname"))
        return TPriceFault::HostName;
    return TPriceFault::Untrusted;
}

// The reason of a finished transfer; None only for a whole body with a
// success status.
TPriceFault FaultOf(CURLcode code, const TSink &sink, long status, long verifyResult, const char *error)
{
    // Tested before the code, since the short count from WriteBody ends the transfer with a write
    // error that the switch would report as Transport.
    if (sink.overflow)
        return TPriceFault::TooLarge;
    switch (code) {
    // Redirects are not followed, so a 301 ends here as ErrorStatus, just like a 404.
    case CURLE_OK: return status >= 200 && status <= 299 ? TPriceFault::None : TPriceFault::ErrorStatus;
    case CURLE_FILESIZE_EXCEEDED: return TPriceFault::TooLarge;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return TPriceFault::BadAddress;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return TPriceFault::HostUnknown;
    case CURLE_COULDNT_CONNECT: return TPriceFault::Refused;
    case CURLE_OPERATION_TIMEDOUT: return TPriceFault::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION: return CertificateFault(verifyResult, error);
    case CURLE_SSL_CACERT_BADFILE: return TPriceFault::CaBundle;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return TPriceFault::Secure;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING: return TPriceFault::CutShort;
    // Also takes the CURLE_RECV_ERROR that Transfer returns when the multi interface itself fails.
    default: return TPriceFault::Transport;
    }
}

// The handle's options; false when libcurl refused one.
bool SetOptions(CURL *h, const std::string &url, const THttpOptions &options, TSink &sink, char *error)
{
    // Once one option is refused, each further && skips its call and the result is false, so Get
    // does not start a transfer with, say, the certificate checks unset.
    bool ok = curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_URL, url.c_str()) == CURLE_OK;
#if LIBCURL_VERSION_NUM >= 0x075500
    ok = ok && curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
#else
    ok = ok && curl_easy_setopt(h, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS) == CURLE_OK;
#endif
    ok = ok && curl_easy_setopt(h, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    // 2 demands that the certificate names the requested host. This is separate from the chain
    // check above; both are needed.
    ok = ok && curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    // Keeps libcurl from using signals for time-outs, which could disturb other threads of the
    // process.
    ok = ok && curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, options.ConnectTimeoutMs) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, options.TotalTimeoutMs) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.MaxBody)) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, WriteBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink) == CURLE_OK;
    if (ok && !options.CaBundle.empty())
        ok = curl_easy_setopt(h, CURLOPT_CAINFO, options.CaBundle.c_str()) == CURLE_OK;
    if (ok && !options.NoProxy.empty())
        ok = curl_easy_setopt(h, CURLOPT_NOPROXY, options.NoProxy.c_str()) == CURLE_OK;
    return ok;
}

// Drives the transfer to its end through the multi interface, which wakes at
// least every 50 ms for the pump (the easy interface's progress callback may
// fire only once a second). Returns the transfer's result; Abandoned when
// the pump ended the wait.
std::optional<CURLcode> Transfer(CURLM *multi, CURL *h, const THttpPump &pump)
{
    constexpr auto kPumpEvery = std::chrono::milliseconds(30);
    auto lastPump = std::chrono::steady_clock::now();
    // running starts at 1 so that perform is called at least once; after that it holds the number
    // of unfinished transfers, here 1 or 0.
    for (int running = 1; running > 0;) {
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            return CURLE_RECV_ERROR;
        // Leaves before the poll, which could otherwise hold up a finished transfer.
        if (running == 0)
            break;
        if (curl_multi_poll(multi, nullptr, 0, 50, nullptr) != CURLM_OK)
            return CURLE_RECV_ERROR;
        // Poll returns early while data flows; pump no more than every 30 ms.
        const auto now = std::chrono::steady_clock::now();
        // An empty pump is allowed; the wait then ends with the transfer or its time-outs.
        if (pump && now - lastPump >= kPumpEvery) {
            lastPump = now;
            if (!pump())
                return std::nullopt;
        }
    }
    // Stands when the queue holds no completion message for h.
    CURLcode code = CURLE_RECV_ERROR;
    int left = 0;
    while (CURLMsg *msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == h)
            code = msg->data.result;
    }
    return code;
}

}  // namespace

bool IsHttpUrl(const std::string &url)
{
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

std::string TrimControls(const std::string &text)
{
    size_t b = 0;
    size_t e = text.size();
    // The cast keeps bytes from 0x80 up, such as those of UTF-8 letters, from counting as negative
    // and being trimmed where char is signed. A text of blanks alone ends with b == e and gives an
    // empty string.
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ')
        --e;
    return text.substr(b, e - b);
}

THttpCurl::THttpCurl(THttpOptions options) : options_(std::move(options))
{
    CurlGlobalInit();
}

THttpReply THttpCurl::Get(const std::string &url, const THttpPump &pump)
{
    // Starts out with the fault Transport, so the early returns below that set no fault still
    // report a failure.
    THttpReply reply;
    // SetOptions passes url.c_str(), which ends at the first NUL; a text with one inside would be
    // requested in shortened form, so it is refused.
    if (!IsHttpUrl(url) || url.find('\0') != std::string::npos) {
        reply.Fault = TPriceFault::BadAddress;
        return reply;
    }

    std::unique_ptr<CURL, TEasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, TMultiDeleter> multi(curl_multi_init());
    if (!easy || !multi)
        return reply;  // out of memory: a transport failure

    TSink sink;
    sink.cap = options_.MaxBody;
    char error[CURL_ERROR_SIZE] = {};
    CURL *h = easy.get();
    if (!SetOptions(h, url, options_, sink, error) || curl_multi_add_handle(multi.get(), h) != CURLM_OK)
        return reply;
    const std::optional<CURLcode> code = Transfer(multi.get(), h, pump);
    // Detached on both outcomes, before the handles are freed. The easy handle still answers the
    // getinfo calls below.
    curl_multi_remove_handle(multi.get(), h);
    if (!code) {
        reply.Fault = TPriceFault::Abandoned;
        return reply;
    }

    long verifyResult = 0;
    if (curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &reply.Status) != CURLE_OK)
        reply.Status = 0;
    if (curl_easy_getinfo(h, CURLINFO_SSL_VERIFYRESULT, &verifyResult) != CURLE_OK)
        verifyResult = 0;
    reply.Fault = FaultOf(*code, sink, reply.Status, verifyResult, error);
    // With a fault, a partial body or error page is dropped, while Status stays available.
    if (reply.Ok())
        reply.Body = std::move(sink.body);
    return reply;
}

}  // namespace tw
