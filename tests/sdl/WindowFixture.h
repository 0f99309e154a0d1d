/*
 * Gives tests an offscreen window, builders for a small scene and readers for the rendered pixels.
 * Open creates the backend and hands it to the World singleton, MakeCamera and MakeSprite fill the
 * world, Frame renders it, and At or AtWorld picks a pixel. World is given a raw pointer to a
 * backend the fixture owns, so the two must be parted before the backend is destroyed.
 */
#pragma once
// An offscreen window on the software renderer over a clean world, and
// helpers to read its frames in world units of a 640x480 camera.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Camera.h"
#include "engine/Sprites.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"

namespace sdltest {

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};
// Lets a failed EXPECT_EQ print the colours as numbers.
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// World rectangle [x0, x1) x [y0, y1) as output pixels of a 640x480 frame.
struct PixelBox {
    int x0, y0, x1, y1;   // columns and rows, ends excluded
    // World y grows upwards and rows grow downwards, so the top edge YMax gives the first row. A
    // rectangle with x from -10 to 10 and y from 20 to 50 becomes columns 310 to 330 and rows 190
    // to 220.
    static PixelBox FromWorld(engine::Rect r) {
        return {int(std::lround(r.x + 320)), int(std::lround(240 - r.YMax())), int(std::lround(r.XMax() + 320)),
                int(std::lround(240 - r.y))};
    }
    bool Contains(int x, int y, int margin = 0) const {
        return x >= x0 - margin && x < x1 + margin && y >= y0 - margin && y < y1 + margin;
    }
    // Here the margin shrinks the box, while in Contains it widens it; pixels between the two are
    // edge pixels a test can leave unjudged.
    bool Inside(int x, int y, int margin) const {
        return x >= x0 + margin && x < x1 - margin && y >= y0 + margin && y < y1 - margin;
    }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::ResetForTests(); }
    void TearDown() override {
        engine::World::ResetForTests();
        engine::World::Get().SetBackend(nullptr);
        backend.reset();
    }

    engine::sdl::SdlBackend& Open(int width = 640, int height = 480, engine::PictureSource pictures = {},
                                  engine::SoundSource sounds = {}) {
        // A second Open in one test replaces the window, so the old backend is detached before it
        // is freed.
        engine::World::Get().SetBackend(nullptr);
        backend.reset();
        engine::sdl::WindowOptions o;
        o.offscreen = true;
        o.width = width;
        o.height = height;
        o.pictures = std::move(pictures);
        o.sounds = std::move(sounds);
        backend = std::make_unique<engine::sdl::SdlBackend>(o);
        EXPECT_TRUE(backend->IsOpen()) << backend->Error();
        engine::World::Get().SetBackend(backend.get());
        return *backend;
    }

    engine::Image Frame() {
        // The capture has to be requested before Render, which produces the frame that TakeCapture
        // then hands over.
        backend->CaptureNextFrame();
        backend->Render();
        auto image = backend->TakeCapture();
        EXPECT_TRUE(image.has_value());
        return image ? *image : engine::Image{};
    }

    static engine::Camera* MakeCamera(engine::Color background, const char* name = "Main Camera") {
        auto* o = engine::GameObject::Create(name);
        o->tag = "MainCamera";
        o->localPosition = {0, 0, -10};
        auto* cam = o->AddComponent<engine::Camera>();
        cam->backgroundColor = background;
        return cam;
    }

    static engine::Sprite* MakeSprite(engine::Vec3 at, float w, float h, engine::Color color, int depth = 0) {
        auto* o = engine::GameObject::Create("Sprite");
        o->localPosition = at;
        auto* s = o->AddComponent<engine::Sprite>();
        s->width = w;
        s->height = h;
        s->color = color;
        s->depth = depth;
        return s;
    }

    static Rgba At(const engine::Image& img, int x, int y) {
        const std::uint8_t* p = img.Pixel(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
    // The pixel whose centre is the world point (x, y) under a 640x480 camera at the origin.
    static Rgba AtWorld(const engine::Image& img, float x, float y) {
        // The casts drop the fraction: world (0.5, 0.5) gives 320.5 and 239.5, hence column 320,
        // row 239.
        return At(img, int(x + 320), int(240 - y));
    }

    std::unique_ptr<engine::sdl::SdlBackend> backend;
};

}  // namespace sdltest
