// CorruptFileTest.cpp: files a load must refuse, each leaving the game exactly as it was.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <regex>

#include "SaveFixture.h"
#include "engine/Log.h"
#include "saves/RecordController.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/SceneStatics.h"

using savetest::SaveTest;

namespace {

// The nth element named `element` (0 = first) with `attr` set to `value`, or
// removed when `value` is nullopt.
std::string WithAttr(std::string text, const std::string& element, int nth, const std::string& attr,
                     std::optional<std::string> value) {
    size_t at = 0;
    // Each pass starts one past the last hit, so nth = 2 searches three times. The space after the
    // name keeps a longer element name with the same beginning from matching.
    for (int i = 0; i <= nth; ++i) {
        at = text.find("<" + element + " ", i == 0 ? 0 : at + 1);
        if (at == std::string::npos) ADD_FAILURE() << "no " << element << " #" << nth;
        // ADD_FAILURE does not leave the function, so the text is handed back unchanged before
        // npos can be used as a position.
        if (at == std::string::npos) return text;
    }
    // The end of this element's tag bounds the attribute search; a hit beyond it belongs to a
    // later element and counts as missing.
    size_t end = text.find("/>", at);
    // The leading space makes the whole attribute name match, not the tail of a longer one.
    size_t a = text.find(" " + attr + "=\"", at);
    if (a == std::string::npos || a > end) {
        ADD_FAILURE() << element << " #" << nth << " has no " << attr;
        return text;
    }
    // Skips the space, the name, the equals sign and the opening quote. For king="6" that is 4 + 3
    // = 7 characters, which lands on the 6, and the next quote found is the closing one.
    size_t close = text.find('"', a + attr.size() + 3);
    // Replaces everything from the leading space to the closing quote, so nullopt leaves no stray
    // blank behind.
    text.replace(a, close + 1 - a, value ? " " + attr + "=\"" + *value + "\"" : "");
    return text;
}

std::string WithoutLine(std::string text, const std::string& element, int nth = 0) {
    size_t at = std::string::npos;
    // The start value npos makes the first search begin at 0; later ones begin one past the last
    // hit. nth counts from 0, so 254 is the last of 255 generals.
    for (int i = 0; i <= nth; ++i) at = text.find("<" + element, at == std::string::npos ? 0 : at + 1);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << element;
        return text;
    }
    // On the first line rfind gives npos, and adding 1 wraps to 0, the start of the text. The
    // erased range includes the line's own newline, so no blank line remains.
    size_t begin = text.rfind('\n', at) + 1;
    text.erase(begin, text.find('\n', at) + 1 - begin);
    return text;
}

// Inserts a copy of the first matching line right before it. The copy is well formed in itself, so
// only the element count is wrong.
std::string DuplicateLine(std::string text, const std::string& element) {
    size_t at = text.find("<" + element);
    size_t begin = text.rfind('\n', at) + 1;
    std::string line = text.substr(begin, text.find('\n', at) + 1 - begin);
    return text.insert(begin, line);
}

// One way to spoil a valid save: corrupt takes the valid text and returns the faulty one, and name
// marks the row in failure output.
struct Row {
    const char* name;
    std::function<std::string(const std::string&)> corrupt;
};

}  // namespace

TEST_F(SaveTest, CorruptFilesAreRefusedAndChangeNothing) {
    using S = const std::string&;
    // Each row puts one fault into a save that is otherwise valid, mostly just past a limit: king
    // 6 where 5 is the remnant king, city 48 of 0 to 47, general 255 of 0 to 254. In the objects
    // row 65567 is 65536 + 31, beside the valid 65541, which is 65536 + 5. The last row pads with
    // spaces to 1048577 bytes, one more than 1 MiB.
    const Row rows[] = {
        {"empty file", [](S) { return std::string(); }},
        {"not XML", [](S) { return std::string("this is no save"); }},
        {"truncated", [](S t) { return t.substr(0, t.size() / 2); }},
        {"foreign root", [](S t) { return std::regex_replace(t, std::regex("GameRecord"), "Settings"); }},
        {"text after the root", [](S t) { return t + "junk"; }},
        {"a second root", [](S t) { return t + "<GameRecord />"; }},
        {"an attribute twice", [](S t) {
             // The 11 characters of the tag's name and its space are skipped, so the extra
             // attribute lands before the first king's own active.
             std::string e = t;
             return e.insert(e.find("<KingsInfo ") + 11, "active=\"0\" ");
         }},
        {"no HeadInfo", [](S t) { return WithoutLine(t, "HeadInfo"); }},
        {"no Misc", [](S t) { return WithoutLine(t, "Misc"); }},
        {"scenario not a number", [](S t) { return WithAttr(t, "Mod", 0, "Index", "four"); }},
        {"scenario 5", [](S t) { return WithAttr(t, "Mod", 0, "Index", "5"); }},
        {"scenario -1", [](S t) { return WithAttr(t, "Mod", 0, "Index", "-1"); }},
        {"player's king past the kings", [](S t) { return WithAttr(t, "HeadInfo", 0, "SelectKing", "6"); }},
        {"no year", [](S t) { return WithAttr(t, "HeadInfo", 0, "HistoryTime", std::nullopt); }},
        {"year overflows", [](S t) { return WithAttr(t, "HeadInfo", 0, "HistoryTime", "99999999999"); }},
        {"first entry not a boolean", [](S t) { return WithAttr(t, "Misc", 0, "IsFirstEnter", "yes"); }},
        {"camera of two numbers", [](S t) { return WithAttr(t, "Misc", 0, "StrategyCamPos", "(1.0, 2.0)"); }},
        {"one king too few", [](S t) { return WithoutLine(t, "KingsInfo", 4); }},
        {"one king too many", [](S t) { return DuplicateLine(t, "KingsInfo"); }},
        {"one city too many", [](S t) { return DuplicateLine(t, "CitiesInfo"); }},
        {"one general too few", [](S t) { return WithoutLine(t, "GeneralsInfo", 254); }},
        {"monarch 255", [](S t) { return WithAttr(t, "KingsInfo", 2, "generalIdx", "255"); }},
        {"king without active", [](S t) { return WithAttr(t, "KingsInfo", 1, "active", std::nullopt); }},
        {"city of king 6", [](S t) { return WithAttr(t, "CitiesInfo", 7, "king", "6"); }},
        {"city of king -2", [](S t) { return WithAttr(t, "CitiesInfo", 7, "king", "-2"); }},
        {"prefect 255", [](S t) { return WithAttr(t, "CitiesInfo", 0, "prefect", "255"); }},
        {"stored item 31", [](S t) { return WithAttr(t, "CitiesInfo", 0, "objects", "65541,65567"); }},
        {"objects with a gap", [](S t) { return WithAttr(t, "CitiesInfo", 0, "objects", "65541,,65542"); }},
        {"general without level", [](S t) { return WithAttr(t, "GeneralsInfo", 0, "level", std::nullopt); }},
        {"general in city 48", [](S t) { return WithAttr(t, "GeneralsInfo", 3, "city", "48"); }},
        {"general of king 6", [](S t) { return WithAttr(t, "GeneralsInfo", 3, "king", "6"); }},
        {"prisoner of king -2", [](S t) { return WithAttr(t, "GeneralsInfo", 3, "prisonerIdx", "-2"); }},
        {"item 31 held", [](S t) { return WithAttr(t, "GeneralsInfo", 9, "equipment", "31"); }},
        {"job 50", [](S t) { return WithAttr(t, "GeneralsInfo", 9, "job", "50"); }},
        {"tactic 50", [](S t) { return WithAttr(t, "GeneralsInfo", 9, "magic", "50,-1,-1,-1"); }},
        {"three tactic slots", [](S t) { return WithAttr(t, "GeneralsInfo", 9, "magic", "1,-1,-1"); }},
        {"strength in words", [](S t) { return WithAttr(t, "GeneralsInfo", 9, "strength", "strong"); }},
        {"army state 4", [](S t) { return WithAttr(t, "ArmiesInfo", 0, "state", "4"); }},
        {"army facing 3", [](S t) { return WithAttr(t, "ArmiesInfo", 1, "direction", "3"); }},
        {"army of no king", [](S t) { return WithAttr(t, "ArmiesInfo", 0, "king", "-1"); }},
        {"army from city 48", [](S t) { return WithAttr(t, "ArmiesInfo", 0, "cityFrom", "48"); }},
        {"army general 255", [](S t) { return WithAttr(t, "ArmiesInfo", 0, "generals", "8,255"); }},
        {"army general -1", [](S t) { return WithAttr(t, "ArmiesInfo", 0, "generals", "8,-1"); }},
        {"army prisoner 300", [](S t) { return WithAttr(t, "ArmiesInfo", 0, "prisons", "300"); }},
        {"army without generals attribute", [](S t) { return WithAttr(t, "ArmiesInfo", 1, "generals", std::nullopt); }},
        {"army timer not a number", [](S t) { return WithAttr(t, "ArmiesInfo", 0, "timeTick", "nan"); }},
        {"army position not a vector", [](S t) { return WithAttr(t, "ArmiesInfo", 0, "pos", "()"); }},
        {"army flip not a boolean", [](S t) { return WithAttr(t, "ArmiesInfo", 0, "isFlipped", "1"); }},
        {"over 1 MiB", [](S t) { return t + std::string((1 << 20) - t.size() + 1, ' '); }},
    };

    // Three slots share the work: 0 supplies the valid text, 1 receives the corrupted files, and 7
    // is saved again and again to show the state in memory.
    RecordController& rc = RecordController::Instance();
    savetest::BuildFixtureWorld();
    ASSERT_TRUE(rc.SaveRecord(0, nullptr));
    const std::string valid = savetest::ReadFile(RecordController::RecordPath(0));
    // The game in memory differs from the file, so a load that went through would show.
    Controller::historyTime = 201;
    StrategyStatics::isFirstEnter = true;
    StrategyStatics::strategyCamPos = {1, 2, 3};
    // The fixture gives this general 40 + 77 % 60 = 57, so a load that touched the generals would
    // put 57 back.
    Informations::Instance().GetGeneralInfo(77)->strength = 5;
    ASSERT_TRUE(rc.SaveRecord(7, nullptr));
    const std::string current = savetest::ReadFile(RecordController::RecordPath(7));
    // Addresses are kept besides the text, because a load that swapped in a new but equal instance
    // would still save the same bytes.
    const Informations* instance = &Informations::Instance();
    const GeneralInfo* general = Informations::Instance().GetGeneralInfo(0);
    const auto summaries = rc.GetHeadInfo();

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string text = row.corrupt(valid);
        // A helper that finds nothing returns its input; without this stop the row would load a
        // valid file.
        ASSERT_NE(text, valid);
        savetest::WriteFile(RecordController::RecordPath(1), text);
        // A new capture for each row keeps the error count to that row's load.
        engine::LogCapture log;
        bool called = false;
        EXPECT_FALSE(rc.LoadRecord(1, [&] { called = true; }));
        EXPECT_FALSE(called);
        // A refusal is reported once, however much of the file the fault affects.
        EXPECT_EQ(log.ErrorCount(), 1) << log.Text();

        // Same instance, same records, same statics: re-saving gives the same text.
        EXPECT_EQ(&Informations::Instance(), instance);
        EXPECT_EQ(Informations::Instance().GetGeneralInfo(0), general);
        EXPECT_EQ(Controller::MODSelect, 4);
        EXPECT_EQ(Controller::kingIndex, 0);
        // Comparing the saved bytes covers every field a save writes, including the year 201 and
        // the camera changed above.
        ASSERT_TRUE(rc.SaveRecord(7, nullptr));
        EXPECT_EQ(savetest::ReadFile(RecordController::RecordPath(7)), current);
    }
    // The rows wrote slot 1 directly, not through SaveRecord, so whether it has a summary must not
    // have changed.
    EXPECT_EQ(rc.GetHeadInfo()[1].has_value(), summaries[1].has_value());

    // The untouched file still loads: the table's faults are the rows' own.
    savetest::WriteFile(RecordController::RecordPath(1), valid);
    EXPECT_TRUE(rc.LoadRecord(1, nullptr));
    // The fixture's 195 replaces the 201 set above, which proves that this load did go through.
    EXPECT_EQ(Controller::historyTime, 195);
}

TEST_F(SaveTest, LoadOfAnEmptySlotOrABadIndexDoesNothing) {
    RecordController& rc = RecordController::Instance();
    savetest::BuildFixtureWorld();
    const Informations* instance = &Informations::Instance();
    bool called = false;
    {
        // The inner scope ends this capture before the loop below starts its own.
        engine::LogCapture log;
        EXPECT_FALSE(rc.LoadRecord(4, [&] { called = true; }));   // never saved, no folder yet
        EXPECT_EQ(log.ErrorCount(), 0);
    }
    // The nearest indexes on either side of 0..7. Unlike an empty slot, which is a quiet false, a
    // bad index logs an error.
    for (int bad : {-1, 8}) {
        engine::LogCapture log;
        EXPECT_FALSE(rc.LoadRecord(bad, [&] { called = true; }));
        EXPECT_EQ(log.ErrorCount(), 1);
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(&Informations::Instance(), instance);
}
