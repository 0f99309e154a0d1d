#include "editor/CMSceneController.h"

#include "editor/CMPopupList.h"
#include "editor/CheatMakerController.h"

void CMSceneController::Start() {
    // A list left open on the last visit must not block this one.
    CMPopupList::isShowDropList = false;
    CheatMakerController::Instance().ChangeState(CheatMakerController::State::MainMenu);
}
