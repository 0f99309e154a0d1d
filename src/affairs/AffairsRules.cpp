// AffairsRules.cpp: the shared domestic rules.
#include "affairs/AffairsRules.h"

#include <algorithm>
#include <vector>

#include "engine/Random.h"
#include "state/Informations.h"
#include "state/Misc.h"

using engine::Random;

namespace affairs {

namespace {

// Mean level of the generals stationed in the city, truncated; 0 for none.
int MeanLevel(const CityInfo& city) {
    Informations& info = Informations::Instance();
    long long sum = 0;
    int count = 0;
    for (int g : city.generals)
        if (const GeneralInfo* general = info.GetGeneralInfo(g)) {
            sum += general->level;
            ++count;
        }
    return count == 0 ? 0 : int(sum / count);
}

// A figure and its current value moved by d, the figure limited to 0..999, the current value to 0..figure.
void MovePair(int& max, int& cur, int d) {
    max = std::clamp(max + d, 0, 999);
    cur = std::clamp(cur + d, 0, max);
}

// The bonus of an item while held: sign +1 to put it on, -1 to take it off.
void ApplyBonus(GeneralInfo& g, const EquipmentInfo& item, int sign) {
    const int d = sign * item.data;
    switch (item.type) {
        case 0: g.intellect = std::clamp(g.intellect + d, 0, 999); break;
        case 1: MovePair(g.manaMax, g.manaCur, d); break;
        case 2: MovePair(g.healthMax, g.healthCur, d); break;
        case 3: g.strength = std::clamp(g.strength + d, 0, 999); break;
        default: break;   // horses: ranked by their value, no figure changes
    }
}

}  // namespace

void AddGeneralToCity(int generalIdx, int cityIdx) {
    Informations& info = Informations::Instance();
    GeneralInfo* g = info.GetGeneralInfo(generalIdx);
    CityInfo* city = info.GetCityInfo(cityIdx);
    if (!g || !city) return;
    g->active = 0;
    g->prisonerIdx = -1;
    g->loyalty = kJoinLoyalty;
    g->king = city->king;
    g->city = cityIdx;
    g->experience = Misc::GetLevelExperience(MeanLevel(*city));
    Misc::CheckIsLevelUp(g);
    city->generals.push_back(generalIdx);
    if (KingInfo* king = info.GetKingInfo(city->king)) king->generals.push_back(generalIdx);
}

int DrawFreeGeneral() {
    Informations& info = Informations::Instance();
    std::vector<int> free;
    for (int g = 0; g < Informations::generalNum; ++g)
        if (const GeneralInfo* general = info.GetGeneralInfo(g); general && general->king == -1) free.push_back(g);
    if (free.empty()) return -1;
    const int pick = Random::Range(0, int(free.size()));
    return free[size_t(pick)];
}

int DrawFoundObject(int findWhat) {
    switch (findWhat) {
        case 2: {
            const int item = Random::Range(0, Informations::equipmentNum);
            return MakeCityObject(CityObjectKind::Equipment, item);
        }
        case 3: {
            const int bit = Random::Range(0, Informations::armsNum);
            return MakeCityObject(CityObjectKind::Arms, 1 << bit);
        }
        case 4: {
            const int bit = Random::Range(0, Informations::formationNum);
            return MakeCityObject(CityObjectKind::Formation, 1 << bit);
        }
        default: return -1;
    }
}

int FortifyIncrease(int strength) {
    const int a = Random::Range(0, 10);
    const int b = Random::Range(0, std::max(0, strength - 80));
    return a + b + 30;
}

int DevelopIncrease(int intellect) {
    const int a = Random::Range(0, 1000);
    const int b = Random::Range(0, std::max(0, intellect * 100 - 8000));
    return a + b + 9000;
}

void AddDefense(CityInfo& city, int increase) { city.defense = std::min(city.defense + increase, kMaxDefense); }

void AddPopulation(CityInfo& city, int increase) {
    city.population = std::min(city.population + increase, kMaxPopulation);
}

PromotionBase ChoosePromotionBase(const GeneralInfo& g) {
    if (g.level <= 19) return {g.magic[0], 2, true};
    if (g.magic[1] == -1) return {g.magic[0], 2, false};
    return {g.magic[1], 3, g.level < 40};
}

std::array<int, 3> PromotionOptions(int base, int tier) {
    // Civil tactics (17 or less) step by 3 and 2 below 6 * tier, military ones by 5 and 4
    // below 10 * tier + 19.
    const bool civil = base <= 17;
    int x = civil ? base + 6 : base + 10;
    const int up = civil ? 3 : 5, down = civil ? 2 : 4, limit = civil ? 6 * tier : 10 * tier + 19;
    std::array<int, 3> options{};
    for (int& option : options) {
        // A first tactic of 30 or more would climb past the last tactic; the last one stands in.
        option = std::min(x, kMaxTacticId);
        x = x + up < limit ? x + up : x - down;
    }
    return options;
}

bool IsLastPromotionDue(const GeneralInfo& g) { return g.magic[2] != -1 && g.magic[3] == -1; }

int LastPromotion(int slot2) { return slot2 <= 17 ? 18 : 49; }

void StorePromotion(GeneralInfo& g, int tier, int option) {
    g.magic[tier == 2 ? 1 : 2] = option;
    g.job = option;
}

void ChangeGeneralsEquitment(GeneralInfo& g, int item) {
    Informations& info = Informations::Instance();
    if (g.equipment != -1) {
        if (const EquipmentInfo* held = info.GetEquipmentInfo(g.equipment)) ApplyBonus(g, *held, -1);
        g.equipment = -1;
    }
    if (const EquipmentInfo* next = info.GetEquipmentInfo(item)) {
        g.equipment = item;
        ApplyBonus(g, *next, +1);
    }
}

}  // namespace affairs
