// SGGeneralsInfoController.cpp: the browser's screens and the waits between them.
#include "battle/SGGeneralsInfoController.h"

#include <any>

#include "battle/SelectGeneralToWarController.h"
#include "engine/World.h"
#include "state/ZhongWen.h"
#include "ui/MiscUi.h"

using AnimType = MenuDisplayAnim::AnimType;

namespace {

// Null both for an unset tab and for one without a slide on its own object; Slide and AnySliding
// accept that, so a missing tab is simply left out.
template <class Tab>
MenuDisplayAnim* SlideOf(const engine::Ref<Tab>& tab) {
    const Tab* t = tab.Get();
    return t ? t->gameObject()->template GetComponent<MenuDisplayAnim>() : nullptr;
}

void Slide(MenuDisplayAnim* anim, AnimType type) {
    if (anim) anim->SetAnim(type);
}

}  // namespace

// The handlers hold a Ref to this component and test it at each call instead of capturing a bare
// this, so a click that finds the Ref empty does nothing.
void SGGeneralsInfoController::Start() {
    engine::Ref<SGGeneralsInfoController> self = this;
    if (ListController* list = generalsList.Get())
        list->SetSelectItemHandler([self] { if (auto* c = self.Get()) c->OnSelectItem(); });
    if (ImageButton* b = leftArrow.Get()) b->SetButtonClickHandler([self] { if (auto* c = self.Get()) c->OnLeftArrow(); });
    if (ImageButton* b = rightArrow.Get())
        b->SetButtonClickHandler([self] { if (auto* c = self.Get()) c->OnRightArrow(); });
}

// The slide is searched from the list's object upwards through its parents, so what
// OnToInformationMode switches off can be a panel around the list.
MenuDisplayAnim* SGGeneralsInfoController::ListAnim() const {
    const ListController* list = generalsList.Get();
    return list ? list->gameObject()->GetComponentInParent<MenuDisplayAnim>() : nullptr;
}

// Each showing begins at the list with the tabs hidden, whatever state the last one ended in;
// after closing, state is still Closing until this resets it.
void SGGeneralsInfoController::OnEnable() {
    state = State::List;
    timeTick = 0;
    if (engine::GameObject* info = information.Get()) info->SetActive(false);
    Slide(ListAnim(), AnimType::InsertFromRight);
}

// AddGeneralsList only appends, so the rows must go here or the next showing would list the old
// generals as well.
void SGGeneralsInfoController::OnDisable() {
    if (ListController* list = generalsList.Get()) list->Clear();
}

void SGGeneralsInfoController::AddGeneralsList(const std::vector<int>& list) {
    gameObject()->SetActive(true);
    ListController* rows = generalsList.Get();
    if (rows == nullptr) return;
    const ZhongWen& zw = ZhongWen::Instance();
    // The data must be stored as a plain int: ShowGeneral compares the type exactly and ignores a
    // row holding anything else.
    for (int g : list)
        if (ListItem* row = rows->AddItem(zw.GetGeneralName1(g))) row->SetItemData(g);
}

void SGGeneralsInfoController::Update() {
    switch (state) {
        case State::List: OnListMode(); break;
        case State::Information: OnInformationMode(); break;
        case State::ToInformation: OnToInformationMode(); break;
        case State::ToList: OnToListMode(); break;
        case State::Closing: OnClosingMode(); break;
    }
}

// Adds up frame times and rearms itself once the wait is over. With frames of 0.06 s the sums are
// 0.06, 0.12, 0.18 and 0.24, so the fourth call returns true. Whoever enters a waiting state sets
// timeTick to 0 first.
bool SGGeneralsInfoController::Waited() {
    timeTick += engine::Time::DeltaTime();
    if (timeTick < kWaitSeconds) return false;
    timeTick = 0;
    return true;
}

bool SGGeneralsInfoController::AnySliding() const {
    for (const MenuDisplayAnim* anim : {SlideOf(generalInfo), SlideOf(formation), SlideOf(arms), SlideOf(magic),
                                        SlideOf(equipment), arrow.Get()})
        if (anim && anim->IsPlaying()) return true;
    return false;
}

void SGGeneralsInfoController::OnListMode() {
    const MenuDisplayAnim* anim = ListAnim();
    // Back counts only once the list has come to rest, so a slide out never starts in the middle
    // of the slide in.
    if ((anim && anim->IsPlaying()) || !Misc::GetBack()) return;
    state = State::Closing;
    timeTick = 0;
    Slide(ListAnim(), AnimType::OutToRight);
}

void SGGeneralsInfoController::OnInformationMode() {
    if (AnySliding() || !Misc::GetBack()) return;
    state = State::ToList;
    timeTick = 0;
    SlideTabs(false);
}

void SGGeneralsInfoController::OnToInformationMode() {
    if (!Waited()) return;
    state = State::Information;
    if (MenuDisplayAnim* anim = ListAnim()) anim->gameObject()->SetActive(false);
    // The holder is switched on before SlideTabs, since the tabs and arrows lie inside it and
    // would otherwise be told to slide while inactive.
    if (engine::GameObject* info = information.Get()) info->SetActive(true);
    SlideTabs(true);
}

// The tabs' holder stays active through the wait, so that their way out can be seen, and is
// switched off only afterwards.
void SGGeneralsInfoController::OnToListMode() {
    if (!Waited()) return;
    state = State::List;
    Slide(ListAnim(), AnimType::InsertFromRight);
    if (engine::GameObject* info = information.Get()) info->SetActive(false);
}

void SGGeneralsInfoController::OnClosingMode() {
    if (!Waited()) return;
    // Switching the object off leads to OnDisable, so the rows are already cleared when the menu
    // is told to return.
    gameObject()->SetActive(false);
    if (SelectGeneralToWarController* ctrl = sgCtrl.Get()) ctrl->OnReturnMain();
}

// Each tab leaves by the edge it came in from. Keep the two directions of a line paired when
// changing one.
void SGGeneralsInfoController::SlideTabs(bool in) {
    Slide(SlideOf(generalInfo), in ? AnimType::InsertFromLeft : AnimType::OutToLeft);
    Slide(SlideOf(formation), in ? AnimType::InsertFromTop : AnimType::OutToTop);
    Slide(SlideOf(arms), in ? AnimType::InsertFromRight : AnimType::OutToRight);
    Slide(SlideOf(magic), in ? AnimType::InsertFromBottom : AnimType::OutToBottom);
    Slide(SlideOf(equipment), in ? AnimType::InsertFromRight : AnimType::OutToRight);
    Slide(arrow.Get(), in ? AnimType::InsertFromLeft : AnimType::OutToLeft);
}

void SGGeneralsInfoController::OnSelectItem() {
    const ListController* list = generalsList.Get();
    // The state test drops a second tap while the list is already sliding away; a negative index
    // means that no row is selected.
    if (state != State::List || list == nullptr || list->GetSelectIndex() < 0) return;
    state = State::ToInformation;
    timeTick = 0;
    Slide(ListAnim(), AnimType::OutToRight);
    // The tabs are filled during the wait, while their holder is still hidden, so they slide in
    // with the right general.
    ShowGeneral(list->GetSelectIndex());
}

void SGGeneralsInfoController::ShowGeneral(int idx) {
    const ListController* list = generalsList.Get();
    const ListItem* row = list ? list->GetListItem(idx) : nullptr;
    // Checked before any_cast, which throws on a wrong type. On this return the former selection
    // and the tabs' contents stay as they were.
    if (row == nullptr || row->GetItemData().type() != typeid(int)) return;
    selectIdx = idx;
    selectGeneralIdx = std::any_cast<int>(row->GetItemData());
    if (GIInformation* t = generalInfo.Get()) t->SetGeneral(selectGeneralIdx);
    if (GIFormation* t = formation.Get()) t->SetGeneral(selectGeneralIdx);
    if (GIArms* t = arms.Get()) t->SetGeneral(selectGeneralIdx);
    if (GIMagic* t = magic.Get()) t->SetGeneral(selectGeneralIdx);
    if (GIEquipment* t = equipment.Get()) t->SetGeneral(selectGeneralIdx);
}

void SGGeneralsInfoController::OnLeftArrow() {
    if (state == State::Information && selectIdx > 0) ShowGeneral(selectIdx - 1);
}

// Stops at the last row: with 5 rows, index 4 is not below 4 and nothing happens. The rows can
// still be read here because the list is only hidden, not cleared, while the tabs show.
void SGGeneralsInfoController::OnRightArrow() {
    const ListController* list = generalsList.Get();
    if (state == State::Information && list && selectIdx < list->GetCount() - 1) ShowGeneral(selectIdx + 1);
}
