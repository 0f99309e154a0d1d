// The grid with bare soldiers: who pairs with whom and in what order, the fast pairing against
// the literal search on random fields, the soldiers' lists, the hit spans and the army orders.
#include <gtest/gtest.h>

#include "battle/BattlefieldFixture.h"
#include "battle/SolidersController.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace bftest {
namespace {

using Side = WarSceneController::WhichSide;
using SState = SolidersController::State;

constexpr float kStepX = WarSceneController::locationStepX, kStepY = WarSceneController::locationStepY;

// Opens the battlefield without starting the fight, so that soldiers stand where a test puts them
// and pairing happens when the test calls for it.
class GridTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        Open();
    }

    // A bare soldier standing in the middle of cell (c, r), charging, not yet started.
    SolidersController* Soldier(Side side, int index, int c, int r, SState state = SState::Running, bool front = false) {
        engine::GameObject* o = engine::GameObject::Create("Solider" + std::to_string(index), engine::GameObject::Find("Field"));
        // The grid's corner is at (-1100, -200). The half cell puts the man in the middle, where
        // rounding cannot move him into a neighbouring cell.
        o->localPosition = {-1100 + (float(c) + 0.5f) * kStepX, -200 + (float(r) + 0.5f) * kStepY, 0};
        o->localScale = side == Side::Left ? WarSceneController::manScaleLeft : WarSceneController::manScaleRight;
        auto* s = o->AddComponent<SolidersController>();
        s->SetSide(side);
        s->SetIndex(index);
        s->state = state;
        // Position, side and index are set before the soldier is located and listed. Left soldiers
        // take negative indexes and Right ones positive.
        s->Locate();
        War().AddSolider(side, s);
        if (front) War().AddFrontSolider(side, s);
        return s;
    }

    void Pair() {
        // The pairing looks men up in the grid, so the grid is rebuilt first to take in soldiers
        // added since the last call.
        War().RebuildLocations();
        War().PairTargets();
    }
};

// The Left side faces +x, so column 98 is behind him. That enemy wins although he is two columns
// off and the one ahead only one. He is idle, yet he gets the runner as his target in return.
TEST_F(GridTest, ALeftSoldierLooksBehindHimBeforeAheadAndPairsBothWays) {
    SolidersController* s = Soldier(Side::Left, -1, 100, 25);
    SolidersController* ahead = Soldier(Side::Right, 1, 101, 26, SState::Idle);
    SolidersController* behind = Soldier(Side::Right, 2, 98, 26, SState::Idle);
    Pair();
    EXPECT_EQ(s->GetTargetEnemy(), behind->gameObject());
    EXPECT_EQ(behind->GetTargetEnemy(), s->gameObject());
    EXPECT_EQ(ahead->GetTargetEnemy(), nullptr);
}

TEST_F(GridTest, WithinAColumnRowsGoUpOneDownOneThenUpTwo) {
    SolidersController* s = Soldier(Side::Right, 1, 100, 25);
    SolidersController* up2 = Soldier(Side::Left, -1, 99, 27, SState::Idle);
    SolidersController* down1 = Soldier(Side::Left, -2, 99, 24, SState::Idle);
    Pair();
    EXPECT_EQ(s->GetTargetEnemy(), down1->gameObject());
    SolidersController* up1 = Soldier(Side::Left, -3, 99, 26, SState::Idle);
    // Both ends of the first pair are released, so that the second pairing searches afresh and can
    // find the man one row up.
    s->SetTargetEnemy(nullptr, false);
    down1->SetTargetEnemy(nullptr, false);
    Pair();
    EXPECT_EQ(s->GetTargetEnemy(), up1->gameObject());
    EXPECT_EQ(up2->GetTargetEnemy(), nullptr);
}

// The search skips the soldier's own row, so the enemy two columns away is left to the random
// draw, which binds only the one who draws.
TEST_F(GridTest, AnEnemyOnlyInTheSameRowIsNotFoundButDrawnAtRandom) {
    SolidersController* s = Soldier(Side::Left, -1, 100, 25);
    SolidersController* e = Soldier(Side::Right, 1, 102, 25, SState::Idle);
    Pair();
    EXPECT_EQ(s->GetTargetEnemy(), e->gameObject());   // the random pick of one
    EXPECT_EQ(e->GetTargetEnemy(), nullptr);           // not a pairing
}

TEST_F(GridTest, WhenTheLastEnemySoldierFallsTheRunnersTurnOnTheGeneral) {
    SolidersController* s = Soldier(Side::Left, -1, 100, 25);
    SolidersController* e = Soldier(Side::Right, 1, 101, 26, SState::Idle);
    Pair();
    ASSERT_EQ(s->GetTargetEnemy(), e->gameObject());
    // The record is made to agree with the single man on the field, so his removal brings it to 0
    // and the repeated call must not take it to -1.
    RightInfo().soldierCur = 1;
    War().RemoveSolider(1);
    EXPECT_EQ(s->GetTargetEnemy(), nullptr);
    EXPECT_EQ(RightInfo().soldierCur, 0);   // the loss is the record's
    War().RemoveSolider(1);                 // gone already: nothing
    EXPECT_EQ(RightInfo().soldierCur, 0);
    Pair();
    EXPECT_EQ(s->GetTargetEnemy(), Right().gameObject());
    EXPECT_TRUE(s->isEnemyGeneral);
}

TEST_F(GridTest, ARightSoldierHidesTheLeftGeneralsCell) {
    const engine::Vec3 p = Left().gameObject()->localPosition;
    const int c = WarSceneController::GetLocationPositionX(p.x), r = WarSceneController::GetLocationPositionY(p.y);
    Soldier(Side::Right, 7, c, r, SState::Idle);
    War().RebuildLocations();
    // The cell holds the soldier's index, not the general's mark, when both stand in it.
    EXPECT_EQ(War().GetLocationFlag(c, r), 7);
}

// Index 0 and 1000 are refused even though nobody holds them. Index 5 is free while -5 is taken,
// since the two signs belong to different sides. The dead man's -4 is free once the rebuild has
// dropped him from the list.
TEST_F(GridTest, ADeadSoldierLeavesTheListAtTheRebuildAndIndexesAreFreeOnlyWhenUnheld) {
    SolidersController* d = Soldier(Side::Left, -4, 50, 10, SState::Dead);
    Soldier(Side::Left, -5, 51, 10, SState::Idle);
    EXPECT_FALSE(War().IsSoliderIndexFree(-5));
    EXPECT_FALSE(War().IsSoliderIndexFree(1000));
    EXPECT_FALSE(War().IsSoliderIndexFree(0));
    EXPECT_TRUE(War().IsSoliderIndexFree(5));
    War().RebuildLocations();
    EXPECT_EQ(War().leftSoliders.size(), 1u);
    EXPECT_EQ(War().GetLocationFlag(50, 10), 0);
    EXPECT_TRUE(War().IsSoliderIndexFree(-4));
    (void)d;
}

TEST_F(GridTest, ATacticRectangleOfNoSizeStillHitsItsCornerCell) {
    SolidersController* e = Soldier(Side::Right, 3, 60, 20, SState::Idle);
    RightInfo().soldierCur = 1;
    const engine::Vec3 p = e->gameObject()->localPosition;
    War().RebuildLocations();
    // The rectangle has no width or height, so only the cell under its corner, where the soldier
    // stands, can be hit. That cell is looked up in the grid, hence the rebuild just before.
    EXPECT_TRUE(War().OnMagicHitChecking(Side::Left, 10, {p.x, p.y, 0, 0}, false));
    EXPECT_EQ(e->GetState(), SState::Dead);   // a tactic's hit is certain death
}

TEST_F(GridTest, DisperseAndFallInPointsOfTheFrontRank) {
    std::vector<SolidersController*> front;
    for (int i = 0; i < 8; ++i) front.push_back(Soldier(Side::Right, i + 1, 150, 25, SState::Idle, true));
    War().SetArmyDisperse();
    // Two men share each x, one at y 149 and the other at -149, and each pair stands 12 further
    // back: man 5 gets (564, -149).
    const float xs[] = {588, 576, 564, 552};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(front[size_t(i)]->GetState(), SState::RandomRun);
        EXPECT_FLOAT_EQ(front[size_t(i)]->randomRunPos.x, xs[i / 2]) << i;
        EXPECT_FLOAT_EQ(front[size_t(i)]->randomRunPos.y, i % 2 == 0 ? 149 : -149) << i;
    }
    War().SetArmyFallIn();
    for (int i = 0; i < 8; ++i) {
        // Falling in forms a single row at y 0, 6 apart in the order of the front list, so man 7
        // goes to 588 - 42 = 546.
        EXPECT_FLOAT_EQ(front[size_t(i)]->randomRunPos.x, 588 - 6.0f * float(i)) << i;
        EXPECT_FLOAT_EQ(front[size_t(i)]->randomRunPos.y, 0) << i;
    }
}

TEST_F(GridTest, HoldStopsBothRanksWhileTheChargeMovesTheFrontOnly) {
    SolidersController* f = Soldier(Side::Right, 1, 150, 25, SState::Idle, true);
    SolidersController* b = Soldier(Side::Right, 2, 160, 25, SState::Idle);
    // The helper lists a man among the front only when asked and never among the back, so the rear
    // man is added here.
    War().AddBackSolider(Side::Right, b);
    War().SetFrontArmyRun(Side::Right);
    EXPECT_EQ(f->GetState(), SState::Running);
    EXPECT_EQ(b->GetState(), SState::Idle);
    // The charge left him idle, so he is set running by hand to give the hold something to stop.
    b->SetRun();
    War().SetArmyIdle();
    EXPECT_EQ(f->GetState(), SState::Idle);
    EXPECT_EQ(b->GetState(), SState::Idle);
}

// The fast pairing must leave every soldier with the target the literal search gives, on fields
// with crowds, gaps, shared cells, taken and far targets, and idle men.
TEST_F(GridTest, TheFastPairingPairsAsTheLiteralSearchOnRandomFields) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        for (auto* list : {&War().leftSoliders, &War().rightSoliders})
            for (auto& s : *list)
                if (s) engine::Destroy(s->gameObject());
        War().leftSoliders.clear();
        War().rightSoliders.clear();
        Step(1);
        // Seeded after the step, so that nothing drawn during the step can change the field a seed
        // produces.
        engine::Random::Seed(seed);
        // The upper bound is left out: 1 to 59 men on the Left and 0 to 59 on the Right, so some
        // fields may have no enemy soldiers.
        const int n = engine::Random::Range(1, 60), m = engine::Random::Range(0, 60);
        const int spread = engine::Random::Range(4, 60);
        std::vector<SolidersController*> all;
        for (int i = 0; i < n + m; ++i) {
            const bool left = i < n;
            // Both armies spread out from column 91, which either may occupy. With a spread of 10
            // the Left takes columns 82 to 91 and the Right 91 to 100.
            const int c = 91 + (left ? -1 : 1) * engine::Random::Range(0, spread);
            const int r = engine::Random::Range(0, 51);
            const int st = engine::Random::Range(0, 4);
            all.push_back(Soldier(left ? Side::Left : Side::Right, left ? -(i + 1) : i + 1, c, r,
                                  st == 0 ? SState::Idle : SState::Running));
        }
        for (SolidersController* s : all)   // some already have targets, near or far
            if (engine::Random::Range(0, 4) == 0 && !all.empty())
                s->SetTargetEnemy(all[size_t(engine::Random::Range(0, int(all.size())))]->gameObject(), false);
        std::vector<engine::GameObject*> before;
        for (SolidersController* s : all) before.push_back(s->GetTargetEnemy());

        War().RebuildLocations();
        // The same seed is set before each pairing, because men without a near enemy draw one at
        // random. A draw more or less, or in another order, would shift the later picks and show
        // as a difference.
        engine::Random::Seed(seed * 7919);
        War().PairTargetsBySearch();
        std::vector<engine::GameObject*> bySearch;
        for (SolidersController* s : all) bySearch.push_back(s->GetTargetEnemy());

        // The literal search has changed the targets, so the old ones are put back and both
        // searches start from the same state. None of them is a general, hence the false.
        for (size_t i = 0; i < all.size(); ++i) all[i]->SetTargetEnemy(before[i], false);
        engine::Random::Seed(seed * 7919);
        War().PairTargets();
        for (size_t i = 0; i < all.size(); ++i) ASSERT_EQ(all[i]->GetTargetEnemy(), bySearch[i]) << "seed " << seed << " soldier " << i;
    }
}

}  // namespace
}  // namespace bftest
