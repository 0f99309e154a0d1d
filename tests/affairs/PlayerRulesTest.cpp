// The player's own side of the yearly commands, without their panels: who may act, what a
// search finds, the increases, the persuasion, promotions, the item rows and what taking an
// object does to the world model.
#include <gtest/gtest.h>

#include <set>

#include "AffairsFixture.h"
#include "affairs/AffairsRules.h"
#include "affairs/PlayerAffairs.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "state/ZhongWen.h"

using namespace iatest;
using affairs::GeneralCommand;

namespace {

class PlayerRules : public AffairsTest {};

constexpr int kItem = int(CityObjectKind::Equipment), kArms = int(CityObjectKind::Arms),
              kFormation = int(CityObjectKind::Formation);
// The kind is a plain int, so that a test can also build a code of a kind outside the three above,
// such as Code(7, 1).
int Code(int kind, int value) { return MakeCityObject(CityObjectKind(kind), value); }

TEST_F(PlayerRules, EachCommandListsByItsAbilityAndNeverTheMonarchOrAnArmysGeneral) {
    // Search needs 85 in either ability, Fortify 80 in strength and Develop 80 in intellect. So
    // 84/84 may do both works but not search. 80 itself is enough here, while a computer's general
    // with 80/80 rests.
    const struct { int strength, intellect; bool search, fortify, develop; } cases[] = {
        {85, 20, true, true, false}, {20, 85, true, false, true}, {84, 84, false, true, true},
        {79, 79, false, false, false}, {80, 80, false, true, true}, {100, 100, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strength << "/" << c.intellect);
        GeneralInfo g;
        g.strength = c.strength;
        g.intellect = c.intellect;
        EXPECT_EQ(affairs::PassesAbilityTest(GeneralCommand::Search, g), c.search);
        EXPECT_EQ(affairs::PassesAbilityTest(GeneralCommand::Fortify, g), c.fortify);
        EXPECT_EQ(affairs::PassesAbilityTest(GeneralCommand::Develop, g), c.develop);
    }
    // In the king's list order; the inactive are listed (their rows are greyed by the panel).
    for (int g : {20, 21, 22}) {
        Station(g, 0);
        G(g).strength = G(g).intellect = 95;
    }
    G(21).active = 0;
    G(22).city = -1;   // marching with an army
    // His abilities would pass all three tests, so his absence from the lists comes from his being
    // the monarch.
    G(0).strength = G(0).intellect = 100;
    for (GeneralCommand command : {GeneralCommand::Search, GeneralCommand::Fortify, GeneralCommand::Develop})
        EXPECT_EQ(affairs::CommandCandidates(command, kPlayer), (std::vector<int>{20, 21}));
}

TEST_F(PlayerRules, PrisonersAreListedInIndexOrderWhoeverHoldsTheCity) {
    GiveCity(7, kPlayer);
    // What counts is prisonerIdx and not the cities' lists: general 40 is in no city's prison and
    // is still listed. The result is sorted by index, though 90 is imprisoned before 30.
    Imprison(90, 2, 7);
    Imprison(30, 1, 0);
    Imprison(60, 3, 3);   // held by king 3
    G(40).prisonerIdx = kPlayer;   // held in an army
    EXPECT_EQ(affairs::PrisonerCandidates(kPlayer), (std::vector<int>{30, 40, 90}));
}

TEST_F(PlayerRules, PromotionListsByTheSlotItsLevelTests) {
    // The level picks one slot, and -1 in it puts the general on the list: slot 1 in the tens,
    // slot 2 in the twenties, slot 3 in the forties. At 19 a filled slot 1 leaves him out; at 20
    // the empty slot 2 lets him in. In the rows at 35 the first slot decides.
    const struct { int level; std::array<int, 4> magic; bool listed; } cases[] = {
        {9, {1, -1, -1, -1}, false},   {10, {1, -1, -1, -1}, true},  {19, {1, 5, -1, -1}, false},
        {20, {1, 5, -1, -1}, true},    {25, {3, -1, -1, -1}, true},  {29, {3, 9, 12, -1}, false},
        {35, {1, -1, -1, -1}, false},  {35, {-1, 4, -1, -1}, true},  {40, {1, 5, 9, -1}, true},
        {49, {1, 5, 9, 18}, false},
    };
    int g = 20;
    std::vector<int> expected;
    for (const auto& c : cases) {
        Station(g, 0);
        G(g).level = c.level;
        G(g).magic = c.magic;
        G(g).active = 0;   // promotion needs no action left
        if (c.listed) expected.push_back(g);
        ++g;
    }
    G(0).level = 12;   // the monarch too
    expected.insert(expected.begin(), 0);
    Station(g, 0);     // a general whose king moved on is not the king's to promote
    // He is still in the player's list of generals, so being on that list is not enough: the king
    // field is checked too.
    G(g).king = 3;
    G(g).level = 10;
    EXPECT_EQ(affairs::PromotionCandidates(kPlayer), expected);
}

TEST_F(PlayerRules, SearchOutcomesAndTheirDraws) {
    G(0).strength = 90;
    const struct { int roll; int findWhat; std::vector<std::string> draws; int stored; std::string text; } cases[] = {
        {19, 0, {"0..100=19"}, 0, "什么都找不到...."},
        {20, 1, {"0..100=20", "0..250=3"}, 0, "我找到了一名人才，请大人会见他。"},
        {40, 2, {"0..100=40", "0..31=3"}, 1, "找到了物品" + ZhongWen::Instance().GetEquipmentName(3)},
        {60, 3, {"0..100=60", "0..11=3"}, 1, "找到了物品弓箭兵兵符"},
        {99, 4, {"0..100=99", "0..7=3"}, 1, "找到了物品雁形阵法之书"},
    };
    for (const auto& c : cases) {
        // The first draw picks the kind of find and the second picks within it. For arms a draw of
        // 3 becomes the bit 1 << 3 = 8, the object that ObjectRowText names 弓箭兵兵符.
        SCOPED_TRACE(c.roll);
        C(0).objects.clear();
        engine::ScriptedRandom r({double(c.roll), 3});
        engine::ScopedRandomSource s(r);
        const affairs::SearchResult got = affairs::Search(0);
        EXPECT_EQ(got.findWhat, c.findWhat);
        EXPECT_EQ(DrawLog(r), c.draws);
        EXPECT_EQ(int(C(0).objects.size()), c.stored);
        EXPECT_EQ(got.text, c.text);
        // The search names the general and leaves his joining to AnswerFoundGeneral, whereas in
        // the computer's search he joins at once. The draw is a place among the free generals, who
        // begin at 5, so 3 means general 8.
        EXPECT_EQ(got.findGeneralIdx, c.findWhat == 1 ? 5 + 3 : -1);   // the fourth free general
    }
}

TEST_F(PlayerRules, AFullCityAndAKinglessLandFindNothingWithoutASecondDraw) {
    // A city holds 50 objects at most. With 49 the find is still stored; with 50 the same first
    // draw of 40 ends as nothing found, before an item is drawn.
    C(0).objects.assign(49, Code(kItem, 1));
    Plan({40, 7});
    EXPECT_EQ(affairs::Search(0).findWhat, 2);
    EXPECT_EQ(C(0).objects.size(), 50u);
    EXPECT_EQ(C(0).objects.back(), Code(kItem, 7));

    Plan({40});
    const affairs::SearchResult full = affairs::Search(0);
    EXPECT_EQ(full.findWhat, 0);
    EXPECT_EQ(full.text, ZhongWen::Instance().sousuo_nothing);
    EXPECT_EQ(C(0).objects.size(), 50u);

    // Once nobody is without a king, a first draw of 20, which otherwise finds a general, must end
    // as nothing found instead of drawing from an empty range.
    for (GeneralInfo& g : Informations::Instance().generals)
        if (g.king == -1) g.king = kRemnant;
    Plan({20});
    const affairs::SearchResult nobody = affairs::Search(0);
    EXPECT_EQ(nobody.findWhat, 0);
    EXPECT_EQ(nobody.findGeneralIdx, -1);
    EXPECT_EQ(script.Draws(), 4);
    EXPECT_FALSE(script.Exhausted());
}

TEST_F(PlayerRules, AFoundGeneralAnswersWithOneDrawAndARefusalLeavesHimFree) {
    const std::string before = WorldFingerprint();
    Plan({50});
    // 1 is a refusal and 0 a joining, and the line lies at 50: a draw of 50 refuses, 49 joins.
    EXPECT_EQ(affairs::AnswerFoundGeneral(70, 0), 1);
    EXPECT_EQ(WorldFingerprint(), before);
    G(0).level = 7;   // the city's mean: he rises two levels, two draws each
    Plan({49, 0, 0, 0, 0});
    EXPECT_EQ(affairs::AnswerFoundGeneral(70, 0), 0);
    EXPECT_EQ(G(70).king, kPlayer);
    EXPECT_EQ(G(70).active, 0);
    EXPECT_EQ(G(70).level, 7);
    EXPECT_EQ(K(kPlayer).generals.back(), 70);
    // The log runs on across both plans: one answer from each, then the four level draws. So entry
    // 1 is the second answer.
    EXPECT_EQ(script.Draws(), 2 + 4);
    EXPECT_EQ(DrawLog(script)[1], "0..100=49");
}

TEST_F(PlayerRules, FortifyAndDevelopNameTheWholeIncreaseThoughTheCapCutsIt) {
    Station(20, 0);
    const struct { bool fortify; int ability; double a, b; int expected; } cases[] = {
        {true, 80, 0, 0, 30},       {true, 80, 9, 0, 39},       {true, 100, 0, 0, 30},
        {true, 100, 9, 19, 58},     {false, 80, 0, 0, 9000},    {false, 80, 999, 0, 9999},
        {false, 100, 0, 0, 9000},   {false, 100, 999, 1999, 11998},
    };
    const ZhongWen& zw = ZhongWen::Instance();
    // The increase is a base, a first draw and a second draw that grows with the ability above 80.
    // Strength 100 gives at most 30 + 9 + 19 = 58, intellect 100 at most 9000 + 999 + 1999 =
    // 11998; at 80 the second part adds nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.fortify ? "fortify " : "develop ") << c.ability);
        // The city starts close to its limits, so that every row runs into the cap: 9990 + 39 ends
        // at 9999, yet the text still says 39.
        C(0).defense = 9990;
        C(0).population = 995000;
        (c.fortify ? G(20).strength : G(20).intellect) = c.ability;
        engine::ScriptedRandom r({c.a, c.b});
        engine::ScopedRandomSource s(r);
        const std::string text = c.fortify ? affairs::Fortify(20) : affairs::Develop(20);
        EXPECT_EQ(text, zw.GetCityName(0) + (c.fortify ? zw.chucheng : zw.kaifa) + std::to_string(c.expected));
        EXPECT_EQ(C(0).defense, c.fortify ? 9999 : 9990);
        EXPECT_EQ(C(0).population, c.fortify ? 995000 : std::min(995000 + c.expected, 999999));
    }
}

TEST_F(PlayerRules, PersuasionByLoyaltyThresholdAndPair) {
    // Loyalty, the first draw that refuses (t), and the pair of a refusal.
    const struct { int loyalty, threshold, pair; } cases[] = {
        {100, 0, 1}, {91, 4, 1}, {90, 5, 2}, {81, 9, 2}, {80, 10, 3},
        {71, 14, 3}, {70, 15, 4}, {0, 50, 4}, {-20, 60, 4},
    };
    // He joins when the draw is below half of what his loyalty lacks to 100, rounded down: loyalty
    // 81 gives 19 / 2 = 9, so 8 joins and 9 refuses. At 100 the threshold is 0 and no draw wins
    // him. The pair follows the loyalty before the fall: 1 above 90, 2 from 81, 3 from 71, 4 at 70
    // and below.
    for (const auto& c : cases) {
        for (int r : {c.threshold - 1, c.threshold}) {
            if (r < 0) continue;
            SCOPED_TRACE(testing::Message() << "loyalty " << c.loyalty << " draw " << r);
            BuildWorld();
            Imprison(60, 2, 0);
            G(60).loyalty = c.loyalty;
            engine::ScriptedRandom draws({double(r), 5});
            engine::ScopedRandomSource s(draws);
            const int pair = affairs::Persuade(60, kPlayer);
            EXPECT_EQ(G(60).active, 0);
            if (r < c.threshold) {
                EXPECT_EQ(pair, 0);
                EXPECT_EQ(G(60).king, kPlayer);
                EXPECT_EQ(G(60).loyalty, 90);
                EXPECT_EQ(DrawLog(draws), (std::vector<std::string>{"0..100=" + std::to_string(r)}));
            } else {
                EXPECT_EQ(pair, c.pair);
                EXPECT_EQ(G(60).king, 2);
                EXPECT_EQ(G(60).prisonerIdx, kPlayer);
                // Loyalty below 0 can occur in play, because the yearly decay has no lower bound.
                EXPECT_EQ(G(60).loyalty, std::clamp(c.loyalty - 5, 0, 100));   // below 0 comes back to 0
                EXPECT_EQ(DrawLog(draws)[1], "5..20=5");
            }
        }
    }
}

TEST_F(PlayerRules, ARefusalAtThreeEndsAtZeroAndLoyaltyHundredFallsTo81To95) {
    Imprison(60, 2, 0);
    G(60).loyalty = 3;
    // At loyalty 3 the threshold is 97 / 2 = 48, so 99 refuses; 3 - 19 = -16 is then cut to 0.
    Plan({99, 19});
    EXPECT_EQ(affairs::Persuade(60, kPlayer), 4);
    EXPECT_EQ(G(60).loyalty, 0);
    // 5 and 19 are the two ends of the draw 5..20, whose upper bound is left out.
    for (int fall : {5, 19}) {
        G(61).loyalty = 100;
        Imprison(61, 2, 0);
        Plan({0, double(fall)});
        EXPECT_EQ(affairs::Persuade(61, kPlayer), 1);
        EXPECT_EQ(G(61).loyalty, 100 - fall);
    }
}

TEST_F(PlayerRules, TheKingsOwnGeneralComesBackWithFullTroopsAndNoDraw) {
    Imprison(60, kPlayer, 0);   // his own general, freed when the city fell back to him
    G(60).loyalty = 40;
    G(60).soldierCur = 3;
    G(60).knightMax = 40;
    G(60).knightCur = 1;
    // The computer's year treats the same case differently: there he keeps the troops he has, here
    // soldiers go from 3 to 25 and knights from 1 to 40.
    EXPECT_EQ(affairs::Persuade(60, kPlayer), affairs::kOwnGeneralPair);
    EXPECT_EQ(script.Draws(), 0);
    EXPECT_EQ(G(60).loyalty, 90);
    EXPECT_EQ(G(60).prisonerIdx, -1);
    EXPECT_EQ(G(60).soldierCur, 25);
    EXPECT_EQ(G(60).knightCur, 40);
    EXPECT_EQ(G(60).city, 0);
    EXPECT_TRUE(C(0).prisons.empty());
    EXPECT_EQ(C(0).generals.back(), 60);
    EXPECT_EQ(K(kPlayer).generals.back(), 60);
}

TEST_F(PlayerRules, AJoiningPrisonerMissingFromHisCitysPrisonsRemovesNothing) {
    Imprison(60, 2, 0);
    Imprison(61, 2, 0);
    C(0).prisons = {61};   // inconsistent: 60 is not on the list
    engine::LogCapture log;
    // The joining goes through although the list is inconsistent: one error is logged, and 61 must
    // not be removed in his place.
    affairs::JoinPrisoner(60, kPlayer);
    EXPECT_EQ(C(0).prisons, (std::vector<int>{61}));
    EXPECT_EQ(G(60).king, kPlayer);
    EXPECT_EQ(C(0).generals.back(), 60);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(PlayerRules, PromotionSequences) {
    // Level 25 with (3, -1, -1, -1): slot 1 from base 3, the row stays; then slot 2 from it.
    GeneralInfo g;
    g.level = 25;
    g.magic = {3, -1, -1, -1};
    // BeginPromotion works out one stage at a time. The choice must be stored before the next
    // call, because the next options come from the stored slot: 10 leads to 16, 14, 17.
    // isTopJobLevel stays false while the level allows a further stage.
    affairs::PromotionStart p = affairs::BeginPromotion(g);
    EXPECT_EQ(p.options, (std::array<int, 3>{9, 7, 10}));
    EXPECT_FALSE(p.isTopJobLevel);
    affairs::StorePromotion(g, p.tier, p.options[2]);
    p = affairs::BeginPromotion(g);
    EXPECT_EQ(p.tier, 3);
    EXPECT_EQ(p.options, (std::array<int, 3>{16, 14, 17}));
    EXPECT_TRUE(p.isTopJobLevel);

    // Level 45 with (20, -1, -1, -1): three in a row, ending at 49.
    g = GeneralInfo{};
    g.level = 45;
    g.magic = {20, -1, -1, -1};
    p = affairs::BeginPromotion(g);
    EXPECT_EQ(p.options, (std::array<int, 3>{30, 35, 31}));
    EXPECT_FALSE(p.isTopJobLevel);
    affairs::StorePromotion(g, p.tier, p.options[0]);
    p = affairs::BeginPromotion(g);
    EXPECT_EQ(p.options, (std::array<int, 3>{40, 45, 41}));
    EXPECT_FALSE(p.isTopJobLevel);
    affairs::StorePromotion(g, p.tier, p.options[1]);
    // The last stage offers no choice: BeginPromotion writes slot 3 and the job itself, so 49 is
    // in place without a call to StorePromotion.
    p = affairs::BeginPromotion(g);
    EXPECT_TRUE(p.isLast);
    EXPECT_TRUE(p.isTopJobLevel);
    EXPECT_EQ(g.magic, (std::array<int, 4>{20, 30, 45, 49}));
    EXPECT_EQ(g.job, 49);

    // The example career: 10, 20 and 40.
    g = GeneralInfo{};
    g.magic = {1, -1, -1, -1};
    g.level = 10;
    p = affairs::BeginPromotion(g);
    EXPECT_EQ(p.options, (std::array<int, 3>{7, 10, 8}));
    affairs::StorePromotion(g, p.tier, 10);
    g.level = 20;
    p = affairs::BeginPromotion(g);
    EXPECT_EQ(p.options, (std::array<int, 3>{16, 14, 17}));
    affairs::StorePromotion(g, p.tier, 17);
    g.level = 40;
    EXPECT_TRUE(affairs::BeginPromotion(g).isLast);
    EXPECT_EQ(g.magic, (std::array<int, 4>{1, 10, 17, 18}));
    EXPECT_EQ(ZhongWen::Instance().GetJobsName(g.job), "丞相");
}

TEST_F(PlayerRules, EveryGeneralsRowHasOneWidthForEveryNameAndItem) {
    const ZhongWen& zw = ZhongWen::Instance();
    std::set<int> nameLengths, itemLengths;
    for (int g = 0; g < Informations::generalNum; ++g) nameLengths.insert(engine::utf8::Length(zw.GetGeneralName(g)));
    for (int i = -1; i < Informations::equipmentNum; ++i) itemLengths.insert(engine::utf8::Length(zw.GetEquipmentName(i)));
    // The loops below prove one width for all lengths only if names of 2, 3 and 4 characters, and
    // items of 0 and 2 to 6, really occur in the data.
    EXPECT_TRUE(nameLengths.count(2) && nameLengths.count(3) && nameLengths.count(4));
    for (int n : {0, 2, 3, 4, 5, 6}) EXPECT_TRUE(itemLengths.count(n)) << n;

    int width = -1;
    for (int g = 0; g < Informations::generalNum; ++g)
        for (int item = -1; item < Informations::equipmentNum; ++item)
            for (int ability : {85, 100}) {
                GeneralInfo& x = G(g);
                x.equipment = item;
                x.strength = ability;
                // Taking the ability from 185 swaps the pair, 85/100 and 100/85, so both columns
                // are tried with two and with three digits.
                x.intellect = 185 - ability;
                const std::string row = affairs::GeneralRowText(g);
                if (width == -1) width = affairs::TextColumns(row);
                ASSERT_EQ(affairs::TextColumns(row), width) << row;
            }
    // The name takes 10 columns, the two abilities with their spaces 11, and the item 12, which is
    // six Chinese characters of two columns each. A name of 6 columns is therefore followed by 4
    // spaces, one of 8 by 2.
    EXPECT_EQ(width, 33);
    G(7).equipment = -1;
    G(7).strength = 85;
    G(7).intellect = 100;
    const std::string name = zw.GetGeneralName1(7);
    EXPECT_EQ(affairs::GeneralRowText(7).substr(name.size()), std::string(affairs::TextColumns(name) == 6 ? 4 : 2, ' ') +
                                                                 " 85    100 " + std::string(12, ' '));
}

TEST_F(PlayerRules, ObjectRowsAndWhoMayTakeThem) {
    const ZhongWen& zw = ZhongWen::Instance();
    EXPECT_EQ(affairs::ObjectRowText(Code(kFormation, 4)), "锥形阵法之书");
    EXPECT_EQ(affairs::ObjectRowText(Code(kArms, 8)), "弓箭兵兵符");
    EXPECT_EQ(affairs::ObjectRowText(Code(kItem, 12)), zw.GetEquipmentName(12));
    EXPECT_EQ(affairs::ObjectRowText(Code(7, 1)), "");
    GeneralInfo g;
    // Arms and formations are sets of bits, and an object is refused when its bit is already
    // there: 1 | 8 contains 8 but not 2. An item is compared with the one held, so 12 is refused
    // and 13 is not.
    g.arms = 1 | 8;
    g.formation = 1;
    g.equipment = 12;
    EXPECT_FALSE(affairs::CanTakeObject(g, Code(kArms, 8)));
    EXPECT_TRUE(affairs::CanTakeObject(g, Code(kArms, 2)));
    EXPECT_FALSE(affairs::CanTakeObject(g, Code(kFormation, 1)));
    EXPECT_TRUE(affairs::CanTakeObject(g, Code(kFormation, 4)));
    EXPECT_FALSE(affairs::CanTakeObject(g, Code(kItem, 12)));
    EXPECT_TRUE(affairs::CanTakeObject(g, Code(kItem, 13)));
    EXPECT_TRUE(affairs::CanTakeObject(g, Code(7, 1)));
}

TEST_F(PlayerRules, TakingAnItemPutsTheHeldOneInItsPlace) {
    const int A = Code(kItem, 1), B = Code(kItem, 12), C3 = Code(kFormation, 2);
    C(0).objects = {A, B, C3};
    G(0).equipment = 20;   // H
    const affairs::TakeResult r = affairs::TakeObject(0, 0, B);
    EXPECT_TRUE(r.taken);
    EXPECT_EQ(r.putBack, Code(kItem, 20));
    EXPECT_EQ(C(0).objects, (std::vector<int>{A, Code(kItem, 20), C3}));
    EXPECT_EQ(G(0).equipment, 12);

    // Two identical formation books: the first is taken, the second is then no use to him.
    C(0).objects = {C3, A, C3};
    // A formation book gives nothing back, so its place closes up and the list gets shorter. The
    // first object with the same code is the one removed.
    EXPECT_TRUE(affairs::TakeObject(0, 0, C3).taken);
    EXPECT_EQ(C(0).objects, (std::vector<int>{A, C3}));
    EXPECT_EQ(G(0).formation, 1 | 2);
    EXPECT_FALSE(affairs::CanTakeObject(G(0), C3));

    const std::string before = WorldFingerprint();
    // The refusal must come before anything changes, or the general would gain arms that the city
    // never had.
    EXPECT_FALSE(affairs::TakeObject(0, 0, Code(kArms, 4)).taken);   // not stored there
    EXPECT_EQ(WorldFingerprint(), before);
}

TEST_F(PlayerRules, AGeneralInAnArmyCannotStoreHisItemAndKeepsItsBonus) {
    // The item is given through the rules, so that its bonus is counted in his strength; with
    // equipment set directly there would be no bonus to lose at the end.
    affairs::ChangeGeneralsEquitment(G(0), 12);
    G(0).city = -1;
    const std::string before = WorldFingerprint();
    // With city -1 there is no store to put the item into, so the call must fail before it takes
    // off the item or its bonus.
    EXPECT_FALSE(affairs::StoreHeldItem(0));
    EXPECT_EQ(WorldFingerprint(), before);

    G(0).city = 0;
    const int strength = G(0).strength;
    EXPECT_TRUE(affairs::StoreHeldItem(0));
    EXPECT_EQ(C(0).objects, (std::vector<int>{Code(kItem, 12)}));
    EXPECT_EQ(G(0).equipment, -1);
    EXPECT_LT(G(0).strength, strength);
    EXPECT_FALSE(affairs::StoreHeldItem(0));   // nothing held now
}

}  // namespace
