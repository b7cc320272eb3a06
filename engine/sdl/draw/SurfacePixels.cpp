#include "engine/sdl/draw/SurfacePixels.h"
#include "engine/sdl/draw/RendererKind.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::draw {

SurfacePixels::SurfacePixels(SDL_Surface* surface) {
    // A window's surface on a 24-bit display is XRGB: its top byte is padding, which SDL neither
    // reads for a blend nor sends to the display, so the alpha written there changes nothing.
    if (!surface || SDL_MUSTLOCK(surface) || !surface->pixels || !surface->format ||
        (surface->format->format != SDL_PIXELFORMAT_ARGB8888 &&
         surface->format->format != SDL_PIXELFORMAT_RGB888) ||
        surface->pitch % 4 != 0)
        return;
    pixels_ = static_cast<uint32_t*>(surface->pixels);
    pitch_ = surface->pitch / 4;
    width_ = surface->w;
    height_ = surface->h;
}

std::optional<SDL_Rect> SurfacePixels::DrawableArea(SDL_Renderer* renderer) const {
    if (empty() || !IsSoftwareRenderer(renderer)) return std::nullopt;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w != width_ || h != height_)
        return std::nullopt;
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    if (viewport.x != 0 || viewport.y != 0) return std::nullopt;
    if (!SDL_RenderIsClipEnabled(renderer)) return SDL_Rect{0, 0, w, h};
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    const float x0 = static_cast<float>(clip.x) * sx, y0 = static_cast<float>(clip.y) * sy;
    const float x1 = static_cast<float>(clip.x + clip.w) * sx;
    const float y1 = static_cast<float>(clip.y + clip.h) * sy;
    for (float edge : {x0, y0, x1, y1})
        if (edge != std::floor(edge)) return std::nullopt;
    SDL_Rect area{std::max(0, static_cast<int>(x0)), std::max(0, static_cast<int>(y0)), 0, 0};
    area.w = std::max(0, std::min(w, static_cast<int>(x1)) - area.x);
    area.h = std::max(0, std::min(h, static_cast<int>(y1)) - area.y);
    return area;
}

void SurfacePixels::BlendRect(const SDL_FRect& r, float sx, float sy, const SDL_Rect& area,
                              SDL_Color c) const {
    // SDL keeps a rect thinner than a pixel one pixel wide.
    const SDL_Rect scaled{static_cast<int>(r.x * sx), static_cast<int>(r.y * sy),
                          std::max(static_cast<int>(r.w * sx), 1),
                          std::max(static_cast<int>(r.h * sy), 1)};
    SDL_Rect in{};
    if (!SDL_IntersectRect(&scaled, &area, &in)) return;
    for (int y = in.y; y < in.y + in.h; ++y) Blend(y, in.x, in.x + in.w, c);
}

// BlendCopied over a row. Its channels' products are of two bytes each, so on x86 four pixels
// go at a time on 16-bit lanes: SDL's own blitter does as much, and pixel by pixel the row was
// slower than SDL's.
void SurfacePixels::BlendCopiedRow(uint32_t* dst, const uint32_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    // The alpha lane of each pixel takes its share of 255, the colour lanes theirs of alpha.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i opaque = _mm_set1_epi32(255);
    auto mix = [&](__m128i s, __m128i d) {  // two pixels a lane of 16 bits a channel
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
        const __m128i share =
            _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, full));
        const __m128i inva = _mm_sub_epi16(full, a);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, share), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d, inva), 8));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Four opaque pixels are copied, four clear ones leave the row: most of a panel's
        // picture is one or the other.
        const __m128i alpha = _mm_srli_epi32(s, 24);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero), solid = _mm_cmpeq_epi32(alpha, opaque);
        const int clearBits = _mm_movemask_epi8(clear), solidBits = _mm_movemask_epi8(solid);
        if (solidBits == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        if (clearBits == 0xffff) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i mixed =
            _mm_packus_epi16(mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                             mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        const __m128i mixedOnly = _mm_andnot_si128(_mm_or_si128(clear, solid), mixed);
        const __m128i out =
            _mm_or_si128(mixedOnly, _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(solid, s)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
#endif
    for (; i < n; ++i) dst[i] = BlendCopied(dst[i], src[i]);
}

void SurfacePixels::BlendPicture(const uint32_t* pixels, int w, int h, int stride, int x, int y,
                                 const SDL_Rect& area, uint32_t mod) const {
    const SDL_Rect at{x, y, w, h};
    SDL_Rect in{};
    if (!SDL_IntersectRect(&at, &area, &in)) return;
    const bool tinted = mod != 0xffffffffu;
    for (int row = in.y; row < in.y + in.h; ++row) {
        const uint32_t* src = pixels + static_cast<ptrdiff_t>(row - y) * stride + (in.x - x);
        uint32_t* dst = Row(row) + in.x;
        if (tinted) {
            for (int i = 0; i < in.w; ++i) dst[i] = BlendTexel(dst[i], src[i], mod);
        } else {
            BlendCopiedRow(dst, src, in.w);
        }
    }
}

void SurfacePixels::CopyPicture(const uint32_t* pixels, int w, int h, int stride, int x, int y,
                                const SDL_Rect& area) const {
    const SDL_Rect at{x, y, w, h};
    SDL_Rect in{};
    if (!SDL_IntersectRect(&at, &area, &in)) return;
    for (int row = in.y; row < in.y + in.h; ++row) {
        const uint32_t* src = pixels + static_cast<ptrdiff_t>(row - y) * stride + (in.x - x);
        std::copy(src, src + in.w, Row(row) + in.x);
    }
}

void SurfacePixels::Fill(int y, int x0, int x1, SDL_Color c) const {
    const uint32_t argb = static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 |
                          static_cast<uint32_t>(c.g) << 8 | c.b;
    FillPixels(Row(y) + x0, x1 - x0, argb);
}

void SurfacePixels::Blend(int y, int x0, int x1, SDL_Color c) const {
    // SDL premultiplies the colour once and then, per pixel, scales what is there by 1 − alpha,
    // each product truncated. Byte by byte with the division by 255 as shifts (exact for every
    // product of two bytes), the loop runs on vector lanes.
    const uint32_t a = c.a, inva = 255 - a;
    // The colour's bytes in the order a 0xAARRGGBB word lies in memory.
    const auto b = static_cast<uint8_t>(c.b * a / 255), g = static_cast<uint8_t>(c.g * a / 255),
               r = static_cast<uint8_t>(c.r * a / 255), alpha = static_cast<uint8_t>(a);
    const std::array<uint8_t, 4> add = std::endian::native == std::endian::little
                                           ? std::array<uint8_t, 4>{b, g, r, alpha}
                                           : std::array<uint8_t, 4>{alpha, r, g, b};
    auto* bytes = reinterpret_cast<uint8_t*>(Row(y) + x0);
    const size_t n = static_cast<size_t>(std::max(0, x1 - x0));
    size_t i = 0;
#if defined(__SSE2__)
    // Four pixels at a time on 16-bit lanes: the compiler left the byte loop mostly scalar, and
    // a dimmer over the whole screen is half a million pixels.
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i keep = _mm_set1_epi16(static_cast<int16_t>(inva));
    uint32_t added = 0;
    std::memcpy(&added, add.data(), sizeof added);
    const __m128i colour = _mm_set1_epi32(static_cast<int>(added));
    auto scale = [&](__m128i lanes) {  // (s + 1 + (s >> 8)) >> 8 of s = inva · byte
        const __m128i scaled = _mm_mullo_epi16(lanes, keep);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(scaled, one), _mm_srli_epi16(scaled, 8)),
                              8);
    };
    for (; i + 4 <= n; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(bytes + 4 * i);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i scaled =
            _mm_packus_epi16(scale(_mm_unpacklo_epi8(d, zero)), scale(_mm_unpackhi_epi8(d, zero)));
        _mm_storeu_si128(at, _mm_add_epi8(scaled, colour));
    }
#endif
    for (; i < n; ++i) {
        uint8_t* px = bytes + 4 * i;
        for (size_t k = 0; k < 4; ++k) {
            const uint32_t scaled = inva * px[k];
            px[k] = static_cast<uint8_t>(((scaled + 1 + (scaled >> 8)) >> 8) + add[k]);
        }
    }
}

}  // namespace engine::draw
