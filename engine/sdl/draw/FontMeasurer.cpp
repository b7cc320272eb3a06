/*
 * Sizes are rounded to whole pixels and measured with the library's font; wherever that gives no
 * answer, the estimate does.
 */
#include "engine/sdl/draw/FontMeasurer.h"

#include <cmath>

namespace engine::draw {

TTF_Font* FontMeasurer::FontAt(float fontSize) const {
    // Written as a negation so that NaN is turned away along with zero and negative sizes. A size
    // of 0.4 passes, rounds to 0, and At raises it to 1.
    if (!(fontSize > 0)) return nullptr;
    return fonts_->At(static_cast<int>(std::lround(fontSize)));
}

float FontMeasurer::LineWidth(std::string_view utf8, float fontSize) const {
    if (utf8.empty()) return 0;
    TTF_Font* font = FontAt(fontSize);
    if (!font) return estimate_.LineWidth(utf8, fontSize);
    line_.assign(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, line_.c_str(), &w, &h) != 0) return estimate_.LineWidth(utf8, fontSize);
    return static_cast<float>(w);
}

float FontMeasurer::LineHeight(float fontSize) const {
    TTF_Font* font = FontAt(fontSize);
    if (!font) return estimate_.LineHeight(fontSize);
    return static_cast<float>(TTF_FontLineSkip(font));
}

}  // namespace engine::draw
