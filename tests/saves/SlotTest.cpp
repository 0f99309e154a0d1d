// SlotTest.cpp: slot files and summaries, failed writes, and what a load mends.
#include <gtest/gtest.h>

#include <filesystem>

#include "SaveFixture.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "saves/RecordController.h"
#include "state/Controller.h"
#include "state/Informations.h"

using savetest::SaveTest;
namespace fs = std::filesystem;

namespace {

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at == std::string::npos) ADD_FAILURE() << "no " << from;
    else text.replace(at, from.size(), to);
    return text;
}

// Saves the fixture to slot 1, lets `edit` change the file, and loads it.
bool LoadEdited(const std::function<std::string(std::string)>& edit) {
    savetest::BuildFixtureWorld();
    if (!RecordController::Instance().SaveRecord(0, nullptr)) return false;
    const std::string path = RecordController::RecordPath(0);
    savetest::WriteFile(path, edit(savetest::ReadFile(path)));
    Informations::Reset();
    return RecordController::Instance().LoadRecord(0, nullptr);
}

}  // namespace

TEST_F(SaveTest, SlotsAreNumberedFromOne) {
    savetest::BuildFixtureWorld();
    RecordController& rc = RecordController::Instance();
    EXPECT_EQ(RecordController::RecordPath(0), dataDir + "/SAVES/KORVA01.SAV.xml");
    EXPECT_EQ(RecordController::RecordPath(7), dataDir + "/SAVES/KORVA08.SAV.xml");
    ASSERT_TRUE(rc.SaveRecord(0, nullptr));   // creates the folder
    ASSERT_TRUE(rc.SaveRecord(7, nullptr));
    EXPECT_TRUE(fs::is_regular_file(dataDir + "/SAVES/KORVA01.SAV.xml"));
    EXPECT_TRUE(fs::is_regular_file(dataDir + "/SAVES/KORVA08.SAV.xml"));
    EXPECT_EQ(engine::Settings::GetInt("Record1"), 1);
    EXPECT_EQ(engine::Settings::GetInt("Record8"), 1);
    for (int bad : {-1, 8}) {
        engine::LogCapture log;
        bool called = false;
        EXPECT_FALSE(rc.SaveRecord(bad, [&] { called = true; }));
        EXPECT_FALSE(called);
        EXPECT_EQ(log.ErrorCount(), 1);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dataDir + "/SAVES"), fs::directory_iterator()), 2);
}

TEST_F(SaveTest, SummariesComeFromTheStoredSettings) {
    savetest::BuildFixtureWorld();
    Controller::historyTime = 203;
    bool called = false;
    ASSERT_TRUE(RecordController::Instance().SaveRecord(2, [&] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_EQ(engine::Settings::GetInt("Record3SelectKing"), 0);

    // The summary is on disk, not only in memory.
    engine::Settings::Reload();
    auto heads = RecordController::Instance().GetHeadInfo();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(heads[i].has_value(), i == 2) << "slot " << i;
    ASSERT_TRUE(heads[2]);
    EXPECT_EQ(heads[2]->generalIdx, 0);
    EXPECT_EQ(heads[2]->cityNum, 3);
    EXPECT_EQ(heads[2]->generalNum, 10);   // prisoners are not his
    EXPECT_EQ(heads[2]->HistoryTime, 203);

    // A slot marked saved with its values lost reads -1 for each; a mark of
    // neither a save nor a save under way is no save.
    engine::Settings::SetInt("Record5", 1);
    engine::Settings::SetInt("Record6", 3);
    heads = RecordController::Instance().GetHeadInfo();
    ASSERT_TRUE(heads[4]);
    EXPECT_EQ(heads[4]->generalIdx, -1);
    EXPECT_EQ(heads[4]->cityNum, -1);
    EXPECT_EQ(heads[4]->generalNum, -1);
    EXPECT_EQ(heads[4]->HistoryTime, -1);
    EXPECT_FALSE(heads[5]);
}

TEST_F(SaveTest, FailedWriteKeepsTheOldSlotAndSaysSo) {
    RecordController& rc = RecordController::Instance();
    savetest::BuildFixtureWorld();
    ASSERT_TRUE(rc.SaveRecord(1, nullptr));
    const std::string path = RecordController::RecordPath(1);
    const std::string old = savetest::ReadFile(path);

    // A folder squatting on the temporary name makes the write fail even for root.
    fs::create_directory(path + ".tmp");
    Controller::historyTime = 250;
    engine::LogCapture log;
    bool called = false;
    EXPECT_FALSE(rc.SaveRecord(1, [&] { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_GE(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("SaveRecord"));
    EXPECT_EQ(savetest::ReadFile(path), old);
    engine::Settings::Reload();
    EXPECT_EQ(rc.GetHeadInfo()[1]->HistoryTime, 195);
    EXPECT_TRUE(rc.LoadRecord(1, nullptr));
    EXPECT_EQ(Controller::historyTime, 195);
}

// A save whose settings cannot be stored does not touch the file, so the
// label the settings keep still describes the slot.
TEST_F(SaveTest, ASaveTheSettingsCannotRecordLeavesTheSlotAsItWas) {
    RecordController& rc = RecordController::Instance();
    savetest::BuildFixtureWorld();
    ASSERT_TRUE(rc.SaveRecord(1, nullptr));
    const std::string path = RecordController::RecordPath(1);
    const std::string old = savetest::ReadFile(path);

    const std::string squat = engine::Settings::FilePath() + ".tmp";
    fs::create_directory(squat);             // the settings cannot be written
    Controller::historyTime = 250;
    engine::LogCapture log;
    bool called = false;
    EXPECT_FALSE(rc.SaveRecord(1, [&] { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains("SaveRecord"));
    EXPECT_EQ(savetest::ReadFile(path), old);
    fs::remove(squat);
    engine::Settings::Reload();
    EXPECT_EQ(rc.GetHeadInfo()[1]->HistoryTime, 195);
}

// The settings keep a mark that a save was under way until its summary is
// stored: a label read while that mark stands comes from the slot's own file,
// so a summary lost after the file was replaced cannot describe the old game.
TEST_F(SaveTest, ASlotLeftMarkedMidSaveIsLabelledByItsFile) {
    RecordController& rc = RecordController::Instance();
    savetest::BuildFixtureWorld();
    Controller::historyTime = 250;
    ASSERT_TRUE(rc.SaveRecord(2, nullptr));
    ASSERT_EQ(engine::Settings::GetInt("Record3"), 1);
    engine::Settings::SetInt("Record3", 2);                 // as a summary lost mid-save leaves it
    engine::Settings::SetInt("Record3HistoryTime", 111);    // the old game's
    engine::Settings::SetInt("Record4", 2);                 // a first save that never wrote its file
    auto heads = rc.GetHeadInfo();
    ASSERT_TRUE(heads[2]);
    EXPECT_EQ(heads[2]->HistoryTime, 250);
    EXPECT_EQ(heads[2]->generalIdx, 0);
    EXPECT_EQ(heads[2]->cityNum, 3);
    EXPECT_EQ(heads[2]->generalNum, 10);
    EXPECT_FALSE(heads[3]);

    savetest::WriteFile(RecordController::RecordPath(2), "<GameRecord><HeadInfo");   // nothing that reads as a save
    EXPECT_FALSE(rc.GetHeadInfo()[2]);
    ASSERT_TRUE(rc.SaveRecord(2, nullptr));                 // the next save settles it
    EXPECT_EQ(engine::Settings::GetInt("Record3"), 1);
    EXPECT_EQ(rc.GetHeadInfo()[2]->HistoryTime, 250);
}

TEST_F(SaveTest, SaveFailsWhenTheFolderCannotBeMade) {
    savetest::WriteFile(dataDir + "/SAVES", "a file where the folder should be");
    savetest::BuildFixtureWorld();
    engine::LogCapture log;
    bool called = false;
    EXPECT_FALSE(RecordController::Instance().SaveRecord(0, [&] { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_FALSE(RecordController::Instance().GetHeadInfo()[0]);
    EXPECT_FALSE(engine::Settings::HasKey("Record1"));
}

TEST_F(SaveTest, LoadClampsCurrentTroopsToTheirMaximum) {
    const struct { int soldierCur, knightCur, soldierCurAfter, knightCurAfter; } cases[] = {
        {-5, 40, 0, 24}, {150, 24, 150, 24}, {500, -1, 354, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.soldierCur << "/" << c.knightCur);
        // The last general has soldierMax 354 and knightMax 24.
        ASSERT_TRUE(LoadEdited([&](std::string t) {
            size_t at = t.rfind("<GeneralsInfo ");
            std::string line = t.substr(at, t.find('\n', at) - at);
            std::string edited = Replace(line, "soldierCur=\"304\"", "soldierCur=\"" + std::to_string(c.soldierCur) + "\"");
            edited = Replace(edited, "knightCur=\"14\"", "knightCur=\"" + std::to_string(c.knightCur) + "\"");
            return t.replace(at, line.size(), edited);
        }));
        const GeneralInfo& g = *Informations::Instance().GetGeneralInfo(254);
        EXPECT_EQ(g.soldierCur, c.soldierCurAfter);
        EXPECT_EQ(g.knightCur, c.knightCurAfter);
    }
}

TEST_F(SaveTest, FileWithoutScenarioLoadsAsTheSecond) {
    savetest::BuildFixtureWorld(1);   // eighteen kings
    ASSERT_TRUE(RecordController::Instance().SaveRecord(0, nullptr));
    const std::string path = RecordController::RecordPath(0);
    savetest::WriteFile(path, Replace(savetest::ReadFile(path), "<Mod Index=\"1\" />", ""));
    Controller::MODSelect = 3;
    ASSERT_TRUE(RecordController::Instance().LoadRecord(0, nullptr));
    EXPECT_EQ(Controller::MODSelect, 1);
    EXPECT_EQ(Informations::Instance().kingNum, 18);
    EXPECT_EQ(Informations::Instance().kings.size(), 19u);
}

TEST_F(SaveTest, FileWithBlanksAroundItLoads) {
    EXPECT_TRUE(LoadEdited([](std::string t) { return "\n\n  \t" + t + "\n\n  "; }));
}

// An army with nobody left but prisoners: they stay in the game in a city of its king, or go free.
TEST_F(SaveTest, PrisonersOfAnArmyWithoutGeneralsAreNotLost) {
    const struct { const char* name; const char* cityFrom; bool kingLosesCities; int city; std::vector<int> prisons; } cases[] = {
        {"held where the army set out", "9", false, 9, {19}},
        {"held in the king's first city", "2", false, 0, {25, 19}},   // city 2 is king 1's
        {"freed when the king has no city", "9", true, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadEdited([&](std::string t) {
            t = Replace(t, "cityFrom=\"0\" cityTo=\"2\" commander=\"8\"",
                        std::string("cityFrom=\"") + c.cityFrom + "\" cityTo=\"2\" commander=\"8\"");
            t = Replace(t, "generals=\"8,9\" prisons=\"19\"", "generals=\"\" prisons=\"19\"");
            if (c.kingLosesCities)
                for (int i = 0; i < 3; ++i) t = Replace(t, "<CitiesInfo king=\"0\"", "<CitiesInfo king=\"-1\"");
            return t;
        }));
        Informations& info = Informations::Instance();
        ASSERT_EQ(info.armys.size(), 1u);   // the emptied army is gone
        const GeneralInfo& prisoner = *info.GetGeneralInfo(19);
        EXPECT_EQ(prisoner.city, c.city);
        if (c.city >= 0) {
            EXPECT_EQ(prisoner.prisonerIdx, 0);
            EXPECT_EQ(prisoner.king, 1);   // still his own king's man, held by king 0
            EXPECT_EQ(info.cities[c.city].prisons, c.prisons);
        } else {
            EXPECT_EQ(prisoner.king, -1);
            EXPECT_EQ(prisoner.prisonerIdx, -1);
            for (const CityInfo& city : info.cities) EXPECT_EQ(std::count(city.prisons.begin(), city.prisons.end(), 19), 0);
        }
    }
}

TEST_F(SaveTest, ArmyRecordsFollowTheirArmies) {
    ASSERT_TRUE(LoadEdited([](std::string t) { return t; }));
    Informations& info = Informations::Instance();
    ASSERT_EQ(info.armys.size(), 2u);
    for (int g : {8, 9}) {
        EXPECT_EQ(info.GetGeneralInfo(g)->city, -1);
        EXPECT_EQ(info.GetGeneralInfo(g)->king, 0);
    }
    EXPECT_EQ(info.GetGeneralInfo(19)->prisonerIdx, 0);
    EXPECT_EQ(info.GetGeneralInfo(19)->city, -1);
    EXPECT_EQ(info.armys[0]->prisons, std::vector<int>{19});
    EXPECT_TRUE(info.armys[1]->prisons.empty());
}
