// CairoSurface: the pixels of a Canvas2D in a cairo image surface (premultiplied ARGB, one
// byte a channel), and the cairo calls that paint them. Everything here is in picture pixels:
// Canvas2D maps shapes through its transform before handing them over, so cairo's own matrix
// stays the identity. The only file that includes cairo.
#pragma once

#include "engine/art/Paint.h"
#include "engine/art/Path.h"
#include "engine/art/Picture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine::art {

enum class Blend;
enum class LineCap;

// A coverage mask over a box of the surface: 0 .. 1 a pixel, 0 outside the box. For the effects
// cairo has no call for (the blur of a shadow, the cut of an inner shadow).
struct Mask {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<float> coverage;  // row-major

    float At(int px, int py) const {
        if (px < x || py < y || px >= x + width || py >= y + height) return 0;
        return coverage[static_cast<size_t>(py - y) * static_cast<size_t>(width) +
                        static_cast<size_t>(px - x)];
    }
    bool empty() const { return width <= 0 || height <= 0; }
};

// What a shape is painted with: the paint (in drawing space), the transform from drawing space
// to pixels, the opacity and the blend.
struct Source {
    const Paint& paint;
    const Affine& toPixels;
    float opacity;
    Blend blend;
};

class CairoSurface {
public:
    CairoSurface(int width, int height);  // transparent
    ~CairoSurface();
    CairoSurface(const CairoSurface&) = delete;
    CairoSurface& operator=(const CairoSurface&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // The clip only: Canvas2D keeps the rest of its state itself.
    void Save();
    void Restore();
    void Clip(const Path& path, FillRule rule);

    void Clear(const Rgba& color);
    void Fill(const Path& path, FillRule rule, const Source& source);
    // A line of `width` through each contour; closed ones join round all around.
    void Stroke(const Path& path, float width, bool closed, LineCap cap, const Source& source);
    void PaintMask(const Mask& mask, const Source& source);
    // The picture stretched bilinearly over the axis-aligned `dest`, times `tint`.
    void DrawPicture(const Picture& picture, const RectF& dest, const Rgba& tint, float opacity,
                     Blend blend);

    // The path's coverage over the box [x0, x1) × [y0, y1) (which may reach past the surface),
    // cut to the path's bounds.
    static Mask Rasterize(const Path& path, FillRule rule, int x0, int y0, int x1, int y1);

    // Premultiplied 0xAARRGGBB a pixel, row by row.
    uint32_t PremultipliedAt(int x, int y) const;
    std::vector<uint32_t> Premultiplied() const;
    void SetPremultiplied(std::span<const uint32_t> pixels);  // width × height of them

private:
    struct Handles;
    int width_ = 0, height_ = 0;
    std::unique_ptr<Handles> handles_;
};

}  // namespace engine::art
