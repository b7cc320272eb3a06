#include "engine/sdl/draw/TriangleTexels.h"

#include "engine/sdl/draw/SurfacePixels.h"
#include "engine/sdl/draw/TintedBlend.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::draw {
namespace {

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
    const int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

}  // namespace

// SDL's mapping, in its integers: corners truncated to output pixels (doubled, so pixel centres
// are whole), texel corners truncated to texels and those at the far edge of the triangle's
// texel box pulled in by one; at each pixel centre the texel is the barycentric blend of the
// texel corners by the unbiased edge functions, truncated.
TriangleTexels::TriangleTexels(const std::array<SDL_Vertex, 3>& v, float sx, float sy,
                               const art::Picture& picture, SDL_Color tint, bool opaque)
    : picture_(&picture), covers_(opaque && tint.a == 255) {
    if (picture.empty()) return;
    std::array<int64_t, 3> u, t;
    for (int k = 0; k < 3; ++k) {
        x_[k] = static_cast<int64_t>(static_cast<int>(v[k].position.x * sx)) * 2;
        y_[k] = static_cast<int64_t>(static_cast<int>(v[k].position.y * sy)) * 2;
        u[k] = static_cast<int>(v[k].tex_coord.x * static_cast<float>(picture.width));
        t[k] = static_cast<int>(v[k].tex_coord.y * static_cast<float>(picture.height));
    }
    for (std::array<int64_t, 3>* texel : {&u, &t}) {
        const auto [lo, hi] = std::minmax_element(texel->begin(), texel->end());
        const int64_t low = *lo, high = *hi;
        if (high > low)
            for (int64_t& c : *texel)
                if (c == high) --c;
    }
    int64_t area = (x_[1] - x_[0]) * (y_[2] - y_[0]) - (y_[1] - y_[0]) * (x_[2] - x_[0]);
    if (area == 0) return;
    sign_ = area > 0 ? 1 : -1;
    area_ = area * sign_;
    const int64_t step0 = -sign_ * 2 * (y_[2] - y_[1]), step1 = -sign_ * 2 * (y_[0] - y_[2]);
    su0_ = u[0] - u[2];
    su1_ = u[1] - u[2];
    sv0_ = t[0] - t[2];
    sv1_ = t[1] - t[2];
    u2_ = u[2] * area_;
    v2_ = t[2] * area_;
    // The steps along a row are the triangle's; only where a row starts is divided out.
    auto step = [&](int64_t dn) {
        const int64_t dq = FloorDiv(dn, area_);
        return Step{dq, dn - dq * area_};
    };
    u_ = step(step0 * su0_ + step1 * su1_);
    v_ = step(step0 * sv0_ + step1 * sv1_);
    const int64_t down0 = sign_ * 2 * (x_[2] - x_[1]), down1 = sign_ * 2 * (x_[0] - x_[2]);
    uDown_ = step(down0 * su0_ + down1 * su1_);
    vDown_ = step(down0 * sv0_ + down1 * sv1_);
    mod_ = static_cast<uint32_t>(tint.a) << 24 | static_cast<uint32_t>(tint.r) << 16 |
           static_cast<uint32_t>(tint.g) << 8 | tint.b;
}

TriangleTexels::Start TriangleTexels::StartAt(int x, int y) const {
    // A ball's triangles are a few pixels a row: dividing out every row's start cost as much as
    // its pixels.
    constexpr int kFewSteps = 8;
    const int across = x - last_.x;
    if (started_ && (y == last_.y || y == last_.y + 1) && across >= -kFewSteps &&
        across <= kFewSteps) {
        Start s = last_;
        if (y != s.y) {
            s.u.Next(uDown_, area_);
            s.v.Next(vDown_, area_);
        }
        for (; s.x < x; ++s.x) {
            s.u.Next(u_, area_);
            s.v.Next(v_, area_);
        }
        for (; s.x > x; --s.x) {
            s.u.Back(u_, area_);
            s.v.Back(v_, area_);
        }
        s.y = y;
        return s;
    }
    // (b − a) × (p − a) at the centre of the pixel.
    const int64_t cx = 2 * static_cast<int64_t>(x) + 1, cy = 2 * static_cast<int64_t>(y) + 1;
    auto edge = [&](int a, int b) {
        return (x_[b] - x_[a]) * (cy - y_[a]) - (y_[b] - y_[a]) * (cx - x_[a]);
    };
    const int64_t w0 = sign_ * edge(1, 2), w1 = sign_ * edge(2, 0);
    const int64_t nu = w0 * su0_ + w1 * su1_ + u2_, nv = w0 * sv0_ + w1 * sv1_ + v2_;
    const int64_t qu = FloorDiv(nu, area_), qv = FloorDiv(nv, area_);
    return {x, y, {qu, nu - qu * area_}, {qv, nv - qv * area_}};
}

void TriangleTexels::Blend(uint32_t* row, int y, int x0, int x1) {
    if (empty() || x0 >= x1) return;
    last_ = StartAt(x0, y);
    started_ = true;
    Texel u = last_.u, v = last_.v;
    // Everything the loop reads, in locals: written through `row`, members would be read
    // again at every pixel.
    const art::Picture& p = *picture_;
    const int64_t lastU = p.width - 1, lastV = p.height - 1, area = area_;
    const uint32_t* texels = p.pixels.data();
    const auto width = static_cast<size_t>(p.width);
    const Step stepU = u_, stepV = v_;
    const uint32_t mod = mod_;
    // The floor differs from SDL's truncation only below zero, which both clamp to the first
    // texel.
    auto texel = [&] {
        const int64_t cu = std::clamp<int64_t>(u.q, 0, lastU);
        const int64_t cv = std::clamp<int64_t>(v.q, 0, lastV);
        u.Next(stepU, area);
        v.Next(stepV, area);
        return texels[static_cast<size_t>(cv) * width + static_cast<size_t>(cu)];
    };
    int px = x0;
#if defined(__SSE2__)
    if (covers_) {
        // Every texel is opaque and so is the tint: BlendTexel comes to the texel's channels
        // times the tint's, divided by 255, whatever lies behind. Four pixels at a time on
        // 16-bit lanes, the division as (x + 1 + (x >> 8)) >> 8 (exact for two bytes'
        // product): the channels' products were most of a ball's pixel.
        const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
        const __m128i tint = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(mod)), zero);
        const __m128i full = _mm_set1_epi32(static_cast<int>(0xff000000u));
        auto scale = [&](__m128i lanes) {
            const __m128i x = _mm_mullo_epi16(lanes, tint);
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        };
        for (; px + 4 <= x1; px += 4) {
            const uint32_t a = texel(), b = texel(), c = texel(), d = texel();
            const __m128i four = _mm_set_epi32(static_cast<int>(d), static_cast<int>(c),
                                               static_cast<int>(b), static_cast<int>(a));
            const __m128i out = _mm_packus_epi16(scale(_mm_unpacklo_epi8(four, zero)),
                                                 scale(_mm_unpackhi_epi8(four, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + px), _mm_or_si128(out, full));
        }
    }
#endif
    // See-through texels four at a time on the tinted blend's vector lanes (BlendTexel's levels
    // exactly): a burst of big soft dots near the camera is a quarter of a million of them.
    for (; px + 4 <= x1; px += 4) {
        const uint32_t four[4] = {texel(), texel(), texel(), texel()};
        BlendTintedRow(row + px, four, 4, mod);
    }
    for (; px < x1; ++px) row[px] = SurfacePixels::BlendTexel(row[px], texel(), mod);
}

}  // namespace engine::draw
