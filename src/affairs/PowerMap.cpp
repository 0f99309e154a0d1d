// PowerMap.cpp: the power map of the internal affairs.
#include "affairs/PowerMap.h"

#include "affairs/IAController.h"
#include "affairs/IASlide.h"
#include "engine/World.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/MiscUi.h"

using AnimType = MenuDisplayAnim::AnimType;

void PowerMap::OnEnable() {
    state = State::Normal;
    timeTick = 0;
    AddKingList();
    SlidePart(listAnim, AnimType::InsertFromLeft);
    SlidePart(map, AnimType::InsertFromRight);
    SlidePart(kingInfo, AnimType::InsertFromBottom);
}

void PowerMap::OnDisable() {
    if (ListController* list = kingList.Get()) list->Clear();
}

// The select handler goes in before the closing SetItemSelected, because that first selection is
// what fills the card and the map. Without a list nothing is built.
void PowerMap::AddKingList() {
    ListController* list = kingList.Get();
    if (!list) return;
    list->Clear();
    engine::Ref<PowerMap> self = this;
    list->SetSelectItemHandler([self] { if (PowerMap* p = self.Get()) p->OnSelectKingHandler(); });
    Informations& info = Informations::Instance();
    const ZhongWen& zw = ZhongWen::Instance();
    for (int k = 0; k < info.kingNum; ++k) {
        const KingInfo* king = info.GetKingInfo(k);
        if (!king || king->active != 1) continue;
        // The row keeps the king's index, not its own position, since skipped kings make the two
        // differ: if king 1 is not active, row 1 carries 2.
        if (ListItem* row = list->AddItem(zw.GetGeneralName1(king->generalIdx))) row->SetItemData(k);
    }
    list->SetItemSelected(0, true);   // the first king is shown before any tap
}

void PowerMap::OnSelectKingHandler() {
    const ListController* list = kingList.Get();
    const ListItem* row = list ? list->GetSelectItem() : nullptr;
    if (!row) return;
    const int k = std::any_cast<int>(row->GetItemData());
    if (KingInfoController* card = kingInfo.Get()) card->SetKing(k);
    MapController* m = map.Get();
    const KingInfo* king = Informations::Instance().GetKingInfo(k);
    if (!m || !king) return;
    // The loop only adds cities, so the previous king's are cleared first or they would stay lit.
    m->ClearSelect();
    for (int c : king->cities) m->SelectCity(c);
}

void PowerMap::Update() {
    switch (state) {
        case State::Normal: OnNormal(); break;
        case State::ReturnMain: OnReturnMain(); break;
    }
}

void PowerMap::OnNormal() {
    if (!Misc::GetBack()) return;
    SlidePart(listAnim, AnimType::OutToLeft);
    SlidePart(map, AnimType::OutToRight);
    SlidePart(kingInfo, AnimType::OutToBottom);
    // The slides out play while OnReturnMain counts, so timeTick must start from zero here.
    state = State::ReturnMain;
    timeTick = 0;
}

void PowerMap::OnReturnMain() {
    // Frame times add up to kWait: at 0.06 s a frame the sum is 0.18 after three updates and 0.24
    // after the fourth, which closes the panel.
    timeTick += engine::Time::DeltaTime();
    if (timeTick < kWait) return;
    state = State::Normal;
    timeTick = 0;
    gameObject()->SetActive(false);
    // The map is a separate object and is switched off by itself; the menu is told last, when both
    // are down.
    if (MapController* m = map.Get()) m->gameObject()->SetActive(false);
    if (IAController* menu = IACtrl.Get()) menu->OnReturnMain();
}
