/*
 * Turns drawing calls into device-space paths or coverage masks and hands them to one
 * CairoSurface. Filled shapes end in Fill, which maps the path to pixels but passes the paint
 * unmapped, with the transform beside it. Polyline and Stroke give the surface a centre line
 * instead, while the shadows rasterize a mask, blur it here on the CPU and send it through
 * PaintMask. Transform, opacity and blend live in state_ and the clip lives in the surface, so
 * both stacks must move together. The paint scale is read from a thread-local when a canvas is
 * constructed, so changing it later leaves existing canvases alone.
 */
#include "engine/art/Canvas2D.h"

#include "engine/art/CairoSurface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::art {
namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) × [y0, y1)
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Boxes that don't overlap give x1 <= x0 or y1 <= y0 instead of a normalised box, so callers must
// test empty() before using the sides as sizes.
Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The coverage of a path over `area` (which may reach beyond a canvas, for blurs).
Mask Cover(const Path& path, FillRule rule, Box area) {
    return CairoSurface::Rasterize(path, rule, area.x0, area.y0, area.x1, area.y1);
}

// Box sizes of three box blurs that together approach a Gaussian of `sigma`.
std::array<int, 3> BoxRadii(float sigma) {
    const float ideal = std::sqrt(12.0f * sigma * sigma / 3.0f + 1.0f);
    int wl = static_cast<int>(std::floor(ideal));
    if (wl % 2 == 0) --wl;
    const int wu = wl + 2;
    const float mIdeal = (12.0f * sigma * sigma - 3.0f * static_cast<float>(wl * wl) -
                          12.0f * static_cast<float>(wl) - 9.0f) /
                         (-4.0f * static_cast<float>(wl) - 4.0f);
    const int m = static_cast<int>(std::lround(mIdeal));
    std::array<int, 3> r{};
    for (int i = 0; i < 3; ++i) r[i] = ((i < m ? wl : wu) - 1) / 2;
    return r;
}

// One box blur of radius r along a line of n values spaced `stride` apart, zero beyond.
void BoxLine(float* data, int n, size_t stride, int r, std::vector<float>& tmp) {
    if (r <= 0 || n <= 0) return;
    tmp.resize(static_cast<size_t>(n));
    // The line is copied first because the outputs overwrite data while later windows still need
    // the old values.
    for (int i = 0; i < n; ++i) tmp[i] = data[static_cast<size_t>(i) * stride];
    // The divisor is the full window even near the ends, which is what makes values beyond the
    // line count as zero.
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    double sum = 0;
    for (int i = 0; i <= std::min(r, n - 1); ++i) sum += tmp[i];
    for (int i = 0; i < n; ++i) {
        data[static_cast<size_t>(i) * stride] = static_cast<float>(sum) * inv;
        const int add = i + r + 1, drop = i - r;
        if (add < n) sum += tmp[add];
        if (drop >= 0) sum -= tmp[drop];
    }
}

// Blurs a mask and returns the part inside area. The radius is two standard deviations, hence the
// half.
Mask BlurIn(const Mask& mask, float radius, Box area) {
    if (mask.empty()) return mask;
    const float sigma = std::max(radius, 0.0f) * 0.5f;
    // A radius below 0.4 pixels returns the mask unblurred and with its own box, not cut to area.
    if (sigma < 0.2f) return mask;
    const std::array<int, 3> radii = BoxRadii(sigma);
    // Three passes spread coverage by at most the sum of their radii, so this margin on each side
    // holds the whole blur: 13 pixels for radii 4, 4 and 5.
    const int grow = radii[0] + radii[1] + radii[2];
    const Box box = Intersect(area, {mask.x - grow, mask.y - grow, mask.x + mask.width + grow,
                                     mask.y + mask.height + grow});
    Mask out;
    if (box.empty()) return out;
    // Blur over the whole grown box, then cut to the area.
    const int gw = mask.width + 2 * grow, gh = mask.height + 2 * grow;
    std::vector<float> g(static_cast<size_t>(gw) * static_cast<size_t>(gh), 0.0f);
    for (int y = 0; y < mask.height; ++y)
        std::copy_n(&mask.coverage[static_cast<size_t>(y) * mask.width], mask.width,
                    &g[static_cast<size_t>(y + grow) * gw + grow]);
    std::vector<float> tmp;
    // Rows go first, while the margin rows above and below are still zero and can be skipped. The
    // column passes then need the full grown width, because the rows have spread sideways by then.
    for (int r : radii) {
        for (int y = grow; y < grow + mask.height; ++y)  // rows outside stay zero until columns
            BoxLine(&g[static_cast<size_t>(y) * gw], gw, 1, r, tmp);
    }
    for (int r : radii)
        for (int x = 0; x < gw; ++x) BoxLine(&g[static_cast<size_t>(x)], gh, gw, r, tmp);
    out.x = box.x0, out.y = box.y0;
    out.width = box.x1 - box.x0, out.height = box.y1 - box.y0;
    out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    // The surface position of g's top-left corner. The output box lies within the grown box, so
    // the indices below stay inside g.
    const int gx0 = mask.x - grow, gy0 = mask.y - grow;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.coverage[static_cast<size_t>(y) * out.width + x] = std::clamp(
                g[static_cast<size_t>(y + out.y - gy0) * gw + (x + out.x - gx0)], 0.0f, 1.0f);
    return out;
}

// Contours that add up under non-zero: each turned to go clockwise (positive area).
void AddOriented(Path& out, std::vector<Point> pts) {
    if (pts.size() < 3) return;
    double area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Point& p = pts[i];
        const Point& q = pts[(i + 1) % pts.size()];
        area += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    if (std::fabs(area) < 1e-9) return;
    if (area < 0) std::reverse(pts.begin(), pts.end());
    out.Polygon(pts);
}

// The outline of a thick line through `pts` (picture pixels), as clockwise pieces whose union
// under non-zero is the line: a quad a segment, round joins, and caps at open ends.
Path StrokeOutline(std::vector<Point> pts, bool closed, float hw, LineCap cap) {
    Path out;
    // Written as a negation so that a NaN width is rejected too.
    if (!(hw > 0)) return out;
    std::vector<Point> clean;
    // Consecutive points closer than 1e-4 merge, since dirOf divides by the segment length and a
    // repeated point would give NaN directions.
    for (const Point& p : pts)
        if (clean.empty() || std::hypot(p.x - clean.back().x, p.y - clean.back().y) > 1e-4f)
            clean.push_back(p);
    if (closed && clean.size() > 2 &&
        std::hypot(clean.front().x - clean.back().x, clean.front().y - clean.back().y) <= 1e-4f)
        clean.pop_back();
    // A line that shrinks to one point has no direction: a round cap gives a dot, a square cap an
    // upright square, and a butt cap nothing.
    if (clean.size() == 1) {
        if (cap == LineCap::Round) out.Circle(clean[0], hw);
        if (cap == LineCap::Square) out.Rect({clean[0].x - hw, clean[0].y - hw, 2 * hw, 2 * hw});
        return out;
    }
    if (clean.size() < 2) return out;
    // Two points can't enclose anything, so a closed pair is drawn as an open line and gets caps.
    closed = closed && clean.size() > 2;
    const size_t n = clean.size();
    auto dirOf = [&](size_t i) {  // unit direction of segment i → i+1
        const Point a = clean[i], b = clean[(i + 1) % n];
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        return Point{(b.x - a.x) / len, (b.y - a.y) / len};
    };
    // A square cap moves each end outwards by half the width along its own segment, so the end
    // quads include the caps.
    if (!closed && cap == LineCap::Square) {
        const Point d0 = dirOf(0), d1 = dirOf(n - 2);
        clean[0] = clean[0] - d0 * hw;
        clean[n - 1] = clean[n - 1] + d1 * hw;
    }
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const Point a = clean[i], b = clean[(i + 1) % n];
        const Point d = dirOf(i);
        // The normal has length hw. From (0,0) to (10,0) with hw 2 it is (0,2), giving corners at
        // y = 2 and y = -2; that quad has negative area, and AddOriented reverses it.
        const Point nrm{-d.y * hw, d.x * hw};
        AddOriented(out, {a + nrm, b + nrm, b - nrm, a - nrm});
    }
    // Fills the wedge two quads leave open on the outside of a bend. Below 20 degrees, a triangle
    // on each side covers it whichever way the line turns, falling short of a true round join by
    // at most about 1.5% of hw. Sharper bends get a full circle.
    auto join = [&](size_t v, size_t inSeg, size_t outSeg) {
        const Point d1 = dirOf(inSeg), d2 = dirOf(outSeg);
        const float turn =
            std::fabs(std::atan2(d1.x * d2.y - d1.y * d2.x, d1.x * d2.x + d1.y * d2.y));
        const Point p = clean[v];
        if (turn < 20 * kDeg) {
            const Point n1{-d1.y * hw, d1.x * hw}, n2{-d2.y * hw, d2.x * hw};
            AddOriented(out, {p, p + n1, p + n2});
            AddOriented(out, {p, p - n1, p - n2});
        } else {
            out.Circle(p, hw);
        }
    };
    // Only inner vertices are joined here; a closed line also needs its first and last vertices
    // joined through the wrapping segment n - 1.
    for (size_t v = 1; v + 1 < n; ++v) join(v, v - 1, v);
    if (closed) {
        join(0, n - 1, 0);
        join(n - 1, n - 2, n - 1);
    } else if (cap == LineCap::Round) {
        out.Circle(clean.front(), hw);
        out.Circle(clean.back(), hw);
    }
    return out;
}
// One value per thread, so a scope opened on one thread doesn't affect canvases made on another.
thread_local float threadPaintScale = 1;

}  // namespace

Path LineOutline(std::span<const Point> points, float width, LineCap cap, bool closed) {
    return StrokeOutline(std::vector<Point>(points.begin(), points.end()), closed, width * 0.5f,
                         cap);
}

float ThreadPaintScale() {
    return threadPaintScale;
}

// The old scale is saved before it is overwritten, so nested scopes unwind correctly when
// destroyed in reverse order on the same thread.
PaintScaleScope::PaintScaleScope(float scale) : previous_(threadPaintScale) {
    threadPaintScale = scale > 0 && scale < 1 ? scale : 1.0f;
}

PaintScaleScope::~PaintScaleScope() {
    threadPaintScale = previous_;
}

int ScaledPixels(int canvasPixels, float scale) {
    if (canvasPixels <= 0) return 0;
    // A NaN scale also lands here and leaves the size unchanged. Otherwise 300 at 0.5 gives 150,
    // and 1 at 0.3 rounds to 0 but is raised to 1.
    if (!(scale > 0 && scale < 1)) return canvasPixels;
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(canvasPixels) * scale)));
}

Canvas2D::Canvas2D(int width, int height)
    : Canvas2D(width, height, ScaledPixels(width, threadPaintScale),
               ScaledPixels(height, threadPaintScale)) {}

Canvas2D::Canvas2D(int canvasWidth, int canvasHeight, int pixelWidth, int pixelHeight)
    : canvasWidth_(std::max(canvasWidth, 0)),
      canvasHeight_(std::max(canvasHeight, 0)),
      width_(std::max(pixelWidth, 0)),
      height_(std::max(pixelHeight, 0)),
      reservation_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4),
      surface_(std::make_unique<CairoSurface>(width_, height_)) {
    // Each axis gets its own factor, so the canvas size maps onto whole pixels exactly.
    if (width_ != canvasWidth_ || height_ != canvasHeight_)
        base_ = Affine::Scaling(static_cast<float>(width_) / static_cast<float>(canvasWidth_),
                                static_cast<float>(height_) / static_cast<float>(canvasHeight_));
    // Later transforms are applied before this one, so the paint scale remains the last step to
    // pixels. A width of 101 at scale 0.5 takes 51 pixels, so its factor is 51/101, not 0.5.
    state_.transform = base_;
}

Canvas2D::Canvas2D(const Picture& picture)
    : Canvas2D(picture.shownWidth(), picture.shownHeight(), picture.width, picture.height) {
    // A pixel count that doesn't match the picture's size leaves the canvas transparent.
    if (picture.pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) return;
    std::vector<uint32_t> premultiplied(picture.pixels.size());
    for (size_t i = 0; i < premultiplied.size(); ++i) {
        const uint32_t p = picture.pixels[i], a = p >> 24;
        // Adding 127 before dividing rounds to nearest: 200 at alpha 128 becomes 100.
        auto times = [a](uint32_t v) { return (v * a + 127) / 255; };
        premultiplied[i] =
            a << 24 | times((p >> 16) & 0xff) << 16 | times((p >> 8) & 0xff) << 8 | times(p & 0xff);
    }
    surface_->SetPremultiplied(premultiplied);
}

Canvas2D::~Canvas2D() = default;

void Canvas2D::Save() {
    saved_.push_back(state_);
    surface_->Save();
}

void Canvas2D::Restore() {
    // An unmatched Restore returns before touching the surface, so the two stacks keep equal
    // depth.
    if (saved_.empty()) return;
    surface_->Restore();
    state_ = saved_.back();
    saved_.pop_back();
}

void Canvas2D::Translate(float x, float y) {
    // The new step goes in front of the current transform, so it acts in drawing space: after
    // Translate, a Rotate turns shapes about the moved origin. Rotate, RotateAbout and Scale
    // compose the same way.
    state_.transform = Affine::Translation(x, y).Then(state_.transform);
}

void Canvas2D::Rotate(float degrees) {
    state_.transform = Affine::Rotation(degrees).Then(state_.transform);
}

void Canvas2D::RotateAbout(Point centre, float degrees) {
    state_.transform = Affine::RotationAbout(centre, degrees).Then(state_.transform);
}

void Canvas2D::Scale(float sx, float sy) {
    state_.transform = Affine::Scaling(sx, sy).Then(state_.transform);
}

void Canvas2D::SetOpacity(float opacity) {
    // Replaces the current opacity instead of multiplying into it. NaN is tested separately
    // because clamp would let it through.
    state_.opacity = std::isnan(opacity) ? 1.0f : std::clamp(opacity, 0.0f, 1.0f);
}

void Canvas2D::Clip(const Path& path, FillRule rule) {
    // The path is mapped with the transform of this moment; later transform changes don't move the
    // clip.
    surface_->Clip(Device(path), rule);
}

void Canvas2D::Clear(const Rgba& c) {
    // The colour goes directly to the surface, bypassing the opacity and blend in state_.
    surface_->Clear(c);
}

void Canvas2D::PaintMask(const Mask& mask, const Paint& paint) {
    if (mask.empty() || state_.opacity <= 0) return;
    // The mask is already in pixels, so the transform is passed only to place the paint.
    surface_->PaintMask(mask, {paint, state_.transform, state_.opacity, state_.blend});
}

void Canvas2D::Fill(const Path& path, const Paint& paint, FillRule rule) {
    surface_->Fill(Device(path), rule, {paint, state_.transform, state_.opacity, state_.blend});
}

void Canvas2D::Stroke(const Path& path, float width, const Paint& paint) {
    // A line has a single width, so one scale factor serves all directions even when the axes
    // scale differently. The ring shortcuts below build both edges in drawing space instead, so
    // their thickness follows each axis.
    surface_->Stroke(Device(path), width * state_.transform.MaxScale(), true, LineCap::Butt,
                     {paint, state_.transform, state_.opacity, state_.blend});
}

void Canvas2D::FillRect(const RectF& r, const Paint& paint) {
    Fill(Path().Rect(r), paint);
}

void Canvas2D::FillRoundedRect(const RectF& r, const Corners& radii, const Paint& paint) {
    Fill(Path().RoundedRect(r, radii), paint);
}

void Canvas2D::StrokeRoundedRect(const RectF& r, const Corners& radii, float width,
                                 const Paint& paint) {
    const float hw = width * 0.5f;
    Path ring;
    ring.RoundedRect(r.Inset(-hw), radii.Grown(hw));
    // Once the line is as wide as either side, no hole is left and the shape fills solid. A 100 ×
    // 40 rect with width 4 runs from 104 × 44 outside to 96 × 36 inside.
    if (r.w > width && r.h > width) ring.RoundedRect(r.Inset(hw), radii.Grown(-hw));
    Fill(ring, paint, FillRule::EvenOdd);
}

void Canvas2D::FillCircle(Point c, float radius, const Paint& paint) {
    Fill(Path().Circle(c, radius), paint);
}

void Canvas2D::StrokeCircle(Point c, float radius, float width, const Paint& paint) {
    // A line wider than the diameter clamps the inner radius to 0, which FillRing draws as a full
    // disc.
    FillRing(c, radius + width * 0.5f, std::max(0.0f, radius - width * 0.5f), paint);
}

void Canvas2D::FillEllipse(Point c, float rx, float ry, const Paint& paint) {
    Fill(Path().Ellipse(c, rx, ry), paint);
}

void Canvas2D::StrokeEllipse(Point c, float rx, float ry, float width, const Paint& paint) {
    const float hw = width * 0.5f;
    Path ring;
    ring.Ellipse(c, rx + hw, ry + hw);
    if (rx > hw && ry > hw) ring.Ellipse(c, rx - hw, ry - hw);
    Fill(ring, paint, FillRule::EvenOdd);
}

void Canvas2D::FillRing(Point c, float outer, float inner, const Paint& paint) {
    Path ring;
    ring.Circle(c, outer);
    if (inner > 0) ring.Circle(c, inner);
    Fill(ring, paint, FillRule::EvenOdd);
}

void Canvas2D::StrokeArc(Point c, float radius, float a0, float a1, float width, const Paint& paint,
                         LineCap cap) {
    const float hw = width * 0.5f;
    while (a1 < a0) a1 += 360;
    if (cap == LineCap::Square && radius > 0) {
        // Half the width as an angle: arc length over radius gives radians, and kDeg turns them
        // into degrees. With radius 50 and width 10 each end grows by 0.1 radian, about 5.7
        // degrees.
        const float ext = hw / radius / kDeg;
        a0 -= ext, a1 += ext;
    }
    Path arc;
    arc.Sector(c, radius + hw, std::max(0.0f, radius - hw), a0, a1);
    // A full turn has no ends to cap. The cap circles overlap the band, so the fill below must be
    // non-zero; even-odd would cut the overlaps out.
    if (cap == LineCap::Round && a1 - a0 < 360) {
        for (float a : {a0, a1})
            arc.Circle({c.x + radius * std::cos(a * kDeg), c.y + radius * std::sin(a * kDeg)}, hw);
    }
    Fill(arc, paint, FillRule::NonZero);
}

void Canvas2D::FillPolygon(std::span<const Point> points, const Paint& paint, FillRule rule) {
    Fill(Path().Polygon(points), paint, rule);
}

void Canvas2D::Line(Point a, Point b, float width, const Paint& paint, LineCap cap) {
    const Point pts[2] = {a, b};
    Polyline(pts, width, paint, cap);
}

void Canvas2D::Polyline(std::span<const Point> points, float width, const Paint& paint,
                        LineCap cap) {
    Path line;
    // The points are mapped here because this path goes directly to the surface without passing
    // through Device.
    for (const Point& p : points) line.LineTo(state_.transform.Apply(p));
    surface_->Stroke(line, width * state_.transform.MaxScale(), false, cap,
                     {paint, state_.transform, state_.opacity, state_.blend});
}

void Canvas2D::DropShadow(const Path& path, const Shadow& shadow) {
    const Affine& m = state_.transform;
    // Subtracting the mapped origin removes the translation, so the offset is only rotated and
    // scaled.
    const Point o = m.Apply(shadow.offset) - m.Apply({0, 0});
    const float blur = shadow.blur * m.MaxScale();
    // Coverage is taken this far past the canvas so that a shape just outside still casts its blur
    // inside. A blur of 10 gives 18 pixels, more than the 13 its three passes reach.
    const int pad = static_cast<int>(std::ceil(blur * 1.6f)) + 2;
    const Mask shape = Cover(Device(path).Transformed(Affine::Translation(o.x, o.y)),
                             FillRule::NonZero, {-pad, -pad, width_ + pad, height_ + pad});
    PaintMask(BlurIn(shape, blur, {0, 0, width_, height_}), shadow.color);
}

void Canvas2D::Glow(const Path& path, const Rgba& color, float blur) {
    DropShadow(path, {color, {0, 0}, blur});
}

void Canvas2D::InnerShadow(const Path& path, const Rgba& color, Point offset, float blur) {
    const Affine& m = state_.transform;
    const Point o = m.Apply(offset) - m.Apply({0, 0});
    const float b = blur * m.MaxScale();
    const Path device = Device(path);
    Mask shape = Cover(device, FillRule::NonZero, {0, 0, width_, height_});
    if (shape.empty()) return;
    // The offset counts here, unlike in DropShadow, because the area is laid around the unmoved
    // shape. Reaching past the canvas also matters: a moved shape cut at the canvas edge would
    // blur there and leave a false rim.
    const int pad = static_cast<int>(std::ceil(b * 1.6f + std::fabs(o.x) + std::fabs(o.y))) + 2;
    const Box area{shape.x - pad, shape.y - pad, shape.x + shape.width + pad,
                   shape.y + shape.height + pad};
    const Mask moved = BlurIn(
        Cover(device.Transformed(Affine::Translation(o.x, o.y)), FillRule::NonZero, area), b, area);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            float& c = shape.coverage[static_cast<size_t>(y) * shape.width + x];
            // What remains is the shape minus its blurred, moved copy: 0.75 of moved coverage
            // leaves a quarter, and where the copy doesn't reach, At gives 0 and the shape stays
            // whole.
            c *= 1.0f - moved.At(shape.x + x, shape.y + y);
        }
    PaintMask(shape, color);
}

void Canvas2D::DrawPicture(const Picture& picture, const RectF& dest, const Rgba& tint) {
    if (picture.empty() ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height)
        return;
    const Point p0 = state_.transform.Apply({dest.x, dest.y});
    const Point p1 = state_.transform.Apply({dest.right(), dest.bottom()});
    // A negative scale swaps the mapped corners, so they are sorted to give a rect with positive
    // sides.
    const float dx0 = std::min(p0.x, p1.x), dx1 = std::max(p0.x, p1.x);
    const float dy0 = std::min(p0.y, p1.y), dy1 = std::max(p0.y, p1.y);
    if (!(dx1 > dx0) || !(dy1 > dy0)) return;
    surface_->DrawPicture(picture, {dx0, dy0, dx1 - dx0, dy1 - dy0}, tint, state_.opacity,
                          state_.blend);
}

Rgba Canvas2D::PixelAt(int x, int y) const {
    // Takes surface pixels, not canvas pixels, and ignores the current transform.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kTransparent;
    const Rgba c = Rgba::FromArgb(surface_->PremultipliedAt(x, y));
    if (c.a <= 0) return kTransparent;
    // Division by alpha undoes the premultiplication; the cap at 1 absorbs rounding in the stored
    // bytes.
    return {std::min(c.r / c.a, 1.0f), std::min(c.g / c.a, 1.0f), std::min(c.b / c.a, 1.0f), c.a};
}

Picture Canvas2D::ToPicture() const {
    Picture out;
    out.width = width_;
    out.height = height_;
    // The canvas size travels with the pixels, so a picture painted at a reduced scale still knows
    // the size it was drawn for.
    out.canvasWidth = canvasWidth_;
    out.canvasHeight = canvasHeight_;
    out.pixels = surface_->Premultiplied();
    // v * 255 / a, rounded, as a multiply by a fixed-point reciprocal.
    static const std::array<uint32_t, 256> reciprocal = [] {
        std::array<uint32_t, 256> r{};
        // Entry 0 stays 0 and is never used, since alpha 0 is handled apart. The largest product,
        // 255 times the entry for alpha 1, plus the rounding term still fits in 32 bits.
        for (uint32_t a = 1; a < 256; ++a) r[a] = (255u << 16) / a;
        return r;
    }();
    for (uint32_t& p : out.pixels) {
        const uint32_t a = p >> 24;
        // At full alpha the premultiplied and straight values are equal, so the pixel stays as it
        // is.
        if (a == 255) continue;
        if (a == 0) {
            p = 0;
            continue;
        }
        const uint32_t k = reciprocal[a];
        // Low alpha loses precision in the byte store: the 200 kept as 100 at alpha 128 comes back
        // as 199.
        auto straight = [k](uint32_t v) { return std::min<uint32_t>(255, (v * k + 0x8000) >> 16); };
        p = a << 24 | straight((p >> 16) & 0xff) << 16 | straight((p >> 8) & 0xff) << 8 |
            straight(p & 0xff);
    }
    return out;
}

}  // namespace engine::art
