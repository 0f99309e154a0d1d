// MagicStrikes.cpp: the lightning strokes and the flying swords.
#include "battle/tactics/MagicStrikes.h"

#include <algorithm>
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
// Plays three strikes that share one pattern: Start builds the pieces inactive, named timers and
// routines switch them on in turn, and the last timer reports to MagicController::OnMagicOver.
// Invoke finds its target by name, so each name must match one registered in Awake. Lightning
// deals its damage as the bolts begin to show, whereas the swords deal theirs when a great sword
// lands and calls back MagicSword::OnSwordDownOver. Heights run along z, with the ground at 0 and
// negative values above it.
constexpr float kPi = 3.14159265f;
constexpr float kBoltZ = 5;   // a bolt's foot just below the figures' feet, drawn behind them
WarSceneController::Direction RandomDirection() { return WarSceneController::Direction(engine::Random::Range(0, 2)); }
}  // namespace

// ---- lightning on the ranks ----

void MagicLightningStroke::Awake() {
    RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); });
    RegisterMethod("WaitForShowLightningStroke", [this] { WaitForShowLightningStroke(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicLightningStroke::Start() {
    // Must come first: the centre point and the bolts below are worked out from fx.
    fx = tactics::InitEffect(gameObject());
    if (WarSceneController* w = fx.warCtrl.Get()) armyCenterPoint = w->GetArmyCentrePoint(fx.enemySide);
    GenerateLightning();
    Invoke("WaitForCameraMoveToGeneral", 0.5f);
}

// Chooses the spots for 10 * level bolts, so level 2 gives 20. Each bolt takes a soldier not drawn
// before; failing that, perhaps the general; failing that, a random point around the army's
// centre. A small army therefore sends more bolts into the ground.
void MagicLightningStroke::GenerateLightning() {
    WarSceneController* w = fx.warCtrl.Get();
    if (!w) return;
    for (int i = 0; i < 10 * level; ++i) {
        Vec3 p;
        SolidersController* s = w->GetRandomSolider(fx.enemySide);
        // A man drawn twice counts as a miss, so he enters soliderHit once and is hurt once.
        const bool fresh = s && std::find(soliderHit.begin(), soliderHit.end(), engine::Ref<SolidersController>(s)) == soliderHit.end();
        if (fresh) {
            p = s->gameObject()->localPosition;
            soliderHit.emplace_back(s);
        } else {
            bool atGeneral = false;
            // The general is considered only when no fresh soldier was drawn, at about one chance
            // in five, and hitGeneral ends the rolls after the first success, so he takes at most
            // one bolt.
            if (!hitGeneral) atGeneral = engine::Random::Range(0, 100) < 20;
            if (atGeneral) {
                hitGeneral = true;
                gCtrl = fx.enemyGeneral;
                p = tactics::PositionOf(fx.enemyGeneral);
            } else {
                const int dx = engine::Random::Range(-150, 150);
                const int dy = engine::Random::Range(-80, 80);
                p = {armyCenterPoint.x + float(dx), armyCenterPoint.y + float(dy), 0};
            }
        }
        // Only x and y of the target are used; the depth is kBoltZ for each bolt.
        listLightning.emplace_back(tactics::MakePiece(lightningName, gameObject(), {p.x, p.y, kBoltZ}, WarSceneController::manScaleRight, false));
    }
}

void MagicLightningStroke::WaitForCameraMoveToGeneral() {
    if (WarSceneController* w = fx.warCtrl.Get()) w->SetCameraMoveTo({armyCenterPoint.x, MagicController::kCloseViewY, 0});
    Invoke("WaitForShowLightningStroke", 0.3f);
}

void MagicLightningStroke::WaitForShowLightningStroke() { StartRoutine(ShowLightningStroke()); }

// All the damage and bursts come at once, before the first bolt shows; the bolts then follow as
// pure display.
engine::Routine MagicLightningStroke::ShowLightningStroke() {
    for (const auto& ref : soliderHit)
        if (SolidersController* s = ref.Get()) {
            s->OnDamage(-1, RandomDirection());
            tactics::MakePiece(explodeName, gameObject(), s->gameObject()->localPosition, {1, 1, 1}, true);
        }
    if (GeneralController* g = hitGeneral ? gCtrl.Get() : nullptr) {
        g->OnDamage(fx.info.attack, -1, false);
        tactics::MakePiece(explodeName, gameObject(), g->gameObject()->localPosition, {1, 1, 1}, true);
    }
    for (size_t i = 0; i < listLightning.size(); ++i) {
        if (GameObject* o = listLightning[i].Get()) o->SetActive(true);
        // Index 0 shows alone, then the bolts come in threes: ten bolts show as 0, 1-3, 4-6, 7-9,
        // with a 0.1 s wait after each group.
        if (i % 3 == 0) co_await engine::Wait(0.1f);
    }
    Invoke("WaitForMagicOver", 1.0f);
}

void MagicLightningStroke::WaitForMagicOver() { MagicController::Instance().OnMagicOver(); }

// ---- lightning on the general ----

void MagicLightningStrokeHead::Awake() {
    RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); });
    RegisterMethod("WaitForShowLightningStroke", [this] { WaitForShowLightningStroke(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicLightningStrokeHead::Start() {
    fx = tactics::InitEffect(gameObject());
    gCtrl = fx.enemyGeneral;
    const Vec3 g = tactics::PositionOf(gCtrl);
    // Two bolts 20 apart in y: for a general at (100, 40) they stand at (100, 40) and (100, 20).
    for (const Vec3 p : {Vec3{g.x, g.y, 0}, Vec3{g.x, g.y - 20, 0}})
        listLightning.emplace_back(tactics::MakePiece(lightningName, gameObject(), p, WarSceneController::manScaleRight, false));
    Invoke("WaitForCameraMoveToGeneral", 0.5f);
}

void MagicLightningStrokeHead::WaitForCameraMoveToGeneral() {
    if (WarSceneController* w = fx.warCtrl.Get()) w->SetCameraMoveTo({tactics::PositionOf(gCtrl).x, MagicController::kCloseViewY, 0});
    Invoke("WaitForShowLightningStroke", 0.3f);
}

void MagicLightningStrokeHead::WaitForShowLightningStroke() { StartRoutine(ShowLightningStroke()); }

engine::Routine MagicLightningStrokeHead::ShowLightningStroke() {
    // The damage comes from the fixed row kDamageRow, not from fx.info; if the row is absent the
    // general is still hit, for 0.
    const MagicDataInfo* row = MagicManager::Instance().GetMagicDataInfo(kDamageRow);
    if (GeneralController* g = gCtrl.Get()) g->OnDamage(row ? row->attack : 0, -1, false);
    for (const auto& bolt : listLightning) {
        if (GameObject* o = bolt.Get()) o->SetActive(true);
        co_await engine::Wait(0.1f);
    }
    // Read again here because time has passed since Start and the bursts belong where he is now.
    const Vec3 g = tactics::PositionOf(gCtrl);
    for (int k = 0; k < 5; ++k) {
        const int a = engine::Random::Range(-20, 20);
        const int b = engine::Random::Range(-20, 20);
        tactics::MakePiece(explodeName, gameObject(), {g.x + float(a), g.y, g.z + float(b)}, {1, 1, 1}, true);
    }
    Invoke("WaitForMagicOver", 1.0f);
}

void MagicLightningStrokeHead::WaitForMagicOver() {
    // No member is touched after this call; the controller is reached through its singleton.
    engine::Destroy(gameObject());
    MagicController::Instance().OnMagicOver();
}

// ---- flying swords ----

void MagicSword::Awake() {
    RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); });
    RegisterMethod("WaitForShowDownSword", [this] { WaitForShowDownSword(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

// Builds every sword up front: 4 * level rising ones in a ring about the caster, then for each of
// the level targets one great sword and kSmall small ones. The three lists keep null entries for
// pieces that could not be made, because ShowSwordDown finds a target's small swords by index.
void MagicSword::Start() {
    fx = tactics::InitEffect(gameObject());
    Invoke("WaitForCameraMoveToGeneral", 0.5f);
    WarSceneController* w = fx.warCtrl.Get();
    GameObject* self = gameObject();
    const Vec3 scale = WarSceneController::manScaleRight;
    const Vec3 p = tactics::PositionOf(fx.general);
    const int n = 4 * std::max(level, 0);
    for (int i = 0; i < n; ++i) {
        // The half step turns the ring off the axes: with n = 4 the angles are 45, 135, 225 and
        // 315 degrees, so the first sword stands about 35 to the side in both x and y. With n = 0
        // the loop body, and so the division, is not reached.
        const float a = 2 * kPi / float(n) * (float(i) + 0.5f);
        GameObject* up = tactics::MakePiece(swordUpName, self, {p.x + radius * std::cos(a), p.y + radius * std::sin(a), -50}, scale, false);
        if (up) up->AddComponent<MagicSwordUp>();
        listSwordUp.emplace_back(up);
    }
    std::vector<SolidersController*> drawn;
    for (int j = 0; j < level; ++j) {
        // The enemy general is the default target; a soldier not drawn before replaces him. With
        // level 3 and a single soldier, one strike falls on the soldier and two on the general.
        Vec3 t = tactics::PositionOf(fx.enemyGeneral);
        SolidersController* s = w ? w->GetRandomSolider(fx.enemySide) : nullptr;
        if (s && std::find(drawn.begin(), drawn.end(), s) == drawn.end()) {
            drawn.push_back(s);
            t = s->gameObject()->localPosition;
        }
        // From z -150 at speed 500 a sword needs 0.3 s to reach the ground.
        GameObject* main = tactics::MakePiece(swordDownMainName, self, {t.x, t.y, -150}, scale * 3, false);
        if (main) main->AddComponent<MagicSwordDonwMain>()->SetInfo(this);
        listSwordDownMain.emplace_back(main);
        for (int k = 0; k < kSmall; ++k) {
            const int a = engine::Random::Range(-50, 50);
            const int b = engine::Random::Range(-50, 50);
            GameObject* small = tactics::MakePiece(swordDownName, self, {t.x + float(a), t.y + float(b), -150}, scale, false);
            if (small) small->AddComponent<MagicSwordDown>();
            listSwordDown.emplace_back(small);
        }
    }
}

// Raises the swords and plays the sound; the camera moves later, in ShowSwordDown.
void MagicSword::WaitForCameraMoveToGeneral() {
    StartRoutine(ShowSwordUp());
    SoundController::Instance().PlaySound("00010");
}

engine::Routine MagicSword::ShowSwordUp() {
    for (size_t i = 0; i < listSwordUp.size(); ++i) {
        if (GameObject* o = listSwordUp[i].Get()) o->SetActive(true);
        // The first sword shows alone and the rest in pairs, 0.05 s apart.
        if (i % 2 == 0) co_await engine::Wait(0.05f);
    }
    // A rising sword grows for 0.5 s, holds for 0.5 s and climbs from -50 to -200 in 0.3 s, about
    // 1.3 s in all, so the last is gone before the fall begins.
    Invoke("WaitForShowDownSword", 1.5f);
}

void MagicSword::WaitForShowDownSword() { StartRoutine(ShowSwordDown()); }

// Handles one target at a time: the camera moves there, the small swords start to fall, the great
// sword joins after the fifth, and a second passes before the next target.
engine::Routine MagicSword::ShowSwordDown() {
    for (size_t i = 0; i < listSwordDownMain.size(); ++i) {
        GameObject* main = listSwordDownMain[i].Get();
        if (WarSceneController* w = fx.warCtrl.Get(); w && main) {
            const Vec3 p = main->localPosition;
            // Aims 30 below the target's y, held within the camera's limits.
            w->SetCameraMoveTo({p.x, std::clamp(p.y - 30, -WarSceneController::cameraPosMaxY, WarSceneController::cameraPosMaxY), 0});
        }
        for (int k = 0; k < kSmall; ++k) {
            // Target i owns entries kSmall * i to kSmall * i + 7; for i = 2 and k = 3 that is
            // entry 19.
            if (GameObject* o = listSwordDown[size_t(kSmall) * i + size_t(k)].Get()) o->SetActive(true);
            if (k % 2 == 0) co_await engine::Wait(0.05f);
            // The great sword is fetched again from its Ref because frames have passed in the
            // waits since `main` was read.
            if (k == 4)
                if (GameObject* m = listSwordDownMain[i].Get()) m->SetActive(true);
        }
        co_await engine::Wait(1.0f);
    }
    Invoke("WaitForMagicOver", 1.0f);
}

// Called by a great sword as it lands. The hit area is a 120 by 120 square centred on the landing
// point: for (100, 40) it starts at (40, -20).
void MagicSword::OnSwordDownOver(Vec3 pos) {
    tactics::MakePiece(swordParticalName, gameObject(), pos, WarSceneController::manScaleRight, true);
    if (WarSceneController* w = fx.warCtrl.Get()) w->OnMagicHitChecking(fx.side, fx.info.attack, {pos.x - 60, pos.y - 60, 120, 120}, false);
}

void MagicSword::WaitForMagicOver() { MagicController::Instance().OnMagicOver(); }

// Replaces the scale given by MakePiece, so the sword starts from nothing and Update grows it.
void MagicSwordUp::Start() { gameObject()->localScale = {0, 0, 1}; }

// Moves through three states: 0 grows, 1 holds still, 2 climbs until the sword is destroyed above
// z -200.
void MagicSwordUp::Update() {
    const float dt = engine::Time::DeltaTime();
    GameObject* o = gameObject();
    if (state == 0) {
        timeTick += dt;
        if (timeTick < 0.5f) {
            // The scale equals the seconds passed, 0.2 after 0.2 s, and so meets the final 0.5
            // without a jump.
            o->localScale = {timeTick, timeTick, 1};
            return;
        }
        o->localScale = {0.5f, 0.5f, 1};
        state = 1;
        timeTick = 0;
    } else if (state == 1) {
        timeTick += dt;
        if (timeTick >= 0.5f) state = 2;
    } else {
        o->localPosition.z -= speed * dt;
        if (o->localPosition.z < -200) engine::Destroy(o);
    }
}

// A small sword is display only: it vanishes at the ground and reports no hit.
void MagicSwordDown::Update() {
    gameObject()->localPosition.z += speed * engine::Time::DeltaTime();
    if (gameObject()->localPosition.z >= 0) engine::Destroy(gameObject());
}

void MagicSwordDonwMain::Update() {
    const float dt = engine::Time::DeltaTime();
    GameObject* o = gameObject();
    if (state == 0) {
        o->localPosition.z += speed * dt;
        if (o->localPosition.z < 0) return;
        // Leaving state 0 here makes the landing report happen once; later frames only fade the
        // sword.
        state = 1;
        // Passes z as 0 because the last step may have carried the sword past the ground.
        if (MagicSword* m = mCtrl.Get()) m->OnSwordDownOver({o->localPosition.x, o->localPosition.y, 0});
        return;
    }
    timeTick += dt;
    if (timeTick >= 0.5f) {
        engine::Destroy(o);
        return;
    }
    // Fades from 1 to 0 over half a second, 0.5 at 0.25 s; the check above destroys the sword
    // before alpha could fall below 0.
    tactics::SetAlpha(o, 1 - 2 * timeTick);
}
