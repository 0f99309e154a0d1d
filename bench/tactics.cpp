// The busiest frame of all the tactics: every row of the table is cast once against thirty red
// soldiers and the frame with the most live pieces and particles is kept; that frame is drawn
// offscreen by the window backend on the software renderer with the game's own pictures, with
// the effect shown and with it hidden, so the difference is what the effect adds to a frame. Run from the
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
#include "battle/tactics/MagicTroops.h"
#include "engine/Random.h"
#include "engine/Particles.h"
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

constexpr float kStep = 1.0f / 60.0f;
constexpr int kLongest = 8 * 60;   // every tactic is over within this many frames

// Pieces and particles shown within the view's width (the field's camera stands at cameraPosCur).
int LivePieces(const GameObject* o) {
    if (!o || !o->ActiveInHierarchy()) return 0;
    int n = 0;
    const auto* s = o->GetComponent<Sprite>();
    if (s && s->visible && std::abs(o->Position().x - WarSceneController::cameraPosCur.x) < 360) ++n;
    for (const auto* p : o->GetComponents<ParticleSystem>()) n += int(p->Particles().size());
    for (const GameObject* c : o->Children()) n += LivePieces(c);
    return n;
}

// The tactics' objects: everything under "MagicRoot", and the heal before the view.
std::vector<GameObject*> EffectObjects() {
    std::vector<GameObject*> out;
    if (GameObject* root = GameObject::Find(WarSceneController::kMagicRoot)) out.push_back(root);
    if (GameObject* cam = GameObject::FindWithTag("MainCamera"))
        for (auto* h : cam->GetComponentsInChildren<Magic2666>(true)) out.push_back(h->gameObject());
    return out;
}

int LiveEffectPieces() {
    int n = 0;
    for (const GameObject* o : EffectObjects()) n += LivePieces(o);
    return n;
}

// The duel running with thirty red soldiers, tactic `row` chosen; `frames` after the choice.
WarSceneController* Battle(int row, int frames) {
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
    MagicController::Instance().SetMagic(row, Side::Right);
    World::Get().RunFrames(frames, kStep);
    return war;
}

// The row and the frame after its choice with the most pieces and particles on screen.
struct Busiest { int row = -1, frame = 0, pieces = 0; };
Busiest BusiestFrame() {
    Busiest best;
    if (!Battle(0, 0)) return best;
    std::vector<int> rows;
    for (const auto& [no, info] : MagicManager::Instance().dataList) rows.push_back(no);
    for (int row : rows) {
        World::ResetForTests();
        if (!Battle(row, 0)) continue;
        for (int f = 1; f < kLongest; ++f) {
            World::Get().RunFrames(1, kStep);
            const int n = LiveEffectPieces();
            if (n > best.pieces) best = {row, f, n};
        }
    }
    return best;
}

void BusiestTacticFrame(benchmark::State& state) {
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
    static const Busiest busiest = BusiestFrame();   // the same for both arguments
    World::ResetForTests();
    World::Get().SetBackend(&backend);
    if (busiest.row < 0 || !Battle(busiest.row, busiest.frame)) {
        state.SkipWithError("the battle did not open; run from the checkout or set ZHULU_CONTENT");
        return;
    }
    if (!effectShown)
        for (GameObject* o : EffectObjects()) o->SetActive(false);
    backend.Render();   // draws and uploads the pictures once
    for (auto _ : state) backend.Render();
    state.counters["row"] = busiest.row;
    state.counters["pieces"] = effectShown ? double(busiest.pieces) : 0;
    state.counters["frame"] = busiest.frame;
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(BusiestTacticFrame)->Arg(1)->Arg(0)->ArgName("effect")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
