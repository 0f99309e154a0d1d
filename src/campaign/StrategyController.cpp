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
#include "engine/Settings.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/Misc.h"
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
constexpr int kMaxMoney = 999999;

Vec3 ClampToMap(Vec3 p) {
    p.x = std::clamp(p.x, -StrategyController::kCameraLimitX, StrategyController::kCameraLimitX);
    p.y = std::clamp(p.y, -StrategyController::kCameraLimitY, StrategyController::kCameraLimitY);
    return p;
}

std::string CommanderName(const std::shared_ptr<ArmyInfo>& army) {
    return army ? ZhongWen::Instance().GetGeneralName(army->commander) : std::string();
}

bool IsComputerKing(int king) {
    return king != -1 && king != Controller::kingIndex && king != Informations::Instance().kingNum;
}

}  // namespace

Vec3 StrategyController::Scale() {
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

int StrategyController::MonarchIdx() const {
    const KingInfo* king = Controller::kingIndex >= 0 ? Informations::Instance().GetKingInfo(Controller::kingIndex) : nullptr;
    return king ? king->generalIdx : -1;
}

// ---- scene start and the frame ----

void StrategyController::Start() {
    state = State::Normal;
    if (GameObject* road = GameObject::FindWithTag(MyPathfinding::kTag)) pathfinding = road->GetComponent<MyPathfinding>();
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
    SetGamePause();
    targets->AddCityTarget(monarch->city);
    if (targets->GetCount() == 0) {
        ReturnMainMode();
        return;
    }
    targets->Show();
}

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
    const Vec3 offset = (mouseDownPos - at).Scaled(Scale());
    if (isMouseMove) {
        mouseDownPos = at;
        if (GameObject* cam = CameraObject()) MoveCamera(cam->Position() + offset);
    } else if (std::fabs(offset.x) > kTapSlop || std::fabs(offset.y) > kTapSlop) {
        // The drag starts from here: the first units are not applied, so the map does not jump.
        isMouseMove = true;
        mouseDownPos = at;
    }
}

void StrategyController::OnTap() {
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
        const auto armys = Informations::Instance().armys;
        for (const auto& army : armys) {
            ArmyController* ctrl = army->armyCtrl.Get();
            if (ctrl && ctrl->GetTouchedFlag()) {
                targets->AddArmyTarget(army);
                SoundController::Instance().PlaySound(kClickSound);
            }
        }
    }
    if (targets && targets->GetCount() > 0)
        targets->Show();
    else
        ShowMainMenu();
    Input::ResetInputAxes();
}

// ---- pause protocol ----

void StrategyController::SetGamePause() {
    state = State::Pause;
    if (MenuDisplayAnim* date = hTimeCtrl.Get()) date->SetAnim(Anim::OutToLeft);
    if (FlagsController* flags = flagsCtrl.Get()) flags->SetFlagsAnimPause();
    SetArmyPause();
}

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
    const float x = std::clamp(p.x, c.x - kMenuReachX, c.x + kMenuReachX);
    const float y = std::clamp(p.y, c.y - kMenuReachY, c.y + kMenuReachY);
    menu->SetActive(true);
    menu->SetPosition({x, y, menu->Position().z});
}

// ---- the year end ----

void StrategyController::OnTimeOver() {
    if (state != State::Normal) return;
    state = State::TimePass;
    if (FlagsController* flags = flagsCtrl.Get()) flags->SetFlagsAnimPause();
    SetArmyPause();
    if (DialogueController* box = dialog.Get())
        box->SetDialogue(MonarchIdx(), ZhongWen::Instance().niezhengzhongle, int(Anim::InsertFromBottom));
}

bool StrategyController::PressAfterDialogue() const {
    const DialogueController* box = dialog.Get();
    if (box && box->IsShowingText()) return false;
    return Input::GetMouseButtonDown(0);
}

void StrategyController::OnTimeOverMode() {
    if (!PressAfterDialogue()) return;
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
        const std::int64_t money = std::int64_t(city->money) + YearIncome(city->population);
        city->money = int(std::min<std::int64_t>(money, kMaxMoney));
    }
    for (int g = 0; g < Informations::generalNum; ++g) {
        GeneralInfo* general = info.GetGeneralInfo(g);
        if (!general) continue;
        general->active = 1;
        if (!IsComputerKing(general->king)) continue;
        // Never below 0: past level 49 the band is negative.
        const std::int64_t experience = std::int64_t(general->experience) + BandGain(general->level, 2);
        general->experience = int(std::min<std::int64_t>(experience, INT_MAX));
        Misc::CheckIsLevelUp(general);
    }
}

// ---- wars ----

Vec3 StrategyController::ArmyPosition(const std::shared_ptr<ArmyInfo>& army) const {
    if (!army) return strategyCamPos;
    if (const ArmyController* ctrl = army->armyCtrl.Get()) return ctrl->gameObject()->Position();
    if (army->pos != Vec3{}) return army->pos;
    const MyPathfinding* road = pathfinding.Get();
    return road ? road->GetCityPos(army->cityFrom) : Vec3{};
}

void StrategyController::AnnounceWar(Vec3 target, const std::string& text) {
    state = State::OnWar;
    const Vec3 p = ClampToMap(target);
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
    War::mode = War::FieldBattle;
    War::mine = mine;
    War::enemy = enemy;
}

void StrategyController::SetWarDialogue(int cityAttacked, const std::shared_ptr<ArmyInfo>& enemy) {
    if (state != State::Normal) return;
    const ZhongWen& zw = ZhongWen::Instance();
    AnnounceWar(ArmyPosition(enemy),
                zw.GetCityName(cityAttacked) + zw.chengTarget + zw.zaodao + CommanderName(enemy) + zw.jun + zw.degongji);
    War::mode = War::CityDefence;
    War::cityAttacked = cityAttacked;
    War::enemy = enemy;
}

void StrategyController::SetWarDialogue(const std::shared_ptr<ArmyInfo>& army, int cityAttacked) {
    if (state != State::Normal) return;
    const ZhongWen& zw = ZhongWen::Instance();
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
        const engine::Vec2 to = distance <= step ? strategyCamPos.XY() : from.XY() + left * (step / distance);
        cam->SetPosition({to.x, to.y, from.z});
    }
    if (!PressAfterDialogue()) return;
    if (cam) strategyCamPos = cam->Position();
    Misc::LoadLevel(kWarScene);
    state = State::ChangeScene;
}

// ---- defeat and victory ----

void StrategyController::CheckGameState() {
    if (Controller::kingIndex < 0) return;
    Informations& info = Informations::Instance();
    const KingInfo* king = info.GetKingInfo(Controller::kingIndex);
    if (!king) return;
    const ZhongWen& zw = ZhongWen::Instance();
    if (king->active == 0) {
        SetGamePause();
        state = State::GameOver;
        if (DialogueController* box = dialog.Get())
            box->SetDialogue(MonarchIdx(), zw.henyihantongyi, int(Anim::InsertFromBottom));
        return;
    }
    for (int c = 0; c < Informations::cityNum; ++c) {
        const CityInfo* city = info.GetCityInfo(c);
        if (!city || city->king != Controller::kingIndex) return;
    }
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
        if (GameObject* text = engine::Templates::Instantiate(victoryDialog, {}, cam)) text->localPosition = {};
    }
    state = State::ChangeScene;
}

// ---- the calendar's work ----

void StrategyController::AddReservist() {
    Informations& info = Informations::Instance();
    for (int c = 0; c < Informations::cityNum; ++c) {
        CityInfo* city = info.GetCityInfo(c);
        if (!city || city->king == -1 || city->king == info.kingNum) continue;
        if (city->money > 100 && city->reservist < city->reservistMax) {
            city->money -= 100;
            city->reservist += 1;
        }
    }
}

void StrategyController::MonthAct() {
    for (int g = 0; g < Informations::generalNum; ++g) GeneralResume(g);
    for (int c = 0; c < Informations::cityNum; ++c) CityAct(c);
    // The list may shrink or grow under the walk: its size is read anew before each step.
    for (int i = 0; i < int(Informations::Instance().armys.size()); ++i) ArmyAct(i);
}

void StrategyController::GeneralResume(int generalIdx) {
    GeneralInfo* g = Informations::Instance().GetGeneralInfo(generalIdx);
    if (!g) return;
    if (g->healthCur < g->healthMax) g->healthCur = std::clamp(g->healthCur + g->strength / 20, 0, g->healthMax);
    if (g->manaCur < g->manaMax) g->manaCur = std::clamp(g->manaCur + g->intellect / 20, 0, g->manaMax);
}

// ---- the armies' moves: their objects and the computer's moves come with the armies ----

void StrategyController::SetArmy(const std::shared_ptr<ArmyInfo>&) {}
void StrategyController::CheckCorrection() {}
void StrategyController::CityAct(int) {}
void StrategyController::ArmyAct(int) {}
