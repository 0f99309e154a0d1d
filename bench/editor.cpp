// The scenario editor's heaviest screen: opening the general panel (five popup lists, about 400
// rows), and a frame with it open and its general list dropped down.
#include <benchmark/benchmark.h>

#include "editor/CMGeneralPanel.h"
#include "editor/CMTemplates.h"
#include "editor/CheatMakerController.h"
#include "engine/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"

using namespace engine;
using State = CheatMakerController::State;

namespace {

constexpr float kStep = 1.0f / 60;

// The editor on scenario 1, its main menu in place.
void OpenEditor() {
    World::ResetForTests();
    CheatMakerController::ResetForTests();
    World::Get().Step(kStep);
    Scenes::Load(cmtemplates::kScene);
    World::Get().RunFrames(40, kStep);
}

int CountRows() {
    int rows = 0;
    if (GameObject* panel = CheatMakerController::Instance().generalPanel.Get())
        for (auto* list : panel->GetComponentsInChildren<CMPopupList>(true)) rows += int(list->items.size());
    return rows;
}

void Setup() {
    cmtemplates::RegisterCheatMaker();
    Scenes::Register("StartScene", 0, [] {});
    Informations::Reset();
    MODLoadController::Instance().LoadMOD(1);
}

void OpenGeneralPanel(benchmark::State& state) {
    HeadlessBackend backend;
    World::Get().SetBackend(&backend);
    Setup();
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        OpenEditor();
        state.ResumeTiming();
        // The switch and the frame in which the panel starts and makes its lists.
        CheatMakerController::Instance().ChangeState(State::GeneralMode);
        World::Get().Step(kStep);
        state.PauseTiming();
        rows = CountRows();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(OpenGeneralPanel)->Unit(benchmark::kMillisecond);

void FrameWithTheGeneralPanelOpen(benchmark::State& state) {
    HeadlessBackend backend;
    World::Get().SetBackend(&backend);
    Setup();
    OpenEditor();
    CheatMakerController::Instance().ChangeState(State::GeneralMode);
    World::Get().RunFrames(40, kStep);
    auto* panel = CheatMakerController::Instance().generalPanel->GetComponent<CMGeneralPanel>();
    panel->OnGeneralSelectChange(17);
    panel->generalPopupList->OnButtonPopupListClick(nullptr);   // the 255 rows dropped down
    World::Get().Step(kStep);
    for (auto _ : state) World::Get().Step(kStep);
    state.counters["objects"] = World::Get().LiveObjectCount();
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(FrameWithTheGeneralPanelOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
