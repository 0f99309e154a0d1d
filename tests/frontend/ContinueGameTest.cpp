// ContinueGameTest.cpp: the load screen's labels, clicks and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Utf8.h"
#include "FrontEndFixture.h"
#include "frontend/ContinueGame.h"
#include "saves/RecordController.h"
#include "saves/SlotLabel.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"

namespace {

using fetest::FrontEnd;

// Each test writes or omits a record file, opens the screen and then compares the shared statics,
// labels and current scene with what the click should have done.
class LoadScreen : public FrontEnd {
protected:
    ContinueGame* Screen() { return Find<ContinueGame>(); }
    // The text is read from the SpriteFont on the button's own object. The reference points into
    // that component, so use it before the scene is replaced.
    const std::string& Label(int slot) {
        return Screen()->records[size_t(slot)]->gameObject()->GetComponent<engine::SpriteFont>()->text;
    }
    // A game of scenario 1 saved in `slot` in the year `year`.
    void SaveGame(int slot, int year) {
        MODLoadController::Instance().LoadMOD(1);
        Controller::kingIndex = 0;
        Controller::historyTime = year;
        // A failed ASSERT returns from this helper alone: the calling test would go on without its
        // record, and with `year` still set.
        ASSERT_TRUE(RecordController::Instance().SaveRecord(slot, [] {}));
        // The live state is wiped and the year put back to 190 after the save. A test that later
        // reads 197 therefore knows it came from the record, and one that reads 190 knows that
        // nothing was loaded.
        Informations::Reset();
        Controller::historyTime = 190;
    }
};

TEST_F(LoadScreen, WithNoSavesEverySlotKeepsItsShortLabelAndIsGreyed) {
    Load(frontend::kContinueGameScene);
    for (int i = 0; i < RecordController::kSlotCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Label(i), slot_label::EmptySlotLabel(i));
        EXPECT_LE(engine::utf8::Length(Label(i)), ContinueGame::kEmptyLabelMax);
        Click(Screen()->records[size_t(i)].Get(), 1);
    }
    EXPECT_EQ(engine::Scenes::Current(), frontend::kContinueGameScene);
}

TEST_F(LoadScreen, SlotThreeLoadsForPlayAndForTheEditor) {
    for (bool editor : {false, true}) {
        SCOPED_TRACE(editor);
        engine::World::ResetForTests();
        SaveGame(3, 197);
        // 6 is a marker that differs from the clicked slot: the editor's pass must overwrite it
        // with 3, while the play pass must leave it.
        CheatMakerController::Instance().recordIndex = 6;
        ContinueGameStatics::isCheatMaker = editor;
        Load(frontend::kContinueGameScene);
        const auto head = RecordController::Instance().GetHeadInfo()[3];
        ASSERT_TRUE(head);
        EXPECT_EQ(Label(3), slot_label::SlotLabel(3, *head));
        EXPECT_EQ(Label(2), slot_label::EmptySlotLabel(2));
        // With no extra frames only the tap's two run. The year is already 197 while the fade
        // still goes on, so the record is read before the scene changes.
        Click(Screen()->records[3].Get(), 0);
        EXPECT_EQ(Controller::historyTime, 197);
        EXPECT_TRUE(Screen()->IsSwitching());
        Screen()->OnRecordsButton(3);   // a second tap mid-fade loads nothing again
        Step(40);
        EXPECT_EQ(engine::Scenes::Current(), editor ? frontend::kCheatMakerScene : frontend::kInternalAffairsScene);
        EXPECT_EQ(CheatMakerController::Instance().recordIndex, editor ? 3 : 6);
    }
}

TEST_F(LoadScreen, AnEmptyLabelOfFourCjkCharactersStaysGreyed) {
    Load(frontend::kContinueGameScene);
    // A scene may give a slot any short text: four wide characters are four code points, not twelve bytes.
    engine::World::ResetForTests();
    engine::Scenes::Register("Short", 21, [] {
        uikit::MakeFadeCurtain();
        auto* screen = engine::GameObject::Create("Load")->AddComponent<ContinueGame>();
        screen->records[0] = widget::MakeButton(nullptr, "空空如也", {0, 0, 0});
    });
    Load("Short");
    // A slot that counts as empty has no button data, and the click below then leaves the scene
    // alone for all its 42 frames.
    EXPECT_EQ(Screen()->records[0]->GetButtonData().has_value(), false);
    Click(Screen()->records[0].Get(), 40);
    EXPECT_EQ(engine::Scenes::Current(), "Short");
}

TEST_F(LoadScreen, AMissingOrCorruptFileLoadsNothingAndTheScreenWaits) {
    for (bool corrupt : {false, true}) {
        SCOPED_TRACE(corrupt);
        engine::World::ResetForTests();
        SaveGame(1, 201);
        // The corrupt pass keeps the file but cuts it off inside its second tag, so it can be
        // opened and not parsed; the other pass deletes it.
        if (corrupt) std::ofstream(RecordController::RecordPath(1), std::ios::trunc) << "<GameRecord><King";
        else std::filesystem::remove(RecordController::RecordPath(1));
        ContinueGameStatics::isCheatMaker = true;
        Load(frontend::kContinueGameScene);
        // Cleared after the scene has loaded, so the count at the end covers the click alone: one
        // error line for a corrupt file, none for a missing one.
        log.Clear();
        Click(Screen()->records[1].Get(), 40);
        EXPECT_EQ(engine::Scenes::Current(), frontend::kContinueGameScene);
        EXPECT_FALSE(Screen()->IsSwitching());
        EXPECT_EQ(Controller::historyTime, 190);
        EXPECT_EQ(CheatMakerController::Instance().recordIndex, 1);   // set before the load, as it always was
        EXPECT_EQ(log.ErrorCount(), corrupt ? 1 : 0);
    }
}

TEST_F(LoadScreen, TheBackKeyLoadsTheTitleAtOnce) {
    Load(frontend::kContinueGameScene);
    uikit::MakeClickTrail();
    Step(1);
    // With 0 the key gets a single frame, which leaves no room for a fade.
    Back(0);
    EXPECT_EQ(engine::Scenes::Current(), frontend::kTitleScene);
    Step(1);
    int trails = 0;
    // Each comparison adds 0 or 1, so a trail carried over beside the title's own would give 2.
    for (engine::GameObject* root : engine::World::Get().Roots()) trails += root->name == "MouseTrack";
    EXPECT_EQ(trails, 1);   // the title's fresh one; the old one went before the load
}

}  // namespace
