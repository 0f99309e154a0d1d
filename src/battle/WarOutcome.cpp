// WarOutcome.cpp: a war's result on the records.
#include "battle/WarOutcome.h"

#include <algorithm>
#include <string>

#include "battle/SGRules.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "state/CityNeighbours.h"
#include "state/Informations.h"
#include "state/Misc.h"
#include "state/Monarch.h"
#include "state/SceneStatics.h"
#include "state/WarRules.h"

namespace {

using War = SelectGeneralToWarStatics;

// The army states of the campaign map.
constexpr int kEscape = 1;
constexpr int kVictory = 2;
constexpr int kMaxFleeing = 5;   // generals in one fleeing army

// Takes out each entry equal to the value; a value not in the list changes nothing.
void Erase(std::vector<int>& list, int value) { list.erase(std::remove(list.begin(), list.end(), value), list.end()); }

void Append(std::vector<int>& to, const std::vector<int>& from) { to.insert(to.end(), from.begin(), from.end()); }

void EraseFromKing(int kingIdx, int generalIdx) {
    if (KingInfo* king = Informations::Instance().GetKingInfo(kingIdx)) Erase(king->generals, generalIdx);
}

// Finds the army by address and drops the list's share of it. During Apply the local shared
// pointers still hold both armies, so the references passed down stay valid until it returns.
void RemoveArmy(const ArmyInfo& army) {
    auto& armys = Informations::Instance().armys;
    armys.erase(std::remove_if(armys.begin(), armys.end(), [&](const auto& a) { return a.get() == &army; }),
                armys.end());
}

// prisonerIdx names the king who holds a general, so it must be rewritten whenever a list of
// prisoners changes hands.
void SetPrisonerIdx(const std::vector<int>& prisoners, int kingIdx) {
    for (int g : prisoners)
        if (GeneralInfo* info = Informations::Instance().GetGeneralInfo(g)) info->prisonerIdx = kingIdx;
}

// This is how the functions below tell the captured from those who got away: a beaten general
// whose prisonerIdx is the victor's king was taken.
bool IsHeldBy(int generalIdx, int kingIdx) {
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(generalIdx);
    return g != nullptr && g->prisonerIdx == kingIdx;
}

// A uniform pick from the candidates; -1 for none.
int Draw(const std::vector<int>& candidates) {
    if (candidates.empty()) return -1;
    const int k = engine::Random::Range(0, int(candidates.size()));
    // The clamp keeps the index inside the list whatever the draw returns.
    return candidates[size_t(std::clamp(k, 0, int(candidates.size()) - 1))];
}

// Where a city's defenders flee: its only neighbour; else a random one of their king's, else a
// random unowned one, else any.
int FleeDestination(int cIdx, int kingIdx) {
    // kingIdx is the king at the time of flight, so after a monarch's fall it is the remnant king,
    // and the cities that passed to him count as own.
    const auto nearby = CityNeighbours::GetCityNearbyIdx(cIdx);
    if (nearby.size() == 1) return nearby[0];
    std::vector<int> own, free;
    for (int n : nearby) {
        const CityInfo* c = Informations::Instance().GetCityInfo(n);
        if (c == nullptr) continue;
        if (c->king == kingIdx) own.push_back(n);
        if (c->king == -1) free.push_back(n);
    }
    if (!own.empty()) return Draw(own);
    if (!free.empty()) return Draw(free);
    // With no neighbours at all the list is empty and the result is -1.
    return Draw(std::vector<int>(nearby.begin(), nearby.end()));
}

void MissingArmy(const char* which) {
    engine::Log::Error(std::string("WarOutcome::Apply: the war's army '") + which +
                       "' is missing or no longer on the map; the campaign must write it when it announces the war; "
                       "the world is left as it is");
}

}  // namespace

int WarOutcome::VictoryBonus(int level) { return level >= 5 ? BandGain(level, 2) : 50; }

bool WarOutcome::CheckLevelUp(GeneralInfo& g) {
    // The experience is added first so that the level check already counts it.
    g.experience += VictoryBonus(g.level);
    return Misc::CheckIsLevelUp(&g);
}

// Turns the war's result into calls on the records. The result, the mode and the armies that mode
// needs are checked before any record changes.
void WarOutcome::Apply() {
    const bool leftLost = War::warResult == War::LeftLost;
    if (!leftLost && War::warResult != War::RightLost) {
        engine::Log::Error("WarOutcome::Apply: the war ended with result " + std::to_string(War::warResult) +
                           ", neither side beaten; nothing is applied");
        return;
    }
    const std::shared_ptr<ArmyInfo> mine = SGRules::LiveArmy(War::mine);
    const std::shared_ptr<ArmyInfo> enemy = SGRules::LiveArmy(War::enemy);
    switch (War::mode) {
        case War::FieldBattle:
            if (!mine || !enemy) return MissingArmy(!mine ? "mine" : "enemy");
            // "mine" fights on the Right, so LeftLost is its victory; the city cases below follow
            // from the same rule.
            if (leftLost)
                WarOverResultArmyToArmy(*mine, *enemy);
            else
                WarOverResultArmyToArmy(*enemy, *mine);
            return;
        case War::CityAssault:
            if (!mine) return MissingArmy("mine");
            // The last argument says whether the attacking army won, not the city. Here the
            // attacker is "mine", which wins when the Left is beaten.
            WarOverResultArmyToCity(*mine, War::cityAttacked, leftLost);
            return;
        case War::CityDefence:
            if (!enemy) return MissingArmy("enemy");
            // Now the attacker is "enemy", on the Left, so the flag is turned round.
            WarOverResultArmyToCity(*enemy, War::cityAttacked, !leftLost);
            return;
        default:
            engine::Log::Error("WarOutcome::Apply: no war mode " + std::to_string(War::mode) + "; nothing is applied");
            return;
    }
}

// The winner gathers experience and captives. The loser then either vanishes, if all its generals
// were taken, or flees with those left.
void WarOutcome::WarOverResultArmyToArmy(ArmyInfo& winner, ArmyInfo& loser) {
    Informations& info = Informations::Instance();
    winner.state = kVictory;
    for (int g : winner.generals) {
        if (GeneralInfo* general = info.GetGeneralInfo(g)) {
            // A winning general seized during the fight is free again, since his side holds the
            // field.
            general->prisonerIdx = -1;
            CheckLevelUp(*general);
        }
    }

    // From the last: a capture leaves the list. The loser's king is read afresh for each, for a
    // captured monarch passes the army to the remnant king.
    for (int i = int(loser.generals.size()) - 1; i >= 0; --i) {
        const int g = loser.generals[size_t(i)];
        if (!IsHeldBy(g, winner.king)) continue;
        winner.prisons.push_back(g);
        EraseFromKing(loser.king, g);
        loser.generals.erase(loser.generals.begin() + i);
        // SetKingOver changes loser.king through the army list, so captives handled after this one
        // are looked up under the remnant king.
        if (IsMonarchOf(g, loser.king)) SetKingOver(loser.king);
    }

    // With no general left the army cannot go on: its prisoners and money pass to the winner
    // before it is removed.
    if (loser.generals.empty()) {
        SetPrisonerIdx(loser.prisons, winner.king);
        Append(winner.prisons, loser.prisons);
        loser.prisons.clear();
        winner.money += loser.money;
        RemoveArmy(loser);
        return;
    }
    // The old commander may be among the captured, so the post is settled again before the army
    // flees.
    FindArmyCommander(loser);
    loser.state = kEscape;
    std::swap(loser.cityFrom, loser.cityTo);   // back the way it came, with its money and prisoners
}

// isWin is the attacking army's result. A loss leaves the city with its owner and sends the army
// away or dissolves it; a win moves the army into the city and hands the city to its king.
void WarOutcome::WarOverResultArmyToCity(ArmyInfo& army, int cIdx, bool isWin) {
    Informations& info = Informations::Instance();
    CityInfo* city = info.GetCityInfo(cIdx);
    if (city == nullptr) {
        engine::Log::Error("WarOutcome::WarOverResultArmyToCity: no city " + std::to_string(cIdx) +
                           "; the war's cityAttacked must be 0..47; nothing is applied");
        return;
    }

    if (!isWin) {
        for (int g : city->generals) {
            if (GeneralInfo* general = info.GetGeneralInfo(g)) {
                general->prisonerIdx = -1;
                CheckLevelUp(*general);
            }
        }
        // Runs from the end because erasing shifts the later entries: with generals 0 to 4,
        // removing 3 leaves 0 to 2, still to be visited, in place.
        for (int i = int(army.generals.size()) - 1; i >= 0; --i) {
            const int g = army.generals[size_t(i)];
            if (!IsHeldBy(g, city->king)) continue;
            if (IsMonarchOf(g, army.king)) SetKingOver(army.king);
            city->prisons.push_back(g);
            // IsHeldBy has already found this general's record, so the pointer needs no test.
            info.GetGeneralInfo(g)->city = cIdx;
            EraseFromKing(army.king, g);   // after a fall: the remnant king's
            army.generals.erase(army.generals.begin() + i);
        }
        if (army.generals.empty()) {
            // These prisoners need a new holder and a new place, as they now sit in this city.
            for (int g : army.prisons) {
                if (GeneralInfo* general = info.GetGeneralInfo(g)) {
                    general->prisonerIdx = city->king;
                    general->city = cIdx;
                }
            }
            Append(city->prisons, army.prisons);
            army.prisons.clear();
            city->money += army.money;
            RemoveArmy(army);
            return;
        }
        // Repulsed: it flees from the city to where it set out from (the instant siege swaps).
        FindArmyCommander(army);
        // cityTo must take the old cityFrom before the next line overwrites it.
        army.cityTo = army.cityFrom;
        army.cityFrom = cIdx;
        army.state = kEscape;
        return;
    }

    // The victors move into the city: their flight and capture marks are cleared and the city
    // becomes their place.
    for (int g : army.generals) {
        if (GeneralInfo* general = info.GetGeneralInfo(g)) {
            general->escape = 0;
            general->city = cIdx;
            general->prisonerIdx = -1;
            CheckLevelUp(*general);
        }
    }
    for (int i = int(city->generals.size()) - 1; i >= 0; --i) {
        const int g = city->generals[size_t(i)];
        if (!IsHeldBy(g, army.king)) continue;
        // If his monarch falls in this pass, SetKingOver marks the city's prisoners, this one
        // included, as the remnant's. The later SetPrisonerIdx over the whole list gives them back
        // to the conqueror.
        city->prisons.push_back(g);
        EraseFromKing(city->king, g);
        if (IsMonarchOf(g, city->king)) SetKingOver(city->king);
        city->generals.erase(city->generals.begin() + i);
    }
    // The defenders not taken flee while the city is still their king's (or the remnant's).
    if (!city->generals.empty()) SetEscapeFromCity(cIdx);

    // The defenders must be out by now: SetEscapeFromCity empties the whole list, so run after
    // this line it would send the victors away too.
    Append(city->generals, army.generals);
    city->prefect = army.commander;
    // Every prisoner here is the conqueror's now, even one of his own men held by the old owner.
    SetPrisonerIdx(city->prisons, army.king);
    // The prisoners the army brought along are recorded as being in this city before they join its
    // list.
    for (int g : army.prisons)
        if (GeneralInfo* general = info.GetGeneralInfo(g)) general->city = cIdx;
    Append(city->prisons, army.prisons);
    army.prisons.clear();
    city->money += army.money;
    // Copied out because the king is still needed after the army is removed.
    const int newKing = army.king;
    RemoveArmy(army);   // `army` may be freed from here on

    // city->king is read late on purpose: if the old owner fell above, it is now the remnant king,
    // and the fallen king's own city list is already empty.
    if (KingInfo* old = info.GetKingInfo(city->king)) Erase(old->cities, cIdx);   // none for an unowned city
    city->king = newKing;
    if (KingInfo* king = info.GetKingInfo(newKing)) king->cities.push_back(cIdx);
}

// Passes all that a fallen king held to the remnant king, whose index is kingNum: his generals,
// cities, armies and their prisoners. Callers must read the king from the city or army again
// afterwards, as the old index no longer fits.
void WarOutcome::SetKingOver(int kIdx) {
    Informations& info = Informations::Instance();
    const int remnant = info.kingNum;
    KingInfo* king = info.GetKingInfo(kIdx);
    if (king == nullptr || kIdx == remnant) return;   // the remnant king cannot fall
    for (GeneralInfo& g : info.generals)
        if (g.king == kIdx) g.king = remnant;
    for (CityInfo& c : info.cities) {
        if (c.king != kIdx) continue;
        c.king = remnant;
        // Prisoners are marked with their holder's index, so they have to follow the city to its
        // new king.
        SetPrisonerIdx(c.prisons, remnant);
    }
    for (const auto& a : info.armys) {
        if (!a || a->king != kIdx) continue;
        a->king = remnant;
        SetPrisonerIdx(a->prisons, remnant);
    }
    // The fallen king's record stays in place, emptied and inactive, so the other kings' indices
    // do not shift.
    king->generals.clear();
    king->cities.clear();
    king->active = 0;
}

// Keeps the present commander if he is still in the army, or takes the monarch; whichever of the
// two stands first in the list wins. Otherwise the strongest general leads.
void WarOutcome::FindArmyCommander(ArmyInfo& army) {
    Informations& info = Informations::Instance();
    for (int g : army.generals) {
        if (g == army.commander || IsMonarchOf(g, army.king)) {
            army.commander = g;
            return;
        }
    }
    int best = -1, bestStrength = 0;
    for (int g : army.generals) {
        const GeneralInfo* general = info.GetGeneralInfo(g);
        // A tie goes to the earlier one: strengths 70, 85, 85 choose the second general. If nobody
        // has a strength above 0, the commander becomes -1.
        if (general != nullptr && general->strength > bestStrength) {
            best = g;
            bestStrength = general->strength;
        }
    }
    army.commander = best;
}

// Splits the city's remaining generals into armies of at most five, taken from the end of the
// list: 12 generals leave as 5, 5 and 2. Each army finds its own commander and draws its own
// destination.
void WarOutcome::SetEscapeFromCity(int cIdx) {
    Informations& info = Informations::Instance();
    CityInfo* city = info.GetCityInfo(cIdx);
    if (city == nullptr) return;
    while (!city->generals.empty()) {
        auto army = std::make_shared<ArmyInfo>();
        army->king = city->king;
        // The fleeing armies take no money, so the city's funds stay for the conqueror.
        army->money = 0;
        info.armys.push_back(army);

        const int n = int(city->generals.size());
        for (int i = n - 1; i >= std::max(n - kMaxFleeing, 0); --i) {
            const int g = city->generals[size_t(i)];
            army->generals.push_back(g);
            // On the road he belongs to no city.
            if (GeneralInfo* general = info.GetGeneralInfo(g)) general->city = -1;
        }
        // Cuts off the generals just taken, which also brings the loop to its end: 12 becomes 7,
        // then 2, then 0.
        city->generals.resize(size_t(std::max(n - kMaxFleeing, 0)));

        // With -1 here, no listed general passes as the present commander, so the monarch or the
        // strongest is chosen.
        army->commander = -1;
        FindArmyCommander(*army);
        const int destination = FleeDestination(cIdx, army->king);
        // cityAttacked is the city in every call of a war; the instant wars' twin uses c itself.
        army->cityFrom = War::cityAttacked;
        army->cityTo = destination;
        army->state = kEscape;
        army->pos = {};   // the campaign places it at its city of departure
    }
}
