/*
 * Reads UTF-8 through one strict decoder, SequenceLength, which the public functions call directly
 * or by way of Next. Its result 0 means the byte at that position starts no well-formed sequence.
 * IsValid stops there, while Sanitize and Next step on by one byte, so a walk keeps advancing and
 * picks up again at the next good lead byte.
 */
#include "engine/input/Utf8.h"

namespace engine::utf8 {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed sequence at `pos`, or 0 when the byte there starts none.
size_t SequenceLength(std::string_view text, size_t pos, char32_t* out) {
    const auto b0 = static_cast<unsigned char>(text[pos]);
    size_t len;
    char32_t cp;
    if (b0 < 0x80) {
        if (out) *out = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, and no byte past the end is
    // read.
    if (pos + len > text.size()) return 0;
    for (size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(b)) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest code point each length may carry, indexed by length. C0 80 decodes to 0 from
    // two bytes, which is below 0x80, so it is refused as overlong.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    if (out) *out = cp;
    return len;
}

}  // namespace

bool IsValid(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        size_t len = SequenceLength(text, pos, nullptr);
        if (len == 0) return false;
        pos += len;
    }
    return true;
}

std::string Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        size_t len = SequenceLength(text, pos, nullptr);
        if (len == 0) {
            // Three bytes stand in for one here, so the result can outgrow the reserved size.
            out += "\xEF\xBF\xBD";
            ++pos;
        } else {
            out.append(text.substr(pos, len));
            pos += len;
        }
    }
    return out;
}

char32_t Next(std::string_view text, size_t& pos) {
    char32_t cp = kReplacement;
    size_t len = SequenceLength(text, pos, &cp);
    pos += len == 0 ? 1 : len;
    return len == 0 ? kReplacement : cp;
}

void PopBack(std::string& text) {
    if (text.empty()) return;
    // Step back over continuation bytes to the lead byte, but never further than one sequence.
    size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 &&
           IsContinuation(static_cast<unsigned char>(text[start])))
        --start;
    // A tail that is no whole sequence loses just its last byte. For 'a' followed by 0x80, start
    // has reached 'a', whose length 1 differs from the 2 bytes left.
    if (SequenceLength(text, start, nullptr) != text.size() - start) start = text.size() - 1;
    text.erase(start);
}

std::string_view Prefix(std::string_view text, size_t maxCodePoints) {
    size_t pos = 0;
    for (size_t n = 0; n < maxCodePoints && pos < text.size(); ++n) Next(text, pos);
    return text.substr(0, pos);
}

}  // namespace engine::utf8
