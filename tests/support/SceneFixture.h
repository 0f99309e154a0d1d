#pragma once
// SceneFixture.h: the headless world for tests that load the game's scenes: a fresh world model,
// every cross-scene static at its start value, a fresh sound service, no back-key request, no
// asset override and a 640x480 screen, before and after; the scenes and templates registered by
// the test are dropped afterwards. Link zhulu_ui.
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "state/Informations.h"
#include "state/SceneStatics.h"
#include "support/EngineFixture.h"
#include "ui/MiscUi.h"
#include "ui/SoundController.h"

namespace testsupport {

class SceneFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Fresh();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Fresh();
        engine::Scenes::Clear();
        engine::Templates::Clear();
    }
    static void Fresh() {
        Informations::Reset();
        ResetGameStatics();
        SoundController::ResetForTests();
        Misc::ResetBack();
        engine::Assets::ClearOverrides();
        engine::Screen::SetSize(640, 480);
        engine::Input::Reset();
    }
};

}  // namespace testsupport
