#pragma once
// BattlefieldFixture.h: the real "WarScene" on the headless backend at dt 1/64 s, opened on a
// loaded scenario's two generals, generals only; a stand-in selection scene records the return.
// Pointer input in screen pixels (y up) or at design points of the interface camera.
#include <gtest/gtest.h>

#include "battle/GeneralController.h"
#include "battle/WarSceneController.h"
#include "engine/Random.h"
#include "state/Informations.h"
#include "support/EngineFixture.h"

namespace bftest {

constexpr int kLeftIdx = 3, kRightIdx = 10;

class BattlefieldTest : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Both records, before the scene opens; the fixture gives them plain figures by default.
    GeneralInfo& LeftInfo() { return *Informations::Instance().GetGeneralInfo(kLeftIdx); }
    GeneralInfo& RightInfo() { return *Informations::Instance().GetGeneralInfo(kRightIdx); }

    void Open();                         // loads "WarScene" and runs its first frame
    WarSceneController& War() { return *war; }
    GeneralController& Left() { return *war->leftGeneral; }
    GeneralController& Right() { return *war->rightGeneral; }

    // The opening walked through as a player does: each taunt typed out, then a tap.
    void PassOpening();
    // From the open menu: the order's button tapped once the slide is over, and its slide out.
    void GiveOrder(int code);
    // The back key on the open menu once its slide is over: the battle resumes.
    void CloseMenu();
    // Through the opening and the menu's back key to the running battle, no order given.
    void StartRunning();

    void TapPixel(engine::Vec2 px);      // a press for one frame, its release, then 2 frames
    void TapDesign(engine::Vec2 at);     // at a design point of the interface camera
    void RunUntil(const std::function<bool()>& done, int maxFrames);

    int returns = 0;                     // loads of the stand-in selection scene
    engine::Ref<WarSceneController> war;
};

}  // namespace bftest
