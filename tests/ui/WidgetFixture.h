#pragma once
// A clean world with a main camera that maps screen pixels one to one onto
// world units (world origin at the screen's centre), a fresh sound service,
// no back-key request and every cross-scene static at its start value.
#include <functional>
#include <string>

#include "engine/Camera.h"
#include "engine/Sprites.h"
#include "state/SceneStatics.h"
#include "support/EngineFixture.h"
#include "ui/MiscUi.h"
#include "ui/SoundController.h"

namespace uitest {

// Runs a function in its own per-frame step: a screen that polls a widget.
class Probe : public engine::Component {
public:
    std::function<void()> onUpdate;
protected:
    void Update() override { if (onUpdate) onUpdate(); }
};

class WidgetFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SoundController::ResetForTests();
        Misc::ResetBack();
        ResetGameStatics();
        engine::Screen::SetSize(640, 480);
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->localPosition = {0, 0, -10};
        cam->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        SoundController::ResetForTests();
        engine::Screen::SetSize(640, 480);
        EngineFixture::TearDown();
        Misc::ResetBack();
        ResetGameStatics();
    }
    // Screen pixels of a world point (before any test changes the screen size).
    static engine::Vec2 At(float worldX, float worldY) { return {worldX + 320, worldY + 240}; }

    // An object at `pos` with a sprite-font label.
    static engine::GameObject* MakeLabel(const std::string& name, engine::Vec3 pos, const std::string& text = "AB",
                                         engine::Pivot pivot = engine::Pivot::Center) {
        auto* o = engine::GameObject::Create(name);
        o->localPosition = pos;
        auto* f = o->AddComponent<engine::SpriteFont>();
        f->text = text;
        f->pivot = pivot;
        f->characterSize = 20;
        return o;
    }
    Probe* MakeProbe(std::function<void()> fn) {
        auto* p = engine::GameObject::Create("Probe")->AddComponent<Probe>();
        p->onUpdate = std::move(fn);
        return p;
    }
    int Clicks() const { return backend.sound.PlayCount("00038"); }
};

}  // namespace uitest
