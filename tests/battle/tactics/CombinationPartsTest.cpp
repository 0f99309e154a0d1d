// The two shipped combinations with their real parts: when each part starts, the dim held to the
// third report, and nothing left behind.
#include "battle/tactics/MagicEarth.h"
#include "battle/tactics/MagicFire.h"
#include "battle/tactics/MagicMelee.h"
#include "battle/tactics/MagicStrikes.h"
#include "battle/tactics/TacticsFixture.h"
#include "engine/World.h"

namespace tactictest {
namespace {

// Plays rows 18 and 49 from both sides with their real parts, notes the game time at which each
// part first appears under the tactic root, and checks the dispatcher's count of awaited reports
// until the battle runs again.
class CombinationPartsTest : public TacticsTest {
protected:
    template <class T>
    bool Running() {
        // Looked up afresh on each call; while there is no root, no part counts as running.
        engine::GameObject* root = engine::GameObject::Find(WarSceneController::kMagicRoot);
        return root && !root->GetComponentsInChildren<T>(true).empty();
    }
};

TEST_F(CombinationPartsTest, PartsStartOnTheirTimelinesAndTheDimHoldsToTheThirdReport) {
    struct Case { int row; Side caster; };
    for (const Case c : {Case{18, Side::Right}, Case{18, Side::Left}, Case{49, Side::Right}, Case{49, Side::Left}}) {
        SCOPED_TRACE(std::to_string(c.row) + (c.caster == Side::Left ? " Left" : " Right"));
        // gtest has already called SetUp once and calls TearDown again after the body, so both
        // must bear being repeated.
        SetUp();
        Open();
        // The target stands on the side facing the caster: x 200 for a caster on the left, -200
        // for one on the right.
        AddSoldiers(WarSceneController::Opposite(c.caster), {{c.caster == Side::Left ? 200.0f : -200.0f, 0, 0}});
        const double t0 = StartEffect(c.row, c.caster);
        // -1 means not seen yet; the test for a negative value keeps the first sighting and
        // ignores later frames.
        double first = -1, second = -1, third = -1;
        int leastWhileDim = 3;   // reports still awaited, the fewest seen in the tactic state
        const bool done = RunUntil([&] {
            const double t = engine::Time::GameTime() - t0;
            if (c.row == 18) {
                if (first < 0 && Running<Magic2617>()) first = t;
                if (second < 0 && Running<MagicTuShi>()) second = t;
                if (third < 0 && Running<MagicTornado>()) third = t;
            } else {
                if (first < 0 && Running<MagicLightningStroke>()) first = t;
                if (second < 0 && Running<MagicBaMianHuo>()) second = t;
                if (third < 0 && Running<MagicFenShenZhan>()) third = t;
            }
            // The third report takes the count to 0 and the state to Running together, so the
            // fewest seen in the tactic state must be 1. A dim lifted early would leave 2 or 3
            // here.
            if (WarSceneController::state == BattleState::Magic) leastWhileDim = std::min(leastWhileDim, Magic().magicCount);
            return WarSceneController::state == BattleState::Running;
        }, 9);
        ASSERT_TRUE(done);
        EXPECT_EQ(leastWhileDim, 1) << "the dim lifts only at the third report";
        // Seconds from the start of the effect, row 18 first. In row 49 the first two parts start
        // together and the third 1.5 s later.
        const double at[2][3] = {{0.3, 1.8, 2.8}, {0, 0, 1.5}};
        const double* want = at[c.row == 18 ? 0 : 1];
        ExpectEndsAt(first, want[0], 1);
        ExpectEndsAt(second, want[1], 2);
        ExpectEndsAt(third, want[2], 3);
        // One step is allowed for the effect's objects to go before they are counted.
        Step(1);
        EXPECT_EQ(EffectObjects(), 0);
        EXPECT_EQ(Magic().magicCount, 0);
        TearDown();
    }
}

}  // namespace
}  // namespace tactictest
