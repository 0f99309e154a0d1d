// MainMenu.cpp: the campaign menu's closing.
#include "campaign/MainMenu.h"

#include "campaign/StrategyController.h"
#include "engine/Input.h"
#include "ui/MiscUi.h"

void MainMenu::Update() {
    // The tap that opened the menu was taken by the map, so this is a later one.
    if (!Misc::GetBack() && !engine::Input::GetMouseButtonUp(0)) return;
    engine::Input::ResetInputAxes();
    gameObject()->SetActive(false);
    if (StrategyController* strategy = strCtrl.Get()) strategy->ReturnMainMode();
}
