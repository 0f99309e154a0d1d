// GeneralsInfoController.cpp: the generals screen of the internal affairs.
#include "affairs/GeneralsInfoController.h"

#include "affairs/IAController.h"
#include "affairs/IASlide.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/MiscUi.h"
#include "ui/UiKit.h"

using AnimType = MenuDisplayAnim::AnimType;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* obj = o.Get()) obj->SetActive(shown);
}

}  // namespace

// IAController does not call BuildList for this command, so the list is filled here at each
// opening. State and timer are reset too, whatever the last visit left behind.
void GeneralsInfoController::OnEnable() {
    if (!handlersSet) {
        handlersSet = true;
        engine::Ref<GeneralsInfoController> self = this;
        if (ListController* list = generalsList.Get())
            list->SetSelectItemHandler([self] { if (auto* p = self.Get()) p->OnSelectGeneral(); });
        if (ImageButton* left = leftArrow.Get())
            left->SetButtonClickHandler([self] { if (auto* p = self.Get()) p->OnLeftArrowClickHandler(); });
        if (ImageButton* right = rightArrow.Get())
            right->SetButtonClickHandler([self] { if (auto* p = self.Get()) p->OnRightArrowClickHandler(); });
    }
    state = State::SelectGeneral;
    timeTick = 0;
    SetShown(information, false);
    SlidePart(listAnim, AnimType::InsertFromLeft);
    AddGeneralsList();
}

void GeneralsInfoController::OnDisable() {
    if (ListController* list = generalsList.Get()) list->Clear();
}

// The row order is also the order in which the arrows step. The monarch is added first and skipped
// in the loop so that he appears once: king 5 with generals {3, 5, 8} gives rows 5, 3, 8.
void GeneralsInfoController::AddGeneralsList() {
    ListController* list = generalsList.Get();
    const KingInfo* king = Informations::Instance().GetKingInfo(Controller::kingIndex);
    if (!list || !king) return;
    list->Clear();
    const ZhongWen& zw = ZhongWen::Instance();
    auto add = [&](int g) {
        if (ListItem* row = list->AddItem(zw.GetGeneralName1(g))) row->SetItemData(g);
    };
    add(king->generalIdx);
    for (int g : king->generals)
        if (g != king->generalIdx) add(g);
}

// The two resting states watch for the back key; the other three are timed slides in which neither
// a pick nor an arrow has an effect.
void GeneralsInfoController::Update() {
    switch (state) {
        case State::SelectGeneral: OnSelectGeneralModeHandler(); break;
        case State::GeneralInformation: OnGeneralInformationModeHandler(); break;
        case State::ChangeToInformation: OnChangeToInformationModeHandler(); break;
        case State::ChangeToGeneralsList: OnChangeToGeneralsListModeHandler(); break;
        case State::ReturnMain: OnReturnMainHandler(); break;
    }
}

// Adds this frame's time and reports once the wait is over. With frames of 0.06 s the sums are
// 0.06, 0.12, 0.18 and 0.24, so the fourth call returns true. It zeroes the timer itself, ready
// for the next transition.
bool GeneralsInfoController::Waited() {
    timeTick += engine::Time::DeltaTime();
    if (timeTick < kWait) return false;
    timeTick = 0;
    return true;
}

// The state test drops picks made while a slide is running. The tabs are filled at once, while the
// list is still sliding out, so they hold the right general before they are shown.
void GeneralsInfoController::OnSelectGeneral() {
    ListController* list = generalsList.Get();
    const ListItem* row = list ? list->GetSelectItem() : nullptr;
    if (state != State::SelectGeneral || !row) return;
    // The row is remembered besides the general, because the arrows move by row and not by general
    // index.
    selectIdx = list->GetSelectIndex();
    selectGeneralIdx = std::any_cast<int>(row->GetItemData());
    SlidePart(listAnim, AnimType::OutToLeft);
    OnChangeGeneralInfo();
    state = State::ChangeToInformation;
    timeTick = 0;
}

void GeneralsInfoController::OnChangeGeneralInfo() {
    uikit::GeneralTabs{generalInfo, arms, formation, magic, equipment}.SetGeneral(selectGeneralIdx);
}

// Shared by both arrows and ignored during slides. There is no check against the number of rows:
// the right arrow relies on GetListItem giving null past the last one, in which case the present
// general stays.
void GeneralsInfoController::ShowRow(int row) {
    ListController* list = generalsList.Get();
    const ListItem* item = list ? list->GetListItem(row) : nullptr;
    if (state != State::GeneralInformation || !item) return;
    selectIdx = row;
    selectGeneralIdx = std::any_cast<int>(item->GetItemData());
    // Should selecting the row call the list's handler, OnSelectGeneral returns at once, since the
    // state is GeneralInformation.
    list->SetItemSelected(row, true);   // the list shows him chosen when the player comes back to it
    OnChangeGeneralInfo();
}

void GeneralsInfoController::OnLeftArrowClickHandler() {
    if (selectIdx > 0) ShowRow(selectIdx - 1);
}

void GeneralsInfoController::OnRightArrowClickHandler() { ShowRow(selectIdx + 1); }

// A part leaves by the edge it came from, so one flag picks both directions. arms and equipment
// share the right edge, generalInfo and the arrows the left.
void GeneralsInfoController::SlideTabs(bool in) {
    SlidePart(generalInfo, in ? AnimType::InsertFromLeft : AnimType::OutToLeft);
    SlidePart(formation, in ? AnimType::InsertFromTop : AnimType::OutToTop);
    SlidePart(arms, in ? AnimType::InsertFromRight : AnimType::OutToRight);
    SlidePart(magic, in ? AnimType::InsertFromBottom : AnimType::OutToBottom);
    SlidePart(equipment, in ? AnimType::InsertFromRight : AnimType::OutToRight);
    SlidePart(arrow, in ? AnimType::InsertFromLeft : AnimType::OutToLeft);
}

void GeneralsInfoController::OnSelectGeneralModeHandler() {
    if (!Misc::GetBack()) return;
    SlidePart(listAnim, AnimType::OutToLeft);
    state = State::ReturnMain;
    timeTick = 0;
}

// The tabs only start to leave here; information stays active until the wait is over, or they
// would vanish instead of sliding.
void GeneralsInfoController::OnGeneralInformationModeHandler() {
    if (!Misc::GetBack()) return;
    SlideTabs(false);
    state = State::ChangeToGeneralsList;
    timeTick = 0;
}

// The list's board has had time to leave and is switched off. information holds the tabs and is
// activated before their slide starts.
void GeneralsInfoController::OnChangeToInformationModeHandler() {
    if (!Waited()) return;
    if (MenuDisplayAnim* board = listAnim.Get()) board->gameObject()->SetActive(false);
    SetShown(information, true);
    SlideTabs(true);
    state = State::GeneralInformation;
}

// The board was deactivated on the way to the tabs and nothing here activates it directly, so its
// return rests on SlidePart.
void GeneralsInfoController::OnChangeToGeneralsListModeHandler() {
    if (!Waited()) return;
    SlidePart(listAnim, AnimType::InsertFromLeft);
    SetShown(information, false);
    state = State::SelectGeneral;
}

// Deactivating the panel comes before the menu's return; OnDisable empties the list, and the next
// OnEnable fills it again.
void GeneralsInfoController::OnReturnMainHandler() {
    if (!Waited()) return;
    state = State::SelectGeneral;
    gameObject()->SetActive(false);
    if (IAController* menu = IACtrl.Get()) menu->OnReturnMain();
}
