// The selection scene's panels as the player works them: the columns, the formation and row
// panels, the information browser, the retreat confirmation, and the input they must refuse.
#include <gtest/gtest.h>

#include "DuelScene.h"
#include "battle/SGGeneralsInfoController.h"
#include "battle/SGGeneralsListController.h"
#include "battle/SGMenuPanels.h"
#include "battle/SGPanels.h"
#include "engine/World.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"

using engine::GameObject;
using engine::Vec3;
using War = SelectGeneralToWarStatics;
using Ctl = SelectGeneralToWarController;

namespace battletest {
namespace {

// Tests write the war's statics and the generals' records, call Enter() so that the scene is built
// from them, then play taps, menu clicks, back-key presses and short runs of time. Checks compare
// the scene's objects with the same statics and records, so a panel that shows a choice without
// storing it fails, and so does the reverse. The helpers below turn list positions into places to
// tap and read back what the column shows.
class SGPanels : public DuelScene {
protected:
    const ZhongWen& zw = ZhongWen::Instance();

    // A war under way whose player side has `count` generals (3, 4, 5, 30, 31, ...), the one at
    // `select` chosen; the scene starts as after a drawn duel.
    void EnterWithPlayerSide(int count, int select) {
        std::vector<int> right = {3, 4, 5};
        // Positions from 3 up hold generals 30, 31 and so on, so with a count of 9 position 8 is
        // general 35. The resize below cuts the list when fewer than three are wanted.
        for (int g = 30; int(right.size()) < count; ++g) right.push_back(g);
        right.resize(size_t(count));
        for (int g : right) General(g).king = 0;
        AnnounceFieldBattle();
        // With the flag down the scene keeps the line-up written here. The left order 14, 13, 15
        // is therefore the order that tests see later, in the browser's list for example.
        War::isWarBegin = false;
        War::warResult = War::DuelDraw;
        War::leftGenerals = {14, 13, 15};
        War::rightGenerals = right;
        // Fail flags and rows run parallel to the lists, one entry per general. An entry short,
        // and a lookup by list position would run off the end.
        War::leftFailFlag.assign(3, false);
        War::rightFailFlag.assign(right.size(), false);
        War::gPos.assign(right.size(), 0);
        War::rightSelectIdx = select;
        War::leftKing = 1;
        War::rightKing = 0;
        War::mineCommander = 4;
        // Queued before Enter() because the computer's pick is drawn while the scene starts: 0
        // gives left position 0, general 14.
        random.Push(0);
        Enter();
    }
    // The argument is a position in the whole list, not a slot in view. The world position already
    // includes the column's scroll, and a row out of view has one too, which lets a test tap where
    // a hidden row lies.
    Vec3 RowCentre(int position) const {
        GameObject* row = Columns()->rightGeneralsList[size_t(position)].Get();
        return row->FindChild(SGGeneralItem::kGroundChild)->Position();
    }
    // Gives list positions in rising order, so the first entry can be compared with the column's
    // top index.
    std::vector<int> ShownRows() const {
        std::vector<int> shown;
        const auto& rows = Columns()->rightGeneralsList;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Get()->ActiveSelf()) shown.push_back(int(i));
        return shown;
    }
    GameObject* Portrait() const { return RightCard()->headSelect.Get()->go.Get(); }
    static std::string Text(const SGLabel& l) { return l.Get()->text; }
    // Half a second outlasts the slides of the panels. Before a slide has ended some input is
    // refused, so most tests wait here before they tap or go back.
    void WaitSlides() { RunFor(0.5); }
};

TEST_F(SGPanels, AColumnBuiltAtItsEighthRowShowsItLastAndScrollsOneRowAtATime) {
    EnterWithPlayerSide(9, 7);
    SGGeneralsListController* c = Columns();
    // Five rows fit, so for the choice at 7 to come last the top must be 7 - 4 = 3.
    EXPECT_EQ(c->rightTopIdx, 3);
    // The root rises by 73 for each row scrolled off, 219 here. The frame's local position below
    // depends on the chosen index alone, -73 * 7, and does not change with the scroll.
    EXPECT_EQ(c->rightRoot.Get()->localPosition, (Vec3{0, 73 * 3, 0}));
    EXPECT_EQ(ShownRows(), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(c->rightBlink.Get()->localPosition, (Vec3{0, -73 * 7, 0}));
    // Row 7 lies 7 * 73 below the first row's place and the root has risen 3 * 73, which leaves
    // 168 - 292 = -124.
    EXPECT_EQ(RowCentre(7).y, 168 - 73 * 4);   // the last row in view
    EXPECT_TRUE(c->rightArrow.Get()->ActiveSelf());
    EXPECT_FALSE(c->leftArrow.Get()->ActiveSelf());   // three on the left

    Tap(c->rightArrowDown.Get()->gameObject());
    EXPECT_EQ(War::rightSelectIdx, 8);
    EXPECT_EQ(c->rightTopIdx, 4);
    EXPECT_EQ(ShownRows(), (std::vector<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(Text(RightCard()->generalName), zw.GetGeneralName(35));
    Tap(c->rightArrowDown.Get()->gameObject());   // the end: nothing further
    EXPECT_EQ(War::rightSelectIdx, 8);
    EXPECT_EQ(c->rightTopIdx, 4);

    // Going up from 8, the first four taps reach 4, still the top row, and scroll nothing. The
    // fifth chooses 3, which is out of view, and pulls the top to 3 with it.
    for (int i = 0; i < 5; ++i) Tap(c->rightArrowUp.Get()->gameObject());
    EXPECT_EQ(War::rightSelectIdx, 3);
    EXPECT_EQ(c->rightTopIdx, 3);
    EXPECT_EQ(ShownRows(), (std::vector<int>{3, 4, 5, 6, 7}));
    // Three of these taps reach position 0. The fourth already finds the top, as does the one
    // after the loop.
    for (int i = 0; i < 4; ++i) Tap(c->rightArrowUp.Get()->gameObject());
    Tap(c->rightArrowUp.Get()->gameObject());   // the top: nothing further
    EXPECT_EQ(War::rightSelectIdx, 0);
    EXPECT_EQ(c->rightTopIdx, 0);
    EXPECT_EQ(c->rightRoot.Get()->localPosition, (Vec3{0, 0, 0}));
    EXPECT_EQ(c->rightBlink.Get()->localPosition, (Vec3{0, 0, 0}));
}

TEST_F(SGPanels, ArrowsShowOnlyForMoreThanFiveRows) {
    // These are the two sides of the limit: five rows fit exactly and need no arrows, the sixth
    // brings them while still five are shown.
    for (int count : {5, 6}) {
        SCOPED_TRACE(count);
        EnterWithPlayerSide(count, 0);
        EXPECT_EQ(Columns()->rightArrow.Get()->ActiveSelf(), count > 5);
        EXPECT_EQ(ShownRows().size(), 5u);
    }
}

TEST_F(SGPanels, ATapOnAnotherRowInViewPicksItAndNothingElseDoes) {
    EnterWithPlayerSide(6, 0);
    Tap(RowCentre(2) + Vec3{90, 30, 0});   // a corner of its ground, through the ray
    EXPECT_EQ(War::rightSelectIdx, 2);
    EXPECT_EQ(Columns()->rightBlink.Get()->localPosition, (Vec3{0, -73 * 2, 0}));
    EXPECT_EQ(Text(RightCard()->generalName), zw.GetGeneralName(5));

    // The object itself is kept for the comparison below. A redraw for the same general would show
    // the same name, so the text alone could not reveal it.
    const engine::Ref<GameObject> portrait = Portrait();
    Tap(RowCentre(2));                      // the chosen row again
    Tap(RowCentre(5));                      // out of view
    // This is the height of the computer's second row, 168 - 73 = 95. Had the tap counted,
    // leftSelectIdx would have become 1.
    Tap(Vec3{-218, 168 - 73, 0});           // the computer's column
    // Rows are 73 apart, so 36 above the centre is just short of halfway to the next row. The tap
    // at 30 above the centre still hit the ground, so the ground's edge lies between the two.
    Tap(RowCentre(2) + Vec3{0, 36, 0});     // the gap between rows
    EXPECT_EQ(War::rightSelectIdx, 2);
    EXPECT_EQ(War::leftSelectIdx, 0);
    EXPECT_EQ(Portrait(), portrait.Get());  // the card was not even redrawn

    // A panel holds the input: the columns take no tap and no arrow.
    Click(Ctl::Formation);
    Tap(RowCentre(0));
    Tap(Columns()->rightArrowUp.Get()->gameObject());
    EXPECT_EQ(War::rightSelectIdx, 2);
}

TEST_F(SGPanels, TheFormationPanelOffersOwnedFormationsMarksTheCurrentOneAndChangesTheRecord) {
    EnterWithPlayerSide(3, 1);   // general 4: square and round, square in use
    Click(Ctl::Formation);
    SGSelectFormation* panel = Ctrl()->selectFormation.Get();
    ASSERT_TRUE(panel->gameObject()->ActiveSelf());
    EXPECT_EQ(panel->generalIdx, 4);
    // Buttons count from 0 but formation numbers from 1: his formations 1 and 2 are the buttons 0
    // and 1, and the other five are disabled and drawn grey.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(panel->formations[size_t(i)].Get()->IsEnabled(), i < 2) << i;
    EXPECT_EQ(panel->formations[5].Get()->gameObject()->GetComponent<engine::SpriteFont>()->colorTop,
              engine::Color::Grey());
    WaitSlides();
    EXPECT_EQ(panel->token.Get()->Position().y, panel->formations[0].Get()->gameObject()->Position().y);
    // The token may move in height only, so its x is kept here to be compared after the change.
    const float tokenX = panel->token.Get()->localPosition.x;
    EXPECT_EQ(Menu(Ctl::Formation)->gameObject()->GetComponent<engine::SpriteFont>()->colorTop, engine::Color::Red());

    Tap(panel->formations[4].Get()->gameObject());   // not his: nothing
    EXPECT_EQ(General(4).formationCur, 1);
    Tap(panel->formations[1].Get()->gameObject());
    // Button 1 stores formation 2. The record, the token and the card are checked before the wait,
    // as they change with the tap and not when the panel has slid out.
    EXPECT_EQ(General(4).formationCur, 2);
    EXPECT_EQ(panel->token.Get()->Position().y, panel->formations[1].Get()->gameObject()->Position().y);
    EXPECT_EQ(panel->token.Get()->localPosition.x, tokenX);
    EXPECT_EQ(Text(RightCard()->formation), zw.GetFormationName(2));
    WaitSlides();
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_EQ(Ctrl()->menuSelectIdx, -1);
    EXPECT_TRUE(Menu(Ctl::ToWar)->IsEnabled());
    EXPECT_EQ(Menu(Ctl::Formation)->gameObject()->GetComponent<engine::SpriteFont>()->colorTop, engine::Color::White());

    // The back key: ignored while the panel slides in, then it closes with nothing changed.
    Click(Ctl::Formation, 2);
    PressBack(2);
    WaitSlides();
    // The early press is dropped, not remembered: after the whole slide the panel is still open,
    // and it takes a new press to close it.
    EXPECT_TRUE(panel->gameObject()->ActiveSelf());
    PressBack();
    WaitSlides();
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_EQ(General(4).formationCur, 2);
    EXPECT_TRUE(Menu(Ctl::ToWar)->IsEnabled());
}

TEST_F(SGPanels, TheRowPanelSetsTheRowTheBattlefieldIsToldOf) {
    EnterWithPlayerSide(3, 2);
    Click(Ctl::Row);
    SGGeneralPosition* panel = Ctrl()->generalPos.Get();
    ASSERT_TRUE(panel->gameObject()->ActiveSelf());
    WaitSlides();
    Tap(panel->front.Get()->gameObject());
    // The front row is stored as 1, and only at the chosen position, 2. The zeros before it show
    // that the other generals keep their row.
    EXPECT_EQ(War::gPos, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(Text(RightCard()->position), zw.qianlie);
    WaitSlides();
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    // Shown again, it slides in again; the back key leaves the row as it is.
    Click(Ctl::Row);
    // The same panel object is used again, so its slide has to be started afresh on each showing.
    EXPECT_TRUE(panel->menuAnim.Get()->IsPlaying());
    WaitSlides();
    PressBack();
    WaitSlides();
    EXPECT_EQ(War::gPos, (std::vector<int>{0, 0, 1}));

    // The duel's outcome and the next random draw are queued before the click, because the scene
    // changes inside the run below and has to find them there.
    battlefield.push_back({War::DuelDraw, false});
    random.Push(1);
    Click(Ctl::ToWar);
    RunFor(0.6);
    EXPECT_EQ(WarSceneStatics::rightGeneralPosition, 1);
    EXPECT_EQ(WarSceneStatics::rightGeneralIdx, 5);
    // The pair is written at the click, so this is still general 14, picked on entering with the
    // draw 0. Left position 1 would be general 13.
    EXPECT_EQ(WarSceneStatics::leftGeneralIdx, 14);
}

TEST_F(SGPanels, TheBrowserListsThePlayersGeneralsFirstAndStepsWithoutWrappingAround) {
    EnterWithPlayerSide(3, 0);
    // Changed after Enter() but before the click, which is early enough since the list is filled
    // when the browser opens.
    War::rightFailFlag = {true, false, false};   // beaten ones are listed too
    Click(Ctl::Information);
    SGGeneralsInfoController* browser = Ctrl()->generalsInfo.Get();
    ListController* list = browser->generalsList.Get();
    ASSERT_EQ(list->GetCount(), 6);
    // The player's line-up comes first, then the computer's, each in line-up order and not by
    // number, hence 14 before 13.
    const int order[] = {3, 4, 5, 14, 13, 15};
    for (int i = 0; i < 6; ++i) {
        // The item carries the general's number as an int inside a std::any. The cast throws if
        // another type, even an unsigned one, was stored.
        EXPECT_EQ(std::any_cast<int>(list->GetListItem(i)->GetItemData()), order[i]);
        EXPECT_EQ(list->GetListItem(i)->Font()->text, zw.GetGeneralName1(order[i]));
    }
    WaitSlides();
    PressBack(0);   // consumed below by the list's state
    // A single step is enough for the list to take the press and begin closing. The panel itself
    // stays until the slide out has run.
    Step(1);
    EXPECT_EQ(browser->state, SGGeneralsInfoController::State::Closing);
    RunFor(0.3);
    EXPECT_FALSE(browser->gameObject()->ActiveSelf());
    EXPECT_EQ(list->GetCount(), 0);   // cleared when hidden
    EXPECT_TRUE(Menu(Ctl::Information)->IsEnabled());

    Click(Ctl::Information);
    WaitSlides();
    Tap(list->GetListItem(5)->gameObject()->Position() + Vec3{20, 0, 0});
    // The state passes through ToInformation while the list gives way, and the general's page
    // counts as open only when it reaches Information. The way back goes through ToList in the
    // same manner.
    EXPECT_EQ(browser->state, SGGeneralsInfoController::State::ToInformation);
    RunFor(0.3);
    EXPECT_EQ(browser->state, SGGeneralsInfoController::State::Information);
    EXPECT_TRUE(browser->information.Get()->ActiveSelf());
    EXPECT_EQ(browser->selectGeneralIdx, 15);
    EXPECT_EQ(browser->generalInfo.Get()->generalName.Get()->text, zw.GetGeneralName1(15));
    WaitSlides();
    Tap(browser->rightArrow.Get()->gameObject());   // the last: no wrap to the first
    EXPECT_EQ(browser->selectGeneralIdx, 15);
    // From position 5 five taps reach 0. The sixth must stay there and not wrap round to the last
    // general.
    for (int i = 0; i < 6; ++i) Tap(browser->leftArrow.Get()->gameObject());
    EXPECT_EQ(browser->selectIdx, 0);
    EXPECT_EQ(browser->selectGeneralIdx, 3);
    EXPECT_EQ(browser->generalInfo.Get()->generalName.Get()->text, zw.GetGeneralName1(3));

    // Back works one level at a time: the first press returns from the general's page to the list,
    // and a second one, after the slide, closes the browser.
    PressBack();
    EXPECT_EQ(browser->state, SGGeneralsInfoController::State::ToList);
    RunFor(0.3);
    EXPECT_EQ(browser->state, SGGeneralsInfoController::State::List);
    EXPECT_FALSE(browser->information.Get()->ActiveSelf());
    WaitSlides();
    PressBack();
    RunFor(0.3);
    EXPECT_FALSE(browser->gameObject()->ActiveSelf());
    EXPECT_EQ(Ctrl()->menuSelectIdx, -1);
}

TEST_F(SGPanels, TheRetreatConfirmationTakesTheBackKeyAtOnceAndTheMenuIgnoresIt) {
    EnterWithPlayerSide(3, 0);
    PressBack(3);   // no panel open: nothing
    EXPECT_EQ(Ctrl()->state, Ctl::State::Menu);
    EXPECT_EQ(Ctrl()->menuSelectIdx, -1);
    EXPECT_TRUE(Menu(Ctl::ToWar)->IsEnabled());

    Click(Ctl::Retreat, 2);
    SGRetreat* panel = Ctrl()->retreatConfirm.Get();
    ASSERT_TRUE(panel->gameObject()->ActiveSelf());
    // There is no WaitSlides() before this press, unlike in the formation test, where a press that
    // early is ignored.
    PressBack();
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_EQ(Ctrl()->menuSelectIdx, -1);
    // Backing out must leave the result alone, since a retreat counts as a loss for the player.
    EXPECT_EQ(War::warResult, War::DuelDraw);
    Click(Ctl::Retreat);
    Tap(panel->cancelButton.Get()->gameObject());
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_TRUE(Menu(Ctl::ToWar)->IsEnabled());
}

TEST_F(SGPanels, ASecondClickDuringTheFadeWritesNothingAndSwitchesOnce) {
    EnterWithPlayerSide(3, 0);
    battlefield.push_back({War::DuelDraw, false});
    // The pair for the battlefield is written at once, while the scene change waits for the fade.
    // The clicks below fall into that gap.
    Click(Ctl::ToWar);
    EXPECT_EQ(WarSceneStatics::rightGeneralIdx, 3);
    WarSceneStatics::rightGeneralIdx = -7;   // whatever a second write would overwrite
    for (int entry : {Ctl::ToWar, Ctl::Formation, Ctl::Retreat}) Click(entry, 2);
    EXPECT_EQ(WarSceneStatics::rightGeneralIdx, -7);
    EXPECT_FALSE(Ctrl()->selectFormation.Get()->gameObject()->ActiveSelf());
    random.Push(0);
    RunFor(0.6);
    // Three more entries were clicked during the fade, so a count above 1 would mean that one of
    // them started another switch.
    EXPECT_EQ(warScenes, 1);
}

TEST_F(SGPanels, AReleaseWhileTheTextTypesShowsItAllAndDoesNotMoveOn) {
    AnnounceFieldBattle();
    random.Push(0);
    Enter();
    // General 3 is now held by king 1. That gives the retreat a second step after its opening
    // line, which the last tap of the test moves on to.
    General(3).prisonerIdx = 1;   // so the retreat has a captive to name
    Click(Ctl::Retreat);
    Tap(Ctrl()->retreatConfirm.Get()->okButton.Get()->gameObject(), 1);
    RunFor(0.3);   // slid in, typing
    ASSERT_TRUE(Dialogue()->IsShowingText());
    Tap(Vec3{0, 150, 0});
    // The first release completes the text and leaves the step at 0. Only the second, with nothing
    // left to type, advances to step 1.
    EXPECT_FALSE(Dialogue()->IsShowingText());
    EXPECT_EQ(Ctrl()->ClosingStep(), 0);
    EXPECT_EQ(Dialogue()->font.Get()->text, zw.qingkuangbumiao);
    Tap(Vec3{0, 150, 0});
    EXPECT_EQ(Ctrl()->ClosingStep(), 1);
    EXPECT_EQ(Ctrl()->state, Ctl::State::Captives);
}

TEST_F(SGPanels, TheOutcomeIsAppliedOnceWhateverCallsItAgain) {
    AnnounceFieldBattle();
    Enter();
    Ctrl()->OnRetreat();
    Ctrl()->WarOverResult();
    // The fingerprint is taken after the first application, so whatever the repeated call changed
    // in the recorded state would make the two strings differ.
    const std::string once = Fingerprint();
    Ctrl()->WarOverResult();
    EXPECT_EQ(Fingerprint(), once);
    EXPECT_EQ(Mine()->state, 1);
    RunFor(0.6);
    EXPECT_EQ(strategyScenes, 1);
}

TEST_F(SGPanels, ABanditSidesBarReadsBanditArmy) {
    Enemy()->king = kRemnant;
    AnnounceFieldBattle();
    random.Push(0);
    Enter();
    EXPECT_EQ(Ctrl()->leftBar.Get()->armyName.Get()->text, "盗贼军");
    EXPECT_EQ(Ctrl()->leftBar.Get()->generalsNum.Get()->text, "3");
}

TEST_F(SGPanels, TheSelectionFrameSwapsItsPicturesEveryTwentiethOfASecond) {
    EnterWithPlayerSide(3, 0);
    auto* blink = Columns()->rightBlink.Get()->GetComponent<SGBlink>();
    // The test does not rely on which picture is up after Enter(). It reads the phase and expects
    // it turned after one period and restored after two.
    const bool first = blink->frame1.Get()->ActiveSelf();
    dt = 0.01f;
    // Five steps of 0.01 make 0.05 seconds, one period.
    Step(5);
    EXPECT_NE(blink->frame1.Get()->ActiveSelf(), first);
    EXPECT_NE(blink->frame1.Get()->ActiveSelf(), blink->frame2.Get()->ActiveSelf());
    Step(5);
    EXPECT_EQ(blink->frame1.Get()->ActiveSelf(), first);
}

TEST_F(SGPanels, ARowsIconShowsItsTroopTypeAndNothingForATypeThatNamesNone) {
    // The type is a single bit whose place is the frame: 8 is bit 3, so frame 3. 2048 is bit 11,
    // but the 11 frames end at 10, and 0 has no bit set, so neither names a picture.
    General(3).armsCur = 2048;   // a general without troops
    General(4).armsCur = 0;
    General(5).armsCur = 8;      // bow: frame 3
    EnterWithPlayerSide(3, 0);
    const auto icon = [&](int position) {
        return Columns()->rightGeneralsList[size_t(position)].Get()->GetComponent<SGGeneralItem>()->arms.Get();
    };
    ASSERT_EQ(icon(2)->FrameCount(), 11);
    for (int position : {0, 1, 2}) {
        SCOPED_TRACE(position);
        const auto* sprite = icon(position)->gameObject()->GetComponent<engine::Sprite>();
        // What is tested is the sprite's visibility. The icon's object is there in the hidden
        // cases too and can be looked up.
        EXPECT_EQ(sprite->visible, position == 2);
    }
    EXPECT_EQ(icon(2)->CurrentFrame(), 3);
}

}  // namespace
}  // namespace battletest
