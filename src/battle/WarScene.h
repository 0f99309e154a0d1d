#pragma once
// WarScene.h: the battlefield scene "WarScene" and its object templates: the generals' parts, the
// fire, the projectiles and the markers. The scene's objects are listed below by path.
#include <string>

namespace engine { class GameObject; }

namespace warscene {

constexpr const char* kScene = "WarScene";
constexpr int kSceneBuildIndex = 6;

// Layers: each camera shows one; everything made under a root takes the root's.
constexpr int kInterfaceLayer = 0;   // display, bubble, menus: the camera tagged "MainCamera"
constexpr int kGroundLayer = 8;      // sky, far hills, ground: the ground camera
constexpr int kFieldLayer = 9;       // the field frame and everything on it: the figures' side view

// The scene's objects.
constexpr const char* kField = "Field";                  // the field frame, at the origin
constexpr const char* kLeftSolidersRoot = "Field/LeftSoliders";    // each side's soldiers and their creator
constexpr const char* kRightSolidersRoot = "Field/RightSoliders";
constexpr const char* kRangedWeapons = "RangedWeapons";  // under the field, with the projectile maker
constexpr const char* kInterface = "Interface Camera";   // the display hangs from it

// Projectile templates for arms 3, 4 and 5.
constexpr const char* kArrowTemplate = "RangedWeapons/Arrow";
constexpr const char* kFlailTemplate = "RangedWeapons/Flail";
constexpr const char* kKnifeTemplate = "RangedWeapons/Knife";

// A figure's template at `path`: a sprite of the catalogue's size and anchor, and an animation
// whose clip set is `path`, playing `firstClip` from the start. Red figures are drawn facing
// right, so their sprite is flipped against the Left army's mirrored scale. Soldiers use it too.
engine::GameObject* MakeFigure(const std::string& path, const std::string& firstClip, bool red);
void RegisterFigureTemplate(const std::string& path, const std::string& firstClip, bool red);

// The scene "WarScene" and every template above.
void RegisterWarScene();

}  // namespace warscene
