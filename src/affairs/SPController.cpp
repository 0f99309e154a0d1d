// SPController.cpp: the persuasion of the king's prisoners.
#include "affairs/SPController.h"

#include "affairs/IAController.h"
#include "affairs/IAPanelSteps.h"
#include "affairs/IASlide.h"
#include "affairs/PlayerAffairs.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"
#include "ui/MiscUi.h"
#include "ui/SoundController.h"

using AnimType = MenuDisplayAnim::AnimType;
using iasteps::BoxClicked;

// Gives -1 as the speaker when the player's king has no record.
int SPController::Monarch() const {
    const KingInfo* king = Informations::Instance().GetKingInfo(Controller::kingIndex);
    return king ? king->generalIdx : -1;
}

// Has to run before the panel is enabled, because OnEnable reads havePrison and does not build the
// list itself. Once a list stands, further calls return at once until OnDisable drops the flag.
// With no rows the king's box is opened here, and the panel then starts in kNoPrison to wait for
// the click on it.
bool SPController::AddPrisonsList() {
    if (havePrison) return true;
    ListController* list = prisonerList.Get();
    if (!list) return false;
    list->Clear();
    const ZhongWen& zw = ZhongWen::Instance();
    for (int g : affairs::PrisonerCandidates(Controller::kingIndex)) {
        ListItem* row = list->AddItem(zw.GetGeneralName1(g));
        if (!row) continue;
        row->SetItemData(g);
        // A prisoner with active 0 stays in the list but cannot be chosen. His row still sets
        // havePrison, so a list of greyed rows alone opens as a normal list and not with the
        // king's message.
        if (Informations::Instance().GetGeneralInfo(g)->active == 0) row->SetSelectEnable(false);
        havePrison = true;
    }
    if (!havePrison)
        if (DialogueController* box = kingDialogue.Get())
            box->SetDialogue(Monarch(), zw.zhaoxiang_no, int(AnimType::InsertFromBottom));
    return havePrison;
}

void SPController::OnEnable() {
    timeTick = 0;
    // The handler is installed on the first activation only. It holds a Ref and resolves it on
    // each call, so it does nothing once the panel is gone.
    if (!handlerSet) {
        handlerSet = true;
        engine::Ref<SPController> self = this;
        if (ListController* list = prisonerList.Get())
            list->SetSelectItemHandler([self] { if (auto* p = self.Get()) p->OnSelectPrisonHandler(); });
    }
    if (!havePrison) {
        state = kNoPrison;
        iasteps::SetShown(listAnim, false);
        return;
    }
    state = kSelect;
    if (ListController* list = prisonerList.Get()) list->SetEnabled(true);
    SlidePart(listAnim, AnimType::InsertFromLeft);
}

void SPController::OnDisable() {
    // Without this reset the next AddPrisonsList would return early and leave the list that is
    // cleared here empty.
    havePrison = false;
    if (ListController* list = prisonerList.Get()) list->Clear();
}

// A talk runs kSelect, kKingAsk, kPrisonAnswer, kKingAnswer, kDialogueOver and back to kSelect; a
// prisoner in no city goes from kSelect through kNotInCity to kDialogueOver. kNoPrison and
// kReturnMain are the starts of the two ways out.
void SPController::Update() {
    switch (state) {
        case kNoPrison: OnNoPrisonDialogueInsertHandler(); break;
        case kNoPrisonOut: OnNoPrisonDialogueOutHandler(); break;
        case kSelect: OnSelectPrisonModeHandler(); break;
        case kKingAsk: OnKingAskModeHandler(); break;
        case kPrisonAnswer: OnPrisonAnswerModeHandler(); break;
        case kKingAnswer: OnKingAsnwerModeHandler(); break;
        case kNotInCity: OnPrisonNoInCityHandler(); break;
        case kDialogueOver: OnDialogueOverHandler(); break;
        case kReturnMain: OnReturnMainModeHandler(); break;
        default: break;
    }
}

void SPController::OnNoPrisonDialogueInsertHandler() {
    if (!BoxClicked(kingDialogue)) return;
    kingDialogue->SetDialogueOut(int(AnimType::OutToBottom));
    state = kNoPrisonOut;
}

// No list slid in on this path, so the panel closes as soon as the box is gone, and the menu is
// reset through ResetState instead of OnReturnMain.
void SPController::OnNoPrisonDialogueOutHandler() {
    if (!iasteps::BoxGone(kingDialogue)) return;
    gameObject()->SetActive(false);
    if (IAController* menu = IACtrl.Get()) menu->ResetState();
}

void SPController::OnSelectPrisonModeHandler() {
    if (!Misc::GetBack()) return;
    if (ListController* list = prisonerList.Get()) list->SetEnabled(false);
    SlidePart(listAnim, AnimType::OutToLeft);
    state = kReturnMain;
    timeTick = 0;
}

void SPController::OnSelectPrisonHandler() {
    ListController* list = prisonerList.Get();
    const ListItem* row = list ? list->GetSelectItem() : nullptr;
    // A selection that arrives during a talk is dropped here, so it cannot replace prisonIdx while
    // the later steps still use it.
    if (state != kSelect || !row) return;
    prisonIdx = std::any_cast<int>(row->GetItemData());
    GeneralInfo* g = Informations::Instance().GetGeneralInfo(prisonIdx);
    if (!g) return;
    list->SetEnabled(false);
    const ZhongWen& zw = ZhongWen::Instance();
    std::string text = zw.GetGeneralName(prisonIdx);
    // City -1 means there is nobody to talk to: he is marked inactive and Persuade is never
    // reached for him on this path.
    if (g->city == -1) {
        text += zw.zhaoxiang_buzai;
        g->active = 0;
        state = kNotInCity;
    } else {
        text += g->king == Controller::kingIndex ? zw.zhaoxiang_guilai : zw.zhaoxiang_ask;
        state = kKingAsk;
    }
    if (DialogueController* box = kingDialogue.Get()) box->SetDialogue(Monarch(), text, int(AnimType::InsertFromBottom));
}

void SPController::OnKingAskModeHandler() {
    if (!BoxClicked(kingDialogue)) return;
    // The outcome is settled once, on the click that ends the king's question. The returned index
    // is kept because the king's reply in the next state needs it too.
    dialogueIdx = affairs::Persuade(prisonIdx, Controller::kingIndex);
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(prisonIdx);
    // Read after Persuade, which decides it: prisonerIdx -1 means that nobody holds him any
    // longer, so the joining sound is played.
    const bool joined = g && g->prisonerIdx == -1;
    SoundController::Instance().PlaySound(joined ? kJoinSound : kRefuseSound);
    const auto& lines = ZhongWen::Instance().zhaoxiang_wenda;
    if (DialogueController* box = prisonerDialogue.Get())
        box->SetDialogue(prisonIdx, lines[size_t(2 * dialogueIdx)], int(AnimType::InsertFromTop));
    state = kPrisonAnswer;
}

void SPController::OnPrisonAnswerModeHandler() {
    if (!BoxClicked(prisonerDialogue)) return;
    const auto& lines = ZhongWen::Instance().zhaoxiang_wenda;
    // The king's box has stayed open since his question, so only its text changes and it does not
    // slide in again.
    if (DialogueController* box = kingDialogue.Get()) box->SetText(lines[size_t(2 * dialogueIdx + 1)]);
    // Drops the current input, so that the press which brought up the reply does not carry over
    // into the next wait for a click.
    engine::Input::ResetInputAxes();
    state = kKingAnswer;
}

void SPController::CloseRow() {
    ListController* list = prisonerList.Get();
    if (!list) return;
    // The row is greyed before the selection is cleared, since GetSelectItem finds it through that
    // selection.
    if (ListItem* row = list->GetSelectItem()) row->SetSelectEnable(false);
    list->SetItemSelected(-1, false);
}

void SPController::OnKingAsnwerModeHandler() {
    if (!BoxClicked(kingDialogue)) return;
    kingDialogue->SetDialogueOut(int(AnimType::OutToBottom));
    if (DialogueController* box = prisonerDialogue.Get()) box->SetDialogueOut(int(AnimType::OutToTop));
    CloseRow();
    state = kDialogueOver;
}

void SPController::OnPrisonNoInCityHandler() {
    if (!BoxClicked(kingDialogue)) return;
    kingDialogue->SetDialogueOut(int(AnimType::OutToBottom));
    CloseRow();
    state = kDialogueOver;
}

void SPController::OnDialogueOverHandler() {
    // Both boxes have to be gone before the list takes input again, or a new talk could start
    // while an old box is still sliding out.
    if (!iasteps::BoxGone(kingDialogue) || !iasteps::BoxGone(prisonerDialogue)) return;
    if (ListController* list = prisonerList.Get()) list->SetEnabled(true);
    state = kSelect;
}

void SPController::OnReturnMainModeHandler() {
    if (!iasteps::Waited(timeTick)) return;
    iasteps::SetShown(listAnim, false);
    gameObject()->SetActive(false);
    if (IAController* menu = IACtrl.Get()) menu->OnReturnMain();
}
