#include "engine/sdl/PointerInput.h"

#include <algorithm>

namespace engine::sdl {

void PointerInput::PointerMove(Vec2 at) { pointer.push_back({PointerEvent::Kind::Move, at}); }
void PointerInput::PointerDown(Vec2 at) { pointer.push_back({PointerEvent::Kind::Down, at}); }
void PointerInput::PointerUp(Vec2 at) { pointer.push_back({PointerEvent::Kind::Up, at}); }
void PointerInput::RightDown() { rightPending = true; }

void PointerInput::KeyDown(Key key) {
    keyPending[int(key)] = true;
    keyHeld[int(key)] = true;
}

void PointerInput::KeyUp(Key key) {
    keyHeld[int(key)] = false;
    // A key tapped within one frame reads down in that frame and up in the next, as a tap does.
    (keyPending[int(key)] ? keyReleasedLater : keyReleased)[int(key)] = true;
}

void PointerInput::FingerDown(std::int64_t finger) {
    fingers.insert(finger);
    fingerPeak = std::max(fingerPeak, int(fingers.size()));
}

void PointerInput::FingerUp(std::int64_t finger) { fingers.erase(finger); }

void PointerInput::ReleaseAll() {
    for (auto& k : keyHeld) k = false;
    fingers.clear();
    if (held) PointerUp(position);
}

void PointerInput::Fill(InputState& state) {
    state.pointerDown = state.pointerUp = false;
    bool edgeTaken = false;
    while (!pointer.empty()) {
        const PointerEvent e = pointer.front();
        // A second down while held (or up while released) is only a move.
        bool edge = (e.kind == PointerEvent::Kind::Down && !held) || (e.kind == PointerEvent::Kind::Up && held);
        if (edge && edgeTaken) break;   // for the next frame
        pointer.pop_front();
        position = e.at;
        if (!edge) continue;
        edgeTaken = true;
        held = e.kind == PointerEvent::Kind::Down;
        (held ? state.pointerDown : state.pointerUp) = true;
    }
    state.pointerHeld = held;
    state.pointerPosition = position;
    state.touchCount = std::max({fingerPeak, int(fingers.size()), held ? 1 : 0});
    fingerPeak = 0;
    state.rightDown = rightPending;
    rightPending = false;
    for (int k = 0; k < int(Key::Count); ++k) {
        state.keyDown[k] = keyPending[k];
        state.keyHeld[k] = keyHeld[k] || keyPending[k];   // a key tapped within the frame still reads held once
        keyPending[k] = false;
        state.keyUp[k] = keyReleased[k];
        keyReleased[k] = keyReleasedLater[k];
        keyReleasedLater[k] = false;
    }
}

}  // namespace engine::sdl
