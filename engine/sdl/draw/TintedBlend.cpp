#include "engine/sdl/draw/TintedBlend.h"

#include "engine/sdl/draw/SurfacePixels.h"

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::draw {

#if defined(__SSE2__)
namespace {

// x / 255 truncated, for x up to 255 × 255 on each 16-bit lane.
__m128i Div255(__m128i x) {
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

}  // namespace
#endif

void BlendTintedRow(uint32_t* dst, const uint32_t* src, int n, uint32_t mod) {
    int i = 0;
#if defined(__SSE2__)
    // Two pixels a register, a channel a 16-bit lane (b, g, r, a as they lie in memory).
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i tint = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(mod)), zero);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    auto mix = [&](__m128i s, __m128i d) {
        const __m128i t = Div255(_mm_mullo_epi16(s, tint));  // the texel tinted
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, 0xff), 0xff);
        // Colour premultiplied by the tinted alpha; the alpha lane keeps the alpha itself.
        const __m128i premultiplied =
            _mm_or_si128(_mm_andnot_si128(alphaLanes, Div255(_mm_mullo_epi16(t, a))),
                         _mm_and_si128(alphaLanes, a));
        return _mm_add_epi16(premultiplied, Div255(_mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i out =
            _mm_packus_epi16(mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                             mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
#endif
    for (; i < n; ++i) dst[i] = SurfacePixels::BlendTexel(dst[i], src[i], mod);
}

void BlendTintedPicture(const SurfacePixels& target, const uint32_t* pixels, int w, int h,
                        int stride, int x, int y, const SDL_Rect& area, uint32_t mod) {
    const SDL_Rect at{x, y, w, h};
    SDL_Rect in{};
    if (!SDL_IntersectRect(&at, &area, &in)) return;
    for (int row = in.y; row < in.y + in.h; ++row)
        BlendTintedRow(target.Row(row) + in.x,
                       pixels + static_cast<ptrdiff_t>(row - y) * stride + (in.x - x), in.w, mod);
}

}  // namespace engine::draw
