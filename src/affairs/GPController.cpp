// GPController.cpp: the promotion of the king's generals.
#include "affairs/GPController.h"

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
using ButtonState = Button::ButtonState;
using iasteps::BoxClicked;

// Gives the speaker index for the king's lines. It is -1 when the king record can't be found, so a
// caller may pass -1 to the dialogue.
int GPController::Monarch() const {
    const KingInfo* king = Informations::Instance().GetKingInfo(Controller::kingIndex);
    return king ? king->generalIdx : -1;
}

// IAController::OpenCommand calls this through BuildList while the panel is still inactive. The
// result decides how the panel opens: true slides the menu away first, false lays the panel over
// the menu. OnEnable later reads the same outcome from haveGeneral.
bool GPController::AddGeneralsList() {
    // A repeated call keeps the rows already built. OnDisable clears the flag, so the next opening
    // asks for the candidates again.
    if (haveGeneral) return true;
    ListController* list = generalsList.Get();
    if (!list) return false;
    list->Clear();
    const ZhongWen& zw = ZhongWen::Instance();
    for (int g : affairs::PromotionCandidates(Controller::kingIndex))
        if (ListItem* row = list->AddItem(zw.GetGeneralName1(g))) {
            row->SetItemData(g);
            haveGeneral = true;
        }
    // The king's message starts on its way here, before the panel is activated; OnEnable then goes
    // to kNoGeneral, which waits for a click on this box.
    if (!haveGeneral)
        if (DialogueController* box = dialogue.Get())
            box->SetDialogue(Monarch(), zw.shengqian_no, int(AnimType::InsertFromBottom));
    return haveGeneral;
}

void GPController::OnEnable() {
    timeTick = 0;
    // OnEnable runs at each opening, so the flag keeps the handler from being registered again.
    // The lambda holds a Ref and tests it on each call instead of using a bare this.
    if (!handlerSet) {
        handlerSet = true;
        engine::Ref<GPController> self = this;
        if (ListController* list = generalsList.Get())
            list->SetSelectItemHandler([self] { if (auto* p = self.Get()) p->OnGeneralSelectHandler(); });
    }
    iasteps::SetShown(jobsCtrl, false);
    // With nobody to promote, the board stays hidden and the dialogue stands over the menu, which
    // has not slid away in this case.
    if (!haveGeneral) {
        state = kNoGeneral;
        iasteps::SetShown(BG, false);
        return;
    }
    state = kSelectGeneral;
    if (ListController* list = generalsList.Get()) list->SetEnabled(true);
    SlidePart(BG, AnimType::InsertFromLeft);
}

// Dropping haveGeneral together with the rows is what lets the next AddGeneralsList rebuild.
// Without it the early return there would leave an empty list.
void GPController::OnDisable() {
    haveGeneral = false;
    if (ListController* list = generalsList.Get()) list->Clear();
}

// A promotion runs kSelectGeneral, kSelectJob, kKingDialogue, kGeneralDialogue and back to
// kSelectGeneral, so several generals can be promoted in one visit. A general at the last step
// skips kSelectJob. The initial state -1 falls to default and does nothing until OnEnable has run.
void GPController::Update() {
    switch (state) {
        case kNoGeneral: OnNoGeneralsPromotionModeHandler(); break;
        case kNoGeneralOut: OnNoGeneralsPromotionOutHandler(); break;
        case kSelectGeneral: OnSelectGeneralModeHandler(); break;
        case kSelectJob: OnSelectJobModeHandler(); break;
        case kKingDialogue: OnKingDialogueModeHandler(); break;
        case kGeneralDialogue: OnGeneralDialogueModeHandler(); break;
        case kReturnMain: OnReturnMainModeHandler(); break;
        default: break;
    }
}

void GPController::OnNoGeneralsPromotionModeHandler() {
    if (!BoxClicked(dialogue)) return;
    dialogue->SetDialogueOut(int(AnimType::OutToBottom));
    state = kNoGeneralOut;
}

// The menu is given back with ResetState, not OnReturnMain, because it was merely disabled under
// this panel and has no slide to undo.
void GPController::OnNoGeneralsPromotionOutHandler() {
    if (!iasteps::BoxGone(dialogue)) return;
    gameObject()->SetActive(false);
    if (IAController* menu = IACtrl.Get()) menu->ResetState();
}

// The list is locked so that no row can be picked while the board slides out. timeTick restarts at
// zero because OnReturnMainModeHandler measures its wait with it.
void GPController::OnSelectGeneralModeHandler() {
    if (!Misc::GetBack()) return;
    if (ListController* list = generalsList.Get()) list->SetEnabled(false);
    SlidePart(BG, AnimType::OutToLeft);
    state = kReturnMain;
    timeTick = 0;
}

// Called by the list, not from Update, so it checks the state itself: a pick that arrives during a
// job choice or a dialogue is ignored.
void GPController::OnGeneralSelectHandler() {
    ListController* list = generalsList.Get();
    const ListItem* row = list ? list->GetSelectItem() : nullptr;
    if (state != kSelectGeneral || !row) return;
    // AddGeneralsList stored the general's index as an int. The cast must name that same type,
    // since any_cast throws on a mismatch.
    generalIdx = std::any_cast<int>(row->GetItemData());
    GeneralInfo* g = Informations::Instance().GetGeneralInfo(generalIdx);
    if (!g) return;
    list->SetEnabled(false);
    const affairs::PromotionStart start = affairs::BeginPromotion(*g);
    isTopJobLevel = start.isTopJobLevel;
    // No job is chosen on this path: the announcement follows at once, and tier and jobsIdx keep
    // their old values because StorePromotion is not called.
    if (start.isLast) {
        Announce();
        return;
    }
    // Kept until a button is pressed: StorePromotion needs the tier along with the chosen job. The
    // three options line up with the three buttons, so button i always stands for jobsIdx[i].
    tier = start.tier;
    jobsIdx = start.options;
    const ZhongWen& zw = ZhongWen::Instance();
    for (size_t i = 0; i < jobsName.size(); ++i)
        if (Button* button = jobsName[i].Get())
            if (auto* label = button->gameObject()->GetComponent<engine::SpriteFont>())
                label->SetText(zw.GetJobsName(jobsIdx[i]));
    PlaceJobPanel();
    SlidePart(jobsCtrl, AnimType::InsertFromLeft);
    state = kSelectJob;
}

// Moves the job panel level with the chosen row. It runs before SlidePart so that the slide
// already uses the new height. For an unscaled, unrotated parent at world height 100, a row at 160
// gives a local height of 60.
void GPController::PlaceJobPanel() {
    MenuDisplayAnim* anim = jobsCtrl.Get();
    const ListController* list = generalsList.Get();
    const ListItem* row = list ? list->GetSelectItem() : nullptr;
    if (!anim || !row) return;
    engine::GameObject* panel = anim->gameObject();
    // The row's height, in the job panel's parent's units.
    const engine::Vec3 rowWorld = row->gameObject()->Position();
    const engine::GameObject* parent = panel->Parent();
    const float rowY = parent ? parent->InverseTransformPoint(rowWorld).y : rowWorld.y;
    // The height is written both to the current position and to the animation's stored one; x and
    // z of the stored position stay, so the panel still comes to rest in its usual column.
    engine::Vec3 rest = anim->GetOriginalPosition();
    rest.y = rowY;
    panel->localPosition.y = rest.y;
    anim->SetOriginalPosition(rest);
}

void GPController::OnSelectJobModeHandler() {
    MenuDisplayAnim* anim = jobsCtrl.Get();
    if (anim && anim->IsPlaying()) {
        // Too early: the click is dropped.
        for (const auto& ref : jobsName)
            if (Button* b = ref.Get(); b && b->GetButtonState() == ButtonState::Clicked) b->SetButtonState(ButtonState::Normal);
        return;
    }
    // Backing out happens before StorePromotion. Clearing the selection and unlocking the list
    // lets the player choose again, the same general included.
    if (Misc::GetBack()) {
        iasteps::SetShown(jobsCtrl, false);
        if (ListController* list = generalsList.Get()) {
            list->SetItemSelected(-1, false);
            list->SetEnabled(true);
        }
        state = kSelectGeneral;
        return;
    }
    for (size_t i = 0; i < jobsName.size(); ++i) {
        Button* b = jobsName[i].Get();
        if (!b || b->GetButtonState() != ButtonState::Clicked) continue;
        // The buttons are polled, so the click has to be taken back by hand; a state left at
        // Clicked would choose a job as soon as the panel opened again.
        b->SetButtonState(ButtonState::Normal);
        iasteps::SetShown(jobsCtrl, false);
        if (GeneralInfo* g = Informations::Instance().GetGeneralInfo(generalIdx))
            affairs::StorePromotion(*g, tier, jobsIdx[i]);
        // Must follow StorePromotion, because the announcement reads the job from the general's
        // record. With options {12, 13, 14}, a press on the second button stores 13.
        Announce();
        return;
    }
}

void GPController::Announce() {
    const ZhongWen& zw = ZhongWen::Instance();
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(generalIdx);
    const std::string text =
        zw.shengqian_feng + zw.GetGeneralName(generalIdx) + zw.shengqian_wei + zw.GetJobsName(g ? g->job : -1);
    if (DialogueController* box = dialogue.Get()) box->SetDialogue(Monarch(), text, int(AnimType::InsertFromBottom));
    state = kKingDialogue;
}

// The general answers in the same box: head and text are swapped without a slide. The input is
// reset so that the click that ended the king's line does not also dismiss the answer.
void GPController::OnKingDialogueModeHandler() {
    if (!BoxClicked(dialogue)) return;
    engine::Input::ResetInputAxes();
    dialogue->SetHeadIndex(generalIdx);
    dialogue->SetText(ZhongWen::Instance().shengqian_answer);
    state = kGeneralDialogue;
}

void GPController::OnGeneralDialogueModeHandler() {
    if (!BoxClicked(dialogue)) return;
    engine::Input::ResetInputAxes();
    if (ListController* list = generalsList.Get()) {
        // The row has to be fetched before the selection is cleared. A general who has reached the
        // top stays listed but can't be picked again during this visit.
        if (ListItem* row = list->GetSelectItem(); row && isTopJobLevel) row->SetSelectEnable(false);
        list->SetItemSelected(-1, false);
        list->SetEnabled(true);
    }
    dialogue->SetDialogueOut(int(AnimType::OutToBottom));
    state = kSelectGeneral;
}

// Hiding the panel comes before waking the menu, so the two are not active together.
void GPController::OnReturnMainModeHandler() {
    if (!iasteps::Waited(timeTick)) return;
    iasteps::SetShown(BG, false);
    iasteps::SetShown(jobsCtrl, false);
    gameObject()->SetActive(false);
    if (IAController* menu = IACtrl.Get()) menu->OnReturnMain();
}
