#pragma once
// EditorFixture.h: the editor as the load screen opens it: a fixture world saved to a slot and
// loaded back through RecordController, the "CheatMaker" scene, and pointer input in design units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/CMCityPanel.h"
#include "editor/CMGeneralPanel.h"
#include "editor/CMKingPanel.h"
#include "editor/CMMainMenu.h"
#include "editor/CheatMakerController.h"
#include "support/EngineFixture.h"

namespace edtest {

constexpr int kSlot = 2;   // the slot the fixture world is saved to and loaded from

// Scenario 4's five kings, straight into the tables and linked as a load links them:
//   king 0  monarch 0, cities 0 (0 prefect, 1, 2; prisoners 30 of king 1 and 41, the monarch of
//           fallen king 3), 1 (3 prefect, 4), 2 (5 alone)
//   king 1  monarch 10, cities 3 (10 prefect, 11, 12), 4 (13); an army of 14 (commander) and 15
//           holding 6 of king 0
//   king 2  monarch 20, cities 5 (21 prefect, the monarch 20 stationed beside him), 6 (22); an army
//           of 23 alone holding 16 of king 1
//   king 3  fallen; its monarch 41 is a prisoner
//   king 4  monarch 40, no city: an army of 40 (commander) and 42
//   remnant city 7 (50 prefect, 51); every other general free, cities 8..47 without owner.
// The player leads king 0.
void BuildFixtureWorld();

// Every failure names the record that breaks the rule:
//   each prefect is -1 or one of his city's generals; a city's generals stand there and serve its
//   owner; an army's generals serve its king and its commander is one of them;
//   each prisoner is in exactly one prisoner list, held by that holder's king, never by his own;
//   every standing king's monarch serves him;
//   the kings' city lists hold the cities whose records name them, once each.
void ExpectConsistentWorld();

// The world model's records without the order of the kings' city lists (the editor refiles a
// city it shows), for "nothing was written".
std::string WorldFingerprint();

class EditorTest : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Saves the fixture world to kSlot and loads it back, as the front end's load screen does.
    void LoadFixtureSlot();
    // Loads "CheatMaker" and lets the main menu slide in.
    void OpenEditor();
    // From the main menu, by its button: the panel slides in.
    void Open(CheatMakerController::State screen);
    void ReturnToMenu();                        // the Return button, and the slide back

    // Pointer input at design points (origin in the middle, y up), through the editor's camera.
    static engine::Vec2 At(engine::Vec2 world);
    static engine::Vec2 CentreOf(engine::GameObject* withCollider);
    void Tap(engine::Vec2 world);
    void Tap(engine::GameObject* withCollider) { Tap(CentreOf(withCollider)); }
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 4);

    // A row chosen by hand: the list opened, scrolled to the row, and the row tapped.
    void PickRow(CMPopupList* list, int row);

    CheatMakerController& Editor() const { return CheatMakerController::Instance(); }
    CMMainMenu* Menu() const;
    CMKingPanel* KingPanel() const;
    CMCityPanel* CityPanel() const;
    CMGeneralPanel* GeneralPanel() const;
    std::vector<std::string> Tips() const;      // texts of the tips on screen, oldest first
};

}  // namespace edtest
