// IAGeneralsPanel.cpp: the general-list panels: search, fortify and develop.
#include "affairs/IAGeneralsPanel.h"

#include "affairs/AffairsRules.h"
#include "affairs/IAController.h"
#include "affairs/IAPanelSteps.h"
#include "affairs/IASlide.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/MiscUi.h"
#include "ui/SoundController.h"

using AnimType = MenuDisplayAnim::AnimType;
using iasteps::SetShown;
using iasteps::Waited;

namespace {

// The dialogue calls take the animation as a plain int, hence the casts gathered here.
constexpr int kInsertFromBottom = int(AnimType::InsertFromBottom);
constexpr int kInsertFromTop = int(AnimType::InsertFromTop);
constexpr int kOutToBottom = int(AnimType::OutToBottom);
constexpr int kOutToTop = int(AnimType::OutToTop);

void SetListInput(const engine::Ref<ListController>& list, bool on) {
    if (ListController* l = list.Get()) l->SetEnabled(on);
}

}  // namespace

int IAGeneralsPanel::Monarch() const {
    const KingInfo* king = Informations::Instance().GetKingInfo(Controller::kingIndex);
    return king ? king->generalIdx : -1;
}

bool IAGeneralsPanel::Clicked(const engine::Ref<DialogueController>& box) const { return iasteps::BoxClicked(box); }

// The old mark is cleared first, so that cities shown earlier do not stay selected on the map.
void IAGeneralsPanel::ShowCity(int city) {
    if (CityInfoController* card = cityInfo.Get()) card->SetCity(city);
    if (MapController* m = map.Get()) {
        m->ClearSelect();
        m->SelectCity(city);
    }
}

// Called through BuildList before the panel is active, and a second call keeps the rows. A true
// result means that someone is listed, not that someone can still act: it holds even when all rows
// are disabled.
bool IAGeneralsPanel::AddGeneralsList() {
    if (haveGeneral) return true;
    ListController* list = generalsList.Get();
    if (!list) return false;
    list->Clear();
    const ZhongWen& zw = ZhongWen::Instance();
    for (int g : affairs::CommandCandidates(command, Controller::kingIndex)) {
        ListItem* row = list->AddItem(zw.GetGeneralName1(g));
        if (!row) continue;
        row->SetItemData(g);
        const GeneralInfo* general = Informations::Instance().GetGeneralInfo(g);
        // A general who has already acted stays visible but can't be chosen. EndOfTurn sets the
        // same mark, so it survives closing and reopening the panel.
        if (general->active == 0) row->SetSelectEnable(false);
        // Runs for the first row alone, because haveGeneral is still false then; the flag must be
        // set after this test. With generals in cities 4, 7 and 4, the card and the map open on
        // city 4.
        if (!haveGeneral) ShowCity(general->city);
        haveGeneral = true;
    }
    if (!haveGeneral)
        if (DialogueController* box = bottomDialogue.Get()) box->SetDialogue(Monarch(), zw.meiyouwujiang, kInsertFromBottom);
    return haveGeneral;
}

void IAGeneralsPanel::OnEnable() {
    timeTick = 0;
    selectGeneralIdx = -1;
    if (!handlerSet) {
        handlerSet = true;
        engine::Ref<IAGeneralsPanel> self = this;
        if (ListController* list = generalsList.Get())
            list->SetSelectItemHandler([self] { if (auto* p = self.Get()) p->OnSelectGeneralHandler(); });
    }
    // The message was already started by AddGeneralsList. The board, map and card are hidden so
    // that the dialogue stands alone over the menu.
    if (!haveGeneral) {
        state = kNoGeneral;
        SetShown(BG, false);
        SetShown(map, false);
        SetShown(cityInfo, false);
        return;
    }
    state = kSelect;
    SetListInput(generalsList, true);
    SlidePart(BG, AnimType::InsertFromLeft);
    SlidePart(map, AnimType::InsertFromRight);
    SlidePart(cityInfo, AnimType::InsertFromBottom);
}

// Resets what AddGeneralsList tests at its start, so the next opening lists the generals afresh.
void IAGeneralsPanel::OnDisable() {
    haveGeneral = false;
    if (ListController* list = generalsList.Get()) list->Clear();
}

// A turn goes kSelect, kCityCardDown, kResult, kResultDown and back to kSelect. Any state not
// named here goes to UpdateMore, where a derived panel such as the search runs its extra steps.
void IAGeneralsPanel::Update() {
    switch (state) {
        case kNoGeneral: OnNoGeneralModeHandler(); break;
        case kNoGeneralOut: OnNoGeneralDialogueOutHandler(); break;
        case kSelect: OnGeneralSelectModeHandler(); break;
        case kCityCardDown: OnCityInfoDownModeHandler(); break;
        case kResult: OnGeneralDialogueModeHandler(); break;
        case kResultDown: OnGeneralDialogueDownMdoeHandler(); break;
        case kReturnMain: OnReturnMainModeHandler(); break;
        default: UpdateMore(); break;
    }
}

void IAGeneralsPanel::OnNoGeneralModeHandler() {
    if (!Clicked(bottomDialogue)) return;
    bottomDialogue->SetDialogueOut(kOutToBottom);
    state = kNoGeneralOut;
}

// This ending goes to ResetState, as the menu is still in place; OnReturnMainModeHandler serves
// the case where it slid away.
void IAGeneralsPanel::OnNoGeneralDialogueOutHandler() {
    if (!iasteps::BoxGone(bottomDialogue)) return;
    gameObject()->SetActive(false);
    if (IAController* menu = IACtrl.Get()) menu->ResetState();
}

// The list is locked while the parts slide out, and the timer restarts for the wait in
// OnReturnMainModeHandler.
void IAGeneralsPanel::OnGeneralSelectModeHandler() {
    if (!Misc::GetBack()) return;
    state = kReturnMain;
    timeTick = 0;
    SetListInput(generalsList, false);
    SlidePart(BG, AnimType::OutToLeft);
    SlidePart(map, AnimType::OutToRight);
    SlidePart(cityInfo, AnimType::OutToBottom);
}

// Choosing a general does not yet carry out the command. The city card leaves first, since the
// result dialogue comes in from the same bottom edge.
void IAGeneralsPanel::OnSelectGeneralHandler() {
    const ListController* list = generalsList.Get();
    const ListItem* row = list ? list->GetSelectItem() : nullptr;
    if (state != kSelect || !row) return;
    selectGeneralIdx = std::any_cast<int>(row->GetItemData());
    SetListInput(generalsList, false);
    SlidePart(cityInfo, AnimType::OutToBottom);
    state = kCityCardDown;
    timeTick = 0;
}

void IAGeneralsPanel::OnCityInfoDownModeHandler() {
    if (!Waited(timeTick)) return;
    SetShown(cityInfo, false);
    // The command's work is done here, once per turn, because the state moves on in the same call.
    // Act reads selectGeneralIdx and returns the line that this general then speaks.
    const std::string text = Act();
    if (DialogueController* box = bottomDialogue.Get()) box->SetDialogue(selectGeneralIdx, text, kInsertFromBottom);
    state = kResult;
}

void IAGeneralsPanel::OnGeneralDialogueModeHandler() {
    if (!Clicked(bottomDialogue)) return;
    bottomDialogue->SetDialogueOut(kOutToBottom);
    state = kResultDown;
    timeTick = 0;
}

void IAGeneralsPanel::OnGeneralDialogueDownMdoeHandler() {
    if (!Waited(timeTick)) return;
    // A true result means the derived panel has set a state of its own and will call EndOfTurn
    // later. Ending the turn here as well would overwrite that state.
    if (AfterResult()) return;
    EndOfTurn();
}

// Uses up the general's turn and reopens the list. The row is disabled before the selection is
// cleared, since afterwards it could no longer be found through GetSelectItem.
void IAGeneralsPanel::EndOfTurn() {
    if (GeneralInfo* g = Informations::Instance().GetGeneralInfo(selectGeneralIdx)) {
        g->active = 0;
        if (ListController* list = generalsList.Get()) {
            if (ListItem* row = list->GetSelectItem()) row->SetSelectEnable(false);
            list->SetItemSelected(-1, false);
            list->SetEnabled(true);
        }
        // The card and map are refreshed for the acting general's city before the card slides back
        // in.
        ShowCity(g->city);
    }
    SlidePart(cityInfo, AnimType::InsertFromBottom);
    state = kSelect;
}

// The parts are hidden once they have slid out, then the panel itself, and only then does the menu
// return.
void IAGeneralsPanel::OnReturnMainModeHandler() {
    if (!Waited(timeTick)) return;
    SetShown(BG, false);
    SetShown(map, false);
    SetShown(cityInfo, false);
    gameObject()->SetActive(false);
    if (IAController* menu = IACtrl.Get()) menu->OnReturnMain();
}

// ---- the search ----

void SearchingController::AddGeneralToCity(int generalIdx, int cityIdx) { affairs::AddGeneralToCity(generalIdx, cityIdx); }

// The outcome is kept in members because AfterResult needs it several frames later, when the
// result dialogue has gone. answerIdx stays -1 until the found general has replied.
std::string SearchingController::Act() {
    const affairs::SearchResult r = affairs::Search(selectGeneralIdx);
    findWhat = r.findWhat;
    findGeneralIdx = r.findGeneralIdx;
    answerIdx = -1;
    return r.text;
}

// Only outcome 1 continues, with the king speaking to the general who was found. Any other outcome
// returns false and the base class ends the turn.
bool SearchingController::AfterResult() {
    if (findWhat != 1) return false;
    const ZhongWen& zw = ZhongWen::Instance();
    if (DialogueController* box = bottomDialogue.Get())
        box->SetDialogue(Monarch(), zw.GetGeneralName(findGeneralIdx) + zw.sousuo_rencai_ask, kInsertFromBottom);
    state = kKingAsk;
    return true;
}

void SearchingController::UpdateMore() {
    switch (state) {
        case kKingAsk: OnKingAskModeHandler(); break;
        case kGeneralAnswer: OnGeneralAnswerModeHandler(); break;
        case kKingAnswer: OnKingAnswerModeHandler(); break;
        case kKingAnswerOver: OnKingAnswerOverModeHandler(); break;
        default: break;
    }
}

// The reply is settled on this click, not when the search was made. The searcher's city goes along
// with the question, or -1 if his record is missing.
void SearchingController::OnKingAskModeHandler() {
    if (!Clicked(bottomDialogue)) return;
    const GeneralInfo* searcher = Informations::Instance().GetGeneralInfo(selectGeneralIdx);
    answerIdx = affairs::AnswerFoundGeneral(findGeneralIdx, searcher ? searcher->city : -1);
    SoundController::Instance().PlaySound(answerIdx == 0 ? kJoinSound : kRefuseSound);
    const auto& lines = ZhongWen::Instance().sousuo_rencai_wenda;
    if (DialogueController* box = topDialogue.Get())
        box->SetDialogue(findGeneralIdx, lines[size_t(2 * answerIdx)], kInsertFromTop);
    state = kGeneralAnswer;
}

void SearchingController::OnGeneralAnswerModeHandler() {
    if (!Clicked(topDialogue)) return;
    const auto& lines = ZhongWen::Instance().sousuo_rencai_wenda;
    // The king's box has stayed on screen since his question, so a new text is enough. The reset
    // after it keeps this click from closing his answer too.
    if (DialogueController* box = bottomDialogue.Get()) box->SetText(lines[size_t(2 * answerIdx + 1)]);
    engine::Input::ResetInputAxes();
    state = kKingAnswer;
}

// Both boxes leave together, each by the edge it entered from, and one timer covers the two
// slides.
void SearchingController::OnKingAnswerModeHandler() {
    if (!Clicked(bottomDialogue)) return;
    topDialogue->SetDialogueOut(kOutToTop);
    bottomDialogue->SetDialogueOut(kOutToBottom);
    state = kKingAnswerOver;
    timeTick = 0;
}

// Finishes the turn that AfterResult held open. The searcher's turn is used up whether the found
// general joined or refused.
void SearchingController::OnKingAnswerOverModeHandler() {
    if (!Waited(timeTick)) return;
    EndOfTurn();
}
