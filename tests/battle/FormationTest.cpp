// FormationTest.cpp: the six layouts of the seven formations (the worked examples exactly, and a
// sweep of every size), the creators that build both armies from them, and the loose horses.
#include <set>
#include <utility>

#include "SoldierFixture.h"
#include "battle/SolidersCreator.h"
#include "engine/World.h"
#include "state/Informations.h"

using engine::Vec3;

namespace soldiertest {
namespace {

// A man of a layout cut down to what the tests compare, in an order that lets the expected tables
// be written as plain brace lists.
struct Place { float x, y; bool knight, front; };

// The layout takes foot first and riders second. The men keep the order the layout gives them,
// because the tests below check them by index.
std::vector<Place> Men(int formation, int s, int k) {
    std::vector<Place> out;
    for (const SoliderPlace& p : SolidersCreator::FormationLayout(formation, s, k)) out.push_back({p.x, p.y, p.isKnight, p.front});
    return out;
}

// Order counts here: the same places in another order fail. A wrong count returns from this helper
// before the loop can index past the shorter list, but the calling test goes on.
void ExpectMen(const std::vector<Place>& got, const std::vector<Place>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "man " << i);
        EXPECT_FLOAT_EQ(got[i].x, want[i].x);
        EXPECT_FLOAT_EQ(got[i].y, want[i].y);
        EXPECT_EQ(got[i].knight, want[i].knight);
        EXPECT_EQ(got[i].front, want[i].front);
    }
}

// The columns of a layout, front to back as placed: (x, men) in order of first appearance.
std::vector<std::pair<float, int>> ColumnsAt(const std::vector<Place>& men, float y) {
    std::vector<std::pair<float, int>> out;
    for (const Place& m : men) {
        if (m.y != y) continue;
        // Only the last entry is compared, so an x that comes back after a different one opens a
        // second entry instead of adding to the first.
        if (out.empty() || out.back().first != m.x) out.push_back({m.x, 0});
        ++out.back().second;
    }
    return out;
}

constexpr bool F = false, T = true;

// The front share is seven tenths rounded up: 15 men give (7 * 15 + 9) / 10 = 11 in front and 4
// behind. In the square the riders close the front rank, so the foot fill slots 0 to 5, the riders
// 6 to 10, and the remaining four foot go to the rear.
TEST(FormationLayout, TheWorkedExamplesExactly) {
    // Square, 10 foot and 5 riders: front 4, 4, 3 (six foot, then five riders), rear 4 foot.
    ExpectMen(Men(1, 10, 5), {{-552, 0, F, T}, {-552, 32, F, T}, {-552, -32, F, T}, {-552, 64, F, T},
                              {-504, 0, F, T}, {-504, 32, F, T}, {-504, -32, T, T}, {-504, 64, T, T},
                              {-456, 0, T, T}, {-456, 32, T, T}, {-456, -32, T, T},
                              {-648, 0, F, F}, {-648, 32, F, F}, {-648, -32, F, F}, {-648, 64, F, F}});
    ExpectMen(Men(1, 0, 1), {{-552, 0, T, T}});
    // A lone man in formation 2 stands in the rear rank, the exception the sweep below also makes.
    ExpectMen(Men(2, 1, 0), {{-552, 0, F, F}});
    // Front is (4 * 5 + 9) / 10 = 2 men. The last rear man stands at y 32, not 0, because (-600,
    // 0) is kept for the general.
    ExpectMen(Men(2, 5, 0), {{-312, 0, F, T}, {-312, 32, F, T}, {-552, 0, F, F}, {-552, 32, F, F}, {-600, 32, F, F}});
    // Here the rear rank comes first in the list: a fifth of 7 rounded up is 2 men, then the 5 of
    // the front.
    ExpectMen(Men(16, 7, 0), {{-810, 0, F, F}, {-810, 24, F, F}, {-558, 0, F, T}, {-558, 24, F, T},
                              {-558, -144, F, T}, {-558, 144, F, T}, {-306, 0, F, T}});
    // Hook, 30 foot: rear 3, 3, 3; one bracket of 21: a column of 7, arms of 7 at y -112 and 96.
    std::vector<Place> hook;
    for (float x : {-648.0f, -696.0f, -744.0f})
        for (float y : {0.0f, -32.0f, 32.0f}) hook.push_back({x, y, F, F});
    for (float y : {0.0f, -32.0f, 32.0f, -64.0f, 64.0f, -96.0f, 96.0f}) hook.push_back({-552, y, F, T});
    // Each arm runs from x -504 to -504 + 6 * 48 = -216, and the whole of one arm is listed before
    // the other. With 9 in the rear and 7 in the column, the two arms of 7 bring the total to 30.
    for (float y : {-112.0f, 96.0f})
        for (int i = 0; i < 7; ++i) hook.push_back({-504.0f + 48.0f * float(i), y, F, T});
    ExpectMen(Men(64, 30, 0), hook);
    // Wedge is the square's layout.
    ExpectMen(Men(4, 10, 5), Men(1, 10, 5));
}

TEST(FormationLayout, TheLargeExamples) {
    // Goose, 100: five front lines of 14 from x -552 by 48; rear lines 14, 14, 2 from -744.
    const std::vector<Place> goose = Men(8, 100, 0);
    std::vector<std::pair<float, int>> firsts;   // slot 0 of each line stands at y 0
    for (const auto& c : ColumnsAt(goose, 0)) firsts.push_back(c);
    // Five front lines and three rear ones. The size is asserted because the loop below indexes
    // all eight.
    ASSERT_EQ(firsts.size(), 8u);
    const float lineX[] = {-552, -504, -456, -408, -360, -744, -696, -648};
    for (size_t i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(firsts[i].first, lineX[i]);
    int front = 0;
    for (const Place& m : goose) front += m.front ? 1 : 0;
    EXPECT_EQ(front, 70);
    // The 70 front men come first and two rear lines of 14 take the next 28, so indexes 98 and 99
    // are the last line, at y 0 and 24.
    EXPECT_FLOAT_EQ(goose[70 + 28].x, -648);   // the third rear line's two men
    EXPECT_FLOAT_EQ(goose[70 + 29].y, 24);

    // Fish scales, 100: twenty blocks of 5 in columns of 2, 2, 1, 42 apart.
    const std::vector<Place> fish = Men(32, 100, 0);
    ASSERT_EQ(fish.size(), 100u);
    // Blocks fill one x at a time, from the middle row outwards. Block 7 is at blockX[1],
    // blockY[2], that is (-558, -80).
    const float blockX[] = {-726, -558, -390, -222}, blockY[] = {0, 80, -80, 160, -160};
    for (int g = 0; g < 20; ++g) {
        SCOPED_TRACE(testing::Message() << "block " << g);
        const float x0 = blockX[g / 5], y0 = blockY[g % 5];
        const Place* b = &fish[size_t(g) * 5];
        const float want[5][2] = {{x0, y0}, {x0, y0 + 20}, {x0 + 42, y0}, {x0 + 42, y0 + 20}, {x0 + 84, y0}};
        for (int i = 0; i < 5; ++i) {
            EXPECT_FLOAT_EQ(b[i].x, want[i][0]);
            EXPECT_FLOAT_EQ(b[i].y, want[i][1]);
            // The first four blocks are the rear rank, 20 men. Block 4 shares their x but already
            // counts as front.
            EXPECT_EQ(b[i].front, g >= 4);
        }
    }

    // Hook, 100 (front 70): rear 10, 10, 10; brackets of 30, 24 and 16.
    const std::vector<Place> hook = Men(64, 100, 0);
    ASSERT_EQ(hook.size(), 100u);
    // A y of 1 means any y, so the calls below count every man at that x, whichever rank he
    // belongs to.
    auto count = [&](float x, float y) {
        int n = 0;
        for (const Place& m : hook) n += (m.x == x && (y == 1 || m.y == y)) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count(-648, 1), 10);
    EXPECT_EQ(count(-696, 1), 10);
    EXPECT_EQ(count(-744, 1), 10);
    // Checks n men that follow each other in the list from index from, stepping 48 in x at one y.
    // The indexes rest on the listing order: rear 0 to 29, bracket 1 from 30 to 59, bracket 2 from
    // 60 to 83, bracket 3 from 84 to 99, each with its column before its two arms.
    const auto armAt = [&](size_t from, float y, float x0, int n) {
        for (int i = 0; i < n; ++i) {
            EXPECT_FLOAT_EQ(hook[from + size_t(i)].y, y);
            EXPECT_FLOAT_EQ(hook[from + size_t(i)].x, x0 + 48 * float(i));
        }
    };
    // Bracket 1: column of 10 at -552, arms of 10 at y -160 and 128 from -504.
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(hook[30 + size_t(i)].x, -552);
    armAt(40, -160, -504, 10);
    armAt(50, 128, -504, 10);
    // Bracket 2: column of 8 at -504, arms of 8 at y -128 and 96 from -456.
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(hook[60 + size_t(i)].x, -504);
    // Each bracket sits inside the one before: its column is 48 further on, and its arms are 32
    // nearer the middle, from -160 to -128 and from 128 to 96.
    armAt(68, -128, -456, 8);
    armAt(76, 96, -456, 8);
    // Bracket 3: column of 6 at -456, arms of 5 at y -96 and 64 from -408.
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(hook[84 + size_t(i)].x, -456);
    armAt(90, -96, -408, 5);
    armAt(95, 64, -408, 5);
}

// Every layout, N = 0..100, K = 0..N: N men, K riders, each place once, each layout's ranks.
TEST(FormationLayout, EverySizePlacesEachManOnceWithHisKindAndRank) {
    for (int formation : {1, 2, 4, 8, 16, 32, 64}) {
        for (int n = 0; n <= 100; ++n) {
            // Every split of n into foot and riders is tried, 5151 pairs of n and k for each
            // formation. The assertions in the loops end the test at the first bad layout, and the
            // trace names it.
            for (int k = 0; k <= n; ++k) {
                const std::vector<Place> men = Men(formation, n - k, k);
                SCOPED_TRACE(testing::Message() << "formation " << formation << " N " << n << " K " << k);
                ASSERT_EQ(int(men.size()), n);
                std::set<std::pair<float, float>> places;
                int knights = 0, front = 0;
                for (size_t i = 0; i < men.size(); ++i) {
                    // Men with exactly equal coordinates collapse into one entry, so a set smaller
                    // than n betrays a shared place.
                    places.insert({men[i].x, men[i].y});
                    knights += men[i].knight ? 1 : 0;
                    front += men[i].front ? 1 : 0;
                    // The Right army negates x, so a man at or past 0 would stand on the middle
                    // line or in the other army's half.
                    ASSERT_LT(men[i].x, 0) << "the Left side's half";
                    ASSERT_LE(std::abs(men[i].y), 199);
                }
                ASSERT_EQ(int(places.size()), n) << "two men on one place";
                ASSERT_EQ(knights, k);
                // Seven tenths rounded up in whole numbers: 15 men give 114 / 10 = 11, and a
                // single man gives 16 / 10 = 1.
                const int f = (7 * n + 9) / 10;
                int wantFront = f;
                // Four tenths rounded up, except that one man alone would come out as 13 / 10 = 1
                // and is placed in the rear instead.
                if (formation == 2) wantFront = n == 1 ? 0 : (4 * n + 9) / 10;
                // The rear is a fifth rounded up: 7 men give 1 + 1 = 2 behind and 5 in front.
                if (formation == 16) wantFront = n - (n / 5 + (n % 5 > 0 ? 1 : 0));
                if (formation == 32) {
                    wantFront = n;
                    // The men are dealt over twenty blocks, and the first n % 20 blocks get one
                    // more. The first four are the rear: 23 men put 2, 2, 2 and 1 there, which
                    // leaves 16 in front.
                    for (int g = 0; g < 4; ++g) wantFront -= n / 20 + (g < n % 20 ? 1 : 0);
                }
                ASSERT_EQ(front, wantFront);
                if (formation == 2) {
                    ASSERT_EQ(places.count({-600.0f, 0.0f}), 0u) << "the general's place";
                }
                // The smaller formation numbers are left out because they mix the kinds: in the
                // square example the riders come before the foot of the rear.
                if (formation >= 16) {   // the first S foot, then riders
                    for (size_t i = 0; i < men.size(); ++i) ASSERT_EQ(men[i].knight, int(i) >= n - k);
                }
            }
        }
    }
}

TEST(FormationLayout, FormationsThatNameNoLayoutPlaceNobody) {
    // A layout needs exactly one known bit: 3 joins the bits of formations 1 and 2 and still
    // places nobody.
    for (int bit : {0, 128, int(GeneralInfo::kNoFormation), 3, -1}) EXPECT_TRUE(Men(bit, 10, 10).empty()) << bit;
}

// The number in the name is the type plus one, padded with zeros, so type 0 gives 001 and type 10
// gives 011. Types 11 and -1 give an empty name.
TEST(FormationLayout, TemplateNamesCarryThreeDigits) {
    EXPECT_EQ(SolidersCreator::SoliderTemplateName(Side::Left, 0, false), "Soliders/Red/Solider001");
    EXPECT_EQ(SolidersCreator::SoliderTemplateName(Side::Right, 8, true), "Soliders/Green/Knight009");
    EXPECT_EQ(SolidersCreator::SoliderTemplateName(Side::Right, 10, false), "Soliders/Green/Solider011");
    EXPECT_EQ(SolidersCreator::SoliderTemplateName(Side::Left, 9, true), "Soliders/Red/Knight010");
    EXPECT_EQ(SolidersCreator::SoliderTemplateName(Side::Left, 11, true), "");
    EXPECT_EQ(SolidersCreator::SoliderTemplateName(Side::Left, -1, false), "");
}

// ---- the creators on a field ----

class CreatorTest : public SoldierFixture {
protected:
    void SetUp() override {
        SoldierFixture::SetUp();
        soliders::RegisterTemplates();
        // The creators' map points are expected to hang under this object, so it has to exist
        // before a test takes its first step.
        map = engine::GameObject::Create(WarSceneController::kMap);
    }
    // Only prepares a creator. Its fields are filled in after AddComponent, and the tests take a
    // step before they look at the army.
    SolidersCreator* Creator(Side side) {
        auto* c = engine::GameObject::Create(side == Side::Left ? SolidersCreator::kLeftName : SolidersCreator::kRightName)
                      ->AddComponent<SolidersCreator>();
        c->side = side;
        c->warCtrl = war.Get();
        c->mapPointPrefab = side == Side::Left ? "Soliders/Red/MapPoint" : "Soliders/Green/MapPoint";
        c->horsePrefab = side == Side::Left ? "Soliders/Red/Horse" : "Soliders/Green/Horse";
        return c;
    }
    // Writes the troop into the general's record, from which the army is fielded, so it has to be
    // called before the step that builds the army. The arms value is a single bit: 1 << 1 means
    // soldier type 1.
    void Troops(Side side, int s, int k, int arms, int formation) {
        GeneralInfo& g = Record(side);
        g.soldierCur = s;
        g.knightCur = k;
        g.armsCur = arms;
        g.formationCur = formation;
    }
    engine::GameObject* map = nullptr;
};

TEST_F(CreatorTest, TheRightArmyMirrorsTheLayoutAndFacesLeft) {
    Troops(Side::Right, 10, 5, 1 << 1, 1);
    Troops(Side::Left, 3, 2, 1 << 6, 64);
    SolidersCreator* right = Creator(Side::Right);
    Creator(Side::Left);
    StepNoDraws(1);
    const std::vector<SoliderPlace> layout = SolidersCreator::FormationLayout(1, 10, 5);
    ASSERT_EQ(War().rightSoliders.size(), 15u);
    EXPECT_EQ(War().rightFrontSoliders.size(), 11u);
    EXPECT_EQ(War().rightBackSoliders.size(), 4u);
    for (size_t i = 0; i < layout.size(); ++i) {
        SolidersController* s = War().rightSoliders[i].Get();
        SCOPED_TRACE(testing::Message() << "man " << i);
        EXPECT_EQ(s->gameObject()->Parent(), right->gameObject());
        // Only x changes sign: the layout's first man at (-552, 0) stands at (552, 0).
        EXPECT_FLOAT_EQ(s->gameObject()->localPosition.x, -layout[i].x);
        EXPECT_FLOAT_EQ(s->gameObject()->localPosition.y, layout[i].y);
        EXPECT_FALSE(s->FacesPositiveX());
        // Indexes count from 1 on the Right and from -1 down on the Left, so the sign tells the
        // side and 0 is nobody's.
        EXPECT_EQ(s->GetIndex(), int(i) + 1);
        EXPECT_EQ(s->GetIsKnight(), layout[i].isKnight);
        EXPECT_EQ(s->soliderType, 1);
        EXPECT_EQ(s->gameObject()->name, layout[i].isKnight ? "Knight002" : "Solider002");
        engine::GameObject* horse = s->gameObject()->FirstChild();
        // A horse is the rider's first child and starts inactive. A foot soldier has no child at
        // all.
        EXPECT_EQ(horse != nullptr, layout[i].isKnight);
        if (horse) {
            EXPECT_FALSE(horse->ActiveSelf());
            EXPECT_NE(horse->GetComponent<SolidersHorse>(), nullptr);
        }
        ASSERT_NE(s->mapPoint.Get(), nullptr);
        EXPECT_EQ(s->mapPoint->Parent(), map);
    }
    // The Left side: hook formation, martial fighters, whose riders have no horse.
    ASSERT_EQ(War().leftSoliders.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SolidersController* s = War().leftSoliders[i].Get();
        EXPECT_EQ(s->GetIndex(), -int(i) - 1);
        EXPECT_TRUE(s->FacesPositiveX());
        EXPECT_EQ(s->gameObject()->ChildCount(), 0);
    }
    // One map point for each man of both armies, 15 and 5.
    EXPECT_EQ(map->ChildCount(), 20);
}

TEST_F(CreatorTest, NoTroopsNoFormationOrNoTroopTypeFieldsNobody) {
    struct Case { int s, k, arms, formation; };
    const Case cases[] = {{0, 0, 1, 1}, {10, 0, 1, 0}, {10, 0, 1, 128}, {10, 0, 1, int(GeneralInfo::kNoFormation)},
                          {10, 5, GeneralInfo::kNoArms, 1}};
    for (const Case& c : cases) {
        Troops(Side::Left, c.s, c.k, c.arms, c.formation);
        // The list is not cleared between cases, so it has to stay empty through the whole run of
        // them.
        Creator(Side::Left);
        StepNoDraws(1);
        EXPECT_TRUE(War().leftSoliders.empty()) << c.arms << " " << c.formation;
    }
}

// ---- loose horses ----

class HorseTest : public SoldierFixture {
protected:
    SolidersHorse* Loose(float x, float scaleX) {
        engine::GameObject* o = engine::GameObject::Create("Horse", root);
        o->AddComponent<engine::Sprite>();
        o->localPosition = {x, 0, 0};
        o->localScale = {scaleX, 0.5f, 1};
        auto* h = o->AddComponent<SolidersHorse>();
        // SetHorseRun takes its direction from the scale, so the scale is set before it: 0.5 gives
        // speed 80 and -0.5 gives -80.
        h->SetHorseRun();
        War().AddSoliderHorse(h);
        return h;
    }
};

TEST_F(HorseTest, AHorseFadesNearTheEndOrAThousandUnitsOnAndIsGoneHalfASecondLater) {
    struct Case { float from, fadesAt; };
    // From 700 the end of the field comes first, at 800. From -300 the thousand units run out
    // first, at 700.
    for (const Case c : {Case{700, 800}, Case{-300, 700}}) {
        SCOPED_TRACE(c.from);
        SolidersHorse* h = Loose(c.from, 0.5f);   // faced -x with its rider: turns and runs to +x
        // The reference turns false once the horse is destroyed, so the second loop tests it
        // before each use of the raw pointer.
        engine::Ref<SolidersHorse> ref = h;
        EXPECT_FLOAT_EQ(h->speed, 80);
        EXPECT_LT(h->gameObject()->localScale.x, 0);
        float fadeX = 0;
        // The longer run is 1000 / 80 = 12.5 seconds, or 800 steps, well within this limit of
        // 1280.
        for (int i = 0; i < 64 * 20 && h->state == 0; ++i) {
            StepNoDraws(1);
            fadeX = h->gameObject()->localPosition.x;
        }
        EXPECT_NEAR(fadeX, c.fadesAt, 80 * dt + 0.01f);
        float lastX = fadeX;
        int frames = 0;
        while (ref && frames < 64) {
            // Read before the step, because the horse may be gone after it.
            lastX = h->gameObject()->localPosition.x;
            StepNoDraws(1);
            ++frames;
        }
        EXPECT_FALSE(ref);
        EXPECT_NEAR(float(frames) * dt, 0.5f, 2 * dt);
        // The horse keeps running while it fades, 80 * 0.5 = 40 units. The tolerance is two steps
        // of travel.
        EXPECT_NEAR(lastX, c.fadesAt + 40, 2 * 80 * dt);
        EXPECT_TRUE(War().soliderHorse.empty());
    }
}

TEST_F(HorseTest, AHorseStandsStillWhileTheMenuIsOpen) {
    SolidersHorse* h = Loose(0, -0.5f);
    engine::GameObject* o = h->gameObject();
    auto* anim = o->AddComponent<engine::SpriteAnimation>();
    anim->clipSet = "SoldierTest/Man";
    anim->Play("Run");
    StepNoDraws(1);
    EXPECT_FLOAT_EQ(h->speed, -80);
    War().SetGameMenu();
    EXPECT_TRUE(anim->IsPaused());
    const float x = o->localPosition.x;
    // One second of steps, in which a running horse would cover 80 units, as it does after the
    // menu closes.
    StepNoDraws(64);
    EXPECT_FLOAT_EQ(o->localPosition.x, x);
    // The state is put back by hand, and OnResumeGame then sets the paused animation going again.
    WarSceneController::state = WarSceneController::State::Running;
    War().OnResumeGame();
    EXPECT_FALSE(anim->IsPaused());
    StepNoDraws(64);
    EXPECT_NEAR(o->localPosition.x, x - 80, 0.01f);
}

}  // namespace
}  // namespace soldiertest
