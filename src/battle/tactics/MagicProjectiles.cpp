// MagicProjectiles.cpp: the crescent, sun and dart throws and the half-moon wedge.
#include "battle/tactics/MagicProjectiles.h"

#include "battle/GeneralController.h"
#include "battle/tactics/MagicController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "ui/SoundController.h"

using engine::GameObject;
using engine::Vec3;
using tactics::WhichSide;

namespace {
// Runs a single thrown projectile and a wedge of crescents. In both, Start builds the hidden
// pieces and bursts, the throw cue shows them and sets state 1, and Update moves them with the
// camera until they pass the enemy general. The hit then deals the damage and starts a routine
// that shows five bursts around him. They end differently: the projectile's routine asks for
// WaitForMagicOver after its last burst, while the wedge's Hit sets that delay at once and lets
// the remaining crescents fly on.
constexpr float kThrowOffset = 30, kThrowHeight = -40;
constexpr int kBursts = 5;
constexpr float kBurstPause = 0.1f;

// Burst k of a throw: its piece shown at a fresh point beside the enemy general; the point.
Vec3 ShowBurst(const std::vector<engine::Ref<GameObject>>& bursts, int k, const tactics::EffectSetup& fx) {
    const Vec3 p = tactics::BurstPoint(tactics::PositionOf(fx.enemyGeneral));
    // A burst piece that is missing is passed over, but the point is still returned, since the
    // callers place further pieces on it.
    if (GameObject* e = bursts[size_t(k)].Get()) {
        e->localPosition = p;
        e->SetActive(true);
    }
    return p;
}
}  // namespace

// ---- crescent, sun, dart ----

void MagicMoonArrow::Awake() {
    RegisterMethod("WaitForArrowOut", [this] { WaitForArrowOut(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicMoonArrow::Start() {
    fx = tactics::InitEffect(gameObject());
    speed = fx.side == WhichSide::Left ? speedLeft : speedRight;
    switch (type) {
        case 0: arrowName = "Magic/MoonArrow/MoonArrow", explodeName = "Magic/MoonArrow/MoonArrowExplode"; break;
        case 1: arrowName = "Magic/SunArrow/SunArrow", explodeName = "Magic/SunArrow/SunArrowExplode"; break;
        case 2: arrowName = "Magic/Dart/Dart", explodeName = "Magic/SunArrow/SunArrowExplode"; break;
        default:
            engine::Log::Error("MagicMoonArrow: type " + std::to_string(type) + " has no projectile; the tactic ends at its throw");
            return;
    }
    // Reached for types 0 to 2 only. For another type it stays false, no pieces exist, and
    // WaitForArrowOut ends the tactic instead of throwing.
    hasTemplates = true;
    const Vec3 c = tactics::PositionOf(fx.general);
    GameObject* self = gameObject();
    arrow = tactics::MakePiece(arrowName, self, {c.x + kThrowOffset * fx.Forward(), c.y, kThrowHeight}, fx.Scale(), false);
    // One entry for each burst, added even if its piece is null, because ShowBurst indexes the
    // list by burst number without a range test.
    for (int k = 0; k < kBursts; ++k) listArrowExplode.emplace_back(tactics::MakePiece(explodeName, self, {}, fx.Scale(), false));
}

void MagicMoonArrow::WaitForArrowOut() {
    if (!hasTemplates) {   // nothing to throw: the cue ends it
        // The cue can come more than once; the flag lets only the first one report the end.
        if (!reported) WaitForMagicOver();
        return;
    }
    state = 1;
    if (GameObject* a = arrow.Get()) a->SetActive(true);
    SoundController::Instance().PlaySound(type == 2 ? "00005" : "00004");
}

void MagicMoonArrow::Update() {
    if (state != 1) return;
    GameObject* a = arrow.Get();
    WarSceneController* w = fx.warCtrl.Get();
    if (!a) {
        state = 0;
        return;
    }
    a->localPosition.x += speed * engine::Time::DeltaTime();
    const float x = a->localPosition.x;
    // Tested before the camera is moved, so the view is not set from an x beyond the enemy
    // general.
    if (!tactics::Passed(x, tactics::PositionOf(fx.enemyGeneral).x, fx.Forward())) {
        if (w) w->SetCameraPosition({x, MagicController::kCloseViewY, 0});
        return;
    }
    // Leaving state 1 first means later frames do nothing, so the damage is dealt once and the
    // destroyed projectile is not moved again.
    state = 0;
    engine::Destroy(a);
    StartRoutine(ShowArrowExplode());
    if (GeneralController* e = fx.enemyGeneral.Get()) e->OnDamage(fx.info.attack, -1, false);
}

engine::Routine MagicMoonArrow::ShowArrowExplode() {
    for (int k = 0; k < kBursts; ++k) {
        const Vec3 p = ShowBurst(listArrowExplode, k, fx);
        tactics::MakePiece(explodeName, gameObject(), p, {1, 1, 1}, true);
        tactics::MakePiece(explodeName4, gameObject(), p, {1, 1, 1}, true);
        co_await engine::Wait(kBurstPause);
    }
    // The end comes about 1 s after the hit: five pauses of 0.1 s, then 0.5 s for the last burst
    // to be seen.
    Invoke("WaitForMagicOver", 0.5f);
}

void MagicMoonArrow::WaitForMagicOver() {
    reported = true;
    MagicController::Instance().OnMagicOver();
}

// ---- half-moon wedge ----

void MagicHalfMoonChopped::Awake() {
    RegisterMethod("WaitForArrowOut", [this] { WaitForArrowOut(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicHalfMoonChopped::Start() {
    fx = tactics::InitEffect(gameObject());
    speed = 500 * fx.Forward();
    const Vec3 c = tactics::PositionOf(fx.general);
    cameraPos = {c.x, MagicController::kCloseViewY * float(level), c.z};
    const float xs = fx.side == WhichSide::Left ? xStepLeft : xStepRight;
    GameObject* self = gameObject();
    listMoon.emplace_back(tactics::MakePiece(halfMoonChoppedName, self, {c.x - xs, c.y, c.z}, fx.Scale(), false));
    // Each further level adds a pair above and below the middle. At level 3 the lead is at c.x -
    // xs, one pair at c.x and one yStep out, the next at c.x + xs and two out: five crescents. At
    // level 1 the loop does not run.
    for (int i = 1; i < level; ++i) {
        const float x = c.x - xs + xs * float(i);
        listMoon.emplace_back(tactics::MakePiece(halfMoonChoppedName, self, {x, c.y + yStep * float(i), 0}, fx.Scale(), false));
        listMoon.emplace_back(tactics::MakePiece(halfMoonChoppedName, self, {x, c.y - yStep * float(i), 0}, fx.Scale(), false));
    }
    for (int k = 0; k < kBursts; ++k)
        listArrowExplode.emplace_back(tactics::MakePiece(explodeName2, self, {}, WarSceneController::manScaleRight, false));
}

void MagicHalfMoonChopped::WaitForArrowOut() {
    state = 1;
    for (const auto& m : listMoon)
        if (GameObject* o = m.Get()) o->SetActive(true);
    SoundController::Instance().PlaySound("00040");
}

void MagicHalfMoonChopped::Update() {
    if (state != 1 && state != 2) return;
    const float dx = speed * engine::Time::DeltaTime();
    if (state == 2) {
        for (const auto& m : listMoon)
            if (GameObject* o = m.Get()) o->localPosition.x += dx;
        return;
    }
    // Starts at the caster's x, like the first pair, and takes the same steps, so the hit comes
    // when that line reaches the enemy general, whatever the level.
    cameraPos.x += dx;
    for (const auto& m : listMoon)
        if (GameObject* o = m.Get()) o->localPosition.x += dx;
    if (tactics::Passed(cameraPos.x, tactics::PositionOf(fx.enemyGeneral).x, fx.Forward())) {
        Hit();
        return;
    }
    WarSceneController* w = fx.warCtrl.Get();
    if (!w) return;
    w->SetCameraPosition(cameraPos);
    for (const auto& m : listMoon)
        if (GameObject* o = m.Get()) {
            const Vec3 p = o->localPosition;
            w->OnMagicHitChecking(fx.side, 0, {p.x, p.y - 15, 20, 30}, false);
        }
}

void MagicHalfMoonChopped::Hit() {
    // State 2 stops the camera and the hit test but lets the crescents move on. The 1 s delay
    // outlasts the five bursts, which take 0.5 s.
    state = 2;
    Invoke("WaitForMagicOver", 1.0f);
    if (GeneralController* e = fx.enemyGeneral.Get()) e->OnDamage(fx.info.attack, -1, false);
    if (!listMoon.empty())
        if (GameObject* lead = listMoon[0].Get()) lead->SetActive(false);
    // Starts at 1 because the lead, hidden just above, has spent itself on the general. Each other
    // crescent gets a box 200 wide, mostly ahead of it: with p.x = 300 it spans 280 to 480 for the
    // left side and 120 to 320 for the right.
    if (WarSceneController* w = fx.warCtrl.Get())
        for (size_t i = 1; i < listMoon.size(); ++i)
            if (GameObject* o = listMoon[i].Get()) {
                const Vec3 p = o->localPosition;
                const float x = fx.side == WhichSide::Left ? p.x - 20 : p.x - 180;
                w->OnMagicHitChecking(fx.side, 0, {x, p.y - 15, 200, 30}, false);
            }
    StartRoutine(ShowArrowExplode());
}

engine::Routine MagicHalfMoonChopped::ShowArrowExplode() {
    for (int k = 0; k < kBursts; ++k) {
        const Vec3 p = ShowBurst(listArrowExplode, k, fx);
        tactics::MakePiece(explodeName, gameObject(), p, {1, 1, 1}, true);
        co_await engine::Wait(kBurstPause);
    }
}

void MagicHalfMoonChopped::WaitForMagicOver() { MagicController::Instance().OnMagicOver(); }
