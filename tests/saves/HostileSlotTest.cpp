// HostileSlotTest.cpp: slot indexes from outside the eight, something else where a slot's
// file should be, and a file whose general stands in another king's city.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <filesystem>

#include "SaveFixture.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "saves/RecordController.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "support/ScenarioXml.h"

using savetest::SaveTest;

namespace {

std::string Saved(int slot) {
    EXPECT_TRUE(RecordController::Instance().SaveRecord(slot, nullptr));
    return savetest::ReadFile(RecordController::RecordPath(slot));
}

// Loads `from`, saves to `to`, and says whether that save reloads and saves to the same bytes.
void ExpectRoundTripSettles(int from, int to) {
    RecordController& rc = RecordController::Instance();
    engine::LogCapture log;
    ASSERT_TRUE(rc.LoadRecord(from, nullptr)) << log.Text();
    const std::string first = Saved(to);
    const int listed = int(Informations::Instance().GetKingInfo(Controller::kingIndex)->generals.size());
    ASSERT_TRUE(rc.LoadRecord(to, nullptr)) << log.Text();
    EXPECT_EQ(Saved(to), first);
    EXPECT_EQ(int(Informations::Instance().GetKingInfo(Controller::kingIndex)->generals.size()), listed);
    EXPECT_EQ(engine::Settings::GetInt("Record" + std::to_string(to + 1) + "GeneralsNum"), listed);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace

// The range comes first: index + 1 for INT_MAX would overflow (the sanitizer build sees it).
TEST_F(SaveTest, SlotIndexOutsideTheEightIsOneLineWithoutArithmetic) {
    savetest::BuildFixtureWorld();
    RecordController& rc = RecordController::Instance();
    for (int bad : {INT_MAX, INT_MIN, -1, 8}) {
        SCOPED_TRACE(bad);
        engine::LogCapture log;
        EXPECT_FALSE(rc.SaveRecord(bad, nullptr));
        EXPECT_FALSE(rc.LoadRecord(bad, nullptr));
        EXPECT_EQ(log.ErrorCount(), 2);
        EXPECT_TRUE(log.Contains("slot index " + std::to_string(bad) + " is not 0..7")) << log.Text();
        EXPECT_EQ(RecordController::RecordPath(bad), "");
    }
}

TEST_F(SaveTest, SomethingElseInASlotsPlaceIsNamedOnLoadAndSave) {
    savetest::BuildFixtureWorld();
    RecordController& rc = RecordController::Instance();
    ASSERT_TRUE(rc.SaveRecord(0, nullptr));
    const std::string before = savetest::ReadFile(RecordController::RecordPath(0));
    engine::Storage::CreateDirectory(RecordController::RecordPath(3));
    ASSERT_EQ(mkfifo(RecordController::RecordPath(4).c_str(), 0600), 0);
    const struct { int slot; const char* says; } cases[] = {{3, "is a directory"}, {4, "is not a plain file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        engine::LogCapture log;
        EXPECT_FALSE(rc.LoadRecord(c.slot, nullptr));
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains(c.says)) << log.Text();
    }
    engine::LogCapture log;
    EXPECT_FALSE(rc.SaveRecord(3, nullptr));
    EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
    EXPECT_TRUE(log.Contains("KORVA04.SAV.xml is a directory")) << log.Text();
    EXPECT_TRUE(std::filesystem::is_directory(RecordController::RecordPath(3)));
    EXPECT_FALSE(engine::Settings::HasKey("Record4"));   // no summary of a save that is not there
    EXPECT_EQ(Saved(0), before);                          // the world is as it was
}

// The city pass frees a general who stands, not as a prisoner, in a city of another king;
// he leaves his old king's list too, so the next save counts what a load of it will.
TEST_F(SaveTest, AGeneralInAnotherKingsCitySettlesAfterOneLoad) {
    savetest::BuildFixtureWorld();
    // King 1's general in king 2's city, and one in a city of nobody; the lists are left as they were.
    Informations::Instance().GetGeneralInfo(12)->city = 3;
    Informations::Instance().GetGeneralInfo(13)->city = 8;
    Controller::kingIndex = 1;
    ASSERT_TRUE(RecordController::Instance().SaveRecord(0, nullptr));
    ExpectRoundTripSettles(0, 1);
    for (int g : {12, 13}) {   // the world is the last load's
        EXPECT_EQ(Informations::Instance().GetGeneralInfo(g)->king, -1);
        EXPECT_EQ(Informations::Instance().GetGeneralInfo(g)->city, -1);
    }
}

TEST_F(SaveTest, AScenarioGeneralInAnotherKingsCitySettlesToo) {
    ScenarioXml scenario(18);
    scenario.Set("General", 2, "City", "5");    // king 2's monarch in king 5's city
    scenario.Set("General", 40, "King", "4");   // a general of king 4 in nobody's city 30
    scenario.Set("General", 40, "City", "30");
    scenario.Serve(1);
    ASSERT_TRUE(MODLoadController::Instance().LoadMOD(1));
    engine::Assets::ClearOverrides();
    const struct { int king; std::vector<int> generals; } cases[] = {{2, {}}, {4, {4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.king);
        Controller::kingIndex = c.king;
        ASSERT_TRUE(RecordController::Instance().SaveRecord(0, nullptr));
        ExpectRoundTripSettles(0, 1);
        EXPECT_EQ(Informations::Instance().GetKingInfo(c.king)->generals, c.generals);
    }
}
