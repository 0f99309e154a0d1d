// The computer kings' yearly affairs, on the world model alone: who does what, which draws in
// which order, and what each step leaves behind.
#include <gtest/gtest.h>

#include "AffairsFixture.h"
#include "affairs/AffairsRules.h"
#include "affairs/IAOverController.h"
#include "state/Misc.h"

using namespace iatest;
using Strings = std::vector<std::string>;

namespace {

class ComputerYear : public AffairsTest {};

TEST_F(ComputerYear, EachCityGeneralSearchesFortifiesDevelopsOrRestsByHisAbilities) {
    const struct { int strength, intellect; std::vector<double> plan; Strings draws; int defense, population; } cases[] = {
        {90, 10, {0, 0}, {"0..100=0", "0..100=0"}, 500, 100000},                 // searches, finds nothing
        {10, 85, {0, 0}, {"0..100=0", "0..100=0"}, 500, 100000},
        {84, 84, {9, 3}, {"0..10=9", "0..4=3"}, 542, 100000},                    // fortifies: 9 + 3 + 30
        {80, 84, {999, 399}, {"0..1000=999", "0..400=399"}, 500, 100000 + 10398},  // develops
        {80, 80, {}, {}, 500, 100000},                                           // neither at 80
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strength << "/" << c.intellect);
        BuildWorld();
        G(1).strength = c.strength;
        G(1).intellect = c.intellect;
        engine::ScriptedRandom r(c.plan);
        engine::ScopedRandomSource s(r);
        IAOverController::OnIAOver();
        EXPECT_EQ(DrawLog(r), c.draws);
        EXPECT_EQ(C(1).defense, c.defense);
        EXPECT_EQ(C(1).population, c.population);
        EXPECT_EQ(G(1).active, 1);   // the computer's generals act without using up their year
    }
}

TEST_F(ComputerYear, ASearchFindsAGeneralAboveFiftyAndStoresObjectsOnlyBelowFive) {
    const struct { int stored; std::vector<double> plan; Strings draws; int joined; int objects; } cases[] = {
        {4, {51, 0}, {"0..100=51", "0..250=0"}, 5, 4},                      // the first free general joins
        {5, {51, 0}, {"0..100=51", "0..250=0"}, 5, 5},
        {4, {50, 40, 3}, {"0..100=50", "0..100=40", "0..31=3"}, -1, 5},    // outcome 2: an item
        {5, {50, 40}, {"0..100=50", "0..100=40"}, -1, 5},                   // full: nothing, no draw
        {5, {50, 20, 1}, {"0..100=50", "0..100=20", "0..250=1"}, 6, 5},    // outcome 1: a general all the same
        {4, {50, 19}, {"0..100=50", "0..100=19"}, -1, 4},                   // outcome 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " stored, first draw " << c.plan[0]);
        BuildWorld();
        C(1).objects.assign(size_t(c.stored), 0x30000 + 1);
        engine::ScriptedRandom r(c.plan);
        engine::ScopedRandomSource s(r);
        IAOverController::OnSearching(1);
        EXPECT_EQ(DrawLog(r), c.draws);
        EXPECT_EQ(int(C(1).objects.size()), c.objects);
        if (c.joined >= 0) {
            EXPECT_EQ(C(1).generals.back(), c.joined);
            EXPECT_EQ(G(c.joined).king, 1);
            EXPECT_EQ(G(c.joined).active, 0);   // a recruit cannot act this year
        } else {
            EXPECT_EQ(C(1).generals.size(), 1u);
        }
    }
}

TEST_F(ComputerYear, ARecruitOfTheYearActsInTheSameYear) {
    G(1).strength = 90;
    G(5).strength = 84;          // the first free general, who will join and fortify
    Plan({51, 0, 0, 0});
    IAOverController::OnIAOver();
    EXPECT_EQ(DrawLog(script), (Strings{"0..100=51", "0..250=0", "0..10=0", "0..4=0"}));
    EXPECT_EQ(C(1).defense, 530);
}

TEST_F(ComputerYear, ItemsFollowTheScholarAndWarriorRules) {
    // Items: 0 intellect 10, 1 intellect 9, 4 intellect 7, 5 mana 10, 8 strength 10, 13 strength 5, 27 horse 3.
    const struct { const char* who; int strength, intellect, held, offered; bool accepts; } cases[] = {
        {"scholar", 60, 80, -1, 0, true},   {"scholar", 60, 80, -1, 8, false},  {"scholar", 60, 80, -1, 27, true},
        {"warrior", 80, 60, -1, 0, false},  {"warrior", 80, 60, -1, 8, true},   {"warrior", 80, 60, -1, 5, true},
        {"neither", 60, 60, -1, 8, true},   {"neither", 60, 60, -1, 0, true},
        // Holding one of the same type: only a better one.
        {"scholar", 60, 80, 1, 0, true},    {"scholar", 60, 80, 1, 2, false},   {"scholar", 60, 80, 1, 4, false},
        {"warrior", 80, 60, 13, 8, true},   {"warrior", 80, 60, 8, 9, false},   {"neither", 60, 60, 27, 28, true},
        {"neither", 60, 60, 28, 29, false},
        // Holding one of another type: a scholar only an intellect item, a warrior only a strength one.
        {"scholar", 60, 80, 27, 0, true},   {"scholar", 60, 80, 27, 5, false},  {"warrior", 80, 60, 27, 8, true},
        {"warrior", 80, 60, 27, 5, false},  {"neither", 60, 60, 27, 5, true},
        // The figures with the held item count: 66 + 10 intellect makes him a scholar.
        {"scholar by his book", 60, 66, 0, 13, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.who << " holding " << c.held << " offered " << c.offered);
        GeneralInfo& g = G(70);
        g.equipment = -1;
        g.strength = c.strength;
        g.intellect = c.intellect;
        g.manaMax = g.manaCur = 50;
        affairs::ChangeGeneralsEquitment(g, c.held);
        const GeneralInfo before = g;
        EXPECT_EQ(IAOverController::ChangeGeneralsEquitment(g, c.offered), c.accepts);
        if (c.accepts) {
            EXPECT_EQ(g.equipment, c.offered);
        } else {
            EXPECT_EQ(g.equipment, before.equipment);
            EXPECT_EQ(g.strength, before.strength);
            EXPECT_EQ(g.intellect, before.intellect);
            EXPECT_EQ(g.manaMax, before.manaMax);
        }
    }
}

TEST_F(ComputerYear, AnAcceptedItemTakesItsPlaceAndTheHeldOneGoesBackThere) {
    std::vector<int> objects = {0x30000 + 2, 0x10000 + 0, 0x20000 + 4};
    G(70).intellect = 80;
    G(70).strength = 60;
    affairs::ChangeGeneralsEquitment(G(70), 4);   // holds a book of 7; offered the book of 10 at p = 1
    Plan({1});
    IAOverController::UsingObject(70, objects);
    EXPECT_EQ(objects, (std::vector<int>{0x30000 + 2, 0x10000 + 4, 0x20000 + 4}));
    EXPECT_EQ(G(70).equipment, 0);
    EXPECT_EQ(G(70).intellect, 90);
    EXPECT_EQ(DrawLog(script), (Strings{"0..3=1"}));

    Plan({0, 1, 1});   // a formation and an arms bit he lacks go; then one he has stays
    IAOverController::UsingObject(70, objects);
    IAOverController::UsingObject(70, objects);
    EXPECT_EQ(objects, (std::vector<int>{0x10000 + 4}));
    EXPECT_EQ(G(70).formation, 1 | 2);
    EXPECT_EQ(G(70).arms, 1 | 4);
    objects.push_back(0x30000 + 2);
    IAOverController::UsingObject(70, objects);
    EXPECT_EQ(objects, (std::vector<int>{0x10000 + 4, 0x30000 + 2}));
}

TEST_F(ComputerYear, ACityHandsOutOneObjectPerGeneralWhileAnyIsLeft) {
    Station(60, 1);
    Station(61, 1);
    C(1).objects = {0x30000 + 4};
    Plan({0});   // the monarch learns it; nothing is left for 60 and 61
    IAOverController::OnIAOver();
    EXPECT_TRUE(C(1).objects.empty());
    EXPECT_EQ(G(1).formation, 1 | 4);
    EXPECT_EQ(script.Draws(), 1);
}

TEST_F(ComputerYear, TwoConsecutivePrisonersWhoWouldJoinBothJoin) {
    Imprison(60, 2, 1);
    Imprison(61, 2, 1);
    G(60).loyalty = G(61).loyalty = 10;
    Plan({50, 50});
    IAOverController::SurrenderPrisoners(1);
    EXPECT_EQ(DrawLog(script), (Strings{"0..100=50", "0..100=50"}));
    EXPECT_TRUE(C(1).prisons.empty());
    EXPECT_EQ(C(1).generals, (std::vector<int>{1, 60, 61}));
    EXPECT_EQ(K(1).generals, (std::vector<int>{1, 60, 61}));
    for (int g : {60, 61}) {
        SCOPED_TRACE(g);
        EXPECT_EQ(G(g).king, 1);
        EXPECT_EQ(G(g).prisonerIdx, -1);
        EXPECT_EQ(G(g).loyalty, 90);
        EXPECT_EQ(G(g).city, 1);
    }
}

TEST_F(ComputerYear, AKingsOwnGeneralJoinsWithoutADrawAndKeepsHisTroopsAndYear) {
    Imprison(60, 1, 1);   // held in his own king's city
    G(60).soldierCur = 3;
    G(60).active = 0;
    IAOverController::SurrenderPrisoners(1);
    EXPECT_EQ(script.Draws(), 0);
    EXPECT_EQ(G(60).prisonerIdx, -1);
    EXPECT_EQ(G(60).soldierCur, 3);
    EXPECT_EQ(G(60).active, 0);
}

TEST_F(ComputerYear, ARefusalLowersLoyaltyWithinBoundsAndTheYearsDecayHasNone) {
    Imprison(60, 2, 1);   // in a computer city: asked, then the decay
    Imprison(61, 2, 0);   // in the player's city: only the decay
    G(60).loyalty = 3;
    G(61).loyalty = 3;
    Plan({0, 19, 19, 19});
    IAOverController::OnIAOver();
    EXPECT_EQ(DrawLog(script), (Strings{"0..100=0", "5..20=19", "5..20=19", "5..20=19"}));
    EXPECT_EQ(G(60).loyalty, 0 - 19);
    EXPECT_EQ(G(61).loyalty, 3 - 19);
}

TEST_F(ComputerYear, LoyaltyNinetyNineRefusesEvenTheHighestDraw) {
    Imprison(60, 2, 1);
    G(60).loyalty = 99;
    Plan({99, 5, 5});
    IAOverController::OnIAOver();
    EXPECT_EQ(G(60).prisonerIdx, 1);
    EXPECT_EQ(G(60).loyalty, 89);
    EXPECT_EQ(C(1).prisons, (std::vector<int>{60}));
}

TEST_F(ComputerYear, PromotionsFollowTheLevelAndTheSlots) {
    const struct { int level; std::array<int, 4> magic; std::vector<double> plan; std::array<int, 4> after; int job; } cases[] = {
        {9, {1, -1, -1, -1}, {}, {1, -1, -1, -1}, 0},
        {10, {1, -1, -1, -1}, {1}, {1, 10, -1, -1}, 10},       // options 7, 10, 8
        {15, {1, 10, -1, -1}, {}, {1, 10, -1, -1}, 0},
        {25, {3, -1, -1, -1}, {0, 2}, {3, 9, 16, -1}, 16},     // slot 1 from 9, 7, 10; slot 2 from 15, 13, 16
        {25, {3, 9, 16, -1}, {}, {3, 9, 16, -1}, 0},
        {35, {20, 30, 40, -1}, {1}, {20, 30, 45, -1}, 45},     // slot 2 drawn anew from 40, 45, 41
        {35, {-1, 10, 17, -1}, {2}, {-1, 10, 17, -1}, 17},     // 16, 14, 17: the same one again
        {45, {20, 30, -1, -1}, {0}, {20, 30, 40, -1}, 40},
        {45, {20, 30, 40, -1}, {}, {20, 30, 40, 49}, 49},      // the last promotion, no draw
        {40, {1, 10, 17, -1}, {}, {1, 10, 17, 18}, 18},
        {50, {1, 10, 17, 18}, {}, {1, 10, 17, 18}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " slots " << c.magic[0] << "," << c.magic[1] << ","
                                        << c.magic[2] << "," << c.magic[3]);
        GeneralInfo g;
        g.level = c.level;
        g.magic = c.magic;
        engine::ScriptedRandom r(c.plan);
        engine::ScopedRandomSource s(r);
        IAOverController::GeneralsPromotion(g);
        EXPECT_EQ(g.magic, c.after);
        EXPECT_EQ(g.job, c.job);
        EXPECT_EQ(r.Draws(), int(c.plan.size()));
        for (const auto& d : r.History()) EXPECT_EQ(d.b, 3);   // one of three options
    }
}

TEST_F(ComputerYear, ALevelFortyFiveGetsSlotTwoThisYearAndTheLastPromotionNext) {
    Station(60, 1);
    G(60).level = 45;
    G(60).magic = {20, 30, -1, -1};
    Plan({2});
    IAOverController::OnIAOver();
    EXPECT_EQ(G(60).magic, (std::array<int, 4>{20, 30, 41, -1}));
    IAOverController::OnIAOver();
    EXPECT_EQ(G(60).magic, (std::array<int, 4>{20, 30, 41, 49}));
    EXPECT_EQ(G(60).job, 49);
}

TEST_F(ComputerYear, TheRemnantKingsCitiesRestButItsGeneralsArePromoted) {
    GiveCity(10, kRemnant);
    Station(60, 10);
    G(60).strength = 90;   // would search in a king's city
    G(60).level = 10;
    C(10).objects = {0x30000 + 2};
    Imprison(61, 2, 10);
    G(61).loyalty = 0;
    Plan({0, 5});
    IAOverController::OnIAOver();
    // The prisoner's decay, then the promotion; no search, no item, no persuasion.
    EXPECT_EQ(DrawLog(script), (Strings{"0..3=0", "5..20=5"}));
    EXPECT_EQ(G(60).magic[1], 6);
    EXPECT_EQ(C(10).objects.size(), 1u);
    EXPECT_EQ(G(61).prisonerIdx, kRemnant);
    EXPECT_EQ(G(61).loyalty, -5);
}

TEST_F(ComputerYear, ThePlayersCitiesAndGeneralsAreLeftAlone) {
    G(0).strength = 95;
    G(0).level = 10;
    Station(60, 0);
    G(60).level = 20;
    C(0).objects = {0x30000 + 2};
    const std::string before = WorldFingerprint();
    IAOverController::OnIAOver();
    EXPECT_EQ(WorldFingerprint(), before);
    EXPECT_EQ(script.Draws(), 0);
}

TEST_F(ComputerYear, ABusyYearDrawsInTheOrderOfItsSteps) {
    // City 1: a searcher who finds an item, and the item handed out; city 2: a fortifier and a
    // prisoner who refuses; then each prisoner's decay and each computer general's promotion.
    G(1).intellect = 90;
    Station(60, 2);
    G(60).strength = 82;
    Imprison(61, 3, 2);
    G(61).loyalty = 80;
    G(62).level = 12;
    Station(62, 3);
    Plan({10, 40, 2, 0, 5, 1, 70, 6, 7, 2});
    IAOverController::OnIAOver();
    EXPECT_EQ(DrawLog(script), (Strings{
                                   "0..100=10", "0..100=40", "0..31=2",   // city 1: search, a book
                                   "0..1=0",                              // city 1: the item
                                   "0..10=5", "0..2=1",                   // city 2: 60 fortifies
                                   "0..100=70", "5..20=6",                // city 2: 61 refuses
                                   "5..20=7",                             // 61's decay
                                   "0..3=2",                              // 62's promotion
                               }));
    EXPECT_EQ(G(1).equipment, 2);
    EXPECT_EQ(C(2).defense, 536);
    EXPECT_EQ(G(61).loyalty, 80 - 6 - 7);
    EXPECT_EQ(G(62).magic[1], 7);   // from 6, 9, 7
    EXPECT_FALSE(script.Exhausted());
    EXPECT_EQ(script.Remaining(), 0);
}

}  // namespace
