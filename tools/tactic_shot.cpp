// Pictures of the battle's tactics as a player sees them, drawn offscreen by the window backend:
//   tactic_shot OUT_DIR
// writes into OUT_DIR: tactic_menu.png (the tactic menu over the field, one slot greyed),
// tactic_dim.png (the choice: the info panel and the dimming), tactic_volley.png (a fire volley
// falling on the red ranks), tactic_afterimage.png (the afterimage charge), tactic_blows.png (the
// chain of blows), tactic_moon.png (the red general's crescent in flight), tactic_halberd.png, and
// one picture of each later tactic at its busy moment (tactic_chariots.png, tactic_seal.png, ...).
// Each side has soldiers so the effects have someone to hit: its formation's, or a few ranks
// of the tool's own where the battle draws up none.
#include <cstdio>
#include <filesystem>
#include <string>

#include "Shooter.h"
#include "app/GameArt.h"
#include "battle/GeneralController.h"
#include "battle/SolidersController.h"
#include "battle/WSInfoPanel.h"
#include "battle/WarScene.h"
#include "battle/WarSceneController.h"
#include "battle/tactics/MagicController.h"
#include "engine/Assets.h"
#include "engine/Random.h"
#include "engine/Storage.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "state/GeneralInfo.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "ui/UiKit.h"
#include "ui/MiscUi.h"

using Side = WarSceneController::WhichSide;

namespace {

// A block of soldiers in front of a general, facing the enemy.
void Ranks(WarSceneController& war, Side side, float frontX, int& index) {
    const bool left = side == Side::Left;
    engine::GameObject* root = engine::GameObject::Find(left ? warscene::kLeftSolidersRoot : warscene::kRightSolidersRoot);
    const std::string look = left ? "Soliders/Red/Solider001" : "Soliders/Green/Solider001";
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 6; ++row) {
            engine::GameObject* o = warscene::MakeFigure(look, "Idle", left);
            o->SetParent(root);
            o->localPosition = {frontX + (left ? -1.0f : 1.0f) * float(col) * 36, float(row) * 36 - 90 + float(col % 2) * 12, 0};
            o->localScale = left ? WarSceneController::manScaleLeft : WarSceneController::manScaleRight;
            auto* s = o->AddComponent<SolidersController>();
            s->SetSide(side);
            s->SetIndex(left ? -(++index) : ++index);
            war.AddSolider(side, s);
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tactic_shot OUT_DIR\n");
        return 2;
    }
    const std::string out = argv[1];
    engine::Assets::SetExecutablePath(argv[0]);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "zhulu-tactic-shot";
    std::filesystem::create_directories(data);
    engine::Storage::SetDataPath(data.string());
    engine::Random::Seed(23);

    uikit::RegisterTemplates();
    warscene::RegisterWarScene();
    engine::Scenes::Register(WarSceneController::kNextScene, 99, [] {});
    MODLoadController::Instance().LoadMOD(1);
    WarSceneController::leftGeneralIdx = 3;
    WarSceneController::rightGeneralIdx = 10;
    WarSceneController::rightGeneralPosition = 1;
    GeneralInfo* red = Informations::Instance().GetGeneralInfo(3);
    GeneralInfo* green = Informations::Instance().GetGeneralInfo(10);
    if (!red || !green) return 1;
    for (GeneralInfo* g : {red, green}) {
        g->soldierCur = 18;   // the ranks below
        g->knightCur = 0;
        g->healthMax = g->healthCur = 400;
        g->manaMax = 200;
        g->magic.fill(-1);
    }
    green->manaCur = 30;
    green->magic = {16, 40, 49, 47};   // 49 costs more than he has: greyed
    red->manaCur = 100;

    engine::sdl::WindowOptions options;
    options.offscreen = true;
    options.pictures = game_art::Pictures();
    engine::sdl::SdlBackend backend(options);
    if (!backend.IsOpen()) {
        std::fprintf(stderr, "tactic_shot: %s\n", backend.Error().c_str());
        return 1;
    }
    engine::World::Get().SetBackend(&backend);
    engine::Scenes::Load(warscene::kScene);
    shot::Shooter s(backend, "tactic_shot");
    s.Run(120);
    s.Tap(0, 60, 120);
    s.Tap(0, 60, 40);   // the opening over: the order menu is open
    WarSceneController* war = engine::GameObject::FindWithTag(WarSceneController::kTag)->GetComponent<WarSceneController>();
    GeneralController* left = war->leftGeneral.Get();
    GeneralController* right = war->rightGeneral.Get();
    left->leftGeneralIdleTime = 1e6f;
    left->gameObject()->localPosition = {-260, 0, 0};
    right->gameObject()->localPosition = {240, 0, 0};
    int index = 1000;   // clear of the formations' own indexes
    if (war->leftSoliders.empty()) Ranks(*war, Side::Left, -160, index);   // no formations drew the armies up
    if (war->rightSoliders.empty()) Ranks(*war, Side::Right, 140, index);
    war->SetIsSwordFull(Side::Right, true);
    war->SetCameraPosition({0, -30, 0});
    s.Back(40);                        // close the order menu and open it again, now with the gauge full
    Misc::ClearBack();
    war->SetGameMenu();
    s.Run(40);
    s.Tap(236, 40 + 26 * 4 - 26 * 6, 40);   // the tactics order
    bool ok = s.Shot(out + "/tactic_menu.png");
    s.Tap(236, 80 + 42, 30);           // the fire volley
    ok = s.Shot(out + "/tactic_dim.png") && ok;
    s.Run(80);                         // the archers drawing
    ok = s.Shot(out + "/tactic_archers.png") && ok;
    s.Run(88);                         // the arrows falling
    ok = s.Shot(out + "/tactic_volley.png") && ok;
    s.Run(200);

    auto cast = [&](int no, Side side) {
        war->SetIsSwordFull(side, true);
        MagicController::Instance().SetMagic(no, side);
    };
    green->manaCur = 200;
    cast(40, Side::Right);
    s.Run(78);                         // the charge in the red ranks
    ok = s.Shot(out + "/tactic_afterimage.png") && ok;
    s.Run(200);
    right->gameObject()->localPosition = {-120, 0, 0};
    left->gameObject()->localPosition = {-260, 0, 0};
    cast(47, Side::Right);
    s.Run(60);
    ok = s.Shot(out + "/tactic_blows.png") && ok;
    s.Run(260);
    right->gameObject()->localPosition = {300, 0, 0};
    cast(5, Side::Left);
    s.Run(64);
    ok = s.Shot(out + "/tactic_moon.png") && ok;
    s.Run(200);
    cast(23, Side::Left);
    s.Run(70);
    ok = s.Shot(out + "/tactic_halberd.png") && ok;
    s.Run(200);

    // The troop, fire, strike and earth tactics, each shot at its busy moment (frames after
    // the choice, at 60 a second); the ranks are drawn up again when thinned.
    auto living = [&](Side side) {
        int n = 0;
        for (const auto& m : side == Side::Left ? war->leftSoliders : war->rightSoliders)
            n += m && m->GetState() != SolidersController::State::Dead;
        return n;
    };
    struct Moment { int no; Side side; int frames; const char* name; };
    const Moment moments[] = {
        {46, Side::Right, 102, "ambush"},      {31, Side::Right, 150, "chariots"},   {39, Side::Right, 162, "seal"},
        {37, Side::Right, 48, "heal"},         {14, Side::Right, 130, "dragon_rise"}, {14, Side::Right, 200, "dragon_balls"},
        {13, Side::Right, 120, "fire_dragon"}, {34, Side::Left, 69, "fire_rings"},   {10, Side::Right, 87, "lightning"},
        {15, Side::Left, 84, "head_bolt"},     {42, Side::Right, 108, "swords_rise"}, {42, Side::Right, 186, "swords_fall"},
        {41, Side::Right, 108, "catapults"},   {41, Side::Right, 210, "stones"},     {43, Side::Right, 102, "ground_stones"},
        {36, Side::Right, 162, "whirlwinds"},  {17, Side::Left, 78, "mines"},
    };
    // The fallen of the last tactic are cleared away, so each picture shows its own.
    auto clearFallen = [&](std::vector<engine::Ref<SolidersController>>& list) {
        for (const auto& m : std::vector<engine::Ref<SolidersController>>(list))
            if (m && m->GetState() == SolidersController::State::Dead) {
                engine::GameObject* o = m->gameObject();
                war->RemoveSolider(m->GetIndex());
                engine::Destroy(o);
            }
    };
    for (const Moment& m : moments) {
        clearFallen(war->leftSoliders);
        clearFallen(war->rightSoliders);
        if (living(Side::Left) < 12) Ranks(*war, Side::Left, -160, index);
        if (living(Side::Right) < 12) Ranks(*war, Side::Right, 140, index);
        red->soldierCur = living(Side::Left);   // the display counts the men standing, redrawn ones too
        green->soldierCur = living(Side::Right);
        left->gameObject()->localPosition = {-260, 0, 0};
        right->gameObject()->localPosition = {240, 0, 0};
        (m.side == Side::Left ? red : green)->manaCur = 200;
        green->soldierMax = green->soldierCur + 24;   // room for the reinforcements
        green->knightMax = green->knightCur + 6;
        red->healthCur = green->healthCur = 400;   // nobody falls between the pictures, nor the time runs out
        if (WSInfoPanel* panel = war->infoPanel.Get()) panel->timeLeft = WSInfoPanel::kTimeLimit;
        cast(m.no, m.side);
        s.Run(m.frames);
        ok = s.Shot(out + "/tactic_" + m.name + ".png") && ok;
        for (int k = 0; k < 100 && WarSceneController::state == WarSceneController::State::Magic; ++k) s.Run(10);
        s.Run(30);
    }

    engine::World::ResetForTests();
    engine::World::Get().SetBackend(nullptr);
    return ok ? 0 : 1;
}
