// Canvas2D: the anti-aliased 2D canvas that paints pictures in code. Shapes (paths, rounded
// rectangles, circles, rings, arcs, polygons, thick lines) are filled with a colour or a
// gradient, composited source-over, with soft drop shadows and inner shadows or highlights.
//
// cairo rasterizes and composites (CairoSurface.h): an edge fades over about a pixel whatever
// its slope, and the canvas keeps premultiplied colour at a byte a channel; ToPicture turns it
// into the straight-alpha Picture the registry keeps. The blurs of the shadows are ours, on
// cairo's coverage.
//
// Coordinates: canvas pixels from the top-left, y down; pixel (x, y) covers [x, x+1) × [y, y+1).
// A canvas made while a PaintScaleScope is open on its thread has fewer pixels than its size
// (the size times the scale, rounded) and starts with the transform that maps its size onto
// them, so a painter paints the same shapes at any scale; shadows, blurs and line widths scale
// with the transform. The current transform (Translate, Rotate, Scale) maps every shape and
// gradient; Save and Restore keep and bring back the transform, the opacity, the blend mode and the
// clip.
//
//   art::Canvas2D c(300, 140);
//   art::Path body = art::Path().RoundedRect({8, 4, 284, 124}, 36);
//   c.DropShadow(body, {art::Rgba::Hex(0x000000, 0.35f), {0, 6}, 10});
//   c.Fill(body, art::Paint::Linear({0, 4}, {0, 128}, gold, deepGold));
//   c.InnerShadow(body, art::Rgba::Hex(0xffffff, 0.6f), {0, 5}, 3);  // a lit top rim
//   art::Picture picture = c.ToPicture();
#pragma once

#include "engine/art/CanvasMemory.h"
#include "engine/art/Paint.h"
#include "engine/art/Path.h"
#include "engine/art/Picture.h"

#include <memory>
#include <vector>

namespace engine::art {

class CairoSurface;
struct Mask;

// Pixels per canvas pixel that canvases made on this thread paint at: 1 unless a scope is open.
// The registry opens one around each painter, at the scale of the window the pictures are for.
float ThreadPaintScale();
class PaintScaleScope {
public:
    explicit PaintScaleScope(float scale);  // (0, 1]; anything else paints at 1
    ~PaintScaleScope();
    PaintScaleScope(const PaintScaleScope&) = delete;
    PaintScaleScope& operator=(const PaintScaleScope&) = delete;

private:
    float previous_;
};
// The pixels `canvasPixels` take at `scale`: rounded, at least 1 when there are any.
int ScaledPixels(int canvasPixels, float scale);

enum class LineCap { Butt, Round, Square };

enum class Blend {
    SourceOver,  // paint over what is there
    Add,         // add light (glows), clamped
    Erase,       // cut out: what is there loses the shape's coverage times the paint's alpha
};

struct Shadow {
    Rgba color = Rgba::Hex(0x000000, 0.35f);
    Point offset{0, 6};  // where the shadow falls, pixels (drawing space)
    float blur = 12;     // softness: the blur's radius in pixels (two standard deviations)
};

// The outline of a thick line through `points` (as Polyline draws it, joins round): clockwise
// pieces whose union under FillRule::NonZero is the line. For glows and shadows of lines.
Path LineOutline(std::span<const Point> points, float width, LineCap cap = LineCap::Round,
                 bool closed = false);

class Canvas2D {
public:
    // Transparent, `width` × `height` canvas pixels, at this thread's paint scale.
    Canvas2D(int width, int height);
    // The picture's pixels, with the transform that maps its canvas size onto them.
    explicit Canvas2D(const Picture& picture);
    ~Canvas2D();

    int width() const { return width_; }  // pixels
    int height() const { return height_; }
    int canvasWidth() const { return canvasWidth_; }  // the size painters draw in
    int canvasHeight() const { return canvasHeight_; }

    // State.
    void Save();
    void Restore();
    void Translate(float x, float y);
    void Rotate(float degrees);  // clockwise on the picture
    void RotateAbout(Point centre, float degrees);
    void Scale(float sx, float sy);
    void Scale(float s) { Scale(s, s); }
    // Drawing space to canvas space (the paint scale stays under it).
    void SetTransform(const Affine& m) { state_.transform = m.Then(base_); }
    const Affine& transform() const { return state_.transform; }  // to pixels
    void SetOpacity(float opacity);  // multiplies every paint from now on, 0 .. 1
    float opacity() const { return state_.opacity; }
    void SetBlend(Blend blend) { state_.blend = blend; }
    // Later drawing shows only inside the path as well (clips intersect) until Restore.
    void Clip(const Path& path, FillRule rule = FillRule::NonZero);

    // Painting.
    void Clear(const Rgba& color = kTransparent);
    void Fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
    // Every contour's closed outline as a line of that width centred on it, joins round. For an
    // open line use Line or Polyline.
    void Stroke(const Path& path, float width, const Paint& paint);

    // Shortcuts.
    void FillRect(const RectF& r, const Paint& paint);
    void FillRoundedRect(const RectF& r, const Corners& radii, const Paint& paint);
    // The outline centred on the rect's edge.
    void StrokeRoundedRect(const RectF& r, const Corners& radii, float width, const Paint& paint);
    void FillCircle(Point centre, float radius, const Paint& paint);
    void StrokeCircle(Point centre, float radius, float width, const Paint& paint);
    void FillEllipse(Point centre, float rx, float ry, const Paint& paint);
    void StrokeEllipse(Point centre, float rx, float ry, float width, const Paint& paint);
    void FillRing(Point centre, float outer, float inner, const Paint& paint);
    // A thick arc of a circle, clockwise from a0 to a1 degrees, with caps.
    void StrokeArc(Point centre, float radius, float a0, float a1, float width, const Paint& paint,
                   LineCap cap = LineCap::Round);
    void FillPolygon(std::span<const Point> points, const Paint& paint,
                     FillRule rule = FillRule::NonZero);
    void Line(Point a, Point b, float width, const Paint& paint, LineCap cap = LineCap::Round);
    void Polyline(std::span<const Point> points, float width, const Paint& paint,
                  LineCap cap = LineCap::Round);

    // Effects. A drop shadow paints only the soft shadow of the shape: draw the shape after it.
    void DropShadow(const Path& path, const Shadow& shadow);
    // A soft glow around the shape (a shadow with no offset), for light and halos.
    void Glow(const Path& path, const Rgba& color, float blur);
    // Inside the shape only, where the shape moved by `offset` does not reach: a soft rim on the
    // side opposite the offset. Dark: an inner shadow; light: an inner highlight (offset {0, 6}
    // lights the top rim).
    void InnerShadow(const Path& path, const Rgba& color, Point offset, float blur);
    void InnerHighlight(const Path& path, const Rgba& color = Rgba::Hex(0xffffff, 0.55f),
                        float width = 6) {
        InnerShadow(path, color, {0, width}, width * 0.6f);
    }

    // Another picture, stretched to `dest` (drawing space, axis-aligned after the transform's
    // translation and scale; a rotation is ignored), filtered bilinearly, times `tint`.
    void DrawPicture(const Picture& picture, const RectF& dest, const Rgba& tint = kWhite);

    // Reading back.
    Rgba PixelAt(int x, int y) const;  // a pixel, straight alpha; transparent outside
    Picture ToPicture() const;         // of the canvas size, at the canvas's pixels

private:
    struct State {
        Affine transform;
        float opacity = 1;
        Blend blend = Blend::SourceOver;
    };  // the clip is the surface's own: Save and Restore keep it there

    // A coverage mask in picture pixels, painted with `paint` (in the drawing space).
    void PaintMask(const Mask& mask, const Paint& paint);
    Path Device(const Path& path) const { return path.Transformed(state_.transform); }

    Canvas2D(int canvasWidth, int canvasHeight, int pixelWidth, int pixelHeight);

    int canvasWidth_ = 0, canvasHeight_ = 0;
    int width_ = 0, height_ = 0;
    Affine base_;                    // canvas pixels to pixels
    CanvasReservation reservation_;  // made before the surface
    std::unique_ptr<CairoSurface> surface_;
    State state_;
    std::vector<State> saved_;
};

// Nine-slice: the borders (canvas pixels) that keep their size when a picture is stretched; the
// middle stretches. Borders are clamped to fit the picture's canvas size.
void SetNineSlice(Picture& picture, int left, int bottom, int right, int top);
inline void SetNineSlice(Picture& picture, int all) {
    SetNineSlice(picture, all, all, all, all);
}
// The picture stretched to width × height as a nine-slice (as the UI draws a Sliced image):
// corners copied, edges stretched along one axis, the middle along both. Borders larger than
// the target shrink in proportion. A picture with no borders is scaled whole.
Picture StretchNineSlice(const Picture& picture, int width, int height);

}  // namespace engine::art
