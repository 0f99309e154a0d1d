#include "Scenes.h"

#include "engine/Camera.h"
#include "engine/Sprites.h"
#include "editor/CMTemplates.h"
#include "engine/World.h"
#include "ui/UiKit.h"

namespace {
// Stands in for the title screen until it is built: the game's name on black.
void BuildPlaceholderTitle() {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>();
    auto* title = engine::GameObject::Create("Title");
    auto* text = title->AddComponent<engine::SpriteFont>();
    text->text = "逐鹿";
    text->characterSize = 64;
    text->SetColor({0.95f, 0.85f, 0.55f, 1});
}
}  // namespace

// Scenes join this list as their screens are built.
void RegisterGameScenes() {
    uikit::RegisterTemplates();   // portraits, item pictures, the click trail's sparks
    engine::Scenes::Register("StartScene", 0, BuildPlaceholderTitle);
    cmtemplates::RegisterCheatMaker();   // the scenario editor: "CheatMaker" and its templates
}
