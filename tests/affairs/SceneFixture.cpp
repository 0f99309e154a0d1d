// SceneFixture.cpp: the internal affairs' scene harness.
#include "SceneFixture.h"

#include "affairs/IAScene.h"
#include "engine/Input.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "state/MagicManager.h"
#include "state/SceneStatics.h"
#include "ui/MiscUi.h"
#include "ui/SoundController.h"

namespace iatest {

namespace {

// Builds the internal affairs scene for a test and turns world positions, buttons and keys into
// backend input. Game state lives in statics, so it is reset both before and after each test.
// SetUp registers the scenes, Open or OpenWithListPanel then builds the one under test, and only
// after that can the accessors find its controllers by object name.
void Fresh() {
    Informations::Reset();
    ResetGameStatics();
    MagicManager::ResetForTests();
    SoundController::ResetForTests();
    Misc::ResetBack();
}

// Inactive objects are searched too, because panels stay inactive until opened. Gives null if the
// object or its component is missing.
template <class T>
T* Find(const char* name) {
    engine::GameObject* o = engine::GameObject::FindIncludingInactive(name);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void SceneTest::SetUp() {
    EngineFixture::SetUp();
    // Tap adds half of this size to each coordinate, so the two must change together.
    engine::Screen::SetSize(640, 480);
    engine::Settings::Reload();
    Fresh();
    engine::Scenes::Clear();
    engine::Templates::Clear();
    engine::Scenes::Register("StartScene", 0, [] { engine::GameObject::Create("Title"); });
    engine::Scenes::Register(IAOverController::kStrategyScene, 4, [] { engine::GameObject::Create("Campaign"); });
    iascene::RegisterInternalAffairs();
    BuildWorld();
}

void SceneTest::TearDown() {
    EngineFixture::TearDown();
    Fresh();
    engine::Scenes::Clear();
    engine::Templates::Clear();
}

void SceneTest::Open(bool panelsBeforeMenu) {
    iascene::BuildInternalAffairs(panelsBeforeMenu);
    Step();
}

FakeListPanel* SceneTest::OpenWithListPanel(int n, bool listed, bool panelsBeforeMenu) {
    iascene::BuildInternalAffairs(panelsBeforeMenu);
    engine::GameObject* panel = engine::GameObject::Create("FakePanel");
    panel->SetActive(false);
    auto* fake = panel->AddComponent<FakeListPanel>();
    fake->listed = listed;
    // The fake takes its slot before the first Step, so the menu never runs a frame with the real
    // panel there. n must be a valid index.
    Menu()->commandsCtrl[size_t(n)] = panel;
    Step();
    return fake;
}

IAController* SceneTest::Menu() const { return Find<IAController>("Menu"); }
GeneralsInfoController* SceneTest::Generals() const { return Find<GeneralsInfoController>("GeneralsInfo"); }
PowerMap* SceneTest::Map() const { return Find<PowerMap>("PowerMap"); }
IAOverController* SceneTest::Box() const { return Find<IAOverController>("IAOver"); }
SavingController* SceneTest::Saving() const { return Find<SavingController>("Saving"); }

// World coordinates start at the screen's centre and taps at its corner: (-100, 50) becomes (220,
// 290).
void SceneTest::Tap(engine::Vec2 world) {
    backend.Tap({world.x + 320, world.y + 240});
    Step(2);
}

void SceneTest::Tap(const Button* button) {
    // ASSERT leaves only this helper; the calling test carries on.
    ASSERT_NE(button, nullptr);
    const engine::Rect r = button->gameObject()->GetComponent<engine::SpriteFont>()->WorldBounds();
    Tap(engine::Vec2{r.x + r.width / 2, r.y + r.height / 2});
}

// Steps a single frame, so the caller sees the state just after the key, before any slide has
// finished.
void SceneTest::Escape() {
    backend.PressKey(engine::Key::Escape);
    Step();
}

engine::Color SceneTest::LabelColor(const Button* button) {
    // Only the top colour of the label is read.
    return button->gameObject()->GetComponent<engine::SpriteFont>()->colorTop;
}

std::string SceneTest::LabelText(const Button* button) {
    return button->gameObject()->GetComponent<engine::SpriteFont>()->text;
}

}  // namespace iatest
