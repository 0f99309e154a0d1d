// The save screen: empty and occupied slots, the overwrite box, a save the disk refuses, leaving.
#include <gtest/gtest.h>

#include <filesystem>

#include "SceneFixture.h"
#include "engine/Storage.h"
#include "saves/RecordController.h"
#include "saves/SlotLabel.h"
#include "state/Controller.h"
#include "state/ZhongWen.h"

using namespace iatest;
using SState = SavingController::State;
namespace fs = std::filesystem;

namespace {

// Drives the save screen with taps and the back key, and compares what it shows with what is on
// disk. A tap on an empty slot saves at once; a tap on an occupied one moves to Chosen and opens
// the box, where OK overwrites and Cancel or the back key returns to Normal. Tests that need an
// occupied slot write it through RecordController before opening the screen.
class SaveScreen : public SceneTest {
protected:
    void OpenSaving() {
        Open();
        TapCommand(IAController::kSaving);
        Seconds(0.7f);   // the slide-out, then the screen's own slide in
    }
    Button* Record(int n) const { return Saving()->records[size_t(n)].Get(); }
    // A missing file reads as an empty string, so a comparison means something only after a save
    // is known to have succeeded.
    std::string FileOf(int n) const {
        return engine::Storage::ReadText(RecordController::RecordPath(n)).value_or("");
    }
    std::string Label(int n) const { return LabelText(Record(n)); }
    bool BoxShown() const { return Saving()->confirmBox->ActiveInHierarchy(); }
    // Builds the label from the game in memory, not from the file, so a match shows that the slot
    // displays the present game.
    std::string CurrentLabel(int n) const { return slot_label::SlotLabel(n, *slot_label::HeadInfoOfGame()); }
};

TEST_F(SaveScreen, AnEmptySlotSavesAtOnceAndThenAsksBeforeItIsOverwritten) {
    OpenSaving();
    EXPECT_EQ(Label(2), slot_label::EmptySlotLabel(2));
    Tap(Record(2));
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(Label(2), CurrentLabel(2));
    ASSERT_TRUE(RecordController::Instance().GetHeadInfo()[2].has_value());
    // The label and the head info are already right before this frame; the return to Normal is
    // checked only after it.
    Step();
    EXPECT_EQ(Saving()->state, SState::Normal);
    EXPECT_EQ(LabelColor(Record(2)), engine::Color::White());
    EXPECT_TRUE(TakesInput(Record(5)));
    EXPECT_FALSE(Saving()->tip->gameObject()->ActiveSelf());   // a save that works says nothing more
    EXPECT_TRUE(Saving()->gameObject()->ActiveSelf());          // the screen stays open

    Tap(Record(2));
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Saving()->state, SState::Chosen);
    EXPECT_EQ(LabelColor(Record(2)), engine::Color::Red());
    // While the box is open the other slots take no input, so the chosen slot cannot change under
    // it.
    EXPECT_FALSE(TakesInput(Record(0)));
}

TEST_F(SaveScreen, CancelAndTheBackKeyLeaveTheSlotAsItWas) {
    ASSERT_TRUE(RecordController::Instance().SaveRecord(4, nullptr));
    const std::string saved = FileOf(4);
    // Moving the game on makes any stray write visible, as the file would no longer equal the copy
    // read above.
    Controller::historyTime = 199;   // a later game, not to be written
    OpenSaving();
    const std::string label = Label(4);
    ASSERT_TRUE(slot_label::IsSavedSlotLabel(label));

    Tap(Record(4));
    ASSERT_TRUE(BoxShown());
    Tap(Saving()->cancelButton.Get());
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(Saving()->state, SState::Normal);
    EXPECT_EQ(Saving()->index, -1);
    EXPECT_EQ(LabelColor(Record(4)), engine::Color::White());
    EXPECT_EQ(Label(4), label);
    EXPECT_EQ(FileOf(4), saved);

    Tap(Record(4));
    Escape();   // the back key in the box is its Cancel
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(FileOf(4), saved);
    EXPECT_TRUE(Saving()->gameObject()->ActiveSelf());

    // The counterpart of the two refusals: with OK the file does change, which shows that the
    // equal files above were not equal merely because the game had stayed the same.
    Tap(Record(4));
    Tap(Saving()->okButton.Get());
    Step();
    EXPECT_NE(FileOf(4), saved);
    EXPECT_EQ(Label(4), CurrentLabel(4));
    EXPECT_EQ(Saving()->state, SState::Normal);
}

TEST_F(SaveScreen, ASaveTheDiskRefusesPutsTheLabelBackAndSaysSoForTwoSeconds) {
    ASSERT_TRUE(RecordController::Instance().SaveRecord(1, nullptr));
    const std::string oldLabel = slot_label::SlotLabel(1, RecordController::Instance().GetHeadInfo()[1]);
    const std::string saved = FileOf(1);
    Station(60, 0);   // the game moves on
    // Read-only, and the slot's temporary file blocked, which stops a writer running as root too.
    const fs::path folder = RecordController::RecordFolder();
    // A directory under the temporary file's name cannot be opened as a file for writing. Both
    // must be made before the folder turns read-only, since nothing can be created in it
    // afterwards.
    fs::create_directories(fs::path(RecordController::RecordPath(1) + ".tmp"));
    fs::create_directories(fs::path(RecordController::RecordPath(6) + ".tmp"));
    // Read and execute stay on so that the existing records can still be listed and opened.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    OpenSaving();

    Tap(Record(1));
    Tap(Saving()->okButton.Get());
    // Compared with the label taken before Station, so the slot must show the record still on
    // disk, not the game that failed to save.
    EXPECT_EQ(Label(1), oldLabel);
    EXPECT_FALSE(Saving()->isSavingFile);
    EXPECT_TRUE(Saving()->tip->gameObject()->ActiveSelf());
    EXPECT_EQ(Saving()->tip->text, ZhongWen::Instance().cundangshibai);
    Step();
    EXPECT_EQ(Saving()->state, SState::Normal);
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(TakesInput(Record(1)));
    EXPECT_EQ(LabelColor(Record(1)), engine::Color::White());

    Tap(Record(6));   // an empty slot keeps its empty label
    EXPECT_EQ(Label(6), slot_label::EmptySlotLabel(6));
    // 1.9 seconds and then 0.2 more bracket the two-second limit.
    Seconds(1.9f);
    EXPECT_TRUE(Saving()->tip->gameObject()->ActiveSelf());   // two seconds from the second failure
    Seconds(0.2f);
    EXPECT_FALSE(Saving()->tip->gameObject()->ActiveSelf());

    // Write permission has to come back before the blocking directories can be removed. Only
    // EXPECT is used in this test after the folder is locked, so a failed check still reaches this
    // clean-up.
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove(fs::path(RecordController::RecordPath(1) + ".tmp"));
    fs::remove(fs::path(RecordController::RecordPath(6) + ".tmp"));
    EXPECT_EQ(FileOf(1), saved);
    EXPECT_FALSE(RecordController::Instance().GetHeadInfo()[6].has_value());
}

TEST_F(SaveScreen, TheBackKeyClosesTheScreenAfterItsSlide) {
    OpenSaving();
    Escape();
    EXPECT_EQ(Saving()->state, SState::Leaving);
    Escape();   // nothing is polled while it leaves
    // The two waits bracket the slide: still showing after 0.15 seconds, gone after 0.25.
    Seconds(0.15f);
    EXPECT_TRUE(Saving()->gameObject()->ActiveSelf());
    Seconds(0.1f);
    EXPECT_FALSE(Saving()->gameObject()->ActiveSelf());
    EXPECT_EQ(Saving()->state, SState::Normal);
    EXPECT_EQ(Menu()->state, IAController::State::Normal);
    EXPECT_FALSE(Box()->gameObject()->ActiveSelf());
}

}  // namespace
