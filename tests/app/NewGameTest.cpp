// NewGameTest.cpp: the title's new game, through the scenes the game registers, to the paused map.
#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "campaign/ChoiceTargetController.h"
#include "campaign/CityCommandsController.h"
#include "campaign/StrategyController.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "frontend/SelectKingSceneController.h"
#include "frontend/StartSceneMenu.h"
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
    template <class T>
    static T* Find() {
        for (engine::GameObject* root : engine::World::Get().Roots())
            if (T* t = root->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    // A tap on the middle of the object's label.
    void TapOn(engine::GameObject* o) {
        const engine::Rect r = o->GetComponent<engine::SpriteFont>()->WorldBounds();
        backend.Tap({r.x + r.width / 2 + 320, r.y + r.height / 2 + 240});
        Step(4);
    }
};

TEST_F(NewGame, TheTitlesNewGameThroughTheKingChoiceOpensTheCurrentScenarioPausedOnKingZerosMonarchsCity) {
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
    Step(30);
    ASSERT_EQ(engine::Scenes::Current(), "StartScene");
    auto* menu = Find<StartSceneMenu>();
    ASSERT_NE(menu, nullptr);
    TapOn(menu->startGame->gameObject());
    Step(40);
    ASSERT_EQ(engine::Scenes::Current(), "SelectKing");
    auto* choice = Find<SelectKingSceneController>();
    ASSERT_NE(choice, nullptr);
    TapOn(choice->kingNameButtons[0]->gameObject());
    TapOn(choice->btnOK->gameObject());
    Step(40);
    ASSERT_EQ(engine::Scenes::Current(), "InternalAffairs");
    Step(40);                              // the menu slides in
    backend.Tap({320 - 222, 240 - 130});   // "结束内政", the ninth plate
    Step(10);
    backend.Tap({320 - 72, 240 - 34});     // the box's OK
    Step(45);                              // the half-second fade, then the map's first frame
    ASSERT_EQ(engine::Scenes::Current(), "Strategy");

    EXPECT_EQ(Controller::MODSelect, 4);   // the scenario stays until a victory opens the choice
    EXPECT_EQ(Controller::kingIndex, 0);
    EXPECT_EQ(Controller::historyTime, 190);
    EXPECT_EQ(HistoryTimeStatics::month, 0);
    EXPECT_FALSE(StrategyStatics::isFirstEnter);   // spent on this entry
    EXPECT_EQ(StrategyStatics::state, StrategyStatics::State::Pause);
    EXPECT_EQ(engine::Camera::Main()->gameObject()->Position().XY(), engine::Vec2(0, 0));
    Informations& info = Informations::Instance();
    EXPECT_EQ(info.kingNum, Informations::modKingNum[4]);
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
