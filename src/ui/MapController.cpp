// MapController.cpp: the mini-map paints its city sprites; a caller clears and then lights each city.
#include "ui/MapController.h"

#include <string>

#include "engine/Log.h"
#include "state/Informations.h"

std::string MapController::ChildName(int idx) { return "City" + std::to_string(idx + 1); }

void MapController::InitCities() {
    if (citiesMade) return;
    cities.assign(size_t(Informations::cityNum), nullptr);
    std::string missing;
    for (int i = 0; i < Informations::cityNum; ++i) {
        engine::GameObject* child = gameObject()->FindChild(ChildName(i));
        engine::Sprite* sprite = child ? child->GetComponent<engine::Sprite>() : nullptr;
        cities[size_t(i)] = sprite;
        if (!sprite && missing.empty()) missing = ChildName(i);
    }
    // A mini-map still being built (sprites added after this component) tries again next time.
    citiesMade = missing.empty();
    if (!citiesMade && !faultLogged && gameObject()->ChildCount() > 0) {
        faultLogged = true;
        engine::Log::Error("MapController::InitCities: '" + gameObject()->name + "' has no sprite " + missing +
                           "; a mini-map needs children City1..City48, each with a sprite");
    }
}

void MapController::ClearSelect() {
    InitCities();
    for (const auto& ref : cities)
        if (engine::Sprite* s = ref.Get()) s->color = gray;
}

void MapController::SelectCity(int idx) {
    InitCities();
    if (idx < 0 || idx >= Informations::cityNum || idx >= int(cities.size())) return;
    if (engine::Sprite* s = cities[size_t(idx)].Get()) s->color = engine::Color::White();
}
