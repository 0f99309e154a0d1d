// A war's outcome on the records: each mode and result, captives, fallen kings, fleeing
// defenders and the commander choice, on the small world.
#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "battle/WarOutcome.h"
#include "engine/Random.h"
#include "state/Informations.h"
#include "support/StateReset.h"

using battletest::Enemy;
using battletest::General;
using battletest::Mine;
using War = SelectGeneralToWarStatics;

namespace {

constexpr int kEscape = 1, kVictory = 2;
constexpr int kBonusAt5 = (1970 - 1302) / 2;   // half of level 5's band

class WarOutcomeTest : public StateTest {
protected:
    void SetUp() override { battletest::BuildWorld(); }
    static Informations& Info() { return Informations::Instance(); }
    static KingInfo& King(int k) { return *Info().GetKingInfo(k); }
    static CityInfo& City(int c) { return *Info().GetCityInfo(c); }
    static bool OnMap(const std::shared_ptr<ArmyInfo>& a) {
        for (const auto& x : Info().armys)
            if (x == a) return true;
        return false;
    }
    static bool Has(const std::vector<int>& list, int v) {
        return std::find(list.begin(), list.end(), v) != list.end();
    }
    // Runs the war's outcome as the scene does at its end.
    static void Finish(int result) {
        War::warResult = result;
        WarOutcome::Apply();
    }
};

TEST_F(WarOutcomeTest, FieldBattleWonTakesTheCaptivesAndSendsTheRestHome) {
    battletest::AnnounceFieldBattle();
    General(13).prisonerIdx = 0;   // taken in a duel
    General(4).prisonerIdx = 1;    // ours, taken and now freed
    Finish(War::LeftLost);

    EXPECT_EQ(Mine()->state, kVictory);
    EXPECT_EQ(General(4).prisonerIdx, -1);
    for (int g : {3, 4, 5}) EXPECT_EQ(General(g).experience, 1302 + kBonusAt5) << g;
    EXPECT_EQ(Mine()->prisons, (std::vector<int>{13}));
    EXPECT_EQ(Enemy()->generals, (std::vector<int>{14, 15}));
    EXPECT_FALSE(Has(King(1).generals, 13));
    EXPECT_EQ(Enemy()->state, kEscape);
    EXPECT_EQ(Enemy()->cityFrom, battletest::kPlayerCity);   // swapped: back where it came from
    EXPECT_EQ(Enemy()->cityTo, battletest::kEnemyCity);
    EXPECT_EQ(Enemy()->commander, 14);
    EXPECT_EQ(Enemy()->money, 50);
    EXPECT_EQ(Enemy()->prisons, (std::vector<int>{8}));
    EXPECT_TRUE(OnMap(Enemy()));
    EXPECT_EQ(General(13).experience, 1302);   // the losers gain nothing
}

TEST_F(WarOutcomeTest, FieldBattleLostOrRetreatedGivesUpTheCaptiveAndFlees) {
    battletest::AnnounceFieldBattle();
    General(3).prisonerIdx = 1;
    Finish(War::RightLost);
    EXPECT_EQ(Enemy()->state, kVictory);
    EXPECT_EQ(Enemy()->prisons, (std::vector<int>{8, 3}));
    EXPECT_FALSE(Has(King(0).generals, 3));
    EXPECT_EQ(Mine()->generals, (std::vector<int>{4, 5}));
    EXPECT_EQ(Mine()->state, kEscape);
    EXPECT_EQ(Mine()->cityFrom, battletest::kEnemyCity);
    EXPECT_EQ(Mine()->cityTo, battletest::kPlayerCity);
    EXPECT_EQ(Mine()->money, 100);
    EXPECT_EQ(General(3).king, 0);   // still his king's man, held
}

TEST_F(WarOutcomeTest, ACityTakenByThePlayerKeepsItsPrisonersForTheConqueror) {
    battletest::AnnounceCityAssault();
    General(12).prisonerIdx = 0;
    Mine()->prisons = {16};
    General(16).king = 1;
    General(16).prisonerIdx = 0;
    General(4).escape = 2;
    engine::ScriptedRandom random({0});   // the one unowned neighbour, drawn
    engine::ScopedRandomSource scope(random);
    Finish(War::LeftLost);

    CityInfo& city = City(battletest::kEnemyCity);
    EXPECT_EQ(city.king, 0);
    EXPECT_EQ(city.prefect, 4);
    EXPECT_EQ(city.generals, (std::vector<int>{3, 4, 5}));
    // 7 is king 0's own man, held by king 1 here: he stays, a prisoner of king 0 now.
    EXPECT_EQ(city.prisons, (std::vector<int>{7, 12, 16}));
    for (int g : {7, 12, 16}) EXPECT_EQ(General(g).prisonerIdx, 0) << g;
    EXPECT_EQ(General(16).city, battletest::kEnemyCity);
    EXPECT_EQ(city.money, 600);
    for (int g : {3, 4, 5}) {
        EXPECT_EQ(General(g).city, battletest::kEnemyCity);
        EXPECT_EQ(General(g).escape, 0);
    }
    EXPECT_FALSE(OnMap(Mine()));
    EXPECT_EQ(King(0).cities, (std::vector<int>{1, 2}));
    EXPECT_EQ(King(1).cities, (std::vector<int>{}));
    EXPECT_FALSE(Has(King(1).generals, 12));

    // The defenders not taken, 10 and 11, flee together, from the last: neighbours of 2 are
    // 1 (king 0), 4 (king 2) and 3 (nobody's).
    ASSERT_EQ(Info().armys.size(), 2u);
    const ArmyInfo& fled = *Info().armys.back();
    EXPECT_EQ(fled.king, 1);
    EXPECT_EQ(fled.generals, (std::vector<int>{11, 10}));
    EXPECT_EQ(fled.commander, 10);   // the monarch
    EXPECT_EQ(fled.cityFrom, battletest::kEnemyCity);
    EXPECT_EQ(fled.cityTo, 3);
    EXPECT_EQ(fled.state, kEscape);
    EXPECT_EQ(fled.money, 0);
    EXPECT_EQ(fled.pos, engine::Vec3{});
    EXPECT_EQ(General(10).city, -1);
    EXPECT_TRUE(Has(King(1).generals, 10));   // still his king's
    ASSERT_EQ(random.Draws(), 1);
    EXPECT_EQ(random.History()[0].b, 1);
}

TEST_F(WarOutcomeTest, ARepulsedAssaultFleesFromTheCityToWhereItSetOut) {
    battletest::AnnounceCityAssault();
    General(3).prisonerIdx = 1;
    General(11).prisonerIdx = 0;   // a defender taken, then freed by the win
    Finish(War::RightLost);
    CityInfo& city = City(battletest::kEnemyCity);
    EXPECT_EQ(city.prisons, (std::vector<int>{7, 3}));
    EXPECT_EQ(General(3).city, battletest::kEnemyCity);
    EXPECT_FALSE(Has(King(0).generals, 3));
    EXPECT_EQ(General(11).prisonerIdx, -1);
    for (int g : {10, 11, 12}) EXPECT_EQ(General(g).experience, 1302 + kBonusAt5) << g;
    EXPECT_EQ(Mine()->generals, (std::vector<int>{4, 5}));
    EXPECT_EQ(Mine()->cityFrom, battletest::kEnemyCity);   // from the city (the instant siege swaps)
    EXPECT_EQ(Mine()->cityTo, battletest::kPlayerCity);
    EXPECT_EQ(Mine()->state, kEscape);
    EXPECT_EQ(city.king, 1);
}

TEST_F(WarOutcomeTest, ADefendedCityTakesAnArmyThatLostEveryGeneral) {
    battletest::AnnounceCityDefence();
    for (int g : {13, 14, 15}) General(g).prisonerIdx = 0;
    Finish(War::LeftLost);
    CityInfo& city = City(battletest::kPlayerCity);
    EXPECT_EQ(city.prisons, (std::vector<int>{15, 14, 13, 8}));
    for (int g : {15, 14, 13, 8}) {
        EXPECT_EQ(General(g).prisonerIdx, 0) << g;
        EXPECT_EQ(General(g).city, battletest::kPlayerCity) << g;
    }
    EXPECT_EQ(city.money, 550);
    EXPECT_FALSE(OnMap(Enemy()));
    EXPECT_TRUE(Enemy()->prisons.empty());
    EXPECT_TRUE(King(1).generals == (std::vector<int>{12, 11, 10}));
    EXPECT_EQ(King(1).active, 1);
}

TEST_F(WarOutcomeTest, ThePlayersCityFallsAndItsDefendersFleeAsItsKingsArmy) {
    battletest::AnnounceCityDefence();
    General(2).prisonerIdx = 1;
    engine::ScriptedRandom random({0});
    engine::ScopedRandomSource scope(random);
    Finish(War::RightLost);
    CityInfo& city = City(battletest::kPlayerCity);
    EXPECT_EQ(city.king, 1);
    EXPECT_EQ(city.prefect, 14);
    EXPECT_EQ(city.generals, (std::vector<int>{13, 14, 15}));
    EXPECT_EQ(city.prisons, (std::vector<int>{2, 8}));
    EXPECT_EQ(General(8).prisonerIdx, 1);
    EXPECT_EQ(King(0).cities, (std::vector<int>{}));
    EXPECT_EQ(King(1).cities, (std::vector<int>{2, 1}));   // appended
    // 0 and 1 flee, king 0's, to the one unowned neighbour of city 1 (city 0).
    const ArmyInfo& fled = *Info().armys.back();
    EXPECT_EQ(fled.king, 0);
    EXPECT_EQ(fled.generals, (std::vector<int>{1, 0}));
    EXPECT_EQ(fled.commander, 0);
    EXPECT_EQ(fled.cityTo, 0);
    EXPECT_EQ(King(0).active, 1);   // the monarch got away
}

TEST_F(WarOutcomeTest, SevenDefendersLeaveInArmiesOfFiveThenTwo) {
    CityInfo& city = City(battletest::kEnemyCity);
    city.generals = {10, 11, 12, 30, 31, 32, 33};
    for (int g : {30, 31, 32, 33}) General(g).king = 1;
    battletest::AnnounceCityAssault();
    engine::ScriptedRandom random({0, 0});
    engine::ScopedRandomSource scope(random);
    Finish(War::LeftLost);
    ASSERT_EQ(Info().armys.size(), 3u);
    const ArmyInfo& first = *Info().armys[1];
    const ArmyInfo& second = *Info().armys[2];
    EXPECT_EQ(first.generals, (std::vector<int>{33, 32, 31, 30, 12}));
    EXPECT_EQ(second.generals, (std::vector<int>{11, 10}));
    EXPECT_EQ(first.commander, 33);    // the strongest: no monarch among them
    EXPECT_EQ(second.commander, 10);   // the monarch
    for (const ArmyInfo* a : {&first, &second}) {
        EXPECT_EQ(a->king, 1);
        EXPECT_EQ(a->cityFrom, battletest::kEnemyCity);
        EXPECT_EQ(a->state, kEscape);
    }
}

TEST_F(WarOutcomeTest, ACapturedMonarchMakesHisKingFallOnlyOnTheLosingSide) {
    // Losing side: the monarch in the middle of the list; the generals scanned after his fall
    // belong to the remnant king already.
    battletest::AnnounceFieldBattle();
    Enemy()->generals = {13, 10, 15};
    City(battletest::kEnemyCity).generals = {11, 12};
    General(10).city = -1;
    for (int g : {13, 10, 15}) General(g).prisonerIdx = 0;
    Finish(War::LeftLost);
    EXPECT_EQ(King(1).active, 0);
    EXPECT_TRUE(King(1).generals.empty());
    EXPECT_TRUE(King(1).cities.empty());
    EXPECT_EQ(Mine()->prisons, (std::vector<int>{15, 10, 13, 8}));
    for (int g : {15, 10, 13, 8}) EXPECT_EQ(General(g).prisonerIdx, 0) << g;
    EXPECT_FALSE(OnMap(Enemy()));
    EXPECT_EQ(Enemy()->king, battletest::kRemnant);
    EXPECT_EQ(City(battletest::kEnemyCity).king, battletest::kRemnant);
    // The fallen king's own prisoners pass to the remnant king; other holders keep theirs.
    EXPECT_EQ(General(7).prisonerIdx, battletest::kRemnant);
    for (int g : {11, 12, 14}) EXPECT_EQ(General(g).king, battletest::kRemnant) << g;
    EXPECT_EQ(King(0).active, 1);

    // Winning side: the monarch taken in a duel is free again and his king stands.
    battletest::BuildWorld();
    battletest::AnnounceFieldBattle();
    Mine()->generals = {3, 0, 5};
    General(0).prisonerIdx = 1;
    Finish(War::LeftLost);
    EXPECT_EQ(General(0).prisonerIdx, -1);
    EXPECT_EQ(King(0).active, 1);
}

TEST_F(WarOutcomeTest, AFallenCitysDefendersLeaveAsTheRemnantKingsArmy) {
    battletest::AnnounceCityAssault();
    General(10).prisonerIdx = 0;   // the monarch, not last in the list
    engine::ScriptedRandom random({0});
    engine::ScopedRandomSource scope(random);
    Finish(War::LeftLost);
    EXPECT_EQ(King(1).active, 0);
    const ArmyInfo& fled = *Info().armys.back();
    EXPECT_EQ(fled.king, battletest::kRemnant);
    EXPECT_EQ(fled.generals, (std::vector<int>{12, 11}));
    EXPECT_EQ(fled.cityTo, 3);   // no remnant neighbour: the unowned one
    EXPECT_EQ(City(battletest::kEnemyCity).king, 0);
    EXPECT_EQ(City(battletest::kEnemyCity).prisons, (std::vector<int>{7, 10}));
    EXPECT_EQ(General(10).prisonerIdx, 0);
    EXPECT_EQ(General(7).prisonerIdx, 0);
    // The enemy army fell with its king and keeps its prisoner, now the remnant's.
    EXPECT_EQ(Enemy()->king, battletest::kRemnant);
    EXPECT_EQ(General(8).prisonerIdx, battletest::kRemnant);
}

TEST_F(WarOutcomeTest, AKingsFallRemarksThePrisonersHisCitiesAndArmiesHold) {
    General(9).prisonerIdx = 2;   // held by king 2's city
    City(battletest::kThirdCity).prisons = {9};
    General(9).city = battletest::kThirdCity;
    WarOutcome::SetKingOver(1);
    EXPECT_EQ(General(7).prisonerIdx, battletest::kRemnant);   // in king 1's city
    EXPECT_EQ(General(8).prisonerIdx, battletest::kRemnant);   // in king 1's army
    EXPECT_EQ(General(9).prisonerIdx, 2);
    EXPECT_EQ(General(7).king, 0);
    EXPECT_EQ(King(battletest::kRemnant).generals, (std::vector<int>{}));   // not extended
    EXPECT_EQ(King(1).active, 0);

    const std::string before = battletest::Fingerprint();
    for (int k : {-1, battletest::kRemnant, 4}) WarOutcome::SetKingOver(k);   // the remnant king cannot fall
    EXPECT_EQ(battletest::Fingerprint(), before);
}

TEST_F(WarOutcomeTest, CommanderIsTheCommanderOrMonarchMetFirstElseTheStrongest) {
    const struct { std::vector<int> generals; int commander; std::vector<int> strength; int expected; } cases[] = {
        {{13, 14, 15}, 14, {90, 10, 95}, 14},     // the commander stays
        {{13, 10, 15}, -1, {90, 10, 95}, 10},     // the monarch
        {{13, 15, 16}, -1, {90, 95, 95}, 15},     // a tie: the first of the strongest
        {{13, 15}, -1, {0, -5}, -1},              // nobody above 0
        {{}, 7, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << (c.generals.empty() ? -1 : c.generals[0]));
        ArmyInfo army;
        army.king = 1;
        army.generals = c.generals;
        army.commander = c.commander;
        for (size_t i = 0; i < c.generals.size(); ++i) General(c.generals[i]).strength = c.strength[i];
        WarOutcome::FindArmyCommander(army);
        EXPECT_EQ(army.commander, c.expected);
    }
}

TEST_F(WarOutcomeTest, VictoryBonusIsHalfTheBandFromLevelFiveAndFiftyBelow) {
    const struct { int level, bonus; } cases[] = {{1, 50}, {4, 50}, {5, 334}, {10, (7365 - 6012) / 2}, {49, 0}, {50, 0}};
    for (const auto& c : cases) EXPECT_EQ(WarOutcome::VictoryBonus(c.level), c.bonus) << "level " << c.level;
}

TEST_F(WarOutcomeTest, AFleeingArmyPrefersItsKingsNeighboursThenFreeOnesThenAny) {
    // City 1's neighbours: 0, 2, 4. Its defenders serve king 0.
    const struct { int king0, king2, king4, draw, expected; } cases[] = {
        {0, 1, 0, 1, 4},    // own cities 0 and 4: the second
        {1, 1, -1, 0, 4},   // none of his own, one free
        {1, 1, 2, 1, 2},    // none of either: any of the three
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw);
        battletest::BuildWorld();
        battletest::AnnounceCityDefence();
        City(0).king = c.king0;
        City(2).king = c.king2;
        City(4).king = c.king4;
        engine::ScriptedRandom random({double(c.draw)});
        engine::ScopedRandomSource scope(random);
        WarOutcome::SetEscapeFromCity(battletest::kPlayerCity);
        EXPECT_EQ(Info().armys.back()->cityTo, c.expected);
        EXPECT_TRUE(City(battletest::kPlayerCity).generals.empty());
    }
    // A city with one neighbour sends them there, whoever holds it.
    City(0).generals = {30};
    General(30).king = 2;
    City(0).king = 2;
    City(1).king = 1;
    WarOutcome::SetEscapeFromCity(0);
    EXPECT_EQ(Info().armys.back()->cityTo, 1);
}

TEST_F(WarOutcomeTest, AMissingArmyLeavesTheWorldAsItIs) {
    const std::string before = battletest::Fingerprint();
    battletest::AnnounceFieldBattle();
    Info().armys = {Mine()};   // the enemy's record left the map
    const std::string withoutEnemy = battletest::Fingerprint();
    Finish(War::LeftLost);
    EXPECT_EQ(battletest::Fingerprint(), withoutEnemy);
    War::mine.reset();
    battletest::AnnounceCityDefence();
    War::enemy.reset();
    Finish(War::RightLost);
    EXPECT_EQ(battletest::Fingerprint(), withoutEnemy);
    Finish(War::DuelDraw);
    War::mode = 7;
    Finish(War::LeftLost);
    EXPECT_EQ(battletest::Fingerprint(), withoutEnemy);
    EXPECT_NE(before, withoutEnemy);
}

}  // namespace
