// MagicArcher.cpp: the volley and its archers and arrows.
#include "battle/tactics/MagicArcher.h"

#include <algorithm>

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
constexpr const char* kLooseSound = "00001";
constexpr int kPlainArrowRow = 1, kFireArrowRow = 27;   // a plain arrow on a general hurts as row 1, a fire arrow as row 27
constexpr int kArchersPerColumn = 10;
}  // namespace

void MagicArcher::Awake() {
    // Invoke finds these steps by their text, so each name must match the string passed to Invoke
    // elsewhere in the class.
    RegisterMethod("WaitForCameraMoveToGeneral", [this] { WaitForCameraMoveToGeneral(); });
    RegisterMethod("WaitForMoveCameraToDownArrow", [this] { WaitForMoveCameraToDownArrow(); });
    RegisterMethod("ShowArrowDown", [this] { ShowArrowDown(); });
    RegisterMethod("WaitForMagicOver", [this] { WaitForMagicOver(); });
}

void MagicArcher::Start() {
    fx = tactics::InitEffect(gameObject());
    // The timer chain starts ahead of the early returns below, so a volley with no battlefield or
    // a level of 0 still reaches WaitForMagicOver and sends its end report. Without that report
    // the dispatcher would stay in the tactic state.
    Invoke("WaitForCameraMoveToGeneral", 0.5f);
    WarSceneController* w = fx.warCtrl.Get();
    if (!w) return;
    const bool left = fx.side == WhichSide::Left;
    const WhichSide enemy = fx.enemySide;
    // Taken once here, then used twice: as the middle of the stray arrows' scatter and as the x of
    // the second camera move.
    enemyCenterPoint = w->GetArmyCentrePoint(enemy);
    if (level <= 0) return;
    const Vec3 base = left ? manBasePosLeft : manBasePosRight;
    const float xStep = left ? manXStepLeft : manXStepRight;
    const Vec3 scale = fx.Scale();
    const std::string archerName = isWithFire ? (left ? fireArcherNameLeft : fireArcherNameRight) : (left ? archerNameLeft : archerNameRight);
    const Vec3 upOff = left ? arrowOffLeft : arrowOffRight;
    const Vec3 downOff = left ? arrowDownOffLeft : arrowDownOffRight;
    std::vector<SolidersController*> chosen;
    GameObject* self = gameObject();
    for (int d = 0; d < level; ++d)
        for (int i = 0; i < kArchersPerColumn; ++i) {
            // Rows run down the field and further columns stand further behind. On the left,
            // column 1 and row 3 give x = -1080 - 36 = -1116 and y = 180 - 3 * 36 = 72.
            const Vec3 p{base.x + float(d) * xStep, base.y + float(i) * manYStep, base.z};
            if (GameObject* a = tactics::MakePiece(archerName, self, p, scale, true)) {
                auto* ctrl = a->AddComponent<MGArcherCtrl>();
                const float wait = engine::Random::Range(1.0f, 1.5f);
                // The index must equal this archer's position in listArrowUp, since ShowArrowUp
                // looks his arrow up by it: column 1, row 3 is 13.
                ctrl->SetInfo(kArchersPerColumn * d + i, isWithFire, wait, this);
            }
            GameObject* up = tactics::MakePiece(isWithFire ? fireArrowUpName : arrowUpName, self, p + upOff, scale, false);
            if (up) up->AddComponent<MGArrowUpCtrl>()->side = fx.side;
            // Stored even when null. Skipping a failed piece would shift later entries, and
            // archers would loose their neighbours' arrows.
            listArrowUp.emplace_back(up);
            GameObject* down = tactics::MakePiece(isWithFire ? fireArrowDownName : arrowDownName, self, {}, scale, false);
            listArrowDown.emplace_back(down);
            SolidersController* s = w->GetRandomSolider(enemy);
            SolidersController* target = nullptr;
            GeneralController* general = nullptr;
            Vec3 start;
            // A soldier is aimed at once per volley. A repeated pick is not drawn again; that
            // arrow goes to the general or to open ground instead, so a thin army draws more
            // strays.
            if (s && std::find(chosen.begin(), chosen.end(), s) == chosen.end()) {
                chosen.push_back(s);
                target = s;
                const Vec3 sp = s->gameObject()->localPosition;
                // The offset undoes the flight: from the left an arrow covers 300 * 0.5 = 150 in x
                // and in z, so starting 150 short in both brings it down about where the soldier
                // stood when the volley was set up.
                start = Vec3{sp.x, sp.y, 0} + downOff;
            } else {
                bool aimAtGeneral = false;
                // About a one in five chance for each arrow without a soldier, until one is given
                // to the general; hitGeneral then sends the rest to open ground.
                if (!hitGeneral) aimAtGeneral = engine::Random::Range(0, 100) < 20;
                if (aimAtGeneral) {
                    hitGeneral = true;
                    general = fx.enemyGeneral.Get();
                    const Vec3 g = tactics::PositionOf(fx.enemyGeneral);
                    start = Vec3{g.x, g.y, 0} + downOff;
                } else {
                    const int dx = engine::Random::Range(-150, 150);
                    const int dy = engine::Random::Range(-80, 80);
                    // A stray keeps both target and general null, so it falls and disappears
                    // without damage.
                    start = {enemyCenterPoint.x + float(dx), enemyCenterPoint.y + float(dy), -150};
                }
            }
            if (down) down->AddComponent<MGArrowDownCtrl>()->SetInfo(isWithFire, fx.side, start, target, general);
        }
}

void MagicArcher::WaitForCameraMoveToGeneral() {
    if (WarSceneController* w = fx.warCtrl.Get()) w->SetCameraMoveTo(fx.side == WhichSide::Left ? cameraPosLeft : cameraPosRight);
    Invoke("WaitForMoveCameraToDownArrow", 1.5f);
}

void MagicArcher::WaitForMoveCameraToDownArrow() {
    if (WarSceneController* w = fx.warCtrl.Get()) w->SetCameraMoveTo({enemyCenterPoint.x, kArmyViewY, 0});
    // One timer per arrow, but no timer is tied to a particular one: whichever fires next shows
    // the next in the list, so the order is fixed and only the spacing is random.
    for (size_t i = 0; i < listArrowDown.size(); ++i) Invoke("ShowArrowDown", engine::Random::Range(0.5f, 1.0f));
    // Matches the longest case, a delay of up to 1.0 s plus the 0.5 s flight.
    Invoke("WaitForMagicOver", 1.5f);
}

void MagicArcher::ShowArrowDown() {
    if (size_t(arrowDownIndex) >= listArrowDown.size()) return;
    if (GameObject* a = listArrowDown[size_t(arrowDownIndex)].Get()) a->SetActive(true);
    // Advances past a null entry too, so one failed piece does not block the arrows after it.
    ++arrowDownIndex;
}

void MagicArcher::ShowArrowUp(int index) {
    if (index < 0 || size_t(index) >= listArrowUp.size()) return;
    if (GameObject* a = listArrowUp[size_t(index)].Get()) a->SetActive(true);
}

void MagicArcher::WaitForMagicOver() {
    engine::Destroy(gameObject());   // arrows still in the air vanish with it
    // The dispatcher counts this report down and returns the battle to running once none is
    // awaited.
    MagicController::Instance().OnMagicOver();
}

// ---- archers ----

void MGArcherCtrl::Awake() { RegisterMethod("WaitForPlayAnim", [this] { WaitForPlayAnim(); }); }

void MGArcherCtrl::SetInfo(int i, bool withFire, float waitTime, MagicArcher* owner) {
    index = i;
    isWithFire = withFire;
    archerCtrl = owner;
    GameObject* o = gameObject();
    if (isWithFire)
        if (GameObject* f = o->FirstChild()) {
            fire = f;
            f->localPosition = firePos[0];
        }
    anim = o->GetComponent<engine::SpriteAnimation>();
    if (auto* a = anim.Get()) {   // he stands with his bow down until his turn
        // Read before the animation is stopped, because WaitForPlayAnim has to start the same clip
        // by name.
        clip = a->CurrentClip();
        a->Stop();
        a->SetFrame(0);
    }
    Invoke("WaitForPlayAnim", waitTime);
}

void MGArcherCtrl::WaitForPlayAnim() {
    // With no animation or clip he never plays, and Update then returns early, so his rising arrow
    // stays hidden; the falling arrows run on their own timers and are unaffected.
    if (auto* a = anim.Get(); a && !clip.empty()) a->Play(clip);
    started = true;
}

void MGArcherCtrl::Update() {
    engine::SpriteAnimation* a = anim.Get();
    if (!started || !a || !a->IsPlaying()) return;
    const int frame = a->CurrentFrame();
    // Tests for past frame 2 rather than exactly frame 3, since a slow update can skip a frame.
    // The flag holds him to one shot even if the clip comes round again.
    if (frame > 2 && !isArrowOut) {
        isArrowOut = true;
        if (MagicArcher* owner = archerCtrl.Get()) owner->ShowArrowUp(index);
        if (GameObject* f = fire.Get()) f->SetActive(false);
        SoundController::Instance().PlaySound(kLooseSound);
    } else if (isWithFire && frame >= 0 && frame <= 2) {
        if (GameObject* f = fire.Get()) f->localPosition = firePos[frame];
    }
}

// ---- arrows ----

void MGArrowUpCtrl::Update() {
    const float dt = engine::Time::DeltaTime();
    timeTick += dt;
    // Half a second of flight carries it 150 towards the enemy in x and -150 in z before it is
    // removed.
    if (timeTick < 0.5f) {
        const Vec3 v = side == WhichSide::Left ? speedLeft : speedRight;
        gameObject()->localPosition = gameObject()->localPosition + v * dt;
        return;
    }
    engine::Destroy(gameObject());
}

void MGArrowDownCtrl::SetInfo(bool withFire, WhichSide s, Vec3 positionStart, SolidersController* soldier, GeneralController* general) {
    isWithFire = withFire;
    side = s;
    soliderCtrl = soldier;
    generalCtrl = general;
    gameObject()->localPosition = positionStart;
}

void MGArrowDownCtrl::Update() {
    const float dt = engine::Time::DeltaTime();
    timeTick += dt;
    if (timeTick < kFlight) {
        const Vec3 v = side == WhichSide::Left ? speedLeft : speedRight;
        gameObject()->localPosition = gameObject()->localPosition + v * dt;
        return;
    }
    // The references are read on landing, so a soldier gone by then takes no hit. Start passes a
    // soldier or the general, not both.
    if (SolidersController* s = soliderCtrl.Get()) {
        const int dir = engine::Random::Range(0, 2);
        s->OnDamage(-1, WarSceneController::Direction(dir), isWithFire);
    } else if (GeneralController* g = generalCtrl.Get()) {
        // Damage to the general comes from a fixed row, not from the tactic being cast; a missing
        // row counts as 0.
        const MagicDataInfo* row = MagicManager::Instance().GetMagicDataInfo(isWithFire ? kFireArrowRow : kPlainArrowRow);
        g->OnDamage(row ? row->attack : 0, -1, isWithFire);
    }
    engine::Destroy(gameObject());
}
