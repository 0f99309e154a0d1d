// Every row of the shipped tactic table whose effect the game has, cast as in a duel: it ends by
// itself, hurts as its script says, pays its mana and leaves nothing behind; and the same rows
// with the duel ending in the middle of the effect.
#include "battle/tactics/MagicArcher.h"
#include "battle/tactics/MagicCombos.h"
#include "battle/tactics/MagicMelee.h"
#include "battle/tactics/MagicPanels.h"
#include "battle/tactics/MagicProjectiles.h"
#include "battle/tactics/TacticsFixture.h"
#include "engine/World.h"
#include "state/MagicManager.h"

namespace tactictest {
namespace {

// What a row's effect is expected to do to the enemy general.
struct Expectation {
    std::string family;
    std::vector<int> damages;    // any one of these
    double endBy = 5;            // seconds after the choice
    int fire = -1;               // 1: every fallen soldier burns, 0: none does, -1: not asked
};

class EveryRowTest : public TacticsTest {
protected:
    std::vector<int> Rows() {
        std::vector<int> rows;
        for (const auto& [no, row] : MagicManager::Instance().dataList)
            if (engine::Templates::Exists("Magic/" + row.script)) rows.push_back(no);
        return rows;
    }
    Expectation Expect(engine::GameObject* effect, int no) {
        const int attack = Row(no).attack;
        if (auto* a = effect->GetComponent<MagicArcher>())
            return {"volley", {0, Row(a->isWithFire ? 27 : 1).attack}, 4.0 + 2.0 / 64, a->isWithFire ? 1 : 0};
        if (effect->GetComponent<MagicMoonArrow>() || effect->GetComponent<MagicHalfMoonChopped>() || effect->GetComponent<MagicGuiJi>())
            return {"throw", {attack}};
        if (effect->GetComponent<MagicFenShenZhan>() || effect->GetComponent<MagicGuiKuShenHao>()) return {"charge", {Row(40).attack}};
        if (effect->GetComponent<MagicShenGuiLuanWu>()) return {"blows", {50}};
        if (effect->GetComponent<MagicTianDiWuYong>()) return {"combination", {0}};   // its parts come with the other tactics
        return {"unknown", {}};
    }
    std::vector<engine::Ref<SolidersController>> soldiers[2];   // Left's, Right's
    void Prepare(Side caster) {
        Open();
        if (caster == Side::Right) PlaceGenerals(-100, 50);
        else PlaceGenerals(-50, 100);
        soldiers[0] = AddSoldiers(Side::Left, {{-160, -40, 0}, {-160, 40, 0}, {-250, 0, 0}});
        soldiers[1] = AddSoldiers(Side::Right, {{110, -40, 0}, {110, 40, 0}, {200, 0, 0}});
    }
};

TEST_F(EveryRowTest, EachRowEndsByItselfHurtsAsItsScriptSaysAndLeavesNothing) {
    const std::vector<int> rows = Rows();
    ASSERT_GE(rows.size(), 15u);   // the volleys, throws, charges, blows and combinations
    for (size_t k = 0; k < rows.size(); ++k) {
        for (Side caster : {Side::Right, Side::Left}) {
            if (caster == Side::Left && k % 3 != 0) continue;
            const int no = rows[k];
            SCOPED_TRACE("row " + std::to_string(no) + (caster == Side::Left ? " from the Left" : " from the Right"));
            SetUp();
            Prepare(caster);
            const Side enemy = WarSceneController::Opposite(caster);
            const int mana = Info(caster).manaCur, health = Health(enemy);
            Cast(no, caster);
            Seconds(0.5);
            Step(1);
            engine::GameObject* effect = Magic().magicGO.Get();
            ASSERT_NE(effect, nullptr);
            const Expectation e = Expect(effect, no);
            ASSERT_NE(e.family, "unknown");
            const double t0 = engine::Time::GameTime() - 0.5 - 1.0 / 64;
            ASSERT_TRUE(RunUntil([] { return WarSceneController::state == BattleState::Running; }, 6));
            EXPECT_LE(engine::Time::GameTime() - t0, e.endBy + 1.0 / 64);
            const int lost = health - Health(enemy);
            EXPECT_NE(std::find(e.damages.begin(), e.damages.end(), lost), e.damages.end()) << e.family << " took " << lost;
            EXPECT_EQ(Info(caster).manaCur, mana - Row(no).mp);
            if (e.fire >= 0)
                for (const auto& s : soldiers[enemy == Side::Left ? 0 : 1])
                    if (s && s->GetState() == SolidersController::State::Dead) {
                        EXPECT_EQ(s->isOnFire, e.fire == 1);
                    }
            Step(1);
            EXPECT_EQ(EffectObjects(), 0);
            EXPECT_FALSE(War().IsInvoking(WarSceneController::kOnSetMagic));
            EXPECT_EQ(Magic().magicCount, 0);
            TearDown();
        }
    }
}

TEST_F(EveryRowTest, NoEffectOutlivesADuelEndedInTheMiddleOfIt) {
    for (int no : Rows()) {
        SCOPED_TRACE(no);
        SetUp();
        Prepare(Side::Right);
        Cast(no, Side::Right);
        Seconds(1.2);
        War().OnWarResult(Side::Left, true);
        Seconds(6);
        EXPECT_EQ(EffectObjects(), 0);
        EXPECT_EQ(WarSceneController::state, BattleState::End);
        EXPECT_FLOAT_EQ(Magic().grayCtrl->spriteBG->color.a, 0);
        TearDown();
    }
}

}  // namespace
}  // namespace tactictest
