// KingInfoController.cpp: sums over the king's cities and generals, read afresh at each call.
#include "ui/KingInfoController.h"

#include <cstdint>
#include <string>

#include "state/Informations.h"
#include "state/ZhongWen.h"

namespace {
void SetText(const engine::Ref<engine::SpriteFont>& label, const std::string& text) {
    if (engine::SpriteFont* f = label.Get()) f->SetText(text);
}
}  // namespace

void KingInfoController::SetKing(int idx) {
    Informations& info = Informations::Instance();
    if (idx < 0 || idx >= info.kingNum) return;   // the remnant king's slot too
    const KingInfo* k = info.GetKingInfo(idx);
    if (!k) return;
    if (GeneralsHeadSelect* h = head.Get()) h->SetGeneralHead(k->generalIdx);
    const ZhongWen& zw = ZhongWen::Instance();
    SetText(kingName, zw.GetKingName(idx));

    std::int64_t populationSum = 0, moneySum = 0;
    for (int c : k->cities)
        if (const CityInfo* city = info.GetCityInfo(c)) {
            populationSum += city->population;
            moneySum += city->money;
        }
    SetText(cityNum, std::to_string(k->cities.size()));
    SetText(money, std::to_string(moneySum));
    SetText(population, std::to_string(populationSum) + zw.ren);

    // 64 bits, so that no troop figures of a save can overflow the sum.
    std::int64_t troops = 0;
    for (int g : k->generals)
        if (const GeneralInfo* general = info.GetGeneralInfo(g)) troops += std::int64_t(general->soldierCur) + general->knightCur;
    SetText(generalNum, std::to_string(k->generals.size()) + zw.ren);
    SetText(soldierNum, std::to_string(troops) + zw.ren);
}
