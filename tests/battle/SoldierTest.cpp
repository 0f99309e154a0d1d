// SoldierTest.cpp: the soldier unit: who survives a hit, the knight's second life and his horse,
// the bowman's look along his row, facing in the melee check, the freeze, the milling while a
// general falls, flight, a blocked approach, the fall, and a blow that reaches several men.
#include "SoldierFixture.h"

#include "engine/World.h"

using engine::Vec3;

namespace soldiertest {
namespace {

float ColumnX(int c) { return float(c) * WarSceneController::locationStepX - WarSceneController::manPosMaxX + 6; }

class SoldierTest : public SoldierFixture {};

// r = a - 1 survives, r = a dies, for cells at the table's boundaries and its special rows.
TEST_F(SoldierTest, SurvivalFollowsTheTableAtEachBoundary) {
    struct Case { int attacker, defender, a; };
    const Case cases[] = {
        {0, 3, 20}, {3, 0, 80}, {6, 2, 30}, {7, 1, 65}, {8, 0, 25}, {2, 6, 50}, {9, 10, 50},
        {10, 4, 60}, {10, 11, 60},   // the yellow turbans' 60 against every defender
        {1000, 9, 50},               // a general's blow
        {4, 11, 50},                 // a defender outside the table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "attacker " << c.attacker << " defender " << c.defender);
        SolidersController* lives = Man(Side::Right, c.defender, {100, 0, 0});
        SolidersController* dies = Man(Side::Right, c.defender, {100, 40, 0});
        draws.Push(c.a - 1);
        draws.Push(c.a);
        EXPECT_FALSE(lives->OnDamage(c.attacker, Dir::Left));
        EXPECT_NE(lives->GetState(), SState::Dead);
        EXPECT_TRUE(lives->isParrying);
        EXPECT_TRUE(dies->OnDamage(c.attacker, Dir::Left));
        EXPECT_EQ(dies->GetState(), SState::Dead);
    }
    SolidersController* tactic = Man(Side::Right, 5, {100, 80, 0});
    draws.Push(0);
    EXPECT_TRUE(tactic->OnDamage(-1, Dir::Left));
    EXPECT_FALSE(draws.Exhausted());
}

TEST_F(SoldierTest, AKnightOutlivesHisFirstLethalBlowButNotATactic) {
    SolidersController* k = Man(Side::Left, 0, {-100, 0, 0}, true);
    engine::GameObject* horse = k->gameObject()->FirstChild();
    ASSERT_NE(horse, nullptr);
    draws.Push(60);   // a general's blow: 50 to survive, so 60 is lethal
    EXPECT_FALSE(k->OnDamage(1000, Dir::Left));
    EXPECT_NE(k->GetState(), SState::Dead);
    EXPECT_FALSE(k->isParrying) << "the spent life shows nothing";
    EXPECT_FALSE(horse->ActiveSelf());
    EXPECT_EQ(Record(Side::Left).knightCur, 50);
    draws.Push(60);
    EXPECT_TRUE(k->OnDamage(1000, Dir::Left));
    EXPECT_EQ(Record(Side::Left).knightCur, 49);
    EXPECT_EQ(Record(Side::Left).soldierCur, 50);
    // Facing +x, his horse turns to -x and runs off that way, a figure of the soldiers' root.
    EXPECT_TRUE(horse->ActiveSelf());
    EXPECT_EQ(horse->Parent(), root);
    auto* h = horse->GetComponent<SolidersHorse>();
    EXPECT_LT(h->speed, 0);
    EXPECT_GT(horse->localScale.x, 0);
    EXPECT_FLOAT_EQ(std::abs(horse->localScale.x), 0.5f);
    ASSERT_EQ(War().soliderHorse.size(), 1u);
    EXPECT_EQ(War().soliderHorse[0].Get(), h);

    SolidersController* k2 = Man(Side::Left, 2, {-100, 40, 0}, true);
    draws.Push(99);
    EXPECT_TRUE(k2->OnDamage(-1, Dir::Right)) << "a tactic kills at once, life or not";
    EXPECT_EQ(War().soliderHorse.size(), 2u);

    SolidersController* fighter = Man(Side::Left, 6, {-100, 80, 0}, true);
    EXPECT_EQ(fighter->gameObject()->ChildCount(), 0) << "the martial fighters ride no horse";
    draws.Push(60);
    draws.Push(60);
    EXPECT_FALSE(fighter->OnDamage(1000, Dir::Left));
    EXPECT_TRUE(fighter->OnDamage(1000, Dir::Left));
    EXPECT_EQ(War().soliderHorse.size(), 2u);
    EXPECT_EQ(Record(Side::Left).knightCur, 47);
    EXPECT_FALSE(draws.Exhausted());
}

// Several men in the span, some dying on the way: each is hit exactly once.
TEST_F(SoldierTest, ABlowReachesEveryManInItsSpanOnce) {
    SolidersController* a = Man(Side::Right, 0, {ColumnX(100), 0, 0});
    SolidersController* b = Man(Side::Right, 0, {ColumnX(101), 0, 0});
    SolidersController* c = Man(Side::Right, 0, {ColumnX(102), 0, 0}, true);
    c->life = 1;
    SolidersController* d = Man(Side::Right, 0, {ColumnX(104), 0, 0});
    SolidersController* other = Man(Side::Right, 0, {ColumnX(101), 16, 0});   // another row
    Rebuild();
    for (double r : {99, 0, 99, 99}) draws.Push(r);   // a 50 % cell: a, c and d die, b parries
    const int row = WarSceneController::GetLocationPositionY(0);
    EXPECT_FALSE(War().CheckDamage(Side::Left, 2, 1, 0, Dir::Right, 100, 104, row, false));
    EXPECT_EQ(draws.Draws(), 4);
    EXPECT_EQ(a->GetState(), SState::Dead);
    EXPECT_TRUE(b->isParrying);
    EXPECT_EQ(c->GetState(), SState::Dead);
    EXPECT_EQ(d->GetState(), SState::Dead);
    EXPECT_NE(other->GetState(), SState::Dead);
    EXPECT_EQ(Record(Side::Right).soldierCur, 48);
    EXPECT_EQ(Record(Side::Right).knightCur, 49);
    ASSERT_EQ(War().rightSoliders.size(), 2u);
    EXPECT_EQ(War().rightSoliders[0].Get(), b);
    EXPECT_EQ(War().rightSoliders[1].Get(), other);
    EXPECT_EQ(War().rightFrontSoliders.size(), 2u);
}

// An idle bowman with an enemy 60 columns ahead in his row shoots in 9 of 100 looks, waiting
// 0.5 to 1 s after each look; one 60 columns behind him he never shoots at.
TEST_F(SoldierTest, ABowmanShootsAlongHisRowAheadOnly) {
    SolidersController* bow = Man(Side::Left, 3, {ColumnX(41), 0, 0});
    Man(Side::Right, 0, {ColumnX(101), 0, 0});
    Rebuild();
    int shots = 0, first = -1;
    for (int r = 0; r < 100; ++r) {
        bow->isFighting = false;
        bow->timeRangeWeapon = 0;
        draws.Push(r);
        draws.Push(0.5 + r / 200.0);
        bow->RangeSolidersFightCheck(dt);
        if (bow->isFighting && first < 0) first = r;
        shots += bow->isFighting ? 1 : 0;
        EXPECT_FLOAT_EQ(bow->timeRangeWeapon, float(0.5 + r / 200.0));
    }
    EXPECT_EQ(shots, 9);
    EXPECT_EQ(first, 91);
    // The wait runs out before the next look.
    bow->isFighting = false;
    bow->timeRangeWeapon = 0.5f;
    const int before = draws.Draws();
    for (int i = 0; i < 32; ++i) bow->RangeSolidersFightCheck(dt);
    EXPECT_EQ(draws.Draws(), before);
    EXPECT_LE(bow->timeRangeWeapon, 0);
    draws.Push(95);
    draws.Push(0.5);
    bow->RangeSolidersFightCheck(dt);
    EXPECT_TRUE(bow->isFighting);

    SolidersController* back = Man(Side::Left, 3, {ColumnX(161), 40, 0});
    Man(Side::Right, 0, {ColumnX(101), 40, 0});
    Rebuild();
    const int drawn = draws.Draws();
    for (int i = 0; i < 200; ++i) back->RangeSolidersFightCheck(dt);
    EXPECT_EQ(draws.Draws(), drawn);
    EXPECT_FALSE(back->isFighting);
}

// With enemies two columns behind and three ahead in his row, he ends facing the right-hand one.
TEST_F(SoldierTest, TheMeleeCheckTurnsToTheLastEnemyFound) {
    for (bool startsFacingPlus : {true, false}) {
        SCOPED_TRACE(startsFacingPlus ? "facing +x" : "facing -x");
        const float y = startsFacingPlus ? 0 : 80;
        SolidersController* s = Man(Side::Left, 0, {ColumnX(90), y, 0});
        if (!startsFacingPlus) s->Turn();
        Man(Side::Right, 0, {ColumnX(88), y, 0});
        Man(Side::Right, 0, {ColumnX(93), y, 0});
        Rebuild();
        EXPECT_TRUE(s->CheckCanFight());
        EXPECT_TRUE(s->FacesPositiveX());
        EXPECT_TRUE(s->isFighting);
    }
    SolidersController* alone = Man(Side::Left, 0, {ColumnX(90), 160, 0});
    Man(Side::Right, 0, {ColumnX(95), 160, 0});   // five columns: out of reach
    Rebuild();
    EXPECT_FALSE(alone->CheckCanFight());
}

// A strike lands at the attack's frame 2 only, once; then the pause after the blow.
TEST_F(SoldierTest, AnAttackStrikesOnceAtItsSecondFrameThenPauses) {
    SolidersController* s = Man(Side::Left, 0, {ColumnX(90), 0, 0});
    SolidersController* foe = Man(Side::Right, 0, {ColumnX(92), 0, 0});
    foe->SetOnMagicLock();
    foe->timeCoolDownTick = 100;   // stands still throughout
    Step(2);   // the grid is first built at the end of frame 1
    ASSERT_TRUE(s->isFighting);
    int strikeFrame = -1;
    draws.Push(0);   // he survives the strike
    for (int i = 0; i < 64 && strikeFrame < 0; ++i) {
        Step(1);
        if (draws.Draws() == 1) strikeFrame = i;
    }
    EXPECT_GE(strikeFrame, 0);
    EXPECT_EQ(s->anim->CurrentFrame(), SolidersController::kAttackFrame);
    EXPECT_TRUE(foe->isParrying);
    StepNoDraws(10);
    EXPECT_TRUE(s->isFighting);
    for (int i = 0; i < 64 && s->isFighting; ++i) Step(1);
    EXPECT_FALSE(s->isFighting);
    EXPECT_FLOAT_EQ(s->timeCoolDownTick, 0.5f);
    EXPECT_EQ(draws.Draws(), 1);
}

TEST_F(SoldierTest, AFrozenManNeitherMovesNorFightsForFiveSecondsButCanBeHit) {
    SolidersController* s = Man(Side::Left, 0, {ColumnX(90), 0, 0});
    SolidersController* foe = Man(Side::Right, 0, {ColumnX(92), 0, 0});
    foe->SetOnMagicLock();
    foe->timeCoolDownTick = 100;
    s->SetOnMagicLock();
    EXPECT_TRUE(s->anim->IsPaused());
    StepNoDraws(5 * 64 - 2);
    EXPECT_FALSE(s->isFighting);
    EXPECT_TRUE(s->isMagicLock);
    Step(3);
    EXPECT_FALSE(s->isMagicLock);
    EXPECT_TRUE(s->isFighting);

    SolidersController* hit = Man(Side::Left, 0, {ColumnX(60), 40, 0});
    hit->SetOnMagicLock();
    draws.Push(0);
    EXPECT_FALSE(hit->OnDamage(0, Dir::Right));
    EXPECT_EQ(hit->anim->CurrentClip(), "Parry");
    draws.Push(99);
    EXPECT_TRUE(hit->OnDamage(0, Dir::Right));
    EXPECT_EQ(hit->GetState(), SState::Dead);
}

TEST_F(SoldierTest, WhileAGeneralFallsChargingMenMillAboutAndTheFallenFallOn) {
    SolidersController* s = Man(Side::Left, 0, {-500, 0, 0});
    Man(Side::Right, 0, {300, 24, 0});            // paired through the search, no draw
    SolidersController* fallen = Man(Side::Left, 0, {-500, 80, 0});
    draws.Push(99);
    fallen->OnDamage(0, Dir::Right);
    s->SetRun();
    StepNoDraws(4);
    ASSERT_EQ(s->GetState(), SState::Running);
    WarSceneController::state = WarSceneController::State::Dead;
    const Vec3 here = s->gameObject()->localPosition;
    draws.Push(30);
    draws.Push(-10);
    Step(1);
    EXPECT_EQ(s->GetState(), SState::RandomRun);
    EXPECT_FALSE(s->isOnRandomRun);
    EXPECT_FLOAT_EQ(s->randomRunPos.x, here.x);
    EXPECT_FLOAT_EQ(s->targetPosition.x, here.x + 30);
    EXPECT_FLOAT_EQ(s->targetPosition.y, here.y - 10);
    const float fallTick = fallen->timeTick;
    Step(1);
    EXPECT_GT(fallen->timeTick, fallTick) << "the fallen fall on";
}

TEST_F(SoldierTest, AManWhoFleesOffTheFieldIsNoLoss) {
    SolidersController* s = Man(Side::Right, 0, {950, 0, 0});
    engine::GameObject* mark = engine::GameObject::Create("Mark");
    s->SetMapPoint(mark);
    engine::Ref<SolidersController> ref = s;
    s->SetEscape();
    EXPECT_TRUE(s->FacesPositiveX()) << "a Right man turns to +x, his own edge";
    StepNoDraws(int(1.0f / dt));   // at x 1030: fading
    ASSERT_TRUE(ref);
    EXPECT_NEAR(s->sprite->color.a, (1100 - s->gameObject()->localPosition.x) / 100, 1e-4);
    EXPECT_LT(s->sprite->color.a, 0.8f);
    StepNoDraws(64);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(War().rightSoliders.empty());
    EXPECT_EQ(Record(Side::Right).soldierCur, 50);
    EXPECT_EQ(engine::GameObject::Find("Mark"), nullptr);
}

// His approach cell is taken by a friend: he mills about it, and charges again after one run.
TEST_F(SoldierTest, ABlockedApproachCellSendsHimMillingAboutIt) {
    SolidersController* s = Man(Side::Left, 0, {-200, 0, 0});
    SolidersController* foe = Man(Side::Right, 0, {-130, 0, 0});
    SolidersController* friendly = Man(Side::Left, 0, {-166, 0, 0});
    for (SolidersController* still : {foe, friendly}) {
        still->SetOnMagicLock();
        still->timeCoolDownTick = 100;
    }
    s->SetRun();
    s->SetTargetEnemy(foe->gameObject(), false);
    Step(1);   // the grid is built after the first frame
    draws.Push(-20);
    draws.Push(0);
    Step(1);
    ASSERT_EQ(s->GetState(), SState::RandomRun);
    EXPECT_FLOAT_EQ(s->randomRunPos.x, -166);
    EXPECT_FLOAT_EQ(s->targetPosition.x, -186);
    for (int i = 0; i < 64 && s->GetState() == SState::RandomRun; ++i) Step(1);
    EXPECT_EQ(s->GetState(), SState::Running);
    EXPECT_FLOAT_EQ(s->gameObject()->localPosition.x, -186);
    draws.Push(0);
    draws.Push(0);
    Step(1);
    EXPECT_EQ(s->GetState(), SState::RandomRun) << "still blocked";
}

// The fall: frame 1 after three steps, frame 2 after five, then a second's fade; a pause holds it.
TEST_F(SoldierTest, TheFallPlaysItsStepsFadesAndResumesAfterAPause) {
    SolidersController* s = Man(Side::Right, 0, {0, 0, 0});
    engine::Ref<SolidersController> ref = s;
    draws.Push(99);
    ASSERT_TRUE(s->OnDamage(0, Dir::Left));
    EXPECT_FLOAT_EQ(s->gameObject()->localPosition.y, 50);
    EXPECT_EQ(s->anim->CurrentClip(), "Dead");
    EXPECT_EQ(s->anim->CurrentFrame(), 0);
    auto frames = [this](float seconds) { return int(seconds / dt + 0.5f); };
    StepNoDraws(frames(0.6f) + 3);
    EXPECT_EQ(s->anim->CurrentFrame(), 1);
    EXPECT_TRUE(s->FacesPositiveX()) << "turned to face the blow";
    EXPECT_LT(s->gameObject()->localPosition.x, 0) << "knocked back the way the blow went";
    WarSceneController::isGamePause = true;
    const Vec3 held = s->gameObject()->localPosition;
    const int step = s->dieBodyStep;
    StepNoDraws(200);
    EXPECT_EQ(s->gameObject()->localPosition.x, held.x);
    EXPECT_EQ(s->dieBodyStep, step);
    WarSceneController::isGamePause = false;
    StepNoDraws(frames(0.4f) + 2);
    EXPECT_EQ(s->anim->CurrentFrame(), 2);
    StepNoDraws(frames(0.2f) + 3);
    EXPECT_EQ(s->dieBodyStep, 7);
    StepNoDraws(frames(0.5f));
    ASSERT_TRUE(ref);
    EXPECT_NEAR(s->sprite->color.a, 1 - s->timeTick, 1e-5);
    EXPECT_GT(s->sprite->color.a, 0.3f);
    EXPECT_LT(s->sprite->color.a, 0.7f);
    StepNoDraws(frames(0.5f) + 2);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace soldiertest
