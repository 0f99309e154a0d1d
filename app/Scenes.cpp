#include "Scenes.h"

#include "StandInScenes.h"
#include "battle/SGScene.h"
#include "campaign/StrategyScene.h"
#include "editor/CMTemplates.h"
#include "ui/UiKit.h"

// Scenes join this list as their screens are built.
void RegisterGameScenes() {
    uikit::RegisterTemplates();   // portraits, item pictures, the click trail's sparks
    cmtemplates::RegisterCheatMaker();   // the scenario editor: "CheatMaker" and its templates
    // The campaign map, and the title and internal affairs that stand in around it.
    strategyscene::RegisterStrategy();
    RegisterStandInScenes();
    sgscene::RegisterSelectGeneralToWar();   // the duel selection: "SelectGeneralToWar" and its rows
}
