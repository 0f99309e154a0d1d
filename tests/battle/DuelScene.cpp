// DuelScene.cpp: the selection scene's harness and the stand-in scenes.
#include "DuelScene.h"

#include <functional>

#include "battle/SGGeneralsListController.h"
#include "battle/SGPanels.h"
#include "battle/SGScene.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "state/Informations.h"
#include "state/MagicManager.h"
#include "ui/MiscUi.h"
#include "ui/SoundController.h"

namespace battletest {

namespace {

// Runs a function once, at its start: what a stand-in scene does.
class OnStart : public engine::Component {
public:
    // May stay empty, in which case Start does nothing.
    std::function<void()> run;

protected:
    // Start comes after AddComponent has returned, which is what lets the caller assign run on the
    // new component.
    void Start() override {
        if (run) run();
    }
};

}  // namespace

void DuelScene::SetUp() {
    EngineFixture::SetUp();
    SoundController::ResetForTests();
    Misc::ResetBack();
    ResetGameStatics();
    MagicManager::ResetForTests();
    // Tap adds half of this size to a design point, so the two must agree.
    engine::Screen::SetSize(640, 480);
    BuildWorld();
    sgscene::RegisterSelectGeneralToWar();
    engine::Scenes::Register(SelectGeneralToWarController::kWarScene, 6, [this] {
        ++warScenes;
        engine::GameObject::Create("Battlefield")->AddComponent<OnStart>()->run = [this] {
            // A failed assertion leaves the function here, so an unscripted duel is reported and
            // the selection scene is not loaded again.
            ASSERT_FALSE(battlefield.empty()) << "a duel the test did not script";
            // Copied, because pop_front destroys the entry.
            const Duel d = battlefield.front();
            battlefield.pop_front();
            // The result and the escape flag are written before the load, ready for the selection
            // scene when it starts.
            SelectGeneralToWarStatics::warResult = d.result;
            WarSceneStatics::isEscape = d.isEscape;
            engine::Scenes::Load(SelectGeneralToWarController::kScene);   // at once, no fade
        };
    });
    engine::Scenes::Register(SelectGeneralToWarController::kStrategyScene, 1, [this] {
        ++strategyScenes;
        engine::GameObject::Create("Campaign");
    });
    randomScope = std::make_unique<engine::ScopedRandomSource>(random);
}

void DuelScene::TearDown() {
    // The scripted random source is released first, before the world and the scenes go.
    randomScope.reset();
    EngineFixture::TearDown();
    engine::Scenes::Clear();
    engine::Templates::Clear();
    SoundController::ResetForTests();
    Misc::ResetBack();
    Informations::Reset();
    ResetGameStatics();
}

void DuelScene::Enter() {
    engine::Scenes::Load(SelectGeneralToWarController::kScene);
    Step(2);   // loaded at the first frame's end, started in the second
    WaitForText();
}

// Looked up afresh on each call, since every scene load builds a new controller. A pointer kept
// across Fight would be stale.
SelectGeneralToWarController* DuelScene::Ctrl() const {
    engine::GameObject* o = engine::GameObject::Find(SelectGeneralToWarController::kScene);
    return o ? o->GetComponent<SelectGeneralToWarController>() : nullptr;
}

SGGeneralsListController* DuelScene::Columns() const {
    SelectGeneralToWarController* c = Ctrl();
    return c ? c->generalListCtrl.Get() : nullptr;
}

SGSelectGeneralInfo* DuelScene::RightCard() const {
    SelectGeneralToWarController* c = Ctrl();
    return c ? c->rightGeneralInfo.Get() : nullptr;
}

DialogueController* DuelScene::Dialogue() const {
    SelectGeneralToWarController* c = Ctrl();
    return c ? c->dialogCtrl.Get() : nullptr;
}

// Needs the selection scene loaded: unlike the getters above, it uses Ctrl() without a null check.
Button* DuelScene::Menu(int entry) const { return Ctrl()->menus[size_t(entry)].Get(); }

// A hidden dialogue gives an empty string, even if its text member still holds the last line.
std::string DuelScene::DialogueText() const {
    const DialogueController* d = Dialogue();
    return d && d->gameObject()->ActiveInHierarchy() ? d->text : "";
}

void DuelScene::Tap(engine::Vec3 world, int after) {
    backend.Tap({world.x + 320, world.y + 240});
    Step(after);
}

void DuelScene::Click(int menuEntry, int after) { Tap(Menu(menuEntry)->gameObject(), after); }

// Returns at once if there is no visible dialogue. After 400 frames it records a failure, but the
// test goes on.
void DuelScene::WaitForText() {
    for (int i = 0; i < 400; ++i) {
        const DialogueController* d = Dialogue();
        if (!d || !d->gameObject()->ActiveInHierarchy() || !d->IsShowingText()) return;
        Step();
    }
    ADD_FAILURE() << "the dialogue never finished typing";
}

void DuelScene::NextDialogue(double seconds) {
    WaitForText();
    Tap(engine::Vec3{0, 150, 0}, 2);   // over the cards: nothing there takes a tap
    RunFor(seconds);
    WaitForText();
}

void DuelScene::PressBack(int after) {
    backend.PressKey(engine::Key::Escape);
    Step(after);
}

void DuelScene::Fight(int result, bool isEscape) {
    battlefield.push_back({result, isEscape});
    const int before = warScenes;
    Click(SelectGeneralToWarController::ToWar, 1);
    RunFor(0.6);   // the fade, the stand-in's start and its load back
    Step(2);
    // Exactly one battle must have been entered; a click that did nothing would leave the count
    // unchanged.
    EXPECT_EQ(warScenes, before + 1);
    WaitForText();
}

}  // namespace battletest
