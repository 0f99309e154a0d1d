#pragma once
// MapController.h: the city mini-map: one sprite per city, children "City1".."City48"; chosen cities lit white.
#include <vector>

#include "engine/Ref.h"
#include "engine/Sprites.h"

class MapController : public engine::Component {
public:
    static constexpr engine::Color kGray{0.5f, 0, 0, 1};   // a dark red
    engine::Color gray = kGray;                        // a city not lit
    std::vector<engine::Ref<engine::Sprite>> cities;   // by city index; empty until first needed

    void ClearSelect();            // every city in `gray`
    void SelectCity(int idx);      // city idx white; an index outside the table is ignored
    void InitCities();             // finds the city sprites once

    static std::string ChildName(int idx);   // "City" and idx + 1

protected:
    void Awake() override { InitCities(); }

private:
    bool citiesMade = false;
    bool faultLogged = false;
};
