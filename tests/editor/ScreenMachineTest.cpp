// The editor's screens: the main menu, the three panels, Return and the way out, slides cut short,
// and a second visit in one process.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/CMTemplates.h"
#include "engine/Controls.h"
#include "engine/World.h"

using State = CheatMakerController::State;

namespace edtest {
namespace {

// SetUp loads the slot but leaves the editor closed, so each test decides when the scene loads and
// can act while the menu is still sliding in.
class ScreenMachine : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        LoadFixtureSlot();
        // The title's click trail, which outlives scene loads until the editor's exit ends it.
        engine::GameObject::Create("MouseTrack")->DontDestroyOnLoad();
    }
    // False means that at least one of the three colliders is off, not that they all are. Menu()
    // must exist before this is called.
    bool MenuButtonsOn() const {
        for (const auto& b : {Menu()->btn_king, Menu()->btn_city, Menu()->btn_general})
            if (!b->GetComponent<engine::UiButton>()->IsColliderEnabled()) return false;
        return true;
    }
    // Reads the end point of the menu's own tween, so a moved layout needs no new numbers here. A
    // comparison with it holds once the slide in has finished.
    engine::Vec3 MenuRest() const { return Menu()->tweenPos->to; }
};

TEST_F(ScreenMachine, TheMenuSlidesInWithReturnAndSaveInTheirPlaces) {
    OpenEditor();
    EXPECT_EQ(Editor().state, State::MainMenu);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->gameObject()->localPosition, MenuRest());
    EXPECT_TRUE(MenuButtonsOn());
    EXPECT_EQ(Editor().buttonReturn->localPosition, (engine::Vec3{258, -210, 0}));
    EXPECT_EQ(Editor().buttonSave->localPosition, (engine::Vec3{158, -210, 0}));
    EXPECT_EQ(Editor().buttonReturn->Parent(), engine::GameObject::Find(cmtemplates::kButtonsRoot));
    EXPECT_EQ(Menu()->gameObject()->Parent(), engine::GameObject::Find(cmtemplates::kPanelsRoot));
}

TEST_F(ScreenMachine, EachPanelOpensFromItsButtonAndReturnBringsTheMenuBack) {
    OpenEditor();
    // CityMode comes twice, so the fourth round reopens a panel that was already shown and hidden,
    // with the general panel used in between.
    const State screens[] = {State::KingMode, State::CityMode, State::GeneralMode, State::CityMode};
    for (State s : screens) {
        SCOPED_TRACE(int(s));
        Open(s);
        // Read after Open, because a panel's handle can be empty until its screen is first opened.
        engine::GameObject* panel = s == State::KingMode   ? Editor().kingPanel.Get()
                                    : s == State::CityMode ? Editor().cityPanel.Get()
                                                           : Editor().generalPanel.Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->ActiveSelf());
        EXPECT_FALSE(Menu()->gameObject()->ActiveSelf());
        EXPECT_EQ(panel->localPosition, panel->GetComponent<CMSlidePanel>()->tweenPos->to);
        ReturnToMenu();
        EXPECT_EQ(Editor().state, State::MainMenu);
        // The pointer taken before the return is still used here, so the panel has to be hidden
        // rather than destroyed.
        EXPECT_FALSE(panel->ActiveSelf());
        EXPECT_EQ(Menu()->gameObject()->localPosition, MenuRest());
        EXPECT_TRUE(MenuButtonsOn());
    }
    EXPECT_EQ(engine::Scenes::Current(), cmtemplates::kScene);
}

TEST_F(ScreenMachine, ReturnOnTheMenuLeavesForTheTitleAndEndsTheClickTrail) {
    OpenEditor();
    Tap(Editor().buttonReturn.Get());
    EXPECT_FALSE(MenuButtonsOn());   // sliding out
    RunFor(1.0);
    EXPECT_EQ(Editor().state, State::Null);
    EXPECT_EQ(engine::Scenes::Current(), "StartScene");
    // The trail survives scene loads, so loading StartScene would not remove it; its absence shows
    // that the exit itself ended it.
    EXPECT_EQ(engine::GameObject::Find("MouseTrack"), nullptr);
    EXPECT_FALSE(Editor().mainMenu);   // gone with the scene
    EXPECT_FALSE(Editor().buttonReturn);
}

TEST_F(ScreenMachine, ReturnDuringTheSlideInSendsTheMenuBackOut) {
    // Loaded directly because OpenEditor comes back with the menu already at rest, too late to
    // interrupt the slide.
    engine::Scenes::Load(cmtemplates::kScene);
    Step(8);   // part of the way in
    // Ties the step count to the slide's length: if eight steps outlast the slide, the test stops
    // here instead of passing as an ordinary return from a resting menu.
    ASSERT_TRUE(Menu()->tweenPos->IsPlaying());
    Tap(Editor().buttonReturn.Get());
    RunFor(1.0);
    EXPECT_EQ(engine::Scenes::Current(), "StartScene");
}

TEST_F(ScreenMachine, DuringTheMenuSlideOutItsButtonsAreDeadAndReturnWins) {
    OpenEditor();
    Tap(Menu()->btn_city.Get());
    // No time is run between the two taps, so this one falls within the slide out. Ending in
    // CityMode shows that it did not replace the first choice.
    Tap(Menu()->btn_general.Get());   // off while it slides out
    RunFor(1.0);
    EXPECT_EQ(Editor().state, State::CityMode);
    ReturnToMenu();

    Tap(Menu()->btn_king.Get());
    // Return stays live while the menu buttons are off, and it overrides the pending king screen:
    // the slide ends in StartScene, not KingMode.
    Tap(Editor().buttonReturn.Get());   // the last word: the editor is left
    RunFor(1.0);
    EXPECT_EQ(engine::Scenes::Current(), "StartScene");
}

TEST_F(ScreenMachine, ReturnDuringAPanelSlideInSendsItBack) {
    OpenEditor();
    Tap(Menu()->btn_general.Get());
    // The wait has to outlast the menu's slide out yet end before the panel's slide in does; the
    // two asserts below check both sides of that window.
    RunFor(0.5);                       // the menu is out; the panel is on its way in
    ASSERT_EQ(Editor().state, State::GeneralMode);
    ASSERT_TRUE(GeneralPanel()->tweenPos->IsPlaying());
    Tap(Editor().buttonReturn.Get());
    RunFor(1.0);
    EXPECT_EQ(Editor().state, State::MainMenu);
    EXPECT_TRUE(MenuButtonsOn());
}

TEST_F(ScreenMachine, ASecondVisitMakesEverythingAnewAndKeepsTheSlot) {
    OpenEditor();
    Open(State::CityMode);
    // Gives the first visit's panel a choice other than -1, so that the -1 read on the second
    // visit proves a new panel.
    CityPanel()->OnCitySelectChange(3);
    ReturnToMenu();
    Tap(Editor().buttonReturn.Get());
    RunFor(1.0);
    ASSERT_EQ(engine::Scenes::Current(), "StartScene");

    Editor().recordIndex = 5;          // the load screen's new choice
    OpenEditor();
    EXPECT_EQ(Editor().recordIndex, 5);
    EXPECT_EQ(Editor().state, State::MainMenu);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(Editor().buttonSave);
    EXPECT_FALSE(Editor().cityPanel);  // made again when opened: no city chosen yet
    Open(State::CityMode);
    EXPECT_EQ(CityPanel()->cityIndex, -1);
    ReturnToMenu();
    EXPECT_EQ(Editor().state, State::MainMenu);
}

TEST_F(ScreenMachine, APanelMadeOnceKeepsItsChoiceWithinOneVisit) {
    OpenEditor();
    Open(State::GeneralMode);
    GeneralPanel()->OnGeneralSelectChange(12);
    // The address alone could match if a new object reused the memory; the kept index of 12 shows
    // that the panel's state survived as well.
    engine::GameObject* first = Editor().generalPanel.Get();
    ReturnToMenu();
    Open(State::GeneralMode);
    EXPECT_EQ(Editor().generalPanel.Get(), first);
    EXPECT_EQ(GeneralPanel()->generalIndex, 12);
}

}  // namespace
}  // namespace edtest
