// ScreenSpace: the edge between the engine's screen (reference pixels, origin bottom-left, y up)
// and SDL's (origin top-left, y down), and colours as SDL wants them. Everything the drawing
// code hands to SDL goes through here, so the flip lives in one place.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

#include <SDL.h>

#include <cmath>

namespace engine::draw {

class ScreenSpace {
public:
    ScreenSpace(float width, float height) : width_(width), height_(height) {}

    float width() const { return width_; }
    float height() const { return height_; }
    // True when `r` covers the whole screen.
    bool Covers(const Rect& r) const {
        return r.x <= 0 && r.y <= 0 && r.xMax() >= width_ && r.yMax() >= height_;
    }
    SDL_FPoint Point(float x, float y) const { return {x, height_ - y}; }
    SDL_FPoint Point(Vector2 p) const { return Point(p.x, p.y); }
    SDL_FRect FRect(const Rect& r) const { return {r.x, height_ - r.yMax(), r.width, r.height}; }
    // The whole pixels a rect covers (its edges rounded outwards), for clip rects.
    SDL_Rect ClipRect(const Rect& r) const {
        const int x0 = static_cast<int>(std::floor(r.x));
        const int y0 = static_cast<int>(std::floor(height_ - r.yMax()));
        const int x1 = static_cast<int>(std::ceil(r.xMax()));
        const int y1 = static_cast<int>(std::ceil(height_ - r.y));
        return {x0, y0, x1 - x0, y1 - y0};
    }

private:
    float width_;
    float height_;
};

// A channel 0 .. 1 as a byte; out-of-range and NaN values are clamped.
inline Uint8 Byte(float channel) {
    if (!(channel > 0)) return 0;
    if (channel >= 1) return 255;
    // std::lround, without its call into libm (a mesh's every face is shaded so): a positive
    // value's fraction is exact in float.
    const float v = channel * 255.0f;
    const int whole = static_cast<int>(v);
    return static_cast<Uint8>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

inline SDL_Color ToSdl(const Color& c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// Geometry calls take their tint from the vertex colours; a colour mod left on the texture by
// an earlier copy would tint twice.
inline void ResetModulation(SDL_Texture* texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

inline void Modulate(SDL_Texture* texture, const Color& c) {
    SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(texture, Byte(c.a));
}

}  // namespace engine::draw
