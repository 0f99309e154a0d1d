// RangedWeapon.cpp: making a shot and its flight.
#include "battle/RangedWeapon.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"

using BattleState = WarSceneController::State;

// Found once by tag. If no object carries it, warCtrl stays empty and the shots made here still
// fly, but strike nothing.
void RangedWeaponCreator::Start() {
    if (engine::GameObject* gc = engine::GameObject::FindWithTag(WarSceneController::kTag))
        warCtrl = gc->GetComponent<WarSceneController>();
}

void RangedWeaponCreator::SetRangedWeapon(WarSceneController::WhichSide s, WarSceneController::Direction d, int t, engine::Vec3 pos) {
    if (t < 3 || t > 5) {
        engine::Log::Error("RangedWeaponCreator::SetRangedWeapon: arms " + std::to_string(t) +
                           " shoot nothing; only bowmen, flail and knife throwers (3..5) do");
        return;
    }
    // The range check above keeps the index inside the three templates: arms 3 take element 0,
    // arms 5 element 2.
    engine::GameObject* shot = engine::Templates::Instantiate(rangedWeaponPrefab[size_t(t - 3)], {}, gameObject());
    if (!shot) return;
    shot->AddComponent<RangedWeapon>()->Init(s, d, t, pos, gameObject(), warCtrl.Get());
}

void RangedWeapon::Init(WarSceneController::WhichSide s, WarSceneController::Direction d, int t, engine::Vec3 pos,
                        engine::GameObject* parent, WarSceneController* ws) {
    side = s;
    dir = d;
    type = t;
    warCtrl = ws;
    engine::GameObject* o = gameObject();
    o->SetParent(parent);
    o->localPosition = pos;
    // Only the picture is shifted. The shot's own position stays on the shooter's row, because
    // Update works out the struck cell from it.
    if (engine::GameObject* picture = o->FirstChild()) picture->localPosition = offset;
    // The pictures point left: mirrored for a shot towards +x.
    const bool towardsMinus = d == WarSceneController::Direction::Left;
    speed = towardsMinus ? -kSpeed : kSpeed;
    o->localScale = towardsMinus ? WarSceneController::manScaleRight : WarSceneController::manScaleLeft;
    orgPosX = pos.x;
}

void RangedWeapon::Update() {
    const BattleState s = WarSceneController::state;
    // In any other battle state, or during a pause, the shot hangs where it is and strikes
    // nothing, as this returns before the move.
    if (!(s == BattleState::Running || s == BattleState::Magic || s == BattleState::Dead) || WarSceneController::isGamePause) return;
    engine::GameObject* o = gameObject();
    const float x = o->localPosition.x + speed * engine::Time::DeltaTime();
    // Whichever limit comes first ends the flight. Towards +x, a shot from x = -600 is gone past
    // 400, after 1000 units; one from 200 is gone at 1000, after only 800.
    if (x >= kReach || x <= -kReach || std::abs(x - orgPosX) > kReach) {
        engine::Destroy(o);
        return;
    }
    o->localPosition.x = x;
    WarSceneController* w = warCtrl.Get();
    if (!w) return;
    const int col = WarSceneController::GetLocationPositionX(x);
    const int row = WarSceneController::GetLocationPositionY(o->localPosition.y);
    if (!w->GetLocationIsEnemy(side, col, row)) return;   // own men and empty cells let it pass
    w->OnSoliderHitChecking(side, type, dir, 1, col, row);
    // Destroyed after its first strike, so one shot never hits a second cell.
    engine::Destroy(o);
}
