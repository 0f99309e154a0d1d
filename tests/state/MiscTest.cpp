/*
 * Pins down the experience curve, the level-up rules and the arms index of Misc. The level-up
 * tests fill a GeneralInfo, install a scripted random source and call CheckIsLevelUp, which
 * changes the general in place. The scoped source must be alive during that call, so that the
 * gains are known and the draws can be counted.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/Random.h"
#include "state/GeneralInfo.h"
#include "state/Misc.h"

namespace {

// From level 3 to 49 the listed values fit 120(n-1) + 137(n-1)(n-2)/2; level 4 gives 360 + 411 =
// 771. Level 2 is an exception with 200, where the formula gives 120, and from level 50 on the
// value is 99999.
TEST(Misc, LevelExperienceTable) {
    const struct { int lv, experience; } cases[] = {
        {0, 17}, {1, 0}, {2, 200}, {3, 377}, {4, 771}, {5, 1302}, {6, 1970}, {7, 2775},
        {38, 95682}, {39, 100871}, {49, 160296}, {50, 99999}, {51, 99999}, {INT_MAX, 99999},
    };
    for (const auto& c : cases) EXPECT_EQ(Misc::GetLevelExperience(c.lv), c.experience) << "level " << c.lv;
    // Far below zero the curve saturates instead of overflowing.
    EXPECT_EQ(Misc::GetLevelExperience(INT_MIN), INT_MAX);
}

struct LevelUpCase {
    const char* what;
    int level, experience, soldierCur, knightCur, soldierMax, knightMax;   // before
    int levelAfter, experienceAfter, soldierCurAfter, knightCurAfter, soldierMaxAfter, knightMaxAfter;
    bool raised;
};

// A general rises while his experience reaches the next level's value, and the experience is not
// spent: 771 carries level 1 to 4, but 1301 misses the 1302 for level 5. Foot above the new
// maximum move to the cavalry as far as it has room: at level 41, 95 riders plus 10 foot stop at
// 100. On reaching 50 the experience becomes 99999, while a general already there keeps his.
TEST(Misc, LevelUpMovesTroopsByLevelBand) {
    const LevelUpCase cases[] = {
        {"three levels at once", 1, 771, 5, 0, 5, 0, 4, 771, 5, 0, 20, 0, true},
        {"foot capped within the first band", 3, 771, 30, 0, 30, 0, 4, 771, 20, 0, 20, 0, true},
        {"20 to 21: surplus foot become cavalry", 20, 28430, 100, 0, 100, 0, 21, 28430, 95, 5, 95, 5, true},
        {"30 to 31", 30, 63195, 50, 40, 50, 50, 31, 63195, 45, 45, 45, 55, true},
        {"40 to 41: everyone rides", 40, 111660, 10, 70, 0, 100, 41, 111660, 0, 80, 0, 100, true},
        {"40 to 41: cavalry capped", 40, 111660, 10, 95, 0, 100, 41, 111660, 0, 100, 0, 100, true},
        {"48 runs on to 50", 48, 160296, 0, 100, 0, 100, 50, 99999, 0, 100, 0, 100, true},
        {"50 never rises", 50, 999999, 0, 100, 0, 100, 50, 999999, 0, 100, 0, 100, false},
        {"short of the threshold", 4, 1301, 20, 0, 20, 0, 4, 1301, 20, 0, 20, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GeneralInfo g;
        g.level = c.level;
        g.experience = c.experience;
        g.soldierCur = c.soldierCur;
        g.knightCur = c.knightCur;
        g.soldierMax = c.soldierMax;
        g.knightMax = c.knightMax;
        // The script holds far more values than any case draws, so it cannot run out.
        engine::ScriptedRandom random(std::vector<double>(200, 1));
        engine::ScopedRandomSource scoped(random);

        EXPECT_EQ(Misc::CheckIsLevelUp(&g), c.raised);
        EXPECT_EQ(g.level, c.levelAfter);
        EXPECT_EQ(g.experience, c.experienceAfter);
        EXPECT_EQ(g.soldierCur, c.soldierCurAfter);
        EXPECT_EQ(g.knightCur, c.knightCurAfter);
        EXPECT_EQ(g.soldierMax, c.soldierMaxAfter);
        EXPECT_EQ(g.knightMax, c.knightMaxAfter);
        // Two draws per level gained, hence none for a general who does not rise.
        EXPECT_EQ(random.Draws(), 2 * (c.levelAfter - c.level));
    }
}

TEST(Misc, LevelUpDrawsManaThenHealthForEachLevel) {
    GeneralInfo g;
    g.level = 1;
    g.experience = 377;   // two levels
    g.manaMax = 40;
    g.healthMax = 80;
    g.manaCur = 7;
    g.healthCur = 9;
    engine::ScriptedRandom random({2, 1, 2, 2});   // level 2: mana 2, health 1; level 3: both 2
    engine::ScopedRandomSource scoped(random);
    EXPECT_TRUE(Misc::CheckIsLevelUp(&g));
    // Mana gains 2 + 2 and health 1 + 2, so drawing in the other order would give 43 and 84. Only
    // the maxima grow; the current values stay.
    EXPECT_EQ(g.manaMax, 44);
    EXPECT_EQ(g.healthMax, 83);
    EXPECT_EQ(g.manaCur, 7);
    EXPECT_EQ(g.healthCur, 9);
    ASSERT_EQ(random.Draws(), 4);
    EXPECT_FALSE(random.Exhausted());
    for (const auto& draw : random.History()) {
        EXPECT_TRUE(draw.isInt);
        EXPECT_EQ(draw.a, 1);
        EXPECT_EQ(draw.b, 3);
    }
}

// Mana 998 meets the cap exactly with a draw of 1 and would pass it with 2. Health already stands
// at 999. Experience 377 pays for level 3 only, so two draws suffice.
TEST(Misc, LevelUpCapsManaAndHealthAt999) {
    for (double drawn : {1.0, 2.0}) {
        GeneralInfo g;
        g.level = 2;
        g.experience = 377;
        g.manaMax = 998;
        g.healthMax = 999;
        engine::ScriptedRandom random({drawn, drawn});
        engine::ScopedRandomSource scoped(random);
        Misc::CheckIsLevelUp(&g);
        EXPECT_EQ(g.manaMax, 999);
        EXPECT_EQ(g.healthMax, 999);
    }
}

TEST(Misc, LevelUpOfNoGeneralDrawsNothing) {
    engine::ScriptedRandom random;
    engine::ScopedRandomSource scoped(random);
    EXPECT_FALSE(Misc::CheckIsLevelUp(nullptr));
    EXPECT_EQ(random.Draws(), 0);
}

// For 0b101 the answer is bit 2, not bit 0. Zero and negative masks give -1, even though a
// negative int has its sign bit set.
TEST(Misc, ArmsIndexIsTheHighestBit) {
    const struct { int arms, idx; } cases[] = {{0, -1}, {-5, -1}, {INT_MIN, -1}, {1, 0}, {2, 1}, {0b101, 2},
                                               {1024, 10}, {2048, 11}, {INT_MAX, 30}};
    for (const auto& c : cases) EXPECT_EQ(Misc::GetArmsIdx(c.arms), c.idx) << c.arms;
}

}  // namespace
