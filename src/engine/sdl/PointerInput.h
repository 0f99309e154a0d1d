#pragma once
// Turns the window's input events into the engine's per-frame snapshot. It
// knows nothing of SDL, so its rules are tested without a window.
//
// Each frame takes at most one edge of the primary pointer (down or up);
// later edges wait for the next frame. A press and release that arrive within
// one frame are so seen as down in this frame and up in the next, the way a
// scripted tap is, and a widget that polls once a frame sees the click.
#include <cstdint>
#include <deque>
#include <set>

#include "engine/Input.h"

namespace engine::sdl {

class PointerInput {
public:
    // Positions are screen pixels of the design area, y up.
    void PointerMove(Vec2 at);
    void PointerDown(Vec2 at);
    void PointerUp(Vec2 at);
    void RightDown();
    void KeyDown(Key key);
    void KeyUp(Key key);
    void FingerDown(std::int64_t finger);
    void FingerUp(std::int64_t finger);
    // Forgets held keys and fingers, e.g. when the window loses focus.
    void ReleaseAll();

    // This frame's snapshot; consumes what it reports.
    void Fill(InputState& state);

private:
    struct PointerEvent {
        enum class Kind { Move, Down, Up } kind;
        Vec2 at;
    };
    std::deque<PointerEvent> pointer;
    Vec2 position;
    bool held = false;
    bool rightPending = false;
    bool keyPending[int(Key::Count)] = {};
    bool keyHeld[int(Key::Count)] = {};
    bool keyReleased[int(Key::Count)] = {};      // to report as released in the next snapshot
    bool keyReleasedLater[int(Key::Count)] = {}; // released in the frame it went down: one frame later
    std::set<std::int64_t> fingers;
    int fingerPeak = 0;            // most fingers down at once through downs since the last frame
};

}  // namespace engine::sdl
