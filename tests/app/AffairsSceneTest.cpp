// AffairsSceneTest.cpp: the yearly internal affairs among the scenes the game registers: the
// campaign's way in by name and the end box's way back to the map.
#include <gtest/gtest.h>

#include "affairs/IAController.h"
#include "app/Scenes.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/MODLoadController.h"
#include "state/SceneStatics.h"
#include "support/SceneFixture.h"

namespace {

class AffairsScene : public testsupport::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterGameScenes();
        ASSERT_TRUE(MODLoadController::Instance().LoadMOD(1));
        Controller::kingIndex = 0;
        StrategyStatics::isFirstEnter = false;
    }
};

TEST_F(AffairsScene, TheCampaignsSceneNameOpensTheMenuAndItsEndFadesBackToTheMap) {
    engine::Scenes::Load("InternalAffairs");
    Step(40);
    ASSERT_EQ(engine::Scenes::Current(), "InternalAffairs");
    engine::GameObject* menuObject = engine::GameObject::Find("Menu");
    ASSERT_NE(menuObject, nullptr);
    auto* menu = menuObject->GetComponent<IAController>();
    ASSERT_NE(menu, nullptr);   // the menu itself, not a stand-in
    EXPECT_TRUE(menu->HasPanel(IAController::kIAOver));

    backend.Tap({320 - 222, 240 - 130});   // "结束内政", the ninth plate (screen pixels, y up)
    Step(10);
    EXPECT_EQ(menu->state, IAController::State::Overlay);
    backend.Tap({320 - 72, 240 - 34});     // the box's OK
    Step(45);                              // the half-second fade
    EXPECT_EQ(engine::Scenes::Current(), "Strategy");
}

}  // namespace
