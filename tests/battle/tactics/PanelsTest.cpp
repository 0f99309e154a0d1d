// The tactic menu, the info panel and the dimming as the player meets them.
#include "battle/tactics/MagicPanels.h"
#include "battle/tactics/TacticsFixture.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "state/MagicManager.h"
#include "state/ZhongWen.h"

namespace tactictest {
namespace {

class PanelsTest : public TacticsTest {
protected:
    void SetUp() override {
        TacticsTest::SetUp();
        RegisterStandIn("StandIn", 1.0f);
        SetRow(12, "StandIn", 1, 1.0f, 20, 17);
        SetRow(30, "StandIn", 1, 1.0f, 20, 20);
        RightInfo().magic = {12, -1, 30, -1};
    }
    engine::GameObject* Menu() { return engine::GameObject::FindIncludingInactive("MagicMenu"); }
    engine::GameObject* Slot(int i) { return Menu()->FindChild("Magic" + std::to_string(i)); }
    Button* SlotButton(int i) { return Slot(i)->GetComponent<Button>(); }
    // The order menu's tactic order, as the battle hands it over: paused, the menu sliding in.
    void OpenMenu() {
        War().SetGameMenu();
        Menu()->SetActive(true);
        Seconds(0.5);
    }
    void TapSlot(int i) {
        const engine::Vec3 p = Slot(i)->Position();
        backend.Tap(engine::Camera::Main()->WorldToScreenPoint(p));
        Step(2);
    }
    float Alpha() { return Magic().grayCtrl->spriteBG->color.a; }
};

TEST_F(PanelsTest, SlotsShowTheGeneralsTacticsAndGreyTheUnaffordable) {
    Open();
    RightInfo().manaCur = 20;   // exactly the cost of 30, more than 12's
    OpenMenu();
    EXPECT_TRUE(Slot(0)->ActiveSelf());
    EXPECT_FALSE(Slot(1)->ActiveSelf());
    EXPECT_TRUE(Slot(2)->ActiveSelf());
    EXPECT_FALSE(Slot(3)->ActiveSelf());
    EXPECT_TRUE(SlotButton(0)->IsEnabled());
    EXPECT_TRUE(SlotButton(2)->IsEnabled());
    EXPECT_EQ(Slot(2)->GetComponent<engine::SpriteFont>()->text, ZhongWen::Instance().GetMagicName(30));

    // Reopened with one mana less: the same slots, 30 greyed, and a tap on it does nothing.
    Menu()->SetActive(false);
    RightInfo().manaCur = 19;
    OpenMenu();
    EXPECT_FALSE(Slot(1)->ActiveSelf());
    EXPECT_TRUE(SlotButton(0)->IsEnabled());
    EXPECT_FALSE(SlotButton(2)->IsEnabled());
    TapSlot(2);
    EXPECT_EQ(WarSceneController::state, BattleState::Menu);

    RightInfo().manaCur = 20;
    Menu()->SetActive(false);
    OpenMenu();
    TapSlot(2);   // slot 2 sends slot 2: tactic 30
    EXPECT_EQ(WarSceneController::state, BattleState::Magic);
    EXPECT_EQ(Magic().info.no, 30);
    EXPECT_FALSE(WarSceneController::isGamePause);
    Seconds(0.5);
    EXPECT_FALSE(Menu()->ActiveSelf());
    EXPECT_TRUE(engine::GameObject::Find("MagicInfo"));
}

TEST_F(PanelsTest, TheBackKeyGivesTheBattleBackWithTheGaugeFull) {
    Open();
    War().SetIsSwordFull(Side::Right, true);
    OpenMenu();
    backend.PressKey(engine::Key::Escape);
    Step(1);
    EXPECT_EQ(WarSceneController::state, BattleState::Running);
    EXPECT_FALSE(WarSceneController::isGamePause);
    Seconds(0.5);
    EXPECT_FALSE(Menu()->ActiveSelf());
    EXPECT_TRUE(War().IsSwordFull(Side::Right));
    // Nothing is left pending that would close the order menu when it next opens.
    War().SetGameMenu();
    Seconds(1);
    EXPECT_TRUE(War().commandsMenu->ActiveSelf());
}

TEST_F(PanelsTest, TheDimFadesOnGameTimeAtEverySpeed) {
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        SetUp();
        Open();
        engine::Time::SetTimeScale(speed);
        MagicGrayShow& gray = *Magic().grayCtrl;
        const int quarter = int(0.25f / speed * 64);   // frames of 0.25 s game time
        gray.SetGray(true);
        EXPECT_FLOAT_EQ(Alpha(), 0);
        Step(quarter);
        EXPECT_NEAR(Alpha(), 40.0f / 255, 1e-3);
        Step(quarter);
        EXPECT_NEAR(Alpha(), 80.0f / 255, 1e-4);
        EXPECT_FALSE(gray.IsEnabled());
        gray.SetGray(false);
        Step(quarter);
        EXPECT_NEAR(Alpha(), 40.0f / 255, 1e-3);
        Step(quarter);
        EXPECT_FLOAT_EQ(Alpha(), 0);
        // Undimmed within a fade: the count goes on, so the fade out is shorter.
        gray.SetGray(true);
        Step(quarter);
        gray.SetGray(false);
        Step(quarter);
        EXPECT_FLOAT_EQ(Alpha(), 0);
        EXPECT_FALSE(gray.IsEnabled());
        TearDown();
    }
}

TEST_F(PanelsTest, TheInfoPanelStaysTwoSecondsOfRealTime) {
    Open();
    engine::Time::SetTimeScale(2);
    MagicInfoShow& panel = *engine::GameObject::FindIncludingInactive("MagicInfo")->GetComponent<MagicInfoShow>();
    panel.SetInfo(Row(30));
    Seconds(0.5);
    EXPECT_EQ(panel.targetInfo->text, Row(30).active);
    EXPECT_EQ(panel.expInfo->text, "20");
    Seconds(1.4);   // 1.9 s of real time: still there
    EXPECT_TRUE(panel.gameObject()->ActiveSelf());
    EXPECT_TRUE(MenuDisplayAnim::IsInward(panel.menuAnim->type));
    Seconds(0.2);
    EXPECT_EQ(panel.menuAnim->type, MenuDisplayAnim::AnimType::OutToLeft);
    Seconds(0.5);
    EXPECT_FALSE(panel.gameObject()->ActiveSelf());
}

TEST_F(PanelsTest, TheComputersTacticShowsNoInfoPanel) {
    Open();
    OpenMenu();   // the menu has registered itself
    backend.PressKey(engine::Key::Escape);
    Seconds(0.5);
    Cast(30, Side::Left);
    Seconds(0.25);
    EXPECT_EQ(engine::GameObject::Find("MagicInfo"), nullptr);
    Magic().OnMagicOver();
    Cast(30, Side::Right);   // the player's would
    Seconds(0.25);
    EXPECT_NE(engine::GameObject::Find("MagicInfo"), nullptr);
}

}  // namespace
}  // namespace tactictest
