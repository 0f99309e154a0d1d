// SyHowToPlayController.cpp: the help panel's back key.
#include "campaign/SyHowToPlayController.h"

#include "campaign/StrategyController.h"
#include "ui/MiscUi.h"

void SyHowToPlayController::Update() {
    if (!Misc::GetBack()) return;
    // Closing does not depend on strCtrl: with no controller set, the panel still hides and
    // nothing is resumed.
    gameObject()->SetActive(false);
    if (StrategyController* strategy = strCtrl.Get()) strategy->ReturnMainMode();
}
