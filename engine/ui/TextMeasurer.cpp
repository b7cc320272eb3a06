/*
 * Holds the one measurer shared by the whole program and provides the estimate that stands in
 * while none is installed. The estimate decodes a line code point by code point, sorts each into
 * wide, narrow or zero width by range tables, and scales the sum by the font size.
 */
#include "engine/ui/TextMeasurer.h"

#include "engine/input/Utf8.h"

namespace engine {
namespace {

struct Range {
    char32_t first, last;
};

bool InRanges(char32_t c, std::initializer_list<Range> ranges) {
    for (const Range& r : ranges)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

// A static inside a function is built on first use, so Install also works during the start-up of
// other statics.
std::shared_ptr<const TextMeasurer>& Installed() {
    static std::shared_ptr<const TextMeasurer> installed;
    return installed;
}

}  // namespace

// The reference does not keep the measurer alive, so ask again after an Install instead of storing
// it.
const TextMeasurer& TextMeasurer::Current() {
    static const EstimatedTextMeasurer estimate;
    const auto& installed = Installed();
    return installed ? *installed : estimate;
}

void TextMeasurer::Install(std::shared_ptr<const TextMeasurer> measurer) {
    Installed() = std::move(measurer);
}

bool EstimatedTextMeasurer::IsWide(char32_t c) {
    return InRanges(c, {{0x1100, 0x115F},
                        {0x2E80, 0x303E},
                        {0x3041, 0x33FF},
                        {0x3400, 0x4DBF},
                        {0x4E00, 0x9FFF},
                        {0xA000, 0xA4CF},
                        {0xAC00, 0xD7A3},
                        {0xF900, 0xFAFF},
                        {0xFE30, 0xFE4F},
                        {0xFF00, 0xFF60},
                        {0xFFE0, 0xFFE6},
                        {0x1F300, 0x1F64F},
                        {0x1F900, 0x1F9FF},
                        {0x20000, 0x3FFFD}});
}

bool EstimatedTextMeasurer::IsZeroWidth(char32_t c) {
    return c < 0x20 || c == 0x7F ||
           InRanges(c, {{0x0300, 0x036F}, {0x200B, 0x200F}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}});
}

float EstimatedTextMeasurer::LineWidth(std::string_view utf8, float fontSize) const {
    float columns = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        // Next moves pos past the code point it reads; the loop has no other step.
        char32_t c = utf8::Next(utf8, pos);
        if (IsWide(c))
            columns += 1;
        else if (!IsZeroWidth(c))
            columns += kNarrow;
    }
    // One ideograph and two Latin letters make 1 + 0.55 + 0.55 = 2.1 columns, 42 pixels at size
    // 20.
    return columns * fontSize;
}

}  // namespace engine
