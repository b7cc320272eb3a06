#include "engine/art/Canvas2D.h"

#include "engine/art/CairoSurface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::art {
namespace {

constexpr int kSubRows = 16;  // sub-scanlines a pixel row
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) × [y0, y1)
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

struct Edge {
    float x0, y0, y1, dxdy;  // y0 < y1; x at y0
    int dir;
};

// The coverage of a path over `area` (which may reach beyond a canvas, for blurs).
Mask RasterizeIn(const Path& path, FillRule rule, Box area) {
    std::vector<Edge> edges;
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (const auto& contour : path.contours()) {
        const size_t n = contour.size();
        if (n < 2) continue;
        for (size_t i = 0; i < n; ++i) {
            Point p = contour[i], q = contour[(i + 1) % n];
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) ||
                !std::isfinite(q.y))
                continue;
            minX = std::min({minX, p.x, q.x}), maxX = std::max({maxX, p.x, q.x});
            minY = std::min({minY, p.y, q.y}), maxY = std::max({maxY, p.y, q.y});
            if (p.y == q.y) continue;
            int dir = 1;
            if (p.y > q.y) {
                std::swap(p, q);
                dir = -1;
            }
            edges.push_back({p.x, p.y, q.y, (q.x - p.x) / (q.y - p.y), dir});
        }
    }
    Mask mask;
    if (edges.empty()) return mask;
    const Box box = Intersect(
        area, {static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
               static_cast<int>(std::ceil(maxX)) + 1, static_cast<int>(std::ceil(maxY)) + 1});
    if (box.empty()) return mask;
    mask.x = box.x0, mask.y = box.y0;
    mask.width = box.x1 - box.x0, mask.height = box.y1 - box.y0;
    mask.coverage.assign(static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height), 0.0f);

    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    const int w = mask.width;
    std::vector<float> acc(static_cast<size_t>(w) + 2), delta(static_cast<size_t>(w) + 2);
    std::vector<size_t> active;
    std::vector<std::pair<float, int>> crossings;
    size_t next = 0;
    const float weight = 1.0f / kSubRows;
    const float left = static_cast<float>(box.x0);

    auto span = [&](float xa, float xb) {
        xa = std::clamp(xa - left, 0.0f, static_cast<float>(w));
        xb = std::clamp(xb - left, 0.0f, static_cast<float>(w));
        if (!(xb > xa)) return;
        const int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
        if (ia == ib) {
            acc[ia] += (xb - xa) * weight;
            return;
        }
        acc[ia] += (static_cast<float>(ia + 1) - xa) * weight;
        delta[ia + 1] += weight;
        delta[ib] -= weight;
        acc[ib] += (xb - static_cast<float>(ib)) * weight;
    };
    auto inside = [rule](int winding) {
        return rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
    };

    for (int py = box.y0; py < box.y1; ++py) {
        const float top = static_cast<float>(py), bottom = top + 1;
        while (next < edges.size() && edges[next].y0 < bottom) active.push_back(next++);
        std::erase_if(active, [&](size_t i) { return edges[i].y1 <= top; });
        if (active.empty()) continue;
        for (int s = 0; s < kSubRows; ++s) {
            const float sy = top + (static_cast<float>(s) + 0.5f) * weight;
            crossings.clear();
            for (size_t i : active) {
                const Edge& e = edges[i];
                if (e.y0 <= sy && sy < e.y1)
                    crossings.emplace_back(e.x0 + (sy - e.y0) * e.dxdy, e.dir);
            }
            if (crossings.size() < 2) continue;
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            float start = 0;
            for (const auto& [x, dir] : crossings) {
                const bool was = inside(winding);
                winding += dir;
                const bool is = inside(winding);
                if (!was && is)
                    start = x;
                else if (was && !is)
                    span(start, x);
            }
        }
        float running = 0;
        float* row = &mask.coverage[static_cast<size_t>(py - box.y0) * static_cast<size_t>(w)];
        for (int x = 0; x < w; ++x) {
            running += delta[x];
            row[x] = std::clamp(acc[x] + running, 0.0f, 1.0f);
            acc[x] = 0;
            delta[x] = 0;
        }
        acc[w] = acc[w + 1] = delta[w] = delta[w + 1] = 0;
    }
    return mask;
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
    for (int i = 0; i < n; ++i) tmp[i] = data[static_cast<size_t>(i) * stride];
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

Mask BlurIn(const Mask& mask, float radius, Box area) {
    if (mask.empty()) return mask;
    const float sigma = std::max(radius, 0.0f) * 0.5f;
    if (sigma < 0.2f) return mask;
    const std::array<int, 3> radii = BoxRadii(sigma);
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
    for (int r : radii) {
        for (int y = grow; y < grow + mask.height; ++y)  // rows outside stay zero until columns
            BoxLine(&g[static_cast<size_t>(y) * gw], gw, 1, r, tmp);
    }
    for (int r : radii)
        for (int x = 0; x < gw; ++x) BoxLine(&g[static_cast<size_t>(x)], gh, gw, r, tmp);
    out.x = box.x0, out.y = box.y0;
    out.width = box.x1 - box.x0, out.height = box.y1 - box.y0;
    out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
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
    if (!(hw > 0)) return out;
    std::vector<Point> clean;
    for (const Point& p : pts)
        if (clean.empty() || std::hypot(p.x - clean.back().x, p.y - clean.back().y) > 1e-4f)
            clean.push_back(p);
    if (closed && clean.size() > 2 &&
        std::hypot(clean.front().x - clean.back().x, clean.front().y - clean.back().y) <= 1e-4f)
        clean.pop_back();
    if (clean.size() == 1) {
        if (cap == LineCap::Round) out.Circle(clean[0], hw);
        if (cap == LineCap::Square) out.Rect({clean[0].x - hw, clean[0].y - hw, 2 * hw, 2 * hw});
        return out;
    }
    if (clean.size() < 2) return out;
    closed = closed && clean.size() > 2;
    const size_t n = clean.size();
    auto dirOf = [&](size_t i) {  // unit direction of segment i → i+1
        const Point a = clean[i], b = clean[(i + 1) % n];
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        return Point{(b.x - a.x) / len, (b.y - a.y) / len};
    };
    if (!closed && cap == LineCap::Square) {
        const Point d0 = dirOf(0), d1 = dirOf(n - 2);
        clean[0] = clean[0] - d0 * hw;
        clean[n - 1] = clean[n - 1] + d1 * hw;
    }
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const Point a = clean[i], b = clean[(i + 1) % n];
        const Point d = dirOf(i);
        const Point nrm{-d.y * hw, d.x * hw};
        AddOriented(out, {a + nrm, b + nrm, b - nrm, a - nrm});
    }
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

thread_local float threadPaintScale = 1;
thread_local PaintBackend threadBackend = PaintBackend::Ours;

bool UseCairo() {
    return threadBackend == PaintBackend::Cairo;
}

float Hash01(int x, int y, uint32_t salt) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                 salt * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0x1000000);
}

}  // namespace

float Mask::Sum() const {
    double s = 0;
    for (float c : coverage) s += c;
    return static_cast<float>(s);
}

Path LineOutline(std::span<const Point> points, float width, LineCap cap, bool closed) {
    return StrokeOutline(std::vector<Point>(points.begin(), points.end()), closed, width * 0.5f,
                         cap);
}

Mask Rasterize(const Path& path, FillRule rule, int width, int height) {
    return RasterizeIn(path, rule, {0, 0, width, height});
}

Mask Blurred(const Mask& mask, float radius, int width, int height) {
    return BlurIn(mask, radius, {0, 0, width, height});
}

float ThreadPaintScale() {
    return threadPaintScale;
}

PaintScaleScope::PaintScaleScope(float scale) : previous_(threadPaintScale) {
    threadPaintScale = scale > 0 && scale < 1 ? scale : 1.0f;
}

PaintScaleScope::~PaintScaleScope() {
    threadPaintScale = previous_;
}

PaintBackendScope::PaintBackendScope(PaintBackend backend) : previous_(threadBackend) {
    threadBackend = backend;
}

PaintBackendScope::~PaintBackendScope() {
    threadBackend = previous_;
}

int ScaledPixels(int canvasPixels, float scale) {
    if (canvasPixels <= 0) return 0;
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
      reservation_(static_cast<size_t>(width_) * static_cast<size_t>(height_) *
                   (UseCairo() ? 4 : 4 * sizeof(float))),
      px_(UseCairo() ? 0 : static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0.0f) {
    if (UseCairo()) cairo_ = std::make_unique<CairoSurface>(width_, height_);
    // Each axis gets its own factor, so the canvas size maps onto whole pixels exactly.
    if (width_ != canvasWidth_ || height_ != canvasHeight_)
        base_ = Affine::Scaling(static_cast<float>(width_) / static_cast<float>(canvasWidth_),
                                static_cast<float>(height_) / static_cast<float>(canvasHeight_));
    state_.transform = base_;
}

Canvas2D::Canvas2D(const Picture& picture)
    : Canvas2D(picture.shownWidth(), picture.shownHeight(), picture.width, picture.height) {
    if (cairo_) {
        if (picture.pixels.size() != static_cast<size_t>(width_) * height_) return;
        std::vector<uint32_t> pre(picture.pixels.size());
        for (size_t i = 0; i < pre.size(); ++i) {
            const uint32_t p = picture.pixels[i], a = p >> 24;
            auto m = [a](uint32_t v) { return (v * a + 127) / 255; };
            pre[i] = a << 24 | m((p >> 16) & 0xff) << 16 | m((p >> 8) & 0xff) << 8 | m(p & 0xff);
        }
        cairo_->SetPremultiplied(pre);
        return;
    }
    if (picture.pixels.size() != px_.size() / 4) return;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const Rgba c = Rgba::FromArgb(picture.pixels[i]);
        px_[i * 4 + 0] = c.r * c.a;
        px_[i * 4 + 1] = c.g * c.a;
        px_[i * 4 + 2] = c.b * c.a;
        px_[i * 4 + 3] = c.a;
    }
}

Canvas2D::~Canvas2D() = default;

void Canvas2D::Save() {
    saved_.push_back(state_);
    if (cairo_) cairo_->Save();
}

void Canvas2D::Restore() {
    if (saved_.empty()) return;
    if (cairo_) cairo_->Restore();
    state_ = std::move(saved_.back());
    saved_.pop_back();
}

void Canvas2D::Translate(float x, float y) {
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
    state_.opacity = std::isnan(opacity) ? 1.0f : std::clamp(opacity, 0.0f, 1.0f);
}

void Canvas2D::Clip(const Path& path, FillRule rule) {
    if (cairo_) {
        cairo_->Clip(Device(path), rule);
        return;
    }
    Mask m = Rasterize(Device(path), rule, width_, height_);
    if (state_.clip) {
        const Mask& old = *state_.clip;
        for (int y = 0; y < m.height; ++y)
            for (int x = 0; x < m.width; ++x)
                m.coverage[static_cast<size_t>(y) * m.width + x] *= old.At(m.x + x, m.y + y);
    }
    state_.clip = std::make_shared<const Mask>(std::move(m));
}

void Canvas2D::Clear(const Rgba& c) {
    if (cairo_) {
        cairo_->Clear(c);
        return;
    }
    for (size_t i = 0; i < px_.size(); i += 4) {
        px_[i] = c.r * c.a;
        px_[i + 1] = c.g * c.a;
        px_[i + 2] = c.b * c.a;
        px_[i + 3] = c.a;
    }
}

void Canvas2D::Blend1(size_t i, float r, float g, float b, float a, float k) {
    float* d = &px_[i * 4];
    r *= k, g *= k, b *= k, a *= k;
    switch (state_.blend) {
        case Blend::SourceOver: {
            const float keep = 1 - a;
            d[0] = r + d[0] * keep;
            d[1] = g + d[1] * keep;
            d[2] = b + d[2] * keep;
            d[3] = a + d[3] * keep;
            return;
        }
        case Blend::Add:
            d[0] = std::min(1.0f, d[0] + r);
            d[1] = std::min(1.0f, d[1] + g);
            d[2] = std::min(1.0f, d[2] + b);
            d[3] = std::min(1.0f, d[3] + a);
            return;
        case Blend::Erase: {
            const float keep = 1 - a;
            for (int c = 0; c < 4; ++c) d[c] *= keep;
            return;
        }
    }
}

void Canvas2D::FillMask(const Mask& mask, const Paint& paint) {
    if (mask.empty() || state_.opacity <= 0) return;
    if (cairo_) {
        cairo_->PaintMask(mask, {paint, state_.transform, state_.opacity, state_.blend});
        return;
    }
    const Affine m = state_.transform.Inverse();
    const Paint::Kind kind = paint.kind();
    const Rgba flat = paint.PremultipliedAt({0, 0});
    // Gradients: t (linear) or the two scaled offsets (radial) are affine in picture pixels, so
    // they step by a constant along a row. u = ux·x + uy·y + u0, v likewise.
    float ux = 0, uy = 0, u0 = 0, vx = 0, vy = 0, v0 = 0;
    const Point a = paint.start(), b = paint.end();
    if (kind == Paint::Kind::Linear) {
        const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        const float inv = len2 > 0 ? 1.0f / len2 : 0.0f;
        ux = (m.a * dx + m.b * dy) * inv;
        uy = (m.c * dx + m.d * dy) * inv;
        u0 = ((m.e - a.x) * dx + (m.f - a.y) * dy) * inv;
    } else if (kind == Paint::Kind::Radial) {
        ux = m.a / b.x, uy = m.c / b.x, u0 = (m.e - a.x) / b.x;
        vx = m.b / b.y, vy = m.d / b.y, v0 = (m.f - a.y) / b.y;
    }
    const Mask* clip = state_.clip.get();
    const int x0 = std::max(mask.x, 0), y0 = std::max(mask.y, 0);
    const int x1 = std::min(mask.x + mask.width, width_),
              y1 = std::min(mask.y + mask.height, height_);
    const float opacity = state_.opacity;
    std::vector<float> k(static_cast<size_t>(std::max(x1 - x0, 0)));
    for (int y = y0; y < y1; ++y) {
        const float* row =
            &mask.coverage[static_cast<size_t>(y - mask.y) * mask.width + (x0 - mask.x)];
        for (int i = 0; i < x1 - x0; ++i) k[i] = row[i] * opacity;
        if (clip) {
            for (int i = 0; i < x1 - x0; ++i) k[i] *= clip->At(x0 + i, y);
        }
        const float py = static_cast<float>(y) + 0.5f;
        const size_t rowStart = static_cast<size_t>(y) * width_ + static_cast<size_t>(x0);
        auto blendRow = [&](auto colourAt) {
            for (int i = 0; i < x1 - x0; ++i) {
                const float w = k[i];
                if (w <= 0) continue;
                const Rgba c = colourAt(static_cast<float>(x0 + i) + 0.5f);
                Blend1(rowStart + static_cast<size_t>(i), c.r, c.g, c.b, c.a, w);
            }
        };
        if (kind == Paint::Kind::Linear) {
            blendRow([&](float px) { return paint.PremultipliedAtT(ux * px + uy * py + u0); });
        } else if (kind == Paint::Kind::Radial) {
            blendRow([&](float px) {
                const float u = ux * px + uy * py + u0, v = vx * px + vy * py + v0;
                return paint.PremultipliedAtT(std::sqrt(u * u + v * v));
            });
        } else {
            blendRow([&](float) { return flat; });
        }
    }
}

Mask Canvas2D::Cover(const Path& device, FillRule rule, int x0, int y0, int x1, int y1) const {
    if (cairo_) return CairoSurface::Rasterize(device, rule, x0, y0, x1, y1);
    return RasterizeIn(device, rule, {x0, y0, x1, y1});
}

void Canvas2D::Fill(const Path& path, const Paint& paint, FillRule rule) {
    if (cairo_) {
        cairo_->Fill(Device(path), rule, {paint, state_.transform, state_.opacity, state_.blend});
        return;
    }
    FillMask(Rasterize(Device(path), rule, width_, height_), paint);
}

void Canvas2D::Stroke(const Path& path, float width, const Paint& paint) {
    const float hw = width * 0.5f * state_.transform.MaxScale();
    if (cairo_) {
        cairo_->Stroke(Device(path), hw * 2, true, LineCap::Butt,
                       {paint, state_.transform, state_.opacity, state_.blend});
        return;
    }
    Path outline;
    const Path device = Device(path);
    for (const auto& contour : device.contours())
        outline.Add(StrokeOutline(contour, true, hw, LineCap::Butt));
    FillMask(Rasterize(outline, FillRule::NonZero, width_, height_), paint);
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
    if (r.w > width && r.h > width) ring.RoundedRect(r.Inset(hw), radii.Grown(-hw));
    Fill(ring, paint, FillRule::EvenOdd);
}

void Canvas2D::FillCircle(Point c, float radius, const Paint& paint) {
    Fill(Path().Circle(c, radius), paint);
}

void Canvas2D::StrokeCircle(Point c, float radius, float width, const Paint& paint) {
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
        const float ext = hw / radius / kDeg;
        a0 -= ext, a1 += ext;
    }
    Path arc;
    arc.Sector(c, radius + hw, std::max(0.0f, radius - hw), a0, a1);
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
    std::vector<Point> device;
    for (const Point& p : points) device.push_back(state_.transform.Apply(p));
    if (cairo_) {
        Path line;
        for (const Point& p : device) line.LineTo(p);
        cairo_->Stroke(line, width * state_.transform.MaxScale(), false, cap,
                       {paint, state_.transform, state_.opacity, state_.blend});
        return;
    }
    const Path outline =
        StrokeOutline(std::move(device), false, width * 0.5f * state_.transform.MaxScale(), cap);
    FillMask(Rasterize(outline, FillRule::NonZero, width_, height_), paint);
}

void Canvas2D::DropShadow(const Path& path, const Shadow& shadow) {
    const Affine& m = state_.transform;
    const Point o = m.Apply(shadow.offset) - m.Apply({0, 0});
    const float blur = shadow.blur * m.MaxScale();
    const int pad = static_cast<int>(std::ceil(blur * 1.6f)) + 2;
    const Box area{-pad, -pad, width_ + pad, height_ + pad};
    const Mask shape = Cover(Device(path).Transformed(Affine::Translation(o.x, o.y)),
                             FillRule::NonZero, area.x0, area.y0, area.x1, area.y1);
    FillMask(BlurIn(shape, blur, {0, 0, width_, height_}), shadow.color);
}

void Canvas2D::Glow(const Path& path, const Rgba& color, float blur) {
    DropShadow(path, {color, {0, 0}, blur});
}

void Canvas2D::InnerShadow(const Path& path, const Rgba& color, Point offset, float blur) {
    const Affine& m = state_.transform;
    const Point o = m.Apply(offset) - m.Apply({0, 0});
    const float b = blur * m.MaxScale();
    const Path device = Device(path);
    Mask shape = Cover(device, FillRule::NonZero, 0, 0, width_, height_);
    if (shape.empty()) return;
    const int pad = static_cast<int>(std::ceil(b * 1.6f + std::fabs(o.x) + std::fabs(o.y))) + 2;
    const Box area{shape.x - pad, shape.y - pad, shape.x + shape.width + pad,
                   shape.y + shape.height + pad};
    const Mask moved = BlurIn(Cover(device.Transformed(Affine::Translation(o.x, o.y)),
                                    FillRule::NonZero, area.x0, area.y0, area.x1, area.y1),
                              b, area);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            float& c = shape.coverage[static_cast<size_t>(y) * shape.width + x];
            c *= 1.0f - moved.At(shape.x + x, shape.y + y);
        }
    FillMask(shape, color);
}

void Canvas2D::DrawPicture(const Picture& picture, const RectF& dest, const Rgba& tint) {
    if (picture.empty() ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height)
        return;
    const Point p0 = state_.transform.Apply({dest.x, dest.y});
    const Point p1 = state_.transform.Apply({dest.right(), dest.bottom()});
    const float dx0 = std::min(p0.x, p1.x), dx1 = std::max(p0.x, p1.x);
    const float dy0 = std::min(p0.y, p1.y), dy1 = std::max(p0.y, p1.y);
    if (!(dx1 > dx0) || !(dy1 > dy0)) return;
    if (cairo_) {
        cairo_->DrawPicture(picture, {dx0, dy0, dx1 - dx0, dy1 - dy0}, tint, state_.opacity,
                            state_.blend);
        return;
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(dx0)));
    const int y0 = std::max(0, static_cast<int>(std::floor(dy0)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(dx1)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(dy1)));
    const float sx = static_cast<float>(picture.width) / (dx1 - dx0);
    const float sy = static_cast<float>(picture.height) / (dy1 - dy0);
    const float ta = tint.a * state_.opacity;
    auto fetch = [&](int x, int y) {
        x = std::clamp(x, 0, picture.width - 1);
        y = std::clamp(y, 0, picture.height - 1);
        const Rgba c = Rgba::FromArgb(picture.pixels[static_cast<size_t>(y) * picture.width + x]);
        return Rgba{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    };
    const Mask* clip = state_.clip.get();
    for (int y = y0; y < y1; ++y) {
        const float fy = static_cast<float>(y);
        const float covY = std::min(fy + 1, dy1) - std::max(fy, dy0);
        const float v = (fy + 0.5f - dy0) * sy - 0.5f;
        const int iv = static_cast<int>(std::floor(v));
        const float tv = v - static_cast<float>(iv);
        for (int x = x0; x < x1; ++x) {
            const float fx = static_cast<float>(x);
            float k = covY * (std::min(fx + 1, dx1) - std::max(fx, dx0)) * ta;
            if (clip) k *= clip->At(x, y);
            if (k <= 0) continue;
            const float u = (fx + 0.5f - dx0) * sx - 0.5f;
            const int iu = static_cast<int>(std::floor(u));
            const float tu = u - static_cast<float>(iu);
            const Rgba a = fetch(iu, iv), b = fetch(iu + 1, iv);
            const Rgba c = fetch(iu, iv + 1), d = fetch(iu + 1, iv + 1);
            auto mix = [&](float p, float q, float r, float s) {
                return (p * (1 - tu) + q * tu) * (1 - tv) + (r * (1 - tu) + s * tu) * tv;
            };
            Blend1(static_cast<size_t>(y) * width_ + x, mix(a.r, b.r, c.r, d.r) * tint.r,
                   mix(a.g, b.g, c.g, d.g) * tint.g, mix(a.b, b.b, c.b, d.b) * tint.b,
                   mix(a.a, b.a, c.a, d.a), k);
        }
    }
}

Rgba Canvas2D::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kTransparent;
    if (cairo_) {
        const Rgba c = Rgba::FromArgb(cairo_->PremultipliedAt(x, y));
        if (c.a <= 0) return kTransparent;
        return {std::min(c.r / c.a, 1.0f), std::min(c.g / c.a, 1.0f), std::min(c.b / c.a, 1.0f),
                c.a};
    }
    const float* p = &px_[(static_cast<size_t>(y) * width_ + x) * 4];
    if (p[3] <= 0) return kTransparent;
    return {std::clamp(p[0] / p[3], 0.0f, 1.0f), std::clamp(p[1] / p[3], 0.0f, 1.0f),
            std::clamp(p[2] / p[3], 0.0f, 1.0f), std::clamp(p[3], 0.0f, 1.0f)};
}

Picture Canvas2D::ToPicture(bool dither) const {
    Picture out;
    out.width = width_;
    out.height = height_;
    out.canvasWidth = canvasWidth_;
    out.canvasHeight = canvasHeight_;
    out.pixels.resize(static_cast<size_t>(width_) * height_);
    if (cairo_) {
        // v * 255 / a, rounded, as a multiply by a fixed-point reciprocal.
        static const std::array<uint32_t, 256> reciprocal = [] {
            std::array<uint32_t, 256> r{};
            for (uint32_t a = 1; a < 256; ++a) r[a] = (255u << 16) / a;
            return r;
        }();
        const std::vector<uint32_t> pre = cairo_->Premultiplied();
        for (size_t i = 0; i < pre.size(); ++i) {
            const uint32_t p = pre[i], a = p >> 24;
            if (a == 0) continue;
            if (a == 255) {
                out.pixels[i] = p;
                continue;
            }
            const uint32_t k = reciprocal[a];
            auto s = [k](uint32_t v) { return std::min<uint32_t>(255, (v * k + 0x8000) >> 16); };
            out.pixels[i] =
                a << 24 | s((p >> 16) & 0xff) << 16 | s((p >> 8) & 0xff) << 8 | s(p & 0xff);
        }
        return out;
    }
    // Values to bytes: v * 255 plus a noise in [0, 1), truncated (0.5 without dither: rounding).
    auto byte = [](float v, float noise) {
        const float f = v * 255.0f + noise;
        return f <= 0 ? 0u : (f >= 255.0f ? 255u : static_cast<uint32_t>(f));
    };
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const size_t i = static_cast<size_t>(y) * width_ + x;
            const float* p = &px_[i * 4];
            const float a = std::min(p[3], 1.0f);
            if (!(a * 255.0f >= 0.5f)) {
                out.pixels[i] = 0;
                continue;
            }
            const float n = dither ? Hash01(x, y, 7) : 0.5f;
            const uint32_t ab = byte(a, dither ? 0.25f + n * 0.5f : 0.5f);
            const float inv = 1.0f / a;
            out.pixels[i] = ab << 24 | byte(p[0] * inv, n) << 16 | byte(p[1] * inv, n) << 8 |
                            byte(p[2] * inv, n);
        }
    return out;
}

}  // namespace engine::art
