// The catapults' stones, the ground stones, the whirlwinds and the mines on the field.
#include <set>

#include "battle/tactics/MagicEarth.h"
#include "battle/tactics/TacticsFixture.h"
#include "engine/World.h"

namespace tactictest {
namespace {

// Casts tactics by table row and checks where the pieces start, whom they hurt and when the effect
// ends. A test opens the battle, places generals and soldiers, then calls StartEffect, which
// returns the start time that later timings are measured from. Targets, positions and scales are
// read straight after that call, before the run that uses the pieces up. Damage to a general is
// taken as the drop in his health across the run.
class EarthTest : public TacticsTest {
protected:
    // Two frames of 1/64 s, about 0.031 s: the leeway for a hit expected at a given moment.
    static constexpr double kFrame = 2.0 / 64;
};

TEST_F(EarthTest, TwelveStonesFromTwoColumnsOfSixNoSoldierTwiceHurtingAsRowThirtyEight) {
    Row(38).attack = 21;
    Open();
    PlaceGenerals(-300, 600);
    std::vector<engine::Vec3> at;
    // The men stand at distinct spots from (-500, -60) to (-220, 45), so a landing point
    // identifies a single man.
    for (int i = 0; i < 8; ++i) at.push_back({-500 + 40 * float(i), -60 + 15 * float(i), 0});
    auto men = AddSoldiers(Side::Left, at);
    const double t0 = StartEffect(41, Side::Right);
    auto* j = Effect()->GetComponent<MagicJuShi>();
    ASSERT_NE(j, nullptr);
    ASSERT_EQ(j->listJuShi.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        const engine::Vec3 p = j->listJuShi[i]->localPosition;
        // The division picks the column and the remainder the place in it: stone 8 stands at x =
        // 1080 + 80 * 1 = 1160 and y = 130 - 50 * 2 = 30.
        EXPECT_EQ(p.x, 1080 + 80 * float(i / 6));
        EXPECT_EQ(p.y, 130 - 50 * float(i % 6));
        EXPECT_EQ(j->listJuShi[i]->localScale.x, 0.5f);
    }
    std::set<std::pair<float, float>> landings;
    int onMen = 0;
    for (auto* d : Pieces<MagicJuShiDown>()) {
        const engine::Vec3 t = d->toPosition;
        EXPECT_EQ(d->fromPosition.x - t.x, 50);   // a Right caster's stones come from the right
        EXPECT_EQ(d->fromPosition.z - t.z, -150);
        // Only a stone whose target equals a man's position exactly counts as aimed at him; the
        // rest are left out of the tally.
        for (const auto& m : men)
            if (m->gameObject()->localPosition.x == t.x && m->gameObject()->localPosition.y == t.y) {
                ++onMen;
                EXPECT_TRUE(landings.insert({t.x, t.y}).second) << "a soldier aimed at twice";
            }
    }
    // With twelve stones for eight men, at least four must have been aimed elsewhere.
    EXPECT_LE(onMen, 8);
    ExpectEndsAt(RunToEnd(t0), 2.3 + 0.2 * 12, 2 * 12 + 5);
    // A man is looked up by the spot where he was placed, because his Ref may be empty once the
    // run is over.
    for (size_t i = 0; i < men.size(); ++i)
        if (landings.count({at[i].x, at[i].y})) {
            EXPECT_TRUE(Fell(men[i]));
            EXPECT_TRUE(!men[i] || men[i]->isOnFire);
        }
    Step(1);
    EXPECT_EQ(EffectObjects(), 0);
}

TEST_F(EarthTest, GroundStonesHurtTheGeneralOnceAndClearSixtyRoundEachStone) {
    Open();
    PlaceGenerals(-300, 600);
    // The first man is 56 and 50 away along the axes, about 75 in a straight line, and must fall;
    // the second is only 70 away but along one axis, and must stand. So the reach is measured per
    // axis, not as a circle.
    auto men = AddSoldiers(Side::Left, {{-300 + 56, 50, 0}, {-300 - 70, 0, 0}});
    const int before = Health(Side::Left);
    const double t0 = StartEffect(20, Side::Right);   // one stone, at the general
    auto stones = Pieces<MagicTuShiAct>();
    ASSERT_EQ(stones.size(), 1u);
    EXPECT_EQ(stones[0]->gameObject()->localPosition.x, -300);
    Left().gameObject()->localPosition.x = -900;   // wherever he has gone
    ASSERT_TRUE(RunUntil([&] { return Health(Side::Left) < before; }, 1));
    EXPECT_NEAR(engine::Time::GameTime() - t0, 0.8, kFrame);
    EXPECT_EQ(before - Health(Side::Left), Row(20).attack);
    EXPECT_FALSE(Left().fire);
    ExpectEndsAt(RunToEnd(t0), 1.8 + 0.2, 4);
    // Checked again after the end: the first check sees the hit land, this one shows that no
    // second hit followed.
    EXPECT_EQ(before - Health(Side::Left), Row(20).attack);
    EXPECT_TRUE(Fell(men[0]));
    EXPECT_TRUE(Stands(men[1]));
}

TEST_F(EarthTest, SixGroundStonesStillHurtTheGeneralOnce) {
    Open();
    const int before = Health(Side::Left);
    const double t0 = StartEffect(43, Side::Right);
    EXPECT_EQ(Pieces<MagicTuShiAct>().size(), 6u);
    // Six stones lengthen the effect to 1.8 + 1.2 = 3.0 s, yet the damage below stays that of a
    // single hit.
    ExpectEndsAt(RunToEnd(t0), 1.8 + 0.2 * 6, 9);
    EXPECT_EQ(before - Health(Side::Left), Row(43).attack);
}

TEST_F(EarthTest, WhirlwindsStrikeInTurnNeverBurnAndSoundByTheirNumber) {
    struct Case { int row; int winds; };
    for (const Case c : {Case{25, 2}, Case{36, 3}}) {
        SCOPED_TRACE(c.row);
        // gtest already runs SetUp and TearDown round the whole test, so this pair inside the loop
        // means both must bear being called twice in a row. It gives each case a fresh battle.
        SetUp();
        Open();
        PlaceGenerals(-300, 600);
        auto men = AddSoldiers(Side::Left, {{-300, 0, 0}});   // on the general: every wind on either hits him
        const int before = Health(Side::Left);
        // Sounds are compared as differences from these counts, so plays before the cast do not
        // matter.
        const int quiet = backend.sound.PlayCount("00007"), storm = backend.sound.PlayCount("00008");
        const double t0 = StartEffect(c.row, Side::Right);
        auto* t = Effect()->GetComponent<MagicTornado>();
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(int(t->listTornado.size()), c.winds);
        EXPECT_EQ(t->listTornado[0]->localScale.x, 1);
        std::vector<engine::Vec3> winds;
        for (const auto& w : t->listTornado) winds.push_back(w->localPosition);
        ExpectEndsAt(RunToEnd(t0), 2.0 + 0.6 * c.winds, 2 * c.winds + 2);
        EXPECT_EQ(backend.sound.PlayCount("00007") - quiet, c.winds < 3 ? 1 : 0);
        EXPECT_EQ(backend.sound.PlayCount("00008") - storm, c.winds < 3 ? 0 : 1);
        EXPECT_FALSE(Left().fire);
        EXPECT_TRUE(!men[0] || !men[0]->isOnFire);
        int hits = 0;
        // Unlike the ground stones, each wind may hurt him. A wind that started at (-270, 40) is
        // 30 and 40 off the general and counts; one at (-240, 0) is 60 off and does not.
        for (const engine::Vec3& p : winds) {
            hits += std::abs(p.x + 300) < 50 && std::abs(p.y) < 50;
        }
        EXPECT_EQ(before - Health(Side::Left), hits * Row(c.row).attack);
        TearDown();
    }
}

TEST_F(EarthTest, MinesHitOnceInTheCastersStartSquareAndNotWhereHeRodeTo) {
    struct Case { int row; int level; };
    for (const Case c : {Case{2, 1}, Case{17, 3}}) {
        SCOPED_TRACE(c.row);
        SetUp();
        Open();
        const float half = 100.0f * float(c.level);
        PlaceGenerals(-half + 8, 0);   // the Left general inside the Right caster's square
        // At level 1 the square reaches 100 from the caster at 0: the man at (-80, 88) is inside
        // near a corner, the one at (-120, 0) is 20 beyond the edge.
        auto men = AddSoldiers(Side::Left, {{-half + 20, half - 12, 0}, {-half - 20, 0, 0}});
        const int before = Health(Side::Left);
        const double t0 = StartEffect(c.row, Side::Right);
        auto* m = Effect()->GetComponent<MagicMine>();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->listMine.size(), size_t(10 * c.level));
        EXPECT_EQ(m->region, (engine::Rect{-half, -half, 2 * half, 2 * half}));
        Right().gameObject()->localPosition.x = 900;   // the square stays where he stood
        std::vector<float> scales;
        for (const auto& mine : m->listMine) scales.push_back(mine->localScale.x);
        // The integer division counts a 0.1 s pause for each third mine, the first included: 10
        // mines give 9 / 3 + 1 = 4 pauses and 1.4 s, 30 mines give 10 and 2.0 s.
        ExpectEndsAt(RunToEnd(t0), 1.0 + 0.1 * ((10 * c.level - 1) / 3 + 1), (10 * c.level - 1) / 3 + 3);
        // Ten or thirty mines still cost him one row's attack.
        EXPECT_EQ(before - Health(Side::Left), Row(c.row).attack);
        EXPECT_TRUE(!men[0] || men[0]->isOnFire);
        EXPECT_TRUE(Fell(men[0]));
        EXPECT_TRUE(Stands(men[1]));
        for (float x : scales) EXPECT_EQ(x, 0.5f) << "never mirrored";
        TearDown();
    }
}

}  // namespace
}  // namespace tactictest
