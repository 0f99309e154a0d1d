// The dragons and fire, the lightning and the swords on the field: whom they aim at, which
// rows hurt, where the bands lie, what burns, and when each ends.
#include <set>

#include "battle/tactics/MagicFire.h"
#include "battle/tactics/MagicStrikes.h"
#include "battle/tactics/TacticsFixture.h"
#include "engine/World.h"

namespace tactictest {
namespace {

class FireAndStrikeTest : public TacticsTest {
protected:
    static constexpr double kFrame = 2.0 / 64;
    // A block of Left men round (-300, 0).
    std::vector<engine::Ref<SolidersController>> Block(int n) {
        std::vector<engine::Vec3> at;
        for (int i = 0; i < n; ++i) at.push_back({-360 + 24 * float(i % 5), -60 + 24 * float(i / 5), 0});
        return AddSoldiers(Side::Left, at);
    }
};

TEST_F(FireAndStrikeTest, TheYellowDragonsBallsFindSoldiersWhileAnyRemainAndHurtAsRowFourteen) {
    Row(14).attack = 17;
    Row(18).attack = 99;   // the combination's own row changes nothing
    for (bool soldiers : {true, false}) {
        SCOPED_TRACE(soldiers);
        SetUp();
        Row(14).attack = 17;
        Open();
        PlaceGenerals(-300, 500);
        if (soldiers) AddSoldiers(Side::Left, {{-320, -40, 0}});
        const double t0 = StartEffect(14, Side::Right);
        auto balls = Pieces<MagicFireDown>();
        ASSERT_EQ(balls.size(), 10u);
        int atGeneral = 0;
        for (MagicFireDown* b : balls) {
            const engine::Vec3 p = b->gameObject()->localPosition;
            EXPECT_EQ(p.z, -150);
            if (p.x == -300 && p.y == 0) ++atGeneral;
            if (soldiers) {
                EXPECT_EQ(p.x, -320);
                EXPECT_EQ(p.y, -40);
            }
        }
        EXPECT_LE(atGeneral, soldiers ? 0 : 1);
        const int before = Health(Side::Left);
        ExpectEndsAt(RunToEnd(t0), 4.2, 24);
        // Every ball lands within 80 x 80 of the general when it lands on the soldier 40 away;
        // burning after the first, he takes the row's damage once.
        if (soldiers) {
            EXPECT_EQ(before - Health(Side::Left), 17);
            EXPECT_TRUE(Left().fire);
        }
        Step(1);
        EXPECT_EQ(EffectObjects(), 0);
        TearDown();
    }
}

TEST_F(FireAndStrikeTest, TheFireDragonsBandStepsTwentyFromTheCentreAndBurnsTheGeneralOncePerCast) {
    struct Case { int row; int rows; Side caster; };
    for (const Case c : {Case{3, 1, Side::Right}, Case{13, 3, Side::Right}, Case{13, 3, Side::Left}}) {
        SCOPED_TRACE(c.row);
        SetUp();
        Open();
        const Side enemy = WarSceneController::Opposite(c.caster);
        const float s = enemy == Side::Left ? -1.0f : 1.0f;
        PlaceGenerals(-800, 800);
        // Round a centre at 400 from the middle: men inside the band (which runs from 80 behind
        // the centre to 120 ahead for a Right caster, 100 either way for a Left one, and 30 a row
        // either side of the field's middle line) and beyond it; their mean is the centre.
        const float c0 = s * 400;
        auto men = AddSoldiers(enemy, {{c0 - 70, 0, 0}, {c0 + 90, 0, 0}, {c0 + 20, 30.0f * float(c.rows) - 4, 0},
                                       {c0, -30.0f * float(c.rows) - 20, 0}, {c0 + 150, 0, 0}, {c0 - 190, 0, 0}});
        General(enemy).gameObject()->localPosition = {s * 400 + 10, 0, 0};
        const engine::Vec3 centre = War().GetArmyCentrePoint(enemy);
        const double t0 = StartEffect(c.row, c.caster);
        auto* dragon = Effect()->GetComponent<MagicFireDragon>();
        ASSERT_NE(dragon, nullptr);
        EXPECT_EQ(Pieces<MagicFireDragonBody>().size(), size_t(10 * c.rows));
        EXPECT_EQ(Effect()->localPosition.x, centre.x + (c.caster == Side::Left ? -100 : 100));
        const int before = Health(enemy);
        ExpectEndsAt(RunToEnd(t0), 3.8, 13);
        EXPECT_EQ(before - Health(enemy), Row(c.row).attack) << "one burning hit in a cast";
        EXPECT_TRUE(Fell(men[0]));
        EXPECT_TRUE(Fell(men[1]));
        EXPECT_TRUE(Fell(men[2]));
        EXPECT_TRUE(Stands(men[3]));
        EXPECT_TRUE(Stands(men[4]));
        EXPECT_TRUE(Stands(men[5]));
        for (auto* p : Pieces<MagicFireDragonBody>()) EXPECT_EQ(p->gameObject()->localScale.x, c.caster == Side::Left ? -0.5f : 0.5f);
        TearDown();
    }
}

TEST_F(FireAndStrikeTest, FireRingsCheckOnceRoundTheCasterAndNothingBeyondTheRadius) {
    for (const int row : {22, 34}) {
        SCOPED_TRACE(row);
        SetUp();
        Open();
        const float r = 100.0f * float(row == 22 ? 1 : 2);
        // The caster where the square's near edge falls on a grid column's edge: a man one unit
        // beyond the radius stands in the next column.
        const float c = -1100 + 12 * std::ceil((1100 - r) / 12) + r;
        PlaceGenerals(c - r + 6, c);
        auto men = AddSoldiers(Side::Left, {{c - r + 1, r - 10, 0}, {c - r - 1, 0, 0}});
        const int before = Health(Side::Left);
        const double t0 = StartEffect(row, Side::Right);
        EXPECT_EQ(Pieces<MagicBaMianHuoAct>().size(), size_t(8 * (row == 22 ? 1 : 2)));
        for (auto* p : Pieces<MagicBaMianHuoAct>()) EXPECT_NEAR(std::hypot(p->toPosition.x - c, p->toPosition.y), r, 0.01);
        ASSERT_TRUE(RunUntil([&] { return Fell(men[0]); }, 1));
        EXPECT_TRUE(!men[0] || men[0]->isOnFire);
        ExpectEndsAt(RunToEnd(t0), 1.0 + 0.1 * (row == 22 ? 1 : 2), 4);
        EXPECT_EQ(before - Health(Side::Left), Row(row).attack);
        EXPECT_TRUE(Stands(men[1])) << "one unit beyond the radius";
        TearDown();
    }
}

TEST_F(FireAndStrikeTest, ABurningGeneralIsUntouchedByEveryFireRow) {
    for (const int row : {3, 9, 13, 14, 22, 34, 2, 8, 17, 26, 38, 41}) {
        SCOPED_TRACE(row);
        SetUp();
        Open();
        PlaceGenerals(-60, 40);   // close, so the rings and mines reach him
        AddSoldiers(Side::Left, {{-70, 0, 0}});
        Left().OnDamage(0, -1, true);
        const int before = Health(Side::Left);
        Cast(row, Side::Right);
        // kept burning the whole time: no fire hit of the cast lands
        EXPECT_TRUE(RunUntil([this] {
            if (!Left().fire) Left().OnDamage(0, -1, true);
            return Magic().magicCount == 0;
        }, 8));
        EXPECT_EQ(Health(Side::Left), before);
        TearDown();
    }
}

TEST_F(FireAndStrikeTest, LightningKillsDistinctSoldiersAndStrikesTheGeneralAtMostOnce) {
    Open();
    PlaceGenerals(-500, 500);
    auto men = Block(25);
    const double t0 = StartEffect(4, Side::Right);
    auto* l = Effect()->GetComponent<MagicLightningStroke>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->listLightning.size(), 10u);
    std::set<SolidersController*> aimed;
    for (const auto& s : l->soliderHit) EXPECT_TRUE(aimed.insert(s.Get()).second);
    EXPECT_LE(aimed.size(), 10u);
    // One chosen man is gone before the strike: he is passed over.
    SolidersController* gone = l->soliderHit[0].Get();
    engine::Destroy(gone->gameObject());
    const int before = Health(Side::Left);
    Seconds(0.8 + 2.0 / 64);
    int dead = 0;
    for (const auto& m : men)
        if (m && m->GetState() == SolidersController::State::Dead) ++dead;
    EXPECT_EQ(dead, int(aimed.size()) - 1);
    EXPECT_EQ(before - Health(Side::Left), l->hitGeneral ? Row(4).attack : 0);
    EXPECT_FALSE(Left().fire);
    // ten bolts, a pause after 0, 3, 6 and 9, then 1 s
    ExpectEndsAt(RunToEnd(t0), 0.8 + 0.4 + 1.0, 7);
}

TEST_F(FireAndStrikeTest, TheHeadBoltHurtsAsRowFifteenOnceWhereverTheGeneralHasGone) {
    for (const int row : {15, 10}) {
        SCOPED_TRACE(row);
        SetUp();
        Row(15).attack = 45;
        Row(10).script = "2615";   // another row carrying the head bolt still hurts as row 15
        Open();
        const double t0 = StartEffect(row, Side::Right);
        auto* h = Effect()->GetComponent<MagicLightningStrokeHead>();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->listLightning.size(), 2u);
        Left().gameObject()->localPosition.x = -700;   // he rides away before the strike
        const int before = Health(Side::Left);
        ASSERT_TRUE(RunUntil([&] { return Health(Side::Left) < before; }, 1));
        EXPECT_NEAR(engine::Time::GameTime() - t0, 0.8, kFrame);
        EXPECT_EQ(before - Health(Side::Left), 45);
        ExpectEndsAt(RunToEnd(t0), 2.0, 5);
        EXPECT_EQ(before - Health(Side::Left), 45);
        Step(1);
        EXPECT_EQ(EffectObjects(), 0);
        TearDown();
    }
}

TEST_F(FireAndStrikeTest, SwordsOfLevelThreeRiseFallMoveTheCameraThriceAndEndAtSixPointNine) {
    Open();
    PlaceGenerals(-400, 400);
    auto men = AddSoldiers(Side::Left, {{-300, 60, 0}});   // one man for three great swords
    const double t0 = StartEffect(42, Side::Right);
    EXPECT_EQ(Pieces<MagicSwordUp>().size(), 12u);
    EXPECT_EQ(Pieces<MagicSwordDown>().size(), 24u);
    auto mains = Pieces<MagicSwordDonwMain>();
    ASSERT_EQ(mains.size(), 3u);
    EXPECT_EQ(mains[0]->gameObject()->localPosition.x, -300);
    for (size_t i = 1; i < 3; ++i) EXPECT_EQ(mains[i]->gameObject()->localPosition.x, -400) << "the surplus falls on the general";
    const int before = Health(Side::Left);
    ExpectEndsAt(RunToEnd(t0), 6.9, 24);
    EXPECT_TRUE(Fell(men[0]));
    EXPECT_EQ(before - Health(Side::Left), 2 * Row(42).attack) << "the one on the man lands 100 off him";
    EXPECT_FALSE(Left().fire);
}

TEST_F(FireAndStrikeTest, SwordsMoveTheCameraOverEachTargetInTurn) {
    Open();
    PlaceGenerals(-400, 400);
    AddSoldiers(Side::Left, {{-300, 60, 0}, {-200, -100, 0}, {-250, 200, 0}});
    StartEffect(42, Side::Right);
    std::vector<engine::Vec3> expect;
    for (auto* m : Pieces<MagicSwordDonwMain>()) {
        const engine::Vec3 p = m->gameObject()->localPosition;
        expect.push_back({p.x, std::clamp(p.y - 30, -180.0f, 180.0f), 0});
    }
    std::vector<engine::Vec3> seen;   // where each new glide goes
    bool moving = War().isCameraMoving;
    for (int k = 0; k < 7 * 64; ++k) {
        Step(1);
        if (War().isCameraMoving && !moving) seen.push_back(War().cameraPosDest);
        moving = War().isCameraMoving;
    }
    ASSERT_EQ(expect.size(), 3u);
    EXPECT_EQ(seen, expect);
}

}  // namespace
}  // namespace tactictest
