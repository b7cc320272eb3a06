#include "engine/art/Paint.h"

#include <algorithm>
#include <cmath>

namespace engine::art {
namespace {

constexpr int kLutSize = 256;

float Clamp01(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

Rgba Premultiply(const Rgba& c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

Rgba Unpremultiply(const Rgba& p) {
    if (p.a <= 0) return kTransparent;
    return {Clamp01(p.r / p.a), Clamp01(p.g / p.a), Clamp01(p.b / p.a), Clamp01(p.a)};
}

std::vector<Stop> Sorted(std::vector<Stop> stops) {
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return a.at < b.at; });
    return stops;
}

// The premultiplied colours of sorted stops at kLutSize steps of t.
std::vector<Rgba> Table(const std::vector<Stop>& stops) {
    std::vector<Rgba> lut(kLutSize);
    if (stops.empty()) return lut;
    for (int i = 0; i < kLutSize; ++i) {
        const float t = static_cast<float>(i) / (kLutSize - 1);
        if (t <= stops.front().at) {
            lut[i] = Premultiply(stops.front().color);
            continue;
        }
        if (t >= stops.back().at) {
            lut[i] = Premultiply(stops.back().color);
            continue;
        }
        size_t k = 1;
        while (k < stops.size() && stops[k].at < t) ++k;
        const Stop& s0 = stops[k - 1];
        const Stop& s1 = stops[k];
        const float span = s1.at - s0.at;
        const float u = span > 0 ? (t - s0.at) / span : 1.0f;
        const Rgba p0 = Premultiply(s0.color), p1 = Premultiply(s1.color);
        lut[i] = {p0.r + (p1.r - p0.r) * u, p0.g + (p1.g - p0.g) * u, p0.b + (p1.b - p0.b) * u,
                  p0.a + (p1.a - p0.a) * u};
    }
    return lut;
}

}  // namespace

Rgba Rgba::FromArgb(uint32_t argb) {
    return {static_cast<float>((argb >> 16) & 0xff) / 255.0f,
            static_cast<float>((argb >> 8) & 0xff) / 255.0f,
            static_cast<float>(argb & 0xff) / 255.0f, static_cast<float>(argb >> 24) / 255.0f};
}

uint32_t Rgba::Argb() const {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

Rgba Rgba::Mix(const Rgba& o, float t) const {
    t = Clamp01(t);
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Rgba Rgba::Lighter(float t) const {
    return Mix(kWhite.WithAlpha(a), t);
}

Rgba Rgba::Darker(float t) const {
    return Mix(kBlack.WithAlpha(a), t);
}

Paint Paint::Linear(Point from, Point to, std::vector<Stop> stops) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.a_ = from;
    p.b_ = to;
    p.stops_ = Sorted(std::move(stops));
    p.lut_ = Table(p.stops_);
    return p;
}

Paint Paint::Linear(Point from, Point to, const Rgba& a, const Rgba& b) {
    return Linear(from, to, {{0, a}, {1, b}});
}

Paint Paint::Vertical(float y0, float y1, const Rgba& top, const Rgba& bottom) {
    return Linear({0, y0}, {0, y1}, top, bottom);
}

Paint Paint::Radial(Point centre, float radius, std::vector<Stop> stops) {
    return Radial(centre, radius, radius, std::move(stops));
}

Paint Paint::Radial(Point centre, float radius, const Rgba& inner, const Rgba& outer) {
    return Radial(centre, radius, radius, {{0, inner}, {1, outer}});
}

Paint Paint::Radial(Point centre, float rx, float ry, std::vector<Stop> stops) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.a_ = centre;
    p.b_ = {std::max(rx, 1e-3f), std::max(ry, 1e-3f)};
    p.stops_ = Sorted(std::move(stops));
    p.lut_ = Table(p.stops_);
    return p;
}

Rgba Paint::AtT(float t) const {
    const float f = Clamp01(t) * (kLutSize - 1);
    const int i = std::min(static_cast<int>(f), kLutSize - 2);
    const float u = f - static_cast<float>(i);
    const Rgba& c0 = lut_[i];
    const Rgba& c1 = lut_[i + 1];
    return {c0.r + (c1.r - c0.r) * u, c0.g + (c1.g - c0.g) * u, c0.b + (c1.b - c0.b) * u,
            c0.a + (c1.a - c0.a) * u};
}

Rgba Paint::PremultipliedAt(Point p) const {
    switch (kind_) {
        case Kind::Solid:
            return Premultiply(color_);
        case Kind::Linear: {
            const float dx = b_.x - a_.x, dy = b_.y - a_.y;
            const float len2 = dx * dx + dy * dy;
            const float t = len2 > 0 ? ((p.x - a_.x) * dx + (p.y - a_.y) * dy) / len2 : 0.0f;
            return AtT(t);
        }
        case Kind::Radial: {
            const float dx = (p.x - a_.x) / b_.x, dy = (p.y - a_.y) / b_.y;
            return AtT(std::sqrt(dx * dx + dy * dy));
        }
    }
    return kTransparent;
}

Rgba Paint::At(Point p) const {
    return kind_ == Kind::Solid ? color_ : Unpremultiply(PremultipliedAt(p));
}

}  // namespace engine::art
