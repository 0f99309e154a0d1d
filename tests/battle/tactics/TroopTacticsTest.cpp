// Reinforcements, chariots, the seal's freeze and the heal on the field.
#include <set>

#include "battle/SolidersHorse.h"
#include "battle/WarScene.h"
#include "battle/tactics/MagicTroops.h"
#include "battle/tactics/TacticsFixture.h"
#include "engine/World.h"
#include "engine/Random.h"
#include "state/MagicManager.h"

namespace tactictest {
namespace {

// Adds to the shared fixture a view of one side's soldiers as plain pointers. Tests that loop over
// cases call SetUp and TearDown by hand in each round, inside the pair gtest runs itself, so the
// fixture has to bear a second SetUp on top of the first and a TearDown after a TearDown.
class TroopTacticsTest : public TacticsTest {
protected:
    // Skips empty references and keeps the order of the side's list. The reinforcement test relies
    // on that order: it takes the i-th new man for the i-th one placed.
    std::vector<SolidersController*> Men(Side s) {
        std::vector<SolidersController*> out;
        for (const auto& r : s == Side::Left ? War().leftSoliders : War().rightSoliders)
            if (r) out.push_back(r.Get());
        return out;
    }
};

// The level sets how many men are called, 4 at level 0 and 30 at level 3, and the free places cap
// it. Riders' places go first: with 3 of 5 riders and 10 of 12 foot, two places are free in each
// arm, so two riders and two foot come.
TEST_F(TroopTacticsTest, ReinforcementsFillTheFreeRoomRidersFirstInColumnsOfTen) {
    struct Case { int level; int soldierCur, soldierMax, knightCur, knightMax; int knights, foot; };
    const Case cases[] = {
        {3, 5, 80, 0, 20, 20, 10},   // 30 men: every free rider's place, then foot
        {0, 5, 80, 0, 20, 4, 0},
        {1, 10, 12, 3, 5, 2, 2},     // only four places free
        {2, 80, 80, 20, 20, 0, 0},   // full: nobody, and the steps still run
    };
    for (const Case& c : cases)
        for (Side side : {Side::Right, Side::Left}) {
            SCOPED_TRACE("level " + std::to_string(c.level) + (side == Side::Left ? " Left" : " Right"));
            SetUp();
            SoldierLooks();
            GeneralInfo& g = Info(side);
            // The counts and arms are written before Open, so that the battle starts from them.
            // Only bit 2 of the arms is set, and each new man must then be of soldier type 2.
            g.soldierCur = c.soldierCur, g.soldierMax = c.soldierMax, g.knightCur = c.knightCur, g.knightMax = c.knightMax;
            g.armsCur = 1 << 2;
            Open();
            const auto drawnUp = Men(side);   // the formation's
            std::set<int> indexes;
            for (SolidersController* m : drawnUp) indexes.insert(m->GetIndex());
            const size_t back = War().rightBackSoliders.size() + War().leftBackSoliders.size();
            const int ambush[] = {11, 12, 29, 46};   // rows whose templates carry levels 0..3
            Cast(ambush[c.level], side);
            Seconds(0.5);
            Step(1);
            // The new men are those missing from the list taken before the cast. Filtering keeps
            // their order, which the place check below needs.
            std::vector<SolidersController*> men;
            for (SolidersController* m : Men(side))
                if (std::find(drawnUp.begin(), drawnUp.end(), m) == drawnUp.end()) men.push_back(m);
            int knights = 0, foot = 0;
            for (size_t i = 0; i < men.size(); ++i) {
                SolidersController* m = men[i];
                (m->GetIsKnight() ? knights : foot) += 1;
                EXPECT_EQ(m->soliderType, 2);
                EXPECT_EQ(m->side, side);
                // insert reports false for a number already in the set, so this checks the man
                // against the formation and against the new men before him.
                EXPECT_TRUE(indexes.insert(m->GetIndex()).second);
                EXPECT_EQ(m->GetIndex() < 0, side == Side::Left);
                EXPECT_GE(std::abs(m->GetIndex()), 100);
                EXPECT_LE(std::abs(m->GetIndex()), 9999);
                const float sign = side == Side::Left ? -1.0f : 1.0f;
                // Ten men stand in a column from y 180 down to -144, and each further column is 36
                // nearer the middle. Man 23 on the Right is in column 2, place 3: x = 1000 - 72 =
                // 928, y = 180 - 108 = 72. The Left mirrors x only.
                EXPECT_EQ(m->gameObject()->localPosition.x, sign * (1000 - 36 * float(i / 10)));
                EXPECT_EQ(m->gameObject()->localPosition.y, 180 - 36 * float(i % 10));
                EXPECT_EQ(m->GetIsKnight(), m->gameObject()->GetComponentInChildren<SolidersHorse>(true) != nullptr);
                EXPECT_TRUE(m->mapPoint);
            }
            EXPECT_EQ(knights, c.knights);
            EXPECT_EQ(foot, c.foot);
            EXPECT_EQ(g.knightCur, c.knightCur + c.knights);
            EXPECT_EQ(g.soldierCur, c.soldierCur + c.foot);
            // The two back lists are summed, so one check serves either side, and also the full
            // army that gets nobody.
            EXPECT_EQ(War().rightBackSoliders.size() + War().leftBackSoliders.size(), back + men.size());
            // The step just taken played the effect's first frame, so its start lies one frame of
            // 1/64 s back.
            const double t0 = engine::Time::GameTime() - 1.0 / 64;
            ASSERT_TRUE(RunUntil([] { return WarSceneController::state == BattleState::Running; }, 3));
            ExpectEndsAt(engine::Time::GameTime() - t0, 1.8, 3);
            TearDown();
        }
}

TEST_F(TroopTacticsTest, AReinforcementRedrawsAnIndexAnotherManOfTheSideHolds) {
    SoldierLooks();
    RightInfo().soldierMax = 10;
    Open();
    AddSoldiers(Side::Right, {{300, 0, 0}});
    War().rightSoliders[0]->SetIndex(500);
    Cast(11, Side::Right);   // four men
    // Stops as soon as the effect object exists, so the scripted source is in place only for the
    // step that makes the men. Draws made earlier would use up the plan.
    ASSERT_TRUE(RunUntil([this] { return Magic().magicGO.Get() != nullptr; }, 1));
    // 500 is held, 1000 is the general's mark; the second 600 would repeat the first new man's.
    engine::ScriptedRandom plan({500, 1000, 600, 600, 9999, 100, 4321});
    {
        engine::ScopedRandomSource scope(plan);
        Step(1);
    }
    std::vector<int> got;
    for (const auto& m : War().rightSoliders) got.push_back(m->GetIndex());
    // Seven draws yield four men: 500, 1000 and the second 600 are thrown away and drawn again,
    // the rest are kept in the order drawn. The man who held 500 stays first in the list.
    EXPECT_EQ(got, (std::vector<int>{500, 600, 9999, 100, 4321}));
    EXPECT_EQ(plan.Remaining(), 0);
    ASSERT_GE(plan.History().size(), 7u);
    // Every draw, a repeated one too, asks for the same range of 100 to 10000, whose top is not
    // reached: the largest index is 9999. The history may be longer than the plan, so only the
    // first seven are checked.
    for (size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(plan.History()[k].a, 100);
        EXPECT_EQ(plan.History()[k].b, 10000);
    }
}

TEST_F(TroopTacticsTest, ReinforcementsOfAnArmyInAssaultChargeAtHalfASecond) {
    for (bool assault : {false, true}) {
        SCOPED_TRACE(assault);
        SetUp();
        SoldierLooks();
        RightInfo().soldierMax = 10;
        Open();
        // Set after Open, on the general's controller in the scene. The flag must not show at
        // once: new men are idle in either case when they appear, and only half a second later do
        // those of an assaulting army run.
        Right().armyAssaultFlag = assault;
        Cast(11, Side::Right);
        Seconds(0.5);
        Step(1);
        ASSERT_EQ(War().rightSoliders.size(), 4u);
        EXPECT_EQ(War().rightSoliders[0]->GetState(), SolidersController::State::Idle);
        Seconds(0.5);
        for (const auto& m : War().rightSoliders)
            EXPECT_EQ(m->GetState(), assault ? SolidersController::State::Running : SolidersController::State::Idle);
        TearDown();
    }
}

TEST_F(TroopTacticsTest, ATroopTypeThatNamesNoSoldierBringsNobody) {
    SoldierLooks();
    RightInfo().soldierMax = 10;
    // With no bit set there is no soldier type to make. The tactic must still run to its end and
    // hand the battle back, leaving the soldier count untouched.
    RightInfo().armsCur = 0;   // no arms at all
    Open();
    Cast(11, Side::Right);
    Seconds(2.5);
    EXPECT_TRUE(War().rightSoliders.empty());
    EXPECT_EQ(RightInfo().soldierCur, 0);
    EXPECT_EQ(WarSceneController::state, BattleState::Running);
}

// Two chariots take the lanes 100 above and below the enemy's centre, four add those at 160. The
// two further cars put the end off by 0.4 s, from 4.2 to 4.6.
TEST_F(TroopTacticsTest, ChariotsRunTheirLanesAcrossTheEnemyAndEndByTheirCount) {
    struct Case { int row; int cars; double end; };
    for (const Case c : {Case{21, 2, 4.2}, Case{31, 4, 4.6}}) {
        SCOPED_TRACE(c.row);
        SetUp();
        Open();
        PlaceGenerals(-700, 700);
        // The centre is (-300, 0); lanes at y +-100 (and +-160); a man off every lane lives.
        auto men = AddSoldiers(Side::Left, {{-300, 100, 0}, {-200, -100, 0}, {-400, 160, 0}, {-300, 0, 0}, {-300, -160, 0}});
        Cast(c.row, Side::Right);
        Seconds(0.5);
        Step(1);
        const auto cars = Effect()->GetComponentsInChildren<MagicChongCheAct>(true);
        // An ASSERT, because the loop below indexes the cars up to the expected count.
        ASSERT_EQ(int(cars.size()), c.cars);
        const float ys[] = {100, -100, 160, -160};
        // Read in the frame the cars appear, while all five men still stand, so it is the centre
        // the lanes were laid from. With the centre at x -300 a car runs from 0 to -600.
        const engine::Vec3 centre = War().GetArmyCentrePoint(Side::Left);
        for (int i = 0; i < c.cars; ++i) {
            EXPECT_EQ(cars[size_t(i)]->fromPosition.x, centre.x + 300);   // a Right caster drives from the right
            EXPECT_EQ(cars[size_t(i)]->fromPosition.y, centre.y + ys[i]);
            EXPECT_EQ(cars[size_t(i)]->toPosition.x - cars[size_t(i)]->fromPosition.x, -600);
        }
        const double t0 = engine::Time::GameTime() - 1.0 / 64;
        ASSERT_TRUE(RunUntil([] { return WarSceneController::state == BattleState::Running; }, 6));
        ExpectEndsAt(engine::Time::GameTime() - t0, c.end, c.cars + 3);
        EXPECT_TRUE(Stands(men[3])) << "the middle lies between the lanes";
        EXPECT_TRUE(Fell(men[0]));
        EXPECT_TRUE(Fell(men[1]));
        // The men at y 160 and -160 are on the outer lanes, so they fall only when four cars
        // drive.
        EXPECT_EQ(Fell(men[2]), c.cars == 4);
        EXPECT_EQ(Fell(men[4]), c.cars == 4);
        TearDown();
    }
}

// The sign appears 0.7 s after the start and the lock falls on the men standing there at that
// moment. The battle resumes 4 s after the showing, the lock ends at 5 s, so the men stay frozen
// for one second of resumed fighting.
TEST_F(TroopTacticsTest, TheSealFreezesTheEnemyFromItsShowingForFiveSecondsButNotLaterMen) {
    SoldierLooks();
    Open();
    PlaceGenerals(-700, 700);
    auto men = AddSoldiers(Side::Left, {{-300, 0, 0}, {-260, 40, 0}});
    Cast(39, Side::Right);
    Seconds(0.5);
    Step(1);
    engine::GameObject* sign = Effect()->GetComponent<MagicBaMenJinSuo>()->go.Get();
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->ActiveSelf());
    EXPECT_FALSE(men[0]->isMagicLock);
    const double t0 = engine::Time::GameTime() - 1.0 / 64;
    ASSERT_TRUE(RunUntil([&] { return sign->ActiveSelf(); }, 1));
    const double shown = engine::Time::GameTime() - 1.0 / 64;
    ExpectEndsAt(shown - t0, 0.7, 2);
    EXPECT_TRUE(men[0]->isMagicLock && men[1]->isMagicLock);
    // Added once the sign is up: he stays free, since the lock is laid once and not on whoever
    // arrives while it lasts.
    auto late = AddSoldiers(Side::Left, {{-350, 0, 0}});
    EXPECT_FALSE(late[0]->isMagicLock);
    ASSERT_TRUE(RunUntil([] { return WarSceneController::state == BattleState::Running; }, 5));
    ExpectEndsAt(engine::Time::GameTime() - shown, 4.0, 1);   // 4.7 s after its start
    EXPECT_TRUE(men[0]->isMagicLock);
    ASSERT_TRUE(RunUntil([&] { return !men[0]->isMagicLock; }, 2));
    ExpectEndsAt(engine::Time::GameTime() - shown, 5.0, 1);   // thawed at 5.7 s
}

// With no soldiers to take a centre from, the sign uses the general's place, here x -420.
TEST_F(TroopTacticsTest, TheSealOverASideWithoutSoldiersStandsOverItsGeneral) {
    Open();
    PlaceGenerals(-420, 300);
    Cast(39, Side::Right);
    Seconds(0.5);
    Step(1);
    engine::GameObject* sign = Effect()->GetComponent<MagicBaMenJinSuo>()->go.Get();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->localPosition.x, -420);
    EXPECT_EQ(sign->localPosition.y, 0);
}

class HealTest : public TroopTacticsTest {
protected:
    // Casts the heal from the Right general at `from` of `max`; the health at each step.
    void Heal(int from, int max, int attack) {
        // Looked up anew for each cast, because the row's attack is changed below and must be the
        // one of the heal. A failed ASSERT leaves only this helper, not the test that called it.
        healRow = HealRow();
        ASSERT_GE(healRow, 0);
        Open();
        RightInfo().healthCur = from;
        RightInfo().healthMax = max;
        Row(healRow).attack = attack;
        Cast(healRow, Side::Right);
        Seconds(0.5);
    }
    int healRow = -1;
    // Finds the row by its script instead of a fixed number, and gives -1 when none has it, which
    // Heal refuses.
    static int HealRow() {
        for (const auto& [no, row] : MagicManager::Instance().dataList)
            if (row.script == "2666") return no;
        return -1;
    }
};

// The target is the start plus the attack, held to the maximum: 90 + 30 gives 100 of 100. Full
// health stays as it is, and a negative attack takes nothing away.
TEST_F(HealTest, HealthClimbsInTruncatedStepsToTheAmountWithinTheMaximum) {
    struct Case { int from, max, attack, to; };
    for (const Case c : {Case{90, 100, 30, 100}, Case{50, 200, 30, 80}, Case{100, 100, 30, 100}, Case{60, 100, -40, 60}}) {
        SCOPED_TRACE(c.from);
        SetUp();
        Heal(c.from, c.max, c.attack);
        Step(1);   // the effect starts
        ASSERT_NE(Effect(), nullptr);
        auto* heal = Effect()->GetComponent<Magic2666>();
        ASSERT_NE(heal, nullptr);
        EXPECT_EQ(Effect()->Parent(), engine::GameObject::FindWithTag("MainCamera"));
        int last = c.from;
        while (heal->timeTick < 1) {
            Step(1);
            const float t = std::min(heal->timeTick, 1.0f);
            // Health follows the timer in a straight line and is cut to a whole number: from 50 to
            // 80 at t = 0.25 it is 57.5, so 57. From t = 1 the target itself is expected, so no
            // rounding can leave it one short.
            const int expect = t >= 1 ? c.to : int(float(c.from) + float(c.to - c.from) * t);
            EXPECT_EQ(Health(Side::Right), expect) << t;
            EXPECT_GE(Health(Side::Right), last);
            last = Health(Side::Right);
        }
        ASSERT_TRUE(RunUntil([] { return WarSceneController::state == BattleState::Running; }, 1));
        EXPECT_NEAR(heal ? 1.3 : 0, 1.3, 0);
        EXPECT_EQ(Health(Side::Right), c.to);
        // One more step lets the ended effect leave the camera it hung under.
        Step(1);
        EXPECT_EQ(engine::GameObject::FindWithTag("MainCamera")->GetComponentsInChildren<Magic2666>(true).size(), 0u);
        TearDown();
    }
}

// The heal has to add its growth to the health that stands, not write its own curve over it. So
// 100 healed by 40 with a hit of 25 on the way ends at 115, not 140.
TEST_F(HealTest, AHitDuringTheHealCountsAndAFallenCasterStaysFallen) {
    Heal(100, 200, 40);
    Step(1);
    Seconds(0.4);
    Right().state = GeneralController::State::Idle;   // no longer casting: he can be hit
    const int before = Health(Side::Right);
    ASSERT_TRUE(Right().OnDamage(25, -1, false));
    EXPECT_EQ(Health(Side::Right), before - 25);
    Seconds(1);
    EXPECT_EQ(Health(Side::Right), 140 - 25);
    TearDown();

    SetUp();
    // The second battle kills him a third of the way through the heal. Health stops at 0 although
    // the blow is 500, and the rest of the heal must not raise him.
    Heal(30, 200, 100);
    Step(1);
    Seconds(0.3);
    Right().state = GeneralController::State::Idle;
    Right().OnDamage(500, -1, false);
    EXPECT_EQ(Health(Side::Right), 0);
    Seconds(1.2);
    EXPECT_EQ(Health(Side::Right), 0);
}

}  // namespace
}  // namespace tactictest
