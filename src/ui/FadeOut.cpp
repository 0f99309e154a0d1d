// FadeOut.cpp: the fade to black before a scene switch.
#include "ui/FadeOut.h"

#include <algorithm>

#include "engine/World.h"

void FadeOut::Start() {
    engine::GameObject* curtain = Curtain();
    sprite = curtain ? curtain->GetComponent<engine::Sprite>() : nullptr;
    if (engine::Sprite* s = sprite.Get()) s->color = {0, 0, 0, 2 * timeTick};
    // A switch asked for before this start (by another component's start in the same
    // frame) must not be undone by hiding the curtain again.
    if (!levelName.empty()) return;
    SetEnabled(false);
    timeTick = 0;
    if (curtain) curtain->SetActive(false);
}

void FadeOut::SetLevelName(const std::string& n) {
    SetEnabled(true);
    levelName = n;
    engine::GameObject* curtain = Curtain();
    if (!curtain) return;
    curtain->SetActive(true);
    if (!sprite) sprite = curtain->GetComponent<engine::Sprite>();
}

void FadeOut::Update() {
    if (timeTick >= kFadeSeconds) {
        // Repeated each frame until the scene is replaced; the engine tolerates that.
        engine::Scenes::Load(levelName);
        return;
    }
    timeTick = std::clamp(timeTick + engine::Time::DeltaTime(), 0.0f, kFadeSeconds);
    if (engine::Sprite* s = sprite.Get()) s->color = {0, 0, 0, 2 * timeTick};
}
