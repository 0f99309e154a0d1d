// MiscUi.cpp: the interface kit's part of Misc: the back-key poll and the fading scene switch.
#include "ui/MiscUi.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "ui/BackController.h"
#include "ui/FadeOut.h"

namespace Misc {

bool GetBack() {
    // Every poll shows the on-screen button, whatever it returns.
    if (engine::GameObject* button = BackController::backButton.Get(); button && !button->ActiveSelf())
        button->SetActive(true);
    using engine::Input;
    if (Input::GetMouseButtonDown(1) || Input::TouchCount() >= 2 || Input::GetKeyDown(engine::Key::Escape) ||
        Input::GetKeyDown(engine::Key::Back)) {
        BackController::isBack = true;
        return true;
    }
    if (BackController::isBack) return true;
    BackController::isNeedBack = true;
    return false;
}

void LoadLevel(const std::string& sceneName) {
    engine::GameObject* curtain = engine::GameObject::FindWithTag(FadeOut::kTag);
    if (!curtain) {
        engine::Log::Error("FadeOut cannot found! (Misc::LoadLevel \"" + sceneName +
                           "\": the scene needs an active object tagged FadeOut)");
        return;
    }
    // A name no scene answers to would leave the screen black and ask again every frame.
    if (!engine::Scenes::Exists(sceneName)) {
        engine::Log::Error("Misc::LoadLevel: no scene named \"" + sceneName + "\"; register it first");
        return;
    }
    FadeOut* fade = curtain->GetComponent<FadeOut>();
    if (!fade) {
        engine::Log::Error("Misc::LoadLevel: the object tagged FadeOut has no FadeOut component");
        return;
    }
    curtain->SetActive(true);
    fade->SetLevelName(sceneName);
}

void SetBack() { BackController::isBack = true; }
bool IsBack() { return BackController::isBack; }
bool IsNeedBack() { return BackController::isNeedBack; }
engine::GameObject* BackButton() { return BackController::backButton.Get(); }

void ClearBack() {
    BackController::isBack = false;
    if (engine::GameObject* button = BackController::backButton.Get()) button->SetActive(false);
}

void ResetBack() {
    BackController::backButton.Reset();
    BackController::isBack = false;
    BackController::isNeedBack = false;
}

}  // namespace Misc
