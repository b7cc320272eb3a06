/*
 * Draws paths, coverage masks and pictures with cairo on a premultiplied 32-bit image, and copies
 * its pixels in and out. Paths reach cairo directly in pixels, because the context carries no
 * transform; only gradients are placed through the source's own matrix. Each drawing call sets the
 * operator and source it needs, so what callers carry from one call to the next is the clip,
 * bracketed by Save and Restore. Code touching the pixels directly must flush before reading and
 * mark the surface dirty after writing. Rasterize works on a temporary surface of its own.
 */
#include "engine/art/CairoSurface.h"

#include "engine/art/Canvas2D.h"
#include "engine/core/Log.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace engine::art {
namespace {

// These drop one reference. Cairo counts its own, so a pattern set as a context's source lives on
// after its PatternPtr is gone.
struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct PatternFree {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using ContextPtr = std::unique_ptr<cairo_t, ContextFree>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternFree>;

// The fields follow cairo's order: x' = a·x + c·y + e and y' = b·x + d·y + f.
cairo_matrix_t Matrix(const Affine& m) {
    cairo_matrix_t out;
    cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.e, m.f);
    return out;
}

// Add sums source and canvas up to full; Erase removes canvas in proportion to the source's alpha
// and ignores its colour.
cairo_operator_t Operator(Blend blend) {
    switch (blend) {
        case Blend::SourceOver:
            return CAIRO_OPERATOR_OVER;
        case Blend::Add:
            return CAIRO_OPERATOR_ADD;
        case Blend::Erase:
            return CAIRO_OPERATOR_DEST_OUT;
    }
    // Reached only by a value outside the enum.
    return CAIRO_OPERATOR_OVER;
}

cairo_line_cap_t Cap(LineCap cap) {
    switch (cap) {
        case LineCap::Butt:
            return CAIRO_LINE_CAP_BUTT;
        case LineCap::Round:
            return CAIRO_LINE_CAP_ROUND;
        case LineCap::Square:
            return CAIRO_LINE_CAP_SQUARE;
    }
    return CAIRO_LINE_CAP_ROUND;
}

bool Finite(Point p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Replaces the context's current path, one subpath for each contour. A point that is not finite is
// left out and its neighbours are joined: (0,0), (NaN,1), (5,5) gives one line from (0,0) to
// (5,5).
void AddPath(cairo_t* cr, const Path& path, bool close) {
    cairo_new_path(cr);
    for (const auto& contour : path.contours()) {
        bool started = false;
        for (const Point& p : contour) {
            if (!Finite(p)) continue;
            if (started) {
                cairo_line_to(cr, p.x, p.y);
            } else {
                cairo_move_to(cr, p.x, p.y);
                started = true;
            }
        }
        // Closing joins the last point to the first, so a stroke gets a join there instead of two
        // caps.
        if (started && close) cairo_close_path(cr);
    }
}

void AddStop(cairo_pattern_t* pattern, float at, const Rgba& c, float opacity) {
    cairo_pattern_add_color_stop_rgba(pattern, std::clamp(at, 0.0f, 1.0f), c.r, c.g, c.b,
                                      c.a * opacity);
}

// Cairo blends stops on straight colour; ours blend premultiplied, so that a stop fading to
// transparent does not darken. Where that differs (both the alpha and the colour change), the
// span gets stops between that follow the premultiplied blend.
void AddStops(cairo_pattern_t* pattern, const std::vector<Stop>& stops, float opacity) {
    // Eight steps put seven extra stops inside a span.
    constexpr int kSteps = 8;
    for (size_t i = 0; i < stops.size(); ++i) {
        const Stop& s = stops[i];
        if (i > 0) {
            const Stop& p = stops[i - 1];
            const bool sameColour =
                p.color.r == s.color.r && p.color.g == s.color.g && p.color.b == s.color.b;
            // Two stops at the same place make a hard edge, with no span to fill.
            if (p.color.a != s.color.a && !sameColour && s.at > p.at) {
                for (int k = 1; k < kSteps; ++k) {
                    const float u = static_cast<float>(k) / kSteps;
                    const float a = p.color.a + (s.color.a - p.color.a) * u;
                    auto mix = [&](float x, float y) {
                        // Weights each colour by its alpha, then divides by the blended alpha to
                        // return to the straight colour cairo expects. Opaque red to transparent
                        // black at the midpoint: a = 0.5 and red = 1 · 1 · 0.5 / 0.5 = 1, where a
                        // straight blend would have darkened it to 0.5.
                        return a > 0 ? (x * p.color.a * (1 - u) + y * s.color.a * u) / a : 0.0f;
                    };
                    AddStop(pattern, p.at + (s.at - p.at) * u,
                            {mix(p.color.r, s.color.r), mix(p.color.g, s.color.g),
                             mix(p.color.b, s.color.b), a},
                            opacity);
                }
            }
        }
        // Added after the stops between, so the offsets reach cairo in rising order.
        AddStop(pattern, s.at, s.color, opacity);
    }
}

PatternPtr MakePattern(const Source& source) {
    const Paint& paint = source.paint;
    const float opacity = source.opacity;
    // A gradient without stops paints as transparent.
    if (paint.kind() == Paint::Kind::Solid || paint.stops().empty()) {
        const Rgba c = paint.kind() == Paint::Kind::Solid ? paint.color() : kTransparent;
        return PatternPtr(cairo_pattern_create_rgba(c.r, c.g, c.b, c.a * opacity));
    }
    const Point a = paint.start(), b = paint.end();
    // Cairo's pattern matrix leads from the canvas to the pattern, the opposite way to `toPixels`,
    // hence the inverse.
    Affine toPattern = source.toPixels.Inverse();  // pixels to the drawing space
    PatternPtr pattern;
    if (paint.kind() == Paint::Kind::Linear) {
        // With both ends at one point the gradient has no direction, so the first stop's colour
        // fills everything.
        if (a.x == b.x && a.y == b.y) {
            const Rgba c = paint.stops().front().color;
            return PatternPtr(cairo_pattern_create_rgba(c.r, c.g, c.b, c.a * opacity));
        }
        pattern.reset(cairo_pattern_create_linear(a.x, a.y, b.x, b.y));
    } else {
        // The unit circle, scaled to the two radii.
        pattern.reset(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
        // For a radial paint `a` is the centre and `b` holds the two radii. With centre (10, 20)
        // and radii 4 and 2, the point (14, 20) moves to (4, 0) and then to (1, 0), on the unit
        // circle where the last stop lies.
        toPattern =
            toPattern.Then(Affine::Translation(-a.x, -a.y)).Then(Affine::Scaling(1 / b.x, 1 / b.y));
    }
    // Beyond the ends the outermost colours continue.
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    AddStops(pattern.get(), paint.stops(), opacity);
    const cairo_matrix_t m = Matrix(toPattern);
    cairo_pattern_set_matrix(pattern.get(), &m);
    return pattern;
}

// Clamps, then rounds to the nearest by adding a half: 0.5 gives 127.5 + 0.5 = 128.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// The context is declared last and so is destroyed before the surface it draws on.
struct CairoSurface::Handles {
    SurfacePtr surface;
    ContextPtr cr;
};

// Negative sizes become 0. A failure is only logged: cairo's objects then stay in an error state
// in which drawing does nothing, and the pixel readers find no data and return zeros.
CairoSurface::CairoSurface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      handles_(std::make_unique<Handles>()) {
    handles_->surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_));
    handles_->cr.reset(cairo_create(handles_->surface.get()));
    if (cairo_status(handles_->cr.get()) != CAIRO_STATUS_SUCCESS)
        log::Error("art: cannot make a {} x {} canvas: {}", width_, height_,
                   cairo_status_to_string(cairo_status(handles_->cr.get())));
}

// Defined here because destroying the unique_ptr needs the complete Handles.
CairoSurface::~CairoSurface() = default;

void CairoSurface::Save() {
    cairo_save(handles_->cr.get());
}

// Must match an earlier Save; an extra restore puts the cairo context into a lasting error state.
void CairoSurface::Restore() {
    cairo_restore(handles_->cr.get());
}

// Intersects with the clip already set, so it can only shrink the area; Restore brings the wider
// one back.
void CairoSurface::Clip(const Path& path, FillRule rule) {
    cairo_t* cr = handles_->cr.get();
    AddPath(cr, path, true);
    cairo_set_fill_rule(
        cr, rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
}

// The SOURCE operator replaces the pixels, alpha included, where the default would blend over
// them. The clip is lifted so the whole canvas is covered, and the restore puts it back.
void CairoSurface::Clear(const Rgba& c) {
    cairo_t* cr = handles_->cr.get();
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Open contours are closed, as a fill needs an inside. Only the clip limits the result.
void CairoSurface::Fill(const Path& path, FillRule rule, const Source& source) {
    cairo_t* cr = handles_->cr.get();
    AddPath(cr, path, true);
    cairo_set_fill_rule(
        cr, rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_set_operator(cr, Operator(source.blend));
    const PatternPtr pattern = MakePattern(source);
    cairo_set_source(cr, pattern.get());
    cairo_fill(cr);
}

void CairoSurface::Stroke(const Path& path, float width, bool closed, LineCap cap,
                          const Source& source) {
    // Written this way round so that NaN is refused along with zero and negative widths.
    if (!(width > 0)) return;
    cairo_t* cr = handles_->cr.get();
    AddPath(cr, path, closed);
    cairo_set_line_width(cr, width);
    // Caps show only on open contours; corners are round whatever the cap.
    cairo_set_line_cap(cr, Cap(cap));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_operator(cr, Operator(source.blend));
    const PatternPtr pattern = MakePattern(source);
    cairo_set_source(cr, pattern.get());
    cairo_stroke(cr);
}

void CairoSurface::PaintMask(const Mask& mask, const Source& source) {
    if (mask.empty()) return;
    SurfacePtr a8(cairo_image_surface_create(CAIRO_FORMAT_A8, mask.width, mask.height));
    unsigned char* data = cairo_image_surface_get_data(a8.get());
    if (!data) return;
    // Cairo may pad its rows, so the surface is indexed by stride and the mask by width.
    const int stride = cairo_image_surface_get_stride(a8.get());
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            data[static_cast<size_t>(y) * stride + x] =
                Byte(mask.coverage[static_cast<size_t>(y) * mask.width + x]);
    // Tells cairo the pixels were changed behind its back, so that it uses no stale copy.
    cairo_surface_mark_dirty(a8.get());
    cairo_t* cr = handles_->cr.get();
    cairo_set_operator(cr, Operator(source.blend));
    const PatternPtr pattern = MakePattern(source);
    cairo_set_source(cr, pattern.get());
    // The mask's top left corner lands at (mask.x, mask.y), and its coverage multiplies the
    // source's alpha.
    cairo_mask_surface(cr, a8.get(), mask.x, mask.y);
}

void CairoSurface::DrawPicture(const Picture& picture, const RectF& dest, const Rgba& tint,
                               float opacity, Blend blend) {
    SurfacePtr image(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
    unsigned char* data = cairo_image_surface_get_data(image.get());
    if (!data) return;
    const int stride = cairo_image_surface_get_stride(image.get());
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < picture.width; ++x) {
            const Rgba c =
                Rgba::FromArgb(picture.pixels[static_cast<size_t>(y) * picture.width + x]);
            // Picture pixels hold straight colour while cairo wants it premultiplied. With alpha
            // 128, red 255 and a red tint of 0.5, the stored red is 64. The tint's alpha is left
            // out here and applied once, with the opacity, when painting.
            row[x] = static_cast<uint32_t>(Byte(c.a)) << 24 |
                     static_cast<uint32_t>(Byte(c.r * tint.r * c.a)) << 16 |
                     static_cast<uint32_t>(Byte(c.g * tint.g * c.a)) << 8 |
                     Byte(c.b * tint.b * c.a);
        }
    }
    cairo_surface_mark_dirty(image.get());
    PatternPtr pattern(cairo_pattern_create_for_surface(image.get()));
    // The matrix runs from canvas to picture, so the scale is picture size over destination size.
    // A picture 100 wide drawn 50 wide at x = 10 has sx = 2: canvas 10 maps to 0 and canvas 60 to
    // 100.
    const float sx = static_cast<float>(picture.width) / dest.w;
    const float sy = static_cast<float>(picture.height) / dest.h;
    const cairo_matrix_t m = Matrix({sx, 0, 0, sy, -dest.x * sx, -dest.y * sy});
    cairo_pattern_set_matrix(pattern.get(), &m);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
    // Lets the bilinear filter repeat the border pixels instead of blending the edges with
    // transparency.
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    cairo_t* cr = handles_->cr.get();
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, dest.x, dest.y, dest.w, dest.h);
    // Without this clip the repeated border pixels would spread over the whole canvas. It narrows
    // the caller's clip, which the restore brings back.
    cairo_clip(cr);
    cairo_set_operator(cr, Operator(blend));
    cairo_set_source(cr, pattern.get());
    cairo_paint_with_alpha(cr, tint.a * opacity);
    cairo_restore(cr);
}

Mask CairoSurface::Rasterize(const Path& path, FillRule rule, int x0, int y0, int x1, int y1) {
    Mask mask;
    const RectF bounds = path.Bounds();
    // Shapes without area, such as a straight horizontal line, give an empty mask, and so do NaN
    // bounds.
    if (path.empty() || !(bounds.w > 0) || !(bounds.h > 0)) return mask;
    // Cuts the path's bounds, rounded outwards, to the window asked for, whose x1 and y1 are
    // exclusive. Bounds from 2.3 to 5.6 give columns 2 up to 7, one to spare on the right.
    const int bx0 = std::max(x0, static_cast<int>(std::floor(bounds.x)));
    const int by0 = std::max(y0, static_cast<int>(std::floor(bounds.y)));
    const int bx1 = std::min(x1, static_cast<int>(std::ceil(bounds.right())) + 1);
    const int by1 = std::min(y1, static_cast<int>(std::ceil(bounds.bottom())) + 1);
    if (bx1 <= bx0 || by1 <= by0) return mask;
    SurfacePtr a8(cairo_image_surface_create(CAIRO_FORMAT_A8, bx1 - bx0, by1 - by0));
    ContextPtr cr(cairo_create(a8.get()));
    // Shifts the path so that canvas pixel (bx0, by0) becomes the first pixel of the small
    // surface.
    cairo_translate(cr.get(), -bx0, -by0);
    AddPath(cr.get(), path, true);
    cairo_set_fill_rule(
        cr.get(), rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    // An A8 surface stores alpha alone, so the colour does not matter and full alpha makes each
    // byte the coverage.
    cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
    cairo_fill(cr.get());
    cairo_surface_flush(a8.get());
    const unsigned char* data = cairo_image_surface_get_data(a8.get());
    if (!data) return mask;
    const int stride = cairo_image_surface_get_stride(a8.get());
    // Filled in only once the pixels are known to be there, so a failure above returns an empty
    // mask. The position is kept in canvas pixels, as PaintMask expects.
    mask.x = bx0, mask.y = by0;
    mask.width = bx1 - bx0, mask.height = by1 - by0;
    mask.coverage.resize(static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height));
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            mask.coverage[static_cast<size_t>(y) * mask.width + x] =
                static_cast<float>(data[static_cast<size_t>(y) * stride + x]) / 255.0f;
    return mask;
}

uint32_t CairoSurface::PremultipliedAt(int x, int y) const {
    // Points off the canvas read as transparent, so callers may probe past the edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(handles_->surface.get());
    const unsigned char* data = cairo_image_surface_get_data(handles_->surface.get());
    if (!data) return 0;
    const int stride = cairo_image_surface_get_stride(handles_->surface.get());
    return reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride)[x];
}

std::vector<uint32_t> CairoSurface::Premultiplied() const {
    // Starts as zeros, so a surface without data still gives a buffer of the full size.
    std::vector<uint32_t> out(static_cast<size_t>(width_) * height_);
    cairo_surface_flush(handles_->surface.get());
    const unsigned char* data = cairo_image_surface_get_data(handles_->surface.get());
    if (!data) return out;
    const int stride = cairo_image_surface_get_stride(handles_->surface.get());
    for (int y = 0; y < height_; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        // Row by row, which leaves out any padding: the result is tightly packed, width_ words to
        // a row.
        std::copy_n(row, width_, out.begin() + static_cast<ptrdiff_t>(y) * width_);
    }
    return out;
}

void CairoSurface::SetPremultiplied(std::span<const uint32_t> pixels) {
    cairo_surface_t* s = handles_->surface.get();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // A span of the wrong size is ignored as a whole and the canvas stays as it was. The pixels
    // must already be premultiplied, because they are copied unconverted.
    if (!data || pixels.size() != static_cast<size_t>(width_) * height_) return;
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height_; ++y)
        std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(y) * width_, width_,
                    reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride));
    cairo_surface_mark_dirty(s);
}

}  // namespace engine::art
