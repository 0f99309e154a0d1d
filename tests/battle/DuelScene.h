#pragma once
// DuelScene.h: the duel selection scene on the small world, headless, with stand-ins for the
// battlefield ("WarScene": writes the next scripted duel result and loads the selection back at
// once) and the campaign map ("Strategy": counts its starts), a scripted random source, and
// taps in design units.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "BattleWorld.h"
#include "battle/SelectGeneralToWarController.h"
#include "engine/Random.h"
#include "support/EngineFixture.h"

class SGSelectGeneralInfo;
class SGGeneralsListController;

namespace battletest {

class DuelScene : public testsupport::EngineFixture {
protected:
    struct Duel { int result; bool isEscape; };

    void SetUp() override;
    void TearDown() override;

    // Loads the selection scene and runs it until its dialogue (if any) has typed its text.
    void Enter();
    void Frames(int n) { Step(n); }
    void Seconds(double s) { RunFor(s); }

    SelectGeneralToWarController* Ctrl() const;   // null while another scene is loaded
    SGGeneralsListController* Columns() const;
    SGSelectGeneralInfo* RightCard() const;
    DialogueController* Dialogue() const;
    Button* Menu(int entry) const;
    std::string DialogueText() const;

    // A tap at a design point (origin in the middle, y up), then `after` frames.
    void Tap(engine::Vec3 world, int after = 3);
    void Tap(const engine::GameObject* at, int after = 3) { Tap(at->Position(), after); }
    void Click(int menuEntry, int after = 3);
    // The dialogue, once its text is complete, tapped on to go on; then `seconds` of time.
    void NextDialogue(double seconds = 0.8);
    void WaitForText();
    void PressBack(int after = 1);

    // Fights duels by the script, from the menu's "to war" to the selection's next start.
    void Fight(int result, bool isEscape = false);

    std::deque<Duel> battlefield;          // what the stand-in battlefield reports next
    int warScenes = 0, strategyScenes = 0;
    engine::ScriptedRandom random;
    std::unique_ptr<engine::ScopedRandomSource> randomScope;
};

}  // namespace battletest
