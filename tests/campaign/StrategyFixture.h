#pragma once
// StrategyFixture.h: the campaign scene headless, on a hand-built world (ScenarioXml served as
// scenario 2), with scripted pointer input and stand-in scenes that count their loads.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "campaign/ArmyController.h"
#include "campaign/ChoiceTargetController.h"
#include "campaign/CityCommandsController.h"
#include "campaign/FlagsController.h"
#include "campaign/HistoryTimeController.h"
#include "campaign/StrategyController.h"
#include "campaign/StrategyScene.h"
#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "state/SceneStatics.h"
#include "support/SceneFixture.h"
#include "support/ScenarioXml.h"
#include "ui/DialogueController.h"
#include "ui/ListController.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/MiscUi.h"
#include "ui/SoundController.h"
#include "ui/UiKit.h"

namespace campaigntest {

// Runs a function in its own per-frame step, after everything the scene made before it.
class Probe : public engine::Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

class StrategyFixture : public testsupport::SceneFixture {
protected:
    static constexpr int kScenario = 1;   // the world is served as MOD02

    void SetUp() override {
        SceneFixture::SetUp();
        uikit::RegisterTemplates();
        strategyscene::RegisterStrategy();
        int index = 100;
        for (const char* scene : {"InternalAffairs", "SelectGeneralToWar", "GameOver", "GameVictory", "StartScene"})
            engine::Scenes::Register(scene, index++, [this, scene] { ++loads[scene]; });
        loads.clear();
        // Eighteen kings (as the scenario has); king k's monarch, general k, stands in city k, which
        // king k owns; cities 18.. have no owner, generals 18.. are free. The player is king 0.
        world = ScenarioXml{18};
        StrategyStatics::isFirstEnter = false;
    }
    // Loads the world and the scene; afterwards the scene has run its starts and one update.
    void Enter() {
        world.Serve(kScenario);
        ASSERT_TRUE(MODLoadController::Instance().LoadMOD(kScenario));
        EnterLoaded();
    }
    void EnterLoaded() {
        engine::Scenes::Load(strategyscene::kScene);
        Step(2);
    }

    static Informations& Info() { return Informations::Instance(); }
    static StrategyController* Loop() { return Find<StrategyController>(StrategyController::kTag); }
    static FlagsController* Flags() { return Find<FlagsController>(FlagsController::kTag); }
    static HistoryTimeController* Clock() {
        engine::GameObject* o = engine::GameObject::FindIncludingInactive("HistoryTime");
        return o ? o->GetComponent<HistoryTimeController>() : nullptr;
    }
    static ChoiceTargetController* Targets() { return Loop()->choiceTarget.Get(); }
    static CityCommandsController* CityPanel() { return Targets()->cityCmdCtrl.Get(); }
    static DialogueController* Dialog() { return Loop()->dialog.Get(); }
    static engine::GameObject* Date() { return Loop()->hTimeCtrl->gameObject(); }
    static engine::GameObject* Menu() { return Loop()->mainMenuCtrl.Get(); }
    static engine::GameObject* Camera() { return engine::Camera::Main()->gameObject(); }
    static StrategyController::State State() { return StrategyController::state; }

    // Screen pixels of a world point under the main camera.
    static engine::Vec2 ScreenOf(engine::Vec3 world) { return engine::Camera::Main()->WorldToScreenPoint(world); }
    // The middle of a city flag's pick area.
    static engine::Vec2 FlagPoint(int city) {
        const engine::GameObject* flag = Flags()->flags[size_t(city)]->gameObject();
        return ScreenOf(flag->Position() + engine::Vec3{0, 14, 0});
    }
    void TapAt(engine::Vec2 at) {
        backend.Tap(at);
        Step(2);
    }
    // Game seconds of frames, in whole 1/64 s steps.
    void Seconds(double s) { Step(int(s * 64 + 0.5)); }
    // The back key in the next frame, which is stepped.
    void Back() {
        backend.PressKey(engine::Key::Escape);
        Step(1);
    }
    // A tap on a widget: `offset` from its object's place (a left-anchored label needs one).
    void TapOn(const engine::GameObject* o, engine::Vec3 offset = {}) { TapAt(ScreenOf(o->Position() + offset)); }

    // Lets the dialogue box slide in, types it to its end with a tap, then presses once it is whole.
    void AnswerDialogue() {
        Seconds(0.25);
        backend.Tap({5, 5});
        Step(2);
        backend.Press({5, 5});
        Step(1);
        backend.Release();
        Step(1);
    }

    // An army record with an object at `at` whose flag (its first child) can be tapped.
    std::shared_ptr<ArmyInfo> AddArmy(int king, int commander, engine::Vec3 at) {
        auto army = std::make_shared<ArmyInfo>();
        army->king = king;
        army->commander = commander;
        army->generals = {commander};
        army->pos = at;
        engine::GameObject* o = engine::GameObject::Create("Army");
        o->localPosition = at;
        engine::GameObject* flag = engine::GameObject::Create("Flag", o);
        flag->localPosition = {0, 24, 0};
        auto* box = flag->AddComponent<engine::BoxCollider>();
        box->center = {0, 14, 0};
        box->size = {32, 28, 1};
        flag->AddComponent<engine::SpriteAnimation>();
        auto* ctrl = o->AddComponent<ArmyController>();
        ctrl->armyInfo = army;
        army->armyCtrl = ctrl;
        Info().armys.push_back(army);
        return army;
    }

    Probe* MakeProbe(std::function<void()> fn) {
        auto* p = engine::GameObject::Create("Probe")->AddComponent<Probe>();
        p->onUpdate = std::move(fn);
        return p;
    }

    ScenarioXml world{18};
    std::map<std::string, int> loads;   // stand-in scene builds, by name

private:
    template <class T>
    static T* Find(const char* tag) {
        engine::GameObject* o = engine::GameObject::FindWithTag(tag);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

}  // namespace campaigntest
