// StandInScenes.cpp: the title and the internal affairs, until they are built.
#include "StandInScenes.h"

#include <string>

#include "campaign/StrategyScene.h"
#include "engine/Camera.h"
#include "engine/Controls.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "state/SceneStatics.h"
#include "state/ZhongWen.h"
#include "ui/Button.h"
#include "ui/MiscUi.h"
#include "ui/UiKit.h"
#include "ui/WidgetBuilders.h"

using engine::Color;
using engine::GameObject;
using engine::Pivot;

namespace {

constexpr const char* kTitleScene = "StartScene";
constexpr const char* kInternalAffairsScene = "InternalAffairs";
constexpr int kInternalAffairsBuildIndex = 3;

constexpr const char* kNewGame = "新游戏";
constexpr int kNewGameScenario = 1;   // MOD02
constexpr int kNewGameKing = 0;

constexpr Color kGold{0.95f, 0.85f, 0.55f, 1};
constexpr Color kInk{0.16f, 0.10f, 0.05f, 1};

GameObject* MakeCamera() {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>();
    return cam;
}

// A tap anywhere goes on to `scene`.
class TapToLeave : public engine::Component {
public:
    std::string scene;

protected:
    void Update() override {
        if (left || !engine::Input::GetMouseButtonUp(0)) return;
        left = true;
        Misc::LoadLevel(scene);
    }

private:
    bool left = false;
};

// A parchment screen of centred lines; a tap leads to `next`.
void BuildNotice(const std::vector<std::string>& lines, const std::string& next) {
    GameObject* cam = MakeCamera();
    engine::MakeSprite(cam, "Paper", {0, 0, 1}, "UI/Paper/640x480", 640, 480, Pivot::Center, 0);
    float y = 18.0f * float(lines.size() - 1);
    for (const std::string& line : lines) {
        engine::MakeLabel(cam, "Line", {0, y, 1}, line, 24, kInk, Pivot::Center, 10);
        y -= 36;
    }
    GameObject::Create("TapToLeave")->AddComponent<TapToLeave>()->scene = next;
    uikit::MakeFadeCurtain(cam);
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

void BuildInternalAffairsStandIn() {
    const ZhongWen& zw = ZhongWen::Instance();
    BuildNotice({zw.xiyuan + " " + std::to_string(Controller::historyTime) + zw.nian, zw.niezhengzhongle},
                strategyscene::kScene);
}

}  // namespace

void StartNewGame() {
    Controller::MODSelect = kNewGameScenario;
    Controller::kingIndex = kNewGameKing;
    Informations::Reset();
    MODLoadController::Instance().LoadMOD(kNewGameScenario);
    ResetCampaignStatics();
    Misc::LoadLevel(strategyscene::kScene);
}

void RegisterStandInScenes() {
    engine::Scenes::Register(kTitleScene, 0, BuildPlaceholderTitle);
    engine::Scenes::Register(kInternalAffairsScene, kInternalAffairsBuildIndex, BuildInternalAffairsStandIn);
}
