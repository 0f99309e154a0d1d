// ValueFormatTest.cpp: the save file's value formats, written and read under a
// locale that groups thousands and uses a decimal comma.
#include <gtest/gtest.h>

#include <locale>
#include <sstream>

#include "SaveFixture.h"
#include "saves/RecordController.h"
#include "saves/RecordFormat.h"

using namespace record_format;

namespace {

// The system has no such locale installed, so this builds one: "1.234,5".
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds the byte 3, not the digit: groups of three, repeated leftwards, so a stream
    // writes 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
    std::string do_truename() const override { return "wahr"; }
    std::string do_falsename() const override { return "falsch"; }
};

class CommaLocale : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The new locale owns the facet and deletes it, so nothing here does. Streams built from
        // now on pick it up, while the old global locale is kept for TearDown.
        previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        std::ostringstream probe;   // make sure the locale is really in force
        probe << 1234.5;
        ASSERT_EQ(probe.str(), "1.234,5");
    }
    void TearDown() override {
        // The global locale outlives the test, so without this later tests in the process would
        // also print decimal commas.
        std::locale::global(previous);
        SaveTest::TearDown();
    }
    std::locale previous;
};

}  // namespace

TEST_F(CommaLocale, ValuesAreWrittenInTheirFixedForms) {
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int.
    const struct { int value; const char* text; } ints[] = {
        {0, "0"}, {-1, "-1"}, {123456, "123456"}, {-2147483647 - 1, "-2147483648"}, {2147483647, "2147483647"},
    };
    for (const auto& c : ints) EXPECT_EQ(FormatInt(c.value), c.text);

    EXPECT_EQ(FormatIntList({}), "");
    EXPECT_EQ(FormatIntList({12, -1, -1, -1}), "12,-1,-1,-1");
    EXPECT_EQ(FormatIntList({1234567}), "1234567");
    EXPECT_EQ(FormatBool(true), "True");
    EXPECT_EQ(FormatBool(false), "False");

    // One decimal is kept and no exponent is used, even for 1e9. The halfway -7.75 becomes -7.8,
    // and -0.04 rounds to zero and loses its minus sign.
    const struct { engine::Vec3 v; const char* text; } vectors[] = {
        {{0, 0, 0}, "(0.0, 0.0, 0.0)"},
        {{123.46f, -7.75f, 1234.0f}, "(123.5, -7.8, 1234.0)"},
        {{-0.04f, 0.05f, -320.0f}, "(0.0, 0.1, -320.0)"},
        {{1e9f, -1e-9f, 2.26f}, "(1000000000.0, 0.0, 2.3)"},
    };
    for (const auto& c : vectors) EXPECT_EQ(FormatVector(c.v), c.text) << c.text;

    // At most seven significant digits are kept, so 12345678 becomes 1.234568E+07. Trailing zeros
    // are dropped, and the exponent has a sign and at least two digits.
    const struct { float value; const char* text; } floats[] = {
        {0.0f, "0"}, {-0.0f, "0"}, {1.25f, "1.25"}, {0.1f, "0.1"}, {2.0f / 3.0f, "0.6666667"},
        {1234.5f, "1234.5"}, {3.0f, "3"}, {1e-5f, "1E-05"}, {12345678.0f, "1.234568E+07"},
    };
    for (const auto& c : floats) EXPECT_EQ(FormatFloat(c.value), c.text) << c.text;
}

TEST_F(CommaLocale, ValuesAreReadBackWhateverTheLocale) {
    // Blanks around the number and a leading plus are accepted, but anything left over fails the
    // whole text. 2147483648 is one past the largest int and gives no value instead of wrapping.
    const struct { const char* text; std::optional<int> value; } ints[] = {
        {"42", 42}, {"-7", -7}, {" 15 ", 15}, {"+3", 3}, {"1.234", std::nullopt}, {"1,5", std::nullopt},
        {"", std::nullopt}, {"12a", std::nullopt}, {"2147483648", std::nullopt}, {"-", std::nullopt},
    };
    for (const auto& c : ints) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';

    // Empty text is a valid empty list, whereas the empty piece after the comma in "1," makes the
    // whole list fail.
    EXPECT_EQ(ParseIntList(""), std::vector<int>{});
    EXPECT_EQ(ParseIntList("3,-1,-1,-1"), (std::vector<int>{3, -1, -1, -1}));
    EXPECT_EQ(ParseIntList("7"), std::vector<int>{7});
    EXPECT_EQ(ParseIntList("1,"), std::nullopt);
    EXPECT_EQ(ParseIntList("1;2"), std::nullopt);

    // Case is ignored, but the locale's own word for true is refused.
    const struct { const char* text; std::optional<bool> value; } bools[] = {
        {"True", true}, {"False", false}, {"true", true}, {"FALSE", false}, {"tRuE", true},
        {"wahr", std::nullopt}, {"1", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : bools) EXPECT_EQ(ParseBool(c.text), c.value) << '"' << c.text << '"';

    EXPECT_EQ(ParseFloat("1.25"), 1.25f);
    EXPECT_EQ(ParseFloat("1E-05"), 1e-5f);
    EXPECT_EQ(ParseFloat("-0.5"), -0.5f);
    EXPECT_EQ(ParseFloat("1,25"), std::nullopt);
    EXPECT_EQ(ParseFloat("inf"), std::nullopt);

    // Commas always separate parts, never decimals: "(1,5, 2,5, 3,5)" splits into 1, 5, 2, 5, 3, 5
    // and the first three give (1, 5, 2). Fewer than three parts give no value.
    const struct { const char* text; std::optional<engine::Vec3> value; } vectors[] = {
        {"(123.5, -7.8, 0.0)", engine::Vec3(123.5f, -7.8f, 0.0f)},
        {"(1,2,3)", engine::Vec3(1, 2, 3)},
        {"[ 1 , 2 , 3 ]", engine::Vec3(1, 2, 3)},           // the brackets are just dropped
        {"(1.0, 2.0, 3.0, 4.0)", engine::Vec3(1, 2, 3)},    // a fourth part is ignored
        {"(1.0, 2.0)", std::nullopt}, {"(1,5, 2,5, 3,5)", engine::Vec3(1, 5, 2)}, {"()", std::nullopt},
        {"", std::nullopt}, {"(a, b, c)", std::nullopt},
    };
    for (const auto& c : vectors) EXPECT_EQ(RecordController::StringToVector3(c.text), c.value) << c.text;
}

TEST_F(CommaLocale, SaveFileIsTheSameAndLoadsBack) {
    savetest::BuildFixtureWorld();
    ASSERT_TRUE(RecordController::Instance().SaveRecord(0, nullptr));
    // Compares the whole text with the stored file, so one grouped number or decimal comma
    // anywhere in the save fails here.
    EXPECT_EQ(savetest::ReadFile(RecordController::RecordPath(0)),
              savetest::ReadFile("tests/saves/golden/FixtureWorld.SAV.xml"));
    EXPECT_TRUE(RecordController::Instance().LoadRecord(0, nullptr));
}
