// Pictures of the internal affairs as a player sees them, drawn offscreen by the window backend:
//   affairs_shot OUT_DIR [SCENARIO [KING]]
// writes into OUT_DIR: ia_menu.png (the menu and king summary), ia_over_box.png (the end-of-affairs
// box), ia_generals_list.png and ia_generals_tabs.png (command 1: the list, then a general),
// ia_power_map.png (command 6), ia_save.png (the save screen after one save) and
// ia_save_confirm.png (the overwrite box); and the commands mid-way, with scripted draws:
// ia_search_list.png, ia_search_talent.png (a found talent accepts), ia_search_refusal.png,
// ia_fortify.png, ia_persuade_list.png, ia_persuade_refusal.png, ia_promotion_jobs.png,
// ia_promotion_thanks.png, ia_items.png, ia_items_swap.png, ia_items_learned.png. The tool gives
// the king a prisoner, a general due a promotion and a few stored objects first. The clicks go through the window's own event queue;
// saves go to a folder of the tool's own.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Shooter.h"
#include "affairs/IAScene.h"
#include "app/GameArt.h"
#include "engine/Assets.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/Random.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"

namespace {

// The menu's command buttons, as the scene places them.
float CommandY(int n) { return 166 - 37.0f * float(n); }
constexpr float kCommandX = -222;

// The first rows of the command panels' lists, as the scene places them.
constexpr float kGeneralsRowX = -230, kGeneralsRowY = 136;   // search, fortify, develop
constexpr float kPrisonRowX = -50, kPrisonRowY = 136;
constexpr float kPromotionRowX = -200, kPromotionRowY = 136;
constexpr float kObjectsRowX = -250, kObjectsRowY = 116;
constexpr float kItemsRowX = 0, kItemsRowY = 86;
constexpr float kRowStep = 30;

// What the pictures need beyond the scenario: a searcher and a worker of the king's, a
// prisoner, a general due his first promotion, stored objects and an item held.
void Prepare(int king) {
    Informations& info = Informations::Instance();
    KingInfo* k = info.GetKingInfo(king);
    if (!k || k->generals.size() < 3 || k->cities.empty()) return;
    std::vector<int> others;
    for (int g : k->generals)
        if (g != k->generalIdx && info.GetGeneralInfo(g)->city != -1) others.push_back(g);
    if (others.size() < 2) return;
    GeneralInfo* searcher = info.GetGeneralInfo(others[0]);
    searcher->strength = std::max(searcher->strength, 88);
    GeneralInfo* promoted = info.GetGeneralInfo(others[1]);
    promoted->level = 12;
    promoted->magic = {3, -1, -1, -1};
    promoted->strength = 82;   // he fortifies, but does not search
    searcher->equipment = -1;
    searcher->arms = searcher->armsCur = 1;   // he will learn the archers
    searcher->formation = searcher->formationCur = 1;
    CityInfo* city = info.GetCityInfo(k->cities[0]);
    for (int g = 0; g < Informations::generalNum; ++g) {
        GeneralInfo* p = info.GetGeneralInfo(g);
        if (p->king == -1 || p->king == king || p->prisonerIdx != -1 || g == info.GetKingInfo(p->king)->generalIdx) continue;
        p->prisonerIdx = king;   // taken in battle, held in the king's first city
        p->city = k->cities[0];
        p->loyalty = 95;
        city->prisons.push_back(g);
        std::erase(info.GetCityInfo(p->king >= 0 ? info.GetKingInfo(p->king)->cities.front() : 0)->generals, g);
        std::erase(info.GetKingInfo(p->king)->generals, g);
        break;
    }
    info.GetGeneralInfo(k->generalIdx)->equipment = 4;
    city->objects = {MakeCityObject(CityObjectKind::Equipment, 12), MakeCityObject(CityObjectKind::Arms, 8),
                     MakeCityObject(CityObjectKind::Formation, 4), MakeCityObject(CityObjectKind::Equipment, 28),
                     MakeCityObject(CityObjectKind::Equipment, 2)};
}

// Opens command n; the panels slide on real time, which the offscreen frames may outrun.
void Settle(shot::Shooter& s) {
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    s.Run(20);
}

void OpenCommand(shot::Shooter& s, int n) {
    Settle(s);   // the menu back in place
    s.Tap(kCommandX, CommandY(n), 20);
    Settle(s);
}

// Lets a box type its text, then taps it.
void Read(shot::Shooter& s, float x, float y) {
    s.Run(150);
    s.Tap(x, y, 10);
}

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
    Prepare(king);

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

    {
        engine::ScriptedRandom draws({20, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        engine::ScopedRandomSource scripted(draws);
        OpenCommand(s, 3);
        ok = s.Shot(out + "/ia_search_list.png") && ok;
        s.Tap(kGeneralsRowX, kGeneralsRowY, 150);   // a talent is found
        s.Tap(0, -165, 10);
        Read(s, 0, -165);                           // the king asks
        s.Run(150);
        s.Tap(0, -165, 10);
        s.Run(150);
        ok = s.Shot(out + "/ia_search_talent.png") && ok;
        s.Tap(0, 165, 10);
        s.Run(150);
        s.Tap(0, -165, 60);
        s.Back(60);
    }
    {
        engine::ScriptedRandom draws({25, 0, 70});
        engine::ScopedRandomSource scripted(draws);
        OpenCommand(s, 3);
        s.Tap(kGeneralsRowX, kGeneralsRowY - kRowStep, 150);   // the next searcher
        Read(s, 0, -165);
        s.Run(30);
        Read(s, 0, -165);
        s.Run(150);
        ok = s.Shot(out + "/ia_search_refusal.png") && ok;
        s.Tap(0, 165, 10);
        s.Run(150);
        s.Tap(0, -165, 60);
        s.Back(60);
    }
    {
        engine::ScriptedRandom draws({7, 5, 1500});
        engine::ScopedRandomSource scripted(draws);
        OpenCommand(s, 4);
        s.Tap(kGeneralsRowX, kGeneralsRowY - kRowStep, 150);   // the first has searched
        s.Run(60);
        ok = s.Shot(out + "/ia_fortify.png") && ok;
        Read(s, 0, -165);
        s.Run(60);
        s.Back(60);
    }
    {
        engine::ScriptedRandom draws({90, 12});
        engine::ScopedRandomSource scripted(draws);
        OpenCommand(s, 2);
        ok = s.Shot(out + "/ia_persuade_list.png") && ok;
        s.Tap(kPrisonRowX, kPrisonRowY, 10);
        Read(s, 0, -165);
        s.Run(150);
        ok = s.Shot(out + "/ia_persuade_refusal.png") && ok;
        Read(s, 0, 165);
        Read(s, 0, -165);
        s.Run(60);
        s.Back(60);
    }
    OpenCommand(s, 7);
    s.Tap(kPromotionRowX, kPromotionRowY, 20);
    Settle(s);   // the job panel in place
    ok = s.Shot(out + "/ia_promotion_jobs.png") && ok;
    s.Tap(90, kPromotionRowY, 10);   // the first job: the panel stands at the row's height
    Read(s, 0, -165);
    s.Run(150);
    ok = s.Shot(out + "/ia_promotion_thanks.png") && ok;
    s.Tap(0, -165, 60);
    s.Back(60);

    OpenCommand(s, 0);
    ok = s.Shot(out + "/ia_items.png") && ok;
    s.Tap(kItemsRowX, kItemsRowY, 10);          // the monarch, holding an item
    s.Tap(kObjectsRowX, kObjectsRowY, 30);      // another item: the two change places
    ok = s.Shot(out + "/ia_items_swap.png") && ok;
    s.Tap(kItemsRowX, kItemsRowY - kRowStep, 10);
    s.Tap(kObjectsRowX, kObjectsRowY - kRowStep, 10);   // a troop tally
    s.Run(150);
    ok = s.Shot(out + "/ia_items_learned.png") && ok;
    s.Tap(0, -165, 60);
    s.Back(60);

    OpenCommand(s, 9);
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
