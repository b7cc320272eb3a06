// Path: shapes for the rasterizer as closed outlines (contours) of points, curves flattened as
// they are added. Picture pixels from the top-left, y down. Angles are degrees, 0 pointing
// right and growing clockwise on the picture (90 points down), as y grows downwards.
#pragma once

#include "engine/art/Paint.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace engine::art {

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size

    float right() const { return x + w; }
    float bottom() const { return y + h; }
    Point centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
    // Grown by d on every side (shrunk for d < 0).
    RectF Inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    RectF Offset(float dx, float dy) const { return {x + dx, y + dy, w, h}; }
    static RectF Centred(Point c, float w, float h) { return {c.x - w / 2, c.y - h / 2, w, h}; }
};

// Corner radii of a rounded rectangle.
struct Corners {
    float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
    constexpr Corners() = default;
    constexpr Corners(float all)
        : topLeft(all), topRight(all), bottomRight(all), bottomLeft(all) {}  // NOLINT
    constexpr Corners(float tl, float tr, float br, float bl)
        : topLeft(tl), topRight(tr), bottomRight(br), bottomLeft(bl) {}
    Corners Grown(float d) const;  // every radius + d, at least 0
};

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Point Apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // This, then `next`: a.Then(n).Apply(p) == n.Apply(a.Apply(p)).
    Affine Then(const Affine& next) const;
    Affine Inverse() const;
    float MaxScale() const;

    static Affine Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine Rotation(float degrees);
    static Affine RotationAbout(Point centre, float degrees);
};

enum class FillRule { NonZero, EvenOdd };

class Path {
public:
    // Largest distance of a flattened curve from the true one, in pixels.
    static constexpr float kTolerance = 0.08f;

    // Building an outline: a contour starts with MoveTo and is closed by Close (or the next
    // MoveTo, or at the end).
    Path& MoveTo(Point p);
    Path& LineTo(Point p);
    Path& QuadTo(Point control, Point p);
    Path& CubicTo(Point c1, Point c2, Point p);
    // Continues the contour along a circular arc from angle a0 to a1 (either direction).
    Path& ArcTo(Point centre, float radius, float a0, float a1);
    Path& EllipticArcTo(Point centre, float rx, float ry, float a0, float a1);
    Path& Close();

    // Whole contours, each clockwise on the picture unless said otherwise.
    Path& Rect(const RectF& r);
    // Radii larger than half a side are scaled down together, so corners never cross.
    Path& RoundedRect(const RectF& r, const Corners& corners);
    Path& Circle(Point centre, float radius);
    Path& Ellipse(Point centre, float rx, float ry);
    Path& Polygon(std::span<const Point> points);
    Path& Polygon(std::initializer_list<Point> points);
    // A ring: the outer circle clockwise, the inner one counter-clockwise (a hole under either
    // fill rule).
    Path& Ring(Point centre, float outer, float inner);
    // A piece of ring clockwise from a0 to a1 degrees (a1 below a0 goes on past 360); a pie
    // when inner is 0.
    Path& Sector(Point centre, float outer, float inner, float a0, float a1);
    // A star with `points` tips, the first at `rotation` degrees.
    Path& Star(Point centre, float outer, float inner, int points, float rotation = -90);
    Path& Add(const Path& other);

    Path Transformed(const Affine& m) const;
    // Every contour reversed (a hole becomes a shape and back, under non-zero).
    Path Reversed() const;

    const std::vector<std::vector<Point>>& contours() const { return contours_; }
    bool empty() const;
    // The bounding box of every point; all zero for an empty path.
    RectF Bounds() const;

private:
    std::vector<Point>& Current();
    void AddCircleContour(Point centre, float rx, float ry, bool clockwise);

    std::vector<std::vector<Point>> contours_;
    bool open_ = false;  // the last contour takes more points
};

// Segments enough to flatten an arc of `radius` over `degrees` within the tolerance.
int ArcSegments(float radius, float degrees);

}  // namespace engine::art
