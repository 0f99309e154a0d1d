// ExpeditionController.cpp: the expedition's rows, money, questions, commander decision and the
// making of the army.
#include "campaign/ExpeditionController.h"

#include <algorithm>
#include <any>
#include <string>

#include "campaign/AppointedPrefectController.h"
#include "campaign/ArmyController.h"
#include "campaign/FlagsController.h"
#include "campaign/MyPathfinding.h"
#include "campaign/RowText.h"
#include "campaign/SelectCommanderController.h"
#include "campaign/SelectTargetCity.h"
#include "campaign/StrategyController.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/MiscUi.h"

using Anim = MenuDisplayAnim::AnimType;
using engine::GameObject;

namespace {

// An unset animation is skipped silently, so sliding in and out still works for a panel that has
// only some of its four areas.
void Play(const engine::Ref<MenuDisplayAnim>& ref, Anim type) {
    if (MenuDisplayAnim* anim = ref.Get()) anim->SetAnim(type);
}

void Put(const engine::Ref<engine::SpriteFont>& label, const std::string& text) {
    if (engine::SpriteFont* f = label.Get()) f->SetText(text);
}

void Show(const engine::Ref<GameObject>& ref, bool shown) {
    if (GameObject* o = ref.Get()) o->SetActive(shown);
}

// Polled from Update while a question is open. The yes and no buttons get no click handlers in
// InstallHandlers, so their state is the one sign of an answer.
bool Clicked(const engine::Ref<Button>& ref) {
    const Button* b = ref.Get();
    return b && b->GetButtonState() == Button::ButtonState::Clicked;
}

// Pads on the left with blanks: 85 at width 3 gives " 85". A longer number is kept whole, so 1200
// at width 3 takes four places and pushes what follows to the right.
std::string RightAligned(int v, size_t width) {
    std::string s = std::to_string(v);
    if (s.size() < width) s.insert(0, width - s.size(), ' ');
    return s;
}

// Gives null for an index outside 0 to cityNum - 1, which SetCity turns into a logged error
// instead of an opened panel.
CityInfo* CityAt(int idx) {
    return idx >= 0 && idx < Informations::cityNum ? Informations::Instance().GetCityInfo(idx) : nullptr;
}

}  // namespace

// ---- rules ----

std::string ExpeditionController::GeneralRowText(int general) {
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(general);
    if (!g) return "";
    // Two digits keep the columns in line: level 7 becomes "07", level 12 stays "12".
    const std::string level = (g->level <= 9 ? "0" : "") + std::to_string(g->level);
    // The column heads in MakeGeneralRows stand at fixed x positions, so a change to these gaps or
    // widths means moving the heads as well. The last column adds foot soldiers and knights
    // together.
    return "  " + rowtext::NameWithGap(general, "    ", "  ") + level + "    " + RightAligned(g->strength, 3) + "   " +
           RightAligned(g->intellect, 3) + "   " + ZhongWen::Instance().GetArmsName(g->armsCur) + " " +
           RightAligned(g->soldierCur + g->knightCur, 3);
}

std::vector<int> ExpeditionController::RowGenerals(const CityInfo& city) {
    std::vector<int> rows;
    // With generals {4, 9, 2} and prefect 9 the rows are {9, 2, 4}. When the prefect is not in the
    // list he gets no row, and the result is just the list reversed.
    const bool prefectThere = std::find(city.generals.begin(), city.generals.end(), city.prefect) != city.generals.end();
    if (prefectThere) rows.push_back(city.prefect);
    for (auto it = city.generals.rbegin(); it != city.generals.rend(); ++it)
        if (!prefectThere || *it != city.prefect) rows.push_back(*it);
    // A city holds ten at most once the map has started; more would have no row.
    if (rows.size() > size_t(kRows)) rows.resize(size_t(kRows));
    return rows;
}

int ExpeditionController::MoneySteps(int cityMoney) {
    // Money 250 gives 2 + 1 = 3 steps, money 200 gives 2. The third step of the first case would
    // stand for 300, which OnMoneySliderHandler cuts back to the 250 that exist.
    if (cityMoney <= 0) return 0;
    return cityMoney / kMoneyStep + (cityMoney % kMoneyStep != 0 ? 1 : 0);
}

std::string ExpeditionController::AbandonText(int city) {
    const ZhongWen& zw = ZhongWen::Instance();
    return zw.qiantichuzhen + zw.GetCityName(city) + zw.cheng;
}

// ---- opening ----

ExpeditionController::ExpeditionController() {
    // The argument must hold exactly an int. With another type any_cast on the pointer yields null
    // and the message is dropped.
    RegisterMethodWithArg("SetCity", [this](const std::any& arg) {
        if (const int* idx = std::any_cast<int>(&arg)) SetCity(*idx);
    });
    RegisterMethod("OnReturnWithAppointedPrefect", [this] { OnReturnWithAppointedPrefect(); });
    RegisterMethod("OnReturnWithoutAppointedPrefect", [this] { OnReturnWithoutAppointedPrefect(); });
}

void ExpeditionController::InstallHandlers() {
    // SetCity comes through here on each successful opening, but the handlers do not depend on the
    // city, so they are set on the first one and kept.
    if (handlersSet) return;
    handlersSet = true;
    // The lambdas capture this reference and test it at each call, so a click does nothing once
    // the reference yields null.
    engine::Ref<ExpeditionController> self = this;
    if (SliderHController* s = slider.Get())
        s->SetSliderMoveHandler([self](int d) { if (auto* e = self.Get()) e->OnMoneySliderHandler(d); });
    if (Button* ok = okButton.Get()) ok->SetButtonClickHandler([self] { if (auto* e = self.Get()) e->OnOkButtonHandler(); });
    if (Button* cancel = cancelButton.Get())
        cancel->SetButtonClickHandler([self] { if (auto* e = self.Get()) e->OnCancelButtonHandler(); });
    // The data a row passes on is the general's number that SetGeneralsList stored in it, not the
    // row's index.
    for (const auto& ref : generalsList)
        if (PushedButton* row = ref.Get())
            row->SetButtonDownHandler([self](const std::any& data) {
                if (auto* e = self.Get()) e->OnGeneralSelectedHandler(data);
            });
}

void ExpeditionController::SetCity(int idx) {
    cInfo = CityAt(idx);
    if (!cInfo) {
        engine::Log::Error("ExpeditionController::SetCity: no city " + std::to_string(idx) + "; open it for a city 0..47");
        return;
    }
    // After an army was made the state is still HandedOverMode. Without this reset the reopened
    // panel would close itself again after the wait.
    state = NormalMode;
    timeTick = 0;
    gameObject()->SetActive(true);
    InstallHandlers();
    cityIdx = idx;
    const ZhongWen& zw = ZhongWen::Instance();
    Put(cityName, zw.GetCityName(idx));
    Put(prefectName, zw.GetGeneralName(cInfo->prefect));
    Put(money, std::to_string(cInfo->money));
    Put(generalNum, std::to_string(cInfo->generals.size()));
    Put(soliderNum, std::to_string(cInfo->soldiersNum()));
    SetGeneralsList();
    SetMoney();
    // Answers of the previous expedition would otherwise carry over into SetArmy, which picks the
    // commander and the prisoners by these fields.
    takePrisonFlag = false;
    isSelectedPrefect = false;
    prefectBK = -1;
    usedCommanderList = false;
    // Has to follow SetGeneralsList: it enables as many rows as rowGenerals holds, and takes the
    // grey of OK from selectedCount, which is zero by then.
    SetAllButtonEnabled(true);
    if (Button* ok = okButton.Get()) ok->SetButtonEnable(false);
    Show(takePrison, false);
    Show(abandonCity, false);
    SlideIn();
}

void ExpeditionController::SetGeneralsList() {
    // A copy, so that row numbers and ticks keep their meaning while SetArmy takes generals out of
    // the city's own list.
    rowGenerals = RowGenerals(*cInfo);
    selectedFlag.fill(false);
    selectedCount = 0;
    for (int i = 0; i < kRows; ++i) {
        // The boxes are not children of the rows, so hiding a row does not hide them. Both are
        // switched off first, and a filled row gets its empty box back at the end.
        Show(checkBoxNormal[size_t(i)], false);
        Show(checkBoxPressed[size_t(i)], false);
        PushedButton* row = generalsList[size_t(i)].Get();
        if (!row) continue;
        const bool filled = i < int(rowGenerals.size());
        row->gameObject()->SetActive(filled);
        if (!filled) continue;
        const int g = rowGenerals[size_t(i)];
        row->text(GeneralRowText(g));
        row->SetButtonData(g);
        row->SetButtonState(PushedButton::ButtonState::Normal);
        Show(checkBoxNormal[size_t(i)], true);
    }
}

void ExpeditionController::SetMoney() {
    // The slider counts steps, not money, and starts at 0. The amount and its text are reset here
    // directly instead of relying on the slider to call its handler.
    if (SliderHController* s = slider.Get()) s->SetSlider(MoneySteps(cInfo ? cInfo->money : 0), 0);
    moneyTook = 0;
    Put(takeMoney, "0");
}

void ExpeditionController::SetAllButtonEnabled(bool flag) {
    if (SliderHController* s = slider.Get()) s->SetSliderEnable(flag);
    if (Button* ok = okButton.Get()) ok->SetEnabled(flag);
    if (Button* cancel = cancelButton.Get()) cancel->SetEnabled(flag);
    // Just the filled rows are touched; those beyond rowGenerals are inactive anyway.
    for (size_t i = 0; i < rowGenerals.size() && i < generalsList.size(); ++i)
        if (PushedButton* row = generalsList[i].Get()) row->SetEnabled(flag);
    // The OK button's grey follows the ticks.
    if (flag) SetOkEnable();
}

void ExpeditionController::SetOkEnable() {
    if (Button* ok = okButton.Get()) ok->SetButtonEnable(selectedCount > 0);
}

void ExpeditionController::SlideIn() {
    // Each area enters from the edge by which SlideOut sends it away, so a new area or direction
    // belongs in both methods.
    Play(cityInfoAnim, Anim::InsertFromTop);
    Play(takeMoneyAnim, Anim::InsertFromTop);
    Play(armyAnim, Anim::InsertFromLeft);
    Play(generalsAnim, Anim::InsertFromRight);
}

void ExpeditionController::SlideOut() {
    Play(cityInfoAnim, Anim::OutToTop);
    Play(takeMoneyAnim, Anim::OutToTop);
    Play(armyAnim, Anim::OutToLeft);
    Play(generalsAnim, Anim::OutToRight);
}

// ---- the controls ----

int ExpeditionController::RowGeneral(int row) const {
    return row >= 0 && row < int(rowGenerals.size()) ? rowGenerals[size_t(row)] : -1;
}

bool ExpeditionController::IsRowPressed(int row) const {
    return row >= 0 && row < int(rowGenerals.size()) && selectedFlag[size_t(row)];
}

std::vector<int> ExpeditionController::PressedRows() const {
    // Ascending row order matters to SetArmy, which walks the result backwards and takes its front
    // as the first ticked row.
    std::vector<int> rows;
    for (int i = 0; i < int(rowGenerals.size()); ++i)
        if (IsRowPressed(i)) rows.push_back(i);
    return rows;
}

int ExpeditionController::CityGenerals() const { return cInfo ? int(cInfo->generals.size()) : 0; }

void ExpeditionController::OnGeneralSelectedHandler(const std::any& data) {
    const int* g = std::any_cast<int>(&data);
    if (!g || state != NormalMode) return;
    // The number is looked up in the rows' copy. One that is not there is ignored, as are clicks
    // in the other states.
    const auto at = std::find(rowGenerals.begin(), rowGenerals.end(), *g);
    if (at == rowGenerals.end()) return;
    const size_t i = size_t(at - rowGenerals.begin());
    PushedButton* row = generalsList[i].Get();
    // Unticking is tested before the limit, so with five ticked a ticked row can still be
    // released. A sixth falls to the last branch: its button springs back to Normal and the count
    // stays at 5.
    if (selectedFlag[i]) {
        selectedFlag[i] = false;
        --selectedCount;
        Show(checkBoxNormal[i], true);
        Show(checkBoxPressed[i], false);
        if (row) row->SetButtonState(PushedButton::ButtonState::Normal);
    } else if (selectedCount < kMaxSelected) {
        selectedFlag[i] = true;
        ++selectedCount;
        Show(checkBoxNormal[i], false);
        Show(checkBoxPressed[i], true);
    } else if (row) {
        row->SetButtonState(PushedButton::ButtonState::Normal);
    }
    SetOkEnable();
}

void ExpeditionController::OnMoneySliderHandler(int) {
    const SliderHController* s = slider.Get();
    if (!s || !cInfo) return;
    // The offset argument is not used; the amount comes from the slider's current step. With money
    // 250, step 2 takes 200 and step 3 takes min(300, 250) = 250.
    moneyTook = std::min(kMoneyStep * s->GetCurValue(), cInfo->money);
    Put(takeMoney, std::to_string(moneyTook));
}

void ExpeditionController::OnOkButtonHandler() {
    if (state != NormalMode || selectedCount <= 0 || !cInfo) return;
    // From here on one army at most: nothing takes input until the panel is shown again.
    SetAllButtonEnabled(false);
    // All generals ticked comes first and leaves out the prisoner question, because a yes there
    // takes the prisoners along by itself. With at most five ticks, a city of six generals does
    // not get here.
    if (selectedCount == CityGenerals()) {
        state = SelectIsAbandonCityMode;
        Put(abandonCityFont, AbandonText(cityIdx));
        Show(abandonCity, true);
    } else if (!cInfo->prisons.empty()) {
        state = SelectIsTakePrisonMode;
        Show(takePrison, true);
    } else {
        takePrisonFlag = false;
        IsPrefectSelected();
    }
}

void ExpeditionController::OnCancelButtonHandler() {
    // Serves both the cancel button and the back key. The city's panel is not shown yet;
    // OnReturnMainMode does that once the areas have had their time to slide out.
    if (state != NormalMode) return;
    state = ReturnMainMode;
    timeTick = 0;
    SetAllButtonEnabled(false);
    SlideOut();
}

void ExpeditionController::IsPrefectSelected() {
    // If the prefect marches, the city may need a new one; if he stays, the army may need a
    // commander. Either list is left out when there is just one candidate.
    isSelectedPrefect = false;
    for (int row : PressedRows())
        if (RowGeneral(row) == cInfo->prefect) {
            isSelectedPrefect = true;
            prefectBK = cInfo->prefect;
        }
    usedCommanderList = false;
    timeTick = 0;
    // Four generals, three ticked with the prefect among them: 4 - 3 = 1 stays, and SetArmy makes
    // him prefect. Two ticked without the prefect: the commander list opens. Nobody staying cannot
    // occur here, since that case went to the abandon question.
    const bool atOnce = isSelectedPrefect ? CityGenerals() - selectedCount == 1 : selectedCount == 1;
    if (atOnce) {
        state = HandedOverMode;
        SetArmy();
    } else {
        state = isSelectedPrefect ? ChangingToAppointedPrefectMode : ChangingToSelectCommanderMode;
    }
    SlideOut();
}

// ---- the army ----

void ExpeditionController::SetArmy() {
    if (!cInfo) return;
    Informations& info = Informations::Instance();
    const MyPathfinding* road = path.Get();
    // Without a pathfinding reference the army object gets the default position instead of its
    // city's.
    const engine::Vec3 at = road ? road->GetCityPos(cityIdx) : engine::Vec3{};

    auto army = std::make_shared<ArmyInfo>();
    army->king = cInfo->king;
    army->cityFrom = cityIdx;
    // No destination yet; the record goes to the destination choice at the end of this method.
    army->cityTo = -1;
    army->money = moneyTook;

    // Bound as every army is, so it stands on its picture under its king's flag; the record
    // itself keeps the zero position, which stands for its city.
    ArmyController* ctrl = ArmyController::MakeArmyObject(armyPrefab, army, nullptr, nullptr, flagsCtrl.Get());
    // A null controller costs only the object on the map. The record is still added to the armies
    // and filled below.
    if (ctrl) {
        GameObject* o = ctrl->gameObject();
        o->localRotation = gameObject()->Rotation();
        o->SetPosition(at);
        ctrl->SetArmyKingFlag();
        ctrl->Pause();
        armyCtrl = ctrl;
    }
    info.armys.push_back(army);

    // Rows from the last to the first, over the generals the rows were made for.
    const std::vector<int> pressed = PressedRows();
    // Rows {9, 2, 4} with the first and last ticked give the army the generals {4, 9}. Each one
    // leaves the city's list by value, and his own record gets city -1, so that the two sides
    // agree.
    for (auto it = pressed.rbegin(); it != pressed.rend(); ++it) {
        const int g = RowGeneral(*it);
        army->generals.push_back(g);
        cInfo->generals.erase(std::remove(cInfo->generals.begin(), cInfo->generals.end(), g), cInfo->generals.end());
        if (GeneralInfo* general = info.GetGeneralInfo(g)) general->city = -1;
    }
    if (pressed.size() == 1) army->commander = army->generals.front();

    // Counted after the marching generals are gone. One left becomes prefect without a question,
    // which is what lets IsPrefectSelected skip the list. With two or more left the prefect is not
    // changed here.
    if (cInfo->generals.size() == 1) {
        cInfo->prefect = cInfo->generals.front();
    } else if (cInfo->generals.empty()) {
        // The king's record is found through the city's king number, so the city leaves his list
        // before that number becomes -1. The army took its own copy of the number earlier. The
        // flag is set last, when the city has no king.
        if (KingInfo* king = info.GetKingInfo(cInfo->king))
            king->cities.erase(std::remove(king->cities.begin(), king->cities.end(), cityIdx), king->cities.end());
        cInfo->king = -1;
        if (FlagsController* flags = flagsCtrl.Get()) flags->SetFlag(cityIdx);
    }

    // A marching prefect outranks the choice from the commander list, and that outranks the first
    // ticked row.
    if (isSelectedPrefect) {
        army->commander = prefectBK;
    } else if (usedCommanderList) {
        if (const SelectCommanderController* list = selectCommander.Get()) army->commander = list->GetCommander();
    } else if (army->commander == -1 && !army->generals.empty()) {
        // The abandon path without the prefect among them: the first ticked row leads.
        army->commander = RowGeneral(pressed.front());
    }

    if (takePrisonFlag) {
        // Cleared as it is used. The prisoners change sides like the generals: into the army's
        // list, city -1 in their records, and out of the city's list.
        takePrisonFlag = false;
        for (int p : cInfo->prisons) {
            army->prisons.push_back(p);
            if (GeneralInfo* prisoner = info.GetGeneralInfo(p)) prisoner->city = -1;
        }
        cInfo->prisons.clear();
    }

    // The ticks are spent with the generals.
    selectedFlag.fill(false);
    selectedCount = 0;
    // Comes last, so that the destination choice receives a record with its generals, commander
    // and prisoners already in it.
    if (SelectTargetCity* choice = selectTargetCity.Get()) choice->SetArmy(army);
}

void ExpeditionController::OnReturnWithoutAppointedPrefect() {
    // SetCity is not run on this way back, so ticks, money and rows are as the player left them.
    // The input switched off by the OK click has to be switched on again.
    state = NormalMode;
    timeTick = 0;
    gameObject()->SetActive(true);
    SetAllButtonEnabled(true);
    SlideIn();
}

void ExpeditionController::OnReturnWithAppointedPrefect() {
    // The state has not changed since the list was opened, so it tells which of the two lists has
    // answered. It must be read before the next line overwrites it.
    if (state == ChangingToSelectCommanderMode) usedCommanderList = true;
    state = HandedOverMode;
    SetArmy();
}

// ---- states ----

bool ExpeditionController::Wait() {
    // With frames of 0.07 s the sum runs 0.07, 0.14, 0.21, and the third call returns true. The
    // counter then starts again from zero, so a caller that stays active in the same state would
    // get true again later.
    timeTick += engine::Time::DeltaTime();
    if (timeTick < kWaitSeconds) return false;
    timeTick = 0;
    return true;
}

void ExpeditionController::Update() {
    switch (state) {
        case NormalMode:                     OnNormalMode();                     break;
        case SelectIsAbandonCityMode:        OnSelectIsAbandonCityMode();        break;
        case SelectIsTakePrisonMode:         OnSelectIsTakePrisonMode();         break;
        case ChangingToAppointedPrefectMode: OnChangingToAppointedPrefectMode(); break;
        case ChangingToSelectCommanderMode:  OnChangingToSelectCommanderMode();  break;
        case ReturnMainMode:                 OnReturnMainMode();                 break;
        case HandedOverMode:                 OnHandedOverMode();                 break;
        default: break;
    }
}

void ExpeditionController::OnNormalMode() {
    if (Misc::GetBack()) OnCancelButtonHandler();
}

void ExpeditionController::OnSelectIsAbandonCityMode() {
    if (Clicked(yesButton2)) {
        // No general stays behind, so the prisoners go along without a question of their own.
        takePrisonFlag = true;
        // The prefect leads only when he marches; a prefect away or none leaves it to the first row.
        isSelectedPrefect = false;
        for (int row : PressedRows())
            if (RowGeneral(row) == cInfo->prefect) isSelectedPrefect = true;
        // Stored even when the prefect is not marching; SetArmy reads it only together with
        // isSelectedPrefect.
        prefectBK = cInfo->prefect;
        usedCommanderList = false;
        Show(abandonCity, false);
        state = HandedOverMode;
        timeTick = 0;
        // Goes straight to SetArmy, because with nobody left there is no prefect to appoint, and
        // the leader follows from the ticks.
        SetArmy();
        SlideOut();
    } else if (Clicked(noButton2) || Misc::GetBack()) {
        state = NormalMode;
        SetAllButtonEnabled(true);
        Show(abandonCity, false);
    }
}

void ExpeditionController::OnSelectIsTakePrisonMode() {
    // Both answers lead on to the army; just the back key returns to the rows, with the ticks
    // kept.
    if (Clicked(yesButton) || Clicked(noButton)) {
        takePrisonFlag = Clicked(yesButton);
        Show(takePrison, false);
        IsPrefectSelected();
    } else if (Misc::GetBack()) {
        state = NormalMode;
        SetAllButtonEnabled(true);
        Show(takePrison, false);
    }
}

void ExpeditionController::OnChangingToAppointedPrefectMode() {
    if (!Wait()) return;
    gameObject()->SetActive(false);
    AppointedPrefectController* list = appointedPrefect.Get();
    if (!list) return;
    // The list is put into its expedition mode before it gets rows. The state stays as it is for
    // the message that comes back.
    list->SetExpeditionMode(cityIdx);
    // Counts places in the list, not rows here: with rows 0 and 2 of four ticked, rows 1 and 3 go
    // in at places 0 and 1.
    int i = 0;
    for (int row = 0; row < int(rowGenerals.size()); ++row)
        if (!IsRowPressed(row)) list->AddGeneralList(RowGeneral(row), i++);
}

void ExpeditionController::OnChangingToSelectCommanderMode() {
    if (!Wait()) return;
    gameObject()->SetActive(false);
    SelectCommanderController* list = selectCommander.Get();
    if (!list) return;
    // Unlike the prefect list, this one is activated here, and it is offered the ticked generals
    // instead of those who stay.
    list->gameObject()->SetActive(true);
    int i = 0;
    for (int row : PressedRows()) list->AddGeneralList(RowGeneral(row), i++);
}

void ExpeditionController::OnReturnMainMode() {
    if (!Wait()) return;
    // Set before the object goes inactive, so that it does not wake up in the returning state.
    state = NormalMode;
    gameObject()->SetActive(false);
    if (GameObject* panel = cityCommandsCtrl.Get()) panel->SetActive(true);
}

void ExpeditionController::OnHandedOverMode() {
    // The city's panel is not brought back as it is after a cancel, because the destination choice
    // now has the turn. The state stays until SetCity resets it.
    if (!Wait()) return;
    gameObject()->SetActive(false);
}
