/*
 * Checks the Chinese text tables behind ZhongWen: names looked up by index or by bit mask, kings'
 * names for each scenario, and the dialogue arrays. Lookups outside a table must give empty text
 * rather than fail. King names also depend on the static Controller::MODSelect, which the king
 * test sets before each group of lookups and the fixture resets afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/Utf8.h"
#include "state/Controller.h"
#include "state/GeneralInfo.h"
#include "state/Informations.h"
#include "state/SceneStatics.h"
#include "state/ZhongWen.h"

namespace {

class ZhongWenTest : public ::testing::Test {
protected:
    // The king test leaves MODSelect at 7, and statics outlive a test, so without this reset later
    // tests would start in that scenario.
    void TearDown() override { ResetGameStatics(); }
    const ZhongWen& zw = ZhongWen::Instance();
};

TEST_F(ZhongWenTest, IndexLookupsGiveEmptyTextOutsideTheirTables) {
    // Tests the ends of the tables and the index just beyond: cities run from 0 to 47, magic and
    // jobs from 0 to 49, equipment from 0 to 30, and generals stop at 254.
    const struct { std::string got, expected; } cases[] = {
        {zw.GetCityName(-1), ""},       {zw.GetCityName(0), "襄平"},      {zw.GetCityName(47), "夷州"},
        {zw.GetCityName(48), ""},       {zw.GetGeneralName(-1), ""},     {zw.GetGeneralName(255), ""},
        {zw.GetMagicName(0), "命疗术"}, {zw.GetMagicName(49), "鬼哭神号"}, {zw.GetMagicName(50), ""},
        {zw.GetMagicName(-1), ""},      {zw.GetEquipmentName(0), "孙子兵法"}, {zw.GetEquipmentName(30), "大宛马"},
        {zw.GetEquipmentName(31), ""},  {zw.GetJobsName(0), "博士"},      {zw.GetJobsName(49), "大将军"},
        {zw.GetJobsName(50), ""},       {zw.GetJobsName(-1), ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST_F(ZhongWenTest, MaskLookupsNameTheLowestBit) {
    // The lowest set bit picks the name: 12 is 8 + 4, so bit 2 decides, and 96 is 64 + 32, so bit
    // 5 does. INT_MAX contains bits without a name but still gives the first formation because bit
    // 0 is set. The arms mask -1 has bit 0 set too, yet must give empty text.
    const struct { std::string got, expected; } cases[] = {
        {zw.GetArmsName(0), ""},
        {zw.GetArmsName(-1), ""},
        {zw.GetArmsName(1), "朴刀兵"},
        {zw.GetArmsName(12), "大刀兵"},
        {zw.GetArmsName(1024), "黄巾贼"},
        {zw.GetArmsName(GeneralInfo::kNoArms), ""},
        {zw.GetArmsName(2048 | 4096), ""},
        {zw.GetFormationName(96), "鱼丽阵法"},
        {zw.GetFormationName(1), "方形阵法"},
        {zw.GetFormationName(64), "鉤形阵法"},
        {zw.GetFormationName(128), ""},
        {zw.GetFormationName(GeneralInfo::kNoFormation), ""},
        {zw.GetFormationName(INT_MAX), "方形阵法"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST_F(ZhongWenTest, GeneralNamesAreDistinctWithTheRightLengths) {
    std::set<std::string> seen;
    int byLength[5] = {};
    for (int g = 0; g < Informations::generalNum; ++g) {
        const std::string name = zw.GetGeneralName(g);
        const int length = engine::utf8::Length(name);
        // Length counts characters, not bytes. The ASSERT also protects the next line, since
        // byLength has slots for 0 to 4 only.
        ASSERT_TRUE(length >= 2 && length <= 4) << "general " << g << " " << name;
        ++byLength[length];
        EXPECT_TRUE(seen.insert(name).second) << "general " << g << " repeats " << name;
    }
    // The three counts add up to 255, one for each general, so renaming one to a different length
    // breaks two of them.
    EXPECT_EQ(byLength[2], 221);
    EXPECT_EQ(byLength[3], 31);
    EXPECT_EQ(byLength[4], 3);
}

// A two-character name gets two spaces in the middle, making it four characters wide like the
// longest names. Names of three or four characters come back unchanged.
TEST_F(ZhongWenTest, PaddedNameSpreadsOnlyTwoCharacterNames) {
    int seen[5] = {};
    for (int g = 0; g < Informations::generalNum; ++g) {
        const std::string name = zw.GetGeneralName(g);
        const std::string padded = zw.GetGeneralName1(g);
        const int length = engine::utf8::Length(name);
        ++seen[length];
        if (length == 2)
            EXPECT_EQ(padded, engine::utf8::Substring(name, 0, 1) + "  " + engine::utf8::Substring(name, 1, 1));
        else
            EXPECT_EQ(padded, name);
    }
    // Makes sure the loop really met longer names; otherwise the unchanged branch could pass
    // without being tried.
    EXPECT_GT(seen[3], 0);
    EXPECT_GT(seen[4], 0);
    EXPECT_EQ(engine::utf8::Length(zw.GetGeneralName1(0)), 4);   // general 0 has a two-character name
    EXPECT_EQ(zw.GetGeneralName1(-1), "");
    EXPECT_EQ(zw.GetGeneralName1(255), "");
}

// Each scenario's kings bear their monarchs' names and fly the flags of this table.
TEST_F(ZhongWenTest, KingNamesAndFlagsOfEveryScenario) {
    // One list per scenario, holding the general index of each king's monarch in king order.
    const std::vector<int> monarchs[5] = {
        {207, 210, 59, 121, 209, 3, 133, 156, 220, 188, 110, 6, 137, 167},
        {98, 134, 59, 121, 71, 72, 3, 156, 7, 189, 79, 110, 6, 132, 137, 167, 172, 133},
        {98, 134, 61, 71, 79, 132, 196, 90},
        {98, 134, 61, 79, 46, 196, 90, 236},
        {98, 134, 61, 46, 228},
    };
    // Flags are positions in kingNames counted from 1. In scenario 0, king 0 is general 207 with
    // flag 20, so kingNames[19] must hold that general's name.
    const std::vector<int> flags[5] = {
        {20, 21, 3, 4, 22, 7, 18, 8, 23, 24, 12, 13, 15, 16},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
        {1, 2, 25, 5, 11, 14, 26, 27},
        {1, 2, 25, 11, 28, 26, 27, 29},
        {1, 2, 25, 28, 30},
    };
    // Returns the first match plus one, or 0 when the name is absent. An empty name is searched
    // like any other and finds the blank entry at index 18.
    const auto flagOf = [&](const std::string& name) {
        for (size_t i = 0; i < zw.kingNames.size(); ++i)
            if (zw.kingNames[i] == name) return int(i) + 1;
        return 0;
    };
    ASSERT_EQ(zw.kingNames.size(), 30u);
    EXPECT_EQ(zw.kingNames[18], "");
    for (int m = 0; m < 5; ++m) {
        SCOPED_TRACE(m);
        // GetKingName takes only the king's index and reads the scenario from this static, so it
        // must be set before the lookups.
        Controller::MODSelect = m;
        // The sizes must agree before the loop below uses k as an index into monarchs[m].
        ASSERT_EQ(int(monarchs[m].size()), Informations::modKingNum[m]);
        for (int k = 0; k < Informations::modKingNum[m]; ++k) {
            EXPECT_EQ(zw.GetKingName(k), zw.GetGeneralName(monarchs[m][k])) << "king " << k;
            EXPECT_EQ(flagOf(zw.GetKingName(k)), flags[m][k]) << "king " << k;
        }
        // The slot just after the last king has no name, and the blank kingNames entry turns that
        // into flag 19. Filling or moving that entry would change this flag.
        EXPECT_EQ(zw.GetKingName(Informations::modKingNum[m]), "");
        EXPECT_EQ(flagOf(zw.GetKingName(Informations::modKingNum[m])), 19);   // the remnant king
        EXPECT_EQ(zw.GetKingName(-1), "");
    }
    // A scenario number beyond the five above must give empty text, even for king 0.
    Controller::MODSelect = 7;
    EXPECT_EQ(zw.GetKingName(0), "");
}

TEST_F(ZhongWenTest, DialogueArraysAreComplete) {
    EXPECT_EQ(zw.zhaoxiang_wenda.size(), 12u);
    EXPECT_EQ(zw.sousuo_rencai_wenda.size(), 4u);
    EXPECT_EQ(zw.shuzi.size(), 8u);
    EXPECT_EQ(zw.shuzi[7], "八");
    EXPECT_EQ(zw.chuzhan1.size(), 4u);
    // An ASSERT, because elements 10 and 11 are read below. They are the parts before and after a
    // general's name, and the expected line starts with the name itself.
    ASSERT_EQ(zw.chuzhan2.size(), 16u);
    EXPECT_EQ(zw.shengli1.size(), 7u);
    EXPECT_EQ(zw.shengli2.size(), 5u);
    EXPECT_EQ(engine::utf8::LineCount(zw.sousuo_rencai_wenda[2]), 2);
    const std::string name = zw.GetGeneralName(12);
    EXPECT_EQ(zw.chuzhan2[10] + name + zw.chuzhan2[11], name + "在此，谁敢与我决一死战！");
    EXPECT_EQ(zw.niezhengzhongle, "内政时间到了....");
}

}  // namespace
