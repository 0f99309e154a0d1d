// Every row of the shipped tactic table whose effect the game has, cast as in a duel: it ends by
// itself, hurts as its script says, pays its mana and leaves nothing behind; and the same rows
// with the duel ending in the middle of the effect.
#include <set>

#include "battle/tactics/MagicArcher.h"
#include "battle/tactics/MagicCombos.h"
#include "battle/tactics/MagicEarth.h"
#include "battle/tactics/MagicFire.h"
#include "battle/tactics/MagicMelee.h"
#include "battle/tactics/MagicPanels.h"
#include "battle/tactics/MagicProjectiles.h"
#include "battle/tactics/MagicStrikes.h"
#include "battle/tactics/MagicTroops.h"
#include "battle/tactics/TacticsFixture.h"
#include "engine/Particles.h"
#include "engine/World.h"
#include "state/MagicManager.h"

namespace tactictest {
namespace {

// What a row's effect is expected to do to the enemy general and the field.
struct Expectation {
    // Used in failure messages and the printed report; "unknown" marks an effect that no branch of
    // Expect recognised.
    std::string family;
    std::set<int> damages;       // any one of these
    // Counted from the cast, so it includes the half second before the effect appears. Branches
    // that give no time of their own keep these 5 s.
    double endBy = 5;            // seconds after the choice
    int fire = -1;               // 1: every fallen soldier burns, 0: none does, -1: not asked
    bool freezes = false;        // the enemy's living soldiers stand frozen at the end
    bool reinforces = false;     // the caster's side has its new men
    bool heals = false;          // the caster's health rises by the row's amount
};

// Sums of k hits of `each` for k in 0..n, each sum also with any one of `extra` added.
std::set<int> Hits(int each, int n, const std::set<int>& extra = {0}) {
    std::set<int> out;
    // Hits(10, 2) gives 0, 10 and 20; Hits(10, 1, {40, 50}) gives 40, 50 and 60, the double 50
    // merging. When `extra` is passed without a 0, its smallest value is the least damage
    // accepted.
    for (int k = 0; k <= n; ++k)
        for (int e : extra) out.insert(k * each + e);
    return out;
}

// Which of the game's effect scripts an effect object carries.
std::string ScriptOf(const engine::GameObject* e) {
    // A component pointer turns into true when the script is there. The object must not be null.
    const std::pair<bool, const char*> known[] = {
        {e->GetComponent<MagicArcher>(), "MagicArcher"}, {e->GetComponent<MagicMoonArrow>(), "MagicMoonArrow"},
        {e->GetComponent<MagicHalfMoonChopped>(), "MagicHalfMoonChopped"}, {e->GetComponent<MagicFenShenZhan>(), "MagicFenShenZhan"},
        {e->GetComponent<MagicGuiJi>(), "MagicGuiJi"}, {e->GetComponent<MagicShenGuiLuanWu>(), "MagicShenGuiLuanWu"},
        {e->GetComponent<MagicGuiKuShenHao>(), "MagicGuiKuShenHao"}, {e->GetComponent<MagicTianDiWuYong>(), "MagicTianDiWuYong"},
        {e->GetComponent<MagicAmbush>(), "MagicAmbush"}, {e->GetComponent<MagicChongChe>(), "MagicChongChe"},
        {e->GetComponent<MagicBaMenJinSuo>(), "MagicBaMenJinSuo"}, {e->GetComponent<Magic2666>(), "Magic2666"},
        {e->GetComponent<Magic2617>(), "Magic2617"}, {e->GetComponent<MagicFireDragon>(), "MagicFireDragon"},
        {e->GetComponent<MagicBaMianHuo>(), "MagicBaMianHuo"}, {e->GetComponent<MagicLightningStroke>(), "MagicLightningStroke"},
        {e->GetComponent<MagicLightningStrokeHead>(), "MagicLightningStrokeHead"}, {e->GetComponent<MagicSword>(), "MagicSword"},
        {e->GetComponent<MagicJuShi>(), "MagicJuShi"}, {e->GetComponent<MagicTuShi>(), "MagicTuShi"},
        {e->GetComponent<MagicTornado>(), "MagicTornado"}, {e->GetComponent<MagicMine>(), "MagicMine"},
    };
    for (const auto& [has, name] : known)
        if (has) return name;
    return {};
}

// Rows picks what to cast, Prepare sets up a small duel, and Expect reads the live effect to say
// what the cast should do. Both tests rebuild the fixture for each cast, so the soldiers kept here
// are valid only from one Prepare to the next TearDown.
class EveryRowTest : public TacticsTest {
protected:
    std::vector<int> Rows() {
        std::vector<int> rows;
        // A row whose effect template is missing drops out silently here; the check on the number
        // of rows in the first test is what would notice it.
        for (const auto& [no, row] : MagicManager::Instance().dataList)
            if (engine::Templates::Exists("Magic/" + row.script)) rows.push_back(no);
        return rows;
    }
    // Goes by the script the effect carries, not by row number, and reads its level or fire flag,
    // so the effect must still be alive. A new script needs a branch here and an entry in
    // ScriptOf. Most end times add up the 0.5 s before the effect, the script's own length and
    // some slack.
    Expectation Expect(engine::GameObject* effect, int no) {
        const int attack = Row(no).attack;
        // A negative attack counts as no damage: -1 becomes 0.
        const int a = std::max(attack, 0);
        // The damage comes from row 27 for a burning volley and from row 1 otherwise, whichever
        // row was cast.
        if (auto* v = effect->GetComponent<MagicArcher>())
            return {"volley", {0, Row(v->isWithFire ? 27 : 1).attack}, 4.0 + 2.0 / 64, v->isWithFire ? 1 : 0};
        // No 0 in the set: a throw that misses the general fails the test.
        if (effect->GetComponent<MagicMoonArrow>() || effect->GetComponent<MagicHalfMoonChopped>() || effect->GetComponent<MagicGuiJi>())
            return {"throw", {attack}};
        if (effect->GetComponent<MagicFenShenZhan>()) return {"charge", {Row(40).attack}};
        // With a = 10 and 30 for row 40, the accepted losses are 30, 40 and 50: the charge must
        // land, the rest may miss.
        if (effect->GetComponent<MagicGuiKuShenHao>())   // lightning at most once on him, rings of fire, the charge
            return {"thunder, fire and the charge", Hits(a, 1, {Row(40).attack, Row(40).attack + a}), 3.8, -1};
        // A fixed 50 that does not depend on the row's attack.
        if (effect->GetComponent<MagicShenGuiLuanWu>()) return {"blows", {50}};
        // The lone a is the ground stones, which must hit. With a = 10 and 17 for row 14 the set
        // is 10, 20, 30, 40 and the same four plus 17.
        if (effect->GetComponent<MagicTianDiWuYong>())   // fire balls once (burning), the ground stones, three winds
            return {"dragon, stones and winds", Hits(a, 3, {a, a + Row(14).attack}), 0.5 + 2.8 + 3.8 + 0.3};
        if (auto* m = effect->GetComponent<MagicAmbush>()) {
            Expectation e{"reinforcements", {0}, 0.5 + 1.8 + 0.1};
            e.reinforces = m->level >= 0;
            return e;
        }
        if (auto* c = effect->GetComponent<MagicChongChe>()) return {"chariots", {0}, 0.5 + 3.8 + 0.2 * 2 * c->level + 0.2, 0};
        if (effect->GetComponent<MagicBaMenJinSuo>()) {
            Expectation e{"seal", {0}, 0.5 + 4.7 + 0.1};
            e.freezes = true;
            return e;
        }
        if (effect->GetComponent<Magic2666>()) {
            Expectation e{"heal", {0}, 0.5 + 1.3 + 0.1};
            e.heals = true;
            return e;
        }
        if (effect->GetComponent<Magic2617>()) return {"yellow dragon", {0, Row(14).attack}, 0.5 + 4.2 + 0.4, 1};
        if (effect->GetComponent<MagicFireDragon>()) return {"fire dragon", {0, a}, 0.5 + 3.8 + 0.3, 1};
        if (auto* r = effect->GetComponent<MagicBaMianHuo>()) return {"rings", {0, a}, 0.5 + 1.0 + 0.1 * r->level + 0.1, 1};
        // At level 2, twenty bolts make 19 / 3 + 1 = 7 pauses, so the limit is 0.5 + 0.8 + 0.7 +
        // 1.0 + 0.2 = 3.2 s.
        if (auto* l = effect->GetComponent<MagicLightningStroke>())
            return {"lightning", {0, a}, 0.5 + 0.8 + 0.1 * ((10 * l->level - 1) / 3 + 1) + 1.0 + 0.2, 0};
        if (effect->GetComponent<MagicLightningStrokeHead>()) return {"head bolt", {Row(15).attack}, 0.5 + 2.0 + 0.1};
        if (auto* w = effect->GetComponent<MagicSword>()) return {"swords", Hits(a, w->level), 0.5 + 3.0 + 1.3 * w->level + 0.4, 0};
        if (auto* j = effect->GetComponent<MagicJuShi>()) {
            // Levels start at 1 and the array at 0, so a level below 1 would read outside it.
            const int n = MagicJuShi::levelNum[j->level - 1];
            return {"stones", {0, Row(38).attack}, 0.5 + 2.3 + 0.2 * n + 0.4, 1};
        }
        if (auto* t = effect->GetComponent<MagicTuShi>())
            return {"ground stones", {a}, 0.5 + 1.8 + 0.2 * MagicTuShi::levelNum[t->level - 1] + 0.2, 0};
        if (auto* t = effect->GetComponent<MagicTornado>()) return {"whirlwinds", Hits(a, t->level), 0.5 + 2.0 + 0.6 * t->level + 0.2, 0};
        if (auto* m = effect->GetComponent<MagicMine>())
            return {"mines", {0, a}, 0.5 + 1.0 + 0.1 * ((10 * m->level - 1) / 3 + 1) + 0.3, 1};
        return {"unknown", {}};
    }
    std::vector<engine::Ref<SolidersController>> soldiers[2];   // Left's, Right's
    void Prepare(Side caster) {
        Open();
        // Either way the generals are 150 apart, the caster 50 from the middle and his enemy 100
        // on the other side.
        if (caster == Side::Right) PlaceGenerals(-100, 50);
        else PlaceGenerals(-50, 100);
        soldiers[0] = AddSoldiers(Side::Left, {{-160, -40, 0}, {-160, 40, 0}, {-250, 0, 0}});
        soldiers[1] = AddSoldiers(Side::Right, {{110, -40, 0}, {110, 40, 0}, {200, 0, 0}});
        for (Side s : {Side::Left, Side::Right}) {   // room for reinforcements
            // Matches the three men just placed; the reinforcement check starts from this 3.
            Info(s).soldierCur = 3;
            Info(s).soldierMax = 20;
            Info(s).knightMax = 0;
            Info(s).armsCur = 1;
        }
    }
    // Live pieces and particles of the tactics, on the field and before the view.
    static int Live(const engine::GameObject* o) {
        // An inactive object ends the count for its whole branch. An active sprite with a system
        // of five particles and one child sprite counts 1 + 5 + 1 = 7.
        if (!o || !o->ActiveInHierarchy()) return 0;
        int n = o->GetComponent<engine::Sprite>() ? 1 : 0;
        for (const auto* p : o->GetComponents<engine::ParticleSystem>()) n += int(p->Particles().size());
        for (const engine::GameObject* c : o->Children()) n += Live(c);
        return n;
    }
    int LiveNow() {
        int n = Live(engine::GameObject::Find(WarSceneController::kMagicRoot));
        // These pieces hang on the camera, not under the field's root, so they are counted
        // separately.
        if (engine::GameObject* cam = engine::GameObject::FindWithTag("MainCamera"))
            for (auto* h : cam->GetComponentsInChildren<Magic2666>(true)) n += Live(h->gameObject());
        return n;
    }
    int OnCamera() {
        engine::GameObject* cam = engine::GameObject::FindWithTag("MainCamera");
        // Without a camera the answer is -1, so a check for 0 fails instead of passing for want of
        // anything to search.
        return cam ? int(cam->GetComponentsInChildren<Magic2666>(true).size()) : -1;
    }
};

TEST_F(EveryRowTest, EachRowEndsByItselfHurtsAsItsScriptSaysAndLeavesNothing) {
    const std::vector<int> rows = Rows();
    ASSERT_EQ(rows.size(), 50u);   // every row of the table has its effect
    std::set<std::string> scripts;
    int peakRow = -1, peak = 0;
    for (const int no : rows) {
        for (Side caster : {Side::Right, Side::Left}) {
            SCOPED_TRACE("row " + std::to_string(no) + (caster == Side::Left ? " from the Left" : " from the Right"));
            SetUp();
            SoldierLooks();
            Prepare(caster);
            const Side enemy = WarSceneController::Opposite(caster);
            // Read before the cast, as the later checks measure mana, damage and healing against
            // these values.
            const int mana = Info(caster).manaCur, health = Health(enemy), own = Health(caster);
            const size_t men = (caster == Side::Left ? War().leftSoliders : War().rightSoliders).size();
            Cast(no, caster);
            Seconds(0.5);
            Step(1);
            engine::GameObject* effect = Magic().magicGO.Get();
            ASSERT_NE(effect, nullptr);
            const Expectation e = Expect(effect, no);
            ASSERT_NE(e.family, "unknown");
            scripts.insert(ScriptOf(effect));
            // Takes back the 0.5 s and the one frame just run, to reach the moment of the cast. If
            // the wait above changes, this must change with it.
            const double t0 = engine::Time::GameTime() - 0.5 - 1.0 / 64;
            int highest = health;
            bool done = RunUntil([&] {
                highest = std::max(highest, Health(enemy));
                const int live = LiveNow();
                if (live > peak) peak = live, peakRow = no;
                // The effect is over when the battle is running again; if that takes more than 9 s
                // the test stops at the ASSERT below.
                return WarSceneController::state == BattleState::Running;
            }, 9);
            ASSERT_TRUE(done);
            EXPECT_LE(engine::Time::GameTime() - t0, e.endBy + 1.0 / 64) << e.family;
            if (caster == Side::Right) std::printf("row %d %s: over %.3f s after the choice\n", no, e.family.c_str(), engine::Time::GameTime() - t0);
            // A gain followed by a hit would be hidden in the final figure: 100, then 105, then 90
            // looks like a plain loss of 10. The running maximum shows it.
            EXPECT_EQ(highest, health) << "the enemy never gains health from a tactic";
            const int lost = health - Health(enemy);
            EXPECT_TRUE(e.damages.count(lost)) << e.family << " took " << lost;
            EXPECT_EQ(Info(caster).manaCur, mana - Row(no).mp);
            if (e.fire >= 0)
                for (const auto& s : soldiers[enemy == Side::Left ? 0 : 1])
                    if (s && s->GetState() == SolidersController::State::Dead) {
                        EXPECT_EQ(s->isOnFire, e.fire == 1) << e.family;
                    }
            if (e.freezes) {
                for (const auto& s : soldiers[enemy == Side::Left ? 0 : 1]) EXPECT_TRUE(!s || s->isMagicLock);
            }
            const size_t menNow = (caster == Side::Left ? War().leftSoliders : War().rightSoliders).size();
            if (e.reinforces) {
                EXPECT_GT(menNow, men);
                // Each new man must also be entered in the side's count: five arrivals make it 3 +
                // 5 = 8.
                EXPECT_EQ(Info(caster).soldierCur, 3 + int(menNow - men));
            }
            if (e.heals) {
                // Healing stops at the maximum, so a caster already at full health is expected to
                // stay there.
                EXPECT_EQ(Health(caster), std::min(own + std::max(Row(no).attack, 0), Info(caster).healthMax));
            } else {
                EXPECT_LE(Health(caster), own);
            }
            Step(1);
            EXPECT_EQ(EffectObjects(), 0) << e.family;
            EXPECT_EQ(OnCamera(), 0);
            // A call still pending here would fire after the tactic is over.
            EXPECT_FALSE(War().IsInvoking(WarSceneController::kOnSetMagic));
            EXPECT_EQ(Magic().magicCount, 0);
            TearDown();
        }
    }
    EXPECT_EQ(scripts.size(), 22u) << "every effect script is some row's";
    // A report only; nothing is checked against the peak.
    std::printf("busiest tactic: row %d with %d live pieces and particles\n", peakRow, peak);
}

TEST_F(EveryRowTest, NoEffectOutlivesADuelEndedInTheMiddleOfIt) {
    for (int no : Rows()) {
        SCOPED_TRACE(no);
        SetUp();
        SoldierLooks();
        Prepare(Side::Right);
        Cast(no, Side::Right);
        // The effect appears after about 0.5 s, so the duel ends some 0.7 s into it. Even the fire
        // rings of one level, at 1.1 s, are still going then.
        Seconds(1.2);
        War().OnWarResult(Side::Left, true);
        // Long enough for leftover timed steps of the effect to show themselves before the field
        // is counted.
        Seconds(6);
        EXPECT_EQ(EffectObjects(), 0);
        EXPECT_EQ(OnCamera(), 0);
        EXPECT_EQ(WarSceneController::state, BattleState::End);
        // The dimming must be fully undone as well, though the tactic did not reach its own end.
        EXPECT_FLOAT_EQ(Magic().grayCtrl->spriteBG->color.a, 0);
        TearDown();
    }
}

}  // namespace
}  // namespace tactictest
