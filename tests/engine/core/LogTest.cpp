// log::Excerpt: an outside text in a log line or an error, whole but escaped, and cut when long.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using engine::log::Excerpt;

TEST(LogExcerpt, EscapesWhatALineCannotCarryAndKeepsUtf8) {
    using namespace std::string_literals;
    const struct {
        std::string text, excerpt;
    } cases[] = {
        {"true", R"("true")"},
        {"", R"("")"},
        {"a\0b"s, R"("a\x00b")"},
        {"\"\\\n\r\t\x7f\x01", R"("\"\\\n\r\t\x7F\x01")"},
        {"小明", "\"小明\""},
        {"\xE4\xB8", R"("\xE4\xB8")"},                  // a character cut short
        {"\xC0\xAF", R"("\xC0\xAF")"},                  // an overlong slash
        {"\xED\xA0\x80", R"("\xED\xA0\x80")"},          // a surrogate
        {"\xF4\x90\x80\x80", R"("\xF4\x90\x80\x80")"},  // past U+10FFFF
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
    };
    for (const auto& c : cases) EXPECT_EQ(Excerpt(c.text), c.excerpt) << c.excerpt;
}

TEST(LogExcerpt, ALongTextIsCutAtACharactersEndWithItsLength) {
    EXPECT_EQ(Excerpt(std::string(200, 'x')), "\"" + std::string(200, 'x') + "\"");
    EXPECT_EQ(Excerpt(std::string(1 << 20, 'x')),
              "\"" + std::string(200, 'x') + "…\" (1048576 bytes)");
    // 199 bytes and then a three-byte character that does not fit: cut before it.
    EXPECT_EQ(Excerpt(std::string(199, 'a') + "中中"),
              "\"" + std::string(199, 'a') + "…\" (205 bytes)");
    EXPECT_EQ(Excerpt("abcdef", 3), "\"abc…\" (6 bytes)");
}
