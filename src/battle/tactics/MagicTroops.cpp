// MagicTroops.cpp: reinforcements, chariots, the freeze and the heal.
#include "battle/tactics/MagicTroops.h"

#include <algorithm>

#include "battle/GeneralController.h"
#include "battle/SolidersController.h"
#include "battle/SolidersCreator.h"
#include "battle/SolidersHorse.h"
#include "battle/WarScene.h"
#include "battle/tactics/MagicController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "state/GeneralInfo.h"
#include "state/Informations.h"
#include "state/Misc.h"
#include "ui/SoundController.h"

using engine::GameObject;
using engine::Vec3;
using tactics::WhichSide;

namespace {

// Looks up the battle's general index at the moment of the call and fetches the record behind it.
// The result can be null, so Start tests it before reading any troop counts.
GeneralInfo* RecordOf(WhichSide side) {
    return Informations::Instance().GetGeneralInfo(side == WhichSide::Left ? WarSceneController::leftGeneralIdx
                                                                           : WarSceneController::rightGeneralIdx);
}

}  // namespace

// ---- reinforcements ----

void MagicAmbush::Awake() {
    // Invoke takes these names as text, so each string here has to match the one passed to Invoke
    // letter for letter. Registering in Awake puts them in place before Start queues the first
    // step.
    RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); });
    RegisterMethod("WaitForMoveBackToGeneral", [this] { WaitForMoveBackToGeneral(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicAmbush::Start() {
    fx = tactics::InitEffect(gameObject());
    side = fx.side;
    // Queued ahead of the early returns below, so the camera trip and the final OnMagicOver still
    // follow when no man can be added.
    Invoke("WaitForCameraMoveToGeneral", 0.5f);
    soldierRoot = GameObject::Find(side == WhichSide::Left ? warscene::kLeftSolidersRoot : warscene::kRightSolidersRoot);
    if (GameObject* root = soldierRoot.Get())   // the formations' own horse and mark
        if (const auto* troops = root->GetComponent<SolidersCreator>()) {
            // A name set on the formation replaces the built-in default; an empty one leaves the
            // default standing.
            if (!troops->horsePrefab.empty()) (side == WhichSide::Left ? horseLeft : horseRight) = troops->horsePrefab;
            if (!troops->mapPointPrefab.empty()) (side == WhichSide::Left ? mapPointLeft : mapPointRight) = troops->mapPointPrefab;
        }
    GeneralInfo* g = RecordOf(side);
    if (!g || !fx.warCtrl) return;
    // Room is counted over foot and knights together. With 45 men of 50 at level 2, min(45 + 16,
    // 50) - 45 gives 5 newcomers. The clamp keeps the level inside the four entries of levelNum,
    // and a full army gives 0 and leaves.
    const int cur = g->soldierCur + g->knightCur, max = g->soldierMax + g->knightMax;
    const int n = std::min(cur + levelNum[std::clamp(level, 0, 3)], max) - cur;
    if (n <= 0) return;
    const int type = Misc::GetArmsIdx(g->armsCur);
    if (SolidersCreator::SoliderTemplateName(side, type, false).empty()) {
        engine::Log::Error("MagicAmbush: troop type " + std::to_string(type) + " names no soldier; nobody comes");
        return;
    }
    const bool left = side == WhichSide::Left;
    const Vec3 base = left ? manPosBaseLeft : manPosBaseRight;
    const float xStep = left ? manXStepLeft : manXStepRight;
    int placed = 0;
    // Fills the block column by column, ten men deep, and counts the place as it hands it out. On
    // the left the thirteenth man has placed = 12: column 1, row 2, so x = -1000 + 36 = -964 and y
    // = 180 - 72 = 108. On the right the columns step the other way, from 1000 down to 964.
    auto next = [&] {
        const Vec3 p{base.x + xStep * float(placed / kColumn), base.y + manYStep * float(placed % kColumn), base.z};
        ++placed;
        return p;
    };
    // Knights fill their gap first and share the counter with the foot loop, which gets what is
    // left of n. With 5 to place, knights at 3 of 5 and foot at 42 of 45, two knights come and
    // then three foot soldiers.
    while (placed < n && g->knightCur < g->knightMax) {
        // The record is raised after the man exists, so a failed creation leaves the counts equal
        // to the men made so far. One failure ends the whole call, foot included.
        if (!GenerateOneSoldier(type, next(), true)) return;
        ++g->knightCur;
    }
    while (placed < n && g->soldierCur < g->soldierMax) {
        if (!GenerateOneSoldier(type, next(), false)) return;
        ++g->soldierCur;
    }
}

// Builds the body first and gives up with null if that fails, before anything is entered in the
// battle. Side, type, knighthood and index are all set before AddSolider and AddBackSolider
// receive the unit. The caller raises the troop counts, not this method.
SolidersController* MagicAmbush::GenerateOneSoldier(int soliderType, Vec3 pos, bool isKnight) {
    WarSceneController* w = fx.warCtrl.Get();
    const std::string name = SolidersCreator::SoliderTemplateName(side, soliderType, isKnight);
    GameObject* man = w && !name.empty() ? engine::Templates::Instantiate(name, {}, soldierRoot.Get()) : nullptr;
    if (!man) return nullptr;   // the template store logged it
    const bool left = side == WhichSide::Left;
    if (isKnight)   // every rider carries one; a martial fighter's is never let loose
        if (GameObject* horse = engine::Templates::Instantiate(left ? horseLeft : horseRight, {}, man)) {
            horse->AddComponent<SolidersHorse>();
            horse->SetActive(false);
            horse->localPosition = {};
            horse->localScale = {1, 1, 1};
        }
    man->localPosition = pos;
    man->localRotation = 0;
    man->localScale = fx.Scale();
    auto* unit = man->AddComponent<SolidersController>();
    // The map mark is optional: without the map object or the mark's template the man still joins
    // the battle.
    if (GameObject* map = GameObject::Find(WarSceneController::kMap))
        if (GameObject* mark = engine::Templates::Instantiate(left ? mapPointLeft : mapPointRight, {}, map)) {
            mark->localPosition = {};
            unit->SetMapPoint(mark);
        }
    unit->SetSide(side);
    unit->SetType(soliderType);
    unit->SetIsKnight(isKnight);
    // A drawn index another man of the side holds would make the battle drop the wrong man later.
    int idx = 0;
    // Left men get negative numbers and right men positive ones, so the two sides cannot collide:
    // a draw of 4321 becomes -4321 on the left. Within a side the draw repeats until the scene
    // reports the number free.
    do {
        const int r = engine::Random::Range(100, 10000);
        idx = left ? -r : r;
    } while (!w->IsSoliderIndexFree(idx));
    unit->SetIndex(idx);
    // Remembered so that WaitForCameraMoveToGeneral can set these men running.
    listSolider.emplace_back(unit);
    w->AddSolider(side, unit);
    w->AddBackSolider(side, unit);
    return unit;
}

void MagicAmbush::WaitForCameraMoveToGeneral() {
    WarSceneController* w = fx.warCtrl.Get();
    if (w) w->SetCameraMoveTo(side == WhichSide::Left ? cameraPosLeft : cameraPosRight);
    // If the general's army is already flagged as assaulting, the newcomers are set running too;
    // otherwise they get no order here.
    if (GeneralController* g = fx.general.Get(); g && g->GetArmyAssaultFlag())
        for (const auto& s : listSolider)
            if (SolidersController* u = s.Get()) u->SetRun();
    SoundController::Instance().PlaySound("00014");
    Invoke("WaitForMoveBackToGeneral", 1.0f);
}

void MagicAmbush::WaitForMoveBackToGeneral() {
    const Vec3 c = tactics::PositionOf(fx.general);
    if (WarSceneController* w = fx.warCtrl.Get()) w->SetCameraMoveTo({c.x, MagicController::kCloseViewY, c.z});
    Invoke("WaitForMagicOver", 0.3f);
}

void MagicAmbush::WaitForMagicOver() { MagicController::Instance().OnMagicOver(); }

// ---- chariots ----

void MagicChongChe::Awake() {
    RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

// Prepares the chariots and their paths at once, then leaves their showing to ShowCars. The
// enemy's centre is read a single time, so the camera and the paths agree even if the army moves
// meanwhile.
void MagicChongChe::Start() {
    fx = tactics::InitEffect(gameObject());
    Invoke("WaitForCameraMoveToGeneral", 0.5f);
    WarSceneController* w = fx.warCtrl.Get();
    if (!w) return;
    enemyCenterPoint = w->GetArmyCentrePoint(fx.enemySide);
    const bool left = fx.side == WhichSide::Left;
    const Vec3 u = left ? upOffsetLeft : upOffsetRight, d = left ? downOffsetLeft : downOffsetRight;
    // Mirroring x gives the far end of each run. For a left caster the first chariot goes from 300
    // left of the centre to 300 right of it, at a constant 100 above.
    const Vec3 u2{-u.x, u.y, u.z}, d2{-d.x, d.y, d.z};
    const Vec3 c = enemyCenterPoint;
    // The first pair runs at y +100 and -100 from the centre, the second 60 further out at +160
    // and -160. Entry i of both arrays belongs to the same chariot.
    const Vec3 from[4] = {c + u, c + d, c + u + upSpace, c + d + downSpace};
    const Vec3 to[4] = {c + u2, c + d2, c + u2 + upSpace, c + d2 + downSpace};
    // Level 0 sends none, level 1 the inner pair, level 2 all four. The second test keeps i inside
    // the arrays at higher levels.
    for (int i = 0; i < 2 * level && i < 4; ++i) {
        GameObject* car = tactics::MakePiece(carName, gameObject(), from[i], fx.Scale(), false);
        if (car) {
            auto* act = car->AddComponent<MagicChongCheAct>();
            act->warCtrl = fx.warCtrl;
            act->fromPosition = from[i];
            act->toPosition = to[i];
        }
        // A chariot that could not be made still takes a slot; ShowCars skips its empty reference
        // but keeps its pause.
        listCar.emplace_back(car);
    }
}

void MagicChongChe::WaitForCameraMoveToGeneral() {
    if (WarSceneController* w = fx.warCtrl.Get()) w->SetCameraMoveTo({enemyCenterPoint.x, tactics::kArmyViewY, 0});
    StartRoutine(ShowCars());
}

engine::Routine MagicChongChe::ShowCars() {
    co_await engine::Wait(0.3f);
    for (const auto& car : listCar) {
        if (GameObject* o = car.Get()) o->SetActive(true);
        co_await engine::Wait(0.2f);
    }
    Invoke("WaitForMagicOver", 3.0f);
    SoundController::Instance().PlaySound("00037");
}

void MagicChongChe::WaitForMagicOver() {
    engine::Destroy(gameObject());
    MagicController::Instance().OnMagicOver();
}

// Moves the chariot by elapsed time, not by adding steps, so frame rate does not change its path.
// At 1.5 of 3 seconds it is halfway, at the enemy's centre line. The end test comes first, which
// keeps the fraction below 1.
void MagicChongCheAct::Update() {
    timeTick += engine::Time::DeltaTime();
    if (timeTick >= kRun) {
        engine::Destroy(gameObject());
        return;
    }
    const Vec3 p = Vec3::Lerp(fromPosition, toPosition, timeTick / kRun);
    gameObject()->localPosition = p;
    // The hit area is a 60 by 60 square around the chariot, tested again at each new position: at
    // (100, 40) it starts at (70, 10).
    if (WarSceneController* w = warCtrl.Get()) w->OnMagicHitChecking(MagicController::Instance().side, 0, {p.x - 30, p.y - 30, 60, 60}, false);
}

// ---- the seal of the eight gates ----

void MagicBaMenJinSuo::Awake() {
    RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); });
    RegisterMethod("WaitForShowWord", [this] { WaitForShowWord(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicBaMenJinSuo::Start() {
    fx = tactics::InitEffect(gameObject());
    Invoke("WaitForCameraMoveToGeneral", 0.5f);
    if (WarSceneController* w = fx.warCtrl.Get()) enemyCenterPoint = w->GetArmyCentrePoint(fx.enemySide);
    // The sign is made here, ahead of its moment, and kept in go until WaitForShowWord activates
    // it.
    go = tactics::MakePiece(wordName, gameObject(), enemyCenterPoint, {1, 1, 1}, false);
}

void MagicBaMenJinSuo::WaitForCameraMoveToGeneral() {
    if (WarSceneController* w = fx.warCtrl.Get()) w->SetCameraMoveTo({enemyCenterPoint.x, tactics::kArmyViewY, 0});
    Invoke("WaitForShowWord", 0.2f);
}

void MagicBaMenJinSuo::WaitForShowWord() {
    if (GameObject* sign = go.Get()) sign->SetActive(true);
    // The freeze does not depend on the sign: the enemy is locked even if the picture could not be
    // made.
    if (WarSceneController* w = fx.warCtrl.Get()) w->SetSoldierMagicLock(fx.enemySide);
    // A sign part needs 1 + 2 + 0.5 = 3.5 seconds to come down, hold and leave, so the 4 seconds
    // outlast it.
    Invoke("WaitForMagicOver", 4.0f);
    SoundController::Instance().PlaySound("00009");
}

void MagicBaMenJinSuo::WaitForMagicOver() { MagicController::Instance().OnMagicOver(); }

// Despite their names, yUpPos and yDownPos are z values. Only z is set, so the offset in y that
// puts the lock nearer than the seal survives.
void MagicBaMenJinSuoAct::Start() { gameObject()->localPosition.z = yUpPos; }

// Runs three phases, each timed from zero because timeTick is reset at every change of state. The
// part destroys its own object at the end, not the sign above it.
void MagicBaMenJinSuoAct::Update() {
    GameObject* o = gameObject();
    timeTick += engine::Time::DeltaTime();
    if (state == 0) {
        if (timeTick < 1) {
            // Goes from -200 to -50 in one second; at 0.5 seconds z is -200 + 150 * 0.5 = -125.
            o->localPosition.z = yUpPos + (yDownPos - yUpPos) * timeTick;
            return;
        }
        // Sets the exact resting height, since the last frame of the descent stops somewhat short
        // of it.
        o->localPosition.z = yDownPos;
        state = 1;
        timeTick = 0;
    } else if (state == 1) {
        if (timeTick >= 2) {
            state = 2;
            timeTick = 0;
        }
    } else {
        if (timeTick >= 0.5f) {
            engine::Destroy(o);
            return;
        }
        // Stretches the half second to a 0..1 fraction. At 0.25 seconds t is 0.5, so z is -125 and
        // the scale 0.75 by 1.75, on its way to 1 by 3.
        const float t = 2 * timeTick;
        o->localPosition.z = yDownPos + (yUpPos - yDownPos) * t;
        o->localScale = {0.5f + 0.5f * t, 0.5f + 2.5f * t, o->localScale.z};
    }
}

// ---- the heal ----

void Magic2666::Start() {
    MagicController& m = MagicController::Instance();
    GameObject* self = gameObject();
    // Under the camera, the local position set next is relative to the view, so the motes stay in
    // the picture when the camera moves.
    if (GameObject* cam = GameObject::FindWithTag("MainCamera")) self->SetParent(cam);
    self->localPosition = kOnCamera;
    self->localRotation = 0;
    self->localScale = scaleFrom;
    parts = self->GetComponent<engine::ParticleSystem>();
    caster = m.Caster();
    // Fixed at the start, so all later steps go to the same record.
    generalIdx = m.side == WhichSide::Left ? WarSceneController::leftGeneralIdx : WarSceneController::rightGeneralIdx;
    if (GeneralInfo* g = Informations::Instance().GetGeneralInfo(generalIdx)) {
        // The starting point for the plan. From 70 of 100 with an amount of 50 the target is 100,
        // not 120; it is never below healthyOrg, so the planned steps are never negative.
        healthyOrg = g->healthCur;
        // A row with a negative amount would wound: it heals nothing instead.
        healthyFinally = std::max(healthyOrg, std::min(g->healthCur + std::max(m.GetMagicAttack(), 0), g->healthMax));
    }
    SoundController::Instance().PlaySound("00012");
}

// Linear over the first second, rounded down: from 70 to 100 it gives 85 at t = 0.5 and 79 at t =
// 0.33. From one second on it returns the target itself, so no rounding loss remains.
int Magic2666::Planned(float t) const {
    if (t >= 1) return healthyFinally;
    return int(float(healthyOrg) + float(healthyFinally - healthyOrg) * t);
}

void Magic2666::Update() {
    const float dt = engine::Time::DeltaTime();
    timeTick += dt;
    const float t = timeTick;
    GameObject* o = gameObject();
    engine::ParticleSystem* ps = parts.Get();
    if (t < 0.5f) {
        o->localPosition.y += 80 * dt;
    } else if (t < 1.0f) {
        o->localPosition.y += 150 * dt;
        // Maps 0.5..1.0 seconds to 0..1. At 0.75 seconds k is 0.5 and the emission rate is 300 -
        // 200 * 0.5 = 200.
        const float k = 2 * (t - 0.5f);
        o->localScale = Vec3::Lerp(scaleFrom, scaleTo, k);
        if (ps) ps->emissionRate = 300 + (100 - 300) * k;
    } else if (t < 1.1f) {
        if (ps) ps->emissionRate = 50;
        o->localPosition.y += 100 * dt;
    } else if (t < 1.3f) {
        if (ps) ps->emissionRate = 5;
    } else if (!reported) {
        // Set before the call, so the end is reported once however many frames follow.
        reported = true;
        OnShowOver();
        return;
    }
    // The caster can be hit while the motes rise: the heal adds its own steps to whatever his
    // health has become, so a hit still counts, and a fallen caster is not brought back.
    GeneralInfo* g = Informations::Instance().GetGeneralInfo(generalIdx);
    const GeneralController* c = caster.Get();
    if (!g || stopped) return;
    if ((c && c->IsDead()) || g->healthCur <= 0) {
        stopped = true;
        return;
    }
    // Works with the amount due by now, not an absolute health. Say 10 of the 30 points were
    // added, making 80, and a hit then takes 20: when 15 are due, the step is 5 and health goes
    // from 60 to 65.
    const int planned = Planned(t) - healthyOrg;
    g->healthCur = std::min(g->healthCur + (planned - shown), g->healthMax);
    shown = planned;
}

void Magic2666::OnShowOver() { MagicController::Instance().OnMagicOver(); }

// ---- pieces ----

namespace tactics {

// Files the sign under the same wordName that MagicBaMenJinSuo::Start asks for, so this has to run
// before that tactic starts.
void RegisterTroopPieces() {
    // The sign: the seal and its lock, each coming down on its own.
    engine::Templates::Register(MagicBaMenJinSuo::wordName, [] {
        GameObject* sign = GameObject::Create("BaMenJinSuo");
        for (const char* part : {"Magic/BaMenJinSuo/BaMenJinSuo", "Magic/BaMenJinSuo/Lock"}) {
            GameObject* p = MakePicture(part, false);
            p->SetParent(sign);
            p->localScale = WarSceneController::manScaleRight;
            p->AddComponent<MagicBaMenJinSuoAct>();
        }
        // Child 1 is the lock because it stands second in the list above; reordering the list
        // would shift the seal instead.
        sign->GetChild(1)->localPosition.y = -1;   // just nearer: the lock over the seal
        return sign;
    });
}

}  // namespace tactics
