#pragma once
// SoldierFixture.h: a bare battlefield controller on the headless backend at dt 1/64 s, with no
// generals, and soldiers made by hand from a stub clip table ("Idle", "Run" and "Parry" one frame,
// "Attack" 5 frames at 10 fps, "Dead" 3 frames). Records of generals 3 (Left) and 10 (Right).
#include <gtest/gtest.h>

#include "battle/SolidersController.h"
#include "battle/SolidersHorse.h"
#include "battle/WarSceneController.h"
#include "engine/Random.h"
#include "state/GeneralInfo.h"
#include "support/EngineFixture.h"

namespace soldiertest {

constexpr int kLeftIdx = 3, kRightIdx = 10;
using Side = WarSceneController::WhichSide;
using Dir = WarSceneController::Direction;
using SState = SolidersController::State;

class SoldierFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    GeneralInfo& Record(Side side);
    WarSceneController& War() { return *war; }

    // A man entered in his side's lists (and front rank), facing the enemy, located on the grid.
    // A knight of any type but 6 carries an inactive horse child.
    SolidersController* Man(Side side, int type, engine::Vec3 pos, bool knight = false, int index = 0);
    // The grid rebuilt from where everyone stands now.
    void Rebuild() { war->RebuildLocations(); }
    // Frames with a scripted source that must not be drawn from.
    void StepNoDraws(int frames);

    engine::ScriptedRandom draws;     // installed for the test's lifetime
    engine::Ref<WarSceneController> war;
    engine::GameObject* root = nullptr;

private:
    std::unique_ptr<engine::ScopedRandomSource> scope;
    int nextIndex = 1;
};

}  // namespace soldiertest
