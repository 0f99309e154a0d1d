// The game's loop in a window, and its offscreen screenshot mode.
#include <SDL.h>

#include <cstdio>

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"

namespace {
constexpr float kStep = 1.0f / 60.0f;
constexpr int kScreenshotFrames = 2;   // the first frame loads the scene, the second has run its starts
}  // namespace

int RunWindow(const std::string& screenshot, int frames) {
    using namespace engine;
    if (!Scenes::Exists(0)) {
        std::fprintf(stderr, "zhulu: no scene is registered at build index 0\n");
        return 1;
    }
    const bool offscreen = !screenshot.empty();
    if (offscreen && frames < 0) frames = kScreenshotFrames;
    sdl::UsePreferenceFolder();

    sdl::WindowOptions options;
    options.offscreen = offscreen;
    options.pictures = sdl::ArtPictures();
    options.sounds = sdl::ArtSounds();
    sdl::SdlBackend backend(options);
    if (!backend.IsOpen()) {
        std::fprintf(stderr, "zhulu: %s; run with --headless to play without a window\n", backend.Error().c_str());
        return 1;
    }
    World& world = World::Get();
    world.SetBackend(&backend);
    Application::ClearQuit();
    Scenes::Load(0);

    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 due = SDL_GetPerformanceCounter();
    for (int frame = 0; (frames < 0 || frame < frames) && !Application::QuitRequested(); ++frame) {
        if (offscreen && frame == frames - 1) backend.CaptureNextFrame();
        world.Step(kStep);
        if (offscreen) continue;
        // Vsync usually paces the loop; this keeps 60 frames a second without it.
        due += Uint64(double(ticksPerSecond) * kStep);
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < due) SDL_Delay(Uint32((due - now) * 1000 / ticksPerSecond));
        else if (now - due > ticksPerSecond / 4) due = now;   // fell far behind: don't race to catch up
    }

    int code = 0;
    if (offscreen) {
        auto image = backend.TakeCapture();
        if (!image || !art::SavePng(*image, screenshot)) {
            std::fprintf(stderr, "zhulu: could not write the screenshot %s\n", screenshot.c_str());
            code = 1;
        }
    }
    World::ResetForTests();   // every object goes while the backend still stands
    world.SetBackend(nullptr);
    return code;
}
