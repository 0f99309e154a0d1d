#pragma once
// A clean world on the headless backend, stepped with an exact dt.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/headless/HeadlessBackend.h"

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::ResetForTests();
        engine::World::Get().SetBackend(&backend);
    }
    void TearDown() override {
        engine::World::ResetForTests();
        engine::World::Get().SetBackend(nullptr);
    }
    void Step(int frames = 1) { engine::World::Get().RunFrames(frames, dt); }
    // Runs frames until `seconds` of real time have passed.
    void RunFor(double seconds) {
        int frames = int(seconds / dt + 0.5);
        Step(frames);
    }

    float dt = 1.0f / 64.0f;
    engine::HeadlessBackend backend;
};

}  // namespace testsupport
