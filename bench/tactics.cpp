// A fire volley of three columns at its busiest frame, drawn offscreen by the window backend on
// the software renderer with the game's own pictures: the frame with the effect shown and with
// it hidden, so the difference is what the effect adds to a battle's frame. Run from the
// checkout (or with ZHULU_CONTENT set) so the scenario and the tactic table load.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

#include "art/Art.h"
#include "battle/GeneralController.h"
#include "battle/SolidersController.h"
#include "battle/WarScene.h"
#include "battle/WarSceneController.h"
#include "battle/tactics/MagicController.h"
#include "engine/Random.h"
#include "engine/Sprites.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "state/GeneralInfo.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "state/MagicManager.h"
#include "state/SceneStatics.h"
#include "ui/UiKit.h"

using namespace engine;
using Side = WarSceneController::WhichSide;

namespace {

constexpr int kVolley = 16;
constexpr float kStep = 1.0f / 60.0f;

// Pieces shown within the view's width (the field's camera stands at cameraPosCur).
int LivePieces(const GameObject* o) {
    if (!o || !o->ActiveInHierarchy()) return 0;
    int n = 0;
    const auto* s = o->GetComponent<Sprite>();
    if (s && s->visible && std::abs(o->Position().x - WarSceneController::cameraPosCur.x) < 360) ++n;
    for (const GameObject* c : o->Children()) n += LivePieces(c);
    return n;
}

// The duel running with thirty red soldiers, the volley chosen; `frames` after the choice.
WarSceneController* Battle(int frames) {
    Informations::Reset();
    ResetGameStatics();
    MagicManager::ResetForTests();
    MagicController::ResetForTests();
    Random::Seed(16);
    uikit::RegisterTemplates();
    warscene::RegisterWarScene();
    Scenes::Register(WarSceneController::kNextScene, 99, [] {});
    if (!MODLoadController::Instance().LoadMOD(1)) return nullptr;
    WarSceneController::leftGeneralIdx = 3;
    WarSceneController::rightGeneralIdx = 10;
    for (int idx : {3, 10})
        if (GeneralInfo* g = Informations::Instance().GetGeneralInfo(idx)) {
            g->soldierCur = 30;
            g->knightCur = 0;
            g->manaCur = g->manaMax = 200;
        }
    Scenes::Load(warscene::kScene);
    World::Get().RunFrames(2, kStep);
    GameObject* gc = GameObject::FindWithTag(WarSceneController::kTag);
    WarSceneController* war = gc ? gc->GetComponent<WarSceneController>() : nullptr;
    if (!war) return nullptr;
    war->OnResumeGame();
    WarSceneController::state = WarSceneController::State::Running;
    war->leftGeneral->leftGeneralIdleTime = 1e6f;
    war->leftGeneral->gameObject()->localPosition = {-300, 0, 0};
    war->rightGeneral->gameObject()->localPosition = {300, 0, 0};
    GameObject* root = GameObject::Find(warscene::kLeftSolidersRoot);
    for (int i = 0; i < 30; ++i) {
        GameObject* o = warscene::MakeFigure("Soliders/Red/Solider001", "Idle", true);
        o->SetParent(root);
        o->localPosition = {-200 - float(i / 6) * 36, float(i % 6) * 36 - 90, 0};
        o->localScale = WarSceneController::manScaleLeft;
        auto* s = o->AddComponent<SolidersController>();
        s->SetSide(Side::Left);
        s->SetIndex(-(i + 1));
        war->AddSolider(Side::Left, s);
    }
    war->SetIsSwordFull(Side::Right, true);
    MagicController::Instance().SetMagic(kVolley, Side::Right);
    World::Get().RunFrames(frames, kStep);
    return war;
}

// The frame after the choice with the most pieces of the volley on screen.
int BusiestFrame(int& pieces) {
    Battle(0);
    int best = 0;
    pieces = 0;
    for (int f = 1; f < 5 * 60; ++f) {
        World::Get().RunFrames(1, kStep);
        const int n = LivePieces(MagicController::Instance().magicGO.Get());
        if (n > pieces) pieces = n, best = f;
    }
    return best;
}

void VolleyFrame(benchmark::State& state) {
    const bool effectShown = state.range(0) != 0;
    World::ResetForTests();
    sdl::WindowOptions o;
    o.offscreen = true;
    o.pictures = [](const std::string& name) { return art::DrawPicture(name); };
    sdl::SdlBackend backend(o);
    if (!backend.IsOpen()) {
        state.SkipWithError(backend.Error().c_str());
        return;
    }
    World::Get().SetBackend(&backend);
    int pieces = 0;
    const int frame = BusiestFrame(pieces);
    World::ResetForTests();
    World::Get().SetBackend(&backend);
    if (!Battle(frame)) {
        state.SkipWithError("the battle did not open; run from the checkout or set ZHULU_CONTENT");
        return;
    }
    GameObject* effect = MagicController::Instance().magicGO.Get();
    if (effect && !effectShown) effect->SetActive(false);
    backend.Render();   // draws and uploads the pictures once
    for (auto _ : state) backend.Render();
    state.counters["pieces"] = effectShown ? double(pieces) : 0;
    state.counters["frame"] = frame;
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(VolleyFrame)->Arg(1)->Arg(0)->ArgName("effect")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
