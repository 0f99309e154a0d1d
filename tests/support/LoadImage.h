#pragma once
// LoadImage.h: the world as a save and its load leave it, for tests of "a save and its load
// change nothing". A load keeps every record's fields and rebuilds the membership lists in its
// own order, so the lists are compared as sets. Link zhulu_state.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "state/Informations.h"

namespace testsupport {

// Who belongs where, every list sorted: kings, cities, generals and armies in their order.
inline std::string Membership() {
    Informations& info = Informations::Instance();
    std::ostringstream out;
    const auto put = [&out](const char* name, std::vector<int> list) {
        std::sort(list.begin(), list.end());
        out << ' ' << name << '[';
        for (int x : list) out << x << ' ';
        out << ']';
    };
    for (int k = 0; k <= info.kingNum; ++k) {
        const KingInfo& king = *info.GetKingInfo(k);
        out << "king " << k << ' ' << king.active << ' ' << king.generalIdx;
        put("cities", king.cities);
        put("generals", king.generals);
        out << '\n';
    }
    for (int c = 0; c < Informations::cityNum; ++c) {
        const CityInfo& city = *info.GetCityInfo(c);
        out << "city " << c << ' ' << city.king << ' ' << city.prefect;
        put("generals", city.generals);
        put("prisons", city.prisons);
        out << '\n';
    }
    for (int g = 0; g < Informations::generalNum; ++g) {
        const GeneralInfo& general = *info.GetGeneralInfo(g);
        out << "general " << g << ' ' << general.king << ' ' << general.city << ' ' << general.prisonerIdx << '\n';
    }
    for (const auto& army : info.armys) {
        out << "army " << army->king << ' ' << army->commander;
        put("generals", army->generals);
        put("prisons", army->prisons);
        out << '\n';
    }
    return out.str();
}

// Links the live world as a save's load does: an army's men are its king's and free, its
// prisoners its king's, then the kings' lists and the cities' men and prisoners are rebuilt
// from the records.
inline void LinkAsLoaded() {
    Informations& info = Informations::Instance();
    for (const auto& army : info.armys) {
        for (int g : army->generals) {
            GeneralInfo& general = *info.GetGeneralInfo(g);
            general.king = army->king;
            general.city = -1;
            general.prisonerIdx = -1;
        }
        if (!army->generals.empty()) info.SetHeldBy(army->prisons, army->king);
    }
    info.InitKingInfo();
    info.InitCityInfo();
}

}  // namespace testsupport
