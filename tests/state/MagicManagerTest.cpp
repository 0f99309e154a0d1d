/*
 * Feeds generated XML to the MagicManager singleton and checks which rows, values and logged
 * errors come out. A test builds rows with Row, installs them as the MagicConfig asset with Serve,
 * then calls LoadConfig and looks rows up by their SEQUENCE. Serve has to come before LoadConfig,
 * because a load that found rows or failed is not repeated. Together the tests tell three outcomes
 * apart: a filled table stays, a failed one stays empty with a single error, and a validly empty
 * one is read again.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <map>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "support/StateReset.h"
#include "state/MagicManager.h"

namespace {

using Attrs = std::map<std::string, std::string>;

// A full row; `change` overrides or adds attributes, an empty value in `drop` removes one.
std::string Row(int id, Attrs change = {}, const std::string& tag = "Magic") {
    Attrs attrs = {{"SEQUENCE", std::to_string(id)}, {"NAME", "n" + std::to_string(id)}, {"MP", "10"},
                   {"POWER", "3"}, {"ATTACK", "20"}, {"SCRIPT", "Fire"}, {"ATTRIB", "fire"},
                   {"TITLE", "t"}, {"NOTE", "note"}, {"ACTIVE", "烈火"}, {"TYPE", "2"}, {"TIME", "1.5"}};
    // Overrides go in before any text is built, so a changed attribute replaces the default and
    // does not appear twice. A test that wants a duplicate has to splice it into the string.
    for (const auto& [k, v] : change) attrs[k] = v;
    std::string out = "<" + tag;
    for (const auto& [k, v] : attrs)
        if (v != "\x01") out += " " + k + "=\"" + v + "\"";
    return out + "/>";
}
// Marks an attribute that Row leaves out entirely, which differs from an empty one: {"POWER",
// kDrop} writes no POWER, while {"MP", ""} writes MP="". Row spells out the same byte because it
// stands above this constant, so the two must change together.
const std::string kDrop = "\x01";

class MagicManagerTest : public StateTest {
protected:
    // The rows are pasted between the root tags unescaped, which lets a case close the root early
    // or leave a tag unfinished.
    static void Serve(const std::string& rows) { engine::Assets::Override("MagicConfig", "<Config>" + rows + "</Config>"); }
    static MagicManager& Table() { return MagicManager::Instance(); }
};

TEST_F(MagicManagerTest, NothingBeforeTheFirstLoad) {
    Serve(Row(0));
    EXPECT_EQ(Table().xmlName, "MagicConfig");
    EXPECT_EQ(Table().GetMagicDataInfo(0), nullptr);
    Table().LoadConfig();
    EXPECT_NE(Table().GetMagicDataInfo(0), nullptr);
    EXPECT_EQ(Table().GetMagicDataInfo(-1), nullptr);
    EXPECT_EQ(Table().GetMagicDataInfo(1), nullptr);
}

// Input order is 2, 1, 0 and each tag differs, yet id 0 must give MP 10 and id 2 must give MP 30,
// so neither position nor tag name may decide the key.
TEST_F(MagicManagerTest, RowsAreKeyedBySequenceWhateverTheirOrderAndTags) {
    Serve(Row(2, {{"MP", "30"}}, "A") + Row(1, {{"MP", "20"}}, "B") + Row(0, {{"MP", "10"}}, "Magic"));
    Table().LoadConfig();
    ASSERT_EQ(Table().dataList.size(), 3u);
    for (int id = 0; id < 3; ++id) EXPECT_EQ(Table().GetMagicDataInfo(id)->MP(), 10 * (id + 1));
}

TEST_F(MagicManagerTest, EveryColumnLandsInItsField) {
    // The integers all differ, so two swapped columns would show. The blanks around 2.25 must be
    // tolerated, and the unknown EXTRA must not make the row fail.
    Serve(Row(7, {{"NAME", "名"}, {"MP", "11"}, {"POWER", "12"}, {"ATTACK", "13"}, {"SCRIPT", "Thunder"},
                  {"ATTRIB", "a"}, {"TITLE", "b"}, {"NOTE", "c"}, {"ACTIVE", "说明"}, {"TYPE", "5"},
                  {"TIME", " 2.25 "}, {"EXTRA", "x"}}));
    Table().LoadConfig();
    const MagicDataInfo* row = Table().GetMagicDataInfo(7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->SEQUENCE(), 7);
    EXPECT_EQ(row->NAME(), "名");
    EXPECT_EQ(row->MP(), 11);
    EXPECT_EQ(row->POWER(), 12);
    EXPECT_EQ(row->ATTACK(), 13);
    EXPECT_EQ(row->SCRIPT(), "Thunder");
    EXPECT_EQ(row->ATTRIB(), "a");
    EXPECT_EQ(row->TITLE(), "b");
    EXPECT_EQ(row->NOTE(), "c");
    EXPECT_EQ(row->ACTIVE(), "说明");
    EXPECT_EQ(row->TYPE(), 5);
    EXPECT_FLOAT_EQ(row->TIME(), 2.25f);
}

TEST_F(MagicManagerTest, AbsentTextsAreEmptyAndWholeSecondsAreAccepted) {
    Serve(Row(3, {{"NAME", kDrop}, {"ATTRIB", kDrop}, {"TITLE", kDrop}, {"NOTE", kDrop}, {"ACTIVE", kDrop},
                  {"SCRIPT", kDrop}, {"TIME", "2"}}));
    Table().LoadConfig();
    const MagicDataInfo* row = Table().GetMagicDataInfo(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->NAME(), "");
    EXPECT_EQ(row->ACTIVE(), "");
    EXPECT_EQ(row->SCRIPT(), "");
    EXPECT_FLOAT_EQ(row->TIME(), 2.0f);
}

// A comma locale must not change how "1.5" reads.
TEST_F(MagicManagerTest, TimeReadsWithAPointWhateverTheLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale object owns the new facet and deletes it with its last reference. The C++ and C
    // locales are set separately because number parsing may depend on either.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string cBefore = std::setlocale(LC_ALL, nullptr);
    // Takes the first name the system has installed. If none is, the C locale stays as it was and
    // only the C++ one uses a comma.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;

    Serve(Row(0, {{"TIME", "1.5"}}) + Row(1, {{"TIME", "0.25"}}));
    Table().LoadConfig();
    const MagicDataInfo* r0 = Table().GetMagicDataInfo(0);
    const MagicDataInfo* r1 = Table().GetMagicDataInfo(1);

    // Both locales are restored before the first ASSERT, since a failing ASSERT leaves the test at
    // once and would pass the comma on to later tests.
    std::setlocale(LC_ALL, cBefore.c_str());
    std::locale::global(before);
    ASSERT_NE(r0, nullptr);
    ASSERT_NE(r1, nullptr);
    EXPECT_FLOAT_EQ(r0->TIME(), 1.5f);
    EXPECT_FLOAT_EQ(r1->TIME(), 0.25f);
}

TEST_F(MagicManagerTest, FaultyTableLeavesNoRowsAndIsNotReadAgain) {
    // Each case pairs a broken table with a fragment its error must contain. Row numbers count
    // from 0, so the fault after Row(0) is row 1. In the last case substr(7) cuts off "<Magic ",
    // leaving Row's own attributes, so MP occurs twice in one tag.
    const struct { const char* what; std::string rows; const char* says; } cases[] = {
        {"missing POWER", Row(0) + Row(1, {{"POWER", kDrop}}), "'POWER' is missing"},
        {"comment row", Row(0) + "<!-- x -->" + Row(1), "row 1 is not an element"},
        {"text row", Row(0) + "stray", "row 1 is not an element"},
        {"repeated SEQUENCE", Row(4) + Row(5) + Row(4), "SEQUENCE 4 repeats"},
        {"empty integer", Row(0, {{"MP", ""}}), "'MP'"},
        {"comma in TIME", Row(0, {{"TIME", "1,5"}}), "1,5"},
        {"TIME not finite", Row(0, {{"TIME", "inf"}}), "inf"},
        {"TIME empty", Row(0, {{"TIME", ""}}), "'TIME'"},
        {"not well-formed", Row(0) + "<Magic", "XML"},
        {"a second root", Row(0) + "</Config><Config>" + Row(1), "junk after document element"},
        {"a repeated attribute", "<Magic MP=\"5\" " + Row(0).substr(7), "duplicate attribute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a table that has not failed yet, because a failed load blocks the next
        // one.
        Fresh();
        Serve(c.rows);
        engine::LogCapture log;
        Table().LoadConfig();
        EXPECT_TRUE(Table().dataList.empty());
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("MagicConfig")) << log.Text();
        EXPECT_TRUE(log.Contains(c.says)) << log.Text();

        // A valid table offered after the failure must change nothing: no rows appear and the
        // error count stays at 1.
        Serve(Row(0));
        Table().LoadConfig();
        EXPECT_TRUE(Table().dataList.empty());
        EXPECT_EQ(log.ErrorCount(), 1);
    }
}

TEST_F(MagicManagerTest, MissingAssetIsOneErrorNamingIt) {
    Table().xmlName = "NoSuchTacticTable";
    engine::LogCapture log;
    Table().LoadConfig();
    Table().LoadConfig();
    EXPECT_TRUE(Table().dataList.empty());
    EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
    EXPECT_TRUE(log.Contains("NoSuchTacticTable")) << log.Text();
}

// Zero rows without an error do not count as loaded, so the second load reads the new row. The
// third finds a filled table and must leave it alone: the earlier pointer stays valid, MP stays 10
// rather than 99, and row 1 never arrives.
TEST_F(MagicManagerTest, SecondLoadKeepsTheTableAndAnEmptyTableIsReadAgain) {
    Serve("");
    Table().LoadConfig();
    EXPECT_TRUE(Table().dataList.empty());

    Serve(Row(0, {{"MP", "10"}}));
    Table().LoadConfig();
    const MagicDataInfo* row = Table().GetMagicDataInfo(0);
    ASSERT_NE(row, nullptr);

    Serve(Row(0, {{"MP", "99"}}) + Row(1));
    Table().LoadConfig();
    EXPECT_EQ(Table().GetMagicDataInfo(0), row);
    EXPECT_EQ(row->MP(), 10);
    EXPECT_EQ(Table().GetMagicDataInfo(1), nullptr);
}

}  // namespace
