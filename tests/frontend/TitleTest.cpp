// TitleTest.cpp: the title's stored volumes, its menu's choices and the volume panel.
#include <gtest/gtest.h>

#include "engine/Settings.h"
#include "FrontEndFixture.h"
#include "frontend/StartGame.h"
#include "frontend/StartSceneMenu.h"
#include "state/SceneStatics.h"
#include "ui/SoundController.h"

namespace {

using fetest::FrontEnd;

// Drives the title scene through the fixture's Load, Step, Click and Back, then checks what
// reached SoundController, Settings, ContinueGameStatics and the current scene. Menu and Panel
// look their component up on each call instead of keeping a pointer, which matters because several
// tests load the title more than once. The statics and singletons outlive a scene, so the tests
// that loop over cases reset them before each load.
class Title : public FrontEnd {
protected:
    StartSceneMenu* Menu() { return Find<StartSceneMenu>(); }
    VolumeConfigContrller* Panel() { return Find<VolumeConfigContrller>(); }
};

TEST_F(Title, StoredVolumesAreReadAtStartAndClampedIntoRange) {
    // A missing key and a stored 0 must differ: the first gives the default of 100, the second
    // stays silent. Out-of-range values go to the nearest end, 250 to 100 and -5 to 0.
    const struct { int stored; bool present; int expected; } cases[] = {
        {0, false, 100}, {40, true, 40}, {0, true, 0}, {250, true, 100}, {-5, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored=" << c.stored << " present=" << c.present);
        // World and sound are reset in each round, or the volumes read for the last case could
        // pass for this one's.
        engine::World::ResetForTests();
        SoundController::ResetForTests();
        engine::Settings::DeleteKey(title::kEffectVolume);
        engine::Settings::DeleteKey(title::kMusicVolume);
        if (c.present) {
            engine::Settings::SetInt(title::kEffectVolume, c.stored);
            engine::Settings::SetInt(title::kMusicVolume, c.stored);
        }
        Load(frontend::kTitleScene);
        // Settings hold whole percents and the controller a fraction, so a stored 40 is expected
        // as 0.4.
        EXPECT_FLOAT_EQ(SoundController::Instance().effectVolume, float(c.expected) / 100.0f);
        EXPECT_FLOAT_EQ(SoundController::Instance().musicVolume, float(c.expected) / 100.0f);
        // The sliders are read only after the menu has been sent out and 40 frames have run.
        Menu()->SetAnimOut();
        Step(40);
        EXPECT_EQ(Panel()->effectVolume->GetCurValue(), c.expected);
        EXPECT_EQ(Panel()->musicVolume->GetCurValue(), c.expected);
    }
    ASSERT_NE(SoundController::Instance().GetMusicObject(), nullptr);
}

TEST_F(Title, ASliderChangesTheVolumeAtOnceAndOnlyTheBackKeyStoresIt) {
    engine::Settings::SetInt(title::kEffectVolume, 40);
    // Saved now so that the Reload further down has a 40 to return to. The music key is left
    // unset, and its 100 at the end shows that the back key writes both volumes.
    engine::Settings::Save();
    Load(frontend::kTitleScene);
    Step(30);
    Click(Menu()->volumeConfig.Get(), 30);
    VolumeConfigContrller* panel = Panel();
    ASSERT_TRUE(panel->gameObject()->ActiveInHierarchy());
    ASSERT_TRUE(panel->effectVolume->rightButton);
    // The right arrow: one step up, heard at once, not yet stored.
    engine::Rect r = panel->effectVolume->rightButton->gameObject()->GetComponentInChildren<engine::Sprite>()->WorldBounds();
    // Taps the middle of the arrow's sprite. WorldBounds and Tap do not share an origin, hence the
    // fixed shift of 320 and 240.
    backend.Tap({r.x + r.width / 2 + 320, r.y + r.height / 2 + 240});
    Step(4);
    EXPECT_EQ(panel->effectVolume->GetCurValue(), 41);
    EXPECT_FLOAT_EQ(SoundController::Instance().effectVolume, 0.41f);
    engine::Settings::Reload();
    EXPECT_EQ(engine::Settings::GetInt(title::kEffectVolume), 40);   // quitting now would lose it

    // The back key stores both, closes the panel and brings the menu back.
    Back(40);
    engine::Settings::Reload();
    EXPECT_EQ(engine::Settings::GetInt(title::kEffectVolume), 41);
    EXPECT_EQ(engine::Settings::GetInt(title::kMusicVolume), 100);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_TRUE(Menu()->gameObject()->ActiveSelf());
    EXPECT_EQ(engine::Scenes::Current(), frontend::kTitleScene);
}

TEST_F(Title, TheFirstClickedButtonActsAndASwitchTakesNoOtherChoice) {
    Load(frontend::kTitleScene);
    Step(30);
    StartSceneMenu* menu = Menu();
    // Two buttons clicked in one frame: the first in the menu's order wins.
    menu->continueGame->SetButtonState(Button::ButtonState::Clicked);
    // The states are set directly, since two real taps would not land in the same frame. If the
    // editor's button had won, isCheatMaker would be true below.
    menu->cheatMaker->SetButtonState(Button::ButtonState::Clicked);
    Step(1);
    EXPECT_TRUE(menu->IsSwitching());
    EXPECT_FALSE(ContinueGameStatics::isCheatMaker);
    // Mid-fade, the editor's button changes nothing.
    menu->cheatMaker->SetButtonState(Button::ButtonState::Clicked);
    Step(1);
    EXPECT_FALSE(ContinueGameStatics::isCheatMaker);
    // The switch was already under way after one frame; these frames let the fade end and the
    // scene change.
    Step(40);
    EXPECT_EQ(engine::Scenes::Current(), frontend::kContinueGameScene);

    // The editor's button from a fresh title.
    Load(frontend::kTitleScene, 30);
    Click(Menu()->cheatMaker.Get(), 40);
    EXPECT_TRUE(ContinueGameStatics::isCheatMaker);
    EXPECT_EQ(engine::Scenes::Current(), frontend::kContinueGameScene);

    // Quit.
    Load(frontend::kTitleScene, 30);
    Click(Menu()->quitGame.Get());
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(Title, StartWantsAnAdOnlyWhenTheMenuCarriesStartGame) {
    for (bool withAds : {true, false}) {
        SCOPED_TRACE(withAds);
        engine::World::ResetForTests();
        // The round with ads leaves isNeedShow true, which would spoil the round without them.
        AdManager::ResetForTests();
        Load(frontend::kTitleScene, 30);
        StartSceneMenu* menu = Menu();
        // Removed before the click, so the same button still changes the scene but no ad is asked
        // for.
        if (!withAds) engine::Destroy(menu->gameObject()->GetComponent<StartGame>());
        Click(menu->startGame.Get(), 40);
        EXPECT_EQ(engine::Scenes::Current(), frontend::kSelectKingScene);
        EXPECT_EQ(AdManager::Instance().isNeedShow, withAds);
    }
}

TEST_F(Title, QuitQuitsOnEscapesReleaseOnly) {
    Load(frontend::kTitleScene);
    engine::GameObject::Create("Quit")->AddComponent<Quit>();
    backend.PressKey(engine::Key::Escape);
    // Two frames with the key held down must not quit; only the release that follows does.
    Step(2);
    EXPECT_FALSE(engine::Application::QuitRequested());
    backend.ReleaseKey(engine::Key::Escape);
    Step(1);
    EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace
