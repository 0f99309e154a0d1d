// BackController.cpp: turns a click on the back button into a request, and ends each request after one step.
#include "ui/BackController.h"

void BackController::Start() {
    bottonCtrl = gameObject()->GetComponent<Button>();
    backButton = gameObject();
    gameObject()->SetActive(false);
}

void BackController::Update() {
    engine::GameObject* self = gameObject();
    if (isBack) {
        isBack = false;
        self->SetActive(false);   // resets the button to Normal, so a click below is not seen twice
    }
    if (const Button* button = bottonCtrl.Get(); button && button->GetButtonState() == Button::ButtonState::Clicked)
        isBack = true;
    if (isNeedBack) {
        isNeedBack = false;
    } else {
        // Nobody polls: a click now goes nowhere, and the button hides.
        isBack = false;
        self->SetActive(false);
    }
}

void BackController::OnDestroy() { isBack = false; }
