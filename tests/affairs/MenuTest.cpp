// The internal-affairs menu: how its panels open over it or in its place and give it back, the
// back key in each of its states, the locked menu during a scene switch, and the king summary.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "affairs/IAKingInfo.h"
#include "affairs/IAScene.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/SceneStatics.h"
#include "ui/MiscUi.h"

using namespace iatest;
using State = IAController::State;
using engine::Color;

namespace {

class MenuScene : public SceneTest {};

// A null component counts as not shown, so a test may ask about a panel that was not built. A
// panel under a hidden parent reads as hidden too.
bool Shown(const engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }

TEST_F(MenuScene, OpensWithTheMusicAndEveryCommandUsable) {
    Open();
    EXPECT_EQ(Menu()->state, State::Normal);
    EXPECT_EQ(Menu()->selectIdx, -1);
    EXPECT_GE(backend.sound.PlayCount(IAController::kMusic), 1);
    for (int n = 0; n < IAController::kCommandCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(TakesInput(Command(n)));
        EXPECT_EQ(LabelColor(Command(n)), Color::White());
        const auto* plate = Command(n)->gameObject()->FindChild("Plate")->GetComponent<engine::Sprite>();
        EXPECT_FALSE(plate->spriteName.ends_with("/Disabled"));
    }
}

TEST_F(MenuScene, ACommandWithoutItsPanelIsGreyedAndTakesNoTap) {
    // The scene is built by hand instead of through Open(), so that the panel slot can be emptied
    // before the first step runs. Index 3 below is kSearching's.
    iascene::BuildInternalAffairs();
    Menu()->commandsCtrl[IAController::kSearching] = {};
    Step();
    EXPECT_FALSE(TakesInput(Command(3)));
    EXPECT_EQ(LabelColor(Command(3)), Color::Grey());
    TapCommand(3);
    EXPECT_EQ(Menu()->state, State::Normal);
    EXPECT_EQ(Menu()->selectIdx, -1);
}

TEST_F(MenuScene, ASlideOverPanelOpensTwoTenthsAfterTheClickAndGivesTheMenuBack) {
    Open();
    TapCommand(IAController::kGeneralsInfo);
    EXPECT_EQ(Menu()->state, State::SlidingOut);
    EXPECT_EQ(Menu()->selectIdx, 1);
    for (int n = 0; n < IAController::kCommandCount; ++n) EXPECT_FALSE(TakesInput(Command(n)));
    // A step is 1/64 s: twelve make 0.1875 s, short of the slide's 0.2 s, and the thirteenth
    // passes it, so the swap must come in that very frame.
    Step(12);   // 0.1875 s
    EXPECT_EQ(Menu()->state, State::SlidingOut);
    EXPECT_FALSE(Shown(Generals()));
    Step();     // 0.203 s
    EXPECT_EQ(Menu()->state, State::Hidden);
    EXPECT_FALSE(Menu()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Shown(Generals()));

    Escape();   // the panel's list slides away; 0.2 s later the menu is back
    Seconds(0.25f);
    EXPECT_FALSE(Shown(Generals()));
    EXPECT_EQ(Menu()->state, State::Normal);
    EXPECT_TRUE(Menu()->gameObject()->ActiveSelf());
    // The menu takes input again while its slide-in is still playing; half a second later it rests
    // at x = -222.
    EXPECT_TRUE(Menu()->commandsMenuAnim->IsPlaying());
    EXPECT_TRUE(TakesInput(Command(6)));
    Seconds(0.5f);
    EXPECT_EQ(Menu()->commandsMenuAnim->gameObject()->localPosition.x, -222);
}

TEST_F(MenuScene, ATapDuringTheSlideOutOpensNothingElse) {
    Open();
    TapCommand(IAController::kGeneralsInfo);
    Tap(Command(IAController::kSaving));   // the buttons are still under the pointer, sliding away
    Seconds(0.3f);
    EXPECT_EQ(Menu()->selectIdx, 1);
    EXPECT_TRUE(Shown(Generals()));
    EXPECT_FALSE(Shown(Saving()));
}

TEST_F(MenuScene, TheBoxOverTheMenuPaintsItsCommandRedAndCancelGivesTheMenuBack) {
    Open();
    TapCommand(IAController::kIAOver);
    EXPECT_EQ(Menu()->state, State::Overlay);
    EXPECT_TRUE(Shown(Box()));
    EXPECT_TRUE(Menu()->gameObject()->ActiveSelf());
    EXPECT_EQ(LabelColor(Command(8)), Color::Red());
    // The flag stays false although Command(1) takes no input, so isCommandDisable alone does not
    // tell whether the menu is usable.
    EXPECT_FALSE(Menu()->isCommandDisable);
    EXPECT_FALSE(TakesInput(Command(1)));
    TapCommand(IAController::kGeneralsInfo);   // under the box's edge: the menu takes no input
    EXPECT_EQ(Menu()->state, State::Overlay);

    Tap(Box()->CancelButton.Get());
    EXPECT_FALSE(Shown(Box()));
    EXPECT_EQ(Menu()->state, State::Normal);
    EXPECT_EQ(LabelColor(Command(8)), Color::White());
    EXPECT_TRUE(TakesInput(Command(1)));
    EXPECT_EQ(LabelColor(Command(3)), Color::White());
    EXPECT_TRUE(TakesInput(Command(3)));
}

TEST_F(MenuScene, AListPanelOpensBySlideWhenItsListHasRowsAndOverTheMenuWhenEmpty) {
    for (bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "listed" : "empty");
        engine::World::ResetForTests();
        FakeListPanel* panel = OpenWithListPanel(IAController::kSurrenderPrisoners, listed);
        EXPECT_TRUE(TakesInput(Command(2)));
        TapCommand(IAController::kSurrenderPrisoners);
        // The list is built once, on the tap, and its rows decide the way of opening: with rows
        // the menu slides out first, without rows the panel appears at once over a menu that stays
        // active.
        EXPECT_EQ(panel->builds, 1);
        EXPECT_EQ(Menu()->state, listed ? State::SlidingOut : State::Overlay);
        EXPECT_EQ(Shown(panel), !listed);   // an empty list's panel shows its no-one line at once
        EXPECT_EQ(LabelColor(Command(2)), listed ? Color::White() : Color::Red());
        Seconds(0.25f);
        EXPECT_TRUE(Shown(panel));
        EXPECT_EQ(Menu()->gameObject()->ActiveSelf(), !listed);
        if (!listed) {
            // ResetState is called directly, in place of a panel's own closing; that alone must
            // take the red off the command and let it be tapped again.
            Menu()->ResetState();
            EXPECT_EQ(LabelColor(Command(2)), Color::White());
            EXPECT_TRUE(TakesInput(Command(2)));
        }
    }
}

// Escape, in each of the menu's states, with the menu updated before its panels and after them.
TEST_F(MenuScene, EscapeOpensTheBoxOnlyFromTheIdleMenuInEitherUpdateOrder) {
    // The menu and its panels can see the same key in one frame. A box just opened might close on
    // it, and a box just closed might leave it to the menu, which would open the box again. Both
    // update orders must give the same states.
    for (bool panelsFirst : {false, true}) {
        SCOPED_TRACE(panelsFirst ? "panels updated first" : "menu updated first");
        engine::World::ResetForTests();
        Misc::ResetBack();
        Open(panelsFirst);

        // Idle: the box opens, and stays open though it polls the back key in the same frame.
        Escape();
        EXPECT_EQ(Menu()->state, State::Overlay);
        // 8 is kIAOver's index: Escape on the idle menu ends in the same state as a tap on that
        // command.
        EXPECT_EQ(Menu()->selectIdx, 8);
        EXPECT_TRUE(Shown(Box()));
        EXPECT_EQ(LabelColor(Command(8)), Color::Red());
        Step(3);
        EXPECT_TRUE(Shown(Box()));

        // The box: Escape cancels it, and the idle menu does not take the same key again.
        Escape();
        EXPECT_FALSE(Shown(Box()));
        EXPECT_EQ(Menu()->state, State::Normal);
        Step(3);
        EXPECT_FALSE(Shown(Box()));

        // Once more, now that the box has run: it updates in the frame it opens.
        Escape();
        EXPECT_TRUE(Shown(Box()));
        Escape();
        EXPECT_FALSE(Shown(Box()));
        Step(3);
        EXPECT_FALSE(Shown(Box()));

        // Sliding out: ignored; the panel opens.
        TapCommand(IAController::kPowerMap);
        Escape();
        // The key pressed during the slide must be dropped, not kept for later: 0.3 s is past the
        // 0.2 s slide, and the map has to be open by then, not closed again by a late Escape.
        Seconds(0.3f);
        EXPECT_FALSE(Shown(Box()));
        EXPECT_TRUE(Shown(Map()));
        EXPECT_EQ(Menu()->state, State::Hidden);

        // A panel in the menu's place: its own back, never the box.
        Escape();
        Seconds(0.3f);
        EXPECT_FALSE(Shown(Map()));
        EXPECT_FALSE(Shown(Box()));
        EXPECT_EQ(Menu()->state, State::Normal);
    }
}

TEST_F(MenuScene, EscapeOverAnEmptyListsDialogueOpensNoBox) {
    // An empty list leaves the menu in Overlay, just as the box does, so Escape must not be taken
    // as on the idle menu: selectIdx stays at kSearching instead of moving to 8.
    FakeListPanel* panel = OpenWithListPanel(IAController::kSearching, false);
    TapCommand(IAController::kSearching);
    ASSERT_TRUE(Shown(panel));
    Escape();
    EXPECT_FALSE(Shown(Box()));
    EXPECT_EQ(Menu()->state, State::Overlay);
    EXPECT_EQ(Menu()->selectIdx, IAController::kSearching);
}

TEST_F(MenuScene, AfterOkTheYearRunsOnceAndNothingTakesInputDuringTheFade) {
    StrategyStatics::isFirstEnter = false;
    Imprison(60, 2, 1);
    // General 60 shows how often the year ran. At loyalty 100 he refuses the computer king
    // whatever is drawn, so one year costs him 5 to 19 for the refusal and 5 to 19 for the decay,
    // leaving 62 to 90. A second year would lower him further.
    G(60).loyalty = 100;
    Open();
    TapCommand(IAController::kIAOver);
    Tap(Box()->OKButton.Get());
    EXPECT_TRUE(Menu()->IsLeaving());
    EXPECT_FALSE(Shown(Box()));
    const int afterOneYear = G(60).loyalty;
    EXPECT_LT(afterOneYear, 100);

    Escape();                    // would reopen the box and run a second year
    TapCommand(IAController::kSaving);
    Step(5);
    EXPECT_FALSE(Shown(Box()));
    EXPECT_FALSE(Shown(Saving()));
    EXPECT_EQ(G(60).loyalty, afterOneYear);
    Seconds(0.6f);
    EXPECT_EQ(engine::Scenes::Current(), IAOverController::kStrategyScene);
}

TEST_F(MenuScene, TheReturnToTheTitleLeavesAtOnceAndLocksTheMenu) {
    Open();
    // No box asks first: the tap alone sets IsLeaving, and from then on Escape and the commands
    // are locked out until the scene changes.
    TapCommand(IAController::kReturnStart);
    EXPECT_TRUE(Menu()->IsLeaving());
    Escape();
    Step(3);
    EXPECT_FALSE(Shown(Box()));
    EXPECT_FALSE(TakesInput(Command(8)));
    Seconds(0.6f);
    EXPECT_EQ(engine::Scenes::Current(), "StartScene");
}

TEST_F(MenuScene, TheFirstPhaseOfANewGameEndsWithoutTheComputerYear) {
    ASSERT_TRUE(StrategyStatics::isFirstEnter);
    Imprison(60, 2, 1);
    // The computer's year would leave traces here: a strength of 95 makes general 1 search, which
    // draws, and prisoner 60 would be asked and lose loyalty.
    G(1).strength = 95;
    G(1).level = 20;
    Open();
    const std::string before = WorldFingerprint();
    engine::ScriptedRandom r;
    engine::ScopedRandomSource s(r);
    TapCommand(IAController::kIAOver);
    Tap(Box()->OKButton.Get());
    EXPECT_EQ(WorldFingerprint(), before);
    EXPECT_EQ(r.Draws(), 0);
    Seconds(0.6f);
    EXPECT_EQ(engine::Scenes::Current(), IAOverController::kStrategyScene);
}

TEST_F(MenuScene, TheSummaryShowsTheKingAndCountsGeneralsAgainEachTimeItSlidesIn) {
    G(0).soldierCur = 30;
    G(0).knightCur = 12;
    GiveCity(20, 0);
    C(20).money = 500;
    C(20).population = 2000;
    Open();
    auto* summary = Menu()->kingInfoAnim->gameObject()->GetComponent<IAKingInfo>();
    auto text = [](const IAKingInfo::Label& l) { return l->text; };
    EXPECT_EQ(text(summary->historyTime), "195年");
    EXPECT_EQ(text(summary->cityNum), "2");
    EXPECT_EQ(text(summary->money), std::to_string(1000 + 500));
    EXPECT_EQ(text(summary->population), "102000人");
    EXPECT_EQ(text(summary->generalNum), "1人");
    EXPECT_EQ(text(summary->soldierNum), "42人");
    const auto* head = summary->gameObject()->FindChild("KingHead/Head")->GetComponent<GeneralsHeadSelect>();
    ASSERT_TRUE(head->go);
    // Portrait names count from 1 in three digits: general 0 has Head001, general 77 has Head078.
    EXPECT_EQ(head->go->name, "Head001");

    TapCommand(IAController::kGeneralsInfo);
    Seconds(0.3f);
    Station(60, 0);   // a recruit while the menu is away; and a city's money moves
    G(60).soldierCur = 8;
    // Read anew, the money would be 9 + 500 = 509. The summary counts generals and troops again
    // when it slides in, 30 + 12 + 8 = 50, but keeps the 1500.
    C(0).money = 9;
    Escape();
    Seconds(0.3f);
    EXPECT_EQ(text(summary->generalNum), "2人");
    EXPECT_EQ(text(summary->soldierNum), "50人");
    EXPECT_EQ(text(summary->money), "1500");   // read when the scene started
}

TEST_F(MenuScene, TheHallGrowsWithTheRealm) {
    const struct { int cities; const char* hall; } cases[] = {
        {15, "IA/Background0"}, {16, "IA/Background1"}, {31, "IA/Background1"}, {32, "IA/Background2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cities);
        engine::World::ResetForTests();
        BuildWorld();
        // King 0 starts with one city, so the row with 15 needs 14 gifts, cities 10 to 23. The
        // rows lie on both sides of the changes at 16 and 32.
        for (int city = 10; K(0).cities.size() < size_t(c.cities); ++city) GiveCity(city, 0);
        Open();
        engine::GameObject* hall = engine::GameObject::Find("Hall");
        ASSERT_NE(hall, nullptr);
        EXPECT_EQ(hall->FindChild("Picture")->GetComponent<engine::Sprite>()->spriteName, c.hall);
    }
}

TEST_F(MenuScene, APortraitShowsThatKingsMonarchAndAKingPastTheTemplatesNone) {
    Controller::kingIndex = 3;
    K(3).generalIdx = 77;
    Open();
    auto* summary = Menu()->kingInfoAnim->gameObject();
    const auto* head = summary->FindChild("KingHead/Head")->GetComponent<GeneralsHeadSelect>();
    ASSERT_TRUE(head->go);
    EXPECT_EQ(head->go->name, "Head078");

    engine::World::ResetForTests();
    Informations::Instance().kingNum = 19;   // a world with more kings than the templates
    Controller::kingIndex = 18;
    engine::LogCapture log;
    Open();
    Step(3);
    EXPECT_EQ(Menu()->kingInfoAnim->gameObject()->FindChild("KingHead"), nullptr);
    // Still one error after three more steps: the lack of a template is reported once and not in
    // every frame, and the scene opens without the portrait.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("no portrait template for king 18"));
}

}  // namespace
