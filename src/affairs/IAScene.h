#pragma once
// IAScene.h: the scene "InternalAffairs" and its templates: the menu and king summary, and the
// panels of its eleven commands.
namespace iascene {

constexpr const char* kScene = "InternalAffairs";
constexpr int kSceneBuildIndex = 3;

// "IA/KingHead00".."IA/KingHead17": a framed portrait of king k's monarch, read when made.
constexpr int kKingHeadCount = 18;
// "IA/Background0".."IA/Background2": the halls, by the size of the realm.
constexpr const char* kBackgroundPrefix = "IA/Background";

// Registers the scene and its templates (the kit's own templates too).
void RegisterInternalAffairs();

// The scene's content. The menu is made before its panels, or after them when asked: the two
// orders in which the engine can update the menu and a panel in one frame.
void BuildInternalAffairs(bool panelsBeforeMenu = false);

}  // namespace iascene
