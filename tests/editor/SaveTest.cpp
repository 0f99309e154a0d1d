// Saving from the editor: a tip per save, the failure tip, the button that comes back either way,
// the slot summary counting what a reload counts, and leaving without saving.
#include <gtest/gtest.h>

#include <filesystem>

#include "EditorFixture.h"
#include "editor/CMRules.h"
#include "engine/Controls.h"
#include "engine/Settings.h"
#include "saves/RecordController.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"

using State = CheatMakerController::State;

namespace edtest {
namespace {

class EditorSave : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        LoadFixtureSlot();
        OpenEditor();
    }
    bool SaveButtonOn() const { return Editor().buttonSave->GetComponent<engine::UiButton>()->IsColliderEnabled(); }
    static int Summary(const char* suffix) {
        return engine::Settings::GetInt("Record" + std::to_string(kSlot + 1) + suffix, -1);
    }
    const ZhongWen& text = ZhongWen::Instance();
};

TEST_F(EditorSave, TwoSavesShowTwoTipsForTwoSecondsEach) {
    Tap(Editor().buttonSave.Get());
    Step(10);
    Tap(Editor().buttonSave.Get());
    EXPECT_EQ(Tips(), (std::vector<std::string>{text.cheatSaveOver, text.cheatSaveOver}));
    EXPECT_TRUE(SaveButtonOn());
    RunFor(1.9);
    EXPECT_EQ(Tips().size(), 1u);   // the first has had its 2 s
    RunFor(0.2);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(EditorSave, AFolderThatCannotBeWrittenGivesTheFailureTipAndTheButtonComesBack) {
    namespace fs = std::filesystem;
    const fs::path folder = RecordController::RecordFolder();
    // Read-only, and the slot's temporary file blocked, which stops a writer running as root too.
    fs::create_directories(fs::path(RecordController::RecordPath(kSlot) + ".tmp"));
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    Informations::Instance().GetCityInfo(9)->money = 4321;   // an edit the slot does not get

    Tap(Editor().buttonSave.Get());
    EXPECT_EQ(Tips(), (std::vector<std::string>{text.cundangshibai}));
    EXPECT_TRUE(SaveButtonOn());

    fs::permissions(folder, fs::perms::owner_all);
    fs::remove(fs::path(RecordController::RecordPath(kSlot) + ".tmp"));
    ASSERT_TRUE(RecordController::Instance().LoadRecord(kSlot, nullptr));
    EXPECT_NE(Informations::Instance().GetCityInfo(9)->money, 4321);   // the old save stands
}

TEST_F(EditorSave, TheSummaryCountsTheKingsGeneralsRightAfterAMove) {
    Open(State::GeneralMode);
    CMGeneralPanel* panel = GeneralPanel();
    ASSERT_TRUE(panel->OnGeneralSelectChange(60));   // a free general
    ASSERT_TRUE(panel->OnKingSelectChange(cm::RowOf(panel->kingIdxList, 0)));
    ASSERT_TRUE(panel->OnGeneralSelectChange(14));   // a general of king 1's army
    ASSERT_TRUE(panel->OnKingSelectChange(cm::RowOf(panel->kingIdxList, 0)));
    Tap(Editor().buttonSave.Get());
    ASSERT_EQ(Tips(), (std::vector<std::string>{text.cheatSaveOver}));

    int serving = 0;
    for (const GeneralInfo& g : Informations::Instance().generals) serving += g.king == 0 && g.prisonerIdx == -1;
    EXPECT_EQ(serving, 8);   // 0..5, 60 and 14; 6 is a prisoner
    EXPECT_EQ(Summary("GeneralsNum"), serving);
    EXPECT_EQ(Summary("CitiesNum"), 3);
    ASSERT_TRUE(RecordController::Instance().LoadRecord(kSlot, nullptr));
    EXPECT_EQ(int(Informations::Instance().GetKingInfo(0)->generals.size()), serving);
    ExpectConsistentWorld();
}

TEST_F(EditorSave, LeavingTheEditorSavesNothing) {
    Open(State::CityMode);
    ASSERT_TRUE(CityPanel()->OnCitySelectChange(9));
    ASSERT_TRUE(CityPanel()->OnKingSelectChange(cm::RowOf(CityPanel()->kingIdxList, 2)));
    ReturnToMenu();
    Tap(Editor().buttonReturn.Get());
    RunFor(1.0);
    ASSERT_EQ(engine::Scenes::Current(), "StartScene");
    EXPECT_EQ(Informations::Instance().GetCityInfo(9)->king, 2);   // the edit stays in memory
    ASSERT_TRUE(RecordController::Instance().LoadRecord(kSlot, nullptr));
    EXPECT_EQ(Informations::Instance().GetCityInfo(9)->king, -1);
}

}  // namespace
}  // namespace edtest
