// SelectKingTest.cpp: the scenario and king pages, the back key, the two choosers' new game.
#include <gtest/gtest.h>

#include "engine/Settings.h"
#include "FrontEndFixture.h"
#include "frontend/SelectKingSceneController.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/SceneStatics.h"
#include "state/ZhongWen.h"

namespace {

using fetest::FrontEnd;

class SelectKing : public FrontEnd {
protected:
    SelectKingSceneController* Ctrl() { return Find<SelectKingSceneController>(); }
    void Pass() { engine::Settings::SetInt(frontend::kGamePass, 1); }
};

TEST_F(SelectKing, WithoutTheGamePassTheCurrentScenariosKingsComeWithNoKingChosen) {
    Load(frontend::kSelectKingScene, 30);
    SelectKingSceneController* c = Ctrl();
    EXPECT_EQ(c->state, 1);
    ASSERT_EQ(c->kingNameButtons.size(), 7u);   // scenario 1 at process start
    EXPECT_EQ(c->kingNameButtons[2]->text(), ZhongWen::Instance().GetKingName(2));
    EXPECT_EQ(c->kingIndex, -1);
    EXPECT_FALSE(c->confirmBox->ActiveSelf());
    EXPECT_FALSE(c->selectMOD->ActiveSelf());

    // Choosing king 3 lights his cities and puts the box by his row; choosing him again changes nothing.
    c->kingNameButtons[3]->SetButtonState(PushedButton::ButtonState::Down);
    EXPECT_EQ(c->kingIndex, 3);
    EXPECT_TRUE(c->confirmBox->ActiveSelf());
    EXPECT_FLOAT_EQ(c->confirmBox->Position().y, 160 - 30 * 3);
    const KingInfo* king = Informations::Instance().GetKingInfo(3);
    for (int city : king->cities) EXPECT_EQ(c->mapCtrl->cities[size_t(city)]->color, engine::Color::White());
    c->confirmBox->SetPosition({0, 0, 0});
    c->OnKingNameSelect(3);
    EXPECT_FLOAT_EQ(c->confirmBox->Position().y, 0);
    c->OnKingNameSelect(1);
    EXPECT_FLOAT_EQ(c->confirmBox->Position().y, 160 - 30 * 1);
    EXPECT_EQ(c->kingNameButtons[3]->GetButtonState(), PushedButton::ButtonState::Normal);

    // Without the pass, the back key leads to the title and takes the click trail along.
    uikit::MakeClickTrail();
    Step(1);
    Back(40);
    EXPECT_EQ(engine::Scenes::Current(), frontend::kTitleScene);
}

TEST_F(SelectKing, WithThePassTheScenarioComesFirstAndTheBackKeyStepsBack) {
    Pass();
    Load(frontend::kSelectKingScene, 30);
    SelectKingSceneController* c = Ctrl();
    EXPECT_EQ(c->state, 0);
    EXPECT_TRUE(c->selectMOD->ActiveSelf());
    EXPECT_TRUE(c->kingNameButtons.empty());

    // Scenario 4: its five kings, king 0 chosen and the box by him. A second pick mid-slide is ignored.
    Click(c->modNames[4].Get(), 0);
    ASSERT_TRUE(c->IsPageChangePending());
    c->OnMODButtonClick(2);
    Step(30);
    EXPECT_EQ(Controller::MODSelect, 4);
    EXPECT_EQ(c->state, 1);
    EXPECT_EQ(c->kingNameButtons.size(), 5u);
    EXPECT_EQ(c->kingIndex, 0);
    EXPECT_TRUE(c->confirmBox->ActiveSelf());

    Back(2);   // the box closes
    EXPECT_FALSE(c->confirmBox->ActiveSelf());
    EXPECT_EQ(c->kingIndex, -1);
    EXPECT_EQ(c->state, 1);
    Back(30);   // the scenario page again
    EXPECT_EQ(c->state, 0);
    EXPECT_TRUE(c->kingNameButtons.empty());
    Back(40);   // the title
    EXPECT_EQ(engine::Scenes::Current(), frontend::kTitleScene);
}

TEST_F(SelectKing, OkStartsAFreshGameAtTheFirstYearEvenAfterAGameOver) {
    // What a game that ended in defeat in 207, month 8, leaves behind, with an edited world.
    Controller::historyTime = 207;
    HistoryTimeStatics::month = 8;
    StrategyStatics::isFirstEnter = false;
    StrategyStatics::state = StrategyStatics::State::GameOver;
    Informations::Instance().GetGeneralInfo(5)->strength = 1;
    Informations::Instance().GetKingInfo(2)->active = 0;

    Load(frontend::kSelectKingScene, 30);
    SelectKingSceneController* c = Ctrl();
    EXPECT_EQ(Informations::Instance().GetKingInfo(2)->active, 1);   // the preview is the scenario's
    c->kingNameButtons[2]->SetButtonState(PushedButton::ButtonState::Down);
    Click(c->btnOK.Get(), 40);
    EXPECT_EQ(engine::Scenes::Current(), frontend::kInternalAffairsScene);
    EXPECT_EQ(Controller::kingIndex, 2);
    EXPECT_EQ(Controller::historyTime, 190);
    EXPECT_EQ(HistoryTimeStatics::month, 0);
    EXPECT_TRUE(StrategyStatics::isFirstEnter);
    EXPECT_EQ(StrategyStatics::state, StrategyStatics::State::Normal);
    EXPECT_NE(Informations::Instance().GetGeneralInfo(5)->strength, 1);
    EXPECT_EQ(Informations::Instance().GetKingInfo(2)->active, 1);
}

// The fixed-button chooser on a scene of its own: three kings, two cities each.
class FixedChooser : public FrontEnd {
protected:
    void SetUp() override {
        FrontEnd::SetUp();
        engine::Scenes::Register("Fixture", 20, [] {
            uikit::MakeFadeCurtain();
            uikit::MakeBackButton(nullptr, {270, -215, 0});   // takes the back request once it is served
            auto* menu = engine::GameObject::Create("Menu")->AddComponent<SelectKingSceneMenu>();
            menu->confirmBox = engine::GameObject::Create("Box");
            menu->btnOK = widget::MakeButton(menu->confirmBox.Get(), "确定", {0, 0, 0});
            menu->btnCancel = widget::MakeButton(menu->confirmBox.Get(), "取消", {60, 0, 0});
            for (int k = 0; k < 3; ++k) {
                menu->kingName.push_back(widget::MakePushedButton(nullptr, "王" + std::to_string(k), {-200, 150 - 30.0f * k, 0}));
                menu->information.push_back(engine::GameObject::Create("Info"));
                for (int j = 0; j < 2; ++j)
                    menu->city.push_back(engine::GameObject::Create("City")->AddComponent<engine::Sprite>());
                menu->cityNum.push_back(2);
            }
        });
    }
    SelectKingSceneMenu* Menu() { return Find<SelectKingSceneMenu>(); }
};

TEST_F(FixedChooser, PicksLightTheKingMoveTheBoxAndOkStartsTheGame) {
    Load("Fixture", 2);
    SelectKingSceneMenu* m = Menu();
    EXPECT_EQ(m->kingIndex, 0);
    EXPECT_FALSE(m->confirmBox->ActiveSelf());
    m->SelectKing(7);   // past the buttons
    EXPECT_EQ(m->kingIndex, 0);

    m->kingName[2]->SetButtonState(PushedButton::ButtonState::Down);
    Step(1);
    EXPECT_EQ(m->kingIndex, 2);
    EXPECT_TRUE(m->confirmBox->ActiveSelf());
    EXPECT_FLOAT_EQ(m->confirmBox->Position().y, 100);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(m->information[size_t(k)]->ActiveSelf(), k == 2);
        EXPECT_EQ(m->city[size_t(2 * k)]->color, k == 2 ? engine::Color::White() : SelectKingSceneMenu::kGray);
    }
    Back(1);   // the box closes; the scene stays
    EXPECT_FALSE(m->confirmBox->ActiveSelf());
    EXPECT_EQ(engine::Scenes::Current(), "Fixture");

    Controller::historyTime = 200;
    m->kingName[1]->SetButtonState(PushedButton::ButtonState::Down);
    Step(1);
    m->btnOK->SetButtonState(Button::ButtonState::Clicked);
    Step(40);
    EXPECT_EQ(engine::Scenes::Current(), frontend::kInternalAffairsScene);
    EXPECT_EQ(Controller::kingIndex, 1);
    EXPECT_EQ(Controller::historyTime, 190);
    EXPECT_TRUE(StrategyStatics::isFirstEnter);
}

TEST_F(FixedChooser, TheBackKeyWithNoBoxLeavesByThePass) {
    for (bool pass : {false, true}) {
        SCOPED_TRACE(pass);
        engine::World::ResetForTests();
        if (pass) engine::Settings::SetInt(frontend::kGamePass, 1);
        Load("Fixture", 2);
        Back(40);
        // With the pass it asks for the scenario page (no scene controller here: it stays).
        EXPECT_EQ(engine::Scenes::Current(), pass ? "Fixture" : frontend::kTitleScene);
    }
}

}  // namespace
