#pragma once
// CampaignBench.h: the campaign scene headless for the panels' benchmarks: a headless backend
// for the benchmark's life, the second scenario for king 0 stocked as asked, the scene running
// and paused, and the two measures: opening a panel (with the frame that starts it) and a frame.
#include <benchmark/benchmark.h>

#include <functional>

#include "campaign/StrategyController.h"
#include "campaign/StrategyScene.h"
#include "engine/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "state/SceneStatics.h"
#include "ui/UiKit.h"

namespace campaignbench {

constexpr float kStep = 1.0f / 60;

class Campaign {
public:
    // `stock` changes the loaded world before the scene starts.
    explicit Campaign(const std::function<void(Informations&)>& stock) {
        engine::World::Get().SetBackend(&backend);
        engine::World::ResetForTests();
        uikit::RegisterTemplates();
        strategyscene::RegisterStrategy();
        Informations::Reset();
        ResetGameStatics();
        Controller::kingIndex = 0;
        MODLoadController::Instance().LoadMOD(1);
        stock(Informations::Instance());
        StrategyStatics::isFirstEnter = false;
        engine::Scenes::Load(strategyscene::kScene);
        engine::World::Get().RunFrames(3, kStep);
        loop = engine::GameObject::FindWithTag(StrategyController::kTag)->GetComponent<StrategyController>();
        loop->SetGamePause();
    }
    ~Campaign() {
        engine::World::ResetForTests();
        engine::World::Get().SetBackend(nullptr);
    }

    // Times `open` and the frame after it; `close`, untimed, puts the panel away and frees what it made.
    static void TimeOpening(benchmark::State& state, const std::function<void()>& open, const std::function<void()>& close) {
        for (auto _ : state) {
            open();
            engine::World::Get().Step(kStep);
            state.PauseTiming();
            close();
            engine::World::Get().Step(kStep);
            state.ResumeTiming();
        }
    }
    // Times frames of the scene as it stands, after `settle` frames for the slides.
    static void TimeFrames(benchmark::State& state, int settle = 40) {
        engine::World::Get().RunFrames(settle, kStep);
        for (auto _ : state) engine::World::Get().Step(kStep);
    }

    StrategyController* loop = nullptr;

private:
    engine::HeadlessBackend backend;
};

}  // namespace campaignbench
