#pragma once
// Events put into the window's queue as the platform would deliver them, so
// tests can drive the real event path without including SDL.
namespace engine::sdl::synthetic {

enum class Button { Left, Right };

void MouseButton(Button button, bool down, int windowX, int windowY);
void MouseMove(int windowX, int windowY);
void BackKey(bool down);        // the platform's back key (a phone's back button)
void EscapeKey(bool down);
void Finger(long long id, bool down);
void Quit();                    // the window's close button

}  // namespace engine::sdl::synthetic
