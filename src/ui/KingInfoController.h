#pragma once
// KingInfoController.h: the king summary: monarch's portrait, name, cities, money, population, generals, troops.
#include "engine/Ref.h"
#include "engine/Sprites.h"
#include "ui/GeneralsHeadSelect.h"

class KingInfoController : public engine::Component {
public:
    engine::Ref<GeneralsHeadSelect> head;
    engine::Ref<engine::SpriteFont> kingName, cityNum, money, population, generalNum, soldierNum;

    // Fills the summary with king idx (0..kingNum-1); any other index leaves it as it was.
    void SetKing(int idx);
};
