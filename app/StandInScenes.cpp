// StandInScenes.cpp: the title, until it is built.
#include "StandInScenes.h"

#include "campaign/StrategyScene.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "state/SceneStatics.h"
#include "ui/Button.h"
#include "ui/MiscUi.h"
#include "ui/UiKit.h"
#include "ui/WidgetBuilders.h"

using engine::Color;
using engine::GameObject;

namespace {

// Builds a bare title scene in code and starts a new game from its one button.
// RegisterStandInScenes ties the builder to the scene's name and index; the button's handler,
// StartNewGame, sets the shared statics and records first and switches scene last.
constexpr const char* kTitleScene = "StartScene";

constexpr const char* kNewGame = "新游戏";
// Counts from zero, so 1 is the second scenario; it goes to both MODSelect and LoadMOD.
constexpr int kNewGameScenario = 1;   // MOD02
constexpr int kNewGameKing = 0;

constexpr Color kGold{0.95f, 0.85f, 0.55f, 1};

GameObject* MakeCamera() {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>();
    return cam;
}

// The game's name on black, and the way into a new game.
void BuildPlaceholderTitle() {
    GameObject* cam = MakeCamera();
    auto* title = GameObject::Create("Title");
    auto* text = title->AddComponent<engine::SpriteFont>();
    text->text = "逐鹿";
    text->characterSize = 64;
    text->SetColor(kGold);
    widget::MakeButton(nullptr, kNewGame, {0, -120, 0}, 28)->SetButtonClickHandler(StartNewGame);
    uikit::MakeFadeCurtain(cam);
}

}  // namespace

void StartNewGame() {
    Controller::MODSelect = kNewGameScenario;
    Controller::kingIndex = kNewGameKing;
    // Cleared before LoadMOD fills it, so that nothing of an earlier game stays among the new
    // records.
    Informations::Reset();
    MODLoadController::Instance().LoadMOD(kNewGameScenario);
    ResetCampaignStatics();
    // Last, because the strategy scene is built on the records and statics set above.
    Misc::LoadLevel(strategyscene::kScene);
}

void RegisterStandInScenes() {
    engine::Scenes::Register(kTitleScene, 0, BuildPlaceholderTitle);
}
