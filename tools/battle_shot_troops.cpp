// battle_shot_troops.cpp: battle_shot's troop pictures (battle_shot OUT_DIR --troops): two full
// armies, red bowmen against green spearmen, drawn up, charging, meeting, loosing volleys,
// falling (some burning), a loose horse, and the red army's flight once its general is down.
#include <algorithm>
#include <string>
#include <tuple>

#include "Shooter.h"
#include "battle/GeneralController.h"
#include "battle/SolidersController.h"
#include "battle/SolidersHorse.h"
#include "battle/WarScene.h"
#include "battle/WarSceneController.h"
#include "engine/World.h"
#include "state/Informations.h"

namespace troopshot {

using Side = WarSceneController::WhichSide;

namespace {
WarSceneController* War() {
    engine::GameObject* gc = engine::GameObject::FindWithTag(WarSceneController::kTag);
    return gc ? gc->GetComponent<WarSceneController>() : nullptr;
}

int CountDead(float x0, float x1) {
    int n = 0;
    for (auto* root : {engine::GameObject::Find(warscene::kLeftSolidersRoot), engine::GameObject::Find(warscene::kRightSolidersRoot)})
        if (root)
            for (auto* c : root->Children())
                if (auto* s = c->GetComponent<SolidersController>();
                    s && s->GetState() == SolidersController::State::Dead && c->localPosition.x > x0 && c->localPosition.x < x1)
                    ++n;
    return n;
}
}  // namespace

// The two armies' front men, for the view between them.
float Front(const WarSceneController& w, Side side) {
    float best = side == Side::Left ? -1100.0f : 1100.0f;
    for (const auto& r : side == Side::Left ? w.leftSoliders : w.rightSoliders)
        if (const SolidersController* s = r.Get()) {
            const float x = s->gameObject()->localPosition.x;
            best = side == Side::Left ? std::max(best, x) : std::min(best, x);
        }
    return best;
}

bool Shoot(shot::Shooter& s, const std::string& out, int leftIdx, int rightIdx) {
    for (auto [idx, arms, formation] : {std::tuple{leftIdx, 1 << 3, 1}, std::tuple{rightIdx, 1 << 1, 64}})
        if (GeneralInfo* g = Informations::Instance().GetGeneralInfo(idx)) {
            g->soldierCur = g->soldierMax = 50;
            g->knightCur = g->knightMax = 50;
            g->armsCur = arms;
            g->formationCur = formation;
        }
    engine::Scenes::Load(warscene::kScene);
    s.Run(120);
    WarSceneController* war = War();
    if (!war) return false;
    war->SetCameraPosition({-560, -30, 0});
    bool ok = s.Shot(out + "/troops_red_drawn_up.png");
    s.Tap(0, 60, 120);
    war->SetCameraPosition({560, -30, 0});
    ok = s.Shot(out + "/troops_green_drawn_up.png") && ok;
    s.Tap(0, 60, 40);
    s.Tap(236, 40 + 26 * 4 - 26 * 5, 60);   // all-out assault
    s.Tap(0, 60, 20);                        // its announcement
    // The computer's army charges too.
    for (const auto& r : war->leftSoliders)
        if (SolidersController* m = r.Get()) m->SetRun();
    auto follow = [&] {
        const float l = Front(*war, Side::Left), r = Front(*war, Side::Right);
        war->SetCameraPosition({(l + r) / 2, -30, 0});
        return r - l;
    };
    int frames = 0;
    while (follow() > 300 && frames++ < 1800) s.Run(1);
    ok = s.Shot(out + "/troops_charge.png") && ok;
    // A volley over the meeting fronts: shots in flight.
    bool volley = false;
    while (!volley && frames++ < 2400) {
        s.Run(1);
        follow();
        if (auto* shots = engine::GameObject::Find(warscene::kRangedWeapons)) volley = shots->ChildCount() >= 3;
    }
    ok = s.Shot(out + "/troops_volley.png") && ok;
    while (CountDead(-1100, 1100) < 6 && frames++ < 3600) {
        s.Run(1);
        follow();
    }
    ok = s.Shot(out + "/troops_melee.png") && ok;
    // Fire on a few men at the front, then the falls.
    int burning = 0;
    for (const auto& r : war->rightSoliders)
        if (SolidersController* m = r.Get(); m && burning < 4 && m->GetState() != SolidersController::State::Dead) {
            m->SetOnFire();
            ++burning;
        }
    while (CountDead(-1100, 1100) < 24 && frames++ < 4800) {
        s.Run(1);
        follow();
    }
    ok = s.Shot(out + "/troops_falls.png") && ok;
    // A loose horse, the view on it.
    for (int i = 0; i < 600 && war->soliderHorse.empty(); ++i) s.Run(1);
    if (!war->soliderHorse.empty())
        if (SolidersHorse* h = war->soliderHorse.front().Get()) {
            s.Run(12);
            war->SetCameraPosition({h->gameObject()->localPosition.x, -30, 0});
            ok = s.Shot(out + "/troops_horse.png") && ok;
        }
    // The red general falls; his men flee to their edge.
    if (GeneralController* g = war->leftGeneral.Get())
        if (GeneralInfo* info = Informations::Instance().GetGeneralInfo(leftIdx)) {
            info->healthCur = 1;
            g->OnDamage(10, -1, false);   // a tactic's blow always lands
        }
    s.Run(240);
    war->SetCameraPosition({war->GetArmyCentrePoint(Side::Left).x - 120, -30, 0});
    ok = s.Shot(out + "/troops_flight.png") && ok;
    return ok;
}

}  // namespace troopshot
