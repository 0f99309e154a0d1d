// BackController.cpp: turns a click on the back button into a request, and ends each request after one step.
#include "ui/BackController.h"

#include "state/Misc.h"

void BackController::Start() {
    bottonCtrl = gameObject()->GetComponent<Button>();
    Misc::backButton = gameObject();
    gameObject()->SetActive(false);
}

void BackController::Update() {
    engine::GameObject* self = gameObject();
    if (Misc::isBack) {
        Misc::isBack = false;
        self->SetActive(false);   // resets the button to Normal, so a click below is not seen twice
    }
    if (const Button* button = bottonCtrl.Get(); button && button->GetButtonState() == Button::ButtonState::Clicked)
        Misc::isBack = true;
    if (Misc::isNeedBack) {
        Misc::isNeedBack = false;
    } else {
        // Nobody polls: a click now goes nowhere, and the button hides.
        Misc::isBack = false;
        self->SetActive(false);
    }
}

void BackController::OnDestroy() { Misc::isBack = false; }
