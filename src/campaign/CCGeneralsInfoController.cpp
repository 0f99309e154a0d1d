// CCGeneralsInfoController.cpp: the generals pages' rows, paging and states.
#include "campaign/CCGeneralsInfoController.h"

#include <algorithm>
#include <any>

#include "campaign/CampaignCaptions.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/ListController.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/MiscUi.h"

using Anim = MenuDisplayAnim::AnimType;

namespace {

// Finds the slide that sits on the same object as the referenced list or tab. An unset reference
// gives null, which Play accepts, so callers need no check of their own. The template keyword is
// required because the object's type depends on T.
template <class T>
MenuDisplayAnim* SlideOf(const engine::Ref<T>& ref) {
    T* c = ref.Get();
    return c ? c->gameObject()->template GetComponent<MenuDisplayAnim>() : nullptr;
}

void Play(MenuDisplayAnim* anim, Anim type) {
    if (anim) anim->SetAnim(type);
}

// Gives -1 when no king is chosen or his record is null; FirstAhead then leaves the city's order
// as it is.
int PlayerMonarch() {
    const KingInfo* king =
        Controller::kingIndex >= 0 ? Informations::Instance().GetKingInfo(Controller::kingIndex) : nullptr;
    return king ? king->generalIdx : -1;
}

// Checks the index against the city table before the lookup. The callers turn the null for an
// index outside it into an empty list of rows.
const CityInfo* City(int idx) {
    return idx >= 0 && idx < Informations::cityNum ? Informations::Instance().GetCityInfo(idx) : nullptr;
}

}  // namespace

// Moves one general to the front and keeps the others in order: {4, 7, 9} with first 9 gives {9,
// 4, 7}, while first 5 or -1 gives {4, 7, 9} unchanged. When he is found, the loop skips his own
// entry, so he gets a single row.
std::vector<int> CCGeneralsInfoController::FirstAhead(const std::vector<int>& generals, int first) {
    std::vector<int> rows;
    const bool there = first >= 0 && std::find(generals.begin(), generals.end(), first) != generals.end();
    if (there) rows.push_back(first);
    for (int g : generals)
        if (!there || g != first) rows.push_back(g);
    return rows;
}

// Called on each enable but wires only once. The flag goes up before the references are read, so
// the list and the arrows must be set before the first enable. The handlers hold a Ref and check
// it at each click instead of keeping a bare pointer.
void CCGeneralsInfoController::InstallHandlers() {
    if (handlersSet) return;
    handlersSet = true;
    engine::Ref<CCGeneralsInfoController> self = this;
    if (ListController* list = generalsList.Get())
        list->SetSelectItemHandler([self] { if (auto* p = self.Get()) p->OnSelectGeneral(); });
    if (ImageButton* left = leftArrow.Get())
        left->SetButtonClickHandler([self] { if (auto* p = self.Get()) p->OnLeftArrowClickHandler(); });
    if (ImageButton* right = rightArrow.Get())
        right->SetButtonClickHandler([self] { if (auto* p = self.Get()) p->OnRightArrowClickHandler(); });
}

// Starts again from the list whatever state the pages were closed in; OnReturnMainHandler, for
// one, leaves ReturnMainMode behind.
void CCGeneralsInfoController::OnEnable() {
    InstallHandlers();
    state = SelectGeneralMode;
    timeTick = 0;
    selectIdx = -1;
    selectGeneralIdx = -1;
    if (engine::GameObject* holder = information.Get()) holder->SetActive(false);
    ShowList();
}

// Open only appends rows, so this clearing keeps one city's generals from staying in the list of
// the next.
void CCGeneralsInfoController::OnDisable() {
    if (ListController* list = generalsList.Get()) list->Clear();
}

void CCGeneralsInfoController::ShowList() {
    ListController* list = generalsList.Get();
    if (!list) return;
    list->gameObject()->SetActive(true);
    Play(SlideOf(generalsList), Anim::InsertFromLeft);
}

void CCGeneralsInfoController::Open(int fromMode, const std::vector<int>& rows, bool prisoners) {
    mode = fromMode;
    if (engine::SpriteFont* t = title.Get()) t->SetText(prisoners ? CampaignCaptions::fulu : CampaignCaptions::wujiang);
    gameObject()->SetActive(true);
    ListController* list = generalsList.Get();
    if (!list) return;
    const ZhongWen& zw = ZhongWen::Instance();
    // The row's data must stay a plain int, the exact type RowGeneral casts to.
    for (int g : rows) list->AddItem(zw.GetGeneralName1(g))->SetItemData(g);
}

void CCGeneralsInfoController::AddGeneralsList(int cIdx) {
    const CityInfo* city = City(cIdx);
    Open(kFromCity, city ? FirstAhead(city->generals, PlayerMonarch()) : std::vector<int>{}, false);
}

void CCGeneralsInfoController::AddPrisonsList(int cIdx) {
    const CityInfo* city = City(cIdx);
    Open(kFromCity, city ? city->prisons : std::vector<int>{}, true);
}

void CCGeneralsInfoController::AddArmyGeneralsList(const std::shared_ptr<ArmyInfo>& army) {
    Open(kFromArmy, army ? FirstAhead(army->generals, army->commander) : std::vector<int>{}, false);
}

void CCGeneralsInfoController::AddArmyPrisonsList(const std::shared_ptr<ArmyInfo>& army) {
    Open(kFromArmy, army ? army->prisons : std::vector<int>{}, true);
}

// The pointer form of any_cast gives null instead of throwing, so an unset list, a null item or
// data of another type all end as -1.
int CCGeneralsInfoController::RowGeneral(int row) const {
    const ListController* list = generalsList.Get();
    const ListItem* item = list ? list->GetListItem(row) : nullptr;
    const int* g = item ? std::any_cast<int>(&item->GetItemData()) : nullptr;
    return g ? *g : -1;
}

// Takes a pick only in the list state, so a second one during the slide out changes nothing. The
// tabs are filled now, while their holder is still hidden, and come in with the right general
// after the wait.
void CCGeneralsInfoController::OnSelectGeneral() {
    const ListController* list = generalsList.Get();
    if (state != SelectGeneralMode || !list || list->GetSelectIndex() < 0) return;
    state = ChangeToInformationMode;
    timeTick = 0;
    selectIdx = list->GetSelectIndex();
    selectGeneralIdx = RowGeneral(selectIdx);
    Play(SlideOf(generalsList), Anim::OutToLeft);
    OnChangeGeneralInfo();
}

void CCGeneralsInfoController::OnChangeGeneralInfo() {
    if (GIInformation* t = generalInfo.Get()) t->SetGeneral(selectGeneralIdx);
    if (GIFormation* t = formation.Get()) t->SetGeneral(selectGeneralIdx);
    if (GIArms* t = arms.Get()) t->SetGeneral(selectGeneralIdx);
    if (GIMagic* t = magic.Get()) t->SetGeneral(selectGeneralIdx);
    if (GIEquipment* t = equipment.Get()) t->SetGeneral(selectGeneralIdx);
}

// Paging moves selectIdx alone and leaves the list's own selection where it was. At row 0, or at
// -1 with nothing picked, it does nothing.
void CCGeneralsInfoController::OnLeftArrowClickHandler() {
    if (selectIdx <= 0) return;
    selectGeneralIdx = RowGeneral(--selectIdx);
    OnChangeGeneralInfo();
}

void CCGeneralsInfoController::OnRightArrowClickHandler() {
    const ListController* list = generalsList.Get();
    // With three rows the last index is 2: from 1 the arrow goes on to 2, and from 2 it stays.
    if (!list || selectIdx < 0 || selectIdx >= list->GetCount() - 1) return;
    selectGeneralIdx = RowGeneral(++selectIdx);
    OnChangeGeneralInfo();
}

// The tabs come and go each from its own side.
void CCGeneralsInfoController::SlideTabs(bool in) {
    Play(SlideOf(generalInfo), in ? Anim::InsertFromLeft : Anim::OutToLeft);
    Play(SlideOf(formation), in ? Anim::InsertFromTop : Anim::OutToTop);
    Play(SlideOf(arms), in ? Anim::InsertFromRight : Anim::OutToRight);
    Play(SlideOf(magic), in ? Anim::InsertFromBottom : Anim::OutToBottom);
    Play(SlideOf(equipment), in ? Anim::InsertFromRight : Anim::OutToRight);
    // This reference is already the slide itself, so it needs no lookup through SlideOf.
    Play(arrow.Get(), in ? Anim::InsertFromLeft : Anim::OutToLeft);
}

// At 0.06 s a frame the sum runs 0.06, 0.12, 0.18 and passes 0.2 on the fourth call. The waiting
// states share timeTick, so whoever enters one sets it to 0 first.
bool CCGeneralsInfoController::Wait() {
    timeTick += engine::Time::DeltaTime();
    if (timeTick < kWaitSeconds) return false;
    timeTick = 0;
    return true;
}

void CCGeneralsInfoController::Update() {
    switch (state) {
        case SelectGeneralMode:        OnSelectGeneralModeHandler();        break;
        case GeneralInformationMode:   OnGeneralInformationModeHandler();   break;
        case ChangeToInformationMode:  OnChangeToInformationModeHandler();  break;
        case ChangeToGeneralsListMode: OnChangeToGeneralsListModeHandler(); break;
        case ReturnMainMode:           OnReturnMainHandler();               break;
        default: break;
    }
}

void CCGeneralsInfoController::OnSelectGeneralModeHandler() {
    if (!Misc::GetBack()) return;
    state = ReturnMainMode;
    timeTick = 0;
    Play(SlideOf(generalsList), Anim::OutToLeft);
}

void CCGeneralsInfoController::OnGeneralInformationModeHandler() {
    if (!Misc::GetBack()) return;
    state = ChangeToGeneralsListMode;
    timeTick = 0;
    SlideTabs(false);
}

// The list stays active during the wait so that its slide out can be seen. The holder must be on
// before the tabs slide in, since OnEnable switched it off.
void CCGeneralsInfoController::OnChangeToInformationModeHandler() {
    if (!Wait()) return;
    state = GeneralInformationMode;
    if (ListController* list = generalsList.Get()) list->gameObject()->SetActive(false);
    if (engine::GameObject* holder = information.Get()) holder->SetActive(true);
    SlideTabs(true);
}

// The rows are still there, because only OnDisable clears them here, so the list is shown without
// being filled again.
void CCGeneralsInfoController::OnChangeToGeneralsListModeHandler() {
    if (!Wait()) return;
    state = SelectGeneralMode;
    ShowList();
    if (engine::GameObject* holder = information.Get()) holder->SetActive(false);
}

// Both ways in share this exit: mode, set by Open, decides whether the army's or the city's
// command panel comes back.
void CCGeneralsInfoController::OnReturnMainHandler() {
    if (!Wait()) return;
    gameObject()->SetActive(false);
    const engine::Ref<engine::GameObject>& caller = mode == kFromArmy ? armyCommandsCtrl : cityCommandsCtrl;
    if (engine::GameObject* panel = caller.Get()) panel->SetActive(true);
}
