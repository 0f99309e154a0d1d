// A press and a release inside one frame reach the game over two frames.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class QuickTaps : public testsupport::EngineFixture {
protected:
    struct Seen { bool down, up, held; };
    // Runs one frame and then reads the button, so a test must post its presses and releases
    // before the call.
    Seen Frame() {
        Step();
        return {Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::GetMouseButton(0)};
    }
    static void Expect(Seen s, bool down, bool up, bool held) {
        EXPECT_EQ(s.down, down);
        EXPECT_EQ(s.up, up);
        EXPECT_EQ(s.held, held);
    }
};

TEST_F(QuickTaps, PressAndReleaseInOneFrameBecomeTwoFrames) {
    backend.Press({10, 20});
    backend.Release();
    Seen first = Frame();
    Expect(first, true, false, true);
    // The touch still counts in the frame of the press, although the release has already arrived.
    EXPECT_EQ(Input::TouchCount(), 1);
    Expect(Frame(), false, true, false);
    Expect(Frame(), false, false, false);
}

TEST_F(QuickTaps, EdgesHeldBackStayInOrderWhenTheNextPressComesAtOnce) {
    backend.Press({10, 20});
    backend.Release();
    Expect(Frame(), true, false, true);
    // Two edges now wait, the release and then this press. They come out one a frame, so the new
    // press shows a frame after the release.
    backend.Press({30, 20});                  // pressed again while the release is held back
    Expect(Frame(), false, true, false);
    Expect(Frame(), true, false, true);
    Expect(Frame(), false, false, true);      // still held, nothing left over
    backend.Release();
    Expect(Frame(), false, true, false);
}

TEST_F(QuickTaps, ReleaseAndPressAgainInOneFrameKeepThatOrder) {
    backend.Press({10, 20});
    Expect(Frame(), true, false, true);
    backend.Release();
    backend.Press({12, 20});
    // The button was already held, so the release goes first and the press waits for the next
    // frame.
    Expect(Frame(), false, true, false);
    Expect(Frame(), true, false, true);
    Expect(Frame(), false, false, true);
}

TEST_F(QuickTaps, ResetDropsHeldBackEdges) {
    backend.Press({10, 20});
    backend.Release();
    // Delivers the press and leaves the release waiting. Without the reset, the next frame would
    // report the button up.
    Step();
    Input::Reset();
    Expect(Frame(), false, false, false);
}

TEST_F(QuickTaps, AKeysReleaseIsReportedInItsFrameOnly) {
    backend.PressKey(Key::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
    backend.ReleaseKey(Key::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    // Clears the key's release within the frame that reported it, and the next Step() must not
    // bring it back.
    Input::ResetInputAxes();
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
}

}  // namespace
