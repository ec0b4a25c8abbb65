// The price query against a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "system/price_query.h"
#include "tests/system/price_test_server.h"

namespace tw {
namespace {

using test::HttpResponse;
using test::TLocalServer;
using Clock = std::chrono::steady_clock;

const char *const kWorked =
    "P3012;CU;0.32;AL;0.1;2;40;1200;3;17;AC;VZ;15/10;120;40;30;40;60;0;CU;ME;Z1x1_1/4;Z1x1_1/4;;0;0;0";

class TCountingHost : public THost {
public:
    void SetWaitCursor(bool on) override { (on ? waitOn : waitOff)++; }
    void PumpEvents() override
    {
        ++pumps;
        if (pumps == stopAtPump)
            stop = true;
    }
    int waitOn = 0, waitOff = 0, pumps = 0;
    int stopAtPump = -1;  // the Stop click handled in this pump
    bool stop = false;
};

TPriceSettings Settings(const std::string &base, long totalMs = 5000)
{
    TPriceSettings s;
    s.BaseAddress = base;
    s.Http.ConnectTimeoutMs = 2000;
    s.Http.TotalTimeoutMs = totalMs;
    s.Http.NoProxy = "127.0.0.1,localhost";  // never through a proxy of the environment
    return s;
}

TPREISDATEN PriceWorked(TPriceSession &session)
{
    TEingabeDaten coil;
    coil.COILGEOMETRY = "P3012";
    coil.TUBEMAT = "CU";
    coil.FINMAT = "AL";
    coil.FRAMEMAT = "VZ";
    coil.MEDITYPE = "SE";
    coil.NUMTUBES = 40;
    coil.FLENGTH = 1200;
    return GETTAUSCHERPREISWEB(session, coil, 0.32, 0.1, 40, 30, 2, 3, 17, 5, 5, 1, "", "", false, false,
                               false, 120);
}

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

TEST(PriceHttp, PricesComeBackFromTheService)
{
    TLocalServer server(TLocalServer::Mode::Reply,
                        HttpResponse("\r\n  array(2) {\n [\"_preisMaterial\"]=>\n float(88.5)\n"
                                     " [\"_gesamt\"]=>\n float(1520,25)\n}\n\n"));
    TCountingHost host;
    TPriceSession session(Settings(server.Base() + "/"), host);
    const TPREISDATEN p = PriceWorked(session);
    EXPECT_DOUBLE_EQ(p.GESAMT, 1520.25);
    EXPECT_DOUBLE_EQ(p.PREISMATERIAL, 88.5);
    EXPECT_DOUBLE_EQ(p.ZEITROHRE, -1);
    EXPECT_DOUBLE_EQ(p.SUMMEMANUELL, 0);
    ASSERT_EQ(server.Targets().size(), 1u);
    EXPECT_EQ(server.Targets()[0], std::string("/tprs.php?calc=") + kWorked);
    EXPECT_EQ(host.waitOn, 1);
    EXPECT_EQ(host.waitOff, 1);
    EXPECT_FALSE(session.Failed());
}

// A success without keys: keyed fields -1, the others 0, and the run goes on
// asking.
TEST(PriceHttp, SuccessWithoutKeys)
{
    for (const std::string &answer : {HttpResponse(""), HttpResponse("no keys", "203 Non-Authoritative Information")}) {
        TLocalServer server(TLocalServer::Mode::Reply, answer);
        TCountingHost host;
        TPriceSession session(Settings(server.Base()), host);
        TPREISDATEN p = PriceWorked(session);
        EXPECT_DOUBLE_EQ(p.GESAMT, -1) << answer;
        EXPECT_DOUBLE_EQ(p.SUMMEMANUELL, 0) << answer;
        EXPECT_FALSE(session.Failed());
        PriceWorked(session);
        EXPECT_EQ(server.Connections(), 2);
    }
}

// Only a success status with the whole announced body is an answer: an error
// page or a redirect that holds the keys, a body cut short, or one above the
// cap is a failed request, -1 in every field. It ends the run's requests and
// leaves its reason.
TEST(PriceHttp, FailedRepliesGiveNoPrice)
{
    const std::string keys = "[\"_gesamt\"]=> float(4321)";
    struct Row {
        std::string answer;
        TPriceFault fault;
        long status;
    };
    const Row rows[] = {
        {HttpResponse(keys, "404 Not Found"), TPriceFault::ErrorStatus, 404},
        {HttpResponse(keys, "500 Internal Server Error"), TPriceFault::ErrorStatus, 500},
        {HttpResponse(keys, "302 Found", "Location: /elsewhere\r\n"), TPriceFault::ErrorStatus, 302},
        {"HTTP/1.1 200 OK\r\nContent-Length: 500\r\nConnection: close\r\n\r\n" + keys, TPriceFault::CutShort, 0},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n1a\r\n" + keys,
         TPriceFault::CutShort, 0},
        {HttpResponse(std::string(2048, 'x') + keys), TPriceFault::TooLarge, 0},
    };
    for (const Row &row : rows) {
        TLocalServer server(TLocalServer::Mode::Reply, row.answer);
        TCountingHost host;
        TPriceSettings s = Settings(server.Base());
        s.Http.MaxBody = 1024;
        TPriceSession session(s, host);
        EXPECT_EQ(PriceWorked(session), FailedPrice()) << row.answer;
        EXPECT_EQ(session.Failure().FAULT, row.fault) << row.answer;
        EXPECT_EQ(session.Failure().STATUS, row.status) << row.answer;
        EXPECT_EQ(session.Failure().ADDRESS, server.Base());
        EXPECT_EQ(PriceWorked(session), FailedPrice());
        EXPECT_EQ(server.Connections(), 1) << "no redirect followed, no second request";
    }
}

TEST(PriceHttp, NoRequestWithoutAnHttpBaseAddress)
{
    TLocalServer server(TLocalServer::Mode::Reply, HttpResponse("[\"_gesamt\"]=> float(1)"));
    const std::string hostPort = server.Base().substr(7);
    for (const std::string &base : {std::string(), hostPort, "ftp://" + hostPort, std::string("file:///etc/passwd"),
                                    "htt://" + hostPort}) {
        TCountingHost host;
        TPriceSession session(Settings(base), host);
        EXPECT_EQ(PriceWorked(session), FailedPrice()) << base;
        EXPECT_EQ(session.Failure().FAULT, base.empty() ? TPriceFault::NoAddress : TPriceFault::BadAddress);
        EXPECT_EQ(GETRESPONSE(session, base + "/x"), "") << base;
    }
    EXPECT_EQ(server.Connections(), 0);
    // Scheme letters in any case.
    TCountingHost host;
    TPriceSession session(Settings("HTTP://" + hostPort), host);
    EXPECT_DOUBLE_EQ(PriceWorked(session).GESAMT, 1);
}

TEST(PriceHttp, RefusedConnectionFailsQuickly)
{
    TCountingHost host;
    TPriceSession session(Settings("http://127.0.0.1:" + std::to_string(test::RefusedPort())), host);
    const auto start = Clock::now();
    EXPECT_EQ(PriceWorked(session), FailedPrice());
    EXPECT_LT(Seconds(start), 1.5);
    EXPECT_EQ(session.Failure().FAULT, TPriceFault::Refused);
    EXPECT_EQ(host.waitOff, 1);
}

// The cap holds also without an announced length.
TEST(PriceHttp, BodyAboveTheCapIsAFailedRequest)
{
    const std::string big(4096, 'x');
    const std::string answer = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big + "[\"_gesamt\"]=> float(1)";
    TLocalServer server(TLocalServer::Mode::Reply, answer);
    TCountingHost host;
    TPriceSettings s = Settings(server.Base());
    s.Http.MaxBody = 1024;
    TPriceSession session(s, host);
    EXPECT_EQ(PriceWorked(session), FailedPrice());
    EXPECT_EQ(session.Failure().FAULT, TPriceFault::TooLarge);
    s.Http.MaxBody = 8192;
    TPriceSession roomy(s, host);
    EXPECT_DOUBLE_EQ(PriceWorked(roomy).GESAMT, 1);
}

// A server that never answers, or stops in the middle of the body, holds a
// request no longer than the total time-out; the window takes its events
// meanwhile.
TEST(PriceHttp, SilentServerEndsAtTheTimeOut)
{
    const std::string answers[] = {"", "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n[\"_gesamt\"]=> fl"};
    for (const std::string &answer : answers) {
        TLocalServer server(TLocalServer::Mode::Hang, answer);
        TCountingHost host;
        TPriceSession session(Settings(server.Base(), 500), host);
        const auto start = Clock::now();
        EXPECT_EQ(PriceWorked(session), FailedPrice());
        const double took = Seconds(start);
        EXPECT_GE(took, 0.45);
        EXPECT_LT(took, 1.5);
        EXPECT_EQ(session.Failure().FAULT, TPriceFault::TimedOut);
        EXPECT_GE(host.pumps, 5) << "events handled at least every 50 ms or so";
    }
}

// After the first transport failure of a run the other sections are not
// asked: six sections cost one time-out, not six.
TEST(PriceHttp, OneTransportFailureEndsTheRunsRequests)
{
    TLocalServer server(TLocalServer::Mode::Hang, "");
    TCountingHost host;
    TPriceSession session(Settings(server.Base(), 500), host);
    TEingabeDaten coil;
    coil.COILGEOMETRY = "P3012";
    coil.NUMSPLITROW = 3;
    const TGeomDaten geo;
    const auto start = Clock::now();
    PriceCoilSections(session, coil, geo);
    TEingabeDaten second = coil;
    PriceCoilSections(session, second, geo);
    EXPECT_LT(Seconds(start), 1.5);
    EXPECT_EQ(server.Connections(), 1);
    for (const TEingabeDaten *c : {&coil, &second}) {
        EXPECT_DOUBLE_EQ(c->PREIS1, -1);
        EXPECT_DOUBLE_EQ(c->PREIS2, -1);
        EXPECT_DOUBLE_EQ(c->PREIS3, -1);
    }
    EXPECT_EQ(host.waitOn, 6);
    EXPECT_EQ(host.waitOff, 6);
}

// A Stop handled while a request waits abandons it at that pump, however
// long the service would take; nothing further is sent, and a Stop is no
// failure of the service.
TEST(PriceHttp, StopAbandonsTheRequestOnItsWay)
{
    TLocalServer server(TLocalServer::Mode::Hang, "");
    TCountingHost host;
    host.stopAtPump = 3;
    TPriceSession session(Settings(server.Base(), 60000), host);
    session.WatchStop(host.stop);
    EXPECT_EQ(PriceWorked(session), FailedPrice());
    EXPECT_EQ(host.pumps, 3);
    EXPECT_FALSE(session.Failed());
    EXPECT_EQ(PriceWorked(session), FailedPrice());
    EXPECT_EQ(host.pumps, 3);
    EXPECT_EQ(server.Connections(), 1);
}


// What the run sends for each row section, through a recording transport.
class TRecordingGet : public THttpGet {
public:
    THttpReply Get(const std::string &url, const THttpPump &pump) override
    {
        urls.push_back(url);
        if (pump)
            (void)pump();
        const std::string n = std::to_string(urls.size());
        return {TPriceFault::None, 200, "[\"_gesamt\"]=> float(" + n + "00.5)"};
    }
    std::vector<std::string> urls;
};

TEST(PriceRun, EachRowSectionWithTheRunsArguments)
{
    TEingabeDaten coil;
    coil.COILGEOMETRY = "3012";
    coil.TUBEMAT = "CU";
    coil.FINMAT = "AL";
    coil.FRAMEMAT = "VZ";
    coil.MEDITYPE = "W";
    coil.NUMTUBES = 40;
    coil.FLENGTH = 1200.7;
    coil.NUMCIRC = 17.9;
    coil.CONNDIA = 12;
    coil.CONNNUM = 2;
    coil.NUMSPLITROW = 2;
    coil.ROWNUM1 = 4;
    coil.ROWNUM2 = 2;
    coil.FINSPACE1 = 2.5;
    coil.FINSPACE2 = 3;
    coil.TIEFE1 = 150;
    coil.TIEFE2 = 75;
    coil.PREIS3 = 7;  // beyond NUMSPLITROW: untouched
    TGeomDaten geo;   // wall and fin from the geometry: TUBTHIK and FINTHIK are 0
    geo.DAROHR = 0.012;
    geo.DIROHR = 0.0112;
    geo.LAMMSTARK = 0.00012;
    TRecordingGet http;
    TCountingHost host;
    TPriceSession session("https://prices.test", http, host);
    PriceCoilSections(session, coil, geo);
    ASSERT_EQ(http.urls.size(), 2u);
    EXPECT_EQ(http.urls[0], "https://prices.test/tprs.php?calc="
                            "P3012;CU;0.4;AL;0.12;2.5;40;1200;4;17;AC;VZ;15/10;150;40;40;40;60;0;CU;ME;"
                            "M2x12;M2x12;;1;0;1");
    EXPECT_NE(http.urls[1].find(";0.4;AL;0.12;3;40;1200;2;17;AC;VZ;15/10;75;40;40;"), std::string::npos);
    EXPECT_DOUBLE_EQ(coil.PREIS1, 100.5);
    EXPECT_DOUBLE_EQ(coil.PREIS2, 200.5);
    EXPECT_DOUBLE_EQ(coil.PREIS3, 7);
    EXPECT_EQ(host.pumps, 2);

    // The record's own thicknesses win over the geometry's.
    coil.TUBTHIK = 0.35;
    coil.FINTHIK = 0.2;
    coil.NUMSPLITROW = 1;
    PriceCoilSections(session, coil, geo);
    ASSERT_EQ(http.urls.size(), 3u);
    EXPECT_NE(http.urls[2].find("=P3012;CU;0.35;AL;0.2;2.5;"), std::string::npos);
}

}  // namespace
}  // namespace tw
