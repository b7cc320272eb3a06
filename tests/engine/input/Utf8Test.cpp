/*
 * Checks the UTF-8 helpers on whole, malformed and truncated sequences, where lengths count code
 * points and not bytes.
 */
#include "engine/input/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Utf8, PopBackRemovesOneWholeCodePoint) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ab", "a"},
        {"小明", "小"},
        {"a\xF0\x9F\x98\x80", "a"},  // a four-byte emoji
        {"", ""},
        {"a\x80", "a"},  // a stray continuation byte goes alone
        {"\xE5\xB0", "\xE5"},
    };
    for (auto [before, after] : cases) {
        std::string s = before;
        utf8::PopBack(s);
        EXPECT_EQ(s, after) << before;
    }
}

TEST(Utf8, PrefixAndValidity) {
    // Three code points are 3 + 3 + 1 = 7 bytes here.
    EXPECT_EQ(utf8::Prefix("小明ab", 3), "小明a");
    EXPECT_EQ(utf8::Prefix("ab", 9), "ab");
    EXPECT_TRUE(utf8::IsValid("小明"));
    EXPECT_FALSE(utf8::IsValid("\xC0\xAF"));      // overlong '/'
    EXPECT_FALSE(utf8::IsValid("\xED\xA0\x80"));  // a surrogate
    EXPECT_FALSE(utf8::IsValid("\xE5\xB0"));      // cut short
    // The cut-short pair E5 B0 gives one replacement character per byte, and the "y" after it
    // survives.
    EXPECT_EQ(utf8::Sanitize("x\xE5\xB0y"), "x\xEF\xBF\xBD\xEF\xBF\xBDy");
}
