#include <gtest/gtest.h>

#include <climits>

#include "support/StateReset.h"
#include "state/Informations.h"

namespace {

using List = std::vector<int>;

// A world of six kings with every slot filled and nobody placed: cities unowned, generals free.
class LinkingTest : public StateTest {
protected:
    void SetUp() override {
        info.kingNum = 6;
        for (int k = 0; k <= info.kingNum; ++k) info.SetKingInfo(k, KingInfo{});
        for (int c = 0; c < Informations::cityNum; ++c) {
            CityInfo city;
            city.king = -1;
            info.SetCityInfo(c, city);
        }
        for (int g = 0; g < Informations::generalNum; ++g) info.SetGeneralInfo(g, GeneralInfo{});
        for (int k = 0; k <= info.kingNum; ++k) info.kings[k].generalIdx = 200 + k;   // monarchs stand nowhere
    }

    GeneralInfo& Place(int g, int king, int city, int prisonerIdx = -1, int strength = 50) {
        GeneralInfo& general = info.generals[g];
        general.king = king;
        general.city = city;
        general.prisonerIdx = prisonerIdx;
        general.strength = strength;
        return general;
    }

    void LinkAsScenario() {
        info.InitKingInfo();
        info.InitCityPrefect();
        info.InitCityInfo();
        info.InitGeneralInfo();
    }

    Informations& info = Informations::Instance();
};

TEST_F(LinkingTest, CityKeepsItsKingsGeneralsFreesOthersAndHoldsPrisoners) {
    info.cities[10].king = 5;
    Place(40, 5, 10);
    Place(41, 2, 10);
    Place(42, 2, 10, /*prisonerIdx=*/3);
    LinkAsScenario();

    EXPECT_EQ(info.cities[10].generals, List({40}));
    EXPECT_EQ(info.cities[10].prisons, List({42}));
    EXPECT_EQ(info.generals[41].king, -1);
    EXPECT_EQ(info.generals[41].city, -1);
    EXPECT_TRUE(info.kings[2].generals.empty());   // freed, so no longer his: a save counts him as it loads him
    EXPECT_EQ(info.generals[42].prisonerIdx, 5);
    EXPECT_EQ(info.generals[42].king, 2);
}

TEST_F(LinkingTest, NeutralCityFreesEveryoneAndKeepsAPrisonersCaptor) {
    Place(7, 1, 20);
    Place(8, 1, 20, /*prisonerIdx=*/4);
    LinkAsScenario();
    EXPECT_TRUE(info.cities[20].generals.empty());
    EXPECT_TRUE(info.cities[20].prisons.empty());
    for (int g : {7, 8}) {
        EXPECT_EQ(info.generals[g].king, -1);
        EXPECT_EQ(info.generals[g].city, -1);
    }
    EXPECT_TRUE(info.kings[1].generals.empty());   // the freed one too; the prisoner never was
    EXPECT_EQ(info.generals[8].prisonerIdx, 4);
    EXPECT_EQ(info.cities[20].prefect, 0);   // a neutral city's prefect is left as loaded
}

TEST_F(LinkingTest, ListsComeOutOrderedAndIncludeMarchingGenerals) {
    for (int c : {7, 2, 30}) info.cities[c].king = 3;
    for (int g : {4, 120, 17}) Place(g, 3, 7);
    Place(60, 3, -1);           // marching in an army
    Place(61, 3, 2, 1);         // a prisoner is no king's general
    LinkAsScenario();
    EXPECT_EQ(info.kings[3].cities, List({2, 7, 30}));
    EXPECT_EQ(info.kings[3].generals, List({120, 60, 17, 4}));
    EXPECT_EQ(info.cities[7].generals, List({120, 17, 4}));
    EXPECT_EQ(info.cities[2].prisons, List({61}));
    EXPECT_TRUE(info.kings[6].cities.empty());   // the remnant slot gets lists too
    EXPECT_TRUE(info.kings[6].generals.empty());
}

TEST_F(LinkingTest, PrefectIsTheMonarchAtHomeElseTheStrongestOfTheOwner) {
    // City 1: the monarch of king 0 stands there beside a stronger general.
    info.cities[1].king = 0;
    info.kings[0].generalIdx = 5;
    Place(5, 0, 1, -1, 40);
    Place(6, 0, 1, -1, 99);
    // City 2: king 1's monarch is elsewhere; 30 and 31 tie, 31 wins; a stronger prisoner
    // and a stronger general of another king do not count.
    info.cities[2].king = 1;
    info.cities[3].king = 1;
    info.kings[1].generalIdx = 9;
    Place(9, 1, 3, -1, 10);
    Place(30, 1, 2, -1, 80);
    Place(31, 1, 2, -1, 80);
    Place(29, 1, 2, -1, 79);
    Place(32, 4, 2, 1, 99);
    Place(33, 2, 2, -1, 99);
    // City 4: owned, nobody there.
    info.cities[4].king = 2;
    LinkAsScenario();

    EXPECT_EQ(info.cities[1].prefect, 5);
    EXPECT_EQ(info.cities[2].prefect, 31);
    EXPECT_EQ(info.cities[3].prefect, 9);
    EXPECT_EQ(info.cities[4].prefect, -1);
}

TEST_F(LinkingTest, JobTroopTypeAndFormationFollowTheFirstTacticAndTheMasks) {
    const struct { int magic0, arms, formation, job, armsCur, formationCur; } cases[] = {
        {7, 0b101, 0b0110010, 7, 1, 32},
        {-1, 0, 0, -1, 2048, INT_MIN},
        {3, 1024, 64, 3, 1024, 64},
        {0, 4096, 128, 0, 2048, INT_MIN},   // bits past the tables name nothing
        {0, 0b110, 0b1, 0, 2, 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        GeneralInfo& g = info.generals[i];
        g.magic = {cases[i].magic0, 11, 12, 13};
        g.arms = cases[i].arms;
        g.formation = cases[i].formation;
    }
    info.InitGeneralInfo();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(info.generals[i].job, cases[i].job);
        EXPECT_EQ(info.generals[i].armsCur, cases[i].armsCur);
        EXPECT_EQ(info.generals[i].formationCur, cases[i].formationCur);
    }
}

TEST_F(LinkingTest, SaveLinkingKeepsStoredItemsAndPrefects) {
    info.cities[5].king = 1;
    info.cities[5].prefect = 44;
    const List items = {MakeCityObject(CityObjectKind::Equipment, 3), MakeCityObject(CityObjectKind::Arms, 4)};
    info.cities[5].objects = items;
    Place(44, 1, 5, -1, 10);
    Place(45, 1, 5, -1, 90);
    info.InitKingInfo();
    info.InitCityInfo();
    EXPECT_EQ(info.cities[5].prefect, 44);
    EXPECT_EQ(info.cities[5].objects, items);
    EXPECT_EQ(info.cities[5].generals, List({45, 44}));
}

TEST_F(LinkingTest, IndexesOutsideTheTablesAreSkipped) {
    info.cities[0].king = 40;            // no such king
    info.cities[1].king = 2;
    info.kings[2].generalIdx = 999;      // no such general
    Place(3, 2, 1);
    LinkAsScenario();
    EXPECT_EQ(info.cities[1].prefect, 3);
    EXPECT_EQ(info.cities[0].prefect, 0);
}

}  // namespace
