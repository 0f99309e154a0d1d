#include "Scenes.h"

#include "StandInScenes.h"
#include "affairs/IAScene.h"
#include "battle/SGScene.h"
#include "campaign/StrategyScene.h"
#include "editor/CMTemplates.h"
#include "ui/UiKit.h"

// Scenes join this list as their screens are built.
void RegisterGameScenes() {
    uikit::RegisterTemplates();   // portraits, item pictures, the click trail's sparks
    cmtemplates::RegisterCheatMaker();   // the scenario editor: "CheatMaker" and its templates
    strategyscene::RegisterStrategy();
    iascene::RegisterInternalAffairs();  // the yearly internal affairs: "InternalAffairs" and its templates
    RegisterStandInScenes();             // the title, until it is built
    sgscene::RegisterSelectGeneralToWar();   // the duel selection: "SelectGeneralToWar" and its rows
}
