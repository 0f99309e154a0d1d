// The window's input: events to the per-frame snapshot, taps seen as clicks,
// window pixels to screen pixels of the letterboxed area.
#include "WindowFixture.h"
#include "engine/Input.h"
#include "engine/sdl/PointerInput.h"
#include "engine/sdl/SyntheticEvents.h"

using namespace engine;
using engine::sdl::PointerInput;
namespace synthetic = engine::sdl::synthetic;

namespace {

struct Seen { bool down, up, held; };

Seen Poll(PointerInput& in, InputState& s) {
    in.Fill(s);
    return {s.pointerDown, s.pointerUp, s.pointerHeld};
}

void ExpectSeen(Seen got, Seen want) {
    EXPECT_EQ(got.down, want.down);
    EXPECT_EQ(got.up, want.up);
    EXPECT_EQ(got.held, want.held);
}

TEST(PointerInput, APressAndReleaseInOneFrameIsDownThenUpOnTheNextFrame) {
    PointerInput in;
    InputState s;
    in.PointerDown({10, 20});
    in.PointerUp({12, 20});
    {
        SCOPED_TRACE("frame of the tap");
        ExpectSeen(Poll(in, s), {true, false, true});
        EXPECT_EQ(s.pointerPosition, (Vec2{10, 20}));   // where it went down
        EXPECT_EQ(s.touchCount, 1);
    }
    {
        SCOPED_TRACE("next frame");
        ExpectSeen(Poll(in, s), {false, true, false});
        EXPECT_EQ(s.pointerPosition, (Vec2{12, 20}));
        EXPECT_EQ(s.touchCount, 0);
    }
    ExpectSeen(Poll(in, s), {false, false, false});

    // Two whole clicks in one frame come out one edge a frame.
    in.PointerDown({1, 1});
    in.PointerUp({1, 1});
    in.PointerDown({2, 2});
    in.PointerUp({2, 2});
    const Seen want[] = {{true, false, true}, {false, true, false}, {true, false, true}, {false, true, false}, {false, false, false}};
    for (const Seen& w : want) ExpectSeen(Poll(in, s), w);
}

TEST(PointerInput, HoldMovesKeysRightButtonAndTouches) {
    PointerInput in;
    InputState s;
    in.PointerDown({5, 5});
    ExpectSeen(Poll(in, s), {true, false, true});
    in.PointerMove({50, 60});
    in.PointerMove({70, 80});
    ExpectSeen(Poll(in, s), {false, false, true});
    EXPECT_EQ(s.pointerPosition, (Vec2{70, 80}));
    in.PointerUp({70, 80});
    ExpectSeen(Poll(in, s), {false, true, false});

    in.RightDown();
    in.KeyDown(Key::Escape);
    in.KeyUp(Key::Escape);   // tapped within the frame
    in.KeyDown(Key::Space);
    Poll(in, s);
    EXPECT_TRUE(s.rightDown);
    EXPECT_TRUE(s.keyDown[int(Key::Escape)]);
    EXPECT_TRUE(s.keyHeld[int(Key::Escape)]);
    EXPECT_TRUE(s.keyHeld[int(Key::Space)]);
    EXPECT_FALSE(s.keyUp[int(Key::Escape)]);   // a tap's release comes a frame after its press
    Poll(in, s);
    EXPECT_FALSE(s.rightDown);
    EXPECT_FALSE(s.keyDown[int(Key::Escape)]);
    EXPECT_FALSE(s.keyHeld[int(Key::Escape)]);
    EXPECT_TRUE(s.keyUp[int(Key::Escape)]);
    EXPECT_FALSE(s.keyDown[int(Key::Space)]);
    EXPECT_TRUE(s.keyHeld[int(Key::Space)]);
    in.KeyUp(Key::Space);    // a key held over frames reads released in the next one, once
    Poll(in, s);
    EXPECT_FALSE(s.keyUp[int(Key::Escape)]);
    EXPECT_TRUE(s.keyUp[int(Key::Space)]);
    Poll(in, s);
    EXPECT_FALSE(s.keyUp[int(Key::Space)]);
    in.KeyDown(Key::Space);

    // Two fingers, even briefly, count as two for that frame.
    in.FingerDown(1);
    in.FingerDown(2);
    in.FingerUp(2);
    Poll(in, s);
    EXPECT_EQ(s.touchCount, 2);
    Poll(in, s);
    EXPECT_EQ(s.touchCount, 1);
    in.FingerUp(1);
    Poll(in, s);
    EXPECT_EQ(s.touchCount, 0);

    // Losing focus lets go of everything held.
    in.PointerDown({1, 1});
    Poll(in, s);
    in.ReleaseAll();
    ExpectSeen(Poll(in, s), {false, true, false});
    EXPECT_FALSE(s.keyHeld[int(Key::Space)]);
}

TEST(Letterbox, WindowPixelsMapIntoTheAreaWithYUp) {
    const auto box = engine::sdl::Letterbox::Fit(800, 480);   // bars of 80 on each side
    EXPECT_EQ(box.ToScreen(80, 479), (Vec2{0, 0}));            // bottom-left pixel of the area
    EXPECT_EQ(box.ToScreen(719, 0), (Vec2{639, 479}));         // top-right
    EXPECT_LT(box.ToScreen(10, 10).x, 0);                      // on a bar: outside the area
    EXPECT_EQ(box.ToOutput({0, 480}), (Vec2{80, 0}));
}

class WindowInputTest : public sdltest::WindowTest {};

TEST_F(WindowInputTest, MouseEventsReachTheGameInScreenPixelsOfTheArea) {
    auto& window = Open(800, 480);
    InputState s;
    window.PollInput(s);   // let the new window's own events pass
    synthetic::MouseButton(synthetic::Button::Left, true, 400, 100);
    synthetic::MouseButton(synthetic::Button::Left, false, 400, 100);
    window.PollInput(s);
    EXPECT_TRUE(s.pointerDown);
    EXPECT_EQ(s.pointerPosition, (Vec2{320, 379}));
    EXPECT_EQ(Screen::Width(), 640);
    window.PollInput(s);
    EXPECT_TRUE(s.pointerUp);

    synthetic::MouseButton(synthetic::Button::Right, true, 100, 100);
    synthetic::BackKey(true);
    synthetic::Finger(7, true);
    synthetic::Finger(8, true);
    window.PollInput(s);
    EXPECT_TRUE(s.rightDown);
    EXPECT_FALSE(s.pointerDown);
    EXPECT_TRUE(s.keyDown[int(Key::Back)]);
    EXPECT_TRUE(s.keyDown[int(Key::Escape)]);   // the back key is the game's Escape
    EXPECT_EQ(s.touchCount, 2);
    synthetic::BackKey(false);
    synthetic::Finger(7, false);
    synthetic::Finger(8, false);
    window.PollInput(s);
    EXPECT_FALSE(s.keyHeld[int(Key::Back)]);
    EXPECT_EQ(s.touchCount, 0);

    Application::ClearQuit();
    synthetic::Quit();
    window.PollInput(s);
    EXPECT_TRUE(Application::QuitRequested());
    Application::ClearQuit();
}

}  // namespace
