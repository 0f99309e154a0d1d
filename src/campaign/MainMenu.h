#pragma once
// MainMenu.h: the campaign menu, opened at the pointer by a tap on no flag: the general finder,
// the power map, the help and the quit to the title, which asks first. It has no slide; a tap
// outside its back or the back key closes it and resumes the map.
#include <array>

#include "engine/GameObject.h"
#include "engine/Sprites.h"
#include "ui/Button.h"

class StrategyController;

class MainMenu : public engine::Component {
public:
    static constexpr int kRowCount = 4;
    static constexpr int kQuitRow = 3;
    static constexpr int kQuitYear = 190;
    // The quit box stands this far beside the quit row, to its left when it would leave the screen.
    static constexpr float kBoxOffset = 164, kBoxReach = 228, kScreenHalfWidth = 320, kBoxRise = 10;

    engine::Ref<StrategyController> strCtrl;
    std::array<engine::Ref<Button>, kRowCount> commands;          // row 3 is the quit
    std::array<engine::Ref<engine::GameObject>, 3> commandAct;    // the panels of rows 0..2
    engine::Ref<engine::GameObject> confirmBox;                   // a child of the menu
    engine::Ref<Button> okBtn, cancelBtn;
    engine::Ref<engine::Sprite> bgSprite;   // the menu's background; its rectangle is the menu's area
    bool isQuitConfirmMode = false;

    // The quit: calendar and campaign statics reset, no armies, the title at once. Kings, cities
    // and generals stay in memory.
    void Quit();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Close(bool resetInput);
    void ShowQuitBox();
    void HideQuitBox();
    bool PointerOutside() const;

    bool quitting = false;   // the title is on its way: nothing more here
};
