// The dispatcher: the tactic's timeline, its reports, the caster's cues and the duel's end.
#include "battle/tactics/MagicPanels.h"
#include "battle/tactics/MagicProjectiles.h"
#include "battle/tactics/TacticsFixture.h"
#include "engine/World.h"

namespace tactictest {
namespace {

class DispatcherTest : public TacticsTest {
protected:
    void SetUp() override {
        TacticsTest::SetUp();
        RegisterStandIn("StandIn", -1);
        RegisterStandIn("Reports1s", 1.0f);
        for (const char* part : {"2604", "2622", "2646", "2617", "2628", "2626"}) RegisterStandIn(part, 1.0f);
        // Tactic 5 uses pose 2, one that throws and so gives a cue, and costs 10 mana.
        SetRow(5, "StandIn", 2, 1.5f, 20, 10);
    }
    // -1 stands for a missing panel or sprite, so that it cannot pass for a dim that has faded to
    // 0.
    float GrayAlpha() {
        MagicGrayShow* g = Magic().grayCtrl.Get();
        return g && g->spriteBG ? g->spriteBG->color.a : -1;
    }
    engine::GameObject* Effect() { return Magic().magicGO.Get(); }
};

TEST_F(DispatcherTest, TimelineFromTheChoiceToTheEnd) {
    Open();
    const int mana = Info(Side::Right).manaCur;
    Cast(5, Side::Right);
    // At once: the tactic state, the caster casting, the camera on its way to him, the dim coming.
    EXPECT_EQ(WarSceneController::state, BattleState::Magic);
    EXPECT_EQ(Right().GetState(), GeneralController::State::Magic);
    EXPECT_TRUE(War().isCameraMoving);
    EXPECT_FLOAT_EQ(War().cameraPosDest.x, 300);
    EXPECT_FLOAT_EQ(War().cameraPosDest.y, -30);
    // The choice alone costs nothing: mana and gauge are taken only at the cast, so a duel that
    // ends in between leaves them unpaid.
    EXPECT_EQ(Info(Side::Right).manaCur, mana);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(War().IsSwordFull(Side::Right));
    Seconds(0.5);
    // The cast: mana paid, gauge empty, the effect under the tactic root, the caster drawing his bow.
    EXPECT_EQ(Info(Side::Right).manaCur, mana - 10);
    EXPECT_FALSE(War().IsSwordFull(Side::Right));
    ASSERT_NE(Effect(), nullptr);
    EXPECT_EQ(Effect()->Parent(), engine::GameObject::Find(WarSceneController::kMagicRoot));
    EXPECT_EQ(Right().body->CurrentClip(), GeneralController::kArrow);
    EXPECT_NEAR(GrayAlpha(), 80.0f / 255, 1e-4);
    ASSERT_TRUE(RunUntil([] { return Log().Count("cue StandIn") == 1; }, 1.5));
    Effect()->SendMessage("Report");
    EXPECT_EQ(WarSceneController::state, BattleState::Running);
    EXPECT_EQ(Magic().magicCount, 0);
    Step(1);
    EXPECT_EQ(EffectObjects(), 0);
    // The dim outlasts the tactic and needs this time to fade out.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(GrayAlpha(), 0);
}

TEST_F(DispatcherTest, ShortOfManaAtTheCastPaysNothingAndStillCasts) {
    Open();
    Cast(5, Side::Right);
    // Lowered after the choice, to one below the cost of 10, so that the shortage is met only at
    // the cast. The mana must stay 9, neither negative nor cut to 0.
    Info(Side::Right).manaCur = 9;
    Seconds(0.5);
    EXPECT_EQ(Info(Side::Right).manaCur, 9);
    EXPECT_NE(Effect(), nullptr);
}

TEST_F(DispatcherTest, CombinationsWaitForThreeReports) {
    for (int no : {18, 49}) {
        SCOPED_TRACE(no);
        SetUp();
        SetRow(no, "StandIn", 1, 1.0f, 30, 10);
        Open();
        Cast(no, Side::Right);
        EXPECT_EQ(Magic().magicCount, 3);
        Seconds(0.6);
        Magic().OnMagicOver();
        Magic().OnMagicOver();
        // Longer than the dim takes to fade, so a dim released by the second report would be seen
        // here.
        Seconds(0.6);
        EXPECT_EQ(WarSceneController::state, BattleState::Magic);
        EXPECT_NEAR(GrayAlpha(), 80.0f / 255, 1e-4);
        Magic().OnMagicOver();
        EXPECT_EQ(WarSceneController::state, BattleState::Running);
        TearDown();
    }
}

TEST_F(DispatcherTest, OnlyThrowingPosesCue) {
    // Indexed by pose: 0 and 1 give no cue, 2 to 5 give exactly one.
    const int cues[6] = {0, 0, 1, 1, 1, 1};
    for (int pose = 0; pose <= 5; ++pose) {
        SCOPED_TRACE(pose);
        SetUp();
        SetRow(5, "StandIn", pose, 1.5f);
        Open();
        Cast(5, Side::Right);
        Seconds(2.5);
        EXPECT_EQ(Log().Count("cue StandIn"), cues[pose]);
        // Without a cue a cue-driven effect never ends: only the duel's end would close it.
        EXPECT_EQ(WarSceneController::state, BattleState::Magic);
        TearDown();
    }
}

TEST_F(DispatcherTest, AnUnknownTacticStartsNothing) {
    Open();
    Cast(77, Side::Right);
    EXPECT_EQ(WarSceneController::state, BattleState::Running);
    // The caster must not be left in his casting state when no tactic starts.
    EXPECT_EQ(Right().GetState(), GeneralController::State::Idle);
    Seconds(1);
    EXPECT_EQ(EffectObjects(), 0);
}

TEST_F(DispatcherTest, AMissingEffectTemplateEndsTheTacticAtTheCast) {
    SetRow(5, "NoSuchTemplate", 2, 1.0f);
    Open();
    Cast(5, Side::Left);
    // The choice is accepted and only the cast finds no template; the tactic must then close
    // itself, as no effect will ever report.
    Seconds(0.5);
    EXPECT_EQ(WarSceneController::state, BattleState::Running);
    EXPECT_EQ(Magic().magicCount, 0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(GrayAlpha(), 0);
}

TEST_F(DispatcherTest, TheDuelEndingBeforeTheCastEndsTheTacticUnpaid) {
    for (int no : {5, 18, 49}) {
        SCOPED_TRACE(no);
        SetUp();
        if (no != 5) SetRow(no, "Reports1s", 1, 1.0f);
        Open();
        const int mana = Info(Side::Right).manaCur;
        Cast(no, Side::Right);
        Seconds(0.25);
        War().OnWarResult(Side::Left, true);
        // All awaited reports are dropped at once, 3 for a combination as well as 1 for tactic 5.
        EXPECT_EQ(Magic().magicCount, 0);
        // Long enough to pass the moment of the cast, which must not come after the duel has
        // ended.
        Seconds(1.5);
        EXPECT_EQ(Info(Side::Right).manaCur, mana);
        EXPECT_EQ(EffectObjects(), 0);
        EXPECT_FLOAT_EQ(GrayAlpha(), 0);
        EXPECT_EQ(WarSceneController::state, BattleState::End);
        TearDown();
    }
}

TEST_F(DispatcherTest, TheDuelEndingMidEffectTakesTheEffectAway) {
    Open();
    Cast(5, Side::Right);
    Seconds(1);
    ASSERT_NE(Effect(), nullptr);
    // A single tactic is not waited for: its effect goes with the duel, unlike the parts of a
    // combination already under way.
    War().OnWarResult(Side::Left, false);
    EXPECT_EQ(WarSceneController::state, BattleState::End);
    Step(1);
    EXPECT_EQ(EffectObjects(), 0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(GrayAlpha(), 0);
}

TEST_F(DispatcherTest, TheDuelEndingMidCombinationLetsThePartsFinishThenCutsTheRest) {
    // Parts 2604 and 2622 report 1 s after their start; 2646 would report 1 s after its start too.
    SetRow(49, "2649", 5, 1.0f);
    Open();
    Cast(49, Side::Right);
    Seconds(0.75);
    // The duel's end takes away one awaited report, so the two parts already running are enough to
    // reach 0.
    War().OnWarResult(Side::Left, true);     // a flight: 3 to 2
    EXPECT_EQ(Magic().magicCount, 2);
    ASSERT_TRUE(RunUntil([] { return MagicController::Instance().magicCount == 0; }, 3));
    Step(1);
    EXPECT_EQ(EffectObjects(), 0);
    EXPECT_EQ(Log().Count("report 2604") + Log().Count("report 2622"), 2);
    EXPECT_EQ(Log().Count("report 2646"), 0);  // cut with the combination
    Seconds(2);
    // The last report must not put the battle back to Running once the duel is over.
    EXPECT_EQ(WarSceneController::state, BattleState::End);
    EXPECT_FLOAT_EQ(GrayAlpha(), 0);
}

TEST_F(DispatcherTest, ALateReportChangesNothing) {
    Open();
    Cast(5, Side::Right);
    Seconds(1);
    Magic().OnMagicOver();
    Seconds(0.5);
    ASSERT_FLOAT_EQ(GrayAlpha(), 0);
    // The count is already 0 and must not drop to -1, nor may the dim come back.
    Magic().OnMagicOver();
    Seconds(0.25);
    EXPECT_FLOAT_EQ(GrayAlpha(), 0);
    EXPECT_EQ(Magic().magicCount, 0);
}

TEST_F(DispatcherTest, ACueWithoutALiveEffectIsDropped) {
    Open();
    Magic().OnArrowOut();   // before any tactic
    Cast(5, Side::Right);
    Seconds(1);
    // The cue follows in the same frame, so the dispatcher must notice that the effect it holds
    // has been destroyed.
    engine::Destroy(Effect());
    Magic().OnArrowOut();
    EXPECT_EQ(Log().Count("cue StandIn"), 1);   // only the one the caster gave
}

}  // namespace
}  // namespace tactictest

namespace tactictest {
namespace {

// Starts from the plain tactics fixture, so each test registers its own effect and sets its own
// row.
class DispatcherEdgeTest : public TacticsTest {};

TEST_F(DispatcherEdgeTest, AFallBeforeTheCastThenTheDuelsEndLeavesNoDim) {
    RegisterStandIn("StandIn", -1);
    SetRow(5, "StandIn", 2, 1.5f);
    Open();
    Cast(5, Side::Right);
    Seconds(0.25);
    War().OnGeneralDead(Side::Left);   // the battle leaves the tactic state for the fall
    // The state is no longer Magic when this arrives, so clearing the tactic cannot depend on that
    // state.
    War().OnWarResult(Side::Left, false);
    Seconds(1);
    EXPECT_EQ(Magic().magicCount, 0);
    EXPECT_EQ(Magic().magicGO.Get(), nullptr);
    EXPECT_EQ(EffectObjects(), 0);
    EXPECT_FLOAT_EQ(Magic().grayCtrl->spriteBG->color.a, 0);
}

TEST_F(DispatcherEdgeTest, AThrowOfAnUnknownKindReportsAtItsCue) {
    engine::Templates::Register("Magic/BadThrow", [] {
        engine::GameObject* o = engine::GameObject::Create("BadThrow");
        // The effect is built with a kind that has no projectile, to show that the tactic still
        // ends.
        o->AddComponent<MagicMoonArrow>()->type = 3;
        return o;
    });
    SetRow(5, "BadThrow", 2, 1.5f);
    Open();
    Cast(5, Side::Right);
    Seconds(0.5);
    Step(1);
    EXPECT_EQ(Magic().magicGO->ChildCount(), 0);   // nothing to throw
    // The cue must bring the report even with nothing in flight, or the battle would stay in the
    // tactic state.
    ASSERT_TRUE(RunUntil([] { return WarSceneController::state == BattleState::Running; }, 1.5));
}

}  // namespace
}  // namespace tactictest
