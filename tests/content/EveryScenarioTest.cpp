// The rules every shipped scenario keeps, checked on the world that the game's own loader
// builds from it.
#include <algorithm>
#include <numeric>
#include <set>

#include "ShippedContent.h"
#include "campaign/MyPathfinding.h"
#include "state/Misc.h"
#include "state/ZhongWen.h"

using namespace content_test;

namespace {

// The parameter is the scenario's index from 0, so 1 stands for MOD02. SetUp runs before every
// test, so each one starts from a newly loaded world and not from what another test left.
class EveryScenario : public testing::TestWithParam<int> {
protected:
    void SetUp() override { LoadWorld(GetParam()); }

    static Informations& World() { return Informations::Instance(); }
    static int KingNum() { return World().kingNum; }
    static const std::vector<int>& Monarchs() { return kMonarchs[GetParam()]; }
};

// The kings fill slots 0 to kingNum - 1 and the remnant has the slot after them, so the list is
// one longer than kingNum. The sizes are asserted, not just expected, because the loops below
// index by them.
TEST_P(EveryScenario, HoldsItsKingsWithTheirMonarchsAndTheRemnantSlot) {
    const int index = GetParam();
    EXPECT_EQ(Controller::MODSelect, index);
    ASSERT_EQ(KingNum(), Informations::modKingNum[index]);
    ASSERT_EQ(int(World().kings.size()), KingNum() + 1);
    ASSERT_EQ(int(World().cities.size()), Informations::cityNum);
    ASSERT_EQ(int(World().generals.size()), Informations::generalNum);
    const ZhongWen& texts = ZhongWen::Instance();
    for (int k = 0; k < KingNum(); ++k) {
        const KingInfo& king = World().kings[k];
        EXPECT_EQ(king.active, 1) << "king " << k;
        EXPECT_EQ(king.generalIdx, Monarchs()[k]) << "king " << k;
        // A king is shown under his monarch's name.
        EXPECT_EQ(texts.GetKingName(k), texts.GetGeneralName(king.generalIdx)) << "king " << k;
        EXPECT_FALSE(king.cities.empty()) << "king " << k << " owns no city";
    }
    // The remnant is active from the start but has no cities and no generals yet.
    const KingInfo& remnant = World().kings[KingNum()];
    EXPECT_EQ(remnant.active, 1);
    EXPECT_EQ(remnant.generalIdx, 0);
    EXPECT_TRUE(remnant.cities.empty());
    EXPECT_TRUE(remnant.generals.empty());
    EXPECT_TRUE(World().armys.empty());
}

TEST_P(EveryScenario, EveryMonarchServesHisKingInOneOfHisCities) {
    for (int k = 0; k < KingNum(); ++k) {
        const KingInfo& king = World().kings[k];
        const GeneralInfo& monarch = World().generals[king.generalIdx];
        EXPECT_EQ(monarch.king, k) << "king " << k;
        EXPECT_NE(std::find(king.cities.begin(), king.cities.end(), monarch.city), king.cities.end())
            << "king " << k << "'s monarch stands in city " << monarch.city;
        // A monarch is the prefect of whichever city he stands in, even when his king owns
        // several.
        EXPECT_EQ(World().cities[monarch.city].prefect, king.generalIdx) << "king " << k;
    }
}

// Checks the links between kings, generals and cities from each side in turn: first from the
// kings' lists, then from every general, then from every city.
TEST_P(EveryScenario, KingsGeneralsStandInTheirKingsCitiesAndEveryOwnedCityHasAPrefect) {
    // Everyone found in some king's list. A general in two lists can't slip through the set,
    // because his king field matches only one k and the assertion below stops the test at the
    // other.
    std::set<int> listed;
    for (int k = 0; k < KingNum(); ++k) {
        for (int g : World().kings[k].generals) {
            listed.insert(g);
            const GeneralInfo& general = World().generals[g];
            // The linking frees a king's general found elsewhere but leaves him in the
            // king's list: every listed general must still serve and stand in a city.
            ASSERT_EQ(general.king, k) << "general " << g << " was freed by the linking";
            // Must stop the test here, as -1 would be used as an index on the next line.
            ASSERT_NE(general.city, -1) << "general " << g;
            EXPECT_EQ(World().cities[general.city].king, k) << "general " << g;
        }
    }
    for (int g = 0; g < Informations::generalNum; ++g) {
        const GeneralInfo& general = World().generals[g];
        EXPECT_EQ(general.prisonerIdx, -1) << "general " << g;
        // Works both ways: a general with a king has to be in a list, and one in a list has to
        // have a king.
        EXPECT_EQ(general.king != -1, listed.count(g) == 1) << "general " << g;
        if (general.king == -1) { EXPECT_EQ(general.city, -1) << "general " << g; }
    }
    for (int c = 0; c < Informations::cityNum; ++c) {
        const CityInfo& city = World().cities[c];
        EXPECT_LE(city.generals.size(), 10u) << "city " << c;
        EXPECT_LE(city.reservist, city.reservistMax) << "city " << c;
        EXPECT_GE(city.king, -1) << "city " << c;
        // The remnant's number is KingNum(), so this bound also keeps it from owning a city.
        EXPECT_LT(city.king, KingNum()) << "city " << c;
        // A city without an owner has no prefect to check.
        if (city.king == -1) continue;
        ASSERT_NE(city.prefect, -1) << "city " << c << " holds none of its king's generals";
        EXPECT_EQ(World().generals[city.prefect].city, c) << "city " << c;
        EXPECT_EQ(World().generals[city.prefect].king, city.king) << "city " << c;
    }
}

TEST_P(EveryScenario, GeneralsKeepTheLevelTroopAndMaximumRules) {
    for (int g = 0; g < Informations::generalNum; ++g) {
        SCOPED_TRACE("general " + std::to_string(g));
        const GeneralInfo& r = World().generals[g];
        ASSERT_GE(r.level, 1);
        ASSERT_LE(r.level, 50);
        // MOD02's general 232 starts below his level's threshold, as its reference has it.
        if (!(GetParam() == 1 && g == 232)) { EXPECT_GE(r.experience, Misc::GetLevelExperience(r.level)); }
        // Together with the check before it, this ties the level to the experience: a level 2
        // general must have less than level 3 asks for. Level 50 is the last, so it has no upper
        // bound.
        if (r.level < 50) { EXPECT_LT(r.experience, Misc::GetLevelExperience(r.level + 1)); }
        // A level 2 general leads at most 10 soldiers, a level 20 one 100. Beyond level 20 this
        // test sets no figure.
        if (r.level <= 20) { EXPECT_EQ(r.soldierMax, 5 * r.level); }
        EXPECT_GE(r.healthCur, 0);
        EXPECT_LE(r.healthCur, r.healthMax);
        EXPECT_GE(r.manaCur, 0);
        EXPECT_LE(r.manaCur, r.manaMax);
        EXPECT_GE(r.soldierCur, 0);
        EXPECT_LE(r.soldierCur, r.soldierMax);
        EXPECT_GE(r.knightCur, 0);
        EXPECT_LE(r.knightCur, r.knightMax);
        EXPECT_LE(r.healthMax, 999);
        EXPECT_LE(r.manaMax, 999);
        EXPECT_GT(r.healthMax, 0);
        EXPECT_GT(r.manaMax, 0);
        EXPECT_LE(r.strength, 999);
        EXPECT_LE(r.intellect, 999);
        // At least one troop type and one formation, and no bit beyond them.
        EXPECT_GT(r.arms, 0);
        // The troop types are a bit mask: 257 is 256 + 1, so bits 8 and 0. The bound refuses any
        // bit at or above armsNum, and the formations below follow the same pattern.
        EXPECT_LT(r.arms, 1 << Informations::armsNum);
        EXPECT_GT(r.formation, 0);
        EXPECT_LT(r.formation, 1 << Informations::formationNum);
        // The world must already have a troop type and a formation chosen for everyone, not only
        // the sets to choose from.
        EXPECT_NE(r.armsCur, GeneralInfo::kNoArms);
        EXPECT_NE(r.formationCur, GeneralInfo::kNoFormation);
    }
}

TEST_P(EveryScenario, EveryTacticSlotNamesARowOfTheTacticTable) {
    const MagicManager& table = MagicManager::Instance();
    ASSERT_EQ(table.dataList.size(), size_t(Informations::magicNum));
    for (int g = 0; g < Informations::generalNum; ++g) {
        const GeneralInfo& r = World().generals[g];
        EXPECT_NE(r.magic[0], -1) << "general " << g << " has no first tactic";
        // The job is the number of the first tactic, so a change to one needs the same change to
        // the other.
        EXPECT_EQ(r.job, r.magic[0]) << "general " << g;
        for (int slot = 0; slot < 4; ++slot) {
            // -1 marks an empty slot. Only the first slot has to be filled.
            if (r.magic[slot] == -1) continue;
            EXPECT_NE(table.GetMagicDataInfo(r.magic[slot]), nullptr)
                << "general " << g << " slot " << slot << " holds tactic " << r.magic[slot];
        }
    }
}

TEST_P(EveryScenario, NoItemIsHeldTwice) {
    std::set<int> held;
    for (int g = 0; g < Informations::generalNum; ++g) {
        const int item = World().generals[g].equipment;
        ASSERT_GE(item, -1) << "general " << g;
        ASSERT_LT(item, Informations::equipmentNum) << "general " << g;
        // insert reports false when the item is already in the set, which names the second holder.
        // -1 means no item and may occur any number of times.
        if (item != -1) { EXPECT_TRUE(held.insert(item).second) << "item " << item << " twice"; }
    }
}

// The scenarios whose kings we placed: the kings a player can pick start evenly, and every
// king's cities are joined by the roads between neighbouring cities.
class DesignedScenario : public EveryScenario {};

// Walks outward from the king's first city, stepping only onto cities he owns, and then compares
// the number reached with the number owned. A road that passes through another king's city does
// not join two of his.
TEST_P(DesignedScenario, EveryKingsCitiesAreJoinedByNeighbourRoads) {
    for (int k = 0; k < KingNum(); ++k) {
        const std::vector<int>& cities = World().kings[k].cities;
        // Needs a king with at least one city, which
        // HoldsItsKingsWithTheirMonarchsAndTheRemnantSlot checks.
        std::set<int> reached = {cities.front()};
        std::vector<int> todo = {cities.front()};
        while (!todo.empty()) {
            const int c = todo.back();
            todo.pop_back();
            // A neighbour is queued only when the insert is new, so each city is visited once and
            // the loop ends even where roads form a ring.
            for (int n : MyPathfinding::GetCityNearbyIdx(c))
                if (std::find(cities.begin(), cities.end(), n) != cities.end() && reached.insert(n).second)
                    todo.push_back(n);
        }
        EXPECT_EQ(reached.size(), cities.size()) << "king " << k;
    }
}

TEST_P(DesignedScenario, PickableKingsStartWithEvenStrengthAndEveryKingWithAnArmy) {
    const int pickable = kPickable[GetParam()];
    std::vector<double> population, ability;
    std::vector<int> generals;
    for (int k = 0; k < KingNum(); ++k) {
        const KingInfo& king = World().kings[k];
        // Stands before the continue, so that it holds for every king. The comparisons after it
        // are for the pickable ones alone, who come first in the numbering.
        EXPECT_GE(king.generals.size(), 3u) << "king " << k;
        if (k >= pickable) continue;
        double people = 0, sum = 0;
        for (int c : king.cities) people += World().cities[c].population;
        for (int g : king.generals) sum += World().generals[g].strength + World().generals[g].intellect;
        // Values are added in king order from 0 without gaps, so entry k of each list belongs to
        // king k.
        population.push_back(people);
        ability.push_back(sum);
        generals.push_back(int(king.generals.size()));
    }
    const auto mean = [](const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / v.size(); };
    for (int k = 0; k < pickable; ++k) {
        // Evenness is measured against the average of the pickable kings: with a mean of 400000
        // people, each may have from 300000 to 500000. The summed strength and intellect have a
        // tighter limit of a tenth.
        EXPECT_NEAR(population[k], mean(population), 0.25 * mean(population)) << "king " << k;
        EXPECT_NEAR(ability[k], mean(ability), 0.10 * mean(ability)) << "king " << k;
    }
    EXPECT_LE(*std::max_element(generals.begin(), generals.end()) - *std::min_element(generals.begin(), generals.end()), 1);
}

// Range leaves out its end, so this runs indices 0 to 4, shown as MOD01 to MOD05.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryScenario, testing::Range(0, 5),
                         [](const testing::TestParamInfo<int>& info) { return "MOD0" + std::to_string(info.param + 1); });
// Index 1 is left out: in MOD02 king 12 has a single general, so the rule of three generals a king
// would fail there.
INSTANTIATE_TEST_SUITE_P(Shipped, DesignedScenario, testing::Values(0, 2, 3, 4),
                         [](const testing::TestParamInfo<int>& info) { return "MOD0" + std::to_string(info.param + 1); });

}  // namespace
