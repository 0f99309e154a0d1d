/*
 * Builds SDL events by hand and pushes them onto SDL's queue, where the next poll finds them among
 * real ones. SDL's event system must already be running.
 */
#include "engine/sdl/SyntheticEvents.h"

#include <SDL.h>

namespace engine::sdl::synthetic {

namespace {
void Key(SDL_Scancode code, bool down) {
    // Zeroed, so repeat is 0 and the press counts as fresh.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
}
}  // namespace

// Takes window coordinates, which the backend scales to the screen itself.
void MouseButton(Button button, bool down, int windowX, int windowY) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button == Button::Left ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = windowX;
    e.button.y = windowY;
    SDL_PushEvent(&e);
}

void MouseMove(int windowX, int windowY) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = windowX;
    e.motion.y = windowY;
    SDL_PushEvent(&e);
}

void BackKey(bool down) { Key(SDL_SCANCODE_AC_BACK, down); }
void EscapeKey(bool down) { Key(SDL_SCANCODE_ESCAPE, down); }

// Sets no touch position, as the backend reads just the id.
void Finger(long long id, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    e.tfinger.fingerId = SDL_FingerID(id);
    SDL_PushEvent(&e);
}

void Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

}  // namespace engine::sdl::synthetic
