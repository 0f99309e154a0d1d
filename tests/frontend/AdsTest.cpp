// AdsTest.cpp: the remote switch on a fake client, and the wants, loads, retries and shows of the
// two ad managers on a scripted provider.
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Utf8.h"
#include "FrontEndFixture.h"
#include "frontend/AdSettings.h"
#include "frontend/StartGame.h"
#include "frontend/StartSceneMenu.h"

namespace {

using fetest::FrontEnd;

// The fake client answers by exact address, so a reply is found only if the request built from the
// `host` setting comes out as this string.
constexpr const char* kUrl = "https://switch.test:7000/veldan.php";

// Gives the two managers different unit names, "first" for AdManager and "second" for AdManager1,
// so a test can tell whose load or show it sees. A test that needs other settings overrides the
// same asset again before the code reads it.
class Ads : public FrontEnd {
protected:
    void SetUp() override {
        FrontEnd::SetUp();
        engine::Assets::Override(AdSettings::kAsset,
                                 R"({"host": "switch.test", "unitId": "first", "unitId1": "second", "testDevice": ""})");
    }
    // Call this before loading the title scene, because the question goes out once that scene is
    // up.
    void Reply(const std::string& body, int status = 200) { http.Set(kUrl, {status, body, ""}); }
    StartSceneMenu* Menu() { return Find<StartSceneMenu>(); }
};

TEST_F(Ads, OnlyAnIntegerZeroTurnsTheAdsOff) {
    // A missing `isShowAds` leaves the ads on without an error. A value of the wrong type, such as
    // "0", 0.0 or false, also leaves them on but logs one, and so does a valid zero that arrives
    // with status 500.
    const struct { const char* body; int status; bool off; bool error; } cases[] = {
        {R"({"errorCode":0,"isShowAds":0})", 200, true, false},
        {R"({"isShowAds":1})", 200, false, false},
        {"{}", 200, false, false},
        {R"({"errorCode":5})", 200, false, false},
        {"not json", 200, false, true},
        {"[0]", 200, false, true},
        {R"({"isShowAds":"0"})", 200, false, true},
        {R"({"isShowAds":0.0})", 200, false, true},
        {R"({"isShowAds":false})", 200, false, true},
        {R"({"isShowAds":0})", 500, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body + std::string(" status ") + std::to_string(c.status));
        engine::World::ResetForTests();
        // The managers outlive a scene, so without this the `disableAds` set by the first row
        // would still be true in the second, which expects false.
        AdManager::ResetForTests();
        Reply(c.body, c.status);
        log.Clear();
        Load(frontend::kTitleScene, 3);
        EXPECT_EQ(AdManager::Instance().disableAds, c.off);
        EXPECT_EQ(AdManager1::Instance().disableAds, c.off);
        EXPECT_EQ(log.ErrorCount() > 0, c.error) << log.Text();
        if (c.status == 200 && !c.error) {
            EXPECT_TRUE(log.Contains(c.off ? "isShowAds 0 0" : "isShowAds 1 1")) << log.Text();
        }
    }
}

TEST_F(Ads, NoHostAsksNothing) {
    // Replaces the settings from SetUp. Having no host is an ordinary state: it is logged without
    // an error, and the ads stay on.
    engine::Assets::Override(AdSettings::kAsset, R"({"host": ""})");
    Load(frontend::kTitleScene, 3);
    EXPECT_TRUE(http.Requests().empty());
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_TRUE(log.Contains("no host"));
    EXPECT_FALSE(AdManager::Instance().disableAds);
}

TEST_F(Ads, TheLoggedReplyIsCutAndEscaped) {
    std::string longReply(300, 'x');
    EXPECT_EQ(ads::LoggedReply(longReply).size(), ads::kLoggedReply);
    // The literal is split because a hex escape takes every hex digit that follows, so the c would
    // otherwise become part of it. The newline and the control byte come out as visible escapes,
    // turning five characters into nine.
    EXPECT_EQ(ads::LoggedReply("a\nb\x01" "c"), "a\\nb\\x01c");
    EXPECT_EQ(engine::utf8::Length(ads::LoggedReply(std::string(150, 'y') + std::string(100, 'z') + "逐鹿")), 200);
}

TEST_F(Ads, ANewGameBeforeTheReplyStillWantsAnAdAndALoadedOneIsShownOnce) {
    // Loads now wait in `ads.pending` until the test answers them, which lets the click come
    // before the ad.
    ads.loadAtOnce = false;
    Load(frontend::kTitleScene, 30);   // no answer for the switch: the fake refuses an unknown URL
    EXPECT_EQ(ads.initialised, 1);
    ASSERT_EQ(ads.pending.size(), 2u);   // both units load after the SDK's start
    Click(Menu()->startGame.Get(), 1);
    // No ad is ready at the click, so the want is only remembered; the arriving load then shows
    // the ad and clears it.
    EXPECT_TRUE(AdManager::Instance().isNeedShow);
    ads.Answer(true);                    // the first unit's ad arrives
    Step(2);
    ASSERT_EQ(ads.shows.size(), 1u);
    EXPECT_EQ(ads.shows[0], "first");
    EXPECT_FALSE(AdManager::Instance().isNeedShow);
    EXPECT_EQ(AdManager::Instance().LoadCount(), 2);   // the next one is loading
    EXPECT_TRUE(log.Contains("Ads Have Showed"));
    Step(200);
    EXPECT_EQ(ads.shows.size(), 1u);
    EXPECT_EQ(engine::Scenes::Current(), frontend::kSelectKingScene);   // the game went on
}

TEST_F(Ads, WantsMadeAfterTheSwitchIsOffDoNothing) {
    Reply(R"({"isShowAds":0})");
    // Ads would be ready at once here, so the lack of shows comes from the switch and not from a
    // missing ad.
    ads.loadAtOnce = true;
    Load(frontend::kTitleScene, 30);
    Click(Menu()->startGame.Get(), 40);
    Load(frontend::kGameOverScene, 5);
    EXPECT_FALSE(AdManager::Instance().isNeedShow);
    EXPECT_FALSE(AdManager1::Instance().isNeedShow);
    EXPECT_TRUE(ads.shows.empty());
}

TEST_F(Ads, ThirtyTriesDieWithTheSceneAndALateLoadIsStillShownOnce) {
    Load(frontend::kGameOverScene, 2);   // AdShower wants the second unit's ad
    ASSERT_TRUE(AdManager1::Instance().isNeedShow);
    Step(int(5 / dt));
    Load(frontend::kTitleScene, 2);      // the scene goes, and its routine with it
    // Drops what was logged while the old scene stood, so that only a try made after the change
    // could fail the next check.
    log.Clear();
    Step(int(40 / dt));
    EXPECT_FALSE(log.Contains("Ad Show"));
    // The want is kept in the manager and not in the scene, so it survives the change and the late
    // load can still meet it.
    EXPECT_TRUE(AdManager1::Instance().isNeedShow);
    // Answer the second unit's load in whatever scene stands now.
    for (size_t i = 0; i < ads.pending.size(); ++i)
        if (ads.pending[i]->unit == "second") std::swap(ads.pending[0], ads.pending[i]);
    // Answer settles the load at the front of `pending`, which is why the second unit's load was
    // swapped there.
    ads.Answer(true);
    Step(2);
    EXPECT_EQ(ads.shows, std::vector<std::string>{"second"});
    EXPECT_FALSE(AdManager1::Instance().isNeedShow);
    Step(100);
    EXPECT_EQ(ads.shows.size(), 1u);
}

TEST_F(Ads, AFailedLoadIsRetriedAfterADoublingDelayUpToAMinute) {
    ads.initAtOnce = true;
    Load(frontend::kTitleScene, 3);   // both units load; answer only the first unit's from here on
    AdManager& m = AdManager::Instance();
    const double expected[] = {1, 2, 4, 8, 16, 32, 60, 60};
    for (double delay : expected) {
        SCOPED_TRACE(delay);
        // Counted afresh each round, as every retry adds one load. The second unit's load stays
        // unanswered in `pending`, so the new load of the first unit has to be looked up by name.
        const int loads = m.LoadCount();
        for (size_t i = 0; i < ads.pending.size(); ++i)
            if (ads.pending[i]->unit == "first") std::swap(ads.pending[0], ads.pending[i]);
        ads.Answer(false);
        Step(2);   // the failure through the queue
        // RetryDelay already holds the wait for the next failure, not the one now running: after
        // the first failure it reads 2 while the retry comes after 1 s. After the 32 s round it
        // reads 60, as 64 is capped.
        EXPECT_EQ(m.RetryDelay(), std::min(delay * 2, 60.0));
        // Stops about 0.1 s short of the retry, where nothing may have loaded yet; the 0.2 s that
        // follow carry the clock past it. For a delay of 1 that is 0.9 s and then 1.1 s.
        engine::World::Get().RunFrames(int((delay - 0.1) / dt), dt);
        EXPECT_EQ(m.LoadCount(), loads);
        Step(int(0.2 / dt));
        EXPECT_EQ(m.LoadCount(), loads + 1);
    }
    // A load resets the delay.
    for (size_t i = 0; i < ads.pending.size(); ++i)
        if (ads.pending[i]->unit == "first") std::swap(ads.pending[0], ads.pending[i]);
    ads.Answer(true);
    Step(2);
    EXPECT_EQ(m.RetryDelay(), 1);
}

TEST_F(Ads, AFailureInsideTheLoadCallWaitsForTheQueueAndTheOfflineProviderNeverShows) {
    AdProvider::Install(nullptr);   // the offline provider: every load fails inside LoadAd
    engine::Assets::Override(AdSettings::kAsset, R"({"host": ""})");
    Load(frontend::kTitleScene, 3);
    const int loads = AdManager::Instance().LoadCount();
    EXPECT_EQ(loads, 1);            // no recursion: one load, its failure queued
    AdManager::Instance().isNeedShow = true;
    AdManager::Instance().ShowAds();
    // ShowAds without a loaded ad keeps the want instead of using it up.
    EXPECT_TRUE(AdManager::Instance().isNeedShow);
    Step(int(10 / dt));
    // The first load plus retries at about 1, 3 and 7 s make four; the next would come at about 15
    // s, beyond the 10 s run here.
    EXPECT_EQ(AdManager::Instance().LoadCount(), 4);   // after 1, 2 and 4 s
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(Ads, ShowBeforeTheSdkHasStartedDoesNothing) {
    // Holds back the end of the SDK's start until FinishInit, so both ShowAds calls run with no
    // interstitial to show.
    ads.initAtOnce = false;
    AdManager::Instance().isNeedShow = true;
    AdManager::Instance().ShowAds();
    AdManager1::Instance().ShowAds();
    EXPECT_EQ(AdManager::Instance().interstitial, nullptr);
    EXPECT_TRUE(ads.shows.empty());
    ads.FinishInit();
    Step(1);
    EXPECT_NE(AdManager::Instance().interstitial, nullptr);
    EXPECT_NE(AdManager1::Instance().interstitial, nullptr);
}

TEST_F(Ads, TheTestDeviceIsSentOnlyWhenSet) {
    AdManager::Instance().Prepare();
    ASSERT_FALSE(ads.requests.empty());
    EXPECT_TRUE(ads.requests.back().testDevices.empty());
    engine::Assets::Override(AdSettings::kAsset, R"({"testDevice": "device-7"})");
    // Prepare reads the settings on each call, so the second request carries the device set just
    // above.
    AdManager::Instance().Prepare();
    EXPECT_EQ(ads.requests.back().testDevices, std::vector<std::string>{"device-7"});
}

}  // namespace
