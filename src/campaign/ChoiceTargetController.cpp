// ChoiceTargetController.cpp: the target list's rows, its showing and its closing.
#include "campaign/ChoiceTargetController.h"

#include <string>

#include "campaign/StrategyController.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/ListController.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/MiscUi.h"

namespace {

std::string Char(const std::string& s, int i) { return engine::utf8::Substring(s, i, 1); }

}  // namespace

std::string ChoiceTargetController::CityRowText(int city) {
    const ZhongWen& zw = ZhongWen::Instance();
    const std::string name = zw.GetCityName(city);
    if (engine::utf8::Length(name) == 1) return "  " + name + "    " + zw.chengTarget;
    return Char(name, 0) + "  " + Char(name, 1) + "  " + zw.chengTarget;
}

std::string ChoiceTargetController::ArmyRowText(int commander) {
    const ZhongWen& zw = ZhongWen::Instance();
    const std::string name = zw.GetGeneralName1(commander);
    // A padded two-character name and a three-character one take two blanks; four characters none.
    const bool full = engine::utf8::Length(name) == 4 && Char(name, 1) != " " && Char(name, 2) != " ";
    return name + (full ? "" : "  ") + zw.budui;
}

void ChoiceTargetController::AddCityTarget(int city) {
    if (city < 0 || city >= Informations::cityNum) {
        engine::Log::Error("ChoiceTargetController::AddCityTarget: no city " + std::to_string(city) +
                           "; pass a city index 0..47 (a general in no city has no city row)");
        return;
    }
    ListController* list = targetList.Get();
    if (!list) return;
    list->AddItem(CityRowText(city))->SetItemData(TargetData{kCity, city});
}

void ChoiceTargetController::AddArmyTarget(const std::shared_ptr<ArmyInfo>& armyInfo) {
    ListController* list = targetList.Get();
    if (!list || !armyInfo) return;
    list->AddItem(ArmyRowText(armyInfo->commander))->SetItemData(TargetData{kArmy, armyInfo});
}

int ChoiceTargetController::GetCount() const {
    const ListController* list = targetList.Get();
    return list ? list->GetCount() : 0;
}

void ChoiceTargetController::FindMenuAnim() {
    if (!menuAnim) menuAnim = gameObject()->GetComponent<MenuDisplayAnim>();
}

void ChoiceTargetController::Show() {
    if (GetCount() == 0) return;
    FindMenuAnim();
    if (MenuDisplayAnim* anim = menuAnim.Get())
        anim->SetAnim(MenuDisplayAnim::AnimType::InsertFromRight);
    else
        gameObject()->SetActive(true);
}

void ChoiceTargetController::Update() {
    // The release that opened the list was taken by the map, so this is a later tap.
    if (!Misc::GetBack() && !engine::Input::GetMouseButtonUp(0)) return;
    engine::Input::ResetInputAxes();
    gameObject()->SetActive(false);
    if (StrategyController* strategy = strCtrl.Get()) strategy->ReturnMainMode();
}

void ChoiceTargetController::OnDisable() {
    if (ListController* list = targetList.Get()) list->Clear();
}
