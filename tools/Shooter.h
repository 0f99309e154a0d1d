#pragma once
// Shooter.h: the screenshot tools' driver: frames at 60 a second, taps at design points and
// the back key through the window's own event queue, and captured frames written as PNG files.
#include <cstdio>
#include <string>

#include "app/GameArt.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SyntheticEvents.h"

namespace shot {

class Shooter {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    // `tool` names the program in its error lines.
    Shooter(engine::sdl::SdlBackend& backend, std::string tool) : backend(backend), tool(std::move(tool)) {}

    void Run(int frames) { engine::World::Get().RunFrames(frames, kStep); }

    // A tap at a design point (the origin in the middle, y up), then time for what it starts.
    void Tap(float x, float y, int framesAfter = 40) {
        const int wx = int(x + 320), wy = int(240 - y);
        engine::sdl::synthetic::MouseMove(wx, wy);
        Run(1);
        engine::sdl::synthetic::MouseButton(engine::sdl::synthetic::Button::Left, true, wx, wy);
        Run(2);
        engine::sdl::synthetic::MouseButton(engine::sdl::synthetic::Button::Left, false, wx, wy);
        Run(framesAfter);
    }

    // The back key, then time for what it starts.
    void Back(int framesAfter = 60) {
        engine::sdl::synthetic::EscapeKey(true);
        Run(1);
        engine::sdl::synthetic::EscapeKey(false);
        Run(framesAfter);
    }

    bool Shot(const std::string& path) {
        backend.CaptureNextFrame();
        Run(1);
        auto image = backend.TakeCapture();
        if (!image || !game_art::SavePng(*image, path)) {
            std::fprintf(stderr, "%s: could not write %s\n", tool.c_str(), path.c_str());
            return false;
        }
        std::printf("%s\n", path.c_str());
        return true;
    }

private:
    engine::sdl::SdlBackend& backend;
    std::string tool;
};

}  // namespace shot
