#pragma once
// ExpeditionPanels.h: builds the expedition with its questions and commander list, the army
// command panel with its card, and the destination choice, and links them to the city panels
// and the target list.
#include "campaign/StrategyScene.h"

namespace strategyscene {

// After the city panels, whose command panel, pages and prefect list it links to.
void BuildExpeditionPanels(const Scene& s);

}  // namespace strategyscene
