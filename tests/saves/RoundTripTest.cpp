// RoundTripTest.cpp: what a save followed by a load gives back.
#include <gtest/gtest.h>

#include <tuple>

#include "SaveFixture.h"
#include "saves/RecordController.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/SceneStatics.h"

using savetest::SaveTest;

namespace {

// Saves a world, puts a different one in its place, loads the first back and compares the two. The
// Saved overloads tie the fields a save must keep into tuples of references, so one comparison
// covers a whole record. Copy takes the world by value beforehand, since the load changes the
// shared Informations. Lists that a load rebuilds are left out of the tuples and checked against
// written-out orders instead.
auto Saved(const KingInfo& k) { return std::tie(k.active, k.generalIdx); }
// A new saved field must be added here, or its loss goes unnoticed. The generals and prisons lists
// are absent because a load derives them from the generals.
auto Saved(const CityInfo& c) {
    return std::tie(c.king, c.prefect, c.population, c.money, c.reservist, c.reservistMax, c.defense, c.objects);
}
auto Saved(const GeneralInfo& g) {
    return std::tie(g.active, g.king, g.city, g.prisonerIdx, g.loyalty, g.magic, g.job, g.equipment, g.strength,
                    g.intellect, g.experience, g.level, g.healthMax, g.healthCur, g.manaMax, g.manaCur, g.soldierMax,
                    g.soldierCur, g.knightMax, g.knightCur, g.arms, g.armsCur, g.formation, g.formationCur, g.escape);
}
// The position is missing because a save rounds it to a tenth; it is checked separately. The timer
// is compared exactly.
auto Saved(const ArmyInfo& a) {
    return std::tie(a.king, a.cityFrom, a.cityTo, a.commander, a.money, a.state, a.direction, a.isFlipped, a.timeTick,
                    a.generals, a.prisons);
}

// Allows only float rounding error, not a tenth, so callers must pass the values already rounded.
void ExpectNear(const engine::Vec3& v, float x, float y, float z) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

struct World {
    std::vector<KingInfo> kings;
    std::vector<CityInfo> cities;
    std::vector<GeneralInfo> generals;
    std::vector<ArmyInfo> armys;
};

World Copy() {
    Informations& info = Informations::Instance();
    World w{info.kings, info.cities, info.generals, {}};
    // Informations holds its armies through pointers. Copying the pointers would share the armies,
    // so each one is copied by value.
    for (const auto& a : info.armys) w.armys.push_back(*a);
    return w;
}

}  // namespace

TEST_F(SaveTest, RoundTripKeepsEverySavedFieldAndRebuildsTheLists) {
    savetest::BuildFixtureWorld();
    const World before = Copy();
    ASSERT_TRUE(RecordController::Instance().SaveRecord(3, nullptr));

    // Something else in between: another game, other statics.
    savetest::BuildFixtureWorld(1);
    // These statics get values the save does not hold, so one that the load forgot to set would
    // show.
    Controller::kingIndex = 7;
    Controller::historyTime = 230;
    StrategyStatics::isFirstEnter = true;
    StrategyStatics::strategyCamPos = {};
    HistoryTimeStatics::month = 7;
    HistoryTimeStatics::timeCount = 4;

    int calls = 0;
    ASSERT_TRUE(RecordController::Instance().LoadRecord(3, [&] { ++calls; }));
    EXPECT_EQ(calls, 1);

    EXPECT_EQ(Controller::MODSelect, 4);
    EXPECT_EQ(Controller::kingIndex, 0);
    EXPECT_EQ(Controller::historyTime, 195);
    EXPECT_FALSE(StrategyStatics::isFirstEnter);
    ExpectNear(StrategyStatics::strategyCamPos, 123.5f, -7.8f, -10.0f);   // to a tenth
    EXPECT_EQ(HistoryTimeStatics::month, 0);   // saves are made at a year's first month
    EXPECT_EQ(HistoryTimeStatics::timeCount, 0);

    Informations& info = Informations::Instance();
    ASSERT_EQ(info.kingNum, 5);
    // Five kings of the scenario and the remnant king in the slot after them.
    ASSERT_EQ(info.kings.size(), 6u);
    // Stops before the remnant king: the fixture gave him active 0 and general 7, and neither is
    // saved.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Saved(info.kings[k]), Saved(before.kings[k])) << "king " << k;
    EXPECT_EQ(info.kings[5].active, 1);   // the remnant king comes back fresh
    EXPECT_EQ(info.kings[5].generalIdx, 0);
    for (int c = 0; c < 48; ++c) EXPECT_EQ(Saved(info.cities[c]), Saved(before.cities[c])) << "city " << c;
    for (int g = 0; g < 255; ++g) EXPECT_EQ(Saved(info.generals[g]), Saved(before.generals[g])) << "general " << g;
    ASSERT_EQ(info.armys.size(), 2u);
    for (int a = 0; a < 2; ++a) EXPECT_EQ(Saved(*info.armys[a]), Saved(before.armys[a])) << "army " << a;
    // Rounded from 123.46, -45.04 and -0.56; the second army's 10.05 becomes 10.1.
    ExpectNear(info.armys[0]->pos, 123.5f, -45.0f, -0.6f);
    ExpectNear(info.armys[1]->pos, -200.0f, 10.1f, 0.0f);

    // Lists by their rebuild rule: kings' cities ascending, generals descending without prisoners.
    EXPECT_EQ(info.kings[0].cities, (std::vector<int>{0, 5, 9}));
    EXPECT_EQ(info.kings[0].generals, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    // General 18 is in an army and still listed; 19 is missing because king 0's army holds him
    // prisoner. King 2's list lacks 25 for the same reason, and city 0 has him under prisons.
    EXPECT_EQ(info.kings[1].generals, (std::vector<int>{18, 17, 16, 15, 14, 13, 12, 11, 10}));
    EXPECT_EQ(info.kings[2].generals, (std::vector<int>{29, 28, 27, 26, 24, 23, 22, 21, 20}));
    EXPECT_EQ(info.kings[5].cities, (std::vector<int>{47}));
    EXPECT_EQ(info.kings[5].generals, (std::vector<int>{50}));
    EXPECT_EQ(info.cities[0].generals, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(info.cities[0].prisons, (std::vector<int>{25}));
    EXPECT_EQ(info.cities[2].generals, (std::vector<int>{17, 16, 15, 14, 13, 12}));
    // A city without items comes back with an empty list, not with a bad entry.
    EXPECT_TRUE(info.cities[6].objects.empty());
}

TEST_F(SaveTest, WorldWithoutArmiesHasNoArmyElementsAndLoadsWithNone) {
    savetest::BuildFixtureWorld();
    Informations::Instance().armys.clear();
    ASSERT_TRUE(RecordController::Instance().SaveRecord(0, nullptr));
    EXPECT_EQ(savetest::ReadFile(RecordController::RecordPath(0)).find("ArmiesInfo"), std::string::npos);
    // Adds an army that the file lacks; otherwise a load that left the armies alone would pass
    // too.
    Informations::Instance().armys.push_back(std::make_shared<ArmyInfo>());
    ASSERT_TRUE(RecordController::Instance().LoadRecord(0, nullptr));
    EXPECT_TRUE(Informations::Instance().armys.empty());
}
