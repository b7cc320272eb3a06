#include "engine/sdl/draw/TextPainter.h"

#include "engine/ui/TextMeasurer.h"

#include <algorithm>
#include <cmath>

namespace engine::draw {
namespace {

constexpr float kCaretWidth = 3;  // screen pixels

// The runs as drawn: at the drawn size, which best fit may have made smaller than fontSize.
std::vector<std::vector<TextRun>> DrawnLines(const Text& text) {
    const int size = text.drawnFontSize();
    std::vector<TextRun> runs;
    if (text.richText)
        runs = ParseRichText(text.text(), size);
    else if (!text.text().empty())
        runs.push_back({text.text(), size});
    auto lines = SplitLines(runs);
    if (lines.empty()) lines.emplace_back();  // still one line, for the caret of an empty field
    return lines;
}

}  // namespace

int TextPainter::OutputPixels(int fontSize, float scale) const {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
}

float TextPainter::Ascent(int outputPixels, float scale) {
    TTF_Font* font = fonts_.At(outputPixels);
    return font ? static_cast<float>(TTF_FontAscent(font)) / scale : 0.0f;
}

Rect TextPainter::Draw(const Text& text, const Rect& rect, const Color& color,
                       const ScreenSpace& screen, float scale) {
    const auto lines = DrawnLines(text);
    const SDL_Color rgb = ToSdl(color);
    const TextMeasurer& measure = TextMeasurer::Current();
    const int baseSize = text.drawnFontSize();
    const int anchor = static_cast<int>(text.alignment);
    const int column = anchor % 3, row = anchor / 3;  // left/centre/right, upper/middle/lower

    auto tallest = [baseSize](const std::vector<TextRun>& line) {
        int size = line.empty() ? baseSize : 0;
        for (const TextRun& run : line) size = std::max(size, run.fontSize);
        return size;
    };
    auto lineHeight = [&](int size) {
        return measure.LineHeight(static_cast<float>(size)) * text.lineSpacing;
    };
    float block = 0;
    for (const auto& line : lines) block += lineHeight(tallest(line));
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + block * 0.5f : rect.y + block;

    Rect caret;
    for (const auto& line : lines) {
        const int size = tallest(line);
        // Widths first, for the alignment; the second pass finds the same textures in the
        // cache, and draws each one as soon as it has it, so none can be evicted in between.
        float width = 0;
        for (const TextRun& run : line)
            width += static_cast<float>(
                         cache_.Get(run.text, OutputPixels(run.fontSize, scale), rgb).width) /
                     scale;
        const float baseline = top - Ascent(OutputPixels(size, scale), scale);
        float x = column == 0   ? rect.x
                  : column == 1 ? rect.center().x - width * 0.5f
                                : rect.xMax() - width;
        for (const TextRun& run : line) {
            const int px = OutputPixels(run.fontSize, scale);
            const TextTexture t = cache_.Get(run.text, px, rgb);
            const float w = static_cast<float>(t.width) / scale;
            const float h = static_cast<float>(t.height) / scale;
            if (t.texture) {
                SDL_FRect dst = screen.FRect({x, baseline + Ascent(px, scale) - h, w, h});
                // On whole output pixels, so a filtering renderer does not blur the glyphs.
                dst.x = std::round(dst.x * scale) / scale;
                dst.y = std::round(dst.y * scale) / scale;
                Modulate(t.texture, Color::white.WithAlpha(color.a));
                SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
            }
            x += w;
        }
        const float height = measure.LineHeight(static_cast<float>(size));
        caret = {x, top - height, kCaretWidth, height};
        top -= lineHeight(size);
    }
    return caret;
}

}  // namespace engine::draw
