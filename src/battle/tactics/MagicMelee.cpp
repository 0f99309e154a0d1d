// MagicMelee.cpp: the afterimage charge, the ghostly halberd and the chain of blows.
#include "battle/tactics/MagicMelee.h"

#include <cmath>

#include "battle/GeneralController.h"
#include "battle/tactics/MagicController.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "state/MagicManager.h"
#include "ui/SoundController.h"

using engine::GameObject;
using engine::Vec3;
using tactics::WhichSide;

namespace {
// Plays three tactics on one pattern: Start reads the battle set-up into fx, the throw cue
// WaitForArrowOut sets the tactic going, and WaitForMagicOver reports its end to MagicController.
// The charge and the halberd build hidden pieces in Start and are then moved by Update, whose
// state goes from 1 to 2 in Hit once they pass the enemy general. The chain of blows has no Update
// of its own; each cue plays the next blow and step keeps the place. Invoke starts
// WaitForMagicOver by name, so Awake must register it first.
constexpr int kBursts = 5;
constexpr float kBurstPause = 0.1f;
constexpr float kShowPause = 0.03f;
constexpr float kFade = 0.08f;            // each afterimage a little fainter than the one before
}  // namespace

// ---- afterimage charge ----

void MagicFenShenZhan::Awake() {
    RegisterMethod("WaitForArrowOut", [this] { WaitForArrowOut(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicFenShenZhan::Start() {
    fx = tactics::InitEffect(gameObject());
    speed = fx.side == WhichSide::Left ? speedLeft : speedRight;
    const Vec3 c = tactics::PositionOf(fx.general);
    cameraPos = {c.x, MagicController::kCloseViewY, c.z};
    GenerateMan();
}

void MagicFenShenZhan::GenerateMan() {
    const Vec3 c = tactics::PositionOf(fx.general);
    // Image i stands 0.3 * i higher and has alpha 1 - 0.08 * i, so the tenth is at 2.7 with alpha
    // 0.28. All stay hidden until ShowMan turns them on.
    for (int i = 0; i < kImages; ++i) {
        GameObject* m = tactics::MakePiece(manName, gameObject(), {c.x, 0.3f * float(i), c.z + zOff}, fx.Scale(), false);
        if (m)
            if (auto* s = m->GetComponent<engine::Sprite>()) s->color = {1, 1, 1, 1 - kFade * float(i)};
        // Added even when no piece was made, so that index i stays image i and the fixed indices 0
        // and 4 exist for the later steps.
        listMan.emplace_back(m);
    }
    if (GameObject* lead = listMan[0].Get()) tactics::MakePiece(bottomName, lead, bottomOffset, {1, 1, 1}, true);
}

void MagicFenShenZhan::WaitForArrowOut() {
    state = 1;
    StartRoutine(ShowMan());
    SoundController::Instance().PlaySound("00019");
}

engine::Routine MagicFenShenZhan::ShowMan() {
    // Runs beside Update, which moves an image only once it is shown. Each image so starts about
    // 0.03 s after the one before and, at speed 500, trails it by about 15 units.
    for (int i = 0; i < kImages; ++i) {
        if (GameObject* m = listMan[size_t(i)].Get()) m->SetActive(true);
        co_await engine::Wait(kShowPause);
    }
}

void MagicFenShenZhan::Update() {
    const float dx = speed * engine::Time::DeltaTime();
    // After the hit the whole list moves without a test for hidden images: Hit has hidden the
    // lead, and the loop for state 1 would stop at it at once.
    if (state == 2) {
        for (const auto& m : listMan)
            if (GameObject* o = m.Get()) o->localPosition.x += dx;
        return;
    }
    if (state != 1) return;
    for (const auto& m : listMan) {   // the shown ones: a shown afterimage starts moving
        GameObject* o = m.Get();
        if (!o || !o->ActiveSelf()) break;
        o->localPosition.x += dx;
    }
    // The camera follows the fifth image and the pass test below uses its x, so the blow falls
    // when the middle of the column reaches the enemy general, not when the lead does.
    if (GameObject* fifth = listMan[4].Get()) cameraPos = {fifth->localPosition.x, MagicController::kCloseViewY, 0};
    GameObject* lead = listMan[0].Get();
    if (!lead) return;
    WarSceneController* w = fx.warCtrl.Get();
    if (tactics::Passed(cameraPos.x, tactics::PositionOf(fx.enemyGeneral).x, fx.Forward())) {
        Hit(lead);
        return;
    }
    if (!w) return;
    w->SetCameraPosition(cameraPos);
    const Vec3 p = lead->localPosition;
    w->OnMagicHitChecking(fx.side, 0, {p.x, p.y - 20, 20, 40}, false);
}

void MagicFenShenZhan::Hit(GameObject* lead) {
    // State 2 keeps Update from calling Hit again. The 1 s delay leaves room for the five bursts,
    // which take 0.5 s, before WaitForMagicOver destroys the object.
    state = 2;
    Invoke("WaitForMagicOver", 1.0f);
    lead->SetActive(false);
    const MagicDataInfo* row = MagicManager::Instance().GetMagicDataInfo(kDamageRow);
    if (GeneralController* e = fx.enemyGeneral.Get()) e->OnDamage(row ? row->attack : 0, -1, false);
    const Vec3 p = lead->localPosition;
    // The last box is 200 wide and lies mostly ahead of the lead: with p.x = 300 it spans 280 to
    // 480 for the left side and 120 to 320 for the right.
    if (WarSceneController* w = fx.warCtrl.Get())
        w->OnMagicHitChecking(fx.side, 0, {fx.side == WhichSide::Left ? p.x - 20 : p.x - 180, p.y - 20, 200, 40}, false);
    StartRoutine(ShowArrowExplode());
}

engine::Routine MagicFenShenZhan::ShowArrowExplode() {
    for (int k = 0; k < kBursts; ++k) {
        tactics::MakePiece(explodeName, gameObject(), tactics::BurstPoint(tactics::PositionOf(fx.enemyGeneral)), {1, 1, 1}, true);
        co_await engine::Wait(kBurstPause);
    }
}

void MagicFenShenZhan::WaitForMagicOver() {
    engine::Destroy(gameObject());
    MagicController::Instance().OnMagicOver();
}

// ---- ghostly halberd ----

void MagicGuiJi::Awake() {
    RegisterMethod("WaitForArrowOut", [this] { WaitForArrowOut(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicGuiJi::Start() {
    fx = tactics::InitEffect(gameObject());
    speed = 500 * fx.Forward();
    const Vec3 c = tactics::PositionOf(fx.general);
    arrow = tactics::MakePiece(arrowName, gameObject(), {c.x + 30 * fx.Forward(), c.y, -40}, fx.Scale(), false);
}

void MagicGuiJi::WaitForArrowOut() {
    state = 1;
    if (GameObject* a = arrow.Get()) a->SetActive(true);
    SoundController::Instance().PlaySound("00028");
}

void MagicGuiJi::Update() {
    GameObject* a = arrow.Get();
    if ((state != 1 && state != 2) || !a) return;
    // The halberd moves in both states, so it flies on past the general until the tactic ends,
    // while the camera and the running hit boxes stop with state 1.
    a->localPosition.x += speed * engine::Time::DeltaTime();
    if (state == 2) return;
    const float x = a->localPosition.x;
    WarSceneController* w = fx.warCtrl.Get();
    if (tactics::Passed(x, tactics::PositionOf(fx.enemyGeneral).x, fx.Forward())) {
        Hit(a->localPosition);
        return;
    }
    if (!w) return;
    w->SetCameraPosition({x, MagicController::kCloseViewY, 0});
    w->OnMagicHitChecking(fx.side, 0, {x, -15, 20, 30}, false);
}

void MagicGuiJi::Hit(Vec3 at) {
    state = 2;
    Invoke("WaitForMagicOver", 1.0f);
    if (WarSceneController* w = fx.warCtrl.Get())
        w->OnMagicHitChecking(fx.side, fx.info.attack, {fx.side == WhichSide::Left ? at.x - 20 : at.x - 180, -15, 200, 30}, false);
    // Each burst starts from the one before, not from the halberd's point, so the fifth can lie up
    // to 100 away in x or z.
    Vec3 p = at;
    for (int k = 0; k < kBursts; ++k) {   // a short random walk from the halberd's point
        const int dx = engine::Random::Range(-20, 20);
        const int dz = engine::Random::Range(-20, 20);
        p.x += float(dx);
        p.z += float(dz);
        tactics::MakePiece(explodeName, gameObject(), p, {1, 1, 1}, true);
    }
}

void MagicGuiJi::WaitForMagicOver() { MagicController::Instance().OnMagicOver(); }

// ---- chain of blows ----

void MagicShenGuiLuanWu::Awake() {
    RegisterMethod("WaitForArrowOut", [this] { WaitForArrowOut(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicShenGuiLuanWu::Start() {
    fx = tactics::InitEffect(gameObject());
    scale = fx.Scale();
    const bool left = fx.side == WhichSide::Left;
    speed = left ? speedLeft : speedRight;
    posOffset = left ? posOffsetLeft : posOffsetRight;
}

void MagicShenGuiLuanWu::Slash(const std::string& piece, Vec3 at) {
    if (GameObject* s = tactics::MakePiece(piece, gameObject(), at, scale, true)) {
        auto* act = s->AddComponent<MagicShenGuiLuanWuAct>();
        act->speed = speed;
        act->sprite = s->GetComponent<engine::Sprite>();
    }
    tactics::MakePiece(explodeName, gameObject(), tactics::PositionOf(fx.enemyGeneral), {1, 1, 1}, true);
    ++step;
}

void MagicShenGuiLuanWu::WaitForArrowOut() {
    if (step > 4) return;   // the chain is over
    GeneralController* caster = fx.general.Get();
    GeneralController* enemy = fx.enemyGeneral.Get();
    const Vec3 c = tactics::PositionOf(fx.general);
    const Vec3 p = c + posOffset;
    struct Blow { const std::string* piece; int pose; int damage; };
    const Blow chain[5] = {{&shenGuiLuanWuName1, 5, 20}, {&shenGuiLuanWuName2, 4, 10}, {&shenGuiLuanWuName3, 5, 10},
                           {&shenGuiLuanWuName2, 4, 10}, {&shenGuiLuanWuName4, 0, 0}};
    // Bound before Slash raises step, so the pose and damage below still belong to the blow just
    // shown. The first four entries add up to 50 damage; the fifth only shows its slash.
    const Blow& b = chain[step];
    // Reach is measured on the first cue only; once the chain has started, it goes on even if the
    // two generals move apart.
    if (step == 0) {
        const bool inReach = std::fabs(c.x - tactics::PositionOf(fx.enemyGeneral).x) < kReach;
        Slash(*b.piece, c);
        if (!inReach) {
            step = 5;   // one slash in the air, and the end
            Invoke("WaitForMagicOver", 0.5f);
            return;
        }
    } else {
        Slash(*b.piece, p);
    }
    if (b.pose != 0 && caster) caster->SetOnMagic(b.pose);
    if (b.damage > 0 && enemy) enemy->OnDamage(b.damage, -1, false);
    if (step == 5) Invoke("WaitForMagicOver", 0.5f);
}

void MagicShenGuiLuanWu::WaitForMagicOver() { MagicController::Instance().OnMagicOver(); }

void MagicShenGuiLuanWuAct::Update() {
    const float dt = engine::Time::DeltaTime();
    timeTick += dt;
    // Alpha is 0.5 at 0.25 s and reaches 0 at the 0.5 s limit, so the limit and the factor 2 below
    // must change together. At speed 50 the piece drifts about 25 units in that time.
    if (timeTick < 0.5f) {
        gameObject()->localPosition.x += speed * dt;
        if (engine::Sprite* s = sprite.Get()) s->color = {1, 1, 1, 1 - 2 * timeTick};
        return;
    }
    engine::Destroy(gameObject());
}
