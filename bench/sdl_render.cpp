// Offscreen frames of the window backend on the software renderer: 500
// sprites and 100 Chinese labels under one 640x480 camera (labels are cached
// after the first frame, so this is the steady cost of a busy screen), a
// battle's figures, and the campaign map with its flags.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/GameArt.h"
#include "art/Art.h"
#include "campaign/StrategyScene.h"
#include "engine/Camera.h"
#include "engine/Sprites.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "state/CampaignMap.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "state/SceneStatics.h"
#include "ui/UiKit.h"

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

// A battle at its busiest: 200 soldiers (half of them riders) in mid-stride or
// mid-blow, both generals with horse, body and head, and 20 missiles, all the
// game's own pictures at the field's half scale. The Left army's scale is
// mirrored and its pictures face right already: the sprite's flip cancels the
// mirror, as the battle sets it, so its men blit without a flip.
void FrameOf200SoldiersAnd2Generals(benchmark::State& state) {
    World::ResetForTests();
    sdl::WindowOptions o;
    o.offscreen = true;
    o.pictures = [](const std::string& name) { return art::DrawPicture(name); };
    sdl::SdlBackend backend(o);
    if (!backend.IsOpen()) {
        state.SkipWithError(backend.Error().c_str());
        return;
    }
    World::Get().SetBackend(&backend);
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<Camera>();
    const auto figure = [](const std::string& picture, const std::string& size, float x, float y, bool left, bool facesRight) {
        auto* g = GameObject::Create("Figure");
        g->localPosition = {x, y, 0};
        g->localScale = {left ? -0.5f : 0.5f, 0.5f, 1};
        auto* s = g->AddComponent<Sprite>();
        s->SetSprite(size);
        s->spriteName = picture;
        s->flipX = facesRight;
        s->depth = int(-y);
    };
    const char* frames[] = {"Run/1", "Attack/2", "Idle/0", "Run/3"};
    for (int i = 0; i < 200; ++i) {
        const bool left = i < 100;
        char name[64];
        std::snprintf(name, sizeof name, "Soliders/%s/%s%03d", left ? "Red" : "Green", i % 2 ? "Knight" : "Solider", i % 11 + 1);
        figure(std::string(name) + "/" + frames[i % 4], name, float((left ? -300 : 20) + i % 10 * 28), float(-110 + i / 10 % 10 * 30), left, left);
    }
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        const std::string army = left ? "Red" : "Green";
        const float x = left ? -40.0f : 40.0f;
        figure("Generals/Horse" + army + "/Horse003/Fight/1", "Generals/Horse" + army + "/Horse003", x, -10, left, left);
        figure("Generals/Body" + army + "/Body01/AttackFront1/2", "Generals/Body" + army + "/Body01", x, -10, left, left);
        figure("Generals/Head" + army + "/Head04/AttackFront1/2", "Generals/Head" + army + "/Head04", x, -10, left, left);
    }
    for (int i = 0; i < 20; ++i)
        figure(i % 2 ? "Soliders/Other/Arrow" : "Soliders/Other/Knife", i % 2 ? "Soliders/Other/Arrow" : "Soliders/Other/Knife",
               float(-250 + i * 25), float(-100 + i * 13 % 250), i % 3 == 0, false);
    backend.Render();   // draws and uploads the pictures once
    for (auto _ : state) backend.Render();
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
}
BENCHMARK(FrameOf200SoldiersAnd2Generals)->Unit(benchmark::kMillisecond);

// The campaign map as a new game shows it once the map runs: the map picture under a camera at
// its centre, the 48 city flags waving with their name labels, the date; the scene built as the
// game builds it, with the game's own pictures.
void FrameOfTheCampaignMapWith48Flags(benchmark::State& state) {
    World::ResetForTests();
    Informations::Reset();
    ResetGameStatics();
    StrategyStatics::isFirstEnter = false;
    if (!MODLoadController::Instance().LoadMOD(1)) {
        state.SkipWithError("the second scenario did not load");
        return;
    }
    game_art::RegisterCampaignMap(CampaignMap::Instance());
    uikit::RegisterTemplates();
    strategyscene::RegisterStrategy();
    sdl::WindowOptions o;
    o.offscreen = true;
    o.pictures = game_art::Pictures();
    sdl::SdlBackend backend(o);
    if (!backend.IsOpen()) {
        state.SkipWithError(backend.Error().c_str());
        return;
    }
    World::Get().SetBackend(&backend);
    Scenes::Load(strategyscene::kScene);
    World::Get().RunFrames(3, 1.0f / 60);   // the load, the starts, one frame drawn and uploaded
    for (auto _ : state) backend.Render();
    World::ResetForTests();
    World::Get().SetBackend(nullptr);
    Informations::Reset();
    ResetGameStatics();
}
BENCHMARK(FrameOfTheCampaignMapWith48Flags)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
