// IAKingInfo.cpp: the king summary of the internal affairs.
#include "affairs/IAKingInfo.h"

#include <cstdint>

#include "engine/Log.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"

namespace {

// A label that yields no font is skipped quietly. The first OnEnable comes before the labels are
// assigned and relies on this.
void SetText(const IAKingInfo::Label& label, const std::string& text) {
    if (engine::SpriteFont* f = label.Get()) f->SetText(text);
}

}  // namespace

// Fifteen cities give 0, 16 to 31 give 1, and 32 or more give 2. A king who is not found counts as
// zero cities and gets 0 as well.
int IAKingInfo::BackgroundIndex(int cityCount) { return cityCount < 16 ? 0 : cityCount < 32 ? 1 : 2; }

void IAKingInfo::OnEnable() { ShowGeneralsAndTroops(); }

void IAKingInfo::Start() {
    const int k = Controller::kingIndex;
    const ZhongWen& zw = ZhongWen::Instance();
    ShowPortrait(k);
    SetText(historyTime, std::to_string(Controller::historyTime) + zw.nian);
    SetText(kingName, zw.GetKingName(k));

    Informations& info = Informations::Instance();
    const KingInfo* king = info.GetKingInfo(k);
    // Summed in 64 bits, as the troops are. A city index without a record adds nothing to the two
    // sums but still counts in cities, which is the length of the king's list.
    std::int64_t populationSum = 0, moneySum = 0;
    const int cities = king ? int(king->cities.size()) : 0;
    if (king)
        for (int c : king->cities)
            if (const CityInfo* city = info.GetCityInfo(c)) {
                populationSum += city->population;
                moneySum += city->money;
            }
    SetText(cityNum, std::to_string(cities));
    SetText(money, std::to_string(moneySum));
    SetText(population, std::to_string(populationSum) + zw.ren);

    ShowGeneralsAndTroops();   // the labels are set after the component, so its first OnEnable found none
    const std::string& hall = background[size_t(BackgroundIndex(cities))];
    if (!hall.empty()) engine::Templates::Instantiate(hall);
}

// An index outside kingsHead is logged and leaves the portrait out; Start then goes on to fill the
// labels.
void IAKingInfo::ShowPortrait(int king) {
    if (king < 0 || king >= int(kingsHead.size())) {
        engine::Log::Error("IAKingInfo::Start: no portrait template for king " + std::to_string(king) + " (" +
                           std::to_string(kingsHead.size()) + " in kingsHead); the summary shows none");
        return;
    }
    // headPos is relative to the summary, so it is turned into a scene position first. The
    // portrait becomes a child of the summary and moves with it.
    engine::GameObject* self = gameObject();
    engine::Templates::Instantiate(kingsHead[size_t(king)], self->TransformPoint(headPos), self);
}

void IAKingInfo::ShowGeneralsAndTroops() {
    const KingInfo* king = Informations::Instance().GetKingInfo(Controller::kingIndex);
    // Without a king record both labels keep the text they had.
    if (!king) return;
    // In 64 bits: troop figures come from save files, and no sum of them may overflow.
    std::int64_t troops = 0;
    for (int g : king->generals)
        if (const GeneralInfo* general = Informations::Instance().GetGeneralInfo(g))
            troops += std::int64_t(general->soldierCur) + general->knightCur;
    const ZhongWen& zw = ZhongWen::Instance();
    SetText(generalNum, std::to_string(king->generals.size()) + zw.ren);
    SetText(soldierNum, std::to_string(troops) + zw.ren);
}
