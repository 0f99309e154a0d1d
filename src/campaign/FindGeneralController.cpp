// FindGeneralController.cpp: the general finder's list, confirmation and hand-over.
#include "campaign/FindGeneralController.h"

#include <algorithm>
#include <any>

#include "campaign/ChoiceTargetController.h"
#include "campaign/StrategyController.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/CityInfoController.h"
#include "ui/ListController.h"
#include "ui/MapController.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/MiscUi.h"

using Anim = MenuDisplayAnim::AnimType;

namespace {

// Starts a slide on whatever object carries the referenced component. An empty reference or an
// object without a MenuDisplayAnim is passed over, so callers need no checks of their own.
template <class T>
void Play(const engine::Ref<T>& ref, Anim type) {
    if (T* c = ref.Get())
        if (auto* anim = c->gameObject()->template GetComponent<MenuDisplayAnim>()) anim->SetAnim(type);
}

// Null while no king is chosen (a negative index), which FinderRows turns into an empty list.
const KingInfo* PlayerKing() {
    return Controller::kingIndex >= 0 ? Informations::Instance().GetKingInfo(Controller::kingIndex) : nullptr;
}

}  // namespace

// The king's own list may also hold the monarch, so he is put first and skipped in the loop:
// generalIdx 5 with generals {3, 5, 8} gives 5, 3, 8.
std::vector<int> FindGeneralController::FinderRows() {
    std::vector<int> rows;
    const KingInfo* king = PlayerKing();
    if (!king) return rows;
    rows.reserve(king->generals.size() + 1);
    rows.push_back(king->generalIdx);
    for (int g : king->generals)
        if (g != king->generalIdx) rows.push_back(g);
    return rows;
}

// Runs on each activation, so it must undo whatever the last visit left: state, timer, pick, box
// and row lock. Only the select handler is kept, and handlerSet stops it from being registered
// twice.
void FindGeneralController::OnEnable() {
    if (!handlerSet)
        if (ListController* list = generalsList.Get()) {
            // Set only once the list is there, so a missing list is tried again at the next
            // activation.
            handlerSet = true;
            engine::Ref<FindGeneralController> self = this;
            // The handler looks the finder up through a Ref at call time instead of holding a bare
            // pointer.
            list->SetSelectItemHandler([self] { if (auto* f = self.Get()) f->OnSelectGeneralHandler(); });
        }
    state = NormalMode;
    timeTick = 0;
    generalSelected = -1;
    HideBox();
    if (MapController* m = map.Get()) m->gameObject()->SetActive(true);
    Play(generalsList, Anim::InsertFromLeft);
    Play(map, Anim::InsertFromRight);
    Play(cityInfo, Anim::InsertFromBottom);
    const std::vector<int> rows = FinderRows();
    if (ListController* list = generalsList.Get()) {
        list->SetCanSelect(true);
        const ZhongWen& zw = ZhongWen::Instance();
        // The item data is a plain int, the general's index. OnSelectGeneralHandler casts to
        // exactly that type, so a change here must be made there too.
        for (int g : rows) list->AddItem(zw.GetGeneralName1(g))->SetItemData(g);
    }
    // The first row's place is shown without picking it: generalSelected stays -1 until a row is
    // chosen.
    ShowPlace(rows.empty() ? -1 : rows.front());
}

// Pairs with the AddItem calls in OnEnable; without it the rows would pile up with each opening.
void FindGeneralController::OnDisable() {
    if (ListController* list = generalsList.Get()) list->Clear();
}

// An unknown general, or -1 for an empty list, goes on as city -1 to both the card and the map.
// The old mark is cleared first, so the previous pick's city does not stay lit.
void FindGeneralController::ShowPlace(int general) {
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(general);
    const int city = g ? g->city : -1;
    if (CityInfoController* card = cityInfo.Get()) card->SetCity(city);
    if (MapController* m = map.Get()) {
        m->ClearSelect();
        m->SelectCity(city);
    }
}

// Also unlocks the rows, so a caller that wants them locked must do that after this call.
void FindGeneralController::HideBox() {
    if (engine::GameObject* box = confirmBox.Get()) box->SetActive(false);
    if (ListController* list = generalsList.Get()) list->SetCanSelect(true);
}

// A pick counts only in NormalMode. The pointer form of any_cast gives null for data of another
// type instead of throwing, so one test of g covers a missing list, no selected row and foreign
// data.
void FindGeneralController::OnSelectGeneralHandler() {
    ListController* list = generalsList.Get();
    const ListItem* row = list ? list->GetSelectItem() : nullptr;
    const int* g = row ? std::any_cast<int>(&row->GetItemData()) : nullptr;
    if (state != NormalMode || !g) return;
    state = ConfirmMode;
    generalSelected = *g;
    ShowPlace(generalSelected);
    if (engine::GameObject* box = confirmBox.Get()) {
        box->SetActive(true);
        const engine::Vec3 at = box->Position();
        // Only the height follows the row; x and z stay as the scene placed them.
        box->SetPosition({at.x, row->gameObject()->Position().y, at.z});
    }
    // Keeps the pick fixed while the box asks about it; HideBox lifts this.
    list->SetCanSelect(false);
}

void FindGeneralController::SlideOut() {
    Play(generalsList, Anim::OutToLeft);
    Play(map, Anim::OutToRight);
    Play(cityInfo, Anim::OutToBottom);
}

bool FindGeneralController::Wait() {
    timeTick += engine::Time::DeltaTime();
    if (timeTick < kWaitSeconds) return false;
    timeTick = 0;
    return true;
}

// A state outside the four, such as the initial -1, does nothing.
void FindGeneralController::Update() {
    switch (state) {
        case NormalMode:      OnNormalModeHandler();     break;
        case ConfirmMode:     OnConfirmModeController(); break;
        case GoToGeneralMode: OnGoToGeneralController(); break;
        case ReturnMainMode:  OnReturnMainModeHandler(); break;
        default: break;
    }
}

void FindGeneralController::OnNormalModeHandler() {
    if (!Misc::GetBack()) return;
    state = ReturnMainMode;
    timeTick = 0;
    if (ListController* list = generalsList.Get()) list->SetCanSelect(false);
    // The object stays active during the wait that follows, so the slides have time to be seen.
    SlideOut();
}

// The order of tests settles a frame with several inputs: back wins over OK, and OK over cancel.
void FindGeneralController::OnConfirmModeController() {
    const auto clicked = [](const engine::Ref<Button>& ref) {
        const Button* b = ref.Get();
        return b && b->GetButtonState() == Button::ButtonState::Clicked;
    };
    if (Misc::GetBack()) {
        state = NormalMode;
        HideBox();
    } else if (clicked(okButton)) {
        state = GoToGeneralMode;
        timeTick = 0;
        // Drops a cancel click from the same frame, which the OK branch has overruled.
        if (Button* cancel = cancelButton.Get()) cancel->SetButtonState(Button::ButtonState::Normal);
        HideBox();
        // Leaving: the rows take nothing more.
        if (ListController* list = generalsList.Get()) list->SetCanSelect(false);
        SlideOut();
    } else if (clicked(cancelButton)) {
        state = NormalMode;
        if (Button* cancel = cancelButton.Get()) cancel->SetButtonState(Button::ButtonState::Normal);
        HideBox();
    }
}

void FindGeneralController::OnGoToGeneralController() {
    if (!Wait()) return;
    // Switched off before the hand-over, so the finder has left the screen by the time the next
    // panel is shown.
    gameObject()->SetActive(false);
    GoToGeneral();
}

// Looks in the general's city first and then through the armies, stopping at the first that lists
// him. Each success returns early; an unknown general, a missing target panel or a vain search
// falls through to the last line.
void FindGeneralController::GoToGeneral() {
    Informations& info = Informations::Instance();
    const GeneralInfo* g = info.GetGeneralInfo(generalSelected);
    ChoiceTargetController* targets = choiceTarget.Get();
    if (g && targets) {
        // Checked at both ends, since a general who is in no city carries an index outside
        // 0..cityNum-1.
        if (g->city >= 0 && g->city < Informations::cityNum) {
            targets->AddCityTarget(g->city);
            targets->Show();
            return;
        }
        for (const auto& army : info.armys)
            if (army && std::find(army->generals.begin(), army->generals.end(), generalSelected) != army->generals.end()) {
                targets->AddArmyTarget(army);
                targets->Show();
                return;
            }
    }
    // Found nowhere: the map must not stay paused behind nothing.
    if (StrategyController* strategy = strCtrl.Get()) strategy->ReturnMainMode();
}

// Backing out hands control to the map only after the slide wait, with the finder already
// inactive.
void FindGeneralController::OnReturnMainModeHandler() {
    if (!Wait()) return;
    gameObject()->SetActive(false);
    if (StrategyController* strategy = strCtrl.Get()) strategy->ReturnMainMode();
}
