// A tiny HTTP server for the price query tests, on 127.0.0.1 with a port the
// system picks. It serves connections one after another on its own thread:
// Reply sends the canned response and closes; Hang sends the canned bytes
// (maybe none) and then keeps the connection open until the server is torn
// down. Only loopback is ever bound.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tw::test {

inline int ListenLoopback(int &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("bind/listen on 127.0.0.1");
    }
    port = ntohs(addr.sin_port);
    return fd;
}

// A port on 127.0.0.1 that was just bound and closed: connecting is refused.
inline int RefusedPort()
{
    int port = 0;
    ::close(ListenLoopback(port));
    return port;
}

// An HTTP/1.1 response with a Content-Length.
inline std::string HttpResponse(const std::string &body, const std::string &status = "200 OK",
                                const std::string &extraHeaders = "")
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n" + extraHeaders + "Connection: close\r\n\r\n" + body;
}

class TLocalServer {
public:
    enum class Mode { Reply, Hang };

    TLocalServer(Mode mode, std::string canned) : mode_(mode), canned_(std::move(canned))
    {
        listen_ = ListenLoopback(port_);
        thread_ = std::thread([this] { Serve(); });
    }
    ~TLocalServer()
    {
        stop_ = true;
        thread_.join();
        for (const int fd : held_)
            ::close(fd);
        ::close(listen_);
    }
    TLocalServer(const TLocalServer &) = delete;
    TLocalServer &operator=(const TLocalServer &) = delete;

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int Connections() const { return connections_; }
    // The request targets received, e.g. "/tprs.php?calc=...".
    std::vector<std::string> Targets() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return targets_;
    }

private:
    bool WaitReadable(int fd)
    {
        while (!stop_) {
            pollfd p{fd, POLLIN, 0};
            const int r = ::poll(&p, 1, 20);
            if (r > 0)
                return true;
            if (r < 0)
                return false;
        }
        return false;
    }

    void Serve()
    {
        while (WaitReadable(listen_)) {
            const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            ++connections_;
            std::string request;
            char buf[4096];
            while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(fd)) {
                const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                request.append(buf, static_cast<size_t>(n));
            }
            const size_t sp1 = request.find(' ');
            const size_t sp2 = request.find(' ', sp1 + 1);
            if (sp1 != std::string::npos && sp2 != std::string::npos) {
                std::lock_guard<std::mutex> lock(mutex_);
                targets_.push_back(request.substr(sp1 + 1, sp2 - sp1 - 1));
            }
            if (!canned_.empty())
                (void)::send(fd, canned_.data(), canned_.size(), MSG_NOSIGNAL);
            if (mode_ == Mode::Hang) {
                held_.push_back(fd);
            } else {
                ::shutdown(fd, SHUT_WR);
                ::close(fd);
            }
        }
    }

    Mode mode_;
    std::string canned_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> targets_;
    std::vector<int> held_;
    std::thread thread_;
};

}  // namespace tw::test
