// StrategyController.cpp: the campaign map's controller.
#include "campaign/StrategyController.h"

bool StrategyController::isFirstEnter = true;
engine::Vec3 StrategyController::strategyCamPos{};
