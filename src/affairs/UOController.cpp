// UOController.cpp: the use of stored objects.
#include "affairs/UOController.h"

#include "affairs/AffairsRules.h"
#include "affairs/IAController.h"
#include "affairs/IAPanelSteps.h"
#include "affairs/IASlide.h"
#include "affairs/PlayerAffairs.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/MiscUi.h"

using AnimType = MenuDisplayAnim::AnimType;
using Data = UOController::CityObjectsData;

namespace {

// The pointer form of any_cast gives null for data of another type instead of throwing, so callers
// need just one null test for a missing row and for foreign data.
const Data* RowData(const ListItem* row) { return row ? std::any_cast<Data>(&row->GetItemData()) : nullptr; }

bool IsUnequipRow(const ListItem* row) {
    const Data* d = RowData(row);
    return d && d->code == -1;
}

}  // namespace

std::string UOController::GetGeneralInfo(int generalIdx) { return affairs::GeneralRowText(generalIdx); }

void UOController::ChangeGeneralsEquitment(GeneralInfo& g, int item) { affairs::ChangeGeneralsEquitment(g, item); }

int UOController::Monarch() const {
    const KingInfo* king = Informations::Instance().GetKingInfo(Controller::kingIndex);
    return king ? king->generalIdx : -1;
}

// Gives -1 when no row is selected. The cast throws on anything but an int, so each general's row
// must carry his index, as BuildLists sets it.
int UOController::SelectedGeneral() const {
    const ListController* list = generalsInfoList.Get();
    const ListItem* row = list ? list->GetSelectItem() : nullptr;
    return row ? std::any_cast<int>(row->GetItemData()) : -1;
}

void UOController::OnEnable() {
    state = kNormal;
    timeTick = 0;
    // BuildLists selects the first general with no change handler in place, so Reevaluate is
    // called by hand below, once the handlers are set.
    BuildLists();
    // Set after the first selection, which runs no handler.
    engine::Ref<UOController> self = this;
    if (ListController* list = generalsInfoList.Get())
        list->SetSelectChangeHandler([self] { if (auto* p = self.Get()) p->OnSelectGeneral(); });
    if (ListController* list = objsList.Get())
        list->SetSelectItemHandler([self] { if (auto* p = self.Get()) p->OnSelectObject(); });
    Reevaluate();
    SetListsInput(true);
    SlidePart(generalsMenuAnim, AnimType::InsertFromRight);
    SlidePart(objsMenuAnim, AnimType::InsertFromLeft);
}

void UOController::OnDisable() {
    if (ListController* list = generalsInfoList.Get()) list->Clear();
    if (ListController* list = objsList.Get()) list->Clear();
}

// The ruler comes first, and the loop over the king's generals skips him so that he is not listed
// twice. If a list or the king is missing, both lists are left as they were.
void UOController::BuildLists() {
    ListController* generals = generalsInfoList.Get();
    ListController* objects = objsList.Get();
    const KingInfo* king = Informations::Instance().GetKingInfo(Controller::kingIndex);
    if (!generals || !objects || !king) return;
    generals->Clear();
    objects->Clear();
    auto addGeneral = [&](int g) {
        if (ListItem* row = generals->AddItem(GetGeneralInfo(g))) row->SetItemData(g);
    };
    addGeneral(king->generalIdx);
    for (int g : king->generals)
        if (g != king->generalIdx) addGeneral(g);
    // Removes the handler left from an earlier opening; otherwise the selection on the next line
    // would run it before the objects are listed.
    generals->SetSelectChangeHandler(nullptr);
    generals->SetItemSelected(0, true);
    for (int c : king->cities)
        if (const CityInfo* city = Informations::Instance().GetCityInfo(c))
            for (int code : city->objects)
                if (ListItem* row = objects->AddItem(affairs::ObjectRowText(code))) row->SetItemData(Data{c, code});
}

// Fits the object rows to the selected general. It also keeps one rule: the row with code -1 is
// there only while he holds an item, and it is the last row. Callers that add or delete rows must
// run this afterwards.
void UOController::Reevaluate() {
    ListController* objects = objsList.Get();
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(SelectedGeneral());
    if (!objects || !g) return;
    for (int i = 0; i < objects->GetCount(); ++i) {
        ListItem* row = objects->GetListItem(i);
        const Data* d = RowData(row);
        // The row that takes the item off is left out, as its code names no object to test.
        if (d && d->code != -1) row->SetSelectEnable(affairs::CanTakeObject(*g, d->code));
    }
    const int count = objects->GetCount();
    // An empty list counts as having no such row. With five rows and the last one at code -1, a
    // general holding nothing loses row 4; one holding an item keeps it.
    const bool lastIsUnequip = count > 0 && IsUnequipRow(objects->GetListItem(count - 1));
    if (lastIsUnequip && g->equipment == -1) objects->DeleteItem(count - 1);
    else if (!lastIsUnequip && g->equipment != -1)
        if (ListItem* row = objects->AddItem(ZhongWen::Instance().xiexia)) row->SetItemData(Data{0, -1});
}

void UOController::OnSelectGeneral() {
    if (state != kNormal) return;
    Reevaluate();
}

void UOController::OnSelectObject() {
    if (state != kNormal) return;
    // The lists are locked before the object is applied. If no announcement follows, state stays
    // kNormal and OnNormalHandler unlocks them on its next update.
    SetListsInput(false);
    OnConfirmButton();
}

// Applies the selected row in one of two ways: code -1 stores the held item in the general's city,
// any other code is taken from the row's city. Afterwards the general's own row is rewritten and
// the objects are evaluated again, since either way can change what he holds and can use.
void UOController::OnConfirmButton() {
    ListController* generals = generalsInfoList.Get();
    ListController* objects = objsList.Get();
    const int gIdx = SelectedGeneral();
    GeneralInfo* g = Informations::Instance().GetGeneralInfo(gIdx);
    const int rowIdx = objects ? objects->GetSelectIndex() : -1;
    const ListItem* row = objects ? objects->GetListItem(rowIdx) : nullptr;
    const Data* d = RowData(row);
    if (!g || !d) return;
    const ZhongWen& zw = ZhongWen::Instance();
    if (d->code == -1) {
        state = kNormal;
        // Read before StoreHeldItem takes the item from him; the new row below needs its number.
        const int held = g->equipment;
        if (affairs::StoreHeldItem(gIdx)) {
            const int code = MakeCityObject(CityObjectKind::Equipment, held);
            // The new row is added at the end before the old one is deleted, so rowIdx still
            // points at the right row: with the chosen row at 4 the new one becomes 5, and after
            // the deletion it moves to 4.
            if (ListItem* stored = objects->AddItem(zw.GetEquipmentName(held))) stored->SetItemData(Data{g->city, code});
            objects->DeleteItem(rowIdx);
        } else {
            objects->SetItemSelected(-1, false);   // in an army: nowhere to store it
        }
    } else {
        // A copy, because d points into the row's own data, which DeleteItem or SetItemData below
        // may destroy or replace.
        const Data chosen = *d;
        const affairs::TakeResult r = affairs::TakeObject(gIdx, chosen.city, chosen.code);
        const int value = CityObjectValue(chosen.code);
        if (!r.taken) {
            // Nothing changed hands, so the row stays and only its selection is cleared.
            objects->SetItemSelected(-1, false);
            state = kNormal;
        } else if (r.kind == int(CityObjectKind::Formation) || r.kind == int(CityObjectKind::Arms)) {
            // This state holds the lists locked: only OnNormalHandler unlocks them, and it does
            // not run until the announcement has been clicked away.
            state = kDialogueShowing;
            objects->DeleteItem(rowIdx);
            const std::string text = r.kind == int(CityObjectKind::Formation)
                                         ? zw.GetGeneralName(gIdx) + zw.xuehuile + zw.GetFormationName(value)
                                         : zw.GetGeneralName(gIdx) + zw.jublzh + zw.GetArmsName(value) + zw.denengli;
            if (DialogueController* box = dialogue.Get()) box->SetDialogue(Monarch(), text, int(AnimType::InsertFromBottom));
        } else if (r.kind == int(CityObjectKind::Equipment)) {
            state = kNormal;
            // With putBack -1 he held nothing before and the row goes. Otherwise his old item now
            // lies in the same city, so the row is reused for it: taking from city 2 while holding
            // an item leaves a row with city 2 and the old item's code.
            if (r.putBack == -1) {
                objects->DeleteItem(rowIdx);
            } else if (ListItem* swapped = objects->GetListItem(rowIdx)) {
                if (engine::SpriteFont* font = swapped->Font()) font->SetText(affairs::ObjectRowText(r.putBack));
                swapped->SetItemData(Data{chosen.city, r.putBack});
                objects->SetItemSelected(-1, false);
            }
        } else {
            state = kNormal;
            objects->DeleteItem(rowIdx);   // taken from the city: the row would name nothing there
        }
    }
    // The row shows his item and abilities as text made when it was added, so it has to be made
    // again.
    if (ListItem* gRow = generals ? generals->GetSelectItem() : nullptr)
        if (engine::SpriteFont* font = gRow->Font()) font->SetText(GetGeneralInfo(gIdx));
    Reevaluate();
}

void UOController::SetListsInput(bool on) {
    if (ListController* l = generalsInfoList.Get()) l->SetEnabled(on);
    if (ListController* l = objsList.Get()) l->SetEnabled(on);
}

// True if either list is enabled, so OnNormalHandler unlocks them only when both are off.
bool UOController::ListsTakeInput() const {
    const ListController* a = generalsInfoList.Get();
    const ListController* b = objsList.Get();
    return (a && a->IsEnabled()) || (b && b->IsEnabled());
}

void UOController::Update() {
    switch (state) {
        case kNormal: OnNormalHandler(); break;
        case kDialogueShowing: OnDialogueShowingModeHandler(); break;
        case kReturnMain: OnReturnMainHandler(); break;
        default: break;
    }
}

void UOController::OnNormalHandler() {
    // This is where the lock set by OnSelectObject ends, both after a direct change and after an
    // announcement.
    if (!ListsTakeInput()) SetListsInput(true);
    if (!Misc::GetBack()) return;
    SetListsInput(false);
    SlidePart(generalsMenuAnim, AnimType::OutToRight);
    SlidePart(objsMenuAnim, AnimType::OutToLeft);
    state = kReturnMain;
    // OnReturnMainHandler waits on this time while the lists slide out, so it starts from zero.
    timeTick = 0;
}

void UOController::OnDialogueShowingModeHandler() {
    if (!iasteps::BoxClicked(dialogue)) return;
    dialogue->SetDialogueOut(int(AnimType::OutToBottom));
    // The lists are not unlocked here; the next update in kNormal does that.
    state = kNormal;
}

void UOController::OnReturnMainHandler() {
    if (!iasteps::Waited(timeTick)) return;
    state = kNormal;
    gameObject()->SetActive(false);
    if (IAController* menu = IACtrl.Get()) menu->OnReturnMain();
}
