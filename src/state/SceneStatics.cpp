// SceneStatics.cpp: the resets of the cross-scene statics.
#include "state/SceneStatics.h"

#include "state/Controller.h"

// Puts static fields that outlive a scene back to their starting values. A campaign reset rewinds
// the calendar and the strategy map but leaves the war fields alone, while a game reset also calls
// Controller::ResetForTests and clears the war and continue-game fields.
void StrategyStatics::Reset() {
    state = State::Normal;
    isFirstEnter = true;
    strategyCamPos = {};
}

void HistoryTimeStatics::Reset() {
    month = 0;
    timeCount = 0;
}

void ResetCampaignStatics() {
    // The year is held by Controller, but month and timeCount by HistoryTimeStatics, so the
    // calendar restarts as a whole only when both are reset.
    Controller::historyTime = Controller::kFirstYear;
    HistoryTimeStatics::Reset();
    StrategyStatics::Reset();
}

void ResetGameStatics() {
    Controller::ResetForTests();
    StrategyStatics::Reset();
    HistoryTimeStatics::Reset();

    using War = SelectGeneralToWarStatics;
    War::mode = War::FieldBattle;
    War::cityAttacked = 0;
    War::mine.reset();
    War::enemy.reset();
    War::isWarBegin = true;
    War::leftGenerals.clear();
    War::rightGenerals.clear();
    War::leftFailFlag.clear();
    War::rightFailFlag.clear();
    War::gPos.clear();
    War::leftSelectIdx = War::rightSelectIdx = 0;
    War::leftKing = War::rightKing = 0;
    War::leftDefense = War::rightDefense = 0;
    War::mineCommander = 0;
    War::warResult = War::LeftLost;

    WarSceneStatics::leftGeneralIdx = WarSceneStatics::rightGeneralIdx = 0;
    WarSceneStatics::leftDefense = WarSceneStatics::rightDefense = 0;
    WarSceneStatics::rightGeneralPosition = 0;
    WarSceneStatics::isEscape = false;

    ContinueGameStatics::isCheatMaker = false;
}
