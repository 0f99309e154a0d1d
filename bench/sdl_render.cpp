// One offscreen frame of the window backend on the software renderer: 500
// sprites and 100 Chinese labels under one 640x480 camera. Labels are cached
// after the first frame, so this is the steady cost of a busy screen.
#include <benchmark/benchmark.h>

#include "engine/Camera.h"
#include "engine/Sprites.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"

using namespace engine;

namespace {

engine::Image Tile(int size) {
    engine::Image img{size, size, std::vector<std::uint8_t>(std::size_t(size) * std::size_t(size) * 4)};
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = std::uint8_t(i * 7);
        img.rgba[i + 1] = 160;
        img.rgba[i + 2] = 90;
        img.rgba[i + 3] = 255;
    }
    return img;
}

void Build500SpritesAnd100Labels() {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<Camera>();
    for (int i = 0; i < 500; ++i) {
        auto* o = GameObject::Create("Sprite");
        o->localPosition = {float(i * 37 % 600 - 300), float(i * 53 % 440 - 220), 0};
        auto* s = o->AddComponent<Sprite>();
        s->spriteName = i % 2 ? "Tile" : "";   // half pictures, half tinted rectangles
        s->width = s->height = 32;
        s->color = {1, float(i % 5) / 5, 0.5f, 1};
        s->depth = i % 7;
    }
    const char* names[] = {"曹操", "刘备", "孙权", "关羽", "张飞", "赵云", "诸葛亮", "周瑜", "吕布", "貂蝉"};
    for (int i = 0; i < 100; ++i) {
        auto* o = GameObject::Create("Label");
        o->localPosition = {float(i * 61 % 560 - 280), float(i * 29 % 440 - 220), 0};
        auto* f = o->AddComponent<SpriteFont>();
        f->text = std::string(names[i % 10]) + "军" + std::to_string(i);
        f->characterSize = 20;
        f->depth = 10;
    }
}

void FrameOf500SpritesAnd100Labels(benchmark::State& state) {
    World::ResetForTests();
    sdl::WindowOptions o;
    o.offscreen = true;
    o.pictures = [](const std::string& name) -> std::optional<engine::Image> {
        if (name == "Tile") return Tile(32);
        return std::nullopt;
    };
    sdl::SdlBackend backend(o);
    if (!backend.IsOpen()) {
        state.SkipWithError(backend.Error().c_str());
        return;
    }
    World::Get().SetBackend(&backend);
    Build500SpritesAnd100Labels();
    backend.Render();   // rasterises the labels once
    for (auto _ : state) backend.Render();
    state.counters["texts rasterised"] = double(backend.TextRasterisations());
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(FrameOf500SpritesAnd100Labels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
