#pragma once
// SGScene.h: the scene "SelectGeneralToWar" built in code: the parchment, the two top bars, the
// duellists' cards, the columns of generals, the menu, its panels, the dialogue box and the
// curtain; and the templates of the columns' rows.
namespace sgscene {

constexpr int kSceneBuildIndex = 5;
constexpr const char* kLeftRow = "SG/RowRed";     // a row of the computer's column
constexpr const char* kRightRow = "SG/RowGreen";  // a row of the player's column

// Pictures (src/art; sizes in content/Catalogue.xml, "SG/Lacquer/WxH" at any size).
constexpr const char* kRowGroundRed = "SG/RowBGRed";
constexpr const char* kRowGroundGreen = "SG/RowBGGreen";
constexpr const char* kBlinkClip = "SG/Blink";     // frames "SG/Blink/0" and "SG/Blink/1"
constexpr const char* kLacquer = "SG/Lacquer/";    // a dark panel, for the kit's white captions

// The scene's design places.
constexpr float kColumnX = 218;      // the columns' centres, mirrored left
constexpr float kFirstRowY = 168;    // the top row's centre

// Registers the scene and the row templates (also the kit's portrait templates it needs).
void RegisterSelectGeneralToWar();

}  // namespace sgscene
