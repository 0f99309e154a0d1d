// The campaign's heaviest city panel: opening conscription on a city of ten generals (ten rows,
// the slider, eleven arms buttons), and a frame with it open.
#include <benchmark/benchmark.h>

#include "campaign/ChoiceTargetController.h"
#include "campaign/CityCommandsController.h"
#include "campaign/ConscriptionController.h"
#include "campaign/StrategyController.h"
#include "campaign/StrategyScene.h"
#include "engine/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "state/SceneStatics.h"
#include "ui/UiKit.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kCity = 9;   // king 0's in the second scenario

// The second scenario for king 0, his city holding ten generals, the campaign scene running.
ConscriptionController* EnterCampaign() {
    World::ResetForTests();
    uikit::RegisterTemplates();
    strategyscene::RegisterStrategy();
    Informations::Reset();
    ResetGameStatics();
    Controller::kingIndex = 0;
    MODLoadController::Instance().LoadMOD(1);
    Informations& info = Informations::Instance();
    CityInfo* city = info.GetCityInfo(kCity);
    for (int g = 0; g < Informations::generalNum && city->generals.size() < 10; ++g) {
        GeneralInfo* general = info.GetGeneralInfo(g);
        if (general->king != -1 || general->city != -1) continue;
        general->king = 0;
        general->city = kCity;
        city->generals.push_back(g);
    }
    StrategyStatics::isFirstEnter = false;
    Scenes::Load(strategyscene::kScene);
    World::Get().RunFrames(3, kStep);
    auto* loop = GameObject::FindWithTag(StrategyController::kTag)->GetComponent<StrategyController>();
    loop->SetGamePause();
    return loop->choiceTarget->cityCmdCtrl->conscription.Get();
}

void OpenConscription(benchmark::State& state) {
    HeadlessBackend backend;
    World::Get().SetBackend(&backend);
    ConscriptionController* cons = EnterCampaign();
    size_t rows = 0;
    for (auto _ : state) {
        // The call and the frame in which its rows and slides start.
        cons->SetCity(kCity);
        World::Get().Step(kStep);
        state.PauseTiming();
        rows = cons->gList.size();
        cons->gameObject()->SetActive(false);
        World::Get().Step(kStep);   // the destroyed rows are freed
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(OpenConscription)->Unit(benchmark::kMillisecond);

void FrameWithConscriptionOpen(benchmark::State& state) {
    HeadlessBackend backend;
    World::Get().SetBackend(&backend);
    ConscriptionController* cons = EnterCampaign();
    cons->SetCity(kCity);
    World::Get().RunFrames(40, kStep);
    for (auto _ : state) World::Get().Step(kStep);
    state.counters["objects"] = double(World::Get().LiveObjectCount());
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(FrameWithConscriptionOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
