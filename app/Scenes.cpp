#include "Scenes.h"

#include "affairs/IAScene.h"
#include "battle/SGScene.h"
#include "battle/WarScene.h"
#include "campaign/StrategyScene.h"
#include "editor/CMTemplates.h"
#include "frontend/FrontEndScenes.h"
#include "ui/UiKit.h"

// Scenes join this list as their screens are built.
void RegisterGameScenes() {
    uikit::RegisterTemplates();   // portraits, item pictures, the click trail's sparks
    frontend::RegisterFrontEnd();     // title, king choice, load screen, end scenes
    cmtemplates::RegisterCheatMaker();   // the scenario editor: "CheatMaker" and its templates
    strategyscene::RegisterStrategy();
    iascene::RegisterInternalAffairs();  // the yearly internal affairs: "InternalAffairs" and its templates
    sgscene::RegisterSelectGeneralToWar();   // the duel selection: "SelectGeneralToWar" and its rows
    warscene::RegisterWarScene();            // the battlefield: "WarScene" and its figures' templates
}
