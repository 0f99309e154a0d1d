#pragma once
// The frame's input snapshot, filled by the backend at the start of a frame.
// The primary pointer is the left mouse button or the first touch; positions
// are screen pixels with y growing upward.
#include "engine/Math.h"

namespace engine {

enum class Key { Escape, Back, F11, Enter, Space, Left, Right, Up, Down, Count };

struct InputState {
    bool pointerDown = false;    // went down this frame
    bool pointerUp = false;      // went up this frame
    bool pointerHeld = false;    // is down (also in the frame it went down)
    Vec2 pointerPosition;
    int  touchCount = 0;         // touches down; a held mouse counts as 1
    bool rightDown = false;      // right button went down this frame
    bool keyDown[int(Key::Count)] = {};
    bool keyHeld[int(Key::Count)] = {};
    bool keyUp[int(Key::Count)] = {};     // released this frame
};

class Input {
public:
    // Button 0 is the primary pointer, 1 the right button.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vec2 MousePosition();
    static int  TouchCount();
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);      // released this frame
    // Every button and key reads released for the rest of this frame;
    // the touch count and the pointer position stay as they are.
    static void ResetInputAxes();

    // Run by the world right after the backend's poll. A press and a release
    // that fall into one frame are reported over two frames (went down and
    // held, then went up), so a quick tap reaches the widgets as a click.
    static void SpreadQuickTaps();
    static void Reset();            // clears the snapshot and held-back edges; for tests

    static InputState& State();     // for backends and tests
};

// The screen in pixels (640 x 480 headless unless a test sets it).
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

class Application {
public:
    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();
};

}  // namespace engine
