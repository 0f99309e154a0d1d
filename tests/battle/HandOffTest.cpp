// Wars from the selection's hand-off through the real battlefield, generals only, to the
// outcome the selection reads back: once for each way a duel ends.
#include <gtest/gtest.h>

#include "DuelScene.h"
#include "battle/BattleCommand.h"
#include "battle/WSDialogue.h"
#include "battle/WarScene.h"
#include "battle/WarSceneController.h"
#include "engine/World.h"
#include "ui/UiKit.h"

namespace battletest {
namespace {

using BattleState = WarSceneController::State;
using SelectState = SelectGeneralToWarController::State;

class HandOff : public DuelScene {
protected:
    void SetUp() override {
        DuelScene::SetUp();
        randomScope.reset();   // the battlefield draws as the game does
        engine::Random::Seed(11);
        uikit::RegisterTemplates();
        warscene::RegisterWarScene();   // the real battlefield in the stand-in's place
        for (int g : {3, 4, 5, 13, 14, 15}) General(g).soldierCur = General(g).knightCur = 0;
        AnnounceFieldBattle();
    }

    WarSceneController* War() const {
        engine::GameObject* gc = engine::GameObject::FindWithTag(WarSceneController::kTag);
        return gc ? gc->GetComponent<WarSceneController>() : nullptr;
    }
    void FieldTap() {
        backend.Tap({320, 300});
        Step(3);
    }
    bool Typing() const { return War() && War()->dialog && War()->dialog->IsShowingText(); }

    // From the selection's menu to the battlefield's running duel, the player's general charging
    // or, with `charge` false, the menu closed by the back key.
    void ToBattle(bool charge = true) {
        Enter();
        ASSERT_NE(Ctrl(), nullptr);
        Click(SelectGeneralToWarController::ToWar, 1);
        RunFor(0.6);   // the fade
        ASSERT_EQ(engine::Scenes::Current(), warscene::kScene);
        ASSERT_NE(War(), nullptr);
        for (int i = 0; i < 20 && WarSceneController::state == BattleState::Beginning; ++i) {
            RunFor(0.5);
            while (Typing()) Step();
            FieldTap();
        }
        ASSERT_EQ(WarSceneController::state, BattleState::Menu);
        RunFor(1);   // the slide in
        if (!charge) {
            backend.PressKey(engine::Key::Escape);
            Step(1);
            RunFor(1);
            ASSERT_EQ(WarSceneController::state, BattleState::Running);
            return;
        }
        engine::GameObject* order = engine::GameObject::Find("Interface Camera/CommandsMenu/Order7");
        ASSERT_NE(order, nullptr);
        const engine::Vec3 p = order->Position() - WarSceneController::cameraPosCur;
        backend.Tap({p.x + 320, p.y + 240});
        Step(3);
        RunFor(1);
        ASSERT_EQ(WarSceneController::state, BattleState::Running);
    }

    // The duel runs to its result; a press after the winner's line goes back to the selection.
    void ToResult(double maxSeconds) {
        for (int i = 0; i < int(maxSeconds * 64) && WarSceneController::state != BattleState::End && War(); ++i) Step();
        if (War()) {
            ASSERT_EQ(WarSceneController::state, BattleState::End);
            while (Typing()) Step();
            FieldTap();
        }
        Step(2);
        EXPECT_EQ(engine::Scenes::Current(), SelectGeneralToWarController::kScene);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        WaitForText();
    }
};

TEST_F(HandOff, TheComputersGeneralFallsAndTheSelectionReadsALeftLoss) {
    for (int g : {13, 14, 15}) General(g).healthCur = 15;   // 25 with the bonus: too strong to run
    for (int g : {3, 4, 5}) {
        General(g).strength = 200;
        General(g).healthCur = General(g).healthMax = 30000;
    }
    ToBattle();
    ToResult(60);
    EXPECT_EQ(SelectGeneralToWarStatics::warResult, SelectGeneralToWarStatics::LeftLost);
    EXPECT_FALSE(WarSceneStatics::isEscape);
    ASSERT_NE(Ctrl(), nullptr);
    EXPECT_EQ(Ctrl()->state, SelectState::DuelResult);
}

TEST_F(HandOff, TheComputersGeneralFleesTheFieldAndTheSelectionReadsAnEscape) {
    for (int g : {13, 14, 15}) General(g).healthCur = 5;      // 15 with the bonus: he runs
    ToBattle(false);   // the player's general waits
    ToResult(60);
    EXPECT_EQ(SelectGeneralToWarStatics::warResult, SelectGeneralToWarStatics::LeftLost);
    EXPECT_TRUE(WarSceneStatics::isEscape);
}

TEST_F(HandOff, TimeUpIsADrawAndTheBattlefieldLeavesAtOnce) {
    for (int g : {3, 4, 5, 13, 14, 15}) General(g).healthCur = General(g).healthMax = 30000;
    ToBattle();
    ToResult(105);
    EXPECT_EQ(SelectGeneralToWarStatics::warResult, SelectGeneralToWarStatics::DuelDraw);
}

}  // namespace
}  // namespace battletest
