// SwitchTest.cpp: the remote ad switch over the real HTTPS client, against a local test server.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Assets.h"
#include "engine/CurlHttp.h"
#include "FrontEndFixture.h"
#include "frontend/AdSettings.h"
#include "frontend/StartGame.h"
#include "support/TlsTestServer.h"

namespace {

using fetest::FrontEnd;
using testsupport::TlsTestServer;
using Reply = TlsTestServer::Reply;

constexpr const char* kPath = "/veldan.php";

class Switch : public FrontEnd {
protected:
    // What is left after one exchange, copied out so that a test can check it once the real client
    // is gone.
    struct Outcome {
        bool off = false;
        int errors = 0;
        long framesWhileAsking = 0;
        int requests = 0;
    };
    // The title against `server`, with `timeoutMs`, framed until the reply is read (or 5 s pass).
    Outcome Ask(TlsTestServer& server, int timeoutMs = 2000, const char* path = kPath) {
        EXPECT_TRUE(server.Ok());
        engine::World::ResetForTests();
        // The switch is kept in this singleton, so without the reset an earlier "off" would show
        // up in the next outcome.
        AdManager::ResetForTests();
        // Written before the title loads, and built at run time because the port is known only
        // from the running server.
        engine::Assets::Override(AdSettings::kAsset, "{\"host\": \"127.0.0.1\", \"port\": " + std::to_string(server.Port()) +
                                                         ", \"path\": \"" + path + "\", \"timeoutMs\": " +
                                                         std::to_string(timeoutMs) + "}");
        Outcome o;
        {
            // The client is given the test server's own CA file, so a good certificate passes the
            // real check. The block makes the client end before the outcome is read.
            engine::CurlHttpClient client({server.CaFile()});
            engine::Http::SetClient(&client);
            log.Clear();
            Load(frontend::kTitleScene, 2);
            StartGame* ads = Find<StartGame>();
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            // The limit is in real time, since the reply comes over a real socket however many
            // frames are stepped. The null check covers a title without a StartGame.
            while (ads && ads->IsAsking() && std::chrono::steady_clock::now() < until) {
                Step(1);
                ++o.framesWhileAsking;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            EXPECT_FALSE(ads && ads->IsAsking()) << "no answer within 5 s";
            // The fake goes back in before the block destroys the real client, so the installed
            // pointer does not dangle.
            engine::Http::SetClient(&http);
        }
        o.off = AdManager::Instance().disableAds;
        o.errors = log.ErrorCount();
        o.requests = server.Requests();
        return o;
    }
    static TlsTestServer::Handler Answer(Reply reply) {
        // The 404 carries a 0 in its body on purpose: ads that stay on show that the status counts
        // before the content.
        return [reply](const std::string& path) { return path == kPath ? reply : Reply{404, "{\"isShowAds\":0}"}; };
    }
};

TEST_F(Switch, AZeroFromTheServerTurnsTheAdsOff) {
    TlsTestServer server(Answer({200, R"({"errorCode":0,"isShowAds":0})"}));
    const Outcome o = Ask(server);
    EXPECT_TRUE(o.off);
    EXPECT_EQ(o.errors, 0) << log.Text();
    EXPECT_EQ(o.requests, 1);
    EXPECT_TRUE(log.Contains("isShowAds 0 0"));
}

TEST_F(Switch, EveryOtherReplyLeavesThemOn) {
    // The first three replies are valid and simply do not say 0, so they log nothing. The rest
    // must log an error, and several carry a zero in a form that must not count: quoted, as 0.0,
    // under status 500, in a body cut short, or in one padded with 70 * 1024 = 71680 characters.
    const struct { const char* name; Reply reply; bool error; } cases[] = {
        {"one", {200, R"({"isShowAds":1})"}, false},
        {"empty object", {200, "{}"}, false},
        {"error code only", {200, R"({"errorCode":5})"}, false},
        {"not json", {200, "not json"}, true},
        {"an array", {200, "[0]"}, true},
        {"a string", {200, R"({"isShowAds":"0"})"}, true},
        {"a decimal", {200, R"({"isShowAds":0.0})"}, true},
        {"false", {200, R"({"isShowAds":false})"}, true},
        {"500 carrying 0", {500, R"({"isShowAds":0})"}, true},
        {"cut off", {200, R"({"isShowAds":0})", 0, 400}, true},
        {"oversized", {200, "{\"isShowAds\":0,\"pad\":\"" + std::string(70 * 1024, 'p') + "\"}"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TlsTestServer server(Answer(c.reply));
        const Outcome o = Ask(server);
        EXPECT_FALSE(o.off);
        EXPECT_EQ(o.errors > 0, c.error) << log.Text();
        // The server saw exactly one request, so a bad reply is not followed by a retry.
        EXPECT_EQ(o.requests, 1);
    }
}

TEST_F(Switch, AWrongPathASlowServerAndBadCertificatesLeaveThemOn) {
    {
        SCOPED_TRACE("wrong path");
        TlsTestServer server(Answer({200, R"({"isShowAds":0})"}));
        const Outcome o = Ask(server, 2000, "/elsewhere.php");
        EXPECT_FALSE(o.off);
        EXPECT_EQ(o.errors, 1);
    }
    {
        SCOPED_TRACE("past the timeout");
        TlsTestServer server(Answer({200, R"({"isShowAds":0})", 3000}));
        const auto begin = std::chrono::steady_clock::now();
        const Outcome o = Ask(server, 300);
        // The server holds its reply for 3000 ms, so ending within 2 s shows that the 300 ms
        // timeout ended the wait.
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
        EXPECT_FALSE(o.off);
        EXPECT_EQ(o.errors, 1);
        // Each turn sleeps at least 2 ms, so 300 ms allows at most about 150 frames; asking for
        // more than 20 leaves room for a slow machine.
        EXPECT_GT(o.framesWhileAsking, 20);   // the game kept running while it waited
    }
    for (auto cert : {TlsTestServer::Certificate::SelfSigned, TlsTestServer::Certificate::OtherHost}) {
        SCOPED_TRACE(cert == TlsTestServer::Certificate::SelfSigned ? "untrusted" : "wrong host name");
        TlsTestServer server(Answer({200, R"({"isShowAds":0})"}), cert);
        const Outcome o = Ask(server);
        EXPECT_FALSE(o.off);
        EXPECT_EQ(o.errors, 1);
        EXPECT_EQ(o.requests, 0);   // no request crossed the refused handshake
    }
}

TEST_F(Switch, TheClientRefusesPlainHttpAndAbortsWhatIsUnderWayWhenDestroyed) {
    engine::CurlHttpClient plain;
    // The scheme is refused inside Get, so the request is already done on return and no server has
    // to listen.
    auto refused = plain.Get("http://127.0.0.1:1/veldan.php", 1000);
    ASSERT_TRUE(refused->IsDone());
    EXPECT_FALSE(refused->Ok());

    TlsTestServer server(Answer({200, "{}", 3000}));
    // Declared outside the client's block, so the request can still be examined after the client
    // has been destroyed.
    std::shared_ptr<engine::HttpRequest> pending;
    const auto begin = std::chrono::steady_clock::now();
    {
        engine::CurlHttpClient client({server.CaFile()});
        pending = client.Get("https://127.0.0.1:" + std::to_string(server.Port()) + kPath, 10000);
        // Gives the request time to get under way, so that the destructor meets a transfer in
        // progress.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Two seconds is less than both the server's 3 s delay and the request's 10 s timeout, so
    // neither of them can have ended it.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
    // An aborted request must still end as done and failed, or code that polls IsDone would wait
    // for ever.
    ASSERT_TRUE(pending->IsDone());
    EXPECT_FALSE(pending->Ok());
}

}  // namespace
