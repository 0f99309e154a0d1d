// SolidersController.cpp: a soldier's orders, targets, hits and pause, and his place on the grid.
#include "battle/SolidersController.h"

#include <algorithm>

#include "battle/GeneralController.h"
#include "battle/RangedWeapon.h"
#include "battle/SolidersHorse.h"
#include "battle/WarScene.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "ui/SoundController.h"

using engine::GameObject;
using engine::Vec3;
using BattleState = WarSceneController::State;

namespace {
constexpr const char* kHitSound = "00036";
constexpr const char* kDead = "Dead";
constexpr const char* kParry = "Parry";
constexpr const char* kIdle = "Idle";
constexpr const char* kRun = "Run";
constexpr const char* kAttack = "Attack";
constexpr float kFreezeSeconds = 5;
constexpr int kTactic = -1;        // attacker code of a tactic: certain death
constexpr int kNoHorseArms = 6;    // the martial fighters ride no horse
constexpr float kFieldLimitX = 1000;        // charges and retreats stop 100 short of the field's ends
constexpr float kEdgeGone = 12;             // a fleeing man is gone this close to the edge
constexpr float kFadeWidth = 100;           // and fades over the last hundred units before it
constexpr float kApproachReach = 100;       // a target nearer than this is approached, not advanced on
// The stopping point lies 3 columns of 12 units from the target. That is inside the 4 columns
// CheckCanFight searches, so a man who has arrived can find his foe.
constexpr float kApproachOffset = SolidersController::hitDistance - WarSceneController::locationStepX;   // 36
constexpr float kGeneralsClose = 200;       // generals this close duel; the near side's men keep off
constexpr int kRangeLook = int(SolidersController::checkTargetDistance1 / WarSceneController::locationStepX);   // 83
constexpr int kShootRoll = 91;              // of 0..99: 9 looks in 100 shoot
constexpr float kRangeWaitLow = 0.5f, kRangeWaitHigh = 1.0f;
constexpr float kFallDrift = 60;            // the body slides back this fast while it falls

// The fall's bouncing steps: time, and the height speed at u = timeTick * rate (see FallSpeed).
struct FallPhase { float time, rate; };
constexpr FallPhase kFall[7] = {{0.2f, 5}, {0.2f, 5}, {0.2f, 5}, {0.2f, 5}, {0.2f, 5}, {0.1f, 10}, {0.1f, 10}};
constexpr int kFadeStep = 7;
constexpr float kFadeSeconds = 1;

// Only the upper end of u is capped, so callers must pass u >= 0.
float Lerp(float a, float b, float u) { return a + (b - a) * std::min(u, 1.0f); }

// Height speed of a fall step (negative lifts him: z grows downwards).
float FallSpeed(int step, float u) {
    // Speeds are in units per second. Step 0 lifts him about 1 unit (mean speed 5 for 0.2 s), step
    // 2 drops him 12, and the whole fall leaves him about 17.5 units lower.
    switch (step) {
        case 0: case 3: case 5: return -Lerp(10, 0, u);
        case 1: return Lerp(0, 20, u);
        case 2: return 60;
        default: return Lerp(0, 40, u);   // 4 and 6
    }
}

// Dead is the battle's state here, not the soldier's: bodies must still finish falling, and Charge
// makes the living mill about. In a state not listed, Update does nothing for any soldier.
bool BattleLetsSoldiersAct() {
    const BattleState s = WarSceneController::state;
    return s == BattleState::Running || s == BattleState::Magic || s == BattleState::Dead;
}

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

// The order of the tests matters: a tactic kills whatever the defender's arms, and code 10 gives
// 60 even against arms outside the table. Other codes outside it give an even 50. For example,
// attacker 3 against defender 1 reads 30, so the hit kills in 70 of 100 rolls.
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
    if (GameObject* r = GameObject::Find(warscene::kRangedWeapons)) rwCrt = r->GetComponent<RangedWeaponCreator>();
    // This reads soliderType, so the arms must be set before he starts.
    timeCoolDown = (soliderType >= 3 && soliderType <= 5) ? 1.0f : 0.5f;
    Locate();
    // 48 / 12 gives a reach of 4 columns, used both for finding a foe and for the blow itself.
    hitDistance1 = int(hitDistance / locationStepX);
}

// The searches read locationX and locationY, not the position, so this must follow a move. The
// marker keeps the man's proportion of the field: halfway to the right end puts it at 27.5 of 55.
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

// The goal is clamped one unit inside the field, so a centre near the edge cannot send him off it.
// He keeps his own z and is turned towards the goal at once, because the RandomRun step in Update
// moves him without touching his facing.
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

// The scale is rebuilt from its absolute value instead of being flipped, so repeating the order
// does not turn him round again.
void SolidersController::SetMovingBack() {
    state = State::MovingBack;
    const float s = std::abs(gameObject()->localScale.x);
    gameObject()->localScale.x = side == WhichSide::Left ? s : -s;   // faces his own edge
}

// SetMovingBack is borrowed for its turn only. It also writes the state, so Escape has to be set
// after it.
void SolidersController::SetEscape() {
    SetMovingBack();
    state = State::Escape;
}

// The freeze takes over timeCoolDownTick, replacing what was left of a pause after a blow. A
// second lock starts the 5 seconds again. The clip is paused, not stopped, so that Update can
// resume it where it was.
void SolidersController::SetOnMagicLock() {
    if (state == State::Dead) return;
    isMagicLock = true;
    timeCoolDownTick = kFreezeSeconds;
    if (auto* a = anim.Get()) a->Pause();
}

// The fire is lit before the roll because SetOnFire refuses a dead man. A man killed by this hit
// therefore burns as he falls, and one who survives it burns too.
bool SolidersController::OnDamage(int t, Direction dir, bool isFire) {
    if (isFire) SetOnFire();
    return OnDamage(t, dir);
}

// The roll r is 0..99 and kills when r >= a: with a = 70, rolls 70..99 kill, 30 in 100. A tactic
// has a = 0, so every roll is lethal. False covers a parry, a knight's lost life, a blow taken
// while fighting and a hit on a man already dead.
bool SolidersController::OnDamage(int t, Direction dir) {
    if (state == State::Dead) return false;
    const int a = SurvivalChance(t, soliderType);
    const int r = engine::Random::Range(0, 100);
    if (r >= a) {
        // With life 2 the first lethal roll leaves him at 1 without a parry, and the next one
        // kills him. A tactic skips this and kills at once.
        if (isKnight && t != kTactic && life >= 2) {
            --life;
            return false;
        }
        GameObject* o = gameObject();
        SoundController::Instance().PlaySound3D(kHitSound, o->Position());
        state = State::Dead;
        timeTick = 0;
        // The clip is started and stopped so that it does not run by itself; FallStep sets its
        // later frames in time with the fall.
        if (auto* an = anim.Get()) {
            an->Play(kDead);
            an->Stop();
        }
        // dir is the way the blow travels. He is turned to face against it, and since FallStep
        // drifts a body backwards, he is thrown along with the blow.
        const bool facesPlus = FacesPositiveX();
        if ((dir == Direction::Right && facesPlus) || (dir == Direction::Left && !facesPlus)) Turn();
        if (isKnight && soliderType != kNoHorseArms) {
            // SetSolider attaches the horse before anything else is added here, which is why the
            // first child is taken; the component test rejects any other child. The horse moves to
            // the rider's parent so that it outlives his body.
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
        // The body is shifted only after the horse has been released, so the horse does not shift
        // with it.
        o->localPosition = o->localPosition + deadBodyOffset;
        // He leaves the battle's books and the mini-map now, while the body itself lasts another
        // 2.2 seconds or so of falling and fading.
        if (auto* w = warCtrl.Get()) w->RemoveSolider(index);
        engine::Destroy(mapPoint.Get());
        return true;
    }
    // A man in the middle of his own blow survives without the parry pose, which would otherwise
    // replace the Attack clip that AttackStep is following.
    if (isFighting) return false;
    isParrying = true;
    timeTick = 0;
    if (auto* an = anim.Get()) {
        an->Play(kParry);
        an->Stop();
    }
    return false;
}

// The effect is his child, so it moves with him. Lighting him again adds another effect and leaves
// fireAnim pointing at the new one.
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

// Only a running clip is paused, and SetResume restarts only a paused one, so a held parry or
// death pose stays still through a pause.
void SolidersController::SetPause() {
    if (auto* a = anim.Get(); a && a->IsPlaying()) a->Pause();
}

void SolidersController::SetResume() {
    if (auto* a = anim.Get(); a && a->IsPaused()) a->Resume();
}

// ---- the frame ----

void SolidersController::OnDestroy() { engine::Destroy(mapPoint.Get()); }

// Called every frame, so a clip already running must be left alone or it would never get past its
// start. A clip that has ended is played again.
void SolidersController::PlayUnlessPlaying(const char* clip) {
    engine::SpriteAnimation* a = anim.Get();
    if (!a || (a->IsPlaying() && a->CurrentClip() == clip)) return;
    a->Play(clip);
}

// The order of the checks is the order of priority: death, freeze, blow, pause after a blow,
// parry, and only then the current order. Each earlier condition holds back the ones below it, so
// an order given meanwhile changes state but is acted on later.
void SolidersController::Update() {
    if (WarSceneController::isGamePause || !BattleLetsSoldiersAct()) return;
    const float dt = engine::Time::DeltaTime();
    if (state == State::Dead) {
        FallStep(dt);
        return;
    }
    if (isMagicLock) {
        timeCoolDownTick -= dt;
        if (timeCoolDownTick <= 0) {
            isMagicLock = false;
            timeCoolDownTick = 0;
            if (auto* a = anim.Get()) a->Resume();
        }
        return;
    }
    // The parry clock runs before the fighting and cooldown checks return, so a parry and a pause
    // after a blow run out side by side and do not add up.
    if (isParrying) {
        timeTick += dt;
        if (timeTick >= kParrySeconds) {
            isParrying = false;
            timeTick = 0;
            if (auto* a = anim.Get()) {
                a->Play(kIdle);
                a->Stop();
            }
        }
    }
    if (isFighting) {
        AttackStep();
        return;
    }
    if (timeCoolDownTick > 0) {
        timeCoolDownTick -= dt;
        if (timeCoolDownTick > 0) return;
        timeCoolDownTick = 0;
    }
    if (isParrying) return;
    GameObject* o = gameObject();
    const float step = runSpeed * dt;
    switch (state) {
        case State::Idle:
            PlayUnlessPlaying(kIdle);
            // An idle man does not move but still strikes anyone who comes within reach.
            if (CheckCanFight()) return;
            RangeSolidersFightCheck(dt);
            Locate();
            break;
        case State::Running:
            PlayUnlessPlaying(kRun);
            Charge(dt);
            break;
        case State::RandomRun: {
            PlayUnlessPlaying(kRun);
            bool arrived = false;
            MoveTowards(targetPosition, step, arrived);
            if (arrived) {
                // With the flag set he gets a new goal round the same centre, so he does not
                // wander off. Otherwise this was a single detour and he charges again.
                if (isOnRandomRun) {
                    SetRandomRun(randomRunPos, true);
                } else {
                    state = State::Running;
                    timeCoolDownTick = 0;
                }
            }
            Locate();
            break;
        }
        case State::MovingBack:
            PlayUnlessPlaying(kRun);
            // At the limit he keeps the state and runs on the spot until he gets another order.
            o->localPosition.x = std::clamp(o->localPosition.x + (side == WhichSide::Left ? -step : step), -kFieldLimitX, kFieldLimitX);
            Locate();
            break;
        // Unlike MovingBack, the flight is not clamped, so he can reach the edge. Opacity is the
        // distance left over 100: 60 units from the edge gives 0.6, and he is removed at 12.
        case State::Escape: {
            PlayUnlessPlaying(kRun);
            float& x = o->localPosition.x;
            if (side == WhichSide::Left) {
                x -= step;
                if (x <= kEdgeGone - manPosMaxX) {
                    engine::Destroy(o);   // fled: no loss for his general
                    return;
                }
                if (x <= kFadeWidth - manPosMaxX) SetAlpha((x + manPosMaxX) / kFadeWidth);
            } else {
                x += step;
                if (x >= manPosMaxX - kEdgeGone) {
                    engine::Destroy(o);
                    return;
                }
                if (x >= manPosMaxX - kFadeWidth) SetAlpha((manPosMaxX - x) / kFadeWidth);
            }
            Locate();
            break;
        }
        case State::Dead: break;
    }
}

void SolidersController::SetAlpha(float a) {
    if (auto* s = sprite.Get()) s->color = {1, 1, 1, a};
}

void SolidersController::FaceWay(bool positive) {
    if (FacesPositiveX() != positive) Turn();
}

// A goal within one step is taken exactly; a full step would overshoot and make him swing back and
// forth round it.
void SolidersController::MoveTowards(Vec3 to, float maxStep, bool& arrived) {
    GameObject* o = gameObject();
    const Vec3 d = to - o->localPosition;
    const float len = d.Length();
    if (len <= maxStep || len == 0) {
        o->localPosition = to;
        arrived = true;
        return;
    }
    o->localPosition = o->localPosition + d * (maxStep / len);
    arrived = false;
}

void SolidersController::Charge(float dt) {
    GameObject* o = gameObject();
    const Vec3 here = o->localPosition;
    // He wanders round where he stands, arrives, returns to Running and comes back here, so the
    // milling repeats from each new place.
    if (WarSceneController::state == BattleState::Dead) {   // a general is down: they stand about
        SetRandomRun(here, false);
        return;
    }
    GameObject* target = targetEnemy.Get();
    const bool left = side == WhichSide::Left;
    const float step = runSpeed * dt;
    // He advances straight along his row while there is no target or it is 100 or more ahead. A
    // Left man at 0 advances on a target at 150 but approaches one at 60. One behind him, say at
    // -300, is also approached, so he turns back for it.
    if (!target || (left ? here.x - target->localPosition.x <= -kApproachReach : here.x - target->localPosition.x >= kApproachReach)) {
        o->localPosition.x = std::clamp(here.x + (left ? step : -step), -kFieldLimitX, kFieldLimitX);
        FaceWay(left);
        RangeSolidersFightCheck(dt);
        Locate();
        return;
    }
    const Vec3 t = target->localPosition;
    // He stops on the side he comes from: from 150 towards a target at 200 the point is 164. It
    // takes the target's y, because CheckCanFight searches only his own row.
    const Vec3 point{here.x > t.x ? t.x + kApproachOffset : t.x - kApproachOffset, t.y, t.z};
    const int cell = warCtrl ? warCtrl->GetLocationFlag(WarSceneController::GetLocationPositionX(point.x),
                                                       WarSceneController::GetLocationPositionY(point.y))
                             : 0;
    // A cell is 0 when free and otherwise holds a soldier's mark; his own mark must not count as
    // an obstacle.
    if (cell != 0 && cell != index) {   // someone stands there: mill about it, then charge again
        SetRandomRun(point, false);
        return;
    }
    bool arrived = false;
    MoveTowards(point, step, arrived);
    const float moved = o->localPosition.x - here.x;
    if (moved > 0) FaceWay(true);
    else if (moved < 0) FaceWay(false);
    if (arrived) {
        if (!isEnemyGeneral) {
            CheckCanFight();
        } else {
            // Beyond the enemy general he may strike at any time. On the near side he may do so
            // only while the generals are more than 200 apart. If either general is missing they
            // count as apart.
            const float x = o->localPosition.x;
            const bool farSide = left ? x > t.x : x < t.x;
            const bool nearSide = left ? x < t.x : x > t.x;
            bool generalsApart = true;
            if (warCtrl && warCtrl->leftGeneral && warCtrl->rightGeneral)
                generalsApart = engine::DistanceXY(warCtrl->leftGeneral->gameObject()->localPosition,
                                                   warCtrl->rightGeneral->gameObject()->localPosition) > kGeneralsClose;
            if (farSide || (nearSide && generalsApart)) CheckCanFight();
            else SetRandomRun(point, false);   // he would stand in the duel's way
        }
    }
    RangeSolidersFightCheck(dt);
    Locate();
}

// The search covers both sides of him and turns him at each foe in another column. With foes 3
// columns to the left and 3 to the right he ends up facing right.
bool SolidersController::CheckCanFight() {
    WarSceneController* w = warCtrl.Get();
    if (!w) return false;
    bool found = false;
    for (int i = locationX - hitDistance1; i <= locationX + hitDistance1; ++i) {
        if (!w->GetLocationIsEnemy(side, i, locationY)) continue;
        if (i < locationX && FacesPositiveX()) Turn();
        else if (i > locationX && !FacesPositiveX()) Turn();
        found = true;
    }
    if (found) SetFight();
    return found;
}

// Clearing the parry here keeps its timer from replacing the Attack clip with Idle during the
// blow.
void SolidersController::SetFight() {
    isFighting = true;
    isParrying = false;
    timeTick = 0;
    if (auto* a = anim.Get()) a->Play(kAttack);
}

// The blow lasts as long as the clip. A paused clip counts as unfinished, so a pause does not end
// the blow; without an animation it ends at once.
void SolidersController::AttackStep() {
    engine::SpriteAnimation* a = anim.Get();
    if (!a || (!a->IsPlaying() && !a->IsPaused())) {
        hadCheckAttack = false;
        isFighting = false;
        timeCoolDownTick = timeCoolDown;
        if (a) a->Play(kIdle);
        return;
    }
    // The frame stays up for several updates, so the flag limits each run of the clip to one blow.
    // It is cleared when the clip ends.
    if (a->CurrentFrame() != kAttackFrame || hadCheckAttack) return;
    hadCheckAttack = true;
    const Direction dir = FacesPositiveX() ? Direction::Right : Direction::Left;
    if (IsRangedArms(soliderType)) {
        if (auto* shots = rwCrt.Get()) shots->SetRangedWeapon(side, dir, soliderType, gameObject()->localPosition);
    } else if (WarSceneController* w = warCtrl.Get()) {
        // It reached someone: the pairing finds him a foe afresh.
        if (w->OnSoliderHitChecking(side, soliderType, dir, hitDistance1, locationX, locationY)) targetEnemy.Reset();
    }
}

void SolidersController::RangeSolidersFightCheck(float dt) {
    if (!IsRangedArms(soliderType)) return;
    if (timeRangeWeapon > 0) {
        timeRangeWeapon -= dt;
        return;
    }
    WarSceneController* w = warCtrl.Get();
    if (!w) return;
    // Facing +x from column 50 he looks at columns 50 to 133, facing the other way at 0 to 50.
    // Both ends are cut to the grid because the cells are read directly below.
    const int from = std::max(FacesPositiveX() ? locationX : locationX - kRangeLook, 0);
    const int to = std::min(FacesPositiveX() ? locationX + kRangeLook : locationX, WarSceneController::kColumns - 1);
    if (locationY < 0 || locationY >= WarSceneController::kRows) return;   // off the grid: his row is empty
    // The grid read straight along his row: a bowman looks every frame until he sees someone.
    const int* cell = w->locationFlag.data() + size_t(locationY);
    bool seen = false;
    for (int i = from; i <= to && !seen; ++i) {
        // The grid is stored column by column, so the next cell of the same row lies kRows further
        // on. Left marks are negative and Right marks positive, so the sign alone tells a foe.
        const int v = cell[size_t(i) * WarSceneController::kRows];
        seen = side == WhichSide::Right ? v < 0 : v > 0;
    }
    if (!seen) return;
    const int r = engine::Random::Range(0, 100);
    if (r >= kShootRoll) SetFight();
    timeRangeWeapon = engine::Random::Range(kRangeWaitLow, kRangeWaitHigh);
}

// A step past the fade marks a body already handed over for destruction, so it is not destroyed
// twice.
void SolidersController::FallStep(float dt) {
    if (dieBodyStep > kFadeStep) return;
    timeTick += dt;
    if (dieBodyStep == kFadeStep) {
        if (timeTick >= kFadeSeconds) {
            dieBodyStep = kFadeStep + 1;
            engine::Destroy(gameObject());
            return;
        }
        // The opacity is right only because the fade lasts exactly 1 second; another kFadeSeconds
        // would need the time divided by it.
        const engine::Color c{1, 1, 1, 1 - timeTick};
        SetAlpha(c.a);
        if (auto* f = fireAnim.Get())
            if (auto* fs = f->gameObject()->GetComponent<engine::Sprite>()) fs->color = c;
        return;
    }
    const FallPhase phase = kFall[dieBodyStep];
    if (timeTick < phase.time) {
        GameObject* o = gameObject();
        o->localPosition.x += (FacesPositiveX() ? -kFallDrift : kFallDrift) * dt;
        o->localPosition.z += FallSpeed(dieBodyStep, timeTick * phase.rate) * dt;
        return;
    }
    timeTick = 0;
    // The pose changes after step 2, about 0.6 s into the fall, and after step 4, at about 1.0 s.
    // The fire follows the same frames so that it fits the body.
    const int frame = dieBodyStep == 2 ? 1 : dieBodyStep == 4 ? 2 : 0;
    if (frame > 0) {
        if (auto* a = anim.Get()) a->SetFrame(frame);
        if (auto* f = fireAnim.Get()) {
            f->Stop();
            f->SetFrame(frame);
        }
    }
    ++dieBodyStep;
}
