#pragma once
// BattleWorld.h: the small world the duel selection's tests fight over, and the war hand-off
// as the campaign writes it.
//
//   kings 0, 1, 2 and the remnant slot 3 (whose monarch field is general 0, as a load leaves it)
//   king 0  the player; monarch 0; city 1 (generals 0, 1 prefect, 2; defense 300); army `mine`
//           of 3, 4 commander, 5, from city 1 to city 2, money 100
//   king 1  monarch 10; city 2 (generals 10, 11 prefect, 12; defense 200; holds 7 of king 0);
//           army `enemy` of 13, 14 commander, 15, from city 2 to city 1, money 50, holding 8 of king 0
//   king 2  monarch 20; city 4 (generals 20 prefect, 21)
//   city 0 and every other city unowned. Neighbours (the game's table): 0: 1; 1: 0 2 4;
//   2: 1 4 3; 4: 5 7 2 1.
// Every general: level 5, strength 50 + index, health 80, mana 30, 40 soldiers, 10 cavalry,
// spear troops, square and round formations (square in use), no item.
#include <memory>
#include <vector>

#include "state/ArmyInfo.h"
#include "state/GeneralInfo.h"
#include "state/SceneStatics.h"

namespace battletest {

constexpr int kRemnant = 3;
constexpr int kPlayerCity = 1, kEnemyCity = 2, kThirdCity = 4;

void BuildWorld();

GeneralInfo& General(int idx);
std::shared_ptr<ArmyInfo> Mine();    // the two armies as built (also after the list dropped them)
std::shared_ptr<ArmyInfo> Enemy();

// The war as the campaign announces it.
void AnnounceFieldBattle();
void AnnounceCityDefence(int city = kPlayerCity);
void AnnounceCityAssault(int city = kEnemyCity);

// Every record of the world, and the armies in their order, as text: "nothing else changed".
std::string Fingerprint();

}  // namespace battletest
