// StrategyController.cpp: the campaign loop, one handler per campaign state.
#include "campaign/StrategyController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "campaign/ArmyController.h"
#include "campaign/ChoiceTargetController.h"
#include "campaign/FlagsController.h"
#include "campaign/MyPathfinding.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/Misc.h"
#include "state/Monarch.h"
#include "state/WarRules.h"
#include "state/ZhongWen.h"
#include "ui/DialogueController.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/MiscUi.h"
#include "ui/SoundController.h"

using engine::GameObject;
using engine::Input;
using engine::Vec3;
using Anim = MenuDisplayAnim::AnimType;
using War = SelectGeneralToWarStatics;

namespace {

constexpr const char* kGamePassKey = "GamePass";
constexpr const char* kInternalAffairsScene = "InternalAffairs";
constexpr const char* kWarScene = "SelectGeneralToWar";
constexpr const char* kGameOverScene = "GameOver";
// The ceiling PayYearEnd puts on a city's money.
constexpr int kMaxMoney = 999999;

// Only x and y are limited; z passes through, and the callers put back the z they want to keep.
Vec3 ClampToMap(Vec3 p) {
    p.x = std::clamp(p.x, -StrategyController::kCameraLimitX, StrategyController::kCameraLimitX);
    p.y = std::clamp(p.y, -StrategyController::kCameraLimitY, StrategyController::kCameraLimitY);
    return p;
}

std::string CommanderName(const std::shared_ptr<ArmyInfo>& army) {
    return army ? ZhongWen::Instance().GetGeneralName(army->commander) : std::string();
}

// True for a king who is neither the player's nor one of the two special values: -1 for no king,
// and kingNum, which PayYearEnd and AddReservist skip as well. Without a player kingIndex adds no
// further exclusion.
bool IsComputerKing(int king) {
    return king != -1 && king != Controller::kingIndex && king != Informations::Instance().kingNum;
}

}  // namespace

Vec3 StrategyController::Scale() {
    // A 1280 by 960 window gives 0.5 and 0.5, so a drag of 10 pixels is 5 units. The floor of 1
    // keeps a window of zero size from dividing by zero.
    return {640.0f / float(std::max(1, engine::Screen::Width())), 480.0f / float(std::max(1, engine::Screen::Height())), 0};
}

GameObject* StrategyController::CameraObject() const {
    engine::Camera* cam = engine::Camera::Main();
    return cam ? cam->gameObject() : nullptr;
}

void StrategyController::MoveCamera(Vec3 to) const {
    GameObject* cam = CameraObject();
    if (!cam) return;
    const Vec3 p = ClampToMap(to);
    cam->SetPosition({p.x, p.y, cam->Position().z});
}

// Gives -1 without a player or without a record for his king; FirstEnter tests for it before it
// looks up the general.
int StrategyController::MonarchIdx() const {
    const KingInfo* king = Controller::kingIndex >= 0 ? Informations::Instance().GetKingInfo(Controller::kingIndex) : nullptr;
    return king ? king->generalIdx : -1;
}

// ---- scene start and the frame ----

void StrategyController::Start() {
    // The state is static and outlives the scene: the handlers that load another scene leave it at
    // ChangeScene, in which Update does nothing, so it has to be reset here. The order below
    // matters too. The road is found first because the next steps ask it for city positions,
    // CheckCorrection runs before InitArmys so that the armies it splits off get objects, and
    // CheckGameState comes after both so that its pause reaches those objects.
    state = State::Normal;
    if (GameObject* road = GameObject::FindWithTag(MyPathfinding::kTag)) pathfinding = road->GetComponent<MyPathfinding>();
    // Puts the view back where OnTimeOverMode or OnWarHappenMode stored it before leaving the
    // scene.
    MoveCamera(strategyCamPos);
    CheckCorrection();
    InitArmys();
    CheckGameState();
    SoundController::Instance().PlayBackgroundMusic(kMusic);
}

void StrategyController::InitArmys() {
    root = GameObject::Find(kArmiesRoot);
    // A copy: creating an object must not disturb the walk.
    const auto armys = Informations::Instance().armys;
    for (const auto& army : armys) SetArmy(army);
}

void StrategyController::Update() {
    if (isFirstEnter) {
        // Cleared before the call, and static, so the opening is offered once and not again at
        // each return to the map. Waiting for Update lets FirstEnter see a defeat or victory that
        // Start has found.
        isFirstEnter = false;
        FirstEnter();
    }
    switch (state) {
        case State::Normal:      OnNormalMode();       break;
        case State::TimePass:    OnTimeOverMode();     break;
        case State::OnWar:       OnWarHappenMode();    break;
        case State::GameOver:    GameOverHandler();    break;
        case State::GameVictory: GameVictoryHandler(); break;
        case State::Pause:
        case State::ChangeScene: break;   // a panel is open, or a scene switch is under way
    }
}

// A new game opens paused on the monarch's city. Without a player, or with defeat or victory
// already found, there is nothing to offer; with the monarch in no city, the map just runs.
void StrategyController::FirstEnter() {
    if (state != State::Normal || MonarchIdx() < 0) return;
    const GeneralInfo* monarch = Informations::Instance().GetGeneralInfo(MonarchIdx());
    ChoiceTargetController* targets = choiceTarget.Get();
    if (!monarch || !targets) return;
    // The pause comes before the target list is filled; if the monarch's city adds no target,
    // ReturnMainMode undoes it.
    SetGamePause();
    targets->AddCityTarget(monarch->city);
    if (targets->GetCount() == 0) {
        ReturnMainMode();
        return;
    }
    targets->Show();
}

// One press is followed over several frames: the button going down records the place, holding it
// may turn the press into a drag, and a release without a drag is a tap. OnTap leaves Normal, so
// this handler stops running until ReturnMainMode.
void StrategyController::OnNormalMode() {
    const engine::Vec2 pointer = Input::MousePosition();
    const Vec3 at{pointer.x, pointer.y, 0};
    if (Input::GetMouseButtonDown(0)) {
        isMouseMove = false;
        mouseDownPos = at;
        return;
    }
    if (Input::GetMouseButtonUp(0) && !isMouseMove) {
        OnTap();
        return;
    }
    if (!Input::GetMouseButton(0)) return;
    // The offset is press minus pointer in design units, so dragging right moves the camera left
    // and the map follows. In a window 1280 pixels wide a move of 10 pixels is 5 units and still a
    // tap, while 12 pixels make 6 and start a drag.
    const Vec3 offset = (mouseDownPos - at).Scaled(Scale());
    if (isMouseMove) {
        mouseDownPos = at;
        // Only the last step is added, since mouseDownPos was just moved up to the pointer.
        // MoveCamera clamps the result, so pulling past the edge leaves the camera at the limit.
        if (GameObject* cam = CameraObject()) MoveCamera(cam->Position() + offset);
    } else if (std::fabs(offset.x) > kTapSlop || std::fabs(offset.y) > kTapSlop) {
        // The drag starts from here: the first units are not applied, so the map does not jump.
        isMouseMove = true;
        mouseDownPos = at;
    }
}

void StrategyController::OnTap() {
    // Pausing first means that whatever opens below, the target list or the menu, opens on a
    // stopped map.
    SetGamePause();
    ChoiceTargetController* targets = choiceTarget.Get();
    if (targets) {
        if (FlagsController* flags = flagsCtrl.Get()) {
            const int city = flags->GetTouchCityIdx();
            if (city >= 0) {
                targets->AddCityTarget(city);
                SoundController::Instance().PlaySound(kClickSound);
            }
        }
        // The walk does not stop at the first hit: a city and several armies under one tap all go
        // into the list, and the player chooses among them. Armies without an object are skipped,
        // as they have no flag to touch.
        const auto armys = Informations::Instance().armys;
        for (const auto& army : armys) {
            ArmyController* ctrl = army->armyCtrl.Get();
            if (ctrl && ctrl->GetTouchedFlag()) {
                targets->AddArmyTarget(army);
                SoundController::Instance().PlaySound(kClickSound);
            }
        }
    }
    // A tap on open ground, or a scene without a target list, leads to the campaign menu instead.
    if (targets && targets->GetCount() > 0)
        targets->Show();
    else
        ShowMainMenu();
    Input::ResetInputAxes();
}

// ---- pause protocol ----

void StrategyController::SetGamePause() {
    // Sets Pause unconditionally, so a caller that wants another state, as CheckGameState does,
    // must set it after this call.
    state = State::Pause;
    if (MenuDisplayAnim* date = hTimeCtrl.Get()) date->SetAnim(Anim::OutToLeft);
    if (FlagsController* flags = flagsCtrl.Get()) flags->SetFlagsAnimPause();
    SetArmyPause();
}

// The counterpart of SetGamePause, undoing its steps one by one. It makes the state Normal
// whatever it was, which lets OnNormalMode, OnTimeOver and the war announcements act again.
void StrategyController::ReturnMainMode() {
    state = State::Normal;
    if (MenuDisplayAnim* date = hTimeCtrl.Get()) date->SetAnim(Anim::InsertFromLeft);
    if (FlagsController* flags = flagsCtrl.Get()) flags->SetFlagsAnimResume();
    SetArmyResume();
    Misc::ClearBack();
}

void StrategyController::SetArmyPause() {
    const auto armys = Informations::Instance().armys;
    for (const auto& army : armys)
        if (ArmyController* ctrl = army->armyCtrl.Get()) ctrl->Pause();
}

void StrategyController::SetArmyResume() {
    const auto armys = Informations::Instance().armys;
    for (const auto& army : armys)
        if (ArmyController* ctrl = army->armyCtrl.Get()) ctrl->Resume();
}

void StrategyController::ShowMainMenu() {
    GameObject* menu = mainMenuCtrl.Get();
    engine::Camera* cam = engine::Camera::Main();
    if (!menu || !cam) return;
    const Vec3 p = cam->ScreenToWorldPoint(Input::MousePosition());
    const Vec3 c = cam->gameObject()->Position();
    // The limits move with the camera: with the camera at x 100 the menu opens between -129 and
    // 329, however close to the edge of the screen the tap was. The menu keeps its own z.
    const float x = std::clamp(p.x, c.x - kMenuReachX, c.x + kMenuReachX);
    const float y = std::clamp(p.y, c.y - kMenuReachY, c.y + kMenuReachY);
    menu->SetActive(true);
    menu->SetPosition({x, y, menu->Position().z});
}

// ---- the year end ----

void StrategyController::OnTimeOver() {
    // A year end that comes while a panel is open or a war is being announced is ignored. Moving
    // to TimePass also keeps the handling of taps and drags from running behind the dialogue.
    if (state != State::Normal) return;
    state = State::TimePass;
    if (FlagsController* flags = flagsCtrl.Get()) flags->SetFlagsAnimPause();
    SetArmyPause();
    if (DialogueController* box = dialog.Get())
        box->SetDialogue(MonarchIdx(), ZhongWen::Instance().niezhengzhongle, int(Anim::InsertFromBottom));
}

// A press counts only once the text has been shown in full, so a click made while it is still
// appearing does not skip the message. Without a dialogue box the next press is enough, so the
// states that wait here cannot hang.
bool StrategyController::PressAfterDialogue() const {
    const DialogueController* box = dialog.Get();
    if (box && box->IsShowingText()) return false;
    return Input::GetMouseButtonDown(0);
}

void StrategyController::OnTimeOverMode() {
    if (!PressAfterDialogue()) return;
    // Paid once per year end: the state becomes ChangeScene in the same call, so this handler does
    // not run again. The camera's place is stored before the load because Start reads it when the
    // map returns.
    PayYearEnd();
    if (GameObject* cam = CameraObject()) strategyCamPos = cam->Position();
    Misc::LoadLevel(kInternalAffairsScene);
    state = State::ChangeScene;
}

int StrategyController::YearIncome(int population) {
    // In single precision on purpose: 67070 earns 2753 here, 2752 in double.
    const float earned = float(population) / 133.34f + 2250.0f;
    return int(earned);
}

void StrategyController::PayYearEnd() {
    Informations& info = Informations::Instance();
    for (int c = 0; c < Informations::cityNum; ++c) {
        CityInfo* city = info.GetCityInfo(c);
        if (!city || city->king == -1 || city->king == info.kingNum) continue;
        // Added in 64 bits and capped before it is narrowed, so the sum cannot overflow. A city
        // with 998000 and an income of 2250 reaches 1000250 and is set to 999999.
        const std::int64_t money = std::int64_t(city->money) + YearIncome(city->population);
        city->money = int(std::min<std::int64_t>(money, kMaxMoney));
    }
    for (int g = 0; g < Informations::generalNum; ++g) {
        GeneralInfo* general = info.GetGeneralInfo(g);
        if (!general) continue;
        // Done before the king is tested, so the player's generals and those without a king become
        // active too; only the generals of computer kings go on to gain experience.
        general->active = 1;
        if (!IsComputerKing(general->king)) continue;
        // Never below 0: past level 49 the band is negative.
        const std::int64_t experience = std::int64_t(general->experience) + BandGain(general->level, 2);
        general->experience = int(std::min<std::int64_t>(experience, INT_MAX));
        // Comes after the new experience is stored, so the level is judged on the year's gain.
        Misc::CheckIsLevelUp(general);
    }
}

// ---- wars ----

Vec3 StrategyController::ArmyPosition(const std::shared_ptr<ArmyInfo>& army) const {
    // The best known place wins: the live object, then the position in the record, then the city
    // the army came from. A position of exactly zero counts as not set, as in SetArmy. Without an
    // army the camera's stored place is returned, so the view stays there.
    if (!army) return strategyCamPos;
    if (const ArmyController* ctrl = army->armyCtrl.Get()) return ctrl->gameObject()->Position();
    if (army->pos != Vec3{}) return army->pos;
    const MyPathfinding* road = pathfinding.Get();
    return road ? road->GetCityPos(army->cityFrom) : Vec3{};
}

void StrategyController::AnnounceWar(Vec3 target, const std::string& text) {
    // Leaving Normal at once is what makes one war at a time: a second announcement, even in the
    // same frame, is turned away by the test at the top of each SetWarDialogue.
    state = State::OnWar;
    const Vec3 p = ClampToMap(target);
    // Until the press, strategyCamPos serves as the target of the glide in OnWarHappenMode. It is
    // clamped because the camera itself may not go past the map's limits.
    strategyCamPos = {p.x, p.y, strategyCamPos.z};
    if (MenuDisplayAnim* date = hTimeCtrl.Get()) date->SetAnim(Anim::OutToLeft);
    if (FlagsController* flags = flagsCtrl.Get()) flags->SetFlagsAnimPause();
    SetArmyPause();
    if (DialogueController* box = dialog.Get()) box->SetDialogue(MonarchIdx(), text, int(Anim::InsertFromBottom));
    War::isWarBegin = true;
}

void StrategyController::SetWarDialogue(const std::shared_ptr<ArmyInfo>& mine, const std::shared_ptr<ArmyInfo>& enemy) {
    if (state != State::Normal) return;
    const ZhongWen& zw = ZhongWen::Instance();
    AnnounceWar(ArmyPosition(mine),
                zw.wojun + CommanderName(mine) + zw.budui + zw.zaoyu + CommanderName(enemy) + zw.jun + zw.fashengzhandou);
    // These statics carry the battle over to the war scene, and the mode tells which of them the
    // call has filled. A field battle has two armies and no city.
    War::mode = War::FieldBattle;
    War::mine = mine;
    War::enemy = enemy;
}

void StrategyController::SetWarDialogue(int cityAttacked, const std::shared_ptr<ArmyInfo>& enemy) {
    if (state != State::Normal) return;
    const ZhongWen& zw = ZhongWen::Instance();
    // The view goes to the attacking army, not to the city's own position.
    AnnounceWar(ArmyPosition(enemy),
                zw.GetCityName(cityAttacked) + zw.chengTarget + zw.zaodao + CommanderName(enemy) + zw.jun + zw.degongji);
    War::mode = War::CityDefence;
    War::cityAttacked = cityAttacked;
    War::enemy = enemy;
}

void StrategyController::SetWarDialogue(const std::shared_ptr<ArmyInfo>& army, int cityAttacked) {
    if (state != State::Normal) return;
    const ZhongWen& zw = ZhongWen::Instance();
    // Here the player attacks, so the view follows his army, and that army is stored as mine along
    // with the city's index.
    AnnounceWar(ArmyPosition(army),
                zw.wojun + CommanderName(army) + zw.budui + zw.gongji + zw.GetCityName(cityAttacked) + zw.chengTarget + zw.tanhao);
    War::mode = War::CityAssault;
    War::cityAttacked = cityAttacked;
    War::mine = army;
}

void StrategyController::OnWarHappenMode() {
    GameObject* cam = CameraObject();
    if (cam) {
        // A straight glide on game time that stops on the target.
        const Vec3 from = cam->Position();
        const engine::Vec2 left = strategyCamPos.XY() - from.XY();
        const float distance = left.Length();
        const float step = kWarGlideSpeed * engine::Time::DeltaTime();
        // At 0.02 s a frame the step is 10 units. With 4 left the target is taken as it is, which
        // prevents overshooting; a distance of 0 takes the same branch, so the division by
        // distance is not reached.
        const engine::Vec2 to = distance <= step ? strategyCamPos.XY() : from.XY() + left * (step / distance);
        cam->SetPosition({to.x, to.y, from.z});
    }
    if (!PressAfterDialogue()) return;
    // The player may press before the glide has ended, so the place actually reached replaces the
    // target as the one to return to.
    if (cam) strategyCamPos = cam->Position();
    Misc::LoadLevel(kWarScene);
    state = State::ChangeScene;
}

// ---- defeat and victory ----

void StrategyController::CheckGameState() {
    // Without a player there is neither defeat nor victory, and the map runs on.
    if (Controller::kingIndex < 0) return;
    Informations& info = Informations::Instance();
    const KingInfo* king = info.GetKingInfo(Controller::kingIndex);
    if (!king) return;
    const ZhongWen& zw = ZhongWen::Instance();
    if (king->active == 0) {
        SetGamePause();
        // Set after SetGamePause, which would otherwise leave the state at Pause, where Update
        // does nothing and the defeat handler would not run.
        state = State::GameOver;
        if (DialogueController* box = dialog.Get())
            box->SetDialogue(MonarchIdx(), zw.henyihantongyi, int(Anim::InsertFromBottom));
        return;
    }
    for (int c = 0; c < Informations::cityNum; ++c) {
        const CityInfo* city = info.GetCityInfo(c);
        // A single city that is missing or belongs to someone else, or to no one, ends the check,
        // so the lines below run only when the whole map is the player's.
        if (!city || city->king != Controller::kingIndex) return;
    }
    // Written and saved before the dialogue opens, so the victory is kept even if the game is
    // closed during the message.
    engine::Settings::SetInt(kGamePassKey, 1);
    engine::Settings::Save();
    SetGamePause();
    state = State::GameVictory;
    if (DialogueController* box = dialog.Get()) box->SetDialogue(MonarchIdx(), zw.jieshuyu, int(Anim::InsertFromBottom));
}

void StrategyController::GameOverHandler() {
    if (!PressAfterDialogue()) return;
    Misc::LoadLevel(kGameOverScene);
    state = State::ChangeScene;
}

void StrategyController::GameVictoryHandler() {
    if (!PressAfterDialogue()) return;
    if (DialogueController* box = dialog.Get()) box->SetDialogueOut(int(Anim::OutToBottom));
    if (GameObject* cam = CameraObject()) {
        // Created as a child of the camera and placed at its local origin, so the text sits in the
        // middle of the view wherever the map was panned to.
        if (GameObject* text = engine::Templates::Instantiate(victoryDialog, {}, cam)) text->localPosition = {};
    }
    // No scene is loaded here. The state only keeps Update idle, so the victory text is not
    // created a second time by the next press.
    state = State::ChangeScene;
}

// ---- the calendar's work ----

void StrategyController::AddReservist() {
    Informations& info = Informations::Instance();
    for (int c = 0; c < Informations::cityNum; ++c) {
        CityInfo* city = info.GetCityInfo(c);
        if (!city || city->king == -1 || city->king == info.kingNum) continue;
        // The test is strictly above 100, so a city that pays keeps at least 1: 101 becomes 1, and
        // a city with exactly 100 buys nothing. Each call adds at most one reservist to a city.
        if (city->money > 100 && city->reservist < city->reservistMax) {
            city->money -= 100;
            city->reservist += 1;
        }
    }
}

void StrategyController::MonthAct() {
    // Generals recover before the cities act, so the health gained this month already counts in
    // IsReady and in the choice of who marches. Armies come last, so the walk also reaches those
    // the cities have just sent out.
    for (int g = 0; g < Informations::generalNum; ++g) GeneralResume(g);
    for (int c = 0; c < Informations::cityNum; ++c) CityAct(c);
    // The list may shrink or grow under the walk: its size is read anew before each step.
    for (int i = 0; i < int(Informations::Instance().armys.size()); ++i) ArmyAct(i);
}

void StrategyController::GeneralResume(int generalIdx) {
    GeneralInfo* g = Informations::Instance().GetGeneralInfo(generalIdx);
    if (!g) return;
    // Strength 85 restores 4 points, and a strength under 20 restores none because the division
    // drops the fraction. The clamp stops the last step at the maximum, so 98 of 100 plus 4 gives
    // 100.
    if (g->healthCur < g->healthMax) g->healthCur = std::clamp(g->healthCur + g->strength / 20, 0, g->healthMax);
    if (g->manaCur < g->manaMax) g->manaCur = std::clamp(g->manaCur + g->intellect / 20, 0, g->manaMax);
}

// ---- the armies' objects and the computer kings' moves ----

namespace {

// A general who can march: fit, and with more than half his troops.
bool IsReady(int generalIdx) {
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(generalIdx);
    // Soldiers and knights are counted together against half of their joint maximum. With maxima
    // of 100 and 50 half is 75, so 76 men are ready and 75 are not.
    return g && g->healthCur > 50 && g->soldierCur + g->knightCur > (g->soldierMax + g->knightMax) / 2;
}

int Strength(int generalIdx) {
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(generalIdx);
    return g ? g->strength : 0;
}

// The first of the list, replaced by the monarch when he is reached or by anyone strictly
// stronger before him; -1 for an empty list.
int FirstMonarchOrStronger(const std::vector<int>& generals, int kingIdx) {
    if (generals.empty()) return -1;
    int chosen = generals.front();
    for (int g : generals) {
        if (IsMonarchOf(g, kingIdx)) return g;
        // The comparison is strict, so of two equally strong generals the one earlier in the list
        // is kept. The loop goes on after a stronger one is found, since the monarch may still
        // follow.
        if (Strength(g) > Strength(chosen)) chosen = g;
    }
    return chosen;
}

}  // namespace

void StrategyController::SetArmy(const std::shared_ptr<ArmyInfo>& armyInfo) {
    if (!armyInfo) return;
    // A position of zero means the record has not been placed yet, so it starts at its home city.
    // A saved position is kept, which puts an army back on the map where it stood.
    if (armyInfo->pos == Vec3{}) {
        const MyPathfinding* road = pathfinding.Get();
        armyInfo->pos = road ? road->GetCityPos(armyInfo->cityFrom) : Vec3{};
    }
    ArmyController::MakeArmyObject(armyPrefab, armyInfo, this, pathfinding.Get(), flagsCtrl.Get());
}

int StrategyController::FindCommander(const std::vector<int>& generals, int kingIdx) {
    // Starting from a strength of 0 means that a list of generals without any strength gives -1,
    // where FirstMonarchOrStronger would give its first entry.
    int best = -1, bestStrength = 0;
    for (int g : generals) {
        if (IsMonarchOf(g, kingIdx)) return g;
        if (Strength(g) > bestStrength) {
            best = g;
            bestStrength = Strength(g);
        }
    }
    return best;
}

void StrategyController::CheckCorrection() {
    Informations& info = Informations::Instance();
    const MyPathfinding* road = pathfinding.Get();
    for (int c = 0; c < Informations::cityNum; ++c) {
        CityInfo* city = info.GetCityInfo(c);
        if (!city) continue;
        // Takes the surplus off in armies of up to five. A city of 17 first loses the generals at
        // 16 down to 12, then those at 11 and 10, which makes armies of 5 and 2 and leaves 10
        // behind.
        while (int(city->generals.size()) > kCityGenerals) {
            auto army = std::make_shared<ArmyInfo>();
            army->king = city->king;
            army->state = ArmyController::Garrison;
            army->pos = road ? road->GetCityPos(c) : Vec3{};
            // A camp from the split has no origin and no destination. Its commander is a
            // placeholder until the loop below has filled the list he is chosen from.
            army->cityFrom = army->cityTo = army->commander = -1;
            army->money = 0;
            info.armys.push_back(army);
            const int n = int(city->generals.size());
            const int low = std::max(n - kArmyGenerals, kCityGenerals);
            // Walks from the end, so erasing an entry does not shift the ones still to be visited.
            for (int i = n - 1; i >= low; --i) {
                const int g = city->generals[size_t(i)];
                army->generals.push_back(g);
                city->generals.erase(city->generals.begin() + i);
                if (GeneralInfo* general = info.GetGeneralInfo(g)) general->city = -1;
                // The general is already off the list here, so the new prefect comes from those
                // who remain. If he is then taken as well, the next pass chooses again.
                if (city->prefect == g) city->prefect = FindCommander(city->generals, city->king);
            }
            army->commander = FindCommander(army->generals, army->king);
        }
    }
}

void StrategyController::CityAct(int cityIdx) {
    Informations& info = Informations::Instance();
    CityInfo* city = info.GetCityInfo(cityIdx);
    // The player's cities and those without a king are left alone; only a computer king's city
    // refills its troops and sends armies on its own.
    if (!city || !IsComputerKing(city->king)) return;
    for (int g : city->generals) {
        if (city->reservist <= 0) break;
        GeneralInfo* general = info.GetGeneralInfo(g);
        if (!general) continue;
        if (general->knightCur < general->knightMax) {
            // Knights are filled before soldiers, and generals in list order until the reservists
            // run out. With 30 reservists, a general short of 20 knights and 40 soldiers gets 20
            // knights and 10 soldiers, and those after him get nothing.
            const int a = std::min(general->knightMax - general->knightCur, city->reservist);
            general->knightCur += a;
            city->reservist -= a;
            if (city->reservist == 0) break;
        }
        if (general->soldierCur < general->soldierMax) {
            const int a = std::min(general->soldierMax - general->soldierCur, city->reservist);
            general->soldierCur += a;
            city->reservist -= a;
        }
    }
    // Counted after the refill, so a general brought above half by the new troops counts as ready.
    // The full number in own also includes the unfit.
    const int ready = int(std::count_if(city->generals.begin(), city->generals.end(), IsReady));
    const int own = int(city->generals.size());
    // The neighbours are tried in the order given, and the first one that leads to an order ends
    // the city's turn, so a city gives at most one order a month.
    for (int n : MyPathfinding::GetCityNearbyIdx(cityIdx)) {
        const CityInfo* neighbour = info.GetCityInfo(n);
        if (!neighbour) continue;
        const int e = int(neighbour->generals.size());
        if (neighbour->king == city->king) {
            if (ready <= 7 && e > 2 && engine::Random::Range(0, 100) > 88) {
                const int num = engine::Random::Range(1, e);
                // The direction is reversed here: the friendly neighbour sends the troops, and
                // this city, with seven or fewer ready generals, receives them.
                SetArmyMove(n, cityIdx, num, kArmyGenerals);
                return;
            }
        } else if (neighbour->king == -1) {
            if (ready > 3 && engine::Random::Range(0, 100) > 80) {
                const int num = engine::Random::Range(1, own);
                SetArmyMove(cityIdx, n, num, kArmyGenerals);
                return;
            }
        } else if (ready > 2 && engine::Random::Range(0, 100) > 88) {
            // The boldness depends on the lead over the defenders. With 5 ready against 3, the
            // number sent is drawn from 4 upward; against 4, a second roll is needed and 4 go;
            // against 5, a rarer second roll sends 4. Against a larger garrison nothing is sent.
            if (ready - e > 1) {
                const int num = engine::Random::Range(e + 1, own);
                SetArmyMove(cityIdx, n, num, kArmyGenerals);
                return;
            }
            if (ready - e > 0 && engine::Random::Range(0, 100) > 50) {
                SetArmyMove(cityIdx, n, e, kArmyGenerals);
                return;
            }
            if (ready == e && engine::Random::Range(0, 100) > 88) {
                SetArmyMove(cityIdx, n, e - 1, kArmyGenerals);
                return;
            }
        }
    }
}

void StrategyController::SetArmyMove(int sourceCity, int targetCity, int num, int maxNum) {
    // With a limit of 0 or less the loop below would not count down and would never end.
    if (maxNum <= 0) return;
    // Twelve generals are sent as 5, 5 and 2. Each call picks from those still in the city, so a
    // later army may be smaller than asked or not be made at all.
    for (; num > 0; num -= maxNum) SetArmyMove(sourceCity, targetCity, std::min(num, maxNum));
}

void StrategyController::SetArmyMove(int sourceCity, int targetCity, int num) {
    Informations& info = Informations::Instance();
    CityInfo* city = info.GetCityInfo(sourceCity);
    if (!city) return;
    auto army = std::make_shared<ArmyInfo>();
    army->king = city->king;
    army->cityFrom = sourceCity;
    army->cityTo = targetCity;
    // The city keeps its money: the army's is a draw, made even when there is none.
    army->money = engine::Random::Range(0, std::max(0, city->money));
    if (const MyPathfinding* road = pathfinding.Get()) army->pos = road->GetCityPos(sourceCity);

    bool prefectLeft = false;
    // Goes backward so that erasing does not disturb the indices still ahead, which also means the
    // last in the list are taken first. Generals with health of 50 or less stay behind.
    for (int i = int(city->generals.size()) - 1; i >= 0 && int(army->generals.size()) < num; --i) {
        const int g = city->generals[size_t(i)];
        GeneralInfo* general = info.GetGeneralInfo(g);
        if (!general || general->healthCur <= 50) continue;
        if (g == city->prefect) {
            // The prefect goes along only on a roll above 50; otherwise he is passed over and the
            // search goes on. If he leaves, he commands the army.
            if (engine::Random::Range(0, 100) <= 50) continue;
            prefectLeft = true;
            army->commander = g;
        }
        general->city = -1;
        army->generals.push_back(g);
        city->generals.erase(city->generals.begin() + i);
    }
    // Nobody qualified, so the new record is dropped before the prisoners are touched, an object
    // is made or the list grows. The city is unchanged at this point.
    if (army->generals.empty()) return;
    if (!city->prisons.empty() && engine::Random::Range(0, 100) > 60) {
        for (int p : city->prisons)
            if (GeneralInfo* prisoner = info.GetGeneralInfo(p)) prisoner->city = -1;
        // The army takes all the prisoners or none. A vector that has been moved from has no
        // guaranteed content, so the clear makes sure the city's list is empty.
        army->prisons = std::move(city->prisons);
        city->prisons.clear();
    }
    // Only one of the two posts is open. If the prefect marched, he already commands and the city
    // needs a successor, -1 if nobody is left; if he stayed, the army needs a commander from its
    // own generals.
    if (prefectLeft)
        city->prefect = FirstMonarchOrStronger(city->generals, city->king);
    else
        army->commander = FirstMonarchOrStronger(army->generals, army->king);
    SetArmy(army);
    info.armys.push_back(army);
}

void StrategyController::ArmyAct(int armyIdx) {
    Informations& info = Informations::Instance();
    if (armyIdx < 0 || armyIdx >= int(info.armys.size())) return;
    // This copy of the pointer keeps the record alive to the end of the call, even if going into
    // the city takes the army off the list.
    const std::shared_ptr<ArmyInfo> army = info.armys[size_t(armyIdx)];
    ArmyController* ctrl = army ? army->armyCtrl.Get() : nullptr;
    // Only a computer king's army in camp is moved here; one with no object, or in another state,
    // is left as it is.
    if (!ctrl || army->king == Controller::kingIndex || ctrl->GetState() != ArmyController::Garrison) return;
    const MyPathfinding* road = pathfinding.Get();
    const int c = road ? road->GetCityIndex(ctrl->gameObject()->Position(), kGarrisonReach) : -1;
    const CityInfo* city = info.GetCityInfo(c);
    // Only into a city of its own king: another's would hold foreign generals.
    if (city && city->king == army->king) ctrl->IntoTheCity(c);
}
