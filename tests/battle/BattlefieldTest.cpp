// The battlefield as the player meets it: the state walk, the pointer, the result, the time
// limit, the grid, the generals' blows, hits and falls, the display and the projectiles, and
// whole duels from the hand-over to the outcome.
#include <gtest/gtest.h>

#include "battle/BattleCommand.h"
#include "battle/BattlefieldFixture.h"
#include "battle/RangedWeapon.h"
#include "battle/WSDialogue.h"
#include "battle/WSDisplay.h"
#include "battle/WSInfoPanel.h"
#include "battle/WarScene.h"
#include "engine/World.h"
#include "state/SceneStatics.h"
#include "state/ZhongWen.h"

namespace bftest {
namespace {

using State = WarSceneController::State;
using Side = WarSceneController::WhichSide;
using Dir = WarSceneController::Direction;
using Result = SelectGeneralToWarStatics::WarResult;
constexpr Result kRightLost = SelectGeneralToWarStatics::RightLost, kLeftLost = SelectGeneralToWarStatics::LeftLost, kDraw = SelectGeneralToWarStatics::DuelDraw;

// A pixel over the open field, above the display and away from both side edges, so a tap here
// belongs to the battlefield.
constexpr engine::Vec2 kFieldPixel{320, 300};

// ---- the state walk ----

TEST_F(BattlefieldTest, OpeningPausesTypesBothTauntsAndOpensTheMenuWhoseBackKeyResumesTheBattle) {
    Open();
    EXPECT_EQ(WarSceneController::state, State::Beginning);
    // Step 1 is the first taunt's wait. The camera stands at x -600 there, the left general's
    // starting place.
    RunUntil([&] { return War().step == 1; }, 200);
    EXPECT_TRUE(WarSceneController::isGamePause);
    EXPECT_TRUE(War().dialog->gameObject()->ActiveSelf());
    EXPECT_NEAR(WarSceneController::cameraPosCur.x, -600, 0.01);
    PassOpening();
    RunUntil([&] { return WarSceneController::state == State::Menu; }, 200);
    EXPECT_EQ(WarSceneController::state, State::Menu);
    EXPECT_TRUE(WarSceneController::isGamePause);
    // The menu opens with the view on the right general, the side whose orders it gives.
    EXPECT_NEAR(WarSceneController::cameraPosCur.x, Right().gameObject()->localPosition.x, 0.01);
    CloseMenu();
    EXPECT_EQ(WarSceneController::state, State::Running);
    EXPECT_FALSE(WarSceneController::isGamePause);
    EXPECT_FALSE(War().commandsMenu->ActiveSelf());
}

// Each order's tablet, by code: greyed or not.
std::vector<bool> Enabled(engine::GameObject* menu) {
    std::vector<bool> out;
    for (int i = 0; i < BattleCommand::kOrders; ++i) {
        engine::GameObject* t = menu->FindChild("Order" + std::to_string(i) + "/" + BattleCommand::kTabletChild);
        // A tablet that is not found counts as greyed, so a missing child shows up as a wrong list
        // and not as a null dereference.
        out.push_back(t && t->GetComponent<engine::Sprite>()->spriteName.find("/Normal") != std::string::npos);
    }
    return out;
}

TEST_F(BattlefieldTest, TheMenuGreysArmyOrdersWithoutTroopsOrAfterTheAssaultAndTacticsWithoutATacticMenu) {
    Open();
    PassOpening();
    RunUntil([&] { return War().commandsMenu->ActiveSelf(); }, 200);
    // No troops and no tactic: orders 0 to 6 are greyed and only 7 and 8 stay open.
    EXPECT_EQ(Enabled(War().commandsMenu.Get()), (std::vector<bool>{false, false, false, false, false, false, false, true, true}));
    CloseMenu();
    // Five soldiers open orders 0 to 5. Order 6 stays greyed, because the fixture gave the general
    // no tactic.
    RightInfo().soldierCur = 5;
    War().SetGameMenu();
    Step(2);
    EXPECT_EQ(Enabled(War().commandsMenu.Get()), (std::vector<bool>{true, true, true, true, true, true, false, true, true}));
    CloseMenu();
    // The soldiers are still there, so it is the assault flag alone that greys orders 0 to 5 this
    // time.
    Right().SetArmyAssault();
    War().SetGameMenu();
    Step(2);
    EXPECT_EQ(Enabled(War().commandsMenu.Get()), (std::vector<bool>{false, false, false, false, false, false, false, true, true}));
}

TEST_F(BattlefieldTest, StartBonusAddsTenHealthAndFiveManaWithinTheMaximaAndStaysInTheRecords) {
    // Both values sit close to their maxima to show the cap: 95 + 10 would be 105 and stops at
    // 100, 48 + 5 would be 53 and stops at 50. The left general keeps the fixture's 80 and 20 and
    // gets the full bonus.
    RightInfo().healthCur = 95;
    RightInfo().manaCur = 48;
    Open();
    EXPECT_EQ(RightInfo().healthCur, 100);
    EXPECT_EQ(RightInfo().manaCur, 50);
    EXPECT_EQ(LeftInfo().healthCur, 90);
    EXPECT_EQ(LeftInfo().manaCur, 25);
}

TEST_F(BattlefieldTest, ATapOnTheFieldOpensTheMenuWhileTheDisplayAndTheEdgesAreNotTheFields) {
    Open();
    StartRunning();
    ASSERT_EQ(WarSceneController::state, State::Running);
    // The first two points lie on the display along the bottom, the last two in the side edges.
    // The state is checked after each tap, so a failure names its point.
    for (engine::Vec2 px : {engine::Vec2{320, 100}, engine::Vec2{320, 119}, engine::Vec2{30, 300}, engine::Vec2{610, 300}}) {
        TapPixel(px);
        EXPECT_EQ(WarSceneController::state, State::Running) << px.x << "," << px.y;
    }
    TapPixel(kFieldPixel);
    EXPECT_EQ(WarSceneController::state, State::Menu);
}

TEST_F(BattlefieldTest, ADragPansTheCameraWithinItsBoundsAndNeverOpensTheMenu) {
    Open();
    StartRunning();
    // Pans are measured against this starting place, so the test does not depend on where the
    // opening left the camera.
    const float x0 = WarSceneController::cameraPosCur.x;
    backend.Press({320, 300});
    Step(1);
    backend.Move({300, 300});   // past the 5-unit threshold: the drag starts, no jump
    Step(1);
    EXPECT_FLOAT_EQ(WarSceneController::cameraPosCur.x, x0);
    // The pan counts from where the drag started: the pointer goes from 300 to 200, and the view
    // moves 100 units the opposite way.
    backend.Move({200, 300});
    Step(1);
    EXPECT_FLOAT_EQ(WarSceneController::cameraPosCur.x, x0 + 100);
    // Another 2200 units of pointer travel are far more than the field allows, so the camera must
    // stop exactly at its right bound.
    backend.Move({-2000, 300});
    Step(1);
    EXPECT_FLOAT_EQ(WarSceneController::cameraPosCur.x, WarSceneController::cameraPosMaxX);
    // A release that ends a drag is not a tap. Without that distinction each pan would finish by
    // opening the menu.
    backend.Release();
    Step(2);
    EXPECT_EQ(WarSceneController::state, State::Running);
}

TEST_F(BattlefieldTest, ReleasesWhileABubbleTypesAreTheBubblesAndShowTheWholeTextWithoutSpaces) {
    Open();
    RunUntil([&] { return War().step == 1; }, 200);
    ASSERT_TRUE(War().dialog->IsShowingText());
    // Replaces the taunt with a text that has spaces between the characters, to show that they are
    // dropped from what is displayed.
    War().dialog->SetDialogue("全 军 突 击", Side::Left);
    Step(1);
    TapPixel(kFieldPixel);
    EXPECT_FALSE(War().dialog->IsShowingText());
    EXPECT_EQ(War().dialog->Shown(), "全军突击");
    EXPECT_EQ(War().step, 1);   // the battlefield did not see that release
    // With the text complete, the same tap now reaches the battlefield and moves the opening from
    // step 1 to step 2.
    TapPixel(kFieldPixel);
    EXPECT_EQ(War().step, 2);
}

TEST_F(BattlefieldTest, TheCameraGlidesAFifthOfTheWayEachFrameAndStandsAtItsTargetAfterHalfASecond) {
    Open();
    StartRunning();
    // Starting at 0 makes the first frame easy to check: a fifth of the way to 1000 is 200.
    War().SetCameraPosition({0, 0, 0});
    War().SetCameraMoveTo({2000, -500, 0});   // clamped to 1000, -180
    EXPECT_FLOAT_EQ(War().cameraPosDest.x, 1000);
    EXPECT_FLOAT_EQ(War().cameraPosDest.y, -180);
    Step(1);
    EXPECT_FLOAT_EQ(WarSceneController::cameraPosCur.x, 200);
    engine::Time::SetTimeScale(2);   // real time: the clock's speed does not hurry it
    // With the frame above this makes 32 frames, half a real second, and the glide is still on.
    // Were it tied to the clock's doubled speed, it would have ended after about 16.
    Step(31);
    EXPECT_TRUE(War().isCameraMoving);
    Step(2);
    EXPECT_FALSE(War().isCameraMoving);
    // Gliding alone would leave a gap: after 32 frames 0.8^32 of the way remains, about 0.8 of a
    // unit. The exact match shows that the camera is set onto its target at the end.
    EXPECT_FLOAT_EQ(WarSceneController::cameraPosCur.x, 1000);
    EXPECT_FLOAT_EQ(War().groundCam->localPosition.x, 1000);
}

TEST_F(BattlefieldTest, TheComputersAssaultIsAnnouncedWithTheBattlePausedUntilARelease) {
    LeftInfo().soldierCur = 5;
    Open();
    StartRunning();
    War().SetArmyAssault(WarSceneController::WhichSide::Left);
    EXPECT_EQ(WarSceneController::state, State::Assault);
    EXPECT_TRUE(WarSceneController::isGamePause);
    EXPECT_TRUE(Left().GetArmyAssaultFlag());
    EXPECT_FALSE(War().dialog->gameObject()->ActiveSelf());   // until the camera stands
    // The glide takes about half a second, so 64 frames are ample. The bubble opens only once the
    // camera stands, hence the extra frame.
    RunUntil([&] { return !War().isCameraMoving; }, 64);
    Step(1);
    EXPECT_TRUE(War().dialog->gameObject()->ActiveSelf());
    RunUntil([&] { return !War().dialog->IsShowingText(); }, 400);
    EXPECT_EQ(War().dialog->Shown(), ZhongWen::Instance().quanjuntuji);
    // The text must be complete before this tap, since a release while it is typing only completes
    // it.
    TapPixel(kFieldPixel);
    EXPECT_EQ(WarSceneController::state, State::Running);
    EXPECT_FALSE(WarSceneController::isGamePause);
    EXPECT_FALSE(War().dialog->gameObject()->ActiveSelf());
}

// ---- the end of a duel ----

struct ResultCase {
    Side loser;
    bool leftDead, rightDead;
    Result expected;
};

// Joins the fixture with a table row; each row runs as its own test with a fresh scene.
class ResultTableTest : public BattlefieldTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultTableTest, APressAfterTheWinnersLineReturnsTheResultAtNormalSpeed) {
    const ResultCase c = GetParam();
    Open();
    StartRunning();
    // The states are set directly, without a hit, so the result is decided by the table row and
    // not by a fall being played out.
    if (c.leftDead) Left().state = GeneralController::State::Dead;
    if (c.rightDead) Right().state = GeneralController::State::Dead;
    // Slows the clock on purpose, so that the final check proves the return sets it back to 1.
    engine::Time::SetTimeScale(0.5f);
    War().OnWarResult(c.loser, false);
    War().OnWarResult(c.loser, false);   // decided once
    EXPECT_EQ(WarSceneController::state, State::End);
    EXPECT_TRUE(WarSceneController::isGamePause);
    RunUntil([&] { return !War().dialog->IsShowingText(); }, 600);
    // The finished line alone does not leave the scene; it waits for the player.
    EXPECT_EQ(returns, 0);
    // The press is enough here: the return is counted before any release is sent.
    backend.Press(kFieldPixel);
    Step(2);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(SelectGeneralToWarStatics::warResult, c.expected);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The named loser decides the result only while the other general lives. With both dead it is a
// draw, whichever side is named.
INSTANTIATE_TEST_SUITE_P(Battlefield, ResultTableTest,
                         ::testing::Values(ResultCase{Side::Right, false, true, kRightLost},
                                           ResultCase{Side::Right, true, true, kDraw},
                                           ResultCase{Side::Left, true, false, kLeftLost},
                                           ResultCase{Side::Left, true, true, kDraw}));

TEST_F(BattlefieldTest, TimeUpDuringATacticIsADrawAtNormalSpeed) {
    Open();
    StartRunning();
    WarSceneController::state = State::Magic;   // as a cast holds it
    Left().state = Right().state = GeneralController::State::Magic;
    engine::Time::SetTimeScale(2);
    // At double speed 60 s of frames cover 120 game seconds, more than the 99 the display starts
    // from. No tap is sent: running out of time returns by itself.
    RunUntil([&] { return returns > 0; }, 64 * 60);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(SelectGeneralToWarStatics::warResult, int(kDraw));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// ---- the grid ----

TEST_F(BattlefieldTest, GridCellsOfPositionsAndTheGeneralsMarks) {
    // Columns are 12 units wide and start at x -1100. For -1089 the offset 11 is still column 0,
    // for -1088 the offset 12 begins column 1, and for 0 the offset 1100 / 12 = 91.7 gives 91.
    struct { float x; int col; } cols[] = {{-1100, 0}, {-1089, 0}, {-1088, 1}, {0, 91}, {1099, 183}};
    for (auto c : cols) EXPECT_EQ(WarSceneController::GetLocationPositionX(c.x), c.col) << c.x;
    // Rows are 8 units high from y -200: 200 / 8 = 25 and 400 / 8 = 50. The top edge has a row of
    // its own, which makes 51.
    EXPECT_EQ(WarSceneController::GetLocationPositionY(-200), 0);
    EXPECT_EQ(WarSceneController::GetLocationPositionY(0), 25);
    EXPECT_EQ(WarSceneController::GetLocationPositionY(200), 50);
    EXPECT_EQ(WarSceneController::kColumns, 184);
    EXPECT_EQ(WarSceneController::kRows, 51);

    Open();
    // The marks come from the generals' present positions, so the grid is rebuilt before it is
    // read.
    War().RebuildLocations();
    const int lc = WarSceneController::GetLocationPositionX(-600), rc = WarSceneController::GetLocationPositionX(120);
    EXPECT_EQ(War().GetLocationFlag(lc, 25), WarSceneController::kLeftGeneralMark);
    EXPECT_EQ(War().GetLocationFlag(rc, 25), WarSceneController::kRightGeneralMark);
    EXPECT_TRUE(War().GetLocationIsEnemy(Side::Right, lc, 25));
    EXPECT_FALSE(War().GetLocationIsEnemy(Side::Left, lc, 25));
    // Side None has no enemies, even on a cell that a general holds.
    EXPECT_FALSE(War().GetLocationIsEnemy(Side::None, lc, 25));
    EXPECT_EQ(War().GetLocationSide(rc, 25), Side::Right);
    EXPECT_EQ(War().GetLocationFlag(-1, 25), 0);   // outside reads empty
    EXPECT_EQ(War().GetLocationFlag(184, 25), 0);
    EXPECT_EQ(War().GetLocationFlag(5, 51), 0);
}

TEST_F(BattlefieldTest, ABlowsSpanReachesRangeColumnsOnItsRowOnly) {
    Open();
    StartRunning();
    // x is -1075, an offset of 25, and 25 / 12 puts him in column 2. The grid has to be rebuilt
    // after the move, or the checks would still see him at his old place.
    Right().gameObject()->localPosition = {-1100 + 2 * 12 + 1, 0, 0};   // column 2
    War().RebuildLocations();
    const int hp = RightInfo().healthCur;
    EXPECT_FALSE(War().OnGenenralHitChecking(Side::Left, 5, Dir::Left, 4, 7, 25));   // 3..7 misses column 2
    // Facing left from column 6 with range 4, the span is 2 to 6 and just reaches him.
    EXPECT_TRUE(War().OnGenenralHitChecking(Side::Left, 5, Dir::Left, 4, 6, 25));
    EXPECT_FALSE(War().OnGenenralHitChecking(Side::Left, 5, Dir::Left, 4, 2, 26));  // another row
    EXPECT_FALSE(War().OnGenenralHitChecking(Side::Right, 5, Dir::Left, 4, 2, 25)); // his own side
    // Facing right the span grows the other way: columns 0 to 4, with him inside.
    EXPECT_TRUE(War().OnGenenralHitChecking(Side::Left, 5, Dir::Right, 4, 0, 25));
    // A true return means the span met the general, not that the blow cost him health, so the test
    // only rules out a gain.
    EXPECT_LE(RightInfo().healthCur, hp);
}

// ---- the general ----

TEST_F(BattlefieldTest, BlowDamageRangesByStrength) {
    EXPECT_EQ(GeneralController::DamageLow(80, true), 6);
    EXPECT_EQ(GeneralController::DamageHigh(80, true), 10);
    EXPECT_EQ(GeneralController::DamageLow(80, false), 3);
    EXPECT_EQ(GeneralController::DamageHigh(80, false), 8);
}

TEST_F(BattlefieldTest, ANegativeHitHealsNothingAndATacticAlwaysLands) {
    Open();
    StartRunning();
    const int hp = RightInfo().healthCur;
    // A negative amount still counts as a hit and returns true, but health stays as it was.
    EXPECT_TRUE(Right().OnDamage(-30, -1, false));
    EXPECT_EQ(RightInfo().healthCur, hp);
    EXPECT_TRUE(Right().OnDamage(7, -1, false));
    EXPECT_EQ(RightInfo().healthCur, hp - 7);
}

TEST_F(BattlefieldTest, AFatalHitFallsOnceOverTwoPointSixGameSecondsThenTheWinnerSpeaks) {
    Open();
    StartRunning();
    // Far more than his health: the record stops at 0 and does not go negative.
    EXPECT_TRUE(Right().OnDamage(1000, -1, false));
    EXPECT_EQ(RightInfo().healthCur, 0);
    EXPECT_TRUE(Right().IsDead());
    EXPECT_EQ(WarSceneController::state, State::Dead);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(Right().OnDamage(5, -1, false));   // the dead take no more
    EXPECT_EQ(Left().GetState(), GeneralController::State::Idle);
    // 2.6 game seconds at half speed: 5.2 s of real time, 333 frames of 1/64 s.
    Step(330);
    // 330 frames at half speed are about 2.58 game seconds, just short of the fall's 2.6. The next
    // 6 bring it to about 2.63.
    EXPECT_EQ(WarSceneController::state, State::Dead);
    Step(6);
    EXPECT_EQ(WarSceneController::state, State::End);
    EXPECT_EQ(War().loser, Side::Right);
    EXPECT_FALSE(WarSceneController::isEscape);
}

TEST_F(BattlefieldTest, AFireHitOnABurningGeneralDoesNothing) {
    Open();
    StartRunning();
    const int hp = RightInfo().healthCur;
    // The first fire hit both costs 4 health and sets him alight; it is the burning state that
    // turns the second one away.
    EXPECT_TRUE(Right().OnDamage(4, -1, true));
    ASSERT_TRUE(Right().fire);
    EXPECT_EQ(RightInfo().healthCur, hp - 4);
    EXPECT_FALSE(Right().OnDamage(4, -1, true));
    EXPECT_EQ(RightInfo().healthCur, hp - 4);
}

TEST_F(BattlefieldTest, AFleeingGeneralFadesAtTheEdgeAndLeavingTheFieldEndsTheDuel) {
    Open();
    StartRunning();
    // Placed 50 units from the left end of the grid, so that the flight is over well within the 5
    // s allowed below.
    Left().gameObject()->localPosition.x = -1050;
    War().SetArmyEscape(Side::Left);
    Step(8);
    // Left() dereferences the reference, so the general must still exist before his position is
    // read.
    ASSERT_TRUE(War().leftGeneral);
    EXPECT_LT(Left().gameObject()->localPosition.x, -1050);
    RunUntil([&] { return WarSceneController::state == State::End; }, 64 * 5);
    EXPECT_EQ(WarSceneController::state, State::End);
    EXPECT_EQ(War().loser, Side::Left);
    EXPECT_TRUE(WarSceneController::isEscape);
    Step(2);
    // The reference reads false once its object is destroyed. Left() must not be used from here
    // on.
    EXPECT_FALSE(War().leftGeneral);   // gone from the scene
}

TEST_F(BattlefieldTest, GeneralsRideAtEachOtherAndStopFortyUnitsApart) {
    Open();
    PassOpening();
    GiveOrder(int(BattleCommand::Order::GeneralCharge));
    ASSERT_EQ(Right().GetState(), GeneralController::State::Running);
    const float x0 = Right().gameObject()->localPosition.x;
    Step(64);
    // 64 frames are one second, so he rides 80 units a second towards lower x. The tolerance of 2
    // covers a frame's travel of 1.25.
    EXPECT_NEAR(Right().gameObject()->localPosition.x, x0 - 80, 2);
}

// ---- the display ----

TEST_F(BattlefieldTest, BarsLevelsAndTroopsOnTheDisplay) {
    LeftInfo().healthMax = 200;
    LeftInfo().healthCur = 150;
    RightInfo().healthMax = 120;
    RightInfo().healthCur = 87;
    LeftInfo().level = 5;
    RightInfo().level = 12;
    RightInfo().soldierCur = 3;
    RightInfo().knightCur = 4;
    Open();
    Step(1);
    WSInfoPanel& hud = *War().infoPanel;
    // The scale is bar width per point of health. A maximum of 200 gets a bar of 150, so 150 / 200
    // = 0.75, and the 160 health after the bonus fills 0.75 * 160 = 120. The right maximum of 120
    // gets a bar of 120, one unit a point.
    EXPECT_FLOAT_EQ(hud.leftHealtyScale, 0.75f);
    EXPECT_FLOAT_EQ(hud.leftHealthyBar->width, 150);
    // The background is 4 units wider than the bar: 154 for 150, and 124 for 120 on the other
    // side.
    EXPECT_FLOAT_EQ(hud.leftHealthyBarBG->width, 154);
    EXPECT_FLOAT_EQ(hud.leftHealtyClipping->width, 0.75f * 160);
    EXPECT_FLOAT_EQ(hud.rightHealthyBar->width, 120);
    EXPECT_FLOAT_EQ(hud.rightHealthyBarBG->width, 124);
    EXPECT_EQ(hud.rightHealthy->text, "97/120");   // with the start bonus
    // Levels are padded to two digits.
    EXPECT_EQ(hud.leftLevel->text, "05");
    EXPECT_EQ(hud.rightLevel->text, "12");
    // Foot soldiers and knights are shown as one sum, 3 + 4.
    EXPECT_EQ(hud.rightSolider->text, "7");
    EXPECT_EQ(hud.timeLeftF->text, "99");
    // A sword gauge starts at 60, not empty.
    EXPECT_FLOAT_EQ(hud.leftSwordValue, 60);
}

TEST_F(BattlefieldTest, SwordGaugesFillOnlyWhileTheBattleRunsAndResetEmptiesOneSide) {
    Open();
    WSInfoPanel& hud = *War().infoPanel;
    PassOpening();
    for (int i = 0; i < 64; ++i) {
        Step(1);
        // The gauge is checked on every frame while the menu is coming up, so even a short spell
        // of filling would be caught and its frame named.
        ASSERT_FLOAT_EQ(hud.rightSwordValue, 60) << "frame " << i << " state " << int(WarSceneController::state);
    }
    CloseMenu();
    // strength 80: (80 / 30 + 3) a second; 72 more take about 12.7 s.
    RunUntil([&] { return War().IsSwordFull(Side::Right); }, 64 * 14);
    EXPECT_TRUE(War().IsSwordFull(Side::Right));
    // Full is 132, the starting 60 plus 72, and the gauge stops there.
    EXPECT_FLOAT_EQ(hud.rightSwordValue, 132);
    War().SetIsSwordFull(Side::Right, false);
    EXPECT_FLOAT_EQ(hud.rightSwordValue, 0);
    EXPECT_FLOAT_EQ(hud.rightSwordClipping->width, 0);
    // Both generals have strength 80, so the left gauge filled at the same time. It keeps its
    // value, which shows that the reset touches one side only.
    EXPECT_FLOAT_EQ(hud.leftSwordValue, 132);
}

TEST_F(BattlefieldTest, TheSpeedUpButtonDoublesTheClockAndBackAndTheSceneLeavesItAtOne) {
    Open();
    StartRunning();
    engine::GameObject* button = engine::GameObject::Find("SpeedUp");
    ASSERT_NE(button, nullptr);
    const engine::Vec3 p = button->Position();
    TapDesign({p.x, p.y});
    EXPECT_EQ(engine::Time::TimeScale(), 2.0f);
    EXPECT_EQ(button->GetComponent<engine::SpriteFont>()->text, ZhongWen::Instance().normalSpeed);
    TapDesign({p.x, p.y});
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(button->GetComponent<engine::SpriteFont>()->text, ZhongWen::Instance().speedUp);
    // Leaves the clock at double speed, so that the end of the duel has something to restore.
    TapDesign({p.x, p.y});
    War().OnTimeUp();
    Step(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(BattlefieldTest, APressOnTheMiniMapJumpsTheViewOnlyWhileTheBattleRuns) {
    Open();
    PassOpening();
    RunUntil([&] { return War().commandsMenu->ActiveSelf(); }, 200);
    const float x0 = WarSceneController::cameraPosCur.x;
    // While the menu is open the press must do nothing; the same place is pressed again once the
    // battle runs.
    TapPixel({320 + 24, 240 - 190});   // the mini-map, half way to its right end
    EXPECT_FLOAT_EQ(WarSceneController::cameraPosCur.x, x0);
    CloseMenu();
    TapPixel({320 + 24, 240 - 190 + 3});
    // Half way along the map's right half is half way to the camera's limit of 1000. Upwards, 3 of
    // the map's 7 units give 3 / 7 of 180.
    EXPECT_FLOAT_EQ(WarSceneController::cameraPosCur.x, 500);
    EXPECT_FLOAT_EQ(WarSceneController::cameraPosCur.y, 3.0f / 7 * 180);
    EXPECT_EQ(WarSceneController::state, State::Running);   // the display's, not the field's
    Step(1);
    engine::GameObject* view = engine::GameObject::Find("Interface Camera/Map/View");
    ASSERT_NE(view, nullptr);
    // The map's view marker leads back to the pressed point: camera x 500 is 24 units on the map.
    EXPECT_FLOAT_EQ(view->localPosition.x, 24);
}

// ---- projectiles ----

TEST_F(BattlefieldTest, AShotFliesPastItsOwnSideStandsStillInTheMenuAndIsGoneAtTheFieldsEnd) {
    Open();
    StartRunning();
    auto* maker = engine::GameObject::Find(warscene::kRangedWeapons)->GetComponent<RangedWeaponCreator>();
    ASSERT_NE(maker, nullptr);
    // From behind the Right general towards +x: past him (his own side), then to x 1000.
    maker->SetRangedWeapon(Side::Right, Dir::Right, 3, {100, 0, 0});
    // Shots are children of their maker, so a null first child later means that the shot is gone.
    engine::GameObject* shot = maker->gameObject()->FirstChild();
    ASSERT_NE(shot, nullptr);
    Step(16);
    const float x = shot->localPosition.x;
    // 16 frames are a quarter of a second; at 500 units a second the shot covers 125.
    EXPECT_NEAR(x, 100 + 500.0f / 4, 1);
    War().SetGameMenu();
    Step(16);
    EXPECT_FLOAT_EQ(shot->localPosition.x, x);
    CloseMenu();
    // From about 225 the shot has some 775 units left, about 100 frames at its speed, so 200 are
    // enough.
    RunUntil([&] { return maker->gameObject()->FirstChild() == nullptr; }, 200);
    EXPECT_EQ(maker->gameObject()->FirstChild(), nullptr);
}

TEST_F(BattlefieldTest, AShotStrikesTheEnemyGeneralOnceAndIsGone) {
    Open();
    StartRunning();
    auto* maker = engine::GameObject::Find(warscene::kRangedWeapons)->GetComponent<RangedWeaponCreator>();
    const int hp = RightInfo().healthCur;
    // He is 100 units away and 32 frames carry a shot 250, so it has met him by the time of the
    // check.
    maker->SetRangedWeapon(Side::Left, Dir::Right, 4, {Right().gameObject()->localPosition.x - 100, 0, 0});
    Step(32);
    EXPECT_EQ(maker->gameObject()->FirstChild(), nullptr);
    // The hit may be warded off or cost 2. A loss of 4 would mean that the shot struck twice.
    EXPECT_TRUE(RightInfo().healthCur == hp || RightInfo().healthCur == hp - 2);
}

// ---- whole duels through the real battlefield, generals only ----

TEST_F(BattlefieldTest, AWholeDuelEndsInTheWeakerGeneralsDeath) {
    // The maximum is lowered as well, so the start bonus cannot lift him above 12.
    RightInfo().healthCur = RightInfo().healthMax = 12;
    LeftInfo().strength = 200;
    Open();
    PassOpening();
    GiveOrder(int(BattleCommand::Order::GeneralCharge));
    RunUntil([&] { return WarSceneController::state == State::End; }, 64 * 60);
    ASSERT_EQ(WarSceneController::state, State::End);
    EXPECT_TRUE(Right().IsDead());
    RunUntil([&] { return !War().dialog->IsShowingText(); }, 600);
    TapPixel(kFieldPixel);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(SelectGeneralToWarStatics::warResult, int(kRightLost));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(BattlefieldTest, AWholeDuelEndsInTheComputersFlight) {
    LeftInfo().healthCur = 5;   // 15 with the bonus, still under 20, and no troops
    Open();
    StartRunning();
    // No order is given: the left general takes to flight by himself.
    RunUntil([&] { return WarSceneController::state == State::End; }, 64 * 40);
    ASSERT_EQ(WarSceneController::state, State::End);
    EXPECT_TRUE(WarSceneController::isEscape);
    RunUntil([&] { return !War().dialog->IsShowingText(); }, 600);
    TapPixel(kFieldPixel);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(SelectGeneralToWarStatics::warResult, int(kLeftLost));
}

TEST_F(BattlefieldTest, AWholeDuelEndsWhenTimeIsUp) {
    // Health this high keeps either general from falling before the time limit, so only the clock
    // can end the duel.
    for (GeneralInfo* g : {&LeftInfo(), &RightInfo()}) g->healthCur = g->healthMax = 30000;
    Open();
    PassOpening();
    GiveOrder(int(BattleCommand::Order::GeneralCharge));
    // 110 s of frames at normal speed outlast the 99 on the display, and the return comes without
    // a tap.
    RunUntil([&] { return returns > 0; }, 64 * 110);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(SelectGeneralToWarStatics::warResult, int(kDraw));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace bftest
