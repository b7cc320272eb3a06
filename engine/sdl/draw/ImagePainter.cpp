#include "engine/sdl/draw/ImagePainter.h"

#include "engine/art/Art.h"
#include "engine/sdl/draw/RendererKind.h"
#include "engine/sdl/draw/TintedBlend.h"

#include <array>
#include <cmath>

namespace engine::draw {
namespace {

// Pictures up to this many pixels are looked at for one colour throughout.
constexpr size_t kUniformCheck = 256;

std::optional<Color> UniformColor(const art::Picture* p) {
    if (!p || p->pixels.empty() || p->pixels.size() > kUniformCheck) return std::nullopt;
    const uint32_t first = p->pixels.front();
    for (uint32_t px : p->pixels)
        if (px != first) return std::nullopt;
    auto channel = [first](int shift) { return static_cast<float>(first >> shift & 0xff) / 255; };
    return Color{channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace

ImagePainter::ImagePainter(SDL_Renderer* renderer, PictureTextures& pictures,
                           const ShapeTextures& shapes, SurfacePixels target)
    : renderer_(renderer),
      pictures_(pictures),
      shapes_(shapes),
      target_(target),
      turned_(renderer, target) {
    software_ = IsSoftwareRenderer(renderer);
}

// A small picture painted in a single colour (a screen dimmer is one) draws as a fill: a
// stretched, tinted and blended copy costs the software renderer several times as much per
// pixel. What each name holds is looked at once, and again when the registry changes.
std::optional<Color> ImagePainter::Uniform(std::string_view name) {
    const uint64_t changes = art::Changes();
    if (changes != changes_) {
        uniform_.clear();
        changes_ = changes;
    }
    if (auto it = uniform_.find(name); it != uniform_.end()) return it->second;
    const art::Held held = art::Peek(name);
    if (!held.picture) return std::nullopt;  // not painted yet: asked again next time
    return uniform_.emplace(std::string(name), UniformColor(held.picture.get())).first->second;
}

void ImagePainter::Draw(const Image& image, const Rect& rect, const Color& color,
                        const ScreenSpace& screen) {
    if (rect.empty()) return;
    if (image.sprite.empty()) {
        DrawPlain(image, rect, color, screen);
        return;
    }
    PictureTexture picture = pictures_.Get(image.sprite);
    const bool standIn = !picture;
    if (standIn) picture = shapes_.roundedBox();
    if (!picture) return;
    const CopySource source = CopySource::Of(picture);
    Rect r = rect;
    if (image.preserveAspect && image.type != Image::Type::Sliced && !standIn)
        r = FitAspect(r, source.picturePixels.x / source.picturePixels.y);
    if (image.type != Image::Type::Filled && !standIn) {
        if (const auto uniform = Uniform(image.sprite)) {
            Fill(r, *uniform * color, screen);
            return;
        }
    }

    if (image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Radial360) {
        picture.PrepareGeometry(color.a);
        Pie(picture.texture, image, r, color, screen);
        return;
    }
    picture.Prepare(color);
    if (image.type == Image::Type::Filled) {
        if (auto piece = BarFill(r, image.fillMethod, image.fillOrigin, image.fillAmount()))
            CopyPiece(renderer_, source, *piece, screen);
        return;
    }
    Borders borders;
    if (standIn)
        borders = ShapeTextures::kRoundedBoxBorders;  // round corners at any size
    else if (image.type == Image::Type::Sliced)
        borders = {static_cast<float>(picture.borderLeft), static_cast<float>(picture.borderBottom),
                   static_cast<float>(picture.borderRight), static_cast<float>(picture.borderTop)};
    if (standIn || !CopyDirectly(image.sprite, picture, borders, r, color, screen))
        CopySliced(renderer_, source, borders, r, screen);
}

// On the software renderer the pieces of a picture (a name tag, the stick, a card's corners and
// its stretched middle) are written straight into the surface, as SDL's copy blends them: SDL's
// blitter took most of an arena's interface pixel by pixel, and its scaled, tinted one the shared
// buttons of a menu. A stretched piece cut by a mask still goes to SDL, in the same order.
bool ImagePainter::CopyDirectly(std::string_view sprite, const PictureTexture& picture,
                                const Borders& borders, const Rect& rect, const Color& color,
                                const ScreenSpace& screen) {
    const std::optional<SDL_Rect> area = target_.DrawableArea(renderer_);
    if (!area) return false;
    const art::Held held = art::Peek(sprite);
    if (!held.picture || held.picture->width != picture.width ||
        held.picture->height != picture.height || held.picture->revision != picture.revision)
        return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const CopySource source = CopySource::Of(picture);
    std::array<Piece, 9> pieces;
    const int n =
        SlicedPieces(rect, source.picturePixels.x, source.picturePixels.y, borders, pieces);
    const SDL_Color tint = ToSdl(color);
    const uint32_t mod = static_cast<uint32_t>(tint.a) << 24 | static_cast<uint32_t>(tint.r) << 16 |
                         static_cast<uint32_t>(tint.g) << 8 | tint.b;
    const art::Picture& pixels = *held.picture;
    SDL_RenderFlush(renderer_);  // what SDL has queued lies under the picture
    for (int i = 0; i < n; ++i) {
        const std::optional<PiecePlace> place = PlacePiece(source, pieces[i], screen, sx, sy);
        if (!place) continue;
        const SDL_Rect& from = place->source;
        const SDL_FRect& to = place->destination;
        // Placed and sized as SDL places a copy: each of them truncated on its own.
        const int x = static_cast<int>(to.x * sx), y = static_cast<int>(to.y * sy);
        const int w = static_cast<int>(to.w * sx), h = static_cast<int>(to.h * sy);
        const bool inside = from.x >= 0 && from.y >= 0 && from.x + from.w <= pixels.width &&
                            from.y + from.h <= pixels.height;
        if (!inside) {
            // Queued for SDL: the pieces do not overlap, so the order among them is free.
            SDL_RenderCopyF(renderer_, picture.texture, &from, &to);
            continue;
        }
        const uint32_t* first =
            pixels.pixels.data() + static_cast<ptrdiff_t>(from.y) * pixels.width + from.x;
        int stride = pixels.width;
        if (w != from.w || h != from.h) {
            // Stretched: SDL stretches it into a scratch surface and blends that as an unscaled
            // copy. SDL cuts a stretched copy at the clip in floating point and samples what is
            // left anew, so one that a mask cuts is left to it.
            const SDL_Rect at{x, y, w, h};
            SDL_Rect in{};
            if (w <= 0 || h <= 0 || !SDL_IntersectRect(&at, &*area, &in) ||
                !SDL_RectEquals(&in, &at)) {
                if (w > 0 && h > 0) SDL_RenderCopyF(renderer_, picture.texture, &from, &to);
                continue;
            }
            first = stretched_.Get(held.picture, from, w, h);
            stride = w;
        }
        // As Prepare chose: the picture as painted, or tinted (blended or not: the same pixels
        // for an opaque one drawn opaque), or blended untinted.
        if (picture.opaque && mod == 0xffffffffu)
            target_.CopyPicture(first, w, h, stride, x, y, *area);
        else if (mod != 0xffffffffu)
            BlendTintedPicture(target_, first, w, h, stride, x, y, *area, mod);
        else
            target_.BlendPicture(first, w, h, stride, x, y, *area, mod);
    }
    return true;
}

void ImagePainter::DrawTurned(const Image& image, const Rect& rect, float degrees, Vector2 pivot,
                              const Color& color, const ScreenSpace& screen) {
    if (rect.empty()) return;
    const float a = degrees * math::kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
    const Vector2 corners[4] = {
        rect.min(), {rect.xMax(), rect.y}, rect.max(), {rect.x, rect.yMax()}};
    std::array<Vector3, 4> turned;
    for (int i = 0; i < 4; ++i) {
        const Vector2 d = corners[i] - pivot;
        turned[static_cast<size_t>(i)] =
            Vector3(pivot + Vector2(cs * d.x - sn * d.y, sn * d.x + cs * d.y), 0);
    }
    PictureTexture picture;
    if (!image.sprite.empty()) picture = pictures_.Get(image.sprite);
    if (picture && software_) {
        // SDL maps a blended picture onto triangles pixel by pixel through its generic path (the
        // crowd's marker arrows, turned half round, were a twentieth of a round's frame), and
        // takes two triangles forming an upright rect (a quarter turn) for an unturned copy.
        const art::Held held = art::Peek(image.sprite);
        if (held.picture && held.picture->width == picture.width &&
            held.picture->height == picture.height) {
            float sx = 1, sy = 1;
            SDL_RenderGetScale(renderer_, &sx, &sy);
            if (turned_.Draw(*held.picture, turned, color, screen, sx, sy)) return;
        }
    }
    if (picture) picture.PrepareGeometry(color.a);
    static constexpr SDL_FPoint kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const SDL_Color c = ToSdl(color);
    vertices_.clear();
    for (int i = 0; i < 4; ++i) {
        const Vector3& p = turned[static_cast<size_t>(i)];
        vertices_.push_back({screen.Point(p.x, p.y), c, kUv[i]});
    }
    indices_.assign({0, 1, 2, 0, 2, 3});
    SDL_RenderGeometry(renderer_, picture.texture, vertices_.data(), 4, indices_.data(), 6);
}

// Without a picture the shapes are filled, not copied: SDL's fills are several times faster
// than tinted copies on the software renderer.
void ImagePainter::DrawPlain(const Image& image, const Rect& rect, const Color& color,
                             const ScreenSpace& screen) {
    if (image.type != Image::Type::Filled) {
        Fill(rect, color, screen);
    } else if (image.fillMethod == Image::FillMethod::Radial360) {
        Pie(nullptr, image, rect, color, screen);
    } else if (auto piece = BarFill(rect, image.fillMethod, image.fillOrigin, image.fillAmount())) {
        Fill(piece->screen, color, screen);
    }
}

void ImagePainter::Fill(const Rect& rect, const Color& color, const ScreenSpace& screen) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    if (c.a < 255) {
        // SDL blends a filled rect pixel by pixel through a generic loop: a screen dimmer
        // behind a panel was the dearest part of a frame with the panel up.
        if (const std::optional<SDL_Rect> area = target_.DrawableArea(renderer_)) {
            float sx = 1, sy = 1;
            SDL_RenderGetScale(renderer_, &sx, &sy);
            SDL_RenderFlush(renderer_);
            target_.BlendRect(screen.FRect(rect), sx, sy, *area, c);
            return;
        }
    }
    // An opaque fill need not read what is below.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect dst = screen.FRect(rect);
    SDL_RenderFillRectF(renderer_, &dst);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void ImagePainter::Pie(SDL_Texture* texture, const Image& image, const Rect& r, const Color& color,
                       const ScreenSpace& screen) {
    RadialOutline(image.fillOrigin, image.fillClockwise, image.fillAmount(), outline_);
    if (outline_.size() < 2) return;
    const SDL_Color c = ToSdl(color);
    auto vertex = [&](Vector2 n) {
        return SDL_Vertex{
            screen.Point(r.x + n.x * r.width, r.y + n.y * r.height), c, {n.x, 1 - n.y}};
    };
    vertices_.clear();
    indices_.clear();
    vertices_.push_back(vertex({0.5f, 0.5f}));
    for (const Vector2& p : outline_) vertices_.push_back(vertex(p));
    for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine::draw
