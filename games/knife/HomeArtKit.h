// Shared pieces of the knife home's painters (HomeArt*.cpp).
#pragma once

#include "engine/art/Canvas2D.h"
#include "engine/art/Decor.h"

#include <cmath>
#include <cstdint>

namespace home_art {
// The shop's and settings' pictures (HomeArtPanels.cpp) and the wheel's (HomeArtWheel.cpp).
void RegisterPanels();
void RegisterWheel();
}  // namespace home_art

namespace home_art::kit {

namespace art = engine::art;
using art::Canvas2D;
using art::Paint;
using art::Path;
using art::Picture;
using art::Point;
using art::RectF;
using art::Rgba;

using art::Hex;
using art::Vertical;
// A repeatable value in [-1, 1] for scattering decorations.
inline float Jitter(int i, int salt) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h % 20001) / 10000.0f - 1;
}
// A four-pointed glint.
inline void Sparkle(Canvas2D& c, Point o, float r, const Rgba& color) {
    c.Fill(Path().Star(o, r, r * 0.22f, 4, 0), color);
}
using art::Rays;
// A round badge button of `size`: a dark rim, a gradient face, a gloss and a lit top.
inline void RoundBadge(Canvas2D& c, float size, const Rgba& top, const Rgba& bottom) {
    const Point o{size / 2, size / 2 - 3};
    const float r = size / 2 - 10;
    const Path body = Path().Circle({o.x, o.y + 6}, r);
    c.DropShadow(body, {Hex(0x000000, 0.4f), {0, 6}, 10});
    c.Fill(body, bottom.Darker(0.4f));
    const Path face = Path().Circle(o, r);
    c.Fill(face, Vertical(o.y - r, o.y + r, top, bottom));
    c.InnerShadow(face, Hex(0xffffff, 0.6f), {0, 5}, 4);
    c.StrokeCircle(o, r - 1.5f, 3, bottom.Darker(0.45f));
    c.Fill(Path().Ellipse({o.x, o.y - r * 0.45f}, r * 0.7f, r * 0.35f),
           Vertical(o.y - r * 0.8f, o.y - r * 0.1f, Hex(0xffffff, 0.4f), Hex(0xffffff, 0.05f)));
}

}  // namespace home_art::kit
