// SyPowerMap.cpp: the power map's list of kings, their summary and cities.
#include "campaign/SyPowerMap.h"

#include <any>

#include "campaign/StrategyController.h"
#include "engine/World.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/KingInfoController.h"
#include "ui/ListController.h"
#include "ui/MapController.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/MiscUi.h"

using Anim = MenuDisplayAnim::AnimType;

namespace {

// Does nothing when the reference is empty or the object has no MenuDisplayAnim, so an area
// without a slide is skipped.
template <class T>
void Play(const engine::Ref<T>& ref, Anim type) {
    if (T* c = ref.Get())
        if (auto* anim = c->gameObject()->template GetComponent<MenuDisplayAnim>()) anim->SetAnim(type);
}

}  // namespace

// Returns king indices in ascending order and leaves out inactive kings: if only 1 of kings 0, 1
// and 2 is inactive, the result is {0, 2}. A row number is therefore not a king index.
std::vector<int> SyPowerMap::ListedKings() {
    std::vector<int> kings;
    Informations& info = Informations::Instance();
    for (int k = 0; k < info.kingNum; ++k)
        if (const KingInfo* king = info.GetKingInfo(k); king && king->active == 1) kings.push_back(k);
    return kings;
}

void SyPowerMap::OnEnable() {
    state = Normal;
    timeTick = 0;
    ListController* list = kingList.Get();
    if (list) {
        const ZhongWen& zw = ZhongWen::Instance();
        Informations& info = Informations::Instance();
        // The king index travels with the row as an int, the exact type that OnSelectKingHandler
        // casts back to.
        for (int k : ListedKings()) list->AddItem(zw.GetGeneralName1(info.GetKingInfo(k)->generalIdx))->SetItemData(k);
        engine::Ref<SyPowerMap> self = this;
        // Set before row 0 is selected, so the handler is in place for that first pick.
        list->SetSelectItemHandler([self] { if (auto* p = self.Get()) p->OnSelectKingHandler(); });
        list->SetItemSelected(0, true);
    }
    Play(kingList, Anim::InsertFromLeft);
    Play(map, Anim::InsertFromRight);
    Play(kingInfo, Anim::InsertFromBottom);
    if (MapController* m = map.Get()) m->gameObject()->SetActive(true);
}

void SyPowerMap::OnDisable() {
    // OnEnable appends the rows on each opening, so rows left here would show up twice.
    if (ListController* list = kingList.Get()) list->Clear();
}

void SyPowerMap::OnSelectKingHandler() {
    const ListController* list = kingList.Get();
    const ListItem* row = list ? list->GetSelectItem() : nullptr;
    // The pointer form of any_cast gives null on a wrong type instead of throwing. With no list,
    // no row or no king record, the summary and map keep what they show.
    const int* k = row ? std::any_cast<int>(&row->GetItemData()) : nullptr;
    const KingInfo* king = k ? Informations::Instance().GetKingInfo(*k) : nullptr;
    if (!king) return;
    if (KingInfoController* summary = kingInfo.Get()) summary->SetKing(*k);
    if (MapController* m = map.Get()) {
        // Without this the cities of the king picked before would stay lit beside the new ones.
        m->ClearSelect();
        for (int c : king->cities) m->SelectCity(c);
    }
}

void SyPowerMap::Update() {
    switch (state) {
        case Normal:
            if (!Misc::GetBack()) return;
            state = ReturnMain;
            timeTick = 0;
            // Picks are locked while the areas slide out, and unlocked again below for the next
            // opening.
            if (ListController* list = kingList.Get()) list->SetCanSelect(false);
            Play(kingList, Anim::OutToLeft);
            Play(map, Anim::OutToRight);
            Play(kingInfo, Anim::OutToBottom);
            break;
        case ReturnMain:
            timeTick += engine::Time::DeltaTime();
            // With frames of 0.06 s the sum passes 0.2 on the fourth, at 0.24.
            if (timeTick < kWaitSeconds) return;
            timeTick = 0;
            // Reset before the object is switched off, so the next opening does not start in the
            // middle of leaving.
            state = Normal;
            if (ListController* list = kingList.Get()) list->SetCanSelect(true);
            gameObject()->SetActive(false);
            if (MapController* m = map.Get()) m->gameObject()->SetActive(false);
            if (StrategyController* strategy = strCtrl.Get()) strategy->ReturnMainMode();
            break;
        default: break;
    }
}
