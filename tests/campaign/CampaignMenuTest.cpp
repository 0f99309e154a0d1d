// CampaignMenuTest.cpp: the campaign menu worked by taps: closing it, the quit box on a panned
// map, the quit, the general finder's hand-over and the power map's kings.
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "campaign/FindGeneralController.h"
#include "campaign/MainMenu.h"
#include "campaign/SyHowToPlayController.h"
#include "campaign/SyPowerMap.h"
#include "campaign/StrategyScene.h"
#include "ui/KingInfoController.h"
#include "ui/MapController.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Drives the campaign menu in a running strategy scene through simulated taps and the back key.
// Each test enters the scene, opens the menu at a chosen point of the view with OpenMenuAt, picks
// a row with Row, and then checks which panel is shown, the game state and the camera. The menu
// rows lead to the general finder, the power map, the help page and the quit box. Opening the menu
// pauses the game, so a test that opens it repeatedly has to get back to the Normal state first.
// Frames are stepped by hand, and waits in seconds let panels finish their movement.
class CampaignMenu : public campaigntest::ExpeditionFixture {
protected:
    static MainMenu* MenuCtrl() { return Menu()->GetComponent<MainMenu>(); }
    static FindGeneralController* Finder() { return MenuCtrl()->commandAct[0]->GetComponent<FindGeneralController>(); }
    static SyPowerMap* PowerMap() { return MenuCtrl()->commandAct[1]->GetComponent<SyPowerMap>(); }
    static engine::GameObject* Help() { return MenuCtrl()->commandAct[2].Get(); }
    // The menu opened by hand at a point of the view (camera-relative design units).
    void OpenMenuAt(Vec3 offset) {
        // The game is paused and the pointer moved before the menu is asked for, with a frame in
        // between so that the move has been taken in. The offset is added to the camera position,
        // which keeps the same point of the view on a panned map.
        Loop()->SetGamePause();
        backend.Move(ScreenOf(Camera()->Position() + offset));
        Step(1);
        Loop()->ShowMainMenu();
        Step(1);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on with the
        // failure recorded.
        ASSERT_TRUE(Menu()->ActiveSelf());
    }
    void Row(int i) {
        TapOn(MenuCtrl()->commands[size_t(i)]->gameObject());
        Step(1);
    }
    // A city counts as lit only when its marker is exactly white.
    static bool Lit(const MapController* map, int c) { return map->cities[size_t(c)]->color == engine::Color::White(); }
    // Sets x, puts y back to 0 and keeps z, so the camera's depth is not disturbed.
    void PanTo(float x) {
        Camera()->localPosition = {x, 0, Camera()->localPosition.z};
        Step(1);
    }
};

TEST_F(CampaignMenu, ATapBesideTheMenuOrTheBackKeyClosesItATapBetweenItsRowsDoesNothing) {
    Enter();
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "tap beside");
        OpenMenuAt({0, 0, 0});
        // 57 - 19 = 38 units above the menu's centre, a spot that belongs to the menu but to no
        // row, so the tap must neither close it nor choose anything.
        TapAt(ScreenOf(Menu()->Position() + Vec3{0, 57 - 19, 0}));   // between rows 0 and 1, on the back
        EXPECT_TRUE(Menu()->ActiveSelf());
        EXPECT_EQ(State(), StrategyController::State::Pause);
        if (backKey)
            Back();
        else
            TapAt(ScreenOf(Menu()->Position() + Vec3{100, 0, 0}));   // just off its back
        EXPECT_FALSE(Menu()->ActiveSelf());
        EXPECT_EQ(State(), StrategyController::State::Normal);
        EXPECT_FALSE(Targets()->gameObject()->ActiveSelf());
    }
}

TEST_F(CampaignMenu, TheQuitBoxStandsBesideTheQuitRowOnTheScreenWhereverTheMapIsPanned) {
    Enter();
    // (camera x, menu x in the view) -> the box to the right (+164) or to the left (-164) of the row
    const struct { float cam, at, box; } cases[] = {
        {0, 0, 164}, {0, 229, -164}, {300, 0, 164}, {300, 229, -164}, {-300, 0, 164}, {-300, 229, -164},
        {-300, 91, 164}, {-300, 93, -164},
    };
    // The side depends on where the menu stands in the view, not on the map. With the camera at
    // -300, a menu at 91 still gets its box on the right and one at 93 on the left, so the switch
    // lies between those two.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera " << c.cam << " menu " << c.at);
        // The pan comes before the opening because OpenMenuAt works from the current camera
        // position.
        PanTo(c.cam);
        OpenMenuAt({c.at, 0, 0});
        Row(MainMenu::kQuitRow);
        ASSERT_TRUE(MenuCtrl()->isQuitConfirmMode);
        const engine::GameObject* box = MenuCtrl()->confirmBox.Get();
        const engine::GameObject* row = MenuCtrl()->commands[MainMenu::kQuitRow]->gameObject();
        EXPECT_TRUE(box->ActiveSelf());
        EXPECT_FLOAT_EQ(box->Position().x - row->Position().x, c.box);
        EXPECT_FLOAT_EQ(box->Position().y - row->Position().y, 10);
        // Taken relative to the camera, since a world position says nothing about visibility on a
        // panned map.
        const float onScreen = box->Position().x - Camera()->Position().x;
        EXPECT_LT(std::abs(onScreen), 320);
        Back();   // the box goes, the menu stays
        EXPECT_FALSE(box->ActiveSelf());
        EXPECT_TRUE(Menu()->ActiveSelf());
        // The box is opened a second time to try the other way out, the cancel button, which must
        // also leave the menu open.
        Row(MainMenu::kQuitRow);
        Click(MenuCtrl()->cancelBtn);
        EXPECT_FALSE(box->ActiveSelf());
        EXPECT_TRUE(Menu()->ActiveSelf());
        Back();
        ASSERT_FALSE(Menu()->ActiveSelf());
    }
}

TEST_F(CampaignMenu, TheQuitResetsTheCalendarTheStaticsAndTheArmiesOnceAndKeepsTheWorld) {
    // Counts the loads, so that a title loaded twice shows up as 2.
    engine::Scenes::Register("StartScene", 0, [this] { ++loads["StartScene"]; });   // the title by its index
    Enter();
    // Calendar, camera and army list are moved off their starting values first; otherwise the
    // checks after the quit would pass without any reset.
    Controller::historyTime = 205;
    HistoryTimeController::month = 7;
    HistoryTimeController::timeCount = 4;
    StrategyStatics::strategyCamPos = {100, 50, 0};
    auto army = std::make_shared<ArmyInfo>();
    army->king = 1;
    army->generals = {40};
    army->commander = 40;
    Info().armys.push_back(army);
    ArmyController::MakeArmyObject(strategyscene::kArmyTemplate, army, Loop(), Road(), Flags());
    const int owner = Info().GetCityInfo(kOwn)->king;
    OpenMenuAt({0, 0, 0});
    Row(MainMenu::kQuitRow);
    // A double tap: the second click arrives in the next frame, before the title loads.
    MakeProbe([] {
        if (StrategyController::state == StrategyController::State::Normal && Info().armys.empty()) MenuCtrl()->Quit();
    });
    ASSERT_TRUE(MenuCtrl()->isQuitConfirmMode);
    TapOn(MenuCtrl()->okBtn->gameObject());
    EXPECT_EQ(MenuCtrl()->okBtn->GetButtonState(), Button::ButtonState::Clicked);
    // The click is registered at once, but the quit and the scene load need further frames.
    Step(3);
    EXPECT_EQ(loads["StartScene"], 1);
    EXPECT_EQ(Controller::historyTime, 190);
    EXPECT_EQ(HistoryTimeController::month, 0);
    EXPECT_EQ(HistoryTimeController::timeCount, 0);
    EXPECT_TRUE(StrategyStatics::isFirstEnter);
    EXPECT_EQ(StrategyStatics::strategyCamPos, Vec3{});
    EXPECT_TRUE(Info().armys.empty());
    EXPECT_EQ(Info().GetCityInfo(kOwn)->king, owner);   // kings, cities and generals stay
    EXPECT_EQ(Info().GetKingInfo(0)->generalIdx, 0);
}

TEST_F(CampaignMenu, TheFinderListsTheMonarchFirstAndOpensHisCityOrArmyWithoutMovingTheMap) {
    Enter();
    // General 30 is put ahead of monarch 0 on purpose: the monarch leading the finder's rows then
    // cannot come from the city's own order.
    Stock(kOwn, {30, 0, 31}, 0);
    auto army = std::make_shared<ArmyInfo>();
    army->king = 0;
    army->generals = {32};
    army->commander = 32;
    // Membership is held in two places, the general's king and the king's list of generals, and
    // both are set to keep the records consistent.
    Info().GetGeneralInfo(32)->king = 0;
    Info().GetKingInfo(0)->generals.push_back(32);
    Info().GetKingInfo(0)->generals.push_back(33);   // in no city and no army
    Info().GetGeneralInfo(33)->king = 0;
    Info().GetGeneralInfo(33)->city = -1;
    Info().armys.push_back(army);
    ArmyController::MakeArmyObject(strategyscene::kArmyTemplate, army, Loop(), Road(), Flags());
    const std::vector<int> rows = FindGeneralController::FinderRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), 0);

    const struct { const char* name; int general; bool city, army; } cases[] = {
        {"in a city", 31, true, false}, {"in an army", 32, false, true}, {"nowhere", 33, false, false}};
    PanTo(-120);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken after the pan to -120, so a finder that centred the map on the general would be
        // noticed.
        const Vec3 view = Camera()->Position();
        OpenMenuAt({0, 0, 0});
        Row(0);
        ASSERT_TRUE(Shown(Finder()));
        Seconds(0.45);
        ListController* list = Finder()->generalsList.Get();
        EXPECT_TRUE(Lit(Finder()->map.Get(), kOwn));   // the monarch's city
        // The row is looked up by the general index stored in the item, so the test does not
        // depend on the order below the monarch. It stays -1 when he is not listed, which the
        // assertion catches before the row is used.
        int row = -1;
        for (int i = 0; i < list->GetCount(); ++i)
            if (std::any_cast<int>(list->GetListItem(i)->GetItemData()) == c.general) row = i;
        ASSERT_GE(row, 0);
        list->SetItemSelected(row, true);
        EXPECT_EQ(Finder()->state, FindGeneralController::ConfirmMode);
        EXPECT_FLOAT_EQ(Finder()->confirmBox->Position().y, list->GetListItem(row)->gameObject()->Position().y);
        // Choosing a row replaces the monarch's city on the small map: the city stays lit for
        // general 31 and goes dark for 32 and 33, who are in none.
        EXPECT_EQ(Lit(Finder()->map.Get(), kOwn), c.city);
        Click(Finder()->okButton);
        Seconds(0.8);   // the wait, then the panel's slide in
        EXPECT_FALSE(Shown(Finder()));
        EXPECT_EQ(Shown(CityPanel()), c.city);
        EXPECT_EQ(Shown(ArmyPanel()), c.army);
        EXPECT_EQ(State(), c.city || c.army ? StrategyController::State::Pause : StrategyController::State::Normal);
        EXPECT_EQ(Camera()->Position(), view);
        // A city or army panel keeps the game paused and has to be closed before the next case
        // opens the menu. The general who is nowhere opens no panel, so there is nothing to close.
        if (c.city || c.army) {
            Back();
            Seconds(0.3);
        }
        ASSERT_EQ(State(), StrategyController::State::Normal);
    }
}

TEST_F(CampaignMenu, ThePowerMapListsStandingKingsTheFirstPickedWithHisCitiesAndHelpGoesBack) {
    Enter();
    Info().GetKingInfo(0)->active = 0;   // fallen
    // City 25 is entered on both sides, in the king's list and as the city's king.
    Info().GetKingInfo(1)->cities = {1, 25};
    Info().GetCityInfo(25)->king = 1;
    OpenMenuAt({0, 0, 0});
    Row(1);
    ASSERT_TRUE(Shown(PowerMap()));
    const ListController* list = PowerMap()->kingList.Get();
    ASSERT_EQ(list->GetCount(), Info().kingNum - 1);   // the fallen king and the remnant slot left out
    // King 0 has fallen, so the first row holds king 1, and he is selected without a tap.
    EXPECT_EQ(std::any_cast<int>(list->GetListItem(0)->GetItemData()), 1);
    EXPECT_EQ(list->GetSelectIndex(), 0);
    const MapController* map = PowerMap()->map.Get();
    EXPECT_TRUE(Lit(map, 1));
    EXPECT_TRUE(Lit(map, 25));
    EXPECT_FALSE(Lit(map, 2));
    Seconds(0.45);
    Back();
    Seconds(0.25);
    EXPECT_FALSE(Shown(PowerMap()));
    EXPECT_EQ(State(), StrategyController::State::Normal);

    OpenMenuAt({0, 0, 0});
    Row(2);
    EXPECT_TRUE(Help()->ActiveSelf());
    // Help takes the place of the menu, and the back key then leads straight to the running game,
    // not back to the menu.
    EXPECT_FALSE(Menu()->ActiveSelf());
    Back();
    EXPECT_FALSE(Help()->ActiveSelf());
    EXPECT_EQ(State(), StrategyController::State::Normal);
}

}  // namespace
