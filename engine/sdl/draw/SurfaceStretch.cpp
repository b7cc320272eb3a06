/*
 * Stretches parts of pictures with bilinear sampling and keeps the results for pieces drawn again.
 * Get looks for a kept piece first and otherwise has Stretch make one; Stretch asks Taps once per
 * axis where each output pixel samples, then mixes the texels down and after that across.
 * BeginFrame belongs between frames: it drops the pieces Get has not returned since the previous
 * call, which makes room under the pixel limit.
 */
#include "engine/sdl/draw/SurfaceStretch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine::draw {
namespace {

constexpr int kPrecision = 7;  // bits of a sample's fraction between two texels
constexpr int kFracOne = 1 << kPrecision;

}  // namespace

// SDL's sampling along an axis of `n` texels shown over `m` pixels: 16.16 fixed point from the
// first pixel's centre, rounded as pixman rounds it; pixels before the first texel's centre or
// past the last one's take that texel whole.
void StretchedPieces::Taps(int n, int m, std::vector<Tap>& taps) {
    // Two texels over four pixels: step is 32768 and start -16384, so the samples fall at -16384,
    // 16384, 49152 and 81920. That gives texel 0 whole, fractions 32 and 96 of 128 between the
    // two, then texel 1 whole.
    const auto step = static_cast<int>((static_cast<uint32_t>(n) << 16) / static_cast<uint32_t>(m));
    const int start =
        static_cast<int>((static_cast<int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
    taps.resize(static_cast<size_t>(m));
    int at = start;
    for (Tap& t : taps) {
        // With a single texel (n = 1) every pixel takes one of the first two branches, so texel 1
        // is never read.
        const int index = at >> 16;
        if (at < 0)
            t = {0, 0, 0};
        else if (index > n - 2)
            t = {n - 1, n - 1, 0};
        else
            t = {index, index + 1, (at >> (16 - kPrecision)) & (kFracOne - 1)};
        at += step;
    }
}

void StretchedPieces::Stretch(const uint32_t* pixels, int w, int h, int stride, int dw, int dh,
                              std::vector<uint32_t>& out) {
    std::vector<Tap>& across = across_;
    std::vector<Tap>& down = down_;
    std::vector<uint32_t>& mixed = mixed_;
    out.resize(static_cast<size_t>(std::max(dw, 0)) * static_cast<size_t>(std::max(dh, 0)));
    if (w <= 0 || h <= 0 || dw <= 0 || dh <= 0) return;
    Taps(w, dw, across);
    Taps(h, dh, down);
    mixed.resize(static_cast<size_t>(w) * 4);
    for (int y = 0; y < dh; ++y) {
        const Tap& v = down[static_cast<size_t>(y)];
        uint32_t* row = out.data() + static_cast<size_t>(y) * static_cast<size_t>(dw);
        // Rows with equal taps come out equal, so the finished row above is copied: a source one
        // texel high is mixed only once.
        if (y > 0 && v.first == down[static_cast<size_t>(y) - 1].first &&
            v.second == down[static_cast<size_t>(y) - 1].second &&
            v.frac == down[static_cast<size_t>(y) - 1].frac) {
            std::memcpy(row, row - dw, static_cast<size_t>(dw) * sizeof(uint32_t));
            continue;
        }
        // Down first, kept unrounded (SDL's vector path drops no bits between the two steps).
        const uint32_t* top = pixels + static_cast<ptrdiff_t>(v.first) * stride;
        const uint32_t* bottom = pixels + static_cast<ptrdiff_t>(v.second) * stride;
        const auto f0 = static_cast<uint32_t>(v.frac),
                   f1 = static_cast<uint32_t>(kFracOne - v.frac);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                const int shift = 8 * c;
                // At most 255 * 128 = 32640 a channel. The weights across bring that to 255 *
                // 16384 at most, so the shift by 14 below leaves no more than 255 and no channel
                // spills into the next.
                mixed[static_cast<size_t>(x) * 4 + static_cast<size_t>(c)] =
                    f1 * (top[x] >> shift & 0xff) + f0 * (bottom[x] >> shift & 0xff);
            }
        for (int x = 0; x < dw; ++x) {
            const Tap& u = across[static_cast<size_t>(x)];
            const auto g0 = static_cast<uint32_t>(u.frac),
                       g1 = static_cast<uint32_t>(kFracOne - u.frac);
            const uint32_t* a = &mixed[static_cast<size_t>(u.first) * 4];
            const uint32_t* b = &mixed[static_cast<size_t>(u.second) * 4];
            uint32_t px = 0;
            for (int c = 0; c < 4; ++c)
                px |= ((g1 * a[c] + g0 * b[c]) >> (2 * kPrecision)) << (8 * c);
            row[x] = px;
        }
    }
}

const uint32_t* StretchedPieces::Get(const art::PictureRef& picture, const SDL_Rect& from, int w,
                                     int h) {
    for (Piece& p : kept_)
        if (p.picture == picture && SDL_RectEquals(&p.from, &from) && p.w == w && p.h == h) {
            p.used = true;
            return p.pixels.data();
        }
    const uint32_t* first =
        picture->pixels.data() + static_cast<ptrdiff_t>(from.y) * picture->width + from.x;
    const size_t size = static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0));
    // With 4,000,000 pixels kept, a 512 × 512 piece would pass the limit of 4,194,304, so it goes
    // to the scratch buffer, which the next such piece overwrites.
    if (keptPixels_ + size > kKeptPixels) {
        Stretch(first, from.w, from.h, picture->width, w, h, scratch_);
        return scratch_.data();
    }
    Piece& p = kept_.emplace_back(Piece{picture, from, w, h, {}, true});
    Stretch(first, from.w, from.h, picture->width, w, h, p.pixels);
    // The same count Stretch gave the piece's pixels, so BeginFrame takes off exactly what was
    // added.
    keptPixels_ += size;
    return p.pixels.data();
}

void StretchedPieces::BeginFrame() {
    std::erase_if(kept_, [this](const Piece& p) {
        if (!p.used) keptPixels_ -= p.pixels.size();
        return !p.used;
    });
    for (Piece& p : kept_) p.used = false;
}

}  // namespace engine::draw
