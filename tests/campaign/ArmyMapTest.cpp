// ArmyMapTest.cpp: an army object on the map: facing and its pictures, the walk, arrivals at
// cities, meetings, entering a city, and what it writes back into its record.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ArmyFixture.h"

using engine::Vec3;
using AC = ArmyController;
using War = SelectGeneralToWarStatics;

namespace {

// Adds only the suite's name to ArmyFixture. These tests open the scene with Enter, not
// EnterScripted, so they do not put the scripted random source in place.
class ArmyMap : public campaigntest::ArmyFixture {};

// The point `length` away at an angle counted from +x towards +y: from (100, 100) at 90 degrees it
// is (100, 120).
Vec3 AtAngle(Vec3 from, double degrees, float length = 20) {
    const double r = degrees * std::numbers::pi / 180;
    return {from.x + float(std::cos(r)) * length, from.y + float(std::sin(r)) * length, 0};
}

// Codes 0 and 1 are right and left within 30 degrees of the level, 2 and 3 upwards, 4 and 5
// downwards. Even codes face right and odd ones left; straight up and straight down count as
// right, giving 2 and 4.
TEST_F(ArmyMap, TheFacingCodeFollowsTheAngleWithItsEdges) {
    const Vec3 o{100, 100, 0};
    struct Case { double degrees; int code; };
    const Case cases[] = {{0, 0},     {29.9, 0},  {30.1, 2}, {45, 2},    {90, 2},    {91, 3},  {135, 3},
                          {149.9, 3}, {151, 1},   {180, 1},  {-31, 4},   {-90, 4},   {-135, 5}, {-149.9, 5},
                          {-151, 1}, {-29.9, 0}};
    for (const Case& c : cases) EXPECT_EQ(AC::DirectionCode(o, AtAngle(o, c.degrees)), c.code) << c.degrees;
    EXPECT_EQ(AC::DirectionCode(o, o), 0);   // a zero vector's angle is 0
}

// f is the picture's row, 0 sideways, 1 up, 2 down. The pictures are drawn facing left, so each
// facing to the right is mirrored, and the flag's picture, offset and pick box must turn along
// with the army's.
TEST_F(ArmyMap, EachStateAndFacingHasItsClipMirrorAndFlagOffset) {
    Enter();
    auto army = March(0, {0}, {0, 0, 0});
    struct Facing { double degrees; int f; bool mirrored; };
    const Facing facings[] = {{0, 0, true}, {180, 0, false}, {45, 1, true}, {135, 1, false}, {-45, 2, true}, {-135, 2, false}};
    for (int state : {AC::Running, AC::Escape, AC::Victory}) {
        for (const Facing& f : facings) {
            SCOPED_TRACE(::testing::Message() << "state " << state << " at " << f.degrees);
            // The route's first point gives the facing, so it is set before the state is changed.
            // It is measured from where the army stands now.
            Ctrl(army)->SetRoute({AtAngle(Obj(army)->Position(), f.degrees)});
            if (state == AC::Running) Ctrl(army)->SetArmyRunning();
            if (state == AC::Escape) Ctrl(army)->SetArmyEscape();
            if (state == AC::Victory) Ctrl(army)->SetArmyVictory();
            EXPECT_EQ(ArmyClip(army)->CurrentClip(), AC::animNames[size_t(3 * state + f.f)]);
            EXPECT_EQ(Ctrl(army)->isHFlipped, f.mirrored);
            EXPECT_EQ(Obj(army)->GetComponent<engine::Sprite>()->flipX, f.mirrored);
            EXPECT_EQ(FlagOf(army)->GetComponent<engine::Sprite>()->flipX, f.mirrored);
            // The offsets lie in one table: three for walking, three for a camp, three for fleeing
            // from entry 6, then three per facing for the cheer from entry 9, one for each frame.
            // The cheer's entry here is the one for its first frame.
            const size_t entry = state == AC::Running ? size_t(f.f) : state == AC::Escape ? size_t(6 + f.f) : size_t(9 + 3 * f.f);
            const Vec3 offset = AC::flagPos[entry];
            // The table holds x for the mirrored picture, so the unmirrored one takes it negated.
            EXPECT_EQ(FlagOf(army)->localPosition, (Vec3{f.mirrored ? offset.x : -offset.x, offset.y, 0}));
            // The pick box lies on the cloth's side of the pole, which the mirror moves.
            EXPECT_EQ(FlagOf(army)->GetComponent<engine::BoxCollider>()->center.x > 0, !f.mirrored);
        }
    }
}

TEST_F(ArmyMap, ACheeringArmysFlagFollowsEachFrameOfThePose) {
    Enter();
    auto army = March(0, {0}, {0, 0, 0});
    Ctrl(army)->SetRoute({{-20, 20, 0}});   // up, not mirrored
    Ctrl(army)->SetArmyVictory();
    for (int k = 0; k < 3; ++k) {
        ArmyClip(army)->SetFrame(k);
        Step(1);
        // Entry 12 is where the cheer's upward frames begin, 9 + 3 * 1. The frame is read back
        // after the step, not taken from k, because the step may have moved the clip on.
        const Vec3 offset = AC::flagPos[size_t(12 + ArmyClip(army)->CurrentFrame())];
        EXPECT_EQ(FlagOf(army)->localPosition, (Vec3{-offset.x, offset.y, 0}));
    }
}

// The walk is 10 units a second and the flight 20, so one second of each brings the army to 10 and
// then to 30.
TEST_F(ArmyMap, AnArmyWalksAtItsSpeedFleesAtTwiceItAndNeverOvershootsAPoint) {
    Enter();
    auto army = March(0, {0}, {0, 0, 0});
    Ctrl(army)->SetRoute({{100, 0, 0}});
    Ctrl(army)->SetArmyRunning();
    Seconds(1);
    EXPECT_NEAR(Obj(army)->Position().x, 10, 1e-3);
    Ctrl(army)->SetArmyEscape();
    Seconds(1);
    EXPECT_NEAR(Obj(army)->Position().x, 30, 1e-3);
    // z orders the drawing from y; depth too.
    EXPECT_FLOAT_EQ(Obj(army)->localPosition.z, (0.0f - 400) / 800);
    EXPECT_EQ(Obj(army)->GetComponent<engine::Sprite>()->depth, FlagsController::DepthAt(0));

    // A point nearer than a step is reached exactly; one within 1 after a step is passed there.
    Ctrl(army)->SetRoute({{30.1f, 0, 0}, {31.3f, 0, 0}, {100, 0, 0}});
    // Back from flight to the walk, so a step is 10/64, about 0.156. The first point is only 0.1
    // away: the army lands on it and does not spend the rest of the step on the next stretch.
    Ctrl(army)->SetArmyRunning();
    Step(1);
    EXPECT_FLOAT_EQ(Obj(army)->Position().x, 30.1f);
    EXPECT_EQ(Ctrl(army)->route.size(), 2u);
    Step(1);   // 10/64 on: 1.04 left to 31.3, not within 1
    EXPECT_EQ(Ctrl(army)->route.size(), 2u);
    Step(1);   // 0.89 left: the point is passed from here
    EXPECT_EQ(Ctrl(army)->route.size(), 1u);
    EXPECT_LT(Obj(army)->Position().x, 31.3f);
}

// March leaves both armies walking with no route. After one frame king 1's army has made camp,
// with a clip that is set but not playing, while king 0's, the player's, is left as it was.
TEST_F(ArmyMap, AComputerArmyWithNoRouteCampsWhereItStandsAndThePlayersWaits) {
    Enter();
    auto mine = March(0, {0}, {-200, 0, 0});
    auto theirs = March(1, {1}, {200, 0, 0});
    Step(1);
    EXPECT_EQ(Ctrl(mine)->GetState(), AC::Running);
    EXPECT_EQ(Ctrl(theirs)->GetState(), AC::Garrison);
    EXPECT_EQ(ArmyClip(theirs)->CurrentClip(), AC::kGarrisonClip);
    EXPECT_FALSE(ArmyClip(theirs)->IsPlaying());
}

// The army stands just short of city c's node with the city next on its route (and more after
// it when `more`); one frame brings it within reach.
struct Arrival {
    const char* name;
    int owner;       // of the city: -1, the army's king 1, the player 0, a computer king 2
    int state;       // the army's
    bool more;       // route points after the city
    bool entered;    // the record left the list into the city
    bool taken;      // the city changed hands
    bool war;        // a war of the player was announced
};

// King 1's army reaches the city in each case. Its own city and an empty one take it in only at
// the route's end, a fleeing army passes a foreign city by, and a city of the player means war,
// which leaves owner and army record as they are for now.
TEST_F(ArmyMap, ArrivingAtACityPassesEntersTakesOrAttacksIt) {
    const Arrival cases[] = {
        {"own, passing", 1, AC::Running, true, false, false, false},
        {"own, route end", 1, AC::Running, false, true, false, false},
        {"empty, passing", -1, AC::Running, true, false, false, false},
        {"empty, route end", -1, AC::Running, false, false, true, false},
        {"fleeing past a foreign city", 2, AC::Escape, true, false, false, false},
        {"fleeing into a foreign city at its end", 0, AC::Escape, false, false, false, true},
        {"a foreign city mid-route", 0, AC::Running, true, false, false, true},
    };
    const int c = 30;
    for (const Arrival& a : cases) {
        SCOPED_TRACE(a.name);
        Enter();
        EmptyCity(c);
        SetOwner(c, a.owner);
        // An owned city gets one general of its owner; the unowned one stays empty, which is what
        // lets the army take it without a fight.
        if (a.owner >= 0) Station(40, a.owner, c);
        const Vec3 node = CityPos(c);
        // 1.05 from the node is just out of reach. One step of 0.156 walking, or 0.313 fleeing,
        // leaves less than 1, so the arrival falls in the single frame played below.
        auto army = March(1, {1}, node + Vec3{1.05f, 0, 0});
        std::vector<Vec3> route{node};
        if (a.more) route.push_back(node + Vec3{-200, 0, 0});
        Ctrl(army)->SetRoute(route);
        a.state == AC::Escape ? Ctrl(army)->SetArmyEscape() : Ctrl(army)->SetArmyRunning();
        Step(1);
        // An army that takes a city also goes into it, so its record leaves the list just as when
        // it enters its own.
        EXPECT_EQ(Listed(army), !(a.entered || a.taken));
        EXPECT_EQ(C(c).king, a.taken ? 1 : a.owner);
        EXPECT_EQ(CountOf(C(c).generals, 1), a.entered || a.taken ? 1 : 0);
        EXPECT_EQ(State() == StrategyController::State::OnWar, a.war);
        if (a.war) {
            EXPECT_EQ(War::mode, War::CityDefence);
            EXPECT_EQ(War::cityAttacked, c);
            EXPECT_EQ(War::enemy, army);
        }
        if (a.taken) {
            EXPECT_EQ(Flags()->flags[size_t(c)]->CurrentClip(), "Flag" + std::to_string(FlagsController::GetFlagNumber(1)));
        }
        // Tearing down first and setting up again leaves a fresh fixture for the next case, and
        // for the TearDown gtest runs at the end.
        TearDown();
        SetUp();
    }
}

// The distance must be under ten, not equal to it. Both armies camp, so the gap is still the one
// set when the frame checks it.
TEST_F(ArmyMap, ArmiesOfTwoKingsMeetNearerThanTenButNotFleeingOrOfOneKing) {
    struct Case { float gap; int otherKing; int otherState; bool war; };
    const Case cases[] = {{10.0f, 1, AC::Garrison, false}, {9.9f, 1, AC::Garrison, true},
                          {9.9f, 0, AC::Garrison, false}, {9.9f, 1, AC::Escape, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gap << " king " << c.otherKing << " state " << c.otherState);
        Enter();
        auto mine = March(0, {0}, {100, 100, 0}, -1, -1, AC::Garrison);
        auto other = March(c.otherKing, {1}, {100 + c.gap, 100, 0}, -1, -1, c.otherState);
        if (c.otherState == AC::Escape) {
            Ctrl(other)->SetRoute({{400, 100, 0}});
            Ctrl(other)->SetArmyEscape();
            Obj(other)->SetPosition({100 + c.gap, 100, 0});
            // Held still on purpose: one step of flight would widen the gap from 9.9 to about
            // 10.2, and the case would then pass for the distance and not for the flight.
            Ctrl(other)->speed = 0;
        }
        Step(1);
        EXPECT_EQ(State() == StrategyController::State::OnWar, c.war);
        if (c.war) {
            EXPECT_EQ(War::mode, War::FieldBattle);
            EXPECT_EQ(War::mine, mine);
            EXPECT_EQ(War::enemy, other);
        }
        TearDown();
        SetUp();
    }
}

// The year's end takes the frame and no war is declared in it. The meeting is not lost: the places
// are kept in the records, so the armies still stand 5 apart when the scene comes back, and its
// first frame finds them.
TEST_F(ArmyMap, TheYearsLastTickAndAMeetingInOneFrameGiveTheYearEndAndTheWarAfterTheReturn) {
    Enter();
    auto mine = March(0, {0}, {100, 100, 0}, -1, -1, AC::Garrison);
    auto other = March(1, {1}, {200, 100, 0}, -1, -1, AC::Garrison);
    // Played while the armies are 100 apart, so nothing meets before the clock is set.
    Step(1);
    HistoryTimeStatics::month = 11;
    HistoryTimeStatics::timeCount = 9;
    // One frame of 1/64 s carries the timer from 0.49 past 0.5, the tick that ends the last month.
    Clock()->timeTick = 0.49f;
    Obj(other)->SetPosition({105, 100, 0});
    Step(1);
    EXPECT_EQ(State(), StrategyController::State::TimePass);
    AnswerDialogue();
    Seconds(0.6);
    EXPECT_EQ(loads["InternalAffairs"], 1);
    EXPECT_EQ(other->pos, (Vec3{105, 100, 0}));   // written back as the scene went
    EXPECT_FALSE(other->armyCtrl);

    // War's members are static and outlive the scene, so the flag is cleared by hand before the
    // scene is entered again.
    War::isWarBegin = false;
    EnterLoaded();
    Step(1);
    EXPECT_EQ(State(), StrategyController::State::OnWar);
    EXPECT_EQ(War::mine, mine);
    EXPECT_EQ(War::enemy, other);
}

// A city holds ten generals, so six leave room for four. The army's first four go in, the last of
// them first: 42, 41, 40, 1. The others keep the commander, prisoners and money and make camp.
TEST_F(ArmyMap, AnArmyOfSevenEntersACityOfSixWithFourAndCampsWithThree) {
    Enter();
    const int c = 20;
    EmptyCity(c);
    SetOwner(c, 1);
    for (int g = 30; g < 36; ++g) Station(g, 1, c);
    auto army = March(1, {1, 40, 41, 42, 43, 44, 45}, CityPos(c));
    army->prisons = {100};
    army->money = 77;
    // Commander 43 is one of the three left outside, so the army must keep him and not name
    // another.
    army->commander = 43;
    // Sets the army walking, so that the camp checked below is a change made by IntoTheCity.
    Ctrl(army)->SetRoute({{0, 0, 0}});
    Ctrl(army)->SetArmyRunning();
    Ctrl(army)->IntoTheCity(c);
    EXPECT_EQ(C(c).generals, (std::vector<int>{30, 31, 32, 33, 34, 35, 42, 41, 40, 1}));
    EXPECT_EQ(C(c).prefect, 1);   // the monarch takes the city
    EXPECT_EQ(G(40).city, c);
    EXPECT_EQ(army->generals, (std::vector<int>{43, 44, 45}));
    EXPECT_EQ(army->commander, 43);
    EXPECT_EQ(army->prisons, std::vector<int>{100});
    EXPECT_EQ(army->money, 77);
    EXPECT_EQ(Ctrl(army)->GetState(), AC::Garrison);

    // Full now: nobody enters, it stays camped.
    Ctrl(army)->IntoTheCity(c);
    EXPECT_EQ(C(c).generals.size(), 10u);
    EXPECT_EQ(army->generals.size(), 3u);

    // Into a city with room for all: the record goes with its prisoners and money.
    const int d = 21;
    EmptyCity(d);
    SetOwner(d, 1);
    // He was put on the army's prison list directly, so his own record has to be marked as a
    // captive's too. On entry he moves to the city's prison and his city becomes d, while the
    // money is added up: 5 + 77 = 82.
    G(100).prisonerIdx = 1;
    C(d).money = 5;
    Ctrl(army)->IntoTheCity(d);
    Step(1);
    EXPECT_FALSE(Listed(army));
    EXPECT_FALSE(army->armyCtrl);
    EXPECT_EQ(C(d).generals, (std::vector<int>{45, 44, 43}));
    EXPECT_EQ(C(d).prisons, std::vector<int>{100});
    EXPECT_EQ(G(100).city, d);
    EXPECT_EQ(C(d).money, 82);
}

// The record is all that survives between two scenes. A camp must get its frame and mirror back
// from it, since it has no route to face; a walker gets a new route and takes its facing from
// that.
TEST_F(ArmyMap, AGarrisonComesBackWithItsFrameAndMirrorAndAWalkerFacesItsRouteAgain) {
    for (int d = 0; d < 3; ++d) {
        for (bool flipped : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "frame " << d << (flipped ? " mirrored" : ""));
            Enter();
            auto army = std::make_shared<ArmyInfo>();
            army->king = 1;
            army->generals = {40};
            army->state = AC::Garrison;
            army->direction = d;
            army->isFlipped = flipped;
            army->pos = {50, 60, 0};
            Info().armys.push_back(army);
            // Nothing has made an object for this record yet; entering the scene does, from the
            // record's fields alone.
            EnterLoaded();   // the scene again: the record gets its object
            ASSERT_TRUE(army->armyCtrl);
            EXPECT_EQ(ArmyClip(army)->CurrentFrame(), d);
            EXPECT_EQ(Ctrl(army)->isHFlipped, flipped);
            // A camp's offsets are entries 3 to 5 of the table, one per frame.
            const Vec3 offset = AC::flagPos[size_t(3 + d)];
            EXPECT_EQ(FlagOf(army)->localPosition, (Vec3{flipped ? offset.x : -offset.x, offset.y, 0}));
            EnterLoaded();   // written back and made again
            EXPECT_EQ(army->direction, d);
            EXPECT_EQ(army->isFlipped, flipped);
            EXPECT_EQ(ArmyClip(army)->CurrentFrame(), d);
            // Only x and y are compared, because the object's z is worked out from its y.
            EXPECT_EQ(Obj(army)->Position().XY(), (engine::Vec2{50, 60}));
            TearDown();
            SetUp();
        }
    }
    // A walker bound for a city writes its place, facing and timer, and faces its route anew.
    Enter();
    auto army = March(0, {0}, CityPos(10), 10, 3, AC::Victory);
    Seconds(1);
    const Vec3 at = Obj(army)->Position();
    EnterLoaded();
    EXPECT_EQ(army->state, AC::Victory);
    EXPECT_NEAR(army->timeTick, 1, 0.05);
    EXPECT_EQ(Obj(army)->Position().XY(), at.XY());
    EXPECT_FALSE(Ctrl(army)->route.empty());
    // rfind from position 0 finds the text only at the very start, so this tests for a clip of the
    // cheer in whatever facing the new route gives.
    EXPECT_EQ(ArmyClip(army)->CurrentClip().rfind("ArymVictory", 0), 0u);
    // One saved second and 2.2 more pass the 3 s. A timer begun anew would stand at 2.2 and the
    // army would still be cheering.
    Seconds(2.2);   // the cheer's 3 s go on from the saved second
    EXPECT_EQ(Ctrl(army)->GetState(), AC::Running);
}

// The box lies to the right of the pole when the army faces left and to the left when mirrored.
// The tap that misses goes to the same distance on the other side of the pole, so a box that did
// not follow the mirror would fail both ways.
TEST_F(ArmyMap, ATapOnTheClothOfAnArmysFlagFindsItOnWhicheverSideTheMirrorPutsIt) {
    for (bool mirrored : {false, true}) {
        for (bool onCloth : {true, false}) {
            SCOPED_TRACE(::testing::Message() << (mirrored ? "mirrored" : "facing left") << (onCloth ? ", on the cloth" : ", beyond the pole"));
            Enter();
            auto army = March(0, {0}, {-150, -60, 0});
            Ctrl(army)->SetRoute({{mirrored ? 100.0f : -400.0f, -60, 0}});
            Ctrl(army)->SetArmyRunning();
            const engine::GameObject* flag = FlagOf(army);
            const Vec3 centre = flag->GetComponent<engine::BoxCollider>()->center;
            EXPECT_EQ(centre.x < 0, mirrored);
            TapAt(ScreenOf(flag->Position() + Vec3{onCloth ? centre.x : -centre.x, centre.y, 0}));
            // Found, it is the one target (whose panel is not there, so the map goes on); missed, the menu opens.
            EXPECT_EQ(Menu()->ActiveSelf(), !onCloth);
            // any_cast on a pointer gives null when another type is held, so the middle term
            // guards the dereference after it.
            EXPECT_EQ(Targets()->targetData.type == ChoiceTargetController::kArmy &&
                          std::any_cast<std::shared_ptr<ArmyInfo>>(&Targets()->targetData.data) &&
                          *std::any_cast<std::shared_ptr<ArmyInfo>>(&Targets()->targetData.data) == army,
                      onCloth);
            TearDown();
            SetUp();
        }
    }
}

// A walking army's clip is paused along with its movement. A camp's picture does not play, so it
// is not marked as paused, but the flag above it still waves and has to stop.
TEST_F(ArmyMap, PausingStopsTheWalkAndTheClipsButACampsPictureStaysStill) {
    Enter();
    auto army = March(0, {0}, {0, 0, 0});
    Ctrl(army)->SetRoute({{100, 0, 0}});
    Ctrl(army)->SetArmyRunning();
    Loop()->SetGamePause();
    Seconds(1);
    EXPECT_EQ(Obj(army)->Position().x, 0);
    EXPECT_TRUE(ArmyClip(army)->IsPaused());
    Loop()->ReturnMainMode();
    Ctrl(army)->SetArmyGarrison();
    Loop()->SetGamePause();
    EXPECT_FALSE(ArmyClip(army)->IsPaused());
    EXPECT_TRUE(FlagOf(army)->GetComponent<engine::SpriteAnimation>()->IsPaused());
}

}  // namespace
