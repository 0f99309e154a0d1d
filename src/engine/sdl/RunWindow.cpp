// RunWindow.cpp: the frame loop in a window, and its offscreen capture mode.
#include <SDL.h>

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"

namespace engine::sdl {

namespace {
constexpr float kStep = 1.0f / 60.0f;
constexpr int kCaptureFrames = 2;   // the first frame loads the scene, the second has run its starts
}  // namespace

WindowRun RunWindow(const WindowOptions& options, int frames) {
    WindowRun run;
    if (!Scenes::Exists(0)) {
        run.error = "RunWindow: no scene is registered at build index 0; register the first scene first";
        return run;
    }
    if (options.offscreen && frames < 0) frames = kCaptureFrames;
    if (!options.preferenceFolder.empty()) UsePreferenceFolder(options.preferenceFolder);

    SdlBackend backend(options);
    if (!backend.IsOpen()) {
        run.error = backend.Error();
        return run;
    }
    World& world = World::Get();
    world.SetBackend(&backend);
    Application::ClearQuit();
    Scenes::Load(0);

    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 due = SDL_GetPerformanceCounter();
    for (int frame = 0; (frames < 0 || frame < frames) && !Application::QuitRequested(); ++frame) {
        if (options.offscreen && frame == frames - 1) backend.CaptureNextFrame();
        world.Step(kStep);
        if (options.offscreen) continue;
        // Vsync usually paces the loop; this keeps 60 frames a second without it.
        due += Uint64(double(ticksPerSecond) * kStep);
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < due) SDL_Delay(Uint32((due - now) * 1000 / ticksPerSecond));
        else if (now - due > ticksPerSecond / 4) due = now;   // fell far behind: don't race to catch up
    }

    if (options.offscreen) run.lastFrame = backend.TakeCapture();
    World::ResetForTests();   // every object goes while the backend still stands
    world.SetBackend(nullptr);
    run.ok = true;
    return run;
}

}  // namespace engine::sdl
