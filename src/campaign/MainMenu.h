#pragma once
// MainMenu.h: the campaign menu, opened at the pointer by a tap on no flag. For now its rows
// stand greyed; a tap or the back key closes it and resumes the map.
#include "engine/Sprites.h"

class StrategyController;

class MainMenu : public engine::Component {
public:
    engine::Ref<StrategyController> strCtrl;
    engine::Ref<engine::Sprite> bgSprite;   // the menu's background; its rectangle is the menu's area

protected:
    void Update() override;
};
