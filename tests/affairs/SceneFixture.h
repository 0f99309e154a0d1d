#pragma once
// SceneFixture.h: the scene "InternalAffairs" on the headless backend over the small world of
// AffairsFixture.h, stand-ins for the scenes it leaves to, and pointer input in design units.
#include <gtest/gtest.h>

#include <string>

#include "AffairsFixture.h"
#include "affairs/GeneralsInfoController.h"
#include "affairs/IAController.h"
#include "affairs/IAListPanel.h"
#include "affairs/IAOverController.h"
#include "affairs/PowerMap.h"
#include "affairs/SavingController.h"
#include "support/EngineFixture.h"

namespace iatest {

// A command panel that builds a list: what the next commands plug into the menu.
class FakeListPanel : public engine::Component, public IAListPanel {
public:
    bool listed = false;   // what BuildList answers
    int builds = 0;
    bool BuildList() override {
        ++builds;
        return listed;
    }
};

class SceneTest : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the scene (the menu before its panels, or after) and runs its first frame.
    void Open(bool panelsBeforeMenu = false);
    // Like Open, with a list panel of ours for command n before the first frame.
    FakeListPanel* OpenWithListPanel(int n, bool listed, bool panelsBeforeMenu = false);

    IAController* Menu() const;
    GeneralsInfoController* Generals() const;
    PowerMap* Map() const;
    IAOverController* Box() const;
    SavingController* Saving() const;
    Button* Command(int n) const { return Menu()->commandsButton[size_t(n)].Get(); }

    // Pointer input at design points (origin in the middle, y up); the tap takes two frames.
    void Tap(engine::Vec2 world);
    void Tap(const Button* button);           // the middle of its label
    void TapCommand(int n) { Tap(Command(n)); }
    void Escape();                            // the key, one frame
    void Seconds(float s) { Step(int(s / dt + 0.5f)); }

    static engine::Color LabelColor(const Button* button);
    static std::string LabelText(const Button* button);
    static bool TakesInput(const Button* button) { return button && button->IsEnabled(); }
};

}  // namespace iatest
