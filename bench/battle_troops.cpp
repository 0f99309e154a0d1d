// A whole duel at 100 against 100 (50 foot and 50 riders a side, bowmen on the Left, spearmen on
// the Right, both armies charging) run headless at 60 Hz until the time runs out or a general
// falls; and one offscreen frame of it mid-fight on the software renderer.
#include <benchmark/benchmark.h>

#include <tuple>

#include "app/GameArt.h"
#include "battle/SolidersController.h"
#include "battle/WSDialogue.h"
#include "battle/WarScene.h"
#include "battle/WarSceneController.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/SdlBackend.h"
#include "state/Informations.h"
#include "ui/UiKit.h"

using namespace engine;

namespace {

// Measures a duel with troops in two ways: simulating it to its end on a headless backend, and
// drawing one frozen frame offscreen. Both register the scenes, then let Charge write the records,
// load the battlefield and set it running, and step it frame by frame while AnswerAnnouncement
// clears the assault pauses. Game state lives in statics and singletons, so the world is reset
// before a backend is attached, and the backend is detached before it is destroyed.
constexpr float kStep = 1.0f / 60.0f;
constexpr int kLeftIdx = 3, kRightIdx = 10;

void Records() {
    Informations::Reset();
    Informations::Instance().generals.assign(Informations::generalNum, GeneralInfo{});
    // Each tuple is index, arms, formation: the left general gets arms bit 3 (value 8) and
    // formation 1, the right arms bit 1 (value 2) and formation 8.
    for (auto [idx, arms, formation] : {std::tuple{kLeftIdx, 1 << 3, 1}, std::tuple{kRightIdx, 1 << 1, 8}}) {
        GeneralInfo& g = *Informations::Instance().GetGeneralInfo(idx);
        g.soldierCur = g.soldierMax = 50;
        g.knightCur = g.knightMax = 50;
        g.armsCur = arms;
        g.formationCur = formation;
        g.healthCur = g.healthMax = 100;
        g.strength = 80;
    }
    WarSceneController::leftGeneralIdx = kLeftIdx;
    WarSceneController::rightGeneralIdx = kRightIdx;
}

// The scene loaded and the opening skipped: both armies charge.
WarSceneController* Charge() {
    // Seeded before the scene loads, so the random draws made while it is built repeat as well.
    Random::Seed(22);
    Records();
    Scenes::Load(warscene::kScene);
    // A load takes effect at the end of a frame, so the controller can be found by its tag only
    // after these.
    World::Get().RunFrames(2, kStep);
    auto* war = GameObject::FindWithTag(WarSceneController::kTag)->GetComponent<WarSceneController>();
    if (war->dialog) war->dialog->gameObject()->SetActive(false);
    WarSceneController::state = WarSceneController::State::Running;
    war->OnResumeGame();
    for (auto* list : {&war->leftSoliders, &war->rightSoliders})
        for (const auto& r : *list)
            if (SolidersController* s = r.Get()) s->SetRun();
    return war;
}

void Register() {
    uikit::RegisterTemplates();
    warscene::RegisterWarScene();
    // An empty scene, so that the battlefield has somewhere to go when the duel ends.
    Scenes::Register(WarSceneController::kNextScene, 99, [] {});
}

// The controller belongs to the battlefield scene, and a frame may switch to the next one, so the
// duel loop asks this before using the pointer.
bool OnField() { return Scenes::Current() == warscene::kScene; }

// The tap a player gives the computer's assault announcement.
void AnswerAnnouncement(WarSceneController& war) {
    if (WarSceneController::state != WarSceneController::State::Assault) return;
    if (war.dialog) war.dialog->gameObject()->SetActive(false);
    WarSceneController::state = WarSceneController::State::Running;
    war.OnResumeGame();
}

void WholeDuel100Against100Headless(benchmark::State& state) {
    double gameSeconds = 0;
    int deaths = 0;
    for (auto _ : state) {
        state.PauseTiming();
        World::ResetForTests();
        HeadlessBackend backend;
        World::Get().SetBackend(&backend);
        Register();
        WarSceneController* war = Charge();
        state.ResumeTiming();
        const double start = Time::GameTime();
        int frames = 0;
        // The frame cap ends a duel that never finishes: 99 * 60 + 600 = 6540 frames, or 109
        // seconds at 60 Hz.
        while (OnField() && WarSceneController::state != WarSceneController::State::End && frames++ < 99 * 60 + 600) {
            World::Get().RunFrames(1, kStep);
            if (OnField()) AnswerAnnouncement(*war);
        }
        gameSeconds = Time::GameTime() - start;
        state.PauseTiming();
        const GeneralInfo& l = *Informations::Instance().GetGeneralInfo(kLeftIdx);
        const GeneralInfo& r = *Informations::Instance().GetGeneralInfo(kRightIdx);
        // The 200 is the four groups of 50 from Records and must follow them. With 30 foot and 20
        // riders left on one side and 10 foot on the other, deaths is 200 - 60 = 140.
        deaths = 200 - l.soldierCur - l.knightCur - r.soldierCur - r.knightCur;
        World::ResetForTests();
        World::Get().SetBackend(nullptr);
        state.ResumeTiming();
    }
    state.counters["game s"] = gameSeconds;
    state.counters["deaths"] = deaths;
}
BENCHMARK(WholeDuel100Against100Headless)->Unit(benchmark::kMillisecond)->Iterations(5);

void FrameOfTheDuelMidFight(benchmark::State& state) {
    World::ResetForTests();
    sdl::WindowOptions o;
    o.offscreen = true;
    o.pictures = game_art::Pictures();
    sdl::SdlBackend backend(o);
    if (!backend.IsOpen()) {
        state.SkipWithError(backend.Error().c_str());
        return;
    }
    World::Get().SetBackend(&backend);
    Register();
    WarSceneController* war = Charge();
    // To where the fronts meet, the view on them.
    for (int i = 0; i < 60 * 8 && OnField(); ++i) {
        World::Get().RunFrames(1, kStep);
        AnswerAnnouncement(*war);
    }
    // Half of each centre added together is the midpoint: centres at x = -100 and x = 40 put the
    // camera at -30.
    war->SetCameraPosition(war->GetArmyCentrePoint(WarSceneController::WhichSide::Right) * 0.5f +
                           war->GetArmyCentrePoint(WarSceneController::WhichSide::Left) * 0.5f);
    WarSceneController::isGamePause = true;   // the same frame each time
    // One untimed render first, so that pictures made on first showing are not charged to the
    // loop.
    backend.Render();
    for (auto _ : state) backend.Render();
    state.counters["soldiers"] = double(war->leftSoliders.size() + war->rightSoliders.size());
    // The flag is static and would outlast this benchmark, so it is put back by hand.
    WarSceneController::isGamePause = false;
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(FrameOfTheDuelMidFight)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
