/*
 * Does the colour arithmetic and builds the gradient paints. The two-colour factories hand over to
 * the ones that take stops, and those sort the stops, so every gradient made here holds them in
 * ascending order. Linear and radial paints share the same two points, which hold the ends for one
 * and the centre and radii for the other.
 */
#include "engine/art/Paint.h"

#include <algorithm>
#include <cmath>

namespace engine::art {
namespace {

float Clamp01(float v) {
    // std::clamp would pass NaN through, and lround has no defined result for it.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

std::vector<Stop> Sorted(std::vector<Stop> stops) {
    // Stable, so two stops at the same position keep the order they were given in, as a hard
    // colour edge needs.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return a.at < b.at; });
    return stops;
}

}  // namespace

Rgba Rgba::FromArgb(uint32_t argb) {
    return {static_cast<float>((argb >> 16) & 0xff) / 255.0f,
            static_cast<float>((argb >> 8) & 0xff) / 255.0f,
            static_cast<float>(argb & 0xff) / 255.0f, static_cast<float>(argb >> 24) / 255.0f};
}

uint32_t Rgba::Argb() const {
    // Rounds to nearest, so a word read by FromArgb comes back unchanged.
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

Rgba Rgba::Mix(const Rgba& o, float t) const {
    t = Clamp01(t);
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Rgba Rgba::Lighter(float t) const {
    // The target takes this colour's alpha, so mixing moves only the colour channels.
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
    // A radius of zero or less becomes a tiny positive one, so it can be divided by.
    p.b_ = {std::max(rx, 1e-3f), std::max(ry, 1e-3f)};
    p.stops_ = Sorted(std::move(stops));
    return p;
}

}  // namespace engine::art
