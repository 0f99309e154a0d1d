// EndScenesTest.cpp: when the end scenes and the help screen go back to the title.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "engine/Assets.h"
#include "frontend/AdSettings.h"
#include "frontend/EndScenes.h"

namespace {

using fetest::FrontEnd;

// These tests measure game time in stepped frames, so a wait of 48 seconds costs only the time to
// compute it.
class EndScenes : public FrontEnd {
protected:
    // Runs `seconds` of game time, then a click; true when the title has come.
    bool TitleAfter(const char* scene, float seconds, bool click) {
        engine::World::ResetForTests();
        Load(scene, 1);
        // Adding a half rounds to the nearest frame; a bare cast would lose one whenever the
        // division came out just under a whole number.
        Step(int(seconds / dt + 0.5f));
        if (click) backend.Tap({320, 240});
        // These frames count towards the scene's own wait too. From 9.5 s without a click they
        // carry it past the ten-second limit, but from 8 s they do not. A click at 1.9 s stays
        // lost although the two seconds run out meanwhile.
        Step(70);   // the click's frames and a fade
        return engine::Scenes::Current() == frontend::kTitleScene;
    }
};

TEST_F(EndScenes, GameOverReturnsOnAClickAfterTwoSecondsOrAloneAfterTen) {
    const struct { float seconds; bool click; bool title; } cases[] = {
        {1.0f, true, false}, {1.9f, true, false}, {2.5f, true, true}, {8.0f, false, false}, {9.5f, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s, click " << c.click);
        EXPECT_EQ(TitleAfter(frontend::kGameOverScene, c.seconds, c.click), c.title);
    }
}

TEST_F(EndScenes, VictoryIgnoresClicksUntilTheScrollHasEndedAndTwoSecondsMore) {
    // 1950 units at 50 a second: 39 s, then up to 10 s of waiting.
    const struct { float seconds; bool click; bool title; } cases[] = {
        {20.0f, true, false}, {39.5f, true, false}, {41.5f, true, true}, {47.0f, false, false}, {48.5f, false, true}};
    // The scroll ends at 39 s, so clicks count from 41 s: one at 39.5 s is lost, one at 41.5 s
    // works. Alone, the scene leaves at 39 + 10 = 49 s, which the closing frames reach from 48.5 s
    // but not from 47 s.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s, click " << c.click);
        EXPECT_EQ(TitleAfter(frontend::kGameVictoryScene, c.seconds, c.click), c.title);
    }
}

TEST_F(EndScenes, TheVictoryTextRisesFromItsStartToItsTop) {
    Load(frontend::kGameVictoryScene, 1);
    auto* v = Find<VictorySceneController>();
    Step(1);
    EXPECT_NEAR(v->gameObject()->Position().y, -250, 1);
    Step(int(20 / dt));
    EXPECT_NEAR(v->gameObject()->Position().y, -250 + 50 * 20, 2);
    // Forty seconds in all are past the 39 s of scrolling, so the text has reached -250 + 1950 =
    // 1700 and the state has moved on.
    Step(int(20 / dt));
    EXPECT_EQ(v->state, 1);
    EXPECT_GE(v->gameObject()->Position().y, 1700);
}

TEST_F(EndScenes, TheHelpScreenLeavesOnTheBackKeyAndKeepsTheTrail) {
    // The scene is one object without a curtain, and the title has to come within the single frame
    // that Back(0) runs.
    engine::Scenes::Register("Help", 22, [] { engine::GameObject::Create("Help")->AddComponent<HowToPlay>(); });
    Load("Help");
    uikit::MakeClickTrail();
    Step(1);
    Back(0);
    EXPECT_EQ(engine::Scenes::Current(), frontend::kTitleScene);
}

}  // namespace

namespace {

TEST_F(EndScenes, EveryFrontEndSceneBuildsAndRunsWithoutAnErrorLine) {
    engine::Assets::Override(AdSettings::kAsset, R"({"host": ""})");
    for (const char* scene : {frontend::kTitleScene, frontend::kSelectKingScene, frontend::kContinueGameScene,
                              frontend::kGameOverScene, frontend::kGameVictoryScene}) {
        SCOPED_TRACE(scene);
        engine::World::ResetForTests();
        // Cleared for each scene, so an error line is charged to the scene that wrote it.
        log.Clear();
        Load(scene, 60);
        EXPECT_EQ(engine::Scenes::Current(), scene);
        EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
        EXPECT_NE(engine::GameObject::FindWithTag("FadeOut"), nullptr);
    }
}

}  // namespace
