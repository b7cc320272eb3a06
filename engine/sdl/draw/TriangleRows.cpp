#include "engine/sdl/draw/TriangleRows.h"

#include <cmath>

namespace engine::draw {
namespace {

using Fixed = TriangleRows::Fixed;

// Further off the screen than any output reaches; a near-plane cut can put a corner almost
// anywhere, and this keeps the products below well inside 64 bits.
constexpr float kFar = 1 << 22;

bool ToFixed(const SDL_FPoint& p, float sx, float sy, Fixed& out) {
    const float x = p.x * sx, y = p.y * sy;  // in float, as SDL scales them
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    // Truncated towards zero, as SDL converts them.
    out = {static_cast<int64_t>(static_cast<int>(std::clamp(x, -kFar, kFar))) * 2,
           static_cast<int64_t>(static_cast<int>(std::clamp(y, -kFar, kFar))) * 2};
    return true;
}

// (b − a) × (p − a), SDL's edge function.
int64_t Cross(const Fixed& a, const Fixed& b, int64_t px, int64_t py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// SDL's top-left rule: a pixel centre on an edge belongs to the triangle only for its top and
// left edges, so triangles sharing an edge never fill a pixel twice.
bool TopLeft(const Fixed& a, const Fixed& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
    const int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

}  // namespace

TriangleRows::EdgeBound::EdgeBound(const Fixed& from, const Fixed& to, int64_t sign, int64_t bias,
                                   int64_t firstRow) {
    slope_ = -sign * (to.y - from.y) * 2;
    // The test at the centre of column 0 of the first row.
    const int64_t c = sign * Cross(from, to, 1, 2 * firstRow + 1) + bias;
    if (slope_ == 0) {
        c_ = c;
        step_ = sign * (to.x - from.x) * 2;
        return;
    }
    divisor_ = slope_ > 0 ? slope_ : -slope_;
    q_ = FloorDiv(c, divisor_);
    r_ = c - q_ * divisor_;
    const int64_t step = sign * (to.x - from.x) * 2;
    dq_ = FloorDiv(step, divisor_);
    dr_ = step - dq_ * divisor_;
}

TriangleRows::TriangleRows(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, float sx,
                           float sy, const SDL_Rect& bounds) {
    Fixed d0, d1, d2;
    if (!ToFixed(a, sx, sy, d0) || !ToFixed(b, sx, sy, d1) || !ToFixed(c, sx, sy, d2)) return;
    const int64_t area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;
    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    // The bounding box SDL walks (corners are even, so halving is exact), within the bounds.
    const int64_t left = std::max<int64_t>(std::min({d0.x, d1.x, d2.x}) / 2, bounds.x);
    const int64_t right = std::min<int64_t>(std::max({d0.x, d1.x, d2.x}) / 2, bounds.x + bounds.w);
    const int64_t top = std::max<int64_t>(std::min({d0.y, d1.y, d2.y}) / 2, bounds.y);
    const int64_t bottom = std::min<int64_t>(std::max({d0.y, d1.y, d2.y}) / 2, bounds.y + bounds.h);
    if (left >= right || top >= bottom) return;
    corners_[0] = d0;
    corners_[1] = d1;
    corners_[2] = d2;
    sign_ = sign;
    y_ = top;
    bottom_ = bottom;
    left_ = left;
    right_ = right;
}

void TriangleRows::SetUpEdges() {
    const Fixed &d0 = corners_[0], &d1 = corners_[1], &d2 = corners_[2];
    const bool clockwise = sign_ > 0;
    edges_[0] = {d1, d2, sign_, TopLeft(d1, d2, clockwise) ? 0 : -1, y_};
    edges_[1] = {d2, d0, sign_, TopLeft(d2, d0, clockwise) ? 0 : -1, y_};
    edges_[2] = {d0, d1, sign_, TopLeft(d0, d1, clockwise) ? 0 : -1, y_};
}

}  // namespace engine::draw
