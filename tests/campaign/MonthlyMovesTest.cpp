// MonthlyMovesTest.cpp: the computer kings' monthly moves: a city's refill and its one move,
// the armies it sends, the split of full cities at scene start, camps going into their cities
// and the monthly walk over the army list.
#include <gtest/gtest.h>

#include "ArmyFixture.h"

using engine::Vec3;
using AC = ArmyController;

namespace {

// Runs the computer kings' monthly steps one at a time on hand-built cities and reads the armies
// and city records they leave. A case empties a city, gives it an owner, stations generals and,
// where chance matters, queues the draws before calling the step. That order counts, because the
// steps work from the cities' lists and the generals' troops and health. Generals who leave a city
// have their own city set to -1 and appear in an army instead; a camp that enters a city goes the
// other way, and its army is taken off the list.
class MonthlyMoves : public campaigntest::ArmyFixture {
protected:
    // City 1 (king 1), whose neighbours are 0, 2 and 4 in that order: 2 and 4 are made its own
    // and empty (tried without a draw); 0 is set by the case.
    void SetUpCityOne(int own, int ready, int neighbourKing, int e) {
        for (int c : {0, 1, 2, 4}) EmptyCity(c);
        SetOwner(2, 1);
        SetOwner(4, 1);
        SetOwner(0, neighbourKing);
        for (int i = 0; i < own; ++i) {
            // Own generals count from 50 and the neighbour's from 100, so the two groups cannot
            // overlap in these cases.
            Station(50 + i, 1, 1);
            if (i >= ready) G(50 + i).soldierCur = 5;   // half his troops: not ready
        }
        for (int i = 0; i < e; ++i) Station(100 + i, neighbourKing, 0);
        // Reservists could fill up the halved generals during CityAct and change how many are
        // ready.
        C(1).reservist = 0;
    }
};

// The first draw is the gate: above 80 for an empty neighbour, above 88 for one with generals.
// Against a foreign city with e generals, e + 2 ready march without a further test, e + 1 need a
// second draw above 50, and e need one above 88. A friendly neighbour holding three sends two
// generals in, but only while the city has fewer than eight.
TEST_F(MonthlyMoves, ACitysOneMoveDependsOnItsReadyGeneralsItsNeighbourAndTheDraws) {
    struct Case {
        const char* name;
        int neighbourKing, own, ready, e;
        std::vector<double> plan;
        int sent;        // generals in the one new army; 0 none
        bool inward;     // a reinforcement from the neighbour
    };
    const Case cases[] = {
        {"empty, 4 ready, 81", -1, 5, 4, 0, {81, 3, 0}, 3, false},
        {"empty, 4 ready, 80", -1, 5, 4, 0, {80}, 0, false},
        {"empty, 3 ready: never", -1, 5, 3, 0, {}, 0, false},
        {"foreign, ready e + 2", 5, 5, 4, 2, {89, 3, 0}, 3, false},
        {"foreign, ready e + 2, 88", 5, 5, 4, 2, {88}, 0, false},
        {"foreign, ready e + 1, 51", 5, 5, 3, 2, {89, 51, 0}, 2, false},
        {"foreign, ready e + 1, 50", 5, 5, 3, 2, {89, 50}, 0, false},
        {"foreign, ready e, 89", 5, 5, 3, 3, {89, 89, 0}, 2, false},
        {"foreign, ready e, 88", 5, 5, 3, 3, {89, 88}, 0, false},
        {"the player's city is foreign too", 0, 5, 4, 2, {89, 3, 0}, 3, false},
        {"foreign, 2 ready: never", 5, 5, 2, 0, {}, 0, false},
        {"friendly holding 3, 7 ready", 1, 7, 7, 3, {89, 2, 0}, 2, true},
        {"friendly holding 3, 8 ready: never", 1, 8, 8, 3, {}, 0, false},
        {"friendly holding 2: never", 1, 7, 7, 2, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterScripted();
        SetUpCityOne(c.own, c.ready, c.neighbourKing, c.e);
        for (double v : c.plan) rnd.Push(v);
        const size_t before = Info().armys.size();
        Loop()->CityAct(1);
        // This also checks the refusals: an empty plan means the city must decide without drawing,
        // and a plan of one draw means it stops at the gate.
        EXPECT_EQ(DrawsLeft(), 0);
        ASSERT_EQ(Info().armys.size(), before + (c.sent > 0 ? 1 : 0));
        if (c.sent > 0) {
            const auto& army = Info().armys.back();
            EXPECT_EQ(int(army->generals.size()), c.sent);
            // For a reinforcement the direction is reversed: the army leaves the neighbour, city
            // 0, for city 1.
            EXPECT_EQ(army->cityFrom, c.inward ? 0 : 1);
            EXPECT_EQ(army->cityTo, c.inward ? 1 : 0);
            EXPECT_EQ(army->king, c.inward ? c.neighbourKing : 1);
            ASSERT_TRUE(army->armyCtrl);
            EXPECT_FALSE(Ctrl(army)->route.empty());
        }
        TearDown();
        SetUp();
    }
}

TEST_F(MonthlyMoves, ReservistsFillCavalryThenFootGeneralByGeneralAndNobodyElsesCityActs) {
    EnterScripted();
    EmptyCity(15);
    SetOwner(15, 3);
    Station(60, 3, 15);
    Station(61, 3, 15);
    G(60).knightMax = 5;
    G(60).soldierCur = 0;
    G(61).knightMax = 10;
    G(61).soldierCur = 0;
    // The 25 are used up in order: 5 cavalry and 10 foot for general 60, then 10 cavalry for 61,
    // which leaves nothing for his foot.
    C(15).reservist = 25;
    Loop()->CityAct(15);
    EXPECT_EQ(G(60).knightCur, 5);
    EXPECT_EQ(G(60).soldierCur, 10);
    EXPECT_EQ(G(61).knightCur, 10);
    EXPECT_EQ(G(61).soldierCur, 0);
    EXPECT_EQ(C(15).reservist, 0);

    // The player's, the remnant's and an empty city do nothing.
    for (int king : {0, Info().kingNum, -1}) {
        SetOwner(15, king);
        C(15).reservist = 25;
        // 61 is left short of foot, so untouched reservists show that the city did not act and not
        // that nobody needed men.
        G(61).soldierCur = 0;
        Loop()->CityAct(15);
        EXPECT_EQ(C(15).reservist, 25);
    }
}

TEST_F(MonthlyMoves, SevenGeneralsLeaveAsFiveAndTwoWithThePrefectByDrawAndANewPrefect) {
    EnterScripted();
    const int c = 20;
    EmptyCity(c);
    SetOwner(c, 1);
    Station(1, 1, c);   // the monarch stays: he is at the front
    for (int g = 50; g < 58; ++g) Station(g, 1, c);
    G(56).healthCur = 50;   // not fit to march
    C(c).prefect = 55;
    C(c).prisons = {200};
    G(200).city = c;
    G(200).prisonerIdx = 1;
    Plan({100, 51, 61,   // the first army's money, the prefect goes, the prisoners too
          7});           // the second's money
    // Generals are taken from the end of the list, passing over the unfit 56: 57, 55, 54, 53, 52
    // fill the first army, and 51 and 50 make the second.
    Loop()->SetArmyMove(c, 21, 7, 5);
    EXPECT_EQ(DrawsLeft(), 0);
    ASSERT_EQ(Info().armys.size(), 2u);
    const auto& first = Info().armys[0];
    const auto& second = Info().armys[1];
    EXPECT_EQ(first->generals, (std::vector<int>{57, 55, 54, 53, 52}));
    // The prefect commands the army he joins although 57 stands before him.
    EXPECT_EQ(first->commander, 55);
    EXPECT_EQ(first->money, 100);
    EXPECT_EQ(first->prisons, std::vector<int>{200});
    EXPECT_EQ(G(200).city, -1);
    EXPECT_EQ(G(55).city, -1);
    EXPECT_EQ(second->generals, (std::vector<int>{51, 50}));
    EXPECT_EQ(second->commander, 51);   // the first of equals
    EXPECT_EQ(second->money, 7);
    EXPECT_EQ(C(c).generals, (std::vector<int>{1, 56}));
    EXPECT_EQ(C(c).prefect, 1);
    EXPECT_EQ(C(c).money, 3000);   // the city keeps its money
    EXPECT_EQ(first->pos, CityPos(c));
    EXPECT_EQ(first->cityTo, 21);
}

TEST_F(MonthlyMoves, AReachedPrefectStaysAtFiftyAndLeavesAtFiftyOneForTheStrongest) {
    struct Case { int r; int commander; int prefect; };
    // One general is wanted and the search starts at the end, with prefect 62. At 50 he stays and
    // 61 goes instead; at 51 he goes and 61, with strength 70, takes his post.
    const Case cases[] = {{50, 61, 62}, {51, 62, 61}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.r);
        EnterScripted();
        const int c = 20;
        EmptyCity(c);
        SetOwner(c, 1);
        for (int g = 60; g < 63; ++g) Station(g, 1, c);
        G(61).strength = 70;
        C(c).prefect = 62;
        C(c).money = 0;
        Plan({0, double(k.r)});   // Random(0, 0) is drawn as well
        Loop()->SetArmyMove(c, 21, 1);
        EXPECT_EQ(DrawsLeft(), 0);
        ASSERT_EQ(Info().armys.size(), 1u);
        EXPECT_EQ(Info().armys[0]->commander, k.commander);
        EXPECT_EQ(C(c).prefect, k.prefect);
        TearDown();
        SetUp();
    }
    // Nobody fit: no army.
    EnterScripted();
    EmptyCity(20);
    SetOwner(20, 1);
    Station(60, 1, 20);
    G(60).healthCur = 50;
    Plan({0});
    Loop()->SetArmyMove(20, 21, 1);
    EXPECT_TRUE(Info().armys.empty());
}

// Seventeen less the ten who may stay leaves seven, taken from the end: 76 to 72, then 71 and 70.
// Prefect 76 is among them, so the strongest of 60 to 69, general 62, takes over the city. In the
// second camp 70 commands by strength, although 71 comes first.
TEST_F(MonthlyMoves, ACityOfSeventeenKeepsTenAndCampsFiveAndTwoOutside) {
    Enter();
    const int c = 25;
    EmptyCity(c);
    SetOwner(c, 3);
    for (int g = 60; g < 77; ++g) Station(g, 3, c);
    G(62).strength = 90;
    G(70).strength = 80;
    C(c).prefect = 76;
    Loop()->CheckCorrection();
    ASSERT_EQ(Info().armys.size(), 2u);
    EXPECT_EQ(Info().armys[0]->generals, (std::vector<int>{76, 75, 74, 73, 72}));
    EXPECT_EQ(Info().armys[1]->generals, (std::vector<int>{71, 70}));
    EXPECT_EQ(Info().armys[1]->commander, 70);
    EXPECT_EQ(Info().armys[0]->commander, 76);   // equals: the first
    EXPECT_EQ(C(c).generals.size(), 10u);
    EXPECT_EQ(C(c).prefect, 62);
    for (const auto& army : Info().armys) {
        // Enter() has already set up the scene, so here the state is read from the record; the
        // controllers are checked after the next start.
        EXPECT_EQ(army->state, AC::Garrison);
        EXPECT_EQ(army->king, 3);
        EXPECT_EQ(army->cityFrom, -1);
        EXPECT_EQ(army->cityTo, -1);
        EXPECT_EQ(army->pos, CityPos(c));
        for (int g : army->generals) EXPECT_EQ(G(g).city, -1);
    }
    // At the next start they stand as camps.
    EnterLoaded();
    for (const auto& army : Info().armys) {
        ASSERT_TRUE(army->armyCtrl);
        EXPECT_EQ(Ctrl(army)->GetState(), AC::Garrison);
    }
}

// The distance must be strictly below 30, so 29.9 enters and 30.0 does not. The other three rows
// keep 29.9 and change one condition each, so each shows that its condition alone is enough to
// keep the army out.
TEST_F(MonthlyMoves, ACampGoesIntoItsOwnKingsCityNearerThanThirty) {
    struct Case { const char* name; float gap; int cityKing; int armyKing; int state; bool enters; };
    const Case cases[] = {
        {"29.9 from its own city", 29.9f, 1, 1, AC::Garrison, true},
        {"30 away", 30.0f, 1, 1, AC::Garrison, false},
        {"a foreign city", 29.9f, 2, 1, AC::Garrison, false},
        {"the player's camp", 29.9f, 0, 0, AC::Garrison, false},
        {"on the march", 29.9f, 1, 1, AC::Running, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Enter();
        const int c = 45;   // far from other cities
        EmptyCity(c);
        SetOwner(c, k.cityKing);
        auto army = March(k.armyKing, {40}, CityPos(c) + Vec3{0, -k.gap, 0}, -1, -1, k.state);
        if (k.state == AC::Running) Ctrl(army)->SetRoute({{0, -300, 0}});
        // The argument is a place in the army list, and the army just made is the first there.
        Loop()->ArmyAct(0);
        EXPECT_EQ(Listed(army), !k.enters);
        EXPECT_EQ(CountOf(C(c).generals, 40), k.enters ? 1 : 0);
        TearDown();
        SetUp();
    }
}

// The walk goes by place in the list. When the first army enters the city and is removed, the
// second moves to place 0 while the walk goes on to place 1, so it waits for the next month.
TEST_F(MonthlyMoves, TheMonthlyWalkSkipsTheArmyThatSlidesIntoARemovedOnesPlace) {
    Enter();
    EmptyCity(45);
    SetOwner(45, 1);
    auto a = March(1, {40}, CityPos(45), -1, -1, AC::Garrison);
    auto b = March(1, {41}, CityPos(45), -1, -1, AC::Garrison);
    Loop()->MonthAct();
    EXPECT_FALSE(Listed(a));
    EXPECT_TRUE(Listed(b));
    Loop()->MonthAct();
    EXPECT_FALSE(Listed(b));
    // They entered in different months, and each was added at the end of the city's list.
    EXPECT_EQ(C(45).generals, (std::vector<int>{40, 41}));
}

}  // namespace
