// Window.cpp: the game in a window, with its own art, or a screenshot of its first scene.
#include "Window.h"

#include <cstdio>

#ifdef ZHULU_HAVE_SDL
#include "GameArt.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "state/CampaignMap.h"

// Runs the game through the SDL backend and turns each failure into a message and exit code 1. The
// campaign map is registered before RunWindow, since the picture callback may be asked for it once
// scenes draw. A non-empty screenshot path makes the run offscreen, and its last frame must then
// exist and be written for the run to succeed.
int RunGameWindow(const std::string& screenshot, int frames) {
    if (!engine::Scenes::Exists(0)) {
        std::fprintf(stderr, "zhulu: no scene is registered at build index 0\n");
        return 1;
    }
    game_art::RegisterCampaignMap(CampaignMap::Instance());
    engine::sdl::WindowOptions options;
    options.offscreen = !screenshot.empty();
    options.title = "逐鹿";
    options.preferenceFolder = "zhulu";
    options.pictures = game_art::Pictures();
    options.sounds = game_art::Sounds();
    engine::sdl::WindowRun run = engine::sdl::RunWindow(options, frames);
    if (!run.ok) {
        std::fprintf(stderr, "zhulu: %s; run with --headless to play without a window\n", run.error.c_str());
        return 1;
    }
    if (options.offscreen && (!run.lastFrame || !game_art::SavePng(*run.lastFrame, screenshot))) {
        std::fprintf(stderr, "zhulu: could not write the screenshot %s\n", screenshot.c_str());
        return 1;
    }
    return 0;
}
#else
// Keeps the same signature, so main.cpp needs no conditional code of its own.
int RunGameWindow(const std::string&, int) {
    std::fprintf(stderr, "zhulu: this build has no window backend; run with --headless\n");
    return 1;
}
#endif
