// CalendarTest.cpp: the campaign clock's ticks, months and year end, the date text, the reservists
// a tick buys and a general's monthly recovery.
#include <gtest/gtest.h>

#include "StrategyFixture.h"

namespace {

using Calendar = campaigntest::StrategyFixture;

// Steps the campaign by exact frame counts and checks what a tick, a month and a year change. A
// tick is half a second of frames, ten ticks make a month and twelve months a year, after which
// the clock stops. The clock tests let frames pass after Enter, while the purchase and recovery
// tables call their methods directly on one record.
TEST(DateText, TheMonthFieldIsAlwaysTwoWide) {
    const struct { int month; const char* text; } cases[] = {
        {0, "西元 190年 1月"}, {8, "西元 190年 9月"}, {9, "西元 190年10月"}, {11, "西元 190年12月"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        EXPECT_EQ(HistoryTimeController::DateText(190, c.month), c.text);
    }
}

TEST_F(Calendar, ALongFrameIsOneTickAndItsSurplusIsDropped) {
    Enter();
    HistoryTimeController* clock = Clock();
    // 1.2 s would hold two ticks, but one is counted and the other 0.7 s is lost, leaving timeTick
    // at 0.
    engine::World::Get().RunFrames(1, 1.2f);
    EXPECT_EQ(HistoryTimeController::timeCount, 1);
    EXPECT_EQ(clock->timeTick, 0);
    // Frames last 1/64 s: 31 of them fall just short of half a second, and the 32nd completes it.
    Step(31);
    EXPECT_EQ(HistoryTimeController::timeCount, 1);
    Step(1);
    EXPECT_EQ(HistoryTimeController::timeCount, 2);
}

// A whole year of unpaused map: 120 purchases, eleven monthly turns (as months 2 to 12 begin), then
// the year end, which shows the twelfth month still and stops the clock.
TEST_F(Calendar, AYearIsHundredAndTwentyTicksAndElevenMonthlyTurns) {
    // Enough money and room for 120 purchases at 100 each, so neither limit interrupts the count.
    world.Set("City", 3, "Money", "20000").Set("City", 3, "ReservistMax", "500");
    world.Set("General", 30, "HealthCur", "10").Set("General", 30, "HealthMax", "100").Set("General", 30, "Strength", "20");
    Enter();
    const engine::SpriteFont* date = Clock()->font.Get();
    EXPECT_EQ(date->text, "西元 190年 1月");
    Seconds(5 - 1.0 / 64);   // the entry's frame ran already
    EXPECT_EQ(HistoryTimeController::month, 1);
    EXPECT_EQ(date->text, "西元 190年 2月");
    EXPECT_EQ(Info().GetGeneralInfo(30)->healthCur, 11);
    // Stops one frame before the year's last tick, while the year is still 190.
    Seconds(55 - 1.0 / 64);
    EXPECT_EQ(HistoryTimeController::month, 11);
    EXPECT_EQ(Controller::historyTime, 190);
    Step(1);
    EXPECT_EQ(State(), StrategyController::State::TimePass);
    EXPECT_EQ(Controller::historyTime, 191);
    EXPECT_EQ(HistoryTimeController::month, 0);
    EXPECT_EQ(HistoryTimeController::timeCount, 0);
    EXPECT_FALSE(Clock()->gameObject()->ActiveSelf());
    EXPECT_TRUE(date->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(date->text, "西元 190年12月");
    EXPECT_EQ(Info().GetCityInfo(3)->reservist, 120);
    EXPECT_EQ(Info().GetCityInfo(3)->money, 20000 - 12000);
    // Strength 20 heals 1 a month, so 10 becomes 21 after eleven turns; the year end adds none.
    EXPECT_EQ(Info().GetGeneralInfo(30)->healthCur, 21);
    Seconds(10);
    EXPECT_EQ(Info().GetCityInfo(3)->reservist, 120);   // nothing ticks after the year end
}

TEST_F(Calendar, ATickBuysOneReservistForEveryOwnedCityThatCanPayAndHasRoom) {
    Enter();
    const int remnant = Info().kingNum;
    // A city must have more than 100: exactly 100 buys nothing, and 101 leaves 1.
    const struct { const char* name; int king, money, reservist, max; int money2, reservist2; } cases[] = {
        {"exactly 100", 1, 100, 0, 10, 100, 0},
        {"101", 1, 101, 0, 10, 1, 1},
        {"full", 1, 5000, 10, 10, 5000, 10},
        {"the player's", 0, 500, 3, 10, 400, 4},
        {"no owner", -1, 500, 0, 10, 500, 0},
        {"the remnant's", remnant, 500, 0, 10, 500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CityInfo& city = *Info().GetCityInfo(20);
        city.king = c.king;
        city.money = c.money;
        city.reservist = c.reservist;
        city.reservistMax = c.max;
        Loop()->AddReservist();
        EXPECT_EQ(city.money, c.money2);
        EXPECT_EQ(city.reservist, c.reservist2);
    }
}

TEST_F(Calendar, AMonthHealsAGeneralByATwentiethOfHisStrengthAndRestoresManaByHisIntellect) {
    Enter();
    // The gain is strength / 20 in whole numbers, so 19 gives 0 and 100 gives 5. 98 + 5 stops at
    // the maximum of 100, 120 over a maximum of 100 is left alone, and -20 + 5 is raised to 0.
    const struct { int strength, healthCur, healthMax, expected; } cases[] = {
        {19, 10, 100, 10}, {100, 10, 100, 15}, {100, 98, 100, 100}, {100, 100, 100, 100}, {100, 120, 100, 120},
        {100, -20, 100, 0},
    };
    GeneralInfo& g = *Info().GetGeneralInfo(40);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strength << " " << c.healthCur << "/" << c.healthMax);
        // Both pairs get the same values, so one expected number serves health and mana.
        g.strength = g.intellect = c.strength;
        g.healthCur = g.manaCur = c.healthCur;
        g.healthMax = g.manaMax = c.healthMax;
        Loop()->GeneralResume(40);
        EXPECT_EQ(g.healthCur, c.expected);
        EXPECT_EQ(g.manaCur, c.expected);
    }
}

}  // namespace
