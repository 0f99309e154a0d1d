// ArmyController.cpp: an army object's pause and its flag's pick.
#include "campaign/ArmyController.h"

#include "engine/Camera.h"
#include "engine/Sprites.h"
#include "ui/WidgetInput.h"

engine::GameObject* ArmyController::Flag() {
    if (!flagCtrl) flagCtrl = gameObject()->FirstChild();
    return flagCtrl.Get();
}

bool ArmyController::GetTouchedFlag() {
    const engine::GameObject* flag = Flag();
    return flag && widget::PointerRayHits(flag->GetComponent<engine::BoxCollider>());
}

void ArmyController::Pause() {
    SetEnabled(false);
    if (auto* clip = gameObject()->GetComponent<engine::SpriteAnimation>()) clip->Pause();
    if (const engine::GameObject* flag = Flag())
        if (auto* clip = flag->GetComponent<engine::SpriteAnimation>()) clip->Pause();
}

void ArmyController::Resume() {
    SetEnabled(true);
    if (auto* clip = gameObject()->GetComponent<engine::SpriteAnimation>()) clip->Resume();
    if (const engine::GameObject* flag = Flag())
        if (auto* clip = flag->GetComponent<engine::SpriteAnimation>()) clip->Resume();
}
