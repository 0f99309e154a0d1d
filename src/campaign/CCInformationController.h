#pragma once
// CCInformationController.h: the city card of the city command panel: the prefect's portrait and
// eleven fields. Only the player's own cities show their figures; another king's show "---".
#include "engine/Ref.h"
#include "engine/Sprites.h"
#include "ui/GeneralsHeadSelect.h"

class CCInformationController : public engine::Component {
public:
    static constexpr const char* kNone = "---";

    engine::Ref<GeneralsHeadSelect> head;
    engine::Ref<engine::SpriteFont> historyTime, prefect, kingName, cityName, defense, population, money, generalNum,
        soldierNum, reservistNum, prisonNum;

    // Fills the card with city idx; an index outside the city table leaves it as it was.
    void SetCity(int idx);
};
