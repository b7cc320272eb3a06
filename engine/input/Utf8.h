// UTF-8 helpers for typed and shown text: checking, walking code points, and trimming by code
// point so that an edit never leaves half of a character behind.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// True when every byte belongs to a well-formed sequence (no overlongs, no surrogates).
bool IsValid(std::string_view text);
// A copy in which every malformed byte is replaced by U+FFFD.
std::string Sanitize(std::string_view text);
// Decodes the code point starting at `pos` and moves `pos` past it. A malformed byte decodes as
// U+FFFD and advances one byte. `pos` must be below text.size().
char32_t Next(std::string_view text, size_t& pos);
// Removes the last code point; an empty string stays empty.
void PopBack(std::string& text);
// The first `maxCodePoints` code points of `text`.
std::string_view Prefix(std::string_view text, size_t maxCodePoints);

}  // namespace engine::utf8
