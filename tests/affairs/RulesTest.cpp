// The domestic rules the player's panels and the computer kings share.
#include <gtest/gtest.h>

#include "AffairsFixture.h"
#include "affairs/AffairsRules.h"
#include "state/Misc.h"

using namespace iatest;

namespace {

// Checks the domestic rules by their exact results. Chance is replaced by scripted draws, and many
// tests also compare the draw log, so the number, order and bounds of the draws belong to the
// behaviour being held. Some rules work on the shared tables reached through G, C and K, others on
// a loose CityInfo or GeneralInfo made in the test. Where a table of cases brings its own random
// source, the fixture's script stays out of it.
class Rules : public AffairsTest {};

TEST_F(Rules, AJoiningGeneralTakesTheCitysMeanLevelAndJoinsBothLists) {
    // The worked example: levels 12, 15 and 20 give 15.
    const int levels[] = {12, 15, 20};
    // The generals are stationed before the join because the mean is taken over whoever is in the
    // city at that moment.
    for (int i = 0; i < 3; ++i) {
        Station(10 + i, 1);
        G(10 + i).level = levels[i];
    }
    G(1).level = 13;   // the monarch counts too: (13 + 12 + 15 + 20) / 4 = 15
    G(60).level = 3;
    // Loyalty and prisonerIdx start away from the values expected below, 90 and -1, so the checks
    // prove that the join writes them.
    G(60).loyalty = 40;
    G(60).prisonerIdx = 2;
    // Twelve levels, two draws each (mana, then health).
    for (int i = 0; i < 24; ++i) script.Push(1);
    affairs::AddGeneralToCity(60, 1);

    const GeneralInfo& g = G(60);
    EXPECT_EQ(g.level, 15);
    // Experience lands exactly on the threshold of the new level, with nothing carried over from
    // before.
    EXPECT_EQ(g.experience, 14147);
    EXPECT_EQ(Misc::GetLevelExperience(15), 14147);
    EXPECT_EQ(g.active, 0);
    EXPECT_EQ(g.loyalty, 90);
    EXPECT_EQ(g.prisonerIdx, -1);
    EXPECT_EQ(g.king, 1);
    EXPECT_EQ(g.city, 1);
    // The newcomer goes to the end of both lists, so back() finds him.
    EXPECT_EQ(C(1).generals.back(), 60);
    EXPECT_EQ(K(1).generals.back(), 60);
    // From level 3 to level 15 is 12 level-ups, at two draws each: 24.
    EXPECT_EQ(script.Draws(), 24);
    EXPECT_FALSE(script.Exhausted());
}

// Levels are only raised, never lowered, to the mean, so 30 stays and no level-up draws are made.
// Experience is still overwritten with the threshold of the mean level, 5, although the level
// itself stays at 30.
TEST_F(Rules, AJoiningGeneralAboveTheMeanKeepsHisLevelButNotHisExperience) {
    G(60).level = 30;
    G(60).experience = Misc::GetLevelExperience(30) + 500;
    affairs::AddGeneralToCity(60, 1);   // the city's mean level is 5
    EXPECT_EQ(G(60).level, 30);
    EXPECT_EQ(G(60).experience, Misc::GetLevelExperience(5));
    EXPECT_EQ(script.Draws(), 0);
}

TEST_F(Rules, AFreeGeneralIsDrawnFromTheKinglessOnlyAndNoneCostsNoDraw) {
    // Giving every kingless general to king 4 empties the pool, which must yield -1 without
    // touching the random source.
    for (int g = 0; g < Informations::generalNum; ++g)
        if (G(g).king == -1) G(g).king = 4;
    EXPECT_EQ(affairs::DrawFreeGeneral(), -1);
    EXPECT_EQ(script.Draws(), 0);

    // General 100 is freed before 7, yet the candidates are still ordered by index, so draw 1
    // picks 100. The logged upper bound is exclusive and equals the number of candidates, 2.
    G(100).king = -1;
    G(7).king = -1;
    Plan({1});
    EXPECT_EQ(affairs::DrawFreeGeneral(), 100);   // ascending index: 7, 100
    EXPECT_EQ(DrawLog(script), (std::vector<std::string>{"0..2=1"}));
}

// The code holds the kind of find above the low 16 bits and the find itself within them. An item
// is stored as its plain index, 30, while arms and formations are stored as a bit: draw 10 gives 1
// << 10 = 1024, and draw 0 gives 1.
TEST_F(Rules, AFoundObjectIsAnItemAnArmsBitOrAFormationBitByOutcome) {
    const struct { int outcome; double draw; int code; std::string bounds; } cases[] = {
        {2, 30, 0x10000 + 30, "0..31=30"},
        {3, 10, 0x20000 + 1024, "0..11=10"},
        {4, 0, 0x30000 + 1, "0..7=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        engine::ScriptedRandom r({c.draw});
        engine::ScopedRandomSource s(r);
        EXPECT_EQ(affairs::DrawFoundObject(c.outcome), c.code);
        EXPECT_EQ(DrawLog(r), (std::vector<std::string>{c.bounds}));
    }
    // Other outcomes find nothing and return -1 before any draw is made.
    for (int outcome : {0, 1, 5}) EXPECT_EQ(affairs::DrawFoundObject(outcome), -1);
    EXPECT_EQ(script.Draws(), 0);
}

// The increase is a base plus two draws, the second ranging over the ability above 80. Fortify at
// 100 gives 30 + 9 + 19 = 58, with a second bound of 20; develop at 100 gives 9000 + 999 + 1999 =
// 11998, with a bound of 20 * 100 = 2000. At 80 that range is empty but is still drawn and logged.
TEST_F(Rules, FortifyAndDevelopIncreasesSpanTheirRangesWithThreeDraws) {
    const struct { bool fortify; int ability; double a, b; int expected; std::string secondBounds; } cases[] = {
        {true, 80, 0, 0, 30, "0..0=0"},       {true, 80, 9, 0, 39, "0..0=0"},
        {true, 100, 9, 19, 58, "0..20=19"},   {true, 81, 0, 0, 30, "0..1=0"},
        {false, 80, 0, 0, 9000, "0..0=0"},    {false, 80, 999, 0, 9999, "0..0=0"},
        {false, 100, 999, 1999, 11998, "0..2000=1999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.fortify ? "fortify " : "develop ") << c.ability);
        engine::ScriptedRandom r({c.a, c.b});
        engine::ScopedRandomSource s(r);
        const int got = c.fortify ? affairs::FortifyIncrease(c.ability) : affairs::DevelopIncrease(c.ability);
        EXPECT_EQ(got, c.expected);
        // ASSERT stops the test here, since the next lines index the log and need both entries.
        ASSERT_EQ(r.History().size(), 2u);
        EXPECT_EQ(DrawLog(r)[1], c.secondBounds);
        // Only the bounds are compared, 5 or 7 characters long, because the drawn value after them
        // differs from case to case.
        EXPECT_EQ(DrawLog(r)[0].substr(0, c.fortify ? 5 : 7), c.fortify ? "0..10" : "0..1000");
    }
}

TEST_F(Rules, IncreasesStopAtTheCaps) {
    CityInfo city;
    city.defense = 9990;
    city.population = 999000;
    // 9990 + 30 would be 10020 and 999000 + 9000 would be 1008000; both are cut to the cap rather
    // than refused.
    affairs::AddDefense(city, 30);
    affairs::AddPopulation(city, 9000);
    EXPECT_EQ(city.defense, 9999);
    EXPECT_EQ(city.population, 999999);
}

// In these cases the first option is base + 6 up to base 17 and base + 10 from 18 on: 17 gives 23,
// 18 gives 28. Base 40 would give 50, so 49 stands in, and repeated options are allowed. The tier
// can change the other two: base 6 gives 10 and 8 in tier 2, but 15 and 13 in tier 3.
TEST_F(Rules, TheThirteenWorkedOptionsAndNoneAboveTheLastTactic) {
    const struct { int tier, base; std::array<int, 3> options; } cases[] = {
        {2, 0, {6, 9, 7}},     {2, 3, {9, 7, 10}},    {2, 6, {12, 10, 8}},   {2, 12, {18, 16, 14}},
        {2, 17, {23, 21, 19}}, {2, 18, {28, 33, 38}}, {2, 19, {29, 34, 30}}, {2, 25, {35, 31, 36}},
        {3, 6, {12, 15, 13}},  {3, 9, {15, 13, 16}},  {3, 12, {18, 16, 14}}, {3, 28, {38, 43, 48}},
        {3, 33, {43, 48, 44}},
        // A first tactic of 30 or more climbs past 49: the last tactic stands in.
        {2, 45, {49, 49, 47}}, {3, 40, {49, 46, 42}}, {3, 49, {49, 49, 49}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tier " << c.tier << " base " << c.base);
        EXPECT_EQ(affairs::PromotionOptions(c.base, c.tier), c.options);
    }
}

// Level 19 still promotes from the first slot although the second is filled, while level 25
// promotes from the second as tier 3. With the second slot empty, level 20 falls back to tier 2
// and isTopJobLevel turns false, as a promotion is being caught up.
TEST_F(Rules, BaseTierAndTheLastPromotion) {
    const struct { int level; std::array<int, 4> magic; int base, tier; bool top; } cases[] = {
        {10, {1, -1, -1, -1}, 1, 2, true},    {19, {1, 5, -1, -1}, 1, 2, true},
        {20, {1, -1, -1, -1}, 1, 2, false},   {25, {3, 9, -1, -1}, 9, 3, true},
        {45, {20, -1, -1, -1}, 20, 2, false}, {45, {20, 30, -1, -1}, 30, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        GeneralInfo g;
        g.level = c.level;
        g.magic = c.magic;
        const affairs::PromotionBase pb = affairs::ChoosePromotionBase(g);
        EXPECT_EQ(pb.base, c.base);
        EXPECT_EQ(pb.tier, c.tier);
        EXPECT_EQ(pb.isTopJobLevel, c.top);
    }
    EXPECT_EQ(affairs::LastPromotion(17), 18);
    EXPECT_EQ(affairs::LastPromotion(18), 49);
    GeneralInfo g;
    g.magic = {1, 10, 17, -1};
    EXPECT_TRUE(affairs::IsLastPromotionDue(g));
    g.magic[3] = 18;
    EXPECT_FALSE(affairs::IsLastPromotionDue(g));
    // A tier is stored one slot lower than its number: tier 2 replaces the 10 in magic[1], tier 3
    // the 17 in magic[2]. The job follows the tactic stored last.
    affairs::StorePromotion(g, 2, 7);
    affairs::StorePromotion(g, 3, 16);
    EXPECT_EQ(g.magic, (std::array<int, 4>{1, 7, 16, 18}));
    EXPECT_EQ(g.job, 16);
}

TEST_F(Rules, TheItemSwapMovesEachBonusWithinItsLimits) {
    GeneralInfo& g = G(50);
    g.manaMax = 995;
    g.manaCur = 990;
    affairs::ChangeGeneralsEquitment(g, 5);   // a mana book of 10
    EXPECT_EQ(g.equipment, 5);
    EXPECT_EQ(g.manaMax, 999);
    EXPECT_EQ(g.manaCur, 999);
    affairs::ChangeGeneralsEquitment(g, 0);   // off again, then an intellect book of 10
    // The cap swallowed 6 of the 10 points (995 + 10 = 1005, held at 999), but removal takes off
    // the full 10, so he ends at 989 and not at the 995 he began with.
    EXPECT_EQ(g.manaMax, 989);
    EXPECT_EQ(g.manaCur, 989);
    EXPECT_EQ(g.intellect, 60);

    g.healthMax = 5;
    g.healthCur = 3;
    g.strength = 4;
    affairs::ChangeGeneralsEquitment(g, 6);   // health 10: the book's 10 intellect comes off
    EXPECT_EQ(g.intellect, 50);
    EXPECT_EQ(g.healthMax, 15);
    EXPECT_EQ(g.healthCur, 13);
    affairs::ChangeGeneralsEquitment(g, -1);  // taken off: no lower than 0
    // Set while nothing is held, so the book makes it 14 and the swap to the horse brings it back
    // to 4.
    g.healthMax = 4;
    affairs::ChangeGeneralsEquitment(g, 6);
    affairs::ChangeGeneralsEquitment(g, 27);  // a horse changes no figure; the health comes off
    EXPECT_EQ(g.healthMax, 4);
    EXPECT_EQ(g.equipment, 27);
    EXPECT_EQ(g.strength, 4);
    affairs::ChangeGeneralsEquitment(g, 31);  // no such item: he holds none
    EXPECT_EQ(g.equipment, -1);
}

}  // namespace
