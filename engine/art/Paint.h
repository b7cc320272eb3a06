// Colours and paints of the rasterizer: a straight-alpha colour, and what a shape is filled
// with (one colour, or a linear or radial gradient). Coordinates are picture pixels from the
// top-left, y down, in the space the shape is drawn in (gradients turn with the canvas).
#pragma once

#include <cstdint>
#include <vector>

namespace engine::art {

struct Point {
    float x = 0, y = 0;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float s) { return {a.x * s, a.y * s}; }
};

// A colour with straight (not premultiplied) alpha, each channel 0 .. 1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;

    // 0xRRGGBB and an alpha.
    static constexpr Rgba Hex(uint32_t rgb, float alpha = 1) {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
    }
    // One 0xAARRGGBB word, as Picture stores it.
    static Rgba FromArgb(uint32_t argb);
    uint32_t Argb() const;

    constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Straight mix of every channel (t 0: this, 1: other).
    Rgba Mix(const Rgba& other, float t) const;
    // Towards white / black by t, alpha kept.
    Rgba Lighter(float t) const;
    Rgba Darker(float t) const;
    bool operator==(const Rgba&) const = default;
};

inline constexpr Rgba kTransparent{0, 0, 0, 0};
inline constexpr Rgba kWhite{1, 1, 1, 1};
inline constexpr Rgba kBlack{0, 0, 0, 1};

struct Stop {
    float at = 0;  // 0 .. 1 along the gradient
    Rgba color;
};

// What a fill is painted with. Gradients blend their stops premultiplied, so a stop that fades
// to transparent does not darken on the way.
class Paint {
public:
    enum class Kind { Solid, Linear, Radial };

    Paint(const Rgba& color) : color_(color) {}  // NOLINT: a colour is a paint
    // From `from` (t = 0) to `to` (t = 1); clamped beyond.
    static Paint Linear(Point from, Point to, std::vector<Stop> stops);
    static Paint Linear(Point from, Point to, const Rgba& a, const Rgba& b);
    // Top to bottom: `top` at row y0, `bottom` at row y1, the same across every column.
    static Paint Vertical(float y0, float y1, const Rgba& top, const Rgba& bottom);
    // t = 0 at the centre, 1 at the radius (elliptical with two radii); clamped beyond.
    static Paint Radial(Point centre, float radius, std::vector<Stop> stops);
    static Paint Radial(Point centre, float radius, const Rgba& inner, const Rgba& outer);
    static Paint Radial(Point centre, float rx, float ry, std::vector<Stop> stops);

    Kind kind() const { return kind_; }
    const Rgba& color() const { return color_; }  // a solid paint's colour
    Point start() const { return a_; }            // linear: from; radial: the centre
    Point end() const { return b_; }              // linear: to; radial: the two radii
    // A gradient's stops sorted by position; none for a solid paint.
    const std::vector<Stop>& stops() const { return stops_; }

private:
    Paint() = default;

    Kind kind_ = Kind::Solid;
    Rgba color_;
    Point a_, b_;  // linear: from, to; radial: centre, radii
    std::vector<Stop> stops_;
};

// The short forms painters write everywhere: a colour from 0xRRGGBB, a top-to-bottom gradient.
constexpr Rgba Hex(uint32_t rgb, float alpha = 1) {
    return Rgba::Hex(rgb, alpha);
}
inline Paint Vertical(float y0, float y1, const Rgba& top, const Rgba& bottom) {
    return Paint::Vertical(y0, y1, top, bottom);
}

}  // namespace engine::art
