/*
 * Sets up a repeatable battlefield and drives it with simulated input. SetUp resets the shared
 * state and fills both generals' records, so a test can still change those records until Open
 * loads the scene and looks up its controller. The walking helpers then step frames until the
 * controller reaches a condition, and tap or press a key. They read War(), so Open must come
 * first.
 */
#include "battle/BattlefieldFixture.h"

#include "battle/BattleCommand.h"
#include "battle/WSDialogue.h"
#include "battle/WarScene.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "state/MODLoadController.h"
#include "state/MagicManager.h"
#include "state/SceneStatics.h"
#include "ui/MiscUi.h"
#include "ui/UiKit.h"

namespace bftest {

void BattlefieldTest::SetUp() {
    EngineFixture::SetUp();
    Informations::Reset();
    ResetGameStatics();
    MagicManager::ResetForTests();
    Misc::ResetBack();
    engine::Random::Seed(7);
    uikit::RegisterTemplates();
    warscene::RegisterWarScene();
    // The callback holds this fixture's address, which is why TearDown clears the registered
    // scenes.
    engine::Scenes::Register(WarSceneController::kNextScene, 5, [this] { ++returns; });
    // The scenario must be loaded before the loop below writes into its general records.
    ASSERT_TRUE(MODLoadController::Instance().LoadMOD(1));
    WarSceneController::leftGeneralIdx = kLeftIdx;
    WarSceneController::rightGeneralIdx = kRightIdx;
    WarSceneController::rightGeneralPosition = 1;   // the front row: the generals meet soon
    for (GeneralInfo* g : {&LeftInfo(), &RightInfo()}) {
        g->soldierCur = g->knightCur = 0;            // generals only
        g->healthMax = 100;
        g->healthCur = 80;
        g->manaMax = 50;
        g->manaCur = 20;
        g->strength = 80;
        g->magic.fill(-1);                           // no tactic to cast
    }
}

void BattlefieldTest::TearDown() {
    EngineFixture::TearDown();
    engine::Scenes::Clear();
    Informations::Reset();
    ResetGameStatics();
    MagicManager::ResetForTests();
}

void BattlefieldTest::Open() {
    engine::Scenes::Load(warscene::kScene);
    Step(2);   // built in the first, started in the second
    engine::GameObject* gc = engine::GameObject::FindWithTag(WarSceneController::kTag);
    ASSERT_NE(gc, nullptr);
    war = gc->GetComponent<WarSceneController>();
    ASSERT_TRUE(war);
}

void BattlefieldTest::TapPixel(engine::Vec2 px) {
    backend.Press(px);
    Step(1);
    backend.Release();
    Step(2);
}

void BattlefieldTest::TapDesign(engine::Vec2 at) {
    const engine::Camera* cam = engine::Camera::Main();
    ASSERT_NE(cam, nullptr);
    TapPixel(cam->WorldToScreenPoint({at.x, at.y, 0}));
}

// The condition is tested before each frame, so nothing runs if it already holds. Running out of
// frames is not reported, so callers check the outcome themselves.
void BattlefieldTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Step(1);
}

void BattlefieldTest::PassOpening() {
    const engine::Vec2 field{320, 300};
    for (int taunt = 0; taunt < 2; ++taunt) {
        // The taunts wait at steps 1 and 3: 2 * 0 + 1 and 2 * 1 + 1.
        RunUntil([&] { return War().step == 2 * taunt + 1 && War().dialog && !War().dialog->IsShowingText(); }, 600);
        ASSERT_FALSE(War().dialog->IsShowingText());
        TapPixel(field);
    }
}

void BattlefieldTest::GiveOrder(int code) {
    RunUntil([&] { return War().commandsMenu && War().commandsMenu->ActiveSelf(); }, 200);
    // 64 frames of 1/64 s make one second; the button's position is read only after that.
    Step(64);   // the slide in
    engine::GameObject* menu = War().commandsMenu.Get();
    ASSERT_NE(menu, nullptr);
    engine::GameObject* button = menu->FindChild("Order" + std::to_string(code));
    ASSERT_NE(button, nullptr);
    const engine::Vec3 p = button->Position();
    TapDesign({p.x, p.y});
    Step(64);   // the slide out and the return
}

void BattlefieldTest::CloseMenu() {
    RunUntil([&] { return War().commandsMenu && War().commandsMenu->ActiveSelf(); }, 200);
    Step(64);
    backend.PressKey(engine::Key::Escape);
    Step(64);
}

void BattlefieldTest::StartRunning() {
    PassOpening();
    CloseMenu();
}

}  // namespace bftest
