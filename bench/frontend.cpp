// A cold start: from nothing registered and no window to the title's first frame drawn
// offscreen, with the game's own pictures painted on first use (the title's backdrop, its
// buttons and the name) and its music synthesised when it starts.
#include <benchmark/benchmark.h>

#include "app/GameArt.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "frontend/AdManager.h"
#include "frontend/FrontEndScenes.h"
#include "state/Informations.h"
#include "state/SceneStatics.h"
#include "ui/SoundController.h"
#include "ui/UiKit.h"

using namespace engine;

namespace {

void Forget() {
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
    Scenes::Clear();
    Templates::Clear();
    SoundController::ResetForTests();
    AdManager::ResetForTests();
    Informations::Reset();
    ResetGameStatics();
}

void ColdStartToTheFirstTitleFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Forget();
        state.ResumeTiming();
        uikit::RegisterTemplates();
        frontend::RegisterFrontEnd();
        sdl::WindowOptions o;
        o.offscreen = true;
        o.pictures = game_art::Pictures();
        o.sounds = game_art::Sounds();   // the title's music starts in that first frame
        sdl::SdlBackend backend(o);
        if (!backend.IsOpen()) {
            state.SkipWithError(backend.Error().c_str());
            break;
        }
        World::Get().SetBackend(&backend);
        Scenes::Load(0);
        World::Get().RunFrames(2, 1.0f / 60);   // the load; then the title's starts and its first frame drawn
        state.PauseTiming();
        Forget();
        state.ResumeTiming();
    }
}
BENCHMARK(ColdStartToTheFirstTitleFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
