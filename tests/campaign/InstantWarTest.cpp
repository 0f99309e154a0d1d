// InstantWarTest.cpp: the wars between computer kings settled on the map: the capture roll, the
// winner's cost and experience, the comparison series with its ties and a city's defence, a
// city's fall with its prisoners and a king's fall, and the flight of a city's defenders.
#include <gtest/gtest.h>

#include "ArmyFixture.h"
#include "state/Misc.h"

using engine::Vec3;
using AC = ArmyController;

namespace {

// Settles wars between computer kings at three levels: general against general, army against army,
// and army against city. Most of the outcome hangs on random draws, so the scripted cases queue
// them in advance and expect none left over; a draw added, dropped or moved in the war code would
// shift the results after it. The records of kings, cities, generals and armies are shared, and a
// capture marked in one of them drives what happens to the others: a captured general leaves his
// army, a captured monarch brings down his king, and a fallen city changes hands.
class InstantWar : public campaigntest::ArmyFixture {};

// The border is 50 plus 25 for each bonus point less 25 for each earlier escape, and only a roll
// above it captures. The general on a horse with no escapes has 50 + 25 = 75, so 75 lets him go
// and 76 takes him; after one escape his border is 50.
TEST_F(InstantWar, TheLoserIsCapturedWhenTheRollPassesFiftyPlusTwentyFivePerBonusLessHisEscapes) {
    EnterScripted();
    const int winner = 60;
    struct Loser { int g; int equipment; int b; };
    // 61 plain; 62 on a horse; 2 the monarch of king 2, who holds city 2; 2 on a horse.
    const Loser losers[] = {{61, -1, 0}, {62, 27, 1}, {2, -1, 3}, {2, 30, 4}};
    for (const Loser& l : losers) {
        for (int e = 0; e <= 3; ++e) {
            const int threshold = 50 + 25 * (l.b - e);
            // The two rolls on either side of the border show that equality still lets him escape.
            for (int r : {threshold, threshold + 1}) {
                // Some borders lie outside the rolls from 0 to 99. The monarch with no escapes has
                // 50 + 75 = 125, so neither roll is possible; a plain general after three has -25.
                if (r < 0 || r > 99) continue;
                SCOPED_TRACE(::testing::Message() << "b " << l.b << " escape " << e << " roll " << r);
                // Both generals are set up afresh for every roll, since the war before left the
                // loser weakened and perhaps a prisoner.
                Plain(winner, 1);
                Plain(l.g, 2);
                G(l.g).equipment = l.equipment;
                G(l.g).escape = e;
                Plan({double(r)});
                AC::WarResult(winner, l.g, 100);
                const bool captured = r > threshold;
                EXPECT_EQ(G(l.g).prisonerIdx, captured ? 1 : -1);
                // Each escape raises the counter and so lowers the next border by 25; a capture
                // clears it.
                EXPECT_EQ(G(l.g).escape, captured ? 0 : e + 1);
                // Health, mana and foot end the same whether he is taken or gets away.
                EXPECT_EQ(G(l.g).healthCur, 2);
                EXPECT_EQ(G(l.g).manaCur, 2);
                EXPECT_EQ(G(l.g).soldierCur, 0);
            }
        }
    }
    // A monarch whose king holds no city, and the remnant's general 0, count as anyone.
    for (int loser : {2, 0}) {
        Plain(winner, 1);
        // The index kingNum, one past the ordinary kings, stands for the remnant.
        Plain(loser, loser == 2 ? 2 : Info().kingNum);
        // Without a city the monarch loses his three points, so his border falls from 125 to 50.
        K(2).cities.clear();
        // The lowest roll that captures at a border of 50.
        Plan({51});
        AC::WarResult(winner, loser, 100);
        EXPECT_EQ(G(loser).prisonerIdx, 1) << loser;
    }
    EXPECT_EQ(DrawsLeft(), 0);
}

// The cost is paid from one source until it is empty, then from the next. One cavalryman covers 6
// points, one foot soldier 3, two mana 1 and one health 1. For a cost of 150, 10 cavalry cover 60
// and 30 of the 40 foot cover the other 90. With only 10 foot, 30 is paid and the remaining 120
// takes 240 mana. A negative cost adds cavalry at the same rate: a cost of -30 gives 5.
TEST_F(InstantWar, TheWinnerPaysFromCavalryThenFootThenManaThenHealthDownToFifteen) {
    struct Case {
        const char* name;
        int lp, knight, knightMax, soldier, mana, health;
        int knightAfter, soldierAfter, manaAfter, healthAfter;
    };
    // The winner's strength is 50: the cost is lp - 50.
    const Case cases[] = {
        {"cavalry pays 60", 110, 20, 20, 10, 40, 80, 10, 10, 40, 80},
        {"a cheap win adds cavalry", 20, 5, 20, 10, 40, 80, 10, 10, 40, 80},
        {"up to the maximum", 20, 5, 8, 10, 40, 80, 8, 10, 40, 80},
        {"above it already: kept", 20, 9, 8, 10, 40, 80, 9, 10, 40, 80},
        {"then foot", 200, 10, 10, 40, 40, 80, 0, 10, 40, 80},
        {"then mana, all of it", 200, 0, 0, 10, 240, 80, 0, 0, 0, 80},
        {"then mana, some left", 200, 0, 0, 10, 250, 80, 0, 0, 10, 80},
        {"then health, floor 15", 200, 0, 0, 0, 40, 80, 0, 0, 0, 15},
        {"then health", 200, 0, 0, 0, 40, 200, 0, 0, 0, 70},
    };
    EnterScripted();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plain(60, 1);
        Plain(61, 2);
        GeneralInfo& w = G(60);
        w.knightCur = c.knight;
        w.knightMax = c.knightMax;
        w.soldierCur = c.soldier;
        w.manaCur = c.mana;
        // The maxima lie above the largest values in the table, 250 mana and 200 health, so they
        // limit nothing here.
        w.manaMax = 300;
        w.healthCur = c.health;
        w.healthMax = 300;
        // The single draw is the loser's capture roll; 0 lets him escape and does not touch the
        // winner's figures.
        Plan({0});
        AC::WarResult(60, 61, c.lp);
        EXPECT_EQ(w.knightCur, c.knightAfter);
        EXPECT_EQ(w.soldierCur, c.soldierAfter);
        EXPECT_EQ(w.manaCur, c.manaAfter);
        EXPECT_EQ(w.healthCur, c.healthAfter);
        EXPECT_EQ(w.experience, 88);   // half the band of level 2
    }
}

TEST_F(InstantWar, TheSidesBonusIsFiftyToLevelFourAQuarterBandAboveAndNothingPastFortyNine) {
    Enter();
    struct Case { int level; int gain; };
    for (const Case c : {Case{4, 50}, Case{1, 50}, Case{10, 338}, Case{49, 0}, Case{50, 0}}) {
        GeneralInfo& g = G(60);
        g.level = c.level;
        // Past 48 a level's own threshold lies above 50's 99999: these stay below it.
        g.experience = c.level >= 49 ? 99998 : Misc::GetLevelExperience(c.level);
        const int before = g.experience;
        // The call does more than check: it adds the bonus itself, and it returns false for all
        // five levels.
        EXPECT_FALSE(AC::CheckIsLevelUp(&g)) << c.level;
        EXPECT_EQ(g.experience - before, c.gain) << c.level;
    }
    // A win at level 49 gives nothing either.
    Plain(61, 2);
    G(60).level = 49;
    G(60).experience = 99998;
    const int before = G(60).experience;
    // No roll is planned because it does not matter here whether the loser is taken; only the
    // winner's experience is compared.
    AC::WarResult(60, 61, 100);
    EXPECT_EQ(G(60).experience, before);
}

// The third and fourth cases use the same draws, 19 against 0, so only the city's defence of 300
// can turn the result. On the field a lead of one is enough, while equality beats the attacker.
TEST_F(InstantWar, EqualPowersGoToTheDefenderAndOnlyACitysDefendersAddItsDefense) {
    struct Case { const char* name; bool siege; int attackerDraw, defenderDraw; bool attackerWins; };
    const Case cases[] = {
        {"a tie on the field", false, 7, 7, false},
        {"one more on the field", false, 8, 7, true},
        {"19 against 0 at a wall of 300", true, 19, 0, false},
        {"19 against 0 on the field", false, 19, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterScripted();
        const int city = 30;
        EmptyCity(city);
        SetOwner(city, 2);
        C(city).defense = 300;
        Plain(61, 2);
        Station(61, 2, city);
        auto attacker = March(1, {60}, CityPos(city) + Vec3{0, 100, 0});
        Plain(60, 1);
        auto defender = March(2, {62}, CityPos(city) + Vec3{0, 200, 0});
        Plain(62, 2);
        // The attacker's draw comes first, then the defender's, then the capture roll.
        Plan({double(c.attackerDraw), double(c.defenderDraw), 0});   // the loser escapes
        if (c.siege)
            Ctrl(attacker)->AttackCity(city);
        else
            Ctrl(attacker)->AttackArmy(defender);
        EXPECT_EQ(DrawsLeft(), 0);
        const int loser = c.attackerWins ? (c.siege ? 61 : 62) : 60;
        EXPECT_EQ(G(loser).escape, 1);
        EXPECT_EQ(G(loser).healthCur, 2);
        if (!c.siege) {
            const auto& winner = c.attackerWins ? attacker : defender;
            const auto& beaten = c.attackerWins ? defender : attacker;
            EXPECT_EQ(Ctrl(winner)->GetState(), AC::Victory);
            EXPECT_EQ(Ctrl(beaten)->GetState(), AC::Escape);
            // The winner gets 88 for the fight, half the band of level 2, and then the side's
            // bonus of 50.
            EXPECT_EQ(G(c.attackerWins ? 60 : 62).experience, 88 + 50);
        } else {
            EXPECT_EQ(C(city).king, 2);
            EXPECT_EQ(Ctrl(attacker)->GetState(), AC::Escape);
        }
        // Each case needs a fresh world. The test framework runs its own TearDown after the body,
        // so the SetUp here must follow even the last case.
        TearDown();
        SetUp();
    }
}

TEST_F(InstantWar, ABeatenArmyTurnsBackFromWhereItCameOrGoesWithItsPrisonersAndMoney) {
    EnterScripted();
    auto winner = March(1, {60}, CityPos(10), 10, 3);
    Plain(60, 1);
    auto loser = March(2, {61, 62}, CityPos(3), 6, 10);
    Plain(61, 2);
    Plain(62, 2);
    G(61).strength = 90;
    loser->prisons = {150};
    loser->money = 40;
    // The army's settlement reads this mark, so presetting it replaces the series of single
    // fights.
    G(61).prisonerIdx = 1;   // taken in the series
    Ctrl(winner)->WarResult(winner, loser);
    EXPECT_EQ(loser->generals, std::vector<int>{62});
    EXPECT_EQ(winner->prisons, std::vector<int>{61});
    // With 61 gone, the general who is left takes command.
    EXPECT_EQ(loser->commander, 62);
    // The two ends are swapped: the army was going from 6 to 10 and now heads back from 10 to 6.
    EXPECT_EQ(loser->cityFrom, 10);
    EXPECT_EQ(loser->cityTo, 6);
    EXPECT_EQ(Ctrl(loser)->GetState(), AC::Escape);
    EXPECT_FALSE(Ctrl(loser)->route.empty());
    // While one general remains free, the beaten army keeps its prisoners and money.
    EXPECT_EQ(loser->prisons, std::vector<int>{150});
    EXPECT_EQ(loser->money, 40);
    EXPECT_EQ(CountOf(K(2).generals, 61), 0);

    // All taken: the record goes, its prisoners and money to the winner.
    G(62).prisonerIdx = 1;
    // 2147483620 + 40 would pass the largest 32-bit int by 13, so the sum has to stop at
    // 2147483647.
    winner->money = 2147483620;   // the sum saturates
    Ctrl(winner)->WarResult(winner, loser);
    Step(1);
    EXPECT_FALSE(Listed(loser));
    EXPECT_FALSE(loser->armyCtrl);
    // The newly captured general is added first, then the prisoners the beaten army was carrying,
    // who get the winner as their holder.
    EXPECT_EQ(winner->prisons, (std::vector<int>{61, 62, 150}));
    EXPECT_EQ(G(150).prisonerIdx, 1);
    EXPECT_EQ(winner->money, 2147483647);
    EXPECT_EQ(DrawsLeft(), 0);
}

TEST_F(InstantWar, AKingFallsMidScanAndHisRemainingMenAndArmiesPassToTheRemnant) {
    EnterScripted();
    const int remnant = Info().kingNum;
    auto winner = March(1, {60}, {100, 0, 0});
    Plain(60, 1);
    // The monarch stands in the middle, so his king falls while one general is still to be
    // handled.
    auto loser = March(2, {62, 2, 63}, {200, 0, 0});
    auto elsewhere = March(2, {64}, {300, 0, 0});
    for (int g : {62, 2, 63, 64}) Plain(g, 2);
    for (int g : {62, 2, 63}) G(g).prisonerIdx = 1;
    Ctrl(winner)->WarResult(winner, loser);
    // The generals are gone through from the last to the first, hence the reversed order.
    EXPECT_EQ(winner->prisons, (std::vector<int>{63, 2, 62}));
    EXPECT_FALSE(Listed(loser));
    EXPECT_EQ(K(2).active, 0);
    EXPECT_TRUE(K(2).generals.empty());
    EXPECT_TRUE(K(2).cities.empty());
    EXPECT_EQ(C(2).king, remnant);
    EXPECT_EQ(Flags()->flags[2]->CurrentClip(), "Flag19");
    for (int g : {62, 2, 63, 64}) EXPECT_EQ(G(g).king, remnant) << g;
    // 62 is handled after the fall, when his king is already the remnant, and still counts as a
    // prisoner.
    EXPECT_EQ(G(62).prisonerIdx, 1);
    // This army took no part in the war but belonged to the fallen king.
    EXPECT_EQ(elsewhere->king, remnant);
    EXPECT_EQ(FlagOf(elsewhere)->GetComponent<engine::SpriteAnimation>()->CurrentClip(), "Flag19");
    EXPECT_EQ(DrawsLeft(), 0);
}

TEST_F(InstantWar, ATakenCityGetsItsConquerorsFlagPrisonersAndMenAndItsDefendersFlee) {
    EnterScripted();
    const int remnant = Info().kingNum;
    const int city = 2;   // neighbours 1, 4 and 3, none of king 2 or nobody's
    Plain(2, 2);
    Plain(62, 2);
    Station(62, 2, city);
    C(city).prisons = {150};
    G(150).prisonerIdx = 2;
    G(150).city = city;
    // His border is 50 + 25 * (3 - 2) = 75, so the planned 99 captures him.
    G(2).escape = 2;   // the monarch: captured above 75
    auto army = March(1, {60}, CityPos(city) + Vec3{0, 50, 0});
    Plain(60, 1);
    G(60).strength = 500;
    army->prisons = {151};
    G(151).prisonerIdx = 1;
    army->money = 9;
    Plan({0, 0, 99,   // against the monarch: taken
          0, 0, 0,    // against 62: he escapes
          1});        // 62 flees to the second of all three neighbours
    Ctrl(army)->AttackCity(city);
    Step(1);
    EXPECT_EQ(DrawsLeft(), 0);
    EXPECT_FALSE(Listed(army));
    EXPECT_EQ(C(city).king, 1);
    EXPECT_EQ(Flags()->flags[size_t(city)]->CurrentClip(), "Flag" + std::to_string(FlagsController::GetFlagNumber(1)));
    EXPECT_EQ(CountOf(K(1).cities, city), 1);
    EXPECT_EQ(C(city).generals, std::vector<int>{60});
    EXPECT_EQ(C(city).prefect, 60);
    EXPECT_EQ(G(60).city, city);
    // The city's own prisoner stays first, then comes the captured monarch, then the one the army
    // brought.
    EXPECT_EQ(C(city).prisons, (std::vector<int>{150, 2, 151}));
    for (int p : {150, 2, 151}) EXPECT_EQ(G(p).prisonerIdx, 1) << p;
    EXPECT_EQ(G(151).city, city);
    // The army's 9 is added to the city's 3000.
    EXPECT_EQ(C(city).money, 3009);
    EXPECT_EQ(K(2).active, 0);
    ASSERT_EQ(Info().armys.size(), 1u);
    const auto& flight = Info().armys[0];
    // The monarch's capture ended king 2, so 62 flees under the remnant.
    EXPECT_EQ(flight->king, remnant);
    EXPECT_EQ(flight->generals, std::vector<int>{62});
    EXPECT_EQ(flight->commander, 62);
    EXPECT_EQ(flight->cityFrom, city);
    // The draw counts from zero: 1 picks the second of neighbours 1, 4 and 3.
    EXPECT_EQ(flight->cityTo, 4);
    EXPECT_EQ(Ctrl(flight)->GetState(), AC::Escape);
    EXPECT_EQ(G(62).city, -1);
}

TEST_F(InstantWar, AnEmptyCityFallsWithoutADrawAndACityOfAKingWithoutMenToo) {
    for (int owner : {-1, 3}) {
        SCOPED_TRACE(owner);
        EnterScripted();
        const int city = 30;
        EmptyCity(city);
        SetOwner(city, owner);
        auto army = March(1, {60}, CityPos(city));
        Plain(60, 1);
        G(60).escape = 2;
        Ctrl(army)->AttackCity(city);
        EXPECT_EQ(DrawsLeft(), 0);
        EXPECT_EQ(C(city).king, 1);
        EXPECT_EQ(G(60).escape, 0);
        // No fight was won, so only the side's bonus of 50 arrives, without the 88.
        EXPECT_EQ(G(60).experience, 50);
        EXPECT_EQ(CountOf(K(3).cities, city), 0);
        TearDown();
        SetUp();
    }
}

TEST_F(InstantWar, TwelveDefendersFleeAsFiveFiveAndTwoTowardFriendsOrTheLoneNeighbour) {
    EnterScripted();
    const int city = 6;   // neighbours 9, 18, 3, 10, 5, 8
    EmptyCity(city);
    SetOwner(18, 6);
    SetOwner(10, 6);
    for (int g = 60; g < 72; ++g) Station(g, 6, city);
    // This army only lends its controller for the call; its own king and place do not affect the
    // flight.
    auto anyArmy = March(1, {40}, {0, 300, 0});
    // One draw per fleeing army picks among the friendly neighbours, 18 and 10 in that order: 1,
    // 0, 1 give 10, 18, 10.
    Plan({1, 0, 1});
    Ctrl(anyArmy)->SetEscapeFromCity(city);
    EXPECT_EQ(DrawsLeft(), 0);
    ASSERT_EQ(Info().armys.size(), 4u);
    const std::vector<int> expected[] = {{71, 70, 69, 68, 67}, {66, 65, 64, 63, 62}, {61, 60}};
    const int destinations[] = {10, 18, 10};
    for (int i = 0; i < 3; ++i) {
        // Place 0 in the list is held by the army that lent its controller, so the fleeing ones
        // start at 1.
        const auto& f = Info().armys[size_t(i + 1)];
        EXPECT_EQ(f->generals, expected[i]);
        EXPECT_EQ(f->cityTo, destinations[i]);
        EXPECT_EQ(f->cityFrom, city);
        EXPECT_EQ(f->king, 6);
        EXPECT_EQ(f->money, 0);
        ASSERT_TRUE(f->armyCtrl);
        EXPECT_EQ(Ctrl(f)->GetState(), AC::Escape);
        EXPECT_FALSE(Ctrl(f)->route.empty());
        EXPECT_EQ(Obj(f)->Parent(), engine::GameObject::Find(StrategyController::kArmiesRoot));
    }
    EXPECT_TRUE(C(city).generals.empty());
    EXPECT_EQ(CountOf(K(6).generals, 60), 1);   // still his king's
    EXPECT_EQ(G(60).city, -1);

    // City 0 has one neighbour, city 1, an enemy's: they go there without a draw.
    EmptyCity(0);
    Station(72, 0, 0);
    Ctrl(anyArmy)->SetEscapeFromCity(0);
    EXPECT_EQ(Info().armys.back()->cityTo, 1);
    EXPECT_EQ(DrawsLeft(), 0);
}

}  // namespace
