// The effect scripts on the field: who a volley aims at, when a throw lands and whom its burst
// takes, the charge, the chain of blows and the combinations' timelines.
#include <algorithm>
#include <cmath>
#include <set>

#include "battle/tactics/MagicArcher.h"
#include "battle/tactics/MagicCombos.h"
#include "battle/tactics/MagicMelee.h"
#include "battle/tactics/MagicPanels.h"
#include "battle/tactics/MagicProjectiles.h"
#include "battle/tactics/TacticsFixture.h"
#include "engine/World.h"

namespace tactictest {
namespace {

// These tests put men and generals on known coordinates, cast one table row, step the clock and
// compare health and soldier states. Positions are chosen around a boundary, so that a changed
// reach, speed or target rule turns at least one expectation.
class ScriptsTest : public TacticsTest {
protected:
    // A gone object counts as not alive, while a fleeing man still counts as alive.
    static bool Alive(const engine::Ref<SolidersController>& s) { return s && s->GetState() != SolidersController::State::Dead; }
    // Runs until `side`'s general loses health; the seconds that took, or -1.
    double UntilHurt(Side side, double maxSeconds) {
        // The baseline is read at the call, so earlier damage doesn't count. The result is a
        // multiple of the 1/64 s step, which is why callers compare it with a tolerance of two
        // frames.
        const int before = Health(side);
        const double t0 = engine::Time::GameTime();
        if (!RunUntil([&] { return Health(side) < before; }, maxSeconds)) return -1;
        return engine::Time::GameTime() - t0;
    }
};

// Twenty arrows meet three soldiers and one general, so at least sixteen must have no target at
// all. The limits below are upper bounds, because the choice of targets isn't what is tested.
TEST_F(ScriptsTest, AVolleyAimsAtFreshSoldiersAndAtMostOnceAtTheGeneral) {
    Open();
    auto soldiers = AddSoldiers(Side::Left, {{-200, -40, 0}, {-200, 0, 0}, {-200, 40, 0}});
    Cast(7, Side::Right);   // two columns of fire archers
    Seconds(0.5);
    Step(1);
    EXPECT_EQ(Pieces<MGArcherCtrl>().size(), 20u);
    EXPECT_EQ(Pieces<MGArrowUpCtrl>().size(), 20u);
    const auto down = Pieces<MGArrowDownCtrl>();
    ASSERT_EQ(down.size(), 20u);
    // Null targets are never inserted, so an insert that fails can only mean a second arrow for
    // the same man.
    std::set<SolidersController*> aimed;
    int atGeneral = 0;
    for (MGArrowDownCtrl* a : down) {
        if (SolidersController* s = a->soliderCtrl.Get()) {
            EXPECT_TRUE(aimed.insert(s).second) << "a soldier aimed at twice";
        }
        atGeneral += a->generalCtrl ? 1 : 0;
        EXPECT_TRUE(a->isWithFire);
    }
    EXPECT_LE(aimed.size(), 3u);
    EXPECT_LE(atGeneral, 1);
    // 3.5 s after its start the volley is gone and the tactic over; every aimed soldier fell burning.
    Seconds(3.5);
    EXPECT_EQ(WarSceneController::state, BattleState::Running);
    EXPECT_EQ(EffectObjects(), 0);
    // A soldier no arrow was aimed at is skipped, as nothing is claimed about him.
    for (const auto& s : soldiers)
        if (aimed.count(s.Get())) {
            EXPECT_FALSE(Alive(s));
            EXPECT_TRUE(s->isOnFire);
        }
}

// Covers the overlap of two endings: the general dies while arrows are still in the air. The
// volley must go on killing and counting, yet the battle must stay in the state his fall gave it.
TEST_F(ScriptsTest, AVolleyRunningOnAfterTheGeneralFallsKillsHisFleeingMenAndLowersHisCounts) {
    Open();
    std::vector<engine::Vec3> at;
    // The integer division i / 4 makes two rows of four. For i = 5 the place is x = -200 + 24 =
    // -176, y = -60 + 40 = -20.
    for (int i = 0; i < 8; ++i) at.push_back({-200 + 24 * float(i % 4), -60 + 40 * float(i / 4), 0});
    auto men = AddSoldiers(Side::Left, at);
    // The even indices become knights, giving four of each kind. SetUp left both counts at zero,
    // so they are set to match the field before any man can fall.
    for (size_t i = 0; i < men.size(); i += 2) men[i]->SetIsKnight(true);
    LeftInfo().soldierCur = 4;
    LeftInfo().knightCur = 4;
    StartEffect(32, Side::Right);   // two columns of plain archers
    // Targets are collected in the effect's first frame, before an arrow lands and its piece
    // vanishes. The pointers serve as keys for comparison and are not dereferenced later.
    std::set<SolidersController*> aimed;
    for (MGArrowDownCtrl* a : Pieces<MGArrowDownCtrl>())
        if (SolidersController* s = a->soliderCtrl.Get()) aimed.insert(s);
    // Kinds of the fallen among `who`.
    auto fallen = [](const std::vector<engine::Ref<SolidersController>>& who, const std::vector<bool>& knight, bool knights) {
        // The kind comes from the saved flags and not from the man, whose object may be gone by
        // the time he is counted.
        int n = 0;
        for (size_t i = 0; i < who.size(); ++i) n += Fell(who[i]) && knight[i] == knights;
        return n;
    };
    std::vector<bool> knight;
    for (const auto& m : men) knight.push_back(m->GetIsKnight());

    // The first arrow has struck: the general falls with more arrows in the air.
    ASSERT_TRUE(RunUntil([&] { return std::any_of(men.begin(), men.end(), Fell); }, 4));
    // 1000 is far above the healthMax of 200, so this single blow kills him whatever the arrows
    // have already taken.
    ASSERT_TRUE(Left().OnDamage(1000, -1, false));
    ASSERT_TRUE(Left().IsDead());
    EXPECT_EQ(WarSceneController::state, BattleState::Dead);
    // Read after the fall as the baseline for the flight. If one foot soldier has been struck by
    // now, footAtFall must be 4 - 1 = 3.
    const int footAtFall = LeftInfo().soldierCur, knightsAtFall = LeftInfo().knightCur;
    EXPECT_EQ(footAtFall, 4 - fallen(men, knight, false));
    EXPECT_EQ(knightsAtFall, 4 - fallen(men, knight, true));
    // The three vectors share one index, so entry i is the same man in each of them.
    std::vector<engine::Ref<SolidersController>> fleeing;
    std::vector<bool> fleeingKnight;
    std::vector<float> xAtFall;
    for (size_t i = 0; i < men.size(); ++i)
        if (Stands(men[i])) {
            EXPECT_EQ(men[i]->GetState(), SolidersController::State::Escape);
            fleeing.push_back(men[i]);
            fleeingKnight.push_back(knight[i]);
            xAtFall.push_back(men[i]->gameObject()->localPosition.x);
        }
    // Without a fleeing man who is still a target, the later checks would have no death to look
    // at, so the test stops here.
    int aimedFleeing = 0;
    for (const auto& m : fleeing) aimedFleeing += int(aimed.count(m.Get()));
    ASSERT_GT(aimedFleeing, 0) << "no arrow left for a fleeing man";

    // The volley plays on to its end; each fleeing man an arrow strikes dies where his flight took him.
    std::vector<bool> seenDead(fleeing.size(), false);
    int diedFleeing = 0;
    // Deaths are looked for after every frame, because the place of death has to be compared when
    // it happens. seenDead keeps a man from being counted twice. The left side flees towards
    // smaller x, hence the less-than.
    ASSERT_TRUE(RunUntil([&] {
        for (size_t i = 0; i < fleeing.size(); ++i)
            if (!seenDead[i] && fleeing[i] && fleeing[i]->GetState() == SolidersController::State::Dead) {
                seenDead[i] = true;
                ++diedFleeing;
                EXPECT_LT(fleeing[i]->gameObject()->localPosition.x, xAtFall[i]) << "he died where he stood, not fleeing";
            }
        return Magic().magicCount == 0;
    }, 4));
    EXPECT_GT(diedFleeing, 0);
    for (size_t i = 0; i < men.size(); ++i)
        if (Fell(men[i])) {
            EXPECT_TRUE(aimed.count(men[i].Get())) << "a man no arrow was aimed at fell";
        }
    // The reverse case: a man no arrow struck must still be standing and running when the volley
    // ends.
    for (size_t i = 0; i < fleeing.size(); ++i)
        if (!seenDead[i]) {
            EXPECT_TRUE(Stands(fleeing[i]) && fleeing[i]->GetState() == SolidersController::State::Escape);
        }
    // Deaths are counted again by kind, and their sum must agree with the frame-by-frame count.
    // Each army count must then have dropped by exactly the deaths of its own kind.
    const int footDied = fallen(fleeing, fleeingKnight, false), knightsDied = fallen(fleeing, fleeingKnight, true);
    EXPECT_EQ(footDied + knightsDied, diedFleeing);
    EXPECT_EQ(LeftInfo().soldierCur, footAtFall - footDied);
    EXPECT_EQ(LeftInfo().knightCur, knightsAtFall - knightsDied);
    EXPECT_EQ(WarSceneController::state, BattleState::Dead) << "the fall, not the tactic's end, has the battle";

    // Nothing of the tactic is left, and the duel's result ends nothing twice.
    Step(1);
    EXPECT_EQ(EffectObjects(), 0);
    EXPECT_EQ(Effect(), nullptr);
    ASSERT_TRUE(RunUntil([] { return WarSceneController::state == BattleState::End; }, 8));
    // One more second gives a late second ending the chance to show itself in the counts, the
    // dimming or leftover pieces.
    Seconds(1);
    EXPECT_EQ(Magic().magicCount, 0);
    EXPECT_EQ(EffectObjects(), 0);
    EXPECT_FLOAT_EQ(Magic().grayCtrl->spriteBG->color.a, 0);
    EXPECT_EQ(LeftInfo().soldierCur, footAtFall - footDied);
    EXPECT_EQ(LeftInfo().knightCur, knightsAtFall - knightsDied);
}

// The arrow is built by hand with no tactic cast, so its damage can't come from a running row.
// Plain arrows must take row 1 and burning ones row 27; the two attacks differ, so the loss tells
// which row was read.
TEST_F(ScriptsTest, AnArrowOnTheGeneralHurtsAsTheOtherKindOfArrowsRow) {
    struct Case { bool fire; int damage; bool burns; };
    for (const Case c : {Case{false, 11, false}, Case{true, 27, true}}) {
        SCOPED_TRACE(c.fire);
        // SetUp and TearDown run by hand to give each case a fresh duel. Row changes must follow
        // SetUp, which loads the table anew.
        SetUp();
        Row(1).attack = 11;
        Row(27).attack = 27;
        Open();
        const int before = Health(Side::Left);
        engine::GameObject* arrow = engine::GameObject::Create("Arrow", engine::GameObject::Find(WarSceneController::kMagicRoot));
        arrow->AddComponent<MGArrowDownCtrl>()->SetInfo(c.fire, Side::Right, {-150, 0, -150}, nullptr, &Left());
        Seconds(0.5);
        Step(1);
        EXPECT_EQ(Health(Side::Left), before - c.damage);
        EXPECT_EQ(bool(Left().fire), c.burns);
        TearDown();
    }
}

// The target is destroyed while the arrow is in flight. The arrow must cope with the lost
// reference, hurt nobody else and still remove itself.
TEST_F(ScriptsTest, AnArrowWhoseSoldierIsGoneOnlyVanishes) {
    Open();
    auto soldiers = AddSoldiers(Side::Left, {{-200, 0, 0}});
    engine::GameObject* arrow = engine::GameObject::Create("Arrow", engine::GameObject::Find(WarSceneController::kMagicRoot));
    // The general is passed as null, leaving the soldier as the arrow's one target.
    arrow->AddComponent<MGArrowDownCtrl>()->SetInfo(false, Side::Right, {-50, 0, -150}, soldiers[0].Get(), nullptr);
    engine::Destroy(soldiers[0]->gameObject());
    const int before = Health(Side::Left);
    Seconds(0.6);
    EXPECT_EQ(Health(Side::Left), before);
    EXPECT_EQ(EffectObjects(), 0);
}

// The cases mirror the sides and vary the distance, so that both the direction of the passing test
// and the flight time are covered.
TEST_F(ScriptsTest, AThrowLandsWhenItPassesTheEnemyGeneralFromEitherSide) {
    struct Case { int row; Side caster; float casterX, enemyX; };   // 5 the crescent, 24 the sun, 6 the dart
    for (const Case c : {Case{5, Side::Right, 300, -100}, Case{5, Side::Left, -300, 100}, Case{24, Side::Right, 200, -250},
                         Case{6, Side::Left, -100, 300}}) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " from side " + std::to_string(int(c.caster)));
        SetUp();
        Open();
        const Side enemy = WarSceneController::Opposite(c.caster);
        if (c.caster == Side::Right) PlaceGenerals(c.enemyX, c.casterX);
        else PlaceGenerals(c.casterX, c.enemyX);
        // Halfway between the two: for 300 and -100 the soldier stands at 100, right on the line
        // of flight.
        const float mid = (c.casterX + c.enemyX) / 2;
        auto inPath = AddSoldiers(enemy, {{mid, 0, 0}});
        Cast(c.row, c.caster);
        Seconds(0.5);
        auto* moon = Effect()->GetComponent<MagicMoonArrow>();
        ASSERT_NE(moon, nullptr);
        // Timing has to begin when the throw is released, not at the cast, so the test waits for
        // state 1 first.
        ASSERT_TRUE(RunUntil([&] { return moon->state == 1; }, 1.5));
        // From 30 in front of the caster at 500 a second, to just past the enemy.
        const double flight = (std::fabs(c.casterX - c.enemyX) - 30) / 500;
        // Distance 400 gives (400 - 30) / 500 = 0.74 s, and distance 450 gives 0.84 s. Health is
        // read before UntilHurt runs, so that the loss can be compared with the row's attack
        // afterwards.
        const int before = Health(enemy);
        EXPECT_NEAR(UntilHurt(enemy, 2), flight, 2.0 / 64);
        EXPECT_EQ(before - Health(enemy), Row(c.row).attack);
        EXPECT_TRUE(Alive(inPath[0]));   // a throw touches no soldier
        ASSERT_TRUE(RunUntil([] { return WarSceneController::state == BattleState::Running; }, 2));
        TearDown();
    }
}

// Four men mark the edges of the burst: one inside, one too far to the side, one too far ahead and
// one between the generals.
TEST_F(ScriptsTest, TheHalberdsBurstTakesTheBandAheadOfIt) {
    struct Case { Side caster; float casterX, enemyX, ahead; };
    for (const Case c : {Case{Side::Right, 300, -100, -1}, Case{Side::Left, -300, 100, 1}}) {
        SCOPED_TRACE(int(c.caster));
        SetUp();
        Open();
        const Side enemy = WarSceneController::Opposite(c.caster);
        if (c.caster == Side::Right) PlaceGenerals(c.enemyX, c.casterX);
        else PlaceGenerals(c.casterX, c.enemyX);
        // `ahead` is the sign of the flight direction. For the right caster with e = -100 the men
        // stand at x = -240, -240, -330 and -40; the left caster gets the mirror image.
        const float e = c.enemyX;
        auto s = AddSoldiers(enemy, {{e + c.ahead * 140, 0, 0}, {e + c.ahead * 140, 40, 0}, {e + c.ahead * 230, 0, 0},
                                     {e - c.ahead * 60, 0, 0}});
        Cast(23, c.caster);
        const int before = Health(enemy);
        Seconds(3);
        EXPECT_FALSE(Alive(s[0])) << "in the band ahead";
        EXPECT_TRUE(Alive(s[1])) << "beside the band";
        EXPECT_TRUE(Alive(s[2])) << "beyond the band's reach";
        EXPECT_FALSE(Alive(s[3])) << "on the halberd's way";
        EXPECT_EQ(before - Health(enemy), Row(23).attack);
        EXPECT_EQ(WarSceneController::state, BattleState::Running);
        TearDown();
    }
}

// The row is set to a weaker form here, so that one blade flies. The man 100 behind the general
// would be the one to fall if this form also cut a band.
TEST_F(ScriptsTest, ASingleHalfMoonHitsTheGeneralAndNoBand) {
    SetRow(28, "2654", 4, 1.5f, 24);   // level 1
    Open();
    auto behind = AddSoldiers(Side::Left, {{-400, 0, 0}});   // behind the enemy general at -300
    Cast(28, Side::Right);
    Seconds(0.5);
    Step(1);
    EXPECT_EQ(Pieces<engine::Sprite>().size(), 1u + 5u);   // one blade, five bursts waiting
    const int before = Health(Side::Left);
    Seconds(3);
    EXPECT_EQ(before - Health(Side::Left), 24);
    EXPECT_TRUE(Alive(behind[0]));
}

TEST_F(ScriptsTest, AHalfMoonWedgeCutsItsPathAndABandAheadOfEachWing) {
    Open();   // row 35: three blades, the wings 60 either side of the middle line
    // With the enemy at -300, the men at -450 stand 150 past him and the one at -540 stands 240
    // past. The last man is at the same 150 but 40 off the wing's line, which checks the width.
    auto s = AddSoldiers(Side::Left, {{0, 60, 0}, {-300 - 150, 60, 0}, {-300 - 150, -60, 0}, {-300 - 240, 60, 0}, {-300 - 150, 100, 0}});
    Cast(35, Side::Right);
    const int before = Health(Side::Left);
    ASSERT_TRUE(RunUntil([] { return WarSceneController::state == BattleState::Running; }, 4));
    EXPECT_EQ(before - Health(Side::Left), Row(35).attack);
    EXPECT_FALSE(Alive(s[0])) << "crossed by a wing";
    EXPECT_FALSE(Alive(s[1])) << "in a wing's band ahead";
    EXPECT_FALSE(Alive(s[2])) << "in the other wing's band";
    EXPECT_TRUE(Alive(s[3])) << "beyond the band";
    EXPECT_TRUE(Alive(s[4])) << "between the bands";
}

// The script is put on row 5 with an attack of 999, and row 40 gets 42. A loss of 42 proves that
// the damage ignores the row that was cast.
TEST_F(ScriptsTest, TheChargeHitsWhenItsFifthImagePassesAndAlwaysAsRowForty) {
    SetRow(5, "2646", 5, 1.5f, 999);
    Row(40).attack = 42;
    Open();
    Cast(5, Side::Right);
    Seconds(0.5);
    Step(1);
    auto* charge = Effect()->GetComponent<MagicFenShenZhan>();
    ASSERT_NE(charge, nullptr);
    const int before = Health(Side::Left);
    ASSERT_GE(UntilHurt(Side::Left, 3), 0);
    EXPECT_EQ(before - Health(Side::Left), 42);
    EXPECT_EQ(charge->state, 2);
    // The lead is some 60 beyond the enemy, four images' trail ahead of the fifth.
    EXPECT_NEAR(charge->listMan[0]->localPosition.x, -300 - 60, 12);
    // The lead image must already be switched off when the fifth one brings the blow.
    EXPECT_FALSE(charge->listMan[0]->ActiveSelf());
}

// The limit is strict: a gap of 199 does the full 50, a gap of exactly 200 does nothing. In both
// cases the tactic must end by itself and leave no pieces.
TEST_F(ScriptsTest, TheChainOfBlowsNeedsTheEnemyCloserThanTwoHundred) {
    struct Case { float gap; int damage; };
    for (const Case c : {Case{199, 50}, Case{200, 0}}) {
        SCOPED_TRACE(c.gap);
        SetUp();
        Open();
        PlaceGenerals(-100, -100 + c.gap);
        Cast(47, Side::Right);
        const int before = Health(Side::Left);
        ASSERT_TRUE(RunUntil([] { return WarSceneController::state == BattleState::Running; }, 5));
        EXPECT_EQ(before - Health(Side::Left), c.damage);
        Step(1);
        EXPECT_EQ(EffectObjects(), 0);
        TearDown();
    }
}

// With a casting time of 0.8 s the chain can't finish, so it never reports its end. Waiting 5 s
// shows that the state stays Magic, and the result called by hand is then what clears the pieces.
TEST_F(ScriptsTest, AChainCutShortByTheCastingTimeEndsOnlyWithTheDuel) {
    SetRow(47, "2647", 5, 0.8f, 50);
    Open();
    // The gap is 150, well inside the reach, so distance isn't what stops the chain.
    PlaceGenerals(-100, 50);
    Cast(47, Side::Right);
    const int before = Health(Side::Left);
    Seconds(5);
    EXPECT_EQ(WarSceneController::state, BattleState::Magic);
    EXPECT_LT(before - Health(Side::Left), 50);
    War().OnWarResult(Side::Left, true);
    Step(1);
    EXPECT_EQ(EffectObjects(), 0);
}

TEST_F(ScriptsTest, GuiKuShenHaoStartsTwoPartsThenCuesTheCharge) {
    struct Case { float time; int cues; };
    for (const Case c : {Case{1.5f, 1}, Case{5.0f, 2}}) {
        SCOPED_TRACE(c.time);
        SetUp();
        // TearDown clears all templates, so they are registered again for each case. The first two
        // report at 3.0 s and the charge at 1.5 + 1.0 = 2.5 s, so the tactic ends with the first
        // two.
        RegisterStandIn("2604", 3.0f);
        RegisterStandIn("2622", 3.0f);
        RegisterStandIn("2646", 1.0f);
        SetRow(49, "2649", 1, c.time, 40);
        Open();
        Cast(49, Side::Left);
        Seconds(0.5);
        Step(1);
        ASSERT_NE(Effect()->GetComponent<MagicGuiKuShenHao>(), nullptr);
        Seconds(1.1);   // its second step: the camera to the caster
        EXPECT_FLOAT_EQ(War().cameraPosDest.x, Left().gameObject()->localPosition.x);
        ASSERT_TRUE(RunUntil([] { return WarSceneController::state == BattleState::Running; }, 5));
        const double t0 = Log().At("start 2604");
        EXPECT_DOUBLE_EQ(Log().At("start 2622"), t0);
        EXPECT_NEAR(Log().At("start 2646") - t0, 1.5, 2.0 / 64);
        // Its own forwarding at 1.8 s; a caster still casting cues once more as his blow passes frame 1.
        double forwarded = -1;
        // The loop keeps the last matching entry, whereas At would return the first. With two cues
        // it is the later one that must fall at 1.8 s.
        for (size_t i = 0; i < Log().lines.size(); ++i)
            if (Log().lines[i] == "cue 2646") forwarded = Log().times[i];
        EXPECT_NEAR(forwarded - t0, 1.8 - 1.0 / 64, 2.0 / 64);
        EXPECT_EQ(Log().Count("cue 2646"), c.cues);
        EXPECT_EQ(Log().Count("report 2604") + Log().Count("report 2622") + Log().Count("report 2646"), 3);
        TearDown();
    }
}

TEST_F(ScriptsTest, TianDiWuYongStartsItsPartsOneAfterAnother) {
    for (const char* part : {"2617", "2628", "2626"}) RegisterStandIn(part, 2.0f);
    Open();
    Cast(18, Side::Right);
    Seconds(0.5);
    Step(1);
    ASSERT_NE(Effect()->GetComponent<MagicTianDiWuYong>(), nullptr);
    Magic().OnArrowOut();   // it has no use for a cue
    ASSERT_TRUE(RunUntil([] { return Log().Count("report 2628") == 1; }, 6));
    EXPECT_EQ(WarSceneController::state, BattleState::Magic);   // two of three in: still dim
    ASSERT_TRUE(RunUntil([] { return WarSceneController::state == BattleState::Running; }, 3));
    const double t0 = Log().At("start 2617");
    EXPECT_NEAR(Log().At("start 2628") - t0, 1.5, 2.0 / 64);
    EXPECT_NEAR(Log().At("start 2626") - t0, 2.5, 2.0 / 64);
    Step(1);
    EXPECT_EQ(EffectObjects(), 0);
}

TEST_F(ScriptsTest, ShippedGuiKuShenHaoHitsOnceAsTheChargeBesidesItsLightning) {
    Open();   // the rings round the caster stop short of the enemy general
    Cast(49, Side::Right);
    const int before = Health(Side::Left);
    ASSERT_TRUE(RunUntil([] { return WarSceneController::state == BattleState::Running; }, 6));
    // Whether the lightning adds its own hit is left open: the loss may be row 40's attack alone
    // or row 40's plus row 49's.
    const int lost = before - Health(Side::Left);
    EXPECT_TRUE(lost == Row(40).attack || lost == Row(40).attack + Row(49).attack) << lost;
    Step(1);
    EXPECT_EQ(EffectObjects(), 0);
}

// The general has 150 of 200 health, so a heal of 30 would show as 180 and couldn't be hidden by
// the maximum.
TEST_F(ScriptsTest, ATacticWithNegativeDamageNeverHeals) {
    SetRow(5, "2605", 2, 1.5f, -30);
    Open();
    const int before = Health(Side::Left);
    Cast(5, Side::Right);
    ASSERT_TRUE(RunUntil([] { return WarSceneController::state == BattleState::Running; }, 4));
    EXPECT_EQ(Health(Side::Left), before);
}

}  // namespace
}  // namespace tactictest
