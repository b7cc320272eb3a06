// Decor: small decorations several painters draw the same way.
#pragma once

#include "engine/art/Canvas2D.h"
#include "engine/art/Paint.h"
#include "engine/art/Path.h"

namespace engine::art {

// `count` soft rays from `o`, each fading out towards `radius`, a gap as wide as a ray between
// two.
inline void Rays(Canvas2D& c, Point o, int count, float radius, const Rgba& color) {
    for (int i = 0; i < count; ++i) {
        const float a = 360.0f * static_cast<float>(i) / static_cast<float>(count);
        c.Fill(Path().Sector(o, radius, 0, a, a + 180.0f / static_cast<float>(count)),
               Paint::Radial(o, radius, color, color.WithAlpha(0)));
    }
}

}  // namespace engine::art
