// CCInformationController.cpp: what the city card shows, by the city's owner.
#include "campaign/CCInformationController.h"

#include <string>

#include "state/Controller.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"

namespace {

// An unset label is skipped, so a card may carry only some of the fields.
void Put(const engine::Ref<engine::SpriteFont>& label, const std::string& text) {
    if (engine::SpriteFont* f = label.Get()) f->SetText(text);
}

}  // namespace

void CCInformationController::SetCity(int idx) {
    Informations& info = Informations::Instance();
    const CityInfo* city = idx >= 0 && idx < Informations::cityNum ? info.GetCityInfo(idx) : nullptr;
    if (!city) return;
    const ZhongWen& zw = ZhongWen::Instance();
    const bool unoccupied = city->king == -1;
    // Without the first test a kingIndex of -1 would match a city whose king is -1, and an empty
    // city would count as the player's.
    const bool own = !unoccupied && city->king == Controller::kingIndex;

    Put(historyTime, std::to_string(Controller::historyTime) + zw.nian);
    if (unoccupied) {
        if (GeneralsHeadSelect* h = head.Get()) h->SetGeneralHead(-1);
        Put(prefect, zw.wurenzhanling);
        Put(kingName, zw.wurenzhanling);
    } else {
        if (GeneralsHeadSelect* h = head.Get()) h->SetGeneralHead(city->prefect);
        Put(prefect, zw.GetGeneralName(city->prefect));
        // Only indexes below kingNum have a king's name: with kingNum 5, king 4 shows his name and
        // king 5 shows daozei.
        Put(kingName, city->king < info.kingNum ? zw.GetKingName(city->king) : zw.daozei);
    }
    Put(cityName, zw.GetCityName(idx));

    // Defense and population are open for an unoccupied city too; money, reservists, soldiers and
    // prisoners need the player's own.
    Put(defense, own || unoccupied ? std::to_string(city->defense) : kNone);
    Put(population, own || unoccupied ? std::to_string(city->population) : kNone);
    Put(money, own ? std::to_string(city->money) : kNone);
    Put(reservistNum, own ? std::to_string(city->reservist) + "/" + std::to_string(city->reservistMax) : kNone);

    // The number of generals shows for each occupied city, another king's included.
    Put(generalNum, unoccupied ? kNone : std::to_string(city->generals.size()));
    Put(soldierNum, own ? std::to_string(city->soldiersNum()) : kNone);
    Put(prisonNum, own ? std::to_string(city->prisons.size()) : kNone);
}
