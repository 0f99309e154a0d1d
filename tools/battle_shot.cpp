// Pictures of the battlefield as a player sees it, drawn offscreen by the window backend:
//   battle_shot OUT_DIR [LEFT_GENERAL RIGHT_GENERAL [SCENARIO]]
// writes into OUT_DIR: battle_opening.png (the left general's taunt), battle_taunt_right.png,
// battle_menu.png (the order menu open), battle_charge.png (the generals riding at each other),
// battle_melee.png (at blows), battle_arrows.png (a volley in flight over the duel),
// battle_hud.png (sped up), battle_fall.png and battle_result.png (the winner's line). The view
// follows the generals as a player's drags would. The taps go through the window's own event queue.
//   battle_shot OUT_DIR --troops
// draws two full armies instead (troops_*.png, see battle_shot_troops.cpp).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Shooter.h"
#include "app/GameArt.h"
#include "battle/GeneralController.h"
#include "battle/RangedWeapon.h"
#include "battle/WarScene.h"
#include "battle/WarSceneController.h"
#include "engine/Assets.h"
#include "engine/Random.h"
#include "engine/Storage.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SyntheticEvents.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "ui/UiKit.h"

namespace troopshot {
bool Shoot(shot::Shooter& s, const std::string& out, int leftIdx, int rightIdx);
}


int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: battle_shot OUT_DIR [LEFT_GENERAL RIGHT_GENERAL [SCENARIO 0..4]]\n");
        return 2;
    }
    const std::string out = argv[1];
    // battle_shot OUT_DIR --troops: two full armies instead (battle_shot_troops.cpp).
    const bool troops = argc > 2 && std::string(argv[2]) == "--troops";
    const int leftIdx = argc > 3 && !troops ? std::atoi(argv[2]) : 3;
    const int rightIdx = argc > 3 && !troops ? std::atoi(argv[3]) : 10;
    const int scenario = argc > 4 ? std::atoi(argv[4]) : 1;
    engine::Assets::SetExecutablePath(argv[0]);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "zhulu-battle-shot";
    std::filesystem::create_directories(data);
    engine::Storage::SetDataPath(data.string());
    engine::Random::Seed(21);

    uikit::RegisterTemplates();
    warscene::RegisterWarScene();
    engine::Scenes::Register(WarSceneController::kNextScene, 99, [] {});   // where a result would go
    MODLoadController::Instance().LoadMOD(scenario);
    WarSceneController::leftGeneralIdx = leftIdx;
    WarSceneController::rightGeneralIdx = rightIdx;
    WarSceneController::rightGeneralPosition = 1;

    engine::sdl::WindowOptions options;
    options.offscreen = true;
    options.pictures = game_art::Pictures();
    engine::sdl::SdlBackend backend(options);
    if (!backend.IsOpen()) {
        std::fprintf(stderr, "battle_shot: %s\n", backend.Error().c_str());
        return 1;
    }
    engine::World::Get().SetBackend(&backend);
    shot::Shooter s(backend, "battle_shot");
    if (troops) {
        const bool done = troopshot::Shoot(s, out, leftIdx, rightIdx);
        engine::World::ResetForTests();
        engine::World::Get().SetBackend(nullptr);
        return done ? 0 : 1;
    }
    engine::Scenes::Load(warscene::kScene);
    s.Run(120);   // the glide to the left general, his taunt typed
    bool ok = s.Shot(out + "/battle_opening.png");
    s.Tap(0, 60, 120);
    ok = s.Shot(out + "/battle_taunt_right.png") && ok;
    s.Tap(0, 60, 40);
    ok = s.Shot(out + "/battle_menu.png") && ok;
    s.Tap(236, 40 + 26 * 4 - 26 * 7, 60);   // the general charges

    WarSceneController* war = engine::GameObject::FindWithTag(WarSceneController::kTag)->GetComponent<WarSceneController>();
    // The view between the two generals, as a player would drag it.
    auto gap = [&] {
        GeneralController* l = war->leftGeneral.Get();
        GeneralController* r = war->rightGeneral.Get();
        if (!l || !r) return 0.0f;
        const float lx = l->gameObject()->localPosition.x, rx = r->gameObject()->localPosition.x;
        war->SetCameraPosition({(lx + rx) / 2, -30, 0});
        return rx - lx;
    };
    int frames = 0;
    while (gap() > 260 && frames++ < 1200) s.Run(1);
    ok = s.Shot(out + "/battle_charge.png") && ok;
    // A volley from behind the red general, rows a little apart, towards the green side.
    if (auto* shots = engine::GameObject::Find(warscene::kRangedWeapons)->GetComponent<RangedWeaponCreator>()) {
        const float x0 = war->leftGeneral ? war->leftGeneral->gameObject()->localPosition.x - 260 : -400;
        for (int i = 0; i < 9; ++i)
            shots->SetRangedWeapon(WarSceneController::WhichSide::Left, WarSceneController::Direction::Right, 3 + i % 3,
                                   {x0 - float(i % 3) * 40, float(i) * 16 - 70, -30 - float(i % 2) * 8});
    }
    s.Run(20);
    gap();
    ok = s.Shot(out + "/battle_arrows.png") && ok;
    while (gap() > 62 && frames++ < 2400) s.Run(1);
    s.Run(8);
    gap();
    ok = s.Shot(out + "/battle_melee.png") && ok;
    s.Tap(8, -226, 2);   // the speed-up button
    ok = s.Shot(out + "/battle_hud.png") && ok;
    while (WarSceneController::state == WarSceneController::State::Running && frames++ < 6000) {
        s.Run(1);
        gap();
    }
    s.Run(60);
    ok = s.Shot(out + "/battle_fall.png") && ok;
    s.Run(900);
    ok = s.Shot(out + "/battle_result.png") && ok;

    engine::World::ResetForTests();
    engine::World::Get().SetBackend(nullptr);
    return ok ? 0 : 1;
}
