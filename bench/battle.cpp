// The battlefield's frames: a duel of the two generals alone, and the late phase with 100
// against 100 charging bare soldiers in a melee band: the grid's rebuild and the pairing, fast
// and literal, with the targets kept from frame to frame or all dropped (every soldier searches).
#include <benchmark/benchmark.h>

#include <vector>

#include "battle/SolidersController.h"
#include "battle/WarScene.h"
#include "battle/WarSceneController.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "state/SceneStatics.h"
#include "ui/UiKit.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 64;

// The battlefield on scenario 1's generals 3 and 10, the opening skipped: the battle running.
WarSceneController* OpenRunning(int health) {
    World::ResetForTests();
    Informations::Reset();
    ResetGameStatics();
    MODLoadController::Instance().LoadMOD(1);
    uikit::RegisterTemplates();
    warscene::RegisterWarScene();
    Scenes::Register(WarSceneController::kNextScene, 5, [] {});
    WarSceneController::leftGeneralIdx = 3;
    WarSceneController::rightGeneralIdx = 10;
    WarSceneController::rightGeneralPosition = 1;
    for (int idx : {3, 10}) {
        GeneralInfo* g = Informations::Instance().GetGeneralInfo(idx);
        g->soldierCur = g->knightCur = 0;
        g->healthCur = g->healthMax = health;
    }
    Scenes::Load(warscene::kScene);
    World::Get().RunFrames(3, kStep);
    WarSceneController* war = GameObject::FindWithTag(WarSceneController::kTag)->GetComponent<WarSceneController>();
    war->OnResumeGame();
    WarSceneController::state = WarSceneController::State::Running;
    war->SetGeneralAssault(WarSceneController::WhichSide::Right);
    return war;
}

void GeneralsOnlyDuel(benchmark::State& state) {
    HeadlessBackend backend;
    World::Get().SetBackend(&backend);
    Random::Seed(3);
    OpenRunning(30000);   // they would fight to the time limit
    World::Get().RunFrames(64 * 8, kStep);   // met and at blows
    int frames = 0;
    for (auto _ : state) {
        World::Get().Step(kStep);
        if (++frames == 64 * 80) {   // before the time limit
            state.PauseTiming();
            OpenRunning(30000);
            World::Get().RunFrames(64 * 8, kStep);
            frames = 0;
            state.ResumeTiming();
        }
    }
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(GeneralsOnlyDuel);

// 100 a side, charging, mixed in a band 40 columns wide across the field's depth.
std::vector<SolidersController*> Melee(WarSceneController& war) {
    std::vector<SolidersController*> all;
    GameObject* field = GameObject::Find("Field");
    for (int i = 0; i < 200; ++i) {
        const bool left = i < 100;
        GameObject* o = GameObject::Create("Solider", field);
        o->localPosition = {Random::Range(-240.0f, 240.0f), Random::Range(-190.0f, 190.0f), 0};
        auto* s = o->AddComponent<SolidersController>();
        s->SetSide(left ? WarSceneController::WhichSide::Left : WarSceneController::WhichSide::Right);
        s->SetIndex(left ? -(i + 1) : i - 99);
        s->state = SolidersController::State::Running;
        s->Locate();
        war.AddSolider(s->side, s);
        all.push_back(s);
    }
    return all;
}

void LatePhase(benchmark::State& state) {
    const bool literal = state.range(0) != 0, dropTargets = state.range(1) != 0;
    HeadlessBackend backend;
    World::Get().SetBackend(&backend);
    Random::Seed(5);
    WarSceneController* war = OpenRunning(30000);
    std::vector<SolidersController*> all = Melee(*war);
    for (auto _ : state) {
        if (dropTargets) {
            state.PauseTiming();
            for (SolidersController* s : all) s->SetTargetEnemy(nullptr, false);
            state.ResumeTiming();
        }
        war->RebuildLocations();
        if (literal) war->PairTargetsBySearch();
        else war->PairTargets();
    }
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(LatePhase)->ArgNames({"literal", "drop"})->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1});

// The whole frame of the late phase: generals, display and the 200 bare soldiers' grid work.
void LatePhaseFrame(benchmark::State& state) {
    HeadlessBackend backend;
    World::Get().SetBackend(&backend);
    Random::Seed(5);
    Melee(*OpenRunning(30000));
    int frames = 0;
    for (auto _ : state) {
        World::Get().Step(kStep);
        if (++frames == 64 * 80) {   // before the time limit
            state.PauseTiming();
            Melee(*OpenRunning(30000));
            frames = 0;
            state.ResumeTiming();
        }
    }
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(LatePhaseFrame);

}  // namespace

BENCHMARK_MAIN();
