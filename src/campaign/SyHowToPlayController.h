#pragma once
// SyHowToPlayController.h: the help panel of the campaign menu; the back key closes it and
// resumes the map. Its pictures and lines are scene content.
#include "engine/GameObject.h"

class StrategyController;

class SyHowToPlayController : public engine::Component {
public:
    engine::Ref<StrategyController> strCtrl;

protected:
    void Update() override;
};
