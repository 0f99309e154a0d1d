// CityInfoController.cpp: the card holds no state; each call rewrites it from the world model.
#include "ui/CityInfoController.h"

#include <string>

#include "state/Informations.h"
#include "state/ZhongWen.h"

void CityInfoController::SetCity(int idx) {
    engine::SpriteFont* texts[] = {cityName.Get(), generalNum.Get(), reservist.Get(),
                                   defense.Get(), population.Get(), money.Get()};
    const CityInfo* c = idx >= 0 && idx < Informations::cityNum ? Informations::Instance().GetCityInfo(idx) : nullptr;
    engine::GameObject* captions = label.Get();
    if (!c) {
        // A general who stands in no city shows a blank card.
        if (captions) captions->SetActive(false);
        for (engine::SpriteFont* t : texts)
            if (t) t->SetText("");
        return;
    }
    if (captions) captions->SetActive(true);
    const ZhongWen& zw = ZhongWen::Instance();
    const std::string values[] = {
        zw.GetCityName(idx),
        std::to_string(c->generals.size()),
        std::to_string(c->reservist) + "/" + std::to_string(c->reservistMax),
        std::to_string(c->defense),
        std::to_string(c->population) + zw.ren,
        std::to_string(c->money),
    };
    for (size_t i = 0; i < std::size(texts); ++i)
        if (texts[i]) texts[i]->SetText(values[i]);
}
