// Pictures of the duel selection as a player sees it mid-war, drawn offscreen by the window backend:
//   duel_shot OUT_DIR [SCENARIO]
// The player's king (king 0 of the scenario) marches five generals of his first city on a
// neighbouring computer city; a stand-in battlefield reports scripted duels. Writes into OUT_DIR:
// duel_start.png (the war's first menu), duel_result.png (a duel's result dialogue),
// duel_midwar.png (the menu after three duels, beaten generals dimmed), duel_formation.png (the formation panel), duel_information.png (the browser's
// tabs) and duel_close.png (a closing dialogue). The clicks go through the window's event queue.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameArt.h"
#include "battle/SGScene.h"
#include "battle/SelectGeneralToWarController.h"
#include "engine/Assets.h"
#include "engine/Random.h"
#include "engine/Storage.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "state/CityNeighbours.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "Shooter.h"

namespace {

using War = SelectGeneralToWarStatics;

std::deque<int> results;   // what the stand-in battlefield reports, in order

// The stand-in battlefield: reports the next scripted duel and goes back at once.
class Battlefield : public engine::Component {
protected:
    void Start() override {
        War::warResult = results.empty() ? War::DuelDraw : results.front();
        if (!results.empty()) results.pop_front();
        WarSceneStatics::isEscape = false;
        engine::Scenes::Load(SelectGeneralToWarController::kScene);
    }
};

// The player's army from his first city against a neighbour of another king's (the one with
// the most generals); false when the scenario offers none.
bool AnnounceWar() {
    Informations& info = Informations::Instance();
    Controller::kingIndex = 0;
    const KingInfo* king = info.GetKingInfo(0);
    if (king == nullptr || king->cities.empty()) return false;
    const int home = king->cities.front();
    int target = -1;
    size_t most = 0;
    for (int n : CityNeighbours::GetCityNearbyIdx(home)) {
        const CityInfo* c = info.GetCityInfo(n);
        if (c && c->king >= 0 && c->king != 0 && c->king < info.kingNum && c->generals.size() > most) {
            target = n;
            most = c->generals.size();
        }
    }
    if (target < 0) return false;
    CityInfo& city = *info.GetCityInfo(home);
    auto army = std::make_shared<ArmyInfo>();
    army->king = 0;
    army->cityFrom = home;
    army->cityTo = target;
    while (!city.generals.empty() && army->generals.size() < 5) {
        const int g = city.generals.back();
        city.generals.pop_back();
        info.GetGeneralInfo(g)->city = -1;
        army->generals.push_back(g);
    }
    if (army->generals.empty()) return false;
    army->commander = army->generals.front();
    info.armys.push_back(army);
    War::isWarBegin = true;
    War::mode = War::CityAssault;
    War::cityAttacked = target;
    War::mine = army;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: duel_shot OUT_DIR [SCENARIO 0..4]\n");
        return 2;
    }
    const std::string out = argv[1];
    const int scenario = argc > 2 ? std::atoi(argv[2]) : 1;
    engine::Assets::SetExecutablePath(argv[0]);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "zhulu-duel-shot";
    std::filesystem::create_directories(data);
    engine::Storage::SetDataPath(data.string());
    engine::Random::Seed(20);

    sgscene::RegisterSelectGeneralToWar();
    engine::Scenes::Register(SelectGeneralToWarController::kWarScene, 6,
                             [] { engine::GameObject::Create("Battlefield")->AddComponent<Battlefield>(); });
    engine::Scenes::Register(SelectGeneralToWarController::kStrategyScene, 1, [] {});
    MODLoadController::Instance().LoadMOD(scenario);
    if (!AnnounceWar()) {
        std::fprintf(stderr, "duel_shot: scenario %d gives king 0 no neighbour to attack\n", scenario);
        return 1;
    }

    engine::sdl::WindowOptions options;
    options.offscreen = true;
    options.pictures = game_art::Pictures();
    engine::sdl::SdlBackend backend(options);
    if (!backend.IsOpen()) {
        std::fprintf(stderr, "duel_shot: %s\n", backend.Error().c_str());
        return 1;
    }
    engine::World::Get().SetBackend(&backend);
    engine::Scenes::Load(SelectGeneralToWarController::kScene);
    shot::Shooter s(backend, "duel_shot");
    s.Run(60);
    bool ok = s.Shot(out + "/duel_start.png");

    // Duel 1 won; its result dialogue.
    const float menuY = -216, dialogueTap = 150;
    results = {War::LeftLost, War::RightLost, War::LeftLost};
    s.Tap(-248, menuY, 120);
    ok = s.Shot(out + "/duel_result.png") && ok;
    s.Tap(0, dialogueTap, 60);
    // Duel 2 lost with the second general, duel 3 won with the fourth.
    s.Tap(218, 168 - 73, 10);
    s.Tap(-248, menuY, 120);
    s.Tap(0, dialogueTap, 60);
    s.Tap(218, 168 - 3 * 73, 10);
    s.Tap(-248, menuY, 120);
    s.Tap(0, dialogueTap, 60);
    ok = s.Shot(out + "/duel_midwar.png") && ok;

    s.Tap(-124, menuY, 40);
    ok = s.Shot(out + "/duel_formation.png") && ok;
    s.Back();

    s.Tap(124, menuY, 40);
    s.Tap(-40, 142, 60);
    ok = s.Shot(out + "/duel_information.png") && ok;
    s.Back();
    s.Back();

    // Retreat: the closing dialogues.
    s.Tap(248, menuY, 20);
    s.Tap(-64, 10, 80);
    ok = s.Shot(out + "/duel_close.png") && ok;

    engine::World::ResetForTests();
    engine::World::Get().SetBackend(nullptr);
    return ok ? 0 : 1;
}
