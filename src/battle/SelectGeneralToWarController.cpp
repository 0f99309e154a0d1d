// SelectGeneralToWarController.cpp: the duel selection's start, its menu and its dialogues.
#include "battle/SelectGeneralToWarController.h"

#include "battle/SGGeneralsInfoController.h"
#include "battle/SGGeneralsListController.h"
#include "battle/SGMenuPanels.h"
#include "battle/SGPanels.h"
#include "battle/WarOutcome.h"
#include "engine/Input.h"
#include "state/Informations.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/MiscUi.h"

using AnimType = MenuDisplayAnim::AnimType;

namespace {

// Adds soldierCur and knightCur of each listed general: one with 300 and 20 plus one with 150 and
// 0 give 470. An index without a GeneralInfo is skipped, and an empty list gives 0.
int SoldiersOf(const std::vector<int>& generals) {
    long long sum = 0;
    for (int g : generals)
        if (const GeneralInfo* info = Informations::Instance().GetGeneralInfo(g))
            sum += static_cast<long long>(info->soldierCur) + info->knightCur;
    // The sum runs in 64 bits and is capped at the largest int, so a huge army shows that figure
    // rather than a wrapped, negative one.
    return int(std::min<long long>(sum, 2147483647));
}

}  // namespace

// The two Invoke calls below find their targets by these names, so the names have to be registered
// before any dialogue can close.
void SelectGeneralToWarController::Awake() {
    RegisterMethod(kOnReturnMain, [this] { OnReturnMain(); });
    RegisterMethod(kWarOverResult, [this] { WarOverResult(); });
}

// InitData goes first because it brings the war's statics up to date, and the top bars count
// generals and soldiers from those lists.
void SelectGeneralToWarController::Start() {
    InitData();
    InitTopBarInformation();
    InitMenuAction();
}

void SelectGeneralToWarController::InitData() {
    // The war begins, or the duel the battlefield reports is applied; then the war-over test.
    // A war with a side that has no general is over at its start: there is nobody to fight.
    bool hadLoser = false, decided = false;
    if (isWarBegin) {
        SGRules::InitLineUp();
        decided = true;
    } else {
        // ApplyDuel also fills isPrisoned, which SetWarResultDialogue reads to choose its text.
        // When it returns false, neither the war-over test nor a dialogue follows.
        hadLoser = decided = SGRules::ApplyDuel(&isPrisoned);
    }
    // The war's end takes precedence: if the last duel also decides the war, only the closing
    // dialogues run and the duel's own result is not shown.
    if (decided && SGRules::CheckWarOver()) {
        isWarOver = true;
        OnWarOver(false);
    } else if (hadLoser) {
        SetWarResultDialogue();
    }
    if (state != State::Menu) SetInputEnabled(false);

    // The computer's general is picked before the columns and the left card are filled, since both
    // are given that choice.
    if (!isWarOver) SGRules::PickLeftGeneral();
    if (SGGeneralsListController* columns = generalListCtrl.Get())
        columns->SetGeneralsList(leftGenerals, rightGenerals, leftFailFlag, rightFailFlag, leftSelectIdx,
                                 rightSelectIdx, isWarOver);
    if (SGSelectGeneralInfo* card = leftGeneralInfo.Get()) card->SetGeneralInformation(SGRules::LeftGeneral(), leftDefense, 0);
    // Comes last because it reads state and isWarOver, settled above, to decide which buttons may
    // be live.
    OnRightGeneralSelected(rightSelectIdx);
}

void SelectGeneralToWarController::InitTopBarInformation() {
    if (TopBarInfo* bar = leftBar.Get()) bar->SetInformation(leftKing, int(leftGenerals.size()), SoldiersOf(leftGenerals));
    if (TopBarInfo* bar = rightBar.Get())
        bar->SetInformation(rightKing, int(rightGenerals.size()), SoldiersOf(rightGenerals));
}

void SelectGeneralToWarController::InitMenuAction() {
    using Handler = void (SelectGeneralToWarController::*)();
    // The order must match the Menu enum, as the index is shared with menus: entry 2 is Row and so
    // runs OnGeneralPosition.
    const Handler handlers[MenuCount] = {
        &SelectGeneralToWarController::OnToWar,   &SelectGeneralToWarController::OnSelectFormation,
        &SelectGeneralToWarController::OnGeneralPosition, &SelectGeneralToWarController::OnGeneralInformation,
        &SelectGeneralToWarController::OnEscape,
    };
    // The handlers hold this Ref and test it at each click instead of keeping a bare this, so a
    // click that finds no controller does nothing.
    engine::Ref<SelectGeneralToWarController> self = this;
    for (int i = 0; i < MenuCount && i < int(menus.size()); ++i) {
        const Handler h = handlers[i];
        if (Button* b = menus[size_t(i)].Get())
            b->SetButtonClickHandler([self, h] { if (auto* c = self.Get()) (c->*h)(); });
    }
}

// ---- the panels' calls ----

void SelectGeneralToWarController::OnRightGeneralSelected(int idx) {
    rightSelectIdx = idx;
    // An index outside gPos, such as -1 for no choice, falls back to 0, the back row.
    const int pos = idx >= 0 && idx < int(gPos.size()) ? gPos[size_t(idx)] : 0;
    if (SGSelectGeneralInfo* card = rightGeneralInfo.Get())
        card->SetGeneralInformation(SGRules::RightGeneral(), rightDefense, pos);
    // A beaten general can neither fight nor change formation or row; and nothing takes input
    // while a dialogue, a panel or the switch to the battlefield holds it.
    const bool beaten = SGRules::IsRightBeaten(idx);
    const bool held = state != State::Menu || isWarOver || menuSelectIdx != -1;
    // Covers entries 0 to 2 only. Information and Retreat do not depend on the chosen general, so
    // they are left as they are.
    for (int i = ToWar; i <= Row && i < int(menus.size()); ++i) {
        Button* b = menus[size_t(i)].Get();
        if (b == nullptr) continue;
        b->SetButtonEnable(!beaten);
        // The hold is applied after SetButtonEnable so that it has the last word for a general who
        // could otherwise fight.
        if (!beaten && held) b->SetEnabled(false);
    }
}

void SelectGeneralToWarController::OnSelectGeneralPosition(int pos) {
    if (rightSelectIdx >= 0 && rightSelectIdx < int(gPos.size())) gPos[size_t(rightSelectIdx)] = pos;
    UpdateGeneralInfo();
}

// Refreshes the card alone. Unlike OnRightGeneralSelected it leaves the buttons untouched, so a
// panel can call it while the menu is held.
void SelectGeneralToWarController::UpdateGeneralInfo() {
    const int pos = rightSelectIdx >= 0 && rightSelectIdx < int(gPos.size()) ? gPos[size_t(rightSelectIdx)] : 0;
    if (SGSelectGeneralInfo* card = rightGeneralInfo.Get())
        card->SetGeneralInformation(SGRules::RightGeneral(), rightDefense, pos);
}

void SelectGeneralToWarController::OnReturnMain() {
    if (isWarOver) return;   // the war's end keeps every button dead
    state = State::Menu;
    // Entries below the first usable one stay off: if FirstUsableMenu gives 3, only Information
    // and Retreat come back, along with the columns.
    SetInputEnabled(true, SGRules::FirstUsableMenu(rightSelectIdx));
    // The label is whitened before the index is cleared, because the index is what tells which
    // entry was red.
    if (menuSelectIdx != -1) PaintMenu(menuSelectIdx, engine::Color::White());
    menuSelectIdx = -1;
}

void SelectGeneralToWarController::OnRetreat() {
    warResult = RightLost;
    isWarOver = true;
    if (menuSelectIdx != -1) PaintMenu(menuSelectIdx, engine::Color::White());
    // Clearing the index stops LateUpdate from painting the entry red again during the closing
    // dialogues.
    menuSelectIdx = -1;
    OnWarOver(true);
}

// ---- the menu ----

bool SelectGeneralToWarController::BeginMenu(int entry) {
    // Once an entry is taken (a panel open, the switch to the battlefield under way) or the war
    // is over, a second click changes nothing.
    if (state != State::Menu || isWarOver || menuSelectIdx != -1) return false;
    // This index is the menu's lock and also what LateUpdate highlights. OnReturnMain or OnRetreat
    // releases it.
    menuSelectIdx = entry;
    SetInputEnabled(false);
    return true;
}

void SelectGeneralToWarController::OnToWar() {
    const int L = SGRules::LeftGeneral(), R = SGRules::RightGeneral();
    // BeginMenu stands last in the test because it locks the menu; a missing or beaten general
    // must be refused before that happens.
    if (L < 0 || R < 0 || SGRules::IsRightBeaten(rightSelectIdx) || !BeginMenu(ToWar)) return;
    // The pairing is handed over through statics, which have to be filled before the level switch
    // is requested.
    WarSceneStatics::leftGeneralIdx = L;
    WarSceneStatics::rightGeneralIdx = R;
    WarSceneStatics::leftDefense = leftDefense;
    WarSceneStatics::rightDefense = rightDefense;
    WarSceneStatics::rightGeneralPosition = gPos[size_t(rightSelectIdx)];
    Misc::LoadLevel(kWarScene);
}

void SelectGeneralToWarController::OnSelectFormation() {
    if (SGRules::IsRightBeaten(rightSelectIdx) || !BeginMenu(Formation)) return;
    if (SGSelectFormation* panel = selectFormation.Get()) panel->SetGeneral(SGRules::RightGeneral());
}

void SelectGeneralToWarController::OnGeneralPosition() {
    if (SGRules::IsRightBeaten(rightSelectIdx) || !BeginMenu(Row)) return;
    if (SGGeneralPosition* panel = generalPos.Get()) panel->gameObject()->SetActive(true);
}

void SelectGeneralToWarController::OnGeneralInformation() {
    if (!BeginMenu(Information)) return;
    if (SGGeneralsInfoController* browser = generalsInfo.Get()) {
        browser->AddGeneralsList(rightGenerals);
        browser->AddGeneralsList(leftGenerals);
    }
}

void SelectGeneralToWarController::OnEscape() {
    // Only opens the confirmation. The war is given up when OnRetreat is called.
    if (!BeginMenu(Retreat)) return;
    if (SGRetreat* panel = retreatConfirm.Get()) panel->gameObject()->SetActive(true);
}

void SelectGeneralToWarController::SetInputEnabled(bool flag, int fromMenu) {
    // A negative fromMenu counts as 0. The columns are switched whatever the starting entry.
    for (int i = std::max(fromMenu, 0); i < int(menus.size()); ++i)
        if (Button* b = menus[size_t(i)].Get()) b->SetEnabled(flag);
    if (SGGeneralsListController* columns = generalListCtrl.Get()) columns->SetClickEable(flag);
}

void SelectGeneralToWarController::PaintMenu(int entry, engine::Color c) {
    if (entry < 0 || entry >= int(menus.size())) return;
    if (Button* b = menus[size_t(entry)].Get())
        if (auto* label = b->gameObject()->GetComponent<engine::SpriteFont>()) label->SetColor(c);
}

void SelectGeneralToWarController::LateUpdate() {
    // Repainted every frame while an entry is taken, so a colour set elsewhere on that label does
    // not last.
    if (menuSelectIdx != -1) PaintMenu(menuSelectIdx, engine::Color::Red());
}

// ---- the dialogues ----

void SelectGeneralToWarController::SetWarResultDialogue() {
    state = State::DuelResult;
    const SGRules::DialogueStep step = SGRules::DuelResultDialogue(isPrisoned);
    if (DialogueController* dialog = dialogCtrl.Get())
        dialog->SetDialogue(step.speaker, step.text, int(AnimType::InsertFromBottom));
}

void SelectGeneralToWarController::OnWarOver(bool isRetreat) {
    state = State::WarOver;
    SetInputEnabled(false);
    closingSteps = SGRules::ClosingDialogue(isRetreat);
    closingStep = 0;
    // front() needs at least one element, so ClosingDialogue must never return an empty list.
    const SGRules::DialogueStep& first = closingSteps.front();
    if (DialogueController* dialog = dialogCtrl.Get())
        dialog->SetDialogue(first.speaker, first.text, int(AnimType::InsertFromBottom));
}

void SelectGeneralToWarController::Update() {
    if (state == State::Menu) return;
    // Only a release once the whole text shows: the release that completes the typing is the
    // dialogue's own.
    const DialogueController* dialog = dialogCtrl.Get();
    // Without a dialogue box any release counts, so the sequence still moves on.
    if ((dialog && dialog->IsShowingText()) || !engine::Input::GetMouseButtonUp(0)) return;
    OnDialogueClicked();
}

void SelectGeneralToWarController::OnDialogueClicked() {
    DialogueController* dialog = dialogCtrl.Get();
    switch (state) {
        case State::DuelResult:
            if (dialog) dialog->SetDialogueOut(int(AnimType::OutToBottom));
            // Back to Menu at once, so Update ignores clicks during the delay and OnReturnMain is
            // scheduled only once. The buttons stay off until it runs.
            state = State::Menu;
            Invoke(kOnReturnMain, kDialogueOutDelay);
            return;
        case State::WarOver:
            engine::Input::ResetInputAxes();
            // Runs once, as the first closing dialogue is clicked away: NextClosingStep then
            // leaves the WarOver state for good.
            SGRules::FreeWinnersCaptives();
            NextClosingStep();
            return;
        case State::Freed:
        case State::Captives:
            engine::Input::ResetInputAxes();
            NextClosingStep();
            return;
        case State::Menu: return;
    }
}

void SelectGeneralToWarController::NextClosingStep() {
    DialogueController* dialog = dialogCtrl.Get();
    ++closingStep;
    // With three steps, the clicks move closingStep to 1 and 2, showing those texts, and the third
    // click makes it 3 and closes the box. A single step closes at the first click.
    if (closingStep < int(closingSteps.size())) {
        const SGRules::DialogueStep& step = closingSteps[size_t(closingStep)];
        state = step.kind == SGRules::DialogueStep::Kind::Freed ? State::Freed : State::Captives;
        if (dialog) dialog->SetText(step.text);   // the speaker stays
        return;
    }
    if (dialog) dialog->SetDialogueOut(int(AnimType::OutToBottom));
    // Menu here only stops Update from taking clicks. isWarOver stays true, so BeginMenu still
    // refuses every entry.
    state = State::Menu;
    Invoke(kWarOverResult, kDialogueOutDelay);
}

void SelectGeneralToWarController::WarOverResult() {
    if (isOutcomeApplied) return;   // once per war, whatever calls it again
    // Raised before the work starts, so a repeated call cannot apply the outcome twice.
    isOutcomeApplied = true;
    Misc::LoadLevel(kStrategyScene);
    WarOutcome::Apply();
}
