// NewGameTest.cpp: the title's new game, through the scenes the game registers, to the paused map.
#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "app/StandInScenes.h"
#include "campaign/ChoiceTargetController.h"
#include "campaign/CityCommandsController.h"
#include "campaign/StrategyController.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/SceneStatics.h"
#include "support/SceneFixture.h"
#include "ui/ListController.h"

namespace {

class NewGame : public testsupport::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterGameScenes();
    }
};

TEST_F(NewGame, TheTitlesNewGameOpensTheSecondScenarioPausedOnKingZerosMonarchsCity) {
    // What a game quit in the year 205, month 7, with a war under way, would leave.
    Controller::MODSelect = 4;
    Controller::kingIndex = 3;
    Controller::historyTime = 205;
    HistoryTimeStatics::month = 7;
    HistoryTimeStatics::timeCount = 6;
    StrategyStatics::state = StrategyStatics::State::ChangeScene;
    StrategyStatics::isFirstEnter = false;
    StrategyStatics::strategyCamPos = {120, -60, 0};

    engine::Scenes::Load(0);
    Step(2);
    ASSERT_EQ(engine::Scenes::Current(), "StartScene");
    backend.Tap({320, 120});   // "新游戏", below the name
    Step(40);                  // the half-second fade, then the map's first frame
    ASSERT_EQ(engine::Scenes::Current(), "Strategy");

    EXPECT_EQ(Controller::MODSelect, 1);
    EXPECT_EQ(Controller::kingIndex, 0);
    EXPECT_EQ(Controller::historyTime, 190);
    EXPECT_EQ(HistoryTimeStatics::month, 0);
    EXPECT_FALSE(StrategyStatics::isFirstEnter);   // spent on this entry
    EXPECT_EQ(StrategyStatics::state, StrategyStatics::State::Pause);
    EXPECT_EQ(engine::Camera::Main()->gameObject()->Position().XY(), engine::Vec2(0, 0));
    Informations& info = Informations::Instance();
    EXPECT_EQ(info.kingNum, Informations::modKingNum[1]);
    EXPECT_TRUE(info.armys.empty());
    const int monarchCity = info.GetGeneralInfo(info.GetKingInfo(0)->generalIdx)->city;
    auto* loop = engine::GameObject::FindWithTag(StrategyController::kTag)->GetComponent<StrategyController>();
    // One target: its city panel opens at once, without the list.
    ChoiceTargetController* targets = loop->choiceTarget.Get();
    EXPECT_EQ(targets->GetCount(), 0);
    EXPECT_FALSE(targets->gameObject()->ActiveSelf());
    CityCommandsController* city = targets->cityCmdCtrl.Get();
    ASSERT_TRUE(city);
    EXPECT_TRUE(city->gameObject()->ActiveSelf());
    EXPECT_EQ(city->cityIdx, monarchCity);
}

}  // namespace
