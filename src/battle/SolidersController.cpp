// SolidersController.cpp: a soldier's orders, targets, hits and pause, and his place on the grid.
#include "battle/SolidersController.h"

#include <algorithm>

#include "battle/SolidersHorse.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "ui/SoundController.h"

using engine::GameObject;
using engine::Vec3;

namespace {
constexpr const char* kHitSound = "00036";
constexpr const char* kDead = "Dead";
constexpr const char* kParry = "Parry";
constexpr float kFreezeSeconds = 5;
constexpr int kTactic = -1;        // attacker code of a tactic: certain death
constexpr int kNoHorseArms = 6;    // the martial fighters ride no horse

// Survival in percent, attacker arms (rows 0..10) against defender arms (columns 0..10).
constexpr int kSurvival[11][11] = {
    {50, 70, 70, 20, 20, 20, 50, 50, 70, 50, 50},
    {30, 50, 50, 70, 70, 70, 30, 50, 50, 50, 30},
    {30, 50, 50, 70, 70, 70, 50, 30, 50, 50, 30},
    {80, 30, 30, 50, 50, 50, 30, 80, 30, 80, 30},
    {80, 30, 30, 50, 50, 50, 30, 80, 30, 80, 30},
    {80, 30, 30, 50, 50, 50, 30, 80, 30, 80, 30},
    {50, 70, 30, 70, 50, 50, 50, 50, 30, 70, 30},
    {50, 65, 65, 25, 25, 25, 50, 50, 65, 50, 50},
    {25, 50, 50, 65, 65, 65, 50, 25, 50, 50, 25},
    {50, 65, 65, 25, 25, 25, 50, 50, 65, 50, 50},
    {60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60},
};
}  // namespace

int SolidersController::SurvivalChance(int t, int defender) {
    if (t == kTactic) return 0;
    if (t == 10) return 60;
    if (t < 0 || t > 10 || defender < 0 || defender > 10) return 50;
    return kSurvival[t][defender];
}

void SolidersController::Start() {
    if (GameObject* gc = GameObject::FindWithTag(WarSceneController::kTag)) warCtrl = gc->GetComponent<WarSceneController>();
    if (!anim) anim = gameObject()->GetComponent<engine::SpriteAnimation>();
    if (!sprite) sprite = gameObject()->GetComponent<engine::Sprite>();
    timeCoolDown = (soliderType >= 3 && soliderType <= 5) ? 1.0f : 0.5f;
    Locate();
    hitDistance1 = int(hitDistance / locationStepX);
}

void SolidersController::Locate() {
    const Vec3 p = gameObject()->localPosition;
    locationX = WarSceneController::GetLocationPositionX(p.x);
    locationY = WarSceneController::GetLocationPositionY(p.y);
    if (GameObject* m = mapPoint.Get())
        m->localPosition = {p.x / manPosMaxX * mapPointMaxX, p.y / manPosMaxY * mapPointMaxY, 0};
}

bool SolidersController::FacesPositiveX() const { return gameObject()->localScale.x < 0; }

void SolidersController::Turn() { gameObject()->localScale.x = -gameObject()->localScale.x; }

void SolidersController::SetTargetEnemy(GameObject* t, bool isGeneral) {
    targetEnemy = t;
    isEnemyGeneral = isGeneral;
}

void SolidersController::SetIdle() { state = State::Idle; }

void SolidersController::SetRun() {
    state = State::Running;
    timeCoolDownTick = 0;
}

void SolidersController::SetRandomRun(Vec3 pos, bool b) {
    state = State::RandomRun;
    isOnRandomRun = b;
    randomRunPos = pos;
    const float dx = engine::Random::Range(-randomRunRange, randomRunRange);
    const float dy = engine::Random::Range(-randomRunRange / 2, randomRunRange / 2);
    const Vec3 here = gameObject()->localPosition;
    targetPosition = {std::clamp(pos.x + dx, 1 - manPosMaxX, manPosMaxX - 1),
                      std::clamp(pos.y + dy, 1 - manPosMaxY, manPosMaxY - 1), here.z};
    const bool facesPlus = FacesPositiveX();
    if ((targetPosition.x > here.x && !facesPlus) || (targetPosition.x <= here.x && facesPlus)) Turn();
}

void SolidersController::SetMovingBack() {
    state = State::MovingBack;
    const float s = std::abs(gameObject()->localScale.x);
    gameObject()->localScale.x = side == WhichSide::Left ? s : -s;   // faces his own edge
}

void SolidersController::SetEscape() {
    SetMovingBack();
    state = State::Escape;
}

void SolidersController::SetOnMagicLock() {
    if (state == State::Dead) return;
    isMagicLock = true;
    timeCoolDownTick = kFreezeSeconds;
    if (auto* a = anim.Get()) a->Pause();
}

bool SolidersController::OnDamage(int t, Direction dir, bool isFire) {
    if (isFire) SetOnFire();
    return OnDamage(t, dir);
}

bool SolidersController::OnDamage(int t, Direction dir) {
    if (state == State::Dead) return false;
    const int a = SurvivalChance(t, soliderType);
    const int r = engine::Random::Range(0, 100);
    if (r >= a) {
        if (isKnight && t != kTactic && life >= 2) {
            --life;
            return false;
        }
        GameObject* o = gameObject();
        SoundController::Instance().PlaySound3D(kHitSound, o->Position());
        state = State::Dead;
        timeTick = 0;
        if (auto* an = anim.Get()) {
            an->Play(kDead);
            an->Stop();
        }
        const bool facesPlus = FacesPositiveX();
        if ((dir == Direction::Right && facesPlus) || (dir == Direction::Left && !facesPlus)) Turn();
        if (isKnight && soliderType != kNoHorseArms) {
            if (GameObject* h = o->FirstChild()) {
                if (auto* horse = h->GetComponent<SolidersHorse>()) {
                    h->SetActive(true);
                    h->SetParent(o->Parent(), true);
                    h->zIsLayer = false;   // a figure of its own now
                    horse->SetHorseRun();
                    if (auto* w = warCtrl.Get()) w->AddSoliderHorse(horse);
                }
            }
        }
        o->localPosition = o->localPosition + deadBodyOffset;
        if (auto* w = warCtrl.Get()) w->RemoveSolider(index);
        engine::Destroy(mapPoint.Get());
        return true;
    }
    if (isFighting) return false;
    isParrying = true;
    timeTick = 0;
    if (auto* an = anim.Get()) {
        an->Play(kParry);
        an->Stop();
    }
    return false;
}

void SolidersController::SetOnFire() {
    if (state == State::Dead) return;
    isOnFire = true;
    GameObject* fire = engine::Templates::Instantiate(kFireTemplate, {}, gameObject());
    if (!fire) return;
    fire->localPosition = {0, 0, -2};
    fire->localRotation = 0;
    fire->localScale = {1, 1, 1};
    fireAnim = fire->GetComponent<engine::SpriteAnimation>();
}

void SolidersController::SetPause() {
    if (auto* a = anim.Get(); a && a->IsPlaying()) a->Pause();
}

void SolidersController::SetResume() {
    if (auto* a = anim.Get(); a && a->IsPaused()) a->Resume();
}
