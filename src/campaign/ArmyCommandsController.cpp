// ArmyCommandsController.cpp: the army card, the army command rows and their actions.
#include "campaign/ArmyCommandsController.h"

#include <string>

#include "campaign/ArmyController.h"
#include "campaign/CCGeneralsInfoController.h"
#include "campaign/MyPathfinding.h"
#include "campaign/SelectTargetCity.h"
#include "campaign/StrategyController.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/MiscUi.h"

using Anim = MenuDisplayAnim::AnimType;

namespace {

// A label that is not set or is gone is skipped, so SetArmy can fill a card that lacks some of
// them.
void Put(const engine::Ref<engine::SpriteFont>& label, const std::string& text) {
    if (engine::SpriteFont* f = label.Get()) f->SetText(text);
}

// The slide sits on the card's own object. Null means no card or no animation, and both callers
// then leave the card still.
MenuDisplayAnim* CardSlide(const engine::Ref<ACInformationController>& card) {
    ACInformationController* c = card.Get();
    return c ? c->gameObject()->GetComponent<MenuDisplayAnim>() : nullptr;
}

}  // namespace

// Fills the card in two parts: head, names, target and number of generals for any army, then
// troops, prisoners and money for the player's own. For another king's army those three show
// kNone, which also overwrites figures left from an earlier army.
void ACInformationController::SetArmy(const ArmyInfo& army) {
    const ZhongWen& zw = ZhongWen::Instance();
    Informations& info = Informations::Instance();
    if (GeneralsHeadSelect* h = head.Get()) h->SetGeneralHead(army.commander);
    // A king outside 0..kingNum - 1 has no name to look up, so such an army gets the daozei text.
    Put(kingName, (army.king >= 0 && army.king < info.kingNum ? zw.GetKingName(army.king) : zw.daozei) + zw.jun);
    Put(commanderName, zw.GetGeneralName(army.commander));
    Put(targetcity, army.cityTo == -1 ? kNone : zw.GetCityName(army.cityTo));
    Put(generalNum, std::to_string(army.generals.size()));
    if (army.king != Controller::kingIndex) {
        Put(soldierNum, kNone);
        Put(prisonNum, kNone);
        Put(money, kNone);
        return;
    }
    long long troops = 0;   // cavalry counted, unlike the city card
    for (int g : army.generals)
        if (const GeneralInfo* r = info.GetGeneralInfo(g)) troops += r->soldierCur + r->knightCur;
    Put(soldierNum, std::to_string(troops));
    Put(prisonNum, std::to_string(army.prisons.size()));
    Put(money, std::to_string(army.money));
}

ArmyCommandsController::ArmyCommandsController() {
    // Lets a sender open the panel by method name. The argument must hold exactly a
    // shared_ptr<ArmyInfo>; anything else is ignored.
    RegisterMethodWithArg("SetArmyInfo", [this](const std::any& arg) {
        if (const auto* a = std::any_cast<std::shared_ptr<ArmyInfo>>(&arg)) SetArmyInfo(*a);
    });
}

// Called at each activation, but the flag lets it work once. The row number stored in each button
// is what later arrives as commandIdx, so the order of commands must match the command constants.
void ArmyCommandsController::InstallHandlers() {
    if (handlersSet) return;
    handlersSet = true;
    engine::Ref<ArmyCommandsController> self = this;
    for (int i = 0; i < kCommandCount; ++i)
        if (Button* row = commands[size_t(i)].Get()) {
            row->SetButtonData(i);
            row->SetButtonClickHandler([self](const std::any& data) {
                if (auto* c = self.Get()) c->OnCommandsButtonClickHandler(data);
            });
        }
}

// Gives the city within kIntoCityReach of the army if it belongs to the army's king. All other
// cases, a missing army object or road map included, give -1, which SetArmyInfo reads as no city
// to enter.
int ArmyCommandsController::CityCanInto() const {
    const ArmyController* army = armyInfo ? armyInfo->armyCtrl.Get() : nullptr;
    const MyPathfinding* road = path.Get();
    if (!army || !road) return -1;
    const int c = road->GetCityIndex(army->gameObject()->Position(), kIntoCityReach);
    const CityInfo* city = c >= 0 ? Informations::Instance().GetCityInfo(c) : nullptr;
    return city && city->king == armyInfo->king ? c : -1;
}

void ArmyCommandsController::SetArmyInfo(const std::shared_ptr<ArmyInfo>& a) {
    if (!a) return;
    // Has to come before CityCanInto, which reads armyInfo and not the parameter. A null army was
    // turned away above and leaves the panel as it was.
    armyInfo = a;
    gameObject()->SetActive(true);
    if (ACInformationController* card = infoCtrl.Get()) card->SetArmy(*a);
    const bool own = a->king == Controller::kingIndex;
    // Found when the panel opens and kept for OnIntoCity, which uses it without searching again.
    cityCanIntoIdx = own ? CityCanInto() : -1;
    for (int i = 0; i < kCommandCount; ++i) {
        Button* row = commands[size_t(i)].Get();
        if (!row) continue;
        // For another king's army all rows are disabled, leaving the back key. For the player's
        // own, the prisons row also needs a prisoner and the city row a city in reach.
        bool enable = own;
        if (i == kPrisons) enable = own && !a->prisons.empty();
        if (i == kIntoCity) enable = own && cityCanIntoIdx != -1;
        row->SetButtonEnable(enable);
    }
}

void ArmyCommandsController::OnEnable() {
    InstallHandlers();
    state = NormalMode;
    // The default is to go back to the map, until a row is chosen.
    commandIdx = kBackToMap;
    timeTick = 0;
    if (MenuDisplayAnim* column = armyCommands.Get()) column->SetAnim(Anim::InsertFromLeft);
    if (MenuDisplayAnim* card = CardSlide(infoCtrl)) card->SetAnim(Anim::InsertFromRight);
}

void ArmyCommandsController::SlideOut() {
    if (MenuDisplayAnim* column = armyCommands.Get()) column->SetAnim(Anim::OutToLeft);
    if (MenuDisplayAnim* card = CardSlide(infoCtrl)) card->SetAnim(Anim::OutToRight);
}

void ArmyCommandsController::OnCommandsButtonClickHandler(const std::any& data) {
    // The first choice wins, as on the city panel.
    const int* row = std::any_cast<int>(&data);
    // Leaving NormalMode at the first click shuts out further clicks and the back key while the
    // panel slides away.
    if (state != NormalMode || !row) return;
    state = ChangingToCommandMode;
    commandIdx = *row;
    timeTick = 0;
    SlideOut();
}

void ArmyCommandsController::Update() {
    switch (state) {
        case NormalMode:            OnNormalModeHandler();            break;
        case ChangingToCommandMode: OnChangingToCommandModeHandler(); break;
        default: break;
    }
}

void ArmyCommandsController::OnNormalModeHandler() {
    if (!Misc::GetBack()) return;
    state = ChangingToCommandMode;
    commandIdx = kBackToMap;
    timeTick = 0;
    SlideOut();
}

// Lets the slide run for kWaitSeconds, then acts. The panel is hidden before RunCommand, so a page
// or the map opened there does not share the screen with it.
void ArmyCommandsController::OnChangingToCommandModeHandler() {
    timeTick += engine::Time::DeltaTime();
    if (timeTick < kWaitSeconds) return;
    timeTick = 0;
    state = NormalMode;
    gameObject()->SetActive(false);
    RunCommand();
}

// Moving the record out leaves armyInfo empty, while the local pointer keeps it alive through
// IntoTheCity. The return to the main mode follows even if the army's object is gone.
void ArmyCommandsController::OnIntoCity() {
    // The record goes with this call's end: IntoTheCity may take it off the list.
    const std::shared_ptr<ArmyInfo> army = std::move(armyInfo);
    if (ArmyController* ctrl = army ? army->armyCtrl.Get() : nullptr) ctrl->IntoTheCity(cityCanIntoIdx);
    if (StrategyController* strategy = strCtrl.Get()) strategy->ReturnMainMode();
}

// Cases that open another panel return at once and leave control to it. If that panel is missing
// they break instead and fall through to ReturnMainMode, so the player is not left without a
// screen.
void ArmyCommandsController::RunCommand() {
    StrategyController* strategy = strCtrl.Get();
    ArmyController* army = armyInfo ? armyInfo->armyCtrl.Get() : nullptr;
    switch (commandIdx) {
        case kGenerals:
            if (CCGeneralsInfoController* pages = generalsInfo.Get()) {
                pages->AddArmyGeneralsList(armyInfo);
                return;
            }
            break;
        case kMarch:
            if (SelectTargetCity* choice = selectTargetCity.Get()) {
                choice->SetArmy(armyInfo);
                return;
            }
            break;
        case kGarrison:
            // The garrison order opens no panel, so it goes on to the main mode below.
            if (army) army->SetArmyGarrison();
            break;
        case kPrisons:
            if (CCGeneralsInfoController* pages = generalsInfo.Get()) {
                pages->AddArmyPrisonsList(armyInfo);
                return;
            }
            break;
        case kIntoCity:
            OnIntoCity();
            return;
        // kBackToMap has no case of its own: it lands here and simply returns to the main mode.
        default: break;
    }
    if (strategy) strategy->ReturnMainMode();
}
