/*
 * Edits cities, armies, kings and generals in the shared Informations records, keeping the links
 * that point both ways in step. A city names its king while that king lists the city; a city or
 * army lists its prisoners while a prisoner names the king who holds him. Moving a general takes
 * two steps: RemoveGeneralFromCityAndArmy finds him through his own city field, so that field must
 * still hold the old place, and StationGeneral then adds him elsewhere. The level, troop and
 * tactic functions work on one general's record alone.
 */
#include "editor/CMRules.h"

#include <algorithm>

#include "engine/Utf8.h"
#include "state/Informations.h"
#include "state/Misc.h"
#include "state/Monarch.h"
#include "state/ZhongWen.h"

namespace cm {

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void EraseAll(std::vector<int>& list, int value) { list.erase(std::remove(list.begin(), list.end(), value), list.end()); }

// Clears his record only; the callers empty the prisoner list, or drop the army, that still names
// him.
void Free(GeneralInfo& g) {
    g.king = -1;
    g.city = -1;
    g.prisonerIdx = -1;
}

void DropCityFromOwner(int city) {
    Informations& info = Informations::Instance();
    CityInfo& c = *info.GetCityInfo(city);
    if (KingInfo* owner = info.GetKingInfo(c.king)) EraseAll(owner->cities, city);
}

// A city with nobody left to hold it: no owner, no prefect, its prisoners free.
void Abandon(int city) {
    Informations& info = Informations::Instance();
    CityInfo& c = *info.GetCityInfo(city);
    // Runs before the owner is cleared, since it finds the king's list through c.king.
    DropCityFromOwner(city);
    c.king = -1;
    c.prefect = -1;
    for (int p : c.prisons)
        if (GeneralInfo* prisoner = info.GetGeneralInfo(p)) Free(*prisoner);
    c.prisons.clear();
}

bool RemoveFromCity(int city, int general) {
    Informations& info = Informations::Instance();
    CityInfo& c = *info.GetCityInfo(city);
    GeneralInfo& g = *info.GetGeneralInfo(general);
    if (Contains(c.generals, general)) {
        EraseAll(c.generals, general);
        // With generals 4, 9 and 12 and prefect 4, taking out 4 makes 9 prefect; taking out the
        // last one abandons the city.
        if (c.generals.empty()) Abandon(city);
        else if (c.prefect == general) c.prefect = c.generals.front();
        return true;
    }
    if (Contains(c.prisons, general)) {
        g.prisonerIdx = -1;
        EraseAll(c.prisons, general);
        return true;
    }
    return false;
}

void RemoveFromArmies(int general) {
    Informations& info = Informations::Instance();
    GeneralInfo& g = *info.GetGeneralInfo(general);
    for (auto it = info.armys.begin(); it != info.armys.end(); ++it) {
        ArmyInfo* army = it->get();
        if (!army) continue;
        if (Contains(army->generals, general)) {
            EraseAll(army->generals, general);
            if (army->generals.empty()) {
                // Its money goes with it.
                for (int p : army->prisons)
                    if (GeneralInfo* prisoner = info.GetGeneralInfo(p)) Free(*prisoner);
                // The erase invalidates the iterator, so the function returns without another turn
                // of the loop.
                info.armys.erase(it);
            } else if (army->commander == general) {
                army->commander = army->generals.front();
            }
            return;
        }
        if (Contains(army->prisons, general)) {
            g.prisonerIdx = -1;
            EraseAll(army->prisons, general);
            return;
        }
    }
}

}  // namespace

std::vector<int> ListedKings() {
    Informations& info = Informations::Instance();
    std::vector<int> out;
    for (int k = 0; k < info.kingNum; ++k)
        if (const KingInfo* king = info.GetKingInfo(k); king && king->active == 1) out.push_back(k);
    return out;
}

std::string KingRowText(int king) {
    const std::string name = ZhongWen::Instance().GetKingName(king);
    if (engine::utf8::Length(name) != 2) return name;
    return engine::utf8::Substring(name, 0, 1) + "  " + engine::utf8::Substring(name, 1, 1);
}

int RowOf(const std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : int(it - list.begin());
}

bool OwnersMonarchStationed(int city) {
    const CityInfo* c = Informations::Instance().GetCityInfo(city);
    if (!c || c->king == -1) return false;
    if (IsMonarchOf(c->prefect, c->king)) return true;
    return std::any_of(c->generals.begin(), c->generals.end(), [&](int g) { return IsMonarchOf(g, c->king); });
}

void GiveCity(int city, int king) {
    Informations& info = Informations::Instance();
    CityInfo* c = info.GetCityInfo(city);
    KingInfo* newOwner = info.GetKingInfo(king);
    if (!c || !newOwner) return;
    // Must come before c->king changes, as it reads the old owner there. When the king already
    // owns the city, this also keeps it from being listed twice.
    DropCityFromOwner(city);
    c->king = king;
    newOwner->cities.push_back(city);
    for (int g : c->generals)
        if (GeneralInfo* general = info.GetGeneralInfo(g)) general->king = king;
    // His own men held here are no longer prisoners of anyone.
    std::vector<int> held;
    std::vector<int> freed;
    for (int p : c->prisons) {
        GeneralInfo* prisoner = info.GetGeneralInfo(p);
        if (!prisoner) continue;
        if (prisoner->king == king) {
            prisoner->prisonerIdx = -1;
            freed.push_back(p);
        } else {
            prisoner->prisonerIdx = king;
            held.push_back(p);
        }
    }
    c->prisons = std::move(held);
    // With prisoners 3 and 8, where 8 serves the new king, 3 stays in the list as his prisoner and
    // 8 becomes a general here, and prefect if no stationed general is.
    for (int g : freed) StationGeneral(city, g);
}

bool OwnsACity(int king) { return FirstCityOf(king) >= 0; }

int FirstCityOf(int king) {
    Informations& info = Informations::Instance();
    for (int c = 0; c < info.cityNum; ++c)
        if (const CityInfo* city = info.GetCityInfo(c); city && city->king == king) return c;
    return -1;
}

void StationGeneral(int city, int general) {
    CityInfo* c = Informations::Instance().GetCityInfo(city);
    if (!c) return;
    c->generals.push_back(general);
    // Checked after the append, so the first general of an empty city becomes prefect at once.
    if (!Contains(c->generals, c->prefect)) c->prefect = general;
}

void RemoveGeneralFromCityAndArmy(int general) {
    Informations& info = Informations::Instance();
    GeneralInfo* g = info.GetGeneralInfo(general);
    if (!g) return;
    // A valid city means he is looked for among its generals and prisoners; -1 means he may be
    // with an army, and then the armies are searched.
    if (info.GetCityInfo(g->city)) RemoveFromCity(g->city, general);
    else if (g->city == -1) RemoveFromArmies(general);
}

// Slots 7, 2, -1, -1 given 5 become 7, 2, 5, -1. Full slots 7, 2, 5, 9 given 1 become 2, 5, 9, 1.
void AddMagic(GeneralInfo& g, int t) {
    for (int& slot : g.magic) {
        if (slot == t) return;
        if (slot == -1) {
            slot = t;
            return;
        }
    }
    std::rotate(g.magic.begin(), g.magic.begin() + 1, g.magic.end());
    g.magic.back() = t;
}

// From level 20 to 40 each level turns five foot soldiers into cavalry while the total stays 100:
// level 10 gives 50 and 0, level 30 gives 50 and 50, level 45 gives 0 and 100.
void SetLevel(GeneralInfo& g, int level) {
    g.level = level;
    g.experience = Misc::GetLevelExperience(level);
    if (level <= 20) {
        g.soldierMax = 5 * level;
        g.knightMax = 0;
    } else if (level <= 40) {
        g.soldierMax = 200 - 5 * level;
        g.knightMax = 5 * level - 100;
    } else {
        g.soldierMax = 0;
        g.knightMax = 100;
    }
    g.soldierCur = g.soldierMax;
    g.knightCur = g.knightMax;
}

// With a cavalry maximum of 50, a total of 80 becomes 50 cavalry and 30 foot; a total of 40 is all
// cavalry.
void SetTroops(GeneralInfo& g, int total) {
    if (total > g.knightMax) {
        g.knightCur = g.knightMax;
        g.soldierCur = total - g.knightMax;
    } else {
        g.knightCur = total;
        g.soldierCur = 0;
    }
    g.soldierMax = std::max(g.soldierMax, g.soldierCur);
}

}  // namespace cm
