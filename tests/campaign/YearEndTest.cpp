// YearEndTest.cpp: the year end: the monarch's line, the income, every general active again, the
// computer's experience, and the way to the internal affairs.
#include <gtest/gtest.h>

#include "StrategyFixture.h"
#include "engine/Random.h"
#include "state/Misc.h"
#include "state/ZhongWen.h"

namespace {

using YearEnd = campaigntest::StrategyFixture;

// The four figures fit 2250 plus 0.0075 a head with the fraction dropped: 77000 people add 577.5,
// and 2827.5 is paid as 2827. An empty city still earns the 2250.
TEST(YearIncome, IsReckonedInSinglePrecision) {
    const struct { int population, income; } cases[] = {{67070, 2753}, {77000, 2827}, {0, 2250}, {133340, 3250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.population);
        EXPECT_EQ(StrategyController::YearIncome(c.population), c.income);
    }
}

TEST_F(YearEnd, EveryKingsCityButTheRemnantsEarnsUpToTheCap) {
    Enter();
    const int remnant = Info().kingNum;
    // Each row is one city, paid once. The sum stops at 999999: 998000 + 2827 would be 1000827. A
    // city already above the cap is brought down to it, and one without a king or under the
    // remnant keeps its 10.
    const struct { const char* name; int king, population, money, expected; } cases[] = {
        {"the player's", 0, 67070, 1000, 3753},
        {"a computer king's", 1, 77000, 0, 2827},
        {"empty", 2, 0, 5, 2255},
        {"to the cap", 3, 77000, 998000, 999999},
        {"over the cap already", 4, 0, 2000000000, 999999},
        {"no owner", -1, 77000, 10, 10},
        {"the remnant's", remnant, 77000, 10, 10},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Row i lives in city 20 + i, and the checking loop below must use the same offset.
        CityInfo& city = *Info().GetCityInfo(int(20 + i));
        city.king = cases[i].king;
        city.population = cases[i].population;
        city.money = cases[i].money;
    }
    StrategyController::PayYearEnd();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(Info().GetCityInfo(int(20 + i))->money, cases[i].expected);
    }
}

// A level 1 general gains 100, so the one starting at 150 reaches 250 and level 2. At level 49
// half the band would be negative, and nothing is taken away.
TEST_F(YearEnd, ComputerGeneralsGainHalfTheirLevelsBandAndNeverLoseAndEveryGeneralActsAgain) {
    Enter();
    const int remnant = Info().kingNum;
    const struct { const char* name; int king, level, experience, experience2, level2; } cases[] = {
        {"level 1", 1, 1, 0, 100, 1},
        {"level 10", 2, 10, Misc::GetLevelExperience(10), Misc::GetLevelExperience(10) + 676, 10},
        {"level 49", 1, 49, 50000, 50000, 49},   // his band is 99999 - 160296: no loss
        {"level 50", 1, 50, 99999, 99999, 50},
        {"a level up", 1, 1, 150, 250, 2},
        {"the player's", 0, 1, 0, 0, 1},
        {"free", -1, 1, 0, 0, 1},
        {"the remnant's", remnant, 1, 0, 0, 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        GeneralInfo& g = *Info().GetGeneralInfo(int(40 + i));
        g.king = cases[i].king;
        g.level = cases[i].level;
        g.experience = cases[i].experience;
    }
    // All are put to 0 first, the generals outside the table too, so that each 1 found at the end
    // was set by PayYearEnd.
    for (int i = 0; i < Informations::generalNum; ++i) Info().GetGeneralInfo(i)->active = 0;
    engine::ScriptedRandom draws({1, 1});   // the level up's mana and health
    {
        engine::ScopedRandomSource scoped(draws);
        StrategyController::PayYearEnd();
    }
    // Two draws in all mean that a single general levelled up, the "a level up" row.
    EXPECT_EQ(draws.Draws(), 2);
    EXPECT_FALSE(draws.Exhausted());
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const GeneralInfo& g = *Info().GetGeneralInfo(int(40 + i));
        EXPECT_EQ(g.experience, cases[i].experience2);
        EXPECT_EQ(g.level, cases[i].level2);
    }
    for (int i = 0; i < Informations::generalNum; ++i) EXPECT_EQ(Info().GetGeneralInfo(i)->active, 1) << i;
}

TEST_F(YearEnd, TheMonarchsLineWaitsForAPressAfterItIsWholeThenPaysAndFadesToTheInternalAffairs) {
    HistoryTimeController::month = 11;
    HistoryTimeController::timeCount = 9;
    // An unusual place, so that the check after the fade tells a kept camera position from a
    // default one.
    StrategyStatics::strategyCamPos = {40, -30, 0};
    // Without people or money, city 1 ends with exactly the 2250 base income, which makes a second
    // payment easy to see.
    world.Set("City", 1, "Money", "0").Set("City", 1, "Population", "0");
    Enter();
    Seconds(0.5);
    ASSERT_EQ(State(), StrategyController::State::TimePass);
    EXPECT_TRUE(Dialog()->gameObject()->ActiveSelf());
    EXPECT_EQ(Dialog()->text, ZhongWen::Instance().niezhengzhongle);
    EXPECT_TRUE(Dialog()->headSelct->go);                        // the monarch speaks
    EXPECT_TRUE(Date()->ActiveSelf());                           // the date is not slid out here
    EXPECT_TRUE(Flags()->flags[0]->IsPaused());

    // While it types, a press does nothing; the release shows it whole and is spent on that.
    Seconds(0.25);   // slid in, typing
    ASSERT_TRUE(Dialog()->IsShowingText());
    // Press and release each get a frame of their own, since the dialog answers the release here.
    backend.Press({5, 5});
    Step(1);
    backend.Release();
    Step(1);
    EXPECT_FALSE(Dialog()->IsShowingText());
    EXPECT_EQ(State(), StrategyController::State::TimePass);
    EXPECT_EQ(Info().GetCityInfo(1)->money, 0);

    // With the text whole, the press itself is enough: one frame later the income is paid and the
    // scene is changing, before any release.
    backend.Press({5, 5});
    Step(1);
    EXPECT_EQ(State(), StrategyController::State::ChangeScene);
    EXPECT_EQ(Info().GetCityInfo(1)->money, 2250);
    EXPECT_EQ(StrategyStatics::strategyCamPos, Camera()->Position());
    EXPECT_EQ(StrategyStatics::strategyCamPos.XY(), engine::Vec2(40, -30));
    backend.Release();
    Seconds(1);
    // The second that has passed covers the fade, and the scene is loaded just once.
    EXPECT_EQ(loads["InternalAffairs"], 1);
    EXPECT_EQ(Info().GetCityInfo(1)->money, 2250);               // paid once
}

}  // namespace
