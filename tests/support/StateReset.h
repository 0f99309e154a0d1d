#pragma once
// StateReset.h: a test fixture that starts from a fresh world model, every cross-scene static
// at its process-start value, an unloaded tactic table and no asset overrides, and leaves them so.
// Link zhulu_state.
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "state/Informations.h"
#include "state/MagicManager.h"
#include "state/SceneStatics.h"

class StateTest : public ::testing::Test {
protected:
    // In the constructor, so that a derived fixture's members may hold the fresh world.
    StateTest() { Fresh(); }
    void TearDown() override { Fresh(); }

    static void Fresh() {
        Informations::Reset();
        ResetGameStatics();
        MagicManager::ResetForTests();
        engine::Assets::ClearOverrides();
    }
};
