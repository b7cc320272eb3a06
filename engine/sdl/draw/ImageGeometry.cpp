#include "engine/sdl/draw/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::draw {
namespace {

// A normalised sub-rect (0..1 in both) of `r`.
Rect Part(const Rect& r, const Rect& n) {
    return {r.x + n.x * r.width, r.y + n.y * r.height, n.width * r.width, n.height * r.height};
}

// Where a ray from the centre of the unit square at `degrees` (0 right, counter-clockwise)
// leaves it.
Vector2 Edge(float degrees) {
    const float a = degrees * math::kDeg2Rad;
    const Vector2 d(std::cos(a), std::sin(a));
    return Vector2(0.5f) + d * (0.5f / std::max(std::fabs(d.x), std::fabs(d.y)));
}

}  // namespace

Rect FitAspect(const Rect& r, float aspect) {
    if (!(aspect > 0) || r.empty()) return r;
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

std::optional<Piece> BarFill(const Rect& r, Image::FillMethod method, int origin, float amount) {
    amount = math::Clamp01(amount);
    if (!(amount > 0)) return std::nullopt;
    const bool fromFar = origin == 1;  // right, or top
    Rect n{0, 0, 1, 1};
    if (method == Image::FillMethod::Vertical) {
        n.height = amount;
        if (fromFar) n.y = 1 - amount;
    } else {
        n.width = amount;
        if (fromFar) n.x = 1 - amount;
    }
    return Piece{Part(r, n), n};
}

int SlicedPieces(const Rect& r, float pw, float ph, const Borders& b, std::array<Piece, 9>& out) {
    if (!(pw > 0) || !(ph > 0) || r.empty()) return 0;
    // Screen sizes of the borders: as painted, or shrunk in proportion when the rect is smaller
    // than the two borders together.
    const float sx = std::min(1.0f, b.left + b.right > 0 ? r.width / (b.left + b.right) : 1.0f);
    const float sy = std::min(1.0f, b.bottom + b.top > 0 ? r.height / (b.bottom + b.top) : 1.0f);
    const float xs[4] = {r.x, r.x + b.left * sx, r.xMax() - b.right * sx, r.xMax()};
    const float ys[4] = {r.y, r.y + b.bottom * sy, r.yMax() - b.top * sy, r.yMax()};
    const float us[4] = {0, b.left / pw, 1 - b.right / pw, 1};
    const float vs[4] = {0, b.bottom / ph, 1 - b.top / ph, 1};
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect screen{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            Rect picture{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            if (screen.empty()) continue;
            // Borders that meet in the picture leave no middle to stretch: stretch the one pixel
            // row or column where they meet, or the rect would show a gap there.
            if (!(picture.width > 0))
                picture = {picture.x - 0.5f / pw, picture.y, 1 / pw, picture.height};
            if (!(picture.height > 0))
                picture = {picture.x, picture.y - 0.5f / ph, picture.width, 1 / ph};
            out[n++] = {screen, picture};
        }
    return n;
}

void RadialOutline(int origin, bool clockwise, float amount, std::vector<Vector2>& out) {
    out.clear();
    amount = math::Clamp01(amount);
    if (!(amount > 0)) return;
    // Origins 0 bottom, 1 right, 2 top, 3 left, as angles counter-clockwise from the right.
    static constexpr float kStart[4] = {270, 0, 90, 180};
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = amount * 360;
    const float turn = clockwise ? -1.0f : 1.0f;
    out.push_back(Edge(start));
    // The square's corners lie 45° off the origins and 90° apart, so the first one passed is
    // under 90° along the way and the rest follow every 90°.
    for (float along = math::Repeat(turn * (45 - start), 90); along < sweep; along += 90)
        out.push_back(Edge(start + turn * along));
    out.push_back(Edge(start + turn * sweep));
}

}  // namespace engine::draw
