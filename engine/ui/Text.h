// Text: a UI label in UTF-8 (Chinese included), with "\n" line breaks and, when richText is on,
// the <size=N> tag. Lines break only at "\n". Sizes are measured by the installed TextMeasurer.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace engine {

class Text : public Graphic {
public:
    Text() { color = Color::Hex(0x323232); }

    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    float lineSpacing = 1;  // multiple of the font's line height
    // When on, the text is drawn at the largest size in [bestFitMinSize, bestFitMaxSize] (pixels)
    // at which it fits its rect.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    const std::string& text() const { return text_; }
    // Malformed UTF-8 is replaced (U+FFFD) with a log line.
    void setText(std::string utf8);
    int fontSize() const { return fontSize_; }  // pixels
    // At least 1; smaller sizes are raised with a log line.
    void setFontSize(int pixels);

    // The text in runs of one size (the tags parsed when richText is on).
    std::vector<TextRun> runs() const { return RunsAt(fontSize_); }
    std::vector<std::vector<TextRun>> lines() const { return SplitLines(runs()); }
    // The text without its tags.
    std::string displayedText() const;

    // Pixels the text needs at fontSize: the widest line, and the lines' heights.
    float preferredWidth() const { return WidthAt(fontSize_); }
    float preferredHeight() const { return HeightAt(fontSize_); }
    // The size drawn: fontSize, or the best fit.
    int drawnFontSize() const;

private:
    std::vector<TextRun> RunsAt(int size) const;
    float WidthAt(int size) const;
    float HeightAt(int size) const;

    std::string text_;
    int fontSize_ = 14;
};

}  // namespace engine
