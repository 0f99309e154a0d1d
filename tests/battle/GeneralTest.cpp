// The general unit's rolls with a scripted source: whether a hit lands, the parry pose, the
// blow's clip and damage range, the cooldown after it, the tactic slots, and the advance stop.
#include <gtest/gtest.h>

#include "battle/BattlefieldFixture.h"
#include "battle/SolidersController.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "state/MagicManager.h"

namespace bftest {
namespace {

using GState = GeneralController::State;

class GeneralTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        Open();
        StartRunning();
    }
    // The next draws; the rest read 0.
    void Script(std::initializer_list<double> values) {
        for (double v : values) random.Push(v);
        for (int i = 0; i < 200; ++i) random.Push(0);
        scope = std::make_unique<engine::ScopedRandomSource>(random);
    }
    // Both generals two columns apart on the middle row, standing.
    void FaceToFace() {
        Left().gameObject()->localPosition = {-600, 0, 0};
        Right().gameObject()->localPosition = {-600 + 2 * 12, 0, 0};
        War().RebuildLocations();
    }
    engine::ScriptedRandom random;
    std::unique_ptr<engine::ScopedRandomSource> scope;
};

TEST_F(GeneralTest, WhetherAHitLandsByItsKindAndTheStrengths) {
    struct Case { int type, ownStrength, otherStrength, roll; bool lands; };
    const Case cases[] = {
        {1, 80, 80, 54, true},  {1, 80, 80, 55, false},    // a soldier's: at most 70 - 80 / 5
        {0, 80, 100, 80, true}, {0, 80, 100, 81, false},   // the other general's: 60 + 20
        {0, 80, 200, 80, true}, {0, 80, 200, 81, false},   // the difference held to 20
        {0, 100, 80, 40, true}, {0, 100, 80, 41, false},
        {-1, 80, 80, 99, true},                            // a tactic: always, without a roll
    };
    for (const Case& c : cases) {
        RightInfo().strength = c.ownStrength;
        LeftInfo().strength = c.otherStrength;
        RightInfo().healthCur = 90;
        Right().isParrying = false;
        Right().isFighting = false;
        engine::ScriptedRandom one({double(c.roll)});
        engine::ScopedRandomSource s(one);
        EXPECT_EQ(Right().OnDamage(3, c.type, false), c.lands) << c.type << " " << c.roll;
        EXPECT_EQ(RightInfo().healthCur, c.lands ? 87 : 90);
        EXPECT_EQ(Right().isParrying, !c.lands) << "the parry pose on a miss";
    }
}

TEST_F(GeneralTest, AMissDuringHisOwnBlowShowsNoParryAndACasterTakesNoHit) {
    Right().isFighting = true;
    {
        engine::ScriptedRandom miss({99});
        engine::ScopedRandomSource s(miss);
        EXPECT_FALSE(Right().OnDamage(3, 0, false));
    }
    EXPECT_FALSE(Right().isParrying);
    Right().isFighting = false;
    const int hp = RightInfo().healthCur;
    Right().SetGeneralWaitForMagic(2);
    EXPECT_FALSE(Right().OnDamage(50, -1, false));
    EXPECT_EQ(RightInfo().healthCur, hp);
    EXPECT_FALSE(Right().OnDamage(0, -1, true));   // a caster set burning: the fire starts, no damage
    EXPECT_TRUE(Right().fire);
}

TEST_F(GeneralTest, TheFrontBlowsClipByTheRollTheFourthMightyWithItsOwnDamageRange) {
    FaceToFace();
    // Left: side order, blow roll 74; Right: side order, blow roll 75.
    Script({0, 74, 0, 75});
    Step(1);
    EXPECT_EQ(Left().body->CurrentClip(), "AttackFront3");
    EXPECT_FALSE(Left().isMightyHit);
    EXPECT_EQ(Right().body->CurrentClip(), "AttackFront4");
    EXPECT_TRUE(Right().isMightyHit);
    RunUntil([&] { return !Left().isFighting && !Right().isFighting; }, 200);
    // The damage draws, strength 80 (q 6): 3..8 for the plain blow, 6..10 for the mighty one.
    std::vector<std::pair<double, double>> damageDraws;
    for (const auto& d : random.History())
        if (d.isInt && d.a != 0) damageDraws.emplace_back(d.a, d.b);
    ASSERT_GE(damageDraws.size(), 2u);
    EXPECT_EQ(damageDraws[0], (std::pair<double, double>{3, 9}));
    EXPECT_EQ(damageDraws[1], (std::pair<double, double>{6, 11}));
}

TEST_F(GeneralTest, TheCooldownAfterABlowShrinksWithStrengthToNoneAt120) {
    for (int strength : {60, 120}) {
        RightInfo().strength = strength;
        FaceToFace();
        Right().timeCoolDown = 0;
        RunUntil([&] { return Right().isFighting; }, 64);
        ASSERT_TRUE(Right().isFighting);
        RunUntil([&] { return !Right().isFighting; }, 200);
        EXPECT_FLOAT_EQ(Right().timeCoolDown, (1 - float(strength) / 120) * 0.5f) << strength;
    }
}

TEST_F(GeneralTest, TacticSlotsAreReadUpToTheFirstEmptyOne) {
    MagicManager::Instance().LoadConfig();
    War().SetIsSwordFull(WarSceneController::WhichSide::Right, true);
    RightInfo().manaCur = 1000;
    RightInfo().magic = {-1, 0, -1, -1};
    EXPECT_FALSE(Right().IsCanReleaseMagic());   // slot 0 empty: slot 1 is never looked at
    RightInfo().magic = {0, -1, 2, -1};
    EXPECT_TRUE(Right().IsCanReleaseMagic());
    RightInfo().manaCur = 0;
    EXPECT_FALSE(Right().IsCanReleaseMagic());
    War().SetIsSwordFull(WarSceneController::WhichSide::Right, false);
    RightInfo().manaCur = 1000;
    EXPECT_FALSE(Right().IsCanReleaseMagic());   // the gauge must be full
}

TEST_F(GeneralTest, AnOwnSoldierInTheCellAheadStopsTheAdvance) {
    engine::GameObject* o = engine::GameObject::Create("Solider", engine::GameObject::Find("Field"));
    const engine::Vec3 p = Right().gameObject()->localPosition;
    o->localPosition = {p.x - 12, p.y, 0};
    auto* s = o->AddComponent<SolidersController>();
    s->SetSide(WarSceneController::WhichSide::Right);
    s->SetIndex(1);
    s->Locate();
    War().AddSolider(WarSceneController::WhichSide::Right, s);
    Right().SetRun();
    Step(2);
    EXPECT_TRUE(Right().isStopped);
    const float x = Right().gameObject()->localPosition.x;
    Step(16);
    EXPECT_FLOAT_EQ(Right().gameObject()->localPosition.x, x);
}

}  // namespace
}  // namespace bftest
