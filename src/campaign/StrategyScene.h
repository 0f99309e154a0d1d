#pragma once
// StrategyScene.h: the campaign map's scene "Strategy" and its object templates.
//
// BuildScene makes, in this order (the update order): the camera, the map picture, the loop's
// StrategyController, the clock (HistoryTimeController, on its own object), the 48 flags, the road
// and "ArmiesRoot", then the panels under the camera. Panels that must stay put while the map
// pans are children of the camera; each has a builder called from BuildPanels, which gets the
// Scene with the objects made so far.
#include "engine/GameObject.h"

class FlagsController;
class HistoryTimeController;
class StrategyController;

namespace strategyscene {

constexpr const char* kScene = "Strategy";
constexpr int kSceneBuildIndex = 4;

// Templates.
constexpr const char* kCityLabelTemplate = "Strategy/CityLabel";     // a flag's name label
constexpr const char* kVictoryTemplate = "Strategy/VictoryDialog";   // the victory line
constexpr const char* kArmyTemplate = "Strategy/Army";               // an army's object

// The scene's objects.
constexpr const char* kCameraName = "Main Camera";
constexpr const char* kMapName = "Map";
constexpr const char* kMapSprite = "Map/Campaign";
constexpr float kMapWidth = 1280, kMapHeight = 960;                  // centred on the origin
constexpr float kCameraZ = -10;                                      // in front of every flag and army

// Draw orders on the camera: the map's objects lie below kPanelDepth (FlagsController::DepthAt).
constexpr int kDateDepth = 90;
constexpr int kVictoryDepth = 500;

struct Scene {
    engine::GameObject* camera = nullptr;     // panels go under it
    StrategyController* strategy = nullptr;
    HistoryTimeController* clock = nullptr;
    FlagsController* flags = nullptr;
};

// Registers the scene and the templates above.
void RegisterStrategy();
void BuildScene();
void BuildPanels(const Scene& s);   // date, dialogue box, target list, menu, back button, curtain

}  // namespace strategyscene
