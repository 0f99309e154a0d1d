#pragma once
// CampaignRun.h: the campaign of the second scenario with every king the computer's, on the real
// "Strategy" scene headless, year after year: the year end's line is answered by a press and a
// stand-in "InternalAffairs" loads "Strategy" again at once, so each year passes the write-back,
// the split of full cities and the rebuilding of the army objects. Shared by the soak test and
// the benchmark; no test framework here.
#include <functional>
#include <string>

#include "campaign/StrategyController.h"
#include "campaign/StrategyScene.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "state/SceneStatics.h"
#include "ui/UiKit.h"

namespace campaignrun {

// Loads the campaign again as soon as the internal affairs open.
class BackToTheMap : public engine::Component {
protected:
    void Start() override { engine::Scenes::Load(strategyscene::kScene); }
};

class Run {
public:
    static constexpr int kScenario = 1;

    Run(engine::HeadlessBackend& backend, float step, unsigned seed) : backend(backend), step(step) {
        engine::World::ResetForTests();
        engine::World::Get().SetBackend(&backend);
        engine::Scenes::Clear();
        engine::Templates::Clear();
        uikit::RegisterTemplates();
        strategyscene::RegisterStrategy();
        engine::Scenes::Register("InternalAffairs", 100, [] {
            engine::GameObject::Create("BackToTheMap")->AddComponent<BackToTheMap>();
        });
        Informations::Reset();
        ResetGameStatics();
        Controller::kingIndex = -1;
        StrategyStatics::isFirstEnter = false;
        engine::Random::Seed(seed);
        loaded = MODLoadController::Instance().LoadMOD(kScenario);
        lastMonth = Controller::historyTime * 12 + HistoryTimeStatics::month;
        engine::Scenes::Load(strategyscene::kScene);
        engine::World::Get().Step(step);
    }
    ~Run() {
        engine::World::ResetForTests();
        engine::World::Get().SetBackend(nullptr);
        engine::Scenes::Clear();
        engine::Templates::Clear();
        Informations::Reset();
        ResetGameStatics();
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    bool Loaded() const { return loaded; }
    int Months() const { return months; }   // months begun since the start
    int MapEntries() const { return mapEntries; }
    int Year() const { return Controller::historyTime; }
    int Month() const { return HistoryTimeStatics::month; }

    // One frame; the year end's line is answered with a press every other frame.
    void Frame() {
        if (StrategyStatics::state == StrategyStatics::State::TimePass) {
            if (pressed)
                backend.Release();
            else
                backend.Press({5, 5});
            pressed = !pressed;
        }
        engine::World::Get().Step(step);
        if (engine::Scenes::Current() != scene) {
            scene = engine::Scenes::Current();
            mapEntries += scene == strategyscene::kScene;
        }
        const int now = Controller::historyTime * 12 + HistoryTimeStatics::month;
        if (now != lastMonth) {
            months += now > lastMonth ? now - lastMonth : 0;
            lastMonth = now;
            if (onMonth) onMonth();
        }
    }
    // Frames until `count` more months have begun.
    void RunMonths(int count) {
        const int until = months + count;
        while (months < until) Frame();
    }

    std::function<void()> onMonth;   // after the frame in which a month began

private:
    engine::HeadlessBackend& backend;
    float step;
    bool loaded = false;
    bool pressed = false;
    int months = 0;
    int lastMonth = 0;
    std::string scene;
    int mapEntries = 0;
};

}  // namespace campaignrun
