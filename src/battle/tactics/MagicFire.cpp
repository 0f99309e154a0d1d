// MagicFire.cpp: the yellow dragon and its fire balls, the fire dragon, the rings of flame.
#include "battle/tactics/MagicFire.h"

#include <cmath>

#include "battle/GeneralController.h"
#include "battle/SolidersController.h"
#include "battle/tactics/MagicController.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "state/MagicManager.h"
#include "ui/SoundController.h"

using engine::GameObject;
using engine::Vec3;
using tactics::WhichSide;

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

// ---- yellow dragon and fire balls ----

void Magic2617::Awake() {
    // ShowFireUp and ShowFireDown need no entry, since StartRoutine is given the routine itself
    // and not a name.
    RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); });
    RegisterMethod("WaitForYellowDragonFly", [this] { WaitForYellowDragonFly(); });
    RegisterMethod("WaitForShowFireDown", [this] { WaitForShowFireDown(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void Magic2617::Start() {
    fx = tactics::InitEffect(gameObject());
    Invoke("WaitForCameraMoveToGeneral", 0.5f);
    WarSceneController* w = fx.warCtrl.Get();
    if (!w) return;
    GameObject* self = gameObject();
    const Vec3 scale = WarSceneController::manScaleRight;   // fire shows the same from either side
    enemyCenterPos = w->GetArmyCentrePoint(fx.enemySide);
    const Vec3 p = tactics::PositionOf(fx.general);
    yellowDragon = tactics::MakePiece(yellowDragonName, self, p, scale, false);
    if (GameObject* d = yellowDragon.Get()) d->AddComponent<MagicYellowDragon>();
    particalGO = tactics::MakePiece(particalName1, self, p, scale, true);
    for (int i = 0; i < kBalls; ++i) {
        const int d = engine::Random::Range(-30, 30);
        GameObject* up = tactics::MakePiece(fireUpName, self, {p.x + float(d), p.y, p.z}, scale, false);
        if (up) up->AddComponent<MagicFireUp>();
        listFireUp.emplace_back(up);
        // Its place is still open: SetInfo below puts it above its target. The explosion pieces
        // likewise get their position when a ball lands.
        GameObject* down = tactics::MakePiece(fireDownName, self, {}, scale, false);
        listFireDown.emplace_back(down);
        Vec3 t;
        // Repeats are allowed, so several balls may fall on one soldier. The general comes into
        // play just when no soldier is returned, with rolls 0..19 of 100, and at most once per
        // cast.
        if (SolidersController* s = w->GetRandomSolider(fx.enemySide)) {
            t = s->gameObject()->localPosition;
        } else {
            bool atGeneral = false;
            if (!hitGeneral) atGeneral = engine::Random::Range(0, 100) < 20;
            if (atGeneral) {
                hitGeneral = true;
                t = tactics::PositionOf(fx.enemyGeneral);
            } else {
                const int dx = engine::Random::Range(-150, 150);
                const int dy = engine::Random::Range(-80, 80);
                t = {enemyCenterPos.x + float(dx), enemyCenterPos.y + float(dy), 0};
            }
        }
        // SetInfo takes x and y from t and sets z to -150 itself, so the z copied from a soldier
        // has no effect.
        if (down) down->AddComponent<MagicFireDown>()->SetInfo(t, this);
        listFireExplode.emplace_back(tactics::MakePiece(fireExplodeName, self, {}, scale, false));
    }
}

void Magic2617::WaitForCameraMoveToGeneral() {
    if (GameObject* d = yellowDragon.Get()) d->SetActive(true);
    SoundController::Instance().PlaySound("00020");
    // Matches the dragon's 0.5 s fade-in plus 0.5 s hold, so the balls start to rise as it takes
    // off. Change these times together.
    Invoke("WaitForYellowDragonFly", 1.0f);
}

void Magic2617::WaitForYellowDragonFly() {
    StartRoutine(ShowFireUp());
    // Ten balls shown 0.1 s apart also take 1.0 s, so the camera turns to the enemy at about the
    // time the first ball starts to fall.
    Invoke("WaitForShowFireDown", 1.0f);
}

engine::Routine Magic2617::ShowFireUp() {
    for (const auto& f : listFireUp) {
        if (GameObject* o = f.Get()) o->SetActive(true);
        co_await engine::Wait(0.1f);
    }
    engine::Destroy(particalGO.Get());
    if (WarSceneController* w = fx.warCtrl.Get()) w->SetCameraMoveTo({enemyCenterPos.x, tactics::kArmyViewY, 0});
}

void Magic2617::WaitForShowFireDown() { StartRoutine(ShowFireDown()); }

engine::Routine Magic2617::ShowFireDown() {
    for (const auto& f : listFireDown) {
        if (GameObject* o = f.Get()) o->SetActive(true);
        co_await engine::Wait(0.1f);
    }
}

void Magic2617::OnFireDownOver(Vec3 pos) {
    // downIndex is both the next unused explosion and the count of landings, so explosions go out
    // in landing order and are not tied to a certain ball.
    if (size_t(downIndex) < listFireExplode.size())
        if (GameObject* e = listFireExplode[size_t(downIndex)].Get()) {
            e->localPosition = pos;
            e->SetActive(true);
        }
    // Counts up even when the explosion piece is missing, because the tenth landing is what
    // schedules the end.
    ++downIndex;
    tactics::MakePiece(explodeName, gameObject(), pos, {1, 1, 1}, true);
    const MagicDataInfo* row = MagicManager::Instance().GetMagicDataInfo(kDamageRow);
    // The box reaches 40 each way: a ball landing at (10, 20) checks x -30..50 and y -20..60. A
    // missing row counts as attack 0.
    if (WarSceneController* w = fx.warCtrl.Get()) w->OnMagicHitChecking(fx.side, row ? row->attack : 0, {pos.x - 40, pos.y - 40, 80, 80}, true);
    if (downIndex == kBalls) Invoke("WaitForMagicOver", 0.5f);
}

void Magic2617::WaitForMagicOver() {
    engine::Destroy(gameObject());
    MagicController::Instance().OnMagicOver();
}

void MagicYellowDragon::Start() { tactics::SetAlpha(gameObject(), 0); }

// Runs through three states: fade in for 0.5 s, hold for 0.5 s, then climb. At speed 500 a climb
// from z 0 passes -300 after 0.6 s, and the dragon destroys itself.
void MagicYellowDragon::Update() {
    const float dt = engine::Time::DeltaTime();
    if (state == 0) {
        timeTick += dt;
        if (timeTick <= 0.5f) {
            tactics::SetAlpha(gameObject(), 2 * timeTick);
            return;
        }
        // The frame that passes 0.5 s skips the fade line, so full alpha is set here, and the
        // clock restarts for the hold.
        tactics::SetAlpha(gameObject(), 1);
        state = 1;
        timeTick = 0;
    } else if (state == 1) {
        timeTick += dt;
        if (timeTick >= 0.5f) state = 2;
    } else {
        gameObject()->localPosition.z -= speed * dt;
        if (gameObject()->localPosition.z < -300) engine::Destroy(gameObject());
    }
}

void MagicFireUp::Update() {
    gameObject()->localPosition.z -= speed * engine::Time::DeltaTime();
    if (gameObject()->localPosition.z < -300) engine::Destroy(gameObject());
}

void MagicFireDown::SetInfo(Vec3 downPos, Magic2617* owner) {
    gameObject()->localPosition = {downPos.x, downPos.y, -150};
    mCtrl = owner;
}

void MagicFireDown::Update() {
    GameObject* o = gameObject();
    // From z -150 at 500 a second the ball needs 0.3 s to reach the ground at 0. A long frame can
    // carry it a little past 0; the hit box uses only x and y, so that doesn't shift it.
    o->localPosition.z += speed * engine::Time::DeltaTime();
    if (o->localPosition.z < 0) return;
    if (Magic2617* m = mCtrl.Get()) m->OnFireDownOver(o->localPosition);
    engine::Destroy(o);
}

// ---- fire dragon ----

void MagicFireDragon::Awake() {
    RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); });
    RegisterMethod("WaitForShowDragon", [this] { WaitForShowDragon(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicFireDragon::Start() {
    fx = tactics::InitEffect(gameObject());
    Invoke("WaitForCameraMoveToGeneral", 0.5f);
    if (WarSceneController* w = fx.warCtrl.Get()) centerPoint = w->GetArmyCentrePoint(fx.enemySide);
    gameObject()->localPosition = centerPoint;
    // Starts 100 short of the army's centre on the caster's side, so that the body's drift carries
    // it across the centre.
    gameObject()->localPosition.x += fx.side == WhichSide::Left ? -100 : 100;
    GenerateBody();
}

void MagicFireDragon::GenerateBody() {
    const float speed = fx.side == WhichSide::Left ? speedLeft : speedRight;
    for (int r = 0; r < level; ++r) {
        // Spaces the rows 60 apart and evenly about 0: level 2 gives 30 and -30, level 3 gives 60,
        // 0 and -60.
        const float y = ySpace * float(level - 1) - 2 * ySpace * float(r);
        for (int k = 0; k < kPieces; ++k) {
            const char* name = k == 0 ? bodyName1 : k == kPieces - 1 ? bodyName3 : bodyName2;
            GameObject* o = tactics::MakePiece(name, gameObject(), {0, y, -30}, fx.Scale(), false);
            // Pieces appear 0.2 s apart but each lives 0.15 s less than the one before, so piece k
            // starts fading at 2.0 + 0.05 * k seconds: the head at 2.0 s, the tail at 2.45 s. The
            // dragon thus vanishes almost as one.
            if (o) o->AddComponent<MagicFireDragonBody>()->SetInfo(speed, 2.0f - 0.15f * float(k));
            // Stored even when the piece could not be made, because ShowDragon finds piece s of
            // row r at kPieces * r + s.
            listBody.emplace_back(o);
        }
    }
}

void MagicFireDragon::WaitForCameraMoveToGeneral() {
    if (WarSceneController* w = fx.warCtrl.Get()) w->SetCameraMoveTo({centerPoint.x, tactics::kArmyViewY, 0});
    Invoke("WaitForShowDragon", 0.3f);
}

void MagicFireDragon::WaitForShowDragon() {
    StartRoutine(ShowDragon());
    SoundController::Instance().PlaySound("00056");
}

engine::Routine MagicFireDragon::ShowDragon() {
    for (int s = 0; s < kPieces; ++s) {
        // The band advances 20 a step, just as far as the head drifts at speed 100 in 0.2 s. From
        // the left, step 3 covers 40 to 20 short of the centre. The same drift leaves the pieces
        // trailing 20 apart, although they all start at one x.
        const float x = fx.side == WhichSide::Left ? centerPoint.x - 100 + 20 * float(s) : centerPoint.x + 100 - 20 * float(s);
        const engine::Rect band{x, -ySpace * float(level), 20, 2 * ySpace * float(level)};
        for (int r = 0; r < level; ++r) {
            if (GameObject* o = listBody[size_t(kPieces * r + s)].Get()) o->SetActive(true);
            if (WarSceneController* w = fx.warCtrl.Get()) w->OnMagicHitChecking(fx.side, fx.info.attack, band, true);
        }
        co_await engine::Wait(0.2f);
    }
    Invoke("WaitForMagicOver", 1.0f);
}

void MagicFireDragon::WaitForMagicOver() { MagicController::Instance().OnMagicOver(); }

void MagicFireDragonBody::Update() {
    const float dt = engine::Time::DeltaTime();
    gameObject()->localPosition.x += speed * dt;
    timeTick += dt;
    if (timeTick < disappearTime) return;
    // The piece keeps drifting while it fades. With a disappearTime of 0.65 it is at half alpha at
    // 0.9 s and destroyed at 1.15 s.
    if (timeTick - disappearTime < 0.5f) {
        tactics::SetAlpha(gameObject(), 1 - 2 * (timeTick - disappearTime));
        return;
    }
    engine::Destroy(gameObject());
}

// ---- rings of flame ----

void MagicBaMianHuo::Awake() {
    RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicBaMianHuo::Start() {
    fx = tactics::InitEffect(gameObject());
    Invoke("WaitForCameraMoveToGeneral", 0.5f);
    posGeneral = tactics::PositionOf(fx.general);
    // All rings fly to this one radius; they differ in when they start, not in size.
    const float r = radius * float(level);
    for (int i = 0; i < level; ++i)
        for (int j = 0; j < 8; ++j) {
            // The half step turns the ring by 22.5 degrees, so no flame flies straight along an
            // axis. At level 2, j = 0 ends about (185, 77) from the general.
            const float a = (float(j) + 0.5f) * kPi / 4;
            GameObject* f = tactics::MakePiece(fireName, gameObject(), posGeneral, WarSceneController::manScaleRight, false);
            if (f)
                f->AddComponent<MagicBaMianHuoAct>()->SetInfo(
                    posGeneral, {posGeneral.x + r * std::cos(a), posGeneral.y + r * std::sin(a), posGeneral.z});
            listFire.emplace_back(f);
        }
}

void MagicBaMianHuo::WaitForCameraMoveToGeneral() {
    const float r = radius * float(std::max(level, 0));
    // The whole square is checked once, before any flame shows. Its side is twice the flames'
    // reach, 400 at level 2, so its corners lie outside the ring.
    if (WarSceneController* w = fx.warCtrl.Get())
        w->OnMagicHitChecking(fx.side, fx.info.attack, {posGeneral.x - r, posGeneral.y - r, 2 * r, 2 * r}, true);
    StartRoutine(ShowFire());
    SoundController::Instance().PlaySound("00019");
}

engine::Routine MagicBaMianHuo::ShowFire() {
    for (int i = 0; i < level; ++i) {
        // Ring i holds entries 8 * i to 8 * i + 7, in the order Start stored them. level must
        // therefore not grow between Start and this routine.
        for (int j = 0; j < 8; ++j)
            if (GameObject* o = listFire[size_t(8 * i + j)].Get()) o->SetActive(true);
        co_await engine::Wait(0.1f);
    }
    Invoke("WaitForMagicOver", 0.5f);
}

void MagicBaMianHuo::WaitForMagicOver() { MagicController::Instance().OnMagicOver(); }

void MagicBaMianHuoAct::Update() {
    timeTick += engine::Time::DeltaTime();
    if (timeTick >= 0.5f) {
        engine::Destroy(gameObject());
        return;
    }
    // One fraction drives both path and fade: at 0.25 s the flame is halfway out and half
    // transparent. The return above keeps the fraction below 1.
    gameObject()->localPosition = Vec3::Lerp(fromPosition, toPosition, 2 * timeTick);
    tactics::SetAlpha(gameObject(), 1 - 2 * timeTick);
}
