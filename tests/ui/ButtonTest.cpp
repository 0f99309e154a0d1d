// The text button's state table, hit rectangle, input consumption and polling.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"
#include "ui/Button.h"
#include "WidgetFixture.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using State = Button::ButtonState;

namespace {

// Drives a button through the fake backend: a test sets the pointer, calls Step to run frames,
// then reads the state, the label's tint and the handler counts. Clicks() comes from the base
// fixture and stands for the click sounds.
class ButtonTest : public uitest::WidgetFixture {
protected:
    // Label "AB" at the origin: 20 x 20 around its centre, world [-10, 10).
    Button* MakeButton(const std::string& name = "Button", engine::Vec3 pos = {}) {
        GameObject* o = MakeLabel(name, pos);
        auto* b = o->AddComponent<Button>();
        b->SetButtonDownHandler([this] { ++downs; });
        b->SetButtonPressHandler([this] { ++presses; });
        b->SetButtonClickHandler([this] { ++clicks; });
        return b;
    }
    // The button shows its state by colouring its label, so the tint is read from the font
    // component.
    static Color Tint(Button* b) { return b->gameObject()->GetComponent<engine::SpriteFont>()->colorTop; }
    int downs = 0, presses = 0, clicks = 0;
    Vec2 on = At(0, 0), off = At(50, 0);
};

// Walks one press through the whole state table. Counts in the rows are running totals. The down
// handler runs once, on the press; the press handler runs on each step spent in Pressed, here
// "held" and "slide back", which makes 2. Leave adds nothing, and Clicked lasts a single step.
TEST_F(ButtonTest, PressSlideOffSlideBackReleaseIsOneClick) {
    Button* b = MakeButton();
    Step();   // starts
    struct Row { const char* what; State state; Color tint; int downs, presses, clicks, sounds; };
    auto check = [&](const Row& r) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(b->GetButtonState(), r.state);
        EXPECT_EQ(Tint(b), r.tint);
        EXPECT_EQ(downs, r.downs);
        EXPECT_EQ(presses, r.presses);
        EXPECT_EQ(clicks, r.clicks);
        EXPECT_EQ(Clicks(), r.sounds);
    };
    backend.Press(on);   Step(); check({"press",      State::Down,    Color::Red(),   1, 0, 0, 0});
    Step();                      check({"held",       State::Pressed, Color::Red(),   1, 1, 0, 0});
    backend.Move(off);   Step(); check({"slide off",  State::Leave,   Color::White(), 1, 1, 0, 0});
    Step();                      check({"still off",  State::Leave,   Color::White(), 1, 1, 0, 0});
    backend.Move(on);    Step(); check({"slide back", State::Pressed, Color::Red(),   1, 2, 0, 0});
    backend.Release();   Step(); check({"release",    State::Clicked, Color::White(), 1, 2, 1, 1});
    Step();                      check({"next frame", State::Normal,  Color::White(), 1, 2, 1, 1});
}

// A click needs both a press that began on the label and a release on it. The first half breaks
// the second condition, the other half the first. presses stays 0 because the pointer leaves
// straight after Down, before any step in Pressed.
TEST_F(ButtonTest, ReleaseOffTheLabelAndPressOffThenOntoGiveNoClick) {
    Button* b = MakeButton();
    Step();
    backend.Press(on);
    Step();
    backend.Move(off);
    Step();
    backend.Release();
    Step();
    EXPECT_EQ(b->GetButtonState(), State::Normal);
    EXPECT_EQ(Tint(b), Color::White());

    backend.Press(off);
    Step();
    backend.Move(on);
    Step(2);
    EXPECT_EQ(b->GetButtonState(), State::Normal);
    backend.Release();
    Step();
    EXPECT_EQ(b->GetButtonState(), State::Normal);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(Clicks(), 0);
}

// The hit rectangle is half-open: the left and bottom edges belong to it, the right and top do
// not, so 90 hits and 110 misses. Labels that touch therefore never share a point.
TEST_F(ButtonTest, LeftAndBottomEdgesHitRightAndTopEdgesMiss) {
    Button* b = MakeButton("Button", {100, 50, 0});   // world [90, 110) x [40, 60)
    Step();
    const struct { float x, y; bool hit; } cases[] = {
        {90, 50, true}, {109.9f, 50, true}, {110, 50, false}, {89.9f, 50, false},
        {100, 40, true}, {100, 59.9f, true}, {100, 60, false}, {100, 39.9f, false},
    };
    // Each case presses and releases, so it is judged by a new press. After a hit the button is
    // still Clicked when the next press arrives, and that press must count at once.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
        backend.Press(At(c.x, c.y));
        Step();
        EXPECT_EQ(b->GetButtonState() == State::Down, c.hit);
        backend.Release();
        Step();
    }
}

// Press and release both arrive before the step. The button spreads them over two steps, Down and
// then Clicked, so pollers can see both states and the tap is not lost.
TEST_F(ButtonTest, QuickTapInsideOneFrameIsAClick) {
    Button* b = MakeButton();
    Step();
    backend.Press(on);
    backend.Release();
    Step();
    EXPECT_EQ(b->GetButtonState(), State::Down);
    Step();
    EXPECT_EQ(b->GetButtonState(), State::Clicked);
    EXPECT_EQ(clicks, 1);
    Step();
    EXPECT_EQ(Tint(b), Color::White());
}

// Two buttons under one press, in both creation (update) orders: the first to
// run clicks and eats the release; the other stays Pressed and red.
TEST_F(ButtonTest, AClickConsumesTheReleaseForWhateverRunsLater) {
    for (bool firstIsA : {true, false}) {
        SCOPED_TRACE(firstIsA ? "A updates first" : "B updates first");
        // Both orders run in one test, so the world is emptied and the fixture set up again for
        // each.
        engine::World::ResetForTests();
        SetUp();
        int aClicks = 0, bClicks = 0;
        bool laterSawRelease = false;
        Button* first = MakeButton(firstIsA ? "A" : "B");
        Button* second = MakeButton(firstIsA ? "B" : "A");
        Button* a = firstIsA ? first : second;
        Button* bb = firstIsA ? second : first;
        a->SetButtonClickHandler([&] { ++aClicks; });
        bb->SetButtonClickHandler([&] { ++bClicks; });
        // Made last, so it updates after both buttons; it would see the release if the first one
        // had not consumed it. The |= keeps a sighting from any step.
        MakeProbe([&] { laterSawRelease |= engine::Input::GetMouseButtonUp(0); });
        Step();
        backend.Press(on);
        Step(2);
        backend.Release();
        Step();
        EXPECT_EQ(first->GetButtonState(), State::Clicked);
        EXPECT_EQ(second->GetButtonState(), State::Pressed);
        EXPECT_EQ(Tint(second), Color::Red());
        EXPECT_EQ(aClicks + bClicks, 1);
        EXPECT_EQ(firstIsA ? aClicks : bClicks, 1);
        EXPECT_FALSE(laterSawRelease);
        // The next press elsewhere settles the stuck one.
        backend.Press(off);
        // The second button missed the release and is still Pressed. With the pointer held
        // elsewhere it goes to Leave, and the release then brings it to Normal.
        Step(2);
        EXPECT_EQ(second->GetButtonState(), State::Leave);
        backend.Release();
        Step();
        EXPECT_EQ(second->GetButtonState(), State::Normal);
    }
}

TEST_F(ButtonTest, APollerSeesEachClickExactlyOnceInEitherOrder) {
    int before = 0, after = 0;
    Button* b = nullptr;
    // The probe holds b by reference and runs only within Step, by which time b is set. Updating
    // before the button, it sees Clicked one step later than the probe made after it.
    MakeProbe([&] { before += b->GetButtonState() == State::Clicked; });
    b = MakeButton();
    MakeProbe([&] { after += b->GetButtonState() == State::Clicked; });
    Step();
    for (int i = 0; i < 3; ++i) {
        backend.Tap(on);
        // A quick tap needs three steps to go through Down and Clicked to Normal; the fourth is
        // spare and would show a click counted twice.
        Step(4);
    }
    EXPECT_EQ(before, 3);
    EXPECT_EQ(after, 3);
}

TEST_F(ButtonTest, FramesWithTwoTouchesAreIgnoredAndKeepAClick) {
    Button* b = MakeButton();
    Step();
    backend.SetTouchCount(2);
    backend.Press(on);
    Step(2);
    EXPECT_EQ(b->GetButtonState(), State::Normal);
    EXPECT_EQ(downs, 0);
    // The release also falls in a two-touch frame, so the ignored press is over before
    // single-touch input returns.
    backend.Release();
    Step();
    backend.SetTouchCount(-1);

    backend.Press(on);
    Step();
    backend.Release();
    Step();
    EXPECT_EQ(b->GetButtonState(), State::Clicked);
    backend.SetTouchCount(2);   // a second finger after the click keeps it
    // Clicked normally ends after one step. With two touches the button's step changes nothing, so
    // the state lasts all three, yet the handler does not run again: clicks is still 1 at the end.
    Step(3);
    EXPECT_EQ(b->GetButtonState(), State::Clicked);
    backend.SetTouchCount(-1);
    Step();
    EXPECT_EQ(b->GetButtonState(), State::Normal);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DisabledButtonIsGreyTakesNoInputAndKeepsItsGrey) {
    Button* b = MakeButton();
    Step();
    b->SetButtonEnable(false);
    // Disabling twice must not make grey the colour that enabling restores; the last check expects
    // white.
    b->SetButtonEnable(false);
    EXPECT_EQ(Tint(b), Color::Grey());
    backend.Tap(on);
    Step(3);
    EXPECT_EQ(b->GetButtonState(), State::Normal);
    EXPECT_EQ(downs + clicks, 0);
    EXPECT_EQ(Clicks(), 0);
    // A state set from code is accepted while disabled, but the grey stays. Enabling then resets
    // the state as well as the tint.
    b->SetButtonState(State::Pressed);
    EXPECT_EQ(b->GetButtonState(), State::Pressed);
    EXPECT_EQ(Tint(b), Color::Grey());
    b->SetButtonEnable(true);
    EXPECT_EQ(b->GetButtonState(), State::Normal);
    EXPECT_EQ(Tint(b), Color::White());
}

// Either way of switching off forgets the press, so the release that follows is no click. They
// differ in the tint: hiding restores white, while disabling the component leaves the red of the
// press.
TEST_F(ButtonTest, HidingOrSwitchingOffMidPressReturnsToNormal) {
    Button* b = MakeButton();
    Step();
    backend.Press(on);
    Step(2);
    b->gameObject()->SetActive(false);   // hidden: Normal and white
    EXPECT_EQ(b->GetButtonState(), State::Normal);
    EXPECT_EQ(Tint(b), Color::White());
    b->gameObject()->SetActive(true);
    backend.Release();
    Step();
    EXPECT_EQ(clicks, 0);

    backend.Press(on);
    Step(2);
    b->SetEnabled(false);                // switched off directly: Normal, tint untouched
    EXPECT_EQ(b->GetButtonState(), State::Normal);
    EXPECT_EQ(Tint(b), Color::Red());
    backend.Release();
    Step();
    EXPECT_EQ(clicks, 0);
}

// The handler without an argument runs first, then the one that takes the data. The data must be
// read as the type that was stored, here int, or any_cast throws.
TEST_F(ButtonTest, ClickHandlersRunInOrderWithTheDataAndMayDestroyTheButton) {
    Button* b = MakeButton();
    std::vector<int> seen;
    b->SetButtonData(7);
    b->SetButtonClickHandler([&] { seen.push_back(-1); });
    b->SetButtonClickHandler([&](const std::any& d) {
        seen.push_back(std::any_cast<int>(d));
        // The running handler replaces itself and destroys its own button. A 99 in seen would mean
        // that the replacement ran, in the same click or a later step.
        b->SetButtonClickHandler([&](const std::any&) { seen.push_back(99); });   // replaces itself
        engine::Destroy(b->gameObject());
    });
    Step();
    backend.Tap(on);
    Step(3);
    EXPECT_EQ(seen, (std::vector<int>{-1, 7}));
    EXPECT_EQ(Clicks(), 1);   // the rest of the step still ran
}

// A state set from code can be polled like a real click, but it runs no handler and plays no
// sound. The button's next step clears it. Neither count can be negative, so a zero sum means both
// are zero.
TEST_F(ButtonTest, SetButtonStateClickedIsSeenUntilTheNextStep) {
    Button* b = MakeButton();
    Step();
    b->SetButtonState(State::Clicked);
    EXPECT_EQ(b->GetButtonState(), State::Clicked);
    Step();
    EXPECT_EQ(b->GetButtonState(), State::Normal);
    EXPECT_EQ(clicks + Clicks(), 0);
}

}  // namespace
