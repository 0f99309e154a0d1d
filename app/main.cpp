// zhulu: picks a backend, registers the scenes and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Scenes.h"
#include "Window.h"
#include "engine/Assets.h"
#include "engine/CurlHttp.h"
#include "engine/Http.h"
#include "engine/World.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;
    std::string screenshot;
    bool ok = true;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") o.headless = true;
        else if (a == "--frames" && i + 1 < argc) o.frames = std::atoi(argv[++i]);
        else if (a == "--screenshot" && i + 1 < argc) o.screenshot = argv[++i];
        else {
            std::fprintf(stderr, "unknown argument: %s\n", a.c_str());
            o.ok = false;
        }
    }
    return o;
}

int RunHeadless(int frames) {
    if (!engine::Scenes::Exists(0)) {
        std::fprintf(stderr, "zhulu: no scene is registered at build index 0\n");
        return 1;
    }
    engine::HeadlessBackend backend;
    engine::World::Get().SetBackend(&backend);
    engine::Scenes::Load(0);
    // The load happens at the end of the first frame.
    engine::World::Get().RunFrames(frames < 0 ? 60 : frames, 1.0f / 60.0f);
    engine::World::ResetForTests();
    engine::World::Get().SetBackend(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o = Parse(argc, argv);
    if (!o.ok) {
        std::fprintf(stderr, "usage: zhulu [--headless] [--frames N] [--screenshot FILE]\n");
        return 2;
    }
    engine::Assets::SetExecutablePath(argv[0]);
    RegisterGameScenes();
    // The remote ad switch's requests; the client outlives the frame loop and joins its threads.
    engine::CurlHttpClient http;
    engine::Http::SetClient(&http);
    const int rc = o.headless ? RunHeadless(o.frames) : RunGameWindow(o.screenshot, o.frames);
    engine::Http::SetClient(nullptr);
    return rc;
}
