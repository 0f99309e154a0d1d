// GameThreadTest.cpp: work posted from any thread runs on the game thread, in order, when due.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/GameThread.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class GameThreadQueue : public testsupport::EngineFixture {};

TEST_F(GameThreadQueue, PostedWorkRunsInTheNextFrameInOrderAndNeverInsideThePost) {
    std::vector<int> ran;
    const std::thread::id game = std::this_thread::get_id();
    std::thread other([&] {
        for (int i = 0; i < 3; ++i) GameThread::Post([&, i] {
            EXPECT_EQ(std::this_thread::get_id(), game);
            ran.push_back(i);
        });
    });
    other.join();
    EXPECT_TRUE(ran.empty());
    // A task that posts again: the new one waits for the next frame.
    GameThread::Post([&] { GameThread::Post([&] { ran.push_back(9); }); });
    Step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    Step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 9}));
    EXPECT_EQ(GameThread::Pending(), 0);
}

TEST_F(GameThreadQueue, ADelayCountsRealTimeSoAPausedGameStillRunsIt) {
    int ran = 0;
    Time::SetTimeScale(0);
    GameThread::Post([&] { ++ran; }, 0.5);
    RunFor(0.45);
    EXPECT_EQ(ran, 0);
    RunFor(0.1);
    EXPECT_EQ(ran, 1);
    Time::SetTimeScale(1);
}

TEST_F(GameThreadQueue, AResetDropsWhatWaits) {
    int ran = 0;
    GameThread::Post([&] { ++ran; }, 2);
    GameThread::Post([&] { ++ran; });
    World::ResetForTests();
    World::Get().SetBackend(&backend);
    RunFor(3);
    EXPECT_EQ(ran, 0);
}

}  // namespace
