#include "system/http_get.h"

#include <curl/curl.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

namespace tw {

namespace {

// libcurl wants one global initialisation before any handle exists.
void CurlGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TSink {
    std::string body;
    std::size_t cap = 0;
    bool overflow = false;
};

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

THttpStatus StatusOf(CURLcode code, const TSink &sink)
{
    if (code == CURLE_OK)
        return THttpStatus::Ok;
    if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED)
        return THttpStatus::BodyTooLarge;
    if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT)
        return THttpStatus::BadUrl;
    return THttpStatus::TransportError;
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
    THttpReply reply;
    if (!IsHttpUrl(url) || url.find('\0') != std::string::npos) {
        reply.Status = THttpStatus::BadUrl;
        return reply;
    }

    std::unique_ptr<CURL, TEasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, TMultiDeleter> multi(curl_multi_init());
    if (!easy || !multi)
        return reply;  // out of memory: a transport failure

    TSink sink;
    sink.cap = options_.MaxBody;
    CURL *h = easy.get();
    bool ok = curl_easy_setopt(h, CURLOPT_URL, url.c_str()) == CURLE_OK;
#if LIBCURL_VERSION_NUM >= 0x075500
    ok = ok && curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
#else
    ok = ok && curl_easy_setopt(h, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS) == CURLE_OK;
#endif
    ok = ok && curl_easy_setopt(h, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, options_.ConnectTimeoutMs) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, options_.TotalTimeoutMs) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE,
                                static_cast<curl_off_t>(options_.MaxBody)) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, WriteBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink) == CURLE_OK;
    if (ok && !options_.CaBundle.empty())
        ok = curl_easy_setopt(h, CURLOPT_CAINFO, options_.CaBundle.c_str()) == CURLE_OK;
    if (ok && !options_.NoProxy.empty())
        ok = curl_easy_setopt(h, CURLOPT_NOPROXY, options_.NoProxy.c_str()) == CURLE_OK;
    if (!ok)
        return reply;

    // The multi interface lets us wake at least every 100 ms to repaint;
    // the easy interface's progress callback may fire only once a second.
    if (curl_multi_add_handle(multi.get(), h) != CURLM_OK)
        return reply;
    int running = 1;
    bool broken = false;
    auto lastPump = std::chrono::steady_clock::now();
    while (running > 0) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            broken = true;
            break;
        }
        if (running == 0)
            break;
        if (curl_multi_poll(multi.get(), nullptr, 0, 100, nullptr) != CURLM_OK) {
            broken = true;
            break;
        }
        // Poll returns early while data flows; repaint no more than every 50 ms.
        const auto now = std::chrono::steady_clock::now();
        if (pump && now - lastPump >= std::chrono::milliseconds(50)) {
            lastPump = now;
            pump();
        }
    }

    CURLcode code = CURLE_RECV_ERROR;
    if (!broken) {
        int left = 0;
        while (CURLMsg *msg = curl_multi_info_read(multi.get(), &left)) {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == h)
                code = msg->data.result;
        }
    }
    curl_multi_remove_handle(multi.get(), h);

    reply.Status = StatusOf(code, sink);
    if (reply.Status == THttpStatus::Ok)
        reply.Body = std::move(sink.body);
    return reply;
}

}  // namespace tw
