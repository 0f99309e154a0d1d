// CampaignLoopTest.cpp: the campaign map's pointer (taps, drags, clamps, the menu's place), what a
// tap finds, the pause protocol, a new game's first entry, and the target list and menu.
#include <gtest/gtest.h>

#include <cmath>

#include "StrategyFixture.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "state/ZhongWen.h"

using engine::Vec2;
using engine::Vec3;
using Anim = MenuDisplayAnim::AnimType;

namespace {

class CampaignLoop : public campaigntest::StrategyFixture {
protected:
    // A screen point at least 40 units from every city flag.
    Vec2 OpenGround() const {
        for (float y = -200; y <= 200; y += 20)
            for (float x = -280; x <= 280; x += 20) {
                bool clear = true;
                for (const auto& flag : Flags()->flags)
                    if (engine::DistanceXY(flag->gameObject()->Position(), Camera()->Position() + Vec3{x, y, 0}) < 40)
                        clear = false;
                if (clear) return ScreenOf(Camera()->Position() + Vec3{x, y, 0});
            }
        ADD_FAILURE() << "no open ground in view";
        return {};
    }
    // A point beside the open menu, off its back, on the side with more room.
    Vec2 BesideMenu() const {
        const Vec3 at = Menu()->Position();
        const float dx = at.x > Camera()->Position().x ? -150 : 150;
        return ScreenOf(at + Vec3{dx, 0, 0});
    }
    // A press at `from`, one move by `by` pixels per step, then a release.
    void Drag(Vec2 from, std::initializer_list<Vec2> by) {
        backend.Press(from);
        Step(1);
        Vec2 at = from;
        for (Vec2 d : by) {
            at = at + d;
            backend.Move(at);
            Step(1);
        }
        backend.Release();
        Step(1);
    }
    std::string Row(int i) const {
        const ListItem* row = Targets()->targetList->GetListItem(i);
        return row ? row->gameObject()->GetComponent<engine::SpriteFont>()->text : "";
    }
};

// Design units per pixel 1 and 0.5: the screen is 640x480 or 1280x960 pixels.
constexpr float kScales[] = {1.0f, 0.5f};

TEST_F(CampaignLoop, APressThatWandersFiveUnitsIsATapAndOneOfFivePointOneStartsADragWithoutAJump) {
    for (float scale : kScales) {
        SCOPED_TRACE(scale);
        engine::Screen::SetSize(int(640 / scale), int(480 / scale));
        Enter();
        const float px = 1 / scale;   // pixels per unit
        const Vec3 start = Camera()->Position();

        Drag(OpenGround(), {{5 * px, 0}, {-5 * px, 5 * px}});   // never more than 5 from the press
        EXPECT_EQ(State(), StrategyController::State::Pause);
        EXPECT_TRUE(Menu()->ActiveSelf());
        EXPECT_EQ(Camera()->Position(), start);
        TapAt(BesideMenu());   // closes the menu
        ASSERT_EQ(State(), StrategyController::State::Normal);

        backend.Press(OpenGround());
        Step(1);
        backend.Move(OpenGround() + Vec2{5.1f * px, 0});
        Step(1);
        EXPECT_TRUE(Loop()->isMouseMove);
        EXPECT_EQ(Camera()->Position(), start);   // the first 5.1 units are not applied
        backend.Move(OpenGround() + Vec2{15.1f * px, -4 * px});
        Step(1);
        EXPECT_NEAR(Camera()->Position().x, start.x - 10, 1e-3);   // the map follows the finger
        EXPECT_NEAR(Camera()->Position().y, start.y + 4, 1e-3);
        EXPECT_EQ(Camera()->Position().z, start.z);
        backend.Release();
        Step(1);
        EXPECT_EQ(State(), StrategyController::State::Normal);   // a release after a drag does nothing
        EXPECT_FALSE(Menu()->ActiveSelf());
        TearDown();
        SetUp();
    }
}

TEST_F(CampaignLoop, PanningStopsWhereTheViewMeetsTheMapsEdge) {
    for (float scale : kScales) {
        SCOPED_TRACE(scale);
        engine::Screen::SetSize(int(640 / scale), int(480 / scale));
        Enter();
        const Vec2 from = ScreenOf(Camera()->Position());
        Drag(from, {{0, 20}, {-2000, -2000}});
        EXPECT_EQ(Camera()->Position(), Vec3(320, 240, strategyscene::kCameraZ));
        Drag(from, {{0, 20}, {4000, 4000}});
        EXPECT_EQ(Camera()->Position(), Vec3(-320, -240, strategyscene::kCameraZ));
        TearDown();
        SetUp();
    }
}

TEST_F(CampaignLoop, TheMenuOpensAtThePointerWithinReachOfTheCamera) {
    StrategyStatics::strategyCamPos = {100, -50, 0};
    const struct { Vec2 offset; Vec2 expected; } cases[] = {
        {{-310, -230}, {-229, -133}}, {{310, 230}, {229, 133}}, {{-228, 132}, {-228, 132}}, {{20, -40}, {20, -40}},
    };
    for (float scale : kScales) {
        engine::Screen::SetSize(int(640 / scale), int(480 / scale));
        Enter();
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << " at " << c.offset.x << "," << c.offset.y);
            backend.Move(ScreenOf(Camera()->Position() + Vec3{c.offset.x, c.offset.y, 0}));
            Step(1);
            Loop()->ShowMainMenu();
            const Vec3 p = Menu()->Position() - Camera()->Position();
            EXPECT_NEAR(p.x, c.expected.x, 1e-3);
            EXPECT_NEAR(p.y, c.expected.y, 1e-3);
            EXPECT_EQ(Menu()->localPosition.z, 1);   // its own depth kept
        }
        TearDown();
        SetUp();
        StrategyStatics::strategyCamPos = {100, -50, 0};
    }
}

TEST_F(CampaignLoop, ATapListsTheLowestCityUnderItThenEveryArmyWithOneClickAndElseOpensTheMenu) {
    world.Set("City", 20, "King", "-1");
    Enter();
    // City 9's flag moved onto city 4's: both are hit, the lower index is taken. Alone, it opens
    // its panel without the list.
    Flags()->flags[9]->gameObject()->SetPosition(Flags()->flags[4]->gameObject()->Position());
    TapAt(FlagPoint(4));
    EXPECT_EQ(Targets()->GetCount(), 0);
    EXPECT_FALSE(Targets()->gameObject()->ActiveSelf());
    EXPECT_TRUE(CityPanel()->gameObject()->ActiveSelf());
    EXPECT_EQ(CityPanel()->cityIdx, 4);
    EXPECT_EQ(backend.sound.PlayCount(StrategyController::kClickSound), 1);
    Seconds(0.5);
    Back();
    Seconds(0.25);
    ASSERT_EQ(State(), StrategyController::State::Normal);

    // A city without an owner shows no flag, but a tap on its place finds it.
    EXPECT_FALSE(Flags()->flags[20]->gameObject()->GetComponent<engine::Sprite>()->visible);
    TapAt(FlagPoint(20));
    EXPECT_EQ(CityPanel()->cityIdx, 20);
    Seconds(0.5);
    Back();
    Seconds(0.25);

    // Armies whose flags stand there follow the city, in the army list's order.
    const Vec3 flagFoot = Flags()->flags[4]->gameObject()->Position() - Vec3{0, 24, 0};
    AddArmy(1, 1, flagFoot + Vec3{1500, 0, 0});                // far off
    auto second = AddArmy(2, 2, flagFoot + Vec3{4, 0, 0});
    auto first = AddArmy(1, 1, flagFoot);
    std::swap(Info().armys[1], Info().armys[2]);               // `first` before `second` in the list
    TapAt(FlagPoint(4));
    ASSERT_EQ(Targets()->GetCount(), 3);
    EXPECT_EQ(Row(0), ChoiceTargetController::CityRowText(4));
    EXPECT_EQ(Row(1), ChoiceTargetController::ArmyRowText(first->commander));
    EXPECT_EQ(Row(2), ChoiceTargetController::ArmyRowText(second->commander));
    Back();
    Seconds(0.25);

    backend.sound.Clear();
    TapAt(OpenGround());
    EXPECT_TRUE(Menu()->ActiveSelf());
    EXPECT_EQ(backend.sound.PlayCount(StrategyController::kClickSound), 0);
    EXPECT_EQ(State(), StrategyController::State::Pause);
}

TEST_F(CampaignLoop, PauseStopsTheShownFlagsAndArmiesAtOnceAndResumeBringsTheDateBack) {
    world.Set("City", 20, "King", "-1");
    Enter();
    auto army = AddArmy(1, 1, {0, 0, 0});
    ArmyController* ctrl = army->armyCtrl.Get();
    Loop()->SetGamePause();
    EXPECT_EQ(State(), StrategyController::State::Pause);
    EXPECT_FALSE(ctrl->IsEnabled());
    EXPECT_EQ(Loop()->hTimeCtrl->type, Anim::OutToLeft);
    EXPECT_TRUE(Flags()->flags[0]->IsPaused());
    EXPECT_FALSE(Flags()->flags[20]->IsPaused());   // hidden flags are left alone
    Seconds(0.5);
    EXPECT_FALSE(Date()->ActiveSelf());             // slid out

    Misc::SetBack();
    Loop()->ReturnMainMode();
    EXPECT_EQ(State(), StrategyController::State::Normal);
    EXPECT_TRUE(ctrl->IsEnabled());
    EXPECT_TRUE(Date()->ActiveSelf());
    EXPECT_EQ(Loop()->hTimeCtrl->type, Anim::InsertFromLeft);
    EXPECT_FALSE(Flags()->flags[0]->IsPaused());
    EXPECT_FALSE(Misc::IsBack());
}

TEST_F(CampaignLoop, APausedMapKeepsThePartOfAHalfSecondAlreadyRunAndTheDialogueStillTypes) {
    world.Set("City", 1, "Money", "1000").Set("City", 1, "Reservist", "0");
    Enter();
    Step(15);   // with the entry's frame, a quarter second
    Loop()->SetGamePause();
    Dialog()->SetDialogue(1, "ABCD", int(Anim::InsertFromBottom));
    Seconds(3);
    EXPECT_FALSE(Dialog()->IsShowingText());        // typed on game time, paused map or not
    EXPECT_EQ(Info().GetCityInfo(1)->reservist, 0);
    Loop()->ReturnMainMode();
    Step(15);
    EXPECT_EQ(Info().GetCityInfo(1)->reservist, 0);
    Step(1);
    EXPECT_EQ(Info().GetCityInfo(1)->reservist, 1);
}

TEST_F(CampaignLoop, ANewGameOpensPausedOnTheMonarchsCityPanelAndRunsOnceItIsLeft) {
    StrategyStatics::isFirstEnter = true;
    world.Set("General", 0, "City", "1").Set("City", 1, "King", "0");   // the monarch in his second city
    Enter();
    EXPECT_FALSE(StrategyStatics::isFirstEnter);
    EXPECT_EQ(State(), StrategyController::State::Pause);
    EXPECT_EQ(Targets()->GetCount(), 0);
    EXPECT_FALSE(Targets()->gameObject()->ActiveSelf());
    ASSERT_TRUE(CityPanel()->gameObject()->ActiveSelf());
    EXPECT_EQ(CityPanel()->cityIdx, 1);
    Seconds(0.5);
    Back();
    Seconds(0.25);
    EXPECT_EQ(State(), StrategyController::State::Normal);
    EXPECT_FALSE(CityPanel()->gameObject()->ActiveSelf());
}

TEST_F(CampaignLoop, AFirstEntryWithNothingToOfferLeavesTheMapAsItWouldBe) {
    struct Case {
        const char* name;
        void (*edit)(ScenarioXml&);
        StrategyController::State state;
        bool logsCity;   // the target list says it got no city
    };
    const Case cases[] = {
        // An edited save: the monarch marches in an army.
        {"monarch in no city", [](ScenarioXml& w) { w.Set("General", 0, "City", "-1"); }, StrategyController::State::Normal, true},
        // Defeat found when the scene started is kept.
        {"fallen king", [](ScenarioXml& w) { w.Set("King", 0, "Active", "0"); }, StrategyController::State::GameOver, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.edit(world);
        StrategyStatics::isFirstEnter = true;
        engine::LogCapture log;
        Enter();
        EXPECT_FALSE(StrategyStatics::isFirstEnter);
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(Targets()->GetCount(), 0);
        EXPECT_FALSE(Targets()->gameObject()->ActiveSelf());
        EXPECT_EQ(log.Contains("AddCityTarget"), c.logsCity);
        TearDown();
        SetUp();
    }
}

TEST_F(CampaignLoop, WithoutAPlayerTheFirstEntryAndTheEndTestsDoNothing) {
    world.Set("King", 0, "Active", "0");
    StrategyStatics::isFirstEnter = true;
    world.Serve(kScenario);
    ASSERT_TRUE(MODLoadController::Instance().LoadMOD(kScenario));
    Controller::kingIndex = -1;
    EnterLoaded();
    EXPECT_EQ(State(), StrategyController::State::Normal);
    EXPECT_EQ(Targets()->GetCount(), 0);
    EXPECT_FALSE(Dialog()->gameObject()->ActiveSelf());
    Loop()->OnTimeOver();   // the year's line, spoken by nobody
    EXPECT_EQ(State(), StrategyController::State::TimePass);
    EXPECT_FALSE(Dialog()->headSelct->go);
}

TEST_F(CampaignLoop, TheMenuClosesOnATapOrTheBackKeyTheTargetListOnTheBackKeyAndTheMapRuns) {
    Enter();
    const Vec3 flagFoot = Flags()->flags[2]->gameObject()->Position() - Vec3{0, 24, 0};
    AddArmy(1, 1, flagFoot);   // the city and an army: the list shows
    for (bool backKey : {false, true}) {
        for (bool menu : {false, true}) {
            SCOPED_TRACE(testing::Message() << (menu ? "menu" : "list") << (backKey ? ", back key" : ", tap"));
            TapAt(menu ? OpenGround() : FlagPoint(2));
            ASSERT_EQ(State(), StrategyController::State::Pause);
            engine::GameObject* panel = menu ? Menu() : Targets()->gameObject();
            ASSERT_TRUE(panel->ActiveSelf());
            Step(4);   // open, it waits
            ASSERT_TRUE(panel->ActiveSelf());
            if (!menu && !backKey) {
                TapAt(OpenGround());   // a tap beside the rows picks nothing
                EXPECT_TRUE(panel->ActiveSelf());
                EXPECT_EQ(State(), StrategyController::State::Pause);
            }
            if (backKey || !menu) {
                Back();
                Seconds(0.25);
            } else {
                TapAt(BesideMenu());
            }
            EXPECT_FALSE(panel->ActiveSelf());
            EXPECT_EQ(State(), StrategyController::State::Normal);
            EXPECT_FALSE(Menu()->ActiveSelf());   // the closing tap opened nothing
            EXPECT_EQ(Loop()->hTimeCtrl->type, Anim::InsertFromLeft);
            Seconds(0.5);   // the list's slide ends
        }
    }
}

TEST(TargetRows, EveryCityAndArmyRowIsAsWideAsTheOthers) {
    const ZhongWen& zw = ZhongWen::Instance();
    EXPECT_EQ(ChoiceTargetController::CityRowText(6), "  邺    城");
    EXPECT_EQ(ChoiceTargetController::CityRowText(10), "洛  阳  城");
    for (int g = 0; g < 255; ++g) {
        const std::string row = ChoiceTargetController::ArmyRowText(g);
        SCOPED_TRACE(row);
        // A Chinese character is two blanks wide: every army row twelve.
        EXPECT_EQ(2 * engine::utf8::WidthInEms(row), 12);
        EXPECT_EQ(row.substr(row.size() - zw.budui.size()), zw.budui);
    }
}

}  // namespace
