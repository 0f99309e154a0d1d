// MagicEarth.cpp: the catapults' stones, the ground stones, the whirlwinds and the mines.
#include "battle/tactics/MagicEarth.h"

#include <algorithm>
#include <numeric>

#include "battle/GeneralController.h"
#include "battle/SolidersController.h"
#include "battle/tactics/MagicController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "state/MagicManager.h"
#include "ui/SoundController.h"

using engine::GameObject;
using engine::Vec3;
using tactics::WhichSide;

namespace tactics {
// Gives an in-range level back unchanged; otherwise logs it and gives the nearest limit, so with
// 1..3 a level of 5 becomes 3 and 0 becomes 1. The callers below index three-entry tables with
// level - 1, so they must use the returned value. lo must not exceed hi, as std::clamp requires.
int ClampLevel(const char* script, int level, int lo, int hi) {
    if (level >= lo && level <= hi) return level;
    const int to = std::clamp(level, lo, hi);
    engine::Log::Error(std::string(script) + ": level " + std::to_string(level) + " outside " + std::to_string(lo) + ".." +
                       std::to_string(hi) + "; taken as " + std::to_string(to));
    return to;
}
}  // namespace tactics

namespace {
constexpr int kGeneralChance = 39;   // a roll of 0..99 at most this aims at the general

// Compares addresses, so the list holds borrowed pointers and is meant to live just as long as the
// Start call that fills it.
bool Chosen(const std::vector<SolidersController*>& list, SolidersController* s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}
}  // namespace

// ---- catapults ----

void MagicJuShi::Awake() {
    // Invoke looks a step up by the string registered here. A renamed step must change in both
    // places, because the compiler can't notice a mismatch.
    RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); });
    RegisterMethod("WaitForMoveToJuShi", [this] { WaitForMoveToJuShi(); });
    RegisterMethod("WaitForShowJuShiDown", [this] { WaitForShowJuShiDown(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicJuShi::Start() {
    fx = tactics::InitEffect(gameObject());
    // Scheduled before the early return below, so without a scene controller the chain of steps
    // still runs, with empty lists, through to WaitForMagicOver.
    Invoke("WaitForCameraMoveToGeneral", 0.5f);
    level = tactics::ClampLevel("MagicJuShi", level, 1, 3);
    WarSceneController* w = fx.warCtrl.Get();
    if (!w) return;
    enemyCenterPoint = w->GetArmyCentrePoint(fx.enemySide);
    const bool left = fx.side == WhichSide::Left;
    const Vec3 base = left ? juShiBasePosLeft : juShiBasePosRight;
    const float xStep = left ? juShiXStepLeft : juShiXStepRight;
    const Vec3 off = left ? juShiDownOffLeft : juShiDownOffRight;
    const int n = levelNum[level - 1];
    std::vector<SolidersController*> chosen;
    GameObject* self = gameObject();
    for (int i = 0; i < n; ++i) {
        // Columns of six, filled down in y and then away from the enemy: on the left, i = 7 is
        // column 1, row 1, giving x = -1080 - 80 = -1160 and y = 130 - 50 = 80.
        const Vec3 rear{base.x + xStep * float(i / 6), base.y + juShiYStep * float(i % 6), base.z};
        GameObject* catapult = tactics::MakePiece(juShiName, self, rear, fx.Scale(), true);
        if (catapult)
            if (auto* a = catapult->GetComponent<engine::SpriteAnimation>()) {   // loaded, until its turn
                a->Stop();
                a->SetFrame(0);
            }
        listJuShi.emplace_back(catapult);
        Vec3 s, t;
        SolidersController* target = w->GetRandomSolider(fx.enemySide);
        bool aimed = false;
        // The draw may return a soldier who is already a target, and there is no second draw. Such
        // a stone gets the chance at the general and, failing that, a random point. With one enemy
        // soldier and three stones, the first takes him and the other two go that way.
        if (target && !Chosen(chosen, target)) {
            chosen.push_back(target);
            const Vec3 p = target->gameObject()->localPosition;
            t = {p.x, p.y, 0};
            aimed = true;
        } else if (!hitGeneral) {
            const int roll = engine::Random::Range(0, 100);
            // Rolls 0..39 succeed, 40 in 100. hitGeneral then stops further rolls, so at most one
            // stone per cast is aimed at the general.
            if (roll <= kGeneralChance) {
                hitGeneral = true;
                const Vec3 g = tactics::PositionOf(fx.enemyGeneral);
                t = {g.x, g.y, 0};
                aimed = true;
            }
        }
        if (aimed) {
            // An aimed stone has its landing point settled and its start worked out from it:
            // thrown from the left at (200, 40, 0), it starts at (150, 40, -150). The target is a
            // copied position, so a soldier who walks away is not followed.
            s = t + off;
        } else {
            const int dx = engine::Random::Range(-150, 150);
            const int dy = engine::Random::Range(-80, 80);
            // Here the start is drawn and the landing follows from it. Subtracting off brings z to
            // -150 + 150 = 0 and carries x on by 50 in the direction of the throw: from the left,
            // a start at x 20 lands at x 70.
            s = {enemyCenterPoint.x + float(dx), enemyCenterPoint.y + float(dy), -150};
            t = s - off;
        }
        GameObject* stone = tactics::MakePiece(juShiDownName, self, s, fx.Scale(), false);
        // Both ends of the path are set while the stone is still hidden, before ShowJuShiDown
        // switches it on.
        if (stone) stone->AddComponent<MagicJuShiDown>()->SetInfo(s, t, this);
        listJuShiDown.emplace_back(stone);
    }
}

void MagicJuShi::WaitForCameraMoveToGeneral() {
    if (WarSceneController* w = fx.warCtrl.Get()) w->SetCameraMoveTo(fx.side == WhichSide::Left ? cameraPosLeft : cameraPosRight);
    Invoke("WaitForMoveToJuShi", 0.3f);
}

void MagicJuShi::WaitForMoveToJuShi() {
    StartRoutine(ShowJuShiAnim());
    SoundController::Instance().PlaySound("00039");
}

engine::Routine MagicJuShi::ShowJuShiAnim() {
    const int n = int(listJuShi.size());
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Swapping random pairs keeps order a permutation, so each catapult plays once whatever
    // numbers come up. With no catapults both loops are skipped.
    for (int k = 0; k < n; ++k) {
        const int a = engine::Random::Range(0, n);
        const int b = engine::Random::Range(0, n);
        std::swap(order[size_t(a)], order[size_t(b)]);
    }
    for (int i : order) {
        if (GameObject* o = listJuShi[size_t(i)].Get())
            if (auto* a = o->GetComponent<engine::SpriteAnimation>()) a->Play(juShiName);
        co_await engine::Wait(0.1f);
    }
    // Scheduled from the end of the routine, so it follows the last catapult however many there
    // are: twelve take 1.2 s, three take 0.3 s.
    Invoke("WaitForShowJuShiDown", 0.3f);
}

void MagicJuShi::WaitForShowJuShiDown() {
    if (WarSceneController* w = fx.warCtrl.Get()) w->SetCameraMoveTo({enemyCenterPoint.x, tactics::kArmyViewY, 0});
    StartRoutine(ShowJuShiDown());
}

engine::Routine MagicJuShi::ShowJuShiDown() {
    co_await engine::Wait(0.2f);
    for (const auto& s : listJuShiDown) {
        if (GameObject* o = s.Get()) o->SetActive(true);
        co_await engine::Wait(0.1f);
    }
    // The last stone is switched on 0.1 + 1.0 s before WaitForMagicOver and falls for 0.25 s, so
    // it has landed and reported before its owner is destroyed. Keep this delay longer than the
    // fall.
    Invoke("WaitForMagicOver", 1.0f);
}

void MagicJuShi::OnJuShiDown(Vec3 pos) {
    tactics::MakePiece(juShiParticalName, gameObject(), pos, WarSceneController::manScaleRight, true);
    tactics::MakePiece(explodeName, gameObject(), pos, {1, 1, 1}, true);
    const MagicDataInfo* row = MagicManager::Instance().GetMagicDataInfo(kDamageRow);
    if (WarSceneController* w = fx.warCtrl.Get()) w->OnMagicHitChecking(fx.side, row ? row->attack : 0, {pos.x - 50, pos.y - 50, 100, 100}, true);
}

void MagicJuShi::WaitForMagicOver() {
    engine::Destroy(gameObject());
    MagicController::Instance().OnMagicOver();
}

void MagicJuShiDown::SetInfo(Vec3 from, Vec3 to, MagicJuShi* owner) {
    fromPosition = from;
    toPosition = to;
    magicCtrl = owner;
}

void MagicJuShiDown::Update() {
    timeTick += engine::Time::DeltaTime();
    // 4 * timeTick is the share of the path covered, 0.4 after 0.1 s. The frame that reaches 0.25
    // s reports toPosition and not the stone's own place, so the hit doesn't depend on frame
    // length.
    if (timeTick < 0.25f) {
        gameObject()->localPosition = Vec3::Lerp(fromPosition, toPosition, 4 * timeTick);
        return;
    }
    if (MagicJuShi* m = magicCtrl.Get()) m->OnJuShiDown(toPosition);
    engine::Destroy(gameObject());
}

// ---- stones from the ground ----

void MagicTuShi::Awake() {
    RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicTuShi::Start() {
    fx = tactics::InitEffect(gameObject());
    Invoke("WaitForCameraMoveToGeneral", 0.5f);
    level = tactics::ClampLevel("MagicTuShi", level, 1, 3);
    gCtrl = fx.enemyGeneral;
    const Vec3 g = tactics::PositionOf(gCtrl);
    for (int i = 0; i < levelNum[level - 1]; ++i) {
        Vec3 p = g;
        // Stone 0 keeps the general's exact position, which the camera step relies on; the others
        // scatter up to 100 on each axis. Level 2 gives one stone on him and two near him.
        if (i > 0) {
            const int dx = engine::Random::Range(-100, 100);
            const int dy = engine::Random::Range(-100, 100);
            p = {g.x + float(dx), g.y + float(dy), g.z};
        }
        GameObject* stone = tactics::MakePiece(stoneName, gameObject(), p, WarSceneController::manScaleRight, false);
        if (stone) stone->AddComponent<MagicTuShiAct>();
        listStones.emplace_back(stone);
    }
}

void MagicTuShi::WaitForCameraMoveToGeneral() {
    // A missing stone or controller skips just the camera move. ShowStones starts in any case,
    // because it schedules the end of the tactic.
    if (GameObject* first = listStones.empty() ? nullptr : listStones[0].Get())
        if (WarSceneController* w = fx.warCtrl.Get())
            w->SetCameraMoveTo({first->localPosition.x, MagicController::kCloseViewY, first->localPosition.z});
    StartRoutine(ShowStones());
}

engine::Routine MagicTuShi::ShowStones() {
    co_await engine::Wait(0.3f);
    // The general takes the attack here, once, before the first stone shows and wherever the
    // others stand. The box checks in the loop pass 0 as their attack.
    if (GeneralController* g = gCtrl.Get()) g->OnDamage(fx.info.attack, -1, false);
    for (const auto& ref : listStones) {
        if (GameObject* o = ref.Get()) {
            o->SetActive(true);
            const Vec3 p = o->localPosition;
            tactics::MakePiece(explodeName, gameObject(), p, {1, 1, 1}, true);
            if (WarSceneController* w = fx.warCtrl.Get()) w->OnMagicHitChecking(fx.side, 0, {p.x - 60, p.y - 60, 120, 120}, false);
        }
        co_await engine::Wait(0.2f);
    }
    Invoke("WaitForMagicOver", 1.0f);
}

void MagicTuShi::WaitForMagicOver() { MagicController::Instance().OnMagicOver(); }

void MagicTuShiAct::Start() {
    sprite = gameObject()->GetComponent<engine::Sprite>();
    anim = gameObject()->GetComponent<engine::SpriteAnimation>();
}

void MagicTuShiAct::Update() {
    // The fade clock stands still while the animation plays. After that the stone fades over 0.5
    // s, with alpha 0.6 at 0.2 s; a stone without an animation starts fading at once.
    if (engine::SpriteAnimation* a = anim.Get(); a && a->IsPlaying()) return;
    timeTick += engine::Time::DeltaTime();
    if (timeTick >= 0.5f) {
        engine::Destroy(gameObject());
        return;
    }
    if (engine::Sprite* s = sprite.Get()) s->color = {1, 1, 1, 1 - 2 * timeTick};
}

// ---- whirlwinds ----

void MagicTornado::Awake() {
    RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicTornado::Start() {
    fx = tactics::InitEffect(gameObject());
    Invoke("WaitForCameraMoveToGeneral", 0.5f);
    WarSceneController* w = fx.warCtrl.Get();
    if (!w) return;
    enemyCenterPos = w->GetArmyCentrePoint(fx.enemySide);
    std::vector<SolidersController*> chosen;
    // level is the loop count itself. At zero or below nothing is made, and ShowTornado goes
    // straight to its closing steps.
    for (int i = 0; i < level; ++i) {
        Vec3 p;
        SolidersController* s = w->GetRandomSolider(fx.enemySide);
        bool placed = false;
        // The same order of choice as for the catapults' stones: a soldier not yet picked, then
        // one chance at the general, then a point around the army's centre.
        if (s && !Chosen(chosen, s)) {
            chosen.push_back(s);
            p = s->gameObject()->localPosition;
            placed = true;
        } else if (!isHitGeneral) {
            const int roll = engine::Random::Range(0, 100);
            if (roll <= kGeneralChance) {
                isHitGeneral = true;
                p = tactics::PositionOf(fx.enemyGeneral);
                placed = true;
            }
        }
        if (!placed) {
            const int dx = engine::Random::Range(-180, 180);
            const int dy = engine::Random::Range(-100, 100);
            p = {enemyCenterPos.x + float(dx), enemyCenterPos.y + float(dy), enemyCenterPos.z};
        }
        listTornado.emplace_back(tactics::MakePiece(tornadoName, gameObject(), p, {1, 1, 1}, false));
    }
}

void MagicTornado::WaitForCameraMoveToGeneral() { StartRoutine(ShowTornado()); }

engine::Routine MagicTornado::ShowTornado() {
    for (const auto& ref : listTornado) {
        GameObject* o = ref.Get();
        // Copied before the waits, so that the camera and the hit check use the same place even if
        // the piece is gone by then.
        const Vec3 p = o ? o->localPosition : Vec3{};
        if (WarSceneController* w = fx.warCtrl.Get()) w->SetCameraMoveTo({p.x, p.y - 30, p.z});
        co_await engine::Wait(0.3f);
        // Asked of the Ref again, since the pointer taken before the wait may no longer be valid.
        if (GameObject* t = ref.Get()) t->SetActive(true);
        if (WarSceneController* w = fx.warCtrl.Get())
            w->OnMagicHitChecking(fx.side, MagicController::Instance().GetMagicAttack(), {p.x - 50, p.y - 50, 100, 100}, false);
        co_await engine::Wait(0.3f);
    }
    // Each whirlwind takes 0.6 s, so three take 1.8 s and the tactic ends 3.3 s after the routine
    // began.
    Invoke("WaitForMagicOver", 1.5f);
    SoundController::Instance().PlaySound(listTornado.size() < 3 ? "00007" : "00008");
}

void MagicTornado::WaitForMagicOver() { MagicController::Instance().OnMagicOver(); }

// ---- mines ----

void MagicMine::Awake() {
    RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicMine::Start() {
    fx = tactics::InitEffect(gameObject());
    Invoke("WaitForCameraMoveToGeneral", 0.5f);
    // Must follow InitEffect, as the square is laid round the general held in fx.
    GenerateMine();
}

void MagicMine::GenerateMine() {
    // A negative level counts as 0 here, so the square can't get a negative size, and the loop
    // below then makes no mines. Level 2 with the general at (100, 0) gives x -100..300, y
    // -200..200 and 20 mines.
    const float l = float(std::max(level, 0));
    const float w = rangeBase.x * l, h = rangeBase.y * l;
    const Vec3 g = tactics::PositionOf(fx.general);
    region = {g.x - w / 2, g.y - h / 2, w, h};
    for (int i = 0; i < 10 * level; ++i) {
        const float x = engine::Random::Range(g.x - w / 2, g.x + w / 2);
        const float y = engine::Random::Range(g.y - h / 2, g.y + h / 2);
        listMine.emplace_back(tactics::MakePiece(mineName, gameObject(), {x, y, 0}, WarSceneController::manScaleRight, false));
    }
}

void MagicMine::WaitForCameraMoveToGeneral() {
    // The whole square is checked once, before the first mine shows, so where the single mines
    // stand has no bearing on who is hit. The camera is not moved here, whatever the method's name
    // says.
    if (WarSceneController* w = fx.warCtrl.Get()) w->OnMagicHitChecking(fx.side, fx.info.attack, region, true);
    StartRoutine(ShowMine());
    SoundController::Instance().PlaySound("00055");
}

engine::Routine MagicMine::ShowMine() {
    for (size_t i = 0; i < listMine.size(); ++i) {
        if (GameObject* o = listMine[i].Get()) o->SetActive(true);
        // Pauses after mines 0, 3, 6 and so on: the first comes alone and the rest in threes. Ten
        // mines appear as 1, 3, 3, 3 with four pauses, 0.4 s in all.
        if (i % 3 == 0) co_await engine::Wait(0.1f);
    }
    Invoke("WaitForMagicOver", 0.5f);
}

void MagicMine::WaitForMagicOver() { MagicController::Instance().OnMagicOver(); }
