// CityCommandsController.cpp: the city command panel's activation, rows, states and announcement.
#include "campaign/CityCommandsController.h"

#include <string>

#include "campaign/AppointedPrefectController.h"
#include "campaign/CCGeneralsInfoController.h"
#include "campaign/CCInformationController.h"
#include "campaign/ConscriptionController.h"
#include "campaign/StrategyController.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/DialogueController.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/MiscUi.h"

using Anim = MenuDisplayAnim::AnimType;

namespace {

// Index of the player's monarch, who speaks the announcement. It is -1 when kingIndex is negative
// or its king record is absent.
int PlayerMonarch() {
    const KingInfo* king =
        Controller::kingIndex >= 0 ? Informations::Instance().GetKingInfo(Controller::kingIndex) : nullptr;
    return king ? king->generalIdx : -1;
}

// The slide is looked up on the card's own object, because infoCtrl refers to the card and not to
// its animation. Null means no card or no slide on it, and both callers test for that.
MenuDisplayAnim* CardSlide(const engine::Ref<CCInformationController>& card) {
    CCInformationController* c = card.Get();
    return c ? c->gameObject()->GetComponent<MenuDisplayAnim>() : nullptr;
}

}  // namespace

std::array<bool, CityCommandsController::kCommandCount> CityCommandsController::RowEnables(int idx) {
    std::array<bool, kCommandCount> rows{};
    Informations& info = Informations::Instance();
    const CityInfo* city = idx >= 0 && idx < Informations::cityNum ? info.GetCityInfo(idx) : nullptr;
    // The separate test for -1 matters because kingIndex can itself be negative: without it a city
    // with king -1 could match and open its rows. At this point rows is still all false, the
    // answer for a bad index or another king's city.
    if (!city || city->king == -1 || city->king != Controller::kingIndex) return rows;
    rows.fill(true);
    rows[kPrisons] = !city->prisons.empty();
    const KingInfo* king = info.GetKingInfo(city->king);
    const GeneralInfo* monarch = king ? info.GetGeneralInfo(king->generalIdx) : nullptr;
    // Closed in the city where the monarch himself is: with monarch->city 3, idx 3 gives false and
    // idx 5 gives true. If the king or the monarch cannot be found, the row stays open.
    rows[kAppointPrefect] = !monarch || monarch->city != idx;
    return rows;
}

std::string CityCommandsController::AppointmentText(int idx) {
    const ZhongWen& zw = ZhongWen::Instance();
    // The prefect is read from the city record at call time, so a new appointment must be stored
    // there before OnAppointedPrefectMode asks for the text.
    const CityInfo* city = idx >= 0 && idx < Informations::cityNum ? Informations::Instance().GetCityInfo(idx) : nullptr;
    const int prefect = city ? city->prefect : -1;
    return zw.ming + zw.GetGeneralName(prefect) + zw.wei + zw.GetCityName(idx) + zw.taishou;
}

void CityCommandsController::InstallHandlers() {
    // OnEnable comes here at every activation, but the handlers go in once. The buttons must be in
    // commands before the first activation, since one assigned later would get no handler.
    if (handlersSet) return;
    handlersSet = true;
    engine::Ref<CityCommandsController> self = this;
    for (int i = 0; i < kCommandCount; ++i)
        if (Button* row = commands[size_t(i)].Get()) {
            row->SetButtonData(i);
            row->SetButtonClickHandler([self](const std::any& data) {
                if (auto* c = self.Get()) c->OnCommandsButtonClickHandler(data);
            });
        }
}

void CityCommandsController::OnEnable() {
    InstallHandlers();
    state = BeginMode;
    // Matches neither a row (0 to 4) nor kBackToMap (-1), so no earlier choice survives a
    // reopening.
    commandIdx = -1000;
    timeTick = 0;
    if (DialogueController* dialog = kingDialog.Get()) dialog->gameObject()->SetActive(false);
    if (MenuDisplayAnim* column = cityCommands.Get()) column->SetAnim(Anim::InsertFromLeft);
    if (MenuDisplayAnim* card = CardSlide(infoCtrl)) card->SetAnim(Anim::InsertFromRight);
    // When the panel is reopened by SetActive alone, as conscription does on closing, the card is
    // given the last cityIdx again.
    if (CCInformationController* card = infoCtrl.Get()) card->SetCity(cityIdx);
}

void CityCommandsController::SetCity(int idx) {
    // Stored before activation because OnEnable hands cityIdx to the card; in the other order the
    // card would get the previous city.
    cityIdx = idx;
    gameObject()->SetActive(true);
    rowEnable = RowEnables(idx);
    SetRowsEnable();
}

void CityCommandsController::SetRowsEnable() {
    for (int i = 0; i < kCommandCount; ++i)
        if (Button* row = commands[size_t(i)].Get()) row->SetButtonEnable(rowEnable[size_t(i)]);
}

void CityCommandsController::SlideOut() {
    if (MenuDisplayAnim* column = cityCommands.Get()) column->SetAnim(Anim::OutToLeft);
    if (MenuDisplayAnim* card = CardSlide(infoCtrl)) card->SetAnim(Anim::OutToRight);
}

void CityCommandsController::OnCommandsButtonClickHandler(const std::any& data) {
    // Once a row or the back key is taken the panel is leaving: the first choice wins.
    if (state != BeginMode && state != NormalMode) return;
    // The pointer form of any_cast gives null for data that is not an int, so such a click is
    // dropped before the state changes.
    const int* row = std::any_cast<int>(&data);
    if (!row) return;
    state = ChangingToCommandMode;
    commandIdx = *row;
    timeTick = 0;
    SlideOut();
}

void CityCommandsController::OnAppointedPrefectMode() {
    // Activation comes first: OnEnable sets BeginMode and hides the dialogue box, so a state or
    // dialogue set before it would be lost.
    gameObject()->SetActive(true);
    state = AppointedPrefectMode;
    // No input, look unchanged: the rows come back with the enables SetCity gave them.
    for (const auto& ref : commands)
        if (Button* row = ref.Get()) row->SetEnabled(false);
    if (DialogueController* dialog = kingDialog.Get())
        dialog->SetDialogue(PlayerMonarch(), AppointmentText(cityIdx), int(Anim::InsertFromBottom));
}

void CityCommandsController::Update() {
    if (StrategyController::state != StrategyController::State::Pause) {
        gameObject()->SetActive(false);
        return;
    }
    switch (state) {
        case BeginMode:             OnBeginHandler();                  break;
        case NormalMode:            OnNormalModeHandler();             break;
        case ChangingToCommandMode: OnChangingToCommandModeHandler();  break;
        case AppointedPrefectMode:  OnAppointedPrefectModeController(); break;
        default: break;
    }
}

void CityCommandsController::OnBeginHandler() {
    const MenuDisplayAnim* column = cityCommands.Get();
    // A missing column counts as one that has finished, otherwise the back key would never be
    // read.
    if (!column || !column->IsPlaying()) state = NormalMode;
}

void CityCommandsController::OnNormalModeHandler() {
    if (!Misc::GetBack()) return;
    state = ChangingToCommandMode;
    // Back takes the same route as a row, so the panel slides out before OpenCommand returns to
    // the map.
    commandIdx = kBackToMap;
    timeTick = 0;
    SlideOut();
}

void CityCommandsController::OnChangingToCommandModeHandler() {
    timeTick += engine::Time::DeltaTime();
    // The wait ends on the first frame that reaches 0.2 s: with frames of 0.06 s the third stands
    // at 0.18 and the fourth, at 0.24, opens the command.
    if (timeTick < kWaitSeconds) return;
    timeTick = 0;
    // Hidden before OpenCommand, which may activate this object again when there is no panel to
    // open; hiding it afterwards would undo that.
    gameObject()->SetActive(false);
    OpenCommand();
}

void CityCommandsController::OpenCommand() {
    // A case that returns has handed control on and leaves this panel hidden; a case that breaks
    // falls through to the reactivation at the end.
    switch (commandIdx) {
        case kExpedition:
            if (engine::GameObject* panel = expedition.Get()) {
                panel->SendMessage("SetCity", cityIdx);
                return;
            }
            break;
        case kConscription:
            if (ConscriptionController* panel = conscription.Get()) {
                panel->SetCity(cityIdx);
                return;
            }
            break;
        case kGenerals:
            if (CCGeneralsInfoController* pages = generalsInfo.Get()) {
                pages->AddGeneralsList(cityIdx);
                return;
            }
            break;
        case kPrisons:
            if (CCGeneralsInfoController* pages = generalsInfo.Get()) {
                pages->AddPrisonsList(cityIdx);
                return;
            }
            break;
        case kAppointPrefect:
            if (AppointedPrefectController* list = prefectAppointed.Get()) {
                list->AddGeneralsList(cityIdx);
                return;
            }
            break;
        case kBackToMap:
            if (StrategyController* strategy = strCtrl.Get()) strategy->ReturnMainMode();
            return;
        default: break;
    }
    // A row whose panel the scene lacks brings this panel back.
    gameObject()->SetActive(true);
}

void CityCommandsController::OnAppointedPrefectModeController() {
    const DialogueController* dialog = kingDialog.Get();
    if (dialog && dialog->isShowingText) return;
    if (!engine::Input::GetMouseButtonUp(0)) return;
    state = NormalMode;
    SetRowsEnable();
    // The input is reset in the frame in which the rows come back, so the release that closes the
    // box does not also count as a click on a row.
    engine::Input::ResetInputAxes();
    if (DialogueController* box = kingDialog.Get()) box->SetDialogueOut(int(Anim::OutToBottom));
}
