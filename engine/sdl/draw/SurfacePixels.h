// SurfacePixels: the pixels of the surface SDL's software renderer draws into, written directly.
// SDL queues every rect, sets each one up and blends it pixel by pixel, and maps a tinted picture
// onto a triangle through its slowest path; for the spans the mesh painter has worked out itself
// that overhead was most of a 3D frame. These write the same pixels, SDL's blend level for level.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::draw {

class SurfacePixels {
public:
    // No pixels: empty().
    SurfacePixels() = default;
    // The pixels of `surface` when it is an ARGB8888 (or XRGB8888) surface that needs no lock;
    // else empty.
    explicit SurfacePixels(SDL_Surface* surface);

    bool empty() const { return pixels_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t* Row(int y) const { return pixels_ + static_cast<ptrdiff_t>(y) * pitch_; }

    // The output pixels `renderer` may draw in now, when they are this surface's and direct
    // writes land where its own would: the same size, no offset (no bars), a clip on whole output
    // pixels. Else none, and the renderer must draw. Writing then needs SDL_RenderFlush first,
    // so what SDL queued before lies under what is written.
    std::optional<SDL_Rect> DrawableArea(SDL_Renderer* renderer) const;
    // What SDL's blended fill of the logical rect `r` covers (its scaled corner and size each
    // truncated, at least a pixel) within `area`, with `c` blended over it.
    void BlendRect(const SDL_FRect& r, float sx, float sy, const SDL_Rect& area, SDL_Color c) const;

    // Columns [x0, x1) of row y set to `c` (its alpha kept as given, as SDL's unblended fill).
    void Fill(int y, int x0, int x1, SDL_Color c) const;
    // n pixels from `at` set to `argb`. Four at a time: the compiler stored a pixel at a time,
    // and a 3D frame fills a third of a million.
    static void FillPixels(uint32_t* at, int n, uint32_t argb) {
        int i = 0;
#if defined(__SSE2__)
        const __m128i four = _mm_set1_epi32(static_cast<int>(argb));
        for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(at + i), four);
#endif
        for (; i < n; ++i) at[i] = argb;
    }
    // The same columns with `c` blended over them, as SDL_BLENDMODE_BLEND fills.
    void Blend(int y, int x0, int x1, SDL_Color c) const;

    // A picture of w × h pixels (0xAARRGGBB rows from the top, `stride` pixels apart: a part
    // of a bigger picture has its width) blended unscaled with its top-left at output pixel
    // (x, y), within `area`, tinted by `mod` (0xAARRGGBB; all ones: untinted), as SDL's blended
    // copy of its texture blends it.
    void BlendPicture(const uint32_t* pixels, int w, int h, int stride, int x, int y,
                      const SDL_Rect& area, uint32_t mod) const;

    // The same picture copied as it is, as SDL copies an opaque texture unblended.
    void CopyPicture(const uint32_t* pixels, int w, int h, int stride, int x, int y,
                     const SDL_Rect& area) const;

    // SDL's blend of one texel over a pixel: the texel's channels times the modulation (`mod`,
    // 0xAARRGGBB), then over `dst` by the modulated alpha.
    static uint32_t BlendTexel(uint32_t dst, uint32_t texel, uint32_t mod) {
        uint32_t a = (texel >> 24) * (mod >> 24) / 255;
        uint32_t r = (texel >> 16 & 0xff) * (mod >> 16 & 0xff) / 255;
        uint32_t g = (texel >> 8 & 0xff) * (mod >> 8 & 0xff) / 255;
        uint32_t b = (texel & 0xff) * (mod & 0xff) / 255;
        if (a == 255) return 0xff000000u | r << 16 | g << 8 | b;
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
        const uint32_t inva = 255 - a;
        const uint32_t dr = r + inva * (dst >> 16 & 0xff) / 255;
        const uint32_t dg = g + inva * (dst >> 8 & 0xff) / 255;
        const uint32_t db = b + inva * (dst & 0xff) / 255;
        const uint32_t da = a + inva * (dst >> 24) / 255;
        return da << 24 | dr << 16 | dg << 8 | db;
    }

    // SDL's blend of an untinted picture's pixel over `dst` as its copy does it on x86 (a
    // blitter of its own, rounded otherwise than the tinted one): nothing of a clear pixel, all
    // of an opaque one, else each channel's two shares shifted down by 8 bits.
    static uint32_t BlendCopied(uint32_t dst, uint32_t src) {
        // Red and blue share one multiply (their products keep to their own 16 bits), and no
        // sum passes 254, so nothing carries into the next channel. Without branches, so a row
        // of these runs on vector lanes.
        const uint32_t a = src >> 24, inva = 255 - a;
        const uint32_t rb =
            ((src & 0xff00ffu) * a >> 8 & 0xff00ffu) + ((dst & 0xff00ffu) * inva >> 8 & 0xff00ffu);
        const uint32_t g = ((src >> 8 & 0xffu) * a >> 8) + ((dst >> 8 & 0xffu) * inva >> 8);
        const uint32_t alpha = (a * 255 >> 8) + ((dst >> 24) * inva >> 8);
        const uint32_t mixed = alpha << 24 | rb | g << 8;
        return a == 0 ? dst : (a == 255 ? src : mixed);
    }

private:
    // BlendCopied of n pixels of `src` over `dst`.
    static void BlendCopiedRow(uint32_t* dst, const uint32_t* src, int n);

    uint32_t* pixels_ = nullptr;
    int pitch_ = 0;  // pixels a row
    int width_ = 0, height_ = 0;
};

}  // namespace engine::draw
