// AffairsFixture.cpp: the small world of the internal affairs' tests.
#include "AffairsFixture.h"

#include <algorithm>
#include <sstream>

#include "state/Controller.h"

namespace iatest {

// Fills the three tables with plain records first and only then hands out cities and generals,
// since GiveCity and Station write into those records and a later Set call would replace what they
// wrote.
void BuildWorld() {
    Informations::Reset();
    Informations& info = Informations::Instance();
    Controller::MODSelect = 4;
    Controller::kingIndex = kPlayer;
    Controller::historyTime = 195;
    info.kingNum = Informations::modKingNum[4];
    // Runs one slot past the kings in play: with five kings k reaches 5, the remnant's slot, whose
    // monarch index is set to 0.
    for (int k = 0; k <= info.kingNum; ++k) {
        KingInfo king;
        king.generalIdx = k < info.kingNum ? k : 0;
        info.SetKingInfo(k, king);
    }
    for (int c = 0; c < Informations::cityNum; ++c) {
        CityInfo city;
        city.king = -1;
        city.prefect = -1;
        city.population = 100000;
        city.money = 1000 + c;
        city.defense = 500;
        info.SetCityInfo(c, city);
    }
    for (int g = 0; g < Informations::generalNum; ++g) {
        GeneralInfo x;
        x.level = 5;
        x.experience = 1302;
        x.strength = x.intellect = 50;
        x.equipment = -1;
        x.magic = {0, -1, -1, -1};
        x.healthMax = x.healthCur = 100;
        x.manaMax = x.manaCur = 50;
        x.soldierMax = x.soldierCur = 25;
        // Arms and formations are bit sets: 1 is a single known kind, and learning kind 8 gives 1
        // | 8 = 9.
        x.arms = x.armsCur = 1;
        x.formation = x.formationCur = 1;
        info.SetGeneralInfo(g, x);
    }
    for (int k = 0; k < info.kingNum; ++k) {
        // The city needs its owner before the general arrives, because Station copies the king
        // from the city.
        GiveCity(k, k);
        Station(k, k);
        C(k).prefect = k;
    }
}

void GiveCity(int city, int king) {
    C(city).king = king;
    if (KingInfo* k = Informations::Instance().GetKingInfo(king)) k->cities.push_back(city);
}

// The city must already have an owner, whose index is used at once to reach his general list.
// Nothing is taken off earlier lists, so a second call would leave the general on both.
void Station(int general, int city) {
    GeneralInfo& g = G(general);
    g.king = C(city).king;
    g.city = city;
    g.prisonerIdx = -1;
    C(city).generals.push_back(general);
    K(g.king).generals.push_back(general);
}

void Imprison(int general, int ownKing, int city) {
    GeneralInfo& g = G(general);
    g.king = ownKing;
    g.city = city;
    // The captor is the city's owner at this moment, so set the owner first. The general goes on
    // the prison list only, not on a list of serving generals.
    g.prisonerIdx = C(city).king;
    C(city).prisons.push_back(general);
}

std::string WorldFingerprint() {
    std::ostringstream out;
    // Closes each list with a semicolon, so that an entry moving to the neighbouring list changes
    // the text: 7 on the first of two lists gives 7,;; and on the second ;7,;
    auto list = [&](const std::vector<int>& l) {
        for (int v : l) out << v << ',';
        out << ';';
    };
    for (const KingInfo& k : Informations::Instance().kings) {
        out << k.active << ' ' << k.generalIdx << ' ';
        list(k.cities);
        list(k.generals);
        out << '\n';
    }
    for (const CityInfo& c : Informations::Instance().cities) {
        out << c.king << ' ' << c.prefect << ' ' << c.population << ' ' << c.money << ' ' << c.reservist << ' '
            << c.reservistMax << ' ' << c.defense << ' ';
        list(c.objects);
        list(c.generals);
        list(c.prisons);
        out << '\n';
    }
    for (const GeneralInfo& g : Informations::Instance().generals) {
        out << g.active << ' ' << g.king << ' ' << g.city << ' ' << g.prisonerIdx << ' ' << g.loyalty << ' ';
        list({g.magic.begin(), g.magic.end()});
        out << g.job << ' ' << g.equipment << ' ' << g.strength << ' ' << g.intellect << ' ' << g.experience << ' '
            << g.level << ' ' << g.healthMax << ' ' << g.healthCur << ' ' << g.manaMax << ' ' << g.manaCur << ' '
            << g.soldierMax << ' ' << g.soldierCur << ' ' << g.knightMax << ' ' << g.knightCur << ' ' << g.arms
            << ' ' << g.armsCur << ' ' << g.formation << ' ' << g.formationCur << ' ' << g.escape << '\n';
    }
    return out.str();
}

std::vector<std::string> DrawLog(const engine::ScriptedRandom& r) {
    std::vector<std::string> out;
    for (const auto& d : r.History())
        out.push_back(std::to_string(int(d.a)) + ".." + std::to_string(int(d.b)) + "=" + std::to_string(int(d.value)));
    return out;
}

}  // namespace iatest
