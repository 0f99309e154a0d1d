// ChoiceTargetController.cpp: the target list's rows, its showing, the pick and the back key.
#include "campaign/ChoiceTargetController.h"

#include <string>

#include "campaign/CityCommandsController.h"
#include "campaign/RowText.h"
#include "campaign/StrategyController.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/ListController.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/MiscUi.h"

using Anim = MenuDisplayAnim::AnimType;

namespace {

// Counts in characters, not bytes: a Chinese character takes several bytes in UTF-8, and plain
// indexing would cut it apart.
std::string Char(const std::string& s, int i) { return engine::utf8::Substring(s, i, 1); }

}  // namespace

// Both forms put the last word in the same column. Taking a Chinese character as two blanks wide,
// one character gives 2 + 2 + 4 = 8 blanks before it, and two characters give 2 + 2 + 2 + 2 = 8.
std::string ChoiceTargetController::CityRowText(int city) {
    const ZhongWen& zw = ZhongWen::Instance();
    const std::string name = zw.GetCityName(city);
    if (engine::utf8::Length(name) == 1) return "  " + name + "    " + zw.chengTarget;
    return Char(name, 0) + "  " + Char(name, 1) + "  " + zw.chengTarget;
}

std::string ChoiceTargetController::ArmyRowText(int commander) {
    // A padded two-character name and a three-character one take two blanks; four characters none.
    return rowtext::NameWithGap(commander, "  ", "") + ZhongWen::Instance().budui;
}

void ChoiceTargetController::AddCityTarget(int city) {
    if (city < 0 || city >= Informations::cityNum) {
        engine::Log::Error("ChoiceTargetController::AddCityTarget: no city " + std::to_string(city) +
                           "; pass a city index 0..47 (a general in no city has no city row)");
        return;
    }
    ListController* list = targetList.Get();
    if (!list) return;
    // The payload must hold an int for a city, because ChangeToTargetCommands casts to exactly
    // that type and any_cast throws on another.
    list->AddItem(CityRowText(city))->SetItemData(TargetData{kCity, city});
}

void ChoiceTargetController::AddArmyTarget(const std::shared_ptr<ArmyInfo>& armyInfo) {
    ListController* list = targetList.Get();
    if (!list || !armyInfo) return;
    // The payload keeps its own shared_ptr, so the record stays alive as long as the row or
    // targetData holds it.
    list->AddItem(ArmyRowText(armyInfo->commander))->SetItemData(TargetData{kArmy, armyInfo});
}

int ChoiceTargetController::GetCount() const {
    const ListController* list = targetList.Get();
    return list ? list->GetCount() : 0;
}

// Looks the slide up only while the reference is unset, so one assigned from outside wins over the
// object's own.
void ChoiceTargetController::FindMenuAnim() {
    if (!menuAnim) menuAnim = gameObject()->GetComponent<MenuDisplayAnim>();
}

void ChoiceTargetController::Start() { InstallHandler(); }

// The list may be shown before this panel ever ran: Show installs the handler too.
void ChoiceTargetController::InstallHandler() {
    // The flag goes up before targetList is read, so the list must be set before the first Start
    // or Show.
    if (handlerSet) return;
    handlerSet = true;
    engine::Ref<ChoiceTargetController> self = this;
    if (ListController* list = targetList.Get())
        list->SetSelectItemHandler([self] { if (auto* t = self.Get()) t->OnTargetItemClickHandler(); });
}

// Call it after the targets are added. A single target skips the state machine: the panel is
// neither activated nor slid in, and the pick is carried out within this call.
void ChoiceTargetController::Show() {
    ListController* list = targetList.Get();
    if (!list || list->GetCount() == 0) return;
    if (list->GetCount() == 1) {
        const ListItem* row = list->GetListItem(0);
        // The payload is copied out before Clear, since the row belongs to the list and must not
        // be read afterwards.
        targetData = std::any_cast<TargetData>(row->GetItemData());
        list->Clear();
        ChangeToTargetCommands();
        return;
    }
    InstallHandler();
    state = NormalMode;
    timeTick = 0;
    // Undoes the lock that the last pick or the back key left on the rows.
    list->SetCanSelect(true);
    list->SetItemSelected(-1, false);
    FindMenuAnim();
    if (MenuDisplayAnim* anim = menuAnim.Get())
        anim->SetAnim(Anim::InsertFromRight);
    else
        gameObject()->SetActive(true);
}

// Only stores the target and starts the slide; the command panel opens from Update once the wait
// is over. The state test also drops a click that comes while the list is already leaving.
void ChoiceTargetController::OnTargetItemClickHandler() {
    ListController* list = targetList.Get();
    const ListItem* row = list ? list->GetSelectItem() : nullptr;
    if (state != NormalMode || !row) return;
    // The first pick wins: the rows take nothing more until the list is shown again.
    list->SetCanSelect(false);
    targetData = std::any_cast<TargetData>(row->GetItemData());
    state = ChangingToTargetCommandMode;
    timeTick = 0;
    FindMenuAnim();
    if (MenuDisplayAnim* anim = menuAnim.Get()) anim->SetAnim(Anim::OutToRight);
}

// Reached from Show for a single target and from Update after a pick. A branch returns only when
// its panel is set; otherwise control falls through to the end, so the map is not left paused with
// no panel open.
void ChoiceTargetController::ChangeToTargetCommands() {
    if (targetData.type == kCity) {
        if (CityCommandsController* city = cityCmdCtrl.Get()) {
            city->SetCity(std::any_cast<int>(targetData.data));
            return;
        }
    }
    if (targetData.type == kArmy) {
        if (engine::GameObject* army = armyCmdCtrl.Get()) {
            // The any is passed on as it is, so the receiver has to cast it to
            // std::shared_ptr<ArmyInfo>.
            army->SendMessage("SetArmyInfo", targetData.data);
            return;
        }
    }
    // No panel for this target: the map resumes.
    gameObject()->SetActive(false);
    if (StrategyController* strategy = strCtrl.Get()) strategy->ReturnMainMode();
}

// The remainder over 0.2 s is dropped, not carried into the next wait.
bool ChoiceTargetController::Wait() {
    timeTick += engine::Time::DeltaTime();
    if (timeTick < kWaitSeconds) return false;
    timeTick = 0;
    return true;
}

void ChoiceTargetController::Update() {
    switch (state) {
        case NormalMode:                  OnNormalMode();                  break;
        case ChangingToTargetCommandMode: OnChangingToTargetCommandMode(); break;
        case ReturnMainMode:              OnReturnMainMode();              break;
        default:                          break;   // handed over: the slide ends and hides the list
    }
}

void ChoiceTargetController::OnNormalMode() {
    if (!Misc::GetBack()) return;
    state = ReturnMainMode;
    timeTick = 0;
    // Locks the rows for the slide out, so that a late tap cannot pick a target while the map is
    // about to resume.
    if (ListController* list = targetList.Get()) list->SetCanSelect(false);
    FindMenuAnim();
    if (MenuDisplayAnim* anim = menuAnim.Get()) anim->SetAnim(Anim::OutToRight);
}

void ChoiceTargetController::OnChangingToTargetCommandMode() {
    if (!Wait()) return;
    // The state changes before the call: left in the changing state, a list still sliding out
    // would open the target's panel again after another 0.2 s.
    state = HandedOverMode;
    ChangeToTargetCommands();
}

// Backing out opens no panel, so the list is switched off here before the strategy controller
// resumes the map.
void ChoiceTargetController::OnReturnMainMode() {
    if (!Wait()) return;
    state = HandedOverMode;
    gameObject()->SetActive(false);
    if (StrategyController* strategy = strCtrl.Get()) strategy->ReturnMainMode();
}

// AddCityTarget and AddArmyTarget only append, so rows left here would mix with those of the next
// tap.
void ChoiceTargetController::OnDisable() {
    if (ListController* list = targetList.Get()) list->Clear();
}
