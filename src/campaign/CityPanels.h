#pragma once
// CityPanels.h: builds the city panels of the campaign scene and wires them to the target list.
#include "campaign/StrategyScene.h"

namespace strategyscene {

// After the target list: the city command panel with its card and announcement box, the
// generals pages, conscription and the prefect list.
void BuildCityPanels(const Scene& s);

// A row of the prefect and commander lists: a text button on a band.
engine::GameObject* GeneralChoiceRow();

}  // namespace strategyscene
