#pragma once
// CityInfoController.h: the city card: name, generals, reservists over their maximum, defense, population, money.
#include "engine/Ref.h"
#include "engine/Sprites.h"

class CityInfoController : public engine::Component {
public:
    engine::Ref<engine::GameObject> label;   // the captions, shown only while a city is shown
    engine::Ref<engine::SpriteFont> cityName, generalNum, reservist, defense, population, money;

    // Fills the card with city idx; an index outside the city table blanks it without captions.
    void SetCity(int idx);
};
