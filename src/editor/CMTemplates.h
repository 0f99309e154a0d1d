#pragma once
// CMTemplates.h: the editor's scene and its object templates under "CheatMaker/".
namespace cmtemplates {

constexpr const char* kScene = "CheatMaker";
constexpr int kSceneBuildIndex = 7;

constexpr const char* kMainMenu = "CheatMaker/MainMenu";
constexpr const char* kKingPanel = "CheatMaker/KingPanel";
constexpr const char* kCityPanel = "CheatMaker/CityPanel";
constexpr const char* kGeneralPanel = "CheatMaker/GeneralPanel";
constexpr const char* kButtonReturn = "CheatMaker/ButtonReturn";
constexpr const char* kButtonSave = "CheatMaker/ButtonSave";
constexpr const char* kPopupList = "CheatMaker/PopupList";
constexpr const char* kPopupListItem = "CheatMaker/PopupListItem";
constexpr const char* kTips = "CheatMaker/Tips";

// The scene's object paths.
constexpr const char* kEventCamera = "UI Root/Camera";
constexpr const char* kPanelsRoot = "UI Root/Camera/Panels";
constexpr const char* kButtonsRoot = "UI Root/Camera/Buttons";

// Registers the scene "CheatMaker" and every template above.
void RegisterCheatMaker();

}  // namespace cmtemplates
