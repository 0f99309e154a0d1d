// Pictures of the internal affairs as a player sees them, drawn offscreen by the window backend:
//   affairs_shot OUT_DIR [SCENARIO [KING]]
// writes into OUT_DIR: ia_menu.png (the menu and king summary), ia_over_box.png (the end-of-affairs
// box), ia_generals_list.png and ia_generals_tabs.png (command 1: the list, then a general),
// ia_power_map.png (command 6), ia_save.png (the save screen after one save) and
// ia_save_confirm.png (the overwrite box). The clicks go through the window's own event queue;
// saves go to a folder of the tool's own.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Shooter.h"
#include "affairs/IAScene.h"
#include "app/GameArt.h"
#include "engine/Assets.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "state/Controller.h"
#include "state/MODLoadController.h"

namespace {

// The menu's command buttons, as the scene places them.
float CommandY(int n) { return 166 - 37.0f * float(n); }
constexpr float kCommandX = -222;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: affairs_shot OUT_DIR [SCENARIO 0..4 [KING]]\n");
        return 2;
    }
    const std::string out = argv[1];
    const int scenario = argc > 2 ? std::atoi(argv[2]) : 1;
    const int king = argc > 3 ? std::atoi(argv[3]) : 0;
    engine::Assets::SetExecutablePath(argv[0]);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "zhulu-affairs-shot";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::Storage::SetDataPath(data.string());
    engine::Settings::Reload();

    iascene::RegisterInternalAffairs();
    engine::Scenes::Register("StartScene", 0, [] {});
    MODLoadController::Instance().LoadMOD(scenario);
    Controller::kingIndex = king;

    engine::sdl::WindowOptions options;
    options.offscreen = true;
    options.pictures = game_art::Pictures();
    options.sounds = game_art::Sounds();
    engine::sdl::SdlBackend backend(options);
    if (!backend.IsOpen()) {
        std::fprintf(stderr, "affairs_shot: %s\n", backend.Error().c_str());
        return 1;
    }
    engine::World::Get().SetBackend(&backend);
    engine::Scenes::Load(iascene::kScene);
    shot::Shooter s(backend, "affairs_shot");
    s.Run(60);
    bool ok = s.Shot(out + "/ia_menu.png");

    s.Tap(kCommandX, CommandY(8), 30);
    ok = s.Shot(out + "/ia_over_box.png") && ok;
    s.Back(60);

    s.Tap(kCommandX, CommandY(1), 60);
    ok = s.Shot(out + "/ia_generals_list.png") && ok;
    s.Tap(-40, 144 - 30 * 2, 60);   // the third row
    ok = s.Shot(out + "/ia_generals_tabs.png") && ok;
    s.Back(60);
    s.Back(60);

    s.Tap(kCommandX, CommandY(6), 60);
    ok = s.Shot(out + "/ia_power_map.png") && ok;
    s.Back(60);

    s.Tap(kCommandX, CommandY(9), 60);
    s.Tap(-200, 124 - 38 * 2, 30);   // slot 3: empty, saved at once
    s.Run(30);
    ok = s.Shot(out + "/ia_save.png") && ok;
    s.Tap(-200, 124 - 38 * 2, 30);   // slot 3 again: the box asks
    ok = s.Shot(out + "/ia_save_confirm.png") && ok;

    engine::World::ResetForTests();
    engine::World::Get().SetBackend(nullptr);
    std::filesystem::remove_all(data);
    return ok ? 0 : 1;
}
