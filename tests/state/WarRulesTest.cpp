// The capture roll and a win's experience, as both the instant wars and the duels use them.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "state/Informations.h"
#include "state/WarRules.h"
#include "support/StateReset.h"

namespace {

class WarRules : public StateTest {
protected:
    // King 0 with monarch 5; general 6 serves him; general 7 is his monarch-less rival's.
    void SetUp() override {
        Informations& info = Informations::Instance();
        info.kingNum = 2;
        KingInfo k0;
        k0.generalIdx = 5;
        info.SetKingInfo(0, k0);
        KingInfo k1;
        k1.generalIdx = 9;
        info.SetKingInfo(1, k1);
        info.SetKingInfo(2, KingInfo());
        for (int g : {5, 6}) {
            GeneralInfo gi;
            gi.king = 0;
            gi.equipment = -1;
            info.SetGeneralInfo(g, gi);
        }
        GeneralInfo remnant;
        remnant.king = 2;   // the remnant king's slot: no monarch, whatever generalIdx says
        remnant.equipment = -1;
        info.SetGeneralInfo(0, remnant);
    }
};

TEST_F(WarRules, CaptureThresholdsByBonusAndEscapes) {
    // r must exceed 50 + 25 (b - escape): the table of odds, at each threshold and one above.
    const struct { int b, escape, threshold; } cases[] = {
        {0, 0, 50}, {0, 1, 25}, {0, 2, 0}, {0, 3, -25},
        {1, 0, 75}, {1, 3, 0}, {3, 1, 100}, {3, 2, 75}, {4, 2, 100}, {4, 3, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "b=" << c.b << " escape=" << c.escape);
        for (int r = 0; r < 100; ++r) EXPECT_EQ(IsCaptured(c.b, c.escape, r), r > c.threshold) << "r=" << r;
    }
    EXPECT_FALSE(IsCaptured(0, -2147483647, 99));   // saved counters out of range stay defined
}

TEST_F(WarRules, BonusCountsAHorseAndAMonarchWhoseKingHoldsACity) {
    Informations& info = Informations::Instance();
    EXPECT_EQ(CaptureBonus(5), 0);                 // his king holds no city yet
    info.GetKingInfo(0)->cities.push_back(3);
    EXPECT_EQ(CaptureBonus(5), 3);
    EXPECT_EQ(CaptureBonus(6), 0);                 // not the monarch
    for (int horse : {26, 27, 30, 31}) {
        info.GetGeneralInfo(6)->equipment = horse;
        EXPECT_EQ(CaptureBonus(6), horse >= 27 && horse <= 30 ? 1 : 0) << "item " << horse;
    }
    info.GetGeneralInfo(5)->equipment = 28;
    EXPECT_EQ(CaptureBonus(5), 4);
    info.GetKingInfo(2)->cities.push_back(4);
    EXPECT_EQ(CaptureBonus(0), 0);                 // the remnant king has no monarch
    EXPECT_EQ(CaptureBonus(-1), 0);
}

TEST_F(WarRules, RollDrawsOnceAndChangesNothing) {
    engine::ScriptedRandom random({51, 50});
    engine::ScopedRandomSource scope(random);
    EXPECT_TRUE(RollCapture(6));
    EXPECT_FALSE(RollCapture(6));
    EXPECT_EQ(random.Draws(), 2);
    ASSERT_EQ(random.History().size(), 2u);
    EXPECT_EQ(random.History()[0].a, 0);
    EXPECT_EQ(random.History()[0].b, 100);
    EXPECT_EQ(Informations::Instance().GetGeneralInfo(6)->escape, 0);
    EXPECT_FALSE(RollCapture(300));
    EXPECT_EQ(random.Draws(), 2);
}

TEST_F(WarRules, AWinNeverCostsExperience) {
    const struct { int level, divisor, gain; } cases[] = {
        {10, 4, 338},           // (7365 - 6012) / 4
        {10, 2, 676},
        {4, 2, (1302 - 771) / 2},
        {49, 2, 0}, {49, 4, 0}, // the band into level 50 is negative
        {50, 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BandGain(c.level, c.divisor), c.gain) << "level " << c.level << " / " << c.divisor;
    EXPECT_LT(LevelBand(49), 0);
}

}  // namespace
