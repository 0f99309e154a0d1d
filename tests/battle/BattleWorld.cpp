// BattleWorld.cpp: the small world of the duel selection's tests.
#include "BattleWorld.h"

#include <sstream>

#include "state/Controller.h"
#include "state/Informations.h"

namespace battletest {

namespace {

// Sets up a fixed campaign in the Informations singleton, announces wars through
// SelectGeneralToWarStatics and writes the records out as text for comparison. BuildWorld has to
// run first, since it makes the two armies that the Announce functions pass on. These pointers
// share the armies with info.armys, which keeps them alive for Mine and Enemy after the list lets
// them go.
std::shared_ptr<ArmyInfo> mine, enemy;

// Strength alone depends on the index, so general 14 has 64 and no two are equally strong. Current
// values start at their maxima.
GeneralInfo MakeGeneral(int g) {
    GeneralInfo x;
    x.level = 5;
    x.experience = 1302;   // the start of level 5
    x.strength = 50 + g;
    x.intellect = 40;
    x.healthMax = x.healthCur = 80;
    x.manaMax = x.manaCur = 30;
    x.soldierMax = x.soldierCur = 40;
    x.knightMax = x.knightCur = 10;
    x.arms = x.armsCur = 2;
    x.formation = 3;
    x.formationCur = 1;
    x.equipment = -1;
    x.magic = {-1, -1, -1, -1};
    return x;
}

// The initialisers in BuildWorld are positional, so the order of these fields matters.
struct Station { int city, king, prefect, defense; std::vector<int> generals, prisoners; };

std::shared_ptr<ArmyInfo> MakeArmy(int king, std::vector<int> generals, int commander, int from, int to, int money,
                                   std::vector<int> prisoners) {
    auto a = std::make_shared<ArmyInfo>();
    a->king = king;
    a->generals = std::move(generals);
    a->commander = commander;
    a->cityFrom = from;
    a->cityTo = to;
    a->money = money;
    a->prisons = std::move(prisoners);
    return a;
}

// The brackets and the comma after each item keep different lists apart: 3 and 4 under the name g
// give " g[3,4,]", an empty list " g[]".
template <class T>
void Put(std::ostringstream& out, const char* name, const std::vector<T>& list) {
    out << ' ' << name << '[';
    for (const T& v : list) out << v << ',';
    out << ']';
}

}  // namespace

void BuildWorld() {
    Informations::Reset();
    Informations& info = Informations::Instance();
    Controller::kingIndex = 0;
    info.kingNum = 3;
    const int monarchs[] = {0, 10, 20};
    for (int k = 0; k < 3; ++k) {
        KingInfo king;
        king.generalIdx = monarchs[k];
        info.SetKingInfo(k, king);
    }
    info.SetKingInfo(kRemnant, KingInfo());   // monarch field 0, as a scenario load leaves it

    // Every general and city first gets a plain record; the stations and armies below then
    // overwrite only what differs.
    for (int g = 0; g < Informations::generalNum; ++g) info.SetGeneralInfo(g, MakeGeneral(g));
    for (int c = 0; c < Informations::cityNum; ++c) {
        CityInfo city;
        city.king = -1;
        city.prefect = -1;
        city.population = 1000;
        city.money = 500;
        info.SetCityInfo(c, city);
    }
    const Station stations[] = {
        {kPlayerCity, 0, 1, 300, {0, 1, 2}, {}},
        {kEnemyCity, 1, 11, 200, {10, 11, 12}, {7}},
        {kThirdCity, 2, 20, 100, {20, 21}, {}},
    };
    for (const Station& s : stations) {
        // Edited in place, so a station's city keeps the population and money set above.
        CityInfo& city = *info.GetCityInfo(s.city);
        city.king = s.king;
        city.prefect = s.prefect;
        city.defense = s.defense;
        city.generals = s.generals;
        city.prisons = s.prisoners;
        for (int g : s.generals) {
            General(g).king = s.king;
            General(g).city = s.city;
        }
        // A prisoner's prisonerIdx is the king who holds him, not his own: general 7 gets 1 here,
        // and his own king, 0, further down.
        for (int g : s.prisoners) {
            General(g).city = s.city;
            General(g).prisonerIdx = s.king;
        }
    }
    mine = MakeArmy(0, {3, 4, 5}, 4, kPlayerCity, kEnemyCity, 100, {});
    enemy = MakeArmy(1, {13, 14, 15}, 14, kEnemyCity, kPlayerCity, 50, {8});
    // MakeArmy fills only the army, so its generals' allegiance is set here. They stand in no
    // city's list.
    for (int g : {3, 4, 5}) General(g).king = 0;
    for (int g : {13, 14, 15}) General(g).king = 1;
    General(7).king = 0;   // held in city 2
    General(8).king = 0;   // held by the enemy army
    General(8).prisonerIdx = 1;
    info.armys = {mine, enemy};
    // Comes last because the lists are drawn from the owners set above; a king changed after this
    // call would not show in them.
    info.InitKingInfo();   // the kings' city and general lists from the records
}

GeneralInfo& General(int idx) { return *Informations::Instance().GetGeneralInfo(idx); }
std::shared_ptr<ArmyInfo> Mine() { return mine; }
std::shared_ptr<ArmyInfo> Enemy() { return enemy; }

// Names no city, so cityAttacked keeps what an earlier announcement left there.
void AnnounceFieldBattle() {
    using War = SelectGeneralToWarStatics;
    War::isWarBegin = true;
    War::mode = War::FieldBattle;
    War::mine = mine;
    War::enemy = enemy;
}

// Only the attacking army is handed over; War::mine is not touched.
void AnnounceCityDefence(int city) {
    using War = SelectGeneralToWarStatics;
    War::isWarBegin = true;
    War::mode = War::CityDefence;
    War::cityAttacked = city;
    War::enemy = enemy;
}

// The mirror of the defence: the player's army is handed over and War::enemy is not touched.
void AnnounceCityAssault(int city) {
    using War = SelectGeneralToWarStatics;
    War::isWarBegin = true;
    War::mode = War::CityAssault;
    War::cityAttacked = city;
    War::mine = mine;
}

// Take one text before an action and one after, and compare them. A change shows only in the
// fields written here; a general's health, for one, is not among them.
std::string Fingerprint() {
    Informations& info = Informations::Instance();
    std::ostringstream out;
    // Runs to kingNum inclusive, because the remnant's slot, 3, comes right after kings 0 to 2.
    for (int k = 0; k <= info.kingNum; ++k) {
        const KingInfo& king = *info.GetKingInfo(k);
        out << "K" << k << ' ' << king.active << ' ' << king.generalIdx;
        Put(out, "c", king.cities);
        Put(out, "g", king.generals);
        out << '\n';
    }
    for (int c = 0; c < Informations::cityNum; ++c) {
        const CityInfo& city = *info.GetCityInfo(c);
        out << "C" << c << ' ' << city.king << ' ' << city.prefect << ' ' << city.money << ' ' << city.defense;
        Put(out, "g", city.generals);
        Put(out, "p", city.prisons);
        out << '\n';
    }
    for (int g = 0; g < Informations::generalNum; ++g) {
        const GeneralInfo& x = General(g);
        out << "G" << g << ' ' << x.king << ' ' << x.city << ' ' << x.prisonerIdx << ' ' << x.experience << ' '
            << x.level << ' ' << x.escape << ' ' << x.formationCur << '\n';
    }
    // Armies carry no index in the text, so a reordered list gives a different fingerprint through
    // the order of its lines.
    for (const auto& a : info.armys) {
        out << "A " << a->king << ' ' << a->cityFrom << ' ' << a->cityTo << ' ' << a->commander << ' ' << a->money
            << ' ' << a->state;
        Put(out, "g", a->generals);
        Put(out, "p", a->prisons);
        out << '\n';
    }
    return out.str();
}

}  // namespace battletest
