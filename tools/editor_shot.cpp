// Pictures of the scenario editor as a player sees it, drawn offscreen by the window backend:
//   editor_shot OUT_DIR [SCENARIO]
// writes into OUT_DIR: editor_menu.png (the main menu), editor_city.png (the city panel with a city
// chosen), editor_general.png (the general panel with a general chosen), editor_general_list.png
// (the same with the city list open) and editor_king.png (the king panel). The clicks go through
// the window's own event queue.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameArt.h"
#include "editor/CMTemplates.h"
#include "engine/Assets.h"
#include "engine/Storage.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "state/MODLoadController.h"
#include "Shooter.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: editor_shot OUT_DIR [SCENARIO 0..4]\n");
        return 2;
    }
    const std::string out = argv[1];
    const int scenario = argc > 2 ? std::atoi(argv[2]) : 1;
    engine::Assets::SetExecutablePath(argv[0]);
    // Saves go to a folder of our own, never the player's.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "zhulu-editor-shot";
    std::filesystem::create_directories(data);
    engine::Storage::SetDataPath(data.string());

    cmtemplates::RegisterCheatMaker();
    MODLoadController::Instance().LoadMOD(scenario);

    engine::sdl::WindowOptions options;
    options.offscreen = true;
    options.pictures = game_art::Pictures();
    engine::sdl::SdlBackend backend(options);
    if (!backend.IsOpen()) {
        std::fprintf(stderr, "editor_shot: %s\n", backend.Error().c_str());
        return 1;
    }
    engine::World::Get().SetBackend(&backend);
    engine::Scenes::Load(cmtemplates::kScene);
    shot::Shooter s(backend, "editor_shot");
    s.Run(40);
    bool ok = s.Shot(out + "/editor_menu.png");

    // The city panel: the city list's field, then its sixth row.
    s.Tap(0, 10, 60);
    s.Tap(-32, 165, 10);
    s.Tap(-32, 130 - 24 * 5, 10);
    ok = s.Shot(out + "/editor_city.png") && ok;

    // Back to the menu, the general panel, its fourth general, then the city list opened.
    s.Tap(258, -210, 60);
    s.Tap(0, -56, 60);
    s.Tap(-119, 175, 10);
    s.Tap(-119, 140 - 24 * 3, 10);
    ok = s.Shot(out + "/editor_general.png") && ok;
    s.Tap(-119, 85, 10);
    ok = s.Shot(out + "/editor_general_list.png") && ok;

    // The king panel, from the general panel's Return.
    s.Tap(-119, 85, 10);
    s.Tap(258, -210, 60);
    s.Tap(0, 76, 60);
    ok = s.Shot(out + "/editor_king.png") && ok;

    engine::World::ResetForTests();
    engine::World::Get().SetBackend(nullptr);
    return ok ? 0 : 1;
}
