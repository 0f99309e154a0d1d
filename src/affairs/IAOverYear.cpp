// IAOverYear.cpp: the computer kings' yearly affairs, run when the player ends his own.
#include <algorithm>

#include "affairs/AffairsRules.h"
#include "affairs/IAOverController.h"
#include "engine/Random.h"
#include "state/Controller.h"
#include "state/Informations.h"

using engine::Random;

namespace {

// Thresholds of the computer's generals: a searcher excels in either ability; the others
// fortify or develop from 81.
constexpr int kSearchAbility = 85;
constexpr int kWorkAbility = 81;
constexpr int kComputerObjectLimit = 5;   // a search stores an object only below this many

// Scholars and warriors: one ability of 71 or more, at least 10 above the other.
constexpr int kKindAbility = 71;
constexpr int kKindLead = 10;

// Values of EquipmentInfo::type that ChangeGeneralsEquitment compares. A scholar turns down type 3
// and a warrior type 0; an item of another type is open to both while they hold nothing.
constexpr int kItemIntellect = 0;
constexpr int kItemStrength = 3;

// A negative owner means no king, and an index from kingNum upward is outside the ordinary kings;
// neither runs yearly affairs.
bool IsComputerCityOwner(int king) {
    return king >= 0 && king < Informations::Instance().kingNum && king != Controller::kingIndex;
}

// A negative draw means that there is nobody to add, and the search then ends with nothing.
void JoinFreeGeneral(int cityIdx) {
    const int g = affairs::DrawFreeGeneral();
    if (g >= 0) IAOverController::AddGeneralToCity(g, cityIdx);
}

// Takes the first entry g out of the list; false when it is not there.
bool RemoveFirst(std::vector<int>& list, int g) {
    const auto it = std::find(list.begin(), list.end(), g);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

// The order matters. Prisoners decide on their loyalty before this year's general fall, so one who
// refuses in a computer king's city loses twice: 30 less 10 at the refusal leaves 20, and a later
// fall of 8 leaves 12. Prisoners who join come after the loop of affairs, so they do not act this
// year, but the last loop already considers them for promotion.
void IAOverController::OnIAOver() {
    Informations& info = Informations::Instance();
    for (int c = 0; c < Informations::cityNum; ++c) {
        CityInfo* city = info.GetCityInfo(c);
        if (!city || !IsComputerCityOwner(city->king)) continue;
        // Read by position against the current length: a general who joins here acts too.
        for (size_t i = 0; i < city->generals.size(); ++i) {
            const int g = city->generals[i];
            const GeneralInfo* general = info.GetGeneralInfo(g);
            if (!general) continue;
            // The first match wins, so a general does one thing a year. Strength 82 with intellect
            // 90 searches, 82 with 82 fortifies, and 70 with 82 develops; with both below 81 he
            // does nothing.
            if (general->strength >= kSearchAbility || general->intellect >= kSearchAbility) OnSearching(c);
            else if (general->strength >= kWorkAbility) OnFortification(c, g);
            else if (general->intellect >= kWorkAbility) OnDeveloping(c, g);
        }
        // One draw per general until the store is empty. An equipment swap leaves the number of
        // objects as it was, while an object taken without a swap shortens the list.
        for (size_t i = 0; i < city->generals.size() && !city->objects.empty(); ++i)
            UsingObject(city->generals[i], city->objects);
        SurrenderPrisoners(c);
    }
    for (int g = 0; g < Informations::generalNum; ++g) {
        GeneralInfo* general = info.GetGeneralInfo(g);
        if (!general) continue;
        // This covers the prisoners held by the player too, not just those in the computer kings'
        // cities.
        if (general->prisonerIdx != -1) {
            const int fall = Random::Range(5, 20);
            general->loyalty -= fall;   // no lower limit: years in prison make a prisoner easy to win
        }
        if (general->king != -1 && general->king != Controller::kingIndex && general->prisonerIdx == -1)
            GeneralsPromotion(*general);
    }
}

// With even draws, 49 of 100 first draws (51 to 99) go straight to a free general. Of the other
// 51, a fifth also do, three fifths look for an object and a fifth find nothing: about 59, 31 and
// 10 in 100. A full store turns an object find into nothing.
void IAOverController::OnSearching(int cityIdx) {
    CityInfo* city = Informations::Instance().GetCityInfo(cityIdx);
    if (!city) return;
    const int first = Random::Range(0, 100);
    if (first > 50) {
        JoinFreeGeneral(cityIdx);
        return;
    }
    const int findWhat = Random::Range(0, 100) / 20;
    if (findWhat == 1) {
        JoinFreeGeneral(cityIdx);
    } else if (findWhat >= 2 && int(city->objects.size()) < kComputerObjectLimit) {
        const int code = affairs::DrawFoundObject(findWhat);
        city->objects.push_back(code);
    }
}

void IAOverController::OnFortification(int cityIdx, int generalIdx) {
    Informations& info = Informations::Instance();
    CityInfo* city = info.GetCityInfo(cityIdx);
    const GeneralInfo* general = info.GetGeneralInfo(generalIdx);
    if (!city || !general) return;
    affairs::AddDefense(*city, affairs::FortifyIncrease(general->strength));
}

void IAOverController::OnDeveloping(int cityIdx, int generalIdx) {
    Informations& info = Informations::Instance();
    CityInfo* city = info.GetCityInfo(cityIdx);
    const GeneralInfo* general = info.GetGeneralInfo(generalIdx);
    if (!city || !general) return;
    affairs::AddPopulation(*city, affairs::DevelopIncrease(general->intellect));
}

void IAOverController::UsingObject(int generalIdx, std::vector<int>& objects) {
    GeneralInfo* g = Informations::Instance().GetGeneralInfo(generalIdx);
    if (!g || objects.empty()) return;
    // The upper bound of the draw is exclusive, so p is a valid position; an empty store has
    // already returned above.
    const int p = Random::Range(0, int(objects.size()));
    const int code = objects[size_t(p)];
    const int value = CityObjectValue(code);
    const auto at = objects.begin() + p;
    switch (CityObjectKindOf(code)) {
        case CityObjectKind::Formation:
            // Formations and arms are bit sets. With formation 3 and value 4 no bit is shared, so
            // he ends with 7 and the object leaves the store; with formation 7 he has it already
            // and the object stays.
            if ((g->formation & value) == 0) {
                g->formation |= value;
                objects.erase(at);
            }
            break;
        case CityObjectKind::Arms:
            if ((g->arms & value) == 0) {
                g->arms |= value;
                objects.erase(at);
            }
            break;
        case CityObjectKind::Equipment: {
            const int held = g->equipment;   // before the swap: it goes back into the store
            if (!ChangeGeneralsEquitment(*g, value)) break;
            if (held == -1) objects.erase(at);
            else objects[size_t(p)] = MakeCityObject(CityObjectKind::Equipment, held);
            break;
        }
        default: break;   // a code of no known kind stays where it is
    }
}

void IAOverController::SurrenderPrisoners(int cityIdx) {
    Informations& info = Informations::Instance();
    CityInfo* city = info.GetCityInfo(cityIdx);
    if (!city) return;
    const int king = city->king;
    // Each prisoner once, whoever leaves the list before him.
    const std::vector<int> prisoners = city->prisons;
    for (int p : prisoners) {
        GeneralInfo* g = info.GetGeneralInfo(p);
        if (!g) continue;
        // His own king's general skips the draw and joins outright. For the others loyalty 60
        // means refusal on 0 to 60, that is 61 draws in 100. Loyalty 0 still refuses on a draw of
        // 0, and a negative loyalty cannot refuse at all.
        if (g->king != king) {
            const int r = Random::Range(0, 100);
            if (r <= g->loyalty) {
                const int fall = Random::Range(5, 20);
                g->loyalty = std::clamp(g->loyalty - fall, 0, 100);
                continue;
            }
        }
        // His own fields, the city's two lists and the king's list must agree, so they change
        // together here.
        g->city = cityIdx;
        g->loyalty = affairs::kJoinLoyalty;
        g->king = king;
        g->prisonerIdx = -1;
        RemoveFirst(city->prisons, p);
        city->generals.push_back(p);
        if (KingInfo* k = info.GetKingInfo(king)) k->generals.push_back(p);
    }
}

void IAOverController::GeneralsPromotion(GeneralInfo& g) {
    if (g.level < 10) return;
    if (g.level < 30) {
        // The tens digit of the level names the slot: level 17 looks at magic[1] and level 24 at
        // magic[2]. A filled slot means that this promotion has been had.
        if (g.magic[size_t(g.level / 10)] != -1) return;
    } else if (g.level >= 40) {
        if (g.magic[3] != -1) return;
        if (g.magic[2] != -1) {
            g.magic[3] = affairs::LastPromotion(g.magic[2]);
            g.job = g.magic[3];
            return;
        }
    }
    // One promotion; at level 20 or more a first one into slot 1 is followed by one into slot 2.
    for (int step = 0; step < 2; ++step) {
        // Chosen afresh in each pass, since the second promotion builds on what the first has just
        // stored.
        const affairs::PromotionBase pb = affairs::ChoosePromotionBase(g);
        const std::array<int, 3> options = affairs::PromotionOptions(pb.base, pb.tier);
        const int pick = Random::Range(0, 3);
        affairs::StorePromotion(g, pb.tier, options[size_t(pick)]);
        if (g.level < 20 || pb.tier != 2) break;
    }
}

void IAOverController::AddGeneralToCity(int generalIdx, int cityIdx) { affairs::AddGeneralToCity(generalIdx, cityIdx); }

bool IAOverController::ChangeGeneralsEquitment(GeneralInfo& g, int item) {
    Informations& info = Informations::Instance();
    const EquipmentInfo* next = info.GetEquipmentInfo(item);
    if (!next) return false;
    // Intellect 80 with strength 70 makes a scholar, 80 with 71 does not, as the lead is only 9.
    // The two kinds exclude each other, and a general of neither kind passes the type checks.
    const bool scholar = g.intellect >= kKindAbility && g.intellect - g.strength >= kKindLead;
    const bool warrior = g.strength >= kKindAbility && g.strength - g.intellect >= kKindLead;
    if (scholar && next->type == kItemStrength) return false;
    if (warrior && next->type == kItemIntellect) return false;
    if (const EquipmentInfo* held = g.equipment == -1 ? nullptr : info.GetEquipmentInfo(g.equipment)) {
        if (held->type == next->type) {
            // Equal worth is refused too, so two items of the same worth do not change places year
            // after year.
            if (next->data <= held->data) return false;
        } else {
            if (scholar && next->type != kItemIntellect) return false;
            if (warrior && next->type != kItemStrength) return false;
        }
    }
    affairs::ChangeGeneralsEquitment(g, item);
    return true;
}
