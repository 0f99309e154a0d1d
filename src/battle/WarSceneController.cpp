// WarSceneController.cpp: the duel's loop: creation, the opening, the pointer on the field, the
// assault announcement, a death, the result and the time limit; the camera, the soldier lists,
// the army orders and the sword flags. The grid, pairing and hit checks are in WarSceneGrid.cpp.
#include "battle/WarSceneController.h"

#include <algorithm>

#include "battle/GeneralController.h"
#include "battle/SolidersController.h"
#include "battle/SolidersHorse.h"
#include "battle/WSDialogue.h"
#include "battle/WSInfoPanel.h"
#include "battle/tactics/MagicController.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "state/Informations.h"
#include "state/MagicManager.h"
#include "state/ZhongWen.h"
#include "ui/SoundController.h"

using engine::GameObject;
using engine::Input;
using engine::Ref;
using engine::Vec3;

namespace {
constexpr const char* kHornSound = "00002";
constexpr const char* kAssaultSound = "00053";
constexpr const char* kGeneralFallsSound = "00023";
constexpr const char* kLeftWinsSound = "00046";
constexpr const char* kRightWinsSound = "00047";

constexpr Vec3 kOpeningCamera{0, -30, 0};
constexpr Vec3 kLeftGeneralView{-600, -30, 0};
constexpr float kCloseViewY = -30;            // a close view of a general
// After ten frames about 11% of the way is left (0.8 to the tenth), so the share alone never quite
// arrives; the kGlideSeconds limit puts the camera exactly on its target.
constexpr float kGlideShare = 0.2f;           // of the way to the target, each frame
constexpr double kGlideSeconds = 0.5;         // real time; then it stands at the target
// Measured after scaling: on a screen 1280 pixels wide one pixel is 0.5 units, so a sideways press
// turns into a drag past 10 pixels.
constexpr float kDragThreshold = 5;           // design units before a press becomes a drag
constexpr float kMagicWait = 0.5f;
constexpr float kDeathSpeed = 0.5f;
constexpr int kStartHealth = 10, kStartMana = 5;
constexpr int kRandomGenerals = 200;          // a scene opened without a duel: generals 0..199
constexpr int kRandomTroops = 50;             // and 0..49 of each kind, of 50

// Screen fractions where a press is not the field's: the display's bottom quarter and the edges.
constexpr float kDisplayTop = 0.25f, kEdge = 0.0625f;

// The soldiers of a list that still stand on the field.
template <class T, class F>
void ForEachLiving(const std::vector<Ref<T>>& list, F&& f) {
    const std::vector<Ref<T>> snapshot = list;   // an order may change the list
    // Get is asked when a soldier's turn comes, not when the copy is made, so a Ref that has gone
    // null through an earlier order is skipped.
    for (const Ref<T>& r : snapshot)
        if (T* s = r.Get()) f(*s);
}
}  // namespace

// ---- creation and the scene's start ----

void WarSceneController::Awake() {
    // Invoke, IsInvoking and CancelInvoke find the delayed step by this name, so it has to be
    // registered before a tactic can call WaitforMagicMoveToGeneral.
    RegisterMethod(kOnSetMagic, [this] { OnSetMagic(); });
    engine::Time::SetTimeScale(1);
    // state and isGamePause are static and outlive the scene object, so what the last duel left in
    // them must be reset here.
    state = State::Beginning;
    isGamePause = false;
    if (leftGeneralIdx == 0 && rightGeneralIdx == 0) {
        // Opened without a duel handed over: two random generals with a few troops.
        leftGeneralIdx = engine::Random::Range(0, kRandomGenerals);
        rightGeneralIdx = engine::Random::Range(0, kRandomGenerals);
        for (int idx : {leftGeneralIdx, rightGeneralIdx})
            if (GeneralInfo* g = Informations::Instance().GetGeneralInfo(idx)) {
                g->soldierCur = engine::Random::Range(0, kRandomTroops);
                g->knightCur = engine::Random::Range(0, kRandomTroops);
                g->soldierMax = g->knightMax = kRandomTroops;
            }
    }
    // 184 columns by 51 rows, 9384 cells, stored column by column (x * kRows + y).
    // RebuildLocations only refills the vector and WriteMark indexes it directly, so it must have
    // its full size before the first LateUpdate.
    locationFlag.assign(size_t(kColumns) * size_t(kRows), 0);
    // Soldiers and horses added before this point would be dropped, so the lists may be filled
    // only after Awake.
    leftSoliders.clear(), rightSoliders.clear();
    leftFrontSoliders.clear(), leftBackSoliders.clear(), rightFrontSoliders.clear(), rightBackSoliders.clear();
    soliderHorse.clear();
    // Turns pointer pixels into units of a 640 by 480 view: at 1280 by 960 both factors are 0.5.
    // The zero z keeps depth out of a drag's length.
    scale = {640.0f / float(engine::Screen::Width()), 480.0f / float(engine::Screen::Height()), 0};
    SetCameraPosition(kOpeningCamera);
}

void WarSceneController::Start() {
    state = State::Beginning;
    step = 0;
    for (int idx : {rightGeneralIdx, leftGeneralIdx})   // the start bonus, written into the records
        if (GeneralInfo* g = Informations::Instance().GetGeneralInfo(idx)) {
            // Clamped to the general's own maximum: 95 of 100 health becomes 100, not 105. The
            // gain stays in the shared record after the duel.
            g->healthCur = std::clamp(g->healthCur + kStartHealth, 0, g->healthMax);
            g->manaCur = std::clamp(g->manaCur + kStartMana, 0, g->manaMax);
        }
    PutCameras();
    // Sets isCameraMoving, which step 0 of OnBeginningMode waits on: the first taunt comes once
    // this glide has ended.
    SetCameraMoveTo(kLeftGeneralView);
    MagicManager::Instance().LoadConfig();
    MagicController& magic = MagicController::Instance();
    // The tactics need this controller and their root object before the first cast, so both are
    // handed over while the opening still runs.
    magic.warCtrl = this;
    magic.magicRoot = GameObject::Find(kMagicRoot);
    if (engine::Random::Range(0, 100) < 50) SoundController::Instance().PlaySound(kHornSound);
    // The upper bound is exclusive, so this draws 1 to 8 and the names run from "01" to "08".
    const int track = engine::Random::Range(1, 9);
    SoundController::Instance().PlayBackgroundMusic("0" + std::to_string(track));
}

void WarSceneController::OnDestroy() { engine::Time::SetTimeScale(1); }   // however the scene is left

// ---- the frame ----

void WarSceneController::Update() {
    // Runs in every state, paused or not, and before the state's own step, so a mode that waits on
    // isCameraMoving sees the glide's end in the same frame.
    UpdateCamera();
    switch (state) {
        case State::Beginning: OnBeginningMode(); break;
        case State::Running: OnRunningMode(); break;
        case State::Assault: OnAssaultMode(); break;
        case State::End: OnEndMode(); break;
        case State::Magic:
        case State::Menu:
        case State::Dead: break;   // the tactic, the menu or the fall has the battle
    }
}

void WarSceneController::LateUpdate() {
    // The marks must be fresh before pairing: PairTargets looks for opponents through the cells
    // this call has just written. Both run in every state, after the frame's Update calls.
    RebuildLocations();
    PairTargets();
}

void WarSceneController::OnBeginningMode() {
    WSDialogue* bubble = dialog.Get();
    // A release counts only in the frame it happens; one made while a bubble is still typing its
    // text is ignored, and the player has to click again.
    const bool released = Input::GetMouseButtonUp(0);
    switch (step) {
        case 0:
            if (isCameraMoving) return;
            step = 1;
            // The pause taken here lasts through both taunts and into the order menu; nothing in
            // the opening resumes the armies.
            OnPauseGame();
            ShowBubble(Taunt(leftGeneralIdx), WhichSide::Left);
            break;
        case 1:
            if ((bubble && bubble->IsShowingText()) || !released) return;
            step = 2;
            HideBubble();
            // Without a right general no glide starts, and step 2 passes straight on in the next
            // frame.
            if (GeneralController* g = rightGeneral.Get())
                SetCameraMoveTo({g->gameObject()->localPosition.x, kCloseViewY, 0});
            break;
        case 2:
            if (isCameraMoving) return;
            step = 3;
            ShowBubble(Taunt(rightGeneralIdx), WhichSide::Right);
            break;
        case 3:
            if ((bubble && bubble->IsShowingText()) || !released) return;
            // The assault announcement counts with the same field, so it is left at 0.
            step = 0;
            HideBubble();
            SetGameMenu();
            break;
        default: break;
    }
}

std::string WarSceneController::Taunt(int generalIdx) const {
    const ZhongWen& zw = ZhongWen::Instance();
    // 0 to 3 pick one of four whole lines; 4 to 11 pick one of eight pairs that enclose the name.
    // For a = 6, k is 4 and the line is chuzhan2[4], the name, chuzhan2[5]. chuzhan1 therefore
    // needs at least 4 entries and chuzhan2 at least 16. Both callers pass the speaker's own
    // index, so he names himself.
    const int a = engine::Random::Range(0, 12);
    if (a < 4) return zw.chuzhan1[size_t(a)];
    const size_t k = size_t(2 * (a - 4));
    return zw.chuzhan2[k] + zw.GetGeneralName(generalIdx) + zw.chuzhan2[k + 1];
}

void WarSceneController::OnRunningMode() {
    const engine::Vec2 pos = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        const float fx = pos.x / float(engine::Screen::Width()), fy = pos.y / float(engine::Screen::Height());
        // On a 1280 by 960 screen the field takes presses from x 80 to 1200 and from y 240
        // upwards.
        if (fy < kDisplayTop || fx < kEdge || fx > 1 - kEdge) {
            isMouseDown = false;   // the display's, or the edge's
            return;
        }
        isMouseMove = false;
        isMouseDown = true;
        mouseDownPos = {pos.x, pos.y, 0};
        return;
    }
    if (!isMouseDown) return;
    // A press let go before it became a drag is a click on the field and opens the order menu.
    // Once isMouseMove is set, a release does nothing.
    if (!isMouseMove && Input::GetMouseButtonUp(0)) {
        SetGameMenu();
        return;
    }
    if (!Input::GetMouseButton(0)) return;
    // Old position minus new, so the field follows the pointer: dragging 20 pixels right on a 1280
    // wide screen gives -10, and the camera moves 10 units left.
    const Vec3 d = (mouseDownPos - Vec3{pos.x, pos.y, 0}).Scaled(scale);
    if (isMouseMove) {
        mouseDownPos = {pos.x, pos.y, 0};
        SetCameraPosition(cameraPosCur + d);
    } else if (d.Length() > kDragThreshold) {
        isMouseMove = true;       // the camera follows from the next frame, without a jump
        mouseDownPos = {pos.x, pos.y, 0};
    }
}

void WarSceneController::OnAssaultMode() {
    WSDialogue* bubble = dialog.Get();
    if (step == 0) {
        // SetArmyAssault has already set the bubble's text and hidden it; it appears when the
        // camera has reached the general.
        if (isCameraMoving) return;
        step = 1;
        if (bubble) bubble->gameObject()->SetActive(true);   // types its text from the beginning
        return;
    }
    if ((bubble && bubble->IsShowingText()) || !Input::GetMouseButtonUp(0)) return;
    state = State::Running;
    OnResumeGame();
    HideBubble();
    // The release that closed the bubble is used up here. isMouseDown is still true and
    // isMouseMove false from SetArmyAssault, the very condition in which OnRunningMode reads a
    // release as a call for the menu.
    Input::ResetInputAxes();
}

void WarSceneController::OnEndMode() {
    const WSDialogue* bubble = dialog.Get();
    if ((bubble && bubble->IsShowingText()) || !Input::GetMouseButtonDown(0)) return;
    // The loser's opponent may have fallen too; then the duel is a draw, whichever side was
    // reported first. Otherwise warResult names the side that lost. It is static, so it outlasts
    // the scene change below.
    const GeneralController* left = leftGeneral.Get();
    const GeneralController* right = rightGeneral.Get();
    if (loser == WhichSide::Right)
        SelectGeneralToWarStatics::warResult = left && left->IsDead() ? SelectGeneralToWarStatics::DuelDraw : SelectGeneralToWarStatics::RightLost;
    else if (loser == WhichSide::Left)
        SelectGeneralToWarStatics::warResult = right && right->IsDead() ? SelectGeneralToWarStatics::DuelDraw : SelectGeneralToWarStatics::LeftLost;
    LeaveBattlefield();
}

void WarSceneController::LeaveBattlefield() {
    engine::Time::SetTimeScale(1);
    engine::Scenes::Load(kNextScene);   // at once, without the fade
}

void WarSceneController::ShowBubble(const std::string& text, WhichSide side) {
    if (WSDialogue* bubble = dialog.Get()) bubble->SetDialogue(text, side);   // it shows itself
}

void WarSceneController::HideBubble() {
    if (WSDialogue* bubble = dialog.Get()) bubble->gameObject()->SetActive(false);
}

// ---- pause, menu, assault, death and result ----

void WarSceneController::OnPauseGame() {
    // The flag serves those that read it for themselves, such as projectiles, which get no call
    // here. The time scale is untouched, so Update and the camera's glide go on during a pause.
    isGamePause = true;
    for (const auto& g : {leftGeneral, rightGeneral})
        if (GeneralController* c = g.Get()) c->SetPause();
    ForEachLiving(leftSoliders, [](SolidersController& s) { s.SetPause(); });
    ForEachLiving(rightSoliders, [](SolidersController& s) { s.SetPause(); });
    ForEachLiving(soliderHorse, [](SolidersHorse& h) { h.SetPause(); });
}

void WarSceneController::OnResumeGame() {
    isGamePause = false;
    for (const auto& g : {leftGeneral, rightGeneral})
        if (GeneralController* c = g.Get()) c->SetResume();
    ForEachLiving(leftSoliders, [](SolidersController& s) { s.SetResume(); });
    ForEachLiving(rightSoliders, [](SolidersController& s) { s.SetResume(); });
    ForEachLiving(soliderHorse, [](SolidersHorse& h) { h.SetResume(); });
}

void WarSceneController::SetGameMenu() {
    GameObject* menu = commandsMenu.Get();
    // Leaving early keeps a second call from changing the state or pausing again while the menu is
    // up.
    if (menu && menu->ActiveSelf()) return;
    state = State::Menu;
    OnPauseGame();
    if (menu) menu->SetActive(true);   // it slides in
}

void WarSceneController::SetArmyAssault(WhichSide side) {
    // Orders come first and the pause last: the army is told to run, then held until OnAssaultMode
    // resumes it when the announcement is dismissed.
    ForEachLiving(Soliders(side), [](SolidersController& s) { s.SetRun(); });
    GeneralController* g = GetGeneral(side);
    if (g) {
        g->SetArmyAssault();
        const Vec3 p = g->gameObject()->localPosition;
        // The view is set 30 below the general's y: for one at (300, 20) the camera goes to (300,
        // -10).
        SetCameraMoveTo({p.x, p.y + kCloseViewY, 0});
    }
    state = State::Assault;
    step = 0;
    isMouseMove = false;
    isMouseDown = true;
    // Shown and hidden at once: this only stores the text and side, and OnAssaultMode activates
    // the bubble after the glide.
    ShowBubble(ZhongWen::Instance().quanjuntuji, side);
    HideBubble();
    OnPauseGame();
    SoundController::Instance().PlaySound(kAssaultSound);
}

void WarSceneController::OnGeneralDead(WhichSide side) {
    // From here Update moves nothing but the camera; the duel stays undecided until OnWarResult is
    // called. The glide runs on real time, so the halved time scale does not stretch it.
    state = State::Dead;
    engine::Time::SetTimeScale(kDeathSpeed);
    if (GeneralController* other = GetGeneral(Opposite(side))) other->SetIdle();
    if (GeneralController* fallen = GetGeneral(side)) SetCameraMoveTo(fallen->gameObject()->localPosition);
    ForEachLiving(Soliders(side), [](SolidersController& s) { s.SetEscape(); });
    SoundController::Instance().PlaySound(kGeneralFallsSound);
}

void WarSceneController::OnWarResult(WhichSide s, bool escaped) {
    // Whichever result arrives first stands: a later call would otherwise overwrite loser and
    // isEscape and start a second victory line.
    if (s == WhichSide::None || state == State::End) return;   // decided once
    OnPauseGame();
    // A cast still to come would act on a finished duel; the tactic waiting for it ends here too,
    // even after a general's fall has taken the battle out of the tactic state.
    const bool castPending = IsInvoking(kOnSetMagic);
    // Whether a cast was pending had to be read before this, as afterwards IsInvoking no longer
    // finds it.
    CancelInvoke(kOnSetMagic);
    if (state == State::Magic || castPending) MagicController::Instance().OnMagicOver();
    // Set after the test above, which still needs the old state, and after OnMagicOver, so End is
    // what stands whatever that call does to the state.
    state = State::End;
    loser = s;
    isEscape = escaped;
    const ZhongWen& zw = ZhongWen::Instance();
    // The winner speaks: one set of lines is for an enemy who fled, the other for one who was
    // beaten.
    const std::string line = escaped ? zw.shengli2[size_t(engine::Random::Range(0, int(zw.shengli2.size())))]
                                     : zw.shengli1[size_t(engine::Random::Range(0, int(zw.shengli1.size())))];
    const WhichSide winner = Opposite(s);
    ShowBubble(line, winner);
    if (GeneralController* g = GetGeneral(winner)) SetCameraMoveTo(g->gameObject()->localPosition);
    SoundController::Instance().PlaySound(s == WhichSide::Right ? kLeftWinsSound : kRightWinsSound);
}

void WarSceneController::OnTimeUp() {
    // A timeout goes round OnWarResult: no bubble, no sound and no click to wait for, and loser
    // keeps its value.
    SelectGeneralToWarStatics::warResult = SelectGeneralToWarStatics::DuelDraw;
    LeaveBattlefield();
}

// The wait is in game time, so at the half speed after a general's death it takes a full second.
// OnWarResult cancels it if the duel is decided first.
void WarSceneController::WaitforMagicMoveToGeneral() { Invoke(kOnSetMagic, kMagicWait); }

void WarSceneController::OnSetMagic() { MagicController::Instance().OnGeneralSetMagic(); }

// ---- camera ----

void WarSceneController::SetCameraPosition(Vec3 pos) {
    cameraPosCur = {std::clamp(pos.x, -cameraPosMaxX, cameraPosMaxX), std::clamp(pos.y, -cameraPosMaxY, cameraPosMaxY), 0};
    PutCameras();
}

void WarSceneController::SetCameraMoveTo(Vec3 pos) {
    // The target is clamped before the glide, so a figure near the field's end, say at x 1080, is
    // viewed from x 1000. A call during a glide starts a new one from where the camera stands and
    // restarts the half second.
    cameraPosDest = {std::clamp(pos.x, -cameraPosMaxX, cameraPosMaxX), std::clamp(pos.y, -cameraPosMaxY, cameraPosMaxY), 0};
    isCameraMoving = true;
    cameraTimeTick = engine::Time::RealTime();
}

void WarSceneController::UpdateCamera() {
    if (!isCameraMoving) return;
    // A fifth of what remains, so the camera starts fast and slows down: from x 0 towards -600 it
    // passes -120, -216 and -292.8.
    cameraPosCur = {cameraPosCur.x + (cameraPosDest.x - cameraPosCur.x) * kGlideShare,
                    cameraPosCur.y + (cameraPosDest.y - cameraPosCur.y) * kGlideShare, 0};
    // Timed on real time, so slow motion or a low frame rate cannot hold up the steps that wait
    // for isCameraMoving.
    if (engine::Time::RealTime() - cameraTimeTick > kGlideSeconds) {
        cameraPosCur = cameraPosDest;
        isCameraMoving = false;
    }
    PutCameras();
}

void WarSceneController::PutCameras() {
    // Only x and y are shared; each camera keeps its own z.
    for (const auto& cam : {groundCam, manCam, interfaceCam})
        if (GameObject* c = cam.Get()) c->localPosition = {cameraPosCur.x, cameraPosCur.y, c->localPosition.z};
}

// ---- soldiers and horses ----

void WarSceneController::AddSolider(WhichSide side, SolidersController* s) {
    (side == WhichSide::Left ? leftSoliders : rightSoliders).emplace_back(s);
}
// Fills the rank list alone. RemoveSolider, the pairing and the hit checks go by the side's main
// list, so the soldier has to be added with AddSolider as well. The same holds for AddBackSolider.
void WarSceneController::AddFrontSolider(WhichSide side, SolidersController* s) {
    (side == WhichSide::Left ? leftFrontSoliders : rightFrontSoliders).emplace_back(s);
}
void WarSceneController::AddBackSolider(WhichSide side, SolidersController* s) {
    (side == WhichSide::Left ? leftBackSoliders : rightBackSoliders).emplace_back(s);
}

void WarSceneController::RemoveSolider(int idx) {
    // The sign of an index is its side: -5 is looked for on the Left, 5 on the Right.
    const WhichSide side = idx < 0 ? WhichSide::Left : WhichSide::Right;
    auto& list = Soliders(side);
    auto it = std::find_if(list.begin(), list.end(), [idx](const Ref<SolidersController>& r) { return r && r->GetIndex() == idx; });
    // A second report of the same death ends here, so the troop count in the record drops once per
    // soldier.
    if (it == list.end()) return;
    SolidersController* gone = it->Get();
    for (auto* rank : {&FrontSoliders(side), &BackSoliders(side)})
        rank->erase(std::remove(rank->begin(), rank->end(), Ref<SolidersController>(gone)), rank->end());
    // The survivors are counted in the general's record itself, knights and foot soldiers apart,
    // so the loss lasts beyond the duel.
    if (GeneralInfo* g = Informations::Instance().GetGeneralInfo(side == WhichSide::Left ? leftGeneralIdx : rightGeneralIdx)) {
        if (gone->GetIsKnight()) --g->knightCur;
        else --g->soldierCur;
    }
    GameObject* body = gone->gameObject();
    // Opponents who were after him lose their target, and PairSide can give them another. This
    // needs his object, so it comes before he is taken from the main list.
    ForEachLiving(Soliders(Opposite(side)), [body](SolidersController& s) {
        if (s.GetTargetEnemy() == body) s.SetTargetEnemy(nullptr, false);
    });
    list.erase(std::find(list.begin(), list.end(), Ref<SolidersController>(gone)));
}

SolidersController* WarSceneController::GetRandomSolider(WhichSide side) {
    // Empty Refs are left out before the draw, so each soldier standing has the same chance and
    // null means that there is none.
    std::vector<SolidersController*> standing;
    ForEachLiving(Soliders(side), [&](SolidersController& s) { standing.push_back(&s); });
    if (standing.empty()) return nullptr;
    return standing[size_t(engine::Random::Range(0, int(standing.size())))];
}

Vec3 WarSceneController::GetArmyCentrePoint(WhichSide side) {
    Vec3 sum;
    int n = 0;
    ForEachLiving(Soliders(side), [&](SolidersController& s) {
        sum = sum + s.gameObject()->localPosition;
        ++n;
    });
    // The mean position: soldiers at (100, 20) and (200, -40) give (150, -10, 0). A side without
    // soldiers falls back to its general's place, and without him to the origin.
    if (n > 0) return {sum.x / float(n), sum.y / float(n), 0};
    if (GeneralController* g = GetGeneral(side)) return {g->gameObject()->localPosition.x, g->gameObject()->localPosition.y, 0};
    return {};
}

void WarSceneController::SetSoldierMagicLock(WhichSide side) {
    ForEachLiving(Soliders(side), [](SolidersController& s) { s.SetOnMagicLock(); });
}

void WarSceneController::AddSoliderHorse(SolidersHorse* h) { soliderHorse.emplace_back(h); }

void WarSceneController::RemoveSoliderHorse(SolidersHorse* h) {
    soliderHorse.erase(std::remove(soliderHorse.begin(), soliderHorse.end(), Ref<SolidersHorse>(h)), soliderHorse.end());
}

bool WarSceneController::IsSoliderIndexFree(int idx) const {
    // These values already have a meaning in the grid: 0 is an empty cell, and the two marks are
    // the generals. A cell holds nothing but the index, so a shared one could not be told apart
    // there or in RemoveSolider.
    if (idx == 0 || idx == kLeftGeneralMark || idx == kRightGeneralMark) return false;
    const auto& list = Soliders(idx < 0 ? WhichSide::Left : WhichSide::Right);
    return std::none_of(list.begin(), list.end(), [idx](const Ref<SolidersController>& r) { return r && r->GetIndex() == idx; });
}

// ---- army orders ----

void WarSceneController::SetFrontArmyRun(WhichSide side) {
    ForEachLiving(FrontSoliders(side), [](SolidersController& s) { s.SetRun(); });
}

void WarSceneController::SetFrontArmyBack(WhichSide side) {
    ForEachLiving(FrontSoliders(side), [](SolidersController& s) { s.SetMovingBack(); });
}

void WarSceneController::SetArmyDisperse() {
    // The front rank splits to both flanks, each man a column further back than the last.
    Vec3 points[2] = {{600 - locationStepX, 149, 0}, {600 - locationStepX, -149, 0}};
    // Flips between 0 and 1 so that the men take turns: (588, 149), (588, -149), (576, 149), (576,
    // -149) and so on. The Right side's front rank alone is moved.
    int next = 0;
    ForEachLiving(rightFrontSoliders, [&](SolidersController& s) {
        s.SetRandomRun(points[next], true);
        points[next].x -= locationStepX;
        next = 1 - next;
    });
}

void WarSceneController::SetArmyFallIn() {
    // A single file along the field's middle line at half a column's spacing: x 588, 582, 576 and
    // on.
    Vec3 point{600 - locationStepX, 0, 0};
    ForEachLiving(rightFrontSoliders, [&](SolidersController& s) {
        s.SetRandomRun(point, true);
        point.x -= locationStepX / 2;
    });
}

void WarSceneController::SetArmyIdle() {
    ForEachLiving(rightSoliders, [](SolidersController& s) { s.SetIdle(); });
}

void WarSceneController::SetGeneralAssault(WhichSide side) {
    // Sends the general alone: unlike SetArmyAssault it gives the soldiers no order, makes no
    // announcement and leaves the state as it is.
    if (GeneralController* g = GetGeneral(side)) g->SetRun();
}

void WarSceneController::SetArmyEscape(WhichSide side) {
    // These are orders only; neither the state nor the loser changes here, and a flight counts as
    // a defeat once OnWarResult reports it.
    if (GeneralController* g = GetGeneral(side)) g->SetEscape();
    ForEachLiving(Soliders(side), [](SolidersController& s) { s.SetEscape(); });
}

// ---- sword gauges ----

void WarSceneController::SetIsSwordFull(WhichSide side, bool flag) {
    (side == WhichSide::Left ? isLeftSwordFull : isRightSwordFull) = flag;
    // Raising the flag leaves the gauge alone; lowering it empties the gauge as well, so the two
    // stay in step.
    if (!flag)
        if (WSInfoPanel* panel = infoPanel.Get()) panel->ResetSwordValue(side);
}

bool WarSceneController::IsSwordFull(WhichSide side) const { return side == WhichSide::Left ? isLeftSwordFull : isRightSwordFull; }

GeneralController* WarSceneController::GetGeneral(WhichSide side) const {
    return side == WhichSide::Left ? leftGeneral.Get() : rightGeneral.Get();
}
