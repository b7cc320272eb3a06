// TextMeasurer: how wide and tall text is drawn, for preferred sizes, best fit and layouts. The
// window installs one that asks the real font; until then a headless estimate answers.
#pragma once

#include <memory>
#include <string_view>

namespace engine {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Pixels of one line of UTF-8 text (no "\n") at fontSize pixels.
    virtual float LineWidth(std::string_view utf8, float fontSize) const = 0;
    // Pixels from the top of one line to the top of the next at fontSize pixels.
    virtual float LineHeight(float fontSize) const = 0;

    // The installed measurer, or the estimate.
    static const TextMeasurer& Current();
    // nullptr puts the estimate back.
    static void Install(std::shared_ptr<const TextMeasurer> measurer);
};

// The estimate: CJK and other wide code points are fontSize wide, every other character
// 0.55 × fontSize, control characters and combining marks nothing; a line is 1.2 × fontSize.
class EstimatedTextMeasurer final : public TextMeasurer {
public:
    static constexpr float kNarrow = 0.55f;
    static constexpr float kLine = 1.2f;

    float LineWidth(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override { return kLine * fontSize; }

    // Drawn two columns wide in East Asian text (ideographs, kana, hangul, full-width forms).
    static bool IsWide(char32_t codePoint);
    static bool IsZeroWidth(char32_t codePoint);
};

}  // namespace engine
