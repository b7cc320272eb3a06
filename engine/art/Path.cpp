/*
 * Turns shapes into contours of plain points and does the affine arithmetic that moves them.
 * Curves are flattened when they are added, with just enough segments for kTolerance at the size
 * they have then. Every building call gets its contour from Current, which starts a new one when
 * open_ is false; Close only clears that flag and adds no point. Whole shapes close the contour
 * before them and themselves, so they never join onto a neighbour.
 */
#include "engine/art/Path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine::art {
namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

float Length(Point p) {
    return std::hypot(p.x, p.y);
}

Point OnEllipse(Point c, float rx, float ry, float degrees) {
    const float a = degrees * kDeg;
    return {c.x + rx * std::cos(a), c.y + ry * std::sin(a)};
}

}  // namespace

int ArcSegments(float radius, float degrees) {
    const float sweep = std::fabs(degrees) * kDeg;
    // The negated tests also catch NaN. Past this line the acos argument lies between 0 and 1.
    if (!(radius > Path::kTolerance) || !(sweep > 0)) return 1;
    // A chord over angle s strays radius * (1 - cos(s / 2)) from its arc; this is that formula
    // solved for s. Radius 10 over 90 degrees gives a step of about 0.253, and 1.571 / 0.253
    // rounds up to 7 segments.
    const float step = 2.0f * std::acos(1.0f - Path::kTolerance / radius);
    return std::clamp(static_cast<int>(std::ceil(sweep / step)), 1, 2048);
}

Corners Corners::Grown(float d) const {
    auto g = [d](float r) { return std::max(0.0f, r + d); };
    return {g(topLeft), g(topRight), g(bottomRight), g(bottomLeft)};
}

Affine Affine::Then(const Affine& n) const {
    // n ∘ this
    return {n.a * a + n.c * b, n.b * a + n.d * b,       n.a * c + n.c * d,
            n.b * c + n.d * d, n.a * e + n.c * f + n.e, n.b * e + n.d * f + n.f};
}

Affine Affine::Inverse() const {
    const float det = a * d - b * c;
    // A matrix that flattens the plane has no inverse, so the identity is returned instead.
    if (std::fabs(det) < 1e-12f) return {};
    const float id = 1.0f / det;
    const float ia = d * id, ib = -b * id, ic = -c * id, idd = a * id;
    return {ia, ib, ic, idd, -(ia * e + ic * f), -(ib * e + idd * f)};
}

float Affine::MaxScale() const {
    // The longer of the images of the two unit axes: Scaling(2, 3) gives 3, a rotation gives 1.
    return std::max(std::hypot(a, b), std::hypot(c, d));
}

Affine Affine::Rotation(float degrees) {
    const float r = degrees * kDeg;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine Affine::RotationAbout(Point p, float degrees) {
    return Translation(-p.x, -p.y).Then(Rotation(degrees)).Then(Translation(p.x, p.y));
}

std::vector<Point>& Path::Current() {
    if (!open_) {
        contours_.emplace_back();
        open_ = true;
    }
    return contours_.back();
}

Path& Path::MoveTo(Point p) {
    open_ = false;
    Current().push_back(p);
    return *this;
}

Path& Path::LineTo(Point p) {
    Current().push_back(p);
    return *this;
}

Path& Path::QuadTo(Point c, Point p) {
    std::vector<Point>& pts = Current();
    // A copy, since push_back may move the points. On a fresh contour the control point stands in
    // for the missing start.
    const Point p0 = pts.empty() ? c : pts.back();
    const float dd = Length(p0 - c * 2 + p);
    // The chord error of n equal steps is at most dd / (4 n²), solved here for n. From (0, 0) by
    // (10, 10) to (20, 0), dd is 20, and the root of 62.5 rounds up to 8.
    const int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(dd / (4 * kTolerance)))), 1, 512);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
        pts.push_back(p0 * (u * u) + c * (2 * u * t) + p * (t * t));
    }
    return *this;
}

Path& Path::CubicTo(Point c1, Point c2, Point p) {
    std::vector<Point>& pts = Current();
    const Point p0 = pts.empty() ? c1 : pts.back();
    // The larger second difference bounds the cubic's bend, which gives an error of at most 0.75 m
    // / n².
    const float m = std::max(Length(p0 - c1 * 2 + c2), Length(c1 - c2 * 2 + p));
    const int n =
        std::clamp(static_cast<int>(std::ceil(std::sqrt(0.75f * m / kTolerance))), 1, 512);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
        pts.push_back(p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) +
                      p * (t * t * t));
    }
    return *this;
}

Path& Path::ArcTo(Point centre, float radius, float a0, float a1) {
    return EllipticArcTo(centre, radius, radius, a0, a1);
}

Path& Path::EllipticArcTo(Point centre, float rx, float ry, float a0, float a1) {
    std::vector<Point>& pts = Current();
    const int n = ArcSegments(std::max(rx, ry), a1 - a0);
    // Starts at i = 0, so the arc's own first point is added and a straight edge joins it to
    // whatever the contour ended with. RoundedRect and Sector get their sides this way.
    for (int i = 0; i <= n; ++i)
        pts.push_back(OnEllipse(centre, rx, ry,
                                a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n)));
    return *this;
}

Path& Path::Close() {
    open_ = false;
    return *this;
}

Path& Path::Rect(const RectF& r) {
    return Polygon({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}});
}

Path& Path::RoundedRect(const RectF& r, const Corners& corners) {
    if (!(r.w > 0) || !(r.h > 0)) return *this;
    float tl = std::max(0.0f, corners.topLeft), tr = std::max(0.0f, corners.topRight);
    float br = std::max(0.0f, corners.bottomRight), bl = std::max(0.0f, corners.bottomLeft);
    // One factor for all four radii, set by the tightest side: radii of 30 in a 100 by 40
    // rectangle need 60 of the 40 in height, so all become 20.
    float f = 1;
    auto fit = [&f](float side, float sum) {
        if (sum > side) f = std::min(f, side / sum);
    };
    fit(r.w, tl + tr);
    fit(r.w, bl + br);
    fit(r.h, tl + bl);
    fit(r.h, tr + br);
    tl *= f, tr *= f, br *= f, bl *= f;
    Close();
    MoveTo({r.x + tl, r.y});
    if (tr > 0)
        ArcTo({r.right() - tr, r.y + tr}, tr, -90, 0);
    else
        LineTo({r.right(), r.y});
    if (br > 0)
        ArcTo({r.right() - br, r.bottom() - br}, br, 0, 90);
    else
        LineTo({r.right(), r.bottom()});
    if (bl > 0)
        ArcTo({r.x + bl, r.bottom() - bl}, bl, 90, 180);
    else
        LineTo({r.x, r.bottom()});
    if (tl > 0)
        ArcTo({r.x + tl, r.y + tl}, tl, 180, 270);
    else
        LineTo({r.x, r.y});
    return Close();
}

void Path::AddCircleContour(Point c, float rx, float ry, bool clockwise) {
    // A radius that is not positive adds nothing, so a Ring with no inner radius is a plain disc.
    if (!(rx > 0) || !(ry > 0)) return;
    Close();
    std::vector<Point>& pts = Current();
    // At least 16 segments also keeps step well below π, so the sine below is positive.
    const int n = std::max(16, ArcSegments(std::max(rx, ry), 360));
    // Vertices a little outside the curve, so the polygon's area is the ellipse's: its edges
    // cross the curve instead of cutting inside it.
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(n);
    // A regular polygon's area is n / 2 * R² * sin(step); setting it equal to πr² gives this ratio
    // of R to r, about 1.013 for 16 segments.
    const float grow = std::sqrt(step / std::sin(step));
    for (int i = 0; i < n; ++i) {
        const float t = 360.0f * static_cast<float>(i) / static_cast<float>(n);
        // The first point is not repeated at the end, since a contour closes itself.
        pts.push_back(OnEllipse(c, rx * grow, ry * grow, clockwise ? t : -t));
    }
    Close();
}

Path& Path::Circle(Point centre, float radius) {
    AddCircleContour(centre, radius, radius, true);
    return *this;
}

Path& Path::Ellipse(Point centre, float rx, float ry) {
    AddCircleContour(centre, rx, ry, true);
    return *this;
}

Path& Path::Polygon(std::span<const Point> points) {
    if (points.empty()) return *this;
    Close();
    Current().assign(points.begin(), points.end());
    return Close();
}

Path& Path::Polygon(std::initializer_list<Point> points) {
    return Polygon(std::span<const Point>(points.begin(), points.size()));
}

Path& Path::Ring(Point centre, float outer, float inner) {
    AddCircleContour(centre, outer, outer, true);
    AddCircleContour(centre, inner, inner, false);
    return *this;
}

// Raises a1 by whole turns until it is not below a0: 350 to 10 becomes 350 to 370, a piece of 20
// degrees.
Path& Path::Sector(Point c, float outer, float inner, float a0, float a1) {
    while (a1 < a0) a1 += 360;
    // A full turn is built from whole circles, which leaves no seam between the start and end
    // angles.
    if (a1 - a0 >= 360) return inner > 0 ? Ring(c, outer, inner) : Circle(c, outer);
    Close();
    ArcTo(c, outer, a0, a1);
    // The inner arc runs backwards from a1 to a0, so the outline goes round once without crossing
    // itself.
    if (inner > 0)
        ArcTo(c, inner, a1, a0);
    else
        LineTo(c);
    return Close();
}

Path& Path::Star(Point c, float outer, float inner, int points, float rotation) {
    if (points < 2) return *this;
    std::vector<Point> pts;
    // Tips and notches alternate at 180 / points degrees: five points give a vertex every 36
    // degrees and a tip every 72.
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back(OnEllipse(
            c, r, r, rotation + 180.0f * static_cast<float>(i) / static_cast<float>(points)));
    }
    return Polygon(pts);
}

Path& Path::Add(const Path& other) {
    // Without this, a later LineTo would carry on the last contour copied from the other path.
    Close();
    for (const auto& c : other.contours_) contours_.push_back(c);
    return *this;
}

Path Path::Transformed(const Affine& m) const {
    Path out = *this;
    // Points added to the copy start a new contour, even if the original was still open.
    out.open_ = false;
    for (auto& c : out.contours_)
        for (Point& p : c) p = m.Apply(p);
    return out;
}

Path Path::Reversed() const {
    Path out = *this;
    out.open_ = false;
    for (auto& c : out.contours_) std::reverse(c.begin(), c.end());
    return out;
}

bool Path::empty() const {
    for (const auto& c : contours_)
        if (!c.empty()) return false;
    return true;
}

RectF Path::Bounds() const {
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    for (const auto& c : contours_)
        for (const Point& p : c) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    // The limits start inside out and stay so when there is no point. A single point gives a box
    // of zero size at its place.
    if (x0 > x1) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::art
