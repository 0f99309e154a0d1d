// IAController.cpp: the menu's states and the panel protocol.
#include "affairs/IAController.h"
#include "affairs/IASlide.h"

#include "affairs/IAListPanel.h"
#include "engine/Input.h"
#include "engine/Sprites.h"
#include "engine/World.h"
#include "ui/MiscUi.h"
#include "ui/SoundController.h"

using engine::Input;
using AnimType = MenuDisplayAnim::AnimType;

namespace {

// Commands whose panel must build its list of generals before it opens, because an empty list
// changes the way it opens.
bool IsListCommand(int command) {
    return command == IAController::kSurrenderPrisoners || command == IAController::kSearching ||
           command == IAController::kFortification || command == IAController::kDeveloping ||
           command == IAController::kGeneralsPromotion;
}

bool BackKeyDown() { return Input::GetKeyDown(engine::Key::Escape) || Input::GetKeyDown(engine::Key::Back); }

}  // namespace

// Any number outside the panel array gives null, which covers command 10 and the initial selectIdx
// of -1.
engine::GameObject* IAController::Panel(int command) const {
    return command >= 0 && command < kPanelCount ? commandsCtrl[size_t(command)].Get() : nullptr;
}

// A list command counts as available only if its panel also carries an IAListPanel. OpenCommand
// relies on this when it calls BuildList without testing the component.
bool IAController::HasPanel(int command) const {
    if (command == kReturnStart) return true;
    const engine::GameObject* panel = Panel(command);
    return panel && (!IsListCommand(command) || panel->GetComponent<IAListPanel>());
}

void IAController::Start() {
    using Handler = void (IAController::*)();
    // The order must match the command numbers: entry n is bound to commandsButton[n]. Entry 7,
    // for instance, is the promotion, as kGeneralsPromotion is 7.
    static constexpr Handler kHandlers[kCommandCount] = {
        &IAController::OnUsingObjects, &IAController::OnGeneralsInfo,  &IAController::OnSurrenderPrisoners,
        &IAController::OnSearching,    &IAController::OnFortification, &IAController::OnDeveloping,
        &IAController::OnPowerMap,     &IAController::OnGeneralsPromotion, &IAController::OnIAOver,
        &IAController::OnSaving,       &IAController::OnReturnStart,
    };
    engine::Ref<IAController> self = this;
    for (int n = 0; n < kCommandCount; ++n) {
        Button* button = commandsButton[size_t(n)].Get();
        if (!button) continue;
        // Copied for each button and captured by value, so the lambda does not depend on the loop.
        const Handler handler = kHandlers[n];
        button->SetButtonClickHandler([self, handler] { if (IAController* menu = self.Get()) (menu->*handler)(); });
        if (!HasPanel(n)) button->SetButtonEnable(false);   // greyed until its panel is built
    }
    SoundController::Instance().PlayBackgroundMusic(kMusic);
}

void IAController::Update() {
    if (isLeaving) return;
    switch (state) {
        case State::Normal:
            if (BackKeyDown()) {
                Input::ResetInputAxes();   // the box opened now must not take the same key as its back
                OpenCommand(kIAOver);
            }
            break;
        case State::SlidingOut: OnChangingToCommand(); break;
        case State::Overlay:
        case State::Hidden: break;   // the panel has the input
    }
}

// SetCommandsDisableState raises the flag and this paints once and lowers it, so the label is not
// repainted on later frames.
void IAController::LateUpdate() {
    if (!isCommandDisable) return;
    PaintSelected(engine::Color::Red());
    isCommandDisable = false;
}

// There are three ways in. The end-of-affairs box opens over the menu; so does a list panel with
// nobody to show; everything else waits for the menu to slide away. Calls in any state but Normal
// are dropped, so two panels can't be opened together.
void IAController::OpenCommand(int command) {
    if (isLeaving || state != State::Normal || !HasPanel(command)) return;
    selectIdx = command;
    if (command == kIAOver) {
        Panel(command)->SetActive(true);
        SetCommandsDisableState();
        return;
    }
    // BuildList runs while the panel is inactive. If it succeeds, the filled list waits until
    // OnChangingToCommand activates the panel.
    if (IsListCommand(command) && !Panel(command)->GetComponent<IAListPanel>()->BuildList()) {
        Panel(command)->SetActive(true);   // its no-one dialogue is already on its way in
        SetCommandsDisableState();
        return;
    }
    OnCommandClicked();
}

// Bypasses OpenCommand, since this command has no panel. Input is shut off before the level load
// is requested.
void IAController::OnReturnStart() {
    if (isLeaving || state != State::Normal) return;
    OnLeavingScene();
    Misc::LoadLevel(kStartScene);
}

void IAController::OnCommandClicked() {
    state = State::SlidingOut;
    timeTick = 0;
    SetButtonsInput(false);   // a tap during the slide must not open a second command
    SlidePart(commandsMenuAnim, AnimType::OutToLeft);
    SlidePart(kingInfoAnim, AnimType::OutToRight);
}

void IAController::SetCommandsDisableState() {
    state = State::Overlay;
    SetButtonsInput(false);
    isCommandDisable = true;
}

// The menu deactivates itself before the panel appears. selectIdx still names the command, because
// OpenCommand accepts no other while the state is SlidingOut.
void IAController::OnChangingToCommand() {
    timeTick += engine::Time::DeltaTime();
    if (timeTick < kSlideOutWait) return;
    state = State::Hidden;
    timeTick = 0;
    gameObject()->SetActive(false);
    if (engine::GameObject* panel = Panel(selectIdx)) panel->SetActive(true);
}

// The menu object must be active again before its parts slide in. The label needs no repainting:
// it turns red only for overlays, which end in ResetState.
void IAController::OnReturnMain() {
    if (isLeaving) return;
    state = State::Normal;
    gameObject()->SetActive(true);
    SlidePart(commandsMenuAnim, AnimType::InsertFromLeft);
    SlidePart(kingInfoAnim, AnimType::InsertFromRight);
    SetButtonsInput(true);
}

void IAController::ResetState() {
    if (isLeaving) return;
    state = State::Normal;
    SetButtonsInput(true);
    PaintSelected(engine::Color::White());
}

// Nothing in this class sets isLeaving back, so later calls to OnReturnMain or ResetState can't
// revive the buttons. A pending red label is cancelled as well.
void IAController::OnLeavingScene() {
    isLeaving = true;
    isCommandDisable = false;
    SetButtonsInput(false);
}

// Buttons without a panel are skipped, so switching input back on does not wake a command that
// Start greyed out.
void IAController::SetButtonsInput(bool on) {
    // Switched off, not greyed: the menu keeps its look under a panel.
    for (int n = 0; n < kCommandCount; ++n)
        if (Button* button = commandsButton[size_t(n)].Get(); button && HasPanel(n)) button->SetEnabled(on);
}

// selectIdx is -1 until a command has been chosen, and then there is no label to paint.
void IAController::PaintSelected(engine::Color c) {
    if (selectIdx < 0 || selectIdx >= kCommandCount) return;
    if (Button* button = commandsButton[size_t(selectIdx)].Get())
        if (auto* label = button->gameObject()->GetComponent<engine::SpriteFont>()) label->SetColor(c);
}
