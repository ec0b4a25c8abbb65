// The price query's TLS: a throw-away certificate authority and two server
// certificates are made at run time with the openssl command line, and
// "openssl s_server" serves a file on 127.0.0.1. Skipped when openssl is
// missing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "system/price_query.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Runs a program in DIR with its output discarded; its exit code, 127 when
// it cannot be started.
int RunTool(const fs::path &dir, std::vector<std::string> args, int *outFd = nullptr, pid_t *child = nullptr)
{
    // With O_CLOEXEC neither pipe end survives into a started program, except as the child's
    // output, since the copy dup2 makes does not carry the flag.
    int pipeFds[2] = {-1, -1};
    if (outFd && ::pipe2(pipeFds, O_CLOEXEC) != 0)
        return 127;
    std::vector<char *> argv;
    // The pointers lead into the strings of args, which is taken by value and so stays alive and
    // writable until the child has called execvp.
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return 127;
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(outFd ? pipeFds[1] : null, 1);
        ::dup2(null, 2);
        // The child leaves through _exit, not exit, so it neither runs the test program's exit
        // handlers nor flushes its copied output buffers a second time.
        if (::chdir(dir.c_str()) != 0)
            ::_exit(127);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    // The parent must close its write end, or a read on the pipe would not see end of file after
    // the child has died.
    if (outFd) {  // started in the background: the caller waits for it
        ::close(pipeFds[1]);
        *outFd = pipeFds[0];
        *child = pid;
        // Here 0 means only that the fork worked. A program that can't be executed shows up later,
        // as end of file on the pipe.
        return 0;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and counts as 127 too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}

// One "openssl s_server -WWW" on 127.0.0.1 with a port of the system's choice.
struct TTlsServer {
    // The -1 in pid and out means nothing to release, which lets Stop run on a server that was
    // never started, or twice.
    pid_t pid = -1;
    int out = -1;
    int port = 0;

    bool Start(const fs::path &dir, const std::string &name)
    {
        // The certificate names are relative and -WWW serves files from the working directory, so
        // DIR must hold the .pem, the .key and body.txt.
        if (RunTool(dir, {"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", name + ".pem", "-key",
                      name + ".key", "-WWW"},
                &out, &pid) != 0)
            return false;
        std::string text;
        char buf[256];
        // At most 100 turns of up to 50 ms each, so a server that prints nothing is given up after
        // about 5 seconds.
        for (int waited = 0; waited < 5000; waited += 50) {  // "ACCEPT 127.0.0.1:<port>"
            pollfd p{out, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0) {
                const ssize_t n = ::read(out, buf, sizeof buf);
                // End of file means the server has exited, for instance because it could not load
                // its certificate. pid and out stay set, so Stop must still be called to reap it.
                if (n <= 0)
                    return false;
                text.append(buf, static_cast<size_t>(n));
                const size_t at = text.find("ACCEPT 127.0.0.1:");
                // The line may arrive in pieces, so the text is collected and the port read only
                // once its line end is there; otherwise 45123 could be taken for 451.
                const size_t end = at == std::string::npos ? at : text.find('\n', at);
                if (end != std::string::npos) {
                    port = std::atoi(text.c_str() + at + 17);
                    return port > 0;
                }
            }
        }
        return false;
    }
    void Stop()
    {
        // The test for a positive pid matters: kill with -1 would signal every process the user
        // may signal. The wait afterwards leaves no zombie.
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
            pid = -1;
        }
        if (out >= 0)
            ::close(out);
        out = -1;
    }
    std::string Url(const std::string &host) const
    {
        return host + ":" + std::to_string(port) + "/body.txt";
    }
};

class PriceHttps : public ::testing::Test {
protected:
    // Runs once for all tests of the fixture. A failure here only fills skipReason_, which SetUp
    // turns into a skip of each test.
    static void SetUpTestSuite()
    {
        if (RunTool("/", {"openssl", "version"}) != 0) {
            skipReason_ = "the openssl command line is not installed";
            return;
        }
        // A writable array, because mkdtemp replaces the XXXXXX in place.
        char tmpl[] = "/tmp/tarnwell-tls-XXXXXX";
        if (!::mkdtemp(tmpl)) {
            skipReason_ = "no temporary folder";
            return;
        }
        dir_ = tmpl;
        // With -nodes the keys are stored unencrypted, so neither openssl nor s_server asks for a
        // pass phrase.
        const std::string ec[] = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        std::vector<std::string> ca = {"openssl", "req", "-x509"};
        ca.insert(ca.end(), std::begin(ec), std::end(ec));
        ca.insert(ca.end(), {"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Tarnwell test CA",
                             "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                             "keyUsage=critical,keyCertSign,cRLSign"});
        // The authority comes first, since signing the server certificates below reads ca.pem and
        // ca.key.
        bool ok = RunTool(dir_, ca) == 0;
        // "expired" ends the day before it starts.
        for (const auto &[name, san, days] : {std::tuple{"ip", "IP:127.0.0.1", "2"},
                                              std::tuple{"dns", "DNS:localhost", "2"},
                                              std::tuple{"expired", "IP:127.0.0.1", "-1"}}) {
            const std::string n = name;
            // The unnamed stream is closed at the end of this statement, so the file is complete
            // before openssl reads it.
            std::ofstream(dir_ / (n + ".ext"))
                << "subjectAltName=" << san << "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n";
            std::vector<std::string> req = {"openssl", "req"};
            req.insert(req.end(), std::begin(ec), std::end(ec));
            req.insert(req.end(), {"-keyout", n + ".key", "-out", n + ".csr", "-subj", "/CN=" + n});
            ok = ok && RunTool(dir_, req) == 0 &&
                 RunTool(dir_, {"openssl", "x509", "-req", "-in", n + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                            "-CAcreateserial", "-out", n + ".pem", "-days", days, "-extfile", n + ".ext"}) == 0;
        }
        // The blanks and line ends around the text are there on purpose: the first test expects
        // the body without them.
        std::ofstream(dir_ / "body.txt") << "\n  [\"_gesamt\"]=> float(42)  \r\n";
        ok = ok && ipServer_.Start(dir_, "ip") && dnsServer_.Start(dir_, "dns") && expiredServer_.Start(dir_, "expired");
        if (!ok)
            skipReason_ = "openssl could not make the test certificates or start s_server";
    }
    static void TearDownTestSuite()
    {
        // Also runs after a failed set-up, where some servers may never have started. They are
        // stopped before the folder they serve from is removed.
        ipServer_.Stop();
        dnsServer_.Stop();
        expiredServer_.Stop();
        if (!dir_.empty()) {
            std::error_code ec;
            // The overload with an error code does not throw, so a failed clean-up does not fail
            // the run.
            fs::remove_all(dir_, ec);
        }
    }
    void SetUp() override
    {
        if (!skipReason_.empty())
            GTEST_SKIP() << skipReason_;
    }

    static TPriceSettings Settings(bool trustTestCa)
    {
        TPriceSettings s;
        s.BaseAddress = "https://127.0.0.1:" + std::to_string(ipServer_.port);
        s.Http.ConnectTimeoutMs = 2000;
        s.Http.TotalTimeoutMs = 5000;
        s.Http.NoProxy = "127.0.0.1,localhost";
        // Without the bundle the throw-away authority is unknown, and its certificates are
        // refused.
        if (trustTestCa)
            s.Http.CaBundle = (dir_ / "ca.pem").string();
        return s;
    }

    static inline std::string skipReason_;
    static inline fs::path dir_;
    static inline TTlsServer ipServer_, dnsServer_, expiredServer_;
    THost host_;
};

TEST_F(PriceHttps, TrustedCertificateGivesTheBody)
{
    for (const char *scheme : {"https://127.0.0.1", "HTTPS://127.0.0.1", "HttpS://127.0.0.1"}) {
        TPriceSession session(Settings(true), host_);
        EXPECT_EQ(GETRESPONSE(session, ipServer_.Url(scheme)), "[\"_gesamt\"]=> float(42)") << scheme;
        EXPECT_FALSE(session.Failed());
    }
}

// Every refusal of trust fails the request and names its reason. A
// certificate for "localhost" does not vouch for 127.0.0.1.
TEST_F(PriceHttps, RefusedTrustFailsWithItsReason)
{
    struct Row {
        const char *what;
        const TTlsServer &server;
        std::string caBundle;
        TPriceFault fault;
    };
    const std::string ca = (dir_ / "ca.pem").string();
    // Each of the first three rows has one thing wrong: "dns" is signed by the given authority but
    // names another host, and "expired" names the right address but is out of date. The last two
    // rows use the good server, so only the bundle can be at fault.
    const Row rows[] = {
        {"untrusted", ipServer_, "", TPriceFault::Untrusted},
        {"wrong host name", dnsServer_, ca, TPriceFault::HostName},
        {"expired", expiredServer_, ca, TPriceFault::Expired},
        {"CA file missing", ipServer_, (dir_ / "no-such-ca.pem").string(), TPriceFault::CaBundle},
        {"CA file unreadable", ipServer_, dir_.string(), TPriceFault::CaBundle},
    };
    for (const Row &row : rows) {
        TPriceSettings s = Settings(false);
        s.Http.CaBundle = row.caBundle;
        // A session sends nothing more after its first failure, so each row needs its own.
        TPriceSession session(s, host_);
        EXPECT_EQ(GETRESPONSE(session, row.server.Url("https://127.0.0.1")), "") << row.what;
        EXPECT_EQ(session.Failure().FAULT, row.fault) << row.what;
        EXPECT_EQ(session.Failure().CAFILE, row.caBundle) << row.what;
    }
}

// The whole query over TLS: the failure of an untrusted service is -1.
TEST_F(PriceHttps, UntrustedServiceGivesMinusOne)
{
    // The coil and arguments can stay at their defaults, because the handshake fails before any
    // query is sent.
    TPriceSession session(Settings(false), host_);
    TEingabeDaten coil;
    EXPECT_EQ(PriceSection(session, coil, TPriceArgs{}), FailedPrice());
}

}  // namespace
}  // namespace tw
