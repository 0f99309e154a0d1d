// EndScenes.cpp: the game-over and victory timers, and the help screen's back key.
#include "frontend/EndScenes.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "frontend/FrontEndNames.h"
#include "ui/ClickTrackController.h"
#include "ui/MiscUi.h"

// Leads the closing scenes and the help screen back to the title. The game-over scene runs one
// timer; the victory scene first scrolls its object and only then starts its timer, and in both a
// click counts only after a deaf period. The help screen just watches the back key.
void frontend::DestroyClickTrail() {
    if (engine::GameObject* trail = engine::GameObject::Find(ClickTrackController::kObjectName)) engine::Destroy(trail);
}

void frontend::LoadTitleNow(bool destroyTrail) {
    if (destroyTrail) DestroyClickTrail();
    engine::Scenes::Load(kTitleBuildIndex);
}

void OverSceneController::Update() {
    timeTick += engine::Time::DeltaTime();
    if (timeTick >= kShowSeconds || (timeTick > kDeafSeconds && engine::Input::GetMouseButtonDown(0))) {
        // Starting again from zero keeps the condition from holding on the next frame too, should
        // this object still be updated while the scene changes.
        timeTick = 0;
        Misc::LoadLevel(frontend::kTitleScene);
        frontend::DestroyClickTrail();
    }
}

void VictorySceneController::Start() { gameObject()->SetPosition({0, orgY, 0}); }

void VictorySceneController::Update() {
    // Clicks are ignored while scrolling. From -250 to 1700 at 50 a second takes 39 s; the timer
    // then starts, so a click works from about 41 s and the title comes by itself at about 49 s.
    if (state == 0) {
        const float y = gameObject()->Position().y + speed * engine::Time::DeltaTime();
        gameObject()->SetPosition({0, y, 0});
        if (y >= maxY) state = 1;
        return;
    }
    timeTick += engine::Time::DeltaTime();
    if (timeTick >= waitTime || (timeTick > kDeafSeconds && engine::Input::GetMouseButtonDown(0))) {
        frontend::DestroyClickTrail();
        engine::Scenes::Load(frontend::kTitleScene);
    }
}

void HowToPlay::Update() {
    if (Misc::GetBack()) frontend::LoadTitleNow(false);
}
