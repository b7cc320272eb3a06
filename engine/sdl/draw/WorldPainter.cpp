#include "engine/sdl/draw/WorldPainter.h"

#include "engine/art/Art.h"
#include "engine/sdl/draw/PieceCopy.h"
#include "engine/sdl/draw/RendererKind.h"
#include "engine/sdl/draw/TintedBlend.h"
#include "engine/sdl/draw/TriangleRows.h"
#include "engine/sdl/draw/TriangleTexels.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::draw {
namespace {

constexpr float kAlignedSlack = 0.01f;  // pixels

bool Same(float a, float b) {
    return std::fabs(a - b) <= kAlignedSlack;
}

// Corners bottom-left, bottom-right, top-right, top-left forming an upright rectangle (flipped
// or not), which a plain copy draws faster than triangles.
bool Upright(const std::array<Vector3, 4>& c) {
    return Same(c[0].y, c[1].y) && Same(c[2].y, c[3].y) && Same(c[0].x, c[3].x) &&
           Same(c[1].x, c[2].x);
}

// The same corners a quarter or three-quarter turn round: the picture's bottom edge stands
// upright on the screen.
bool QuarterTurned(const std::array<Vector3, 4>& c) {
    return Same(c[0].x, c[1].x) && Same(c[2].x, c[3].x) && Same(c[0].y, c[3].y) &&
           Same(c[1].y, c[2].y);
}

// Turned or slanted alike, but not seen in perspective: the picture maps onto it by one affine
// map. The corners of a sprite far from the world's origin carry float error of a hundredth of
// a pixel or so; the slack, a quarter of an output pixel at 540 × 960, is how far the map may
// be off at the last corner.
constexpr float kParallelSlack = 0.5f;  // screen pixels

bool Parallelogram(const std::array<Vector3, 4>& c) {
    return std::fabs(c[0].x + c[2].x - c[1].x - c[3].x) <= kParallelSlack &&
           std::fabs(c[0].y + c[2].y - c[1].y - c[3].y) <= kParallelSlack;
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

WorldPainter::WorldPainter(SDL_Renderer* renderer, PictureTextures& pictures,
                           const ShapeTextures& shapes, SurfacePixels target)
    : renderer_(renderer),
      pictures_(pictures),
      shapes_(shapes),
      target_(target),
      turned_(renderer, target) {
    software_ = IsSoftwareRenderer(renderer);
}

// Full-screen fills are the largest cost of a frame on the software renderer, so the frame's
// clear is skipped when the first camera's background covers the screen anyway.
void WorldPainter::BeginFrame(const Color& clear) {
    turned_.BeginFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    clear_ = clear;
    clearPending_ = true;
}

void WorldPainter::ClearUnlessCovered(const CameraView* first) {
    if (!clearPending_) return;
    clearPending_ = false;
    const bool covered = first && first->clearFlags == CameraClearFlags::SolidColor &&
                         screen_.Covers({first->pixelRect.x, first->pixelRect.y,
                                         first->pixelRect.width, first->pixelRect.height});
    if (covered && !letterboxed_) return;
    const SDL_Color c = ToSdl(clear_);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void WorldPainter::BeginCamera(const CameraView& view) {
    FlushMeshes();
    ClearUnlessCovered(&view);
    view_ = view;
    const Rect viewport{view.pixelRect.x, view.pixelRect.y, view.pixelRect.width,
                        view.pixelRect.height};
    const SDL_Rect clip = screen_.ClipRect(viewport);
    SDL_RenderSetClipRect(renderer_, &clip);
    if (view.clearFlags == CameraClearFlags::SolidColor) {
        // The screen behind a camera is opaque (a see-through background would only show in
        // screenshots), and an opaque fill need not blend.
        const SDL_Color c = ToSdl(view.backgroundColor);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        const SDL_FRect area = screen_.FRect(viewport);
        SDL_RenderFillRectF(renderer_, &area);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
}

void WorldPainter::DrawSprite(const SpriteDraw& s) {
    FlushMeshes();
    if (!(s.color.a > 0)) return;
    for (const Vector3& c : s.corners)
        if (!Finite(c) || Behind(c)) return;
    PictureTexture picture = pictures_.Get(s.sprite);
    const bool standIn = !picture;
    if (standIn) picture = shapes_.roundedBox();
    if (!picture) return;
    const auto& c = s.corners;

    if (Upright(c)) {
        const float left = std::min(c[0].x, c[1].x), right = std::max(c[0].x, c[1].x);
        const float bottom = std::min(c[0].y, c[3].y), top = std::max(c[0].y, c[3].y);
        const Rect rect{left, bottom, right - left, top - bottom};
        picture.Prepare(s.color);
        if (standIn) {
            CopySliced(renderer_, CopySource::Of(picture), ShapeTextures::kRoundedBoxBorders, rect,
                       screen_);
            return;
        }
        const SDL_FRect dst = screen_.FRect(rect);
        int flip = SDL_FLIP_NONE;
        if (c[1].x < c[0].x) flip |= SDL_FLIP_HORIZONTAL;
        if (c[3].y < c[0].y) flip |= SDL_FLIP_VERTICAL;
        if (flip == SDL_FLIP_NONE && !standIn && CopyDirectly(s, picture, dst)) return;
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, picture.texture, nullptr, &dst);
        else
            SDL_RenderCopyExF(renderer_, picture.texture, nullptr, &dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // Turned or seen at a slant: the picture mapped onto the four corners.
    if (software_ && !standIn && Parallelogram(c)) {
        // Its pixels as painted, when they are what the texture holds.
        const art::Held held = art::Peek(s.sprite);
        if (held.picture && held.picture->width == picture.width &&
            held.picture->height == picture.height) {
            float sx = 1, sy = 1;
            SDL_RenderGetScale(renderer_, &sx, &sy);
            if (turned_.Draw(*held.picture, c, s.color, screen_, sx, sy)) return;
        }
    }
    const SDL_Color color = ToSdl(s.color);
    static constexpr SDL_FPoint kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    vertices_.clear();
    for (int i = 0; i < 4; ++i) vertices_.push_back({screen_.Point(c[i].x, c[i].y), color, kUv[i]});
    if (QuarterTurned(c)) {
        // SDL's software renderer takes two triangles that form an upright rectangle for a
        // plain copy into it, which drops the turn and squeezes the picture's length into the
        // rectangle's width. Four triangles meeting at the centre never form one.
        const Vector3 centre = (c[0] + c[2]) * 0.5f;
        vertices_.push_back({screen_.Point(centre.x, centre.y), color, {0.5f, 0.5f}});
        indices_.assign({0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4});
    } else {
        indices_.assign({0, 1, 2, 0, 2, 3});
    }
    picture.PrepareGeometry(s.color.a);
    Geometry(picture.texture);
}

// An upright picture painted at the output's scale is copied here, straight into the surface,
// where its pixels are at hand: SDL's blended copy of every pixel of the box was most of a frame
// with big see-through pictures up (the knife home's wheel panels). And a sprite whose size on
// the output misses its picture's by float error (a hundredth of a pixel, from its place in the
// world) is copied whole at the pixel it stands on; SDL would take that for a scaling, shrink
// the picture by a row or a column through its slowest path, and drop them.
bool WorldPainter::CopyDirectly(const SpriteDraw& s, const PictureTexture& picture,
                                const SDL_FRect& dst) {
    const std::optional<SDL_Rect> area = target_.DrawableArea(renderer_);
    if (!area) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    constexpr float kSlack = 0.01f;  // output pixels
    if (std::fabs(dst.w * sx - static_cast<float>(picture.width)) > kSlack ||
        std::fabs(dst.h * sy - static_cast<float>(picture.height)) > kSlack)
        return false;
    const art::Held held = art::Peek(s.sprite);
    if (!held.picture || held.picture->width != picture.width ||
        held.picture->height != picture.height)
        return false;
    // Placed as SDL places a copy: its corner truncated.
    const int x = static_cast<int>(dst.x * sx), y = static_cast<int>(dst.y * sy);
    const SDL_Color tint = ToSdl(s.color);
    // The picture as painted, or tinted (blended or not, as Prepare chose: the same pixels for
    // an opaque one drawn opaque), or blended untinted.
    const uint32_t mod = static_cast<uint32_t>(tint.a) << 24 | static_cast<uint32_t>(tint.r) << 16 |
                         static_cast<uint32_t>(tint.g) << 8 | tint.b;
    SDL_RenderFlush(renderer_);
    if (picture.opaque && mod == 0xffffffffu)
        target_.CopyPicture(held.picture->pixels.data(), picture.width, picture.height,
                            picture.width, x, y, *area);
    else if (mod != 0xffffffffu)
        BlendTintedPicture(target_, held.picture->pixels.data(), picture.width, picture.height,
                           picture.width, x, y, *area, mod);
    else
        target_.BlendPicture(held.picture->pixels.data(), picture.width, picture.height,
                             picture.width, x, y, *area, mod);
    return true;
}

void WorldPainter::DrawMesh(const MeshDraw& mesh) {
    // The draw list comes ordered by sorting layer and order, so a new group is sorted on its
    // own and drawn over the last: a floor drawn at a lower order is never sorted over what
    // stands on it.
    if (mesh.sortingOrder != runOrder_ || mesh.sortingLayer != runLayer_) meshes_.EndGroup();
    runOrder_ = mesh.sortingOrder;
    if (mesh.sortingLayer != runLayer_) runLayer_ = mesh.sortingLayer;
    SDL_Texture* texture = nullptr;
    art::PictureRef pixels;
    bool opaque = false;
    if (!mesh.texture.empty()) {
        const PictureTexture picture = pictures_.Get(mesh.texture);
        texture = picture.texture;
        if (texture && !target_.empty()) {
            // Its pixels as painted, when they are what the texture holds.
            art::Held held = art::Peek(mesh.texture);
            if (held.picture && held.picture->width == picture.width &&
                held.picture->height == picture.height) {
                opaque = picture.opaque && held.picture->revision == picture.revision;
                pixels = std::move(held.picture);
            }
        }
    }
    meshes_.Add(mesh, view_, texture, pixels, opaque, screen_, scale_);
}

void WorldPainter::DrawTrail(std::span<const TrailVertex> points) {
    FlushMeshes();
    if (points.size() < 2) return;
    vertices_.clear();
    indices_.clear();
    Vector2 side{0, 1};  // kept from the last point that had a direction
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 before(points[i > 0 ? i - 1 : i].screen);
        const Vector2 after(points[i + 1 < points.size() ? i + 1 : i].screen);
        const Vector2 along = after - before;
        if (glm::dot(along, along) > 1e-8f) side = glm::normalize(Vector2(-along.y, along.x));
        const Vector2 p(points[i].screen);
        const Vector2 offset = side * (std::max(points[i].width, 0.0f) * 0.5f);
        const SDL_Color color = ToSdl(points[i].color);
        vertices_.push_back({screen_.Point(p + offset), color, {0, 0}});
        vertices_.push_back({screen_.Point(p - offset), color, {0, 0}});
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (Behind(points[i].screen) || Behind(points[i + 1].screen)) continue;
        if (!Finite(points[i].screen) || !Finite(points[i + 1].screen)) continue;
        const int a = static_cast<int>(2 * i);
        indices_.insert(indices_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    Geometry(nullptr);
}

// On the software renderer with its surface at hand, each dot's two triangles are written into
// the surface here, mapped as SDL maps them (it takes a dot's pair for triangles, not for a
// scaled copy: nearest texels, tinted and blended pixel by pixel through its generic path). That
// path tested every pixel of each triangle's box, which was most of a frame when big snowballs
// burst near the camera; this costs the dot's pixels alone.
void WorldPainter::DrawParticles(std::span<const ParticleVertex> particles) {
    FlushMeshes();
    SDL_Texture* dot = shapes_.softDot();
    if (!dot) return;
    vertices_.clear();
    indices_.clear();
    const std::optional<SDL_Rect> area =
        software_ ? target_.DrawableArea(renderer_) : std::optional<SDL_Rect>{};
    if (area) SDL_RenderFlush(renderer_);  // what SDL has queued lies under the dots
    for (const ParticleVertex& p : particles) {
        if (!(p.size > 0) || !(p.color.a > 0) || !Finite(p.screen) || Behind(p.screen)) continue;
        QueueDot(p);
        if (area) {
            BlendDot(*area);
            vertices_.clear();
            indices_.clear();
        }
    }
    ResetModulation(dot);
    Geometry(dot);
}

void WorldPainter::QueueDot(const ParticleVertex& p) {
    const float r = p.size * 0.5f;
    const SDL_Color color = ToSdl(p.color);
    const int a = static_cast<int>(vertices_.size());
    vertices_.push_back({screen_.Point(p.screen.x - r, p.screen.y - r), color, {0, 1}});
    vertices_.push_back({screen_.Point(p.screen.x + r, p.screen.y - r), color, {1, 1}});
    vertices_.push_back({screen_.Point(p.screen.x + r, p.screen.y + r), color, {1, 0}});
    vertices_.push_back({screen_.Point(p.screen.x - r, p.screen.y + r), color, {0, 0}});
    indices_.insert(indices_.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
}

void WorldPainter::BlendDot(const SDL_Rect& area) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const art::Picture& dot = *shapes_.softDotPixels();
    const SDL_Vertex* v = vertices_.data();
    for (const std::array<SDL_Vertex, 3>& t :
         {std::array{v[0], v[1], v[2]}, std::array{v[0], v[2], v[3]}}) {
        TriangleRows rows(t[0].position, t[1].position, t[2].position, sx, sy, area);
        spans_.clear();
        rows.AppendTo(spans_);
        if (spans_.empty()) continue;
        TriangleTexels texels(t, sx, sy, dot, t[0].color, false);
        for (const PixelSpan& s : spans_) texels.Blend(target_.Row(s.y), s.y, s.x0, s.x1);
    }
}

void WorldPainter::EndFrame() {
    FlushMeshes();
    ClearUnlessCovered(nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void WorldPainter::FlushMeshes() {
    if (!meshes_.empty()) meshes_.Flush(renderer_, screen_, target_);
}

void WorldPainter::Geometry(SDL_Texture* texture) {
    if (indices_.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine::draw
