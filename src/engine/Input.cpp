/*
 * One shared snapshot holds the frame's input, and the getters read straight from it. After the
 * backend has filled it, SpreadQuickTaps rewrites the pointer flags from a queue of edges,
 * reporting at most one edge per frame. The screen size and the quit request are separate values
 * kept beside it.
 */
#include "engine/Input.h"

#include <deque>

namespace engine {

namespace {
InputState& TheState() {
    static InputState state;
    return state;
}
// Pointer edges not yet reported: true a press, false a release.
std::deque<bool>& PendingEdges() {
    static std::deque<bool> edges;
    return edges;
}
int screenWidth = 640, screenHeight = 480;
bool quitRequested = false;
}  // namespace

InputState& Input::State() { return TheState(); }

bool Input::GetMouseButtonDown(int button) {
    return button == 0 ? TheState().pointerDown : button == 1 ? TheState().rightDown : false;
}
// Only the primary pointer has release and held states; the right button reports nothing but its
// press.
bool Input::GetMouseButtonUp(int button) { return button == 0 && TheState().pointerUp; }
bool Input::GetMouseButton(int button) { return button == 0 && TheState().pointerHeld; }
Vec2 Input::MousePosition() { return TheState().pointerPosition; }
int Input::TouchCount() { return TheState().touchCount; }
bool Input::GetKeyDown(Key key) { return TheState().keyDown[int(key)]; }
bool Input::GetKey(Key key) { return TheState().keyHeld[int(key)]; }
bool Input::GetKeyUp(Key key) { return TheState().keyUp[int(key)]; }

void Input::ResetInputAxes() {
    auto& s = TheState();
    s.pointerDown = s.pointerUp = s.pointerHeld = s.rightDown = false;
    for (int k = 0; k < int(Key::Count); ++k) s.keyDown[k] = s.keyHeld[k] = s.keyUp[k] = false;
}

void Input::SpreadQuickTaps() {
    auto& s = TheState();
    auto& q = PendingEdges();
    // Both edges in one frame need an order, and the held flag gives it. A quick tap queues press,
    // release: this frame reports the press, the next one the release.
    if (s.pointerDown && s.pointerUp) {
        // Held at the end of the frame: it was let go and pressed again.
        if (s.pointerHeld) q.insert(q.end(), {false, true});
        else q.insert(q.end(), {true, false});
    } else if (s.pointerDown) {
        q.push_back(true);
    } else if (s.pointerUp) {
        q.push_back(false);
    }
    // With nothing queued, the backend's flags stand as they are. Otherwise the oldest edge
    // replaces them, and newer ones wait behind it in order.
    if (q.empty()) return;
    bool down = q.front();
    q.pop_front();
    s.pointerDown = down;
    s.pointerUp = !down;
    s.pointerHeld = down;
    // A finger already lifted may have left the count at 0, which would contradict the press being
    // reported.
    if (down && s.touchCount == 0) s.touchCount = 1;
}

void Input::Reset() {
    TheState() = InputState{};
    PendingEdges().clear();
}

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }
void Screen::SetSize(int width, int height) {
    // A size of zero or less becomes 1, so SetSize(0, 480) gives 1 x 480.
    screenWidth = width > 0 ? width : 1;
    screenHeight = height > 0 ? height : 1;
}

void Application::Quit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested; }
void Application::ClearQuit() { quitRequested = false; }

}  // namespace engine
