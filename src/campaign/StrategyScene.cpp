// StrategyScene.cpp: what the campaign map's scene holds and where.
#include "campaign/StrategyScene.h"

#include <string>

#include "campaign/ArmyController.h"
#include "campaign/CampaignCaptions.h"
#include "campaign/CityPanels.h"
#include "campaign/ExpeditionPanels.h"
#include "campaign/ChoiceTargetController.h"
#include "campaign/FlagsController.h"
#include "campaign/HistoryTimeController.h"
#include "campaign/MenuPanels.h"
#include "campaign/MyPathfinding.h"
#include "campaign/PanelParts.h"
#include "campaign/StrategyController.h"
#include "campaign/VictoryDialogController.h"
#include "engine/Camera.h"
#include "engine/Controls.h"
#include "engine/World.h"
#include "state/CampaignMap.h"
#include "state/Informations.h"
#include "ui/ListController.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/UiKit.h"
#include "ui/WidgetBuilders.h"

using engine::Color;
using engine::GameObject;
using engine::Pivot;
using engine::Vec3;
using namespace panelparts;

namespace strategyscene {

namespace {

constexpr Color kLabelInk{1.0f, 0.96f, 0.86f, 1};     // city names and the date over the map
constexpr Color kShadowInk{0.08f, 0.05f, 0.03f, 0.9f};

// A flag's picture and its pick area: the pole at the anchor, the cloth to its right.
constexpr float kFlagWidth = 32, kFlagHeight = 28;
constexpr float kCityLabelSize = 14;
constexpr float kArmyWidth = 48, kArmyHeight = 36;

// A line over the map: light text on a dark shadow one unit down and right.
engine::SpriteFont* ShadowedText(GameObject* o, const std::string& text, float size, Pivot pivot, int depth) {
    engine::MakeLabel(o, "Shadow", {1, -1, 0}, text, size, kShadowInk, pivot, depth);
    return engine::MakeLabel(o, "Text", {}, text, size, kLabelInk, pivot, depth + 1);
}

// ---- templates ----

GameObject* MakeCityLabel() {
    GameObject* o = GameObject::Create("CityLabel");
    // Depths here are offsets: the flags add the map depth of the label's place.
    ShadowedText(o, "", kCityLabelSize, Pivot::Center, 1);
    return o;
}

GameObject* MakeVictoryDialog() {
    GameObject* o = GameObject::Create("VictoryDialog");
    engine::MakeSprite(o, "Back", {}, "UI/Panel/560x120", 560, 120, Pivot::Center, kVictoryDepth);
    auto* victory = o->AddComponent<VictoryDialogController>();
    victory->showText = engine::MakeLabel(o, "Text", {-250, 0, 0}, "", 28, kPanelInk, Pivot::Left, kVictoryDepth + 1);
    return o;
}

// An army: the troop's picture (its feet at the anchor) and the flag on the bearer's staff, whose
// pick box covers the cloth beside the pole.
GameObject* MakeArmy() {
    GameObject* o = GameObject::Create("Army");
    auto* picture = o->AddComponent<engine::Sprite>();
    picture->width = kArmyWidth;
    picture->height = kArmyHeight;
    picture->pivot = Pivot::Bottom;
    o->AddComponent<engine::SpriteAnimation>();
    GameObject* flag = Obj("Flag", o, {-ArmyController::flagPos[0].x, ArmyController::flagPos[0].y, 0});
    auto* banner = flag->AddComponent<engine::Sprite>();
    banner->width = kFlagWidth;
    banner->height = kFlagHeight;
    banner->pivot = Pivot::Bottom;
    auto* box = flag->AddComponent<engine::BoxCollider>();
    box->center = {kFlagWidth / 4, kFlagHeight / 2, 0};
    box->size = {kFlagWidth / 2 + 4, kFlagHeight, 1};
    flag->AddComponent<engine::SpriteAnimation>();
    o->AddComponent<ArmyController>();
    return o;
}

// ---- the map ----

GameObject* MakeCamera() {
    GameObject* cam = Obj(kCameraName, nullptr, {0, 0, kCameraZ});
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    return cam;
}

void MakeMap() {
    engine::MakeSprite(nullptr, kMapName, {}, kMapSprite, kMapWidth, kMapHeight, Pivot::Center, FlagsController::kMapDepth);
}

FlagsController* MakeFlags() {
    GameObject* holder = Obj("CityFlags", nullptr, {});
    holder->tag = FlagsController::kTag;
    auto* flags = holder->AddComponent<FlagsController>();
    flags->cityLabelPrefab = kCityLabelTemplate;
    const CampaignMap& map = CampaignMap::Instance();
    const std::vector<Vec3> places = uikit::CampaignCityPlaces();
    for (int c = 0; c < Informations::cityNum; ++c) {
        const Vec3 at = map.IsEmpty() ? places[size_t(c)] : map.GetFlagPos(c);
        GameObject* o = Obj("Flag" + std::to_string(c), holder, at);
        auto* picture = o->AddComponent<engine::Sprite>();
        picture->width = kFlagWidth;
        picture->height = kFlagHeight;
        picture->pivot = Pivot::Bottom;
        picture->visible = false;   // until its start shows the owner's banner
        auto* collider = o->AddComponent<engine::BoxCollider>();
        collider->center = {0, kFlagHeight / 2, 0};
        collider->size = {kFlagWidth, kFlagHeight, 1};
        flags->flags.emplace_back(o->AddComponent<engine::SpriteAnimation>());
    }
    return flags;
}

// ---- panels under the camera ----

void MakeDate(const Scene& s) {
    GameObject* date = Obj("Date", s.camera, {-306, 218, 1});
    engine::MakeSprite(date, "Back", {74, 0, 0}, "UI/TextBack/190x32", 190, 32, Pivot::Center, kDateDepth);
    s.clock->font = ShadowedText(date, "", 20, Pivot::Left, kDateDepth + 1);
    s.strategy->hTimeCtrl = Slide(date);
}

void MakeTargetList(const Scene& s) {
    GameObject* panel = Obj("ChoiceTarget", s.camera, {196, 40, 1});
    engine::MakeSprite(panel, "Back", {}, "UI/Panel/200x232", 200, 232, Pivot::Center, uikit::kPanelDepth);
    // The rows are light: they stand in a dark well.
    engine::MakeSprite(panel, "Well", {-16, 0, 0}, "UI/DropDown/Frame", 136, 200, Pivot::Center, uikit::kPanelDepth);
    Slide(panel);
    auto* targets = panel->AddComponent<ChoiceTargetController>();
    targets->strCtrl = s.strategy;
    targets->targetList = ListOnPanel(panel, {-76, 75, 0}, 6, 116, 20);
    panel->SetActive(false);
    s.strategy->choiceTarget = targets;
}

}  // namespace

void BuildPanels(const Scene& s) {
    MakeDate(s);
    s.strategy->dialog = uikit::MakeDialogueBox(s.camera, {0, -165, 1});
    MakeTargetList(s);
    BuildCityPanels(s);
    BuildExpeditionPanels(s);
    BuildMenuPanels(s);
    uikit::MakeBackButton(s.camera, {276, 216, 1});
    uikit::MakeFadeCurtain(s.camera);
}

void BuildScene() {
    Scene s;
    s.camera = MakeCamera();
    MakeMap();

    GameObject* loop = GameObject::Create("StrategyController");
    loop->tag = StrategyController::kTag;
    s.strategy = loop->AddComponent<StrategyController>();
    s.strategy->armyPrefab = kArmyTemplate;
    s.strategy->victoryDialog = kVictoryTemplate;

    // Its own object: the year end deactivates it, and the date must stay shown.
    s.clock = GameObject::Create("HistoryTime")->AddComponent<HistoryTimeController>();
    s.clock->strCtrl = s.strategy;

    s.flags = MakeFlags();
    s.strategy->flagsCtrl = s.flags;
    MyPathfinding::CreateRoad(CampaignMap::Instance());
    GameObject::Create(StrategyController::kArmiesRoot);

    BuildPanels(s);
}

void RegisterStrategy() {
    engine::Templates::Register(kCityLabelTemplate, MakeCityLabel);
    engine::Templates::Register(kVictoryTemplate, MakeVictoryDialog);
    engine::Templates::Register(kArmyTemplate, MakeArmy);
    engine::Scenes::Register(kScene, kSceneBuildIndex, BuildScene);
}

}  // namespace strategyscene
