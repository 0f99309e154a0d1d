/*
 * Slides the main menu in and out and turns a button tap into the next editor state. A tap stores
 * the wanted state and starts the reverse slide; the change itself waits until OnTweenPositionOver
 * sees that slide end. The controller's enter and return messages, registered by name in Awake,
 * drive the same slide.
 */
#include "editor/CMMainMenu.h"

#include "engine/Controls.h"

using State = CheatMakerController::State;

void CMMainMenu::Awake() {
    RegisterMethod(CheatMakerController::kOnEnter, [this] { OnEnter(); });
    RegisterMethod(CheatMakerController::kOnReturn, [this] { OnReturn(); });
}

void CMMainMenu::Start() {
    OnEnter();
    engine::Ref<CMMainMenu> self = this;
    auto attach = [&](engine::GameObject* button, void (CMMainMenu::*handler)(engine::GameObject*)) {
        if (auto* l = engine::PointerListener::Get(button))
            l->onClick = [self, handler](engine::GameObject* go) { if (auto* m = self.Get()) (m->*handler)(go); };
    };
    attach(btn_king.Get(), &CMMainMenu::OnModifyKingClick);
    attach(btn_city.Get(), &CMMainMenu::OnModifyCitiesClick);
    attach(btn_general.Get(), &CMMainMenu::OnModifyGeneralsClick);
}

void CMMainMenu::OnEnter() {
    if (auto* t = tweenPos.Get()) {
        t->Sample(t->Factor());   // where the slide stands, not where the menu was placed
        t->PlayForward();
    }
}

// Null is stored so that a state from an earlier tap is not opened when this slide ends.
void CMMainMenu::OnReturn() {
    SetMenuUp();
    state = State::Null;
}

void CMMainMenu::OnModifyKingClick(engine::GameObject*) {
    SetMenuUp();
    state = State::KingMode;
}

void CMMainMenu::OnModifyCitiesClick(engine::GameObject*) {
    SetMenuUp();
    state = State::CityMode;
}

void CMMainMenu::OnModifyGeneralsClick(engine::GameObject*) {
    SetMenuUp();
    state = State::GeneralMode;
}

void CMMainMenu::SetMenuUp() {
    if (auto* t = tweenPos.Get()) t->PlayReverse();
    // With the colliders off, a second tap during the slide out cannot replace the state already
    // chosen.
    SetButtonDisable();
}

void CMMainMenu::SetButtonEnable() { SetButtonsEnabled(true); }
void CMMainMenu::SetButtonDisable() { SetButtonsEnabled(false); }

void CMMainMenu::SetButtonsEnabled(bool on) {
    for (const auto& ref : {btn_king, btn_city, btn_general})
        if (engine::GameObject* b = ref.Get())
            if (auto* button = b->GetComponent<engine::UiButton>()) button->SetColliderEnabled(on);
}

void CMMainMenu::OnTweenPositionOver() {
    // By the direction it played, not by where it stands.
    const engine::Tween* t = tweenPos.Get();
    if (!t) return;
    // A forward end gives the buttons back, since SetMenuUp had turned them off; a reverse end
    // hands over the stored state.
    if (t->IsForward()) SetButtonEnable();
    else CheatMakerController::Instance().ChangeState(state);
}
