#pragma once
// MenuPanels.h: builds the campaign menu of the campaign scene, with its quit box, and the three
// panels it opens: the general finder, the power map and the help.
#include "campaign/StrategyScene.h"

namespace strategyscene {

// After the target list, which the finder hands its general's place to.
void BuildMenuPanels(const Scene& s);

}  // namespace strategyscene
