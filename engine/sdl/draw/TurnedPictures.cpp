#include "engine/sdl/draw/TurnedPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace engine::draw {
namespace {

// How far past a whole output pixel the copy's edges are put, so SDL's truncation of the scaled
// rect lands on that pixel (as in PieceCopy).
constexpr float kPastEdge = 0.125f;

uint32_t Tinted(uint32_t argb, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    // Channel × tint / 255, rounded, as SDL's modulation gives within one level.
    auto mul = [](uint32_t c, uint32_t t) { return (c * t + 127) / 255; };
    return mul(argb >> 24, a) << 24 | mul(argb >> 16 & 0xff, r) << 16 |
           mul(argb >> 8 & 0xff, g) << 8 | mul(argb & 0xff, b);
}

}  // namespace

TurnedPictures::Slot* TurnedPictures::Take(int w, int h) {
    if (used_ == slots_.size()) slots_.emplace_back();
    Slot& s = slots_[used_];
    if (s.width < w || s.height < h) {
        // Grown with room to spare, so a turning picture does not make a texture every frame.
        const int nw = std::max(w, s.width) + 16, nh = std::max(h, s.height) + 16;
        s.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, nw, nh));
        if (!s.texture) {
            s.width = s.height = 0;
            return nullptr;
        }
        SDL_SetTextureBlendMode(s.texture.get(), SDL_BLENDMODE_BLEND);
        s.width = nw;
        s.height = nh;
    }
    ++used_;
    return &s;
}

bool TurnedPictures::Draw(const art::Picture& picture, const std::array<Vector3, 4>& c,
                          const Color& tint, const ScreenSpace& screen, float sx, float sy) {
    if (picture.empty() || !(sx > 0) || !(sy > 0)) return false;
    // Output pixels, y down: the corners, and the box round them within the screen.
    auto out = [&](const Vector3& p) { return Vector2(p.x * sx, (screen.height() - p.y) * sy); };
    const Vector2 o = out(c[0]), across = out(c[1]) - o, up = out(c[3]) - o;
    const float det = across.x * up.y - across.y * up.x;
    if (!(std::fabs(det) > 1e-6f)) return true;  // edge on: nothing to see
    float x0 = o.x, x1 = o.x, y0 = o.y, y1 = o.y;
    for (const Vector3& p : c) {
        const Vector2 q = out(p);
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    const int right =
        std::min(static_cast<int>(std::ceil(screen.width() * sx)), static_cast<int>(std::ceil(x1)));
    const int bottom = std::min(static_cast<int>(std::ceil(screen.height() * sy)),
                                static_cast<int>(std::ceil(y1)));
    if (right <= left || bottom <= top) return true;
    const int w = right - left, h = bottom - top;
    // Straight into the renderer's surface when it can take it: the streaming texture's upload
    // and SDL's blended copy of all of its box were most of the cost. The pixels are the copy's.
    const std::optional<SDL_Rect> area = target_.DrawableArea(renderer_);
    Slot* slot = nullptr;
    void* locked = nullptr;
    int pitch = 0;
    const SDL_Rect box{0, 0, w, h};
    if (area) {
        SDL_RenderFlush(renderer_);
    } else {
        slot = Take(w, h);
        if (!slot) return false;
        if (SDL_LockTexture(slot->texture.get(), &box, &locked, &pitch) != 0) return false;
    }

    // A pixel centre p lies at o + a·across + b·up: a runs along the picture's bottom edge from
    // its left, b up from its bottom. Both step by a constant from pixel to pixel.
    const float ax = up.y / det, ay = -up.x / det;  // da per output pixel right, down
    const float bx = -across.y / det, by = across.x / det;
    const float pw = static_cast<float>(picture.width), ph = static_cast<float>(picture.height);
    const uint32_t tr = Byte(tint.r), tg = Byte(tint.g), tb = Byte(tint.b), ta = Byte(tint.a);
    const bool plain = (tr & tg & tb & ta) == 255;
    const int lastU = picture.width - 1, lastV = picture.height - 1;
    // Texel coordinates in 16.16 fixed point, stepped along a row.
    constexpr float kOne = 65536;
    const auto stepU = static_cast<int32_t>(ax * pw * kOne);
    const auto stepV = static_cast<int32_t>(-bx * ph * kOne);
    for (int y = 0; y < h; ++y) {
        // Output row top + y; only the columns of the area the renderer may draw in, directly.
        const int outY = top + y;
        if (area && (outY < area->y || outY >= area->y + area->h)) continue;
        uint32_t* row =
            area ? target_.Row(outY) + left
                 : reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked) + y * pitch);
        const float dx = static_cast<float>(left) + 0.5f - o.x;
        const float dy = static_cast<float>(top + y) + 0.5f - o.y;
        const float a0 = dx * ax + dy * ay, b0 = dx * bx + dy * by;
        // The columns where 0 <= a <= 1 and 0 <= b <= 1: both are straight lines along the row.
        float from = 0, to = static_cast<float>(w);
        auto within = [&](float start, float step) {
            if (step == 0) {
                if (start < 0 || start > 1) to = from;
                return;
            }
            const float e0 = -start / step, e1 = (1 - start) / step;
            from = std::max(from, std::min(e0, e1));
            to = std::min(to, std::max(e0, e1));
        };
        within(a0, ax);
        within(b0, bx);
        const int xs = std::clamp(static_cast<int>(std::ceil(from)), 0, w);
        const int xe = std::clamp(static_cast<int>(std::ceil(to)), xs, w);
        if (!area) {
            std::fill(row, row + xs, 0u);
            std::fill(row + xe, row + w, 0u);
        }
        // Columns [from, to) of the box that are drawn: all of the texture's, the area's alone.
        const int drawFrom = area ? std::clamp(area->x - left, xs, xe) : xs;
        const int drawTo = area ? std::clamp(area->x + area->w - left, drawFrom, xe) : xe;
        const float at = static_cast<float>(xs);
        auto u = static_cast<int32_t>((a0 + ax * at) * pw * kOne);
        auto v = static_cast<int32_t>((1 - (b0 + bx * at)) * ph * kOne);
        // The row's texels first, then blended in as one picture row: four pixels at a time,
        // a run of opaque or clear ones copied or skipped whole (the wheel is mostly both).
        uint32_t* texels = row;
        if (area) {
            row_.resize(static_cast<size_t>(w));
            texels = row_.data();
        }
        for (int x = xs; x < drawTo; ++x, u += stepU, v += stepV) {
            if (x < drawFrom) continue;
            const int tu = std::clamp(u >> 16, 0, lastU), tv = std::clamp(v >> 16, 0, lastV);
            const uint32_t px =
                picture.pixels[static_cast<size_t>(tv) * static_cast<size_t>(picture.width) +
                               static_cast<size_t>(tu)];
            texels[x] = plain ? px : Tinted(px, tr, tg, tb, ta);
        }
        if (area && drawTo > drawFrom)
            target_.BlendPicture(texels + drawFrom, drawTo - drawFrom, 1, w, left + drawFrom, outY,
                                 *area, 0xffffffffu);
    }
    if (area) return true;
    SDL_UnlockTexture(slot->texture.get());
    ResetModulation(slot->texture.get());
    const SDL_FRect dst{
        (static_cast<float>(left) + kPastEdge) / sx, (static_cast<float>(top) + kPastEdge) / sy,
        (static_cast<float>(w) + kPastEdge) / sx, (static_cast<float>(h) + kPastEdge) / sy};
    SDL_RenderCopyF(renderer_, slot->texture.get(), &box, &dst);
    return true;
}

}  // namespace engine::draw
