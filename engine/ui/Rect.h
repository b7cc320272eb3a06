// Rect: an axis-aligned rectangle in pixels; (x, y) is its bottom-left corner.
#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool empty() const { return width <= 0 || height <= 0; }

    // The minimum edges are inside, the maximum edges outside, so that touching rects never
    // both claim a point. An empty rect contains nothing.
    bool Contains(Vector2 p) const {
        return !empty() && p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax();
    }
    // Whether `p` lies on this rect turned by `degrees` (counter-clockwise) round `pivot`.
    bool ContainsTurned(Vector2 p, float degrees, Vector2 pivot) const {
        if (degrees == 0) return Contains(p);
        // Turn the point back by the turn and test it against the upright rect.
        const float a = -degrees * math::kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
        const Vector2 d = p - pivot;
        return Contains(pivot + Vector2(cs * d.x - sn * d.y, sn * d.x + cs * d.y));
    }
    // The overlap; an empty rect when the two are apart.
    Rect Intersect(const Rect& o) const {
        Vector2 lo{std::max(x, o.x), std::max(y, o.y)};
        Vector2 hi{std::min(xMax(), o.xMax()), std::min(yMax(), o.yMax())};
        return hi.x > lo.x && hi.y > lo.y ? MinMax(lo, hi) : Rect{lo.x, lo.y, 0, 0};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
