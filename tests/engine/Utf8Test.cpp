/*
 * Checks that the UTF-8 helpers count in code points rather than bytes, even when the text breaks
 * off inside a character.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Utf8.h"

using namespace engine;

TEST(Utf8, CountsCodePointsOfMixedText) {
    struct Case { const char* text; int length; float ems; };
    // The width is that of the widest line, with ASCII at half an em: the last case has lines of
    // 1.0 and 3.0 and gives 3.0.
    const Case cases[] = {
        {"", 0, 0.0f},
        {"abc", 3, 1.5f},
        {"曹操", 2, 2.0f},
        {"第3军", 3, 2.5f},
        {"ab\n曹操操", 6, 3.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8::Length(c.text), c.length) << c.text;
        EXPECT_FLOAT_EQ(utf8::WidthInEms(c.text), c.ems) << c.text;
    }
}

TEST(Utf8, SubstringAndIndexCountCodePoints) {
    EXPECT_EQ(utf8::Substring("刘备abc", 1, 2), "备a");
    EXPECT_EQ(utf8::Substring("刘备", 5), "");
    EXPECT_EQ(utf8::Substring("刘备", 1, 99), "备");
    EXPECT_EQ(utf8::Substring("刘备", 1, std::numeric_limits<int>::max()), "备");   // "the rest", no overflow
    EXPECT_EQ(utf8::IndexOf("汉中x城", "城"), 3);
    EXPECT_EQ(utf8::IndexOf("汉中", "城"), -1);
    EXPECT_EQ(utf8::PadRight("张飞", 3, "　"), "张飞　");
}

TEST(Utf8, TruncatedSequenceCountsAsOneInvalidByte) {
    std::string broken = "a\xE5\x88";  // first two bytes of a three-byte character
    // Each stray byte counts by itself: one for the a, one for E5 and one for 88.
    EXPECT_EQ(utf8::Length(broken), 3);
    EXPECT_EQ(utf8::Decode(broken)[1], char32_t(0xFFFD));
}
