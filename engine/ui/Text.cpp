/*
 * Measures a label by cutting its runs into lines and asking the current TextMeasurer about each.
 * RunsAt feeds everything here: the shown text, the width and the height all start from its runs
 * at a given base size. The best-fit search repeats both measurements for each size it tries.
 * Nothing is cached, so every query parses and measures the text again.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/input/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasurer.h"

#include <algorithm>

namespace engine {

void Text::setText(std::string utf8) {
    if (!utf8::IsValid(utf8)) {
        log::Warn("text of '{}' is not valid UTF-8; malformed bytes are replaced", name());
        utf8 = utf8::Sanitize(utf8);
    }
    text_ = std::move(utf8);
}

void Text::setFontSize(int pixels) {
    if (pixels < 1) {
        log::Warn("font size {} of '{}' raised to 1", pixels, name());
        pixels = 1;
    }
    fontSize_ = pixels;
}

std::vector<TextRun> Text::RunsAt(int size) const {
    if (richText) return ParseRichText(text_, size);
    if (text_.empty()) return {};
    return {{text_, size}};
}

std::string Text::displayedText() const {
    std::string out;
    for (const TextRun& run : runs()) out += run.text;
    return out;
}

float Text::WidthAt(int size) const {
    const TextMeasurer& m = TextMeasurer::Current();
    float widest = 0;
    for (const auto& line : SplitLines(RunsAt(size))) {
        float width = 0;
        for (const TextRun& run : line)
            width += m.LineWidth(run.text, static_cast<float>(run.fontSize));
        widest = std::max(widest, width);
    }
    return widest;
}

float Text::HeightAt(int size) const {
    if (text_.empty()) return 0;
    const TextMeasurer& m = TextMeasurer::Current();
    float height = 0;
    for (const auto& line : SplitLines(RunsAt(size))) {
        // An empty line is as tall as the base size; a line is as tall as its largest run.
        int tallest = size;
        if (!line.empty()) {
            tallest = 0;
            for (const TextRun& run : line) tallest = std::max(tallest, run.fontSize);
        }
        // With the estimate's 1.2, a line whose largest run is 20 adds 24 pixels at lineSpacing 1.
        height += m.LineHeight(static_cast<float>(tallest)) * lineSpacing;
    }
    return height;
}

int Text::drawnFontSize() const {
    if (!bestFit) return fontSize_;
    // Limits given the wrong way round collapse to the smaller one: minimum 40 and maximum 10 make
    // both lo and hi 10, so the loop is skipped.
    const int lo = std::max(1, std::min(bestFitMinSize, bestFitMaxSize));
    const int hi = std::max(lo, bestFitMaxSize);
    const Vector2 box = RectTransform::Of(gameObject()).size();
    // Going down from the top makes the first size that fits the largest one. lo is not measured,
    // as it is the answer whether it fits or not.
    for (int size = hi; size > lo; --size)
        if (WidthAt(size) <= box.x && HeightAt(size) <= box.y) return size;
    return lo;
}

}  // namespace engine
